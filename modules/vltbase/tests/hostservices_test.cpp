// Exported functions of loaded modules, module loading by name and named
// dictionaries.
#include "vltbase/hostservices.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "rx/rx.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HostServices, FunctionsOfLoadedModulesOnly) {
  EXPECT_NE(vltGetARXFunctPtr(L"accore.dll", "acedGetVar"), nullptr);
  EXPECT_EQ(vltGetARXFunctPtr(L"accore.dll", "noSuchFunction"), nullptr);
  // The file exists in the module folder, but nothing loaded it.
  EXPECT_EQ(vltGetARXFunctPtr(L"vltmacrostore.dbx", "acrxEntryPoint"), nullptr);
  EXPECT_FALSE(acrxAppIsLoaded(L"vltmacrostore"));
}

TEST(HostServices, LoadModuleByName) {
  EXPECT_FALSE(vlt_loadModule(CString(L"vltnosuchmodule.dbx")));
  ASSERT_TRUE(vlt_loadModule(CString(L"vltmacrostore.dbx")));
  EXPECT_TRUE(vlt_loadModule(CString(L"vltmacrostore.dbx"))) << "already loaded";
  // The second call did not count another load: one unload takes it away.
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltmacrostore.dbx", false));
  EXPECT_FALSE(acrxAppIsLoaded(L"vltmacrostore"));
}

TEST(HostServices, NamedDictionariesAreCreatedOnceAndEntriesOnlyLookedUp) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  const AcDbObjectId id = vlt_getDictId(L"VELTCAD", db.get());
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(vlt_getDictId(L"VELTCAD", db.get()), id);

  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  AcDbObjectId found;
  EXPECT_EQ(named->getAt(L"VELTCAD", found), Acad::eOk);
  EXPECT_EQ(found, id);
  const AcDbObjectId namedId = named->objectId();
  named->close();

  EXPECT_EQ(vlt_getDictId(L"VELTCAD", namedId), id);
  EXPECT_TRUE(vlt_getDictId(L"MISSING", id).isNull());
  EXPECT_TRUE(vlt_getDictId(L"MISSING", namedId).isNull()) << "nothing is created";
  EXPECT_TRUE(vlt_getDictId(L"MISSING", namedId).isNull());

  // While the named-object dictionary is open for write elsewhere: null.
  ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  EXPECT_TRUE(vlt_getDictId(L"OTHER", db.get()).isNull());
  named->close();
  EXPECT_TRUE(vlt_getDictId(L"VELTCAD", nullptr).isNull());
}

}  // namespace
