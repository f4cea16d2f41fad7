// Drawing files and pictures written whole or not at all.
#include "core/filereplace.h"
#include "db/drawingfile.h"

namespace vlt::host {

// Turns the outcome of replaceFileWhole into a drawing file result. Bytes already in memory take
// the same path as produced ones, put as a single piece.
DrawingFileResult writeFileAtomically(const std::wstring& name, std::span<const std::uint8_t> bytes) {
  return writeFileAtomically(name, [bytes](const FilePieceWriter& put) { return put(bytes); });
}

DrawingFileResult writeFileAtomically(const std::wstring& name,
                                      const std::function<bool(const FilePieceWriter& put)>& produce,
                                      FileSync sync) {
  DrawingFileResult result;
  result.message = replaceFileWhole(name, produce, sync);
  // An empty message means success; status and error then keep their defaults.
  if (!result.message.empty()) {
    result.status = Acad::eWriteFailed;
    result.error = DrawingFileError::kCannotWrite;
  }
  return result;
}

}  // namespace vlt::host
