// Temporaries that killed writers left go with the next writer or sweep in
// their folder; one that a writer at work holds stays.
#include "core/filereplace.h"
#include "core/settings.h"
#include "core/textcodec.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = vlt::host::homeDir() / "filereplace-tests" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void leave(const std::string& name) { std::ofstream(dir_ / name) << "half a file"; }
  fs::path dir_;
};

TEST_F(FileReplace, KilledWritersTemporariesGoUnlessAWriterIsAtWork) {
  leave(".a.vdwg.vlt-save");
  leave(".registry.json.vlt-save");
  leave("kept.vlt-save");  // not a temporary's name
  leave(".vlt-save");
  {
    // A writer at work holds the folder.
    const int held = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    EXPECT_EQ(vlt::host::removeStaleSaveTemporaries(dir_), 0);
    EXPECT_TRUE(fs::exists(dir_ / ".a.vdwg.vlt-save"));
    ::close(held);
  }
  EXPECT_EQ(vlt::host::removeStaleSaveTemporaries(dir_), 2);
  EXPECT_FALSE(fs::exists(dir_ / ".a.vdwg.vlt-save"));
  EXPECT_FALSE(fs::exists(dir_ / ".registry.json.vlt-save"));
  EXPECT_TRUE(fs::exists(dir_ / "kept.vlt-save"));
  EXPECT_TRUE(fs::exists(dir_ / ".vlt-save"));
  EXPECT_EQ(vlt::host::removeStaleSaveTemporaries(dir_ / "missing"), 0);

  // A replacement of another file in the folder takes them too.
  leave(".b.vdwg.vlt-save");
  const std::string text = "new";
  const std::wstring failure = vlt::host::replaceFileWhole(
      vlt::host::utf8ToWide((dir_ / "c.txt").string()), [&](const vlt::host::FilePieceWriter& put) {
        return put(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
      });
  EXPECT_TRUE(failure.empty());
  EXPECT_FALSE(fs::exists(dir_ / ".b.vdwg.vlt-save"));
  EXPECT_TRUE(fs::exists(dir_ / "c.txt"));
}

}  // namespace
