// Drawing files on disk: AcDbDatabase::saveAs, readDwgFile, dxfOut, dxfIn.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/textcodec.h"
#include "database/dbinternal.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/drawingfile.h"
#include "files/drawingfile_internal.h"
#include "files/keptgraphics.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"

namespace vlt::host {

namespace {

std::filesystem::path pathOf(const std::wstring& name) { return std::filesystem::path(wideToUtf8(name)); }

DrawingFileResult ioFailure(DrawingFileError error, std::wstring message) {
  DrawingFileResult r;
  r.status = error == DrawingFileError::kCannotWrite ? Acad::eWriteFailed : Acad::eReadFailed;
  r.error = error;
  r.message = std::move(message);
  return r;
}

std::wstring systemError() { return utf8ToWide(std::strerror(errno)); }

// The modules hear of a drawing read while it is the drawing the host works
// on; the drawing that was the working one before is so again afterwards
// (unless a module chose another meanwhile).
void sendLoadDwgMessageFor(AcDbDatabase& db) {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* previous = services->workingDatabase();
  services->setWorkingDatabase(&db);
  sendLoadDwgMessage();
  if (services->workingDatabase() == &db) services->setWorkingDatabase(previous);
}

}  // namespace

void FileBytes::allocate(std::size_t size) {
  clear();
  // A buffer of its own pages, so that pages read through can be given back.
  void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages != MAP_FAILED) {
    data_ = static_cast<std::uint8_t*>(pages);
    mapped_ = size;
    // Large pages where the system has them: the file is read in with far
    // fewer page faults.
    ::madvise(pages, size, MADV_HUGEPAGE);
  } else {
    data_ = new std::uint8_t[size];
  }
  size_ = size;
}

void FileBytes::clear() {
  if (mapped_ != 0) ::munmap(data_, mapped_);
  else delete[] data_;
  data_ = nullptr;
  size_ = mapped_ = released_ = 0;
}

void FileBytes::release(std::size_t upTo) {
  if (mapped_ == 0) return;
  static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t end = std::min(upTo, size_) / page * page;
  if (end <= released_) return;
  ::madvise(data_ + released_, end - released_, MADV_DONTNEED);
  released_ = end;
}

namespace {

// Opens a regular, non-empty file for reading, with what the system knows
// of it; a failure gives the reason the system gives.
DrawingFileResult openForReading(const std::wstring& name, int& fd, struct stat& st) {
  fd = -1;
  const std::wstring quoted = L"\"" + name + L"\"";
  // Not blocking: a named pipe is refused below instead of waited on.
  const int opened = ::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (opened < 0) return ioFailure(DrawingFileError::kCannotOpen, L"cannot open " + quoted + L": " + systemError());
  const bool known = ::fstat(opened, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    const std::wstring why = !known ? L"cannot read " + quoted + L": " + systemError()
                             : S_ISDIR(st.st_mode) ? quoted + L": not a file (it is a folder)"
                                                   : quoted + L": not a file (a device or pipe)";
    ::close(opened);
    return ioFailure(DrawingFileError::kCannotOpen, why);
  }
  if (st.st_size == 0) {
    ::close(opened);
    return ioFailure(DrawingFileError::kNotADrawing, quoted + L": empty");
  }
  fd = opened;
  return {};
}

}  // namespace

// The whole file; the reading stops at the file's size, which bounds it.
// A failure gives the reason the system gives.
DrawingFileResult readWholeFile(const std::wstring& name, FileBytes& bytes) {
  bytes.clear();
  const std::wstring quoted = L"\"" + name + L"\"";
  int fd = -1;
  struct stat st {};
  if (DrawingFileResult opened = openForReading(name, fd, st); !opened.ok()) return opened;
  bytes.allocate(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::wstring why = n < 0 ? systemError() : L"the file became shorter while it was read";
      ::close(fd);
      bytes.clear();
      return ioFailure(DrawingFileError::kCannotOpen, L"cannot read " + quoted + L": " + why);
    }
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return {};
}

ReadableFile::ReadableFile(const std::wstring& name) : name_(name) {
  opened_ = openForReading(name, fd_, stat_);
}

ReadableFile::~ReadableFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::uint64_t ReadableFile::size() const { return fd_ >= 0 ? static_cast<std::uint64_t>(stat_.st_size) : 0; }

bool ReadableFile::readAt(std::uint64_t offset, std::uint8_t* out, std::size_t count) {
  if (fd_ < 0) return false;
  while (count > 0) {
    const ssize_t n = ::pread(fd_, out, count, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::wstring why = n < 0 ? systemError() : L"the file became shorter while it was read";
      failure_ = ioFailure(DrawingFileError::kCannotOpen, L"cannot read \"" + name_ + L"\": " + why);
      return false;
    }
    out += n;
    offset += static_cast<std::uint64_t>(n);
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

namespace {

// The file's state now against the one it had when opened: its bytes (size
// and time of change), and with `links` also its other changes (renamed,
// linked, replaced).
bool statAsOpened(int fd, const struct stat& opened, bool links) {
  struct stat now {};
  const bool bytes = fd >= 0 && ::fstat(fd, &now) == 0 && now.st_size == opened.st_size &&
                     now.st_mtim.tv_sec == opened.st_mtim.tv_sec && now.st_mtim.tv_nsec == opened.st_mtim.tv_nsec;
  return bytes && (!links || (now.st_ctim.tv_sec == opened.st_ctim.tv_sec && now.st_ctim.tv_nsec == opened.st_ctim.tv_nsec));
}

}  // namespace

bool ReadableFile::sameBytes() const { return statAsOpened(fd_, stat_, false); }

bool ReadableFile::unchanged() {
  const bool same = statAsOpened(fd_, stat_, true);
  if (!same)
    failure_ = ioFailure(DrawingFileError::kCannotOpen,
                         L"cannot read \"" + name_ + L"\": the file was changed while it was read");
  return same;
}

}  // namespace vlt::host

using vlt::host::DrawingFileResult;

namespace {

Acad::ErrorStatus remember(DrawingFileResult result) {
  return vlt::host::rememberDrawingFileResult(std::move(result)).status;
}

// A reader's failure names the file it read (the readers see only bytes).
DrawingFileResult naming(const std::wstring& name, DrawingFileResult result) {
  if (!result.ok()) result.message = L"\"" + name + L"\": " + result.message;
  return result;
}

}  // namespace

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, const void*) {
  if (fileName == nullptr || *fileName == 0) return Acad::eInvalidInput;
  const std::wstring name(fileName);
  vlt::host::fireBeginSave(this, fileName);
  std::vector<std::uint8_t> bytes;
  DrawingFileResult result = vlt::host::writeDrawing(*this, bytes);
  if (result.ok()) result = vlt::host::writeFileAtomically(name, bytes);
  if (!result.ok()) {
    vlt::host::fireAbortSave(this);
    return remember(result);
  }
  setFilename(name);
  vlt::host::fireSaveComplete(this, fileName);
  return remember(result);
}

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int, bool, const wchar_t*) {
  if (fileName == nullptr || *fileName == 0) return Acad::eInvalidInput;
  const std::wstring name(fileName);
  DrawingFileResult result = vlt::host::readDrawingFile(*this, name);
  if (!result.ok()) return remember(result);
  setFilename(name);
  setOriginalFileName(name);
  vlt::host::fireDwgFileOpened(this, fileName);
  vlt::host::fireInitialDwgFileOpenComplete(this);
  vlt::host::sendLoadDwgMessageFor(*this);
  // What the modules did as the drawing opened is part of the drawing its
  // file's graphics stand for.
  if (impl().keptGraphics != nullptr) impl().keptGraphics->stamp(*this);
  return remember(result);
}

Acad::ErrorStatus AcDbDatabase::dxfOut(const ACHAR* fileName, int, AcDb::AcDbDwgVersion version, bool) {
  if (fileName == nullptr || *fileName == 0) return Acad::eInvalidInput;
  vlt::host::fireBeginDxfOut(this);
  std::string text;
  DrawingFileResult result = vlt::host::writeDxf(*this, text, version);
  if (result.ok())
    result = vlt::host::writeFileAtomically(
        fileName, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  if (!result.ok()) {
    vlt::host::fireAbortDxfOut(this);
    return remember(result);
  }
  vlt::host::fireDxfOutComplete(this);
  return remember(result);
}

Acad::ErrorStatus AcDbDatabase::dxfIn(const ACHAR* fileName, const ACHAR*) {
  return vlt::host::dxfInWith(*this, fileName, {});
}

Acad::ErrorStatus vlt::host::dxfInWith(AcDbDatabase& db, const ACHAR* fileName, const DxfReadOptions& options) {
  if (fileName == nullptr || *fileName == 0) return Acad::eInvalidInput;
  vlt::host::fireBeginDxfIn(&db);
  vlt::host::FileBytes bytes;
  DrawingFileResult result = vlt::host::readWholeFile(fileName, bytes);
  if (result.ok())
    result = naming(fileName, vlt::host::readDxf(
                                  db, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                  [&](std::size_t upTo) { bytes.release(upTo); }, options));
  if (!result.ok()) {
    if (result.status == Acad::eReadFailed) result.status = Acad::eDxfReadFailed;
    vlt::host::fireAbortDxfIn(&db);
    return remember(result);
  }
  vlt::host::fireDxfInComplete(&db);
  vlt::host::sendLoadDwgMessageFor(db);
  return remember(result);
}
