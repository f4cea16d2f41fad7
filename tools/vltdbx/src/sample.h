#pragma once
// The standard entities of the sample drawing, added to model space.
#include "db/dbdatabase.h"

namespace vltdbx {

Acad::ErrorStatus addSampleEntities(AcDbDatabase& db);

}  // namespace vltdbx
