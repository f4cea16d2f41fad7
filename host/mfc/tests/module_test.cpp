#include "core/settings.h"
#include "core/stringtable.h"
#include "mfc/cstring.h"
#include "mfc/resources.h"
#include "vlt_testpath.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

TEST(ModuleStrings, ALoadedModuleBringsItsTableAndJoinsTheChain) {
  vlt::host::setSetting("LANG", "de");
  const int chainBefore = vlt::mfc::resourceChainLength();
  CString s;
  EXPECT_FALSE(s.LoadString(500));

  void* handle = dlopen(VLT_STRINGS_MODULE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  const auto module = static_cast<HINSTANCE>(handle);
  auto moduleHandle = reinterpret_cast<HINSTANCE (*)()>(dlsym(handle, "stringsModuleHandle"));
  ASSERT_NE(moduleHandle, nullptr);
  EXPECT_EQ(moduleHandle(), module);  // the loader's handle, known while loading
  EXPECT_EQ(vlt::mfc::resourceChainLength(), chainBefore + 1);

  wchar_t buf[32];
  EXPECT_EQ(LoadStringW(module, 500, buf, 32), 13);
  EXPECT_STREQ(buf, L"Aus dem Modul");
  EXPECT_EQ(LoadStringW(module, 520, buf, 32), 6);  // no German bundle: English
  EXPECT_STREQ(buf, L"Second");
  EXPECT_TRUE(s.LoadString(500));
  EXPECT_EQ(s, L"Aus dem Modul");
  vlt::host::setSetting("LANG", "en");
  EXPECT_TRUE(s.LoadString(500));
  EXPECT_EQ(s, L"From the module");

  dlclose(handle);
  EXPECT_EQ(vlt::mfc::resourceChainLength(), chainBefore);
  EXPECT_FALSE(s.LoadString(500));
  vlt::host::setSetting("LANG", std::nullopt);
}
