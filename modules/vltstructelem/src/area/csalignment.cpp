// The coordinate-system alignment of structural areas: the action type and
// the recomputation of an area's local x axis towards its reference element.
#include "vltstructelem/csalignment.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltstructelem/bearea.h"

#include "db/dbextents.h"

#include <cmath>
#include <new>

namespace vlt::be {
namespace {

// An angle whose magnitude does not exceed this counts as zero, and the projected direction is
// then taken without a rotation.
constexpr double kAlignSmallest = 2.220446049250313e-10;

}  // namespace

CoordinateSystemAlignmentAssocAction::~CoordinateSystemAlignmentAssocAction() = default;

const std::string& CoordinateSystemAlignmentAssocAction::desc() {
  static const std::string name = "CoordinateSystemAlignmentAssocAction";
  return name;
}

const std::string& CoordinateSystemAlignmentAssocAction::isA() const { return desc(); }

vlt::assoc::Action* CoordinateSystemAlignmentAssocAction::create() {
  return new (std::nothrow) CoordinateSystemAlignmentAssocAction();
}

// The middle of the reference element's extents is projected along the area's normal into the
// plane through the area's centre, and the direction from the centre to that point becomes local
// x. With centre (0,0,0), normal (0,0,1) and extents (2,0,0) to (4,2,6), the middle (3,1,3)
// projects to (3,1,0), so x is about (0.949, 0.316, 0).
void updateBEAreaCoordinateSystem(VLT_BEArea& area) {
  // Marked before the early returns, so an area without a usable reference is flagged for
  // redrawing too.
  area.recordGraphicsModified(true);
  const AcDbObjectId reference =
      area.getProperties().getValueNotThrow<AcDbObjectId>(VLT_BEArea::PropId_ReferenceElement).value_or(AcDbObjectId());
  if (reference.isNull()) return;
  VLT_DOZTransactionManager tm(reference.database(), false);
  AcDbObject* object = nullptr;
  if (tm.getObject(object, reference, AcDb::kForRead, false, true) != Acad::eOk) return;
  const auto* entity = AcDbEntity::cast(object);
  if (entity == nullptr) return;

  boost::optional<AcGePoint3d> target;
  AcDbExtents extents;
  entity->getGeomExtents(extents);
  const AcGeVector3d extentDiag = extents.maxPoint() - extents.minPoint();
  if (extentDiag.isZeroLength()) {
    VLT_ASSERT(!extentDiag.isZeroLength());
  } else {
    target = extents.minPoint() + extentDiag.normal() * (0.5 * extentDiag.length());
  }
  const auto [hasCentre, centre] = area._getCenter();
  if (target && hasCentre) {
    const AcGeVector3d n = area.normal();
    // Takes away the part of the offset that runs along n, which needs n to be of unit length.
    const AcGePoint3d projected = *target - n * (*target - centre).dotProduct(n);
    AcGeVector3d x = projected - centre;
    // A target over the centre gives no direction: the axis stays.
    if (!x.isZeroLength()) {
      x.normalize();
      const double angle =
          area.getProperties().getValueNotThrow<double>(VLT_BEArea::PropId_XAxisAngle).value_or(0.0);
      // The turn is about the normal, so x stays in the area's plane.
      if (std::abs(angle) > kAlignSmallest) {
        x.rotateBy(angle, n);
        x.normalize();
      }
      area.setLocalX(x);
      return;
    }
  }
  // Reached with the old axis kept: extents without size, no centre, or a target straight over the
  // centre.
  VLT_ASSERT(0);
}

}  // namespace vlt::be
