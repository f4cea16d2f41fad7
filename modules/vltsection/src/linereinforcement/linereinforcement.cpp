// The line reinforcement: construction, its own accessors, drawing,
// highlight, erase and the post-clone notice.
#include "vltsection/linereinforcement.h"

#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"

// Drawings store the class and DXF names, so changing either would keep objects in existing
// drawings from being recognised as this class. The parent registered for run-time type checks is
// VLT_SegmentedCurve, although the C++ base is SectionLineElement.
ACRX_DEFINE_MEMBERS_EX(VLT_CKlineReinforcement, L"VLT_CKlineReinforcement", L"VLT_SegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKlineReinforcement>, L"VLT_CK_LINE_REINFORCEMENT",
                       L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKlineReinforcement, VLT_CKlineReinforcement_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKlineReinforcement)

namespace {
// The switch of the visual settings that shows the layers' names.
constexpr unsigned kShowNames = 208;
}  // namespace

VLT_CKlineReinforcement::VLT_CKlineReinforcement() = default;

VLT_CKlineReinforcement::VLT_CKlineReinforcement(const AcGePoint3d& start, const AcGePoint3d& end, long subElemIndex)
    : SectionLineElement(start, end) {
  m_nSubElemIndex = static_cast<Adesk::Int32>(subElemIndex);
}

// Delegation builds the segment and sets the index before the body runs. The record is then handed
// to setBlob, which takes it as const, so the caller's blob is not altered.
VLT_CKlineReinforcement::VLT_CKlineReinforcement(vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end,
                                                 const int& stageBirth, const int& stageDeath, long subElemIndex)
    : VLT_CKlineReinforcement(start, end, subElemIndex) {
  m_nConstructionStageBirth = stageBirth;
  m_nConstructionStageDeath = stageDeath;
  setBlob(record);
}

// If the curve cannot be opened, the element has no segments but still carries its index.
VLT_CKlineReinforcement::VLT_CKlineReinforcement(AcDbObjectId curve, long subElemIndex) : SectionLineElement(curve) {
  m_nSubElemIndex = static_cast<Adesk::Int32>(subElemIndex);
}

VLT_CKlineReinforcement::~VLT_CKlineReinforcement() = default;

VLT_CK_DEFINE_POST_CLONE(VLT_CKlineReinforcement, onLineReinforcementCloned)
VLT_CK_DEFINE_ERASE(VLT_CKlineReinforcement, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_CK_DEFINE_LINE_ELEMENT_HIGHLIGHT(VLT_CKlineReinforcement)
VLT_CK_DEFINE_LINE_ELEMENT_CLONE_MARK(VLT_CKlineReinforcement)

bool VLT_CKlineReinforcement::getIsItGeneratedReinforcement() const {
  assertReadEnabled();
  return m_bIsItGeneratedReinforcement;
}
void VLT_CKlineReinforcement::setIsItGeneratedReinforcement(bool generated) {
  assertWriteEnabled();
  m_bIsItGeneratedReinforcement = generated;
}
AcDbObjectId VLT_CKlineReinforcement::getIdSectionPolygon() const {
  assertReadEnabled();
  return m_idSectionPolygon;
}
void VLT_CKlineReinforcement::setIdSectionPolygon(AcDbObjectId polygon) {
  assertWriteEnabled();
  // Holds just the id: the polygon is neither opened nor checked here, so whoever uses the id has
  // to handle a null or erased one.
  m_idSectionPolygon = polygon;
}

Adesk::Boolean VLT_CKlineReinforcement::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  // False tells AutoCAD that drawing is not finished and that it should call subViewportDraw,
  // which adds the name and the arrow; true would suppress them. The same value is the fallback if
  // drawing fails.
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    // The extension is notified before the segments are drawn, and drawing goes on without it if
    // there is none.
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onWorldDraw(this, wd);
    VLT_SegmentedCurve::subWorldDraw(wd);
    return Adesk::kFalse;
  });
}

// One description serves both subViewportDraw and saveAs, so a change here affects the screen and
// the proxy graphics alike. It asks for a head without a shaft, and for the notice once the frame
// and a non-empty record have been found.
vlt::ck::SectionView VLT_CKlineReinforcement::sectionView() {
  vlt::ck::SectionView view;
  view.labelSwitch = kShowNames;
  view.arrow = vlt::ck::SectionView::Arrow::Head;
  view.notice = vlt::ck::SectionView::Notice::WithRecord;
  return view;
}

void VLT_CKlineReinforcement::subViewportDraw(AcGiViewportDraw* vd) { drawSectionView(vd, sectionView()); }

// The proxy graphics hold the line and what the section drawing adds.
void VLT_CKlineReinforcement::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) { saveSectionView(mode, sectionView()); }
