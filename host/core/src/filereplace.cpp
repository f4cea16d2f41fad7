// Writing a file so that it is replaced whole or not at all, keeping what
// the replaced file had: its mode and owner, and a symbolic link to it.
#include "core/filereplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/textcodec.h"
#include "core/writeall.h"

namespace vlt::host {

namespace {

namespace fs = std::filesystem;

std::wstring reasonOf(int error) { return utf8ToWide(std::strerror(error)); }

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; false (errno set) when the close reports an error.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The file a path finally names: the target of a symbolic link (and of a
// link to a link), which a save replaces while the links stay. errno is set
// when there is none.
std::optional<fs::path> finalTarget(fs::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;  // a new file, or the target of a dangling link
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return path;
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
    if (n < 0) return std::nullopt;
    const fs::path link(std::string(buffer, static_cast<std::size_t>(n)));
    path = link.is_absolute() ? link : path.parent_path() / link;
  }
  errno = ELOOP;
  return std::nullopt;
}

bool isReadOnly(const fs::path& file, const struct stat& st) {
  // Permission bits are asked too: the super-user may write anything.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

bool isSaveTemporary(const char* name) {
  const std::string_view n(name);
  const std::string_view suffix(kSaveTemporarySuffix);
  return n.size() > suffix.size() + 1 && n.front() == '.' && n.substr(n.size() - suffix.size()) == suffix;
}

// Removes every save temporary of the folder open as `dir`, whose lock the
// caller holds; `keep` is spared.
int removeTemporariesIn(int dir, const char* keep) {
  const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return 0;
  DIR* entries = ::fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(entries)) {
    if (!isSaveTemporary(entry->d_name) || (keep != nullptr && std::strcmp(entry->d_name, keep) == 0)) continue;
    struct stat st {};
    if (::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (::unlinkat(dir, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(entries);
  return removed;
}

}  // namespace

int removeStaleSaveTemporaries(const fs::path& folder) {
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return 0;
  // A writer at work holds the folder: its temporary is alive.
  if (::flock(dir.get(), LOCK_EX | LOCK_NB) != 0) return 0;
  return removeTemporariesIn(dir.get(), nullptr);
}

fs::path saveTemporaryOf(const fs::path& file) {
  return file.parent_path() / ("." + file.filename().string() + kSaveTemporarySuffix);
}

std::wstring replaceFileWhole(const std::wstring& name, const std::function<bool(const FilePieceWriter& put)>& produce,
                              FileSync sync) {
  const std::wstring quoted = L"\"" + name + L"\"";
  const std::optional<fs::path> resolved = finalTarget(fs::path(wideToUtf8(name)));
  if (!resolved) return std::wstring(L"cannot write " + quoted + L": " + reasonOf(errno));
  const fs::path target = *resolved;
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return std::wstring(L"cannot write " + quoted + L": " + reasonOf(errno));
  if (replacing && !S_ISREG(old.st_mode)) return std::wstring(L"cannot write " + quoted + L": not a regular file");
  if (replacing && isReadOnly(target, old)) return std::wstring(L"cannot write " + quoted + L": read-only");

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return std::wstring(L"cannot write " + quoted + L": " + reasonOf(errno));
  // Writers into one folder take turns, so that the temporary is ours alone:
  // any found now was left by a writer that was killed.
  while (::flock(dir.get(), LOCK_EX) != 0 && errno == EINTR) {
  }
  const fs::path temp = saveTemporaryOf(target);
  ::unlink(temp.c_str());
  removeTemporariesIn(dir.get(), nullptr);
  Descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (file.get() < 0) return std::wstring(L"cannot write beside " + quoted + L": " + reasonOf(errno));
  int pieceError = 0;
  const FilePieceWriter put = [&](std::span<const std::uint8_t> piece) {
    if (pieceError == 0 && !writeAll(file.get(), piece.data(), piece.size())) pieceError = errno != 0 ? errno : EIO;
    return pieceError == 0;
  };
  bool ok = produce(put) && pieceError == 0;
  if (!ok) errno = pieceError != 0 ? pieceError : EIO;
  if (ok && replacing) {
    // The owner where the process may give it (an error here is no failure),
    // then the mode, which a change of owner may have cut.
    struct stat now {};
    if (::fstat(file.get(), &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(file.get(), old.st_uid, old.st_gid) != 0 && ::fchown(file.get(), static_cast<uid_t>(-1), old.st_gid) != 0) {
    }
    ok = ::fchmod(file.get(), old.st_mode & 07777) == 0;
  }
  const bool toDisk = sync == FileSync::kToDisk;
  ok = ok && (!toDisk || ::fsync(file.get()) == 0);
  const int writeError = errno;
  if (!file.close() || !ok) {
    const int error = ok ? errno : writeError;
    ::unlink(temp.c_str());
    return std::wstring(L"cannot write " + quoted + L": " + reasonOf(error));
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return std::wstring(L"cannot replace " + quoted + L": " + reasonOf(error));
  }
  // The rename lasts only once the folder is on disk too.
  if (toDisk && ::fsync(dir.get()) != 0) return std::wstring(L"cannot write " + quoted + L": " + reasonOf(errno));
  return std::wstring();
}

}  // namespace vlt::host
