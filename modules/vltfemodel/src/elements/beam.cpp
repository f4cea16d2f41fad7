// The beam element: hinges and work laws, cross sections and the sections
// at the ends, sorting and mirroring the sections, turning, copying,
// splitting, its element information and its drawing through the editor
// application.
#include "vltfemodel/beam.h"

#include "bridgedefinitions.h"
#include "gi/gidraw.h"
#include "gi/gitraits.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/fefunctions.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cmath>
#include <sstream>

// Registers the class under its parent VLT_CPLFELinear and the DXF name VLT_CBEAM. Records are
// matched to the class by that name, so changing it would cut off drawings already written.
ACRX_DXF_DEFINE_MEMBERS(VLT_CBeam, VLT_CPLFELinear, 31, 7, 0, L"VLT_CBEAM", L"VLT_OE_LOADER_191");
// The extension pointer starts null, and until one is set subGetClassID answers eOk without
// filling the identifier.
VLT_FE_DEFINE_CLASS_EXTENSION(VLT_CBeam, VLT_CBeamARX)

namespace {
void reportBeamStatus(Acad::ErrorStatus es) {
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(es)").addValue(static_cast<long>(es), "es");
}
constexpr unsigned kShowText = 43;
constexpr unsigned kBeamColour = 52;
// The low seven bits, one for each flag of the seven-bool hinge setters.
constexpr Adesk::Int32 kReleaseBits = 0x7F;

// The first flag lands in bit 0, the next in bit 1 and so on: true, false, true and four times
// false give 1 + 4 = 5.
Adesk::Int32 releaseWord(std::initializer_list<bool> bits) {
  Adesk::Int32 word = 0;
  int bit = 0;
  for (bool on : bits) {
    if (on) word |= 1 << bit;
    ++bit;
  }
  return word;
}
}  // namespace

VLT_CBeam::VLT_CBeam() = default;
VLT_CBeam::~VLT_CBeam() = default;

bool VLT_CBeam::writable() {
  // Checked before the write assertion, so a setter called during undo or redo drops its value
  // quietly instead of touching an object whose state is being restored.
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return false;
  assertWriteEnabled();
  return true;
}

Adesk::Int16 VLT_CBeam::getBeddingProfileIndex() const {
  assertReadEnabled();
  return m_beddingProfileIndex;
}
void VLT_CBeam::setBeddingProfileIndex(Adesk::Int16 index) {
  if (writable()) m_beddingProfileIndex = index;
}
Adesk::Int16 VLT_CBeam::numberStructEdge() const {
  assertReadEnabled();
  return m_numberStructEdge;
}
void VLT_CBeam::setNumberStructEdge(Adesk::Int16 number) {
  if (writable()) m_numberStructEdge = number;
}
VLT_CBeam::AxisMode VLT_CBeam::getAxisMode() const {
  assertReadEnabled();
  // The mode is stored as a plain number and cast back without a range check.
  return static_cast<AxisMode>(m_axisMode);
}
void VLT_CBeam::setAxisMode(AxisMode mode) {
  if (writable()) m_axisMode = mode;
}
bool VLT_CBeam::showSections() const {
  assertReadEnabled();
  return m_showSections != 0;
}
void VLT_CBeam::showSections(bool show) {
  if (writable()) m_showSections = show ? 1 : 0;
}
bool VLT_CBeam::getAutoGenerateSections() const {
  assertReadEnabled();
  return m_autoGenerateSections;
}
void VLT_CBeam::setAutoGenerateSections(bool generate) {
  if (writable()) m_autoGenerateSections = generate;
}
Adesk::UInt16 VLT_CBeam::getAutoGenerateValue() const {
  assertReadEnabled();
  return m_autoGenerateValue;
}

// ---------------------------------------------------------------- hinges

Adesk::Int32 VLT_CBeam::getStartHinge() const {
  assertReadEnabled();
  // Returns the whole word, with the work law still in its upper part; getStartWorklaw extracts
  // that part.
  return m_startHinge;
}
Adesk::Int32 VLT_CBeam::getEndHinge() const {
  assertReadEnabled();
  return m_endHinge;
}

void VLT_CBeam::setHinge(Adesk::Int32& hinge, Adesk::Int32 word, bool atStart) {
  if (writable()) hinge = word;
  // An empty list has no front or back to refer to, and the beam's own word is then all there is
  // to set.
  if (m_userDefinedSections.empty()) return;
  VLT_CBeamSection& section = atStart ? m_userDefinedSections.front() : m_userDefinedSections.back();
  // The first or last section counts as an end section just when its ratio lies at 0 or 1 within
  // the tolerance. A first section at 0.2 describes a place inside the beam and keeps its own
  // hinge.
  const bool atThatEnd =
      atStart ? section.ratio() < kHingeTolerance : std::fabs(section.ratio() - 1.0) <= kHingeTolerance;
  // The old release bits are cleared before the new ones go in, otherwise a release could be set
  // but not taken back. With itp2 0x85 and hinge 0x02 the mask leaves 0x80 and the result is 0x82;
  // a plain OR would give 0x87.
  if (atThatEnd) section.setItp2((section.itp2() & ~kReleaseBits) | hinge);
}

void VLT_CBeam::setStartHinge(Adesk::Int32 hinge) { setHinge(m_startHinge, hinge, true); }
void VLT_CBeam::setEndHinge(Adesk::Int32 hinge) { setHinge(m_endHinge, hinge, false); }

void VLT_CBeam::setStartHinge(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6) {
  setStartHinge(releaseWord({b0, b1, b2, b3, b4, b5, b6}));
}
void VLT_CBeam::setEndHinge(bool b0, bool b1, bool b2, bool b3, bool b4, bool b5, bool b6) {
  setEndHinge(releaseWord({b0, b1, b2, b3, b4, b5, b6}));
}

long VLT_CBeam::getStartWorklaw() const {
  assertReadEnabled();
  return VLT_CBeamSection::workLawOf(m_startHinge);
}
long VLT_CBeam::getEndWorklaw() const {
  assertReadEnabled();
  return VLT_CBeamSection::workLawOf(m_endHinge);
}

// The work-law part goes whole, a negative one too (unpacked as the
// section records unpack it), before the new one is added.
void VLT_CBeam::setWorkLaw(Adesk::Int32& hinge, long law) {
  // The sum is formed in 64 bits and then narrowed to the 32-bit word. A hinge part of 5 with law
  // 3 gives 5 + 196608 = 196613.
  hinge = static_cast<Adesk::Int32>(static_cast<std::int64_t>(VLT_CBeamSection::hingeOf(hinge)) +
                                    static_cast<std::int64_t>(law) * 65536);
}

void VLT_CBeam::setStartWorklaw(long law) {
  assertWriteEnabled();
  assertReadEnabled();
  setWorkLaw(m_startHinge, law);
}
void VLT_CBeam::setEndWorklaw(long law) {
  assertWriteEnabled();
  assertReadEnabled();
  setWorkLaw(m_endHinge, law);
}

// ---------------------------------------------------------------- sections

Adesk::UInt32 VLT_CBeam::getStartCrossSection() const {
  assertReadEnabled();
  return m_startCrossSection;
}
Adesk::UInt32 VLT_CBeam::getEndCrossSection() const {
  assertReadEnabled();
  return m_endCrossSection;
}

void VLT_CBeam::setStartCrossSection(Adesk::UInt32 section) {
  // Cached sections belong to the old cross section. They are dropped before the undo check, so a
  // differing value empties the cache even when the write itself is then skipped.
  if (section != m_startCrossSection) m_cachedSections.clear();
  if (!writable()) return;
  m_startCrossSection = section;
  // Runs after the member is set, because it copies the member into the end section's profile.
  alignEndSections();
}

void VLT_CBeam::setEndCrossSection(Adesk::UInt32 section) {
  if (section != m_endCrossSection) m_cachedSections.clear();
  if (!writable()) return;
  m_endCrossSection = section;
  alignEndSections();
}

void VLT_CBeam::alignEndSections() {
  // The references below need at least one section; with exactly one, both refer to the same
  // entry.
  if (m_userDefinedSections.empty()) return;
  VLT_CBeamSection& first = m_userDefinedSections.front();
  VLT_CBeamSection& last = m_userDefinedSections.back();
  if (first.ratio() < kHingeTolerance) {
    first.setProfileIndex(static_cast<int>(m_startCrossSection));
  } else if (std::fabs(last.ratio() - 1.0) < kHingeTolerance) {
    last.setProfileIndex(static_cast<int>(m_endCrossSection));
  }
}

const VLT_CBeam::Sections& VLT_CBeam::getUserDefinedSections() const {
  assertReadEnabled();
  return m_userDefinedSections;
}

void VLT_CBeam::setUserDefinedSections(const Sections& sections) {
  if (!writable()) return;
  m_userDefinedSections = sections;
  // The ends are found through front() and back(), so the list must be ascending by ratio,
  // whatever order the caller used. Sections with equal ratios may end up in either order.
  std::sort(m_userDefinedSections.begin(), m_userDefinedSections.end(),
            [](const VLT_CBeamSection& a, const VLT_CBeamSection& b) { return a.ratio() < b.ratio(); });
  // Adds the flag and keeps the other type bits the caller set.
  for (VLT_CBeamSection& s : m_userDefinedSections) s.setItyp(s.ityp() | kUserDefined);
  // Needs the sorted list. It can replace the profile a caller gave for an end section with the
  // beam's own cross section.
  alignEndSections();
}

void VLT_CBeam::invertSections(Sections& sections) {
  // Mirroring turns ascending ratios into descending ones, and the reversal below restores the
  // order: 0, 0.3, 1 becomes 1, 0.7, 0 and then 0, 0.7, 1.
  for (VLT_CBeamSection& s : sections) s.setRatio(1.0 - s.ratio());
  std::reverse(sections.begin(), sections.end());
}

CString VLT_CBeam::sectionText() const {
  CString text;
  // The casts match the %u conversions; cross sections 3 and 5 give "3-5".
  text.Format(L"%u-%u", static_cast<unsigned>(m_startCrossSection), static_cast<unsigned>(m_endCrossSection));
  return text;
}

// ---------------------------------------------------------------- settings and drawing

bool VLT_CBeam::getVis_text_on() const {
  vlt::UseSystem system(this);
  // Without a usable system the text counts as visible, just as the colour query falls back to
  // blue.
  return system ? system->visSettings().isOn(kShowText) : true;
}

vlt::ColourRGBA VLT_CBeam::getVis_text_color() const {
  vlt::UseSystem system(this);
  return system ? system->visSettings().getColour(kBeamColour) : vlt::Colours::Blue;
}

Adesk::Boolean VLT_CBeam::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kFalse, [&]() -> Adesk::Boolean {
    if (draw == nullptr) VLT_REPORT("this && mode");
    // An extension takes over the drawing completely, so neither the colour below nor the line
    // element's drawing is applied then.
    if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) return ext->worldDraw(this, draw);
    vlt::UseSystem system(this);
    // Traits affect what is drawn after them, so the colour has to be set before the line element
    // draws.
    if (system && draw != nullptr)
      draw->subEntityTraits().setTrueColor(system->visSettings().getColour(kBeamColour).toEntityColor());
    return VLT_CPLFELinear::subWorldDraw(draw);
  });
}

void VLT_CBeam::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (VLT_CPLFELinearARX* ext = getProtocolExtension(); ext != nullptr) {
      ext->viewportDraw(this, draw);
    } else {
      VLT_CPLFELinear::subViewportDraw(draw);
    }
  });
}

// ---------------------------------------------------------------- element operations

Acad::ErrorStatus VLT_CBeam::turnAround() {
  // Answers success without a change, as the other operations here do during undo and redo;
  // turning again would mirror sections that undo itself brings back.
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  upgradeOpen();
  const Acad::ErrorStatus es = VLT_CPLFELinear::turnAround();
  // Mirrored only once the line element has turned, so a refused turn leaves the sections matching
  // the old direction.
  if (es == Acad::eOk) invertSections(m_userDefinedSections);
  return es;
}

Acad::ErrorStatus VLT_CBeam::copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  // A failure in the line element's part is reported but does not stop the beam's part.
  reportBeamStatus(VLT_CPLFELinear::copyPropertiesFrom(other, flags));
  return vlt::kit::shielded(Acad::eOk, [&] {
    VLT_DOZTransactionManager tm(drawing());
    const auto* beam = dynamic_cast<const VLT_CBeam*>(&other);
    // For an element that is not a beam the line element's copy has already run by now, so
    // eInvalidInput does not mean that nothing changed.
    if (beam == nullptr) return Acad::eInvalidInput;
    assertWriteEnabled();
    // Copies the beam's scalar settings member by member; the user-defined sections are not among
    // them. A new member that should survive copying and splitting has to be added here.
    m_numberStructEdge = beam->m_numberStructEdge;
    m_beddingProfileIndex = beam->m_beddingProfileIndex;
    m_startHinge = beam->m_startHinge;
    m_endHinge = beam->m_endHinge;
    m_autoGenerateSections = beam->m_autoGenerateSections;
    m_axisMode = beam->m_axisMode;
    m_startCrossSection = beam->m_startCrossSection;
    m_endCrossSection = beam->m_endCrossSection;
    m_autoGenerateValue = beam->m_autoGenerateValue;
    // The accessor used is not const, hence the cast; the source is just read.
    showCoordinateSystemField() = const_cast<VLT_CBeam*>(beam)->showCoordinateSystemField();
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CBeam::onHasBeenSplit(const AcDbObjectId& otherElement, const AcGePoint3d& splitPoint) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
  assertWriteEnabled();
  reportBeamStatus(VLT_CPLFELinear::onHasBeenSplit(otherElement, splitPoint));
  return vlt::kit::shielded(Acad::eOk, [&] {
    VLT_DOZTransactionManager tm(drawing());
    // Opened for reading through the transaction. If the other element cannot be had as a beam,
    // this is reported and the split still counts as done.
    const auto* source = vltGetObject<VLT_CBeam>(tm, otherElement, AcDb::kForRead);
    if (source == nullptr) {
      VLT_REPORT("origElem");
      return Acad::eOk;
    }
    reportBeamStatus(copyPropertiesFrom(*source, 0));
    return Acad::eOk;
  });
}

void VLT_CBeam::appendElementInfo(vlt::ElementInfoContext& context) const {
  // A missing node shows as number 0, which spares the lookup an invalid id.
  const Adesk::UInt32 start = getStartNodeId().isValid() ? VLT_FE::getNodeNumber(getStartNodeId()) : 0;
  const Adesk::UInt32 end = getEndNodeId().isValid() ? VLT_FE::getNodeNumber(getEndNodeId()) : 0;
  std::wostringstream title;
  title << L"FE Beam " << getNumber();
  // The short form puts everything on one line, for instance "FE Beam 12 (3-4) CS 1-2"; the full
  // form adds an indented line per property.
  if (context.titleOnly()) {
    title << L" (" << start << L"-" << end << L") CS " << m_startCrossSection << L"-" << m_endCrossSection;
    context.addLine(title.str());
    return;
  }
  context.addLine(title.str());
  // The cast shows the number as unsigned 16-bit, so a group of -1 reads 65535.
  context.addLine(L"  Group: " + std::to_wstring(static_cast<Adesk::UInt16>(getGroupNumber())));
  context.addLine(L"  Nodes: " + std::to_wstring(start) + L" - " + std::to_wstring(end));
  context.addLine(L"  Cross Section: " + std::to_wstring(m_startCrossSection) + L"-" +
                  std::to_wstring(m_endCrossSection));
  // Any stored mode other than centred or eccentric is shown as a pile.
  const wchar_t* axis = m_axisMode == kCentred ? L"Centred" : m_axisMode == kEccentric ? L"Excentric" : L"Pile";
  context.addLine(std::wstring(L"  Beam Axis: ") + axis);
}
