#pragma once
// The carpet module's objects of the sample drawing.
#include "core/acad_status.h"

class AcDbDatabase;

// A slab with the carpet module's plug-in, an edge modifier along its lower
// edge that is a partition edge, a reinforcement area object of the upper
// layer on it and an area display entity, in model space of the drawing.
Acad::ErrorStatus addCarpetObjects(AcDbDatabase& db);
