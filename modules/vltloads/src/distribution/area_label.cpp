// The centred label of a load distribution area that the editor
// application draws: a multi-line text at the centroid of the area's
// outline, its box cut out of the area's hatch.
#include "db/dbhatch.h"
#include "db/dbmtext.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "report.h"
#include "utilities/symbols.h"
#include "vlt_assert/status_check.h"
#include "vltbase/rbutil.h"
#include "vltloads/loaddistributionarea.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// Threshold under which a value counts as not positive: it picks the default text height and
// decides the signs in project2HatchPlane.
constexpr double kEpsilon = 2.220446049250313e-10;
// The hatch loop type of a text box.
constexpr Adesk::Int32 kTextBoxLoop = 8;

}  // namespace

// The outline holds plane coordinates measured from origin along xAxis and yAxis. The draw context
// and the hatch may each be null, so one call can draw the text, cut its box out, or do both.
Acad::ErrorStatus VLT_CPLLoadDistributionArea::drawCenteredText(
    const CString& text, double height, Adesk::UInt16 colorIndex, AcGiWorldDraw* draw, AcDbHatch* hatch,
    const AcGeVector3d& normal, const AcGePoint3d& origin, const AcGePoint2dArray& outline,
    const AcGeVector3d& xAxis, const AcGeVector3d& yAxis) const {
  if (normal.length() < 1e-6) return Acad::eOk;
  AcDbMText label;
  label.setContents(text);
  VLT_ASSERT_STATUS(label.setTextStyle(getTextStyle()));
  VLT_ASSERT_STATUS(label.setColorIndex(colorIndex));
  // Zero and negative heights also fall under the threshold and become 0.2.
  VLT_ASSERT_STATUS(label.setTextHeight(height < kEpsilon ? 0.2 : height));
  VLT_ASSERT_STATUS(label.setNormal(normal));
  VLT_ASSERT_STATUS(label.setAttachment(AcDbMText::kMiddleCenter));
  VLT_ASSERT_STATUS(label.setDirection(calcTextDirection(normal, origin)));

  // The outline closed (its first point again at the end), as the area
  // routine takes it.
  const int n = outline.length();
  std::vector<std::array<double, 3>> closed;
  closed.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i < n; ++i) closed.push_back({outline[i].x, outline[i].y, 0.0});
  if (n > 0) closed.push_back(closed.front());
  double area = 0.0, perimeter = 0.0, centroid[3] = {0.0, 0.0, 0.0};
  // With fewer than two points the centroid stays at zero and the label sits at origin. The count
  // passed leaves out the repeated closing point.
  if (n > 1) {
    vlt_gl_area2(reinterpret_cast<const double(*)[3]>(closed.data()), n, &area, &perimeter, centroid);
  }
  // The axes are normalised so that the centroid's coordinates count as distances: with x = 2 and
  // an xAxis of length 5 the text moves 2 along it, not 10.
  VLT_ASSERT_STATUS(label.setLocation(origin + centroid[0] * xAxis.normal() + centroid[1] * yAxis.normal()));

  AcGePoint3dArray box;
  // The box depends on height, direction and location, so it is read only after all of them are
  // set.
  label.getBoundingPoints(box);
  if (box.length() >= 4) {
    AcGePoint3d topLeft = box[0], topRight = box[1], bottomLeft = box[2], bottomRight = box[3];
    const double margin = 0.15 * std::abs(topLeft.y - bottomLeft.y);
    topLeft += AcGeVector3d(-margin, margin, 0.0);
    topRight += AcGeVector3d(margin, margin, 0.0);
    bottomLeft += AcGeVector3d(-margin, -margin, 0.0);
    bottomRight += AcGeVector3d(margin, -margin, 0.0);
    AcGePoint2dArray loop;
    AcGeDoubleArray bulges;
    // The box arrives row by row; this order walks round its edge instead, since taking the
    // corners as they come would make the loop cross itself. Each vertex gets a bulge of 0 for a
    // straight side.
    for (const AcGePoint3d& corner : {topLeft, bottomLeft, bottomRight, topRight, topLeft}) {
      double x = 0.0, y = 0.0;
      // yAxis goes in before xAxis on purpose: the function removes the part along its first axis
      // to get x, so swapping them would swap x and y in the loop.
      project2HatchPlane(corner, origin, yAxis, xAxis, x, y);
      loop.append(AcGePoint2d(x, y));
      bulges.append(0.0);
    }
    if (hatch != nullptr) {
      VLT_ASSERT_STATUS(hatch->appendLoop(kTextBoxLoop, loop, bulges));
    }
  } else {
    // Without its box the text is drawn and nothing is cut out of the hatch.
    VLT_REPORT("pts3d.length() >= 4").addValue(box.length(), "pts3d.length()");
  }
  if (draw != nullptr) draw->geometry().draw(&label);
  return Acad::eOk;
}

// The text's up direction is world Z laid into the plane, or world Y when the plane is horizontal,
// where Z would project to nothing. A normal of (0, 0, 1) gives Y x Z = (1, 0, 0).
AcGeVector3d VLT_CPLLoadDistributionArea::calcTextDirection(const AcGeVector3d& normal, const AcGePoint3d&) const {
  const AcGeVector3d reference = normal.isParallelTo(AcGeVector3d::kZAxis, AcGeContext::gTol)
                                     ? AcGeVector3d::kYAxis
                                     : AcGeVector3d::kZAxis.orthoProject(normal).normal();
  AcGeVector3d direction = reference.crossProduct(normal);
  // Keeps the text running toward positive X. A direction square to X is turned as well: the
  // normal (1, 0, 0) first gives (0, 1, 0) and returns (0, -1, 0).
  if (direction.dotProduct(AcGeVector3d::kXAxis) <= 0.0) direction = -direction;
  return direction;
}

AcDbObjectId VLT_CPLLoadDistributionArea::getTextStyle() const {
  assertReadEnabled();
  return vlt::loads::textStyleId(vlt::loads::databaseOf(this), L"Standard");
}

// Expects a and b at right angles and the point in their plane, as any part off the plane would
// add to both lengths. With a = (0, 1, 0), b = (1, 0, 0) and an offset of (-3, 4, 0), p is (-3, 0,
// 0) and q is (0, 4, 0), which gives x = -3 and y = 4.
void VLT_CPLLoadDistributionArea::project2HatchPlane(const AcGePoint3d& point, const AcGePoint3d& origin,
                                                     const AcGeVector3d& a, const AcGeVector3d& b, double& x,
                                                     double& y) const {
  const AcGeVector3d d = point - origin;
  const AcGeVector3d p = d.orthoProject(a);
  const AcGeVector3d q = d.orthoProject(b);
  x = p.length();
  // A length carries no sign, so the side of the origin comes from the dot product with the axis.
  if (b.dotProduct(p) < kEpsilon) x = -x;
  y = q.length();
  if (a.dotProduct(q) < kEpsilon) y = -y;
}
