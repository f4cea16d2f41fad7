// The drawing mesh: its bars, their groups and order, the local system and
// both records.
#include "vltrebar/drawingmesh.h"

#include "db/dbents.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "ge/tol.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltrebar/meshfield.h"

#include <algorithm>
#include <cmath>

namespace {

// Allowance for bar points and lengths, and in operator== for the diameter too; deleteBar finds
// its bar within it.
constexpr double kMeshTolerance = 0.0011920928955078125;

bool same(double a, double b, double t) { return EQUAL(a, b, t); }

}  // namespace

// The order of the ends matters, so a bar with swapped ends is a different one. m_DoppelStab is
// not compared; equalBar, which ignores position, does compare it.
bool VLT_CPtsDiam::operator==(const VLT_CPtsDiam& other) const {
  for (int i = 0; i < 2; ++i)
    for (unsigned c = 0; c < 3; ++c)
      if (!same(m_Pts[i][c], other.m_Pts[i][c], kMeshTolerance)) return false;
  return same(m_Diam, other.m_Diam, kMeshTolerance);
}

// The field may be null: the measuring methods then use neutral values and addBar takes nothing.
// Copies share the pointer.
VLT_CDrawingMesh::VLT_CDrawingMesh(const VLT_CAcMeshField* meshField)
    : m_Extents(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin), m_pAcMeshField(meshField) {}

VLT_CDrawingMesh::VLT_CDrawingMesh(const VLT_CDrawingMesh& other)
    : m_Name(other.m_Name),
      m_Bars{other.m_Bars[0], other.m_Bars[1]},
      m_Extents(other.m_Extents),
      m_Used(other.m_Used),
      m_pAcMeshField(other.m_pAcMeshField) {}

// Members are listed by hand here and in the copy constructor, so a new one must be added to both
// to be carried over.
VLT_CDrawingMesh& VLT_CDrawingMesh::operator=(const VLT_CDrawingMesh& other) {
  if (this == &other) return *this;
  m_Name = other.m_Name;
  m_Bars[0] = other.m_Bars[0];
  m_Bars[1] = other.m_Bars[1];
  m_Extents = other.m_Extents;
  m_Used = other.m_Used;
  m_pAcMeshField = other.m_pAcMeshField;
  return *this;
}

double VLT_CDrawingMesh::getNmCorrect() const {
  return m_pAcMeshField != nullptr ? m_pAcMeshField->getNmCorrect() : 1.0;
}

// Sorts the bar into the first group whose first bar is parallel to it, in either sense; an empty
// group accepts any direction. Unless the mesh is a list mesh, the bar must also cross at least
// two bars of the other group, so two empty groups take no bar. Returns 1 when the bar was added.
int VLT_CDrawingMesh::addBar(const VLT_CPtsDiam& bar) {
  if (m_pAcMeshField == nullptr) return 0;
  const AcGeVector3d d = bar.m_Pts[1] - bar.m_Pts[0];
  AcGeTol tol = AcGeContext::gTol;
  // A tolerance a thousand times wider than the global one keeps slightly skewed bars in their
  // group.
  tol.setEqualVector(tol.equalVector() * 1000.0);
  const bool listMesh = m_pAcMeshField->getMesh()->kindOfMesh() == VLT_MeshInfo::kListMesh;
  for (int i = 0; i < 2; ++i) {
    const AcGeVector3d reference = m_Bars[i].empty() ? d : m_Bars[i].front().m_Pts[1] - m_Bars[i].front().m_Pts[0];
    if (!reference.isParallelTo(d, tol)) continue;
    if (listMesh || isLongEnough(bar, 1 - i) != 0) {
      m_Bars[i].push_back(bar);
      return 1;
    }
  }
  return 0;
}

// Removes the first equal bar only, looking in group 0 first; a duplicate stays, and a bar not
// found changes nothing.
void VLT_CDrawingMesh::deleteBar(const VLT_CPtsDiam& bar) {
  for (auto& group : m_Bars) {
    const auto it = std::find(group.begin(), group.end(), bar);
    if (it != group.end()) {
      group.erase(it);
      return;
    }
  }
}

// Counts the group's bars that meet this one within both their lengths and stops at the second.
// Each crossing bar counts once, however many points it shares.
int VLT_CDrawingMesh::isLongEnough(const VLT_CPtsDiam& bar, int group) const {
  AcDbLine line(bar.m_Pts[0], bar.m_Pts[1]);
  int crossed = 0;
  for (const VLT_CPtsDiam& other : m_Bars[group == 0 ? 0 : 1]) {
    AcDbLine across(other.m_Pts[0], other.m_Pts[1]);
    AcGePoint3dArray points;
    VLT_ASSERT_STATUS(line.intersectWith(&across, AcDb::kOnBothOperands, points));
    if (points.length() > 0 && ++crossed >= 2) return 1;
  }
  return 0;
}

// The order matters to the dimensions, which are built from neighbouring bars, and to
// getMaxBarLengths, which measures the first.
void VLT_CDrawingMesh::invertYBarSequence() { std::reverse(m_Bars[0].begin(), m_Bars[0].end()); }
void VLT_CDrawingMesh::invertXBarSequence() { std::reverse(m_Bars[1].begin(), m_Bars[1].end()); }

void VLT_CDrawingMesh::getMaxBarLengths(double& lenX, double& lenY) const {
  const auto span = [](const VLT_CPtsDiam& bar, unsigned c) { return std::fabs(bar.m_Pts[1][c] - bar.m_Pts[0][c]); };
  // The first bar stands for its group: group 1 gives the x span, group 0 the y span. An empty
  // group takes the field's size, or 0 without a field.
  lenX = !m_Bars[1].empty() ? span(m_Bars[1].front(), 0) : (m_pAcMeshField != nullptr ? m_pAcMeshField->getWidth() : 0.0);
  lenY = !m_Bars[0].empty() ? span(m_Bars[0].front(), 1) : (m_pAcMeshField != nullptr ? m_pAcMeshField->getLength() : 0.0);
}

void VLT_CDrawingMesh::getTransformMat(AcGeMatrix3d& matrix, int inverse, const AcGePoint3d* origin) const {
  const double a = m_pAcMeshField != nullptr ? m_pAcMeshField->getAngle() : 0.0;
  const AcGePoint3d o =
      origin != nullptr ? *origin : (m_pAcMeshField != nullptr ? m_pAcMeshField->getPtInsert() : AcGePoint3d::kOrigin);
  const AcGeVector3d n = m_pAcMeshField != nullptr ? m_pAcMeshField->normal() : AcGeVector3d::kZAxis;
  const double k = getNmCorrect();
  // The rightmost factor acts first: move to the origin point, scale about it, then rotate about
  // it. With origin (10, 0, 0), factor 2 and 90 degrees about z, local (1, 0, 0) goes to (11, 0,
  // 0), (12, 0, 0) and finally (10, 2, 0).
  matrix = AcGeMatrix3d::rotation(a, n, o) * AcGeMatrix3d::scaling(k, o) *
           AcGeMatrix3d::translation(o - AcGePoint3d::kOrigin);
  if (inverse != 0) matrix = matrix.inverse();
}

// Refuses only a bar that clearly runs along the other group's axis: (0,0)-(5,0) does not fit
// group 0, but a slanted (0,0)-(5,3) or a zero-length bar fits both.
bool VLT_CDrawingMesh::fitsGroup(const VLT_CPtsDiam& bar, int group) {
  const bool xSame = std::fabs(bar.m_Pts[1].x - bar.m_Pts[0].x) <= GL_EPS;
  const bool ySame = std::fabs(bar.m_Pts[1].y - bar.m_Pts[0].y) <= GL_EPS;
  return group == 0 ? !(!xSame && ySame) : !(xSame && !ySame);
}

// The sequence of values is the format: dwgInFields must read the same items in the same order, so
// change both together.
Acad::ErrorStatus VLT_CDrawingMesh::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::String, m_Name);
  for (const auto& group : m_Bars) {
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, static_cast<Adesk::Int32>(group.size()));
    for (const VLT_CPtsDiam& bar : group) {
      VLT_ASSERT_STATUS(filer->writePoint3d(bar.m_Pts[0]));
      VLT_ASSERT_STATUS(filer->writePoint3d(bar.m_Pts[1]));
      vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, bar.m_Diam);
      vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, bar.m_DoppelStab);
    }
  }
  VLT_ASSERT_STATUS(filer->writePoint3d(m_Extents.minPoint()));
  VLT_ASSERT_STATUS(filer->writePoint3d(m_Extents.maxPoint()));
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_Used ? 1 : 0);
  vlt_dwgOutBinaryChunk(m_Reserved, filer);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CDrawingMesh::dwgInFields(AcDbDwgFiler* filer, long) {
  const auto point = [&](AcGePoint3d& p) {
    AcGePoint3d read;
    const Acad::ErrorStatus es = filer->readPoint3d(&read);
    VLT_ASSERT_STATUS(es);
    // A point that cannot be read keeps its former value.
    if (es == Acad::eOk) p = read;
  };
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::String, m_Name);
  for (int g = 0; g < 2; ++g) {
    m_Bars[g].clear();
    Adesk::Int32 count = 0;
    if (!vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, count)) continue;
    // The error status keeps the loop below from running and the extents from being set.
    if (count < 0) filer->setFilerStatus(Acad::eInvalidInput);
    // Checking the status for each bar ends the loop at the first failed read, even when the count
    // is far too large.
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      VLT_CPtsDiam bar;
      point(bar.m_Pts[0]);
      point(bar.m_Pts[1]);
      vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, bar.m_Diam);
      vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, bar.m_DoppelStab);
      // A bar that does not fit its group is dropped only after all its values are read, so the
      // next bar still starts at the right place.
      if (filer->filerStatus() == Acad::eOk && fitsGroup(bar, g)) m_Bars[g].push_back(bar);
    }
  }
  AcGePoint3d low;
  AcGePoint3d high;
  point(low);
  point(high);
  if (filer->filerStatus() == Acad::eOk) {
    VLT_ASSERT_STATUS(m_Extents.set(low, high));
  }
  Adesk::Int32 used = 0;
  if (vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, used)) m_Used = used != 0;
  vlt_dwgInBinaryChunk(m_Reserved, filer);
  Adesk::Int32 marker = 0;
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, marker);
  return filer->filerStatus();
}

// Codes repeat, with 210 for each point and 290 for both flags, so only the order tells values
// apart; dxfInFields must follow it exactly.
Acad::ErrorStatus VLT_CDrawingMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeString(1, m_Name.GetString()));
  for (const auto& group : m_Bars) {
    VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(group.size())));
    for (const VLT_CPtsDiam& bar : group) {
      VLT_ASSERT_STATUS(filer->writePoint3d(210, bar.m_Pts[0]));
      VLT_ASSERT_STATUS(filer->writePoint3d(210, bar.m_Pts[1]));
      VLT_ASSERT_STATUS(filer->writeDouble(40, bar.m_Diam));
      VLT_ASSERT_STATUS(filer->writeInt16(290, static_cast<Adesk::Int16>(bar.m_DoppelStab)));
    }
  }
  VLT_ASSERT_STATUS(filer->writePoint3d(210, m_Extents.minPoint()));
  VLT_ASSERT_STATUS(filer->writePoint3d(210, m_Extents.maxPoint()));
  VLT_ASSERT_STATUS(filer->writeInt16(290, m_Used ? 1 : 0));
  vlt_dxfOutBinaryChunk(m_Reserved, filer);
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CDrawingMesh::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  in.at(1).text(m_Name);
  for (int g = 0; g < 2; ++g) {
    m_Bars[g].clear();
    Adesk::Int32 count = 0;
    if (!in.at(90).int32(count)) break;
    if (count < 0) filer->setFilerStatus(Acad::eInvalidDxfCode);
    for (Adesk::Int32 i = 0; i < count && in.ok() && filer->filerStatus() == Acad::eOk; ++i) {
      VLT_CPtsDiam bar;
      in.at(210).point(bar.m_Pts[0]);
      in.at(210).point(bar.m_Pts[1]);
      in.at(40).real(bar.m_Diam);
      in.at(290).int16Into(bar.m_DoppelStab);
      if (in.ok() && fitsGroup(bar, g)) m_Bars[g].push_back(bar);
    }
  }
  AcGePoint3d low;
  AcGePoint3d high;
  // The second point is read only after the first succeeded, and the old extents stay unless both
  // arrive.
  if (in.at(210).point(low) && in.at(210).point(high)) {
    VLT_ASSERT_STATUS(m_Extents.set(low, high));
  }
  Adesk::Int16 used = 0;
  if (in.at(290).int16(used)) m_Used = used != 0;
  in.at(310).chunk(m_Reserved);
  Adesk::Int32 marker = 0;
  in.at(90).int32(marker);
  return in.status();
}

// Says whether two bars can share one diameter dimension: equal length, diameter and m_DoppelStab,
// wherever they lie.
int equalBar(const VLT_CPtsDiam& a, const VLT_CPtsDiam& b) {
  const double la = a.m_Pts[0].distanceTo(a.m_Pts[1]);
  const double lb = b.m_Pts[0].distanceTo(b.m_Pts[1]);
  return same(la, lb, kMeshTolerance) && same(a.m_Diam, b.m_Diam, GL_EPS) && a.m_DoppelStab == b.m_DoppelStab ? 1 : 0;
}

// Measures from a's first point square to the endless line through b. A dist below GL_EPS means
// not set: it receives the distance and the answer is 1. Otherwise dist is only compared: with
// 0.15 set, a distance of 0.20 returns 0 and dist stays 0.15.
int equalDist(const VLT_CPtsDiam& a, const VLT_CPtsDiam& b, double& dist) {
  const AcGeVector3d along = b.m_Pts[1] - b.m_Pts[0];
  // A zero-length b has no direction, so its point itself serves as the foot.
  AcGePoint3d foot = b.m_Pts[0];
  if (!along.isZeroLength()) {
    const AcGeVector3d u = along.normal();
    foot = b.m_Pts[0] + u * (a.m_Pts[0] - b.m_Pts[0]).dotProduct(u);
  }
  const double s = a.m_Pts[0].distanceTo(foot);
  if (dist < GL_EPS) {
    dist = s;
    return 1;
  }
  return same(dist, s, GL_EPS) ? 1 : 0;
}
