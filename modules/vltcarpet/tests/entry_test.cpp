// The entry's messages in a drawing session and the editor-event reactor.
#include "fixture.h"

#include "db/dbreactor.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/eventreactor.h"
#include "win/libloaderapi.h"

#include <filesystem>

namespace vlt::carpet::test {
namespace {

using Props = VLT_CROLMAT_Properties;
using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

// GetModuleHandleW finds a module only when it is already loaded, so the tests check the pointer
// for null before calling through it.
Entry entryPoint() {
  return reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltcarpet.dbx"), "acrxEntryPoint"));
}

struct Modifications : AcDbObjectReactor {
  void modified(const AcDbObject*) override { ++count; }
  int count = 0;
};

class Entries : public CarpetTest {};

// The redraw is seen from outside, as one modified notification from the recorded carpet.
TEST_F(Entries, TheDrawingLoadedMessageRedrawsTheRecordedCarpets) {
  const Entry entry = entryPoint();
  ASSERT_NE(entry, nullptr);
  const AcDbObjectId carpet = vlt::host::testing::addEntity(db(), new VLT_CROLMAT_Carpet());
  Modifications modifications;
  {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, carpet, AcDb::kForRead), Acad::eOk);
    object->addReactor(&modifications);
    // Closed before any message is sent, since ObjectARX refuses to open for write an object that
    // is still open for read.
    object->close();
  }
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(modifications.count, 0) << "nothing recorded";
  Props::recordCarpet(carpet);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(modifications.count, 1);
  EXPECT_TRUE(Props::ms_recordedCarpets.get(&db()).empty());
  // Other messages do nothing.
  Props::recordCarpet(carpet);
  // The carpet is recorded again first, so a message wrongly taken for a load would show up as a
  // second modification and an emptied record.
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(entry(static_cast<AcRx::AppMsgCode>(12), nullptr), AcRx::kRetOK);
  EXPECT_EQ(modifications.count, 1);
  EXPECT_EQ(Props::ms_recordedCarpets.get(&db()).size(), 1u);
  // The reactor is a local of the test, so it has to leave the carpet before it is destroyed.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, carpet, AcDb::kForRead), Acad::eOk);
  object->removeReactor(&modifications);
  object->close();
}

TEST_F(Entries, ARepeatedStartRegistersNothingTwice) {
  const Entry entry = entryPoint();
  ASSERT_NE(entry, nullptr);
  AcRxClass* before = VLT_CROLMAT_Carpet::desc();
  const void* appId = nullptr;
  for (const auto& m : vlt::host::loadedModules())
    if (m.name == L"vltcarpet") appId = m.appId;
  // The start message is repeated with the application id the host keeps for the module. An
  // unchanged pointer, both from desc() and from the lookup by name, shows that no second class
  // object replaced the first.
  EXPECT_EQ(entry(AcRx::kInitAppMsg, const_cast<void*>(appId)), AcRx::kRetOK);
  EXPECT_EQ(VLT_CROLMAT_Carpet::desc(), before);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CROLMAT_Carpet"), before);
}

// Sees what the settings know of the drawings being opened, after the
// module's reactor heard of them.
struct LoadingWatcher : AcRxEventReactor {
  void dwgFileOpened(AcDbDatabase* db, const ACHAR*) override {
    opened.push_back(db);
    whileOpening.push_back(Props::m_curLoadingDBs.count(db) == 1);
  }
  void initialDwgFileOpenComplete(AcDbDatabase* db) override {
    afterOpening.push_back(Props::m_curLoadingDBs.count(db) == 1);
  }
  std::vector<AcDbDatabase*> opened;
  std::vector<bool> whileOpening;
  std::vector<bool> afterOpening;
};

TEST_F(Entries, EachDrawingOpenedIsLoadingFromItsFileOpenedToItsOpenComplete) {
  const auto file = std::filesystem::path(::testing::TempDir()) / ("carpet_open_" + std::to_string(::getpid()) + ".vdwg");
  ASSERT_EQ(db().saveAs(file.wstring().c_str()), Acad::eOk);
  LoadingWatcher watcher;
  // Both samples depend on the order of the reactors: heard before the module's own, the watcher
  // would see false while opening and true at completion.
  acrxEvent->addReactor(&watcher);
  for (int i = 0; i < 2; ++i) {
    // Made without default contents, as readDwgFile requires of the database it fills.
    AcDbDatabase opened(false, true);
    ASSERT_EQ(opened.readDwgFile(file.wstring().c_str()), Acad::eOk);
    EXPECT_EQ(Props::m_curLoadingDBs.count(&opened), 0u);
  }
  acrxEvent->removeReactor(&watcher);
  std::filesystem::remove(file);
  // Only the count is compared: the databases are destroyed by now, and the second may have had
  // the address of the first.
  EXPECT_EQ(watcher.opened.size(), 2u);
  EXPECT_EQ(watcher.whileOpening, (std::vector<bool>{true, true}));
  EXPECT_EQ(watcher.afterOpening, (std::vector<bool>{false, false}));

  // The reactor on its own, two drawings one after the other.
  VLT_CROLMAT_EventReactor reactor;
  vlt::host::testing::TestDrawing second;
  reactor.dwgFileOpened(&db(), L"a.vdwg");
  reactor.dwgFileOpened(&second.db(), L"b.vdwg");
  EXPECT_EQ(Props::m_curLoadingDBs.size(), 2u);
  reactor.initialDwgFileOpenComplete(&db());
  // Completing one drawing takes out just that one; the other, still loading, stays.
  EXPECT_EQ(Props::m_curLoadingDBs, (std::set<AcDbDatabase*>{&second.db()}));
  reactor.initialDwgFileOpenComplete(&second.db());
  EXPECT_TRUE(Props::m_curLoadingDBs.empty());
}

}  // namespace
}  // namespace vlt::carpet::test
