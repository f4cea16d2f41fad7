// The tendon geometry: number, stressing technique, flags and positions,
// the editing that needs the editor application, clones and moved-element
// registrations.
#include "vltloads/tendongeometry.h"

#include "com/guid.h"
#include "db/dbgrip.h"
#include "report.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/movedelements.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cmath>
#include <cstring>

ACRX_DEFINE_MEMBERS_EX(vlt::VLT_TendonGeometry, L"VLT_TendonGeometry", L"SegmentedCurveEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::VLT_TendonGeometry>, L"VLT_TENDONGEOMETRY",
                       L"VLT_OE_LOADER_191")

namespace vlt {

// Hook to the editor application. While it is null, setNumber and subErase refuse, transforms and
// grip moves change nothing but still return eOk, and the point form of the grip query adds no
// points.
VLT_TendonGeometryArx* VLT_TendonGeometry::ms_protocolExtension = nullptr;

namespace {

// kEps compares distances along the curve; two positions closer than this count as the same one.
// kFieldTol compares field numbers, which are counts with a fraction and not lengths.
constexpr double kEps = VLT_TendonGeometry::kDistanceEps;
constexpr double kFieldTol = 2.220446049250313e-10;

// A filter every flags word passes.
struct AnyFlags : VLT_TendonGeometry::FlagFilterBase {
  bool test(Adesk::Int32) const override { return true; }
};

// PT_LAST is no real type but a wildcard here: asking for it accepts positions of every type and
// leaves the choice to the flag filter.
bool typeMatches(VLT_TendonGeometry::PointType wanted, VLT_TendonGeometry::PointType type) {
  return wanted == VLT_TendonGeometry::PT_LAST || wanted == type;
}

}  // namespace

VLT_TendonGeometry::VLT_TendonGeometry() : ElementBase(static_cast<AcDbObject&>(*this)) {
  createDefaultPositions();
}

VLT_TendonGeometry::~VLT_TendonGeometry() = default;

// Registers the tendon with its database's list of moved elements. A tendon with a null id has no
// database to look that list up in, so it is skipped.
void VLT_TendonGeometry::addToMoved() const {
  const AcDbObjectId id = objectId();
  if (id.isNull()) return;
  vlt::MovedElements::instance(id.database()).add(id, isA());
}

// Stores the number directly, without the request that setNumber hands to the extension.
Acad::ErrorStatus VLT_TendonGeometryArx::storeNumber(VLT_TendonGeometry* entity, long number) {
  if (entity == nullptr) return Acad::eNullEntityPointer;
  entity->assertWriteEnabled();
  entity->m_number = number;
  return Acad::eOk;
}

long VLT_TendonGeometry::getNumber() const {
  assertReadEnabled();
  return m_number;
}

Acad::ErrorStatus VLT_TendonGeometry::setNumber(long number) {
  if (ms_protocolExtension == nullptr) return Acad::eNotImplementedYet;
  return ms_protocolExtension->setNumberRequest(this, number);
}

double VLT_TendonGeometry::getLength() const {
  assertReadEnabled();
  return curve_.length();
}

// The check keeps first() from being called on an empty curve. The origin returned then looks the
// same as a real start point at the origin.
AcGePoint3d VLT_TendonGeometry::startPoint() const {
  return curve_.empty() ? AcGePoint3d::kOrigin : curve_.first()->startPoint();
}

AcGePoint3d VLT_TendonGeometry::endPoint() const {
  return curve_.empty() ? AcGePoint3d::kOrigin : curve_.last()->endPoint();
}

bool VLT_TendonGeometry::autoDetectPositions() const {
  assertReadEnabled();
  return (m_geometryFlags & 1) != 0;
}

// While undo or redo is running the flag is left as it is, but a tendon that has the flag set is
// still registered as moved.
void VLT_TendonGeometry::setAutoDetectPositions(bool on) {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) {
    acdb_assertWriteEnabled();
    // Only bit 0 changes and the other bits are kept: flags of 6 become 7 when switched on, and 7
    // becomes 6 when switched off.
    m_geometryFlags = on ? (m_geometryFlags | 1) : (m_geometryFlags & ~1);
  }
  if ((m_geometryFlags & 1) != 0) addToMoved();
}

const vlt::Blob& VLT_TendonGeometry::getStressingTechnique() const {
  assertReadEnabled();
  // The third 32-bit word of the block is the tendon number; a shorter
  // block has no room for it and stays as it is.
  if (m_stressingTechnique.size() >= 12) {
    // The number is written on each call, so the block agrees with m_number even after the number
    // has changed. Bytes 8 to 11 take it lowest byte first: 258 is stored as 2, 1, 0, 0.
    const auto n = static_cast<std::uint32_t>(static_cast<Adesk::Int32>(m_number));
    std::uint8_t* bytes = m_stressingTechnique.data();
    for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<std::uint8_t>(n >> (8 * i));
  }
  return m_stressingTechnique;
}

void VLT_TendonGeometry::setStressingTechnique(const vlt::Blob& block) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  assertWriteEnabled();
  // The getter returns a reference to this very member, so a caller may pass the same block back;
  // then there is nothing to copy.
  if (&block != &m_stressingTechnique) m_stressingTechnique = block;
}

Adesk::Int32 VLT_TendonGeometry::geometryFlags() const {
  assertReadEnabled();
  return m_geometryFlags;
}

// Tests closeness on both sides of each end, so a distance well before the start or well past the
// end gives false.
bool VLT_TendonGeometry::isStartOrEnd(double distance) const {
  return std::fabs(distance) < kEps || std::fabs(distance - curve_.length()) < kEps;
}

void VLT_TendonGeometry::addPositionAt(const PointOnGeometry& position) {
  assertWriteEnabled();
  setPositionAt(position);
}

// Keeps m_positions sorted by distance, with no two entries closer than kEps; the lookups and
// field calculations rely on this. With entries at 0, 5 and 10, a new one at 5 replaces the old
// one, and a new one at 7 goes in before 10.
void VLT_TendonGeometry::setPositionAt(const PointOnGeometry& pt) {
  assertWriteEnabled();
  VLT_ASSERT(pt.m_type < PT_LAST)(static_cast<int>(pt.m_type));
  // Works on a copy because the flags may change, and because pt could refer to an element of
  // m_positions that the erase below would overwrite.
  PointOnGeometry thePt = pt;
  // A position at either end carries PF_AUTO whatever the caller passed.
  if (isStartOrEnd(thePt.m_position)) {
    VLT_ASSERT(thePt.m_flags & PF_AUTO);
    thePt.m_flags |= PF_AUTO;
  }
  const double d = thePt.m_position;
  vlt::seg::eraseToEnd(m_positions, std::remove_if(m_positions.begin(), m_positions.end(), [&](const PointOnGeometry& p) {
                         return std::fabs(p.m_position - d) < kEps;
                       }));
  // If no entry lies further along, find_if returns end() and the new position becomes the last.
  const auto at = std::find_if(m_positions.begin(), m_positions.end(),
                               [&](const PointOnGeometry& p) { return p.m_position - d > kEps; });
  m_positions.insert(at, thePt);
}

void VLT_TendonGeometry::removePositionAt(double distance) {
  assertWriteEnabled();
  // These tests are one-sided, unlike the function isStartOrEnd: distances before the start or
  // beyond the end are refused as well.
  const bool isStartOrEnd = distance < kEps || distance > curve_.length() - kEps;
  VLT_ASSERT_MSG(!isStartOrEnd, "cannot remove start and end positions")(distance);
  if (isStartOrEnd) return;
  const auto it = getPositionIteratorAt(distance);
  if (it != m_positions.end()) m_positions.erase(it);
}

// Start and end positions survive whatever type and filter are given, so this cannot strip the
// curve of its ends.
void VLT_TendonGeometry::removePositions(PointType type, const FlagFilterBase& predicate) {
  assertWriteEnabled();
  VLT_ASSERT(type <= PT_LAST)(static_cast<int>(type));
  vlt::seg::eraseToEnd(m_positions, std::remove_if(m_positions.begin(), m_positions.end(), [&](const PointOnGeometry& p) {
                         return !isStartOrEnd(p.m_position) && typeMatches(type, p.m_type) && predicate.test(p.m_flags);
                       }));
}

void VLT_TendonGeometry::removeAllPositions() {
  assertWriteEnabled();
  vlt::seg::clearList(m_positions);
  createDefaultPositions();
}

// Adds the start position and, on a curve longer than kEps, the end position. On a shorter curve
// setPositionAt would take the second for the first and replace it. Existing entries are not
// cleared here, so callers that want only the defaults empty the list first.
void VLT_TendonGeometry::createDefaultPositions() {
  assertReadEnabled();
  const double length = curve_.length();
  setPositionAt(PointOnGeometry{});
  if (length > kEps) {
    PointOnGeometry end;
    end.m_position = length;
    setPositionAt(end);
  }
}

void VLT_TendonGeometry::clearSourceIdForStartAndEndPoints() {
  assertWriteEnabled();
  // front() and back() need a non-empty list. With a single position both name the same element,
  // which is simply cleared twice.
  if (m_positions.empty()) return;
  m_positions.front().m_sourceId = AcDbObjectId();
  m_positions.back().m_sourceId = AcDbObjectId();
}

// Appends to out without clearing it; the result counts only the positions added by this call.
unsigned VLT_TendonGeometry::getPositions(std::vector<PointOnGeometry>& out, PointType type,
                                          const FlagFilterBase& predicate) const {
  assertReadEnabled();
  unsigned n = 0;
  for (const PointOnGeometry& p : m_positions) {
    if (!typeMatches(type, p.m_type) || !predicate.test(p.m_flags)) continue;
    out.push_back(p);
    ++n;
  }
  return n;
}

std::vector<double> VLT_TendonGeometry::getPositionParams(PointType type, const FlagFilterBase& predicate) const {
  assertReadEnabled();
  std::vector<double> params;
  for (const PointOnGeometry& p : m_positions)
    if (typeMatches(type, p.m_type) && predicate.test(p.m_flags)) params.push_back(p.m_position);
  return params;
}

// When nothing lies within kEps the second member is just a default position, so callers must
// check the flag before using it.
std::pair<bool, VLT_TendonGeometry::PointOnGeometry> VLT_TendonGeometry::getPositionAt(double distance) const {
  const auto it = getConstPositionIteratorAt(distance);
  if (it == m_positions.end()) return {false, PointOnGeometry{}};
  return {true, *it};
}

VLT_TendonGeometry::Positions::iterator VLT_TendonGeometry::getPositionIteratorAt(double distance) {
  assertReadEnabled();
  return std::find_if(m_positions.begin(), m_positions.end(),
                      [&](const PointOnGeometry& p) { return std::fabs(p.m_position - distance) < kEps; });
}

VLT_TendonGeometry::Positions::const_iterator VLT_TendonGeometry::getConstPositionIteratorAt(double distance) const {
  assertReadEnabled();
  return std::find_if(m_positions.begin(), m_positions.end(),
                      [&](const PointOnGeometry& p) { return std::fabs(p.m_position - distance) < kEps; });
}

// ---- field positions ----

double VLT_TendonGeometry::getPositionForFieldPosition(double fs) const {
  // Field positions number the PT_HP positions from 1, with fractions for the stretch between two
  // of them. With PT_HP at 0, 10 and 30, an fs of 2.5 stops at the third and gives 10 + 0.5 * 20 =
  // 20. A value beyond the last PT_HP gives -1.
  assertReadEnabled();
  VLT_ASSERT(fs >= 1.)(fs);
  int count = 0;
  const PointOnGeometry* lastHP = nullptr;
  for (auto it = m_positions.begin(); it != m_positions.end(); ++it) {
    if (it->m_type != PT_HP) continue;
    ++count;
    // Whole numbers are matched with a tolerance first, so 1.0 needs no preceding PT_HP and
    // rounding noise does not push the search on to the next one.
    if (std::fabs(count - fs) < kFieldTol) return it->m_position;
    if (count > fs) {
      VLT_ASSERT(it != m_positions.begin());
      VLT_ASSERT(lastHP != nullptr);
      if (lastHP == nullptr) return -1.0;
      // Inside the field that ends here, linear in the distance.
      return lastHP->m_position + (fs - (count - 1)) * (it->m_position - lastHP->m_position);
    }
    lastHP = &*it;
  }
  return -1.0;
}

// The inverse of getPositionForFieldPosition: with PT_HP at 0, 10 and 30, a distance of 20 has
// passed two of them and gives 2 + 10 / 20 = 2.5.
double VLT_TendonGeometry::getFieldPositionAt(double s) const {
  assertReadEnabled();
  VLT_ASSERT(s >= 0.)(s);
  // The start counts as 1.0 even when the position there is not a PT_HP.
  if (std::fabs(s) < kEps) return 1.0;
  int count = 0;
  const PointOnGeometry* lastHP = nullptr;
  for (const PointOnGeometry& p : m_positions) {
    if (p.m_type != PT_HP) continue;
    if (std::fabs(p.m_position - s) < kEps) return count + 1.0;
    if (p.m_position > s) {
      // Before the first PT_HP there is no field to interpolate in, so the result stays at 1.0.
      if (lastHP == nullptr) return count + 1.0;
      const double width = p.m_position - lastHP->m_position;
      return count + (width > 0.0 ? (s - lastHP->m_position) / width : 0.0);
    }
    ++count;
    lastHP = &p;
  }
  // Past the last PT_HP the result stays at their count, which is 0 if there are none.
  return count;
}

// Here the fields are the curve's segments, whatever positions are set. With segments of length 4
// and 8, a g of 2.25 means a quarter into the second: 4 + 0.25 * 8 = 6.
double VLT_TendonGeometry::getPositionForGeometricalFieldPosition(double g) const {
  assertReadEnabled();
  const double k = std::floor(g);
  const double fraction = g - k;
  const long seg = static_cast<long>(k) - 1;
  const long size = static_cast<long>(curve_.size());
  // The last segment's end has field position count + 1; a fraction beyond
  // it lies past the curve.
  const bool inside = seg >= 0 && (seg < size || (seg == size && fraction <= kFieldTol));
  VLT_ASSERT(seg >= 0 && seg <= curve_.size())(seg)(curve_.size())(g);
  if (!inside) {
    if (seg == size) VLT_REPORT("seg < curve_.size()").addValue(g, "g");
    return -1.0;
  }
  double distance = 0.0;
  for (long i = 0; i < seg; ++i) distance += curve_.segments()[static_cast<std::size_t>(i)]->length();
  // At the very end of the curve seg equals size and the fraction is within the tolerance, so this
  // condition also prevents indexing past the last segment.
  if (fraction > kFieldTol) distance += fraction * curve_.segments()[static_cast<std::size_t>(seg)]->length();
  return distance;
}

double VLT_TendonGeometry::getGeometricalFieldPositionAt(double s) const {
  assertReadEnabled();
  VLT_ASSERT(!curve_.empty());
  if (curve_.empty()) return -1.0;
  const double L = curve_.length();
  VLT_ASSERT(s >= 0. && s <= L)(s)(L);
  // The end is answered before the loop because rounding in the repeated subtraction could leave a
  // tiny rest after the last segment and fall through to -1.
  if (std::fabs(L - s) < kEps) return curve_.size() + 1.0;
  double rem = s;
  for (unsigned i = 0; i < curve_.size(); ++i) {
    const double len = curve_.segments()[i]->length();
    // With segments of length 4 and 8, a distance of 6 leaves 2 in the second and gives 2 + 2 / 8
    // = 2.25. A distance on a joint is taken as the end of the earlier segment, which has the same
    // number as the start of the next.
    if (rem - len <= 0.0) return i + 1.0 + (len > 0.0 ? rem / len : 0.0);
    rem -= len;
  }
  return -1.0;
}

// ---- curve edits ----

bool VLT_TendonGeometry::fromSegments(const vlt::segmentizer::CurveSegments& list) {
  assertWriteEnabled();
  // The old distances belong to the old curve, so all positions go, including those a user set.
  // The defaults come after the base call because they need the new length, and they are created
  // even when it returns false.
  vlt::seg::clearList(m_positions);
  const bool result = SegmentedCurveEntity::fromSegments(list);
  createDefaultPositions();
  return result;
}

void VLT_TendonGeometry::invert() {
  assertWriteEnabled();
  assertReadEnabled();
  // Each distance is mirrored about the curve's length: on a length of 10, a position at 3 moves
  // to 7. Mirroring turns the order around, so the list is reversed afterwards to be ascending
  // again.
  const double length = curve_.length();
  SegmentedCurveEntity::invert();
  for (PointOnGeometry& p : m_positions) p.m_position = length - p.m_position;
  std::reverse(m_positions.begin(), m_positions.end());
}

// ---- host operations ----

Acad::ErrorStatus VLT_TendonGeometry::subOpen(AcDb::OpenMode mode) { return AcDbEntity::subOpen(mode); }
Acad::ErrorStatus VLT_TendonGeometry::subClose() { return AcDbEntity::subClose(); }

Acad::ErrorStatus VLT_TendonGeometry::subErase(Adesk::Boolean erasing) {
  if (ms_protocolExtension == nullptr) return Acad::eNotApplicable;
  const Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
  VLT_ASSERT_STATUS(es);
  // The plug-ins and the editor hear of an erase only when it goes ahead.
  if (es != Acad::eOk) return es;
  // The host uses this one call for both erasing and restoring; the argument tells which, and the
  // extension gets a separate notice for each.
  triggerOnErase(erasing != Adesk::kFalse);
  if (erasing) {
    ms_protocolExtension->onErasedNotice(this);
  } else {
    ms_protocolExtension->onUnerasedNotice(this);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonGeometry::subGetClassID(GUID* id) const {
  // {0649713B-5EA5-4071-B7E9-6E06F9BEF05F}
  static const GUID kClassId = {0x0649713B, 0x5EA5, 0x4071, {0xB7, 0xE9, 0x6E, 0x06, 0xF9, 0xBE, 0xF0, 0x5F}};
  if (ms_protocolExtension != nullptr && id != nullptr) *id = kClassId;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonGeometry::subTransformBy(const AcGeMatrix3d& matrix) {
  if (ms_protocolExtension == nullptr) return Acad::eOk;
  addToMoved();
  // The triggers and the curve share this copy, so a change the first trigger makes to it would
  // reach the curve and the second trigger too.
  AcGeMatrix3d xform = matrix;
  triggerOnPreTransform(xform);
  const Acad::ErrorStatus es = SegmentedCurveEntity::subTransformBy(xform);
  triggerOnPostTransform(xform);
  return es;
}

Acad::ErrorStatus VLT_TendonGeometry::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                       const int gripSize, const AcGeVector3d& curViewDir,
                                                       const int bitflags) const {
  assertReadEnabled();
  if (ms_protocolExtension == nullptr) return Acad::eNotImplementedYet;
  return AcDbEntity::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

Acad::ErrorStatus VLT_TendonGeometry::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                                       AcDbIntArray& geomIds) const {
  if (ms_protocolExtension == nullptr) return Acad::eOk;
  // The curve's grips come first, followed by one for each position away from the ends, in list
  // order. subMoveGripPointsAt depends on exactly this order to trace an index back to its
  // position.
  VLT_ASSERT_STATUS(SegmentedCurveEntity::subGetGripPoints(points, osnapModes, geomIds));
  const AcGePoint3d start = startPoint(), end = endPoint();
  for (const PointOnGeometry& p : m_positions) {
    const auto [found, point] = curve_.getPointForDist(p.m_position);
    const AcGePoint3d at = found ? point : AcGePoint3d::kOrigin;
    if (!at.isEqualTo(start) && !at.isEqualTo(end)) points.append(at);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonGeometry::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (ms_protocolExtension == nullptr) return Acad::eOk;
  addToMoved();
  // Rebuilds the numbering of the point form of subGetGripPoints. If the curve has 4 grips,
  // indices 0 to 3 belong to it and index 5 is the second entry of gripped.
  AcGePoint3dArray curveGrips;
  AcDbIntArray modes, ids;
  SegmentedCurveEntity::subGetGripPoints(curveGrips, modes, ids);
  const int n = curveGrips.length();
  const AcGePoint3d start = startPoint(), end = endPoint();
  // The positions with a grip of their own, in the point form's order.
  std::vector<std::size_t> gripped;
  for (std::size_t i = 0; i < m_positions.size(); ++i) {
    const auto [found, point] = curve_.getPointForDist(m_positions[i].m_position);
    const AcGePoint3d at = found ? point : AcGePoint3d::kOrigin;
    if (!at.isEqualTo(start) && !at.isEqualTo(end)) gripped.push_back(i);
  }
  // The curve's grips move once for all of them (the curve entity takes
  // the whole list).
  bool curveMoved = false;
  for (int k = 0; k < indices.length(); ++k) {
    const int index = indices[k];
    if (index < n) {
      if (curveMoved) continue;
      curveMoved = true;
      SegmentedCurveEntity::subMoveGripPointsAt(indices, offset);
      if (m_positions.empty()) continue;
      const double length = curve_.length();
      // The end position is set aside so that it keeps its type and other data while positions at
      // or past the new end are dropped. With 0, 4, 9 and 12 and a new length of 8, the 9 is
      // erased and the 12 returns at 8.
      PointOnGeometry last = m_positions.back();
      m_positions.pop_back();
      for (auto it = m_positions.begin(); it != m_positions.end();) {
        if (it != m_positions.begin() && !(it->m_position < length - kEps)) it = m_positions.erase(it);
        else ++it;
      }
      last.m_position = length;
      m_positions.push_back(last);
    } else if (static_cast<std::size_t>(index - n) < gripped.size()) {
      PointOnGeometry& p = m_positions[gripped[static_cast<std::size_t>(index - n)]];
      const auto [found, point] = curve_.getPointForDist(p.m_position);
      const AcGePoint3d moved = (found ? point : AcGePoint3d::kOrigin) + offset;
      // The position moves only if the shifted point has a distance on the curve; otherwise it
      // keeps its old one.
      if (const auto [on, dist] = curve_.getDistForPoint(moved); on) p.m_position = dist;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonGeometry::afterClone(const SegmentedCurveEntity& source) {
  addToMoved();
  // PT_HP positions that pass the PF_AUTO filter are not carried into the clone, except those at
  // the two ends.
  removePositions(PT_HP, FlagFilter<PartialMatch>(PF_AUTO));
  if (const auto* tendon = VLT_TendonGeometry::cast(&source); tendon != nullptr && tendon != this)
    m_stressingTechnique = tendon->m_stressingTechnique;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_TendonGeometry::onPostDeepClone(const SegmentedCurveEntity& source) { return afterClone(source); }
Acad::ErrorStatus VLT_TendonGeometry::onPostWblockClone(const SegmentedCurveEntity& source) {
  return afterClone(source);
}

void VLT_TendonGeometry::onPostClone() {
  if (ms_protocolExtension != nullptr) ms_protocolExtension->onClonedNotice(this);
}

}  // namespace vlt
