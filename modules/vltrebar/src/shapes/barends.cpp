// The bar ends: their constant answers, comparisons, copies, archive form
// and the dimension switches; the couplers' markings and symbols. The
// hooks' geometry is in hookgeometry.cpp.
#include "ge/arc2d.h"
#include "ge/line2d.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltmodulekit/fields.h"
#include "vltrebar/barend.h"
#include "ge/matrix3d.h"
#include "vltrebar/arxinterface.h"
#include "vltrebar/barendadddraw.h"
#include "vltrebar/barendparams.h"

#include <cmath>

namespace {

// The bar-end archives from which a dimension holds its rotation.
constexpr int kDimRotationVersion = 1200;

// The hook direction as filed: 1 for any direction but 0.
int filedDirection(VLT_CBarEnd::HookDir direction) { return direction != 0 ? 1 : 0; }
// Any value but 0 reads as clockwise, the counterpart of filedDirection(). The pair only
// round-trips while counter-clockwise is the enumerator with the value 0.
VLT_CBarEnd::HookDir readDirection(int value) {
  return value != 0 ? VLT_CBarEnd::kHookClockwise : VLT_CBarEnd::kHookCounterClockwise;
}

// The dimension numbered `index` over both ends; a hidden one does not count.
bool countDimension(const VLT_CDimSpec& dimSpec, unsigned int index, unsigned int& counter) {
  // Leaving before the counter moves closes the gap in the numbering: with the start hidden and
  // the end shown, the end has index 0.
  if (!dimSpec.show()) return false;
  const bool hit = index == counter;
  // The counter moves on whether or not this one was hit, so the next end compares against its own
  // number.
  ++counter;
  return hit;
}

}  // namespace

// Dimension switches.

void VLT_CDimSpec::describe(vlt::kit::Fields<VLT_CDimSpec>& f) {
  using vlt::kit::Item;
  f.field(L"show", &VLT_CDimSpec::m_show, Item::Bool);
  f.field(L"offset", &VLT_CDimSpec::m_offset, Item::Vector2d);
  f.field(L"rotation angle", &VLT_CDimSpec::m_rotationAngle, Item::Double).since(kDimRotationVersion);
}

// An archive that offers no item writer gets nothing written, without any error. readData()
// behaves alike and then leaves the switches as they were.
void VLT_CDimSpec::writeData(vlt::serialization::IOutArchive& archive) const {
  if (vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive))
    vlt::kit::partOf<VLT_CDimSpec>().writeItems(*this, *items);
}

// The version decides whether the rotation angle is read, so it has to be that of the archive and
// not the current one.
void VLT_CDimSpec::readData(vlt::serialization::IInArchive& archive, int version) {
  if (vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive))
    vlt::kit::partOf<VLT_CDimSpec>().readItems(*this, *items, version);
}

// Start goes before end with nothing in between to tell them apart, so readData() must keep the
// same order.
void VLT_CDimSpecStartEnd::writeData(vlt::serialization::IOutArchive& archive) const {
  m_dimSpecStart.writeData(archive);
  m_dimSpecEnd.writeData(archive);
}

void VLT_CDimSpecStartEnd::readData(vlt::serialization::IInArchive& archive, int version) {
  m_dimSpecStart.readData(archive, version);
  m_dimSpecEnd.readData(archive, version);
}

// Butt end.

std::unique_ptr<VLT_CBarEnd> VLT_CButtBarEnd::clone() const { return std::make_unique<VLT_CButtBarEnd>(); }

// A butt end holds no data to compare, so being of the same type is enough for equality.
bool VLT_CButtBarEnd::operator==(const VLT_CBarEnd& other) const {
  return dynamic_cast<const VLT_CButtBarEnd*>(&other) != nullptr;
}

bool VLT_CButtBarEnd::operator!=(const VLT_CBarEnd& other) const { return !(*this == other); }

// There is no side to mirror here, so equality seen from the other side is plain equality.
bool VLT_CButtBarEnd::equalOtherside(const VLT_CBarEnd& other) const { return *this == other; }

void VLT_CButtBarEnd::hookParameters(HookDir& direction, double& length) const {
  direction = kHookCounterClockwise;
  length = 0.0;
}

void VLT_CButtBarEnd::couplerParameters(std::wstring& description1, std::wstring& description2,
                                        std::wstring& description3, bool& showLeader) const {
  description1.clear();
  description2.clear();
  description3.clear();
  showLeader = false;
}

void VLT_CButtBarEnd::getDefaultTextValues(const VLT_CPolyAccessor&, AcGePoint3d& position, double& angle) const {
  position = AcGePoint3d::kOrigin;
  angle = 0.0;
}

// Hooks.

void VLT_CHookBarEnd::writeData(vlt::serialization::IOutArchive& archive) const {
  // The direction goes out as an int and ahead of the length. readData() relies on both the type
  // and the order.
  archive & filedDirection(m_hookDir) & m_hookLength;
}

void VLT_CHookBarEnd::readData(vlt::serialization::IInArchive& archive, int) {
  int direction = 0;
  // The direction is read into a local int and converted afterwards, so an unexpected number in
  // the archive still ends up as one of the two enumerators.
  archive & direction & m_hookLength;
  m_hookDir = readDirection(direction);
}

// Calling this twice restores the side. The length stays untouched.
void VLT_CHookBarEnd::switchHookSide() { m_hookDir = m_hookDir == kHookCounterClockwise ? kHookClockwise : kHookCounterClockwise; }

void VLT_CHookBarEnd::hookParameters(HookDir& direction, double& length) const {
  direction = m_hookDir;
  length = m_hookLength;
}

void VLT_CHookBarEnd::couplerParameters(std::wstring& description1, std::wstring& description2,
                                        std::wstring& description3, bool& showLeader) const {
  description1.clear();
  description2.clear();
  description3.clear();
  showLeader = false;
}

void VLT_CHookBarEnd::getDefaultTextValues(const VLT_CPolyAccessor&, AcGePoint3d& position, double& angle) const {
  position = AcGePoint3d::kOrigin;
  angle = 0.0;
}

bool VLT_CHookBarEnd::sameParameters(const VLT_CHookBarEnd& other) const {
  // Directions must match exactly, lengths only within 0.001: 0.1000 and 0.1005 count as the same.
  // Such near-equality does not chain, so it is no basis for sorting or hashing.
  return m_hookDir == other.m_hookDir && std::fabs(m_hookLength - other.m_hookLength) < 0.001;
}

bool VLT_CHookBarEnd::sameParametersInverted(const VLT_CHookBarEnd& other) const {
  // This is the test for a hook seen from the other side: the length is the same but the turning
  // direction is the opposite one.
  return m_hookDir != other.m_hookDir && std::fabs(m_hookLength - other.m_hookLength) < 0.001;
}

std::unique_ptr<VLT_CBarEnd> VLT_CParallelHookBarEnd::clone() const {
  return std::make_unique<VLT_CParallelHookBarEnd>(*this);
}

bool VLT_CParallelHookBarEnd::operator==(const VLT_CBarEnd& other) const {
  const auto* same = dynamic_cast<const VLT_CParallelHookBarEnd*>(&other);
  // The cast comes first, since another kind of bar end has no segment index to compare. A hook of
  // equal size on another segment is a different end.
  return same != nullptr && m_segmentIndex == same->m_segmentIndex && sameParameters(*same);
}

bool VLT_CParallelHookBarEnd::operator!=(const VLT_CBarEnd& other) const { return !(*this == other); }

bool VLT_CParallelHookBarEnd::equalOtherside(const VLT_CBarEnd& other) const {
  const auto* same = dynamic_cast<const VLT_CParallelHookBarEnd*>(&other);
  // Unlike operator==, this ignores the segment index and wants opposite directions, so a hook is
  // never equalOtherside() to itself.
  return same != nullptr && sameParametersInverted(*same);
}

void VLT_CParallelHookBarEnd::writeData(vlt::serialization::IOutArchive& archive) const {
  // The base part has to come first, because readData() lets the base consume its direction and
  // length before it reads the index.
  VLT_CHookBarEnd::writeData(archive);
  archive & static_cast<unsigned int>(m_segmentIndex);
}

void VLT_CParallelHookBarEnd::readData(vlt::serialization::IInArchive& archive, int version) {
  VLT_CHookBarEnd::readData(archive, version);
  // The index passes through an unsigned int, the type writeData() files, whatever type the member
  // has. It starts from the present value.
  unsigned int index = m_segmentIndex;
  archive & index;
  m_segmentIndex = index;
}

// Couplers.

VLT_CCouplerBarEnd::VLT_CCouplerBarEnd(std::wstring description1, std::wstring description2,
                                       std::wstring description3, bool showLeader, std::wstring blockName)
    : m_description1(std::move(description1)),
      m_description2(std::move(description2)),
      m_description3(std::move(description3)),
      m_showLeader(showLeader),
      m_blockName(std::move(blockName)) {}

// The copy leaves out m_blockId. It therefore looks its block up again by name at its first
// drawing, in the database of the parameters it is then given, and carries no id over from the
// source.
VLT_CCouplerBarEnd::VLT_CCouplerBarEnd(const VLT_CCouplerBarEnd& other)
    : VLT_CBarEnd(other),
      m_description1(other.m_description1),
      m_description2(other.m_description2),
      m_description3(other.m_description3),
      m_showLeader(other.m_showLeader),
      m_blockName(other.m_blockName) {}

void VLT_CCouplerBarEnd::writeData(vlt::serialization::IOutArchive& archive) const {
  // The order here is the archive format and is repeated in readData(). The block is filed by
  // name; its id is not filed.
  archive & m_description1 & m_description2 & m_description3 & m_showLeader & m_blockName;
}

void VLT_CCouplerBarEnd::readData(vlt::serialization::IInArchive& archive, int) {
  archive & m_description1 & m_description2 & m_description3 & m_showLeader & m_blockName;
}

// Only the length is answered; the direction keeps whatever the caller put there, so it should be
// initialized before the call.
void VLT_CCouplerBarEnd::hookParameters(HookDir&, double& length) const { length = 0.0; }

void VLT_CCouplerBarEnd::couplerParameters(std::wstring& description1, std::wstring& description2,
                                           std::wstring& description3, bool& showLeader) const {
  description1 = m_description1;
  description2 = m_description2;
  description3 = m_description3;
  showLeader = m_showLeader;
}

// Couplers that differ only in the third description or in the leader switch count as the same.
bool VLT_CCouplerBarEnd::sameParameters(const VLT_CCouplerBarEnd& other) const {
  return m_description1 == other.m_description1 && m_description2 == other.m_description2 &&
         m_blockName == other.m_blockName;
}

// Gives the bar end and the unit direction from there into the bar. The end is the start of
// segment 0, so the accessor must present the polyline with this end first.
void VLT_CCouplerBarEnd::barDirection(const VLT_CPolyAccessor& poly, AcGePoint2d& end, AcGeVector2d& t) {
  AcGePoint2d next;
  double bulge = 0.0;
  poly.segment(0, end, next, bulge);
  t = next - end;
  // A bulge is the tangent of a quarter of the arc's angle, so 0.05 is an arc of about 11.5
  // degrees, whose tangent leaves the chord by less than 6. Flatter arcs keep the chord.
  if (std::fabs(bulge) > 0.05) {
    const AcGeCircArc2d arc(end, next, bulge);
    AcGeLine2d tangent;
    if (arc.tangent(end, tangent)) {
      // Into the bar, as the chord.
      const AcGeVector2d along = tangent.direction();
      t = along.dotProduct(t) < 0.0 ? -along : along;
    } else {
      // After the report t still holds the chord, so the caller gets a usable direction.
      VLT_ASSERT(!"0==1");
    }
  }
  // Two coinciding points leave t at zero length, which callers have to expect; normalizing it
  // would fail.
  if (!t.isZeroLength()) t.normalize();
}

void VLT_CCouplerBarEnd::getDefaultTextValues(const VLT_CPolyAccessor& poly, AcGePoint3d& position,
                                              double& angle) const {
  AcGePoint2d end;
  AcGeVector2d t;
  barDirection(poly, end, t);
  position = poly.convertTo3d(end);
  const AcGeVector3d direction = poly.convertTo3d(t);
  // The angle is measured from the x axis about the z axis, so a bar that starts along y gives
  // half of pi.
  angle = AcGeVector3d::kXAxis.angleTo(direction, AcGeVector3d::kZAxis);
}

void VLT_CCouplerBarEnd::addMarking(const VLT_CPolyAccessor& poly, const AcGePoint2d& anchor, const AcGeVector2d& t,
                                    const VLT_CBarEndParameters& params, VLT_CBarEndAddDraw& addDraw,
                                    const VLT_CDimSpec& dimSpec) const {
  // n is t turned a quarter counter-clockwise. Together they form the frame in which the
  // dimension's offset is kept, the one moveDim() uses as well.
  const AcGeVector2d n(-t.y, t.x);
  const AcGeVector3d direction = poly.convertTo3d(0.1 * t);
  const AcGeVector3d side = poly.convertTo3d(0.1 * n);
  const AcGeVector2d offset = dimSpec.offset();
  // With the anchor at (5, 0), t along x and an offset of (0.2, 0.1) the text goes to (5.2, 0.1).
  // A zero n is used as it is, since it cannot be normalized.
  const AcGePoint2d position = anchor + offset.x * t + offset.y * (n.isZeroLength() ? n : n.normal());
  AcGePoint3d target = poly.convertTo3d(anchor);
  addDraw.createCouplerMarking(poly.convertTo3d(position), direction, poly.normal(), side,
                               m_description1 + L"|" + m_description2, target, m_showLeader,
                               dimSpec.rotationAngle());
  // The id is looked up once and kept, although the method is const. A name that was not found is
  // tried again at the next drawing.
  if (!m_blockId.isValid()) m_blockId = VeltCADBArxInterface::getBlockId(m_blockName, params.getDatabase());
  // This check comes after the marking, so a coupler without a valid block still gets its text.
  if (!m_blockId.isValid()) return;
  // The block's x axis out of the bar, its insertion point the bar end.
  const double angle = AcGeVector3d::kXAxis.angleTo(direction, AcGeVector3d::kZAxis) + 3.141592653589793;
  // The right-hand factor acts first: the block is moved to the target and then turned about it.
  // Swapped, the rotation would carry the insertion point away from the bar end.
  const AcGeMatrix3d transform = AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, target) *
                                 AcGeMatrix3d::translation(target - AcGePoint3d::kOrigin);
  addDraw.createSymbolFromABlock(m_blockId, transform, classname());
}

void VLT_CCouplerBarEnd::addToPolySchematic(VLT_CPolyChanger& poly, double, double,
                                            const VLT_CBarEndParameters& params, const VLT_CPolyAccessor&, double,
                                            bool, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                                            HookVariants) const {
  // A coupler leaves the polyline itself unchanged and contributes only markings, so without a
  // receiver there is nothing to do.
  if (addDraw == nullptr) return;
  AcGePoint2d end;
  AcGeVector2d t;
  barDirection(poly, end, t);
  addMarking(poly, end, t, params, *addDraw, dimSpec);
}

void VLT_CCouplerBarEnd::addToPolyRounded(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                          const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other,
                                          double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                          const VLT_CDimSpec& dimSpec, HookVariants variant) const {
  // A coupler adds no bend that could be rounded, so both forms look the same.
  addToPolySchematic(poly, diameter, realDiameter, params, other, scale, flip, addDraw, dimSpec, variant);
}

void VLT_CCouplerBarEnd::addToPolyOutline(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double, double,
                                          const VLT_CBarEndParameters& params, const VLT_CPolyAccessor&, double,
                                          bool, VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                                          HookVariants) const {
  if (addDraw == nullptr) return;
  AcGePoint2d end;
  AcGeVector2d t;
  barDirection(poly1, end, t);
  const AcGePoint2d v1 = poly1.vertex(0);
  const AcGePoint2d v2 = poly2.vertex(0);
  // The marking sits on the bar's axis, halfway between the starts of the two outlines: y values
  // of 0.01 and -0.01 give 0. Both polylines must therefore start at the same bar end.
  const AcGePoint2d middle((v1.x + v2.x) / 2.0, (v1.y + v2.y) / 2.0);
  addMarking(poly1, middle, t, params, *addDraw, dimSpec);
}

void VLT_CCouplerBarEnd::moveDim(VLT_CDimSpec& dimSpec, unsigned int index, unsigned int& counter,
                                 const AcGeVector2d& displacement, const VLT_CPolyAccessor& poly,
                                 const VLT_CBarEndParameters&, double, double, double, bool) const {
  // The call has a side effect: it advances the shared counter for a shown dimension. Both ends
  // must be visited in the order of the numbering, with one counter.
  if (!countDimension(dimSpec, index, counter)) return;
  AcGePoint2d end;
  AcGeVector2d t;
  barDirection(poly, end, t);
  const AcGeVector2d n(-t.y, t.x);
  // The displacement is split into its parts along and across the bar, as addMarking() puts them
  // together again. For a bar along y, a move by (0, 0.2) becomes (0.2, 0).
  dimSpec.move(AcGeVector2d(displacement.dotProduct(t), displacement.dotProduct(n)));
}
