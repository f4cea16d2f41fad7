#pragma once
// Where segments from a positioning symbol first meet its outline, for the
// several segments one draw asks of one outline.
#include "db/dbents.h"
#include "ge/arc3d.h"
#include "ge/context.h"
#include "ge/line3d.h"

#include <memory>

namespace vlt::drafting {

class OutlineCrossings {
 public:
  // A circle is taken as its arc once: its crossing with a segment is the
  // geometry's own intersection of the two, which is what the database's
  // intersection of the circle with a line of that segment answers while
  // the geometry's tolerance is no wider than the one it checks its points
  // with. Any other outline is asked through the database.
  explicit OutlineCrossings(const AcDbEntity& outline) : mOutline(outline) {
    const auto* circle = AcDbCircle::cast(&outline);
    if (circle == nullptr || AcGeContext::gTol.equalPoint() > 1e-7) return;
    AcGeCurve3d* curve = nullptr;
    if (circle->getAcGeCurve(curve) != Acad::eOk || curve == nullptr) return;
    mCurve.reset(curve);
    if (curve->type() != AcGe::kCircArc3d) mCurve.reset();
  }

  // Where the segment from `from` to `to` first meets the outline.
  bool first(const AcGePoint3d& from, const AcGePoint3d& to, AcGePoint3d& at) const {
    if (from.isEqualTo(to)) return false;
    if (mCurve != nullptr) {
      const AcGeLineSeg3d segment(from, to);
      int count = 0;
      AcGePoint3d p1, p2;
      static_cast<const AcGeCircArc3d&>(*mCurve).intersectWith(segment, count, p1, p2);
      if (count < 1) return false;
      at = p1;
      return true;
    }
    AcDbLine line(from, to);
    AcGePoint3dArray crossings;
    mOutline.intersectWith(&line, AcDb::kOnBothOperands, crossings);
    if (crossings.isEmpty()) return false;
    at = crossings[0];
    return true;
  }

 private:
  const AcDbEntity& mOutline;
  std::unique_ptr<AcGeCurve3d> mCurve;
};

}  // namespace vlt::drafting
