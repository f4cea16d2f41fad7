// Small plug-ins for the manager's tests, built on the plug-in helpers.
// TEST_PLUGIN_LEVEL 1: "Test mm", registered without Version, answers in
// millimetres, interface 1 only, shows "Test" in OverlapLengthDlg.
// TEST_PLUGIN_LEVEL 2: "Test m", Version 2, metres, interfaces 1 and 2, no
// dialogs.
#include "vltrcstd/plugin.h"

namespace {

// The tests compare these lists literally, and answer() accepts only the first entry of each.
constexpr const wchar_t* kSteel[] = {L"S 1"};
constexpr const wchar_t* kConcrete[] = {L"C 1", L"C 2"};

#if TEST_PLUGIN_LEVEL == 1
// The empty version keeps the Version value out of the registry, which is what makes the manager's
// tests expect millimetres from this plug-in.
const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"TestMM",
    .displayName = L"Test mm",
    .name = L"Test mm",
    .version = std::nullopt,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{6B1C35A0-2F43-4F1B-9C55-000000000001}"),
    .libid = vlt::com::makeGuid("{6B1C35A0-2F43-4F1B-9C55-000000000011}"),
    .level = 1,
    .steelGrades = kSteel,
    .concreteGrades = kConcrete,
};
// Turns metres into the unit answered: 1.13 m leaves the plug-in as 1130.
constexpr double kScale = 1000;
#else
// Level 2 adds the forms with steel areas, while the dialogs keep the base class's failure.
const vlt::rcstd::PluginIdentity kIdentity{
    .coclass = L"TestM",
    .displayName = L"Test m",
    .name = L"Test m",
    .version = 2,
    .progIdVersion = 1,
    .clsid = vlt::com::makeGuid("{6B1C35A0-2F43-4F1B-9C55-000000000002}"),
    .libid = vlt::com::makeGuid("{6B1C35A0-2F43-4F1B-9C55-000000000012}"),
    .level = 2,
    .steelGrades = kSteel,
    .concreteGrades = kConcrete,
};
constexpr double kScale = 1;
#endif

// Anchorage 1.13 m, lap twice that, times the steel-area ratio in the forms
// with areas; "C 2" is only known for its name.
class TestStandard final : public vlt::rcstd::ReinfStandardBase {
 public:
  // The identity has static storage, so it outlives every object that is built on it.
  explicit TestStandard(IUnknown* outer) : ReinfStandardBase(kIdentity, outer) {}
  static const vlt::rcstd::PluginIdentity& identity() { return kIdentity; }

  HRESULT STDMETHODCALLTYPE OverlapLength(VARIANT_BOOL, double, BSTR concrete, BSTR steel, double,
                                          double, double, double, double* lengthM) override {
    return answer(concrete, steel, 2.26, lengthM);
  }
  HRESULT STDMETHODCALLTYPE AnchorageLength(VARIANT_BOOL, double, BSTR concrete, BSTR steel,
                                            double, double, double* lengthM) override {
    return answer(concrete, steel, 1.13, lengthM);
  }
#if TEST_PLUGIN_LEVEL == 1
  HRESULT STDMETHODCALLTYPE OverlapLengthDlg(VARIANT_BOOL*, double*, BSTR*, BSTR*, double*,
                                             double*, double*, double*, double*) override {
    // The message box comes before the failure, so a test can see from the record that this
    // override ran and not the base class.
    showTestMessageBox();
    return failNotImplemented();
  }
#else
  HRESULT STDMETHODCALLTYPE OverlapLength2(VARIANT_BOOL, double, BSTR concrete, BSTR steel,
                                           double, double, double, double, double neededAs,
                                           double resultingAs, double* lengthM) override {
    // The ratio is needed to provided steel: areas 1 and 2 halve the lap to 1.13 m.
    return answer(concrete, steel, 2.26 * neededAs / resultingAs, lengthM);
  }
  HRESULT STDMETHODCALLTYPE AnchorageLength2(VARIANT_BOOL, double, BSTR concrete, BSTR steel,
                                             double, double, double neededAs, double resultingAs,
                                             double* lengthM) override {
    // With areas 1 and 2 this gives 1.13 x 1 / 2 = 0.565 m.
    return answer(concrete, steel, 1.13 * neededAs / resultingAs, lengthM);
  }
#endif

 private:
  // Private, so that an object can only go through the last Release, which deletes it by way of
  // the base class.
  ~TestStandard() override = default;
  // Steel is checked first, so two unknown grades report the steel. On failure *lengthM keeps its
  // old value, and the error text comes from the plug-in's string table.
  HRESULT answer(BSTR concrete, BSTR steel, double metres, double* lengthM) const {
    if (text(steel) != L"S 1") return failWithString(vlt::rcstd::IDS_UNKNOWN_STEEL);
    if (text(concrete) != L"C 1") return failWithString(vlt::rcstd::IDS_UNKNOWN_CONCRETE);
    *lengthM = metres * kScale;
    return S_OK;
  }
};

}  // namespace

VLT_RCSTD_SERVER(TestStandard)
