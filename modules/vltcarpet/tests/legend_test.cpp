// The legend: its records, transformation and drawing (which records
// apply, which carpets in which order, the block offsets, units and the
// total line, with and without the carpet application).
#include "carpetparts.h"
#include "fixture.h"

#include "db/binarydwgfiler.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "vltcarpet/basicparameters.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetname.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/records.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <cmath>
#include <string>
#include <vector>

namespace vlt::carpet::test {
namespace {

using Legend = VLT_CROLMAT_BasicParameters;
using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;
using RB = Def::RelayBool;
using vlt::display::Kind;

// The carpet application's lists for legends.
class LegendApplication : public FakeApplication {
 public:
  void viewportsOfLayout(AcDbObjectId block, AcDbObjectIdArray& viewports) override {
    askedBlock = block;
    viewports.setLogicalLength(0);
    for (const AcDbObjectId& id : layoutViewports) viewports.append(id);
  }
  void refreshLegendViewports(AcDbObjectIdArray& carpets) override {
    carpets.setLogicalLength(0);
    for (const AcDbObjectId& id : legendCarpets) carpets.append(id);
  }
  std::vector<AcDbObjectId> layoutViewports;
  std::vector<AcDbObjectId> legendCarpets;
  AcDbObjectId askedBlock;
};

class LegendTest : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    registerPlanApplication(db());
  }
  // A carpet named by the numbered scheme with basic laying d mm at s m.
  AcDbObjectId addCarpet(int number, bool lower, double d = 12.0, double s = 0.125) {
    TestCarpet t;
    auto* name = new VLT_CROLMAT_CarpetNameRolmat(L"Decke");
    name->setCarpetNumber(static_cast<unsigned long>(number));
    TestArea area;
    area.setOutline(rectangle(0, 0, 2, 1));
    area.setBasicLayingParams(lower, false, d, s);
    const VLT_CROLMAT_CarpetDefinition named(area, name, AcGeVector2d(0, 1));
    host::BinaryDwgFiler out;
    named.dwgOutFields(&out);
    host::BinaryDwgFiler in(out.data(), out.references());
    t.carpet().getDefinition().dwgInFields(&in, VLT_CROLMAT_Carpet::versionNumber());
    t.carpet().setOnLowerLayer(lower);
    t.carpet().setInXsiDirection(false);
    return host::testing::addEntity(db(), t.release());
  }
  AcDbObjectId viewportWith(const Def* def) {
    const AcDbObjectId id = host::testing::addEntity(db(), new AcDbViewport(), db().paperSpaceId());
    if (def != nullptr) setPlan(id, *def);
    return id;
  }
  AcDbObjectId addLegend(const std::vector<AcDbObjectId>& carpets, const std::vector<AcDbObjectId>& viewports,
                         const AcGeMatrix3d& placement = AcGeMatrix3d()) {
    auto* legend = new Legend(placement, AcDbObjectId::kNull, 2.0, 0.1, 0.2, 0.3, 0.4);
    legend->setCarpetIds(carpets);
    legend->setViewportIds(viewports);
    return host::testing::addEntity(db(), legend, db().paperSpaceId());
  }
  // The lines the legend draws, in order: the pieces of a line (the
  // superscript of the square sign among them) joined, at the first's place.
  struct Line {
    std::wstring text;
    AcGePoint3d at;
  };
  std::vector<Line> texts(AcDbObjectId legend) {
    display::Display display(&db());
    display.setResolveTraits(false);
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenAcDbEntity(entity, legend, AcDb::kForRead), Acad::eOk);
    display.draw(entity);
    entity->close();
    std::vector<Line> out;
    for (const display::Primitive& p : display.scene().primitives()) {
      if (p.kind != Kind::kText) continue;
      if (!out.empty() && std::abs(out.back().at.y - p.center().y) < 1.5) {
        out.back().text += p.text();
      } else {
        out.push_back({p.text(), p.center()});
      }
    }
    return out;
  }
  static std::vector<std::wstring> textsOf(const std::vector<Line>& drawn) {
    std::vector<std::wstring> out;
    for (const Line& l : drawn) out.push_back(l.text);
    return out;
  }
};

TEST_F(LegendTest, ListsTheShownCarpetsByNumberWithTheirBlocksAndTheTotal) {
  Def lowerOnly;
  lowerOnly.upperLayer = RB::No;
  Def upperToo;
  const AcDbObjectId third = addCarpet(3, true);
  const AcDbObjectId first = addCarpet(1, true, 10.0, 0.2);
  const AcDbObjectId second = addCarpet(2, false);
  // Both viewports show the lower carpets: each is listed once.
  const AcDbObjectId legend =
      addLegend({third, first, AcDbObjectId::kNull, second, third}, {viewportWith(&lowerOnly), viewportWith(&upperToo)});
  const auto drawn = texts(legend);
  const auto lines = textsOf(drawn);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], L"U Decke.1 ETA:") << "ordered by number";
  EXPECT_EQ(lines[4], L"O Decke.2 ETA:");
  EXPECT_EQ(lines[8], L"U Decke.3 ETA:");
  EXPECT_EQ(lines[2], L"Max as = 0.00 cm2/m");
  // Centimetres for the bar distance, millimetres for the diameter (the
  // settings' first units), the steel area without the application.
  EXPECT_EQ(lines[1].rfind(L"10 mm, d = 20.0 cm, as = ", 0), 0u) << lines[1];
  EXPECT_NE(lines[9].find(L"as = 9.05"), std::wstring::npos) << lines[9];
  EXPECT_EQ(lines[3].rfind(L"Netto weight", 0), 0u) << lines[3];
  EXPECT_EQ(lines[12].rfind(L"Total weight of all carpets", 0), 0u) << lines[12];
  // Blocks 7.2 h apart, the lines of a block 1.4 h, indented by 10; the
  // total 3 h below the last block's end (h = 2).
  const double y0 = drawn[0].at.y;
  EXPECT_NEAR(drawn[4].at.y, y0 - 14.4, 1e-9);
  EXPECT_NEAR(drawn[8].at.y, y0 - 28.8, 1e-9);
  EXPECT_NEAR(drawn[1].at.y, y0 - 2.8, 1e-9);
  EXPECT_NEAR(drawn[1].at.x - drawn[0].at.x, 10.0, 1e-9);
  EXPECT_NEAR(drawn[12].at.y, y0 - 49.2, 1e-9);
  // The same in every viewport it is drawn in; moved as a whole.
  EXPECT_EQ(textsOf(texts(legend)), lines);
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, legend, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 7, 0))), Acad::eOk);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(entity->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_EQ(grips.length(), 0);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(entity->explode(pieces), Acad::eOk);
  EXPECT_EQ(pieces.length(), 0);
  entity->close();
  const auto moved = texts(legend);
  EXPECT_NEAR(moved[0].at.x - drawn[0].at.x, 5.0, 1e-9);
  EXPECT_NEAR(moved[0].at.y - drawn[0].at.y, 7.0, 1e-9);
}

TEST_F(LegendTest, DrawsNothingWithoutAViewportOfItsOwnRecord) {
  // Viewports without records (from the layout) count for nothing; a null
  // entry or an object without a record is the default record.
  const AcDbObjectId carpet = addCarpet(1, false);
  EXPECT_TRUE(texts(addLegend({carpet}, {viewportWith(nullptr)})).empty());
  EXPECT_EQ(texts(addLegend({carpet}, {AcDbObjectId::kNull})).size(), 5u);
  EXPECT_EQ(texts(addLegend({carpet}, {db().layerZero()})).size(), 5u);
  // A carpet no record shows: nothing either.
  Def none;
  none.upperLayer = RB::No;
  none.lowerLayer = RB::No;
  EXPECT_TRUE(texts(addLegend({carpet}, {viewportWith(&none)})).empty());
}

TEST_F(LegendTest, DrawsFromTheApplicationsListsAndKeepsItsOwn) {
  const AcDbObjectId listed = addCarpet(4, false);
  const AcDbObjectId filed = addCarpet(5, false);
  Def shows;
  const AcDbObjectId viewport = viewportWith(&shows);
  const AcDbObjectId legend = addLegend({filed}, {});
  LegendApplication application;
  application.layoutViewports = {viewport};
  application.legendCarpets = {listed};
  const auto lines = textsOf(texts(legend));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find(L"Decke.4"), std::wstring::npos) << "the application's texts";
  EXPECT_EQ(application.askedBlock, db().paperSpaceId());
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, legend, AcDb::kForRead), Acad::eOk);
  const Legend* read = Legend::cast(entity);
  EXPECT_EQ(read->carpetIds(), std::vector<AcDbObjectId>{filed});
  EXPECT_TRUE(read->viewportIds().empty());
  entity->close();
  // A legend in no block asks for the active layout's block.
  Legend loose(AcGeMatrix3d(), AcDbObjectId::kNull, 1.0, 0, 0, 0, 0);
  loose.getDefsOfViewports();
  EXPECT_EQ(application.askedBlock, db().currentSpaceId());
}

struct UnitCase {
  const wchar_t* unit;
  const wchar_t* distance;
};

class LegendUnits : public LegendTest, public ::testing::WithParamInterface<UnitCase> {
 protected:
  // The settings take their units from the application while it is there.
  void SetUp() override {
    LegendTest::SetUp();
    FakeApplication application;
    application.strings[L"UNITS_DEFAULT/BarDistance"] = GetParam().unit;
    settings();
  }
};

TEST_P(LegendUnits, BarDistancesFollowTheirUnitToTheMillimetre) {
  const AcDbObjectId carpet = addCarpet(1, false, 12.0, 0.125);
  Def shows;
  const auto lines = textsOf(texts(addLegend({carpet}, {viewportWith(&shows)})));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[1].find(GetParam().distance), std::wstring::npos) << lines[1];
  EXPECT_EQ(lines[1].rfind(L"12 mm", 0), 0u) << lines[1];
}

INSTANTIATE_TEST_SUITE_P(Units, LegendUnits,
                         ::testing::Values(UnitCase{L"m", L"d = 0.125 m"}, UnitCase{L"cm", L"d = 12.5 cm"},
                                           UnitCase{L"mm", L"d = 125 mm"}));

TEST_F(LegendTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<Legend> c;
  c.make = [] {
    // Ids of the harness's drawing, the working one.
    AcDbDatabase* in = acdbHostApplicationServices()->workingDatabase();
    auto* legend = new Legend(AcGeMatrix3d::translation(AcGeVector3d(1, 2, 0)), in->textstyle(), 2.5, 1, 2, 3, 4);
    legend->setCarpetIds({in->layerZero(), AcDbObjectId::kNull});
    legend->setViewportIds({in->continuousLinetype()});
    return legend;
  };
  c.expectEqual = [](const Legend& want, const Legend& got) {
    EXPECT_EQ(got.placement(), want.placement());
    EXPECT_EQ(got.textHeight(), want.textHeight());
    EXPECT_EQ(got.carpetIds().size(), want.carpetIds().size());
    EXPECT_EQ(got.viewportIds().size(), want.viewportIds().size());
    EXPECT_EQ(got.textStyle().isNull(), want.textStyle().isNull()) << "the text style, in DXF too";
  };
  c.change = [](Legend& l) { l.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 1, 0))); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LegendTest, OlderNewerAndMalformedRecords) {
  // Version 0: no lists; the lists already held stay.
  Legend probe;
  host::BinaryDwgFiler old(AcDb::kFileFiler, &db());
  probe.AcDbEntity::dwgOutFields(&old);
  old.writeInt32(0);
  const AcGeMatrix3d placement = AcGeMatrix3d::translation(AcGeVector3d(3, 0, 0));
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) old.writeDouble(placement(r, c));
  old.writeHardPointerId(AcDbHardPointerId());
  for (double v : {2.0, 0.0, 0.0, 0.0, -1.0}) old.writeDouble(v);
  const ads_binary reserved{1, const_cast<char*>("\0")};
  old.writeBChunk(reserved);
  old.writeInt32(static_cast<Adesk::Int32>(Legend::ms_rEvezOdade ^ 0xFF));  // a damaged end marker
  host::BinaryDwgFiler in(old.data(), old.references(), AcDb::kFileFiler, &db());
  Legend read;
  read.setCarpetIds({db().layerZero()});
  EXPECT_EQ(read.dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(read.placement(), placement);
  EXPECT_EQ(read.textHeight(), 2.0);
  EXPECT_EQ(read.carpetIds().size(), 1u);
  vlt::kit::testing::expectNewerRecordStaysAProxy(new Legend(), [](AcDbObject& object, AcDbDwgFiler& filer) {
    static_cast<Legend&>(object).AcDbEntity::dwgOutFields(&filer);
    filer.writeInt32(51);
    filer.writeString(L"a later field");
  });
  // DXF: without the subclass marker 52; a record written before the text
  // style was added (no 340) reads; shortened records fail.
  Legend full(AcGeMatrix3d(), db().textstyle(), 1.0, 0, 0, 0, 0);
  auto items = vlt::kit::testing::dxfOf(full);
  ASSERT_EQ(items.back().code, 340);
  auto bare = items;
  for (auto& item : bare)
    if (item.code == 100 && item.text == L"VLT_CROLMAT_BasicParameters") item.text = L"Other";
  Legend target;
  EXPECT_EQ(target.dxfInFields(vlt::kit::testing::dxfReading(bare, &db()).get()), Acad::eBadDxfSequence);
  EXPECT_EQ(target.dxfInFields(vlt::kit::testing::dxfReading(items, &db()).get()), Acad::eOk);
  EXPECT_EQ(target.textStyle(), db().textstyle()) << "DXF keeps the text style";
  auto older = items;
  older.pop_back();
  EXPECT_EQ(target.dxfInFields(vlt::kit::testing::dxfReading(older, &db()).get()), Acad::eOk);
  EXPECT_EQ(target.textStyle(), db().textstyle()) << "a record without one keeps the object's";
  for (std::size_t n = 0; n + 2 < items.size(); ++n) {
    auto cut = items;
    cut.resize(n);
    Legend c;
    EXPECT_NE(c.dxfInFields(vlt::kit::testing::dxfReading(cut, &db()).get()), Acad::eOk) << n;
  }
}

}  // namespace
}  // namespace vlt::carpet::test
