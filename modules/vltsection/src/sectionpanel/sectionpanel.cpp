// The section panel: construction, the variable-thickness text, the
// reversal of its record, its band and section drawing, highlight, erase and
// the post-clone notice.
#include "vltsection/sectionpanel.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "common/bandthickness.h"
#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"

// Builds panels from two end points or an existing curve, draws them, and keeps their byte record
// in step when the line is turned round. The constructors pass geometry to SectionLineElement and
// the record to setBlob. From then on m_ckBlob is the shared state: the band drawing takes its
// thickness from it, the label takes a number from it, and onReversed rewrites it. subWorldDraw
// draws the band, then subViewportDraw adds the section drawing. That step and saveAs both ask
// sectionView for their settings, so screen and proxy graphics follow the same ones.
ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionPanel, L"VLT_CKsectionPanel", L"VLT_SegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKsectionPanel>, L"VLT_CK_SECTION_PANEL",
                       L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionPanel, VLT_CKsectionPanel_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKsectionPanel)

namespace {

// The switch of the visual settings that shows the panels' names.
constexpr unsigned kPanelShowNames = 204;

// The words of the record that reversal exchanges.
constexpr std::uint32_t kFlagsWord = 2;
// Word 9 changes places with word 10, and word 19 with word 20. Words are four bytes wide, so the
// last one ends at byte 84, which kRecordSize has to cover.
constexpr std::pair<std::uint32_t, std::uint32_t> kSwappedFloats[] = {{9, 10}, {19, 20}};
// The start/end bit pairs of the flags word.
constexpr std::pair<std::int32_t, std::int32_t> kSwappedBits[] = {{2, 4}, {8, 16}, {256, 512}};

// Words count from 0, so word 2 starts at byte 8. Going through memcpy avoids a misaligned or
// wrongly typed read. There is no bounds check: the caller's record must hold at least 4 * word +
// 4 bytes.
std::int32_t wordOf(const vlt::Blob& record, std::uint32_t word) {
  std::int32_t value = 0;
  std::memcpy(&value, record.data() + 4 * word, sizeof value);
  return value;
}

}  // namespace

VLT_CKsectionPanel::VLT_CKsectionPanel() = default;

VLT_CKsectionPanel::VLT_CKsectionPanel(const AcGePoint3d& start, const AcGePoint3d& end, double thickness)
    : SectionLineElement(start, end, thickness) {}

VLT_CKsectionPanel::VLT_CKsectionPanel(const vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end,
                                       double thickness)
    : VLT_CKsectionPanel(start, end, thickness) {
  setBlob(record);
}

VLT_CKsectionPanel::VLT_CKsectionPanel(const vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end,
                                       double thickness, const int& stageBirth, const int& stageDeath)
    : VLT_CKsectionPanel(start, end, thickness) {
  m_nConstructionStageBirth = stageBirth;
  m_nConstructionStageDeath = stageDeath;
  setBlob(record);
}

VLT_CKsectionPanel::VLT_CKsectionPanel(AcDbObjectId curve) : SectionLineElement(curve) {}

VLT_CKsectionPanel::~VLT_CKsectionPanel() = default;

VLT_CK_DEFINE_POST_CLONE(VLT_CKsectionPanel, onSectionPanelCloned)
VLT_CK_DEFINE_ERASE(VLT_CKsectionPanel, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_CK_DEFINE_LINE_ELEMENT_HIGHLIGHT(VLT_CKsectionPanel)
VLT_CK_DEFINE_LINE_ELEMENT_CLONE_MARK(VLT_CKsectionPanel)

void VLT_CKsectionPanel::getVariableThickness(CString& text) const {
  assertReadEnabled();
  text = m_strVariableThickness;
}
void VLT_CKsectionPanel::setVariableThickness(const CString& text) {
  assertWriteEnabled();
  m_strVariableThickness = text;
}

// Works on a copy and stores it last, so an empty or short record leaves the panel untouched
// without asking for write access. Each step is an exchange, so a second call restores the first
// record.
void VLT_CKsectionPanel::onReversed() {
  if (m_ckBlob.empty()) return;
  VLT_ASSERT(m_ckBlob.size() >= kRecordSize);
  if (m_ckBlob.size() < kRecordSize) return;
  vlt::Blob record = m_ckBlob;
  std::int32_t flags = wordOf(record, kFlagsWord);
  for (const auto& [first, second] : kSwappedBits) {
    const bool a = (flags & first) != 0, b = (flags & second) != 0;
    // Equal bits need no exchange, and for unequal ones flipping both is the exchange. With the
    // pair 2 and 4, flags 2 becomes 2 ^ 6 = 4, while flags 6 stays 6.
    if (a == b) continue;
    flags ^= first | second;
  }
  std::memcpy(record.data() + 4 * kFlagsWord, &flags, sizeof flags);
  for (const auto& [first, second] : kSwappedFloats) {
    float a = 0, b = 0;
    std::memcpy(&a, record.data() + 4 * first, sizeof a);
    std::memcpy(&b, record.data() + 4 * second, sizeof b);
    std::memcpy(record.data() + 4 * first, &b, sizeof b);
    std::memcpy(record.data() + 4 * second, &a, sizeof a);
  }
  assertWriteEnabled();
  m_ckBlob = std::move(record);
}

Adesk::Boolean VLT_CKsectionPanel::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    // A panel that is not yet in a drawing has no database, so the current drawing's stands in.
    VLT_DOZTransactionManager manager(database() != nullptr ? database() : acdbCurDwg());
    // The editor application is told at the start and again once the unit
    // factor is asked (drawThicknessBand divides by it).
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) {
      ext->onWorldDraw(this, wd);
      ext->onWorldDraw(this, wd);
    }
    drawThicknessBand(wd, vlt::ck::bandThickness(m_ckBlob, kDefaultThickness));
    // kFalse tells the host that viewport-dependent graphics are still to come; after kTrue it
    // would not call subViewportDraw.
    return Adesk::kFalse;
  });
}

vlt::ck::SectionView VLT_CKsectionPanel::sectionView() {
  vlt::ck::SectionView view;
  view.labelSwitch = kPanelShowNames;
  view.arrow = vlt::ck::SectionView::Arrow::ShaftAndHead;
  view.notice = vlt::ck::SectionView::Notice::AtStart;
  // A panel named W1 whose record holds 7 in word 1 is labelled "W1 (7)".
  view.label = [](const std::wstring& name, const vlt::Blob& record) {
    wchar_t text[64] = {};
    std::swprintf(text, sizeof text / sizeof text[0], L"%ls (%d)", name.c_str(), wordOf(record, 1));
    return std::wstring(text);
  };
  return view;
}

void VLT_CKsectionPanel::subViewportDraw(AcGiViewportDraw* vd) { drawSectionView(vd, sectionView()); }

// The proxy graphics hold the band and what the section drawing adds.
void VLT_CKsectionPanel::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) { saveSectionView(mode, sectionView()); }
