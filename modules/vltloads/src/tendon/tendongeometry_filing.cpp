// The tendon geometry's record, described once: the version before the
// segmented curve entity's record, the number, the positions (records of
// versions 1 to 4 of their own), the stressing technique, the flags, the
// reserved byte and the end marker (a wrong one reported and read all the
// same); DXF holds the binary record after the version.
#include "filing/loadrecord.h"
#include "vltloads/freeload.h"
#include "vltloads/tendongeometry.h"
#include "vltmodulekit/filing.h"

namespace vlt {

void VLT_TendonGeometry::PointOnGeometry::describe(vlt::kit::Fields<PointOnGeometry>& f) {
  using vlt::kit::Item;
  using P = PointOnGeometry;
  f.version(Item::Int32, kPositionVersion, {90, Item::Int32}, VLT_CFreeLoad::kAppName);
  f.field(L"distance", &P::m_position, Item::Double, 40);
  f.field(L"type", &P::m_type, Item::Int32, 91).reportsFrom(PT_LAST, {"type < PT_LAST"});
  f.field(L"alignment", &P::m_alignment, Item::Int32, 92).reportsFrom(PA_LAST, {"tmp < PA_LAST"});
  f.field(L"value", &P::m_value, Item::Double, 41);
  f.field(L"flags", &P::m_flags, Item::Int32, 93).since(3);
  f.field(L"source", &P::m_sourceId, Item::SoftPointer, 330).since(4);
  f.word(L"end marker", {static_cast<std::uint32_t>(kPositionMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

void VLT_TendonGeometry::describe(vlt::kit::Record<VLT_TendonGeometry>& r) {
  using vlt::kit::Item;
  using T = VLT_TendonGeometry;
  vlt::loads::tendonRecord<T>(r, L"VLT_TendonGeometry", kVersion, [](T& t) { t.becomeEmptyTendon(); });
  // A newer record leaves the block empty.
  r.beforeRead([](T& t) { t.m_stressingTechnique.clear(); });
  r.field(L"number", &T::m_number, Item::Int32, 90);
  r.list(L"positions", &T::m_positions, {Item::Int32, {90, Item::Int32}});
  r.block(L"stressing technique", &T::m_stressingTechnique, {Item::UInt32, {91, Item::UInt32}});
  r.field(L"geometry flags", &T::m_geometryFlags, Item::Int32, 90);
  r.field(L"reserve", &T::reserved_, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

void VLT_TendonGeometry::becomeEmptyTendon() {
  m_number = 0;
  m_stressingTechnique.clear();
  m_geometryFlags = 1;
  vlt::seg::clearList(m_positions);
  createDefaultPositions();
}

VLT_KIT_DEFINE_FILERS(VLT_TendonGeometry, SegmentedCurveEntity);

}  // namespace vlt
