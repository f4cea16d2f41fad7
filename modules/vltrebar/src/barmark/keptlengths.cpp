// Bar mark lengths kept while what they are made from stands.
#include "barmark/keptlengths.h"

#include "db/dbchanges.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"

#include <bit>
#include <unordered_map>

namespace vlt::rebar {
namespace {

struct LengthKey {
  std::uint64_t database = 0;
  const void* id = nullptr;  // the bar mark's id (its stub)
  int flags = 0;
  bool operator==(const LengthKey&) const = default;
};

struct LengthKeyHash {
  std::size_t operator()(const LengthKey& k) const {
    return std::hash<const void*>()(k.id) ^ (std::hash<std::uint64_t>()(k.database) << 1) ^
           static_cast<std::size_t>(k.flags);
  }
};

struct KeptLength {
  KeptLengthLook::Source source;
  double length = 0.0;
};

// Bounded: past that many bar marks and ways the lengths are made again.
constexpr std::size_t kKeptLengths = 8192;

std::unordered_map<LengthKey, KeptLength, LengthKeyHash>& keptLengths() {
  thread_local std::unordered_map<LengthKey, KeptLength, LengthKeyHash> kept;
  return kept;
}

std::size_t& lengthsMade() {
  thread_local std::size_t made = 0;
  return made;
}

KeptLengthLook::Source sourceOf(const VLT_CBarMark& mark) {
  KeptLengthLook::Source source;
  source.mark = &mark;
  source.changes = DrawingChanges::of(mark.database());
  if (const VLT_CRcBMView* main = mark.getBMOrig()) {
    source.scale = std::bit_cast<std::uint64_t>(main->getScaleFactor());
    source.nm = std::bit_cast<std::uint64_t>(main->getNmCorrect());
  }
  return source;
}

LengthKey keyOf(const VLT_CBarMark& mark, int flags) {
  return LengthKey{vlt::db::databaseSerial(mark.database()),
                   static_cast<const void*>(static_cast<AcDbStub*>(mark.objectId())), flags};
}

}  // namespace

KeptLengthLook::KeptLengthLook(const VLT_CBarMark& mark, int flags) : m_mark(mark), m_flags(flags) {
  m_keepable = mark.database() != nullptr && !mark.objectId().isNull();
  if (m_keepable) m_source = sourceOf(mark);
}

const double* KeptLengthLook::kept() const {
  if (!m_keepable) {
    ++lengthsMade();
    return nullptr;
  }
  const auto& kept = keptLengths();
  if (auto it = kept.find(keyOf(m_mark, m_flags)); it != kept.end() && it->second.source == m_source)
    return &it->second.length;
  ++lengthsMade();
  return nullptr;
}

void KeptLengthLook::keep(double length) const {
  // A change meanwhile (or an object open for write, whose every look at
  // the counts is one) keeps nothing.
  if (!m_keepable || !(sourceOf(m_mark) == m_source)) return;
  auto& kept = keptLengths();
  if (kept.size() >= kKeptLengths) kept.clear();
  kept.insert_or_assign(keyOf(m_mark, m_flags), KeptLength{m_source, length});
}

std::size_t barLengthsMade() { return lengthsMade(); }

}  // namespace vlt::rebar
