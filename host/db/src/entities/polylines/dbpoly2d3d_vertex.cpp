// The vertices of the old-style polylines.
#include "db/dbpoly2d3d.h"

#include "entities/dbentfiling.h"
#include "entities/polylines/dbpoly2d3d_internal.h"
#include "objects/classregistration.h"

#include <cmath>

// The base class has no pseudo-constructor, so it cannot be created through its class descriptor.
// Both concrete classes share the DXF name VERTEX, so that name alone does not tell them apart;
// their subclass markers do.
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbVertex, AcDbEntity)
ACRX_DXF_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"VERTEX", L"")
ACRX_DXF_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"VERTEX",
                        L"")

namespace {
// The base is listed ahead of the two classes derived from it, as a derived class's descriptor
// refers to its parent's.
const vlt::db::ClassRegistration registeredVertex{AcDbVertex::rxInit,
                                            AcDb2dVertex::rxInit,
                                            AcDb3dPolylineVertex::rxInit};
}  // namespace

namespace {
// DXF vertex flags.
constexpr int kCurveFitExtra = 1;
// Independent of the type bits, so it can be combined with any of them.
constexpr int kTangentDefined = 2;
constexpr int kSplineFit = 8;
constexpr int kSplineFrame = 16;
constexpr int k3dPolylineVertex = 32;
// Leads the 2D vertex's binary record. The reader refuses any other number, so a change to the
// field list has to be handled in both dwgOutFields and dwgInFields.
constexpr Adesk::Int16 kVertexFilingVersion = 1;
}  // namespace

AcDbVertex::AcDbVertex() = default;
AcDbVertex::~AcDbVertex() = default;

// The base adds nothing of its own to the binary record; in DXF it adds only its subclass marker.
Acad::ErrorStatus AcDbVertex::dwgInFields(AcDbDwgFiler* filer) { return AcDbEntity::dwgInFields(filer); }
Acad::ErrorStatus AcDbVertex::dwgOutFields(AcDbDwgFiler* filer) const { return AcDbEntity::dwgOutFields(filer); }

Acad::ErrorStatus AcDbVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbVertex");
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbVertex::dxfInFields(AcDbDxfFiler* filer) {
  const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // The marker has to be consumed even though no field follows it that matters here, so that the
  // derived class's reader starts at its own subclass.
  return vlt::db::readDxfSubclass(filer, L"AcDbVertex", [](const resbuf&) {});
}

// ---- 2d ----

AcDb2dVertex::AcDb2dVertex() = default;
// A constructor cannot return an error, so unusable values become 0 where the setters would refuse
// them. A NaN width fails the >= test and so becomes 0 as well. The z coordinate is dropped, and
// unlike setTangent this does not mark the tangent as used.
AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth, double endWidth,
                           double tangent, Adesk::Int32 vertexIdentifier)
    : mPosition(position.x, position.y, 0.0),
      mBulge(std::isfinite(bulge) ? bulge : 0.0),
      mStartWidth(startWidth >= 0.0 ? startWidth : 0.0),
      mEndWidth(endWidth >= 0.0 ? endWidth : 0.0),
      mTangent(std::isfinite(tangent) ? tangent : 0.0),
      mId(vertexIdentifier) {}
AcDb2dVertex::~AcDb2dVertex() = default;

AcDb::Vertex2dType AcDb2dVertex::vertexType() const {
  assertReadEnabled();
  return mType;
}
void AcDb2dVertex::setVertexType(AcDb::Vertex2dType type) {
  assertWriteEnabled();
  mType = type;
}
AcGePoint3d AcDb2dVertex::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& position) {
  // Checked before assertWriteEnabled, so that a refused value leaves the object unmodified and
  // records no undo. The other setters that validate keep the same order.
  if (!vlt::db::finite(position)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // A 2D vertex keeps no height of its own: (1, 2, 5) is stored as (1, 2, 0).
  mPosition.set(position.x, position.y, 0.0);
  return Acad::eOk;
}
double AcDb2dVertex::startWidth() const {
  assertReadEnabled();
  return mStartWidth;
}
Acad::ErrorStatus AcDb2dVertex::setStartWidth(double width) {
  // Written as a negated >= so that NaN is refused too, which width < 0.0 would let through. The
  // second test stops infinity.
  if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mStartWidth = width;
  return Acad::eOk;
}
double AcDb2dVertex::endWidth() const {
  assertReadEnabled();
  return mEndWidth;
}
Acad::ErrorStatus AcDb2dVertex::setEndWidth(double width) {
  if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mEndWidth = width;
  return Acad::eOk;
}
double AcDb2dVertex::bulge() const {
  assertReadEnabled();
  return mBulge;
}
Acad::ErrorStatus AcDb2dVertex::setBulge(double bulge) {
  // Any finite value will do, negative ones included: the sign gives the direction of the arc and
  // 0 means a straight segment. A bulge of 1 is a half circle.
  if (!std::isfinite(bulge)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mBulge = bulge;
  return Acad::eOk;
}
Adesk::Boolean AcDb2dVertex::isTangentUsed() const {
  assertReadEnabled();
  return mTangentUsed;
}
Acad::ErrorStatus AcDb2dVertex::useTangent() {
  assertWriteEnabled();
  mTangentUsed = true;
  return Acad::eOk;
}
Acad::ErrorStatus AcDb2dVertex::ignoreTangent() {
  assertWriteEnabled();
  // Only the flag is cleared. The angle stays in mTangent, and useTangent brings it back into
  // effect.
  mTangentUsed = false;
  return Acad::eOk;
}
double AcDb2dVertex::tangent() const {
  assertReadEnabled();
  return mTangent;
}
Acad::ErrorStatus AcDb2dVertex::setTangent(double tangent) {
  if (!std::isfinite(tangent)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mTangent = tangent;
  // Giving a tangent also turns it on, so no call of useTangent is needed afterwards.
  mTangentUsed = true;
  return Acad::eOk;
}
Adesk::Int32 AcDb2dVertex::vertexIdentifier() const {
  assertReadEnabled();
  return mId;
}
Acad::ErrorStatus AcDb2dVertex::setVertexIdentifier(Adesk::Int32 id) {
  assertWriteEnabled();
  mId = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbVertex::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // This order is the record format: dwgInFields reads the same fields with the same types in the
  // same sequence. The tangent is written even when unused, whereas DXF leaves it out.
  filer->writeInt16(kVertexFilingVersion);
  filer->writeInt16(static_cast<Adesk::Int16>(mType));
  filer->writePoint3d(mPosition);
  filer->writeDouble(mBulge);
  filer->writeDouble(mStartWidth);
  filer->writeDouble(mEndWidth);
  filer->writeDouble(mTangent);
  filer->writeBool(mTangentUsed);
  filer->writeInt32(mId);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int16 version = 0, type = 0;
  AcGePoint3d p;
  double bulge = 0, sw = 0, ew = 0, tangent = 0;
  bool used = false;
  Adesk::Int32 id = 0;
  // Everything is read into locals first, so a short or refused record leaves the vertex's own
  // fields as they were. One status check after the last read covers them all.
  filer->readInt16(&version);
  filer->readInt16(&type);
  filer->readPoint3d(&p);
  filer->readDouble(&bulge);
  filer->readDouble(&sw);
  filer->readDouble(&ew);
  filer->readDouble(&tangent);
  filer->readBool(&used);
  filer->readInt32(&id);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // What the DXF reader refuses is refused here too, so that such a record
  // stays a proxy instead of going to DXF in a form that does not read back.
  if (version != kVertexFilingVersion || type < 0 || type > 3 || !vlt::db::finite(p) || !std::isfinite(bulge) ||
      !(sw >= 0.0) || !(ew >= 0.0)) {
    // The failure is set on the filer as well as returned, so that code looking only at the
    // filer's status sees it too.
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  mType = static_cast<AcDb::Vertex2dType>(type);
  mPosition = p;
  mBulge = bulge;
  mStartWidth = sw;
  mEndWidth = ew;
  mTangent = tangent;
  mTangentUsed = used;
  mId = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbVertex::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDb2dVertex");
  filer->writePoint3d(10, mPosition);
  // Zero widths, bulge and identifier are left out. The reader starts these from 0, so a missing
  // group reads back as the same value.
  if (mStartWidth != 0.0) filer->writeDouble(40, mStartWidth);
  if (mEndWidth != 0.0) filer->writeDouble(41, mEndWidth);
  if (mBulge != 0.0) filer->writeDouble(42, mBulge);
  // The type and the tangent flag share group 70: a spline control vertex with a tangent gives 2 |
  // 16 = 18, a plain vertex without one gives 0.
  int flags = 0;
  if (mType == AcDb::k2dCurveFitVertex) flags |= kCurveFitExtra;
  if (mTangentUsed) flags |= kTangentDefined;
  if (mType == AcDb::k2dSplineFitVertex) flags |= kSplineFit;
  if (mType == AcDb::k2dSplineCtlVertex) flags |= kSplineFrame;
  filer->writeInt16(70, static_cast<Adesk::Int16>(flags));
  // The member is in radians, DXF angles are in degrees: pi / 2 is written as 90. The reader
  // converts back.
  if (mTangentUsed) filer->writeDouble(50, mTangent * 180.0 / 3.14159265358979323846);
  if (mId != 0) filer->writeInt32(91, mId);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dxfInFields(AcDbDxfFiler* filer) {
  const Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  AcGePoint3d p;
  double bulge = 0, sw = 0, ew = 0, tangent = 0;
  int flags = 0;
  Adesk::Int32 id = 0;
  // Groups may come in any order, and codes not listed are skipped. If a code is repeated, the
  // last value stands.
  const Acad::ErrorStatus rs = vlt::db::readDxfSubclass(filer, L"AcDb2dVertex", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: p = vlt::db::dxfPoint(rb); break;
      case 40: sw = rb.resval.rreal; break;
      case 41: ew = rb.resval.rreal; break;
      case 42: bulge = rb.resval.rreal; break;
      case 50: tangent = rb.resval.rreal * 3.14159265358979323846 / 180.0; break;
      case 70: flags = rb.resval.rint; break;
      case 91: id = rb.resval.rlong; break;
      default: break;
    }
  });
  if (rs != Acad::eOk) return rs;
  // The tests are negated so that a NaN width is refused along with negative ones. No member has
  // been changed yet at this point.
  if (!vlt::db::finite(p) || !std::isfinite(bulge) || !(sw >= 0.0) || !(ew >= 0.0)) {
    filer->setError(Acad::eDxfReadFailed, L"a VERTEX has a position, bulge or width out of range");
    return Acad::eDxfReadFailed;
  }
  mPosition.set(p.x, p.y, 0.0);
  mBulge = bulge;
  mStartWidth = sw;
  mEndWidth = ew;
  mTangent = tangent;
  // The flag bit decides this, not the presence of group 50: an angle without the bit is stored
  // but not used.
  mTangentUsed = (flags & kTangentDefined) != 0;
  mId = id;
  // Several type bits may be set at once, so the order matters: frame, then spline fit, then curve
  // fit. Flags of 9 (8 | 1) give a spline fit vertex. With none of the three it is a plain vertex.
  mType = (flags & kSplineFrame) ? AcDb::k2dSplineCtlVertex
          : (flags & kSplineFit) ? AcDb::k2dSplineFitVertex
          : (flags & kCurveFitExtra) ? AcDb::k2dCurveFitVertex
                                     : AcDb::k2dVertex;
  return Acad::eOk;
}

// ---- 3d ----

AcDb3dPolylineVertex::AcDb3dPolylineVertex() = default;
AcDb3dPolylineVertex::AcDb3dPolylineVertex(const AcGePoint3d& position) : mPosition(position) {}
AcDb3dPolylineVertex::~AcDb3dPolylineVertex() = default;

AcDb::Vertex3dType AcDb3dPolylineVertex::vertexType() const {
  assertReadEnabled();
  return mType;
}
void AcDb3dPolylineVertex::setVertexType(AcDb::Vertex3dType type) {
  assertWriteEnabled();
  mType = type;
}
AcGePoint3d AcDb3dPolylineVertex::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& position) {
  if (!vlt::db::finite(position)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // All three coordinates are kept here, unlike in the 2D vertex.
  mPosition = position;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The position is the only geometry this vertex has, so the type is left alone.
  mPosition.transformBy(xform);
  return Acad::eOk;
}

namespace {
// What sets this vertex apart from others filed by the shared DXF helpers: its subclass marker,
// the owner bit 32 written in group 70, and the error text.
const vlt::db::poly::PointVertexForm k3dVertexForm{L"AcDb3dPolylineVertex", k3dPolylineVertex,
                                                   L"a VERTEX has a position out of range"};
}  // namespace

Acad::ErrorStatus AcDb3dPolylineVertex::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbVertex::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The base part goes first and the helper then adds its own version, type and position;
  // dwgInFields has to read in that same sequence.
  return vlt::db::poly::dwgOutPointVertex(filer, mType, mPosition);
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // The members are passed by reference, but the helper assigns them only after the whole record
  // has been accepted, so a failed read keeps the old type and position.
  return vlt::db::poly::dwgInPointVertex(filer, mType, mPosition);
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbVertex::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // The helper writes the AcDb3dPolylineVertex marker itself, after the AcDbVertex one from the
  // base call.
  return vlt::db::poly::dxfOutPointVertex(filer, k3dVertexForm, mType, mPosition);
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfInFields(AcDbDxfFiler* filer) {
  // Consumes the entity and AcDbVertex parts first; the helper expects the filer to stand at the
  // marker named in k3dVertexForm.
  const Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::poly::dxfInPointVertex(filer, k3dVertexForm, mType, mPosition);
}
