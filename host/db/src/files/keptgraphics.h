#pragma once
// The graphics of custom entities as the drawing file they were read from
// holds them. Drawing every custom entity again is most of a save; a save of
// a drawing in which nothing changed since it was opened writes the graphics
// the file holds instead. Only where they lie is kept (the file stays open,
// so that a save that replaces it leaves the old file's bytes readable), not
// the graphics: an opened drawing holds no more memory for them than a few
// numbers per entity.
#include <cstdint>
#include <memory>
#include <vector>

class AcDbDatabase;
class AcDbObject;

namespace vlt::host {

class ReadableFile;

class KeptGraphics {
 public:
  explicit KeptGraphics(std::shared_ptr<ReadableFile> file) : file_(std::move(file)) {}

  // The graphics of the entity `handle` lie at `offset` of the file, `length`
  // bytes, packed to `unpackedSize` bytes (0: as they are). In any order.
  void add(std::uint64_t handle, std::uint64_t offset, std::uint32_t length, std::uint64_t unpackedSize);
  bool empty() const { return places_.empty(); }
  // Takes the drawing as it is now for the one the graphics stand for: its
  // changes so far and its header (done once it is open).
  void stamp(AcDbDatabase& db);
  // Whether the graphics still stand for the drawing: nothing in it was
  // added, changed or erased since it was stamped, its header is the same,
  // and the file was not written in place.
  bool standFor(AcDbDatabase& db);
  // The entity's graphics as the file holds them (`unpackedSize` as add
  // gave it); false when none are kept for it or the file cannot give them.
  bool graphicsOf(std::uint64_t handle, std::vector<std::uint8_t>& graphics, std::uint64_t& unpackedSize);

 private:
  struct Place {
    std::uint64_t handle = 0;
    std::uint64_t offset = 0;
    std::uint64_t unpackedSize = 0;
    std::uint32_t length = 0;
  };
  std::shared_ptr<ReadableFile> file_;
  std::vector<Place> places_;
  bool sorted_ = true;
  std::uint64_t changes_ = 0;
  std::vector<std::uint8_t> header_;
};

// The graphics a save writes for custom entities: those their file holds
// while they stand for the drawing (looked at once, as the save begins),
// else what the entities draw.
class SavedGraphics {
 public:
  explicit SavedGraphics(AcDbDatabase& db);
  // As a drawing file holds them: packed when `unpackedSize` is not 0.
  std::vector<std::uint8_t> stored(AcDbObject* obj, std::uint64_t& unpackedSize);
  // Unpacked.
  std::vector<std::uint8_t> plain(AcDbObject* obj);

 private:
  AcDbDatabase& db_;
  std::shared_ptr<KeptGraphics> kept_;
};

// The header section of a drawing as a save writes it.
std::vector<std::uint8_t> headerBytes(AcDbDatabase& db);

}  // namespace vlt::host
