// The structural segmented curve: construction, drawing and its record.
#include "vltstructelem/besegmentedcurve.h"

#include "vltmodulekit/filing.h"
#include "vlt_assert/smartassert.h"

ACRX_DEFINE_MEMBERS_EX(vlt::be::VLT_BESegmentedCurve, L"VLT_BESegmentedCurve", L"VLT_SegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::be::VLT_BESegmentedCurve>, L"VLT_BESEGMENTEDCURVE",
                       L"VLT_OE_LOADER_191")

namespace vlt::be {

VLT_BESegmentedCurve::VLT_BESegmentedCurve() = default;
VLT_BESegmentedCurve::~VLT_BESegmentedCurve() = default;

// The assertion only reports a null mode; the drawing itself is left wholly to the base class.
Adesk::Boolean VLT_BESegmentedCurve::subWorldDraw(AcGiWorldDraw* mode) {
  VLT_ASSERT(mode);
  return VLT_SegmentedCurve::subWorldDraw(mode);
}

void VLT_BESegmentedCurve::describe(vlt::kit::Record<VLT_BESegmentedCurve>& r) {
  using vlt::kit::Item;
  // The order of these calls is the order of the items in the record: version, reserve, end word.
  // VLT_BECurve lists this class as its base and has its own part after this one, so an item added
  // here moves what follows it in the drawing.
  r.subclass(L"VLT_BESegmentedCurve").version(Item::Int32, kVersion, {90, Item::Int32});
  r.field(L"reserve", &VLT_BESegmentedCurve::m_reserved, Item::BinaryChunk, 310);
  r.endWord({static_cast<std::uint32_t>(kMagic), Item::Int32, vlt::kit::EndCheck::Report});
}

VLT_KIT_DEFINE_FILERS(VLT_BESegmentedCurve, VLT_SegmentedCurve);

}  // namespace vlt::be
