// The bar-mark style's record (version 1200; every older version read) and
// its four filers. The binary record holds the flags as 32-bit words and a
// marker after the version; DXF holds the same items by position.
#include "db/dbapserv.h"
#include "vltmodulekit/olderdxfformat.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "filing/dxfrules.h"
#include "vlt_assert/status_check.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/vltrebar.h"
#include "rcstyle_records.h"

namespace style = vlt::rebar::style;

namespace {

using vlt::kit::Item;

// The drawing the style's tables are looked in.
AcDbDatabase* tableDatabase(const AcDbObject& object, AcDbDwgFiler& filer) {
  // The object's own drawing comes first; an object not yet added to one takes the filer's, and
  // only then the working database. The result can still be null, which openTable and
  // currentTextStyleName both accept.
  if (object.database() != nullptr) return object.database();
  if (filer.database() != nullptr) return filer.database();
  return acdbHostApplicationServices()->workingDatabase();
}

// The name of the drawing's current text style (the part after the last
// "|" of an external reference's style), empty when there is none.
CString currentTextStyleName(AcDbDatabase* db) {
  // An empty name also comes back when the record cannot be opened or its name cannot be read, so
  // a caller gets no error for these cases.
  if (db == nullptr || db->textstyle().isNull()) return CString();
  VLT_CObjectOpener<AcDbTextStyleTableRecord> record(db->textstyle(), AcDb::kForRead, false, true);
  if (!record) return CString();
  const ACHAR* stored = nullptr;
  if (record->getName(stored) != Acad::eOk || stored == nullptr) return CString();
  CString name(stored);
  // A style named "PLAN|NOTES" gives "NOTES". Without a bar ReverseFind answers -1 and the name
  // stays whole.
  const int bar = name.ReverseFind(L'|');
  if (bar >= 0) name = name.Mid(bar + 1);
  AcGiTextStyle textStyle(db);
  fromAcDbTextStyle(textStyle, name.GetString(), db);
  return CString(textStyle.styleName());
}

// The getter comes in as a member pointer, so one function serves the linetype and the text style
// table. A table returned is open for read and has to be closed by the caller or by whatever the
// caller hands it to; null means no database or a failed open.
template <class Table>
Table* openTable(AcDbDatabase* db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode)) {
  Table* table = nullptr;
  if (db == nullptr || (db->*get)(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  return table;
}

// Records before 1100 hold the smallest diameter in another measure.
constexpr int kMinDiameterVersion = 1100;
// Records before 1101 keep the alternating marking in the block.
constexpr int kMarkingVersion = 1101;

}  // namespace

// The custom arrangements: a 16-bit count (a negative one is no record of
// this class), each read with the record's version; readers keep at least
// five.
struct VLT_CRcStyle::Arrangements {
  void dwgOut(const VLT_CRcStyle& s, AcDbDwgFiler& filer) const {
    // The count goes first because the readers size the list from it before they read an entry.
    vlt::kit::writeDwg(filer, Item::Int16, static_cast<Adesk::Int32>(s.CustomArrangements.size()));
    for (const VLT_CCustomArrangement& arrangement : s.CustomArrangements) {
      VLT_ASSERT_STATUS(arrangement.dwgOutFields(&filer));
    }
  }
  bool dwgIn(VLT_CRcStyle& s, AcDbDwgFiler& filer, int v) const {
    Adesk::Int16 count = 0;
    vlt::kit::readDwg(filer, Item::Int16, count);
    // After a failed read the count is taken as 0, so no entry is read from a filer that already
    // failed. The list is still filled up to five below, and the failure stays in the filer's
    // status.
    if (filer.filerStatus() != Acad::eOk) count = 0;
    // This test has to come before the resize: a count of -1 cast to size_t would ask for the
    // largest possible list.
    if (count < 0) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    s.CustomArrangements.resize(static_cast<std::size_t>(count));
    for (VLT_CCustomArrangement& arrangement : s.CustomArrangements) {
      VLT_ASSERT_STATUS(arrangement.dwgInFields(&filer, v));
    }
    // A stored count of 2 gives two entries read and three added ones; a count of 7 stays 7. The
    // added entries are part of the list from here on, so the next write stores a count of 5.
    if (s.CustomArrangements.size() < 5) s.CustomArrangements.resize(5);
    return true;
  }
  void dxfOut(const VLT_CRcStyle& s, AcDbDxfFiler& filer) const {
    vlt::kit::writeDxf(filer, {70, Item::Int16}, static_cast<Adesk::Int32>(s.CustomArrangements.size()));
    for (const VLT_CCustomArrangement& arrangement : s.CustomArrangements) {
      VLT_ASSERT_STATUS(arrangement.dxfOutFields(&filer));
    }
  }
  // Unlike the binary reader, this one gives up when the count itself cannot be read, and then
  // leaves the list as it was.
  bool dxfIn(VLT_CRcStyle& s, AcDbDxfFiler& filer, int v) const {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int16 count = 0;
    if (!in.int16(count)) return false;
    if (count < 0) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    s.CustomArrangements.resize(static_cast<std::size_t>(count));
    for (VLT_CCustomArrangement& arrangement : s.CustomArrangements) {
      // The first failing entry ends the reading, but the list is still brought to five entries
      // before the failure is reported, so its minimum length holds after a negative answer here
      // too.
      if (!in.ok()) break;
      VLT_ASSERT_STATUS(arrangement.dxfInFields(&filer, v));
    }
    if (s.CustomArrangements.size() < 5) s.CustomArrangements.resize(5);
    return in.ok();
  }
};

// One description serves all four filers, and the order of the calls is the order of the items in
// the record. Moving a call, or adding an item without the version that introduced it, shifts
// every later item for drawings already saved. Steps that use a value read earlier have to stand
// after that value's field.
void VLT_CRcStyle::describe(vlt::kit::Record<VLT_CRcStyle>& r) {
  using S = VLT_CRcStyle;
  // A Group pairs a DXF code with the type written there, while each field names its binary type
  // separately. A flag that takes 32 bits in the binary record is thus a 16-bit group 70 or 290 in
  // DXF.
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group flag{290, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group text{1, Item::String};
  r.subclass(L"VLT_CRcStyle").version(Item::Int32, vlt::rebar::kRecordVersion, {90, Item::Int32});
  r.warnAs(vlt::rebar::kRecordAppName).lenient().caughtDwgReadStatus(Acad::eDwgReadFailed);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  r.word(L"marker", {.value = static_cast<std::uint32_t>(style::kMarker), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
  r.field(L"layer", &S::Layer, Item::String, text);
  r.field(L"unit", &S::Unit, Item::Int16, integer);
  r.field(L"draw style", &S::DrawStyle, Item::Int16, integer);
  r.field(L"intersection", &S::Intersec, Item::Int16, integer);
  r.field(L"bar-mark copy text", &S::BMCopyText, Item::String, text);
  r.field(L"distance text", &S::DistText, Item::String, text);
  r.field(L"position angle null", &S::PosAngleNull, Item::Int32, integer);

  // The entries, those older records lack kept or derived; binary reads
  // check the names against the drawing's tables.
  vlt::kit::Step<S> lines;
  // The writers take no version: they store every line in the present layout, and only the readers
  // deal with older ones.
  lines.dwgOut = [](const S& s, AcDbDwgFiler& f) {
    for (const VLT_CStyleLine& line : s.RcLine) VLT_ASSERT_STATUS(line.dwgOutFields(&f));
  };
  lines.dwgIn = [](S& s, AcDbDwgFiler& f, int v) {
    // The table is opened once for the whole walk and closed here afterwards, unlike the text
    // style table below, which each entry closes.
    AcDbLinetypeTable* linetypes = openTable(tableDatabase(s, f), &AcDbDatabase::getLinetypeTable);
    // Both live outside the walk, so what one entry's reader leaves in them reaches the next
    // entry.
    CString lastMissing;
    int repeat = 0;
    style::readLines(v, s.RcLine, s.LineOldS2, [&](VLT_CStyleLine& entry) {
      VLT_ASSERT_STATUS(entry.dwgInFields(&f, v, linetypes, L"ByLayer", lastMissing, repeat));
      // The answer is true whatever the entry's status was, so a binary walk visits every place
      // even after a failed item.
      return true;
    });
    if (linetypes != nullptr) {
      VLT_ASSERT_STATUS(linetypes->close());
    }
    style::clearNoWidthOfLine23(s.RcLine);
  };
  lines.dxfOut = [](const S& s, AcDbDxfFiler& f) {
    for (const VLT_CStyleLine& line : s.RcLine) VLT_ASSERT_STATUS(line.dxfOutFields(&f));
  };
  lines.dxfIn = [](S& s, AcDbDxfFiler& f, int v) {
    style::readLines(v, s.RcLine, s.LineOldS2, [&](VLT_CStyleLine& entry) {
      VLT_ASSERT_STATUS(entry.dxfInFields(&f, v));
      // In DXF the first failing entry ends the walk, and the lines after it keep their values.
      return f.filerStatus() == Acad::eOk;
    });
    style::clearNoWidthOfLine23(s.RcLine);
    return f.filerStatus() == Acad::eOk;
  };
  r.custom(L"lines", lines);
  vlt::kit::Step<S> texts;
  texts.dwgOut = [](const S& s, AcDbDwgFiler& f) {
    for (const VLT_CStyleText& entry : s.RcText) VLT_ASSERT_STATUS(entry.dwgOutFields(&f));
  };
  texts.dwgIn = [](S& s, AcDbDwgFiler& f, int v) {
    AcDbDatabase* db = tableDatabase(s, f);
    const CString current = currentTextStyleName(db);
    CString lastMissing;
    int repeat = 0;
    // The entry's reader closes the table it is handed.
    style::readTexts(v, s.RcText, [&](VLT_CStyleText& entry) {
      AcDbTextStyleTable* textStyles = openTable(db, &AcDbDatabase::getTextStyleTable);
      VLT_ASSERT_STATUS(entry.dwgInFields(&f, v, textStyles, current, lastMissing, repeat));
      return true;
    });
    // This runs after the walk because it copies texts 15 and 24, which have to be read first.
    style::convertOldEntries(v, s.RcLine, s.RcText);
  };
  texts.dxfOut = [](const S& s, AcDbDxfFiler& f) {
    for (const VLT_CStyleText& entry : s.RcText) VLT_ASSERT_STATUS(entry.dxfOutFields(&f));
  };
  texts.dxfIn = [](S& s, AcDbDxfFiler& f, int v) {
    style::readTexts(v, s.RcText, [&](VLT_CStyleText& entry) {
      VLT_ASSERT_STATUS(entry.dxfInFields(&f, v));
      return f.filerStatus() == Acad::eOk;
    });
    style::convertOldEntries(v, s.RcLine, s.RcText);
    return f.filerStatus() == Acad::eOk;
  };
  r.custom(L"texts", texts);

  r.field(L"frame form", &S::FrameForm, Item::Int16, integer);
  r.field(L"adjusted size", &S::AdjSize, Item::Int32, integer);
  r.field(L"least position size", &S::MinPosSize, Item::Int32, flag).since(1000);
  // No member takes this item; it is described so that the readers step over it at its place in
  // the older records that hold it.
  r.dropped(L"old flag", Item::Int32, integer, 600, 115);
  r.field(L"multiplier at number", &S::MultiAtNum, Item::Int32, integer).since(600);
  r.field(L"is actual", &S::IsActual, Item::Int32, integer);
  // This field has to stand before the scale step, which tests the value just read to know whether
  // a scale follows.
  r.field(L"always", &S::Always, Item::Int32, integer);
  // The scale from which the style applies, held only when it does not
  // always apply.
  vlt::kit::Step<S> fromScale;
  fromScale.dwgOut = [](const S& s, AcDbDwgFiler& f) {
    // With Always at 0 a double follows; with any other value the record goes straight on to the
    // next item. The readers below use the same test, and if the two differed every later item
    // would be read from the wrong place.
    if (s.Always == 0) vlt::kit::writeDwg(f, Item::Double, s.FromScale);
  };
  fromScale.dwgIn = [](S& s, AcDbDwgFiler& f, int) {
    if (s.Always == 0) vlt::kit::readDwgKeeping(f, Item::Double, s.FromScale);
  };
  fromScale.dxfOut = [](const S& s, AcDbDxfFiler& f) {
    if (s.Always == 0) vlt::kit::writeDxf(f, {40, Item::Double}, s.FromScale);
  };
  fromScale.dxfIn = [](S& s, AcDbDxfFiler& f, int) {
    // When the style always applies, the answer is true without touching the filer, and FromScale
    // keeps its value.
    return s.Always != 0 || vlt::kit::PositionalDxfReader(f, vlt::rebar::kDxfRules).real(s.FromScale);
  };
  r.custom(L"from scale", fromScale);
  r.field(L"sums demerged", &S::SumDemerge, Item::Int32, integer).since(600);
  r.field(L"simple real", &S::SimpleReal, Item::Int32, integer).since(1000);
  r.field(L"wipe-out for texts", &S::WipeOut4Text, Item::Int32, flag).since(900);
  r.dropped(L"old word", Item::Int32, integer, 109);
  // Records before 1100 hold the smallest diameter in another measure.
  r.field(L"least diameter", &S::MinDiameter, Item::Double, real);
  // A smallest diameter read whole is converted (binary records read on
  // after a failed item: the filer tells).
  vlt::kit::Step<S> olderMinDiameter;
  olderMinDiameter.dwgIn = [](S& s, AcDbDwgFiler& f, int) {
    // After a failed read the member may still hold a value in the present measure, and converting
    // that would spoil it: a held 10.0 would turn into 0.6.
    if (f.filerStatus() == Acad::eOk) s.MinDiameter = style::convertedMinDiameter(s.MinDiameter);
  };
  olderMinDiameter.dxfIn = [](S& s, AcDbDxfFiler&, int) {
    s.MinDiameter = style::convertedMinDiameter(s.MinDiameter);
    return true;
  };
  // The conversion comes directly after its field and only for older records: a value from version
  // 1099 is converted, one from 1100 is taken as stored.
  r.heldBelow(L"older least diameter", kMinDiameterVersion,
              [&](vlt::kit::Fields<S>& old) { old.custom(L"least diameter converted", olderMinDiameter); });
  // Records before 400 hold the radius of the old S2 line.
  r.heldBelow(L"old S2 radius", 400, [](vlt::kit::Fields<S>& old) {
    old.field(L"old S2 radius", &S::RadiusOldS2, Item::Double, 40);
  });
  r.field(L"variable-length text", &S::VEText, Item::String, text).since(101);
  r.field(L"variable-length running metre text", &S::VElfdmText, Item::String, text);
  r.field(L"variable-length lap text", &S::VELapLText, Item::String, text);
  r.field(L"spiral winding", &S::SpiralWinding, Item::String, text).since(114);
  r.field(L"spiral pitch", &S::SpiralPitch, Item::String, text).since(114);
  r.field(L"E3 lap", &S::E3Lap, Item::String, text).since(115);
  r.field(L"table precision", &S::StVarPrecision, Item::UInt32, 90).since(117);
  r.field(L"table precision of arcs", &S::StVarPrecisionArc, Item::UInt32, 90).since(900);
  r.field(L"table position text", &S::StVarPosText, Item::String, text).since(117);
  r.field(L"table i.M. text", &S::StVariMText, Item::String, text).since(700);
  r.field(L"table delta text", &S::StVarDeltaStr, Item::String, text).since(900);
  r.field(L"table radius text", &S::StVarRadius, Item::String, text).since(900);
  r.field(L"table length sum text", &S::StVarLenSum, Item::String, text).since(900);
  r.field(L"table prefix and suffix", &S::StVarPreSuffix, Item::String, text).since(900);
  r.field(L"dimensions at extract", &S::DimAtExtract, Item::Int16, integer).since(900);
  r.field(L"bending diameter text", &S::BendingDiamText, Item::String, text).since(201);
  // Arrangements has no members of its own; the list lives in the style that each of its methods
  // is handed, so a fresh object made here is enough.
  r.custom(L"custom arrangements", Arrangements{}, 201);
  r.field(L"capped supernatant", &S::CappedSupernatant, Item::Double, real).since(400);
  r.field(L"capped gap", &S::CappedGap, Item::Double, real).since(400);
  r.field(L"text after diameter", &S::TextAfterDiam, Item::String, text).since(700);
  r.field(L"text before length", &S::TextBevorLen, Item::String, text).since(700);
  r.field(L"text after length", &S::TextAfterLen, Item::String, text).since(700);
  r.field(L"unit displayed", &S::DisplayUnit, Item::Int32, integer).since(700);
  r.field(L"diameter sign", &S::DiamSign, Item::String, text).since(800);
  r.field(L"bar-mark stage text", &S::BM4SoCText, Item::String, text).since(900);
  // Older records take this text from StVarPreSuffix, so that field has to be read earlier in the
  // list. For a record of version 1100 both members end up with the same text.
  r.field(L"table prefix and suffix of part lengths", &S::StVarPreSuffixForPartLength, Item::String, text)
      .sinceDerived(kMarkingVersion, [](const S& s) { return s.StVarPreSuffix; });
  r.field(L"table alternating marking", &S::StVarAlternatingMarking, Item::Int16, integer).since(kMarkingVersion);
  // The block has to be read before the two steps below, which take older values out of it.
  r.field(L"extension block", &S::m_ExtBlock, Item::BinaryChunk, 310);
  // What older records keep in the block.
  vlt::kit::Step<S> blockValues;
  blockValues.dwgIn = [](S& s, AcDbDwgFiler& f, int v) {
    // The step is entered for every version and takeOldBlockValues decides by v what to take.
    // After a failed read the block may not be this record's, so nothing is taken from it.
    if (f.filerStatus() == Acad::eOk) s.takeOldBlockValues(v, f.database());
  };
  blockValues.dxfIn = [](S& s, AcDbDxfFiler& f, int v) {
    s.takeOldBlockValues(v, f.database());
    return true;
  };
  r.custom(L"older block values", blockValues);
  vlt::kit::Step<S> oldMarking;
  oldMarking.dwgIn = [](S& s, AcDbDwgFiler& f, int) {
    if (f.filerStatus() != Acad::eOk) return;
    // In a binary record an old value of 1 means marking every bar, and any other value means no
    // marking.
    s.StVarAlternatingMarking =
        s.m_ExtBlock.value().AlternatingMarkingOld == 1 ? VLT_CRcEnums::kMarkEveryBar : VLT_CRcEnums::kNoMarking;
  };
  oldMarking.dxfIn = [](S& s, AcDbDxfFiler&, int) {
    const int old = s.m_ExtBlock.value().AlternatingMarkingOld;
    // In DXF only 1 and 0 decide; any other old value leaves the member as it was.
    if (old == 1) s.StVarAlternatingMarking = VLT_CRcEnums::kMarkEveryBar;
    if (old == 0) s.StVarAlternatingMarking = VLT_CRcEnums::kNoMarking;
    return true;
  };
  // From version 1101 on the marking is a field of its own, read above, and this step must not
  // replace it with the block's old value.
  r.heldBelow(L"older marking", kMarkingVersion,
              [&](vlt::kit::Fields<S>& old) { old.custom(L"alternating marking", oldMarking); });
  r.endMarker(static_cast<std::uint32_t>(style::kMarker), Item::Int32);
}

// The base class's part is handed over as a callback, so that the kit's function runs it as part
// of its own sequence; the other three filers do the same.
Acad::ErrorStatus VLT_CRcStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbObject::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CRcStyle::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbObject::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CRcStyle::dxfOutFields(AcDbDxfFiler* filer) const {
  // When the helper answers true, neither the base class's part nor the fields are written here,
  // and the result still counts as success. A null filer skips the test, since the helper takes a
  // reference, and goes on to writeDxfFields.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbObject::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CRcStyle::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbObject::dxfInFields(filer); });
}
