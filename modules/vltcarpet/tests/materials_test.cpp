// The standard, steel-list table and scale in use, material matching,
// anchorage and overlap lengths, weights, blocking lengths, the diameters
// to be used, and the maximal bar length from the detailing application's
// automation server.
#include "fixture.h"

#include "com/com.h"
#include "db/dbdict.h"
#include "db/dbreactor.h"
#include "vltcarpet/detailingapplication.h"

namespace vlt::carpet::test::materials_test {
namespace {

using Props = VLT_CROLMAT_Properties;

std::wstring valueOf(const Props& s, const std::wstring& name) {
  for (const auto& item : s.filedItems()) {
    if (item.name == name) return item.value;
  }
  return L"<none>";
}

class Materials : public CarpetTest {
 protected:
  // Settings read from a record that holds `standard` and no scale or
  // steel-list table.
  Props& storedStandard(const wchar_t* standard) {
    std::vector<vlt::host::DxfItem> items = dxfRecordOf(settings());
    items[11].text = standard;  // item 12
    vlt::host::MemoryDxfFiler in;
    in.setItems(items);
    EXPECT_EQ(settings().dxfInFields(&in), Acad::eOk);
    return settings();
  }
};

TEST_F(Materials, WithoutTheApplicationOnlyWhatTheDrawingLacksTakesTheDefaults) {
  Props& s = storedStandard(L"EC 2");
  EXPECT_EQ(s.stliTabToUse(), CString(L"din_1045-1.ini"));
  EXPECT_EQ(valueOf(s, L"internal scale"), L"1");
  EXPECT_EQ(s.standard(), CString(L"EC 2")) << "a stored standard stays";
}

TEST_F(Materials, TheApplicationIsProposedTheStoredValuesWhereSet) {
  Props& s = storedStandard(L"EC 2");
  FakeApplication app;
  app.chosenTable = L"chosen.ini";
  EXPECT_EQ(s.stliTabToUse(), CString(L"chosen.ini"));
  EXPECT_EQ(app.proposals.standard, CString(L"EC 2"));
  EXPECT_EQ(app.proposals.scale, 1.0);
  EXPECT_EQ(app.proposals.table, CString(L"din_1045-1.ini"));
  // Fixed: not asked again.
  s.standard();
  s.inputUnitForLengths();
  EXPECT_EQ(app.calls("standardSettings"), 1);
}

TEST_F(Materials, ADrawingBeingOpenedTakesTheDefaultsWithoutAskingAndKeepsThem) {
  FakeApplication app;
  Props::databaseIsAboutToBeLoaded(&db());
  Props& s = settings();
  EXPECT_EQ(s.standard(), CString(L"DIN 1045-1"));
  Props::databaseIsLoaded(&db());
  EXPECT_EQ(s.standard(), CString(L"DIN 1045-1"));
  EXPECT_EQ(s.stliTabToUse(), CString(L"din_1045-1.ini"));
  EXPECT_EQ(app.calls("standardSettings"), 0);
}

TEST_F(Materials, MaterialsMatchByNameStandardOrSuffix) {
  struct Case {
    const wchar_t* standard;
    const wchar_t* material;
    std::vector<CString> candidates;
    const wchar_t* suffix;
    const wchar_t* expected;
  };
  const std::vector<Case> cases{
      {L"EC 2", L"C20/25", {L"C 20/25 (EC 2)", L"C20/25"}, L"", L"C 20/25 (EC 2)"},
      {L"DIN 1045", L"B 25", {L"B 35 (DIN 1045)", L"B 25 (DIN 1045)"}, L"", L"B 25 (DIN 1045)"},
      {L"DIN 1045", L"b25", {L"B 25"}, L"", L"B 25"},
      {L"DIN 1045", L"B 25", {}, L"", L""},
      {L"EC 2", L"C30/37", {L"C30/37 wu"}, L"WU", L"C30/37 wu"},
      {L"EC 2", L"C30/37", {L"C30/37 wu"}, L"", L""},
      {L"EC 2", L"C30/37", {L"C 30/37 (DIN 1045)"}, L"", L""},
  };
  for (const Case& c : cases) {
    vlt::host::testing::TestDrawing drawing;
    FakeApplication app;
    app.chosenStandard = c.standard;
    EXPECT_EQ(Props::instance(&drawing.db()).findMatchingMaterial(c.material, c.candidates, c.suffix),
              CString(c.expected))
        << std::wstring(c.material).size() << " " << c.candidates.size();
  }
}

TEST_F(Materials, LengthsComeFromTheApplicationWithTheStandardFirst) {
  EXPECT_EQ(settings().anchorageLength(true, 0.012, L"C", L"S", 0.3), 0.0);
  EXPECT_EQ(settings().overlapLength(true, 0.012, L"C", L"S", 0.3, 1, 2), 0.0);
  FakeApplication app;
  app.chosenStandard = L"EC 2";
  app.lengthAnswer = 0.48;
  Props& s = settings();
  EXPECT_EQ(s.anchorageLength(true, 0.012, L"C", L"S", 0.3), 0.48);
  EXPECT_EQ(s.anchorageLength(true, 0.012, L"C", L"S", 0.3, 1, 2), 0.48);
  EXPECT_EQ(s.overlapLength(true, 0.012, L"C", L"S", 0.3), 0.48);
  EXPECT_EQ(s.overlapLength(true, 0.012, L"C", L"S", 0.3, 1, 2), 0.48);
  ASSERT_EQ(app.lengthAsks.size(), 4u);
  for (const auto& ask : app.lengthAsks) EXPECT_EQ(ask.first, L"EC 2");
  EXPECT_EQ(app.lengthAsks[0].second, (std::vector<double>{0.3, 0.0}));
  EXPECT_EQ(app.lengthAsks[1].second, (std::vector<double>{0.3, 0.0, 1, 2}));
  EXPECT_EQ(app.lengthAsks[2].second, (std::vector<double>{0.3, 0.0, 0.0, -1.0}));
  EXPECT_EQ(app.lengthAsks[3].second, (std::vector<double>{0.3, 0.0, 1, 2, 0.0, -1.0}));
  EXPECT_TRUE(messageTexts().empty());

  // A negative length is told and returned; an exception is told and gives 0.
  app.lengthAnswer = -1.0;
  EXPECT_EQ(s.overlapLength(false, 0.01, L"C", L"S", 0.3), -1.0);
  app.lengthThrows = true;
  EXPECT_EQ(s.anchorageLength(false, 0.01, L"C", L"S", 0.3), 0.0);
  const auto dialogs = vlt::host::dialogRecords();
  ASSERT_EQ(dialogs.size(), 2u);
  for (const auto& d : dialogs) {
    EXPECT_EQ(d.text, L"application text 1149") << "the application's text";
    EXPECT_EQ(d.type & MB_ICONWARNING, MB_ICONWARNING);
  }
}

TEST_F(Materials, CachedWeightsAreThoseTheDrawingWasSavedWith) {
  Props* saved = nullptr;
  {
    FakeApplication app;
    app.diameters = {10, 12};
    vlt::host::MemoryDxfFiler in;
    in.setItems(dxfRecordOf(settings()));
    saved = &settings();
    vlt::host::testing::TestDrawing other;
    Props& reader = Props::instance(&other.db());
    ASSERT_EQ(reader.dxfInFields(&in), Acad::eOk);
    EXPECT_EQ(reader.getCachedWeightPerMeter(12), 0.12);
  }
  // Never saved with weights: -1 after the report.
  EXPECT_EQ(saved->getCachedWeightPerMeter(12), -1.0);
  EXPECT_EQ(asserts.count("weight > GL_EPS"), 1u);
}

TEST_F(Materials, BlockingLengthsAndUsableDiametersParseTheirTexts) {
  EXPECT_TRUE(settings().blockingLengthsBasicReinforcement().empty());
  EXPECT_TRUE(settings().diametersToBeUsedAdditionalReinforcement().empty());
  using Lengths = std::vector<std::pair<double, double>>;
  struct Case {
    const wchar_t* text;
    Lengths expected;
  };
  const std::vector<Case> cases{
      {L"8:0.5;8-12:0.7", {{6, 0}, {8, 0.7}, {10, 0.7}, {12, 0.7}, {14, 0}, {16, 0}}},
      {L"12", {{6, 0}, {8, 0}, {10, 0}, {12, 0}, {14, 0}, {16, 0}}},
      {L"-10:0.3", {{6, 0.3}, {8, 0.3}, {10, 0.3}, {12, 0}, {14, 0}, {16, 0}}},
      {L"16-:0.4;;:x", {{6, 0}, {8, 0}, {10, 0}, {12, 0}, {14, 0}, {16, 0}}},
      {L"14-:0.4", {{6, 0}, {8, 0}, {10, 0}, {12, 0}, {14, 0.4}, {16, 0.4}}},
      {L":0.1", {{6, 0.1}, {8, 0.1}, {10, 0.1}, {12, 0.1}, {14, 0.1}, {16, 0.1}}},
  };
  for (const Case& c : cases) {
    vlt::host::testing::TestDrawing drawing;
    FakeApplication app;
    app.diameters = {6, 8, 10, 12, 14, 16};
    app.strings[L"BLOCKINGLENGTHS/AdditionalLaying"] = c.text;
    EXPECT_EQ(Props::instance(&drawing.db()).blockingLengthsAdditionalReinforcement(), c.expected)
        << std::wstring(c.text).size();
  }

  using Usable = std::vector<std::pair<double, bool>>;
  vlt::host::testing::TestDrawing drawing;
  FakeApplication app;
  app.diameters = {6, 8, 14, 20};
  app.strings[L"NOT_USEABLE_DIAMETERS/BasicLaying"] = L"6;14-";
  app.strings[L"NOT_USEABLE_DIAMETERS/AdditionalLaying"] = L"-";
  Props& s = Props::instance(&drawing.db());
  EXPECT_EQ(s.diametersToBeUsedBasicReinforcement(), (Usable{{6, false}, {8, true}, {14, false}, {20, false}}));
  EXPECT_EQ(s.diametersToBeUsedAdditionalReinforcement(),
            (Usable{{6, false}, {8, false}, {14, false}, {20, false}}));
  // The basic default ":0.0".
  EXPECT_EQ(s.blockingLengthsBasicReinforcement(), (Lengths{{6, 0}, {8, 0}, {14, 0}, {20, 0}}));
}

TEST_F(Materials, SteelListTablesAreAskedOnce) {
  Props& s = settings();
  EXPECT_TRUE(s.stliTabFiles().empty());
  FakeApplication app;
  app.tables = {L"din_1045-1.ini", L"ec2.ini"};
  EXPECT_EQ(s.stliTabFiles(), app.tables);
  EXPECT_EQ(s.stliTabFiles().size(), 2u);
  EXPECT_EQ(app.calls("stliTabFiles"), 1);
}

// The detailing application's running object.
class FakeDetailingServer final : public IVeltCADBApplication {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_IVeltCADBApplication) return E_NOINTERFACE;
    *ppv = static_cast<IVeltCADBApplication*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
#define VLT_FAKE_RESERVED(n) \
  HRESULT STDMETHODCALLTYPE reserved##n() override { return E_NOTIMPL; }
  VLT_DETAILING_RESERVED_SLOTS(VLT_FAKE_RESERVED)
#undef VLT_FAKE_RESERVED
  HRESULT STDMETHODCALLTYPE get_MaxSteelbarLength(double* length) override {
    ++asked;
    if (FAILED(answer)) return answer;
    *length = value;
    return S_OK;
  }

  ULONG refs = 1;
  int asked = 0;
  double value = 12.0;
  HRESULT answer = S_OK;
};

// Counts the modifications of an object.
struct Modifications : AcDbObjectReactor {
  void modified(const AcDbObject*) override { ++count; }
  int count = 0;
};

class MaxBarLength : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  }
  void TearDown() override {
    if (token != 0) RevokeActiveObject(token, nullptr);
    CoUninitialize();
    CarpetTest::TearDown();
  }
  void run() { ASSERT_EQ(RegisterActiveObject(&server, CLSID_VeltCADBApplication, ACTIVEOBJECT_STRONG, &token), S_OK); }
  // Watches the drawing's settings entry.
  void watchEntry() {
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(db().getNamedObjectsDictionary(dict, AcDb::kForRead), Acad::eOk);
    AcDbObject* entry = nullptr;
    ASSERT_EQ(dict->getAt(L"VLT_ROLMAT_PROPERTIES", entry, AcDb::kForRead), Acad::eOk);
    entry->addReactor(&modifications);
    entry->close();
    dict->close();
  }

  FakeDetailingServer server;
  DWORD token = 0;
  Modifications modifications;
};

TEST_F(MaxBarLength, OnlyAnAutomaticCarpetWithTheApplicationAsksTheServer) {
  run();
  Props& s = settings();
  EXPECT_EQ(s.maxSteelbarLength(true), 15.0) << "no application";
  FakeApplication app;
  EXPECT_EQ(s.maxSteelbarLength(false), 15.0);
  EXPECT_EQ(server.asked, 0);
  watchEntry();
  EXPECT_EQ(s.maxSteelbarLength(true), 12.0);
  EXPECT_EQ(s.maximalCarpetWidth(false), 12.0);
  EXPECT_EQ(modifications.count, 1) << "the new length is saved with the drawing";
  EXPECT_EQ(s.maxSteelbarLength(true), 12.0);
  EXPECT_EQ(modifications.count, 1) << "an unchanged length marks nothing";
  EXPECT_EQ(server.asked, 2);
  EXPECT_EQ(server.refs, 2u) << "each connection released";
  EXPECT_TRUE(asserts.empty());
}

TEST_F(MaxBarLength, AFailingServerKeepsTheStoredLengthAndIsToldOnce) {
  run();
  FakeApplication app;
  Props& s = settings();
  server.answer = E_FAIL;
  EXPECT_NO_THROW(EXPECT_EQ(s.maxSteelbarLength(true), 15.0));
  EXPECT_NO_THROW(EXPECT_EQ(s.maxSteelbarLength(true), 15.0));
  EXPECT_EQ(server.asked, 2);
  // No server at all.
  RevokeActiveObject(token, nullptr);
  token = 0;
  EXPECT_NO_THROW(EXPECT_EQ(s.maxSteelbarLength(true), 15.0));
  EXPECT_EQ(asserts.count("SUCCEEDED(res)"), 1u);
}

}  // namespace
}  // namespace vlt::carpet::test::materials_test
