// The loads module through the host's dynamic linker beyond every module's
// class table (the kit's module test, vltloads.module): which classes make
// objects and where the free load stands in the class tree, a second start,
// the modules it loads and keeps loaded, the hook table and the stubs of its
// export table.
#include "core/textcodec.h"
#include "db/fieldlisting.h"
#include "rx/rx.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"
#include "win/libloaderapi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>

namespace {

// The classes that make no objects of their own; the module registers eleven.
constexpr std::size_t kClassCount = 11;
// Classes named here must return null from create, and every other class of the module must return
// an object. A new class without objects belongs in this list as well as in the count.
const wchar_t* const kAbstract[] = {L"VLT_CFreeLoad"};

// The order is part of the test: each name must lie exactly one pointer after the name before it.
// Adding or moving a hook in the module means doing the same here.
constexpr const char* kHooks[] = {
    "g_getStPointNb", "g_getStLineNb", "g_getStAreaNb", "g_getStElemNb", "g_getStPointCo", "g_linkLoadToStElem",
    "g_unlinkLoadFromStElem", "g_getStPointIdFromNo", "g_getStLineIdFromNo", "g_getStAreaIdFromNo",
    "g_getAllStAreaNumbers", "g_getAllStAreaNumbersAndNames", "g_getAllStPointNumbers", "g_createStLineLoad",
    "g_createStAreaLoad", "g_getStLineCurve", "g_updateStLineLoadGeometry", "g_updateStAreaLoadGeometry",
    "g_plfe_showCoordinateSystems", "g_plfe_showCoordinateSystemsForSet", "g_plfe_errorMark", "g_plum_errorMark",
    "g_plum_getMaxKn", "g_plum_getCountKn", "g_getAllStructuralLineCurvePointers",
    "g_getAllStructuralPointPositions", "g_scaleAdbToDwg", "g_scaleDwgToAdb", "g_resolveEdgeMidNodeCache"};

std::string narrow(const wchar_t* text) { return text != nullptr ? vlt::host::wideToUtf8(text) : "(none)"; }

class LoadsModule : public ::testing::Test {
 protected:
  // Runs once for the suite, so the tests share one loaded module and whatever state earlier tests
  // leave in it.
  static void SetUpTestSuite() { ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltloads.dbx", false)) << narrow(vlt::host::lastModuleError().c_str()); }

  // Returns the first loaded module whose name contains the stem, or null. The pointer leads into
  // a static list that the next call refills, so it must not be kept across another call of
  // module() or symbol().
  static const vlt::host::LoadedModule* module(const wchar_t* stem) {
    static std::vector<vlt::host::LoadedModule> modules;
    modules = vlt::host::loadedModules();
    for (const auto& m : modules) {
      if (m.name.find(stem) != std::wstring::npos) return &m;
    }
    return nullptr;
  }
  // Null means either that the module is not loaded or that it exports no such name.
  static FARPROC symbol(const char* name) {
    const vlt::host::LoadedModule* m = module(L"vltloads");
    return m != nullptr ? GetProcAddress(m->handle, name) : nullptr;
  }
};

TEST_F(LoadsModule, MakesObjectsOfItsClassesButTheFreeLoad) {
  const vlt::host::LoadedModule* m = module(L"vltloads");
  ASSERT_NE(m, nullptr);
  const std::vector<AcRxClass*> classes = vlt::host::classesOfModule(m->appId);
  ASSERT_EQ(classes.size(), kClassCount);
  for (AcRxClass* cls : classes) {
    const bool abstract = std::find(std::begin(kAbstract), std::end(kAbstract), std::wstring(cls->name())) !=
                          std::end(kAbstract);
    AcRxObject* made = cls->create();
    // Holds both ways: an abstract class that makes an object fails, and so does a concrete one
    // that makes none. Deleting the null result is harmless.
    EXPECT_EQ(made == nullptr, abstract) << narrow(cls->name());
    delete made;
  }
  // Only area loads are kinds of the free load in the class tree.
  AcRxClass* freeLoad = vlt::host::findClass(L"VLT_CFreeLoad");
  EXPECT_TRUE(vlt::host::findClass(L"VLT_CFreeAreaLoad")->isDerivedFrom(freeLoad));
  // In C++ a line load can be passed as a VLT_CFreeLoad, but the runtime tree does not say so.
  // Code that asks isDerivedFrom will therefore miss single, line and volume loads.
  for (const wchar_t* name : {L"VLT_CFreeSingleLoad", L"VLT_CFreeLineLoad", L"VLT_CPLFreeVolumeLoad"}) {
    EXPECT_FALSE(vlt::host::findClass(name)->isDerivedFrom(freeLoad)) << narrow(name);
  }
  // The modules it needs came up with it.
  for (const wchar_t* name : {L"vltbase", L"vltgridaxis", L"vltgeometry", L"vltdocument"}) {
    EXPECT_TRUE(acrxAppIsLoaded(name)) << narrow(name);
  }
}

TEST_F(LoadsModule, ASecondStartFindsItsOwnClasses) {
  // symbol() refills module()'s list: the module is looked up after it.
  auto entry = reinterpret_cast<AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*)>(symbol("acrxEntryPoint"));
  ASSERT_NE(entry, nullptr);
  const vlt::host::LoadedModule* m = module(L"vltloads");
  ASSERT_NE(m, nullptr);
  AcRxClass* before = vlt::host::findClass(L"VLT_CLcPar");
  // The entry point is called directly with the module already running. The class must keep its
  // address and the count must stay at eleven, which shows that nothing is registered twice.
  EXPECT_EQ(entry(AcRx::kInitAppMsg, const_cast<void*>(m->appId)), AcRx::kRetOK);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CLcPar"), before);
  EXPECT_EQ(vlt::host::classesOfModule(m->appId).size(), kClassCount);
}

// vltdbx lists the loads (the volume load too), load cases, design
// parameters and distribution areas by field name.
TEST_F(LoadsModule, ListsItsObjectsByFieldName) {
  const struct {
    const wchar_t* cls;
    const wchar_t* field;
  } kListed[] = {{L"VLT_CFreeSingleLoad", L"position"}, {L"VLT_CFreeLineLoad", L"hatch distance"},
                 {L"VLT_CFreeAreaLoad", L"fixed vertex"},  {L"VLT_CLcPar", L"title"},
                 {L"VLT_CObjDesignPar", L"value 26"},     {L"VLT_CPLFreeVolumeLoad", L"references"},
                 {L"VLT_CPLLoadDistributionArea", L"affected groups"}};
  for (const auto& row : kListed) {
    SCOPED_TRACE(narrow(row.cls));
    AcRxClass* cls = vlt::host::findClass(row.cls);
    ASSERT_NE(cls, nullptr);
    AcRxObject* made = cls->create();
    auto* object = AcDbObject::cast(made);
    ASSERT_NE(object, nullptr);
    // The listing is found from the object itself, so the module must have supplied one for each
    // class in the table.
    const vlt::host::FieldListing* listing = vlt::host::fieldListingOf(*object);
    ASSERT_NE(listing, nullptr);
    bool found = false;
    for (const auto& field : listing->fieldsOf(*object)) found = found || field.name == row.field;
    EXPECT_TRUE(found);
    delete made;
  }
}

TEST_F(LoadsModule, TheHookTableIsOneBlockOfNullPointersInOrder) {
  // Zero marks the first hook, which has no predecessor to be measured against.
  std::uintptr_t previous = 0;
  for (const char* name : kHooks) {
    SCOPED_TRACE(name);
    // The exported symbol is the pointer variable, so the lookup gives its address and one
    // dereference gives the hook it holds. It must be null, as nothing has installed a hook.
    auto* slot = reinterpret_cast<void**>(symbol(name));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(*slot, nullptr);
    const auto address = reinterpret_cast<std::uintptr_t>(slot);
    // With 8-byte pointers a hook at address 1000 must be followed by one at 1008; a gap or a
    // swapped pair fails here.
    if (previous != 0) {
      EXPECT_EQ(address, previous + sizeof(void*));
    }
    previous = address;
  }
}

TEST_F(LoadsModule, TheStubsOfItsExportTable) {
  using Get = int (*)(void*, int, int, void*, unsigned*, int);
  using Put = int (*)(void*, int, int, const void*, unsigned, int);
  using Status = int (*)(void*);
  using Name = const wchar_t* (*)(void*);
  using Update = int (*)(void*, int, int);
  using Free = void (*)(void*);
  using Nod = int (*)(int);
  // These casts are unchecked, so the types above must match the exported functions exactly.
  const auto get = reinterpret_cast<Get>(symbol("vlt_adb_get"));
  const auto put = reinterpret_cast<Put>(symbol("vlt_adb_put"));
  const auto status = reinterpret_cast<Status>(symbol("vlt_adb_status"));
  const auto name = reinterpret_cast<Name>(symbol("vlt_adb_getname"));
  const auto update = reinterpret_cast<Update>(symbol("vlt_adb_getupdate_ex"));
  const auto release = reinterpret_cast<Free>(symbol("vlt_adb_free_ex"));
  // This one is exported under its mangled C++ name, which stands for vlt_nod_status(int); the
  // others are looked up by plain names.
  const auto nod = reinterpret_cast<Nod>(symbol("_Z14vlt_nod_statusi"));
  ASSERT_TRUE(get && put && status && name && update && release && nod);
  // The loads module's own, not the document module's of the same names.
  const vlt::host::LoadedModule* doc = module(L"vltdocument");
  ASSERT_NE(doc, nullptr);
  // Both modules export the same names, so differing addresses show that the lookup did not end up
  // in the other module.
  EXPECT_NE(reinterpret_cast<FARPROC>(get), GetProcAddress(doc->handle, "vlt_adb_get"));
  // The second round repeats the calls after the release, showing that the answers do not depend
  // on earlier calls.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(get(nullptr, 1, 2, nullptr, nullptr, 0), 3);
    EXPECT_EQ(put(nullptr, 1, 2, nullptr, 0, 0), 3);
    EXPECT_EQ(status(nullptr), 3);
    EXPECT_EQ(name(nullptr), nullptr);
    EXPECT_EQ(update(nullptr, 0, 0), -1);
    release(nullptr);
    // Among the values tried only 0 gives 1; a positive and a negative number both give 0.
    EXPECT_EQ(nod(0), 1);
    EXPECT_EQ(nod(5), 0);
    EXPECT_EQ(nod(-1), 0);
  }
}

// Last: unloading keeps the modules it loaded and its classes.
TEST_F(LoadsModule, UnloadingKeepsItsDependenciesAndItsClasses) {
  // The names are copied into strings while the module is loaded, so the later lookups use nothing
  // that belongs to it.
  std::vector<std::wstring> names;
  if (const vlt::host::LoadedModule* m = module(L"vltloads"))
    for (AcRxClass* cls : vlt::host::classesOfModule(m->appId)) names.emplace_back(cls->name());
  ASSERT_EQ(names.size(), kClassCount);
  // One unload may not be enough if the module was loaded more than once, so this repeats until it
  // is gone. The break keeps a refused unload from looping forever, and the check after the loop
  // then fails.
  while (acrxAppIsLoaded(L"vltloads")) {
    if (!acrxDynamicLinker->unloadModule(L"vltloads.dbx", false)) break;
  }
  EXPECT_FALSE(acrxAppIsLoaded(L"vltloads"));
  for (const wchar_t* name : {L"vltbase", L"vltgridaxis", L"vltgeometry", L"vltdocument"}) {
    EXPECT_TRUE(acrxAppIsLoaded(name)) << narrow(name);
  }
  for (const std::wstring& name : names) EXPECT_NE(vlt::host::findClass(name.c_str()), nullptr) << narrow(name.c_str());
  // Loading it again finds them.
  EXPECT_TRUE(acrxDynamicLinker->loadModule(L"vltloads.dbx", false));
}

}  // namespace
