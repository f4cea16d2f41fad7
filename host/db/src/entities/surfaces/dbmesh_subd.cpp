// The subdivision mesh: vertices and faces of the control cage.
#include "acad/commandline.h"
#include "db/dbface.h"
#include "db/dbmesh.h"
#include "entities/dbcurvepieces.h"
#include "entities/dbentfiling.h"
#include "ge/line3d.h"
#include "gi/gidraw.h"
#include "objects/classregistration.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

// Holds a polygon mesh as a vertex array, a flat face list and a smoothness level, and gives it
// editing, measuring, DWG and DXF filing, drawing, snapping and exploding. The face list runs
// count, indices, count, indices, and validFaces must accept it before setSubDMesh or either
// reader stores it; the other methods then index the vertices without checking again. faces()
// unpacks that list into one vector per face, and edgeUse derives the edges from those vectors, so
// edges are never stored. Measuring, drawing and extents work on the stored cage itself; the level
// is kept, filed and listed but does not alter their results.
ACRX_DXF_DEFINE_MEMBERS(AcDbSubDMesh, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, L"MESH", L"")

namespace {
const vlt::db::ClassRegistration registeredSubDMesh{AcDbSubDMesh::rxInit};
}  // namespace

namespace {
// Written ahead of the mesh data by dwgOutFields; dwgInFields refuses a record carrying any other
// value, so a change of layout needs both sides changed together.
constexpr Adesk::Int16 kSubDMeshFilingVersion = 1;
// Levels run from 0 to this value inclusive; the setter, the divide methods and both readers hold
// to the same range.
constexpr int kMaxLevel = 4;
}  // namespace

AcDbSubDMesh::AcDbSubDMesh() = default;
AcDbSubDMesh::~AcDbSubDMesh() = default;

// Walks the flat list one face at a time. For {4, 0, 3, 2, 1} it reads n = 4, finds four entries
// left, checks each index against numVertices, then moves on by 5 and ends. An empty list passes.
// Repeated indices within a face are not refused.
bool AcDbSubDMesh::validFaces(const AcArray<Adesk::Int32>& faces, int numVertices) {
  int i = 0;
  while (i < faces.length()) {
    const Adesk::Int32 n = faces[i];
    // Comparing n with the entries left, rather than adding it to i, keeps a huge count from
    // overflowing. It also guarantees that the index loop stays inside the list.
    if (n < 3 || n > faces.length() - i - 1) return false;
    for (int k = 1; k <= n; ++k)
      if (faces[i + k] < 0 || faces[i + k] >= numVertices) return false;
    i += n + 1;
  }
  return true;
}

// Relies on a list that validFaces has accepted: the step of mFaces[i] + 1 then lands on the next
// count and finishes exactly at the end. The result is built afresh on each call, so callers that
// need it repeatedly keep a local copy.
std::vector<std::vector<Adesk::Int32>> AcDbSubDMesh::faces() const {
  std::vector<std::vector<Adesk::Int32>> out;
  for (int i = 0; i < mFaces.length(); i += mFaces[i] + 1) {
    std::vector<Adesk::Int32> f;
    for (int k = 1; k <= mFaces[i]; ++k) f.push_back(mFaces[i + k]);
    out.push_back(std::move(f));
  }
  return out;
}

Acad::ErrorStatus AcDbSubDMesh::setSubDMesh(const AcGePoint3dArray& vertexArray,
                                            const AcArray<Adesk::Int32>& faceArray, int subDLevel) {
  // All checks come before assertWriteEnabled, so a refused call leaves the mesh untouched and not
  // marked as modified.
  if (subDLevel < 0 || subDLevel > kMaxLevel || !validFaces(faceArray, vertexArray.length()))
    return Acad::eInvalidInput;
  for (int i = 0; i < vertexArray.length(); ++i)
    if (!vlt::db::finite(vertexArray[i])) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVertices = vertexArray;
  mFaces = faceArray;
  mLevel = subDLevel;
  return Acad::eOk;
}

// Builds a box centred on the origin and hands it to setSubDMesh, which also checks the level. The
// list has 6 faces of 5 entries each, 30 in all.
Acad::ErrorStatus AcDbSubDMesh::setBox(double xLen, double yLen, double zLen, int, int, int, int subDLevel) {
  // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
  if (!(xLen > 0.0) || !(yLen > 0.0) || !(zLen > 0.0)) return Acad::eInvalidInput;
  const double x = xLen / 2, y = yLen / 2, z = zLen / 2;
  AcGePoint3dArray v;
  for (const AcGePoint3d& p : {AcGePoint3d(-x, -y, -z), AcGePoint3d(x, -y, -z), AcGePoint3d(x, y, -z),
                               AcGePoint3d(-x, y, -z), AcGePoint3d(-x, -y, z), AcGePoint3d(x, -y, z),
                               AcGePoint3d(x, y, z), AcGePoint3d(-x, y, z)})
    v.append(p);
  // Outward faces, counter-clockwise seen from outside.
  const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  // Each quad goes in as its count, 4, followed by its corners, the form validFaces expects.
  AcArray<Adesk::Int32> f;
  for (const auto& q : quads) {
    f.append(4);
    for (int k : q) f.append(k);
  }
  return setSubDMesh(v, f, subDLevel);
}

Acad::ErrorStatus AcDbSubDMesh::subdLevel(Adesk::Int32& result) const {
  assertReadEnabled();
  result = mLevel;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::subdDivideUp() {
  if (mLevel >= kMaxLevel) return Acad::eNotApplicable;
  assertWriteEnabled();
  ++mLevel;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::subdDivideDown() {
  if (mLevel <= 0) return Acad::eNotApplicable;
  assertWriteEnabled();
  --mLevel;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::numOfVertices(Adesk::Int32& result) const {
  assertReadEnabled();
  result = mVertices.length();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::numOfFaces(Adesk::Int32& result) const {
  assertReadEnabled();
  // The list length is not the face count, because counts and indices share the array: a box has
  // 30 entries but 6 faces.
  result = static_cast<Adesk::Int32>(faces().size());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::numOfEdges(Adesk::Int32& result) const {
  AcArray<Adesk::Int32> edges;
  getEdgeArray(edges);
  // getEdgeArray writes two vertex indices per edge, so half its length is the number of edges.
  result = edges.length() / 2;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::getVertices(AcGePoint3dArray& vertexArray) const {
  assertReadEnabled();
  vertexArray = mVertices;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::getFaceArray(AcArray<Adesk::Int32>& faceArray) const {
  assertReadEnabled();
  faceArray = mFaces;
  return Acad::eOk;
}

namespace {
// Each undirected edge with the number of faces using it, in first-seen order.
std::vector<std::pair<std::pair<Adesk::Int32, Adesk::Int32>, int>> edgeUse(
    const std::vector<std::vector<Adesk::Int32>>& faces) {
  std::vector<std::pair<std::pair<Adesk::Int32, Adesk::Int32>, int>> out;
  // Maps the sorted vertex pair to its position in out, which lets the lookup be fast while out
  // keeps first-seen order.
  std::map<std::pair<Adesk::Int32, Adesk::Int32>, std::size_t> index;
  for (const auto& f : faces)
    for (std::size_t k = 0; k < f.size(); ++k) {
      // The modulo closes the loop, pairing the last corner with the first.
      const Adesk::Int32 a = f[k], b = f[(k + 1) % f.size()];
      // Sorting makes 0-3 and 3-0 the same key. In the box from setBox, the first face runs 0 to 3
      // and the last runs 3 to 0, giving one edge with a count of 2. minmax returns references to
      // a and b, which is why they are named locals.
      const auto key = std::minmax(a, b);
      auto [it, added] = index.emplace(std::make_pair(key.first, key.second), out.size());
      // The edge is stored in the direction in which it was first met, not in sorted order.
      if (added) out.push_back({{a, b}, 0});
      ++out[it->second].second;
    }
  return out;
}
}  // namespace

Acad::ErrorStatus AcDbSubDMesh::getEdgeArray(AcArray<Adesk::Int32>& edgeArray) const {
  assertReadEnabled();
  // Emptied first, so the caller's earlier contents do not mix with the result.
  edgeArray.setLogicalLength(0);
  for (const auto& [edge, uses] : edgeUse(faces())) {
    edgeArray.append(edge.first);
    edgeArray.append(edge.second);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::getVertexAt(Adesk::Int32 index, AcGePoint3d& vertex) const {
  assertReadEnabled();
  if (index < 0 || index >= mVertices.length()) return Acad::eInvalidInput;
  vertex = mVertices[index];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::setVertexAt(Adesk::Int32 index, const AcGePoint3d& vertex) {
  if (index < 0 || index >= mVertices.length() || !vlt::db::finite(vertex)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVertices[index] = vertex;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::isWatertight(bool& result) const {
  assertReadEnabled();
  const auto uses = edgeUse(faces());
  // A closed mesh has every edge shared by exactly two faces; a count of 1 is an open border and 3
  // or more a branching edge. The empty test is needed because all_of is true for an empty range.
  // Face direction is not compared.
  result = !uses.empty() && std::all_of(uses.begin(), uses.end(), [](const auto& e) { return e.second == 2; });
  return Acad::eOk;
}

// Adds up the flat cage faces, whatever the smoothness level.
Acad::ErrorStatus AcDbSubDMesh::computeSurfaceArea(double& area) const {
  assertReadEnabled();
  area = 0.0;
  for (const auto& f : faces()) {
    // The fan's cross products are summed as vectors before the length is taken, so in a flat
    // concave face the triangles that turn the other way subtract as they should. Each cross
    // product is twice a triangle's area, hence the halving.
    AcGeVector3d sum;
    for (std::size_t k = 1; k + 1 < f.size(); ++k)
      sum += (mVertices[f[k]] - mVertices[f[0]]).crossProduct(mVertices[f[k + 1]] - mVertices[f[0]]);
    area += sum.length() / 2.0;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::computeVolume(double& volume) const {
  bool tight = false;
  // Also does the read check for this method. If it failed, tight would stay false and the call
  // would end below.
  isWatertight(tight);
  if (!tight) return Acad::eNotApplicable;
  // The divergence theorem over fans of triangles.
  double sum = 0.0;
  // A watertight mesh has at least one face with valid indices, so vertex 0 exists. Measuring from
  // it rather than from the world origin keeps precision when the mesh lies far away.
  const AcGeVector3d o = mVertices[0].asVector();
  for (const auto& f : faces())
    for (std::size_t k = 1; k + 1 < f.size(); ++k) {
      const AcGeVector3d a = mVertices[f[0]].asVector() - o, b = mVertices[f[k]].asVector() - o,
                         c = mVertices[f[k + 1]].asVector() - o;
      // Each term is six times the signed volume of a tetrahedron with its tip at o. For a 2 x 3 x
      // 4 box, the three faces touching vertex 0 give nothing and the other six triangles give 24
      // each; 144 / 6 = 24.
      sum += a.dotProduct(b.crossProduct(c));
    }
  // The absolute value makes the result the same whether the faces all point outward or all
  // inward.
  volume = std::fabs(sum) / 6.0;
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus AcDbSubDMesh::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kSubDMeshFilingVersion);
  filer->writeInt32(mLevel);
  filer->writeInt32(mVertices.length());
  for (int i = 0; i < mVertices.length(); ++i) filer->writePoint3d(mVertices[i]);
  filer->writeInt32(mFaces.length());
  for (int i = 0; i < mFaces.length(); ++i) filer->writeInt32(mFaces[i]);
  return filer->filerStatus();
}

// Reads into locals and assigns the members only after the last check, so a failed read leaves the
// previous vertices, faces and level in place.
Acad::ErrorStatus AcDbSubDMesh::dwgInFields(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Keeps an error the filer already reports and sets a general read failure only when the data
  // arrived but was unacceptable.
  auto fail = [filer]() {
    if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(Acad::eDwgReadFailed);
    return filer->filerStatus();
  };
  Adesk::Int16 version = 0;
  Adesk::Int32 level = 0, n = 0;
  filer->readInt16(&version);
  filer->readInt32(&level);
  filer->readInt32(&n);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (version != kSubDMeshFilingVersion || level < 0 || level > kMaxLevel || n < 0) return fail();
  // Items one by one: a count beyond the data fails on the first missing one.
  AcGePoint3dArray verts;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    AcGePoint3d p;
    if (filer->readPoint3d(&p) != Acad::eOk || filer->filerStatus() != Acad::eOk || !vlt::db::finite(p)) return fail();
    verts.append(p);
  }
  // n is reused here for the length of the flat face list, which counts entries and not faces.
  filer->readInt32(&n);
  if (filer->filerStatus() != Acad::eOk || n < 0) return fail();
  AcArray<Adesk::Int32> faceList;
  for (Adesk::Int32 i = 0; i < n; ++i) {
    Adesk::Int32 v = 0;
    if (filer->readInt32(&v) != Acad::eOk || filer->filerStatus() != Acad::eOk) return fail();
    faceList.append(v);
  }
  if (!validFaces(faceList, verts.length())) return fail();
  mVertices = verts;
  mFaces = faceList;
  mLevel = level;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbSubDMesh");
  filer->writeInt16(71, 2);
  filer->writeInt16(72, 0);
  filer->writeInt32(91, mLevel);
  filer->writeInt32(92, mVertices.length());
  for (int i = 0; i < mVertices.length(); ++i) filer->writePoint3d(10, mVertices[i]);
  // Group 93 carries the length of the flat list, counts included, so a box writes 30 here, then
  // 12 edges under 94 with 24 indices.
  filer->writeInt32(93, mFaces.length());
  for (int i = 0; i < mFaces.length(); ++i) filer->writeInt32(90, mFaces[i]);
  AcArray<Adesk::Int32> edges;
  getEdgeArray(edges);
  filer->writeInt32(94, edges.length() / 2);
  for (int i = 0; i < edges.length(); ++i) filer->writeInt32(90, edges[i]);
  // One crease value per edge (DXF readers expect the two counts to match);
  // the host keeps no creases, so every edge is smooth.
  filer->writeInt32(95, edges.length() / 2);
  for (int i = 0; i < edges.length() / 2; ++i) filer->writeDouble(140, 0.0);
  // Closes the record with an override count of zero; dxfInFields takes the first 90 after group
  // 95 as that count.
  filer->writeInt32(90, 0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSubDMesh::dxfInFields(AcDbDxfFiler* filer) {
  const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // The 90 groups belong to the list the last count (93, 94, 95 or the
  // override count) opened.
  enum class List { kNone, kFaces, kEdges, kCreases, kOverrides } list = List::kNone;
  Adesk::Int32 level = 0;
  AcGePoint3dArray verts;
  AcArray<Adesk::Int32> faceList;
  const Acad::ErrorStatus rs = vlt::db::readDxfSubclass(filer, L"AcDbSubDMesh", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 91:
        // Accepted only before any list has opened, so a 91 further on, among the overrides,
        // cannot replace the mesh level.
        if (list == List::kNone) level = rb.resval.rlong;
        break;
      // The number of points read decides the vertex count; the count in group 92 is not used.
      case 10: verts.append(vlt::db::dxfPoint(rb)); break;
      case 93: list = List::kFaces; break;
      case 94: list = List::kEdges; break;
      case 95: list = List::kCreases; break;
      case 140: break;
      case 90:
        // Edge indices under 94 are skipped, since edges are derived from the faces. After 95 the
        // first 90 switches to the override list, and later 90s are dropped.
        if (list == List::kFaces) faceList.append(rb.resval.rlong);
        else if (list == List::kCreases) list = List::kOverrides;
        break;
      default: break;
    }
  });
  if (rs != Acad::eOk) return rs;
  if (level < 0 || level > kMaxLevel || !validFaces(faceList, verts.length())) {
    filer->setError(Acad::eDxfReadFailed, L"a MESH has faces naming missing vertices or a bad level");
    return Acad::eDxfReadFailed;
  }
  for (int i = 0; i < verts.length(); ++i)
    if (!vlt::db::finite(verts[i])) return vlt::db::refusedDxfRecord(filer, L"a MESH has a vertex out of range");
  // Reached only when every check has passed, so a refused record does not change the stored mesh.
  mVertices = verts;
  mFaces = faceList;
  mLevel = level;
  return Acad::eOk;
}

// ---- entity protocol ----

Adesk::Boolean AcDbSubDMesh::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (mVertices.isEmpty() || mFaces.isEmpty()) return Adesk::kTrue;
  // One marker per face (index + 1): shell faces drawn one by one.
  const auto fs = faces();
  for (std::size_t i = 0; i < fs.size(); ++i) {
    // Markers start at 1 because 0 stands for no particular face; subGetOsnapPoints turns a marker
    // back into a face with gsMark - 1.
    wd->subEntityTraits().setSelectionMarker(static_cast<Adesk::LongPtr>(i) + 1);
    // A shell takes the same count-then-indices form. The full vertex array is passed each time,
    // so the indices need no renumbering.
    std::vector<Adesk::Int32> list{static_cast<Adesk::Int32>(fs[i].size())};
    list.insert(list.end(), fs[i].begin(), fs[i].end());
    wd->geometry().shell(static_cast<Adesk::UInt32>(mVertices.length()), mVertices.asArrayPtr(),
                         static_cast<Adesk::UInt32>(list.size()), list.data());
  }
  // Resets the marker so that the last face's number does not carry over to whatever is drawn
  // next.
  wd->subEntityTraits().setSelectionMarker(0);
  return Adesk::kTrue;
}

void AcDbSubDMesh::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  Mesh: %d vertices, %d faces, smoothness level %d", mVertices.length(),
             static_cast<int>(faces().size()), mLevel);
  for (int i = 0; i < mVertices.length(); ++i)
    acutPrintf(L"\n                  Vertex %d: X=%10.4f  Y=%10.4f  Z=%10.4f", i, mVertices[i].x, mVertices[i].y,
               mVertices[i].z);
  acutPrintf(L"\n");
}

Acad::ErrorStatus AcDbSubDMesh::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  // One grip per vertex, in vertex order, so a grip index is a vertex index; subMoveGripPointsAt
  // depends on that.
  for (int i = 0; i < mVertices.length(); ++i) gripPoints.append(mVertices[i]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // Every index is checked before anything moves, so a bad one cannot leave the mesh half edited.
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] < 0 || indices[i] >= mVertices.length()) return Acad::eInvalidInput;
  if (indices.length() == 0) return Acad::eOk;
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) mVertices[indices[i]] += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker gsMark,
                                                  const AcGePoint3d& pick, const AcGePoint3d& last,
                                                  const AcGeMatrix3d&, AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  const auto fs = faces();
  // A marker from 1 to the face count limits the snaps to that face; any other value makes the
  // whole mesh the source.
  const bool one = gsMark > 0 && static_cast<std::size_t>(gsMark) <= fs.size();
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> edges;
  if (one) {
    const auto& f = fs[gsMark - 1];
    for (std::size_t k = 0; k < f.size(); ++k) edges.emplace_back(mVertices[f[k]], mVertices[f[(k + 1) % f.size()]]);
  } else {
    // edgeUse lists a shared edge once, so its midpoint is not offered twice.
    for (const auto& [e, uses] : edgeUse(fs)) edges.emplace_back(mVertices[e.first], mVertices[e.second]);
  }
  switch (mode) {
    case AcDb::kOsModeEnd:
    case AcDb::kOsModeNode:
      if (one) {
        for (Adesk::Int32 v : fs[gsMark - 1]) snaps.append(mVertices[v]);
      } else {
        for (int i = 0; i < mVertices.length(); ++i) snaps.append(mVertices[i]);
      }
      break;
    case AcDb::kOsModeMid:
      for (const auto& [a, b] : edges) snaps.append(a + (b - a) * 0.5);
      break;
    case AcDb::kOsModeNear: {
      // A negative best means no candidate yet; if there are no edges it stays negative and no
      // snap is added.
      double best = -1.0;
      AcGePoint3d bestPoint;
      for (const auto& [a, b] : edges) {
        // An edge whose ends coincide has no direction to project onto, so its end point is used
        // directly.
        const AcGePoint3d q = a.isEqualTo(b) ? a : AcGeLineSeg3d(a, b).closestPointTo(pick);
        if (best < 0.0 || q.distanceTo(pick) < best) {
          best = q.distanceTo(pick);
          bestPoint = q;
        }
      }
      if (best >= 0.0) snaps.append(bestPoint);
      break;
    }
    case AcDb::kOsModeCentroid:
      // Given only when a face is picked. The point is the average of the face's corners, which
      // for an uneven polygon differs from its area centroid.
      if (one) {
        AcGeVector3d sum;
        for (Adesk::Int32 v : fs[gsMark - 1]) sum += mVertices[v].asVector();
        snaps.append(AcGePoint3d::kOrigin + sum / static_cast<double>(fs[gsMark - 1].size()));
      }
      break;
    default:
      vlt::db::entityOsnaps(this, mode, pick, last, snaps);
      break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  for (int i = 0; i < mVertices.length(); ++i) mVertices[i].transformBy(xform);
  return Acad::eOk;
}

// Turns each face into AcDbFace entities with this mesh's properties: one for a triangle or quad,
// n - 2 for a larger polygon. They are allocated here and handed over through entitySet, so the
// caller takes ownership.
Acad::ErrorStatus AcDbSubDMesh::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  const auto fs = faces();
  if (fs.empty()) return Acad::eCannotExplodeEntity;
  for (const auto& f : fs) {
    if (f.size() <= 4) {
      // A triangle repeats its third corner as the fourth point, since AcDbFace has four.
      const AcGePoint3d& p3 = mVertices[f.size() == 4 ? f[3] : f[2]];
      auto* face = new AcDbFace(mVertices[f[0]], mVertices[f[1]], mVertices[f[2]], p3);
      face->setPropertiesFrom(this);
      entitySet.append(face);
      continue;
    }
    // A fan of triangles; the inner edges hidden.
    for (std::size_t k = 1; k + 1 < f.size(); ++k) {
      // Only the first triangle shows the edge leaving corner 0 and only the last shows the edge
      // returning to it. A pentagon gives 0-1-2, 0-2-3 and 0-3-4, with 0-2 and 0-3 hidden, so just
      // the five outer sides are visible.
      const bool last = k + 2 == f.size();
      auto* face = new AcDbFace(mVertices[f[0]], mVertices[f[k]], mVertices[f[k + 1]], k == 1, true, last, last);
      face->setPropertiesFrom(this);
      entitySet.append(face);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSubDMesh::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  // Cleared first, so the box covers this mesh alone and not what the caller's variable held
  // before.
  extents = AcDbExtents();
  if (mVertices.isEmpty()) return Acad::eInvalidExtents;
  for (int i = 0; i < mVertices.length(); ++i) extents.addPoint(mVertices[i]);
  return Acad::eOk;
}
