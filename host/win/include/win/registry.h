#pragma once
// The registry store behind the Reg* functions, for tests and tools.
//
// One tree per hive, persisted in one JSON file: the setting REGISTRY_FILE
// (env VLT_REGISTRY_FILE), by default <host home>/registry.json; an empty
// REGISTRY_FILE keeps the registry in memory only. The file is read when the
// registry is first used and read again whenever another process replaced it,
// so a second process sees what the first wrote. Every change is written at
// once and atomically (temporary file in the same folder, fsync, rename,
// under an advisory lock on "<file>.lock"): a crash mid-write leaves the
// previous file whole. A file that cannot be read or parsed is reported on
// stderr and left alone: the registry then works in memory and never writes
// over that file until it is repaired or removed.
//
// The file lists keys by full path ("HKEY_CURRENT_USER\\Software\\..."), each
// with its values in order: {"name", "type", and one of "text" (REG_SZ,
// REG_EXPAND_SZ), "strings" (REG_MULTI_SZ), "dword", "qword" or "hex" for
// data of any other form}. Keys above a listed key need not be listed.
#include "core/wintypes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlt::host {

enum class RegistryHive : int {
  ClassesRoot = 0,
  CurrentUser = 1,
  LocalMachine = 2,
  Users = 3,
  CurrentConfig = 4,
};
inline constexpr int kRegistryHiveCount = 5;

// The hive of a predefined key (HKEY_CURRENT_USER, ...); false for any other.
bool hiveOfPredefinedKey(HKEY key, RegistryHive& hive);

struct RegistryValue {
  std::wstring name;
  DWORD type = 0;
  std::vector<BYTE> data;
};

struct RegistryKeyInfo {
  DWORD subKeys = 0;
  DWORD maxSubKeyLen = 0;  // characters, without terminator
  DWORD values = 0;
  DWORD maxValueNameLen = 0;  // characters, without terminator
  DWORD maxValueLen = 0;      // bytes
};

// Writes that go wrong on purpose, to show what a crash or a failing disk
// leaves behind.
enum class RegistryWriteFault {
  None,
  // Stop after writing half of the temporary file, as if the process died:
  // the temporary file stays, the registry file is not replaced.
  CrashBeforeRename,
  // The rename onto the registry file fails.
  RenameFails,
};

namespace detail {
struct RegistryTree;
}

class Registry {
 public:
  // A registry over `file`; an empty path keeps it in memory only.
  explicit Registry(std::filesystem::path file);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // Key paths are relative to the hive, parts separated by '\' (empty parts
  // are skipped). Results are Windows error codes (ERROR_SUCCESS, ...).
  LONG createKey(RegistryHive hive, std::wstring_view path, bool isVolatile = false,
                 bool* created = nullptr);
  bool keyExists(RegistryHive hive, std::wstring_view path);
  LONG setValue(RegistryHive hive, std::wstring_view path, std::wstring_view name, DWORD type,
                std::span<const BYTE> data);
  LONG queryValue(RegistryHive hive, std::wstring_view path, std::wstring_view name,
                  RegistryValue& value);
  LONG deleteValue(RegistryHive hive, std::wstring_view path, std::wstring_view name);
  // Not when the key has subkeys (ERROR_ACCESS_DENIED), nor a hive's root.
  LONG deleteKey(RegistryHive hive, std::wstring_view path);
  // The key and everything below it; with `keepKey`, only what lies below.
  LONG deleteTree(RegistryHive hive, std::wstring_view path, bool keepKey = false);
  LONG enumKey(RegistryHive hive, std::wstring_view path, DWORD index, std::wstring& name);
  LONG enumValue(RegistryHive hive, std::wstring_view path, DWORD index, RegistryValue& value);
  LONG keyInfo(RegistryHive hive, std::wstring_view path, RegistryKeyInfo& info);

  // Typed conveniences for tests and tools.
  LONG setDword(RegistryHive hive, std::wstring_view path, std::wstring_view name, DWORD value);
  LONG setString(RegistryHive hive, std::wstring_view path, std::wstring_view name,
                 std::wstring_view text, DWORD type = 1 /* REG_SZ */);

  // Forgets every key and value, and writes the empty registry to the file
  // (unless the file is unreadable, see above).
  void reset();
  // Reads the file again now; false (with the reason on stderr) when it
  // cannot be read; the registry then works in memory.
  bool reload();
  // The whole registry as the text the file holds (volatile keys included).
  std::string dump();
  // The file in use (empty: memory only).
  std::filesystem::path file();
  // Whether changes reach the file (false for memory only or an unreadable file).
  bool persistent();
  // Why the file could not be read, empty when it could.
  std::string loadError();

  void setWriteFault(RegistryWriteFault fault);

  // Changes made while a change set is open are written to the file once,
  // when it ends, and hold the file's lock meanwhile, so that no other
  // writer comes between them. A set that could not be written, or took the
  // lock in vain, takes all its changes back: commit() tells (the changes
  // made meanwhile answer the lock's failure at once). Sets nest: the
  // outermost one writes.
  class ChangeSet {
   public:
    explicit ChangeSet(Registry& registry);
    ~ChangeSet();
    ChangeSet(const ChangeSet&) = delete;
    ChangeSet& operator=(const ChangeSet&) = delete;
    // Ends the set now: ERROR_SUCCESS when its changes are kept.
    LONG commit();

   private:
    Registry* registry_;
  };

 protected:
  // The process registry follows the setting REGISTRY_FILE.
  struct FollowSetting {};
  explicit Registry(FollowSetting);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

// The process registry that the Reg* functions use.
Registry& registry();

// The file the process registry uses by the settings.
std::filesystem::path registryFileFromSettings();

}  // namespace vlt::host
