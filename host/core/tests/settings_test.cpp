#include "core/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

using vlt::host::homeDir;
using vlt::host::setSetting;
using vlt::host::setting;

TEST(Settings, OverrideBeatsEnvironmentAndCanBeRemoved) {
  ::setenv("VLT_SAMPLE_KEY", "from-env", 1);
  EXPECT_EQ(setting("SAMPLE_KEY").value_or(""), "from-env");
  setSetting("SAMPLE_KEY", "override");
  EXPECT_EQ(setting("SAMPLE_KEY").value_or(""), "override");
  setSetting("SAMPLE_KEY", std::nullopt);
  EXPECT_EQ(setting("SAMPLE_KEY").value_or(""), "from-env");
  ::unsetenv("VLT_SAMPLE_KEY");
  EXPECT_FALSE(setting("SAMPLE_KEY").has_value());
}

TEST(Settings, HomeFolderComesFromTheHomeSetting) {
  setSetting("HOME", "/tmp/vlt-home-test");
  EXPECT_EQ(homeDir(), std::filesystem::path("/tmp/vlt-home-test"));
  setSetting("HOME", std::nullopt);
}
