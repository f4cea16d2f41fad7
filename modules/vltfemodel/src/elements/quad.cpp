// The quad element: its corners and values, the local system, the
// geometric queries on the face's vertices and the operations the editor
// application's extension carries out.
#include "vltfemodel/quad.h"

#include "ge/interval.h"
#include "ge/line3d.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"

ACRX_DXF_DEFINE_MEMBERS(VLT_CPLQuad, AcDbFace, 31, 7, 0, L"VLT_CPLQUAD", L"VLT_OE_LOADER_191");

// While this is null, each method that forwards to the extension has its own fallback: mostly eOk
// with nothing done, eNoProtocolExtension in onMoved, and the host's own cloning for the two clone
// methods.
VLT_CPLQuadARX* VLT_CPLQuad::ms_pProtExt = nullptr;
VLT_CDocData<VLT_CPLQuad::ExplodeMode> VLT_CPLQuad::ms_explodeMode(VLT_CPLQuad::kExplodeToLines);

namespace {

// Corners are 0 to 3. Position 4 (kCorners) is valid only for the thickness and cross-ortho
// values, so their methods test for it separately.
bool isCorner(Adesk::Int16 position) { return position >= 0 && position < VLT_CPLQuad::kCorners; }

// Vertex i and its successor.
int next(int i) { return (i + 1) % VLT_CPLQuad::kCorners; }

}  // namespace

VLT_CPLQuad::VLT_CPLQuad() = default;

VLT_CPLQuad::~VLT_CPLQuad() { m_gripEdges.clear(); }

void VLT_CPLQuad::setExplodeMode(ExplodeMode mode) { ms_explodeMode.set(mode); }

// Built once, on the first call, and shared afterwards. Only the point tolerance is widened, to
// 0.001. Comparisons that don't pass this object use the geometry library's default tolerance,
// which matters when corners nearly coincide.
const AcGeTol& VLT_CPLQuad::quadTolerance() {
  static const AcGeTol tolerance = [] {
    AcGeTol t;
    t.setEqualPoint(0.001);
    return t;
  }();
  return tolerance;
}

// The gate in front of the setters' assignments. During undo or redo it answers false and the new
// value is dropped without a report. Otherwise assertWriteEnabled must run before the field
// changes, since that call checks the open mode and lets the host record the old state for undo.
bool VLT_CPLQuad::writable() {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return false;
  assertWriteEnabled();
  return true;
}

// The expression is only text for the report, so each caller passes the wording of its own
// condition. The const_cast is needed because numberField is not const; the number is only read.
void VLT_CPLQuad::reportPosition(const char* expression, Adesk::Int16 position) const {
  VLT_REPORT(expression)
      .addValue(static_cast<long>(position), "position")
      .addValue(static_cast<long>(const_cast<VLT_CPLQuad*>(this)->numberField()), "number")
      .error("invalid index!");
}

// Always yields four points, so the queries below need no error path. A vertex that can't be read
// is reported and replaced by the origin, and the queries then work with that point.
std::array<AcGePoint3d, VLT_CPLQuad::kCorners> VLT_CPLQuad::vertices() const {
  std::array<AcGePoint3d, kCorners> v;
  for (int i = 0; i < kCorners; ++i) {
    const Acad::ErrorStatus es = getVertexAt(static_cast<Adesk::UInt16>(i), v[static_cast<std::size_t>(i)]);
    if (es != Acad::eOk) {
      VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
      v[static_cast<std::size_t>(i)] = AcGePoint3d::kOrigin;
    }
  }
  return v;
}

AcDbObjectId VLT_CPLQuad::getNodeIdAt(Adesk::Int16 position) const {
  assertReadEnabled();
  if (!isCorner(position)) {
    reportPosition("(position >= 0 && position <= 3)", position);
    return AcDbObjectId::kNull;
  }
  return m_nodes[static_cast<std::size_t>(position)].nodeId;
}

// Positions 0 to 3 give a corner's thickness and 4 the centre's, which has a member of its own.
// The 0.0 for a bad position looks the same as a stored zero; only the report tells them apart.
double VLT_CPLQuad::getThicknessAt(Adesk::Int16 position) const {
  assertReadEnabled();
  if (isCorner(position)) return m_nodes[static_cast<std::size_t>(position)].thickness;
  if (position == kCorners) return m_centreThickness;
  reportPosition("(1==0) && \"invalid index!\"", position);
  return 0.0;
}

// Unlike the thickness, all five values sit in one array, so position 4 needs no separate branch.
Adesk::Int32 VLT_CPLQuad::getCrossOrthoAt(Adesk::Int16 position) const {
  assertReadEnabled();
  if (position >= 0 && position <= kCorners) return m_crossOrtho[static_cast<std::size_t>(position)];
  reportPosition("(1==0) && \"invalid index!\"", position);
  return 0;
}

VLT_CPLQuad::Excentricity VLT_CPLQuad::getExcentricity() const {
  assertReadEnabled();
  return static_cast<Excentricity>(m_excentricity);
}
Adesk::Int32 VLT_CPLQuad::getMaterialIndex() const {
  assertReadEnabled();
  return m_materialIndex;
}
Adesk::Int32 VLT_CPLQuad::getReinforcementMaterialIndex() const {
  assertReadEnabled();
  return m_reinforcementMaterialIndex;
}
double VLT_CPLQuad::getBedding() const {
  assertReadEnabled();
  return m_bedding;
}
double VLT_CPLQuad::getTangentialBedding() const {
  assertReadEnabled();
  return m_tangentialBedding;
}
double VLT_CPLQuad::getAuxiliaryValue() const {
  assertReadEnabled();
  return m_auxiliaryValue;
}
bool VLT_CPLQuad::getEqualThickness() const {
  assertReadEnabled();
  // The flags are stored as integers and only 1 counts as set; a stored 2 would read as false. The
  // setters write nothing but 0 and 1.
  return m_equalThickness == 1;
}
void VLT_CPLQuad::setEqualThickness(bool equal) {
  if (writable()) m_equalThickness = equal ? 1 : 0;
}
bool VLT_CPLQuad::isPlateElement() const {
  assertReadEnabled();
  return m_plateElement == 1;
}
bool VLT_CPLQuad::isFrameElement() const {
  assertReadEnabled();
  return m_frameElement == 1;
}
bool VLT_CPLQuad::isRotationalElement() const {
  assertReadEnabled();
  return m_rotationalElement == 1;
}
bool VLT_CPLQuad::isOrthotropicElement() const {
  assertReadEnabled();
  return m_orthotropicElement == 1;
}

// Changes the reference only and doesn't move the face's vertex. isTriangle goes by these ids
// while getMiddlePoint, getEdges and the like go by the vertices, so a caller has to keep the two
// in step.
void VLT_CPLQuad::setNodeIdAt(Adesk::Int16 corner, const AcDbObjectId& node) {
  if (!isCorner(corner)) {
    reportPosition("(position >= 0 && position <= 3)", corner);
    return;
  }
  if (writable()) m_nodes[static_cast<std::size_t>(corner)].nodeId = node;
}
// The position is checked before writable, so a bad one is reported even during undo or redo, when
// nothing would be stored anyway.
void VLT_CPLQuad::setThicknessAt(Adesk::Int16 position, double thickness) {
  if (!isCorner(position) && position != kCorners) {
    reportPosition("(1==0) && \"invalid index!\"", position);
    return;
  }
  if (!writable()) return;
  if (position == kCorners) {
    m_centreThickness = thickness;
  } else {
    m_nodes[static_cast<std::size_t>(position)].thickness = thickness;
  }
}
void VLT_CPLQuad::setCrossOrthoAt(Adesk::Int16 position, Adesk::Int32 number) {
  if (position < 0 || position > kCorners) {
    reportPosition("(1==0) && \"invalid index!\"", position);
    return;
  }
  if (writable()) m_crossOrtho[static_cast<std::size_t>(position)] = number;
}
void VLT_CPLQuad::setExcentricity(Excentricity excentricity) {
  if (writable()) m_excentricity = excentricity;
}
void VLT_CPLQuad::setMaterialIndex(Adesk::Int32 index) {
  if (writable()) m_materialIndex = index;
}
void VLT_CPLQuad::setReinforcementMaterialIndex(Adesk::Int32 index) {
  if (writable()) m_reinforcementMaterialIndex = index;
}
void VLT_CPLQuad::setPlateElement(bool on) {
  if (writable()) m_plateElement = on ? 1 : 0;
}
void VLT_CPLQuad::setFrameElement(bool on) {
  if (writable()) m_frameElement = on ? 1 : 0;
}
void VLT_CPLQuad::setRotationalElement(bool on) {
  if (writable()) m_rotationalElement = on ? 1 : 0;
}
void VLT_CPLQuad::setOrthotropicElement(bool on) {
  if (writable()) m_orthotropicElement = on ? 1 : 0;
}
void VLT_CPLQuad::setBedding(double value) {
  if (writable()) m_bedding = value;
}
void VLT_CPLQuad::setTangentialBedding(double value) {
  if (writable()) m_tangentialBedding = value;
}
void VLT_CPLQuad::setAuxiliaryValue(double value) {
  if (writable()) m_auxiliaryValue = value;
}
// Stores the vector as given, without normalising it, and leaves the local x axis alone. After a
// change of plane the old x axis may no longer lie in it until setLocalXAxis or setLocalYAxis is
// called.
void VLT_CPLQuad::setNormal(const AcGeVector3d& normal) {
  if (writable()) m_normal = normal;
}

AcGeVector3d VLT_CPLQuad::getNormal() const {
  assertReadEnabled();
  return m_normal;
}
// Normalised on reading, so the result doesn't depend on the length of the stored vector.
AcGeVector3d VLT_CPLQuad::getLocalXAxis() const {
  assertReadEnabled();
  return m_localXAxis.normal();
}
// Normal cross x makes the system right-handed: (0,0,1) and (1,0,0) give (0,1,0). The result has
// length 1 only if the stored normal has length 1 and is square to x.
AcGeVector3d VLT_CPLQuad::getLocalYAxis() const {
  assertReadEnabled();
  return m_normal.crossProduct(m_localXAxis.normal());
}

Acad::ErrorStatus VLT_CPLQuad::setLocalXAxis(const AcGeVector3d& axis) {
  if (m_normal.isZeroLength()) VLT_REPORT("normal.isZeroLength() == Adesk::kFalse");
  // The double cross product drops the part of the axis along the normal. With normal (0,0,1) and
  // axis (3,0,4), the first product is (0,3,0), the second (3,0,0), and the stored axis (1,0,0).
  // The axis must not be parallel to the normal, as nothing would be left to give a direction.
  const AcGeVector3d inPlane = m_normal.crossProduct(axis).crossProduct(m_normal).normal();
  if (writable()) m_localXAxis = inPlane;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLQuad::setLocalYAxis(const AcGeVector3d& axis) {
  if (m_normal.isZeroLength()) VLT_REPORT("normal.isZeroLength() == Adesk::kFalse");
  // The y axis isn't stored; the x axis that produces it is. With y = (0,1,0) and normal (0,0,1)
  // this gives x = (1,0,0), from which getLocalYAxis gets back (0,1,0).
  const AcGeVector3d x = axis.crossProduct(m_normal).normal();
  if (writable()) m_localXAxis = x;
  return Acad::eOk;
}

// The angle is in radians. Storing through setLocalXAxis puts the turned axis back into the plane
// and keeps the undo and write checks in one place.
void VLT_CPLQuad::rotateAroundZ(double angle) {
  AcGeVector3d x = m_localXAxis.normal();
  x.rotateBy(angle, m_normal);
  setLocalXAxis(x.normal());
}

// The answer is the origin when the two lines don't meet, for instance when the corners of a
// warped quad put its diagonals at different heights. Callers can't tell that from a centre that
// really lies at the origin.
AcGePoint3d VLT_CPLQuad::getMiddlePoint() const {
  const auto v = vertices();
  AcGePoint3d centre;
  // Third and fourth vertex together mean a triangle, whose centre is where two medians cross. For
  // (0,0), (6,0), (0,6) the medians start at (3,0) and (3,3) and meet at (2,2).
  if (v[2].isEqualTo(v[3], quadTolerance())) {
    const AcGePoint3d m01 = v[0] + 0.5 * (v[1] - v[0]);
    const AcGePoint3d m12 = v[1] + 0.5 * (v[2] - v[1]);
    if (!AcGeLine3d(m01, v[2]).intersectWith(AcGeLine3d(m12, v[0]), centre)) return AcGePoint3d::kOrigin;
    return centre;
  }
  // For four separate corners the centre is the crossing of the diagonals, not the mean of the
  // corners. The rectangle (0,0), (4,0), (4,2), (0,2) gives (2,1).
  if (!AcGeLine3d(v[2], v[0]).intersectWith(AcGeLine3d(v[1], v[3]), centre)) return AcGePoint3d::kOrigin;
  return centre;
}

// Decided by the node ids, not by distance: two neighbouring corners, 3 and 0 included, must name
// the same node. Null ids compare equal too, so a quad without nodes counts as a triangle.
bool VLT_CPLQuad::isTriangle() const {
  for (int i = 0; i < kCorners; ++i) {
    if (m_nodes[static_cast<std::size_t>(i)].nodeId == m_nodes[static_cast<std::size_t>(next(i))].nodeId) return true;
  }
  return false;
}
bool VLT_CPLQuad::isQuad() const { return !isTriangle(); }

// Walks round the corners and compares the direction of each turn, the cross product of the
// incoming and outgoing edge, with the first one found. For (0,0), (4,0), (1,1), (0,4) the first
// two turns point up and the one at (1,1) points down, so the answer is false.
bool VLT_CPLQuad::isConvex() const {
  if (isTriangle()) return true;
  const auto v = vertices();
  // The first corner not skipped gives the reference turn.
  bool haveReference = false;
  AcGeVector3d reference;
  for (int i = 0; i < kCorners; ++i) {
    const AcGePoint3d& p = v[static_cast<std::size_t>((i + kCorners - 1) % kCorners)];
    const AcGePoint3d& c = v[static_cast<std::size_t>(i)];
    const AcGePoint3d& s = v[static_cast<std::size_t>(next(i))];
    // A corner lying on its predecessor has no incoming edge and so no turn to compare.
    if (p.isEqualTo(c)) continue;
    const AcGeVector3d a = (c - p).normal();
    const AcGeVector3d b = (s - c).normal();
    // Where the edge runs straight on, the cross product is zero. It has no direction, so it could
    // neither serve as the reference nor match one.
    if (a.isCodirectionalTo(b)) continue;
    const AcGeVector3d turn = a.crossProduct(b);
    if (!haveReference) {
      reference = turn;
      haveReference = true;
    } else if (!turn.isCodirectionalTo(reference)) {
      return false;
    }
  }
  return true;
}
bool VLT_CPLQuad::isConcave() const { return !isConvex(); }

// The pairs 2/3 and 3/0 are missing from the table, so a triangle made by repeating a node there
// causes no report. Each listed pair that shares a node is reported, and the loop then goes on to
// the next.
bool VLT_CPLQuad::isGeometryValid() const {
  const auto number = static_cast<long>(const_cast<VLT_CPLQuad*>(this)->numberField());
  const struct {
    int a, b;
    const char* text;
  } pairs[] = {{0, 1, "m_nodes[0].nodeId != m_nodes[1].nodeId"},
               {0, 2, "m_nodes[0].nodeId != m_nodes[2].nodeId"},
               {1, 2, "m_nodes[1].nodeId != m_nodes[2].nodeId"},
               {1, 3, "m_nodes[1].nodeId != m_nodes[3].nodeId"}};
  for (const auto& pair : pairs) {
    if (m_nodes[static_cast<std::size_t>(pair.a)].nodeId == m_nodes[static_cast<std::size_t>(pair.b)].nodeId)
      VLT_REPORT(pair.text).addValue(number, "number");
  }
  return true;
}

// Compares with the library's default tolerance, not the 0.001 of quadTolerance.
bool VLT_CPLQuad::isCornerPoint(const AcGePoint3d& point) const {
  assertReadEnabled();
  for (const AcGePoint3d& v : vertices()) {
    if (v.isEqualTo(point)) return true;
  }
  return false;
}

// Edge i runs from vertex i to the next, so edge 3 closes the ring back to vertex 0. The first
// match wins: a point on vertex 2 belongs to edges 1 and 2 and gives 1. When no edge holds the
// point, edge keeps the caller's value.
bool VLT_CPLQuad::isOnEdge(const AcGePoint3d& point, unsigned& edge) const {
  assertReadEnabled();
  const auto v = vertices();
  for (int i = 0; i < kCorners; ++i) {
    if (AcGeLineSeg3d(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(next(i))]).isOn(point)) {
      edge = static_cast<unsigned>(i);
      return true;
    }
  }
  return false;
}
bool VLT_CPLQuad::isOnEdge(const AcGePoint3d& point) const {
  unsigned edge = 0;
  return isOnEdge(point, edge);
}

// Leaves out a vertex that equals its predecessor, with vertex 3 standing before vertex 0. If 2
// and 3 coincide, 3 is dropped and the count is 3; if 3 and 0 coincide, 0 is dropped and the list
// starts with vertex 1.
int VLT_CPLQuad::getCornerPoints(std::deque<AcGePoint3d>& points) const {
  assertReadEnabled();
  points.clear();
  const auto v = vertices();
  for (int i = 0; i < kCorners; ++i) {
    const AcGePoint3d& before = v[static_cast<std::size_t>((i + kCorners - 1) % kCorners)];
    if (!v[static_cast<std::size_t>(i)].isEqualTo(before)) points.push_back(v[static_cast<std::size_t>(i)]);
  }
  return static_cast<int>(points.size());
}

// Edges without length are left out, so a face with one repeated vertex yields three. The
// remaining pairs keep the order of the vertices.
int VLT_CPLQuad::getEdges(std::deque<std::pair<AcGePoint3d, AcGePoint3d>>& edges) const {
  assertReadEnabled();
  edges.clear();
  const auto v = vertices();
  for (int i = 0; i < kCorners; ++i) {
    const AcGePoint3d& from = v[static_cast<std::size_t>(i)];
    const AcGePoint3d& to = v[static_cast<std::size_t>(next(i))];
    if (!from.isEqualTo(to)) edges.emplace_back(from, to);
  }
  return static_cast<int>(edges.size());
}

// Interpolates between the two corner values of the first edge that holds the point; the centre
// thickness and the equal-thickness flag play no part. If no edge holds it, the answer is false
// and thickness is left as it was.
bool VLT_CPLQuad::getThicknessAtPointOnEdge(const AcGePoint3d& point, double& thickness) const {
  assertReadEnabled();
  const auto v = vertices();
  for (int i = 0; i < kCorners; ++i) {
    const int j = next(i);
    const AcGeLineSeg3d segment(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(j)]);
    double t = 0.0;
    // Besides the test, isOn fills t with the point's parameter on the segment, which the
    // interpolation below relies on.
    if (!segment.isOn(point, t)) continue;
    AcGeInterval interval(1e-12);
    segment.getInterval(interval);
    if (!interval.isBounded()) VLT_REPORT("interval.isBounded()");
    const double length = interval.length();
    const double ti = m_nodes[static_cast<std::size_t>(i)].thickness;
    const double tj = m_nodes[static_cast<std::size_t>(j)].thickness;
    // Dividing by the interval's length turns the parameter into a fraction of the edge. With 0.2
    // and 0.4 at the ends, a point a quarter of the way along gets 0.25. An edge without length
    // would divide by zero, so it takes its first corner's value.
    thickness = length > 0.0 ? ti + (t / length) * (tj - ti) : ti;
    return true;
  }
  return false;
}

void VLT_CPLQuad::infoEdit() {
  if (ms_pProtExt != nullptr) ms_pProtExt->infoEdit(this);
}

// Unlike the other forwarding methods, this one answers with an error when no extension is set, so
// a caller can see that the move was not handled.
Acad::ErrorStatus VLT_CPLQuad::onMoved() {
  return ms_pProtExt != nullptr ? ms_pProtExt->onMoved(this) : Acad::eNoProtocolExtension;
}

void VLT_CPLQuad::onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) {
  if (ms_pProtExt != nullptr) ms_pProtExt->onReplaceReferencesToNode(this, oldNode, newNode);
}

Acad::ErrorStatus VLT_CPLQuad::fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) {
  return ms_pProtExt != nullptr ? ms_pProtExt->fixOnMovedNode(this, node, position) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLQuad::audit(AcDbAuditInfo* info) {
  return ms_pProtExt != nullptr ? ms_pProtExt->audit(this, info) : Acad::eOk;
}

// The write check runs with or without an extension, so the quad must be open for write in both
// cases.
Acad::ErrorStatus VLT_CPLQuad::subErase(Adesk::Boolean erasing) {
  assertWriteEnabled();
  return ms_pProtExt != nullptr ? ms_pProtExt->erase(this, erasing) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLQuad::subGetClassID(GUID* clsid) const {
  return ms_pProtExt != nullptr ? ms_pProtExt->getClassID(clsid) : Acad::eOk;
}

Acad::ErrorStatus VLT_CPLQuad::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                            Adesk::Boolean isPrimary) const {
  if (ms_pProtExt != nullptr) return ms_pProtExt->deepClone(this, owner, clone, idMap, isPrimary);
  // Without the editor application the host's own clone copies the quad
  // (answering success, or 2 for a wblock, with no clone dropped it).
  return AcDbFace::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPLQuad::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const {
  // The extension takes over the whole clone; the host's version is not called in addition. The
  // same holds for subDeepClone.
  if (ms_pProtExt != nullptr) return ms_pProtExt->wblockClone(this, owner, clone, idMap, isPrimary);
  return AcDbFace::subWblockClone(owner, clone, idMap, isPrimary);
}

// A quad still new to the database is not handed to the extension: the call answers eOk and leaves
// its vertices where they are.
Acad::ErrorStatus VLT_CPLQuad::subTransformBy(const AcGeMatrix3d& xform) {
  if (ms_pProtExt == nullptr || isNewObject()) return Acad::eOk;
  return ms_pProtExt->transformBy(this, xform);
}

// Without the extension a grip edit changes nothing, and the host still gets eOk.
Acad::ErrorStatus VLT_CPLQuad::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return ms_pProtExt != nullptr ? ms_pProtExt->moveGripPointsAt(this, indices, offset) : Acad::eOk;
}
