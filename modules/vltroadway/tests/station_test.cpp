// Station texts, keys, angle units, the station options of "0001" and the
// secondary-scale relation at a point.
#include "db/dbdict.h"
#include "fixture.h"
#include "stationtext.h"
#include "vltroadway/station.h"
#include "vltroadway/values.h"

#include <climits>

namespace vlt::roadway::test {
namespace {

// Stations are given in kilometres, turned into texts and integer keys, and compared with tables
// of expected results. This constant stands for an argument left open, in which case precision and
// layout come from a drawing: its LUPREC and the options object stored under "0001". The tests
// build that object in the fixture's database and use a second database without it to show which
// drawing a text follows. Further tests cover angle units, the relation at a point and tolerant
// comparison.
constexpr int kNo = kVltvNotGiven;

TEST_F(RoadwayTest, StationTexts) {
  const struct {
    double station;
    // With hekto set, the part before the plus keeps one decimal and the metres run to 100:
    // 12.3456 splits into 12.3 and 45.6 metres. With lead set, the metres are filled with zeros to
    // three digits, or to two with hekto.
    int precision, hekto, lead;
    const wchar_t* text;
  } cases[] = {
      {12.3456, 3, 0, 1, L"12+345.600"},
      {12.005, 3, 0, 0, L"12+5.000"},
      {12.005, 3, 0, 1, L"12+005.000"},
      {12.3456, 3, 1, 1, L"12.3+45.600"},
      {-0.25, 3, 0, 1, L"-0+250.000"},
      {12.99999999999, 3, 0, 1, L"13+000.000"},
      {12.09999999999, 3, 1, 1, L"12.1+00.000"},
      {0.0, 3, 0, 1, L"0+000.000"},
      // A metre part that rounds up to the whole kilometre carries.
      {12.9999996, 3, 0, 1, L"13+000.000"},
      {12.9999996, 3, 0, 0, L"13+0.000"},
      {12.0999996, 3, 1, 1, L"12.1+00.000"},
      // Precision 0: three integer digits with leading zeros.
      {12.3456, 0, 0, 1, L"12+346"},
      {12.3456, 0, 1, 1, L"12.3+46"},
      {12.3456, 1, 0, 0, L"12+345.6"},
  };
  for (const auto& c : cases) {
    // The old content must be replaced, not added to.
    CString text(L"old");
    vltv_station_real2cstr(c.station, text, c.precision, c.hekto, c.lead);
    EXPECT_EQ(std::wstring(text.GetString()), c.text) << c.station << " prec " << c.precision << " hekto " << c.hekto;
  }
}

TEST_F(RoadwayTest, StationTextsTakeTheDrawingsPrecisionAndOptions) {
  db->setLuprec(2);
  CString text;
  vltv_station_real2cstr(1.5, text, kNo, kNo, kNo);
  EXPECT_EQ(text, L"1+500.00") << "without \"0001\": kilometres, no zero fill";
  vltv_station_real2cstr(1.005, text, kNo, kNo, kNo);
  EXPECT_EQ(text, L"1+5.00");

  // The options of "DARADAVU" / "STCS" / "0001".
  auto* options = new VLT_CV164StCrSect();
  options->setBoolHektoOption(1);
  options->setilLeeding0(1);
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  auto* roads = new AcDbDictionary();
  AcDbObjectId roadsId, sectionsId, optionsId;
  ASSERT_EQ(named->setAt(L"DARADAVU", roads, roadsId), Acad::eOk);
  // Each dictionary is closed once its child is in, and the options object last. The lookup below
  // opens them by itself and must not find them still open for writing.
  named->close();
  auto* sections = new AcDbDictionary();
  ASSERT_EQ(roads->setAt(L"STCS", sections, sectionsId), Acad::eOk);
  roads->close();
  ASSERT_EQ(sections->setAt(L"0001", options, optionsId), Acad::eOk);
  sections->close();
  options->close();

  // A value the function would not return, so the check below proves that it was written.
  int lead = -7;
  EXPECT_EQ(vlt_getStationInHektoFrom0001STCS(lead), 1);
  EXPECT_EQ(lead, 1);
  vltv_station_real2cstr(1.005, text, kNo, kNo, kNo);
  // Five metres after 1.0, filled to two digits, with the two decimals of LUPREC.
  EXPECT_EQ(text, L"1.0+05.00");
  // Given options win over the drawing's.
  vltv_station_real2cstr(1.005, text, 3, 0, 0);
  EXPECT_EQ(text, L"1+5.000");
  // The options and precision of an object's own drawing, not the working one.
  AcDbDatabase other(true, true);
  other.setLuprec(1);
  EXPECT_EQ(stationText(1.005, &other), L"1+5.0");
  EXPECT_EQ(stationText(1.005, db), L"1.0+05.00");

  // A drawing's scope looks the options up once and keeps them while it
  // lasts; the next scope takes them as they are then.
  const unsigned before = stationOptionLookups();
  {
    const StationOptionsScope scope(db);
    EXPECT_EQ(stationText(1.005, db), L"1.0+05.00");
    EXPECT_EQ(stationText(2.005, db), L"2.0+05.00");
    EXPECT_EQ(stationOptionLookups(), before + 1);
    EXPECT_EQ(stationText(1.005, &other), L"1+5.0") << "another drawing's texts take its own options";
    VLT_CV164StCrSect* changed = nullptr;
    ASSERT_EQ(acdbOpenObject(changed, optionsId, AcDb::kForWrite), Acad::eOk);
    changed->setBoolHektoOption(0);
    // Closed inside the scope, so the old layout expected next can come from the kept options
    // alone and not from an unfinished change.
    changed->close();
    EXPECT_EQ(stationText(1.005, db), L"1.0+05.00") << "kept for the scope";
  }
  // With the scope gone the change shows: hekto is off, while the zero fill set earlier still
  // applies.
  EXPECT_EQ(stationText(1.005, db), L"1+005.00");
  const StationOptionsScope next(db);
  EXPECT_EQ(stationText(1.005, db), L"1+005.00");
}

TEST_F(RoadwayTest, StationKeysAreMillimetresRoundedHalfUp) {
  const struct {
    double station;
    int key;
  } cases[] = {
      {0.0001235, 124}, {0.0000025, 3}, {-0.0000015, -1}, {-0.0000005, 0},
      {1.25, 1250000},  {-2.5, -2500000},
  };
  // Half up means towards plus infinity: 123.5 gives 124, but -1.5 gives -1 and -0.5 gives 0.
  for (const auto& c : cases) EXPECT_EQ(vltv_station_real2sword(c.station), c.key) << c.station;
  EXPECT_TRUE(asserts.empty());
  // Beyond the range: reported and saturated.
  EXPECT_EQ(vltv_station_real2sword(5000.0), INT_MAX);
  EXPECT_EQ(vltv_station_real2sword(-5000.0), INT_MIN);
  EXPECT_EQ(asserts.count(), 2U);
}

TEST_F(RoadwayTest, AnglesFollowTheDrawingsAngleUnits) {
  const struct {
    int aunits;
    double inUnits, radians;
  } cases[] = {
      {0, 180.0, 3.141592653589793}, {2, 200.0, 3.141592653589793}, {1, 1.25, 1.25}, {3, 1.25, 1.25}, {4, 1.25, 1.25},
  };
  // Unit 0 counts 180 to the half turn and unit 2 counts 200; for 1, 3 and 4 the value passes
  // unchanged both ways.
  for (const auto& c : cases) {
    db->setAunits(static_cast<Adesk::Int16>(c.aunits));
    double r = 0.0;
    vltv_angleInAunitsToRad(c.inUnits, r);
    EXPECT_NEAR(r, c.radians, 1e-12) << c.aunits;
    vltv_angleInRadToAunits(c.radians, r);
    EXPECT_NEAR(r, c.inUnits, 1e-9) << c.aunits;
  }
}

TEST_F(RoadwayTest, TheRelationAtAPointIsOneWithoutASecondaryScale) {
  EXPECT_DOUBLE_EQ(vltv_GetNmForPoint(AcGePoint3d(10, 20, 0)), 1.0);
}

TEST(RoadwayValues, TolerantEquality) {
  EXPECT_TRUE(vltv_isEqual(1.0, 1.0 + 1e-10));
  EXPECT_FALSE(vltv_isEqual(1.0, 1.0 + 1e-9));
  // The difference of 1e-6 is far above the absolute limit but just 1e-12 of the value. Near zero
  // the absolute limit decides, so 1e-9 is already unequal below.
  EXPECT_TRUE(vltv_isEqual(1e6, 1e6 + 1e-6)) << "relative beyond the absolute tolerance";
  EXPECT_FALSE(vltv_isEqual(0.0, 1e-9));
  EXPECT_TRUE(vltv_isUndefined(kVltvUndefined));
  EXPECT_FALSE(vltv_isUndefined(-1e300));
}

}  // namespace
}  // namespace vlt::roadway::test
