#pragma once
// The carpet module's objects of the sample drawing.
#include "core/acad_status.h"

#include <memory>

class AcDbDatabase;
class AcDbObjectId;
class AcGeMatrix3d;
class VLT_CROLMAT_Carpet;

// A slab with the carpet module's plug-in, an edge modifier along its lower
// edge that is a partition edge, a reinforcement area object of the upper
// layer on it and an area display entity, in model space of the drawing.
Acad::ErrorStatus addCarpetObjects(AcDbDatabase& db);

// A carpet over the area of the display entity `spec`, laid out with bars
// in its slots, belts, positions and labels, under the entity's transform.
std::unique_ptr<VLT_CROLMAT_Carpet> makeSampleCarpet(const AcDbObjectId& spec, const AcGeMatrix3d& toWorld);
// That carpet, in model space of the drawing.
Acad::ErrorStatus addSampleCarpet(AcDbDatabase& db, const AcDbObjectId& spec, const AcGeMatrix3d& toWorld);

// On the drawing's paper-space layout: three viewports over the sample
// carpet as laying, production and check plan, a legend of the carpets
// they show and the carpet's steel list.
Acad::ErrorStatus addCarpetPlans(AcDbDatabase& db);
