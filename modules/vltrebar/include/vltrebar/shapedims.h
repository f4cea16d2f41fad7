#pragma once
// The dimensioning of bending shapes: the length of a leg per shape form,
// the points that fix where a dimension stands and what it measures, and
// the correction of legs measured to the intersection of their lines at
// acute bends. The dimension additions (shapeadds.h) draw and sum with
// them.
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltrebar/enums.h"

#include <vector>

class AcDbPolyline;
class VLT_CRcBMView;

// The length of leg `leg` of the polyline over `scale` in metres: the
// straight distance (projected onto `direction` when given) or the arc, the
// radius or spiral diameter where the shape asks for it, less the acute-bend
// corrections of shapes 8 and 39; rounded with `step` when given. Shapes 12,
// 38 and 40 need the bar-mark view `view`: without it the leg is 0, as is a
// leg whose start vertex cannot be read. The ints and the other doubles are
// accepted and not used.
double calcLegLength(int leg, const AcDbPolyline& polyline, int, int, VLT_CNBEnums::ShapeForm form,
                     const double& scale, double, double, double, int, double, const AcGeVector3d* direction,
                     const double* step, const AcDbPolyline* view);

// The two points of dimension `index` (leg `leg`) on the drawn polyline,
// which give the dimension line on the sheet, and on the measured one, which
// give the direction a straight leg is measured along; for an arc leg the
// vector from its chord's middle to the arc's middle. Shape 40 takes both
// pairs from `points3d`. 0 when a point cannot be read, else 1. The doubles
// and the int are not used.
int getPts4Dim(int index, int leg, int last, VLT_CNBEnums::ShapeForm form, AcGePoint3d (&drawnPair)[2],
               const AcDbPolyline& drawn, AcGePoint3d (&measuredPair)[2], const AcDbPolyline& measured, double,
               double, double, int, double, const std::vector<AcGePoint3d>& points3d, double, AcGeVector3d& bulge);

// What is taken off leg `leg` of the view for the acute bends at its ends
// (from the bar mark's bending roll and real diameter): nothing at right
// or obtuse angles, at bends folded flat, next to arcs or without a bar
// mark.
double correct4AcuteAngles(const VLT_CRcBMView* view, int leg);
