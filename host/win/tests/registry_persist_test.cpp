/*
 * Checks that registry changes reach the JSON file whole, survive other writers and are taken back
 * when they cannot be saved. A test changes values through one Registry, then usually opens a
 * second one over the same file, so that it sees the saved state and not the first one's memory.
 * Other processes are played by a helper program started through the shell, and failed saves by
 * write faults. Standard error is captured where a message is expected.
 */
#include "core/filereplace.h"
#include "registry_fixture.h"
#include "vlt_testpath.h"
#include "win/winreg.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <array>
#include <tuple>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using vlt::host::Registry;
using vlt::host::RegistryHive;
using vlt::host::RegistryValue;
using vlt::host::RegistryWriteFault;
using ::testing::HasSubstr;

namespace {

// Runs the helper process over `file`; its exit code and what it printed.
std::pair<int, std::string> runChild(const std::filesystem::path& file, const std::string& args) {
  // The variable is set for the child alone and leads it to the same file. Paths are in single
  // quotes for the shell; `args` is passed on as it is, so callers quote key names with
  // backslashes themselves.
  const std::string cmd =
      "VLT_REGISTRY_FILE='" + file.string() + "' '" + std::string(VLT_REGISTRY_CHILD) + "' " + args;
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 256> buf{};
  while (p != nullptr && std::fgets(buf.data(), buf.size(), p) != nullptr) out += buf.data();
  // If the command could not be started, the status of -1 does not count as a normal exit, and the
  // result is -1 with no output.
  const int status = p != nullptr ? ::pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Gives 0xFFFFFFFF for a missing value or one that is not 4 bytes long, so the tests must not
// store that number. The value's type is not checked.
DWORD readDword(Registry& r, std::wstring_view key, std::wstring_view name) {
  RegistryValue v;
  if (r.queryValue(RegistryHive::CurrentUser, key, name, v) != ERROR_SUCCESS || v.data.size() != 4)
    return 0xFFFFFFFF;
  DWORD d = 0;
  std::memcpy(&d, v.data.data(), 4);
  return d;
}

// Lists temporary files of saves still in the folder. The suffix may stand anywhere in the name,
// not just at its end.
std::vector<std::filesystem::path> strayTemps(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find(vlt::host::kSaveTemporarySuffix) != std::string::npos) out.push_back(e.path());
  return out;
}

}  // namespace

using RegistryPersistence = RegistryFile;

TEST_F(RegistryPersistence, AnotherProcessSeesWhatThisOneWroteAndBack) {
  auto& reg = vlt::host::registry();
  ASSERT_EQ(reg.setDword(RegistryHive::CurrentUser, L"Software\\Veltrane", L"Experimental", 2),
            ERROR_SUCCESS);
  // The helper ends its number with a line break, hence "2\n".
  EXPECT_EQ(runChild(file_, "get 'Software\\Veltrane' Experimental"), std::make_pair(0, std::string("2\n")));

  EXPECT_EQ(runChild(file_, "set 'Software\\Veltrane\\Child' Count 17").first, 0);
  // The child replaced the file; this process reads it again on its next use.
  EXPECT_EQ(readDword(reg, L"Software\\Veltrane\\Child", L"Count"), 17u);
  // The child saved the file after this process did; the earlier value must have come through that
  // save.
  EXPECT_EQ(readDword(reg, L"Software\\Veltrane", L"Experimental"), 2u);
}

// Each writer's exit status and messages are kept, so that a lost value
// tells whether its writer failed (and said so) or succeeded.
TEST_F(RegistryPersistence, ProcessesWritingAtOnceLoseNoChange) {
  // Builds one shell command that starts 12 writers in the background, each storing its number
  // under its own name, such as v7 = 7. Each writer leaves its exit status in an rc file and its
  // messages in an err file.
  std::string cmd;
  for (int i = 0; i < 12; ++i) {
    const std::string n = std::to_string(i);
    cmd += "(VLT_REGISTRY_FILE='" + file_.string() + "' '" + std::string(VLT_REGISTRY_CHILD) + "' set K v" + n +
           " " + n + " 2>'" + (dir_ / ("err" + n)).string() + "'; echo $? > '" + (dir_ / ("rc" + n)).string() +
           "') & ";
  }
  // Holds the shell until all writers have ended; the rc files are complete only then. Its own
  // status is 0 even if a writer failed, so the check below says nothing about them.
  cmd += "wait";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // Opened after the writers are done, so it shows what the file holds.
  Registry reg(file_);
  for (int i = 0; i < 12; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(readDword(reg, L"K", L"v" + std::to_wstring(i)), static_cast<DWORD>(i))
        << i << ": exit " << readFile(dir_ / ("rc" + n)) << readFile(dir_ / ("err" + n));
  }
}

// With a lock that cannot be taken (its file is a folder) no writer goes on
// unlocked: each one's change either reached the file or was reported as
// failed, and a failed one is taken back in the process too.
TEST_F(RegistryPersistence, WritersWithAnUnusableLockLoseNothingUnreported) {
  Registry seed(file_);
  ASSERT_EQ(seed.setDword(RegistryHive::CurrentUser, L"K", L"seed", 1), ERROR_SUCCESS);
  // The first save has made the lock file; it has to go before a folder can take its name.
  std::filesystem::remove(file_.string() + ".lock");
  std::filesystem::create_directory(file_.string() + ".lock");
  std::string cmd;
  for (int i = 0; i < 16; ++i)
    cmd += "(VLT_REGISTRY_FILE='" + file_.string() + "' '" + std::string(VLT_REGISTRY_CHILD) + "' set K v" +
           std::to_string(i) + " " + std::to_string(i) + " 2>/dev/null; echo $? > '" +
           (dir_ / ("rc" + std::to_string(i))).string() + "') & ";
  cmd += "wait";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  Registry after(file_);
  for (int i = 0; i < 16; ++i) {
    // The helper exits with 0 only when its value was set. Other text, or no rc file at all,
    // counts as a reported failure.
    const bool reported = readFile(dir_ / ("rc" + std::to_string(i))) != "0\n";
    const bool kept = readDword(after, L"K", L"v" + std::to_wstring(i)) == static_cast<DWORD>(i);
    // Just one of the two may hold: a writer that failed must have left no value, and one that
    // succeeded must have left its own. For writer 0 a missing value still differs from 0, as
    // readDword gives 0xFFFFFFFF.
    EXPECT_TRUE(reported != kept) << i << (reported ? " failed and was kept" : " succeeded and was lost");
  }
  EXPECT_EQ(readDword(after, L"K", L"seed"), 1u);

  ::testing::internal::CaptureStderr();
  // The same failure within this process: an error code, a message naming the lock, and no trace
  // of the value in memory.
  EXPECT_EQ(seed.setDword(RegistryHive::CurrentUser, L"K", L"mine", 2), ERROR_REGISTRY_IO_FAILED);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("lock"));
  EXPECT_EQ(readDword(seed, L"K", L"mine"), 0xFFFFFFFFu);
  EXPECT_TRUE(strayTemps(dir_).empty());
}

// A write replaces the file's content, not what it is: its mode stays, and
// a symbolic link stays a link to the file it names. Several changes of one
// change set come in one write, and a change that changes nothing writes
// nothing.
TEST_F(RegistryPersistence, WritesKeepTheFilesModeAndLinkAndComeOncePerChangeSet) {
  Registry reg(file_);
  ASSERT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 1), ERROR_SUCCESS);
  // A save puts a new file in the old one's place, so the mode must be carried over to it.
  std::filesystem::permissions(file_, std::filesystem::perms(0600));
  ASSERT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 2), ERROR_SUCCESS);
  EXPECT_EQ(std::filesystem::status(file_).permissions(), std::filesystem::perms(0600));

  std::filesystem::create_directories(dir_ / "real");
  const auto target = dir_ / "real" / "registry.json";
  std::filesystem::copy_file(file_, target);
  std::filesystem::remove(file_);
  // The link's target is relative and is resolved from the link's own folder, not from the current
  // one.
  std::filesystem::create_symlink("real/registry.json", file_);
  ASSERT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 3), ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::is_symlink(file_));
  // Read by its real path: had the save replaced the link by a file, the target would still hold
  // 2.
  Registry viaTarget(target);
  EXPECT_EQ(readDword(viaTarget, L"K", L"v"), 3u);

  const auto content = [&] { return readFile(target); };
  const std::string before = content();
  // Equal content would not prove that no write took place, so the time stamp is compared.
  const auto stamp = std::filesystem::last_write_time(target);
  EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 3), ERROR_SUCCESS);
  EXPECT_EQ(std::filesystem::last_write_time(target), stamp) << "nothing changed, nothing written";
  {
    // While the set is open, changes are visible in `reg` at once but not in the file; commit()
    // saves them together.
    Registry::ChangeSet set(reg);
    EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K\\A", L"a", 1), ERROR_SUCCESS);
    EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K\\B", L"b", 2), ERROR_SUCCESS);
    EXPECT_EQ(content(), before) << "written once, when the set ends";
    EXPECT_EQ(readDword(reg, L"K\\B", L"b"), 2u);
    EXPECT_EQ(set.commit(), ERROR_SUCCESS);
  }
  Registry other(file_);
  EXPECT_EQ(readDword(other, L"K\\A", L"a"), 1u);
  EXPECT_EQ(readDword(other, L"K\\B", L"b"), 2u);

  // A set that cannot be written takes all its changes back.
  reg.setWriteFault(RegistryWriteFault::RenameFails);
  ::testing::internal::CaptureStderr();
  {
    // One change makes a new key and the other alters a stored value, so taking the set back must
    // both remove K\C and return `a` from 9 to 1.
    Registry::ChangeSet set(reg);
    reg.setDword(RegistryHive::CurrentUser, L"K\\C", L"c", 1);
    reg.setDword(RegistryHive::CurrentUser, L"K\\A", L"a", 9);
    EXPECT_EQ(set.commit(), ERROR_REGISTRY_IO_FAILED);
  }
  ::testing::internal::GetCapturedStderr();
  reg.setWriteFault(RegistryWriteFault::None);
  EXPECT_FALSE(reg.keyExists(RegistryHive::CurrentUser, L"K\\C"));
  EXPECT_EQ(readDword(reg, L"K\\A", L"a"), 1u);
}

TEST_F(RegistryPersistence, TwoRegistriesOverOneFileDoNotLoseEachOthersChanges) {
  // Both objects exist before the first write. When `a` writes again, its own last save lacks
  // fromB; it must take in the file's present content first, or that value would be lost.
  Registry a(file_), b(file_);
  ASSERT_EQ(a.setDword(RegistryHive::CurrentUser, L"K", L"fromA", 1), ERROR_SUCCESS);
  ASSERT_EQ(b.setDword(RegistryHive::CurrentUser, L"K", L"fromB", 2), ERROR_SUCCESS);
  ASSERT_EQ(a.setDword(RegistryHive::CurrentUser, L"K", L"fromA2", 3), ERROR_SUCCESS);
  Registry c(file_);
  EXPECT_EQ(readDword(c, L"K", L"fromA"), 1u);
  EXPECT_EQ(readDword(c, L"K", L"fromB"), 2u);
  EXPECT_EQ(readDword(c, L"K", L"fromA2"), 3u);
}

TEST_F(RegistryPersistence, AnInterruptedWriteLeavesThePreviousFileWhole) {
  // Both rounds use the same file: the second finds v at 3 from the first and sets it back to 1
  // before its fault.
  for (auto fault : {RegistryWriteFault::CrashBeforeRename, RegistryWriteFault::RenameFails}) {
    Registry reg(file_);
    ASSERT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 1), ERROR_SUCCESS);
    const std::string before = readFile(file_);

    reg.setWriteFault(fault);
    ::testing::internal::CaptureStderr();
    // The caller learns of the failure from the return code, and the user from the message. File
    // and memory must then agree on the old value, 1.
    EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 2), ERROR_REGISTRY_IO_FAILED);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("the change was not made"));
    EXPECT_EQ(readFile(file_), before);
    EXPECT_EQ(readDword(reg, L"K", L"v"), 1u);  // the failed change was taken back
    Registry other(file_);
    EXPECT_EQ(readDword(other, L"K", L"v"), 1u);
    EXPECT_TRUE(other.loadError().empty());
    // A writer that dies before the rename cannot clean up, so its temporary file stays. When only
    // the rename fails, the writer is still running and removes it.
    if (fault == RegistryWriteFault::CrashBeforeRename)
      EXPECT_EQ(strayTemps(dir_).size(), 1u);  // what the "dead" writer left
    else
      EXPECT_TRUE(strayTemps(dir_).empty());

    // The next write works and clears the left-over.
    reg.setWriteFault(RegistryWriteFault::None);
    // Left-overs are cleared by a successful save, not by opening the file: `other` was opened
    // above and the file was still there.
    EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 3), ERROR_SUCCESS);
    EXPECT_TRUE(strayTemps(dir_).empty());
    Registry after(file_);
    EXPECT_EQ(readDword(after, L"K", L"v"), 3u);
  }
}

TEST_F(RegistryPersistence, AnUnreadableFileIsReportedAndNeverOverwritten) {
  // What is wrong, the file, and a word of the reason given.
  const std::vector<std::tuple<const char*, std::string, const char*>> bad = {
      {"not JSON", "{ this is not json", "not valid JSON"},
      {"another format", R"({"format": "other", "version": 1})", "not a registry file"},
      {"newer version", R"({"format": "vlt-registry", "version": 9})", "version"},
      {"bad hex", R"({"format": "vlt-registry", "version": 1, "keys": {"HKEY_CURRENT_USER\\K":
          {"values": [{"name": "x", "type": "REG_BINARY", "hex": "abc"}]}}})", "bad hex data"},
      {"key listed twice", R"({"format": "vlt-registry", "version": 1, "keys": {
          "HKEY_CURRENT_USER\\A": {}, "HKEY_CURRENT_USER\\a": {}}})", "listed twice"},
      {"value listed twice", R"({"format": "vlt-registry", "version": 1, "keys": {"HKEY_CURRENT_USER\\K":
          {"values": [{"name": "x", "type": "REG_DWORD", "dword": 1},
                      {"name": "X", "type": "REG_DWORD", "dword": 2}]}}})", "appears twice"},
      {"text for a dword", R"({"format": "vlt-registry", "version": 1, "keys": {"HKEY_CURRENT_USER\\K":
          {"values": [{"name": "x", "type": "REG_DWORD", "text": "1"}]}}})", "holds no text"},
      {"unknown hive", R"({"format": "vlt-registry", "version": 1, "keys": {"HKEY_NOWHERE\\K": {}}})",
       "does not start with a hive"},
      {"dword out of range", R"({"format": "vlt-registry", "version": 1, "keys": {"HKEY_CURRENT_USER\\K":
          {"values": [{"name": "x", "type": "REG_DWORD", "dword": 4294967296}]}}})", "bad dword data"},
      {"nested too deep", R"({"format": "vlt-registry", "version": 1, "hives": {"HKEY_CURRENT_USER": )" +
                              std::string(1200, '[') + std::string(1200, ']') + "}}",
       "not valid JSON"},
      {"a text not in UTF-8", "{\"format\": \"vlt-registry\", \"version\": 1, \"keys\": {\"HKEY_CURRENT_USER\\\\K\": "
                              "{\"values\": [{\"name\": \"x\xff\", \"type\": \"REG_DWORD\", \"dword\": 1}]}}}",
       "UTF-8"},
  };
  // Each text breaks one rule. "abc" has an odd number of hex digits, 4294967296 is 2^32 and so
  // one above the largest DWORD, and the keys and values listed twice differ only in case, which
  // does not make them distinct.
  for (const auto& [what, text, reason] : bad) {
    writeFile(file_, text);
    Registry reg(file_);
    ::testing::internal::CaptureStderr();
    // The first use reads the file, not the constructor, so the capture can start after `reg` is
    // made and still get the message.
    EXPECT_FALSE(reg.persistent()) << what;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, HasSubstr(file_.string())) << what;
    EXPECT_THAT(err, HasSubstr("repair or remove it")) << what;
    // The message names the file and what to do about it; the exact cause is kept in loadError().
    EXPECT_THAT(reg.loadError(), HasSubstr(reason)) << what;

    // It works in memory, and the file stays as it was.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 5), ERROR_SUCCESS) << what;
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("kept in memory only"));
    EXPECT_EQ(readDword(reg, L"K", L"v"), 5u) << what;
    // Emptying the registry must not touch the refused file either.
    reg.reset();
    EXPECT_EQ(readFile(file_), text) << what;
  }

  // A file too large to be read is refused before it is read; the user's
  // keys in it are not lost.
  {
    writeFile(file_, R"({"format": "vlt-registry", "version": 1})");
    // One byte over 64 MiB. The added bytes are zeros, which are not valid JSON either, so the
    // reason "larger than" checked below shows that the size is tested first.
    std::filesystem::resize_file(file_, (std::uintmax_t{64} << 20) + 1);
    Registry reg(file_);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(reg.persistent());
    EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 5), ERROR_SUCCESS);
    ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(reg.loadError(), HasSubstr("larger than"));
    EXPECT_EQ(std::filesystem::file_size(file_), (std::uintmax_t{64} << 20) + 1);
  }

  // Once the file is removed, the registry writes again.
  std::filesystem::remove(file_);
  // A missing file is no error: the registry starts empty and the first change creates it.
  Registry reg(file_);
  EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 6), ERROR_SUCCESS);
  EXPECT_TRUE(reg.persistent());
  Registry other(file_);
  EXPECT_EQ(readDword(other, L"K", L"v"), 6u);
}

TEST_F(RegistryPersistence, FilesOfTheFirstNestedLayoutAreStillRead) {
  // Here keys are nested inside one another under "hives", whereas the present layout lists each
  // key once by its full path under "keys".
  writeFile(file_, R"({"format": "vlt-registry", "version": 1, "hives": {"HKEY_CURRENT_USER":
      {"keys": [{"name": "Software", "keys": [{"name": "Veltrane",
        "values": [{"name": "Experimental", "type": "REG_DWORD", "dword": 2}]}]}]}}})");
  Registry reg(file_);
  EXPECT_EQ(readDword(reg, L"Software\\Veltrane", L"Experimental"), 2u);
  EXPECT_TRUE(reg.persistent());
  // The first change saves everything in the flat layout, including the value that was only read
  // from the nested one.
  ASSERT_EQ(reg.setDword(RegistryHive::CurrentUser, L"Software\\Veltrane", L"Other", 3), ERROR_SUCCESS);
  // JSON writes a backslash as two, and so does the C++ literal, which makes four for each
  // separator.
  EXPECT_THAT(readFile(file_), HasSubstr("HKEY_CURRENT_USER\\\\Software\\\\Veltrane"));  // rewritten flat
  Registry again(file_);
  EXPECT_EQ(readDword(again, L"Software\\Veltrane", L"Experimental"), 2u);
}

TEST_F(RegistryPersistence, ResetDumpAndTheDefaultFile) {
  auto& reg = vlt::host::registry();
  reg.setDword(RegistryHive::LocalMachine, L"Software\\Veltrane\\VeltCAD\\19.1\\SETUP", L"n", 1);
  EXPECT_THAT(reg.dump(), HasSubstr("HKEY_LOCAL_MACHINE"));
  EXPECT_EQ(reg.file(), file_);
  reg.reset();
  EXPECT_FALSE(reg.keyExists(RegistryHive::LocalMachine, L"Software"));
  // reset() must empty the saved file as well as the memory, which only a second object can show.
  Registry fresh(file_);
  EXPECT_FALSE(fresh.keyExists(RegistryHive::LocalMachine, L"Software"));

  vlt::host::setSetting("REGISTRY_FILE", std::nullopt);
  ::unsetenv("VLT_REGISTRY_FILE");
  // With both the setting and the environment variable gone, the default file under the home
  // folder is used.
  EXPECT_EQ(vlt::host::registryFileFromSettings(), vlt::host::homeDir() / "registry.json");
  vlt::host::setSetting("REGISTRY_FILE", "");
  // The shared registry follows the changed setting without a call of reload().
  EXPECT_EQ(reg.file(), std::filesystem::path());
  EXPECT_FALSE(reg.persistent());  // memory only
  // A change still succeeds when there is no file to save it to.
  EXPECT_EQ(reg.setDword(RegistryHive::CurrentUser, L"K", L"v", 1), ERROR_SUCCESS);
}
