// The loaded object that holds an address: a library's function, the
// program's own code, and addresses no object holds.
#include "core/modulehandle.h"
#include "core/objectfile.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace {

int programFunction() { return 42; }

TEST(ObjectFile, TheObjectHoldingAnAddressIsTheDynamicLoadersName) {
  const std::optional<std::string> library = vlt::host::objectFileOf(reinterpret_cast<const void*>(&vlt::host::objectFileOf));
  ASSERT_TRUE(library.has_value());
  EXPECT_TRUE(library->ends_with("libhost_core.so")) << *library;
  // The same name dladdr gives, and the library's handle from it.
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<const void*>(&vlt::host::objectFileOf), &info), 0);
  EXPECT_EQ(*library, info.dli_fname);
  void* handle = dlopen(library->c_str(), RTLD_LAZY | RTLD_NOLOAD);
  ASSERT_NE(handle, nullptr);
  dlclose(handle);
  EXPECT_EQ(vlt::host::moduleHandleOf(reinterpret_cast<const void*>(&vlt::host::objectFileOf)), handle);

  EXPECT_EQ(vlt::host::objectFileOf(reinterpret_cast<const void*>(&programFunction)), std::string());
  EXPECT_EQ(programFunction(), 42);

  const int onTheStack = 0;
  EXPECT_FALSE(vlt::host::objectFileOf(&onTheStack).has_value());
  EXPECT_FALSE(vlt::host::objectFileOf(nullptr).has_value());
}

}  // namespace
