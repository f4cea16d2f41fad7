// Every standard installed side by side: the manager lists them in its
// order, filters them by version and answers each in metres; every server
// file keeps its own object count and unloads when its objects are gone.
#include "vltrcstd_national/national_testing.h"

#include <string>
#include <vector>

using namespace vlt::rcstd::national::testing;

namespace {

const char* const kFiles[] = {"vltrcstd_din1045", "vltrcstd_din1045-1", "vltrcstd_ec2",
                              "vltrcstd_italia",  "vltrcstd_rakmkb4",   "vltrcstd_msz",
                              "vltrcstd_bbk94",   "vltrcstd_snip_2003", "vltrcstd_bs8110",
                              "vltrcstd_sia162",  "vltrcstd_sia262",    "vltrcstd_denmark",
                              "vltrcstd_norway"};

class AllRegistered : public ::testing::Environment {
 public:
  void SetUp() override {
    vlt::host::setDialogEcho(false);
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    for (const char* file : kFiles) ASSERT_EQ(callEntry(serverFile(file)), S_OK) << file;
  }
  void TearDown() override { CoUninitialize(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AllRegistered);

}  // namespace

TEST(AllStandards, ListedByCharacterCodeAndFilteredByVersion) {
  std::vector<CString> names;
  manager().availableStandards(names, 0);
  EXPECT_EQ(plain(names),
            (std::vector<std::wstring>{L"BBK94", L"BS 8110", L"DIN 1045", L"DIN 1045-1", L"Denmark",
                                       L"EC 2", L"Italia", L"MSZ", L"Norway", L"RakMkB4", L"SIA",
                                       L"SIA 262", L"SNIP 2003"}));
  manager().availableStandards(names, 2);
  EXPECT_EQ(plain(names), (std::vector<std::wstring>{
                              L"BBK94", L"DIN 1045", L"DIN 1045-1", L"Denmark", L"Italia", L"MSZ",
                              L"Norway", L"RakMkB4", L"SIA", L"SIA 262", L"SNIP 2003"}));
  manager().availableStandards(names, 3);
  EXPECT_EQ(plain(names), (std::vector<std::wstring>{L"DIN 1045"}));
  // Nothing was missing: no message, no registration by the manager.
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
}

TEST(AllStandards, EachAnswersInMetres) {
  struct Case {
    const wchar_t* standard;
    const wchar_t* concrete;
    const wchar_t* steel;
    double anchorageM;
    double overlapM;
  };
  // 12 mm bars in the lower layer of a 0.2 m slab.
  const Case cases[] = {
      {L"DIN 1045", L"B 25 (DIN 1045)", L"BST 500 (DIN 1045)", 0.48, 0.58},
      {L"DIN 1045-1", L"C 20/25 (DIN1045-1)", L"BSt 500S(B) (DIN1045-1)", 0.567108, 0.6},
      {L"EC 2", L"C 20 (EC 2)", L"S 500 (EC 2)", 0.40, 0.79},
      {L"Italia", L"CA 25/30 (Italia)", L"B 450 C (Italia)", 0.483092, 0.6},
      {L"RakMkB4", L"K30 (RakMkB4)", L"A500HW (RakMkB4)", 0.404588, 0.809175},
      {L"MSZ", L"C20 (MSZ)", L"B 50.36 (MSZ)", 0.36, 0.36},
      {L"BBK94", L"K30 (BBK94)", L"B500BT (BBK94)", 0.436724, 0.436724},
      {L"SNIP 2003", L"B25", L"A500", 0.497143, 0.596571},
      {L"BS 8110", L"C 30 (BS 8110)", L"grade 460 (BS 4449)", 0.48, 0.672},
      {L"SIA", L"B 35 (SIA 162)", L"S 500 (SIA 162)", 0.48, 0.48},
      {L"SIA 262", L"C 25/30 (SIA 262)", L"B 500 B (SIA 262)", 0.60, 0.60},
      {L"Denmark", L"K30 (Denmark)", L"K550TS (Denmark)", 0.60, 0.60},
      {L"Norway", L"C35 (Norway)", L"B500C (Norway)", 0.60, 0.60},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(manager().anchorageLength(c.standard, true, 12, c.concrete, c.steel, 0.2, 0),
                c.anchorageM, 1e-6)
        << c.standard;
    EXPECT_NEAR(
        manager().overlapLength(c.standard, true, 12, c.concrete, c.steel, 0.2, 0, 0.2, 0.1),
        c.overlapM, 1e-6)
        << c.standard;
  }
  // Display names are matched exactly.
  EXPECT_EQ(manager().anchorageLength(L"sia 262", true, 12, L"C 25/30 (SIA 262)",
                                      L"B 500 B (SIA 262)", 0.2, 0),
            -1);
  // The plug-in objects are gone after each call: every file unloads.
  EXPECT_EQ(vlt::com::loadedServerCount(), 13u);
  CoFreeUnusedLibraries();
  EXPECT_EQ(vlt::com::loadedServerCount(), 0u);
}
