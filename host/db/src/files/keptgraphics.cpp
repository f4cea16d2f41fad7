// The graphics of custom entities kept where their file holds them (see
// keptgraphics.h).
#include "files/keptgraphics.h"

#include <algorithm>

#include "database/dbinternal.h"
#include "files/drawingfile_internal.h"
#include "files/drawingrecord.h"

namespace vlt::host {

// Lets a save reuse graphics from the opened file instead of drawing them again. Places are added
// first, then stamp sorts them and records the change count and header that standFor later
// compares. SavedGraphics makes that check once, in its constructor, and afterwards falls back to
// drawing for each entity whose bytes cannot be had.
void KeptGraphics::add(std::uint64_t handle, std::uint64_t offset, std::uint32_t length, std::uint64_t unpackedSize) {
  if (!places_.empty() && places_.back().handle >= handle) sorted_ = false;
  places_.push_back({handle, offset, unpackedSize, length});
}

void KeptGraphics::stamp(AcDbDatabase& db) {
  if (!sorted_) {
    std::sort(places_.begin(), places_.end(), [](const Place& a, const Place& b) { return a.handle < b.handle; });
    sorted_ = true;
  }
  changes_ = db.impl().changes;
  header_ = headerBytes(db);
}

bool KeptGraphics::standFor(AcDbDatabase& db) {
  // Places added out of order since the last stamp fail here, as graphicsOf searches by halves.
  // The header comes last because it has to be built anew for the comparison.
  return sorted_ && db.impl().changes == changes_ && file_->sameBytes() && headerBytes(db) == header_;
}

bool KeptGraphics::graphicsOf(std::uint64_t handle, std::vector<std::uint8_t>& graphics, std::uint64_t& unpackedSize) {
  const auto found = std::lower_bound(places_.begin(), places_.end(), handle,
                                      [](const Place& p, std::uint64_t h) { return p.handle < h; });
  if (found == places_.end() || found->handle != handle) return false;
  graphics.resize(found->length);
  if (!file_->readAt(found->offset, graphics.data(), graphics.size())) {
    // A failed read may have filled part of the buffer.
    graphics.clear();
    return false;
  }
  unpackedSize = found->unpackedSize;
  return true;
}

SavedGraphics::SavedGraphics(AcDbDatabase& db) : db_(db), kept_(db.impl().keptGraphics) {
  if (kept_ != nullptr && (db.saveproxygraphics() == 0 || !kept_->standFor(db))) {
    // Dropped from the database too, so later saves do not find these places again.
    db.impl().keptGraphics.reset();
    kept_.reset();
  }
}

std::vector<std::uint8_t> SavedGraphics::stored(AcDbObject* obj, std::uint64_t& unpackedSize) {
  unpackedSize = 0;
  std::vector<std::uint8_t> graphics;
  if (kept_ != nullptr && kept_->graphicsOf(obj->objectId().handle().value(), graphics, unpackedSize))
    return graphics;
  // Drawn graphics are not packed, so unpackedSize stays 0 here.
  return customEntityGraphics(obj, db_);
}

std::vector<std::uint8_t> SavedGraphics::plain(AcDbObject* obj) {
  std::uint64_t unpackedSize = 0;
  std::vector<std::uint8_t> graphics = stored(obj, unpackedSize);
  if (unpackedSize == 0) return graphics;
  RecordFrame frame;
  frame.graphics = graphics;
  frame.graphicsSize = unpackedSize;
  std::vector<std::uint8_t> unpacked;
  // Kept graphics that do not unpack are drawn again.
  if (!unpackGraphics(frame, unpacked)) return customEntityGraphics(obj, db_);
  return unpacked;
}

}  // namespace vlt::host
