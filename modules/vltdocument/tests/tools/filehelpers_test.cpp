// The file helpers on the full name of a path.
#include "vltdocument/filehelpers.h"

#include "core/textcodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using vlt::filesystem::file;

class FileHelpers : public ::testing::Test {
 protected:
  // The folder name contains the process id, so test processes running side by side do not share
  // files.
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  vlt::path write(const char* name, const std::string& text) {
    // Binary mode keeps the line breaks as given. The temporary stream closes at the end of the
    // statement, so the text is in the file before its path is returned.
    std::ofstream(dir / name, std::ios::binary) << text;
    return vlt::path(vlt::host::utf8ToWide((dir / name).string()));
  }
  const fs::path dir = fs::temp_directory_path() / ("vlt_filehelpers_" + std::to_string(::getpid()));
};

TEST_F(FileHelpers, LinesAreJoinedByLineBreaksOrNothing) {
  const vlt::path abc = write("abc.txt", "a\nb\nc\n");
  // Mode 0 puts a break between lines only, so the one at the end of the file is gone.
  EXPECT_EQ(file::get_contents_as_text(abc, 0), L"a\nb\nc");
  EXPECT_EQ(file::get_contents_as_text(abc, 1), L"abc");
  // Empty lines before the first text are dropped, those between texts stay.
  EXPECT_EQ(file::get_contents_as_text(write("lead.txt", "\n\na\n\nb"), 0), L"a\n\nb");
  EXPECT_EQ(file::get_contents_as_text(write("latin.txt", "\xe4\n"), 0), L"\u00e4") << "bytes widened one by one";
}

TEST_F(FileHelpers, ExistsAndRemove) {
  const vlt::path text = write("gone.txt", "x");
  EXPECT_TRUE(file::exists(text));
  EXPECT_TRUE(file::exists(vlt::path(vlt::host::utf8ToWide(dir.string())))) << "a folder is there too";
  EXPECT_TRUE(file::remove(text));
  EXPECT_FALSE(file::exists(text));
  EXPECT_FALSE(file::remove(text));
  // A missing file reads as empty text, just like an empty one.
  EXPECT_EQ(file::get_contents_as_text(text, 0), L"");
  // The folder is empty by now, so a plain std::filesystem::remove would delete it; the helper
  // must refuse by kind.
  EXPECT_FALSE(file::remove(vlt::path(vlt::host::utf8ToWide(dir.string())))) << "a folder is no file";
  EXPECT_TRUE(fs::exists(dir));

  const vlt::path empty;
  EXPECT_FALSE(file::exists(empty));
  EXPECT_FALSE(file::remove(empty));
  EXPECT_EQ(file::get_contents_as_text(empty, 0), L"");
}

TEST(Path, TheFullNameGivesItsParts) {
  const vlt::path p(L"/projects/hall/model.adb");
  EXPECT_EQ(p.fullName, L"/projects/hall/model.adb");
  // The directory keeps its last slash and the extension its dot, so directory, name and extension
  // joined give the full name.
  EXPECT_EQ(p.directory, L"/projects/hall/");
  EXPECT_EQ(p.name, L"model");
  EXPECT_EQ(p.extension, L".adb");
  EXPECT_TRUE(p.drive.empty());
}

}  // namespace
