// The reinforcement parameters' record (version 1200; every older version
// read), filed inside the record of their keeper, VLT_CDictRcParam. The
// binary record holds the flags as 32-bit words; DXF holds the same items by
// position, the flags as 16-bit groups.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/viewobject.h"
#include "vltrebar/vltrebar.h"
#include "rcparam_records.h"

namespace param = vlt::rebar::param;

namespace {

using vlt::kit::Item;

// Records from 1100 on hold the stages as the list's own part.
constexpr int kStageListVersion = 1100;
// Records from 1200 on hold the bar display per laying type; from 112 one
// display for every type.
constexpr int kDisplayPerTypeVersion = 1200;
// Records below this version hold no bar display at all, so no display step applies to them and
// the map stays as it was.
constexpr int kOneDisplayVersion = 112;
// Records before 1100 derive what later ones hold of hook lengths.
constexpr int kHookLengthVersion = 1100;

}  // namespace

// Lists the record's items in stored order for both forms. A field names its member, its binary
// item type and its DXF group; a custom step brings its own functions where a member does not map
// to a single item. Items are found by position, so the calls must not be reordered, even where
// the versions run backwards, as with since(700) right before since(600, 0). An item added for a
// new version needs a since with that version, or older records would be read out of step.
void VLT_CRcParam::describe(vlt::kit::Fields<VLT_CRcParam>& f) {
  using P = VLT_CRcParam;
  // These pair a DXF group code with the type held under it; the item type given to a field is the
  // binary one. LinLay2Inside, for example, is an Int32 in the binary record and a 16-bit value
  // under group 70 in DXF.
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group flag{290, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group text{1, Item::String};
  // The same word is used twice, right after the version and as the very last item, so it encloses
  // the whole record.
  const vlt::kit::EndWord marker{static_cast<std::uint32_t>(param::kMarker), Item::Int32};

  f.version(Item::Int32, vlt::rebar::kRecordVersion, {90, Item::Int32}, vlt::rebar::kRecordAppName);
  // Records before 400 show the 152 display (the block read later keeps
  // what its stored bytes do not hold).
  f.setBelow(L"older display", 400, [](P& p) { p.block().Display152 = 1; });
  f.word(L"marker", marker);
  f.field(L"count mode", &P::CountMode, Item::Int16, integer);
  f.field(L"sub count mode", &P::CountModeSub, Item::Int16, integer);
  f.field(L"prefix", &P::Prefix, Item::String, text);
  f.field(L"count variable", &P::CountVar, Item::String, text);
  f.field(L"suffix", &P::Suffix, Item::String, text);
  f.field(L"sub prefix", &P::PrefixSub, Item::String, text);
  f.field(L"sub count variable", &P::CountVarSub, Item::String, text);
  f.field(L"sub suffix", &P::SuffixSub, Item::String, text);
  // The number is the first version without the item: records up to 115 have two such texts here,
  // and one call is needed for each so that the reals behind them are found at the right place.
  f.dropped(L"old text", Item::String, text, 116);
  f.dropped(L"old text", Item::String, text, 116);
  // With since and no second argument, a record below that version has no such item and the member
  // keeps the value it had before reading.
  f.field(L"equal at ends", &P::EqualEnd, Item::Double, real).since(600);
  f.field(L"equal in the middle", &P::EqualMid, Item::Double, real).since(600);
  f.field(L"similar at ends", &P::SimEnd, Item::Double, real);
  f.field(L"similar in the middle", &P::SimMid, Item::Double, real);
  f.field(L"sub length", &P::SubLen, Item::Double, real);
  f.field(L"length sum B1 B3 D1", &P::SumLenB1B3D1, Item::Double, real);
  f.field(L"length sum of the rest", &P::SumLenRest, Item::Double, real).since(600);
  f.field(L"laying distance", &P::LayDist, Item::Double, real);
  f.field(L"rounding limit", &P::RndLimit, Item::Double, real);
  // Read as a 32-bit word in the binary record but as one group 70 value in DXF, and thrown away
  // in both.
  f.dropped(L"old flag", Item::Int32, integer, 600);
  f.field(L"maximum bar length", &P::MaxBarLength, Item::Double, real).since(114);

  // The hook angle is kept as its supplement; records before 603 have the
  // old angle.
  vlt::kit::Step<P> hookAngle;
  // A custom step is needed because the stored number is not the member: an angle of kPi / 4 is
  // written as 3 * kPi / 4, and both readers subtract from kPi again.
  hookAngle.dwgOut = [](const P& p, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Double, param::kPi - p.HookAngle);
  };
  hookAngle.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    double supplement = 0.0;
    // The angle changes only after a successful read. Without the test, a failed read would leave
    // the supplement at 0.0 and set the angle to kPi.
    if (vlt::kit::readDwgKeeping(filer, Item::Double, supplement)) p.HookAngle = param::kPi - supplement;
  };
  hookAngle.dxfOut = [](const P& p, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, {40, Item::Double}, param::kPi - p.HookAngle);
  };
  hookAngle.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    // Each DXF step makes its own positional reader over the shared filer and carries on from
    // where the preceding item ended.
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    double supplement = 0.0;
    if (!in.real(supplement)) return false;
    p.HookAngle = param::kPi - supplement;
    return true;
  };
  // The listing shows the angle itself, not the supplement that is stored.
  hookAngle.text = [](const P& p) { return vlt::kit::listingTextOf(p.HookAngle); };
  // This and the custom step after it share the boundary 603, so exactly one of them applies to a
  // record: version 602 gets the old angle and consumes nothing, version 603 reads the supplement.
  // Changing one number without the other would leave a gap or an overlap.
  f.setBelow(L"old hook angle", 603, [](P& p) { p.HookAngle = param::kOldHookAngle; });
  f.custom(L"hook angle", hookAngle, 603);

  // The bar display per laying type; records before 1200 hold one for the
  // old types.
  vlt::kit::Step<P> displays;
  // The count leads because the readers have no other sign of where the entries end. Both flags
  // come before the counts, an order that differs from the single display of older records.
  displays.dwgOut = [](const P& p, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(p.BarsDisplMap.size()));
    for (const auto& [type, display] : p.BarsDisplMap) {
      vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(type));
      vlt::kit::writeDwg(filer, Item::Int32, display.DrawAllBars);
      vlt::kit::writeDwg(filer, Item::Int32, display.DrawNoBars);
      for (std::int32_t count : display.NrBarsDispl) vlt::kit::writeDwg(filer, Item::Int32, count);
    }
  };
  // The map is emptied before the count is read, so a failure leaves it empty or holding just the
  // entries completed so far. A fresh BarsDispl for each round keeps values of one entry from
  // leaking into the next.
  displays.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    p.BarsDisplMap.clear();
    Adesk::Int32 count = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int32, count);
    for (Adesk::Int32 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
      Adesk::Int32 type = 0;
      BarsDispl display;
      vlt::kit::readDwgKeeping(filer, Item::Int32, type);
      vlt::kit::readDwgKeeping(filer, Item::Int32, display.DrawAllBars);
      vlt::kit::readDwgKeeping(filer, Item::Int32, display.DrawNoBars);
      for (std::int32_t& n : display.NrBarsDispl) vlt::kit::readDwgKeeping(filer, Item::Int32, n);
      if (filer.filerStatus() == Acad::eOk) p.addReadEntry(static_cast<VLT_CRcEnums::LayingType>(type), display);
    }
  };
  displays.dxfOut = [](const P& p, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, {90, Item::Int32}, static_cast<Adesk::Int32>(p.BarsDisplMap.size()));
    for (const auto& [type, display] : p.BarsDisplMap) {
      vlt::kit::writeDxf(filer, {90, Item::Int32}, static_cast<Adesk::Int32>(type));
      vlt::kit::writeDxf(filer, {70, Item::Int16}, display.DrawAllBars);
      vlt::kit::writeDxf(filer, {70, Item::Int16}, display.DrawNoBars);
      for (std::int32_t count : display.NrBarsDispl) vlt::kit::writeDxf(filer, {90, Item::Int32}, count);
    }
  };
  displays.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int32 count = 0;
    // Unlike the binary step, this one keeps the present map if the count itself cannot be read.
    // After that, only completely read entries are added.
    if (in.int32(count)) p.BarsDisplMap.clear();
    for (Adesk::Int32 i = 0; i < count && in.ok(); ++i) {
      Adesk::Int16 type = 0;
      BarsDispl display;
      in.int16(type);
      in.int16Into(display.DrawAllBars);
      in.int16Into(display.DrawNoBars);
      for (std::int32_t& n : display.NrBarsDispl) in.int16Into(n);
      if (in.ok()) p.addReadEntry(static_cast<VLT_CRcEnums::LayingType>(type), display);
    }
    return in.ok();
  };
  f.custom(L"bar display", displays, kDisplayPerTypeVersion);
  // Records from 112 hold one display for the old types, from 600 with the
  // flag that no bars are drawn.
  const auto oneDisplay = [](bool noBars) {
    vlt::kit::Step<P> step;
    step.dwgIn = [noBars](P& p, AcDbDwgFiler& filer, int) {
      p.BarsDisplMap.clear();
      BarsDispl display;
      vlt::kit::readDwgKeeping(filer, Item::Int32, display.DrawAllBars);
      for (std::int32_t& n : display.NrBarsDispl) vlt::kit::readDwgKeeping(filer, Item::Int32, n);
      // The 0 is what records without the item end up with. Where it exists it is read after the
      // counts, not before them as in the per-type entries.
      display.DrawNoBars = 0;
      if (noBars) vlt::kit::readDwgKeeping(filer, Item::Int32, display.DrawNoBars);
      if (filer.filerStatus() == Acad::eOk)
        for (int type : param::kOldDisplayTypes) p.addReadEntry(static_cast<VLT_CRcEnums::LayingType>(type), display);
    };
    step.dxfIn = [noBars](P& p, AcDbDxfFiler& filer, int) {
      vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
      BarsDispl display;
      in.int16Into(display.DrawAllBars);
      for (std::int32_t& n : display.NrBarsDispl) in.int16Into(n);
      display.DrawNoBars = 0;
      if (noBars) in.int16Into(display.DrawNoBars);
      // The former map is given up only when the whole display was read; then every old type gets
      // the same display.
      if (in.ok()) {
        p.BarsDisplMap.clear();
        for (int type : param::kOldDisplayTypes) p.addReadEntry(static_cast<VLT_CRcEnums::LayingType>(type), display);
      }
      return in.ok();
    };
    return step;
  };
  // The lower bound is included and the upper one is not, so the ranges here and below meet
  // without overlapping: version 599 is read without the flag, 600 to 1199 with it, and 1200 falls
  // to the per-type step.
  f.heldIn(L"one bar display", kOneDisplayVersion, 600,
           [&](vlt::kit::Fields<P>& old) { old.custom(L"bar display", oneDisplay(false)); });
  f.heldIn(L"one bar display", 600, kDisplayPerTypeVersion,
           [&](vlt::kit::Fields<P>& old) { old.custom(L"bar display", oneDisplay(true)); });
  f.field(L"bar-mark length shown", &P::DrawLenOfBM, Item::Int32, flag).since(900);

  // The stages: the list's own part from 1100 on, before that their names
  // and the current one (from 300 on).
  vlt::kit::Step<P> stages;
  // The list files itself into the same filer at this position. Its readers also get the record's
  // version, so that they can tell which layout to expect.
  stages.dwgOut = [](const P& p, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(p.SoCList->dwgOutFields(&filer)); };
  stages.dwgIn = [](P& p, AcDbDwgFiler& filer, int v) { VLT_ASSERT_STATUS(p.SoCList->dwgInFields(&filer, v)); };
  stages.dxfOut = [](const P& p, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(p.SoCList->dxfOutFields(&filer)); };
  // The list is not started on a filer that has already failed. The returned value is taken after
  // the list has read, so a failure inside it is reported as well.
  stages.dxfIn = [](P& p, AcDbDxfFiler& filer, int v) {
    if (filer.filerStatus() == Acad::eOk) {
      VLT_ASSERT_STATUS(p.SoCList->dxfInFields(&filer, v));
    }
    return filer.filerStatus() == Acad::eOk;
  };
  f.custom(L"stages", stages, kStageListVersion);
  vlt::kit::Step<P> stageNames;
  // The names are appended to the list, each only if its read succeeded. The current stage follows
  // as a name too, and its id can be found only once the names are in the list, so the order of
  // these two parts matters.
  stageNames.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    Adesk::Int16 count = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int16, count);
    for (Adesk::Int16 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
      CString name;
      if (vlt::kit::readDwgKeeping(filer, Item::String, name)) p.SoCList->add(name, 1);
    }
    CString current;
    if (vlt::kit::readDwgKeeping(filer, Item::String, current)) p.SoCList->setCurrentSoC(p.SoCList->getId(current));
  };
  stageNames.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int16 count = 0;
    in.int16(count);
    for (Adesk::Int16 i = 0; i < count && in.ok(); ++i) {
      CString name;
      if (in.text(name)) p.SoCList->add(name, 1);
    }
    CString current;
    if (in.text(current)) p.SoCList->setCurrentSoC(p.SoCList->getId(current));
    return in.ok();
  };
  f.heldIn(L"older stages", 300, kStageListVersion,
           [&](vlt::kit::Fields<P>& old) { old.custom(L"stage names", stageNames); });
  f.field(L"stage text in grids", &P::SoCText4Raster, Item::String, text).since(900);
  // The two forms differ here: the binary record has one point item, DXF two reals. So the member
  // is described three times, with binaryOnly and dxfOnly keeping each description to its own
  // form.
  f.field(L"grid cell", &P::BMGridCell, Item::Point2d, 10).since(400).binaryOnly();
  // The accessor returns a reference, so the same function serves for writing the coordinate and
  // for reading into it. Being unlisted, the coordinates do not appear beside the grid cell listed
  // above.
  f.field(
       L"grid cell x", [](P& p) -> double& { return p.BMGridCell.x; }, Item::Double, real)
      .since(400)
      .dxfOnly()
      .unlisted();
  f.field(
       L"grid cell y", [](P& p) -> double& { return p.BMGridCell.y; }, Item::Double, real)
      .since(400)
      .dxfOnly()
      .unlisted();
  f.field(L"grid only schematic", &P::BMGridOnlySchematic, Item::Int32, integer).since(400);
  f.field(L"grid layer", &P::BMGridLayer, Item::String, text).since(400);

  // The lap lengths, with the record's version.
  vlt::kit::Step<P> lapLengths;
  // Like the stages, the lap lengths are read with the outer record's version, so that number also
  // governs the layout of this nested part.
  lapLengths.dwgOut = [](const P& p, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(p.Lolue1045.dwgOutFields(&filer)); };
  lapLengths.dwgIn = [](P& p, AcDbDwgFiler& filer, int v) { VLT_ASSERT_STATUS(p.Lolue1045.dwgInFields(&filer, v)); };
  lapLengths.dxfOut = [](const P& p, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(p.Lolue1045.dxfOutFields(&filer)); };
  lapLengths.dxfIn = [](P& p, AcDbDxfFiler& filer, int v) {
    if (filer.filerStatus() == Acad::eOk) {
      VLT_ASSERT_STATUS(p.Lolue1045.dxfInFields(&filer, v));
    }
    return filer.filerStatus() == Acad::eOk;
  };
  f.custom(L"lap lengths", lapLengths, 402);
  // The second argument is the value for records below 402, which do not hold the edition. It
  // replaces whatever the member had, unlike a plain since.
  f.field(L"DIN 1045 edition", &P::m_DIN1045, Item::Int16, integer).since(402, kDIN1045Old);
  f.field(L"linear layings inside", &P::LinLay2Inside, Item::Int32, integer).since(501, 0);
  // Records below 804 take the value of LinLay2Inside, which must already be settled by the field
  // above: a 700 record with 1 there gets 1 here, a 500 record gets 0.
  f.field(L"linear layings inside when cut", &P::LinLay2InsideCut, Item::Int32, integer)
      .sinceDerived(804, [](const P& p) { return p.LinLay2Inside; });
  f.field(L"B2 lock visible", &P::B2LockVisible, Item::Int32, integer).since(700);
  f.field(L"no plot multiplier 0", &P::NoPlotMult_0, Item::Int32, integer).since(600, 0);
  f.field(L"distance of bar ORD", &P::DistOfBarORD, Item::Int32, integer).since(601);
  f.field(L"erase with extract all", &P::DelWithExAll, Item::Int32, integer).since(800);

  // The steel list kept in the drawing.
  vlt::kit::Step<P> steel;
  steel.dwgOut = [](const P& p, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(p.STLIinDWG.dwgOutFields(&filer)); };
  steel.dwgIn = [](P& p, AcDbDwgFiler& filer, int) { VLT_ASSERT_STATUS(p.STLIinDWG.dwgInFields(&filer)); };
  steel.dxfOut = [](const P& p, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(p.STLIinDWG.dxfOutFields(&filer)); };
  steel.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    if (filer.filerStatus() == Acad::eOk) {
      VLT_ASSERT_STATUS(p.STLIinDWG.dxfInFields(&filer));
    }
    return filer.filerStatus() == Acad::eOk;
  };
  f.custom(L"steel list", steel, 600);

  // The editor application's texts: binary readers of every version start
  // them anew, DXF readers once their count is read.
  vlt::kit::Step<P> textsAnew;
  // Only the binary read function is set, so this step takes no item from a record and does
  // nothing in DXF. It is added without a version so that binary records below 600, which hold no
  // texts, also end with an empty list.
  textsAnew.dwgIn = [](P& p, AcDbDwgFiler&, int) {
    p.ExtStringList.RemoveAll();
    p.ExtStringIndex = -1;
  };
  f.custom(L"texts anew", textsAnew);
  vlt::kit::Step<P> texts;
  texts.dwgOut = [](const P& p, AcDbDwgFiler& filer) {
    // The application is called before the size is written, so changes it makes to the list are
    // counted. An ExtStringIndex of -1, the state after emptying, suppresses the call.
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt(); app != nullptr && p.ExtStringIndex >= 0)
      app->onRcParamStringsWrite();
    vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(p.ExtStringList.GetSize()));
    for (CStringArray::INT_PTR i = 0; i < p.ExtStringList.GetSize(); ++i)
      vlt::kit::writeDwg(filer, Item::String, p.ExtStringList[i]);
  };
  texts.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    Adesk::Int32 count = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int32, count);
    for (Adesk::Int32 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
      CString text;
      if (vlt::kit::readDwgKeeping(filer, Item::String, text)) p.ExtStringList.Add(text);
    }
    // Called after the loop, when the texts are in the list, and also when there were none or the
    // reading broke off.
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) app->onRcParamStringsRead();
  };
  texts.dxfOut = [](const P& p, AcDbDxfFiler& filer) {
    // In contrast to the binary step, the application is called here whatever ExtStringIndex
    // holds.
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) app->onRcParamStringsWrite();
    // The count is written as a 32-bit value under its group.
    vlt::kit::writeDxf(filer, {70, Item::Int32}, static_cast<Adesk::Int32>(p.ExtStringList.GetSize()));
    for (CStringArray::INT_PTR i = 0; i < p.ExtStringList.GetSize(); ++i)
      vlt::kit::writeDxf(filer, {1, Item::String}, p.ExtStringList[i]);
  };
  texts.dxfIn = [](P& p, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int32 count = 0;
    // The emptying hangs on the count having been read, so a failure before that keeps the old
    // texts. Since the texts below are appended, it has to happen before the loop.
    if (in.int32(count)) {
      p.ExtStringList.RemoveAll();
      p.ExtStringIndex = -1;
    }
    for (Adesk::Int32 i = 0; i < count && in.ok(); ++i) {
      CString text;
      if (in.text(text)) p.ExtStringList.Add(text);
    }
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) app->onRcParamStringsRead();
    return in.ok();
  };
  f.custom(L"texts", texts, 600);

  f.field(L"shape norm", &P::Norm4Shape, Item::Int16, integer).since(700);
  f.field(L"detail frame shown", &P::CPRMShowFrame, Item::Int32, flag).since(700);
  f.field(L"detail frame plotted", &P::CPRMPlotFrame, Item::Int32, flag).since(900);
  f.field(L"detail supply length", &P::CPRMSupplyLength, Item::Double, real).since(700);
  f.field(L"detail text", &P::Text4CPRM, Item::String, text).since(1004);
  f.field(L"detail numbers of variable lengths", &P::CPRM_VE_UseNr, Item::Int32, flag).since(705);
  // Records before 1100 that number variable lengths in detail frames
  // display them otherwise now: the drawing says so once.
  vlt::kit::Step<P> displayChanged;
  // Consumes nothing from the record; it only looks at the flag read by the field just above, so
  // it has to stay behind it. The status test keeps a failed read from giving a warning based on
  // an old value.
  displayChanged.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    if (filer.filerStatus() == Acad::eOk && p.CPRM_VE_UseNr == 1) vlt_warnOnDisplayChanged(p.m_pDb);
  };
  displayChanged.dxfIn = [](P& p, AcDbDxfFiler&, int) {
    if (p.CPRM_VE_UseNr == 1) vlt_warnOnDisplayChanged(p.m_pDb);
    return true;
  };
  // Limits the warning to versions 705 to 1099: below 705 the flag is not stored, and from 1100 on
  // no warning is given.
  f.heldIn(L"display changed", 705, kHookLengthVersion,
           [&](vlt::kit::Fields<P>& old) { old.custom(L"display changed", displayChanged); });
  f.field(L"detail sums demerged", &P::CPRMSumDemerge, Item::Int32, flag).since(706);
  // The first number is the version that no longer has the item, the second the first that had it:
  // versions 707 to 806 carry both values, and 807 has the detail addition in their place.
  f.dropped(L"old detail flag", Item::Int32, flag, 807, 707);
  f.dropped(L"old detail value", Item::Double, real, 807, 707);
  f.field(L"detail addition", &P::CPRMAddition, Item::Double, real).since(807);
  f.field(L"dimensions of acute angles", &P::Dim4AcuteAngle, Item::Int32, flag).since(704, 0);
  f.field(L"position with shape id", &P::PosWithShapeId, Item::Int32, flag).since(711);
  f.field(L"lap length at end markers", &P::LL4EndMarker, Item::Int32, flag).since(711);
  f.field(L"end marker at hook", &P::EMatHook, Item::Int32, flag).since(712);
  f.field(L"bar number as diameter", &P::BarNumberAsDiam, Item::Int32, flag).since(900);
  f.field(L"part length rounded down", &P::PartLenRoundDown, Item::Int32, flag).since(900);
  f.field(L"hook length rounded up", &P::HookLenRoundUp, Item::Int32, flag).since(900);
  f.field(L"new position on equal", &P::NewPosOnEqual, Item::Int32, flag).since(903);
  // DXF records hold the exact norm from 900 on, binary ones from 1000.
  f.field(L"exact ISO norm", &P::ExactIsoNorm, Item::Int32, flag).since(1000).binaryOnly();
  f.field(L"exact ISO norm", &P::ExactIsoNorm, Item::Int32, flag).since(900).dxfOnly().unlisted();
  // Version 1004 itself does not have this item and gets false; the first record to hold it is
  // 1005.
  f.field(L"new length rounding", &P::NewLengthRoundMode, Item::Bool, flag).since(1005, false);
  f.field(L"hook length input extension", &P::HookLenInputExtension, Item::Int32, flag).since(kHookLengthVersion, 0);
  f.field(L"least hook length shown", &P::MinimumDisplayHookLength, Item::Double, real).since(kHookLengthVersion, 0.0);
  f.field(L"part lengths in upper case", &P::UpperCaseForPartLength, Item::Bool, flag).since(kHookLengthVersion, true);
  f.field(L"dimension prefix and suffix", &P::DimPreSuffix, Item::String, text).since(kHookLengthVersion);
  // Together with the field below this gives three cases: records below 1100 get the fixed older
  // calculation, 1100 to 1105 keep the member's present value, and from 1106 on it is read.
  f.setBelow(L"older hook lengths", kHookLengthVersion,
             [](P& p) { p.HookLenCalcType = VLT_CBarEndParameters::kHookLenCalc2; });
  f.field(L"hook length calculation", &P::HookLenCalcType, Item::Int16, integer).since(1106);
  f.field(L"B1 hook dimension shown", &P::ShowB1HookDim, Item::Bool, flag).since(1200);
  f.field(L"extension block", &P::m_ExtBlock, Item::BinaryChunk, 310);
  // Older records derive the hook-length input from the block.
  f.setBelow(L"older hook-length input", kHookLengthVersion, [](P& p) {
    if (p.block().HookLenInCM != 0) p.HookLenInputExtension = 1;
  });
  f.word(L"end marker", marker);
}

Acad::ErrorStatus VLT_CRcParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePartDwg(*this, *filer); });
}

Acad::ErrorStatus VLT_CRcParam::dwgInFields(AcDbDwgFiler* filer) {
  // A reading problem is paired with eDwgReadFailed here, while the other three directions hand
  // kCaughtException to shielded.
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    const Acad::ErrorStatus es = vlt::kit::readPartDwg(*this, *filer, 0);
    // A newer record leaves InitDone as it was. Any other result sets it, an error status
    // included, so the returned status and not InitDone tells whether the reading succeeded.
    if (es != vlt::kit::kNewerRecord) InitDone = 1;
    return es;
  });
}

Acad::ErrorStatus VLT_CRcParam::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePartDxf(*this, *filer); });
}

Acad::ErrorStatus VLT_CRcParam::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // The record as a whole is read under kDxfRulesAnyWord, whereas the custom steps in describe
    // build their readers with kDxfRules. A change to one rule set therefore does not reach the
    // other items.
    const Acad::ErrorStatus es = vlt::kit::readPartDxf(*this, *filer, 0, vlt::rebar::kDxfRulesAnyWord);
    if (es != vlt::kit::kNewerRecord) InitDone = 1;
    return es;
  });
}
