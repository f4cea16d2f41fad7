// Faces and filled solids: corners, edge visibility, filing.
#include "db/dbface.h"

#include "acad/commandline.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "entities/entitydraw.h"
#include "filers/dxfgroups.h"
#include "ge/line3d.h"
#include "ge/plane.h"
#include "gi/gi.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

// Implements two four-cornered entities, a face with edges that can be hidden one by one and a
// filled solid with a thickness along its normal. A triangle is stored in both as four corners
// with the last repeated, and grips, snaps and drawing test for that repeat. The two share the
// helpers for finite corners, plane, grips and grip moves, but order their corners differently: a
// face runs 0, 1, 2, 3 around its edge, a solid 0, 1, 3, 2. Reading from a drawing or DXF checks
// the values before it reports success.
ACRX_DXF_DEFINE_MEMBERS(AcDbFace, AcDbEntity, 0, 0, 0, L"3DFACE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, 0, 0, 0, L"SOLID", nullptr)

namespace {
const vlt::db::ClassRegistration registeredFace{AcDbFace::rxInit, AcDbSolid::rxInit};
}  // namespace

AcDbFace::AcDbFace() = default;
// The mask keeps hidden edges, so a set bit means invisible and bit i belongs to the edge that
// leaves corner i. With edges 1 and 3 hidden it is 2 | 8 = 10.
AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3,
                   Adesk::Boolean e0vis, Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : mVertices{pt0, pt1, pt2, pt3},
      mInvisible(static_cast<Adesk::UInt16>((e0vis ? 0 : 1) | (e1vis ? 0 : 2) | (e2vis ? 0 : 4) | (e3vis ? 0 : 8))) {}
// The third point is passed twice, which is the mark of a triangle throughout this code.
AcDbFace::AcDbFace(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, Adesk::Boolean e0vis,
                   Adesk::Boolean e1vis, Adesk::Boolean e2vis, Adesk::Boolean e3vis)
    : AcDbFace(pt0, pt1, pt2, pt2, e0vis, e1vis, e2vis, e3vis) {}
AcDbFace::~AcDbFace() = default;

Acad::ErrorStatus AcDbFace::getVertexAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidInput;
  point = mVertices[index];
  return Acad::eOk;
}

// The index is tested before assertWriteEnabled, so a refused call does not mark the entity as
// modified or open an undo record. The other indexed setters here keep the same order.
Acad::ErrorStatus AcDbFace::setVertexAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVertices[index] = point;
  return Acad::eOk;
}

// With a mask of 5 (bits 0 and 2) edge 1 gives 5 & 2 = 0 and is visible, while edge 2 gives 5 & 4
// = 4 and is hidden.
Acad::ErrorStatus AcDbFace::isEdgeVisibleAt(Adesk::UInt16 index, Adesk::Boolean& visible) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidInput;
  visible = (mInvisible & (1u << index)) == 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeVisibleAt(Adesk::UInt16 index) {
  if (index > 3) return Acad::eInvalidInput;
  assertWriteEnabled();
  // The complement is computed in unsigned int and so has its high bits set; the AND with the
  // 16-bit mask clears them again before the cast. Showing edge 2 of a mask of 15 leaves 11.
  mInvisible = static_cast<Adesk::UInt16>(mInvisible & ~(1u << index));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::makeEdgeInvisibleAt(Adesk::UInt16 index) {
  if (index > 3) return Acad::eInvalidInput;
  assertWriteEnabled();
  mInvisible = static_cast<Adesk::UInt16>(mInvisible | (1u << index));
  return Acad::eOk;
}

Adesk::UInt16 AcDbFace::invisibleEdges() const {
  assertReadEnabled();
  return mInvisible;
}

// dwgInFields reads in this same order, four corners and then the edge mask. The format has no
// tags, so a change on one side has to be made on the other.
Acad::ErrorStatus AcDbFace::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  for (const AcGePoint3d& p : mVertices) filer->writePoint3d(p);
  filer->writeUInt16(mInvisible);
  return filer->filerStatus();
}

namespace {
// Takes the array by reference, so that the size of four is part of the type and a plain pointer
// is not accepted.
bool finiteCorners(const AcGePoint3d (&corners)[4]) {
  for (const AcGePoint3d& p : corners)
    if (!vlt::db::finite(p)) return false;
  return true;
}
}  // namespace

Acad::ErrorStatus AcDbFace::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Read into locals and copied over after both the filer status and the corners have been
  // checked, so a refused record leaves the face as it was.
  AcGePoint3d corners[4];
  Adesk::UInt16 invisible = 0;
  for (AcGePoint3d& p : corners) filer->readPoint3d(&p);
  filer->readUInt16(&invisible);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!finiteCorners(corners)) return vlt::db::refusedDwgRecord(filer);
  std::copy(std::begin(corners), std::end(corners), mVertices);
  // Four edges use four bits; higher bits in the record are dropped, so invisibleEdges() stays
  // within 0 to 15 after reading.
  mInvisible = invisible & 0xF;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbFace");
  // The corners take consecutive group codes, 10 to 13 for corners 0 to 3, which dxfInFields turns
  // back into an index by subtracting 10.
  for (int i = 0; i < 4; ++i) filer->writePoint3d(AcDb::kDxfXCoord + i, mVertices[i]);
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(mInvisible));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Cleared first because a group that is absent from the record does not reach the handler below,
  // and the earlier value would remain.
  for (AcGePoint3d& p : mVertices) p = AcGePoint3d();
  mInvisible = 0;
  es = vlt::db::readDxfSubclass(filer, L"AcDbFace", [&](const resbuf& item) {
    if (item.restype >= 10 && item.restype <= 13) mVertices[item.restype - 10] = vlt::db::dxfPoint(item);
    else if (item.restype == 70) mInvisible = static_cast<Adesk::UInt16>(item.resval.rint & 0xF);
  });
  if (es != Acad::eOk) return es;
  if (!finiteCorners(mVertices)) return vlt::db::refusedDxfRecord(filer, L"a 3DFACE has a corner out of range");
  return Acad::eOk;
}

AcDbSolid::AcDbSolid() = default;
AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3)
    : mPoints{pt0, pt1, pt2, pt3} {}
// As with the face, repeating the third point makes a triangle.
AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2)
    : AcDbSolid(pt0, pt1, pt2, pt2) {}
AcDbSolid::~AcDbSolid() = default;

Acad::ErrorStatus AcDbSolid::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const {
  assertReadEnabled();
  if (index > 3) return Acad::eInvalidInput;
  point = mPoints[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point) {
  if (index > 3) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPoints[index] = point;
  return Acad::eOk;
}

double AcDbSolid::thickness() const {
  assertReadEnabled();
  return mThickness;
}

Acad::ErrorStatus AcDbSolid::setThickness(double thickness) {
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}

AcGeVector3d AcDbSolid::normal() const {
  assertReadEnabled();
  return mNormal;
}

// A zero vector has no direction to normalize and is refused. The stored normal has unit length,
// so that the thickness alone sets the height of the extrusion.
Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}

// Corners, thickness, normal: the order dwgInFields relies on.
Acad::ErrorStatus AcDbSolid::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  for (const AcGePoint3d& p : mPoints) filer->writePoint3d(p);
  filer->writeDouble(mThickness);
  filer->writeVector3d(mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d corners[4];
  double thickness = 0.0;
  AcGeVector3d normal;
  for (AcGePoint3d& p : corners) filer->readPoint3d(&p);
  filer->readDouble(&thickness);
  filer->readVector3d(&normal);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // A corner or thickness that is not finite refuses the record. The normal is not a reason to
  // refuse; it goes through sanitizedNormal below.
  if (!finiteCorners(corners) || !vlt::db::finite(thickness)) return vlt::db::refusedDwgRecord(filer);
  std::copy(std::begin(corners), std::end(corners), mPoints);
  mThickness = thickness;
  mNormal = vlt::db::sanitizedNormal(normal);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbTrace");
  for (int i = 0; i < 4; ++i) filer->writePoint3d(AcDb::kDxfXCoord + i, mPoints[i]);
  // Left out when zero, which reads back correctly because dxfInFields starts from a thickness of
  // 0.
  if (mThickness != 0.0) filer->writeDouble(AcDb::kDxfThickness, mThickness);
  filer->writeVector3d(AcDb::kDxfNormalX, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  for (AcGePoint3d& p : mPoints) p = AcGePoint3d();
  mThickness = 0.0;
  // The Z axis is the normal of a record that has no group 210.
  mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  es = vlt::db::readDxfSubclass(filer, L"AcDbTrace", [&](const resbuf& item) {
    if (item.restype >= 10 && item.restype <= 13) mPoints[item.restype - 10] = vlt::db::dxfPoint(item);
    else if (item.restype == 39) mThickness = item.resval.rreal;
    else if (item.restype == 210) mNormal = vlt::db::sanitizedNormal(vlt::db::dxfVector(item));
  });
  if (es != Acad::eOk) return es;
  if (!finiteCorners(mPoints) || !vlt::db::finite(mThickness))
    return vlt::db::refusedDxfRecord(filer, L"a SOLID has a corner or thickness out of range");
  return Acad::eOk;
}

// ---- geometry: corners as grips and stretch points, snaps from the edges ----

namespace {

// The plane through the first three distinct corners.
Acad::ErrorStatus cornerPlane(const AcGePoint3d* corners, AcGePlane& plane, AcDb::Planarity& planarity) {
  // Origin of both edge vectors and of the resulting plane.
  const AcGePoint3d& a = corners[0];
  for (int i = 1; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const AcGeVector3d n = (corners[i] - a).crossProduct(corners[j] - a);
      if (n.length() <= 1e-12) continue;
      plane.set(a, n.normal());
      planarity = AcDb::kPlanar;
      // The fourth corner can lie off the plane. The tolerance grows with the distance from the
      // origin, because rounding in large coordinates does too: about 1e-9 near the origin, about
      // 1e-6 for a corner 1000 units out.
      for (int k = 0; k < 4; ++k)
        if (std::fabs(plane.signedDistanceTo(corners[k])) > 1e-9 * (1.0 + corners[k].asVector().length()))
          planarity = AcDb::kNonPlanar;
      return Acad::eOk;
    }
  // Corners in one line or all in one place. plane is left as the caller passed it although the
  // result is eOk, so callers have to look at planarity before they use the plane.
  planarity = AcDb::kLinear;
  return Acad::eOk;
}

// Just the last corner can be left out, so the index of a grip is the index of its corner.
// moveCorners depends on that.
void cornerGrips(const AcGePoint3d* corners, AcGePoint3dArray& grips) {
  for (int i = 0; i < 4; ++i) {
    // A triangle repeats its last corner: one grip for it.
    if (i == 3 && corners[3].isEqualTo(corners[2])) break;
    grips.append(corners[i]);
  }
}

// The caller has already called assertWriteEnabled. Indices are all checked before the first
// corner moves, so a bad one leaves the shape untouched.
Acad::ErrorStatus moveCorners(AcGePoint3d* corners, const AcDbIntArray& indices, const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] > 3) return Acad::eInvalidInput;
  // Asked before anything moves, since afterwards corners 2 and 3 may no longer coincide.
  const bool triangle = corners[3].isEqualTo(corners[2]);
  // Flags rather than direct moves, so a corner named twice, as in {1, 1}, is shifted once.
  bool moved[4] = {false, false, false, false};
  for (int i = 0; i < indices.length(); ++i) moved[indices[i]] = true;
  // The single grip of the repeated corner stands for both copies. Moving corner 2 alone would
  // open the triangle into a quadrilateral.
  if (triangle && moved[2]) moved[3] = true;
  for (int i = 0; i < 4; ++i)
    if (moved[i]) corners[i] += offset;
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbFace::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  return cornerPlane(mVertices, plane, planarity);
}

Acad::ErrorStatus AcDbFace::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  cornerGrips(mVertices, gripPoints);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  return moveCorners(mVertices, indices, offset);
}

Acad::ErrorStatus AcDbFace::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                              const AcGePoint3d& last, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                              AcDbIntArray&) const {
  assertReadEnabled();
  // Every edge, the hidden ones too: the corners stay where they are.
  vlt::db::CurvePieces edges;
  // The modulus closes the outline: for a triangle edge 2 runs from corner 2 to corner (2 + 1) % 3
  // = 0, for a quadrilateral edge 3 runs from corner 3 to corner 0.
  const int corners = mVertices[2].isEqualTo(mVertices[3]) ? 3 : 4;
  for (int i = 0; i < corners; ++i)
    if (!mVertices[i].isEqualTo(mVertices[(i + 1) % corners]))
      edges.push_back(std::make_unique<AcGeLineSeg3d>(mVertices[i], mVertices[(i + 1) % corners]));
  vlt::db::pieceOsnaps(edges, mode, pick, last, snaps);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFace::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : mVertices) p.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  return cornerPlane(mPoints, plane, planarity);
}

Acad::ErrorStatus AcDbSolid::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  cornerGrips(mPoints, gripPoints);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  return moveCorners(mPoints, indices, offset);
}

Acad::ErrorStatus AcDbSolid::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                               const AcGePoint3d& last, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  // The outline runs through corners 0, 1, 3, 2.
  const bool triangle = mPoints[2].isEqualTo(mPoints[3]);
  // For corners (0,0), (1,0), (0,1), (1,1) this order goes round the square; 0, 1, 2, 3 would
  // cross itself like a bow tie. In a triangle corner 3 equals corner 2, so the three points here
  // are already complete.
  std::vector<AcGePoint3d> outline = {mPoints[0], mPoints[1], mPoints[3]};
  if (!triangle) outline.push_back(mPoints[2]);
  vlt::db::CurvePieces edges;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const AcGePoint3d& a = outline[i];
    const AcGePoint3d& b = outline[(i + 1) % outline.size()];
    // Coincident corners would give a segment without length or direction, so they add no edge.
    if (!a.isEqualTo(b)) edges.push_back(std::make_unique<AcGeLineSeg3d>(a, b));
  }
  vlt::db::pieceOsnaps(edges, mode, pick, last, snaps);
  return Acad::eOk;
}

// The corners move; the normal turns with them and the thickness scales
// along it.
Acad::ErrorStatus AcDbSolid::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (AcGePoint3d& p : mPoints) p.transformBy(xform);
  // The extrusion vector is taken before mNormal changes. Scaling by 3 turns a thickness of 2
  // along Z into (0,0,6), and its projection on the new unit normal is the new thickness, 6.
  AcGeVector3d up = mNormal * mThickness;
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  // A transform that flattens the normal leaves no direction to store; the corners have moved,
  // while normal and thickness keep their values.
  if (n.isZeroLength()) return Acad::eOk;
  const AcGeVector3d newNormal = n.normal();
  up.transformBy(xform);
  // Mirroring through the XY plane flips the vector and the normal together, so a thickness of 2
  // stays +2 and the normal becomes (0,0,-1).
  if (mThickness != 0.0) mThickness = up.dotProduct(newNormal);
  mNormal = newNormal;
  return Acad::eOk;
}

// Drawing.

// Faces: their visible edges.
Adesk::Boolean AcDbFace::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  // True tells the graphics system that no viewport-dependent drawing is needed.
  if (wd == nullptr) return Adesk::kTrue;
  const bool triangle = mVertices[2].isEqualTo(mVertices[3]);
  const int corners = triangle ? 3 : 4;
  for (int i = 0; i < corners; ++i) {
    if ((mInvisible & (1u << i)) != 0) continue;
    // Visible edges go out as separate two-point polylines, because a hidden edge may lie between
    // any two of them.
    const AcGePoint3d edge[2] = {mVertices[i], mVertices[(i + 1) % corners]};
    wd->geometry().polyline(2, edge);
  }
  return Adesk::kTrue;
}

void AcDbFace::subList() const {
  AcDbEntity::subList();
  for (int i = 0; i < 4; ++i) {
    const AcGePoint3d& p = mVertices[i];
    // The edge note on a point's line refers to the edge that starts at that point. All four
    // corners are listed, so a triangle shows its last one twice.
    acutPrintf(L"\n                  point %d, X=%10.4f  Y=%10.4f  Z=%10.4f%s", i + 1, p.x, p.y, p.z,
               (mInvisible & (1u << i)) != 0 ? L"  (edge invisible)" : L"");
  }
  acutPrintf(L"\n");
}

// Solids: a filled outline through corners 0, 1, 3, 2.
Adesk::Boolean AcDbSolid::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  std::vector<AcGePoint3d> outline = {mPoints[0], mPoints[1], mPoints[3], mPoints[2]};
  // The last entry is corner 2, which in a triangle repeats corner 3 just before it.
  if (mPoints[2].isEqualTo(mPoints[3])) outline.pop_back();
  AcGiSubEntityTraits& traits = wd->subEntityTraits();
  // Saved and put back after the polygon, so the forced fill does not carry over to what is drawn
  // next with the same traits.
  const AcGiFillType fill = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  wd->geometry().polygon(static_cast<Adesk::UInt32>(outline.size()), outline.data());
  traits.setFillType(fill);
  if (mThickness != 0.0) {
    const AcGeVector3d up = vlt::db::extrusion(mThickness, mNormal);
    std::vector<AcGePoint3d> top;
    for (const AcGePoint3d& p : outline) top.push_back(p + up);
    // A polyline does not close itself, so the first point is repeated: five points for a
    // quadrilateral, four for a triangle.
    top.push_back(top.front());
    wd->geometry().polyline(static_cast<Adesk::UInt32>(top.size()), top.data(), &mNormal);
  }
  return Adesk::kTrue;
}

void AcDbSolid::subList() const {
  AcDbEntity::subList();
  for (int i = 0; i < 4; ++i) {
    const AcGePoint3d& p = mPoints[i];
    acutPrintf(L"\n                  point %d, X=%10.4f  Y=%10.4f  Z=%10.4f", i + 1, p.x, p.y, p.z);
  }
  if (mThickness != 0.0) acutPrintf(L"\n                  Thickness = %10.4f", mThickness);
  acutPrintf(L"\n");
}
