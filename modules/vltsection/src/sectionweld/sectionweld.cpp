// The section weld: construction, its band and section drawing, highlight,
// erase and the post-clone notice.
#include "vltsection/sectionweld.h"

#include "common/bandthickness.h"
#include "db/dbmain.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"

// Builds a weld from two end points, a thickness and its record, and draws it in two passes. The
// constructor passes the geometry to SectionLineElement and fills the index, stages and record;
// m_ckBlob then supplies the band's thickness. subWorldDraw draws the band, and subViewportDraw
// adds the section drawing with the settings from sectionView, which saveAs uses too.
ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionWeld, L"VLT_CKsectionWeld", L"VLT_SegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKsectionWeld>, L"VLT_CK_SECTION_WELD", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionWeld, VLT_CKsectionWeld_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKsectionWeld)

namespace {
// The switch of the visual settings that shows the welds' names.
constexpr unsigned kWeldShowNames = 205;
}  // namespace

VLT_CKsectionWeld::VLT_CKsectionWeld() = default;

VLT_CKsectionWeld::VLT_CKsectionWeld(vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end,
                                     double thickness, const int& stageBirth, const int& stageDeath,
                                     const int& subElemIndex)
    : SectionLineElement(start, end, thickness) {
  // The geometry already exists when these fields are set, because the base constructor runs
  // before the body.
  m_nSubElemIndex = subElemIndex;
  m_nConstructionStageBirth = stageBirth;
  m_nConstructionStageDeath = stageDeath;
  setBlob(record);
}

VLT_CKsectionWeld::~VLT_CKsectionWeld() = default;

VLT_CK_DEFINE_POST_CLONE(VLT_CKsectionWeld, onSectionWeldCloned)
VLT_CK_DEFINE_ERASE(VLT_CKsectionWeld, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_CK_DEFINE_LINE_ELEMENT_HIGHLIGHT(VLT_CKsectionWeld)
VLT_CK_DEFINE_LINE_ELEMENT_CLONE_MARK(VLT_CKsectionWeld)

Adesk::Boolean VLT_CKsectionWeld::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    // The database is null until the weld has been added to a drawing; the current drawing then
    // takes its place.
    VLT_DOZTransactionManager manager(database() != nullptr ? database() : acdbCurDwg());
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onWorldDraw(this, wd);
    drawThicknessBand(wd, vlt::ck::bandThickness(m_ckBlob, kDefaultThickness));
    // The host calls subViewportDraw only after kFalse, so returning kTrue would lose the section
    // drawing.
    return Adesk::kFalse;
  });
}

// Returns a fresh value on each call, so a caller may change its copy without affecting the next
// drawing. The label member is left as SectionView sets it.
vlt::ck::SectionView VLT_CKsectionWeld::sectionView() {
  vlt::ck::SectionView view;
  view.labelSwitch = kWeldShowNames;
  view.arrow = vlt::ck::SectionView::Arrow::ShaftAndHead;
  view.notice = vlt::ck::SectionView::Notice::AtStart;
  return view;
}

void VLT_CKsectionWeld::subViewportDraw(AcGiViewportDraw* vd) { drawSectionView(vd, sectionView()); }

// The proxy graphics hold the band and what the section drawing adds.
void VLT_CKsectionWeld::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) { saveSectionView(mode, sectionView()); }
