// The bar-mark style's DXF record: the current form (1200) and the readers
// of every older version, by position.
#include "db/dxffiler.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"
#include "vltbase/binarychunk.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/vltrebar.h"
#include "filing/dxfitems.h"
#include "rcstyle_records.h"

namespace {

// Written under group code 100 and compared by atSubclassData() on reading. Changing it would make
// existing DXF records unreadable to this class.
const wchar_t kSubclass[] = L"VLT_CRcStyle";

using vlt::rebar::dxf::low16;
using vlt::rebar::dxf::writeInteger;
using vlt::rebar::dxf::writeText;

}  // namespace

Acad::ErrorStatus VLT_CRcStyle::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDxfRecord(filer); });
}

Acad::ErrorStatus VLT_CRcStyle::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDxfRecord(filer); });
}

// Holds the same members in the same order as the binary record, but without a marker after the
// version. Many items share a group code, so a reader can tell them apart only by position, and
// moving a line changes the format.
Acad::ErrorStatus VLT_CRcStyle::writeDxfRecord(AcDbDxfFiler* filer) const {
  // When the helper returns true, nothing is written and eOk is returned, so the export goes on
  // without this record.
  if (avoidR12DXFOUT(this, filer)) return Acad::eOk;
  VLT_ASSERT_STATUS(AcDbObject::dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
  VLT_ASSERT_STATUS(filer->writeInt32(90, vlt::rebar::kRecordVersion));
  writeText(filer, Layer);
  writeInteger(filer, 70, Unit);
  writeInteger(filer, 70, DrawStyle);
  writeInteger(filer, 70, Intersec);
  writeText(filer, BMCopyText);
  writeText(filer, DistText);
  writeInteger(filer, 70, PosAngleNull);
  for (const VLT_CStyleLine& line : RcLine) {
    VLT_ASSERT_STATUS(line.dxfOutFields(filer));
  }
  for (const VLT_CStyleText& text : RcText) {
    VLT_ASSERT_STATUS(text.dxfOutFields(filer));
  }
  writeInteger(filer, 70, FrameForm);
  writeInteger(filer, 70, AdjSize);
  // MinPosSize and WipeOut4Text go out under code 290, the DXF range for booleans, while the other
  // flags use the 16-bit code 70.
  writeInteger(filer, 290, MinPosSize);
  writeInteger(filer, 70, MultiAtNum);
  writeInteger(filer, 70, IsActual);
  writeInteger(filer, 70, Always);
  // FromScale is present only when Always is 0; readDxfRecord() relies on the same rule.
  if (Always == 0) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, FromScale));
  }
  writeInteger(filer, 70, SumDemerge);
  writeInteger(filer, 70, SimpleReal);
  writeInteger(filer, 290, WipeOut4Text);
  VLT_ASSERT_STATUS(filer->writeDouble(40, MinDiameter));
  for (const CString* text : {&VEText, &VElfdmText, &VELapLText, &SpiralWinding, &SpiralPitch, &E3Lap})
    writeText(filer, *text);
  VLT_ASSERT_STATUS(filer->writeUInt32(90, StVarPrecision));
  VLT_ASSERT_STATUS(filer->writeUInt32(90, StVarPrecisionArc));
  for (const CString* text :
       {&StVarPosText, &StVariMText, &StVarDeltaStr, &StVarRadius, &StVarLenSum, &StVarPreSuffix})
    writeText(filer, *text);
  // Group code 70 holds 16 bits, so the wider member is cut down by low16() first.
  VLT_ASSERT_STATUS(filer->writeInt16(70, low16(DimAtExtract)));
  writeText(filer, BendingDiamText);
  // The count must directly precede the arrangements, as the reader takes that many entries next.
  VLT_ASSERT_STATUS(filer->writeInt16(70, low16(static_cast<Adesk::Int32>(CustomArrangements.size()))));
  for (const VLT_CCustomArrangement& arrangement : CustomArrangements) {
    VLT_ASSERT_STATUS(arrangement.dxfOutFields(filer));
  }
  VLT_ASSERT_STATUS(filer->writeDouble(40, CappedSupernatant));
  VLT_ASSERT_STATUS(filer->writeDouble(40, CappedGap));
  writeText(filer, TextAfterDiam);
  writeText(filer, TextBevorLen);
  writeText(filer, TextAfterLen);
  writeInteger(filer, 70, DisplayUnit);
  writeText(filer, DiamSign);
  writeText(filer, BM4SoCText);
  writeText(filer, StVarPreSuffixForPartLength);
  writeInteger(filer, 70, StVarAlternatingMarking);
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_ExtBlock, filer));
  // The closing marker is the last item; the reader passes over it.
  VLT_ASSERT_STATUS(filer->writeInt32(90, vlt::rebar::style::kMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRcStyle::readDxfRecord(AcDbDxfFiler* filer) {
  namespace style = vlt::rebar::style;
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  // Without this class's subclass marker no member is read, and the filer's own status is the
  // result.
  if (es != Acad::eOk || !filer->atSubclassData(kSubclass)) return filer->filerStatus();
  // Takes the items strictly in sequence. Its ok() is asked below wherever an earlier failure has
  // to stop further reading.
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 v = 0;
  if (!in.int32(v)) return in.status();
  // Refused before any member is touched, so that the host can keep a newer record as a proxy.
  if (v > vlt::rebar::kRecordVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, vlt::rebar::kRecordVersion, vlt::rebar::kRecordAppName);
  in.text(Layer);
  in.int16Into(Unit);
  in.int16Into(DrawStyle);
  in.int16Into(Intersec);
  in.text(BMCopyText);
  in.text(DistText);
  in.int16Into(PosAngleNull);

  // The entries read from the filer directly, past `in`, so their success is judged by the filer's
  // status. A false result tells the loop that the entry failed.
  auto entryRead = [&] { return filer->filerStatus() == Acad::eOk; };
  // After a failed item the position is no longer known, so the line entries are not tried.
  if (in.ok()) {
    style::readLines(v, RcLine, LineOldS2, [&](VLT_CStyleLine& entry) {
      VLT_ASSERT_STATUS(entry.dxfInFields(filer, v));
      return entryRead();
    });
  }
  style::clearNoWidthOfLine23(RcLine);
  if (in.ok()) {
    style::readTexts(v, RcText, [&](VLT_CStyleText& entry) {
      VLT_ASSERT_STATUS(entry.dxfInFields(filer, v));
      return entryRead();
    });
  }
  // Follows both loops, as it needs lines and texts together.
  style::convertOldEntries(v, RcLine, RcText);

  in.int16Into(FrameForm);
  in.int16Into(AdjSize);
  if (v >= 1000) in.int16Into(MinPosSize);
  // Versions 115 to 599 have an item here without a member. It has to be passed over, or
  // MultiAtNum and all later items would be read one place off.
  if (v >= 115 && v < 600) in.skip();
  if (v >= 600) in.int16Into(MultiAtNum);
  in.int16Into(IsActual);
  // The scale is expected only if Always was really read and is 0. Testing the member alone could
  // act on a value left from before.
  if (in.int16Into(Always) && Always == 0) in.real(FromScale);
  if (v >= 600) in.int16Into(SumDemerge);
  if (v >= 1000) in.int16Into(SimpleReal);
  if (v >= 900) in.int16Into(WipeOut4Text);
  if (v <= 108) in.skip();
  // Only a value just read from a record below 1100 is in the old form; a member that was not read
  // must not be converted.
  if (in.real(MinDiameter) && v < 1100) MinDiameter = style::convertedMinDiameter(MinDiameter);
  if (v < 400) in.real(RadiusOldS2);
  if (v >= 101) in.text(VEText);
  in.text(VElfdmText);
  in.text(VELapLText);
  if (v >= 114) {
    in.text(SpiralWinding);
    in.text(SpiralPitch);
  }
  if (v >= 115) in.text(E3Lap);
  if (v >= 117) {
    Adesk::Int32 precision = 0;
    // Written as unsigned but read as a signed 32-bit value. The cast restores the upper half of
    // the range: a read -1 becomes 4294967295 again.
    if (in.int32(precision)) StVarPrecision = static_cast<unsigned>(precision);
    // The version is tested first, so below 900 no item is consumed for the arc precision.
    if (v >= 900 && in.int32(precision)) StVarPrecisionArc = static_cast<unsigned>(precision);
  }
  if (v >= 117) in.text(StVarPosText);
  if (v >= 700) in.text(StVariMText);
  if (v >= 900) {
    for (CString* text : {&StVarDeltaStr, &StVarRadius, &StVarLenSum, &StVarPreSuffix}) in.text(*text);
    in.int16Into(DimAtExtract);
  }
  if (v >= 201) {
    in.text(BendingDiamText);
    Adesk::Int16 count = 0;
    // If the count cannot be read, the arrangements the style already has stay as they are.
    if (in.int16(count)) {
      // A negative count is no record of this class.
      if (count < 0) {
        filer->setFilerStatus(Acad::eInvalidInput);
        return filer->filerStatus();
      }
      CustomArrangements.resize(static_cast<std::size_t>(count));
      for (VLT_CCustomArrangement& arrangement : CustomArrangements) {
        // Stops at the first failure; the remaining arrangements stay as resize() left them.
        if (!in.ok()) break;
        VLT_ASSERT_STATUS(arrangement.dxfInFields(filer, v));
      }
      // Other code may use indices 0 to 4, so a shorter list is filled up; a count of 2 gives
      // three more default arrangements.
      if (CustomArrangements.size() < 5) CustomArrangements.resize(5);
    }
  }
  if (v >= 400) {
    in.real(CappedSupernatant);
    in.real(CappedGap);
  }
  if (v >= 700) {
    in.text(TextAfterDiam);
    in.text(TextBevorLen);
    in.text(TextAfterLen);
    in.int16Into(DisplayUnit);
  }
  if (v >= 800) in.text(DiamSign);
  if (v >= 900) in.text(BM4SoCText);
  if (v >= 1101) {
    in.text(StVarPreSuffixForPartLength);
    in.int16Into(StVarAlternatingMarking);
  } else {
    // Older records have no text of their own for part lengths, so it starts out equal to
    // StVarPreSuffix, which was read above.
    StVarPreSuffixForPartLength = StVarPreSuffix;
  }
  in.chunk(m_ExtBlock);
  // Leaves before the old block values are taken over, as they mean something only if the block
  // was read.
  if (!in.ok()) return in.status();
  takeOldBlockValues(v, filer->database());
  if (v < 1101) {
    // Below 1101 the marking comes from the extension block. Here 1 and 0 are translated and any
    // other value leaves the member unchanged, whereas the binary reader turns everything but 1
    // into no marking.
    const int old = m_ExtBlock.value().AlternatingMarkingOld;
    if (old == 1) StVarAlternatingMarking = VLT_CRcEnums::kMarkEveryBar;
    if (old == 0) StVarAlternatingMarking = VLT_CRcEnums::kNoMarking;
  }
  // Passes over the closing marker, so that the filer stands behind the whole record.
  in.skip();
  return in.status();
}
