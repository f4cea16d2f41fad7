#pragma once
// The polylines of the bending shapes, one builder per shape code: leg
// lengths (and for some codes an angle) laid out from an origin along two
// directions, every length divided by the scale and every point moved by
// the matrix. A builder that is given too few values, a scale of no size
// or values that give no shape reports it and adds no vertex. Also the
// angle of a bar's polyline at a vertex and the line a view draws its bar
// with.
#include "ge/arrays.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltrebar/enums.h"

class AcDbEntity;
class AcDbPolyline;
class AcGiCommonDraw;
class VLT_CMeshStyle;
class VLT_CRcStyle;

// The angle in [0, 2 pi) from the incoming segment (pointing back) to the
// outgoing one at vertex `index`, counter-clockwise about the normal; pi
// where the polyline has no bend: its first vertex, the last one of an open
// polyline, an index it lacks.
double getAngleAtVertex(const AcDbPolyline& poly, int index);

// Applies the line entry that a view of the type draws its bar with: the
// bar-mark style's when one is given, else the mesh style's; nothing for
// other view types.
void vlt_SetLine4ViewType(const VLT_CRcStyle* rcStyle, const VLT_CMeshStyle* meshStyle, AcGiCommonDraw* draw,
                          const AcDbEntity* entity, unsigned int viewType);

// Straight bars and L, U and frame shapes of straight legs.
void createShapeA1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShapeD1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShapeA2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShapeA3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShape31(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths, bool flag);
void createShapeA4(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShape44(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShapeB3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// Cranked bars: a straight, a slope, a straight (C2), a slope back and a
// straight (C3).
void createShapeC1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShapeC2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShapeC3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// An L-bar with one bend of radius L2.
void createShape12A(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                    const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                    const AcGeDoubleArray& values, bool flag);
// A U-bar with a semicircular bottom of width L1.
void createShape13(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// A closed double loop.
void createShape33(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// A closed rectangle: from the origin (flag set) or from just inside its
// far corner.
void createShapeB1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// Rectangles whose first leg is turned by the angle about the axis.
void createShapeB2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeVector3d& axis, const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
void createShapeB4(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeVector3d& axis, const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values);
// A cranked bar with legs inclined by 15 degrees.
void createShapeD2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// A loop with end legs opening by the angle; the top a semicircle for D3a.
void createShapeD3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, VLT_CNBEnums::ShapeForm form);
// A circle of diameter L0 across the user's y direction.
void createShapeE1(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// An arch of radius L0 and included angle A0 between two straight legs.
void createShapeE2(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// A circle of radius L0 with an overlap of length L1.
void createShapeE3(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// A single arc of length L0 and radius L1.
void createShape67(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);
// A straight middle L1 between two inclined legs L0 and L2 whose ends lie
// L3 and L4 across it.
void createShape25(AcDbPolyline& poly, const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir,
                   const AcGeMatrix3d& matrix, double scale, const AcGeDoubleArray& lengths,
                   const AcGeDoubleArray& values, bool flag);

namespace vlt::rebar {
// Compresses the legs of a schematic in place: the shortest becomes 1, the
// longest 4, the order stays. False, the list unchanged, for a ratio below
// 4, an empty list or a leg of no length (reported).
bool compressSchematicLegs(AcGeDoubleArray& legs);
}  // namespace vlt::rebar
