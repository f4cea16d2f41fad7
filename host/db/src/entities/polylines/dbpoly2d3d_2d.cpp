// The 2d polyline: vertices in the plane of its normal; its geometry is
// that of a light-weight polyline through the drawn vertices.
#include "acad/commandline.h"
#include "db/dbents.h"
#include "db/dbpoly2d3d.h"
#include "entities/dbentfiling.h"
#include "entities/polylines/dbpoly2d3d_internal.h"
#include "ge/polyline3d.h"
#include "objects/classregistration.h"

#include <cmath>

// Keeps a 2d polyline as a list of vertex objects plus shared plane, width and type data, and
// answers geometric questions by building a temporary light-weight polyline from them. Vertices
// lie in the coordinates of the plane given by the normal, at the polyline's elevation. Curve
// fitting only changes bulges and tangents, while spline fitting keeps the user's vertices as
// control vertices and adds fit vertices. shape() leaves control vertices out, so whatever goes
// through it sees the drawn curve. Edits that move control vertices or change closure must refit a
// spline.
ACRX_DXF_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"POLYLINE", L"")

namespace {
const vlt::db::ClassRegistration registered2dPolyline{AcDb2dPolyline::rxInit};
}  // namespace

namespace {
// Written at the head of the binary fields; dwgInFields refuses any other number, so a change of
// layout needs a new value and a reader that knows both.
constexpr Adesk::Int16 kPoly2dFilingVersion = 1;
// These four are bits of DXF group 70 and are fixed by that format. They combine: a closed
// spline-fit polyline carries 1 + 4 = 5.
constexpr int kPoly2dClosedFlag = 1;
constexpr int kCurveFitFlag = 2;
constexpr int kPoly2dSplineFitFlag = 4;
constexpr int kPlinegenFlag = 128;

// The vertices a fit adds (and straightening removes).
bool is2dFitVertex(const AcDb2dVertex& v) {
  return v.vertexType() == AcDb::k2dSplineFitVertex || v.vertexType() == AcDb::k2dCurveFitVertex;
}
}  // namespace

AcDb2dPolyline::AcDb2dPolyline() : mVertices(AcDb2dVertex::desc(), [] { return new AcDb2dVertex(); }) {}

AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation,
                               Adesk::Boolean closed, double defStartWidth, double defEndWidth,
                               const AcGeDoubleArray* bulges)
    : AcDb2dPolyline() {
  mClosed = closed;
  // A constructor has no status to return, so unusable numbers become 0 here where the setters
  // would refuse them. The width tests also catch NaN, which fails every comparison.
  mElevation = std::isfinite(elevation) ? elevation : 0.0;
  mDefaultStartWidth = defStartWidth >= 0.0 ? defStartWidth : 0.0;
  mDefaultEndWidth = defEndWidth >= 0.0 ? defEndWidth : 0.0;
  for (int i = 0; i < vertices.length(); ++i) {
    // The bulge array may be absent or shorter than the vertex array; vertices without an entry
    // start a straight segment.
    const double b = bulges != nullptr && i < bulges->length() ? (*bulges)[i] : 0.0;
    appendVertex(new AcDb2dVertex(vertices[i], b, mDefaultStartWidth, mDefaultEndWidth));
  }
  // Fitting works on the vertices in the list, so it has to come after the loop above.
  if (type != AcDb::k2dSimplePoly) setPolyType(type);
}

AcDb2dPolyline::~AcDb2dPolyline() = default;

// ---- properties ----

AcDb::Poly2dType AcDb2dPolyline::polyType() const {
  assertReadEnabled();
  return mType;
}

// Changes the geometry along with the type: each case runs the fit, or its removal, that belongs
// to that type. The fits set mType themselves.
Acad::ErrorStatus AcDb2dPolyline::setPolyType(AcDb::Poly2dType type) {
  switch (type) {
    case AcDb::k2dSimplePoly: return straighten();
    case AcDb::k2dFitCurvePoly: return curveFit();
    case AcDb::k2dQuadSplinePoly:
    case AcDb::k2dCubicSplinePoly: return splineFit(type, vlt::db::poly::kSplineSegs);
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb2dPolyline::makeClosed() { return setClosed(true); }
Acad::ErrorStatus AcDb2dPolyline::makeOpen() { return setClosed(false); }
Acad::ErrorStatus AcDb2dPolyline::setClosed(Adesk::Boolean closed) {
  assertWriteEnabled();
  // Stops here when nothing changes, which spares a spline the removal and rebuilding of its fit
  // vertices.
  if (static_cast<bool>(closed) == mClosed) return Acad::eOk;
  mClosed = closed;
  // A closed spline runs differently from an open one over the same control vertices, so the fit
  // vertices must be made again. Other types need only the flag.
  if (mType == AcDb::k2dQuadSplinePoly || mType == AcDb::k2dCubicSplinePoly)
    return fitSpline(mType == AcDb::k2dQuadSplinePoly ? 2 : 3, vlt::db::poly::kSplineSegs);
  return Acad::eOk;
}

// Succeeds when both widths of each vertex equal the first start width exactly, with no tolerance.
// Widths 0.5/0.5 followed by 0.5/0.2 give eInvalidInput and leave the output alone. Without
// vertices the defaults are compared instead.
Acad::ErrorStatus AcDb2dPolyline::constantWidth(double& width) const {
  assertReadEnabled();
  const std::vector<VertexData> data = vertexData();
  if (data.empty()) {
    width = mDefaultStartWidth;
    return mDefaultStartWidth == mDefaultEndWidth ? Acad::eOk : Acad::eInvalidInput;
  }
  const double w = data[0].startWidth;
  for (const VertexData& v : data)
    if (v.startWidth != w || v.endWidth != w) return Acad::eInvalidInput;
  width = w;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::setConstantWidth(double width) {
  // Written as a negated comparison so that NaN is refused along with negative widths.
  if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Both the defaults and the existing vertices change, unlike in the two default setters, which
  // leave existing vertices as they are.
  mDefaultStartWidth = mDefaultEndWidth = width;
  mVertices.forEach(AcDb::kForWrite, [width](AcDbEntity* e, std::size_t) {
    auto* v = static_cast<AcDb2dVertex*>(e);
    v->setStartWidth(width);
    v->setEndWidth(width);
    return true;
  });
  return Acad::eOk;
}

double AcDb2dPolyline::defaultStartWidth() const {
  assertReadEnabled();
  return mDefaultStartWidth;
}
Acad::ErrorStatus AcDb2dPolyline::setDefaultStartWidth(double width) {
  if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefaultStartWidth = width;
  return Acad::eOk;
}
double AcDb2dPolyline::defaultEndWidth() const {
  assertReadEnabled();
  return mDefaultEndWidth;
}
Acad::ErrorStatus AcDb2dPolyline::setDefaultEndWidth(double width) {
  if (!(width >= 0.0) || !std::isfinite(width)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDefaultEndWidth = width;
  return Acad::eOk;
}
double AcDb2dPolyline::thickness() const {
  assertReadEnabled();
  return mThickness;
}
Acad::ErrorStatus AcDb2dPolyline::setThickness(double thickness) {
  if (!std::isfinite(thickness)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mThickness = thickness;
  return Acad::eOk;
}
AcGeVector3d AcDb2dPolyline::normal() const {
  assertReadEnabled();
  return mNormal;
}
// Only the direction is stored. Vertices and elevation keep their plane coordinates, so a new
// normal turns the whole polyline in space.
Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& normal) {
  if (normal.isZeroLength() || !std::isfinite(normal.length())) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = normal.normal();
  return Acad::eOk;
}
double AcDb2dPolyline::elevation() const {
  assertReadEnabled();
  return mElevation;
}
Acad::ErrorStatus AcDb2dPolyline::setElevation(double elevation) {
  if (!std::isfinite(elevation)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mElevation = elevation;
  return Acad::eOk;
}
Adesk::Boolean AcDb2dPolyline::isLinetypeGenerationOn() const {
  assertReadEnabled();
  return mPlinegen;
}
Acad::ErrorStatus AcDb2dPolyline::setLinetypeGenerationOn() {
  assertWriteEnabled();
  mPlinegen = true;
  return Acad::eOk;
}
Acad::ErrorStatus AcDb2dPolyline::setLinetypeGenerationOff() {
  assertWriteEnabled();
  mPlinegen = false;
  return Acad::eOk;
}

// ---- fitting ----

Acad::ErrorStatus AcDb2dPolyline::curveFit() {
  // Arcs through the user's vertices: each segment becomes an arc tangent to
  // the direction through the neighbouring vertices (the bulges), without
  // extra fit vertices.
  assertWriteEnabled();
  // A spline's fit vertices must go first, or the arcs would be run through them as if the user
  // had placed them.
  if (mType != AcDb::k2dSimplePoly && mType != AcDb::k2dFitCurvePoly) {
    const Acad::ErrorStatus es = straighten();
    if (es != Acad::eOk) return es;
  }
  // A copy taken before any write: the tangents need the neighbours' positions while the vertices
  // are being changed.
  std::vector<VertexData> data = vertexData();
  const std::size_t n = data.size();
  if (n < 3) return Acad::eDegenerateGeometry;
  // The tangent at a vertex runs from its previous to its next neighbour, wrapping round when
  // closed. At an open end the vertex stands in for its missing neighbour, so the first segment's
  // tangent is its own chord and that segment stays straight. Neighbours that coincide give no
  // direction, and the x axis is used.
  auto tangentAt = [&](std::size_t i) {
    const std::size_t prev = i == 0 ? (mClosed ? n - 1 : 0) : i - 1;
    const std::size_t next = i + 1 == n ? (mClosed ? 0 : n - 1) : i + 1;
    AcGeVector3d t = data[next].position - data[prev].position;
    return t.isZeroLength() ? AcGeVector3d::kXAxis : t.normal();
  };
  std::vector<double> bulges(n, 0.0);
  // An open polyline has no segment after its last vertex, whose bulge therefore stays 0.
  const std::size_t segs = mClosed ? n : n - 1;
  for (std::size_t i = 0; i < segs; ++i) {
    const AcGeVector3d chord = data[(i + 1) % n].position - data[i].position;
    // Coinciding vertices have no chord to measure an angle against; the bulge stays 0.
    if (chord.isZeroLength()) continue;
    // The arc leaving vertex i along its tangent: its included angle is twice
    // the angle from the tangent to the chord.
    const AcGeVector3d t = tangentAt(i);
    const double cross = t.x * chord.y - t.y * chord.x, dot = t.dotProduct(chord);
    const double theta = std::atan2(cross, dot);
    // A bulge is the tangent of a quarter of the included angle, hence half of theta. For open
    // vertices (0,0), (1,0), (1,1) the tangent at the middle one points at 45 degrees and the
    // chord at 90, so theta is 45 degrees and the bulge about 0.414, a quarter circle turning
    // left.
    bulges[i] = std::tan(theta / 2.0);
  }
  mVertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t i) {
    auto* v = static_cast<AcDb2dVertex*>(e);
    v->setBulge(bulges[i]);
    v->setTangent(std::atan2(tangentAt(i).y, tangentAt(i).x));
    return true;
  });
  mType = AcDb::k2dFitCurvePoly;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::splineFit() {
  return splineFit(AcDb::k2dCubicSplinePoly, vlt::db::poly::kSplineSegs);
}

// Checks its arguments before touching the vertices, then leaves the work to fitSpline, with
// degree 2 for the quadratic type and 3 for the cubic.
Acad::ErrorStatus AcDb2dPolyline::splineFit(AcDb::Poly2dType splineType, Adesk::Int16 splineSegs) {
  if (splineType != AcDb::k2dQuadSplinePoly && splineType != AcDb::k2dCubicSplinePoly) return Acad::eInvalidInput;
  if (splineSegs < 1) return Acad::eInvalidInput;
  assertWriteEnabled();
  const Acad::ErrorStatus es = fitSpline(splineType == AcDb::k2dQuadSplinePoly ? 2 : 3, splineSegs);
  // The type changes only after a successful fit, since fitSpline does not set it.
  if (es == Acad::eOk) mType = splineType;
  return es;
}

Acad::ErrorStatus AcDb2dPolyline::fitSpline(int degree, int segs) {
  // The frame: the user's vertices (simple or control). Fit vertices go.
  std::vector<AcGePoint3d> frame;
  // Old fit vertices go before the frame is gathered; otherwise a refit would take them for
  // control vertices and the list would grow each time.
  vlt::db::poly::removeVertices<AcDb2dVertex>(mVertices, is2dFitVertex);
  mVertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t) {
    auto* v = static_cast<AcDb2dVertex*>(e);
    v->setVertexType(AcDb::k2dSplineCtlVertex);
    // Control vertices carry no arcs, so bulges the user had drawn are lost here and straighten()
    // cannot bring them back.
    v->setBulge(0.0);
    frame.push_back(v->position());
    return true;
  });
  if (frame.size() < 2) return Acad::eDegenerateGeometry;
  // The new points are appended after the control vertices, so the list holds the whole frame
  // first and then the drawn curve.
  for (const AcGePoint3d& p : vlt::db::poly::splineFitPoints(frame, degree, segs, mClosed)) {
    auto* v = new AcDb2dVertex(p);
    v->setVertexType(AcDb::k2dSplineFitVertex);
    const Acad::ErrorStatus es = vlt::db::poly::appendNewVertex(this, mVertices, v);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::straighten() {
  assertWriteEnabled();
  vlt::db::poly::removeVertices<AcDb2dVertex>(mVertices, is2dFitVertex);
  // Must be read before mType is reset below. Bulges are cleared only if a curve fit made them;
  // arcs in a polyline that was already simple survive.
  const bool wasCurveFit = mType == AcDb::k2dFitCurvePoly;
  mVertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t) {
    auto* v = static_cast<AcDb2dVertex*>(e);
    v->setVertexType(AcDb::k2dVertex);
    if (wasCurveFit) {
      v->setBulge(0.0);
      v->ignoreTangent();
    }
    return true;
  });
  mType = AcDb::k2dSimplePoly;
  return Acad::eOk;
}

// ---- vertices ----

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& objId, AcDb2dVertex* vertex) {
  if (vertex == nullptr) return Acad::eNullEntityPointer;
  assertWriteEnabled();
  // The insert position is the current size, so the vertex goes behind all others, including fit
  // vertices.
  return mVertices.insert(this, mVertices.size(), vertex, objId);
}

Acad::ErrorStatus AcDb2dPolyline::insertVertexAt(const AcDb2dVertex* indexVt, AcDb2dVertex* newVertex) {
  AcDbObjectId id;
  // A missing index vertex is no error here: it is passed on as a flag of its own, so the helper
  // can tell it from a vertex it has to look up.
  return vlt::db::poly::insertVertexAfter(this, mVertices, indexVt, indexVt == nullptr, newVertex, id);
}

Acad::ErrorStatus AcDb2dPolyline::insertVertexAt(AcDbObjectId& newVertId, const AcDbObjectId& indexVt,
                                                 AcDb2dVertex* newVertex) {
  // Cleared first, so the caller does not keep an old id if the insertion fails.
  newVertId = AcDbObjectId::kNull;
  return vlt::db::poly::insertVertexAfter(this, mVertices, indexVt, indexVt.isNull(), newVertex, newVertId);
}

Acad::ErrorStatus AcDb2dPolyline::openVertex(AcDb2dVertex*& vertex, AcDbObjectId vertId, AcDb::OpenMode mode,
                                             bool openErasedOne) const {
  vertex = nullptr;
  // indexOf gives the size for an id that is not in the list, so a vertex of another polyline is
  // refused even though its id could be opened.
  if (mVertices.indexOf(vertId) == mVertices.size()) return Acad::eInvalidInput;
  return acdbOpenObject(vertex, vertId, mode, openErasedOne);
}

Acad::ErrorStatus AcDb2dPolyline::openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const {
  seqEnd = nullptr;
  // Without an id there is no sequence end to open, and the caller gets a null pointer with the
  // error.
  if (mVertices.endId().isNull()) return Acad::eNullObjectId;
  return acdbOpenObject(seqEnd, mVertices.endId(), mode);
}

AcDbObjectIterator* AcDb2dPolyline::vertexIterator() const {
  assertReadEnabled();
  return mVertices.newIterator();
}

AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vert) const {
  assertReadEnabled();
  const AcGePoint3d p = vert.position();
  // The height comes from the polyline and the vertex's own z is ignored, as it is when the curve
  // is drawn.
  return vlt::db::ecsToWorld(mNormal, AcGePoint3d(p.x, p.y, mElevation));
}

unsigned int AcDb2dPolyline::numVerts() const {
  assertReadEnabled();
  return static_cast<unsigned>(mVertices.size());
}

std::vector<AcDb2dPolyline::VertexData> AcDb2dPolyline::vertexData() const {
  // Copies out the values of every vertex, control and fit vertices included. Methods that compute
  // from neighbours work on this copy and write back in a second pass, relying on index i meaning
  // the same vertex in both.
  std::vector<VertexData> out;
  mVertices.forEach(AcDb::kForRead, [&](AcDbEntity* e, std::size_t) {
    const auto* v = static_cast<const AcDb2dVertex*>(e);
    out.push_back({v->position(), v->bulge(), v->startWidth(), v->endWidth(), v->vertexType()});
    return true;
  });
  return out;
}

std::unique_ptr<AcDbPolyline> AcDb2dPolyline::shape() const {
  // Builds a new object on each call, opening every vertex, so a method with several questions
  // should keep one shape, as subList does. Properties are copied too, because drawing and
  // exploding use the result as an entity.
  auto pl = std::make_unique<AcDbPolyline>();
  pl->setPropertiesFrom(this);
  pl->setNormal(mNormal);
  pl->setElevation(mElevation);
  pl->setThickness(mThickness);
  pl->setPlinegen(mPlinegen);
  unsigned k = 0;
  for (const VertexData& v : vertexData()) {
    // The counter k advances only for vertices that are kept, so the indices stay gapless.
    // Parameters from the curve methods therefore count drawn vertices, not entries in the vertex
    // list.
    if (v.type == AcDb::k2dSplineCtlVertex) continue;
    pl->addVertexAt(k++, AcGePoint2d(v.position.x, v.position.y), v.bulge, v.startWidth, v.endWidth);
  }
  pl->setClosed(mClosed);
  return pl;
}

// ---- curve protocol (through the shape) ----

Adesk::Boolean AcDb2dPolyline::isClosed() const {
  assertReadEnabled();
  return mClosed;
}
Adesk::Boolean AcDb2dPolyline::isPeriodic() const { return Adesk::kFalse; }
// The temporary shape lives until the end of the statement, long enough for the call. This holds
// for the forwarding methods below as well, and their errors are those of the light-weight
// polyline.
Acad::ErrorStatus AcDb2dPolyline::getStartParam(double& param) const { return shape()->getStartParam(param); }
Acad::ErrorStatus AcDb2dPolyline::getEndParam(double& param) const { return shape()->getEndParam(param); }
Acad::ErrorStatus AcDb2dPolyline::getStartPoint(AcGePoint3d& point) const { return shape()->getStartPoint(point); }
Acad::ErrorStatus AcDb2dPolyline::getEndPoint(AcGePoint3d& point) const { return shape()->getEndPoint(point); }
Acad::ErrorStatus AcDb2dPolyline::getPointAtParam(double param, AcGePoint3d& point) const {
  return shape()->getPointAtParam(param, point);
}
Acad::ErrorStatus AcDb2dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  return shape()->getParamAtPoint(point, param);
}
Acad::ErrorStatus AcDb2dPolyline::getDistAtParam(double param, double& dist) const {
  return shape()->getDistAtParam(param, dist);
}
Acad::ErrorStatus AcDb2dPolyline::getParamAtDist(double dist, double& param) const {
  return shape()->getParamAtDist(dist, param);
}
Acad::ErrorStatus AcDb2dPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  return shape()->getFirstDeriv(param, firstDeriv);
}
Acad::ErrorStatus AcDb2dPolyline::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  return shape()->getSecondDeriv(param, secDeriv);
}
Acad::ErrorStatus AcDb2dPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                    Adesk::Boolean extend) const {
  return shape()->getClosestPointTo(givenPoint, pointOnCurve, extend);
}

namespace {
// A 2d polyline of a light-weight one's vertices (the pieces of offsets and splits).
AcDb2dPolyline* fromShape(const AcDbPolyline& pl) {
  auto* out = new AcDb2dPolyline();
  out->setPropertiesFrom(&pl);
  out->setNormal(pl.normal());
  out->setElevation(pl.elevation());
  out->setThickness(pl.thickness());
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    double b = 0, sw = 0, ew = 0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, b);
    pl.getWidthsAt(i, sw, ew);
    // The z is 0 because the height is already held by the elevation set above.
    out->appendVertex(new AcDb2dVertex(AcGePoint3d(p.x, p.y, 0.0), b, sw, ew));
  }
  out->setClosed(pl.isClosed());
  return out;
}

// Turns light-weight pieces into 2d polylines and hands on any other entity as it is. The pieces
// are raw pointers, so each polyline is deleted once copied, and the loop runs even when es is an
// error so that nothing already made is lost. The status passes through unchanged.
Acad::ErrorStatus convertPieces(Acad::ErrorStatus es, AcDbVoidPtrArray& pieces, AcDbVoidPtrArray& out) {
  for (int i = 0; i < pieces.length(); ++i) {
    auto* e = static_cast<AcDbEntity*>(pieces[i]);
    if (auto* pl = AcDbPolyline::cast(e)) {
      out.append(fromShape(*pl));
      delete pl;
    } else {
      out.append(e);
    }
  }
  return es;
}
}  // namespace

Acad::ErrorStatus AcDb2dPolyline::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  // Results are gathered in a local array, so that entities already in the caller's array are not
  // taken for pieces and converted.
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = shape()->getOffsetCurves(offsetDist, pieces);
  return convertPieces(es, pieces, offsetCurves);
}

Acad::ErrorStatus AcDb2dPolyline::getSplitCurves(const AcGeDoubleArray& params,
                                                 AcDbVoidPtrArray& curveSegments) const {
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus es = shape()->getSplitCurves(params, pieces);
  return convertPieces(es, pieces, curveSegments);
}

Acad::ErrorStatus AcDb2dPolyline::getArea(double& area) const { return shape()->getArea(area); }

Acad::ErrorStatus AcDb2dPolyline::reverseCurve() {
  assertWriteEnabled();
  std::vector<VertexData> data = vertexData();
  const std::size_t n = data.size();
  if (n == 0) return Acad::eDegenerateGeometry;
  // Segment i (vertex i to i + 1) becomes segment n - 2 - i, run backwards.
  std::vector<VertexData> rev(n);
  for (std::size_t j = 0; j < n; ++j) {
    const VertexData& from = data[n - 1 - j];
    // Bulge and widths belong to the segment that leaves a vertex, so they come from a different
    // entry than the position. With n = 4, j = 0 takes vertex 3 and segment 2, while j = 3 takes
    // vertex 0 and segment 3, the closing one. The added n keeps the unsigned subtraction from
    // going below zero.
    const VertexData& seg = data[(2 * n - 2 - j) % n];
    rev[j] = from;
    // Run backwards, an arc bends to the other side of its direction of travel and its widths
    // change ends.
    rev[j].bulge = -seg.bulge;
    rev[j].startWidth = seg.endWidth;
    rev[j].endWidth = seg.startWidth;
  }
  mVertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t i) {
    auto* v = static_cast<AcDb2dVertex*>(e);
    if (i >= rev.size()) return false;
    v->setPosition(rev[i].position);
    v->setBulge(rev[i].bulge);
    v->setStartWidth(rev[i].startWidth);
    v->setEndWidth(rev[i].endWidth);
    // The type moves with the position; otherwise control and fit vertices would change roles in a
    // spline.
    v->setVertexType(rev[i].type);
    return true;
  });
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol&) const {
  curve = nullptr;
  const auto pl = shape();
  // A 3d polyline curve cannot hold arcs, so a shape with bulges is refused, as is one with fewer
  // than two vertices. The output is then null.
  if (!pl->isOnlyLines() || pl->numVerts() < 2) return Acad::eNotApplicable;
  AcGePoint3dArray pts;
  for (unsigned i = 0; i < pl->numVerts(); ++i) {
    AcGePoint3d p;
    pl->getPointAt(i, p);
    pts.append(p);
  }
  // The resulting curve has no closed flag set here; the closing segment exists because the first
  // point is repeated at the end.
  if (mClosed) pts.append(pts.first());
  curve = new AcGePolyline3d(pts);
  return Acad::eOk;
}

Adesk::Boolean AcDb2dPolyline::isPlanar() const { return Adesk::kTrue; }

Acad::ErrorStatus AcDb2dPolyline::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  assertReadEnabled();
  // The origin is lifted to the elevation, so the plane contains the drawn vertices and not just a
  // parallel to them.
  plane = AcGePlane(vlt::db::ecsToWorld(mNormal, AcGePoint3d(0, 0, mElevation)), mNormal);
  planarity = AcDb::kPlanar;
  return Acad::eOk;
}

void AcDb2dPolyline::getEcs(AcGeMatrix3d& retVal) const {
  assertReadEnabled();
  // Only the normal goes into the matrix; the elevation has to be applied as the z of the point
  // being transformed.
  retVal = AcGeMatrix3d::planeToWorld(mNormal);
}

// ---- filing ----

Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbCurve::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // dwgInFields must read the same types in the same order, with the version first and the vertex
  // list last.
  filer->writeInt16(kPoly2dFilingVersion);
  filer->writeInt16(static_cast<Adesk::Int16>(mType));
  filer->writeBool(mClosed);
  filer->writeBool(mPlinegen);
  filer->writeDouble(mDefaultStartWidth);
  filer->writeDouble(mDefaultEndWidth);
  filer->writeDouble(mThickness);
  filer->writeDouble(mElevation);
  filer->writeVector3d(mNormal);
  return mVertices.dwgOut(filer);
}

Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbCurve::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int16 version = 0, type = 0;
  bool closed = false, plinegen = false;
  double sw = 0, ew = 0, thickness = 0, elevation = 0;
  AcGeVector3d normal;
  // Read into locals and checked as a whole, so a refused header changes neither the members nor
  // the vertex list.
  filer->readInt16(&version);
  filer->readInt16(&type);
  filer->readBool(&closed);
  filer->readBool(&plinegen);
  filer->readDouble(&sw);
  filer->readDouble(&ew);
  filer->readDouble(&thickness);
  filer->readDouble(&elevation);
  filer->readVector3d(&normal);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Refused as the DXF reader refuses it (the record then stays a proxy).
  if (version != kPoly2dFilingVersion || type < 0 || type > 3 || !std::isfinite(elevation) ||
      !std::isfinite(thickness) || !(sw >= 0.0) || !(ew >= 0.0)) {
    // The filer's status is set as well as the return value, so that code looking only at the
    // filer also sees the failure.
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  // The list follows the header in the record, and the members below are assigned only once it has
  // been read successfully.
  const Acad::ErrorStatus vs = mVertices.dwgIn(filer);
  if (vs != Acad::eOk) return vs;
  mType = static_cast<AcDb::Poly2dType>(type);
  mClosed = closed;
  mPlinegen = plinegen;
  mDefaultStartWidth = sw;
  mDefaultEndWidth = ew;
  mThickness = thickness;
  mElevation = elevation;
  mNormal = vlt::db::sanitizedNormal(normal);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDb2dPolyline");
  filer->writeInt16(66, 1);
  // Only the z of this point has meaning: it carries the elevation, and x and y are written as 0.
  filer->writePoint3d(10, AcGePoint3d(0, 0, mElevation));
  if (mThickness != 0.0) filer->writeDouble(39, mThickness);
  int flags = 0;
  if (mClosed) flags |= kPoly2dClosedFlag;
  if (mType == AcDb::k2dFitCurvePoly) flags |= kCurveFitFlag;
  if (mType == AcDb::k2dQuadSplinePoly || mType == AcDb::k2dCubicSplinePoly) flags |= kPoly2dSplineFitFlag;
  if (mPlinegen) flags |= kPlinegenFlag;
  filer->writeInt16(70, static_cast<Adesk::Int16>(flags));
  if (mDefaultStartWidth != 0.0) filer->writeDouble(40, mDefaultStartWidth);
  if (mDefaultEndWidth != 0.0) filer->writeDouble(41, mDefaultEndWidth);
  // Flag bit 4 says only that a spline was fitted; group 75 tells which. A closed cubic one is
  // written with 70 = 5 and 75 = 6.
  const int curveType = mType == AcDb::k2dQuadSplinePoly ? 5 : mType == AcDb::k2dCubicSplinePoly ? 6 : 0;
  if (curveType != 0) filer->writeInt16(75, static_cast<Adesk::Int16>(curveType));
  if (mNormal != AcGeVector3d::kZAxis) filer->writeVector3d(210, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dxfInFields(AcDbDxfFiler* filer) {
  const Acad::ErrorStatus es = AcDbCurve::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // These starting values stand for groups the writer leaves out, so they must match the
  // conditions in dxfOutFields.
  int flags = 0, curveType = 0;
  double elevation = 0, thickness = 0, sw = 0, ew = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  const Acad::ErrorStatus rs = vlt::db::readDxfSubclass(filer, L"AcDb2dPolyline", [&](const resbuf& rb) {
    switch (rb.restype) {
      // The elevation is taken from the z of a whole point or from a separate group 30; if both
      // come, the later one counts.
      case 10: elevation = rb.resval.rpoint[2]; break;
      case 30: elevation = rb.resval.rreal; break;
      case 39: thickness = rb.resval.rreal; break;
      case 70: flags = rb.resval.rint; break;
      case 40: sw = rb.resval.rreal; break;
      case 41: ew = rb.resval.rreal; break;
      case 75: curveType = rb.resval.rint; break;
      case 210: normal = vlt::db::sanitizedNormal(vlt::db::dxfVector(rb)); break;
      default: break;
    }
  });
  if (rs != Acad::eOk) return rs;
  if (!std::isfinite(elevation) || !std::isfinite(thickness) || !(sw >= 0.0) || !(ew >= 0.0)) {
    filer->setError(Acad::eDxfReadFailed, L"a POLYLINE has an elevation, thickness or width out of range");
    return Acad::eDxfReadFailed;
  }
  mClosed = (flags & kPoly2dClosedFlag) != 0;
  mPlinegen = (flags & kPlinegenFlag) != 0;
  // The spline bit wins over the curve-fit bit. With it set, group 75 = 5 means quadratic, and any
  // other value, or none, means cubic. Flags of 5 with 75 = 5 thus give a closed quadratic spline.
  mType = (flags & kPoly2dSplineFitFlag) ? (curveType == 5 ? AcDb::k2dQuadSplinePoly : AcDb::k2dCubicSplinePoly)
          : (flags & kCurveFitFlag) ? AcDb::k2dFitCurvePoly
                                    : AcDb::k2dSimplePoly;
  mElevation = elevation;
  mThickness = thickness;
  mDefaultStartWidth = sw;
  mDefaultEndWidth = ew;
  mNormal = normal;
  return Acad::eOk;
}

// ---- entity protocol ----

Acad::ErrorStatus AcDb2dPolyline::subClose() {
  // The vertex list gets its turn before the base class closes the polyline.
  mVertices.settle(this);
  return AcDbCurve::subClose();
}

Acad::ErrorStatus AcDb2dPolyline::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = AcDbCurve::subErase(erasing);
  // The vertices follow only if the base class accepted the change. The flag is passed on, so
  // restoring the polyline restores them by the same path.
  if (es == Acad::eOk) mVertices.setErased(erasing);
  return es;
}

Adesk::Boolean AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  vlt::db::poly::drawShape(*shape(), wd);
  return Adesk::kTrue;
}

void AcDb2dPolyline::subList() const {
  AcDbEntity::subList();
  // Indexed directly by mType, so the order must match the enum values 0 to 3, the range
  // dwgInFields lets through.
  static const wchar_t* const kTypes[] = {L"Simple", L"Curve fit", L"Quadratic spline", L"Cubic spline"};
  acutPrintf(L"\n                  %s %s polyline", mClosed ? L"Closed" : L"Open", kTypes[mType]);
  acutPrintf(L"\n                  elevation %10.4f", mElevation);
  double area = 0.0, len = 0.0, e = 0.0;
  const auto pl = shape();
  // A shape without an end parameter has no length or area to report, and both lines are left out.
  if (pl->getEndParam(e) == Acad::eOk) {
    pl->getDistAtParam(e, len);
    pl->getArea(area);
    acutPrintf(L"\n                  area %10.4f", area);
    acutPrintf(L"\n                  length %10.4f", len);
  }
  // Lists the stored vertices, not the shape's, so the control vertices of a spline appear too, in
  // world coordinates.
  for (const VertexData& v : vertexData()) {
    const AcGePoint3d p = vlt::db::ecsToWorld(mNormal, AcGePoint3d(v.position.x, v.position.y, mElevation));
    acutPrintf(L"\n                  VERTEX at point  X=%10.4f  Y=%10.4f  Z=%10.4f", p.x, p.y, p.z);
    if (v.startWidth != 0.0 || v.endWidth != 0.0)
      acutPrintf(L"\n                  starting width %10.4f  ending width %10.4f", v.startWidth, v.endWidth);
    if (v.bulge != 0.0) acutPrintf(L"\n                  bulge %10.4f", v.bulge);
  }
  acutPrintf(L"\n");
}

Acad::ErrorStatus AcDb2dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                   AcDbIntArray&) const {
  assertReadEnabled();
  // Fit vertices get no grips, because the next refit would discard any change to them.
  // subMoveGripPointsAt repeats this same test to turn a grip number back into a vertex.
  for (const VertexData& v : vertexData())
    if (v.type == AcDb::k2dVertex || v.type == AcDb::k2dSplineCtlVertex)
      gripPoints.append(vlt::db::ecsToWorld(mNormal, AcGePoint3d(v.position.x, v.position.y, mElevation)));
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // Grip k is the k-th simple or control vertex.
  std::vector<std::size_t> gripVertex;
  const std::vector<VertexData> data = vertexData();
  for (std::size_t i = 0; i < data.size(); ++i)
    if (data[i].type == AcDb::k2dVertex || data[i].type == AcDb::k2dSplineCtlVertex) gripVertex.push_back(i);
  // All indices are checked before the first vertex moves, so one bad index leaves the polyline
  // unchanged.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= gripVertex.size()) return Acad::eInvalidInput;
  if (indices.length() == 0) return Acad::eOk;
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    mVertices.with(gripVertex[indices[i]], AcDb::kForWrite, [&](AcDbEntity* e) {
      auto* v = static_cast<AcDb2dVertex*>(e);
      const AcGePoint3d p = v->position();
      // The offset is in world coordinates, so the vertex is taken to the world, moved and brought
      // back. The part of an offset along the normal does not shift the drawn curve, as shape()
      // uses only x and y.
      const AcGePoint3d w = vlt::db::ecsToWorld(mNormal, AcGePoint3d(p.x, p.y, mElevation)) + offset;
      v->setPosition(vlt::db::worldToEcs(mNormal, w));
    });
  }
  // Done once after all the moves, since refitting removes and appends vertices and would upset
  // the indices in gripVertex.
  if (mType == AcDb::k2dQuadSplinePoly || mType == AcDb::k2dCubicSplinePoly)
    return fitSpline(mType == AcDb::k2dQuadSplinePoly ? 2 : 3, vlt::db::poly::kSplineSegs);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const {
  return shape()->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& xform) {
  // Through a light-weight polyline of every vertex (control vertices too).
  AcDbPolyline all;
  // shape() would not do here: it drops control vertices, and entry i must match vertex i when the
  // results are copied back.
  all.setNormal(mNormal);
  all.setElevation(mElevation);
  all.setThickness(mThickness);
  const std::vector<VertexData> data = vertexData();
  for (std::size_t i = 0; i < data.size(); ++i)
    all.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(data[i].position.x, data[i].position.y), data[i].bulge,
                    data[i].startWidth, data[i].endWidth);
  // The transformation is tried on the temporary first; if it is refused, this polyline has not
  // been changed.
  const Acad::ErrorStatus es = all.transformBy(xform);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  mNormal = all.normal();
  mElevation = all.elevation();
  mThickness = all.thickness();
  const double scale = xform.scale();
  // The temporary knows only vertex widths, so the defaults have to be scaled separately.
  mDefaultStartWidth *= scale;
  mDefaultEndWidth *= scale;
  mVertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t i) {
    if (i >= all.numVerts()) return false;
    auto* v = static_cast<AcDb2dVertex*>(e);
    AcGePoint2d p;
    double b = 0, sw = 0, ew = 0;
    all.getPointAt(static_cast<unsigned>(i), p);
    all.getBulgeAt(static_cast<unsigned>(i), b);
    all.getWidthsAt(static_cast<unsigned>(i), sw, ew);
    // The new height is already in mElevation, so the vertex itself gets z = 0.
    v->setPosition(AcGePoint3d(p.x, p.y, 0.0));
    v->setBulge(b);
    v->setStartWidth(sw);
    v->setEndWidth(ew);
    return true;
  });
  return Acad::eOk;
}

Acad::ErrorStatus AcDb2dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // The pieces come from the drawn curve, so an exploded spline yields the segments between its
  // fit vertices and nothing for its control frame.
  return shape()->explode(entitySet);
}

Acad::ErrorStatus AcDb2dPolyline::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  return shape()->getGeomExtents(extents);
}

Acad::ErrorStatus AcDb2dPolyline::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                   AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                   Adesk::GsMarker otherGsMarker) const {
  return shape()->intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcDb2dPolyline::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                   const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                   Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  return shape()->intersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
}
