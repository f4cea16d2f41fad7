#pragma once
// The sample step's tendon objects: a segmented curve entity of a line and
// an arc, a tendon geometry (a line and an arc, a high point, a free point
// and a number) and a support line on a spline, appended to model space on
// the given layer (the one naming the sample's analysis store).
#include "core/acad_status.h"

class AcDbDatabase;

Acad::ErrorStatus addTendonSamples(AcDbDatabase& db, const wchar_t* layer);
