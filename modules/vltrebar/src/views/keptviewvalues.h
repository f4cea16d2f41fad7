#pragma once
// Values a view makes from itself and its drawing, kept per view between
// draws while nothing they are made from changes: the view object, every
// object of its drawing and of the working drawing, the reinforcement
// parameters and the view's scale factors (which drawing sets for a
// while); one value per view, kind and context (what else the caller's
// value is made from, such as the other object it is made with). A view
// outside a drawing, or one whose drawing has an object open for write
// (every look at the counts is then a change), keeps nothing.
#include "classes/drawingchanges.h"
#include "db/dbchanges.h"
#include "vltrebar/viewobject.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace vlt::rebar::viewdraw {

// What a kept value was made from besides the drawing's objects.
struct KeptViewSource {
  const VLT_CViewObject* view = nullptr;
  DrawingChanges changes;
  std::uint64_t scale = 0;
  std::uint64_t nm = 0;

  static KeptViewSource of(const VLT_CViewObject& view, const AcDbDatabase* db) {
    KeptViewSource source;
    source.view = &view;
    source.changes = DrawingChanges::of(db);
    source.scale = std::bit_cast<std::uint64_t>(view.getScaleFactor());
    source.nm = std::bit_cast<std::uint64_t>(view.getNmCorrect());
    return source;
  }
  bool operator==(const KeptViewSource&) const = default;
};

// How many values of one kind are kept: one for each view of a large
// drawing (some thousands of them); past that, those kept stay taken and
// the others are made at each draw, the memory held bounded (a kilobyte or
// so a value).
inline constexpr std::size_t kKeptPerKind = std::size_t{1} << 14;

// While one lives on its thread, kept values are neither taken nor kept:
// each is made afresh (to compare a kept value with a fresh one).
class KeepNothing {
 public:
  KeepNothing() { ++depth(); }
  ~KeepNothing() { --depth(); }
  KeepNothing(const KeepNothing&) = delete;
  KeepNothing& operator=(const KeepNothing&) = delete;
  static bool active() { return depth() > 0; }

 private:
  static int& depth() {
    thread_local int d = 0;
    return d;
  }
};

// The kept values of one kind of thing, per view, `kind` and `context`
// (what else the value is made from), at most `bound` of them. Once that
// many are kept, the values no look can take any more (made before a
// change of their drawing, or of another drawing) make room; while none
// can go, a new value is made for its caller alone and the kept ones stay,
// so that views drawn in turn past the bound leave those kept taken.
template <class Value>
class KeptViewValues {
 public:
  explicit KeptViewValues(std::size_t bound) : m_bound(bound) {}

  // How many values are kept.
  std::size_t size() const { return m_kept.size(); }

  // The value of `kind` for `view` in `context`: the one kept, else filled
  // in afresh by make(Value&) and kept unless anything changed meanwhile.
  // It stays valid until the next call on this object.
  template <class Make>
  const Value& get(const VLT_CViewObject& view, int kind, std::uint64_t context, Make&& make) {
    return get(view, kind, context, make, [](const Value&) { return true; });
  }
  // The same, the kept value taken only where holds(value) says it is the
  // one asked for (made from what the caller hands in besides the view).
  template <class Make, class Holds>
  const Value& get(const VLT_CViewObject& view, int kind, std::uint64_t context, Make&& make, Holds&& holds) {
    const AcDbDatabase* db = view.database();
    const AcDbObjectId id = view.objectId();
    if (db == nullptr || id.isNull() || KeepNothing::active()) {
      auto value = std::make_unique<Value>();
      make(*value);
      return unkept(std::move(value));
    }
    const Key key{vlt::db::databaseSerial(db), static_cast<const void*>(static_cast<AcDbStub*>(id)), kind, context};
    const KeptViewSource before = KeptViewSource::of(view, db);
    if (auto it = m_kept.find(key); it != m_kept.end() && it->second.source == before && holds(*it->second.value))
      return *it->second.value;
    // Made only when none kept is taken (a value may be a whole polyline).
    auto value = std::make_unique<Value>();
    make(*value);
    if (!(KeptViewSource::of(view, db) == before)) return unkept(std::move(value));
    if (m_kept.size() >= m_bound && m_kept.find(key) == m_kept.end() && !makeRoom(key.database, before.changes))
      return unkept(std::move(value));
    Entry& entry = m_kept[key];
    entry.source = before;
    entry.value = std::move(value);
    return *entry.value;
  }

 private:
  struct Key {
    std::uint64_t database = 0;
    const void* id = nullptr;  // the view's id (its stub)
    int kind = 0;
    std::uint64_t context = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.id) ^ (std::hash<std::uint64_t>()(k.database) << 1) ^
             (std::hash<std::uint64_t>()(k.context) << 2) ^ static_cast<std::size_t>(k.kind);
    }
  };
  struct Entry {
    KeptViewSource source;
    std::unique_ptr<Value> value;
  };

  const Value& unkept(std::unique_ptr<Value> value) {
    m_unkept = std::move(value);
    return *m_unkept;
  }

  // Drops what a look at the drawing `database`, whose changes are now
  // `changes`, cannot take: its values made under other counts (before a
  // change, its counts only rising, or while another drawing was the
  // working one) and those of other drawings. False when that leaves no room. The kept
  // values are looked through once per state of the drawing (a drawing of
  // more views than the bound makes the rest afresh without a search each).
  bool makeRoom(std::uint64_t database, const DrawingChanges& changes) {
    if (m_searched && m_searchedDatabase == database && m_searchedChanges == changes) return false;
    m_searched = true;
    m_searchedDatabase = database;
    m_searchedChanges = changes;
    std::erase_if(m_kept, [&](const auto& kept) {
      return kept.first.database != database || !(kept.second.source.changes == changes);
    });
    return m_kept.size() < m_bound;
  }

  std::unordered_map<Key, Entry, KeyHash> m_kept;
  std::unique_ptr<Value> m_unkept;  // the last value that could not be kept
  std::size_t m_bound;
  // The state of the drawing when the kept values were last looked through.
  bool m_searched = false;
  std::uint64_t m_searchedDatabase = 0;
  DrawingChanges m_searchedChanges;
};

}  // namespace vlt::rebar::viewdraw
