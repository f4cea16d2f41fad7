// The module's class table registers the three region classes as the
// drawings name them.
#include "db/dbmain.h"
#include "rx/rx.h"
#include "rx/rxclass.h"
#include "vltbase/region.h"
#include "vltbase/secscale.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads the module and compares what its class table registered with a list of expected parents,
// DXF names, application name, versions and proxy flags. Each class must also create an object
// that reports that same class, and the static desc() must agree with the lookup by name.
TEST(RegionClasses, TheModuleRegistersThemFromItsTable) {
  // Classes already registered are removed first, so that only loading can bring them back. The
  // derived ones go before VLT_CRegion, their parent.
  for (const wchar_t* name : {L"VLT_CMultiplArea", L"VLT_CSecondaryScale", L"VLT_CRegion"}) {
    if (AcRxClass* cls = vlt::host::findClass(name)) deleteAcRxClass(cls);
  }
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltbase.dbx", false));
  struct Expected {
    const wchar_t* name;
    const wchar_t* parent;
    const wchar_t* dxfName;
  } classes[] = {{L"VLT_CRegion", L"AcDbPolyline", L"VLT_CREGIONLWPOLYLINE"},
                 {L"VLT_CSecondaryScale", L"VLT_CRegion", L"VLT_SSCALELWPOLYLINE"},
                 {L"VLT_CMultiplArea", L"VLT_CRegion", L"VLT_MULTIPLAREALWPOLYLINE"}};
  for (const Expected& e : classes) {
    AcRxClass* cls = vlt::host::findClass(e.name);
    ASSERT_NE(cls, nullptr) << e.name;
    ASSERT_NE(cls->myParent(), nullptr) << e.name;
    EXPECT_STREQ(cls->myParent()->name(), e.parent);
    EXPECT_STREQ(cls->dxfName(), e.dxfName);
    EXPECT_STREQ(cls->appName(), L"VLT_OE_LOADER_191");
    int maintenance = 0;
    EXPECT_EQ(cls->dwgVersion(maintenance), 31);
    EXPECT_EQ(maintenance, 7);
    EXPECT_EQ(cls->proxyFlags(), 0);
    // create() hands over a new object, which the unique_ptr frees.
    std::unique_ptr<AcRxObject> made(cls->create());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), cls);
  }
  EXPECT_EQ(VLT_CRegion::desc(), vlt::host::findClass(L"VLT_CRegion"));
  EXPECT_TRUE(VLT_CSecondaryScale::desc()->isDerivedFrom(AcDbPolyline::desc()));
  EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltbase.dbx", false));
}

}  // namespace
