// The non-effective part: construction, its thickness and outline, drawing,
// erase and the post-clone notice.
#include "vltsection/sectionnoneffective.h"

#include <cmath>
#include <cstddef>
#include <cstring>

#include "vlt_assert/smartassert.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionNonEffective, L"VLT_CKsectionNonEffective", L"VLT_SegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKsectionNonEffective>, L"VLT_CK_SECTION_NON_EFFECTIVE",
                       L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionNonEffective, VLT_CKsectionNonEffective_2ARX);
VLT_CK_DEFINE_CLSID_SLOT(VLT_CKsectionNonEffective)

namespace {

// The part's record in the analysis database: its words, the thickness last.
struct typeADB_SECT_NER {
  std::int32_t words[8];
  float thickness;
};
// Eight words of four bytes put the thickness at offset 32, and with its own four bytes the record
// has 36. getThickness copies from that offset, so an added member or padding must stop the build.
static_assert(sizeof(typeADB_SECT_NER) == 36);

// The switch of the visual settings that shows the parts' names.
constexpr unsigned kNonEffectiveShowNames = 206;
// A thickness, already divided by the unit factor, counts as zero up to this amount in either
// direction.
constexpr double kTolerance = 2.220446049250313e-10;

// Whether the record holds the thickness (reported when it does not).
bool holdsThickness(const vlt::Blob& m_ckBlob) {
  // The assertion does the reporting; callers act on the comparison returned below.
  VLT_ASSERT(m_ckBlob.size() >= sizeof(typeADB_SECT_NER));
  return m_ckBlob.size() >= sizeof(typeADB_SECT_NER);
}

}  // namespace

VLT_CKsectionNonEffective::VLT_CKsectionNonEffective() = default;

// The flag matters while the record is empty: once it holds bytes, getThickness reads the
// thickness from there and ignores the flag.
VLT_CKsectionNonEffective::VLT_CKsectionNonEffective(vlt::Blob& record, const AcGePoint3d& start,
                                                     const AcGePoint3d& end, const int& stageBirth,
                                                     const int& stageDeath, bool bThickness)
    : SectionLineElement(start, end), m_bBThickness(bThickness) {
  m_nConstructionStageBirth = stageBirth;
  m_nConstructionStageDeath = stageDeath;
  setBlob(record);
}

VLT_CKsectionNonEffective::~VLT_CKsectionNonEffective() = default;

VLT_CK_DEFINE_POST_CLONE(VLT_CKsectionNonEffective, onSectionNonEffectiveCloned)
VLT_CK_DEFINE_ERASE(VLT_CKsectionNonEffective, vlt::geom::VLT_SegmentedCurve, Yes)
VLT_CK_DEFINE_LINE_ELEMENT_CLONE_MARK(VLT_CKsectionNonEffective)

void VLT_CKsectionNonEffective::setBThickness(bool bThickness) {
  assertWriteEnabled();
  m_bBThickness = bThickness;
}

// An empty record gives the default thickness or 0 by the flag. A record that is too short, say 20
// bytes, is reported and gives 0; one of 36 bytes or more gives the stored value.
double VLT_CKsectionNonEffective::getThickness() const {
  if (m_ckBlob.size() == 0) return m_bBThickness ? kDefaultThickness : 0.0;
  if (!holdsThickness(m_ckBlob)) return 0.0;
  float thickness = 0;
  // Copied bytewise because the record is plain bytes and need not be aligned for a float.
  std::memcpy(&thickness, m_ckBlob.data() + offsetof(typeADB_SECT_NER, thickness), sizeof thickness);
  return thickness;
}

// With a thickness, a band is built from it; a negative one goes that way too. Without, start and
// end are opposite corners of an upright rectangle at height 0: (0,0) and (4,3) give (0,0), (0,3),
// (4,3), (4,0) and (0,0) again, the repeated first corner closing the outline.
std::vector<AcGePoint3d> VLT_CKsectionNonEffective::outline() const {
  const double t = getThickness() / unitFactor();
  if (std::fabs(t) > kTolerance) return bandOutline(t);
  const AcGePoint3d p = startPoint();
  const AcGePoint3d q = endPoint();
  const AcGePoint3d c1(p.x, p.y, 0);
  return {c1, AcGePoint3d(p.x, q.y, 0), AcGePoint3d(q.x, q.y, 0), AcGePoint3d(q.x, p.y, 0), c1};
}

Adesk::Boolean VLT_CKsectionNonEffective::subWorldDraw(AcGiWorldDraw* wd) {
  if (wd == nullptr) return Adesk::kFalse;
  // Drawing is called by the host, so an exception must end here; the result is then the same
  // kFalse as after a normal run.
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    VLT_SegmentedCurve::subWorldDraw(wd);
    const std::vector<AcGePoint3d> corners = outline();
    // The extension is optional: without one the outline is filled all the same.
    if (VLT_CKDbxArxProtExt* ext = VLT_CKDbxArxProtExt::getProtExt()) ext->onWorldDraw(this, wd);
    drawFilledOutline(wd, corners);
    // False tells the graphics system that drawing is not finished, so it goes on to the viewport
    // drawing, where subViewportDraw does its part.
    return Adesk::kFalse;
  });
}

vlt::ck::SectionView VLT_CKsectionNonEffective::sectionView() {
  vlt::ck::SectionView view;
  view.labelSwitch = kNonEffectiveShowNames;
  // Called for its report of a record that is too short; the result is dropped, so it does not
  // hold back the label.
  view.beforeLabel = [](const vlt::Blob& record) { holdsThickness(record); };
  return view;
}

void VLT_CKsectionNonEffective::subViewportDraw(AcGiViewportDraw* vd) { drawSectionView(vd, sectionView()); }

// The proxy graphics hold the outline and the name the section drawing adds.
void VLT_CKsectionNonEffective::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) {
  // Uses the same view as subViewportDraw, so both follow the same label switch and check.
  saveSectionView(mode, sectionView());
}
