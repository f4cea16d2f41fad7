#pragma once
// What the cross-fall band's display and explosion share: the vertices of
// one side with their ordinates and extremes, and the band's columns.
#include "ge/arrays.h"
#include "vltroadway/qnb.h"
#include "vltroadway/values.h"

#include <functional>

class AcDbDatabase;

namespace vlt::roadway {

// The vertices of one side (cross falls of the left side negated when the
// DIN switch is 1), its ordinates and the extremes; the left side sets the
// value extremes at its first point.
AcGePoint3dArray sideVertices(const VLT_CVQnb& band, bool left, AcDbDatabase* db, VLT_COrdinateMap& ordinates,
                              ABSZISSE_VALUE& extremes);

// The band's columns: each left ordinate with the right one of its station
// (null when the right side has none there), at the x of placeOrdinates.
void placeColumns(const VLT_COrdinateMap& left, const VLT_COrdinateMap& right, double textSize,
                  const std::function<void(const ORDINATE_VALUE& left, const ORDINATE_VALUE* right, double x)>& place);

}  // namespace vlt::roadway
