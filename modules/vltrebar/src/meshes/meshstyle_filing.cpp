// The mesh style's record (version 1200; records from 22 on are read, older
// ones refused) and its four filers. The binary record holds the flags as
// 32-bit words, DXF the same items by position, some in another order.
#include "filing/dxfrules.h"
#include "vltmodulekit/olderdxfformat.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/vltrebar.h"
#include "meshstyle_records.h"

namespace ms = vlt::rebar::meshstyle;

namespace {

// The two handlers for records older than kOldestReadable. They touch neither the style nor the
// filer, so the refusal leaves the style's members alone.
Acad::ErrorStatus tooOldDwg(VLT_CMeshStyle&, AcDbDwgFiler&, int) { return Acad::eVersionTooOld; }
Acad::ErrorStatus tooOldDxf(VLT_CMeshStyle&, AcDbDxfFiler&, int) { return Acad::eVersionTooOld; }

}  // namespace

// One description serves all four filers, so writing and reading cannot drift apart. The order of
// the calls is the order of the items in the record: moving a line changes the format, and a new
// item needs its own since().
void VLT_CMeshStyle::describe(vlt::kit::Record<VLT_CMeshStyle>& r) {
  using vlt::kit::Item;
  using S = VLT_CMeshStyle;
  // The DXF group codes shared by most items. Because they repeat, they do not identify an item;
  // its position does.
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group text{1, Item::String};
  // The version is a 32-bit number in both forms, under group 90 in DXF. kRecordVersion is what
  // gets written.
  r.subclass(L"VLT_CMeshStyle").version(Item::Int32, kRecordVersion, {90, Item::Int32});
  r.warnAs(vlt::rebar::kRecordAppName).lenient().missingSubclass(Acad::eBadDxfSequence);
  // By position, since groups such as 70 and 1 occur many times in the record.
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  // Records this old are not read; the drawing's other styles stay.
  r.olderLayout(ms::kOldestReadable, tooOldDwg, tooOldDxf);
  r.word(L"marker", {static_cast<std::uint32_t>(kMarker), Item::Int32});
  r.field(L"layer", &S::m_Layer, Item::String, text);
  // DXF records of every version hold the tilt angle.
  r.field(L"tilt angle", &S::m_TiltAngle, Item::Double, real).since(ms::kTiltAngleVersion, 0.0).binaryOnly();
  // The angle is described twice for one member. The binary form starts at kTiltAngleVersion and
  // gives older records 0.0; the DXF form has no version limit.
  r.field(L"tilt angle", &S::m_TiltAngle, Item::Double, real).dxfOnly().unlisted();

  // The entries, those older records lack built; binary reads check the
  // names against the drawing's tables.
  ms::LineEntries lines(&S::m_MSLines);
  // Sets up the defaults, corrections and entry readers, and so comes before the entries are made
  // part of the record.
  ms::describeLines(lines);
  r.custom(L"lines", lines);
  ms::TextEntries texts(&S::m_MSTexts);
  ms::describeTexts(texts);
  texts.after = [](S& s, int v) { ms::convertAfterEntries(v, s.m_MSLines, s.m_MSTexts); };
  r.custom(L"texts", texts);

  r.field(L"frame form", &S::m_FrameForm, Item::Int16, integer);
  // DXF has the axis here, the binary record behind the old flag. The member is therefore
  // described at two places, each limited to one form.
  r.field(L"axis", &S::m_Axis, Item::Int32, integer).dxfOnly().unlisted();
  // No member belongs to this item. Records before kDroppedWordBefore still hold it, and it must
  // be stepped over to keep the position.
  r.dropped(L"old word", Item::Int16, integer, ms::kDroppedWordBefore);
  r.field(L"adjust size", &S::m_AdjSize, Item::Int32, integer).since(ms::kAdjSizeVersion);
  r.field(L"multiplier at number", &S::m_MultiAtNum, Item::Int32, integer).since(ms::kMultiAtNumVersion);
  // A 32-bit word in the binary record, but group 290 in DXF, unlike the flags around it.
  r.field(L"wipe out for text", &S::m_WipeOut4Text, Item::Int32, {290, Item::Int16}).since(ms::kWipeOutVersion);
  // The upper limit is given first and the lower one second: records from kDroppedFlagFrom up to,
  // but not including, kDroppedFlagBefore hold this flag.
  r.dropped(L"old flag", Item::Int32, integer, ms::kDroppedFlagBefore, ms::kDroppedFlagFrom);
  r.field(L"axis", &S::m_Axis, Item::Int32, integer).binaryOnly();
  r.field(L"is current", &S::m_IsActual, Item::Int32, integer);
  r.field(L"intersections", &S::m_Intersec, Item::Int16, integer).since(ms::kDisplayVersion);

  // The custom arrangements, each with its location distance; a negative
  // count is no record of this class: the read ends answering 2, without
  // the critical message.
  vlt::kit::Step<S> arrangements;
  // Writes the count and then arrangement and distance in turn. The distances are indexed by the
  // number of arrangements, so both arrays must be equally long.
  arrangements.dwgOut = [](const S& s, AcDbDwgFiler& f) {
    vlt::kit::writeDwg(f, Item::Int16, static_cast<Adesk::Int32>(s.m_CustomArrangements.size()));
    for (std::size_t i = 0; i < s.m_CustomArrangements.size(); ++i) {
      VLT_ASSERT_STATUS(s.m_CustomArrangements[i].dwgOutFields(&f));
      vlt::kit::writeDwg(f, Item::Double, s.m_CALocationDists[i]);
    }
  };
  arrangements.dwgIn = [](S& s, AcDbDwgFiler& f, int v) {
    Adesk::Int16 count = 0;
    vlt::kit::readDwg(f, Item::Int16, count);
    // Without this test a failed read would leave count at 0, and the resize would drop the
    // arrangements the style already had.
    if (f.filerStatus() != Acad::eOk) return;
    if (!s.resizeArrangements(count)) {
      // The status is set on the filer because this step returns nothing; the filer's status is
      // its only way to report the failure.
      f.setFilerStatus(vlt::kit::kCaughtException);
      return;
    }
    for (std::size_t i = 0; i < s.m_CustomArrangements.size() && f.filerStatus() == Acad::eOk; ++i) {
      VLT_ASSERT_STATUS(s.m_CustomArrangements[i].dwgInFields(&f, v));
      // Read into a local first, so that a failed read leaves the 0.0 from the resize in place.
      double distance = s.m_CALocationDists[i];
      vlt::kit::readDwg(f, Item::Double, distance);
      if (f.filerStatus() == Acad::eOk) s.m_CALocationDists[i] = distance;
    }
  };
  arrangements.dxfOut = [](const S& s, AcDbDxfFiler& f) {
    vlt::kit::writeDxf(f, {70, Item::Int16}, static_cast<Adesk::Int32>(s.m_CustomArrangements.size()));
    for (std::size_t i = 0; i < s.m_CustomArrangements.size(); ++i) {
      VLT_ASSERT_STATUS(s.m_CustomArrangements[i].dxfOutFields(&f));
      vlt::kit::writeDxf(f, {40, Item::Double}, s.m_CALocationDists[i]);
    }
  };
  arrangements.dxfIn = [](S& s, AcDbDxfFiler& f, int v) {
    // Made for this step only, on the same filer. It continues where the filer stands, directly
    // behind the intersections.
    vlt::kit::PositionalDxfReader in(f, vlt::rebar::kDxfRules);
    Adesk::Int16 count = 0;
    // False reports that the read cannot go on. The arrays have not been resized at this point.
    if (!in.int16(count)) return false;
    if (!s.resizeArrangements(count)) {
      f.setFilerStatus(vlt::kit::kCaughtException);
      return false;
    }
    for (std::size_t i = 0; i < s.m_CustomArrangements.size() && in.ok(); ++i) {
      VLT_ASSERT_STATUS(s.m_CustomArrangements[i].dxfInFields(&f, v));
      // The arrangement was read past the positional reader, so the filer's own status has to be
      // asked before the distance is read.
      if (f.filerStatus() != Acad::eOk) return false;
      in.real(s.m_CALocationDists[i]);
    }
    return in.ok();
  };
  // The step applies from kArrangementsVersion on; older records have no count at this place.
  r.custom(L"custom arrangements", arrangements, ms::kArrangementsVersion);

  r.field(L"capped supernatant", &S::m_CappedSupernatant, Item::Double, real).since(ms::kDisplayVersion);
  r.field(L"capped gap", &S::m_CappedGap, Item::Double, real).since(ms::kDisplayVersion);
  r.field(L"unit", &S::m_Unit, Item::Int16, integer).since(ms::kDisplayVersion);
  r.field(L"bending diameter text", &S::m_BendingDiamText, Item::String, text).since(ms::kDisplayVersion);
  r.field(L"overlap", &S::m_Overlap, Item::String, text).since(ms::kDirectionTextsVersion);
  r.field(L"distance", &S::m_Distance, Item::String, text).since(ms::kDirectionTextsVersion);
  r.field(L"along", &S::m_Along, Item::String, text).since(ms::kDirectionTextsVersion);
  r.field(L"across", &S::m_Across, Item::String, text).since(ms::kDirectionTextsVersion);
  r.field(L"stirrup B", &S::m_StirrupB, Item::String, text).since(ms::kStirrupTextsVersion);
  r.field(L"stirrup BT", &S::m_StirrupBT, Item::String, text).since(ms::kStirrupTextsVersion);
  r.field(L"stirrup bend", &S::m_StirrupBend, Item::String, text).since(ms::kStirrupTextsVersion);
  // Belongs to the same version as the wipe-out flag, although it stands behind the newer-looking
  // stirrup texts. Position and version are independent of each other.
  r.field(L"component list text", &S::m_BM4SoCText, Item::String, text).since(ms::kWipeOutVersion);
  r.field(L"dimension text", &S::m_Text4Dim, Item::String, text).since(ms::kText4DimVersion);
  // Stored as one binary chunk, under group 310 in DXF. The dimension text of older records is
  // taken from it after the read.
  r.field(L"dimension block", &S::m_LegacyDim, Item::BinaryChunk, 310)
      .since(ms::kBlockVersion);
  r.word(L"end marker", {static_cast<std::uint32_t>(kMarker), Item::Int32});
  // Records before 800 carried the dimension text in the block.
  r.older(ms::kText4DimVersion, [](S& s, int) { s.takeLegacyText4Dim(); });
}

// The base class's writer is passed in as a callable, so the shared writer can run it together
// with the described items. The other three filers work the same way.
Acad::ErrorStatus VLT_CMeshStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbObject::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CMeshStyle::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbObject::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CMeshStyle::dxfOutFields(AcDbDxfFiler* filer) const {
  // The null test comes first because the filer is dereferenced for the call. For a DXF version in
  // which the style cannot be written, nothing goes out and the answer is eOk.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbObject::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CMeshStyle::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbObject::dxfInFields(filer); });
}
