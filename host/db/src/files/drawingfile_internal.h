#pragma once
// Shared by the drawing-file sources.
#include "db/drawingfile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class AcDbObject;

namespace vlt::host {

// Stores the outcome for lastDrawingFileResult() and returns it.
const DrawingFileResult& rememberDrawingFileResult(DrawingFileResult result);

// The last handle: a drawing that holds it has no room for new objects and
// its handle seed would wrap, so the readers refuse it.
inline bool isLastHandle(std::uint64_t handle) { return handle == ~std::uint64_t{0}; }

// The bytes of a whole file, in a buffer that is not filled before the file
// is read into it.
class FileBytes {
 public:
  void allocate(std::size_t size) {
    data_ = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    size_ = size;
  }
  void clear() {
    data_.reset();
    size_ = 0;
  }
  std::uint8_t* data() { return data_.get(); }
  std::size_t size() const { return size_; }
  std::span<const std::uint8_t> span() const { return {data_.get(), size_}; }

 private:
  std::unique_ptr<std::uint8_t[]> data_;
  std::size_t size_ = 0;
};

// Reads a whole file into bytes.
DrawingFileResult readWholeFile(const std::wstring& name, FileBytes& bytes);

// The proxy graphics a proxy entity keeps; null for other objects.
const std::vector<std::uint8_t>* proxyGraphicsOf(const AcDbObject* obj);

// Custom entities (of a class that is not the host's own: registered by a
// module or under an application name) keep what they draw for a drawing
// opened without their class, when the database saves proxy graphics.
// Empty for other objects and when no display is loaded to record them.
std::vector<std::uint8_t> customEntityGraphics(AcDbObject* obj, AcDbDatabase& db);

}  // namespace vlt::host
