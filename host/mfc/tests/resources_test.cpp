#include "mfc/cstring.h"
#include "mfc/messagebox.h"
#include "mfc/resources.h"

#include "core/dialogs.h"
#include "core/settings.h"
#include "core/stringtable.h"

#include <gtest/gtest.h>

using namespace vlt::host;

namespace {

// Two stand-in modules with their own tables, and the program's table.
const auto kModuleA = reinterpret_cast<HMODULE>(0xA000);
const auto kModuleB = reinterpret_cast<HMODULE>(0xB000);
const StringResource kAGerman[] = {{1, L"A eins"}, {19, L"A neunzehn"}};
const StringResource kAEnglish[] = {{1, L"A one"}, {19, L"A nineteen"}, {20, L"A twenty"}};
const StringResource kBEnglish[] = {{1, L"B one"}, {2, L"B two"}, {300, L"Only in B"}};
const StringResource kProgram[] = {{2, L"Program two"}, {7, L"Really?"}};
VLT_STRING_TABLE(en, kProgram);

struct Resources : ::testing::Test {
  StringTableRegistrar aDe{kModuleA, Language::de, kAGerman};
  StringTableRegistrar aEn{kModuleA, Language::en, kAEnglish};
  StringTableRegistrar bEn{kModuleB, Language::en, kBEnglish};
  HINSTANCE saved = AfxGetResourceHandle();
  void SetUp() override {
    setSetting("LANG", "en");
    resetDialogs();
    setDialogEcho(false);
  }
  void TearDown() override {
    AfxSetResourceHandle(saved);
    setSetting("LANG", std::nullopt);
    resetDialogs();
    setDialogEcho(true);
  }
};

}  // namespace

TEST_F(Resources, LoadStringSearchesTheResourceHandleThenProgramThenChain) {
  CString s(L"unchanged");
  EXPECT_FALSE(s.LoadString(1));  // A and B have not joined the chain
  EXPECT_EQ(s, L"unchanged");
  EXPECT_TRUE(s.LoadString(2));
  EXPECT_EQ(s, L"Program two");

  AFX_EXTENSION_MODULE moduleA, moduleB;
  EXPECT_TRUE(AfxInitExtensionModule(moduleA, kModuleA));
  EXPECT_TRUE(AfxInitExtensionModule(moduleA, kModuleA));  // once is enough
  EXPECT_TRUE(AfxInitExtensionModule(moduleB, kModuleB));
  new CDynLinkLibrary(moduleA);
  new CDynLinkLibrary(moduleB);
  EXPECT_EQ(vlt::mfc::resourceChainLength(), 2);

  EXPECT_TRUE(s.LoadString(1));
  EXPECT_EQ(s, L"A one");  // chain order
  EXPECT_TRUE(s.LoadString(300));
  EXPECT_EQ(s, L"Only in B");
  {
    vlt::mfc::ResourceOverride own(kModuleB);
    EXPECT_EQ(AfxGetResourceHandle(), kModuleB);
    EXPECT_TRUE(s.LoadString(1));
    EXPECT_EQ(s, L"B one");  // the current handle first
    EXPECT_TRUE(s.LoadString(2));
    EXPECT_EQ(s, L"B two");
  }
  EXPECT_EQ(AfxGetResourceHandle(), saved);

  setSetting("LANG", "de");
  EXPECT_TRUE(s.LoadString(kModuleA, 19));
  EXPECT_EQ(s, L"A neunzehn");
  s = L"kept";
  EXPECT_FALSE(s.LoadString(kModuleA, 20));  // the German bundle lacks it
  EXPECT_EQ(s, L"kept");
  EXPECT_EQ(CString(reinterpret_cast<const wchar_t*>(1)), L"A eins");  // MAKEINTRESOURCE

  AfxTermExtensionModule(moduleA);
  EXPECT_EQ(vlt::mfc::resourceChainLength(), 1);
  EXPECT_FALSE(moduleA.bInitialized);
  AfxTermExtensionModule(moduleB);
  EXPECT_EQ(vlt::mfc::resourceChainLength(), 0);
}

TEST_F(Resources, MessageBoxesGoThroughTheRecorder) {
  vlt::mfc::setAppName(L"Host");
  EXPECT_EQ(AfxMessageBox(L"Achtung", MB_OK | MB_ICONWARNING), IDOK);
  setDefaultDialogAnswer(DialogKind::MessageBox, IDNO);
  EXPECT_EQ(AfxMessageBox(7u, MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(AfxMessageBox(999u), IDNO);
  const auto records = dialogRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].caption, L"Host");
  EXPECT_EQ(records[0].text, L"Achtung");
  EXPECT_EQ(records[0].type, MB_OK | MB_ICONWARNING);
  EXPECT_EQ(records[1].text, L"Really?");
  EXPECT_EQ(records[2].text, L"");  // a missing prompt shows an empty box
}
