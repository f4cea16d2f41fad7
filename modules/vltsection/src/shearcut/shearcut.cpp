// The shear cut: construction, the calculated mark that freezes its
// geometry, drawing, highlight, erase and the post-clone notice.
#include "vltsection/shearcut.h"

#include <cstring>

#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"

// Builds shear cuts on the shared line element and freezes the geometry of a calculated one. The
// mark written by setCalculated is read by the transformation, the grip move and both clone
// methods, which then refuse with eNotApplicable; without the mark they hand over to
// VLT_SegmentedCurve. World drawing leaves the section's additions to viewport drawing, and
// viewport drawing and the proxy graphics take their settings from the same sectionView, so a
// change there reaches both.
ACRX_DEFINE_MEMBERS_EX(VLT_CKshearCut, L"VLT_CKshearCut", L"VLT_SegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKshearCut>, L"VLT_CK_SHEAR_CUT", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKshearCut, VLT_CKshearCut_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKshearCut)

namespace {

// The switch of the visual settings that shows the cuts' names.
constexpr unsigned kShearcutShowNames = 209;
// The flag of the record's word 2 that hides the arrow head.
constexpr std::int32_t kNoArrow = 0x20000;

// Whether the record's flags hide the arrow; a record too short to hold
// them hides none.
bool hidesArrow(const vlt::Blob& record) {
  // Word 2 takes bytes 8 to 11, hence the least size of 12. Flags of 0x20001 hide the arrow, flags
  // of 0x10001 do not.
  if (record.size() < 12) return false;
  std::int32_t flags = 0;
  std::memcpy(&flags, record.data() + 8, sizeof flags);
  return (flags & kNoArrow) != 0;
}

}  // namespace

VLT_CKshearCut::VLT_CKshearCut() = default;

VLT_CKshearCut::VLT_CKshearCut(const AcGePoint3d& start, const AcGePoint3d& end, long subElemIndex)
    : SectionLineElement(start, end) {
  m_nSubElemIndex = static_cast<Adesk::Int32>(subElemIndex);
}

VLT_CKshearCut::VLT_CKshearCut(vlt::Blob& record, const AcGePoint3d& start, const AcGePoint3d& end,
                               const int& stageBirth, const int& stageDeath, long subElemIndex)
    : VLT_CKshearCut(start, end, subElemIndex) {
  // A delegating constructor cannot initialise members itself, so the stages are assigned here,
  // after the delegated one has set the points and the index.
  m_nConstructionStageBirth = stageBirth;
  m_nConstructionStageDeath = stageDeath;
  setBlob(record);
}

VLT_CKshearCut::VLT_CKshearCut(AcDbObjectId curve, long subElemIndex) : SectionLineElement(curve) {
  m_nSubElemIndex = static_cast<Adesk::Int32>(subElemIndex);
}

VLT_CKshearCut::~VLT_CKshearCut() = default;

VLT_CK_DEFINE_POST_CLONE(VLT_CKshearCut, onShearCutCloned)
VLT_CK_DEFINE_ERASE(VLT_CKshearCut, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_CK_DEFINE_LINE_ELEMENT_HIGHLIGHT(VLT_CKshearCut)

bool VLT_CKshearCut::getCalculated() const {
  assertReadEnabled();
  return m_bCalculated;
}
// Needs the cut open for write. Clearing the mark lets the cut be transformed, gripped and cloned
// again, since those methods test nothing else.
void VLT_CKshearCut::setCalculated(bool calculated) {
  assertWriteEnabled();
  m_bCalculated = calculated;
}

// ---- the frozen geometry of a calculated cut ----

Acad::ErrorStatus VLT_CKshearCut::subTransformBy(const AcGeMatrix3d& xform) {
  if (m_bCalculated) return Acad::eNotApplicable;
  return VLT_SegmentedCurve::subTransformBy(xform);
}

Acad::ErrorStatus VLT_CKshearCut::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                      int bitflags) {
  if (m_bCalculated) return Acad::eNotApplicable;
  return VLT_SegmentedCurve::subMoveGripPointsAt(gripAppData, offset, bitflags);
}

// Shared by both clone methods. On refusal the caller's pointer is nulled, so a stale value cannot
// pass for a copy; otherwise it is left for the base class to fill.
bool VLT_CKshearCut::refusesClone(AcDbObject*& clone) const {
  if (!m_bCalculated) return false;
  clone = nullptr;
  return true;
}

Acad::ErrorStatus VLT_CKshearCut::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const {
  if (refusesClone(clone)) return Acad::eNotApplicable;
  return VLT_SegmentedCurve::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CKshearCut::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const {
  if (refusesClone(clone)) return Acad::eNotApplicable;
  return VLT_SegmentedCurve::subWblockClone(owner, clone, idMap, isPrimary);
}

// Refuses for each cut, calculated or not, and leaves the caller's array as it was.
Acad::ErrorStatus VLT_CKshearCut::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotImplementedYet; }

// ---- drawing ----

Adesk::Boolean VLT_CKshearCut::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  // The extension, when there is one, is told before the curve draws. The kFalse result makes
  // AutoCAD go on to subViewportDraw; with kTrue the section view would not be drawn.
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onWorldDraw(this, wd);
    VLT_SegmentedCurve::subWorldDraw(wd);
    return Adesk::kFalse;
  });
}

vlt::ck::SectionView VLT_CKshearCut::sectionView() {
  vlt::ck::SectionView view;
  view.labelSwitch = kShearcutShowNames;
  view.arrow = vlt::ck::SectionView::Arrow::Head;
  view.notice = vlt::ck::SectionView::Notice::AtStart;
  // The function itself is handed over, not its result, so the test runs on the record given to it
  // at drawing time.
  view.hidesArrow = hidesArrow;
  return view;
}

void VLT_CKshearCut::subViewportDraw(AcGiViewportDraw* vd) { drawSectionView(vd, sectionView()); }

// The proxy graphics hold the line and what the section drawing adds.
void VLT_CKshearCut::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) { saveSectionView(mode, sectionView()); }
