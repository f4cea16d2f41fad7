#pragma once
// What the dimension kinds share to show themselves: the values of their
// style, the text of a measurement, the entities of a picture and the
// block made of them.
#include "db/dbdim.h"

#include <memory>
#include <string>
#include <vector>

namespace vlt::db::dim {

// The style values a dimension is shown with.
struct StyleValues {
  AcDbDimension::Sizes sizes;
  double lengthFactor = 1.0;  // DIMLFAC
  double rounding = 0.0;      // DIMRND
  int decimals = 2;           // DIMDEC
  int angleDecimals = 0;      // DIMADEC
  wchar_t separator = L'.';   // DIMDSEP
  // Of the dimension's style, else the drawing's current one, else the defaults.
  static StyleValues of(const AcDbDimension& dimension);
};

std::wstring formatLength(double value, const StyleValues& style);
// Degrees with the angle places and "°".
std::wstring formatAngle(double radians, const StyleValues& style);

// The entities of a picture: in world coordinates with the dimension's
// properties, or in the coordinates of its block (by block, layer 0).
std::vector<std::unique_ptr<AcDbEntity>> pictureEntities(const AcDbDimension& dimension,
                                                         const AcDbDimension::Picture& picture, bool inBlock);
// Fills the block (of the dimension's own, emptied, or a new "*Dn") with the
// picture; the new or reused block's id.
Acad::ErrorStatus writeBlock(const AcDbDimension& dimension, const AcDbDimension::Picture& picture, AcDbDatabase* db,
                             AcDbObjectId reuse, AcDbObjectId& block);

// Picture helpers of the kinds, in the plane of the normal.
// The unit vector at an angle of that plane.
AcGeVector3d planeDirection(const AcGeVector3d& normal, double angle);
// The angle of a vector in that plane.
double planeAngle(const AcGeVector3d& normal, const AcGeVector3d& v);
// An arc of the picture from one direction to another, counter-clockwise
// about the normal, with arrows at both ends pointing out of it.
void addArc(AcDbDimension::Picture& picture, const AcGeVector3d& normal, const AcGePoint3d& center, double radius,
            double start, double end);
// The angle of a text along a direction, turned to read from left to right.
double readableAngle(const AcGeVector3d& normal, const AcGeVector3d& along);
// The side above a text that reads along the direction.
AcGeVector3d above(const AcGeVector3d& normal, const AcGeVector3d& along);
// The counter-clockwise sweep (0, 2 pi] from one angle to another.
double sweepBetween(double from, double to);
// Of the two arcs of a circle between the directions to a and b, the one
// through the direction to p: its start and end angles.
void arcThrough(const AcGeVector3d& normal, const AcGeVector3d& a, const AcGeVector3d& b, const AcGeVector3d& p,
                double& start, double& end);
// Extension line of an angular kind: from a definition point out to the
// dimension arc along the ray from the centre, when the arc lies beyond it.
void addRadialExtension(AcDbDimension::Picture& picture, const AcDbDimension::Sizes& sizes, const AcGePoint3d& center,
                        const AcGePoint3d& point, const AcGeVector3d& direction, double radius);
// The text of an arc's picture: outside the arc at its middle.
void placeArcText(AcDbDimension::Picture& picture, const AcGeVector3d& normal, const AcDbDimension::Sizes& sizes,
                  const AcGePoint3d& center, double radius, double start, double end);

}  // namespace vlt::db::dim
