// The reinforcement parameters' binary record: the current form (1200) and
// the readers of every older version.
#include "db/dwgfiler.h"
#include "filing/dwgitems.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/vltrebar.h"
#include "rcparam_records.h"

using namespace vlt::rebar::dwg;
namespace param = vlt::rebar::param;

Acad::ErrorStatus VLT_CRcParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwg(filer); });
}

Acad::ErrorStatus VLT_CRcParam::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] { return readDwg(filer); });
}

// Writes the current layout only, with no version branches. The values carry no tags, so this
// sequence has to equal what readDwg takes in for the current version. A new item needs a higher
// record version and a version test at the same place in readDwg, or existing drawings would be
// read out of step.
Acad::ErrorStatus VLT_CRcParam::writeDwg(AcDbDwgFiler* filer) const {
  writeInt32(filer, vlt::rebar::kRecordVersion);
  writeInt32(filer, param::kMarker);
  writeInt16(filer, CountMode);
  writeInt16(filer, CountModeSub);
  for (const CString* text : {&Prefix, &CountVar, &Suffix, &PrefixSub, &CountVarSub, &SuffixSub})
    writeString(filer, *text);
  // The last value is the supplement kPi - HookAngle, not the angle itself: an angle of kPi / 4 is
  // stored as 3 * kPi / 4, and readDwg subtracts again to get kPi / 4 back.
  for (double value : {EqualEnd, EqualMid, SimEnd, SimMid, SubLen, SumLenB1B3D1, SumLenRest, LayDist, RndLimit,
                       MaxBarLength, param::kPi - HookAngle})
    writeDouble(filer, value);
  // The number of entries goes first because nothing else tells the reader where the map ends.
  // Within an entry both flags stand before the counts, and readDwg relies on that order.
  writeInt32(filer, static_cast<Adesk::Int32>(BarsDisplMap.size()));
  for (const auto& [type, display] : BarsDisplMap) {
    writeInt32(filer, type);
    writeFlag(filer, display.DrawAllBars);
    writeFlag(filer, display.DrawNoBars);
    for (std::int32_t count : display.NrBarsDispl) writeInt32(filer, count);
  }
  writeFlag(filer, DrawLenOfBM);
  VLT_ASSERT_STATUS(SoCList->dwgOutFields(filer));
  writeString(filer, SoCText4Raster);
  writePoint2d(filer, BMGridCell);
  writeFlag(filer, BMGridOnlySchematic);
  writeString(filer, BMGridLayer);
  VLT_ASSERT_STATUS(Lolue1045.dwgOutFields(filer));
  writeInt16(filer, m_DIN1045);
  for (int flag : {LinLay2Inside, LinLay2InsideCut, B2LockVisible, NoPlotMult_0, DistOfBarORD, DelWithExAll})
    writeFlag(filer, flag);
  VLT_ASSERT_STATUS(STLIinDWG.dwgOutFields(filer));
  // Runs before the list size is taken, so the count and the texts still agree if the application
  // changes ExtStringList here. While ExtStringIndex is -1, the value readDwg resets it to, the
  // call is left out and the list is written as it stands.
  if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt(); app != nullptr && ExtStringIndex >= 0)
    app->onRcParamStringsWrite();
  writeInt32(filer, static_cast<Adesk::Int32>(ExtStringList.GetSize()));
  for (INT_PTR i = 0; i < ExtStringList.GetSize(); ++i) writeString(filer, ExtStringList[i]);
  writeInt16(filer, Norm4Shape);
  writeFlag(filer, CPRMShowFrame);
  writeFlag(filer, CPRMPlotFrame);
  writeDouble(filer, CPRMSupplyLength);
  writeString(filer, Text4CPRM);
  writeFlag(filer, CPRM_VE_UseNr);
  writeFlag(filer, CPRMSumDemerge);
  writeDouble(filer, CPRMAddition);
  for (int flag : {Dim4AcuteAngle, PosWithShapeId, LL4EndMarker, EMatHook, BarNumberAsDiam, PartLenRoundDown,
                   HookLenRoundUp, NewPosOnEqual, ExactIsoNorm})
    writeFlag(filer, flag);
  writeBool(filer, NewLengthRoundMode);
  writeFlag(filer, HookLenInputExtension);
  writeDouble(filer, MinimumDisplayHookLength);
  writeBool(filer, UpperCaseForPartLength);
  writeString(filer, DimPreSuffix);
  writeInt16(filer, HookLenCalcType);
  writeBool(filer, ShowB1HookDim);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_ExtBlock, filer));
  writeInt32(filer, param::kMarker);
  return filer->filerStatus();
}

// Walks the record in stored order, with each version test at the position of its item. The tests
// therefore do not rise steadily (700 for B2LockVisible comes before 600 for NoPlotMult_0), and
// sorting them by version would misread the stream. Where an older record lacks an item, the
// member either keeps its present value or gets an explicit old default.
Acad::ErrorStatus VLT_CRcParam::readDwg(AcDbDwgFiler* filer) {
  Adesk::Int32 v = 0;
  if (!readInt32(filer, v)) return filer->filerStatus();
  // Leaves before any field is read into a member, so a record newer than this code changes
  // nothing here and InitDone stays as it was.
  if (v > vlt::rebar::kRecordVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, vlt::rebar::kRecordVersion, vlt::rebar::kRecordAppName);
  if (v < 400) block().Display152 = 1;
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  readInt16Into(filer, CountMode);
  readInt16Into(filer, CountModeSub);
  for (CString* text : {&Prefix, &CountVar, &Suffix, &PrefixSub, &CountVarSub, &SuffixSub}) readString(filer, *text);
  if (v < 116) {
    CString dropped;
    readString(filer, dropped);
    readString(filer, dropped);
  }
  if (v >= 600) {
    readDouble(filer, EqualEnd);
    readDouble(filer, EqualMid);
  }
  for (double* value : {&SimEnd, &SimMid, &SubLen, &SumLenB1B3D1}) readDouble(filer, *value);
  if (v >= 600) readDouble(filer, SumLenRest);
  readDouble(filer, LayDist);
  readDouble(filer, RndLimit);
  if (v < 600) {
    Adesk::Int32 dropped = 0;
    readInt32(filer, dropped);
  }
  if (v >= 114) readDouble(filer, MaxBarLength);
  if (v >= 603) {
    double supplement = 0.0;
    // Assigned only after a successful read; otherwise a failed one would turn the initial 0.0
    // into an angle of kPi.
    if (readDouble(filer, supplement)) HookAngle = param::kPi - supplement;
  } else {
    HookAngle = param::kOldHookAngle;
  }
  if (v >= 1200) {
    BarsDisplMap.clear();
    Adesk::Int32 count = 0;
    readInt32(filer, count);
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      Adesk::Int32 type = 0;
      BarsDispl display;
      readInt32(filer, type);
      readFlagInto(filer, display.DrawAllBars);
      readFlagInto(filer, display.DrawNoBars);
      for (std::int32_t& n : display.NrBarsDispl) readInt32(filer, n);
      // An entry is added only when all of its items were read, so a stream that breaks off inside
      // one drops the partial entry, and the loop condition then stops whatever the count says. A
      // count of 0 leaves the map empty.
      if (filer->filerStatus() == Acad::eOk) addReadEntry(static_cast<VLT_CRcEnums::LayingType>(type), display);
    }
  } else if (v >= 112) {
    // One display is read and given to every type in kOldDisplayTypes. DrawNoBars follows the
    // counts here and exists from 600 on, so a 599 record gets 0. Records below 112 enter neither
    // branch and keep the map as it was.
    BarsDisplMap.clear();
    BarsDispl display;
    readFlagInto(filer, display.DrawAllBars);
    for (std::int32_t& n : display.NrBarsDispl) readInt32(filer, n);
    if (v >= 600)
      readFlagInto(filer, display.DrawNoBars);
    else
      display.DrawNoBars = 0;
    if (filer->filerStatus() == Acad::eOk)
      for (int type : param::kOldDisplayTypes) addReadEntry(static_cast<VLT_CRcEnums::LayingType>(type), display);
  }
  if (v >= 900) readFlagInto(filer, DrawLenOfBM);
  if (v >= 1100) {
    VLT_ASSERT_STATUS(SoCList->dwgInFields(filer, v));
  } else if (v >= 300) {
    Adesk::Int16 count = 0;
    readInt16(filer, count);
    for (Adesk::Int16 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      CString name;
      if (readString(filer, name)) SoCList->add(name, 1);
    }
    CString current;
    if (readString(filer, current)) SoCList->setCurrentSoC(SoCList->getId(current));
  }
  if (v >= 900) readString(filer, SoCText4Raster);
  if (v >= 400) {
    readPoint2d(filer, BMGridCell);
    readFlagInto(filer, BMGridOnlySchematic);
    readString(filer, BMGridLayer);
  }
  if (v >= 402) {
    VLT_ASSERT_STATUS(Lolue1045.dwgInFields(filer, v));
    readInt16Into(filer, m_DIN1045);
  } else {
    m_DIN1045 = kDIN1045Old;
  }
  if (v >= 501)
    readFlagInto(filer, LinLay2Inside);
  else
    LinLay2Inside = 0;
  // Versions 501 to 803 copy the flag handled just above: a 700 record with LinLay2Inside at 1
  // gets 1 here too, while a 500 record gets the 0 set there. This step has to stay after that
  // one.
  if (v >= 804)
    readFlagInto(filer, LinLay2InsideCut);
  else
    LinLay2InsideCut = LinLay2Inside;
  // Done for every version because the loop further down appends: without it, a second read into
  // the same object would pile up texts. Records below 600 hold no texts and end with an empty
  // list.
  ExtStringList.RemoveAll();
  ExtStringIndex = -1;
  if (v >= 700) readFlagInto(filer, B2LockVisible);
  if (v >= 600) {
    readFlagInto(filer, NoPlotMult_0);
    if (v >= 601) readFlagInto(filer, DistOfBarORD);
    if (v >= 800) readFlagInto(filer, DelWithExAll);
    VLT_ASSERT_STATUS(STLIinDWG.dwgInFields(filer));
    Adesk::Int32 count = 0;
    readInt32(filer, count);
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      CString text;
      if (readString(filer, text)) ExtStringList.Add(text);
    }
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) app->onRcParamStringsRead();
  } else {
    NoPlotMult_0 = 0;
  }
  if (v >= 700) {
    readInt16Into(filer, Norm4Shape);
    readFlagInto(filer, CPRMShowFrame);
    if (v >= 900) readFlagInto(filer, CPRMPlotFrame);
    readDouble(filer, CPRMSupplyLength);
  }
  if (v >= 1004) readString(filer, Text4CPRM);
  // The order of the conditions matters: the flag is read from 705 on, and its value is looked at
  // only if that read succeeded. A 705 to 1099 record with the flag at 1 gives the warning; from
  // 1100 on the flag is just read.
  if (v >= 705 && readFlagInto(filer, CPRM_VE_UseNr) && v < 1100 && CPRM_VE_UseNr == 1)
    vlt_warnOnDisplayChanged(m_pDb);
  if (v >= 706) readFlagInto(filer, CPRMSumDemerge);
  if (v >= 707 && v < 807) {
    Adesk::Int32 droppedFlag = 0;
    double droppedValue = 0.0;
    readInt32(filer, droppedFlag);
    readDouble(filer, droppedValue);
  }
  if (v >= 807) readDouble(filer, CPRMAddition);
  if (v >= 704)
    readFlagInto(filer, Dim4AcuteAngle);
  else
    Dim4AcuteAngle = 0;
  if (v >= 711) {
    readFlagInto(filer, PosWithShapeId);
    readFlagInto(filer, LL4EndMarker);
  }
  if (v >= 712) readFlagInto(filer, EMatHook);
  if (v >= 900) {
    readFlagInto(filer, BarNumberAsDiam);
    readFlagInto(filer, PartLenRoundDown);
    readFlagInto(filer, HookLenRoundUp);
    if (v >= 903) readFlagInto(filer, NewPosOnEqual);
  }
  if (v >= 1000) readFlagInto(filer, ExactIsoNorm);
  NewLengthRoundMode = false;
  if (v > 1004) readBool(filer, NewLengthRoundMode);
  if (v >= 1100) {
    readFlagInto(filer, HookLenInputExtension);
    readDouble(filer, MinimumDisplayHookLength);
    readBool(filer, UpperCaseForPartLength);
    readString(filer, DimPreSuffix);
  } else {
    HookLenInputExtension = 0;
    MinimumDisplayHookLength = 0.0;
    UpperCaseForPartLength = true;
  }
  if (v < 1100) HookLenCalcType = VLT_CBarEndParameters::kHookLenCalc2;
  if (v >= 1106) readInt16Into(filer, HookLenCalcType);
  if (v >= 1200) readBool(filer, ShowB1HookDim);
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ExtBlock, filer));
  // Has to follow both the chunk, which brings in the block's data, and the reset to 0 for records
  // below 1100, which would otherwise undo it.
  if (v < 1100 && block().HookLenInCM != 0) HookLenInputExtension = 1;
  readInt32(filer, marker);
  InitDone = 1;
  return filer->filerStatus();
}
