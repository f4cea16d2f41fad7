// The module through the host's dynamic linker beyond every module's class
// table and demand-load record (the kit's module test, vltbase.module):
// entry messages, save reactor, assertion set-up, the abort routine and the
// string table.
#include "vltbase/baseeventreactor.h"
#include "vltbase/registry.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/vltbase.h"

#include "acad/commandline.h"
#include "core/settings.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "rx/appinfo.h"
#include "rx/rx.h"
#include "vlt_assert/mfc_handler.h"
#include "vlt_assert/smartassert.h"
#include "win/shlobj.h"
#include "win/winnls.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

bool reactorAdded(AcRxEventReactor* reactor) {
  const auto& reactors = vlt::host::hostEvent().reactors();
  return std::find(reactors.begin(), reactors.end(), reactor) != reactors.end();
}

std::filesystem::path loaderFile() {
  return *vlt::host::shellFolder(CSIDL_PROGRAM_FILES_COMMON) / "Dodazova Virazu" / "vltloader.dbx";
}

class BaseModule : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
    vlt::smartassert::SmartAssert::unignore_all_levels();
  }
  void TearDown() override {
    while (acrxAppIsLoaded(L"vltbase")) {
      if (!acrxDynamicLinker->unloadModule(L"vltbase.dbx", false)) break;
    }
    std::filesystem::remove(loaderFile());
    vlt::host::appRegistryStore().remove(vlt::base::kLoaderAppName);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
    vlt::smartassert::SmartAssert::unignore_all_levels();
  }
  bool load() { return acrxDynamicLinker->loadModule(L"vltbase.dbx", false); }
  bool unload() { return acrxDynamicLinker->unloadModule(L"vltbase.dbx", false); }
};

TEST_F(BaseModule, InitRegistersTheClassesAndTheReactorAndUnloadKeepsTheClasses) {
  ASSERT_TRUE(load()) << vlt::host::lastModuleError();
  AcRxClass* cls = vlt::host::findClass(L"VLT_CBaseEventReactor");
  ASSERT_NE(cls, nullptr);
  ASSERT_NE(cls->myParent(), nullptr);
  EXPECT_STREQ(cls->myParent()->name(), L"AcRxEventReactor");
  EXPECT_EQ(cls->dxfName(), nullptr);
  EXPECT_EQ(cls->constructor(), nullptr);
  EXPECT_EQ(VLT_CBaseEventReactor::desc(), cls);

  VLT_CBaseEventReactor* reactor = VLT_CBaseEventReactor::instance();
  ASSERT_NE(reactor, nullptr);
  EXPECT_TRUE(reactorAdded(reactor));
  EXPECT_TRUE(reactorAdded(VLT_CMDIDataManager::instance()));
  EXPECT_TRUE(vlt::smartassert::SmartAssert::isHandlerRegistered(&vlt_assert_mfc_handler));

  ASSERT_TRUE(unload()) << vlt::host::lastModuleError();
  EXPECT_EQ(VLT_CBaseEventReactor::instance(), nullptr);
  EXPECT_FALSE(reactorAdded(reactor));
  EXPECT_FALSE(vlt::smartassert::SmartAssert::isHandlerRegistered(&vlt_assert_mfc_handler));
  EXPECT_EQ(vlt::host::findClass(L"VLT_CBaseEventReactor"), cls) << "classes stay registered";
  EXPECT_TRUE(reactorAdded(VLT_CMDIDataManager::instance())) << "the data manager stays";

  // A second initialisation finds its own class and creates a new reactor.
  ASSERT_TRUE(load()) << vlt::host::lastModuleError();
  EXPECT_EQ(vlt::host::findClass(L"VLT_CBaseEventReactor"), cls);
  EXPECT_NE(VLT_CBaseEventReactor::instance(), nullptr);
}

// Another class under one of the module's names stops the initialisation at
// the class table: the entry answers with an error, the classes before it
// stay, and the steps after the table (reactor, handler) are not taken.
TEST_F(BaseModule, AForeignClassOfTheSameNameFailsTheInitialisation) {
  ASSERT_TRUE(load());
  ASSERT_TRUE(unload());
  AcRxClass* own = vlt::host::findClass(L"VLT_CRegistry");
  ASSERT_NE(own, nullptr);
  AcRxClass* foreign = newAcRxClass(L"VltForeignRegistry", L"AcDbObject");
  ASSERT_NE(foreign, nullptr);
  // The foreign class takes the name (and the place) of the module's own.
  ASSERT_EQ(acrxClassDictionary->atPut(L"VLT_CRegistry", foreign), own);
  EXPECT_EQ(acrxEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetError);
  EXPECT_NE(vlt::host::findClass(L"VLT_CObjSetup"), nullptr);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CRegistry"), foreign);
  EXPECT_EQ(VLT_CBaseEventReactor::instance(), nullptr);
  EXPECT_FALSE(vlt::smartassert::SmartAssert::isHandlerRegistered(&vlt_assert_mfc_handler));

  ASSERT_EQ(acrxClassDictionary->atPut(L"VLT_CRegistry", own), foreign);
  deleteAcRxClass(foreign);
  ASSERT_TRUE(load()) << vlt::host::lastModuleError();
  EXPECT_EQ(vlt::host::findClass(L"VLT_CRegistry"), own);
  EXPECT_NE(VLT_CBaseEventReactor::instance(), nullptr);
}

TEST_F(BaseModule, OtherMessagesAnswerOkAndChangeNothing) {
  for (AcRx::AppMsgCode msg : {AcRx::kNullMsg, AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg,
                               AcRx::kInvkSubrMsg, AcRx::kQuitMsg}) {
    EXPECT_EQ(acrxEntryPoint(msg, nullptr), AcRx::kRetOK) << msg;
  }
  EXPECT_EQ(VLT_CBaseEventReactor::instance(), nullptr);
}

TEST_F(BaseModule, AssertionLevelsAreMutedUnlessAllAssertsAreShown) {
  ASSERT_TRUE(load());
  EXPECT_TRUE(vlt::smartassert::SmartAssert::is_level_ignored(vlt::smartassert::lvl_debug));
  EXPECT_TRUE(vlt::smartassert::SmartAssert::is_level_ignored(vlt::smartassert::lvl_warning));
  ASSERT_TRUE(unload());

  vlt::smartassert::SmartAssert::unignore_all_levels();
  vlt_writeKey(1, L"show_all_asserts", vlt::base::kSettingsKey, HKEY_CURRENT_USER);
  ASSERT_TRUE(load());
  EXPECT_FALSE(vlt::smartassert::SmartAssert::is_level_ignored(vlt::smartassert::lvl_debug));
  EXPECT_FALSE(vlt::smartassert::SmartAssert::is_level_ignored(vlt::smartassert::lvl_warning));
}

TEST_F(BaseModule, TheExperimentalBannerFollowsTheSetting) {
  {
    vlt::host::CommandLineCapture capture;
    ASSERT_TRUE(load());
    EXPECT_EQ(capture.text(), L"");
    ASSERT_TRUE(unload());
  }
  vlt_writeKey(0, L"Experimental", vlt::base::kMakerKey, HKEY_CURRENT_USER);
  {
    vlt::host::CommandLineCapture capture;
    ASSERT_TRUE(load());
    EXPECT_EQ(capture.text(), L"");
    ASSERT_TRUE(unload());
  }
  vlt_writeKey(2, L"Experimental", vlt::base::kMakerKey, HKEY_CURRENT_USER);
  vlt::host::CommandLineCapture capture;
  ASSERT_TRUE(load());
  const std::wstring stars(64, L'*');
  const std::vector<std::wstring> expected = {L"\n \n", stars + L"\n",
                                              L"    Experimental Features are ON!\n",
                                              stars + L"\n \n"};
  EXPECT_EQ(capture.writes(), expected);
}

TEST_F(BaseModule, SavingSwitchesTransactionsOffForTheDatabaseBeingSaved) {
  ASSERT_TRUE(load());
  auto working = std::make_unique<AcDbDatabase>(false, true);
  auto saved = std::make_unique<AcDbDatabase>(false, true);
  acdbHostApplicationServices()->setWorkingDatabase(working.get());

  vlt::host::fireBeginSave(saved.get(), L"other.vdwg");
  EXPECT_FALSE(VLT_DOZTransactionManager::getTransactionsAllowed(saved.get()));
  EXPECT_TRUE(VLT_DOZTransactionManager::getTransactionsAllowed()) << "the working one is not saved";
  vlt::host::fireSaveComplete(saved.get(), L"other.vdwg");
  EXPECT_TRUE(VLT_DOZTransactionManager::getTransactionsAllowed(saved.get()));

  vlt::host::fireBeginSave(working.get(), L"work.vdwg");
  EXPECT_FALSE(VLT_DOZTransactionManager::getTransactionsAllowed());
  vlt::host::fireAbortSave(working.get());
  EXPECT_TRUE(VLT_DOZTransactionManager::getTransactionsAllowed());

  // The flag goes with its database.
  vlt::host::fireBeginSave(saved.get(), L"other.vdwg");
  saved.reset();
  saved = std::make_unique<AcDbDatabase>(false, true);
  EXPECT_TRUE(VLT_DOZTransactionManager::getTransactionsAllowed(saved.get()));
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_FALSE(VLT_DOZTransactionManager::getUndoRedoActive());
}

TEST(BaseModuleEvent, CodesAndTheAbortRoutine) {
  for (int code : {0, -1, -2}) EXPECT_NO_THROW(vlt_moduleEvent(code)) << code;
  for (int code : {1, 2, -5}) {
    try {
      vlt_moduleEvent(code);
      ADD_FAILURE() << "no abort for " << code;
    } catch (const wchar_t* text) {
      ASSERT_NE(text, nullptr);
      EXPECT_STREQ(text, L"");
    }
  }
  EXPECT_NO_THROW(error_exit(0));
  EXPECT_NO_THROW(error_exitC(0));
  EXPECT_THROW(error_exit(7), const wchar_t*);
  EXPECT_THROW(error_exitC(7), const wchar_t*);
}

TEST(BaseModuleLanguage, PrimaryLanguageOfTheThreadLocale) {
  const LCID saved = GetThreadLocale();
  struct Case {
    WORD primary, sub;
    unsigned short expected;
  };
  for (const Case& c : {Case{LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN, 0},
                        Case{LANG_FRENCH, SUBLANG_FRENCH_CANADIAN, 2},
                        Case{LANG_ENGLISH, 1, 1}, Case{LANG_ITALIAN, 1, 1}}) {
    SetThreadLocale(MAKELCID(MAKELANGID(c.primary, c.sub), SORT_DEFAULT));
    EXPECT_EQ(language(), c.expected) << c.primary;
  }
  SetThreadLocale(saved);
}

TEST(BaseModuleStrings, TextsInGermanAndEnglishWithFallback) {
  struct Case {
    const char* lang;
    unsigned id;
    const wchar_t* expected;
  };
  for (const Case& c : {Case{"en", 14, L"HINT"}, Case{"de", 14, L"HINWEIS"},
                        Case{"en", 18, L"PROGRAMERROR"}, Case{"de", 17, L"SCHWERER FEHLER"},
                        Case{"en", 49, L"%s was substituted with %s"},
                        Case{"de", 49, L"%s wurde durch %s ersetzt"},
                        Case{"de", 2, L"Nebenma\u00dfstabsbereich  M=1:%d"},
                        Case{"en", 41, L"DASHED"}, Case{"de", 48, L"GETRENNT"},
                        // German leaves text 20 out of a bundle it fills otherwise.
                        Case{"de", 20, L"fallback"}, Case{"en", 999, L"fallback"}}) {
    vlt::host::setSetting("LANG", std::string(c.lang));
    EXPECT_STREQ(vlt_loadBaseString(c.id, CString(L"fallback")), c.expected) << c.lang << c.id;
  }
  vlt::host::setSetting("LANG", std::nullopt);
  EXPECT_TRUE(CString(vlt_loadBaseString(20, L"x")).Find(L"newer version") >= 0);
}

}  // namespace
