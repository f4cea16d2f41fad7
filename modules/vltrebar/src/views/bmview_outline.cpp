// The true-size outline of a bar-mark view's bar: the face on the view's
// polyline and the parallel face one diameter inside, untangled where they
// cross, each turned into its real line (the inner face bending with the
// roll radius, the outer one with one diameter more), the bar ends added
// and the two faces joined into one closed contour.
#include "vltrebar/bmview.h"

#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltrebar/barmark.h"

#include <cstddef>
#include <utility>

namespace {

// The inner vertices start with +h and -h so that changing faces is a mere change of sign.
// prepareFaces adds h afterwards: with h = 0.006 an inner vertex ends at 0.012 and 0, or at 0 and
// 0.012 once swapped, while both ends get 0.006.
void initRadiusAdditions(unsigned int n, double h, AcArray<double>& a, AcArray<double>& b, AcArray<int>& sides) {
  a.setLogicalLength(0);
  b.setLogicalLength(0);
  sides.setLogicalLength(0);
  for (unsigned int k = 0; k < n; ++k) {
    const bool end = k == 0 || k + 1 == n;
    a.append(end ? 0.0 : h);
    b.append(end ? 0.0 : -h);
    sides.append(0);
  }
}

// From vertex i + 1 on the faces change places.
void swapFrom(unsigned int i, AcDbPolyline& schematic, AcDbPolyline& parallel, AcArray<double>& a,
              AcArray<double>& b, AcArray<int>& sides, bool withBulges) {
  // Both polylines are read at the same index, so parallel needs at least as many vertices as
  // schematic. A later crossing swaps the rest back, which also restores the signs and side marks.
  for (unsigned int t = i + 1; t < schematic.numVerts(); ++t) {
    AcGePoint3d p, q;
    VLT_ASSERT_STATUS(schematic.getPointAt(t, p));
    VLT_ASSERT_STATUS(parallel.getPointAt(t, q));
    VLT_ASSERT_STATUS(vltSetPointAt(schematic, t, q));
    VLT_ASSERT_STATUS(vltSetPointAt(parallel, t, p));
    // A bulge belongs to the segment starting at its vertex. After a line crossing it travels with
    // the points; after an arc crossing it stays with its polyline.
    if (withBulges) {
      double bp = 0.0;
      double bq = 0.0;
      VLT_ASSERT_STATUS(schematic.getBulgeAt(t, bp));
      VLT_ASSERT_STATUS(parallel.getBulgeAt(t, bq));
      VLT_ASSERT_STATUS(schematic.setBulgeAt(t, bq));
      VLT_ASSERT_STATUS(parallel.setBulgeAt(t, bp));
    }
    const int k = static_cast<int>(t);
    if (k < a.length()) a[k] = -a[k];
    if (k < b.length()) b[k] = -b[k];
    if (k < sides.length()) sides[k] = sides[k] == 0 ? 1 : 0;
  }
}

// Segment i keeps its start and takes the other face's end, which undoes the crossing. Lines
// (0,0)-(4,1) and (0,1)-(4,0) become (0,0)-(4,0) and (0,1)-(4,1).
void swapFacesAtLineCrossing(unsigned int i, AcDbPolyline& schematic, AcDbPolyline& parallel, AcArray<double>& a,
                             AcArray<double>& b, AcArray<int>& sides) {
  if (parallel.segType(i) != AcDbPolyline::kLine) return;
  AcGeLineSeg3d s, p;
  VLT_ASSERT_STATUS(schematic.getLineSegAt(i, s));
  VLT_ASSERT_STATUS(parallel.getLineSegAt(i, p));
  AcGePoint3d crossing;
  if (s.intersectWith(p, crossing)) swapFrom(i, schematic, parallel, a, b, sides, true);
}

// Two arcs may meet in one or two points; either way the faces change places once.
void swapFacesAtArcCrossing(unsigned int i, AcDbPolyline& schematic, AcDbPolyline& parallel, AcArray<double>& a,
                            AcArray<double>& b, AcArray<int>& sides) {
  if (parallel.segType(i) != AcDbPolyline::kArc || schematic.segType(i) != AcDbPolyline::kArc) return;
  AcGeCircArc3d s, p;
  VLT_ASSERT_STATUS(schematic.getArcSegAt(i, s));
  VLT_ASSERT_STATUS(parallel.getArcSegAt(i, p));
  int count = 0;
  AcGePoint3d p1, p2;
  if (s.intersectWith(p, count, p1, p2) && count > 0) swapFrom(i, schematic, parallel, a, b, sides, false);
}

// Goes from start to end because each swap alters all later vertices, and the next segment must be
// tested in its swapped state. A closing segment from the last vertex to the first is not tested.
void swapFacesAtCrossings(AcDbPolyline& schematic, AcDbPolyline& parallel, AcArray<double>& a, AcArray<double>& b,
                          AcArray<int>& sides) {
  for (unsigned int i = 0; i + 1 < schematic.numVerts(); ++i) {
    if (schematic.segType(i) == AcDbPolyline::kLine) {
      swapFacesAtLineCrossing(i, schematic, parallel, a, b, sides);
    } else {
      swapFacesAtArcCrossing(i, schematic, parallel, a, b, sides);
    }
  }
}

// The first face, then the second one backwards, closed at the start.
void joinOutlineFaces(AcDbPolyline& first, const AcDbPolyline& second, bool closed) {
  // Room for both faces plus the final return to the start; a closed bar needs one more vertex to
  // finish its first face. Two open faces of three vertices give 7.
  first.reserveVertices(first.numVerts() + second.numVerts() + (closed ? 2 : 1));
  AcGePoint3d start;
  if (first.numVerts() > 0) {
    VLT_ASSERT_STATUS(first.getPointAt(0, start));
  }
  // On a closed bar the first face returns to its own start before the contour crosses to the
  // second.
  if (closed) {
    VLT_ASSERT_STATUS(vltAddVertexAt(first, first.numVerts(), start, 0.0, -1.0, -1.0));
  }
  // Walking backwards, the segment from a to a - 1 has its bulge stored at a - 1, so it is fetched
  // from there, negated for the reversed direction and attached to a. The last point, a = 0, gets
  // a straight link to the start.
  for (unsigned int a = second.numVerts(); a-- > 0;) {
    AcGePoint3d p;
    VLT_ASSERT_STATUS(second.getPointAt(a, p));
    double bulge = 0.0;
    if (a > 0) {
      VLT_ASSERT_STATUS(second.getBulgeAt(a - 1, bulge));
    }
    VLT_ASSERT_STATUS(vltAddVertexAt(first, first.numVerts(), p, -bulge, -1.0, -1.0));
  }
  VLT_ASSERT_STATUS(vltAddVertexAt(first, first.numVerts(), start, 0.0, -1.0, -1.0));
}

}  // namespace

// One counter per thread, handed out by reference so that finishFaces can raise it;
// outlineFacesBuilt returns only its value.
std::size_t& VLT_CRcBMView::facesBuilt() {
  thread_local std::size_t built = 0;
  return built;
}

std::size_t VLT_CRcBMView::outlineFacesBuilt() { return facesBuilt(); }

// Counted apart from the built faces, because correctOutlineLine prepares without building and
// outlineFacesFrom builds without preparing again.
std::size_t& VLT_CRcBMView::facesPrepared() {
  thread_local std::size_t prepared = 0;
  return prepared;
}

std::size_t VLT_CRcBMView::outlineFacesPrepared() { return facesPrepared(); }

// Leaves everything finishFaces needs in the parallel face and the three arrays, and changes
// schematic itself on the way. The shape corrections come first, since the parallel face is
// derived from the corrected line.
void VLT_CRcBMView::prepareFaces(AcDbPolyline& schematic, AcDbPolyline& parallel, AcArray<double>& a,
                                 AcArray<double>& b, AcArray<int>& sides, double halfDiameter, bool flag) const {
  if (isToDrawB2LockVisible()) makeB2LockVisible(schematic, 0);
  const VLT_CBarMark* mark = getBarMark();
  if (mark != nullptr && (m_ViewType == kOrig_BM || m_ViewType == kCopy_BM)) {
    // calcE3Upbending reloads the line from the view and may add a vertex, so the arrays can be
    // sized only after this.
    if (mark->getShape() == VLT_CNBEnums::kE3) calcE3Upbending(schematic);
    if (mark->getShape() == VLT_CNBEnums::k33) calcISO_33Correction(schematic);
  }
  parallel.setNormal(normal());
  parallel.setElevation(elevation());
  VLT_ASSERT_STATUS(parallel.setThickness(thickness()));
  parallel.setPlinegen(isPlinegen());
  calcOutlinePoly(schematic, parallel, false, flag);
  // The parallel face is as open or closed as the bar.
  parallel.setClosed(isClosed());

  initRadiusAdditions(schematic.numVerts(), halfDiameter, a, b, sides);
  AcGePoint3dArray crossings;
  // The points found serve only as a quick test. Where the faces cross is worked out segment by
  // segment in swapFacesAtCrossings.
  VLT_ASSERT_STATUS(schematic.intersectWith(&parallel, AcDb::kOnBothOperands, crossings));
  if (!crossings.isEmpty()) swapFacesAtCrossings(schematic, parallel, a, b, sides);
  // Turns the signed values into radius additions between zero and one diameter. It must follow
  // the swaps, which rely on the plain change of sign.
  for (int k = 0; k < a.length(); ++k) {
    a[k] += halfDiameter;
    b[k] += halfDiameter;
  }
  ++facesPrepared();
}

// schematic is open only while the first face is computed, then takes the view's closed state
// again. The second call gets a and b in reverse order, as each face puts its own additions first.
void VLT_CRcBMView::finishFaces(AcDbPolyline& schematic, PreparedFaces& faces, AcDbPolyline& outline,
                                AcDbPolyline& second, double radius, bool flag) const {
  schematic.setClosed(Adesk::kFalse);
  calcRealPoly(schematic, outline, radius, 0.0, faces.a, faces.b, faces.sides, true, flag);
  schematic.setClosed(isClosed());
  calcRealPoly(faces.parallel, second, radius, 0.0, faces.b, faces.a, faces.sides, false, flag);
  ++facesBuilt();
}

// Does both halves in one go for callers that don't need the prepared state afterwards.
void VLT_CRcBMView::buildFaces(AcDbPolyline& schematic, AcDbPolyline& outline, AcDbPolyline& second, double radius,
                               double halfDiameter, bool flag) const {
  PreparedFaces faces;
  prepareFaces(schematic, faces.parallel, faces.a, faces.b, faces.sides, halfDiameter, flag);
  finishFaces(schematic, faces, outline, second, radius, flag);
}

// Stops after the preparation, so a caller gets the corrected line and, if it passes prepared, the
// state for outlineFacesFrom. With null that state is dropped.
void VLT_CRcBMView::correctOutlineLine(AcDbPolyline& schematic, bool flag, PreparedFaces* prepared) const {
  if (schematic.numVerts() == 0) {
    VLT_ASSERT_STATUS(vlt_copyPoly(*this, schematic));
  }
  const VLT_CBarMark* mark = getBarMark();
  // Half the real diameter in drawing size: 12 with correction 1 gives 0.006.
  const double h = (mark != nullptr ? mark->getRealDiameter() : 0.0) / 2000.0 * m_nmCorrection;
  PreparedFaces own;
  PreparedFaces& faces = prepared != nullptr ? *prepared : own;
  prepareFaces(schematic, faces.parallel, faces.a, faces.b, faces.sides, h, flag);
  schematic.setClosed(isClosed());
}

Acad::ErrorStatus VLT_CRcBMView::getOutLinePoly(AcDbPolyline& outline, AcDbPolyline& secondFace, bool stirrup,
                                                AcDbPolyline& schematic, bool*, bool flag) const {
  const VLT_CBarMark* mark = getBarMark();
  const double scale = m_nmCorrection;
  // Without a mark, or for a stirrup when the caller asks for it, the radius is 0 and only the
  // additions remain.
  const double radius = mark == nullptr || (stirrup && mark->isAStirrup()) ? 0.0 : scale * mark->getDBR();
  const double realDiameter = mark != nullptr ? mark->getRealDiameter() : 0.0;
  const double h = realDiameter / 2000.0 * scale;
  // A filled schematic is used as the caller's line; an empty one is loaded from the view. Either
  // way it comes back corrected.
  if (schematic.numVerts() == 0) {
    VLT_ASSERT_STATUS(vlt_copyPoly(*this, schematic));
  }
  buildFaces(schematic, outline, secondFace, radius, h, flag);
  // The bar ends need the two faces still separate, so they are added before the join. Afterwards
  // outline is the whole contour, while secondFace still holds its own face.
  barEndDefConst().addToPolyOutline(outline, secondFace, getDiameter(), realDiameter, mark, *this,
                                    getScaleFactor() * scale, m_IsMirrored == 1, nullptr, m_BarEndDimSpec,
                                    queryTypeNotFormwork());
  joinOutlineFaces(outline, secondFace, isClosed() == Adesk::kTrue);
  return Acad::eOk;
}

// Gives the two faces separately, without bar ends and unjoined. A 3D bar leaves the copy empty,
// and both results are then emptied so that no old vertices remain.
void VLT_CRcBMView::getOutLinePolys(AcDbPolyline& first, AcDbPolyline& second) const {
  const VLT_CBarMark* mark = getBarMark();
  const double scale = m_nmCorrection;
  AcDbPolyline schematic;
  getPolyWithoutHooks(mark, this, &schematic);
  if (schematic.numVerts() == 0) {
    first.reset(Adesk::kFalse, 0);
    second.reset(Adesk::kFalse, 0);
    return;
  }
  buildFaces(schematic, first, second, mark != nullptr ? scale * mark->getDBR() : 0.0,
             (mark != nullptr ? mark->getRealDiameter() : 0.0) / 2000.0 * scale, true);
}

// Expects the line and the state that one call of correctOutlineLine produced for this view. It
// doesn't prepare again, because a repeated correction, such as that of shape 33, would shift the
// line twice.
void VLT_CRcBMView::outlineFacesFrom(AcDbPolyline& corrected, PreparedFaces& prepared, AcDbPolyline& first,
                                     AcDbPolyline& second) const {
  if (corrected.numVerts() == 0) {
    first.reset(Adesk::kFalse, 0);
    second.reset(Adesk::kFalse, 0);
    return;
  }
  const VLT_CBarMark* mark = getBarMark();
  const double scale = m_nmCorrection;
  finishFaces(corrected, prepared, first, second, mark != nullptr ? scale * mark->getDBR() : 0.0, true);
}

// The face built from the parallel line is the one wanted; the other is computed along with it and
// dropped.
void VLT_CRcBMView::getInnerOutLinePoly(AcDbPolyline& inner) const {
  AcDbPolyline first;
  getOutLinePolys(first, inner);
}

// copy is filled first and passed as the schematic, so the caller gets the corrected line next to
// the joined contour. The second face is not lost: its points are already part of outline.
void VLT_CRcBMView::getOutLinePolyB3(AcDbPolyline& outline, AcDbPolyline& copy) const {
  VLT_ASSERT_STATUS(vlt_copyPoly(*this, copy));
  AcDbPolyline second;
  VLT_ASSERT_STATUS(getOutLinePoly(outline, second, false, copy, nullptr, true));
}
