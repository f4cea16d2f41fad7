// The module comes up through the host's dynamic linker and goes away again.
#include "rx/rx.h"

#include <gtest/gtest.h>

// The class is looked up by name, through the host, since the test uses nothing of the module
// directly. Unloading must remove both the class and the service, or the second load would meet
// leftovers.
TEST(MacroStoreModule, LoadRegistersTheClassAndTheServiceAndUnloadTakesThemBack) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltmacrostore.dbx", false));
  AcRxClass* cls = vlt::host::findClass(L"VLT_CMacroDictObj");
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->dxfName(), L"VLT_MACRO_DICT_OBJ");
  ASSERT_NE(cls->myParent(), nullptr) << "the hierarchy is built";
  EXPECT_STREQ(cls->myParent()->name(), L"AcDbObject");
  EXPECT_NE(acrxServiceDictionary->at(L"VLT_MACRODICT_DBXSERVICE"), nullptr);

  std::unique_ptr<AcRxObject> obj(cls->create());
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->isA(), cls);
  // The object's destructor is code of the module, so the object has to go before the module is
  // unloaded.
  obj.reset();

  ASSERT_TRUE(acrxDynamicLinker->unloadModule(L"vltmacrostore.dbx", false));
  EXPECT_EQ(vlt::host::findClass(L"VLT_CMacroDictObj"), nullptr);
  EXPECT_EQ(acrxServiceDictionary->at(L"VLT_MACRODICT_DBXSERVICE"), nullptr);

  // It comes back after an unload.
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltmacrostore", false));
  // This time the name was given without its extension, and the module must still be found.
  EXPECT_NE(vlt::host::findClass(L"VLT_CMacroDictObj"), nullptr);
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltmacrostore", false));
}
