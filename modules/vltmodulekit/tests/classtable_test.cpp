// The class table and the module entry: registration in table order, the
// listing of described classes, deletion in reverse, the entry's steps.
#include "kitfixture.h"

#include "db/fieldlisting.h"
#include "rx/rxregistry.h"
#include "rx/rxservice.h"
#include "vltmodulekit/entry.h"

#include <string>
#include <vector>

namespace vlt::kit::test {
namespace {

// Three classes whose registration and deletion are logged.
std::vector<std::wstring> g_log;

template <int N>
struct Logged {
  static const wchar_t* name() {
    static const std::wstring n = L"KitLogged" + std::to_wstring(N);
    return n.c_str();
  }
  static void rxInit() {
    g_log.push_back(std::wstring(L"+") + name());
    if (vlt::host::findClass(name()) == nullptr) newAcRxClass(name(), N == 1 ? L"AcRxObject" : L"KitLogged1");
  }
  static AcRxClass* desc() {
    AcRxClass* cls = vlt::host::findClass(name());
    if (cls != nullptr) g_log.push_back(std::wstring(L"-") + name());
    return cls;
  }
};

const ClassTable kTable{
    ClassEntry{&Logged<1>::rxInit, &Logged<1>::desc},
    ClassEntry{&Logged<2>::rxInit, &Logged<2>::desc},
    ClassEntry{&Logged<3>::rxInit, &Logged<3>::desc},
};

TEST(KitClassTable, RegistersInTableOrderAndDeletesInReverse) {
  g_log.clear();
  kTable.registerAll();
  EXPECT_EQ(g_log, (std::vector<std::wstring>{L"+KitLogged1", L"+KitLogged2", L"+KitLogged3"}));
  // The hierarchy is built: the later classes found their parent.
  EXPECT_EQ(vlt::host::findClass(L"KitLogged3")->myParent(), vlt::host::findClass(L"KitLogged1"));
  g_log.clear();
  kTable.deleteAll();
  EXPECT_EQ(g_log, (std::vector<std::wstring>{L"-KitLogged3", L"-KitLogged2", L"-KitLogged1"}));
  EXPECT_EQ(vlt::host::findClass(L"KitLogged1"), nullptr);
}

TEST(KitClassTable, ADescribedClassListsItsFieldsUntilItIsDeleted) {
  const ClassTable table{classEntry<KitObject>()};
  table.registerAll();
  KitObject object;
  object.m_count = 3;
  const vlt::host::FieldListing* listing = vlt::host::fieldListingOf(object);
  ASSERT_NE(listing, nullptr);
  const auto fields = listing->fieldsOf(object);
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ(fields[0].name, L"count");
  EXPECT_EQ(fields[0].value, L"3");
  table.deleteAll();
  EXPECT_EQ(KitObject::desc(), nullptr);
  KitObject::rxInit();
}

int g_afterInit = 0;
int g_beforeUnload = 0;

TEST(KitEntry, InitAndUnloadRunTheStepsOfTheModule) {
  ModuleEntry entry;
  entry.classes = &kTable;
  entry.service = L"KIT_TEST_SERVICE";
  entry.afterInit = [] { ++g_afterInit; };
  entry.beforeUnload = [] { ++g_beforeUnload; };
  int app = 0;
  EXPECT_EQ(entry.handle(AcRx::kInitAppMsg, &app), AcRx::kRetOK);
  EXPECT_NE(vlt::host::findClass(L"KitLogged2"), nullptr);
  EXPECT_NE(acrxServiceDictionary->at(L"KIT_TEST_SERVICE"), nullptr);
  EXPECT_EQ(g_afterInit, 1);
  // Other messages do nothing.
  EXPECT_EQ(entry.handle(AcRx::kLoadDwgMsg, &app), AcRx::kRetOK);
  EXPECT_EQ(entry.handle(AcRx::kUnloadAppMsg, &app), AcRx::kRetOK);
  EXPECT_EQ(g_beforeUnload, 1);
  EXPECT_EQ(vlt::host::findClass(L"KitLogged2"), nullptr);
  EXPECT_EQ(acrxServiceDictionary->at(L"KIT_TEST_SERVICE"), nullptr);

  // A module that keeps its classes on unload.
  entry.deleteClassesOnUnload = false;
  entry.service = nullptr;
  EXPECT_EQ(entry.handle(AcRx::kInitAppMsg, &app), AcRx::kRetOK);
  EXPECT_EQ(entry.handle(AcRx::kUnloadAppMsg, &app), AcRx::kRetOK);
  EXPECT_NE(vlt::host::findClass(L"KitLogged2"), nullptr);
  kTable.deleteAll();
}

TEST(KitEntry, AnExceptionInAStepAnswersRetError) {
  ModuleEntry entry;
  entry.afterInit = [] { throw 1; };
  int app = 0;
  EXPECT_EQ(entry.handle(AcRx::kInitAppMsg, &app), AcRx::kRetError);
}

}  // namespace
}  // namespace vlt::kit::test
