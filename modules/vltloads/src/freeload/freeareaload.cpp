// The free area load: its vertices and flags, the derived value of the
// fixed vertex of a four-vertex area, grips, snaps, transformation and
// checks. It draws nothing.
#include "vltloads/freeareaload.h"

#include "com/guid.h"
#include "freeload/loadpoints.h"
#include "ge/context.h"
#include "report.h"
#include "vltmodulekit/guard.h"

#include <cmath>
#include <optional>

// Defines the run-time class behind cast() and desc(). Drawings identify stored objects by the
// class and DXF names, so changing either would cut existing drawings off from this class.
ACRX_DEFINE_MEMBERS_EX(VLT_CFreeAreaLoad, L"VLT_CFreeAreaLoad", L"VLT_CFreeLoad", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CFreeAreaLoad>, L"VLT_CFREEAREALOAD",
                       L"VLT_OE_LOADER_191")

using namespace vlt::loads;

namespace {

// An absolute limit, not scaled to the size of the area. It serves both as the zero test in
// planeMeetsLine and as the sign test in deriveOnSetting.
constexpr double kSignThreshold = 2.220446049250313e-10;
// Three vertices fix a plane and the fourth takes its value from it. Above this count
// setLoadPntVec treats the area as a polygon.
constexpr std::size_t kQuadVertices = 4;

// The point where the plane through a, b and c meets the line through p
// along n; none when the plane is not defined or parallel to the line.
std::optional<AcGePoint3d> planeMeetsLine(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                                          const AcGePoint3d& p, const AcGeVector3d& n) {
  // The plane's normal is left unnormalised. Its length is twice the area of the triangle a, b, c,
  // so it vanishes when the three points are in line.
  const AcGeVector3d m = (b - a).crossProduct(c - a);
  const double along = n.dotProduct(m);
  if (m.length() <= kSignThreshold || std::fabs(along) <= kSignThreshold) return std::nullopt;
  // Solves (p + t n - a) . m = 0 for t, in which the length of m cancels. With the plane z = 5, p
  // = (1, 1, 0) and n = (0, 0, 1), t is 5 and the result (1, 1, 5).
  const double t = (a - p).dotProduct(m) / along;
  return p + n * t;
}

// The unit normal of (u x v); none for parallel vectors.
std::optional<AcGeVector3d> unitNormal(const AcGeVector3d& u, const AcGeVector3d& v) {
  AcGeVector3d n = u.crossProduct(v);
  // Tested before normalize, which would otherwise divide by a length near zero. The length
  // depends on the sides as well as the angle, so very short sides fail too.
  if (n.length() <= AcGeContext::gTol.equalPoint()) return std::nullopt;
  return n.normalize();
}

}  // namespace

// A new area load starts with reference type 128. The qualified call runs the base class's setter
// directly.
VLT_CFreeAreaLoad::VLT_CFreeAreaLoad() { VLT_CFreeLoad::setRefType(128); }
VLT_CFreeAreaLoad::~VLT_CFreeAreaLoad() = default;

// Changes the count alone and leaves the vector as it is; setLoadPntVec sets both together.
void VLT_CFreeAreaLoad::setLoadPntNb(int count) { setChecked(m_iLoadPntNb, count); }

// Answers the origin when there is no such vertex, so that result alone does not prove the vertex
// exists. getLoadValue answers 0.0 in the same way.
AcGePoint3d VLT_CFreeAreaLoad::getLoadPnt(int index) const {
  const VLT_CLoadPnt* p = pointAt(m_vecLoadPnt, index);
  return p != nullptr ? p->m_ptPosition : AcGePoint3d::kOrigin;
}

double VLT_CFreeAreaLoad::getLoadValue(int index) const {
  const VLT_CLoadPnt* p = pointAt(m_vecLoadPnt, index);
  return p != nullptr ? p->m_dLoadValue : 0.0;
}

// Writes the one value as given, without deriving the fixed vertex or spreading a uniform value.
// Nothing is written during undo or redo, and an index without a vertex changes nothing.
void VLT_CFreeAreaLoad::setLoadValue(int index, double value) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  if (VLT_CLoadPnt* p = pointAt(m_vecLoadPnt, index)) p->m_dLoadValue = value;
}

void VLT_CFreeAreaLoad::setFixLoadValue(int index) { setChecked(m_iFixLoadValue, index); }

void VLT_CFreeAreaLoad::setLoadIsPolygon(int isPolygon) { setChecked(m_bLoadIsPolygon, isPolygon); }

void VLT_CFreeAreaLoad::setLineDistance4Hatch(double distance) { setChecked(m_dLineDist4Hatch, distance); }

void VLT_CFreeAreaLoad::setColor(int colourIndex) { setColorIndex(static_cast<Adesk::UInt16>(colourIndex), true); }

// Guards the indexing by m_iFixLoadValue in both derive methods. It does not look at the polygon
// flag; the callers decide on that.
bool VLT_CFreeAreaLoad::canDerive() const {
  return m_vecLoadPnt.size() == kQuadVertices && m_iFixLoadValue >= 0 && m_iFixLoadValue < 4;
}

// Lifts the three other vertices along their normal by their values, lays a plane through the
// lifted points and takes its height over the fixed vertex. For the unit square (0,0), (1,0),
// (1,1), (0,1) with values 1, 2, 3 and fixed vertex 3, the plane is 1 + x + y and the derived
// value 2. Where no plane or intersection is found, the old value stays.
void VLT_CFreeAreaLoad::deriveOnSetting() {
  if (!canDerive()) return;
  AcGePoint3d pos[3];
  double val[3];
  int k = 0;
  for (int i = 0; i < 4; ++i) {
    if (i == m_iFixLoadValue) continue;
    pos[k] = m_vecLoadPnt[i].m_ptPosition;
    val[k++] = m_vecLoadPnt[i].m_dLoadValue;
  }
  // The normal comes from the three given vertices, so the position of the fixed one has no
  // influence on it.
  const std::optional<AcGeVector3d> n = unitNormal(pos[0] - pos[1], pos[0] - pos[2]);
  if (!n) return;
  VLT_CLoadPnt& fixed = m_vecLoadPnt[m_iFixLoadValue];
  const std::optional<AcGePoint3d> x = planeMeetsLine(pos[0] + *n * val[0], pos[1] + *n * val[1],
                                                      pos[2] + *n * val[2], fixed.m_ptPosition, *n);
  if (!x) return;
  const AcGeVector3d up = *x - fixed.m_ptPosition;
  // up runs along n, so its length is the size of the value and the dot product gives the side.
  // With n = (0, 0, 1) and up = (0, 0, -3) the value is -3. Anything below the threshold, zero
  // included, takes the negative branch.
  fixed.m_dLoadValue = up.dotProduct(*n) < kSignThreshold ? -up.length() : up.length();
}

// Works like deriveOnSetting, but takes the normal from vertices 0, 1 and 2 whichever vertex is
// fixed. For the unit square this normal points the other way; since lifting and sign both use it,
// the reversal cancels and the value is again 2.
void VLT_CFreeAreaLoad::deriveAfterMove() {
  if (!canDerive()) return;
  const AcGePoint3d& v0 = m_vecLoadPnt[0].m_ptPosition;
  const AcGePoint3d& v1 = m_vecLoadPnt[1].m_ptPosition;
  const AcGePoint3d& v2 = m_vecLoadPnt[2].m_ptPosition;
  const std::optional<AcGeVector3d> n = unitNormal(v0 - v1, v2 - v1);
  if (!n) return;
  AcGePoint3d lifted[3];
  int k = 0;
  for (int i = 0; i < 4; ++i) {
    if (i == m_iFixLoadValue) continue;
    lifted[k++] = m_vecLoadPnt[i].m_ptPosition + *n * m_vecLoadPnt[i].m_dLoadValue;
  }
  VLT_CLoadPnt& fixed = m_vecLoadPnt[m_iFixLoadValue];
  const std::optional<AcGePoint3d> x = planeMeetsLine(lifted[0], lifted[1], lifted[2], fixed.m_ptPosition, *n);
  if (!x) return;
  const double distance = fixed.m_ptPosition.distanceTo(*x);
  // The vector runs from the plane back to the vertex. A positive product means the plane lies on
  // the side away from the normal, so the value is negative.
  fixed.m_dLoadValue = (fixed.m_ptPosition - *x).dotProduct(*n) > 0 ? -distance : distance;
}

// Replaces the vertices and keeps the count and polygon flag in step with them. Five points make a
// polygon with all values as given; four have the fixed value derived; fewer leave deriveOnSetting
// without effect.
void VLT_CFreeAreaLoad::setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) {
  if (undoRedoActive()) return;
  assertWriteEnabled();
  m_vecLoadPnt = points;
  m_iLoadPntNb = static_cast<Adesk::Int32>(points.size());
  if (points.size() > kQuadVertices) {
    m_bLoadIsPolygon = 1;
  } else {
    m_bLoadIsPolygon = 0;
    deriveOnSetting();
  }
  // Runs after the derivation so that the uniform value has the last word. With fixed vertex 0,
  // the first value is itself the derived one.
  if (getIsUdl() != 0) spreadFirstValue(m_vecLoadPnt);
}

// Has no effect on a load that is not free. Switching uniform off keeps the current values; the
// earlier ones are not restored.
void VLT_CFreeAreaLoad::setIsUdl(int isUdl) {
  if (undoRedoActive() || getIsFreeLoad() == 0) return;
  assertWriteEnabled();
  m_bIsUDL = isUdl;
  if (isUdl != 0) spreadFirstValue(m_vecLoadPnt);
}

// A source of another kind passes on only the base properties. The members are assigned directly
// rather than through setLoadPntVec, so the copied values are neither derived nor spread again.
void VLT_CFreeAreaLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (undoRedoActive()) return;
  VLT_CFreeLoad::copyPropertiesFrom(other);
  const VLT_CFreeAreaLoad* area = VLT_CFreeAreaLoad::cast(dynamic_cast<const VLT_CFreeLoad*>(other));
  if (area == nullptr) return;
  m_iLoadPntNb = area->m_iLoadPntNb;
  m_vecLoadPnt = area->m_vecLoadPnt;
  m_bIsUDL = area->m_bIsUDL;
  m_bLoadIsPolygon = area->m_bLoadIsPolygon;
  m_dLineDist4Hatch = area->m_dLineDist4Hatch;
}

// Reports each broken rule and goes on to the next, changing nothing. The upper limit of the
// count, the fixed index and the polygon flag are tested only for free loads.
void VLT_CFreeAreaLoad::check() const {
  VLT_CFreeLoad::check();
  if (getIsFreeLoad() != 0) {
    if (!(m_iLoadPntNb >= 0 && m_iLoadPntNb <= MAXFREELOADPNTNB)) {
      VLT_REPORT("m_iLoadPntNb >= 0 && m_iLoadPntNb <= MAXFREELOADPNTNB").addValue(m_iLoadPntNb, "m_iLoadPntNb");
    }
    if (!(m_iFixLoadValue >= 0 && m_iFixLoadValue < 4)) {
      VLT_REPORT("m_iFixLoadValue >=0 && m_iFixLoadValue < 4").addValue(m_iFixLoadValue, "m_iFixLoadValue");
    }
  } else if (!(m_iLoadPntNb >= 0)) {
    VLT_REPORT("m_iLoadPntNb >= 0").addValue(m_iLoadPntNb, "m_iLoadPntNb");
  }
  if (!(m_bIsUDL == 0 || m_bIsUDL == 1)) VLT_REPORT("m_bIsUDL == 0 || m_bIsUDL ==1").addValue(m_bIsUDL, "m_bIsUDL");
  if (getIsFreeLoad() != 0 && !(m_bLoadIsPolygon == 0 || m_bLoadIsPolygon == 1)) {
    VLT_REPORT("m_bLoadIsPolygon == 0 || m_bLoadIsPolygon ==1").addValue(m_bLoadIsPolygon, "m_bLoadIsPolygon");
  }
}

// kTrue tells the graphics system that no drawing per viewport is needed.
Adesk::Boolean VLT_CFreeAreaLoad::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

Acad::ErrorStatus VLT_CFreeAreaLoad::subGetClassID(GUID* clsid) const {
  if (clsid == nullptr) return Acad::eInvalidInput;
  *clsid = GUID{0xC67C3ED3, 0x237C, 0x11D5, {0x8F, 0x6E, 0x00, 0xD0, 0xB7, 0x92, 0x39, 0xED}};
  return Acad::eOk;
}

// Offers every vertex whatever the snap mode or cursor position, for free and other loads alike.
Acad::ErrorStatus VLT_CFreeAreaLoad::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                       const AcGePoint3d&, const AcGeMatrix3d&,
                                                       AcGePoint3dArray& points, AcDbIntArray&) const {
  appendPositions(m_vecLoadPnt, points);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CFreeAreaLoad::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // Leaves before assertWriteEnabled, so a load that is not free reports success without being
    // opened for change.
    if (getIsFreeLoad() == 0) return Acad::eOk;
    assertWriteEnabled();
    transformPoints(m_vecLoadPnt, xform);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CFreeAreaLoad::subExplode(AcDbVoidPtrArray&) const { return Acad::eOk; }

// Grips follow the order of the vertices, because subMoveGripPointsAt uses the grip index as the
// vertex index.
Acad::ErrorStatus VLT_CFreeAreaLoad::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&, AcDbIntArray&) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    appendPositions(m_vecLoadPnt, points);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CFreeAreaLoad::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    movePoints(m_vecLoadPnt, indices, offset);
    // The derivation reads the new positions, so it must follow the move. A polygon keeps its
    // values.
    if (m_bLoadIsPolygon == 0) deriveAfterMove();
    return Acad::eOk;
  });
}

// Stretch points are the grip points, so subMoveStretchPointsAt can pass its indices straight on
// to the grip move.
Acad::ErrorStatus VLT_CFreeAreaLoad::subGetStretchPoints(AcGePoint3dArray& points) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    AcDbIntArray modes, ids;
    return getGripPoints(points, modes, ids);
  });
}

Acad::ErrorStatus VLT_CFreeAreaLoad::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return moveGripPointsAt(indices, offset); });
}
