// The segment registry: the creators of the segment kinds by class id,
// filled while the module loads ("arc", then "line") and never emptied.
#include "report.h"
#include "vltloads/segments.h"

namespace vlt::seg {

// Defined before the kinds' registrators below, which use it while the
// module loads.
std::shared_ptr<SegmentRegistry> SegmentRegistry::instance_;

const Registrator<ArcSegment> ArcSegment::ms_registrator;
const Registrator<LineSegment> LineSegment::ms_registrator;

SegmentRegistry& SegmentRegistry::instance() {
  if (!instance_) instance_ = std::make_shared<SegmentRegistry>();
  VLT_ASSERT_MSG(instance_.get(), "Failed to create segment registry!");
  return *instance_;
}

void SegmentRegistry::reg(const std::wstring& id, SegmentCreator creator) {
  VLT_ASSERT(!id.empty());
  if (id.empty()) return;
  VLT_ASSERT(creator)(id);
  creatorMap_[id] = creator;
}

void SegmentRegistry::unreg(const std::wstring& id) {
  VLT_ASSERT(!id.empty());
  if (id.empty()) return;
  const auto it = creatorMap_.find(id);
  VLT_ASSERT_MSG(it != creatorMap_.end(), "Could not find creator id!")(id);
  if (it != creatorMap_.end()) creatorMap_.erase(it);
}

std::unique_ptr<ISegment> SegmentRegistry::create(const std::wstring& id) const {
  VLT_ASSERT(!id.empty());
  if (id.empty()) return nullptr;
  const auto it = creatorMap_.find(id);
  VLT_ASSERT_MSG(it != creatorMap_.end(), "Could not find creator id!")(id);
  if (it == creatorMap_.end()) return nullptr;
  const SegmentCreator fn = it->second;
  VLT_ASSERT_MSG(fn, "nil creator")(id);
  if (fn == nullptr) return nullptr;
  std::unique_ptr<ISegment> seg = fn();
  VLT_ASSERT_MSG(seg, "failed to create segment")(id);
  return seg;
}

std::unique_ptr<ISegment> createSegment(const std::wstring& id) {
  std::unique_ptr<ISegment> seg = SegmentRegistry::instance().create(id);
  VLT_ASSERT(seg)(id);
  return seg;
}

}  // namespace vlt::seg
