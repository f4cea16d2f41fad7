// The polygon mesh and its vertices.
#include "acad/commandline.h"
#include "db/dbface.h"
#include "db/dbmesh.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "entities/polylines/dbpoly2d3d_internal.h"
#include "ge/line3d.h"
#include "ge/nurbcurve3d.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <cmath>

// Implements a mesh of M rows by N columns whose points live as vertex entities in one
// EntitySequence, row by row with N running fastest. A smoothed mesh keeps its control vertices
// and adds fit vertices to the same sequence; the vertex type tells them apart. surfaceFit builds
// the fit vertices and straighten removes them, while controlGrid and shownGrid collect one kind
// or the other. Drawing, snaps and exploding use the shown grid, grips and listing the control
// grid. Vertices added before the mesh has a database are stored in subClose.
ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMeshVertex, AcDbVertex, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"VERTEX",
                        L"")
ACRX_DXF_DEFINE_MEMBERS(AcDbPolygonMesh, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"POLYLINE", L"")

namespace {
const vlt::db::ClassRegistration registeredPolygonMeshVertex{AcDbPolygonMeshVertex::rxInit, AcDbPolygonMesh::rxInit};
}  // namespace

namespace {
constexpr Adesk::Int16 kPolygonMeshFilingVersion = 1;
constexpr int kMeshVertexFlag = 64;
// This bit and the next three are combined in DXF group 70: a smoothed mesh closed both ways gets
// 16 + 1 + 32 + 4 = 53.
constexpr int kMClosedFlag = 1;
constexpr int kSmoothedFlag = 4;
constexpr int kMeshFlag = 16;
constexpr int kNClosedFlag = 32;
constexpr int kMaxSize = 256;  // M and N of a mesh

// A smoothed mesh fitted again (after it opened or closed in a direction).
Acad::ErrorStatus refitted(AcDbPolygonMesh& mesh) {
  const AcDb::PolyMeshType type = mesh.polyMeshType();
  if (type == AcDb::kSimpleMesh) return Acad::eOk;
  return mesh.surfaceFit(type, mesh.mSurfaceDensity(), mesh.nSurfaceDensity());
}

// The vertices a fit adds (and straightening removes).
bool isMeshFitVertex(const AcDbPolygonMeshVertex& v) { return v.vertexType() == AcDb::k3dFitVertex; }
}  // namespace

// ---- vertex ----

AcDbPolygonMeshVertex::AcDbPolygonMeshVertex() = default;
AcDbPolygonMeshVertex::AcDbPolygonMeshVertex(const AcGePoint3d& position) : mPosition(position) {}
AcDbPolygonMeshVertex::~AcDbPolygonMeshVertex() = default;

AcDb::Vertex3dType AcDbPolygonMeshVertex::vertexType() const {
  assertReadEnabled();
  return mType;
}
void AcDbPolygonMeshVertex::setVertexType(AcDb::Vertex3dType type) {
  assertWriteEnabled();
  mType = type;
}
AcGePoint3d AcDbPolygonMeshVertex::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDbPolygonMeshVertex::setPosition(const AcGePoint3d& position) {
  // Refused before the write is announced, so no infinite or NaN coordinate enters through this
  // call.
  if (!vlt::db::finite(position)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mPosition = position;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbPolygonMeshVertex::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mPosition.transformBy(xform);
  return Acad::eOk;
}

namespace {
// What the shared point-vertex DXF code needs to know about this kind: the subclass marker, the
// flag bit and the message for a bad position.
const vlt::db::poly::PointVertexForm kMeshVertexForm{L"AcDbPolygonMeshVertex", kMeshVertexFlag,
                                                     L"a mesh VERTEX has a position out of range"};
}  // namespace

Acad::ErrorStatus AcDbPolygonMeshVertex::dwgOutFields(AcDbDwgFiler* filer) const {
  // The base class files its part first here and in the three methods below, and reading has to
  // keep to the same order.
  const Acad::ErrorStatus es = AcDbVertex::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::poly::dwgOutPointVertex(filer, mType, mPosition);
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbVertex::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::poly::dwgInPointVertex(filer, mType, mPosition);
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbVertex::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::poly::dxfOutPointVertex(filer, kMeshVertexForm, mType, mPosition);
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dxfInFields(AcDbDxfFiler* filer) {
  const Acad::ErrorStatus es = AcDbVertex::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::poly::dxfInPointVertex(filer, kMeshVertexForm, mType, mPosition);
}

// ---- mesh ----

AcDbPolygonMesh::AcDbPolygonMesh() : mVertices(AcDbPolygonMeshVertex::desc(), [] { return new AcDbPolygonMeshVertex(); }) {}

// Sizes outside 2 to 256 are ignored and leave both dimensions at their defaults; one bad size
// discards the pair.
AcDbPolygonMesh::AcDbPolygonMesh(AcDb::PolyMeshType pType, Adesk::Int16 mSize, Adesk::Int16 nSize,
                                 const AcGePoint3dArray& vertices, Adesk::Boolean mClosed, Adesk::Boolean nClosed)
    : AcDbPolygonMesh() {
  if (mSize >= 2 && nSize >= 2 && mSize <= kMaxSize && nSize <= kMaxSize) {
    mM = mSize;
    mN = nSize;
  }
  mMClosed = mClosed;
  mNClosed = nClosed;
  // Bounded by the mesh size as well as by the array, so a 3 by 4 mesh takes at most 12 points and
  // ignores the rest. With no database yet, the vertices stay pending in the sequence.
  for (int i = 0; i < vertices.length() && i < mM * mN; ++i) appendVertex(new AcDbPolygonMeshVertex(vertices[i]));
  // Comes last because the fit needs the sizes, the closed flags and the full control grid in
  // place.
  if (pType != AcDb::kSimpleMesh) setPolyMeshType(pType);
}

AcDbPolygonMesh::~AcDbPolygonMesh() = default;

AcDb::PolyMeshType AcDbPolygonMesh::polyMeshType() const {
  assertReadEnabled();
  return mType;
}

// Smoothing uses the stored densities. A value that is none of the four types falls out of the
// switch to eInvalidInput.
Acad::ErrorStatus AcDbPolygonMesh::setPolyMeshType(AcDb::PolyMeshType type) {
  switch (type) {
    case AcDb::kSimpleMesh: return straighten();
    case AcDb::kQuadSurfaceMesh:
    case AcDb::kCubicSurfaceMesh:
    case AcDb::kBezierSurfaceMesh: return surfaceFit(type, mDensityM, mDensityN);
  }
  return Acad::eInvalidInput;
}

Adesk::Int16 AcDbPolygonMesh::mSize() const {
  assertReadEnabled();
  return mM;
}
// Changes the row count and no vertices, so the caller has to bring the sequence into line. A 4 by
// 4 mesh set to M = 5 needs 20 control vertices before controlGrid or surfaceFit accepts it again.
// The same goes for setNSize.
Acad::ErrorStatus AcDbPolygonMesh::setMSize(Adesk::Int16 size) {
  if (size < 2 || size > kMaxSize) return Acad::eInvalidInput;
  assertWriteEnabled();
  mM = size;
  return Acad::eOk;
}
Adesk::Int16 AcDbPolygonMesh::nSize() const {
  assertReadEnabled();
  return mN;
}
Acad::ErrorStatus AcDbPolygonMesh::setNSize(Adesk::Int16 size) {
  if (size < 2 || size > kMaxSize) return Acad::eInvalidInput;
  assertWriteEnabled();
  mN = size;
  return Acad::eOk;
}
Adesk::Boolean AcDbPolygonMesh::isMClosed() const {
  assertReadEnabled();
  return mMClosed;
}
// The flag is set before the refit, which then bends the surface round in M. The result is that of
// the fit; the flag stays changed even if the fit fails.
Acad::ErrorStatus AcDbPolygonMesh::makeMClosed() {
  assertWriteEnabled();
  mMClosed = true;
  return refitted(*this);
}
Acad::ErrorStatus AcDbPolygonMesh::makeMOpen() {
  assertWriteEnabled();
  mMClosed = false;
  return refitted(*this);
}
Adesk::Boolean AcDbPolygonMesh::isNClosed() const {
  assertReadEnabled();
  return mNClosed;
}
Acad::ErrorStatus AcDbPolygonMesh::makeNClosed() {
  assertWriteEnabled();
  mNClosed = true;
  return refitted(*this);
}
Acad::ErrorStatus AcDbPolygonMesh::makeNOpen() {
  assertWriteEnabled();
  mNClosed = false;
  return refitted(*this);
}
Adesk::Int16 AcDbPolygonMesh::mSurfaceDensity() const {
  assertReadEnabled();
  return mDensityM;
}
// The range is the one surfaceFit accepts. Just the number is stored: existing fit vertices stay
// as they are until a fit runs again.
Acad::ErrorStatus AcDbPolygonMesh::setMSurfaceDensity(Adesk::Int16 density) {
  if (density < 2 || density > 200) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDensityM = density;
  return Acad::eOk;
}
Adesk::Int16 AcDbPolygonMesh::nSurfaceDensity() const {
  assertReadEnabled();
  return mDensityN;
}
Acad::ErrorStatus AcDbPolygonMesh::setNSurfaceDensity(Adesk::Int16 density) {
  if (density < 2 || density > 200) return Acad::eInvalidInput;
  assertWriteEnabled();
  mDensityN = density;
  return Acad::eOk;
}

namespace {
// Points of a curve of one direction of the surface: B-spline of the
// degree (Bezier: one piece of degree n - 1) through `count` points.
std::vector<AcGePoint3d> fitLine(const std::vector<AcGePoint3d>& ctrl, AcDb::PolyMeshType type, bool closed,
                                 int count) {
  // At least 2 in both passes, as surfaceFit checks mM and mN beforehand; the clamp below needs an
  // upper limit of 1 or more.
  const int n = static_cast<int>(ctrl.size());
  const int degree = type == AcDb::kBezierSurfaceMesh ? n - 1 : type == AcDb::kQuadSurfaceMesh ? 2 : 3;
  // A Bezier line takes this branch even when closed is set, and shownGrid likewise does not wrap
  // a Bezier mesh.
  if (type == AcDb::kBezierSurfaceMesh || closed == false) {
    // Open: clamped uniform (Bezier: a single span).
    const int d = std::clamp(degree, 1, n - 1);
    // A degree must stay below the number of control points: three points in a cubic mesh are
    // fitted with degree 2, two points with a straight line.
    AcGePoint3dArray c;
    for (const AcGePoint3d& p : ctrl) c.append(p);
    AcGeNurbCurve3d curve(d, AcGeKnotVector::uniformClamped(d, n), c);
    double s = curve.startParam(), e = curve.endParam();
    std::vector<AcGePoint3d> out;
    // Evenly spaced parameters including both ends: a count of 5 gives 0, 1/4, 1/2, 3/4 and 1 of
    // the range. A count of 1 would divide by zero, which the lower limit of 2 in surfaceFit
    // prevents.
    for (int i = 0; i < count; ++i) out.push_back(curve.evalPoint(s + (e - s) * i / (count - 1)));
    return out;
  }
  // Closed: the periodic curve, count points around without repeating.
  const int spans = n;
  // The helper takes a number of steps per span, so the count is divided by the spans and rounded
  // up: 10 points over 4 control points gives (10 + 3) / 4 = 3 steps per span. The number returned
  // can therefore differ from the number asked for.
  std::vector<AcGePoint3d> pts =
      vlt::db::poly::splineFitPoints(ctrl, degree, std::max(1, (count + spans - 1) / spans), true);
  return pts;
}
}  // namespace

// The cubic surface is the default, with the densities already stored in the mesh.
Acad::ErrorStatus AcDbPolygonMesh::surfaceFit() { return surfaceFit(AcDb::kCubicSurfaceMesh, mDensityM, mDensityN); }

// Rebuilds the fit vertices from the control vertices, which keep their positions. The fitted
// points are appended behind the control grid, and type and densities are set once they are all in
// place.
Acad::ErrorStatus AcDbPolygonMesh::surfaceFit(AcDb::PolyMeshType surfType, Adesk::Int16 surfu, Adesk::Int16 surfv) {
  if (surfType == AcDb::kSimpleMesh || surfu < 2 || surfv < 2 || surfu > 200 || surfv > 200)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  // Drop the old fit vertices; the rest is the control grid.
  vlt::db::poly::removeVertices<AcDbPolygonMeshVertex>(mVertices, isMeshFitVertex);
  // Meaningful after the removal above: with the old fit vertices still in the sequence its size
  // would not equal M times N.
  if (mM < 2 || mN < 2 || mVertices.size() != static_cast<std::size_t>(mM * mN)) return Acad::eDegenerateGeometry;
  std::vector<AcGePoint3d> ctrl;
  // Opened for writing because the vertices are marked as control points while their positions are
  // collected.
  mVertices.forEach(AcDb::kForWrite, [&](AcDbEntity* e, std::size_t) {
    auto* v = static_cast<AcDbPolygonMeshVertex*>(e);
    v->setVertexType(AcDb::k3dControlVertex);
    ctrl.push_back(v->position());
    return true;
  });
  // Tensor product: fit each row along N, then each resulting column along M.
  std::vector<std::vector<AcGePoint3d>> rows;
  // A row is a slice of the row-major control list. With N = 4, row 2 takes elements 8 to 11.
  for (int r = 0; r < mM; ++r) {
    std::vector<AcGePoint3d> row(ctrl.begin() + r * mN, ctrl.begin() + (r + 1) * mN);
    rows.push_back(fitLine(row, surfType, mNClosed, surfv));
  }
  // The rows go through fitLine with the same length, type and count, so the first one's size
  // holds for the others.
  const std::size_t cols = rows[0].size();
  std::vector<std::vector<AcGePoint3d>> columns;
  for (std::size_t c = 0; c < cols; ++c) {
    std::vector<AcGePoint3d> column;
    // Column c of the fitted rows, one point from each of the M control rows.
    for (int r = 0; r < mM; ++r) column.push_back(rows[r][c]);
    columns.push_back(fitLine(column, surfType, mMClosed, surfu));
  }
  const std::size_t fitRows = columns[0].size();
  // columns is indexed by column first, so the indices are swapped here to append row by row, the
  // order shownGrid expects. An open 4 by 4 mesh with densities of 6 gets 36 fit vertices behind
  // its 16 control vertices.
  for (std::size_t r = 0; r < fitRows; ++r)
    for (std::size_t c = 0; c < cols; ++c) {
      auto* v = new AcDbPolygonMeshVertex(columns[c][r]);
      v->setVertexType(AcDb::k3dFitVertex);
      if (vlt::db::poly::appendNewVertex(this, mVertices, v) != Acad::eOk) return Acad::eInvalidInput;
    }
  mType = surfType;
  // The sizes really obtained, not the ones requested, since a closed direction may yield another
  // number. shownGrid multiplies these two to check the fit vertices against.
  mDensityM = static_cast<Adesk::Int16>(fitRows);
  mDensityN = static_cast<Adesk::Int16>(cols);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::straighten() {
  assertWriteEnabled();
  // Removal has to come before the types are reset. In the other order no vertex would be
  // recognized as a fit vertex, and the fitted points would stay in the mesh as simple ones.
  vlt::db::poly::removeVertices<AcDbPolygonMeshVertex>(mVertices, isMeshFitVertex);
  mVertices.forEach(AcDb::kForWrite, [](AcDbEntity* e, std::size_t) {
    static_cast<AcDbPolygonMeshVertex*>(e)->setVertexType(AcDb::k3dSimpleVertex);
    return true;
  });
  mType = AcDb::kSimpleMesh;
  return Acad::eOk;
}

// For callers that do not need the id, such as the constructor, where the vertex has none yet.
Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbPolygonMeshVertex* vertex) {
  AcDbObjectId id;
  return appendVertex(id, vertex);
}

// On eOk the vertex belongs to the sequence or the database; on an error it is still the caller's.
// objId comes back null while the mesh itself is in no database.
Acad::ErrorStatus AcDbPolygonMesh::appendVertex(AcDbObjectId& objId, AcDbPolygonMeshVertex* vertex) {
  if (vertex == nullptr) return Acad::eNullEntityPointer;
  assertWriteEnabled();
  return mVertices.insert(this, mVertices.size(), vertex, objId);
}

Acad::ErrorStatus AcDbPolygonMesh::openVertex(AcDbPolygonMeshVertex*& vertex, AcDbObjectId vertId,
                                              AcDb::OpenMode mode, bool openErasedOne) const {
  vertex = nullptr;
  // Restricts opening to vertices of this mesh. indexOf answers with the size for an unknown id
  // and also for a null one, so a vertex that is still pending cannot be opened this way.
  if (mVertices.indexOf(vertId) == mVertices.size()) return Acad::eInvalidInput;
  return acdbOpenObject(vertex, vertId, mode, openErasedOne);
}

Acad::ErrorStatus AcDbPolygonMesh::openSequenceEnd(AcDbSequenceEnd*& seqEnd, AcDb::OpenMode mode) const {
  seqEnd = nullptr;
  // There is no sequence end until a vertex has been stored in a database, by insert or by settle.
  if (mVertices.endId().isNull()) return Acad::eNullObjectId;
  return acdbOpenObject(seqEnd, mVertices.endId(), mode);
}

AcDbObjectIterator* AcDbPolygonMesh::vertexIterator() const {
  assertReadEnabled();
  return mVertices.newIterator();
}

// The unsmoothed points: whatever is not a fit vertex, in sequence order, with the sizes and
// closed flags of the mesh.
AcDbPolygonMesh::Grid AcDbPolygonMesh::controlGrid() const {
  Grid g;
  g.rows = mM;
  g.cols = mN;
  g.rowsClosed = mMClosed;
  g.colsClosed = mNClosed;
  mVertices.forEach(AcDb::kForRead, [&](AcDbEntity* e, std::size_t) {
    const auto* v = static_cast<const AcDbPolygonMeshVertex*>(e);
    if (v->vertexType() != AcDb::k3dFitVertex) g.points.push_back(v->position());
    return true;
  });
  // A count that does not match sets both sizes to zero but keeps the points. Code that indexes
  // the grid tests the sizes and stops, while grips and listing walk the points and still show
  // them.
  if (g.points.size() != static_cast<std::size_t>(g.rows * g.cols)) g.rows = g.cols = 0;
  return g;
}

// What the user sees: the fitted points of a smoothed mesh, otherwise the control grid. Here the
// densities serve as the row and column counts.
AcDbPolygonMesh::Grid AcDbPolygonMesh::shownGrid() const {
  if (mType == AcDb::kSimpleMesh) return controlGrid();
  Grid g;
  g.rows = mDensityM;
  g.cols = mDensityN;
  // A closed direction of the fitted surface wraps around its points.
  g.rowsClosed = mMClosed && mType != AcDb::kBezierSurfaceMesh;
  g.colsClosed = mNClosed && mType != AcDb::kBezierSurfaceMesh;
  mVertices.forEach(AcDb::kForRead, [&](AcDbEntity* e, std::size_t) {
    const auto* v = static_cast<const AcDbPolygonMeshVertex*>(e);
    if (v->vertexType() == AcDb::k3dFitVertex) g.points.push_back(v->position());
    return true;
  });
  // If the fit vertices do not fill the recorded densities, the control grid is shown, so that no
  // index runs past the points.
  if (g.points.size() != static_cast<std::size_t>(g.rows * g.cols)) return controlGrid();
  return g;
}

// ---- filing ----

Acad::ErrorStatus AcDbPolygonMesh::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  // The version leads the record, and dwgInFields refuses any other number. Sizes and flags come
  // before the vertices, so they can be checked before a vertex is read.
  filer->writeInt16(kPolygonMeshFilingVersion);
  filer->writeInt16(static_cast<Adesk::Int16>(mType));
  filer->writeInt16(mM);
  filer->writeInt16(mN);
  filer->writeInt16(mDensityM);
  filer->writeInt16(mDensityN);
  filer->writeBool(mMClosed);
  filer->writeBool(mNClosed);
  return mVertices.dwgOut(filer);
}

Acad::ErrorStatus AcDbPolygonMesh::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::Int16 version = 0, type = 0, m = 0, n = 0, dm = 0, dn = 0;
  bool mc = false, nc = false;
  filer->readInt16(&version);
  filer->readInt16(&type);
  filer->readInt16(&m);
  filer->readInt16(&n);
  filer->readInt16(&dm);
  filer->readInt16(&dn);
  filer->readBool(&mc);
  filer->readBool(&nc);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The number is checked before it is cast to the enumeration; these four values are the surface
  // types.
  const bool typeOk = type == 0 || type == 5 || type == 6 || type == 8;
  if (version != kPolygonMeshFilingVersion || !typeOk || m < 0 || n < 0 || m > kMaxSize || n > kMaxSize || dm < 0 ||
      dn < 0) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  // The members are assigned after the vertices have been read, so a failure there does not leave
  // new sizes with the old vertices.
  const Acad::ErrorStatus vs = mVertices.dwgIn(filer);
  if (vs != Acad::eOk) return vs;
  mType = static_cast<AcDb::PolyMeshType>(type);
  mM = m;
  mN = n;
  mDensityM = dm;
  mDensityN = dn;
  mMClosed = mc;
  mNClosed = nc;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbPolygonMesh");
  // Group 66 announces that vertex records follow the polyline, and the point at the origin is the
  // placeholder DXF expects in group 10. The vertices are not written by this method.
  filer->writeInt16(66, 1);
  filer->writePoint3d(10, AcGePoint3d(0, 0, 0));
  int flags = kMeshFlag;
  if (mMClosed) flags |= kMClosedFlag;
  if (mNClosed) flags |= kNClosedFlag;
  if (mType != AcDb::kSimpleMesh) flags |= kSmoothedFlag;
  filer->writeInt16(70, static_cast<Adesk::Int16>(flags));
  filer->writeInt16(71, mM);
  filer->writeInt16(72, mN);
  filer->writeInt16(73, mDensityM);
  filer->writeInt16(74, mDensityN);
  filer->writeInt16(75, static_cast<Adesk::Int16>(mType));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMesh::dxfInFields(AcDbDxfFiler* filer) {
  const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Values for groups missing from the record: densities of 6, a simple type and open directions.
  int flags = 0, m = 0, n = 0, dm = 6, dn = 6, type = 0;
  const Acad::ErrorStatus rs = vlt::db::readDxfSubclass(filer, L"AcDbPolygonMesh", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 70: flags = rb.resval.rint; break;
      case 71: m = rb.resval.rint; break;
      case 72: n = rb.resval.rint; break;
      case 73: dm = rb.resval.rint; break;
      case 74: dn = rb.resval.rint; break;
      case 75: type = rb.resval.rint; break;
      default: break;
    }
  });
  if (rs != Acad::eOk) return rs;
  // Compared as int, before the casts to 16 bits below could change an oversized value into one
  // that looks valid.
  const bool typeOk = type == 0 || type == 5 || type == 6 || type == 8;
  if (!typeOk || m < 0 || n < 0 || m > kMaxSize || n > kMaxSize || dm < 0 || dn < 0 || dm > 200 || dn > 200) {
    filer->setError(Acad::eDxfReadFailed, L"a polygon mesh has sizes or a surface type out of range");
    return Acad::eDxfReadFailed;
  }
  mType = static_cast<AcDb::PolyMeshType>(type);
  mM = static_cast<Adesk::Int16>(m);
  mN = static_cast<Adesk::Int16>(n);
  mDensityM = static_cast<Adesk::Int16>(dm);
  mDensityN = static_cast<Adesk::Int16>(dn);
  // The two closing bits are the ones used from the flags. Whether the mesh is smoothed follows
  // from the type in group 75, not from bit 4.
  mMClosed = (flags & kMClosedFlag) != 0;
  mNClosed = (flags & kNClosedFlag) != 0;
  return Acad::eOk;
}

// ---- entity protocol ----

Acad::ErrorStatus AcDbPolygonMesh::subClose() {
  // Vertices appended while the mesh had no database become database objects here, owned by the
  // mesh. Without a database settle returns at once and they stay pending.
  mVertices.settle(this);
  return AcDbEntity::subClose();
}

Acad::ErrorStatus AcDbPolygonMesh::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
  // The vertices and the sequence end follow the mesh in erasing and in unerasing, but not when
  // the base class has refused the change.
  if (es == Acad::eOk) mVertices.setErased(erasing);
  return es;
}

Adesk::Boolean AcDbPolygonMesh::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  const Grid g = shownGrid();
  // Also catches the zero sizes of a grid whose points do not match, ahead of the indexing below.
  if (g.rows < 2 || g.cols < 2) return Adesk::kTrue;
  // The closed directions repeat their first row or column.
  const int rows = g.rows + (g.rowsClosed ? 1 : 0), cols = g.cols + (g.colsClosed ? 1 : 0);
  std::vector<AcGePoint3d> pts;
  // The modulus brings the extra row or column back to the start: in a grid of 3 rows closed in M,
  // row 3 reads row 3 % 3 = 0.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) pts.push_back(g.points[(r % g.rows) * g.cols + (c % g.cols)]);
  wd->geometry().mesh(static_cast<Adesk::UInt32>(rows), static_cast<Adesk::UInt32>(cols), pts.data());
  return Adesk::kTrue;
}

void AcDbPolygonMesh::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  Polygon mesh, type %d", static_cast<int>(mType));
  acutPrintf(L"\n                  M = %d, N = %d%s%s", mM, mN, mMClosed ? L", closed in M" : L"",
             mNClosed ? L", closed in N" : L"");
  if (mType != AcDb::kSimpleMesh) acutPrintf(L"\n                  Surface density M = %d, N = %d", mDensityM, mDensityN);
  // The listing gives the control points even for a smoothed mesh, whose drawn points are the
  // fitted ones.
  const Grid g = controlGrid();
  for (const AcGePoint3d& p : g.points)
    acutPrintf(L"\n                  VERTEX at point  X=%10.4f  Y=%10.4f  Z=%10.4f", p.x, p.y, p.z);
  acutPrintf(L"\n");
}

// One grip per control vertex. A grip index is thus a place among the control vertices and not a
// place in the sequence, which subMoveGripPointsAt has to translate.
Acad::ErrorStatus AcDbPolygonMesh::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                    AcDbIntArray&) const {
  assertReadEnabled();
  for (const AcGePoint3d& p : controlGrid().points) gripPoints.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // Maps a grip index to the vertex's place in the sequence, leaving out fit vertices just as
  // controlGrid does.
  std::vector<std::size_t> control;
  mVertices.forEach(AcDb::kForRead, [&](AcDbEntity* e, std::size_t i) {
    if (static_cast<AcDbPolygonMeshVertex*>(e)->vertexType() != AcDb::k3dFitVertex) control.push_back(i);
    return true;
  });
  // The whole list is checked before the first vertex moves, so a bad index changes nothing.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= control.size()) return Acad::eInvalidInput;
  // Nothing to move, so the mesh is not marked as modified and no refit is run.
  if (indices.length() == 0) return Acad::eOk;
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i)
    mVertices.with(control[indices[i]], AcDb::kForWrite, [&](AcDbEntity* e) {
      auto* v = static_cast<AcDbPolygonMeshVertex*>(e);
      v->setPosition(v->position() + offset);
    });
  // The fit vertices were computed from the old control positions and have to be rebuilt, with the
  // type and densities the mesh already has.
  if (mType != AcDb::kSimpleMesh) {
    const Adesk::Int16 u = mDensityM, v = mDensityN;
    return surfaceFit(mType, u, v);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                                     const AcGePoint3d& last, const AcGeMatrix3d&,
                                                     AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  const Grid g = shownGrid();
  if (g.rows < 1 || g.cols < 1) return Acad::eOk;
  if (mode == AcDb::kOsModeEnd || mode == AcDb::kOsModeNode) {
    for (const AcGePoint3d& p : g.points) snaps.append(p);
  } else if (mode == AcDb::kOsModeNear || mode == AcDb::kOsModeMid) {
    // The edges of the grid.
    double best = -1.0;
    // Holds the closest point found so far for the near snap; a negative best means that no edge
    // has been measured yet.
    AcGePoint3d bestPoint;
    // For the middle snap an edge adds its midpoint directly, while for the near snap it competes
    // with the others and one point is added after the loops.
    auto edge = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
      if (mode == AcDb::kOsModeMid) {
        snaps.append(a + (b - a) * 0.5);
        return;
      }
      // Two equal grid points give no line to project on, so the point itself is the candidate.
      const AcGePoint3d q = a.isEqualTo(b) ? a : AcGeLineSeg3d(a, b).closestPointTo(pick);
      if (best < 0.0 || q.distanceTo(pick) < best) {
        best = q.distanceTo(pick);
        bestPoint = q;
      }
    };
    for (int r = 0; r < g.rows; ++r)
      for (int c = 0; c < g.cols; ++c) {
        const AcGePoint3d& p = g.points[r * g.cols + c];
        // A point handles the edge to its right neighbour and the one to the next row, and the
        // modulus joins the last to the first in a closed direction. An open 3 by 3 grid has 6 + 6
        // = 12 edges; closing N adds 3.
        if (c + 1 < g.cols || g.colsClosed) edge(p, g.points[r * g.cols + (c + 1) % g.cols]);
        if (r + 1 < g.rows || g.rowsClosed) edge(p, g.points[((r + 1) % g.rows) * g.cols + c]);
      }
    if (mode == AcDb::kOsModeNear && best >= 0.0) snaps.append(bestPoint);
  } else {
    vlt::db::entityOsnaps(this, mode, pick, last, snaps);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolygonMesh::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The whole sequence is passed, control and fit vertices alike, and no refit follows: a spline
  // point is a weighted mean of its control points, so an affine transform carries both along
  // together.
  vlt::db::poly::transformVertices<AcDbPolygonMeshVertex>(mVertices, xform);
  return Acad::eOk;
}

// Turns the shown grid into faces that are in no database and belong to the caller. An open 4 by 4
// grid gives 3 * 3 = 9 faces; closed in M it gives 4 * 3 = 12.
Acad::ErrorStatus AcDbPolygonMesh::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  const Grid g = shownGrid();
  if (g.rows < 2 || g.cols < 2) return Acad::eCannotExplodeEntity;
  const int rowQuads = g.rowsClosed ? g.rows : g.rows - 1, colQuads = g.colsClosed ? g.cols : g.cols - 1;
  for (int r = 0; r < rowQuads; ++r)
    for (int c = 0; c < colQuads; ++c) {
      auto at = [&](int rr, int cc) { return g.points[(rr % g.rows) * g.cols + (cc % g.cols)]; };
      // The corners go round the quad, the order in which AcDbFace joins them. Taking them row by
      // row would make the edges cross.
      auto* face = new AcDbFace(at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c));
      face->setPropertiesFrom(this);
      entitySet.append(face);
    }
  return Acad::eOk;
}

// Takes in control and fit vertices, so the box of a smoothed mesh also covers control points that
// lie off the drawn surface. A mesh without a vertex to visit reports eInvalidExtents.
Acad::ErrorStatus AcDbPolygonMesh::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  bool any = false;
  mVertices.forEach(AcDb::kForRead, [&](AcDbEntity* e, std::size_t) {
    extents.addPoint(static_cast<AcDbPolygonMeshVertex*>(e)->position());
    any = true;
    return true;
  });
  return any ? Acad::eOk : Acad::eInvalidExtents;
}
