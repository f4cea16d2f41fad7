#pragma once
// A text a test makes, kept on file beside the test (the answers of record
// readers, the forms records are written in): with the environment variable
// `writeSwitch` set, the file is written anew from the text and the test
// skipped; otherwise the text must be the file's, line for line, so that a
// difference names its line. The test's last step (it ends the test on a
// difference or a skip).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vlt::kit::testing {

inline void expectAsKept(const std::string& file, const std::string& text, const char* writeSwitch) {
  if (std::getenv(writeSwitch) != nullptr) {
    std::ofstream(file, std::ios::binary) << text;
    GTEST_SKIP() << "wrote " << file;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  std::stringstream kept;
  kept << in.rdbuf();
  std::istringstream want(kept.str());
  std::istringstream got(text);
  std::string w;
  std::string g;
  for (int line = 1;; ++line) {
    const bool moreWant = static_cast<bool>(std::getline(want, w));
    const bool moreGot = static_cast<bool>(std::getline(got, g));
    if (!moreWant && !moreGot) break;
    ASSERT_EQ(g, w) << file << ", line " << line;
  }
}

}  // namespace vlt::kit::testing
