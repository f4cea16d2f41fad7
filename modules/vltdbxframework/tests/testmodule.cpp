// A module on the framework that records which of its operations ran, for
// the framework's tests. It loads two modules that exist and one that does
// not, and exports its record.
#include "vltdbxframework/dbxapplication.h"

#include <string>

namespace {

std::wstring& calls() {
  static std::wstring record;
  return record;
}

int record(const wchar_t* operation) {
  if (!calls().empty()) calls() += L' ';
  calls() += operation;
  return 0;
}

class TestApplication : public vlt::DBX_Application {
 public:
  TestApplication() : vlt::DBX_Application(L"vltfwtest.dbx") {}

  int onInitApp(void* pkt) override {
    record(L"onInitApp");
    return DBX_Application::onInitApp(pkt);
  }
  int onUnloadApp(void* pkt) override {
    record(L"onUnloadApp");
    return DBX_Application::onUnloadApp(pkt);
  }
  int onLoadDwg(void*) override { return record(L"onLoadDwg"); }
  int onUnloadDwg(void*) override { return record(L"onUnloadDwg"); }
  int onInvokeSubroutine(void*) override { return record(L"onInvokeSubroutine"); }
  int onConfigure(void*) override { return record(L"onConfigure"); }
  int onEnd(void*) override { return record(L"onEnd"); }
  int onQuit(void*) override { return record(L"onQuit"); }
  int onSaveDwg(void*) override { return record(L"onSaveDwg"); }
  int onDependency(void*) override { return record(L"onDependency"); }
  int onNoDependency(void*) override { return record(L"onNoDependency"); }
  int onOleUnloadApp(void*) override { return record(L"onOleUnloadApp"); }
  int onPreQuit(void*) override { return record(L"onPreQuit"); }
  int onInitDialog(void*) override { return record(L"onInitDialog"); }
  int onEndDialog(void*) override { return record(L"onEndDialog"); }
  int onNullMessage(void*) override { return record(L"onNullMessage"); }
  void registerServerComponents() override { record(L"registerServerComponents"); }
  int initModule(void*) override {
    record(L"initModule");
    loadDependentModule(L"fwdep_a.dbx");
    loadDependentModule(L"fwdep_b.dbx");
    loadDependentModule(L"fwdep_missing.dbx");
    loadDependentModule(nullptr);
    return 0;
  }
  int registerClasses(void*) override { return record(L"registerClasses"); }
  void onDemandLoadRegistered() override { record(L"onDemandLoadRegistered"); }
};

TestApplication theApp;

}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)

#define VLT_TEST_EXPORT extern "C" __attribute__((visibility("default")))

VLT_TEST_EXPORT const wchar_t* vltFwTestCalls() { return calls().c_str(); }
VLT_TEST_EXPORT void vltFwTestClear() { calls().clear(); }
VLT_TEST_EXPORT const wchar_t* vltFwTestModulePath() { return theApp.modulePath().c_str(); }
// The remembered dependencies, newest first, separated by blanks.
VLT_TEST_EXPORT const wchar_t* vltFwTestDependencies() {
  static std::wstring text;
  text.clear();
  for (const std::wstring& name : theApp.loadedDependencies()) text += (text.empty() ? L"" : L" ") + name;
  return text.c_str();
}
