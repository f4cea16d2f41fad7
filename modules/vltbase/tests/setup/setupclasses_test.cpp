// The module's class table registers the setup object and the registry
// object as the drawings name them.
#include "db/dbmain.h"
#include "rx/rx.h"
#include "rx/rxclass.h"
#include "vltbase/objsetup.h"
#include "vltbase/registryobject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SetupClasses, TheModuleRegistersBothClassesFromItsTable) {
  // Drops either class if this process has registered it already, so that the lookups further down
  // show what loading the module itself registers.
  for (const wchar_t* name : {L"VLT_CObjSetup", L"VLT_CRegistry"}) {
    if (AcRxClass* cls = vlt::host::findClass(name)) deleteAcRxClass(cls);
  }
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltbase.dbx", false));
  struct Expected {
    const wchar_t* name;
    const wchar_t* dxfName;
  } classes[] = {{L"VLT_CObjSetup", L"VLT_CObjSetup"}, {L"VLT_CRegistry", L"VLT_CREGISTRY"}};
  for (const Expected& e : classes) {
    AcRxClass* cls = vlt::host::findClass(e.name);
    ASSERT_NE(cls, nullptr) << e.name;
    ASSERT_NE(cls->myParent(), nullptr);
    EXPECT_STREQ(cls->myParent()->name(), L"AcDbObject");
    EXPECT_STREQ(cls->dxfName(), e.dxfName);
    EXPECT_STREQ(cls->appName(), L"VLT_OE_LOADER_191");
    int maintenance = 0;
    // The release comes back as the return value and the maintenance number through the reference,
    // so the variable starts at 0 to show that the call sets it.
    EXPECT_EQ(cls->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 7);
    EXPECT_EQ(cls->proxyFlags(), 0);
    // The caller owns what create() returns. Each object is freed at the end of its loop pass,
    // before the module that implements it is unloaded.
    std::unique_ptr<AcRxObject> made(cls->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), cls);
  }
  // desc() must be the very descriptor found by name, since class checks compare pointers.
  EXPECT_EQ(VLT_CObjSetup::desc(), vlt::host::findClass(L"VLT_CObjSetup"));
  EXPECT_EQ(VLT_CRegistry::desc(), vlt::host::findClass(L"VLT_CRegistry"));
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltbase.dbx", false));
}

}  // namespace
