// What the drafting module does through the host's dynamic linker beyond
// every module's class table and demand-load record (the kit's module test,
// vltdrafting.module): the annotation extensions on the level mark, no
// service of its own, and the event reactor made at the first drawing loaded
// and removed with the last, or with the module, which takes the extensions
// with it.
#include "db/dbannotativeobjectpe.h"
#include "rx/rx.h"
#include "rx/rxevent.h"
#include "win/libloaderapi.h"

#include <gtest/gtest.h>

namespace {

using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);

Entry entryPoint() {
  return reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltdrafting.dbx"), "acrxEntryPoint"));
}

std::size_t eventReactors() { return vlt::host::hostEvent().reactors().size(); }

TEST(DraftingModule, GivesTheLevelMarkItsAnnotationExtensionsAndNoService) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdrafting.dbx", false));
  AcRxClass* mark = vlt::host::findClass(L"VLT_CHoehenKote");
  ASSERT_NE(mark, nullptr);
  EXPECT_NE(mark->queryX(AcDbAnnotativeObjectPE::desc()), nullptr);
  EXPECT_NE(mark->queryX(AcDbObjectContextInterface::desc()), nullptr);
  EXPECT_EQ(acrxServiceDictionary->at(L"VELTCAD_DBX"), nullptr);
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdrafting.dbx", false));
}

TEST(DraftingModule, TheEventReactorServesTheDrawingsLoadedAndGoesWithTheLastOrWithTheModule) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltdrafting.dbx", false));
  const Entry entry = entryPoint();
  ASSERT_NE(entry, nullptr);
  const std::size_t before = eventReactors();
  // Made at the first drawing, once for two.
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before + 1);
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before + 1);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before + 1);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before);
  EXPECT_EQ(entry(AcRx::kUnloadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before);
  // Unloaded while a drawing is open: the reactor and the extensions go.
  EXPECT_EQ(entry(AcRx::kLoadDwgMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(eventReactors(), before + 1);
  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltdrafting.dbx", false));
  EXPECT_EQ(eventReactors(), before);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CHoehenKote"), nullptr);
}

}  // namespace
