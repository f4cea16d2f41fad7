// The bar-mark style's binary record: the current form (1200) and the
// readers of every older version.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "filing/dwgitems.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"
#include "vltbase/binarychunk.h"
#include "vltbase/utilities.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/resources.h"
#include "vltrebar/vltrebar.h"
#include "rcstyle_records.h"

using namespace vlt::rebar::dwg;

namespace {

// The drawing the style's tables are looked in.
AcDbDatabase* tableDatabase(const AcDbObject& style, AcDbDwgFiler* filer) {
  // A style that is just being read may not belong to a database yet, hence the filer's database
  // as second choice and the working drawing as the last.
  if (style.database() != nullptr) return style.database();
  if (filer->database() != nullptr) return filer->database();
  return acdbHostApplicationServices()->workingDatabase();
}

// The name of the drawing's current text style (the part after the last
// "|" of an external reference's style), empty when there is none.
CString currentTextStyleName(AcDbDatabase* db) {
  if (db == nullptr || db->textstyle().isNull()) return CString();
  VLT_CObjectOpener<AcDbTextStyleTableRecord> record(db->textstyle(), AcDb::kForRead, false, true);
  if (!record) return CString();
  const ACHAR* stored = nullptr;
  if (record->getName(stored) != Acad::eOk || stored == nullptr) return CString();
  CString name(stored);
  // Example: "Plan|Notes" becomes "Notes". Without a bar ReverseFind() gives -1 and the name stays
  // whole.
  const int bar = name.ReverseFind(L'|');
  if (bar >= 0) name = name.Mid(bar + 1);
  AcGiTextStyle style(db);
  fromAcDbTextStyle(style, name.GetString(), db);
  return CString(style.styleName());
}

// The member pointer selects the table getter, so line types and text styles share this code. Null
// stands for no database as well as for a failed opening; a table that is returned is open for
// reading and has to be closed.
template <class Table>
Table* openTable(AcDbDatabase* db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode)) {
  Table* table = nullptr;
  if (db == nullptr || (db->*get)(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  return table;
}

}  // namespace

Acad::ErrorStatus VLT_CRcStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwgRecord(filer); });
}

Acad::ErrorStatus VLT_CRcStyle::dwgInFields(AcDbDwgFiler* filer) {
  // The status handed to shielded() here is eDwgReadFailed, where the writer and both DXF entry
  // points pass kCaughtException.
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return readDwgRecord(filer); });
}

// A binary record carries no names or codes for its items, so the order and width of the writes
// below are the format. readDwgRecord() has to take them in exactly this order; a further item
// needs a higher version and a matching condition in the reader.
Acad::ErrorStatus VLT_CRcStyle::writeDwgRecord(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) return es;
  // The version comes before all members, since the reader needs it to know which items follow.
  writeInt32(filer, vlt::rebar::kRecordVersion);
  writeInt32(filer, vlt::rebar::style::kMarker);
  writeString(filer, Layer);
  writeInt16(filer, Unit);
  writeInt16(filer, DrawStyle);
  writeInt16(filer, Intersec);
  writeString(filer, BMCopyText);
  writeString(filer, DistText);
  writeFlag(filer, PosAngleNull);
  for (const VLT_CStyleLine& line : RcLine) {
    VLT_ASSERT_STATUS(line.dwgOutFields(filer));
  }
  for (const VLT_CStyleText& text : RcText) {
    VLT_ASSERT_STATUS(text.dwgOutFields(filer));
  }
  writeInt16(filer, FrameForm);
  writeFlag(filer, AdjSize);
  writeFlag(filer, MinPosSize);
  writeFlag(filer, MultiAtNum);
  writeFlag(filer, IsActual);
  writeFlag(filer, Always);
  // Written only when Always is 0. The reader decides by the Always it has just read, so the flag
  // must stay in front of this value.
  if (Always == 0) writeDouble(filer, FromScale);
  writeFlag(filer, SumDemerge);
  writeFlag(filer, SimpleReal);
  writeFlag(filer, WipeOut4Text);
  writeDouble(filer, MinDiameter);
  for (const CString* text : {&VEText, &VElfdmText, &VELapLText, &SpiralWinding, &SpiralPitch, &E3Lap})
    writeString(filer, *text);
  writeUInt32(filer, StVarPrecision);
  writeUInt32(filer, StVarPrecisionArc);
  for (const CString* text :
       {&StVarPosText, &StVariMText, &StVarDeltaStr, &StVarRadius, &StVarLenSum, &StVarPreSuffix})
    writeString(filer, *text);
  writeInt16(filer, DimAtExtract);
  writeString(filer, BendingDiamText);
  // The count precedes the arrangements so that the reader can size its array before reading them.
  writeInt16(filer, static_cast<Adesk::Int32>(CustomArrangements.size()));
  for (const VLT_CCustomArrangement& arrangement : CustomArrangements) {
    VLT_ASSERT_STATUS(arrangement.dwgOutFields(filer));
  }
  writeDouble(filer, CappedSupernatant);
  writeDouble(filer, CappedGap);
  writeString(filer, TextAfterDiam);
  writeString(filer, TextBevorLen);
  writeString(filer, TextAfterLen);
  writeFlag(filer, DisplayUnit);
  writeString(filer, DiamSign);
  writeString(filer, BM4SoCText);
  writeString(filer, StVarPreSuffixForPartLength);
  writeInt16(filer, StVarAlternatingMarking);
  // The extension block follows the plain members and is itself followed by the closing marker.
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_ExtBlock, filer));
  writeInt32(filer, vlt::rebar::style::kMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRcStyle::readDwgRecord(AcDbDwgFiler* filer) {
  namespace style = vlt::rebar::style;
  // Has to come before the first member is changed, so that undo can record the old state.
  assertWriteEnabled(true, true);
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) return es;
  Adesk::Int32 v = 0;
  if (!readInt32(filer, v)) return filer->filerStatus();
  // A record newer than this code is refused before any member is changed. With eMakeMeProxy the
  // host keeps the object as a proxy with its data, instead of having it read by the wrong layout.
  if (v > vlt::rebar::kRecordVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, vlt::rebar::kRecordVersion, vlt::rebar::kRecordAppName);
  Adesk::Int32 marker = 0;
  // Read to move past the marker; the value decides nothing here.
  readInt32(filer, marker);
  readString(filer, Layer);
  readInt16Into(filer, Unit);
  readInt16Into(filer, DrawStyle);
  readInt16Into(filer, Intersec);
  readString(filer, BMCopyText);
  readString(filer, DistText);
  readFlagInto(filer, PosAngleNull);

  AcDbDatabase* db = tableDatabase(*this, filer);
  {
    // One opened table serves all line entries and is closed after the loop. The text entries
    // below work differently, as their reader closes the table itself.
    AcDbLinetypeTable* linetypes = openTable(db, &AcDbDatabase::getLinetypeTable);
    // These two live outside the callback, so every entry's reader sees what the entries before it
    // left there.
    CString lastMissing;
    int repeat = 0;
    style::readLines(v, RcLine, LineOldS2, [&](VLT_CStyleLine& entry) {
      VLT_ASSERT_STATUS(entry.dwgInFields(filer, v, linetypes, L"ByLayer", lastMissing, repeat));
      return true;
    });
    if (linetypes != nullptr) {
      VLT_ASSERT_STATUS(linetypes->close());
    }
  }
  style::clearNoWidthOfLine23(RcLine);
  {
    // Looked up once and handed to each text entry in the place where the line entries get
    // "ByLayer".
    const CString current = currentTextStyleName(db);
    CString lastMissing;
    int repeat = 0;
    // The entry's reader closes the table it is handed.
    style::readTexts(v, RcText, [&](VLT_CStyleText& entry) {
      // Opened afresh for every entry, because the previous one has been closed by then. Moving
      // this out of the callback would hand the second entry a closed table.
      AcDbTextStyleTable* textStyles = openTable(db, &AcDbDatabase::getTextStyleTable);
      VLT_ASSERT_STATUS(entry.dwgInFields(filer, v, textStyles, current, lastMissing, repeat));
      return true;
    });
  }
  // Works on both arrays, so it has to wait until lines and texts have been read.
  style::convertOldEntries(v, RcLine, RcText);

  // From here on, an item without a condition is present in every version. The conditions name the
  // versions that hold an item, and a wrong bound shifts everything read after it.
  readInt16Into(filer, FrameForm);
  readFlagInto(filer, AdjSize);
  if (v >= 1000) readFlagInto(filer, MinPosSize);
  // Versions 115 to 599 hold an integer here that no member takes. It is read only to reach the
  // next item.
  if (v >= 115 && v < 600) {
    Adesk::Int32 dropped = 0;
    readInt32(filer, dropped);
  }
  if (v >= 600) readFlagInto(filer, MultiAtNum);
  readFlagInto(filer, IsActual);
  readFlagInto(filer, Always);
  // Example: in a record of version 1200 with Always 1, the next item is SumDemerge, not a scale.
  if (Always == 0) readDouble(filer, FromScale);
  if (v >= 600) readFlagInto(filer, SumDemerge);
  if (v >= 1000) readFlagInto(filer, SimpleReal);
  if (v >= 900) readFlagInto(filer, WipeOut4Text);
  if (v <= 108) {
    Adesk::Int32 dropped = 0;
    readInt32(filer, dropped);
  }
  // Converted only if the value was really read; otherwise the member's existing value, which is
  // not in the old form, would be converted.
  if (readDouble(filer, MinDiameter) && v < 1100) MinDiameter = style::convertedMinDiameter(MinDiameter);
  if (v < 400) readDouble(filer, RadiusOldS2);
  if (v > 100) readString(filer, VEText);
  readString(filer, VElfdmText);
  readString(filer, VELapLText);
  if (v >= 114) {
    readString(filer, SpiralWinding);
    readString(filer, SpiralPitch);
  }
  if (v >= 115) readString(filer, E3Lap);
  if (v >= 117) {
    readUInt32(filer, StVarPrecision);
    // Versions 117 to 899 hold one precision only, so StVarPrecisionArc keeps the value it had.
    if (v >= 900) readUInt32(filer, StVarPrecisionArc);
    readString(filer, StVarPosText);
  }
  if (v >= 700) readString(filer, StVariMText);
  if (v >= 900) {
    for (CString* text : {&StVarDeltaStr, &StVarRadius, &StVarLenSum, &StVarPreSuffix}) readString(filer, *text);
    readInt16Into(filer, DimAtExtract);
  }
  // Below 201 the record has no arrangements, and the style keeps those it already has.
  if (v >= 201) {
    readString(filer, BendingDiamText);
    Adesk::Int16 count = 0;
    readInt16(filer, count);
    // A negative count is no record of this class.
    if (count < 0) {
      // The error is put on the filer too, so that the host sees the read as failed and not just
      // this method.
      filer->setFilerStatus(Acad::eInvalidInput);
      return filer->filerStatus();
    }
    CustomArrangements.resize(static_cast<std::size_t>(count));
    for (VLT_CCustomArrangement& arrangement : CustomArrangements) {
      VLT_ASSERT_STATUS(arrangement.dwgInFields(filer, v));
    }
    // Example: a count of 3 is filled up to 5 with default arrangements, while a count of 7 stays
    // 7.
    if (CustomArrangements.size() < 5) CustomArrangements.resize(5);
  }
  if (v >= 400) {
    readDouble(filer, CappedSupernatant);
    readDouble(filer, CappedGap);
  }
  if (v >= 700) {
    readString(filer, TextAfterDiam);
    readString(filer, TextBevorLen);
    readString(filer, TextAfterLen);
    readFlagInto(filer, DisplayUnit);
  }
  if (v >= 800) readString(filer, DiamSign);
  if (v >= 900) readString(filer, BM4SoCText);
  if (v >= 1101) {
    readString(filer, StVarPreSuffixForPartLength);
    readInt16Into(filer, StVarAlternatingMarking);
  } else {
    // Before 1101 there was one text for both uses, so the part length takes over StVarPreSuffix.
    // This has to come after StVarPreSuffix has been read.
    StVarPreSuffixForPartLength = StVarPreSuffix;
  }
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ExtBlock, filer));
  // Tested before the block is used below, so that values of a block that failed to read do not
  // reach the members.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  takeOldBlockValues(v, filer->database());
  // Older records keep the marking in the extension block, so it can be set only after the block
  // is read. An old value of 1 marks every bar; any other value means no marking.
  if (v < 1101)
    StVarAlternatingMarking = m_ExtBlock.value().AlternatingMarkingOld == 1 ? VLT_CRcEnums::kMarkEveryBar
                                                                            : VLT_CRcEnums::kNoMarking;
  readInt32(filer, marker);
  return filer->filerStatus();
}
