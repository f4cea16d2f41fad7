#pragma once
// Arrays of ids, integers and pointers.
#include "core/acarray.h"
#include "db/dbid.h"

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
using AcDbIntArray = AcArray<int>;
using AcDbVoidPtrArray = AcArray<void*>;
