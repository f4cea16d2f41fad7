// List meshes: bar groups, the list mesh from its dialog record, from
// catalogue and steel-list data and back, its drawing into lists and
// editor images, line segments, weights and exchange texts.
#include "meshfixture.h"

#include "vlt_assert/recorder.h"
#include "vltrebar/allima.h"
#include "vltrebar/listmesh.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/stlitab.h"

#include <map>
#include <utility>
#include <vector>

namespace vlt::rebar::testing {
namespace {

constexpr double kUndef = kVltLimaUndef;

// The editor application's diameter choice list (6, 8 and 10 mm), its
// images and what it was told about diameters.
struct ListMeshApp : MeshApp {
  int Durchmesser2Popup(VLT_CListenMatte_DCL&, double d) override {
    for (int i = 0; i < 3; ++i)
      if (std::fabs(kChoice[i] - d) < 1e-9) return i;
    return -1;
  }
  double Popup2Durchmesser(VLT_CListenMatte_DCL&, int i) override { return i >= 0 && i < 3 ? kChoice[i] : kUndef; }
  void drawImageElem(VLT_CImage*, short colour, const VLT_CElemDiam* e) override {
    drawn.emplace_back(colour, *e);
  }
  void endImage(VLT_CImage*) override { ++ended; }
  void notifyDiameterNotInStli(double d, double weight) override { told.emplace_back(d, weight); }
  static constexpr double kChoice[3] = {0.006, 0.008, 0.010};
  std::vector<std::pair<short, VLT_CElemDiam>> drawn;
  int ended = 0;
  std::vector<std::pair<double, double>> told;
};

class ListMeshes : public MeshTest {
 protected:
  void SetUp() override {
    MeshTest::SetUp();
    VLT_CAcMeshField::setProtExt(&lists);
    VLT_CStliTab* table = VLT_CStliTab::instance();
    for (const auto& [d, w] : {std::pair{6.0, 0.222}, {8.0, 0.395}, {10.0, 0.617}}) {
      VLT_BarInfo bar;
      bar.m_NominalDiameter = d;
      bar.m_WeightPerMetre = w;
      table->addBarInfo(bar);
    }
  }
  void TearDown() override {
    VLT_CStliTab::destroy();
    MeshTest::TearDown();
  }

  // A 5 m x 2.15 m mesh: longitudinal 8 mm double bars at 15 cm,
  // staggered (short bars 4 m from 10 cm), two 6 mm edge bars on each
  // side, 2.5 cm side distances; transverse 10 mm bars at 20 cm from 5 cm,
  // no edge bars.
  static void fill(VLT_CListenMatte_DCL& r) {
    r.name() = new wchar_t[17]{L'L', L'M', L'7', 0};
    r.m_LaengsLaenge = 5.0;
    r.m_QuerLaenge = 2.15;
    r.m_LaengsAbstand = 15.0;
    r.m_QuerAbstandAnfang = 2.5;
    r.m_QuerAbstandEnde = 2.5;
    r.m_LaengsAnzahlAnfang = 2;
    r.m_LaengsAnzahlEnde = 2;
    r.m_LaengsDurchmesserPopup = 1;
    r.m_LaengsRandDurchmesserPopup = 0;
    r.m_LaengsDoppelStab = 1;
    r.m_LaengsStaffelung = 1;
    r.m_LaengsAbstandKurzerStabAnfang = 10.0;
    r.m_LaengsLaengeKurzerStab = 400.0;
    r.m_QuerAbstand = 20.0;
    r.m_LaengsAbstandAnfang = 5.0;
    r.m_LaengsAbstandEnde = 5.0;
    r.m_QuerDurchmesserPopup = 2;
    r.m_QuerRandDurchmesserPopup = -1;
  }
  static VLT_CBMListenMatte lm7() {
    VLT_CBMListenMatte empty;
    VLT_CListenMatte_DCL record(empty);
    delete[] record.name();
    fill(record);
    VLT_CBMListenMatte mesh;
    mesh = record;
    return mesh;
  }

  ListMeshApp lists;
};

TEST_F(ListMeshes, BarGroupsOfOneBarAreNotValid) {
  VLT_CBMStab group;
  EXPECT_EQ(group.IsValid(), 0);
  EXPECT_EQ(group.Laenge(), 3.0) << "the length alone without a start";
  for (int n : {0, 1}) {
    group.SetStab(0.008, 2.0, n, 0.15, 0.1, 0.2, 0.0);
    EXPECT_EQ(group.IsValid(), 0) << n;
    EXPECT_EQ(group.StabAnzahl(), 0) << n;
  }
  group.SetStab(0.008, 2.0, 5, 0.15, 0.1, 0.2, 0.0);
  EXPECT_EQ(group.StabAnzahl(), 5);
  EXPECT_DOUBLE_EQ(group.Laenge(), 2.1) << "start x + length";
  group.SetDist(kUndef);
  EXPECT_EQ(group.IsValid(), 0);

  VLT_CBMLaengsStab bars;
  EXPECT_EQ(bars.Laenge(), 14.0);
  bars.SetStab(0.008, 5.0, 3, 0.15, 0.1, 0.25, 0.0);
  EXPECT_EQ(bars.Laenge(), 5.25) << "start y + length";
  for (const auto& [flags, dz] : {std::pair{std::tuple{1, 1, 1}, 1}, {std::tuple{1, 1, 0}, 0}, {std::tuple{0, 1, 1}, 0}}) {
    bars.SetLaengsStab(std::get<0>(flags), std::get<1>(flags), std::get<2>(flags), 0.1, 0.2);
    EXPECT_EQ(bars.Laengsdz(), dz);
  }
}

TEST_F(ListMeshes, TheDialogRecordSetsTheGroupsAndComesBack) {
  const VLT_CBMListenMatte mesh = lm7();
  EXPECT_EQ(mesh.getName(), CString(L"LM7"));
  // Longitudinal: 2 edge bars from 2.5 cm, 11 main bars, 2 edge bars.
  EXPECT_EQ(mesh.LaengsAnzahlAnfang(), 2);
  EXPECT_EQ(mesh.laengs(1).StabAnzahl(), 11);
  EXPECT_DOUBLE_EQ(mesh.laengs(1).XStart(), 0.325);
  EXPECT_DOUBLE_EQ(mesh.laengs(2).XStart(), 1.975);
  EXPECT_EQ(mesh.LaengsAnzahlEnde(), 2);
  EXPECT_EQ(mesh.LaengsMaxLaenge(), 5.0);
  EXPECT_EQ(mesh.LaengsRandDurchmesser(), 0.006);
  EXPECT_EQ(mesh.LaengsDurchmesser(), 0.008);
  EXPECT_EQ(mesh.LaengsDoppelStab(), 1);
  EXPECT_EQ(mesh.laengs(0).DoppelStab(), 0) << "edge groups have no double bars";
  EXPECT_EQ(mesh.LaengsStaffelung(), 1);
  EXPECT_DOUBLE_EQ(mesh.LaengsAbstandKurzerStabEnde(), 0.9);
  EXPECT_DOUBLE_EQ(mesh.LaengsAbstandEnde(), 0.05);
  // Transverse: no edge bars (no edge diameter either), 25 main bars.
  EXPECT_EQ(mesh.quer(0).IsValid(), 0);
  EXPECT_EQ(mesh.quer(1).StabAnzahl(), 25);
  EXPECT_EQ(mesh.QuerMaxLaenge(), 2.15);
  EXPECT_EQ(mesh.QuerAbstandAnfang(), 0.025) << "the first longitudinal bar";
  EXPECT_EQ(mesh.LaengsAbstandAnfang(), 0.05) << "the first transverse bar";
  EXPECT_EQ(mesh.QuerRandDurchmesser(), 0.010) << "the main group's without edge groups";

  VLT_CBMListenMatte source = mesh;
  VLT_CListenMatte_DCL back(source);
  EXPECT_STREQ(back.m_Name, L"LM7");
  EXPECT_DOUBLE_EQ(back.m_LaengsAbstand, 15.0);
  EXPECT_EQ(back.m_LaengsDurchmesserPopup, 1);
  EXPECT_EQ(back.m_LaengsRandDurchmesserPopup, 0);
  EXPECT_DOUBLE_EQ(back.m_LaengsAbstandAnfang, 5.0);
  EXPECT_DOUBLE_EQ(back.m_LaengsAbstandEnde, 5.0);
  EXPECT_DOUBLE_EQ(back.m_LaengsLaengeKurzerStab, 400.0);
  EXPECT_DOUBLE_EQ(back.m_LaengsAbstandKurzerStabAnfang, 10.0);
  EXPECT_EQ(back.m_LaengsReserve, kUndef);
  EXPECT_DOUBLE_EQ(back.m_QuerAbstand, 20.0);
  EXPECT_DOUBLE_EQ(back.m_QuerAbstandAnfang, 2.5);
  EXPECT_EQ(back.m_QuerRandDurchmesserPopup, 2);
  EXPECT_EQ(back.m_QuerAnzahlAnfang, 0);
  // 18 m of 6 mm edge bars, 100 m of 8 mm double bars, 53.75 m of 10 mm.
  EXPECT_NEAR(back.m_Gewicht, 18 * 0.222 + 100 * 0.395 + 53.75 * 0.617, 1e-9);
  EXPECT_NEAR(mesh.Gewicht(), back.m_Gewicht, 1e-12);
}

TEST_F(ListMeshes, CountsNamesSpacingsAndFlagsOfRecords) {
  VLT_CBMListenMatte empty;
  VLT_CListenMatte_DCL fromEmpty(empty);
  EXPECT_EQ(fromEmpty.m_LaengsAbstand, kUndef) << "an undefined spacing is not multiplied";
  EXPECT_EQ(fromEmpty.m_QuerAbstandEnde, kUndef);
  EXPECT_EQ(fromEmpty.m_Gewicht, 0.0);

  // 0.3 / 0.1 is just below 3 in doubles: the count still gives 4 bars.
  VLT_CListenMatte_DCL record(empty);
  record.m_QuerLaenge = 0.3;
  record.m_LaengsLaenge = 1.0;
  record.m_LaengsAbstand = 10.0;
  record.m_LaengsDurchmesserPopup = 1;
  record.m_QuerAbstandAnfang = 0.0;
  record.m_QuerAbstandEnde = 0.0;
  VLT_CBMListenMatte narrow;
  narrow = record;
  EXPECT_EQ(narrow.laengs(1).StabAnzahl(), 4);
  EXPECT_EQ(narrow.quer(1).IsValid(), 0) << "no transverse spacing: the groups stay";

  VLT_CLimaData data;
  data.m_Name = L"ABCDEFGHIJKLMNOPQRST";
  data.m_LaengsAbstand = 0.1500000004;
  data.m_LaengsDurchmesser = 0.0080000001;
  data.m_LaengsLaenge = 5.0;
  data.m_AbstandKurzerStabAnfang = 0.1;
  data.m_AbstandKurzerStabEnde = 0.9;
  data.m_QuerRandDurchmesser = 0.012;
  for (const auto& [flags, dz, twin, staggered] :
       {std::tuple{7, 1, 1, 1}, {6, 1, 1, 0}, {5, 1, 0, 1}, {8, 1, 1, 1}, {1, 0, 0, 1}, {0, 0, 0, 0}}) {
    data.m_LaengsFlags = flags;
    record = data;
    EXPECT_EQ(record.m_Laengsdz, dz) << flags;
    EXPECT_EQ(record.m_LaengsDoppelStab, twin) << flags;
    EXPECT_EQ(record.m_LaengsStaffelung, staggered) << flags;
  }
  EXPECT_STREQ(record.m_Name, L"ABCDEFGHIJKLMNOP") << "names are cut to 16 characters";
  EXPECT_EQ(record.m_LaengsAbstand, 15.0);
  EXPECT_EQ(record.m_LaengsDurchmesserPopup, 1) << "rounded to 6 decimals first";
  EXPECT_EQ(record.m_QuerRandDurchmesserPopup, -1) << "not in the choice list";
  EXPECT_DOUBLE_EQ(record.m_LaengsLaengeKurzerStab, 400.0);
  EXPECT_EQ(record.m_Gewicht, 0.0);

  VLT_CAcMeshField::setProtExt(nullptr);
  record = data;
  EXPECT_EQ(record.m_LaengsDurchmesserPopup, -1) << "without the editor application";
}

TEST_F(ListMeshes, TypesOfPlacedMeshesFromTheCatalogueOrTheSteelList) {
  VLT_CLimaData data;
  data.m_Name = L"LM1";
  data.m_LaengsLaenge = 6.0;
  data.m_LaengsAbstand = 0.15;
  data.m_LaengsDurchmesser = 0.008;
  data.m_LaengsAbstandAnfang = 0.05;
  data.m_LaengsAbstandEnde = 0.05;
  data.m_LaengsRandDurchmesser = 0.0065;
  data.m_LaengsAnzahlAnfang = 2;
  data.m_LaengsAnzahlEnde = 2;
  data.m_QuerLaenge = 2.0;
  data.m_QuerAbstand = 0.25;
  data.m_QuerDurchmesser = 0.006;
  data.m_QuerAbstandAnfang = 0.025;
  data.m_QuerAbstandEnde = 0.025;
  VLT_CMeshParam::instanceNc(db.get())->getAllLimaNc().setLima(data);

  MATTEN sheet;
  sheet.m_Name = L"LM1-B";
  sheet.m_Breite = 2.15;
  sheet.m_Laenge = 5.0;
  const VLT_CBMListenMatte mesh(sheet, 1.0, db.get());
  EXPECT_EQ(mesh.IsValid(), 1);
  EXPECT_EQ(mesh.getName(), CString(L"LM1")) << "the stirrup suffix goes";
  EXPECT_EQ(mesh.LaengsMaxLaenge(), 5.0) << "the sheet's length";
  EXPECT_EQ(mesh.laengs(1).StabAnzahl(), 11) << "across the sheet's width";
  EXPECT_EQ(mesh.LaengsRandDurchmesser(), 0.0065) << "the exact edge diameter, not in the choice list";
  EXPECT_EQ(mesh.laengs(2).Durchmesser(), 0.0065);
  EXPECT_EQ(mesh.QuerDurchmesser(), 0.006);
  EXPECT_EQ(mesh.quer(1).StabAnzahl(), 20) << "(5 - 0.1) / 0.25 + 1";

  // Without the editor's choice list every group has the catalogue's
  // diameter; with it, a diameter the list lacks stays undefined.
  data.m_LaengsDurchmesser = 0.012;
  data.m_QuerRandDurchmesser = 0.005;
  data.m_QuerAnzahlAnfang = 1;
  data.m_QuerAnzahlEnde = 1;
  VLT_CMeshParam::instanceNc(db.get())->getAllLimaNc().setLima(data);
  EXPECT_EQ(VLT_CBMListenMatte(sheet, 1.0, db.get()).laengs(1).Durchmesser(), kUndef) << "not in the choice list";
  VLT_CAcMeshField::setProtExt(nullptr);
  const VLT_CBMListenMatte alone(sheet, 1.0, db.get());
  EXPECT_EQ(alone.laengs(1).Durchmesser(), 0.012);
  EXPECT_EQ(alone.laengs(0).Durchmesser(), 0.0065);
  EXPECT_EQ(alone.quer(1).Durchmesser(), 0.006);
  EXPECT_EQ(alone.quer(0).Durchmesser(), 0.005);
  EXPECT_EQ(alone.quer(2).Durchmesser(), 0.005);
  VLT_CAcMeshField::setProtExt(&lists);

  sheet.m_Name = L"NONE";
  EXPECT_EQ(VLT_CBMListenMatte(sheet, 1.0, db.get()).IsValid(), 0);
  VLT_MeshInfo standard;
  standard.m_Type = L"Q188A";
  standard.m_Weight = 1.0;
  VLT_CStliTab::instance()->addMeshInfo(standard);
  sheet.m_Name = L"Q188A";
  EXPECT_EQ(VLT_CBMListenMatte(sheet, 1.0, db.get()).IsValid(), 1) << "a steel-list mesh type";
}

TEST_F(ListMeshes, GroupsDrawTheirBarsInRangeIntoTheList) {
  std::vector<VLT_CElemDiam> bars;
  VLT_CImage image(&bars);
  VLT_CBMStab quer;
  quer.SetStab(0.008, 2.0, 4, 0.5, 0.1, 0.0, 0.0);
  quer.Draw(image, 2, 10.0);
  EXPECT_TRUE(bars.empty()) << "a first bar at 0 ends the group";
  quer.SetStab(0.008, 2.0, 4, 0.5, 0.1, 0.5, 0.0);
  quer.Draw(image, 2, 1.5);
  ASSERT_EQ(bars.size(), 3u) << "up to the limit, a bar at the limit included";
  EXPECT_EQ(bars[2].m_Elem.el_start[1], 1.5);
  EXPECT_EQ(bars[2].m_Elem.el_line.l_end[0], 2.1);
  EXPECT_EQ(bars[2].m_Durchmesser, 0.008);
  EXPECT_EQ(bars[2].m_Elem.el_normal[2], 1.0);
  std::vector<AcGeLineSeg3d> segments;
  quer.GetLineSegs(segments);
  EXPECT_EQ(segments.size(), 4u) << "segments have no range";
  quer.SetStab(0.008, 2.0, 1, 0.5, 0.1, 0.5, 0.0);
  bars.clear();
  segments.clear();
  quer.Draw(image, 2, 10.0);
  quer.GetLineSegs(segments);
  EXPECT_EQ(bars.size(), 1u) << "one bar is drawn";
  EXPECT_TRUE(segments.empty()) << "but gives no segments";

  // Staggered double bars: full, short, full, short; second bars one
  // diameter beside the first.
  VLT_CBMLaengsStab laengs;
  laengs.SetStab(0.01, 5.0, 4, 0.2, 0.1, 0.0, 0.0);
  laengs.SetLaengsStab(1, 1, 0, 0.3, 0.2);
  for (int twins : {1, 0}) {
    bars.clear();
    int shortNext = 0;
    laengs.Draw(image, 2, shortNext, 1.0, twins, 10.0);
    EXPECT_EQ(shortNext, 0) << "four bars turn it back";
    ASSERT_EQ(bars.size(), twins != 0 ? 8u : 4u);
    const std::size_t step = twins != 0 ? 2 : 1;
    for (std::size_t i = 0; i < bars.size(); i += step) {
      const bool isShort = (i / step) % 2 == 1;
      EXPECT_EQ(bars[i].m_Elem.el_start[1], isShort ? 0.3 : 0.0) << i;
      EXPECT_NEAR(bars[i].m_Elem.el_line.l_end[1], isShort ? 4.8 : 5.0, 1e-12) << i;
      EXPECT_EQ(bars[i].m_DoppelStab, 1) << "first bars carry the group's double-bar flag";
      if (twins != 0) {
        EXPECT_NEAR(bars[i + 1].m_Elem.el_start[0], bars[i].m_Elem.el_start[0] + 0.01, 1e-12);
        EXPECT_EQ(bars[i + 1].m_DoppelStab, 0);
      }
    }
  }
  // dz: the first bar always full, the second the short one.
  laengs.SetLaengsStab(1, 1, 1, 0.3, 0.2);
  segments.clear();
  int shortNext = 1;
  laengs.GetLineSegs(1, shortNext, 1.0, segments);
  ASSERT_EQ(segments.size(), 8u);
  EXPECT_TRUE(segments[0].startPoint().isEqualTo(AcGePoint3d(0.1, 0, 0)));
  EXPECT_NEAR(segments[0].length(), 5.0, 1e-12);
  EXPECT_TRUE(segments[1].startPoint().isEqualTo(AcGePoint3d(0.11, 0.3, 0)));
  EXPECT_NEAR(segments[1].length(), 4.5, 1e-12);
  EXPECT_EQ(shortNext, 1);
}

TEST_F(ListMeshes, TheListMeshDrawsIntoListsAndEditorImages) {
  const VLT_CBMListenMatte mesh = lm7();
  std::vector<VLT_CElemDiam> bars;
  {
    VLT_CImage image(&bars);
    mesh.Draw(image, 0, 2.15, 5.0);
  }
  // 25 transverse bars (the empty edge groups are not drawn) and 15
  // longitudinal bars; the short bars alternate across the groups.
  ASSERT_EQ(bars.size(), 40u);
  int shorts = 0;
  for (const VLT_CElemDiam& bar : bars)
    if (std::fabs(bar.m_Elem.el_line.l_start[0] - bar.m_Elem.el_line.l_end[0]) < 1e-9 && bar.m_Elem.el_start[1] > 0.05)
      ++shorts;
  EXPECT_EQ(shorts, 1 + 5 + 1);
  EXPECT_EQ(lists.ended, 0);

  struct EditorImage : VLT_CImage {
    EditorImage() { m_IsImage = 1; }
  };
  {
    EditorImage image;
    mesh.Draw(image, 1, 2.15, 5.0);
  }
  EXPECT_EQ(lists.ended, 1) << "the editor image is ended";
  ASSERT_EQ(lists.drawn.size(), 40u + 11u) << "with the main group's second bars";
  std::map<short, int> colours;
  bool offsetByThree = false;
  for (const auto& [colour, bar] : lists.drawn) {
    ++colours[colour];
    if (std::fabs(bar.m_Elem.el_start[0] - (0.325 + 3 * 0.008)) < 1e-12) offsetByThree = true;
  }
  EXPECT_EQ(colours[1], 4) << "edge bars";
  EXPECT_EQ(colours[2], 47);
  EXPECT_TRUE(offsetByThree) << "second bars three diameters beside in an editor image";

  lists.drawn.clear();
  VLT_CImage nowhere;
  mesh.Draw(nowhere, 1, 2.15, 5.0);
  EXPECT_TRUE(lists.drawn.empty()) << "an image without a list draws nothing";

  vlt::smartassert::testing::AssertRecorder asserts;
  std::vector<AcGeLineSeg3d> segments;
  mesh.GetQuerLineSegs(1, segments);
  EXPECT_EQ(segments.size(), 25u);
  int shortNext = 0;
  mesh.GetLaengsLineSegs(0, 0, shortNext, 1.0, segments);
  EXPECT_EQ(segments.size(), 27u);
  mesh.GetQuerLineSegs(3, segments);
  mesh.GetLaengsLineSegs(-1, 0, shortNext, 1.0, segments);
  EXPECT_EQ(segments.size(), 27u);
  EXPECT_EQ(asserts.count("stabNr >=0 && stabNr <=2"), 2u);
}

TEST_F(ListMeshes, WeightsPerMetreAndOfGroups) {
  EXPECT_EQ(diam2Weight(10.0005), 0.617) << "within the diameter tolerance";
  EXPECT_TRUE(lists.told.empty());
  const double twelve = diam2Weight(12.0);
  EXPECT_NEAR(twelve, 7860 * 3.141592653589793 / 4 * 0.012 * 0.012, 1e-12) << "kilograms per metre";
  diam2Weight(12.0);
  ASSERT_EQ(lists.told.size(), 1u) << "told once per drawing and diameter";
  EXPECT_EQ(lists.told[0], std::make_pair(12.0, twelve));
  VLT_CStliTab::destroy();
  EXPECT_NEAR(diam2Weight(10.0), 0.6173, 1e-4) << "the solid bar without a steel list";

  VLT_CStliTab* table = VLT_CStliTab::instance();
  VLT_BarInfo ten;
  ten.m_NominalDiameter = 10.0;
  ten.m_WeightPerMetre = 1.0;
  table->addBarInfo(ten);
  VLT_CBMLaengsStab group;
  group.SetStab(0.01, 5.0, 5, 0.15, 0.025, 0.0, 0.0);
  group.SetLaengsStab(0, 1, 0, 0.1, 0.9);
  struct Case {
    int bars;
    bool shortFirst;
    double metres;
    bool shortAfter;
  };
  for (const Case& c : {Case{5, false, 2 * 4.0 + 3 * 5.0, true}, Case{5, true, 3 * 4.0 + 2 * 5.0, false},
                        Case{4, false, 2 * 4.0 + 2 * 5.0, false}, Case{4, true, 2 * 4.0 + 2 * 5.0, true}}) {
    group.SetStab(0.01, 5.0, c.bars, 0.15, 0.025, 0.0, 0.0);
    bool shortNext = c.shortFirst;
    EXPECT_DOUBLE_EQ(group.Gewicht(shortNext), c.metres) << c.bars << c.shortFirst;
    EXPECT_EQ(shortNext, c.shortAfter) << c.bars << c.shortFirst;
  }
  group.SetStab(0.01, 5.0, 5, 0.15, 0.025, 0.0, 0.0);
  bool shortNext = false;
  group.SetLaengsStab(1, 0, 0, 0.1, 0.9);
  EXPECT_EQ(group.Gewicht(shortNext), 50.0) << "double bars at full length";
  group.SetLaengsStab(1, 1, 1, 0.1, 0.9);
  EXPECT_EQ(group.Gewicht(shortNext), 5 * 4.0 + 5 * 5.0);
  group.SetLaengsStab(1, 1, 0, 0.1, 0.9);
  shortNext = false;
  EXPECT_EQ(group.Gewicht(shortNext), 2 * 2 * 4.0 + 2 * 3 * 5.0);
  group.SetStab(0.01, 5.0, 1, 0.15, 0.025, 0.0, 0.0);
  shortNext = false;
  EXPECT_EQ(group.Gewicht(shortNext), 0.0) << "a single bar weighs nothing";
  EXPECT_FALSE(shortNext);
}

TEST_F(ListMeshes, ExchangeTextBlocks) {
  CString text = L"kept";
  VLT_CBMStab quer;
  EXPECT_EQ(quer.strAdd(text), 5100);
  EXPECT_EQ(text, CString(L"kept")) << "a group not valid";
  quer.SetStab(0.01, 2.0, 5, 0.15, 0.0, 0.05, 0.0);
  quer.strAdd(text);
  EXPECT_EQ(text, CString(L"Xd10.0@x0@y50@l2000@e150,4@"));

  VLT_CBMLaengsStab laengs;
  struct Case {
    int bars, twin, staggered, dz;
    const wchar_t* text;
  };
  for (const Case& c : {
           Case{5, 0, 0, 0, L"Yd8.0@x25@y0@l5000@e150,4@"},
           Case{5, 0, 1, 0, L"Yd8.0@x25@y0@l5000@e300,2@Yd8.0@x175@y900@l4000@e300,2@"},
           Case{4, 0, 1, 0, L"Yd8.0@x25@y0@l5000@e300,2@Yd8.0@x175@y900@l4000@e300,1@"},
           Case{4, 1, 0, 0, L"Yd8.0d@x25@y0@l5000@e150,3@"},
           Case{4, 1, 1, 0, L"Yd8.0d@x25@y0@l5000@e300,2@Yd8.0d@x175@y900@l4000@e300,1@"},
           Case{4, 1, 1, 1, L"Yd8.0d@x25;25@y0;900@l5000;4000@e150,3@"},
       }) {
    laengs.SetStab(0.008, 5.0, c.bars, 0.15, 0.025, 0.0, 0.0);
    laengs.SetLaengsStab(c.twin, c.staggered, c.dz, 0.1, 0.9);
    CString block;
    EXPECT_EQ(laengs.strAdd(block), 5100);
    EXPECT_EQ(block, CString(c.text));
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
