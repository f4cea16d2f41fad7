#pragma once
// Shared by the drawing-file sources.
#include "db/drawingfile.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class AcDbObject;
class AcRxClass;

namespace vlt::host {

// Stores the outcome for lastDrawingFileResult() and returns it.
const DrawingFileResult& rememberDrawingFileResult(DrawingFileResult result);

// The last handle: a drawing that holds it has no room for new objects and
// its handle seed would wrap, so the readers refuse it.
inline bool isLastHandle(std::uint64_t handle) { return handle == ~std::uint64_t{0}; }

// The bytes of a whole file, in a buffer that is not filled before the file
// is read into it. A reader that goes through the bytes once may hand back
// the part it has read (`release`), so that a drawing being read does not
// hold both its file and its objects in memory; the released bytes are gone.
class FileBytes {
 public:
  FileBytes() = default;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes() { clear(); }

  void allocate(std::size_t size);
  void clear();
  std::uint8_t* data() { return data_; }
  std::size_t size() const { return size_; }
  std::span<const std::uint8_t> span() const { return {data_, size_}; }
  // Gives back the whole pages of the first `upTo` bytes.
  void release(std::size_t upTo);

 private:
  std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;  // bytes mapped for the buffer (0: from the heap)
  std::size_t released_ = 0;
};

// Told how far a reader has read its bytes, for FileBytes::release.
using ReadProgress = std::function<void(std::size_t upTo)>;

// A regular, non-empty file opened for reading (`opened` tells why not),
// read piece by piece at the offsets asked for; closed when it goes.
class ReadableFile {
 public:
  explicit ReadableFile(const std::wstring& name);
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;
  ~ReadableFile();

  const DrawingFileResult& opened() const { return opened_; }
  const std::wstring& name() const { return name_; }
  std::uint64_t size() const;
  // The `count` bytes at `offset`; false when the file cannot give them
  // (`failure` tells why: the system's reason, or a file become shorter).
  bool readAt(std::uint64_t offset, std::uint8_t* out, std::size_t count);
  // Whether the file's size and times of change are still those it had
  // when opened; false (with `failure`) when it was written meanwhile.
  bool unchanged();
  // Whether the bytes are still those it had when opened, by its size and
  // time of change (the file may have been renamed or replaced meanwhile:
  // the bytes it held stay readable through it).
  bool sameBytes() const;
  const DrawingFileResult& failure() const { return failure_; }

 private:
  std::wstring name_;
  int fd_ = -1;
  struct stat stat_ {};
  DrawingFileResult opened_;
  DrawingFileResult failure_;
};

// Reads a binary drawing file into an empty database, a window of the file
// at a time (never the whole file in memory); failures name the file.
DrawingFileResult readDrawingFile(AcDbDatabase& db, const std::wstring& name);

// readDxf, telling how far it has read.
DrawingFileResult readDxf(AcDbDatabase& db, std::string_view text, const ReadProgress& progress,
                          const DxfReadOptions& options = {});

// Reads a whole file into bytes.
DrawingFileResult readWholeFile(const std::wstring& name, FileBytes& bytes);

// The proxy graphics a proxy entity keeps; null for other objects.
const std::vector<std::uint8_t>* proxyGraphicsOf(const AcDbObject* obj);

// Custom entities (of a class that is not the host's own: registered by a
// module or under an application name) keep what they draw for a drawing
// opened without their class, when the database saves proxy graphics.
// Empty for other objects and when no display is loaded to record them.
std::vector<std::uint8_t> customEntityGraphics(AcDbObject* obj, AcDbDatabase& db);
// Whether a class is not the host's own (registered by a module or under an
// application name): a record of it the class cannot read is kept in a
// proxy, as a record of a class not loaded is.
bool isCustomClass(const AcRxClass* cls);
// Whether entities of a class keep such graphics (a writer may ask once per
// class and then call customEntityGraphics only for those).
bool isCustomEntityClass(const AcRxClass* cls);

// Hands the applications of a file's classes (each once, in their order,
// empty names left out) to this thread's hook, if any.
void announceClassApplications(const std::vector<std::wstring>& apps);

}  // namespace vlt::host
