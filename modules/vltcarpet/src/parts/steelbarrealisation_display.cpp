// The realised bar drawn, measured and gripped: its ends as laid, shown
// beside the bar's line by the carpet's visual offset.
#include "db/dbents.h"
#include "db/dbextents.h"
#include <cmath>
#include "ge/matrix3d.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltcarpet/carpetrealisation.h"

// Turns the realised ends of the bar into points in the drawing and turns dragged grips back into
// new ends. Extents, grips and stretch points share one conversion, which adds the carpet's visual
// offset in the plane before the matrix is applied. The grips go out as end 1, then end 2, and the
// move methods count on that order when they match indices. Both move methods lead to moveEnds,
// which hands a resident bar's change to the carpet's realisation and otherwise sets the ends
// itself.
void VLT_CROLMAT_SteelbarRealisation::shownPoints(const AcGeMatrix3d& matrix, AcGePoint3d& p1, AcGePoint3d& p2) const {
  const AcGeVector2d offset = isOwned() ? carpetDefinition().visualBarOffsetVector() : AcGeVector2d(0.0, 0.0);
  p1 = rewritePoint(m_realisation1 + offset);
  p2 = rewritePoint(m_realisation2 + offset);
  p1.transformBy(matrix);
  p2.transformBy(matrix);
}

bool VLT_CROLMAT_SteelbarRealisation::worldDraw(AcGiViewportDraw* draw, bool flag, double,
                                                const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) {
  if (m_containedBars.empty() || m_containedBars.front().get() == nullptr) return false;
  // The first joined bar does the drawing with this bar's ends, so without it nothing is drawn.
  // The diameter goes over with its sign, unlike the value diameter() gives.
  return m_containedBars.front()->drawBarAs(m_realisation1, m_realisation2, m_diameter, draw, flag,
                                            numberOfContainedBars() == 1);
}

void VLT_CROLMAT_SteelbarRealisation::getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                                     const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) const {
  AcGePoint3d p1, p2;
  shownPoints(matrix, p1, p2);
  extents.addPoint(p1);
  extents.addPoint(p2);
}

void VLT_CROLMAT_SteelbarRealisation::getGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&,
                                                    const AcGeMatrix3d& matrix, double, int& counter) const {
  AcGePoint3d p1, p2;
  shownPoints(matrix, p1, p2);
  // End 1 must come first: moveEnds reads gripBase as end 1 and gripBase + 1 as end 2.
  counter += VLT_CROLMAT_Carpet::appendPointToArray(points, p1);
  counter += VLT_CROLMAT_Carpet::appendPointToArray(points, p2);
}

void VLT_CROLMAT_SteelbarRealisation::getStretchPoints(AcGePoint3dArray& points, const AcGeMatrix3d& matrix, double,
                                                       int& counter) const {
  AcDbIntArray unused;
  getGripPoints(points, unused, unused, matrix, 0.0, counter);
}

void VLT_CROLMAT_SteelbarRealisation::moveEnds(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                               const AcGeMatrix3d& matrix, bool isResident, int& gripBase,
                                               UserRequest& first, UserRequest& second, UserRequest& third) {
  const AcGeVector2d d = (m_realisation1 - m_realisation2).normal();
  AcGeVector3d moved = offset;
  // The result is used in the carpet's own plane, so the matrix passed in has to lead into that
  // plane.
  moved.transformBy(matrix);
  const AcGeVector2d o(moved.x, moved.y);
  // The offset projected onto the bar.
  const AcGeVector2d along = d * d.dotProduct(o);
  AcGePoint2d p1 = m_realisation1;
  AcGePoint2d p2 = m_realisation2;
  bool movedAny = false;
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] == gripBase) {
      p1 = m_realisation1 + along;
      movedAny = true;
    } else if (indices[i] == gripBase + 1) {
      p2 = m_realisation2 + along;
      movedAny = true;
    }
  }
  // Advanced even when no grip of this bar was moved, since the next part counts its own grips
  // from here.
  gripBase += 2;
  if (!movedAny) return;
  VLT_CROLMAT_Carpet* carpet = getCarpet();
  if (isResident && carpet != nullptr) {
    // The realisation receives both ends, the moved and the unmoved one, and the diameter without
    // its sign.
    carpet->getRealisation().changeBar(m_descriptor, p1, p2, std::fabs(m_diameter), first, second, third);
  } else {
    m_realisation1 = p1;
    m_realisation2 = p2;
  }
  if (carpet != nullptr) carpet->madeManualChange();
}

void VLT_CROLMAT_SteelbarRealisation::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                       const AcGeMatrix3d& matrix, double, bool isResident,
                                                       int& gripBase) {
  // A grip move has no caller to take the three requests, so they start as not asked and are
  // dropped afterwards; the stretch move passes its caller's through.
  UserRequest first = kNotAsked, second = kNotAsked, third = kNotAsked;
  moveEnds(indices, offset, matrix, isResident, gripBase, first, second, third);
}

void VLT_CROLMAT_SteelbarRealisation::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset,
                                                          const AcGeMatrix3d& matrix, double, bool isResident,
                                                          int& gripBase, UserRequest& first, UserRequest& second,
                                                          UserRequest& third) {
  moveEnds(indices, offset, matrix, isResident, gripBase, first, second, third);
}

AcDbEntity* VLT_CROLMAT_SteelbarRealisation::subentPtr(const AcDbFullSubentPath&, const AcGeMatrix3d& matrix) const {
  AcGePoint3d p1 = rewritePoint(m_realisation1);
  AcGePoint3d p2 = rewritePoint(m_realisation2);
  p1.transformBy(matrix);
  p2.transformBy(matrix);
  // The line is newly created and passes to the caller. It follows the ends as laid, without the
  // visual offset.
  return new AcDbLine(p1, p2);
}
