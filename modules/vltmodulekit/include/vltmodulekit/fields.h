#pragma once
// The fields of a record or of a part of one, in record order: plain
// members, nested parts, counted and uncounted lists, steps of a class's
// own. Record<T> (record.h) is the fields of a class with its subclass
// marker, version and end word; a struct filed inside records describes
// its fields once in a static member
//
//   static void describe(vlt::kit::Fields<LoadPoint>& f) {
//     f.field(L"value", &LoadPoint::m_value, Item::Double, {40, Item::Double});
//     f.field(L"position", &LoadPoint::m_position, Item::Point3d, {10, Item::Point3d});
//   }
//
// and is filed in place by `part` or as the elements of `list`/`sequence`.
//
// Fields filed through item streams (itemstream.h: archives, plug-ins) are
// `field(name, member, item)`, without a DXF group; `key(name)` gives such a
// field its key/value form too (plugin.h).
#include "db/fieldlisting.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"
#include "vltmodulekit/itemstream.h"
#include "vltmodulekit/positionaldxf.h"

#include <algorithm>
#include <climits>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <set>
#include <utility>
#include <vector>


namespace vlt::kit {

// Audit: the reference an id member holds, named `name`, taking objects of
// `takes` (null: any); the entry mends the member (a step of a class's own
// gives its references through this, see Fields::custom).
template <class M>
  requires std::is_base_of_v<AcDbObjectId, M>
void addReference(std::vector<vlt::host::FieldReference>& out, std::wstring name, M& member, bool owns = false,
                  AcRxClass* (*takes)() = nullptr) {
  vlt::host::FieldReference r;
  r.field = std::move(name);
  r.id = member;
  r.owns = owns;
  r.takes = takes;
  r.set = [&member](const AcDbObjectId& id) { member = M(id); };
  out.push_back(std::move(r));
}

// One listed field: its name and its value as text.
struct ListedField {
  std::wstring name;
  std::wstring value;
};

// Reads the next DXF group, which must have `code`; otherwise the group is
// pushed back, the filer's error set (eInvalidDxfCode, "nError: expected
// group code %d", for the version "nError: expected object version group
// code %d") and false returned.
// `message`, when given, is the record's own text (formatted with the code).
bool expectGroup(AcDbDxfFiler& filer, resbuf& item, int code, bool isVersion = false,
                 const wchar_t* message = nullptr);
// Marks a group that holds no value of the kind its field needs: the filer
// fails with eInvalidInput.
void refuseGroup(AcDbDxfFiler& filer, int code);
// Reads the next group, which must have `code` and hold a value of the
// member's kind (items.h): the member takes it. Otherwise the filer fails as
// expectGroup and refuseGroup say, the member is unchanged and false returned.
template <class M>
bool takeGroup(AcDbDxfFiler& filer, int code, M& member) {
  resbuf item{};
  if (!expectGroup(filer, item, code)) return false;
  if (takeDxf(filer, item, member)) return true;
  refuseGroup(filer, code);
  return false;
}

// How a DXF record is read.
enum class DxfForm {
  Checked,     // each item under the code its writer gives, in record order
  ByPosition,  // each item the next group holding a value of its kind, whatever its code
  ByCode,      // groups to the end of the object, each taken by its code, others skipped
  DwgRecord,   // after the subclass marker and the version, the binary record's fields as a byte count
               // (91) and 310 chunks, then its references (92 count, one group each): read as in binary
};

// The status of a record this class cannot read (newer, or of a layout it
// does not know): the object stays a proxy.
inline constexpr Acad::ErrorStatus kNewerRecord = Acad::eMakeMeProxy;  // 301

// How a reader treats an end word (or a fixed word inside a part).
enum class EndCheck {
  Skip,     // read, not compared
  Report,   // compared; a mismatch is reported and reading goes on
  Compare,  // compared; a mismatch is reported and the reader answers 301
};

// The texts a reader reports a failed check of a record with, as the
// record's class states them: the condition and its note (either may be
// null: the module's hooks give their own).
struct Report {
  const char* condition = nullptr;
  const char* note = nullptr;
};

// A fixed word: after a record's fields (Record::endWord) or at its place
// in a part (Fields::word).
struct EndWord {
  std::uint32_t value = 0;
  Item item = Item::UInt32;  // Int32 or UInt32
  EndCheck check = EndCheck::Skip;
  bool binaryOnly = false;
  int since = 0;  // in records from this version on
  int code = 90;  // its DXF group
  // DXF: the word stands before the groups of the dxfAfter() fields (the
  // groups later writers added after a record's end), and a word that
  // differs is reported there although the binary word is only read.
  bool dxfBeforeLater = false;
  bool dxfReports = false;
  Report report{};  // a word that differs is reported with these texts

  // The same word, a mismatch reported with the record's own texts.
  EndWord reported(Report texts) const {
    EndWord word = *this;
    word.report = texts;
    return word;
  }
};

// Whether a word read matches `word` (always for Skip); a mismatch is
// reported through the module's hooks.
bool wordMatches(const EndWord& word, std::uint32_t read);

// Whether `count` items of at least `bytes` bytes each may still follow in
// the binary filer (true for filers that cannot tell).
bool mayHold(const AcDbDwgFiler& filer, std::uint64_t count, std::uint64_t bytes);
// The least number of bytes a binary item of `item` takes (fixed layout).
std::uint64_t leastBytes(Item item);

// What a binary reader of a record knows while it reads.
struct DwgRead {
  AcDbDwgFiler& filer;
  int version = 0;
  bool lenient = false;  // a failed read keeps its member and every failure is reported
};

// DXF records end at the first group that fails, lenient or not.

// What a DXF reader of a record knows while it reads.
struct DxfRead {
  AcDbDxfFiler& filer;
  int version = 0;
  DxfForm form = DxfForm::Checked;
  bool lenient = false;
  bool olderLayout = false;  // the record is read by the class's own reader
  const wchar_t* expected = nullptr;  // the record's text for a missing group (expectGroup's unless set)
  const PositionalRules* rules = nullptr;  // by position: the record's rules (PositionalDxfReader's)

  // The next group of a value under `code`: in the checked form it must
  // have that code (else the filer fails as expectGroup says); by position
  // any group that can be read.
  bool next(resbuf& item, int code) const;
  // The group just read holds no value of its field's kind: checked, the
  // filer fails with eInvalidInput; by position with eInvalidDxfCode.
  void refuse(int code) const;
  // Whether the next group has `code` (false at the end of the object).
  bool nextHas(int code) const;
};

// A step of a class's own at its place among the fields (a legacy form, a
// list, a DXF form that differs from the binary one). Each part may be empty:
// nothing is filed in that form. dxfIn answers false to end the read with
// the filer's status.
template <class T>
struct Step {
  std::function<void(const T&, AcDbDwgFiler&)> dwgOut;
  std::function<void(T&, AcDbDwgFiler&, int version)> dwgIn;
  std::function<void(const T&, AcDbDxfFiler&)> dxfOut;
  std::function<bool(T&, AcDbDxfFiler&, int version)> dxfIn;
  std::function<std::wstring(const T&)> text;
  // Through item streams and key/value stores (plug-ins): false from itemIn
  // ends the read.
  std::function<void(const T&, ItemWriter&)> itemOut;
  std::function<bool(T&, ItemReader&, int version)> itemIn;
  std::function<void(const T&, KeyWriter&)> keyOut;
  std::function<void(T&, const KeyReader&)> keyIn;
};

// A step of a class's own as one object with the directions it files (and,
// optionally, its text in listings): dwgOut/dwgIn, dxfOut/dxfIn,
// itemOut/itemIn (item streams), keyOut/keyIn (key/value stores), as Step's
// members take them. Nothing is filed in a direction it lacks: a step object
// with the directions of one format only is filed in that format only.
namespace detail {
template <class S, class T>
concept DwgOutStep = requires(const S& s, const T& c, AcDbDwgFiler& f) { s.dwgOut(c, f); };
template <class S, class T>
concept DwgInStep = requires(const S& s, T& m, AcDbDwgFiler& f, int v) { s.dwgIn(m, f, v); };
template <class S, class T>
concept DxfOutStep = requires(const S& s, const T& c, AcDbDxfFiler& f) { s.dxfOut(c, f); };
template <class S, class T>
concept DxfInStep = requires(const S& s, T& m, AcDbDxfFiler& f, int v) {
  { s.dxfIn(m, f, v) } -> std::convertible_to<bool>;
};
template <class S, class T>
concept ItemOutStep = requires(const S& s, const T& c, ItemWriter& out) { s.itemOut(c, out); };
template <class S, class T>
concept ItemInStep = requires(const S& s, T& m, ItemReader& in, int v) {
  { s.itemIn(m, in, v) } -> std::convertible_to<bool>;
};
template <class S, class T>
concept KeyOutStep = requires(const S& s, const T& c, KeyWriter& out) { s.keyOut(c, out); };
template <class S, class T>
concept KeyInStep = requires(const S& s, T& m, const KeyReader& in) { s.keyIn(m, in); };
}  // namespace detail
template <class S, class T>
concept StepObject = detail::DwgOutStep<S, T> || detail::DwgInStep<S, T> || detail::DxfOutStep<S, T> ||
                     detail::DxfInStep<S, T> || detail::ItemOutStep<S, T> || detail::ItemInStep<S, T> ||
                     detail::KeyOutStep<S, T> || detail::KeyInStep<S, T>;

// A block of bytes filed whole (vlt::Blob): its bytes, its size and a
// reset to a size of zero bytes.
template <class M>
concept ByteBlock = requires(M m, const M& c, std::uint32_t n) {
  { c.size() } -> std::convertible_to<std::uint64_t>;
  { c.data() };
  m.reset(n);
  { *m.data() } -> std::convertible_to<std::uint8_t>;
};

template <class T>
struct Field {
  enum class Role { Field, Base, Version, Layout };
  std::wstring name;
  Role role = Role::Field;
  int since = 0;             // the version from which the record holds it (0: every record, even one of a
                             // version below 0)
  bool dxfAfter = false;     // DXF holds it after the listed groups
  bool dxfOptional = false;  // its DXF group may be absent (the member keeps its value)
  bool repeats = false;      // read by code: takes every group of its code
  int code = -1;             // its (first) DXF group code, -1 for none
  std::uint64_t bytes = 0;   // the least its binary form takes
  std::function<void(const T&, AcDbDwgFiler&)> dwgOut;
  std::function<bool(T&, DwgRead&)> dwgIn;  // false ends the read
  std::function<void(const T&, AcDbDxfFiler&)> dxfOut;
  std::function<bool(T&, DxfRead&)> dxfIn;  // false ends the read
  // Read by code: takes `item`, a group of its code just read.
  std::function<bool(T&, DxfRead&, const resbuf& item)> dxfTake;
  std::function<std::vector<ListedField>(const T&)> listed;
  std::function<void(T&)> clear;            // read by code: empties a repeating list first
  std::function<void(T&)> older;            // a reader of an older record sets this
  std::function<bool(const T&)> check;      // audit: false when the value is not sound
  // Audit: the references the field holds (an id, or those of a part or of a
  // list's elements), each named after `name`; `takes` and `mayBeItself`
  // (FieldOptions) apply to every one of them.
  std::function<void(T&, std::vector<vlt::host::FieldReference>&, const std::wstring& name)> references;
  AcRxClass* (*takes)() = nullptr;  // the class a reference field takes (null: any)
  bool mayBeItself = false;         // a reference to the object itself may be meant
  bool whole = false;               // the value itself (a list's element): named as its element
  bool reportsItself = false;       // a failure its reader or writer leaves was reported by it
  // A part's version written from the object (Fields::versionOf): the
  // version the fields after it are written for.
  std::function<int(const T&)> writesVersion;
  // Through item streams (false from itemIn ends the read) and key/value
  // stores under `key`.
  std::function<void(const T&, ItemWriter&)> itemOut;
  std::function<bool(T&, ItemReader&, int version)> itemIn;
  std::string key;
  std::function<void(const T&, KeyWriter&)> keyOut;
  std::function<void(T&, const KeyReader&)> keyIn;
};

template <class T>
class Fields;

// The description of a struct E filed inside records, from E::describe.
template <class E>
concept DescribedPart = requires(Fields<E>& f) { E::describe(f); };

template <class E>
const Fields<E>& partOf();

namespace detail {
// A list member: std::vector, the host's AcArray (whose elements are
// appended and cleared by its own names) or an ordered set (a reader inserts
// each element; one read twice stands once).
template <class L>
concept ListMember = requires(L& l, const L& c, typename L::value_type e) {
  { c.size() } -> std::convertible_to<std::size_t>;
  c.begin();
  c.end();
};
template <class L>
void clearList(L& list) {
  if constexpr (requires { list.clear(); }) {
    // Clearing an empty list does nothing, and boost's deque offsets the
    // null block map of a list that never held an element when it is
    // cleared: an empty list is left alone.
    if (list.begin() != list.end()) list.clear();
  } else {
    list.removeAll();
  }
}
template <class L, class E>
void appendTo(L& list, E&& element) {
  if constexpr (requires { list.push_back(std::forward<E>(element)); }) {
    list.push_back(std::forward<E>(element));
  } else if constexpr (requires { list.insert(std::forward<E>(element)); }) {
    list.insert(std::forward<E>(element));
  } else {
    list.append(std::forward<E>(element));
  }
}
}  // namespace detail

// The counted list's count: its binary item and DXF group.
struct Count {
  Item item = Item::Int32;
  Group dxf{90, Item::Int32};
};

// The kinds of the elements of a list of parts of several kinds
// (Fields::kindList): each element is filed as its kind's class id (a text)
// and then its kind's fields, each kind a described part derived from E. C
// holds the elements: `clear`, `add` and `each` reach them (a vector of
// unique or shared pointers to E when left unset). A reader makes each
// element by `make` from its class id; a class id of no kind and a count
// beyond the data fail the read with `refused`.
template <class C, class E>
struct Kinds {
  std::function<std::unique_ptr<E>(const std::wstring& id)> make;
  std::function<std::wstring(const E&)> idOf;
  std::function<void(C&)> clear = [](C& c) {
    if constexpr (requires { c.clear(); }) c.clear();
  };
  std::function<void(C&, std::unique_ptr<E>)> add = [](C& c, std::unique_ptr<E> e) {
    if constexpr (requires { c.emplace_back(std::move(e)); }) c.emplace_back(std::move(e));
  };
  std::function<void(const C&, const std::function<void(const E&)>&)> each =
      [](const C& c, const std::function<void(const E&)>& fn) {
        if constexpr (requires { c.begin(); c.end(); }) {
          for (const auto& e : c) {
            if (e) fn(*e);
          }
        }
      };
  Acad::ErrorStatus refused = Acad::eInvalidInput;
  Group id{1, Item::String};  // the class id's DXF group
  Report unknown{};           // a class id that names no kind is reported with these texts

  // The elements of kind K are filed by K's description.
  template <class K>
    requires std::derived_from<K, E> && DescribedPart<K>
  Kinds& kind() {
    Kind k;
    k.is = [](const E& e) { return typeid(e) == typeid(K); };
    k.dwgOut = [](const E& e, AcDbDwgFiler& f) { partOf<K>().writeDwg(static_cast<const K&>(e), f); };
    k.dwgIn = [](E& e, DwgRead& in) { return partOf<K>().readDwg(static_cast<K&>(e), in); };
    k.dxfOut = [](const E& e, AcDbDxfFiler& f) { partOf<K>().writeDxf(static_cast<const K&>(e), f); };
    k.dxfIn = [](E& e, DxfRead& in) { return partOf<K>().readDxf(static_cast<K&>(e), in, nullptr); };
    k.bytes = partOf<K>().leastBytes();
    kinds_.push_back(std::move(k));
    return *this;
  }

  struct Kind {
    std::function<bool(const E&)> is;
    std::function<void(const E&, AcDbDwgFiler&)> dwgOut;
    std::function<bool(E&, DwgRead&)> dwgIn;
    std::function<void(const E&, AcDbDxfFiler&)> dxfOut;
    std::function<bool(E&, DxfRead&)> dxfIn;
    std::uint64_t bytes = 0;
  };
  const Kind* kindOf(const E& e) const {
    for (const Kind& k : kinds_) {
      if (k.is(e)) return &k;
    }
    return nullptr;
  }
  // The least bytes an element takes: its class id and its smallest kind.
  std::uint64_t leastBytes() const {
    std::uint64_t least = 0;
    for (std::size_t i = 0; i < kinds_.size(); ++i) least = i == 0 ? kinds_[i].bytes : std::min(least, kinds_[i].bytes);
    return kit::leastBytes(Item::String) + least;
  }

 private:
  std::vector<Kind> kinds_;
};

// The options of the field just added.
template <class T, class M>
class FieldOptions {
 public:
  FieldOptions(Fields<T>& fields, std::size_t index, std::function<M&(T&)> ref)
      : fields_(fields), index_(index), ref_(std::move(ref)) {}

  // Filed from `version` on; readers of older records set `olderValue`.
  FieldOptions& since(int version, M olderValue) {
    Field<T>& f = field();
    f.since = version;
    f.older = [ref = ref_, olderValue](T& object) { ref(object) = olderValue; };
    return *this;
  }
  // Filed from `version` on; readers of older records set what `older`
  // answers for the object (a value derived from its other members).
  FieldOptions& sinceDerived(int version, std::function<M(const T&)> older) {
    Field<T>& f = field();
    f.since = version;
    f.older = [ref = ref_, older = std::move(older)](T& object) { ref(object) = older(object); };
    return *this;
  }
  // Filed from `version` on; readers of older records keep the member.
  FieldOptions& since(int version) {
    Field<T>& f = field();
    f.since = version;
    f.older = nullptr;
    return *this;
  }
  // Records older than `version` hold the field in another binary form,
  // read by `read`.
  FieldOptions& olderDwg(int version, std::function<void(T&, AcDbDwgFiler&, int)> read) {
    Field<T>& f = field();
    auto current = std::move(f.dwgIn);
    f.dwgIn = [version, read = std::move(read), current](T& object, DwgRead& in) {
      if (in.version < version) {
        read(object, in.filer, in.version);
        return true;
      }
      return current(object, in);
    };
    return *this;
  }
  // Filed in the DXF record only.
  FieldOptions& dxfOnly() {
    Field<T>& f = field();
    f.dwgOut = nullptr;
    f.dwgIn = nullptr;
    f.bytes = 0;
    return *this;
  }
  // DXF writes the field after the listed groups of the record (a field its
  // DXF form did not hold at first).
  FieldOptions& dxfAfter() {
    field().dxfAfter = true;
    return *this;
  }
  // Filed in the binary record only (its DXF form has no group for it, or
  // holds it elsewhere).
  FieldOptions& binaryOnly() {
    Field<T>& f = field();
    f.dxfOut = nullptr;
    f.dxfIn = nullptr;
    f.dxfTake = nullptr;
    f.code = -1;
    return *this;
  }
  // A failure inside the field (a part's own fields) was reported there:
  // not reported again at the field.
  FieldOptions& reportsItself() {
    field().reportsItself = true;
    return *this;
  }
  // Not listed: the field is listed at its place in the other format (a
  // step the two formats file at different places).
  FieldOptions& unlisted() {
    field().listed = nullptr;
    return *this;
  }
  // Its DXF group may be absent (DXF written before the field was added):
  // the member then keeps its value.
  FieldOptions& optional() {
    field().dxfOptional = true;
    return *this;
  }
  // Records older than `version` hold the field in another item form, read
  // by `read`.
  FieldOptions& olderItems(int version, std::function<void(T&, ItemReader&, int)> read) {
    Field<T>& f = field();
    auto current = std::move(f.itemIn);
    f.itemIn = [version, read = std::move(read), current](T& object, ItemReader& in, int stored) {
      if (stored < version) {
        read(object, in, stored);
        return true;
      }
      return current(object, in, stored);
    };
    return *this;
  }
  // The key/value form: the value under `key`, as the member's type; a
  // reader of a store without it (or with a value of another type) sets the
  // member's empty value.
  FieldOptions& key(const char* key) {
    Field<T>& f = field();
    f.key = key;
    f.keyOut = [ref = ref_, k = std::string(key)](const T& o, KeyWriter& keys) {
      keys.set(k, boost::any(ref(const_cast<T&>(o))));
    };
    f.keyIn = [ref = ref_, k = std::string(key)](T& o, const KeyReader& keys) {
      const boost::any stored = keys.get(k);
      const M* value = boost::any_cast<M>(&stored);
      ref(o) = value != nullptr ? *value : M{};
    };
    return *this;
  }
  // The same with the value stored as the number of item `as` (a member
  // kept unsigned and stored as an int).
  FieldOptions& key(const char* key, Item as)
    requires detail::kIsNumber<M>
  {
    Field<T>& f = field();
    f.key = key;
    f.keyOut = [ref = ref_, k = std::string(key), as](const T& o, KeyWriter& keys) {
      detail::withNumberItem(as, [&](auto kind) { keys.set(k, boost::any(detail::numberAs<decltype(kind)>(ref(const_cast<T&>(o))))); });
    };
    f.keyIn = [ref = ref_, k = std::string(key), as](T& o, const KeyReader& keys) {
      const boost::any stored = keys.get(k);
      detail::withNumberItem(as, [&](auto kind) {
        const auto* value = boost::any_cast<decltype(kind)>(&stored);
        detail::setNumber(ref(o), value != nullptr ? static_cast<std::int64_t>(*value) : 0);
      });
    };
    return *this;
  }
  // Audit: a reference field (or a part or list holding references) names
  // objects of class C (or derived from it); a reference to an object of
  // another class is damage.
  template <class C>
  FieldOptions& takes() {
    field().takes = &C::desc;
    return *this;
  }
  // Audit: a reference to the object itself may be meant (otherwise, as for
  // every reference field, it is damage).
  FieldOptions& mayBeItself() {
    field().mayBeItself = true;
    return *this;
  }
  // Audit: `sound` tells whether a value is sound.
  // A value read at or above `limit` is reported (recordCheck, with the
  // value and the limit) and kept.
  FieldOptions& reportsFrom(M limit, Report report) {
    Field<T>& f = field();
    auto told = [ref = ref_, limit, report](T& object) {
      const M& value = ref(object);
      if (value >= limit && moduleHooks().recordCheck != nullptr)
        moduleHooks().recordCheck(report.condition, report.note, static_cast<std::int64_t>(value),
                                  static_cast<std::int64_t>(limit));
    };
    if (f.dwgIn) {
      f.dwgIn = [in = std::move(f.dwgIn), told](T& object, DwgRead& r) {
        const bool go = in(object, r);
        if (r.filer.filerStatus() == Acad::eOk) told(object);
        return go;
      };
    }
    if (f.dxfIn) {
      f.dxfIn = [in = std::move(f.dxfIn), told](T& object, DxfRead& r) {
        const bool go = in(object, r);
        if (go) told(object);
        return go;
      };
    }
    if (f.dxfTake) {
      f.dxfTake = [in = std::move(f.dxfTake), told](T& object, DxfRead& r, const resbuf& item) {
        const bool go = in(object, r, item);
        if (go) told(object);
        return go;
      };
    }
    return *this;
  }

  FieldOptions& check(std::function<bool(const M&)> sound) {
    field().check = [ref = ref_, sound = std::move(sound)](const T& object) {
      return sound(ref(const_cast<T&>(object)));
    };
    return *this;
  }

 private:
  Field<T>& field() { return fields_.fields_[index_]; }
  Fields<T>& fields_;
  std::size_t index_;
  std::function<M&(T&)> ref_;
};

template <class T>
class Fields {
 public:
  // A member filed as one binary item and one DXF group.
  template <class M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> field(const wchar_t* name, M C::*member, Item item, Group dxf) {
    return value<M>(name, [member](T& o) -> M& { return o.*member; }, item, dxf);
  }
  // A value reached through `ref` (a member of a member, a field the base
  // class lends): ref(T&) answers the member.
  template <class Ref>
    requires std::invocable<Ref, T&> && std::is_lvalue_reference_v<std::invoke_result_t<Ref, T&>>
  auto field(const wchar_t* name, Ref ref, Item item, Group dxf) {
    using M = std::remove_reference_t<std::invoke_result_t<Ref, T&>>;
    return value<M>(name, std::move(ref), item, dxf);
  }
  // A member filed as one item of an item stream (no DXF form).
  template <class M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> field(const wchar_t* name, M C::*member, Item item) {
    return itemValue<M>(name, [member](T& o) -> M& { return o.*member; }, item);
  }
  // The value itself (the elements of a list of plain values).
  FieldOptions<T, T> self(const wchar_t* name, Item item, Group dxf) {
    auto options = value<T>(name, [](T& o) -> T& { return o; }, item, dxf);
    fields_.back().whole = true;
    return options;
  }

  // A value the class gives and takes through a getter and a setter (a
  // text it converts): filed as one item and one group; a reader hands a
  // value it read whole to `set`.
  template <class M>
  Fields& property(const wchar_t* name, std::function<M(const T&)> get, std::function<void(T&, const M&)> set,
                   Item item, Group dxf) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.bytes = kit::leastBytes(item);
    f.dwgOut = [get, item](const T& o, AcDbDwgFiler& filer) { kit::writeDwg(filer, item, get(o)); };
    f.dwgIn = [set, item](T& o, DwgRead& in) {
      M read{};
      kit::readDwg(in.filer, item, read);
      if (in.filer.filerStatus() == Acad::eOk) set(o, read);
      return true;
    };
    f.dxfOut = [get, dxf](const T& o, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, get(o)); };
    f.dxfIn = [set, dxf](T& o, DxfRead& in) {
      M read{};
      if (!readDxfValue(in, dxf, read)) return false;
      set(o, read);
      return true;
    };
    f.dxfTake = [set, dxf](T& o, DxfRead& in, const resbuf& item) {
      M read{};
      if (!takeDxfValue(in, item, dxf.code, read, dxf.item)) return false;
      set(o, read);
      return true;
    };
    f.listed = [get, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, listingTextOf(get(o))}};
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  // A member of a described struct, its fields filed in place.
  template <DescribedPart E, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, E> part(const wchar_t* name, E C::*member) {
    Field<T> f;
    f.name = name;
    const Fields<E>* sub = &partOf<E>();
    f.code = sub->firstCode();
    f.bytes = sub->leastBytes();
    f.dwgOut = [member, sub](const T& o, AcDbDwgFiler& filer) { sub->writeDwg(o.*member, filer); };
    f.dwgIn = [member, sub](T& o, DwgRead& in) { return sub->readDwg(o.*member, in); };
    f.dxfOut = [member, sub](const T& o, AcDbDxfFiler& filer) { sub->writeDxf(o.*member, filer); };
    f.dxfIn = [member, sub](T& o, DxfRead& in) { return sub->readDxf(o.*member, in, nullptr); };
    f.dxfTake = [member, sub](T& o, DxfRead& in, const resbuf& item) { return sub->readDxfChecked(o.*member, in, &item); };
    f.listed = [member, sub, prefix = std::wstring(name)](const T& o) { return sub->listFields(o.*member, prefix); };
    f.references = [member, sub](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& n) {
      sub->referencesOf(o.*member, out, n);
    };
    // Through item streams (plug-in records) and key/value stores: the
    // part's own fields in place.
    f.itemOut = [member, sub](const T& o, ItemWriter& out) { sub->writeItems(o.*member, out); };
    f.itemIn = [member, sub](T& o, ItemReader& in, int version) { return sub->readItems(o.*member, in, version); };
    f.keyOut = [member, sub](const T& o, KeyWriter& out) { sub->writeKeys(o.*member, out); };
    f.keyIn = [member, sub](T& o, const KeyReader& in) { sub->readKeys(o.*member, in); };
    fields_.push_back(std::move(f));
    return options(member);
  }

  // A counted list: the count item, then each element's fields. A reader
  // replaces the list; a count below 0 or beyond the data left fails the
  // filer with eInvalidInput and ends the record with the list empty.
  // Read by code, the count's group opens the elements, read in order.
  template <DescribedPart E, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, std::vector<E>> list(const wchar_t* name, std::vector<E> C::*member, Count count) {
    addList<E>(name, member, count, &partOf<E>());
    return options(member);
  }
  // A counted list of plain values, each one item and one group (a
  // std::vector or the host's AcArray).
  template <detail::ListMember L, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, L> list(const wchar_t* name, L C::*member, Count count, Item item, Group dxf) {
    using E = typename L::value_type;
    addList<E>(name, member, count, valuesOf<E>(item, dxf));
    return options(member);
  }
  // An uncounted list in DXF: each element opens with its first field's
  // group (a reader takes elements while the next group has that code; read
  // by code, each group of it opens one element, its other fields read in
  // order). The binary form is counted by `count`.
  template <DescribedPart E, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, std::vector<E>> sequence(const wchar_t* name, std::vector<E> C::*member, Count count = {}) {
    addSequence<E>(name, member, count, &partOf<E>());
    return options(member);
  }
  // A list of plain values, each one group of `dxf.code` in DXF (read by
  // code, each group of it adds a value) and counted by `count` in binary.
  template <detail::ListMember L, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, L> sequence(const wchar_t* name, L C::*member, Count count, Item item, Group dxf) {
    using E = typename L::value_type;
    addSequence<E>(name, member, count, valuesOf<E>(item, dxf));
    return options(member);
  }

  // A counted list of any sequence container of described parts (a deque).
  template <class S, class C = T>
    requires std::same_as<C, T> && DescribedPart<typename S::value_type> &&
             (!std::same_as<S, std::vector<typename S::value_type>>)
  FieldOptions<T, S> list(const wchar_t* name, S C::*member, Count count) {
    addList<typename S::value_type>(name, member, count, &partOf<typename S::value_type>());
    return options(member);
  }

  // A counted list of parts of several kinds (Kinds): the count, then each
  // element's class id and its kind's fields. Read by code, the count's
  // group opens the elements, read in order.
  template <class Ref, class C, class E>
    requires std::invocable<Ref, T&>
  Fields& kindList(const wchar_t* name, Ref ref, Count count, Kinds<C, E> kinds) {
    addKindList(name, std::function<C&(T&)>(std::move(ref)), count, std::make_shared<const Kinds<C, E>>(std::move(kinds)));
    return *this;
  }
  template <class C, class E, class O = T>
    requires std::same_as<O, T>
  Fields& kindList(const wchar_t* name, C O::*member, Count count, Kinds<C, E> kinds) {
    return kindList(name, [member](T& o) -> C& { return o.*member; }, count, std::move(kinds));
  }

  // A block of bytes (ByteBlock): its size as `count`, then its bytes (none
  // for an empty block); in DXF the size under count.dxf and the bytes in
  // groups of `chunk` (310) of at most 127 bytes. A size beyond the data
  // left fails the filer with eInvalidInput.
  template <ByteBlock M, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, M> block(const wchar_t* name, M C::*member, Count count, int chunk = 310) {
    addBlock<M>(name, [member](T& o) -> M& { return o.*member; }, count, chunk);
    return options(member);
  }

  // A member object of the host's (a polyline held by value, a member of T
  // or of a base of T) filed at its place through its own four filers, its
  // base parts included; a status
  // its filer answers is left in the filer. Listed by `text` when given.
  template <class M, class C = T>
    requires std::derived_from<T, C> && requires(M& m, const M& c, AcDbDwgFiler* d, AcDbDxfFiler* x) {
      c.dwgOutFields(d);
      m.dwgInFields(d);
      c.dxfOutFields(x);
      m.dxfInFields(x);
    }
  FieldOptions<T, M> object(const wchar_t* name, M C::*member,
                            std::type_identity_t<std::function<std::wstring(const M&)>> text = nullptr) {
    Field<T> f;
    f.name = name;
    f.dwgOut = [member](const T& o, AcDbDwgFiler& filer) { keep(filer, (o.*member).dwgOutFields(&filer)); };
    f.dwgIn = [member](T& o, DwgRead& in) {
      keep(in.filer, (o.*member).dwgInFields(&in.filer));
      return true;
    };
    f.dxfOut = [member](const T& o, AcDbDxfFiler& filer) { keep(filer, (o.*member).dxfOutFields(&filer)); };
    f.dxfIn = [member](T& o, DxfRead& in) {
      keep(in.filer, (o.*member).dxfInFields(&in.filer));
      return in.filer.filerStatus() == Acad::eOk;
    };
    if (text) {
      f.listed = [member, text, n = std::wstring(name)](const T& o) {
        return std::vector<ListedField>{{n, text(o.*member)}};
      };
    }
    fields_.push_back(std::move(f));
    return options(member);
  }

  // A part's own format version, at its place among the part's fields:
  // written as `current`; a reader of a stored version above it fails the
  // filer with 301 and ends the read, otherwise gives the version notice
  // under `appName` (when set). The fields after it are filed from their
  // version on by the stored version (since), inside the part only. A
  // stored version below `oldest` is refused as a newer one is.
  Fields& version(Item item, int current, Group dxf = {70, Item::Int16}, const wchar_t* appName = nullptr,
                  int oldest = INT_MIN) {
    Field<T> f;
    f.name = L"version";
    f.code = dxf.code;
    f.bytes = kit::leastBytes(item);
    f.dwgOut = [item, current](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, item, current); };
    f.dwgIn = [item, current, appName, oldest](T&, DwgRead& in) {
      std::int64_t stored = 0;
      kit::readDwg(in.filer, item, stored);
      if (in.filer.filerStatus() != Acad::eOk) return false;
      return partVersion(in.filer, stored, current, oldest, appName, in.version);
    };
    f.dxfOut = [dxf, current](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, current); };
    auto takeVersion = [dxf, current, appName, oldest](DxfRead& in, const resbuf& item) {
      std::int64_t stored = 0;
      if (!take(in, item, dxf.item, stored)) {
        in.refuse(dxf.code);
        return false;
      }
      return partVersion(in.filer, stored, current, oldest, appName, in.version);
    };
    takesGroup(f, dxf.code, takeVersion);
    fields_.push_back(std::move(f));
    return *this;
  }

  // The version as the object holds it (a record whose objects keep the
  // version they were made or read at: the association graph's link
  // action, 2 or 3 with flags): written from `member`, and the fields after
  // it only from their version on; a reader keeps the stored version in
  // `member` as soon as it is read (a refused newer one too) and refuses one
  // above `current` as version() does.
  template <class M, class C = T>
    requires std::same_as<C, T>
  Fields& versionOf(M C::*member, Item item, int current, Group dxf = {70, Item::Int16}) {
    version(item, current, dxf);
    Field<T>& f = fields_.back();
    f.writesVersion = [member](const T& o) { return static_cast<int>(o.*member); };
    f.dwgOut = [member, item](const T& o, AcDbDwgFiler& filer) {
      kit::writeDwg(filer, item, static_cast<int>(o.*member));
    };
    f.dwgIn = [member, item, current](T& o, DwgRead& in) {
      std::int64_t stored = 0;
      kit::readDwg(in.filer, item, stored);
      if (in.filer.filerStatus() != Acad::eOk) return false;
      o.*member = static_cast<M>(stored);
      return partVersion(in.filer, stored, current, INT_MIN, nullptr, in.version);
    };
    f.dxfOut = [member, dxf](const T& o, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, static_cast<int>(o.*member)); };
    auto takeVersion = [member, dxf, current](T& o, DxfRead& in, const resbuf& item) {
      std::int64_t stored = 0;
      if (!take(in, item, dxf.item, stored)) {
        in.refuse(dxf.code);
        return false;
      }
      o.*member = static_cast<M>(stored);
      return partVersion(in.filer, stored, current, INT_MIN, nullptr, in.version);
    };
    f.dxfIn = [code = dxf.code, takeVersion](T& o, DxfRead& in) {
      resbuf item{};
      return in.next(item, code) && takeVersion(o, in, item);
    };
    f.dxfTake = takeVersion;
    return *this;
  }

  // A fixed word at its place (a part's end marker): written as `word.value`,
  // read and treated by `word.check` (Compare: a mismatch fails the filer
  // with 301 and ends the read); DXF under word.code unless binaryOnly.
  Fields& word(const wchar_t* name, EndWord word) {
    Field<T> f;
    f.name = name;
    f.since = word.since;
    f.code = word.binaryOnly ? -1 : word.code;
    f.bytes = kit::leastBytes(word.item);
    f.dwgOut = [word](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, word.item, word.value); };
    f.dwgIn = [word](T&, DwgRead& in) {
      std::int64_t read = 0;
      kit::readDwg(in.filer, word.item, read);
      if (in.filer.filerStatus() != Acad::eOk) return true;
      return wordRead(in.filer, word, read);
    };
    if (!word.binaryOnly) {
      f.dxfOut = [word](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, {word.code, word.item}, word.value); };
      auto takeWord = [word](DxfRead& in, const resbuf& item) {
        std::int64_t read = 0;
        if (!takePositional(in.filer, item, word.item, read)) {
          in.refuse(word.code);
          return false;
        }
        return wordRead(in.filer, word, read);
      };
      takesGroup(f, word.code, takeWord);
      // By position under the record's rules: the word as their reader
      // takes its item, or read past whatever its kind.
      f.dxfIn = [word, unruled = std::move(f.dxfIn)](T& o, DxfRead& in) {
        if (in.rules == nullptr) return unruled(o, in);
        PositionalDxfReader reader(in.filer, *in.rules);
        if (word.check == EndCheck::Skip && in.rules->wordsOfAnyKind) return reader.skip();
        std::int64_t read = 0;
        return reader.value(word.item, read) && wordRead(in.filer, word, read);
      };
    }
    fields_.push_back(std::move(f));
    return *this;
  }

  // An item records from version `since` up to `before` held and later
  // ones dropped: read over in them (binary: a number or a text of `item`; DXF: the
  // next group of `dxf`, by position any group, under the record's rules
  // as their reader skips one), never written nor listed.
  Fields& dropped(const wchar_t* name, Item item, Group dxf, int before, int since = 0) {
    Field<T> f;
    f.name = name;
    f.since = since;
    f.code = dxf.code;
    f.bytes = kit::leastBytes(item);
    f.dwgIn = [item, before](T&, DwgRead& in) {
      if (in.version >= before) return true;
      if (item == Item::String) {
        std::wstring read;
        kit::readDwg(in.filer, item, read);
      } else {
        std::int64_t read = 0;
        kit::readDwg(in.filer, item, read);
      }
      return true;
    };
    f.dxfIn = [dxf, before](T&, DxfRead& in) {
      if (in.version >= before) return true;
      if (in.rules != nullptr) return PositionalDxfReader(in.filer, *in.rules).skip();
      resbuf group{};
      return in.next(group, dxf.code);
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  // A fixed text at its place (a part's class id): written as `text`; a
  // reader of another text reports it through the module's hooks, fails
  // the filer with 301 and ends the read.
  Fields& mark(const wchar_t* name, std::wstring text, Group dxf = {1, Item::String}) {
    return mark(name, std::move(text), Report{}, dxf);
  }
  // ... another text reported with the record's own texts.
  Fields& mark(const wchar_t* name, std::wstring text, Report report, Group dxf = {1, Item::String}) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.bytes = kit::leastBytes(Item::String);
    f.dwgOut = [text](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, Item::String, text); };
    f.dwgIn = [text, report](T&, DwgRead& in) {
      std::wstring read;
      kit::readDwg(in.filer, Item::String, read);
      if (in.filer.filerStatus() != Acad::eOk) return true;
      return markRead(in.filer, text, read, report);
    };
    f.dxfOut = [text, dxf](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, text); };
    auto takeMark = [text, dxf, report](DxfRead& in, const resbuf& item) {
      std::wstring read;
      if (!takeDxf(in.filer, item, read)) {
        in.refuse(dxf.code);
        return false;
      }
      return markRead(in.filer, text, read, report);
    };
    takesGroup(f, dxf.code, takeMark);
    fields_.push_back(std::move(f));
    return *this;
  }

  // The part reports through `hooks` in place of the module's while its
  // fields are filed (a record whose class states texts of its own: a
  // failed call, a newer version, an end word that differs).
  Fields& reports(const Hooks& hooks) {
    reports_ = std::make_shared<const Hooks>(hooks);
    return *this;
  }

  // The record of T's base class B at its place, filed by B's own binary
  // filers (qualified: B's, not T's override); a status B's reader answers
  // ends the read, left in the filer and not reported again (B reports its
  // own failures). Binary only; not listed.
  template <class B>
    requires std::derived_from<T, B> && (!std::same_as<T, B>) && requires(T& m, const T& c, AcDbDwgFiler* d) {
      c.B::dwgOutFields(d);
      m.B::dwgInFields(d);
    }
  Fields& base(const wchar_t* name) {
    Field<T> f;
    f.name = name;
    f.reportsItself = true;
    f.dwgOut = [](const T& o, AcDbDwgFiler& filer) { keep(filer, o.B::dwgOutFields(&filer)); };
    f.dwgIn = [](T& o, DwgRead& in) {
      const Acad::ErrorStatus es = o.B::dwgInFields(&in.filer);
      keep(in.filer, es);
      return es == Acad::eOk;
    };
    fields_.push_back(std::move(f));
    return *this;
  }

  // An optional value (std::optional or boost::optional) behind a flag: the
  // flag as `flag` (true when it holds a value), then the value as `item`
  // when it does. A reader empties the member first and sets it from a
  // whole read; with `emptyIsNone` a text read empty leaves it empty. Not in
  // records read by code.
  template <class O, class C = T>
    requires std::same_as<C, T> && requires(O o) {
      typename O::value_type;
      { o.has_value() } -> std::convertible_to<bool>;
      o.reset();
    }
  FieldOptions<T, O> optionalValue(const wchar_t* name, O C::*member, Item flag, Item item, Group flagDxf, Group dxf,
                                   bool emptyIsNone = false) {
    using V = typename O::value_type;
    Field<T> f;
    f.name = name;
    f.code = flagDxf.code;
    f.bytes = kit::leastBytes(flag);
    auto keepRead = [member, emptyIsNone](T& o, V&& value) {
      if constexpr (requires { value.empty(); }) {
        if (emptyIsNone && value.empty()) return;
      }
      o.*member = std::move(value);
    };
    f.dwgOut = [member, flag, item](const T& o, AcDbDwgFiler& filer) {
      kit::writeDwg(filer, flag, (o.*member).has_value());
      if ((o.*member).has_value()) kit::writeDwg(filer, item, *(o.*member));
    };
    f.dwgIn = [member, flag, item, keepRead](T& o, DwgRead& in) {
      (o.*member).reset();
      bool held = false;
      kit::readDwg(in.filer, flag, held);
      if (in.filer.filerStatus() != Acad::eOk || !held) return true;
      V value{};
      kit::readDwg(in.filer, item, value);
      if (in.filer.filerStatus() == Acad::eOk) keepRead(o, std::move(value));
      return true;
    };
    f.dxfOut = [member, flagDxf, dxf](const T& o, AcDbDxfFiler& filer) {
      kit::writeDxf(filer, flagDxf, (o.*member).has_value());
      if ((o.*member).has_value()) kit::writeDxf(filer, dxf, *(o.*member));
    };
    f.dxfIn = [member, flagDxf, dxf, keepRead](T& o, DxfRead& in) {
      (o.*member).reset();
      bool held = false;
      if (!readDxfValue(in, flagDxf, held)) return false;
      if (!held) return true;
      V value{};
      if (!readDxfValue(in, dxf, value)) return false;
      keepRead(o, std::move(value));
      return true;
    };
    f.listed = [member, n = std::wstring(name)](const T& o) {
      const O& value = o.*member;
      return std::vector<ListedField>{{n, value.has_value() ? listingTextOf(*value) : std::wstring(L"(none)")}};
    };
    fields_.push_back(std::move(f));
    return options(member);
  }

  // A step of the class's own; from `since` on in the record; with
  // `dxfAfter`, DXF files it after the listed groups.
  Fields& custom(const wchar_t* name, Step<T> step, int since = 0, bool dxfAfter = false) {
    Field<T> f;
    f.name = name;
    f.since = since;
    f.dxfAfter = dxfAfter;
    f.dwgOut = std::move(step.dwgOut);
    if (step.dwgIn) {
      f.dwgIn = [in = std::move(step.dwgIn)](T& o, DwgRead& r) {
        in(o, r.filer, r.version);
        return true;
      };
    }
    f.dxfOut = std::move(step.dxfOut);
    if (step.dxfIn) f.dxfIn = [in = std::move(step.dxfIn)](T& o, DxfRead& r) { return in(o, r.filer, r.version); };
    f.itemOut = std::move(step.itemOut);
    f.itemIn = std::move(step.itemIn);
    f.keyOut = std::move(step.keyOut);
    f.keyIn = std::move(step.keyIn);
    if (step.text) {
      f.listed = [text = std::move(step.text), n = std::wstring(name)](const T& o) {
        return std::vector<ListedField>{{n, text(o)}};
      };
    }
    fields_.push_back(std::move(f));
    return *this;
  }
  // The same for a step object (StepObject): the directions it has; its
  // `text(const T&)`, when it has one, is its listing. binaryOnly() and
  // dxfOnly() file a step of both formats in one of them at this place.
  template <class S>
    requires StepObject<S, T>
  FieldOptions<T, T> custom(const wchar_t* name, S step, int since = 0, bool dxfAfter = false) {
    auto s = std::make_shared<const S>(std::move(step));
    Step<T> parts;
    if constexpr (detail::DwgOutStep<S, T>) parts.dwgOut = [s](const T& o, AcDbDwgFiler& f) { s->dwgOut(o, f); };
    if constexpr (detail::DwgInStep<S, T>) parts.dwgIn = [s](T& o, AcDbDwgFiler& f, int v) { s->dwgIn(o, f, v); };
    if constexpr (detail::DxfOutStep<S, T>) parts.dxfOut = [s](const T& o, AcDbDxfFiler& f) { s->dxfOut(o, f); };
    if constexpr (detail::DxfInStep<S, T>) {
      parts.dxfIn = [s](T& o, AcDbDxfFiler& f, int v) { return static_cast<bool>(s->dxfIn(o, f, v)); };
    }
    if constexpr (detail::ItemOutStep<S, T>) parts.itemOut = [s](const T& o, ItemWriter& out) { s->itemOut(o, out); };
    if constexpr (detail::ItemInStep<S, T>) {
      parts.itemIn = [s](T& o, ItemReader& in, int v) { return static_cast<bool>(s->itemIn(o, in, v)); };
    }
    if constexpr (detail::KeyOutStep<S, T>) parts.keyOut = [s](const T& o, KeyWriter& out) { s->keyOut(o, out); };
    if constexpr (detail::KeyInStep<S, T>) parts.keyIn = [s](T& o, const KeyReader& in) { s->keyIn(o, in); };
    if constexpr (requires(const T& o) { { s->text(o) } -> std::convertible_to<std::wstring>; }) {
      parts.text = [s](const T& o) { return std::wstring(s->text(o)); };
    }
    custom(name, std::move(parts), since, dxfAfter);
    Field<T>& f = fields_.back();
    // A binary reader that answers false ends the read.
    if constexpr (requires(T& m, AcDbDwgFiler& filer) { { s->dwgIn(m, filer, 0) } -> std::same_as<bool>; }) {
      f.dwgIn = [s](T& o, DwgRead& r) { return s->dwgIn(o, r.filer, r.version); };
    }
    // Read by code: a step with a `code` takes its group through its
    // `dxfTake(T&, AcDbDxfFiler&, const resbuf& item, int version)` (false,
    // the filer failing, ends the read).
    if constexpr (requires(T& m, AcDbDxfFiler& filer, const resbuf& item) {
                    { s->code } -> std::convertible_to<int>;
                    { s->dxfTake(m, filer, item, 0) } -> std::convertible_to<bool>;
                  }) {
      f.code = s->code;
      f.dxfTake = [s](T& o, DxfRead& r, const resbuf& item) {
        return static_cast<bool>(s->dxfTake(o, r.filer, item, r.version));
      };
      // One with `repeats` true takes every group of its code (a list the
      // step collects), not only its own occurrence.
      if constexpr (requires { { s->repeats } -> std::convertible_to<bool>; }) f.repeats = s->repeats;
      // Its `clear(T&)` empties what it collects before a read by code, so
      // that an object read again in place does not add to its list.
      if constexpr (requires(T& m) { s->clear(m); }) f.clear = [s](T& o) { s->clear(o); };
    }
    // A step that holds references: its `references(T&, out, name)` gives
    // them to the audit (addReference).
    if constexpr (requires(T& m, std::vector<vlt::host::FieldReference>& out, const std::wstring& n) {
                    s->references(m, out, n);
                  }) {
      f.references = [s](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& n) {
        s->references(o, out, n);
      };
    }
    // A step that lists several values: its `listed(const T&)`, one line each.
    if constexpr (requires(const T& o) { { s->listed(o) } -> std::convertible_to<std::vector<ListedField>>; }) {
      f.listed = [s](const T& o) { return std::vector<ListedField>(s->listed(o)); };
    }
    return FieldOptions<T, T>(*this, fields_.size() - 1, [](T& o) -> T& { return o; });
  }

  const std::vector<Field<T>>& fields() const { return fields_; }

  // ------------------------------------------------------------------
  // Filing the fields (the record's steps aside).

  void writeDwg(const T& object, AcDbDwgFiler& filer) const {
    const ReportsScope scope(reports_.get());
    FilerState state = FilerState::Unknown;
    int written = INT_MAX;  // the version written (versionOf), else every field
    for (const Field<T>& f : fields_) {
      if (f.role != Field<T>::Role::Field || (f.since > 0 && written < f.since)) continue;
      if (f.dwgOut) writeDwgField(f, object, filer, state);
      if (f.writesVersion) written = f.writesVersion(object);
    }
  }
  // What the filer is known to stand at before a field's write.
  enum class FilerState : std::uint8_t { Unknown, Ok, Failed };
  // `state`: as the previous field's write left the filer (Unknown when
  // something else filed since); the first failure is reported.
  void writeDwgField(const Field<T>& f, const T& object, AcDbDwgFiler& filer, FilerState& state) const {
    if (state == FilerState::Unknown)
      state = filer.filerStatus() == Acad::eOk ? FilerState::Ok : FilerState::Failed;
    f.dwgOut(object, filer);
    if (state == FilerState::Ok && !reported(filer, !f.reportsItself)) state = FilerState::Failed;
  }
  // False when the read ended early.
  bool readDwg(T& object, DwgRead& in) const {
    const ReportsScope scope(reports_.get());
    const int outer = in.version;
    bool go = true;
    bool ok = false;
    for (const Field<T>& f : fields_) {
      if (f.role != Field<T>::Role::Field) continue;
      if (!readDwgField(f, object, in, ok)) {
        go = false;
        break;
      }
    }
    in.version = outer;
    return go;
  }
  // `ok`: the filer is known to stand at eOk before the field (a read of
  // the previous field left it so); the field's read sets it for the next.
  bool readDwgField(const Field<T>& f, T& object, DwgRead& in, bool& ok) const {
    if (f.since > 0 && in.version < f.since) {
      if (f.older) f.older(object);
      return true;
    }
    if (!f.dwgIn) return true;
    const bool wasOk = ok || in.filer.filerStatus() == Acad::eOk;
    const bool go = f.dwgIn(object, in);
    ok = reported(in.filer, (wasOk || in.lenient) && !f.reportsItself);
    return go;
  }
  void writeDxf(const T& object, AcDbDxfFiler& filer) const {
    const ReportsScope scope(reports_.get());
    int written = INT_MAX;
    for (bool after : {false, true}) {
      for (const Field<T>& f : fields_) {
        if (f.role != Field<T>::Role::Field || f.dxfAfter != after || (f.since > 0 && written < f.since)) continue;
        if (f.dxfOut) f.dxfOut(object, filer);
        if (f.writesVersion) written = f.writesVersion(object);
      }
    }
  }
  // Reads the fields in order; with `first`, the group already read that
  // the first field takes. False when the read ended early.
  bool readDxf(T& object, DxfRead& in, const resbuf* first) const {
    const ReportsScope scope(reports_.get());
    const int outer = in.version;
    const bool go = readDxfFields(object, in, first);
    in.version = outer;
    return go;
  }
  bool readDxfFields(T& object, DxfRead& in, const resbuf* first) const {
    for (bool after : {false, true}) {
      for (const Field<T>& f : fields_) {
        if (f.role != Field<T>::Role::Field || f.dxfAfter != after) continue;
        if (first != nullptr) {
          const resbuf* item = first;
          first = nullptr;
          if (f.dxfTake && !f.dxfTake(object, in, *item)) return false;
          continue;
        }
        if (!readDxfField(f, object, in)) return false;
      }
    }
    return true;
  }
  // The same in the checked form whatever the record's form (a sub-record
  // read by code).
  bool readDxfChecked(T& object, DxfRead& in, const resbuf* first) const {
    DxfRead sub{in.filer, in.version, in.form == DxfForm::ByCode ? DxfForm::Checked : in.form, in.lenient, false,
                in.expected};
    return readDxf(object, sub, first);
  }
  bool readDxfField(const Field<T>& f, T& object, DxfRead& in) const {
    if (f.since > 0 && in.version < f.since) {
      if (f.older) f.older(object);
      return true;
    }
    if (!f.dxfIn) return true;
    if (f.dxfOptional && f.code >= 0 && !in.nextHas(f.code)) return true;
    return f.dxfIn(object, in);
  }

  // Through an item stream: the fields in order; a field from a later
  // version than `version` is set as older records leave it. False when the
  // read ended early.
  void writeItems(const T& object, ItemWriter& out) const {
    for (const Field<T>& f : fields_) {
      if (f.role == Field<T>::Role::Field && f.itemOut) f.itemOut(object, out);
    }
  }
  bool readItems(T& object, ItemReader& in, int version) const {
    for (const Field<T>& f : fields_) {
      if (f.role != Field<T>::Role::Field || (!f.itemIn && !f.itemOut)) continue;
      if (f.since > 0 && version < f.since) {
        if (f.older) f.older(object);
        continue;
      }
      if (f.itemIn && !f.itemIn(object, in, version)) return false;
    }
    return true;
  }
  // The key/value form: the fields and steps that have one.
  void writeKeys(const T& object, KeyWriter& out) const {
    for (const Field<T>& f : fields_) {
      if (f.keyOut) f.keyOut(object, out);
    }
  }
  void readKeys(T& object, const KeyReader& in) const {
    for (const Field<T>& f : fields_) {
      if (f.keyIn) f.keyIn(object, in);
    }
  }

  std::vector<ListedField> listFields(const T& object, const std::wstring& prefix = {}) const {
    std::vector<ListedField> out;
    for (const Field<T>& f : fields_) {
      if (!f.listed) continue;
      for (ListedField& l : f.listed(object)) {
        out.push_back({prefix.empty() ? std::move(l.name) : prefix + L" " + l.name, std::move(l.value)});
      }
    }
    return out;
  }

  // The references the fields hold, each named by its field (after
  // `prefix`: a part's or an element's name).
  void referencesOf(T& object, std::vector<vlt::host::FieldReference>& out, const std::wstring& prefix = {}) const {
    // A member described once per form (binary and DXF) is one reference:
    // what an earlier field gave under the same name and id is left out.
    std::set<std::pair<std::wstring, AcDbObjectId>> given;
    for (const Field<T>& f : fields_) {
      if (!f.references) continue;
      const std::size_t first = out.size();
      f.references(object, out, prefix.empty() ? f.name : f.whole ? prefix : prefix + L" " + f.name);
      for (std::size_t i = first; i < out.size(); ++i) {
        if (f.takes != nullptr && out[i].takes == nullptr) out[i].takes = f.takes;
        out[i].mayBeItself = out[i].mayBeItself || f.mayBeItself;
      }
      const auto fresh = out.begin() + static_cast<std::ptrdiff_t>(first);
      out.erase(std::remove_if(fresh, out.end(),
                               [&](const vlt::host::FieldReference& r) { return given.count({r.field, r.id}) != 0; }),
                out.end());
      for (auto it = out.begin() + static_cast<std::ptrdiff_t>(first); it != out.end(); ++it)
        given.emplace(it->field, it->id);
    }
  }

  std::vector<std::wstring> failedChecks(const T& object) const {
    std::vector<std::wstring> out;
    for (const Field<T>& f : fields_) {
      if (f.check && !f.check(object)) out.push_back(f.name);
    }
    return out;
  }

  int firstCode() const {
    for (const Field<T>& f : fields_) {
      if (f.role == Field<T>::Role::Field && !f.dxfAfter && f.dxfOut) return f.code;
    }
    return -1;
  }
  std::uint64_t leastBytes() const {
    std::uint64_t n = 0;
    for (const Field<T>& f : fields_) n += f.since > 0 ? 0 : f.bytes;
    return n;
  }

 protected:
  // Reports a filer call that left the filer failing (each one when
  // `every`, else the first).
  template <class Body>
  static void watched(AcDbDwgFiler& filer, bool every, Body&& body) {
    const bool wasOk = filer.filerStatus() == Acad::eOk;
    body();
    reported(filer, wasOk || every);
  }
  // True when the filer stands at eOk; else its failure is reported when
  // `report`.
  static bool reported(AcDbDwgFiler& filer, bool report) {
    const Acad::ErrorStatus now = filer.filerStatus();
    if (now == Acad::eOk) return true;
    if (report && moduleHooks().failedCall != nullptr) moduleHooks().failedCall(now);
    return false;
  }

  std::vector<Field<T>> fields_;
  std::shared_ptr<const Hooks> reports_;  // the part's own reports (null: the module's)

 private:
  template <class, class>
  friend class FieldOptions;

  // `ref` answers the member; the filers call it directly (a member's
  // lambda is inlined into them rather than reached through a second
  // std::function for every value read or written).
  template <class M, class Ref>
  FieldOptions<T, M> value(const wchar_t* name, Ref ref, Item item, Group dxf) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.bytes = kit::leastBytes(item);
    f.dwgOut = [ref, item](const T& o, AcDbDwgFiler& filer) {
      kit::writeDwg(filer, item, std::invoke(ref, const_cast<T&>(o)));
    };
    f.dwgIn = [ref, item](T& o, DwgRead& in) {
      if (!in.lenient) {
        kit::readDwg(in.filer, item, std::invoke(ref, o));
        return true;
      }
      M read = std::invoke(ref, o);
      kit::readDwg(in.filer, item, read);
      if (in.filer.filerStatus() == Acad::eOk) std::invoke(ref, o) = std::move(read);
      return true;
    };
    f.dxfOut = [ref, dxf](const T& o, AcDbDxfFiler& filer) {
      kit::writeDxf(filer, dxf, std::invoke(ref, const_cast<T&>(o)));
    };
    f.dxfIn = [ref, dxf](T& o, DxfRead& in) { return readDxfValue(in, dxf, std::invoke(ref, o)); };
    f.dxfTake = [ref, dxf](T& o, DxfRead& in, const resbuf& item) {
      return takeDxfValue(in, item, dxf.code, std::invoke(ref, o), dxf.item);
    };
    f.listed = [ref, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, listingTextOf(std::invoke(ref, const_cast<T&>(o)))}};
    };
    if constexpr (detail::kIsId<M>) f.references = idReference<M>(std::function<M&(T&)>(ref), item);
    fields_.push_back(std::move(f));
    return FieldOptions<T, M>(*this, fields_.size() - 1, std::function<M&(T&)>(std::move(ref)));
  }

  // The reference an id member of a pointer or ownership item holds.
  template <class M>
  static decltype(Field<T>::references) idReference(std::function<M&(T&)> ref, Item item) {
    if (item != Item::SoftPointer && item != Item::HardPointer && item != Item::SoftOwnership &&
        item != Item::HardOwnership)
      return nullptr;
    const bool owns = item == Item::SoftOwnership || item == Item::HardOwnership;
    return [ref, owns](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) {
      addReference(out, name, ref(o), owns);
    };
  }

  // The references of a list's elements, each named by its place.
  template <class E, class Member, class SubPtr>
  static decltype(Field<T>::references) elementReferences(Member member, SubPtr sub) {
    return [member, sub](T& o, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) {
      auto& elements = o.*member;
      std::size_t i = 0;
      if constexpr (std::is_const_v<std::remove_reference_t<decltype(*elements.begin())>>) {
        // Elements kept in order (a std::set of ids): mending takes the
        // element out and puts what replaces it in.
        if constexpr (detail::kIsId<E>) {
          const std::vector<E> held(elements.begin(), elements.end());
          for (const E& id : held) {
            E copy = id;
            const std::size_t first = out.size();
            sub->referencesOf(copy, out, name + L" " + std::to_wstring(i++));
            for (std::size_t k = first; k < out.size(); ++k) {
              out[k].set = [&elements, id](const AcDbObjectId& to) {
                elements.erase(id);
                if (!to.isNull()) elements.insert(E(to));
              };
            }
          }
        }
      } else {
        for (auto& e : elements) sub->referencesOf(e, out, name + L" " + std::to_wstring(i++));
      }
    };
  }

  template <class M>
  FieldOptions<T, M> itemValue(const wchar_t* name, std::function<M&(T&)> ref, Item item) {
    Field<T> f;
    f.name = name;
    f.itemOut = [ref, item](const T& o, ItemWriter& out) { writeItem(out, item, ref(const_cast<T&>(o))); };
    f.itemIn = [ref, item](T& o, ItemReader& in, int) {
      readItem(in, item, ref(o));
      return true;
    };
    f.listed = [ref, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, itemListingText(ref(const_cast<T&>(o)))}};
    };
    if constexpr (detail::kIsId<M>) f.references = idReference<M>(ref, item);
    fields_.push_back(std::move(f));
    return FieldOptions<T, M>(*this, fields_.size() - 1, std::move(ref));
  }

  // The options of the field just added, for `member`.
  template <class M, class C>
  FieldOptions<T, M> options(M C::*member) {
    return FieldOptions<T, M>(*this, fields_.size() - 1, [member](T& o) -> M& { return o.*member; });
  }

  template <class M>
  static bool take(DxfRead& in, const resbuf& item, Item as, M& member) {
    if (in.form == DxfForm::ByPosition) return takePositional(in.filer, item, as, member);
    if constexpr (std::is_same_v<M, std::string>) {
      if (as == Item::Utf8String) return takeDxfUtf8(in.filer, item, member);
    }
    return takeDxf(in.filer, item, member);
  }

  // The description of a list of plain values E.
  template <class E>
  static std::shared_ptr<const Fields<E>> valuesOf(Item item, Group dxf) {
    auto f = std::make_shared<Fields<E>>();
    f->self(L"value", item, dxf);
    return f;
  }

  // The next group of a value (by position under the record's rules, when
  // it has them): the member takes it, or the read fails as DxfRead::refuse
  // says.
  template <class M>
  static bool readDxfValue(DxfRead& in, const Group& dxf, M& member) {
    if (in.rules != nullptr) return PositionalDxfReader(in.filer, *in.rules).value(dxf.item, member);
    resbuf item{};
    if (!in.next(item, dxf.code)) return false;
    if (take(in, item, dxf.item, member)) return true;
    in.refuse(dxf.code);
    return false;
  }
  // `item`, a group of `code` just read: the member takes it, or the filer
  // fails with eInvalidInput.
  template <class M>
  static bool takeDxfValue(DxfRead& in, const resbuf& item, int code, M& member, Item as = Item::String) {
    bool taken = false;
    if constexpr (std::is_same_v<M, std::string>) {
      taken = as == Item::Utf8String ? takeDxfUtf8(in.filer, item, member) : takeDxf(in.filer, item, member);
    } else {
      taken = takeDxf(in.filer, item, member);
    }
    if (taken) return true;
    refuseGroup(in.filer, code);
    return false;
  }

  // The DXF readers of a field whose group `take(in, item)` takes: the next
  // group of `code` (DxfRead::next), or, read by code, a group of it.
  template <class Take>
  static void takesGroup(Field<T>& f, int code, Take take) {
    f.dxfIn = [code, take](T&, DxfRead& in) {
      resbuf item{};
      return in.next(item, code) && take(in, item);
    };
    f.dxfTake = [take](T&, DxfRead& in, const resbuf& item) { return take(in, item); };
  }

  // The count of a counted form in binary, of elements of at least `least`
  // bytes each: false, the filer failing with `refused` and n 0, for a count
  // below 0, above `most` or beyond the data left. A failed read itself ends
  // nothing (n 0, the filer's status tells).
  static bool readDwgCount(DwgRead& in, const Count& count, std::uint64_t least, std::int64_t& n,
                           Acad::ErrorStatus refused = Acad::eInvalidInput, std::int64_t most = INT64_MAX) {
    n = 0;
    kit::readDwg(in.filer, count.item, n);
    if (in.filer.filerStatus() != Acad::eOk) {
      n = 0;
      return true;
    }
    if (n >= 0 && n <= most && kit::mayHold(in.filer, static_cast<std::uint64_t>(n), least)) return true;
    in.filer.setFilerStatus(refused);
    n = 0;
    return false;
  }
  // The DXF readers of a counted form: its count (the count's group), then
  // `elements(o, in, n)`, which reads n of them (n below 0 fails). Read by
  // code, the count's group opens the elements, read in the checked form.
  template <class Elements>
  static void countedDxf(Field<T>& f, const Count& count, Elements elements) {
    f.dxfIn = [count, elements](T& o, DxfRead& in) {
      std::int64_t n = 0;
      return readDxfValue(in, count.dxf, n) && elements(o, in, n);
    };
    f.dxfTake = [count, elements](T& o, DxfRead& in, const resbuf& item) {
      std::int64_t n = 0;
      if (!takeDxfValue(in, item, count.dxf.code, n)) return false;
      DxfRead sub{in.filer, in.version, DxfForm::Checked, in.lenient, false, in.expected};
      return elements(o, sub, n);
    };
  }

  template <class E, class Member, class SubPtr>
  void addList(const wchar_t* name, Member member, Count count, SubPtr sub) {
    Field<T> f;
    f.name = name;
    f.code = count.dxf.code;
    f.bytes = kit::leastBytes(count.item);
    addElementsDwg<E>(f, member, count, sub);
    f.dxfOut = [member, count, sub](const T& o, AcDbDxfFiler& filer) {
      kit::writeDxf(filer, count.dxf, static_cast<std::int64_t>((o.*member).size()));
      for (const E& e : o.*member) sub->writeDxf(e, filer);
    };
    countedDxf(f, count, [member, sub](T& o, DxfRead& in, std::int64_t n) {
      if (!countSound(in, n)) return false;
      auto& out = o.*member;
      detail::clearList(out);
      for (std::int64_t i = 0; i < n; ++i) {
        E e{};
        if (!sub->readDxf(e, in, nullptr) || in.filer.filerStatus() != Acad::eOk) return false;
        detail::appendTo(out, std::move(e));
      }
      return true;
    });
    f.listed = listedCount(name, member);
    f.references = elementReferences<E>(member, sub);
    fields_.push_back(std::move(f));
  }

  template <class E, class Member, class SubPtr>
  void addSequence(const wchar_t* name, Member member, Count count, SubPtr sub) {
    Field<T> f;
    f.name = name;
    f.code = sub->firstCode();
    f.repeats = true;
    f.bytes = kit::leastBytes(count.item);
    addElementsDwg<E>(f, member, count, sub);
    f.dxfOut = [member, sub](const T& o, AcDbDxfFiler& filer) {
      for (const E& e : o.*member) sub->writeDxf(e, filer);
    };
    const int opener = f.code;
    f.dxfIn = [member, sub, opener](T& o, DxfRead& in) {
      auto& out = o.*member;
      detail::clearList(out);
      while (in.nextHas(opener)) {
        E e{};
        if (!sub->readDxf(e, in, nullptr)) return false;
        detail::appendTo(out, std::move(e));
      }
      return true;
    };
    f.clear = [member](T& o) { detail::clearList(o.*member); };
    f.dxfTake = [member, sub](T& o, DxfRead& in, const resbuf& item) {
      E e{};
      if (!sub->readDxfChecked(e, in, &item)) return false;
      detail::appendTo(o.*member, std::move(e));
      return true;
    };
    f.listed = listedCount(name, member);
    f.references = elementReferences<E>(member, sub);
    fields_.push_back(std::move(f));
  }

  template <class E, class Member, class SubPtr>
  static void addElementsDwg(Field<T>& f, Member member, Count count, SubPtr sub) {
    f.dwgOut = [member, count, sub](const T& o, AcDbDwgFiler& filer) {
      kit::writeDwg(filer, count.item, static_cast<std::int64_t>((o.*member).size()));
      for (const E& e : o.*member) sub->writeDwg(e, filer);
    };
    f.dwgIn = [member, count, sub](T& o, DwgRead& in) {
      auto& out = o.*member;
      std::int64_t n = 0;
      const bool sound = readDwgCount(in, count, sub->leastBytes(), n);
      detail::clearList(out);
      if (!sound) return false;
      for (std::int64_t i = 0; i < n && in.filer.filerStatus() == Acad::eOk; ++i) {
        E e{};
        if (!sub->readDwg(e, in)) return false;
        detail::appendTo(out, std::move(e));
      }
      return true;
    };
  }

  // A status a callee answered without leaving it in the filer.
  template <class Filer>
  static void keep(Filer& filer, Acad::ErrorStatus es) {
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }

  template <class Filer>
  static bool partVersion(Filer& filer, std::int64_t stored, int current, int oldest, const wchar_t* app,
                          int& version) {
    if (stored > current || stored < oldest) {
      if (stored > current && moduleHooks().newerVersion != nullptr) moduleHooks().newerVersion(stored, current);
      filer.setFilerStatus(kNewerRecord);
      return false;
    }
    version = static_cast<int>(stored);
    if (app != nullptr && moduleHooks().versionRead != nullptr) moduleHooks().versionRead(version, current, app);
    return true;
  }
  template <class Filer>
  static bool wordRead(Filer& filer, const EndWord& word, std::int64_t read) {
    if (wordMatches(word, static_cast<std::uint32_t>(read)) || word.check != EndCheck::Compare) return true;
    filer.setFilerStatus(kNewerRecord);
    return false;
  }
  template <class Filer>
  static bool markRead(Filer& filer, const std::wstring& text, const std::wstring& read, const Report& report) {
    if (read == text) return true;
    reportText(read, &text, report);
    filer.setFilerStatus(kNewerRecord);
    return false;
  }
  // A text found (and the one expected, or none) reported with the
  // record's texts; without them, as a failed call of 301.
  static void reportText(const std::wstring& found, const std::wstring* expected, const Report& report) {
    if (report.condition != nullptr && moduleHooks().textMismatch != nullptr) {
      moduleHooks().textMismatch(found.c_str(), expected != nullptr ? expected->c_str() : nullptr, report.condition,
                                 report.note);
    } else if (moduleHooks().failedCall != nullptr) {
      moduleHooks().failedCall(kNewerRecord);
    }
  }

  template <class M>
  void addBlock(const wchar_t* name, std::function<M&(T&)> ref, Count count, int chunk) {
    Field<T> f;
    f.name = name;
    f.code = count.dxf.code;
    f.bytes = kit::leastBytes(count.item);
    f.dwgOut = [ref, count](const T& o, AcDbDwgFiler& filer) {
      const M& b = ref(const_cast<T&>(o));
      kit::writeDwg(filer, count.item, static_cast<std::int64_t>(b.size()));
      if (b.size() != 0) filer.writeBytes(b.data(), static_cast<Adesk::UInt32>(b.size()));
    };
    f.dwgIn = [ref, count](T& o, DwgRead& in) {
      std::int64_t n = 0;
      if (!readDwgCount(in, count, 1, n, Acad::eInvalidInput, 0xFFFFFFFFll)) return false;
      if (in.filer.filerStatus() != Acad::eOk) return true;
      M read;
      read.reset(static_cast<std::uint32_t>(n));
      if (n != 0) in.filer.readBytes(read.data(), static_cast<Adesk::UInt32>(n));
      if (in.filer.filerStatus() == Acad::eOk) ref(o) = std::move(read);
      return true;
    };
    f.dxfOut = [ref, count, chunk](const T& o, AcDbDxfFiler& filer) {
      const M& b = ref(const_cast<T&>(o));
      kit::writeDxf(filer, count.dxf, static_cast<std::int64_t>(b.size()));
      for (std::uint64_t at = 0; at < b.size(); at += 127) {
        const std::uint64_t n = std::min<std::uint64_t>(127, b.size() - at);
        ads_binary part{static_cast<Adesk::Int16>(n),
                        reinterpret_cast<char*>(const_cast<std::uint8_t*>(b.data() + at))};
        filer.writeBChunk(chunk, part);
      }
    };
    countedDxf(f, count, [ref, chunk](T& o, DxfRead& in, std::int64_t n) {
      if (!countSound(in, n) || n > 0xFFFFFFFFll) {
        in.filer.setFilerStatus(Acad::eInvalidInput);
        return false;
      }
      std::vector<std::uint8_t> got;
      while (got.size() < static_cast<std::uint64_t>(n)) {
        resbuf item{};
        if (!expectGroup(in.filer, item, chunk)) return false;
        if (!vlt::host::dxfItemHolds(in.filer, item, vlt::host::ResbufValue::Binary) ||
            item.resval.rbinary.clen <= 0 ||
            got.size() + static_cast<std::uint64_t>(item.resval.rbinary.clen) > static_cast<std::uint64_t>(n)) {
          refuseGroup(in.filer, chunk);
          return false;
        }
        got.insert(got.end(), item.resval.rbinary.buf, item.resval.rbinary.buf + item.resval.rbinary.clen);
      }
      M read;
      read.reset(static_cast<std::uint32_t>(n));
      for (std::size_t i = 0; i < got.size(); ++i) read.data()[i] = got[i];
      ref(o) = std::move(read);
      return true;
    });
    f.listed = [ref, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, std::to_wstring(ref(const_cast<T&>(o)).size()) + L" bytes"}};
    };
    fields_.push_back(std::move(f));
  }

  template <class C, class E>
  void addKindList(const wchar_t* name, std::function<C&(T&)> ref, Count count,
                   std::shared_ptr<const Kinds<C, E>> kinds) {
    Field<T> f;
    f.name = name;
    f.code = count.dxf.code;
    f.bytes = kit::leastBytes(count.item);
    auto size = [kinds](const C& c) {
      std::int64_t n = 0;
      kinds->each(c, [&](const E&) { ++n; });
      return n;
    };
    f.dwgOut = [ref, count, kinds, size](const T& o, AcDbDwgFiler& filer) {
      const C& c = ref(const_cast<T&>(o));
      kit::writeDwg(filer, count.item, size(c));
      kinds->each(c, [&](const E& e) {
        const auto* kind = kinds->kindOf(e);
        kit::writeDwg(filer, Item::String, kinds->idOf(e));
        if (kind != nullptr) {
          kind->dwgOut(e, filer);
        } else if (filer.filerStatus() == Acad::eOk) {
          filer.setFilerStatus(Acad::eInvalidInput);
        }
      });
    };
    f.dwgIn = [ref, count, kinds](T& o, DwgRead& in) {
      C& c = ref(o);
      kinds->clear(c);
      std::int64_t n = 0;
      if (!readDwgCount(in, count, kinds->leastBytes(), n, kinds->refused)) return false;
      if (in.filer.filerStatus() != Acad::eOk) return false;
      for (std::int64_t i = 0; i < n; ++i) {
        std::wstring id;
        kit::readDwg(in.filer, Item::String, id);
        if (in.filer.filerStatus() != Acad::eOk) return false;
        std::unique_ptr<E> e;
        const auto* kind = madeOf(*kinds, id, e, in.filer);
        if (kind == nullptr) return false;
        if (!kind->dwgIn(*e, in) || in.filer.filerStatus() != Acad::eOk) return false;
        kinds->add(c, std::move(e));
      }
      return true;
    };
    f.dxfOut = [ref, count, kinds, size](const T& o, AcDbDxfFiler& filer) {
      const C& c = ref(const_cast<T&>(o));
      kit::writeDxf(filer, count.dxf, size(c));
      kinds->each(c, [&](const E& e) {
        kit::writeDxf(filer, kinds->id, kinds->idOf(e));
        if (const auto* kind = kinds->kindOf(e)) kind->dxfOut(e, filer);
      });
    };
    countedDxf(f, count, [ref, kinds](T& o, DxfRead& in, std::int64_t n) {
      C& c = ref(o);
      kinds->clear(c);
      if (!countSound(in, n)) return false;
      for (std::int64_t i = 0; i < n; ++i) {
        std::wstring id;
        if (!readDxfValue(in, kinds->id, id)) return false;
        std::unique_ptr<E> e;
        const auto* kind = madeOf(*kinds, id, e, in.filer);
        if (kind == nullptr) return false;
        if (!kind->dxfIn(*e, in) || in.filer.filerStatus() != Acad::eOk) return false;
        kinds->add(c, std::move(e));
      }
      return true;
    });
    f.clear = [ref, kinds](T& o) { kinds->clear(ref(o)); };
    f.listed = [ref, kinds, size, n = std::wstring(name)](const T& o) {
      const C& c = ref(const_cast<T&>(o));
      std::vector<ListedField> out{{n, std::to_wstring(size(c)) + L" items"}};
      std::int64_t i = 0;
      kinds->each(c, [&](const E& e) { out.push_back({n + L" " + std::to_wstring(i++), kinds->idOf(e)}); });
      return out;
    };
    fields_.push_back(std::move(f));
  }

  // The element of class id `id` and its kind; null, the filer failing
  // with the kinds' `refused`, for a class id of no kind.
  template <class C, class E, class Filer>
  static const typename Kinds<C, E>::Kind* madeOf(const Kinds<C, E>& kinds, const std::wstring& id,
                                                  std::unique_ptr<E>& e, Filer& filer) {
    e = kinds.make ? kinds.make(id) : nullptr;
    const auto* kind = e ? kinds.kindOf(*e) : nullptr;
    if (kind == nullptr) {
      reportText(id, nullptr, kinds.unknown);
      filer.setFilerStatus(kinds.refused);
    }
    return kind;
  }

  static bool countSound(DxfRead& in, std::int64_t n) {
    if (n >= 0) return true;
    in.filer.setFilerStatus(Acad::eInvalidInput);
    return false;
  }

  template <class Member>
  static std::function<std::vector<ListedField>(const T&)> listedCount(const wchar_t* name, Member member) {
    return [member, n = std::wstring(name)](const T& o) {
      return std::vector<ListedField>{{n, std::to_wstring((o.*member).size()) + L" items"}};
    };
  }
};

template <class E>
const Fields<E>& partOf() {
  static const Fields<E> fields = [] {
    Fields<E> f;
    E::describe(f);
    return f;
  }();
  return fields;
}

// A described part filed alone (the record of a part that its class's
// interface files itself): the filer's status after it. A part without a
// version of its own reads every field.
template <DescribedPart E>
Acad::ErrorStatus writePart(const E& part, AcDbDwgFiler& filer) {
  partOf<E>().writeDwg(part, filer);
  return filer.filerStatus();
}
template <DescribedPart E>
Acad::ErrorStatus readPart(E& part, AcDbDwgFiler& filer) {
  DwgRead in{filer, INT_MAX, false};
  partOf<E>().readDwg(part, in);
  return filer.filerStatus();
}

}  // namespace vlt::kit
