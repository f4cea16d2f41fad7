#pragma once
// The standard entities and dimensions of the sample drawing, added to model space.
#include "db/dbdatabase.h"

namespace vltdbx {

Acad::ErrorStatus addSampleEntities(AcDbDatabase& db);
// One dimension of each kind but arc lengths (which R2000 lacks), with their blocks.
Acad::ErrorStatus addSampleDimensions(AcDbDatabase& db);

}  // namespace vltdbx
