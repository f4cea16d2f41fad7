/*
 * Checks where a setting comes from and how the home folder follows from it. A value set in the
 * process wins over the environment variable with the VLT_ prefix until std::nullopt removes it.
 * Overrides and environment belong to the whole process, so the tests take back what they set.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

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

// The environment may hold relative folders (or none); the configuration,
// which names the modules to load, never comes from the current folder.
TEST(Settings, HomeFolderIsNeverRelative) {
  // Keeps an unset variable apart from an empty one, so that it can be removed again at the end
  // instead of being left empty.
  const auto saved = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
  };
  const auto xdg = saved("XDG_CONFIG_HOME");
  const auto home = saved("HOME");
  // The empty override hides a VLT_HOME the test run may have; std::nullopt would let it through
  // again and the rows below would not be reached.
  setSetting("HOME", "");  // no VLT_HOME
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;  // nullptr: the password database's home
  };
  // A relative folder is passed over and not resolved: cfg with /home/u gives /home/u/.config/vlt.
  // In the last two rows neither variable is usable, and as the user's real home differs by
  // machine, only its being absolute is checked.
  const Case cases[] = {
      {"/cfg", "/home/u", "/cfg/vlt"},
      {"cfg", "/home/u", "/home/u/.config/vlt"},
      {"", "/home/u", "/home/u/.config/vlt"},
      {nullptr, "home", nullptr},
      {".", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    c.xdg != nullptr ? ::setenv("XDG_CONFIG_HOME", c.xdg, 1) : ::unsetenv("XDG_CONFIG_HOME");
    c.home != nullptr ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
    const std::filesystem::path dir = homeDir();
    EXPECT_TRUE(dir.is_absolute()) << dir;
    if (c.expected != nullptr) {
      EXPECT_EQ(dir, std::filesystem::path(c.expected));
    }
  }
  xdg ? ::setenv("XDG_CONFIG_HOME", xdg->c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
  home ? ::setenv("HOME", home->c_str(), 1) : ::unsetenv("HOME");
  setSetting("HOME", std::nullopt);
}
