// Drawing files on disk: AcDbDatabase::saveAs, readDwgFile, dxfOut, dxfIn.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/textcodec.h"
#include "db/dbdatabase.h"
#include "db/drawingfile.h"
#include "files/drawingfile_internal.h"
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

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

// The whole file; the reading stops at the file's size, which bounds it.
DrawingFileResult readWholeFile(const std::wstring& name, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::ifstream in(pathOf(name), std::ios::binary);
  if (!in) return ioFailure(DrawingFileError::kCannotOpen, L"cannot open \"" + name + L"\"");
  std::error_code ec;
  const auto size = std::filesystem::file_size(pathOf(name), ec);
  if (ec) return ioFailure(DrawingFileError::kCannotOpen, L"cannot read \"" + name + L"\"");
  bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (static_cast<std::size_t>(in.gcount()) != bytes.size())
    return ioFailure(DrawingFileError::kCannotOpen, L"cannot read \"" + name + L"\"");
  return {};
}

DrawingFileResult writeFileAtomically(const std::wstring& name, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target = pathOf(name);
  std::filesystem::path temp = target;
  std::random_device random;
  temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return ioFailure(DrawingFileError::kCannotWrite, L"cannot write beside \"" + name + L"\": " + systemError());
  const bool written = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  const std::wstring reason = written ? L"" : systemError();
  if (::close(fd) != 0 || !written) {
    ::unlink(temp.c_str());
    return ioFailure(DrawingFileError::kCannotWrite, L"cannot write \"" + name + L"\": " + reason);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const std::wstring why = systemError();
    ::unlink(temp.c_str());
    return ioFailure(DrawingFileError::kCannotWrite, L"cannot replace \"" + name + L"\": " + why);
  }
  return {};
}

}  // namespace vlt::host

using vlt::host::DrawingFileResult;

namespace {

Acad::ErrorStatus remember(DrawingFileResult result) {
  return vlt::host::rememberDrawingFileResult(std::move(result)).status;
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
  std::vector<std::uint8_t> bytes;
  DrawingFileResult result = vlt::host::readWholeFile(name, bytes);
  if (result.ok()) result = vlt::host::readDrawing(*this, bytes);
  if (!result.ok()) return remember(result);
  setFilename(name);
  setOriginalFileName(name);
  vlt::host::fireDwgFileOpened(this, fileName);
  vlt::host::fireInitialDwgFileOpenComplete(this);
  vlt::host::sendLoadDwgMessage();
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
  if (fileName == nullptr || *fileName == 0) return Acad::eInvalidInput;
  vlt::host::fireBeginDxfIn(this);
  std::vector<std::uint8_t> bytes;
  DrawingFileResult result = vlt::host::readWholeFile(fileName, bytes);
  if (result.ok())
    result = vlt::host::readDxf(*this, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!result.ok()) {
    if (result.status == Acad::eReadFailed) result.status = Acad::eDxfReadFailed;
    vlt::host::fireAbortDxfIn(this);
    return remember(result);
  }
  vlt::host::fireDxfInComplete(this);
  return remember(result);
}
