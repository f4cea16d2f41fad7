// The module where the construction components cannot be loaded: it
// reports and refuses to start, registering nothing.
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(CarpetModuleAlone, RefusesToStartWithoutTheConstructionComponents) {
  const char* module = std::getenv("VLT_CARPET_MODULE");
  ASSERT_NE(module, nullptr);
  ASSERT_FALSE(vlt::host::resolveModule(L"vltslabparts").has_value()) << "the test runs where none is found";
  vlt::smartassert::testing::AssertRecorder asserts;
  const std::wstring path(module, module + std::char_traits<char>::length(module));
  EXPECT_FALSE(acrxDynamicLinker->loadModule(path.c_str(), false));
  EXPECT_EQ(asserts.count("g_slabPartsLoaded"), 1u);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CROLMAT_Carpet"), nullptr);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CROLMAT_PropDictProxy"), nullptr);
}
