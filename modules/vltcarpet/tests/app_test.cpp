// The callback interface of the carpet application: its table of virtual
// functions, the carpet's steel-area helpers with the application's answers
// and their fallbacks, and the module's texts.
#include "fixture.h"

#include "core/settings.h"
#include "mfc/resources.h"
#include "vltcarpet/carpet.h"

#include <cstring>
#include <numbers>

namespace vlt::carpet::test {
namespace {

using App = VLT_CROLMAT_ARX_Interface;

// The slot of a virtual member function in the table of virtual functions
// (the platform's pointer to a virtual member holds 1 + its byte offset).
template <class M>
std::ptrdiff_t slotOf(M member) {
  // The two words of a pointer to member in the Itanium C++ ABI: ptr locates the function, adj is
  // the adjustment of this. Only ptr enters the result.
  struct Raw {
    std::ptrdiff_t ptr;
    std::ptrdiff_t adj;
  };
  // Where a pointer to member has another size the build stops here, before the copy below could
  // read a wrong layout.
  static_assert(sizeof(M) == sizeof(Raw));
  Raw raw{};
  std::memcpy(&raw, &member, sizeof raw);
  // With 8-byte pointers the third virtual function lies at offset 16, is held as 17, and gives
  // (17 - 1) / 8 = 2. M must point to a virtual function: for an ordinary one ptr is an address
  // and the quotient means nothing.
  return (raw.ptr - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

using Page = std::unique_ptr<CPropertyPage>;

TEST(CarpetApplicationInterface, OperationsStandInTableOrderWithTheDestructorLast) {
  // Overloaded names are cast to one exact signature, since slotOf cannot deduce M from an
  // overload set. The two anchorageLength rows, like the two overlapLength rows, differ only in
  // how many doubles they take.
  const std::vector<std::pair<std::ptrdiff_t, int>> slots{
      {slotOf(&App::beforeCarpetErase), 0},
      {slotOf(&App::allowedDiameters), 1},
      {slotOf(&App::distancesForErfAs), 2},
      {slotOf(&App::distanceForErfAs), 3},
      {slotOf(&App::getAs), 4},
      {slotOf(&App::chooseDiameter), 5},
      {slotOf(&App::weightPerMeter), 6},
      {slotOf(&App::reservedOperation7), 7},
      {slotOf(&App::standardSettings), 8},
      {slotOf(&App::settingsChanged), 9},
      {slotOf(&App::barColorIndex), 10},
      {slotOf(&App::getProfileString), 11},
      {slotOf(&App::getProfileDouble), 12},
      {slotOf(&App::getProfileInt), 13},
      {slotOf(&App::createLayer), 14},
      {slotOf(&App::reservedOperation15), 15},
      {slotOf(&App::currentViewport), 16},
      {slotOf(&App::templateDirectory), 17},
      {slotOf(&App::stliTabDirectory), 18},
      {slotOf(&App::stliTabFiles), 19},
      {slotOf(static_cast<double (App::*)(const CString&, bool, double, const CString&, const CString&, double, double,
                                          double, double)>(&App::anchorageLength)),
       20},
      {slotOf(static_cast<double (App::*)(const CString&, bool, double, const CString&, const CString&, double,
                                          double)>(&App::anchorageLength)),
       21},
      {slotOf(static_cast<double (App::*)(const CString&, bool, double, const CString&, const CString&, double, double,
                                          double, double, double, double)>(&App::overlapLength)),
       22},
      {slotOf(static_cast<double (App::*)(const CString&, bool, double, const CString&, const CString&, double, double,
                                          double, double)>(&App::overlapLength)),
       23},
      {slotOf(&App::refreshPlanViewports), 24},
      {slotOf(&App::viewportsOfLayout), 25},
      {slotOf(&App::refreshLegendViewports), 26},
      {slotOf(&App::findTitleBlock), 27},
      {slotOf(&App::appendPointToArray), 28},
      {slotOf(&App::carpetErased), 29},
      {slotOf(static_cast<void (App::*)(VLT_CROLMAT_AdditionalReinforcement&, const AcGeMatrix3d&, bool, bool&)>(
           &App::calculateBars)),
       30},
      {slotOf(static_cast<void (App::*)(VLT_CROLMAT_AdditionalReinforcementTypeB&, const AcGeMatrix3d&, bool, bool&)>(
           &App::calculateBars)),
       31},
      {slotOf(static_cast<void (App::*)(VLT_CROLMAT_AdditionalReinforcementInbetween&, const AcGeMatrix3d&, bool,
                                        bool&)>(&App::calculateBars)),
       32},
      {slotOf(&App::reservedOperation33), 33},
      {slotOf(&App::reservedOperation34), 34},
      {slotOf(&App::confirmTransform), 35},
      {slotOf(&App::getString), 36},
      {slotOf(static_cast<Page (App::*)(VLT_CROLMAT_PartitionEdgePlugin&)>(&App::infoEdit)), 37},
      {slotOf(static_cast<Page (App::*)(VLT_CROLMAT_SlabPlugin&)>(&App::infoEdit)), 38},
      {slotOf(static_cast<void (App::*)(VLT_CROLMAT_PartitionEdgePlugin&, CPropertyPage*)>(
           &App::transferFromDlgToObj)),
       39},
      {slotOf(static_cast<void (App::*)(VLT_CROLMAT_SlabPlugin&, CPropertyPage*)>(&App::transferFromDlgToObj)), 40},
  };
  // A virtual function inserted, removed or moved shifts the slots behind it. Because the check
  // goes on after a mismatch, the first row reported shows where the table changed.
  for (const auto& [slot, row] : slots) EXPECT_EQ(slot, row) << "row " << row;

  // The destructor's two entries follow row 40: an application's own first
  // virtual function comes after them.
  struct Extended : FakeApplication {
    virtual int own() { return 1; }
  };
  // Rows 0 to 40 take 41 entries and the destructor takes 41 and 42, so the next free slot is 43.
  // A virtual function added behind the destructor would push this on even though the rows above
  // still match.
  EXPECT_EQ(slotOf(&Extended::own), 43);
}

class CarpetHelpers : public CarpetTest {};

TEST_F(CarpetHelpers, FallBackToTheAreaOfRoundBarsWithoutAnApplication) {
  // Stops the test if an application is registered, because its answers would replace the formulas
  // checked below.
  ASSERT_EQ(App::instance(), nullptr);
  // 10 * 10 * pi / 400 = 0.7854, divided by the distance 0.15, gives 5.236. The next call inverts
  // this: 0.7854 / 5.236 = 0.15.
  EXPECT_NEAR(VLT_CROLMAT_Carpet::getAs(10, 0.15), 5.235987755982989, 1e-12);
  EXPECT_NEAR(VLT_CROLMAT_Carpet::distanceForErfAs(5.235987755982989, 10, false), 0.15, 1e-12);
  EXPECT_DOUBLE_EQ(VLT_CROLMAT_Carpet::getAs(12, 0.2), 12.0 * 12.0 * std::numbers::pi / 400.0 / 0.2);
  EXPECT_TRUE(asserts.empty());

  // A distance or area that is not positive gives 0, with a report.
  for (double divisor : {0.0, -0.15}) {
    // Emptied in each round so that the counts of 1 belong to this divisor alone.
    asserts.clear();
    EXPECT_EQ(VLT_CROLMAT_Carpet::getAs(10, divisor), 0.0);
    EXPECT_EQ(VLT_CROLMAT_Carpet::distanceForErfAs(divisor, 10, true), 0.0);
    // Reports are looked up by the text of the failed condition, so renaming a variable inside
    // that condition changes what must be counted here.
    EXPECT_EQ(asserts.count("distance > 0.0"), 1u);
    EXPECT_EQ(asserts.count("erfAs > 0.0"), 1u);
  }

  // The overload for a list of diameters picks from the application's pairs. Without an
  // application there are none, so even a valid area gives an empty result.
  EXPECT_TRUE(VLT_CROLMAT_Carpet::distanceForErfAs(std::vector<double>{10, 12}, 5.0, false).empty());
  AcGePoint3dArray points;
  // The point is dropped without an application: 0 comes back and the array stays empty.
  EXPECT_EQ(VLT_CROLMAT_Carpet::appendPointToArray(points, AcGePoint3d(1, 2, 3)), 0);
  EXPECT_EQ(points.length(), 0);
}

TEST_F(CarpetHelpers, TakeTheApplicationsAnswers) {
  // Constructing the object is enough for the static helpers to find it; the test does nothing
  // else to register it.
  FakeApplication app;
  // The fallback formulas would not give 7.5 or 0.125 for the arguments used below, so these
  // answers can only come from the application.
  app.area = 7.5;
  app.distance = 0.125;
  app.candidates = {{8, 0.1}, {10, 0.15}, {12, 0.2}, {10, 0.25}};
  // A distance of 0.0 gives 0 and a report in the fallback. Here the application's answer comes
  // back as it is, and the empty asserts at the end show that the argument was not reported.
  EXPECT_EQ(VLT_CROLMAT_Carpet::getAs(10, 0.0), 7.5);
  EXPECT_EQ(VLT_CROLMAT_Carpet::distanceForErfAs(0.0, 10, false), 0.125);
  // Only the pairs whose diameter is one of those given, in the
  // application's order.
  const auto kept = VLT_CROLMAT_Carpet::distanceForErfAs(std::vector<double>{10, 14}, 5.0, true);
  // 14 has no candidate and adds nothing, 8 and 12 are dropped, and 10 keeps both its distances,
  // so one diameter can occur several times in the result.
  EXPECT_EQ(kept, (std::vector<std::pair<double, double>>{{10, 0.15}, {10, 0.25}}));
  // A difference of 1e-7 already makes another diameter, so callers must pass the values just as
  // the application lists them.
  EXPECT_TRUE(VLT_CROLMAT_Carpet::distanceForErfAs(std::vector<double>{10.0000001}, 5.0, true).empty());
  AcGePoint3dArray points;
  EXPECT_EQ(VLT_CROLMAT_Carpet::appendPointToArray(points, AcGePoint3d(1, 2, 3)), 7);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(CarpetHelpers, TextsComeFromTheModuleOrTheApplication) {
  // The lookup must leave the resource handle as it found it, whether or not the text exists;
  // otherwise later resource loads would search another module.
  const HINSTANCE before = AfxGetResourceHandle();
  EXPECT_EQ(App::getStringFromResource(1149), CString(L"COM-connection to the norm-object failed."));
  EXPECT_EQ(App::getStringFromResource(1193), CString(L"Connection to Tessmor may fail, if Tessmor is not moved too."));
  EXPECT_EQ(AfxGetResourceHandle(), before);
  // A text the module lacks is empty.
  EXPECT_TRUE(App::getStringFromResource(1150).IsEmpty());
  EXPECT_EQ(AfxGetResourceHandle(), before);

  vlt::host::setSetting("LANG", "de");
  // The same id now gives the German text, so the language follows the setting at the time of the
  // call and is not kept from the earlier lookup.
  EXPECT_EQ(App::getStringFromResource(1149), CString(L"COM-Verbindung zum Normobjekt fehlgeschlagen."));
  // Clears the setting so that the language does not carry over into what runs next.
  vlt::host::setSetting("LANG", std::nullopt);

  FakeApplication app;
  // The application's text wins even for an id that the module itself can answer.
  EXPECT_EQ(App::getStringFromResource(1149), CString(L"application text 1149"));
}

}  // namespace
}  // namespace vlt::carpet::test
