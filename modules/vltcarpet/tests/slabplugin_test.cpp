// The slab plug-in: every filing path, its record's edge cases, the basic
// layings by direction and layer, the visibility vote per plan record and
// the application's page.
#include "fixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/slabplugin.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <cmath>

namespace vlt::carpet::test {
namespace {

class SlabPlugin : public CarpetTest {};

TEST_F(SlabPlugin, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CROLMAT_SlabPlugin> c;
  c.make = [] {
    // Sets two of the four layings and leaves lower xsi and upper eta at their defaults, so the
    // comparison below meets both set and untouched values.
    auto* p = new VLT_CROLMAT_SlabPlugin();
    p->setReinfPara(true, false, 12.0, 0.15);
    p->setReinfPara(false, true, 10.0, 0.2);
    p->setVisibility(false, true, false, true);
    return p;
  };
  c.expectEqual = [](const VLT_CROLMAT_SlabPlugin& want, const VLT_CROLMAT_SlabPlugin& got) {
    // The two flags together address four layings; each pair is read from both objects and must
    // match exactly, with no tolerance.
    for (bool xsi : {false, true}) {
      for (bool lower : {false, true}) {
        double d1 = 0, s1 = 0, d2 = 0, s2 = 0;
        want.getReinfPara(xsi, lower, d1, s1);
        got.getReinfPara(xsi, lower, d2, s2);
        EXPECT_EQ(d2, d1);
        EXPECT_EQ(s2, s1);
      }
    }
  };
  // Touches lower xsi, which make left at its default, so the changed object differs from a fresh
  // one in a value that expectEqual looks at.
  c.change = [](VLT_CROLMAT_SlabPlugin& p) { p.setReinfPara(true, true, 16.0, 0.1); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(SlabPlugin, LayingsByDirectionAndLayer) {
  VLT_CROLMAT_SlabPlugin plugin;
  for (bool xsi : {false, true}) {
    for (bool lower : {false, true}) {
      double d = 0, s = 0;
      plugin.getReinfPara(xsi, lower, d, s);
      EXPECT_EQ(d, 8.0);
      EXPECT_EQ(s, 0.25);
      // The bar's area d²π/4, divided by 100 and then by the spacing: 64π/400 is about 0.503, and
      // over 0.25 that gives about 2.011.
      EXPECT_NEAR(plugin.erfAs(xsi, lower), 8 * 8 * M_PI / 400 / 0.25, 1e-12);
    }
  }
  plugin.setReinfPara(true, false, 12.0, 0.15);  // upper xsi
  plugin.setReinfPara(false, true, 10.0, 0.2);   // lower eta
  double d = 0, s = 0;
  plugin.getReinfPara(true, false, d, s);
  EXPECT_EQ(d, 12.0);
  plugin.getReinfPara(false, true, d, s);
  EXPECT_EQ(s, 0.2);
  // Lower xsi shares a direction with one changed laying and a layer with the other, and must
  // still hold its default of 8.
  plugin.getReinfPara(true, true, d, s);
  EXPECT_EQ(d, 8.0);
}

TEST_F(SlabPlugin, VotesByThePlanRecordOfTheViewport) {
  // The two ids serve only as distinct keys: setPlan files a definition under each, and the
  // display later reports one of them as its viewport.
  const AcDbObjectId upperXsiPlan = db().layerZero();
  const AcDbObjectId lowerEtaPlan = db().linetypeTableId();
  VLT_CROLMAT_PaperSpaceDefinition::Def upperXsi;
  // A definition is narrowed by ruling things out: without the lower layer and the eta direction,
  // upper xsi is what remains.
  upperXsi.lowerLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  upperXsi.etaDirection = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  VLT_CROLMAT_PaperSpaceDefinition::Def lowerEta;
  lowerEta.upperLayer = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  lowerEta.xsiDirection = VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No;
  vlt::carpet::test::setPlan(upperXsiPlan, upperXsi);
  vlt::carpet::test::setPlan(lowerEtaPlan, lowerEta);

  // The four switches stand in the argument order of setVisibility; the three flags after them are
  // the expected answers for the two plans and for a viewport without one.
  struct Case {
    bool visible[4];  // lower xsi, lower eta, upper xsi, upper eta
    bool inUpperXsi, inLowerEta, elsewhere;
  };
  // In the second row only upper xsi is on: it matches the first plan, not the lower eta plan, and
  // outside any plan one switch is enough to show the object. With all four off it is hidden in
  // all three places.
  const Case cases[] = {
      {{true, true, true, true}, true, true, true},
      {{false, false, true, false}, true, false, true},
      {{false, true, false, false}, false, true, true},
      {{false, false, false, false}, false, false, false},
  };
  for (const Case& c : cases) {
    VLT_CROLMAT_SlabPlugin plugin;
    plugin.setVisibility(c.visible[0], c.visible[1], c.visible[2], c.visible[3]);
    const auto shown = [&](const AcDbObjectId& viewport) {
      vlt::display::Display display(&db());
      display.setViewportObjectId(viewport);
      // Both start as true, so a showObject that left its outputs alone would fail the checks on
      // them.
      bool hide = true;
      bool force = true;
      plugin.showObject(&display.viewportDraw(), hide, force);
      EXPECT_FALSE(force);
      return !hide;
    };
    EXPECT_EQ(shown(upperXsiPlan), c.inUpperXsi);
    EXPECT_EQ(shown(lowerEtaPlan), c.inLowerEta);
    // No plan was set for the null id, so here the switches alone decide.
    EXPECT_EQ(shown(AcDbObjectId::kNull), c.elsewhere);
    // A world draw never hides it, nor does no draw.
    vlt::display::Display display(&db());
    bool hide = true;
    bool force = true;
    // This runs for the last row too, where every switch is off and the viewports hide the object.
    plugin.showObject(&display.worldDraw(), hide, force);
    EXPECT_FALSE(hide);
    plugin.showObject(nullptr, hide, force);
    EXPECT_FALSE(hide);
    EXPECT_FALSE(force);
  }
}

TEST_F(SlabPlugin, OlderNewerAndUnmarkedRecords) {
  // Writes a record by hand: the base class's own fields, the version, nine reals, the four
  // switches only above version 1, and the marker last.
  const auto record = [](Adesk::Int32 version, Adesk::Int32 marker) {
    host::BinaryDwgFiler out;
    VLT_CSlabObjectPlugin base;
    base.dwgOutFields(&out);
    out.writeInt32(version);
    // The reals count up from 1.0 so that a value read back tells its place: lower xsi comes back
    // as 2.0 and 3.0, the second and third reals.
    for (int i = 0; i < 9; ++i) out.writeDouble(i + 1.0);
    if (version > 1) {
      for (int i = 0; i < 4; ++i) out.writeBool(false);
    }
    out.writeInt32(marker);
    return host::BinaryDwgFiler(out.data(), out.references());
  };
  VLT_CROLMAT_SlabPlugin plugin;
  // All switches go off first, so that being shown after the version 1 read proves that the read
  // itself turned them on.
  plugin.setVisibility(false, false, false, false);
  host::BinaryDwgFiler first = record(1, 777);
  EXPECT_EQ(plugin.dwgInFields(&first), Acad::eOk);
  // The marker behind the reals must have been consumed as well.
  EXPECT_TRUE(first.atEnd());
  double d = 0, s = 0;
  plugin.getReinfPara(true, true, d, s);
  EXPECT_EQ(d, 2.0);
  EXPECT_EQ(s, 3.0);
  vlt::display::Display display(&db());
  bool hide = true;
  bool force = false;
  plugin.showObject(&display.viewportDraw(), hide, force);
  EXPECT_FALSE(hide);  // version 1: every switch on
  // A version 2 record carries its switches, here all false, so the same object goes from shown to
  // hidden.
  host::BinaryDwgFiler second = record(2, VLT_CROLMAT_SlabPlugin::ms_rEvezOdade);
  EXPECT_EQ(plugin.dwgInFields(&second), Acad::eOk);
  plugin.showObject(&display.viewportDraw(), hide, force);
  EXPECT_TRUE(hide);
  // A version above the known ones is answered with a proxy status, whatever follows it in the
  // record.
  host::BinaryDwgFiler newer = record(51, 0);
  EXPECT_EQ(plugin.dwgInFields(&newer), Acad::eMakeMeProxy);

  host::MemoryDxfFiler out;
  VLT_CROLMAT_SlabPlugin().dxfOutFields(&out);
  std::vector<host::DxfItem> items = out.items();
  EXPECT_EQ(items.back().code, 290);  // no end marker
  for (host::DxfItem& item : items) {
    // Renames the class's subclass marker (group 100) and keeps every other group, so the bad
    // sequence status below comes from the missing marker alone.
    if (item.code == 100 && item.text == L"VLT_CROLMAT_SlabPlugin") item.text = L"Other";
  }
  host::MemoryDxfFiler unmarked;
  unmarked.setItems(items);
  EXPECT_EQ(plugin.dxfInFields(&unmarked), Acad::eBadDxfSequence);
}

TEST_F(SlabPlugin, ThePageIsTheApplications) {
  VLT_CROLMAT_SlabPlugin plugin;
  EXPECT_EQ(plugin.infoEdit(), nullptr);
  // Neither call reaches an application here, since none exists yet; the counts of 1 below
  // therefore come from the second pair of calls only.
  plugin.transferFromDlgToObj(nullptr);
  FakeApplication app;
  plugin.infoEdit();
  plugin.transferFromDlgToObj(nullptr);
  EXPECT_EQ(app.calls("infoEditSlab"), 1);
  EXPECT_EQ(app.calls("transferSlab"), 1);
}

}  // namespace
}  // namespace vlt::carpet::test
