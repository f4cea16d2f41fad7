// The reinforcement parameters' DXF record: a positional run of groups of
// the same content as the binary record, and the readers of every older
// version.
#include "db/dxffiler.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/vltrebar.h"
#include "filing/dxfitems.h"
#include "rcparam_records.h"

namespace param = vlt::rebar::param;

namespace {

using vlt::rebar::dxf::low16;
using vlt::rebar::dxf::writeInteger;
using vlt::rebar::dxf::writeText;

// Every real goes out under group 40. The reader takes groups by position, so the repeated code
// need not tell one value from another; the order does.
void writeReal(AcDbDxfFiler* filer, double value) { VLT_ASSERT_STATUS(filer->writeDouble(40, value)); }

}  // namespace

Acad::ErrorStatus VLT_CRcParam::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDxf(filer); });
}

Acad::ErrorStatus VLT_CRcParam::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDxf(filer); });
}

// Emits the current layout only, in the order readDxf expects for that version. The nested parts
// (SoCList, Lolue1045, STLIinDWG and the chunk) write into the same filer at their place in the
// run, so moving one shifts everything behind it.
Acad::ErrorStatus VLT_CRcParam::writeDxf(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeInt32(90, vlt::rebar::kRecordVersion));
  VLT_ASSERT_STATUS(filer->writeInt32(90, param::kMarker));
  writeInteger(filer, 70, CountMode);
  writeInteger(filer, 70, CountModeSub);
  for (const CString* text : {&Prefix, &CountVar, &Suffix, &PrefixSub, &CountVarSub, &SuffixSub})
    writeText(filer, *text);
  for (double value : {EqualEnd, EqualMid, SimEnd, SimMid, SubLen, SumLenB1B3D1, SumLenRest, LayDist, RndLimit,
                       MaxBarLength, param::kPi - HookAngle})
    writeReal(filer, value);
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(BarsDisplMap.size())));
  for (const auto& [type, display] : BarsDisplMap) {
    VLT_ASSERT_STATUS(filer->writeInt32(90, type));
    writeInteger(filer, 70, display.DrawAllBars);
    writeInteger(filer, 70, display.DrawNoBars);
    for (std::int32_t count : display.NrBarsDispl) {
      VLT_ASSERT_STATUS(filer->writeInt32(90, count));
    }
  }
  writeInteger(filer, 290, DrawLenOfBM);
  VLT_ASSERT_STATUS(SoCList->dxfOutFields(filer));
  writeText(filer, SoCText4Raster);
  // The point goes out as two separate reals, and readDxf takes two reals back. The binary record
  // has a single point item here, so the two forms do not match item for item at this place.
  writeReal(filer, BMGridCell.x);
  writeReal(filer, BMGridCell.y);
  writeInteger(filer, 70, BMGridOnlySchematic);
  writeText(filer, BMGridLayer);
  VLT_ASSERT_STATUS(Lolue1045.dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeInt16(70, low16(m_DIN1045)));
  for (int flag : {LinLay2Inside, LinLay2InsideCut, B2LockVisible, NoPlotMult_0, DistOfBarORD, DelWithExAll})
    writeInteger(filer, 70, flag);
  VLT_ASSERT_STATUS(STLIinDWG.dxfOutFields(filer));
  // Called whenever there is an application object, without the ExtStringIndex test of writeDwg.
  // It has to come before the count, so that the number written matches the texts that follow.
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) app->onRcParamStringsWrite();
  VLT_ASSERT_STATUS(filer->writeInt32(70, static_cast<Adesk::Int32>(ExtStringList.GetSize())));
  for (INT_PTR i = 0; i < ExtStringList.GetSize(); ++i) writeText(filer, ExtStringList[i]);
  writeInteger(filer, 70, Norm4Shape);
  writeInteger(filer, 290, CPRMShowFrame);
  writeInteger(filer, 290, CPRMPlotFrame);
  writeReal(filer, CPRMSupplyLength);
  writeText(filer, Text4CPRM);
  writeInteger(filer, 290, CPRM_VE_UseNr);
  writeInteger(filer, 290, CPRMSumDemerge);
  writeReal(filer, CPRMAddition);
  for (int flag : {Dim4AcuteAngle, PosWithShapeId, LL4EndMarker, EMatHook, BarNumberAsDiam, PartLenRoundDown,
                   HookLenRoundUp, NewPosOnEqual, ExactIsoNorm})
    writeInteger(filer, 290, flag);
  // The bool members are turned into 1 or 0 to go through the same integer writer as the int
  // flags; readDxf takes them back with flagInto.
  writeInteger(filer, 290, NewLengthRoundMode ? 1 : 0);
  writeInteger(filer, 290, HookLenInputExtension);
  writeReal(filer, MinimumDisplayHookLength);
  writeInteger(filer, 290, UpperCaseForPartLength ? 1 : 0);
  writeText(filer, DimPreSuffix);
  writeInteger(filer, 70, HookLenCalcType);
  writeInteger(filer, 290, ShowB1HookDim ? 1 : 0);
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_ExtBlock, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, param::kMarker));
  return filer->filerStatus();
}

// Reads through a positional reader, while the nested parts read from the same filer directly.
// That is why in.ok() is tested before a list or table gets the filer: once a read has failed, the
// nested part is not started. A skip() stands for an item that has to be passed over without being
// kept, such as the marker or a value that only older records hold.
Acad::ErrorStatus VLT_CRcParam::readDxf(AcDbDxfFiler* filer) {
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 v = 0;
  if (!in.int32(v)) return in.status();
  if (v > vlt::rebar::kRecordVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, vlt::rebar::kRecordVersion, vlt::rebar::kRecordAppName);
  if (v < 400) block().Display152 = 1;
  in.skip();
  in.int16Into(CountMode);
  in.int16Into(CountModeSub);
  for (CString* text : {&Prefix, &CountVar, &Suffix, &PrefixSub, &CountVarSub, &SuffixSub}) in.text(*text);
  if (v < 116) {
    in.skip();
    in.skip();
  }
  if (v >= 600) {
    in.real(EqualEnd);
    in.real(EqualMid);
  }
  for (double* value : {&SimEnd, &SimMid, &SubLen, &SumLenB1B3D1}) in.real(*value);
  if (v >= 600) in.real(SumLenRest);
  in.real(LayDist);
  in.real(RndLimit);
  if (v < 600) in.skip();
  if (v > 113) in.real(MaxBarLength);
  if (v >= 603) {
    double supplement = 0.0;
    // Undoes the subtraction made when writing: a stored 3 * kPi / 4 gives kPi / 4. If the read
    // fails, the angle keeps its former value. Records below 603 hold no angle at all, so the
    // other branch must not consume a group.
    if (in.real(supplement)) HookAngle = param::kPi - supplement;
  } else {
    HookAngle = param::kOldHookAngle;
  }
  if (v >= 1200) {
    Adesk::Int32 count = 0;
    // The map is emptied only once the count has been read, so a failure at this point leaves the
    // present displays in place. The binary reader empties it first.
    if (in.int32(count)) BarsDisplMap.clear();
    for (Adesk::Int32 i = 0; i < count && in.ok(); ++i) {
      Adesk::Int16 type = 0;
      BarsDispl display;
      in.int16(type);
      in.int16Into(display.DrawAllBars);
      in.int16Into(display.DrawNoBars);
      for (std::int32_t& n : display.NrBarsDispl) in.int16Into(n);
      if (in.ok()) addReadEntry(static_cast<VLT_CRcEnums::LayingType>(type), display);
    }
  } else if (v >= 112) {
    BarsDispl display;
    in.int16Into(display.DrawAllBars);
    for (std::int32_t& n : display.NrBarsDispl) in.int16Into(n);
    if (v >= 600)
      in.int16Into(display.DrawNoBars);
    else
      display.DrawNoBars = 0;
    // Here the map is emptied later still, after the whole display has been read. A record that
    // breaks off inside it keeps the former map; a complete one replaces it with a copy of the
    // display for each old type.
    if (in.ok()) {
      BarsDisplMap.clear();
      for (int type : param::kOldDisplayTypes) addReadEntry(static_cast<VLT_CRcEnums::LayingType>(type), display);
    }
  }
  if (v >= 900) in.int16Into(DrawLenOfBM);
  if (v >= 1100) {
    if (in.ok()) {
      VLT_ASSERT_STATUS(SoCList->dxfInFields(filer, v));
    }
  } else if (v >= 300) {
    // Older records hold the stages as a 16-bit count, the names and then the name of the current
    // one. The names are added first because the current stage is set through the id that getId
    // finds for its name.
    Adesk::Int16 count = 0;
    in.int16(count);
    for (Adesk::Int16 i = 0; i < count && in.ok(); ++i) {
      CString name;
      if (in.text(name)) SoCList->add(name, 1);
    }
    CString current;
    if (in.text(current)) SoCList->setCurrentSoC(SoCList->getId(current));
  }
  if (v >= 900) in.text(SoCText4Raster);
  if (v >= 400) {
    in.real(BMGridCell.x);
    in.real(BMGridCell.y);
    in.int16Into(BMGridOnlySchematic);
    in.text(BMGridLayer);
  }
  if (v >= 402) {
    if (in.ok()) {
      VLT_ASSERT_STATUS(Lolue1045.dxfInFields(filer, v));
    }
    in.int16Into(m_DIN1045);
  } else {
    m_DIN1045 = kDIN1045Old;
  }
  if (v >= 501)
    in.int16Into(LinLay2Inside);
  else
    LinLay2Inside = 0;
  if (v >= 804)
    in.int16Into(LinLay2InsideCut);
  else
    LinLay2InsideCut = LinLay2Inside;
  if (v >= 700) in.int16Into(B2LockVisible);
  if (v >= 600) {
    in.int16Into(NoPlotMult_0);
    if (v >= 601) in.int16Into(DistOfBarORD);
    if (v >= 800) in.int16Into(DelWithExAll);
    if (in.ok()) {
      VLT_ASSERT_STATUS(STLIinDWG.dxfInFields(filer));
    }
    // The count is written as a 32-bit value under its group.
    Adesk::Int32 count = 0;
    // The list is emptied only when a count was read. Records below 600 never come here, so their
    // reading leaves the texts and ExtStringIndex untouched, unlike in the binary reader.
    if (in.int32(count)) {
      ExtStringList.RemoveAll();
      ExtStringIndex = -1;
    }
    for (Adesk::Int32 i = 0; i < count && in.ok(); ++i) {
      CString text;
      if (in.text(text)) ExtStringList.Add(text);
    }
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) app->onRcParamStringsRead();
  } else {
    NoPlotMult_0 = 0;
  }
  if (v >= 700) {
    in.int16Into(Norm4Shape);
    in.int16Into(CPRMShowFrame);
    if (v >= 900) in.int16Into(CPRMPlotFrame);
    in.real(CPRMSupplyLength);
  }
  if (v >= 1004) in.text(Text4CPRM);
  if (v >= 705 && in.int16Into(CPRM_VE_UseNr) && v < 1100 && CPRM_VE_UseNr == 1) vlt_warnOnDisplayChanged(m_pDb);
  if (v >= 706) in.int16Into(CPRMSumDemerge);
  if (v >= 707 && v < 807) {
    // Versions 707 to 806 hold two groups here that are no longer kept. An 806 record skips both;
    // an 807 record has CPRMAddition as a single real instead.
    in.skip();
    in.skip();
  }
  if (v >= 807) in.real(CPRMAddition);
  if (v >= 704)
    in.int16Into(Dim4AcuteAngle);
  else
    Dim4AcuteAngle = 0;
  if (v >= 711) {
    in.int16Into(PosWithShapeId);
    in.int16Into(LL4EndMarker);
  }
  if (v >= 712) in.int16Into(EMatHook);
  if (v >= 900) {
    in.int16Into(BarNumberAsDiam);
    in.int16Into(PartLenRoundDown);
    in.int16Into(HookLenRoundUp);
    if (v >= 903) in.int16Into(NewPosOnEqual);
    // Belongs to the 900 block here, while readDwg tests for 1000: a record of version 950 has
    // this group in DXF but not in binary form. Using the same test in both would shift every
    // later item in one of them.
    in.int16Into(ExactIsoNorm);
  }
  NewLengthRoundMode = false;
  if (v > 1004) in.flagInto(NewLengthRoundMode);
  if (v >= 1100) {
    in.flagInto(HookLenInputExtension);
    in.real(MinimumDisplayHookLength);
    in.flagInto(UpperCaseForPartLength);
    in.text(DimPreSuffix);
    // Three cases result: from 1106 on the stored value is read, from 1100 to 1105 the member
    // keeps what it had, and below 1100 it gets the fixed older value.
    if (v >= 1106) in.int16Into(HookLenCalcType);
  } else {
    HookLenInputExtension = 0;
    MinimumDisplayHookLength = 0.0;
    UpperCaseForPartLength = true;
    HookLenCalcType = VLT_CBarEndParameters::kHookLenCalc2;
  }
  if (v >= 1200) in.flagInto(ShowB1HookDim);
  in.chunk(m_ExtBlock);
  // Older records derive the hook-length input from the block, as in the
  // binary record.
  if (in.ok() && v < 1100 && block().HookLenInCM != 0) HookLenInputExtension = 1;
  in.skip();
  // Also reached when reading stopped partway; the returned status tells the caller about that.
  // The two early returns, for an unread version and for a newer record, leave InitDone alone.
  InitDone = 1;
  return in.status();
}
