#include "win/registry.h"

#include "core/filereplace.h"
#include "core/settings.h"
#include "core/textcodec.h"
#include "core/writeall.h"
#include "regfile.h"
#include "regtree.h"
#include "win/winreg.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace vlt::host {
namespace {

using detail::RegKey;
using detail::RegistryTree;

// What identifies one version of the file: every write replaces the file by
// a new one (rename), so a change shows in the inode, size or time.
struct FileStamp {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  long long mtimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampFrom(const struct stat& st) {
  FileStamp s;
  s.exists = true;
  s.dev = st.st_dev;
  s.ino = st.st_ino;
  s.size = st.st_size;
  s.mtimeNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return s;
}

FileStamp stampOf(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return FileStamp{};
  return stampFrom(st);
}

// A descriptor closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The advisory lock that serialises writers of one registry file. A lock
// that cannot be taken is no lock: the write it was for fails.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) {
    const fs::path lock = file.string() + ".lock";
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      error_ = "cannot open its lock file " + lock.string() + ": " + std::strerror(errno);
      return;
    }
    int rc = 0;
    while ((rc = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
      error_ = "cannot lock " + lock.string() + ": " + std::strerror(errno);
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool held() const { return fd_ >= 0; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};

bool validName(std::wstring_view name, std::size_t maxLength) {
  if (name.size() > maxLength) return false;
  for (wchar_t c : name) {
    const auto u = static_cast<std::uint32_t>(c);
    if (u == 0 || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
  }
  return true;
}

bool validPath(const std::vector<std::wstring_view>& parts) {
  for (auto p : parts)
    if (!validName(p, detail::kMaxKeyNameLength)) return false;
  return true;
}

bool validHive(RegistryHive h) {
  const int i = static_cast<int>(h);
  return i >= 0 && i < kRegistryHiveCount;
}

}  // namespace

class Registry::Impl {
 public:
  // Recursive: the changes of a change set are made while it holds it.
  std::recursive_mutex mutex;
  bool followSetting = false;
  fs::path fixedFile;
  fs::path file;
  bool loaded = false;
  RegistryTree tree;
  bool blocked = false;  // the file could not be read: never write over it
  bool warnedInMemory = false;
  std::string loadError;
  FileStamp stamp;
  RegistryWriteFault fault = RegistryWriteFault::None;
  // An open change set: its lock, the tree before it, whether it changed
  // anything, and the first failure among its changes.
  int changeSets = 0;
  std::optional<FileLock> setLock;
  std::optional<RegistryTree> setBefore;
  bool setChanged = false;
  LONG setStatus = ERROR_SUCCESS;

  // Brings the tree up to the file: the first use reads it, and so does a
  // file another process replaced since.
  void sync() {
    const fs::path want = followSetting ? registryFileFromSettings() : fixedFile;
    if (!loaded || want != file) {
      file = want;
      load();
      return;
    }
    if (file.empty()) return;
    if (stampOf(file) != stamp) load();
  }

  bool load() {
    loaded = true;
    tree = RegistryTree{};
    blocked = false;
    warnedInMemory = false;
    loadError.clear();
    stamp = FileStamp{};
    if (file.empty()) return true;
    // Whatever goes wrong while reading, the file is not understood: it is
    // reported and never written over.
    try {
      return readFile();
    } catch (const std::exception& e) {
      return block(std::string("reading it failed: ") + e.what());
    } catch (...) {
      return block("reading it failed");
    }
  }

  // The stamp and the text come from one opening of the file, so the tree
  // is never older than the stamp kept with it: a file created or replaced
  // between asking for its stamp and reading it would leave the newer
  // file's stamp on the older text, and this process's next write, seeing
  // that stamp, would write over the change it never read.
  bool readFile() {
    // Not blocking: a named pipe at the path is refused below, not waited on.
    OpenFile in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0) {
      if (errno == ENOENT) return true;
      const int error = errno;
      stamp = stampOf(file);  // a file that cannot be opened is reported once, not at every use
      return block(std::strerror(error));
    }
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return block(std::strerror(errno));
    stamp = stampFrom(st);
    if (!S_ISREG(st.st_mode)) return block("it is not a regular file");
    if (static_cast<std::uintmax_t>(st.st_size) > detail::kMaxRegistryFileSize)
      return block("it is larger than " + std::to_string(detail::kMaxRegistryFileSize >> 20) + " MiB");
    std::string text;
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return block("reading it failed");
      if (n == 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
      if (text.size() > detail::kMaxRegistryFileSize)
        return block("it is larger than " + std::to_string(detail::kMaxRegistryFileSize >> 20) + " MiB");
    }
    std::string error;
    if (!detail::parseRegistry(text, tree, error)) return block(error);
    return true;
  }

  bool block(const std::string& reason) {
    tree = RegistryTree{};
    blocked = true;
    loadError = reason;
    std::cerr << "vlt: the registry file " << file << " cannot be used: " << reason
              << ".\nvlt: the registry works in memory for now and leaves that file untouched;"
                 " repair or remove it (or point VLT_REGISTRY_FILE at another file) to keep"
                 " registry changes.\n";
    return false;
  }

  // Takes the lock of the file for a write; false (reported) when it cannot.
  bool lockFile(std::optional<FileLock>& lock) {
    lock.emplace(file);
    if (lock->held()) return true;
    std::cerr << "vlt: cannot write the registry file " << file << ": " << lock->error()
              << "; the change was not made.\n";
    lock.reset();
    return false;
  }

  bool writesFile() const { return !file.empty() && !blocked; }

  // Applies `change` (which reports whether it changed anything) and writes
  // the file; a change that cannot be written is taken back. Within a change
  // set the file is written once, when the set ends.
  template <class Change>
  LONG mutate(Change&& change) {
    std::lock_guard guard(mutex);
    if (changeSets > 0) {
      if (setStatus != ERROR_SUCCESS) return setStatus;
      RegistryTree before = tree;
      bool changed = false;
      const LONG rc = change(tree, changed);
      if (rc != ERROR_SUCCESS) tree = std::move(before);
      else setChanged = setChanged || changed;
      return rc;
    }
    sync();
    std::optional<FileLock> lock;
    if (writesFile()) {
      if (!lockFile(lock)) return ERROR_REGISTRY_IO_FAILED;
      sync();  // another writer may have finished while we waited
    }
    RegistryTree before = tree;
    bool changed = false;
    const LONG rc = change(tree, changed);
    if (rc != ERROR_SUCCESS) {
      tree = std::move(before);
      return rc;
    }
    if (!changed) return ERROR_SUCCESS;
    if (!persist()) {
      tree = std::move(before);
      return ERROR_REGISTRY_IO_FAILED;
    }
    return ERROR_SUCCESS;
  }

  // Writes the changed tree where it goes: false when the file could not
  // be written.
  bool persist() {
    if (file.empty()) return true;
    if (blocked) {
      if (!warnedInMemory)
        std::cerr << "vlt: registry change kept in memory only; " << file
                  << " is not overwritten (" << loadError << ").\n";
      warnedInMemory = true;
      return true;
    }
    return save();
  }

  void beginSet() {
    std::lock_guard guard(mutex);
    if (changeSets++ > 0) return;
    setStatus = ERROR_SUCCESS;
    setChanged = false;
    sync();
    if (writesFile()) {
      if (!lockFile(setLock)) {
        setStatus = ERROR_REGISTRY_IO_FAILED;
        return;
      }
      sync();
    }
    setBefore = tree;
  }

  LONG endSet() {
    std::lock_guard guard(mutex);
    if (changeSets == 0 || --changeSets > 0) return setStatus;
    LONG rc = setStatus;
    if (rc == ERROR_SUCCESS && setChanged && !persist()) rc = ERROR_REGISTRY_IO_FAILED;
    if (rc != ERROR_SUCCESS && setBefore) tree = std::move(*setBefore);
    setBefore.reset();
    setLock.reset();
    setStatus = ERROR_SUCCESS;
    return rc;
  }

  template <class Read>
  LONG read(Read&& r) {
    std::lock_guard guard(mutex);
    sync();
    return r(static_cast<const RegistryTree&>(tree));
  }

  bool save() {
    const std::string text = detail::serializeRegistry(tree, false);
    if (fault == RegistryWriteFault::CrashBeforeRename) {
      // What a writer killed halfway leaves: half a temporary beside the file.
      std::ofstream(saveTemporaryOf(file), std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size() / 2));
      return saveFailed("the write was interrupted");
    }
    const bool renameFails = fault == RegistryWriteFault::RenameFails;
    const std::wstring failure = replaceFileWhole(utf8ToWide(file.string()), [&](const FilePieceWriter& put) {
      return put(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())) && !renameFails;
    });
    if (!failure.empty()) return saveFailed(renameFails ? "rename failed" : wideToUtf8(failure));
    stamp = stampOf(file);
    return true;
  }

  bool saveFailed(const std::string& reason) {
    std::cerr << "vlt: cannot write the registry file " << file << ": " << reason
              << "; the change was not made.\n";
    return false;
  }

  static const RegKey* find(const RegistryTree& t, RegistryHive hive,
                            const std::vector<std::wstring_view>& parts) {
    const RegKey* k = &t.hives[static_cast<int>(hive)];
    for (auto p : parts) {
      k = k->findSubkey(p);
      if (k == nullptr) return nullptr;
    }
    return k;
  }
  static RegKey* find(RegistryTree& t, RegistryHive hive,
                      const std::vector<std::wstring_view>& parts) {
    return const_cast<RegKey*>(find(static_cast<const RegistryTree&>(t), hive, parts));
  }
};

bool hiveOfPredefinedKey(HKEY key, RegistryHive& hive) {
  const auto v = reinterpret_cast<std::uintptr_t>(key);
  switch (v) {
    case 0x80000000u: hive = RegistryHive::ClassesRoot; return true;
    case 0x80000001u: hive = RegistryHive::CurrentUser; return true;
    case 0x80000002u: hive = RegistryHive::LocalMachine; return true;
    case 0x80000003u: hive = RegistryHive::Users; return true;
    case 0x80000005u: hive = RegistryHive::CurrentConfig; return true;
    default: return false;
  }
}

fs::path registryFileFromSettings() {
  if (auto f = setting("REGISTRY_FILE")) return fs::path(*f);
  return homeDir() / "registry.json";
}

Registry::Registry(fs::path file) : impl_(std::make_unique<Impl>()) {
  impl_->fixedFile = std::move(file);
}

Registry::Registry(FollowSetting) : impl_(std::make_unique<Impl>()) { impl_->followSetting = true; }

Registry::~Registry() = default;

LONG Registry::createKey(RegistryHive hive, std::wstring_view path, bool isVolatile,
                         bool* created) {
  if (created != nullptr) *created = false;
  const auto parts = detail::splitKeyPath(path);
  if (!validHive(hive) || !validPath(parts)) return ERROR_INVALID_PARAMETER;
  bool made = false;
  const LONG rc = impl_->mutate([&](RegistryTree& t, bool& changed) -> LONG {
    RegKey* k = &t.root(hive);
    for (auto p : parts) {
      RegKey* sub = k->findSubkey(p);
      if (sub == nullptr) {
        if (k->isVolatile && !isVolatile) return ERROR_CHILD_MUST_BE_VOLATILE;
        sub = &k->addSubkey(p, isVolatile);
        made = true;
      }
      k = sub;
    }
    changed = made;
    return ERROR_SUCCESS;
  });
  if (rc == ERROR_SUCCESS && created != nullptr) *created = made;
  return rc;
}

bool Registry::keyExists(RegistryHive hive, std::wstring_view path) {
  const auto parts = detail::splitKeyPath(path);
  if (!validHive(hive)) return false;
  return impl_->read([&](const RegistryTree& t) -> LONG {
           return Impl::find(t, hive, parts) != nullptr ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
         }) == ERROR_SUCCESS;
}

LONG Registry::setValue(RegistryHive hive, std::wstring_view path, std::wstring_view name,
                        DWORD type, std::span<const BYTE> data) {
  const auto parts = detail::splitKeyPath(path);
  if (!validHive(hive) || !validName(name, detail::kMaxValueNameLength))
    return ERROR_INVALID_PARAMETER;
  return impl_->mutate([&](RegistryTree& t, bool& changed) -> LONG {
    RegKey* k = Impl::find(t, hive, parts);
    if (k == nullptr) return ERROR_FILE_NOT_FOUND;
    RegistryValue* v = k->findValue(name);
    if (v == nullptr) {
      k->values.push_back(RegistryValue{std::wstring(name), type, {}});
      v = &k->values.back();
      changed = true;
    }
    if (v->type != type || v->data.size() != data.size() ||
        !std::equal(data.begin(), data.end(), v->data.begin()))
      changed = true;
    v->type = type;
    v->data.assign(data.begin(), data.end());
    return ERROR_SUCCESS;
  });
}

LONG Registry::queryValue(RegistryHive hive, std::wstring_view path, std::wstring_view name,
                          RegistryValue& value) {
  const auto parts = detail::splitKeyPath(path);
  if (!validHive(hive)) return ERROR_INVALID_PARAMETER;
  return impl_->read([&](const RegistryTree& t) -> LONG {
    const RegKey* k = Impl::find(t, hive, parts);
    if (k == nullptr) return ERROR_FILE_NOT_FOUND;
    for (const auto& v : k->values)
      if (detail::sameName(v.name, name)) {
        value = v;
        return ERROR_SUCCESS;
      }
    return ERROR_FILE_NOT_FOUND;
  });
}

LONG Registry::deleteValue(RegistryHive hive, std::wstring_view path, std::wstring_view name) {
  const auto parts = detail::splitKeyPath(path);
  if (!validHive(hive)) return ERROR_INVALID_PARAMETER;
  return impl_->mutate([&](RegistryTree& t, bool& changed) -> LONG {
    RegKey* k = Impl::find(t, hive, parts);
    if (k == nullptr) return ERROR_FILE_NOT_FOUND;
    for (auto it = k->values.begin(); it != k->values.end(); ++it)
      if (detail::sameName(it->name, name)) {
        k->values.erase(it);
        changed = true;
        return ERROR_SUCCESS;
      }
    return ERROR_FILE_NOT_FOUND;
  });
}

LONG Registry::deleteKey(RegistryHive hive, std::wstring_view path) {
  auto parts = detail::splitKeyPath(path);
  if (!validHive(hive)) return ERROR_INVALID_PARAMETER;
  if (parts.empty()) return ERROR_ACCESS_DENIED;
  return impl_->mutate([&](RegistryTree& t, bool& changed) -> LONG {
    const auto last = parts.back();
    auto parentParts = parts;
    parentParts.pop_back();
    RegKey* parent = Impl::find(t, hive, parentParts);
    RegKey* k = parent != nullptr ? parent->findSubkey(last) : nullptr;
    if (k == nullptr) return ERROR_FILE_NOT_FOUND;
    if (!k->subkeys.empty()) return ERROR_ACCESS_DENIED;
    parent->removeSubkey(last);
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG Registry::deleteTree(RegistryHive hive, std::wstring_view path, bool keepKey) {
  auto parts = detail::splitKeyPath(path);
  if (!validHive(hive)) return ERROR_INVALID_PARAMETER;
  if (parts.empty() && !keepKey) return ERROR_ACCESS_DENIED;
  return impl_->mutate([&](RegistryTree& t, bool& changed) -> LONG {
    RegKey* k = Impl::find(t, hive, parts);
    if (k == nullptr) return ERROR_FILE_NOT_FOUND;
    if (keepKey) {
      changed = !k->subkeys.empty() || !k->values.empty();
      k->subkeys.clear();
      k->values.clear();
      return ERROR_SUCCESS;
    }
    const auto last = parts.back();
    parts.pop_back();
    Impl::find(t, hive, parts)->removeSubkey(last);
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG Registry::enumKey(RegistryHive hive, std::wstring_view path, DWORD index,
                       std::wstring& name) {
  const auto parts = detail::splitKeyPath(path);
  if (!validHive(hive)) return ERROR_INVALID_PARAMETER;
  return impl_->read([&](const RegistryTree& t) -> LONG {
    const RegKey* k = Impl::find(t, hive, parts);
    if (k == nullptr) return ERROR_FILE_NOT_FOUND;
    if (index >= k->subkeys.size()) return ERROR_NO_MORE_ITEMS;
    name = k->subkeys[index].name;
    return ERROR_SUCCESS;
  });
}

LONG Registry::enumValue(RegistryHive hive, std::wstring_view path, DWORD index,
                         RegistryValue& value) {
  const auto parts = detail::splitKeyPath(path);
  if (!validHive(hive)) return ERROR_INVALID_PARAMETER;
  return impl_->read([&](const RegistryTree& t) -> LONG {
    const RegKey* k = Impl::find(t, hive, parts);
    if (k == nullptr) return ERROR_FILE_NOT_FOUND;
    if (index >= k->values.size()) return ERROR_NO_MORE_ITEMS;
    value = k->values[index];
    return ERROR_SUCCESS;
  });
}

LONG Registry::keyInfo(RegistryHive hive, std::wstring_view path, RegistryKeyInfo& info) {
  const auto parts = detail::splitKeyPath(path);
  if (!validHive(hive)) return ERROR_INVALID_PARAMETER;
  return impl_->read([&](const RegistryTree& t) -> LONG {
    const RegKey* k = Impl::find(t, hive, parts);
    if (k == nullptr) return ERROR_FILE_NOT_FOUND;
    info = RegistryKeyInfo{};
    info.subKeys = static_cast<DWORD>(k->subkeys.size());
    info.values = static_cast<DWORD>(k->values.size());
    for (const auto& s : k->subkeys)
      info.maxSubKeyLen = std::max(info.maxSubKeyLen, static_cast<DWORD>(s.name.size()));
    for (const auto& v : k->values) {
      info.maxValueNameLen = std::max(info.maxValueNameLen, static_cast<DWORD>(v.name.size()));
      info.maxValueLen = std::max(info.maxValueLen, static_cast<DWORD>(v.data.size()));
    }
    return ERROR_SUCCESS;
  });
}

LONG Registry::setDword(RegistryHive hive, std::wstring_view path, std::wstring_view name,
                        DWORD value) {
  BYTE bytes[4];
  std::memcpy(bytes, &value, 4);
  ChangeSet set(*this);
  LONG rc = createKey(hive, path);
  if (rc == ERROR_SUCCESS) rc = setValue(hive, path, name, REG_DWORD, bytes);
  const LONG written = set.commit();
  return rc == ERROR_SUCCESS ? written : rc;
}

LONG Registry::setString(RegistryHive hive, std::wstring_view path, std::wstring_view name,
                         std::wstring_view text, DWORD type) {
  std::wstring units(text);
  units.push_back(L'\0');
  const auto* p = reinterpret_cast<const BYTE*>(units.data());
  ChangeSet set(*this);
  LONG rc = createKey(hive, path);
  if (rc == ERROR_SUCCESS)
    rc = setValue(hive, path, name, type, std::span<const BYTE>(p, units.size() * sizeof(wchar_t)));
  const LONG written = set.commit();
  return rc == ERROR_SUCCESS ? written : rc;
}

Registry::ChangeSet::ChangeSet(Registry& registry) : registry_(&registry) { registry_->impl_->beginSet(); }

Registry::ChangeSet::~ChangeSet() { commit(); }

LONG Registry::ChangeSet::commit() {
  if (registry_ == nullptr) return ERROR_SUCCESS;
  Registry* registry = registry_;
  registry_ = nullptr;
  return registry->impl_->endSet();
}

void Registry::reset() {
  impl_->mutate([](RegistryTree& t, bool& changed) -> LONG {
    t = RegistryTree{};
    changed = true;
    return ERROR_SUCCESS;
  });
}

bool Registry::reload() {
  std::lock_guard guard(impl_->mutex);
  impl_->file = impl_->followSetting ? registryFileFromSettings() : impl_->fixedFile;
  return impl_->load();
}

std::string Registry::dump() {
  std::lock_guard guard(impl_->mutex);
  impl_->sync();
  return detail::serializeRegistry(impl_->tree, true);
}

fs::path Registry::file() {
  std::lock_guard guard(impl_->mutex);
  impl_->sync();
  return impl_->file;
}

bool Registry::persistent() {
  std::lock_guard guard(impl_->mutex);
  impl_->sync();
  return !impl_->file.empty() && !impl_->blocked;
}

std::string Registry::loadError() {
  std::lock_guard guard(impl_->mutex);
  impl_->sync();
  return impl_->loadError;
}

void Registry::setWriteFault(RegistryWriteFault fault) {
  std::lock_guard guard(impl_->mutex);
  impl_->fault = fault;
}

namespace {
struct ProcessRegistry : Registry {
  ProcessRegistry() : Registry(FollowSetting{}) {}
};
}  // namespace

Registry& registry() {
  // Never destroyed: modules may still use the registry while the process
  // ends (static destructors), and every change is on disk already.
  static auto* instance = new ProcessRegistry;
  return *instance;
}

}  // namespace vlt::host
