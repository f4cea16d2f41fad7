/*
 * Points the process-wide registry at an empty folder before each test and undoes the redirection
 * afterwards. Tests can reach the same file through registry(), through Registry objects made over
 * file_, or as raw bytes with readFile and writeFile.
 */
#pragma once
// Each test gets its own registry file under the test's home folder.
#include "core/settings.h"
#include "win/registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class RegistryFile : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = vlt::host::homeDir() / "registry-tests" / (std::string(info->test_suite_name()) + "." + info->name());
    // Clears what an earlier run of the same test left.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    file_ = dir_ / "registry.json";
    vlt::host::setSetting("REGISTRY_FILE", file_.string());
    vlt::host::registry().setWriteFault(vlt::host::RegistryWriteFault::None);
    // Must follow the new setting, so that nothing read from the previous test's file remains.
    vlt::host::registry().reload();
  }
  void TearDown() override {
    // The registry object outlives the test; a fault left on would make later writes fail.
    vlt::host::registry().setWriteFault(vlt::host::RegistryWriteFault::None);
    vlt::host::setSetting("REGISTRY_FILE", std::nullopt);
  }

  static std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void writeFile(const std::filesystem::path& p, const std::string& text) {
    // Binary, so the bytes on disk are exactly those given.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
  }

  std::filesystem::path dir_;
  std::filesystem::path file_;
};
