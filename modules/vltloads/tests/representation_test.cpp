// The load representation of the element loads: arrow vectors per load
// type in the element's and the analysis system's axes, gravity, the zero
// vector without a system, the keywords of both languages and the unit
// texts.
#include "loads_fixture.h"

#include "core/settings.h"
#include "db/testing/drawings.h"
#include "vlt_assert/recorder.h"
#include "vltadbaccess/adb.h"
#include "vltdocument/adbrecord.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/usesystem.h"
#include "vltloads/loadrepresentation.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace vlt::loads::test {
namespace {

using vlt::smartassert::testing::AssertRecorder;

// An element load of the tests: an entity with a load representation whose
// element lies along the axes given.
class ElementLoad : public AcDbEntity, public VLT_CLoadRepresentation {
 public:
  // The type is written straight into the representation's member, so a test can use numbers that
  // belong to no load type.
  explicit ElementLoad(Adesk::Int32 type) { m_iLoadType = type; }
  // The local axes are the global ones turned by a quarter about Z. Local x and y thus differ from
  // global x and y, and a mix-up of the two systems shows; z is the same in both.
  AcGeVector3d lx = AcGeVector3d(0, 1, 0), ly = AcGeVector3d(-1, 0, 0), lz = AcGeVector3d(0, 0, 1);

  // The representation is no entity itself and asks its host object through these overrides. The
  // call is qualified with AcDbEntity because a plain layer() would call this function again.
  ACHAR* layer() const override { return AcDbEntity::layer(); }
  void acdb_assertReadEnabled() const override { assertReadEnabled(); }
  void acdb_assertWriteEnabled() override { assertWriteEnabled(); }
  using VLT_CLoadRepresentation::calcArrowDirVec;
  using VLT_CLoadRepresentation::calcDirVec;
  using VLT_CLoadRepresentation::calcDirVecForLineLoad;
  using VLT_CLoadRepresentation::drawLoadTypeText;
  using VLT_CLoadRepresentation::get_vis_text_size;
  using VLT_CLoadRepresentation::getDbKSVecs;
  using VLT_CLoadRepresentation::getOrientationOfGravity;
  using VLT_CLoadRepresentation::getUnitString;
  using VLT_CLoadRepresentation::vltg_arrowHead;

 protected:
  void getLocalElementCS(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const override {
    // The origin lies away from zero, so a vector that wrongly took in the origin would come out
    // different.
    origin = AcGePoint3d(5, 5, 0);
    x = lx;
    y = ly;
    z = lz;
  }
};

// A drawing with the store "DIZID" holding a system record of gravity along
// -Z (identity axes, unit 1).
struct SystemDrawing {
  // Declared first, so the database exists before the constructor body fills it.
  vlt::host::testing::TestDrawing drawing;
  AcDbObjectId store;
  SystemDrawing() {
    // The class may be registered only once in the process, while each test makes its own drawing.
    // After rxInit the class hierarchy has to be rebuilt before the class can be used.
    if (vlt::VLT_AdbRecord::desc() == nullptr) {
      vlt::VLT_AdbRecord::rxInit();
      acrxBuildClassHierarchy();
    }
    AcDbDatabase* db = &drawing.db();
    AcDbObjectId top = vlt::dictionary::getOrCreateVeltPLUS(db);
    // The dictionaries are set up first, because the adb below opens its store by the name DIZID.
    store = vlt::acad::get_subDict_id(top, L"DIZID", true, db);
    vlt::acad::get_subDict_id(store, L"ADBASE", true, db);
    std::vector<std::uint8_t> record(vlt::kBuiltSystemRecordSize, 0);
    // The number of bytes copied follows from the argument's type. That is why the calls spell out
    // std::int32_t and 1.0f: a plain 1.0 would write eight bytes and run into the next field.
    auto put = [&](std::size_t at, auto value) { std::memcpy(record.data() + at, &value, sizeof value); };
    put(offsetof(vlt::tagADB_SYST, iachs), std::int32_t{-3});
    put(offsetof(vlt::tagADB_SYST, igdiv), std::int32_t{250});
    const std::size_t frame = offsetof(vlt::tagADB_SYST, m_tg);
    // The three ones are the diagonal of a 3 by 3 float matrix that starts 12 bytes into the
    // frame. Diagonal elements lie four floats apart: 12, 12 + 16 = 28 and 28 + 16 = 44. The rest
    // stays zero from the vector's fill.
    put(frame + 12, 1.0f);
    put(frame + 28, 1.0f);
    put(frame + 44, 1.0f);
    vlt::adb::NodAdb adb(db);
    // An ASSERT macro returns from its function and cannot be used in a constructor, so a failed
    // open is reported and the code goes on.
    EXPECT_EQ(adb.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NONE);
    adb.write(10, 0, record.data(), static_cast<unsigned>(record.size()), vlt::adb::kFirst);
  }
  // A load whose element belongs to the store.
  std::unique_ptr<ElementLoad> load(Adesk::Int32 type) {
    auto l = std::make_unique<ElementLoad>(type);
    // The load is not added to the drawing. This id is its one link to the store, and the system
    // is found through it.
    l->setNodDatabaseId(store, L"DIZID");
    return l;
  }
};

class RepresentationTest : public LoadsTest {};

TEST_F(RepresentationTest, ArrowsRunAgainstTheAxisOfTheirLoadType) {
  SystemDrawing d;
  // Checked first, since without a system the vectors below would stay unchanged and fail for a
  // reason that has nothing to do with their axes.
  ASSERT_TRUE(vlt::UseSystem(d.load(10).get())) << "the load's element finds its system";
  const AcGeVector3d lx(0, 1, 0), ly(-1, 0, 0), lz(0, 0, 1);
  const AcGeVector3d gx = AcGeVector3d::kXAxis, gy = AcGeVector3d::kYAxis, gz = AcGeVector3d::kZAxis;
  const struct {
    std::vector<int> types;
    AcGeVector3d axis;
  } rows[] = {
      {{11, 21, 30, 31, 37, 41, 47, 55, 60, 71, 81, 1011}, lx},
      {{12, 22, 32, 42, 48, 52, 62, 75}, ly},
      {{13, 23, 33, 43, 49, 53, 56, 63, 76, 1013}, lz},
      {{14, 17, 24}, gx},
      {{15, 18, 25}, gy},
      {{16, 19, 26, 216}, gz},
  };
  for (const auto& row : rows) {
    for (int type : row.types) {
      SCOPED_TRACE(type);
      auto load = d.load(type);
      // The vector starts at a value no row can give, so a type that is not handled is noticed.
      AcGeVector3d v(9, 9, 9);
      load->calcArrowDirVec(v, 2.0);
      // The arrow points against the load: type 11 with value 2 and local x (0, 1, 0) gives (0,
      // -2, 0).
      EXPECT_TRUE(v.isEqualTo(row.axis * -2.0));
    }
  }
  // These types have no arrow axis. Among them are gaps between the known numbers, 0, and -13,
  // which shows that the sign is not dropped to make it type 13.
  for (int type : {20, 27, 28, 29, 34, 35, 36, 38, 39, 40, 44, 45, 46, 50, 51, 54, 57, 58, 59, 0, 99, -13}) {
    SCOPED_TRACE(type);
    auto load = d.load(type);
    AcGeVector3d v(9, 9, 9);
    load->calcArrowDirVec(v, 2.0);
    EXPECT_EQ(v, AcGeVector3d(9, 9, 9)) << "left as it was";
    EXPECT_EQ(load->calcDirVec(2.0), AcGeVector3d()) << "so the display vector is zero";
  }
}

TEST_F(RepresentationTest, GravityLoadsGiveAUnitVectorAgainstGravity) {
  SystemDrawing d;
  auto load = d.load(10);
  AcGeVector3d v;
  load->calcArrowDirVec(v, -3.0);
  // Only the sign of the value counts for gravity. Gravity runs along -Z, so -3 gives (0, 0, -1)
  // and 4 gives (0, 0, 1), both of length one.
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d(0, 0, -1))) << "a negative value points along gravity";
  load->calcArrowDirVec(v, 4.0);
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d(0, 0, 1)));
  load->calcArrowDirVec(v, 0.0);
  // The vector still held (0, 0, 1) from the call before, so a zero here was written and not left
  // over.
  EXPECT_TRUE(v.isZeroLength());
  // The display vector scales the value first: its length stays one.
  EXPECT_NEAR(load->calcDirVec(-7.0).length(), 1.0, 1e-12);
  auto local = d.load(13);
  const AcGeVector3d shown = local->calcDirVec(2.0);
  EXPECT_TRUE(shown.isCodirectionalTo(AcGeVector3d(0, 0, -1)));
  // For a local load the line load's vector must be the same as the general one, to the last bit.
  EXPECT_EQ(local->calcDirVecForLineLoad(2.0), shown);
}

TEST_F(RepresentationTest, WithoutASystemVectorsAreLeftAndTheDisplayVectorIsZero) {
  vlt::host::testing::TestDrawing drawing;
  // No store is set on this load and the drawing has none, so the search for a system fails.
  ElementLoad load(13);
  AssertRecorder asserts;
  EXPECT_EQ(load.calcDirVec(2.0), AcGeVector3d());
  EXPECT_EQ(asserts.count("sys"), 1u);
  // The lengths 2, 3 and 4 are not one, so normalising the vectors would show as well as replacing
  // them.
  AcGeVector3d x(2, 0, 0), y(0, 3, 0), z(0, 0, 4);
  load.getDbKSVecs(x, y, z);
  EXPECT_EQ(x, AcGeVector3d(2, 0, 0));
  EXPECT_EQ(z, AcGeVector3d(0, 0, 4));
  AcGeVector3d g(1, 2, 3);
  load.getOrientationOfGravity(g, 5.0);
  EXPECT_EQ(g, AcGeVector3d(1, 2, 3));
  ElementLoad gravity(10);
  AcGeVector3d v(1, 1, 1);
  gravity.calcArrowDirVec(v, 5.0);
  EXPECT_EQ(v, AcGeVector3d(1, 1, 1)) << "no gravity known, no arrow";
  EXPECT_EQ(load.get_vis_text_size(), 0.0);
  // Five calls have failed by now: calcDirVec, getDbKSVecs, getOrientationOfGravity,
  // calcArrowDirVec and get_vis_text_size. Each adds at least one report.
  EXPECT_GE(asserts.count("sys"), 5u);
}

class Language {
 public:
  // The old setting is read in the initialiser, before the body overwrites it. It is optional, so
  // a setting that was absent is handed back as absent.
  explicit Language(const char* code) : before_(vlt::host::setting("LANG")) { vlt::host::setSetting("LANG", code); }
  ~Language() { vlt::host::setSetting("LANG", before_); }
  // A copy would restore the setting a second time when it is destroyed.
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST_F(RepresentationTest, KeywordsAreTheTextBeforeTheFirstDashInBothLanguages) {
  // Several types have a keyword in English but read "Unknown" in German, hence two columns.
  // "P-NXi" keeps its hyphen, so a hyphen inside a word does not end the keyword.
  const struct {
    int type;
    const wchar_t* english;
    const wchar_t* german;
  } rows[] = {
      {10, L"PG", L"PG"},         {1, L"WIND", L"WIND"},       {3, L"WIND", L"Unknown"},
      {6, L"SNOW", L"Unknown"},   {30, L"MB", L"MB"},          {50, L"PG", L"Unknown"},
      {57, L"PX", L"Unknown"},    {61, L"DT", L"DT"},          {64, L"PXX", L"Unknown"},
      {71, L"P-NXi", L"P-NXi"},   {80, L"MROT", L"Unknown"},   {88, L"MX", L"Unknown"},
      {91, L"P-mxx", L"P-mxx"},   {95, L"P-vyy", L"P-vyy"},    {98, L"P-nxy", L"P-nxy"},
      {99, L"MXX", L"Unknown"},   {0, L"Unknown", L"Unknown"}, {7, L"Unknown", L"Unknown"},
      {9, L"Unknown", L"Unknown"}, {1078, L"creep", L"creep"}, {-5, L"Unknown", L"Unknown"},
  };
  for (const char* code : {"en", "de"}) {
    // Made anew in each pass; its destructor puts the setting back before the next language is
    // set.
    Language language(code);
    for (const auto& row : rows) {
      SCOPED_TRACE(std::to_string(row.type) + " " + code);
      const ElementLoad load(row.type);
      EXPECT_EQ(load.getLoadTypeText(), CString(code[0] == 'e' ? row.english : row.german));
    }
  }
}

TEST_F(RepresentationTest, UnitTextsOfTheValueKinds) {
  const ElementLoad load(10);
  // The unit hangs on all three numbers. Kind 3 is "m" in variant 0 and "%" in variant 1, while
  // kind 5 in variant 1 also needs the sub number: 1 gives "mrad", 2 gives "mm" and 4 gives an
  // empty text.
  const struct {
    int kind, sub, variant;
    const wchar_t* text;
  } rows[] = {
      {1, 0, 0, L"kN"},   {2, 9, 0, L"kNm"},  {3, 0, 0, L"m"},     {4, 0, 0, L"mRad"}, {5, 1, 0, L""},
      {8, 0, 0, L""},     {1, 0, 1, L"kN"},   {8, 3, 2, L"kN"},    {2, 0, 1, L"kNm"},  {3, 0, 1, L"%"},
      {4, 0, 1, L"1/km"}, {5, 1, 1, L"mrad"}, {5, 2, 1, L"mm"},    {5, 6, 1, L"mm"},   {5, 4, 1, L""},
      {6, 0, 1, L"\u00b0C"}, {7, 1, 1, L"kN"}, {7, 5, 1, L"kNm"},  {7, 7, 1, L"kNm"},  {7, 2, 1, L""},
      {9, 1, 1, L""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.sub) + "/" + std::to_string(row.variant));
    EXPECT_EQ(load.getUnitString(row.kind, row.sub, row.variant), CString(row.text));
  }
}

TEST_F(RepresentationTest, CopiesTheLoadTypeOfAnotherRepresentationAndRetiresItsText) {
  ElementLoad a(13), b(61);
  a.copyPropertiesFrom(&b);
  EXPECT_EQ(a.getLoadType(), 61);
  // Made after the copy, so the count below covers the draw call alone.
  AssertRecorder asserts;
  // The draw context is null: the call has to report and return without using it.
  a.drawLoadTypeText(nullptr, 1.0, AcGePoint3d());
  EXPECT_EQ(asserts.count(), 1u);
  EXPECT_EQ(asserts.records().front().message(), "DEACTIVATED");
  // Nothing is checked afterwards; the call just has to return with a null context.
  a.vltg_arrowHead(AcGePoint3d(), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, nullptr, 1.0);
}

}  // namespace
}  // namespace vlt::loads::test
