// The dimension vertices of bent shapes and the correction of old stirrup
// dimensions.
#include "vltrebar/stirrupdims.h"

#include "db/dbpl.h"
#include "ge/point3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "constants.h"

#include <cmath>
#include <stdexcept>

namespace {

using vlt::rebar::constants::kPi;

AcGePoint3d stirrupdimsVertex(const AcDbPolyline& polyline, int i) {
  AcGePoint3d point(0.0, 0.0, 0.0);
  if (i < 0 || polyline.getPointAt(static_cast<unsigned>(i), point) != Acad::eOk) {
    VLT_ASSERT(!"vertex of a dimension")(i);
    return AcGePoint3d(0.0, 0.0, 0.0);
  }
  return point;
}

// Sets the entries from `fixed` on; reports what `dims` does not hold.
void setFixed(std::vector<VLT_CDimValues>& dims, std::initializer_list<AcGeVector3d> fixed) {
  std::size_t i = 0;
  for (const AcGeVector3d& position : fixed) {
    if (i < dims.size()) dims[i].m_PosLegDim = position;
    ++i;
  }
  const std::size_t wanted = fixed.size();
  VLT_ASSERT(dims.size() >= wanted)(wanted).warning("fewer dimension values than the stirrup has");
}

}  // namespace

void setIndexRotate(VLT_CNBEnums::ShapeForm form, int k, int& first, int& second, bool& rotate) {
  const auto set = [&](int f, int s) {
    first = f;
    second = s;
  };
  switch (form) {
    case 0:
      if (k == 0) set(0, 1);
      if (k == 1) set(1, 2);
      break;
    case 1:
    case 36:
      if (k == 0) set(2, 2);
      break;
    case 2:
      if (k == 0) set(1, 1);
      else if (k == 1) set(0, 1);
      else if (k == 2) set(1, 1);
      else if (k == 3) set(3, 1);
      else set(first - 1, 1);
      break;
    case 3:
    case 27:
      if (k == 2) set(1, 0);
      if (k == 3) set(2, 0);
      break;
    case 4:
    case 30:
      if (k == 3) set(1, 0);
      if (k == 4) set(2, 0);
      break;
    case 5:
    case 35:
      if (k == 5) set(1, 0);
      if (k == 6) set(2, 0);
      if (k == 7) set(3, 0);
      if (k == 8) set(4, 2);
      if (k == 9) set(5, 5);
      break;
    case 6:
      set(0, 0);
      break;
    case 7:
      if (k == 0) set(0, 0);
      else if (k == 1) set(2, 2);
      else if (k == 2) set(1, 1);
      else if (k == 3) set(2, 2);
      else set(3, 3);
      break;
    case 11:
      if (k == 0) set(2, 2);
      if (k == 1) set(1, 1);
      if (k == 2) set(4, 4);
      break;
    case 13:
      if (k == 0) {
        set(1, 1);
        rotate = true;
      } else if (k > 0) {
        set(k + 2, k + 2);
      }
      break;
    case 16:
      if (k == 2) rotate = true;
      break;
    default:
      break;
  }
}

void vltCorrOldDim(const AcDbPolyline* polyline, double scale, VLT_CNBEnums::ShapeForm form,
                   std::vector<VLT_CDimValues>& dims) {
  if (polyline == nullptr) return;
  const int n = static_cast<int>(polyline->numVerts());
  if (polyline->database() != nullptr) {
    try {
      VLT_DOZTransactionManager manager(polyline->database());
      AcDbObject* open = nullptr;
      const Acad::ErrorStatus es = manager.getObject(open, polyline->objectId(), AcDb::kForWrite);
      VLT_ASSERT_STATUS(es);
      if (es == Acad::eOk && open != nullptr) {
        VLT_ASSERT_STATUS(open->recordGraphicsModified(true));
      }
    } catch (const std::runtime_error&) {
    }
  }
  const AcGeVector3d down(0.0, -0.1225, 0.0);
  const AcGeVector3d up(0.0, 0.1225, 0.0);
  const AcGeVector3d zero(0.0, 0.0, 0.0);
  switch (form) {
    case 2:
      return setFixed(dims, {down, up, down, down});
    case 3:
    case 27:
      return setFixed(dims, {down, down, zero, zero});
    case 4:
    case 30:
      return setFixed(dims, {down, down, down, zero, zero});
    case 5:
    case 35:
      return setFixed(dims, {down, down, down, down, down, zero, zero, zero, zero});
    default:
      break;
  }
  const double divisor = scale != 0.0 ? scale : 1.0;
  for (int i = 0; i < n - 1 && i < static_cast<int>(dims.size()); ++i) {
    AcGeVector3d h;
    double extra = 0.0;
    if (form == VLT_CNBEnums::kB1) {
      extra = kPi;
      h = i == 0 ? (stirrupdimsVertex(*polyline, 2) - stirrupdimsVertex(*polyline, 3)) / 2.0
                 : (stirrupdimsVertex(*polyline, 2) - stirrupdimsVertex(*polyline, 1)) / 2.0;
    } else {
      int first = i;
      int second = i;
      bool rotate = false;
      if (form != VLT_CNBEnums::kNoCode) setIndexRotate(form, i, first, second, rotate);
      h = (stirrupdimsVertex(*polyline, first + 1) - stirrupdimsVertex(*polyline, first)) / 2.0;
    }
    const AcGeVector3d normal = polyline->normal();
    const AcGeVector3d x = vlt_GetArbitraryXAxis(normal);
    double a = h.angleTo(x);
    if (normal.dotProduct(h.crossProduct(x)) < 0.0) a = 2.0 * kPi - a;
    AcGeVector3d position = dims[static_cast<std::size_t>(i)].m_PosLegDim - h / divisor;
    position.rotateBy(a + extra, normal);
    dims[static_cast<std::size_t>(i)].m_PosLegDim = position;
  }
}
