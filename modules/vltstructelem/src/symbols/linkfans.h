#pragma once
// The stations of the symbols a link or constraint draws from a structural
// line: a fan from stations along the line to one point, or a ladder
// joining corresponding stations of two lines. n steps of the line's
// length, n the integer part of the length over `step` (for a ladder the
// mean of both lengths), at least 2 and at most vlt::draw::kMostDrawnPieces;
// stations the curve does not yield are left out.
#include "ge/point3d.h"

#include <functional>

class AcDbCurve;

namespace vlt::be::fans {

// The distances of the curve's start and end (both 0 when the curve does
// not answer).
void distanceRange(const AcDbCurve& curve, double& from, double& to);

void forEachFanStation(const AcDbCurve& line, double step, const std::function<void(const AcGePoint3d&)>& fn);
void forEachLadderRung(const AcDbCurve& first, const AcDbCurve& second, double step,
                       const std::function<void(const AcGePoint3d&, const AcGePoint3d&)>& fn);

}  // namespace vlt::be::fans
