#pragma once
// What every description of fields is made of (FieldsCore<T>): the fields
// in record order and their filing in each format (binary, DXF, item
// streams, key/value stores, listings, audit), and the steps the forms
// build their fields from. The forms themselves stand in their own headers
// (values.h, parts.h, lists.h, ...), gathered into Fields<T> by fields.h.
#include "vltmodulekit/bykind.h"
#include "vltmodulekit/fields/field.h"
#include "vltmodulekit/fields/options.h"
#include "vltmodulekit/hooks.h"
#include "vltmodulekit/items.h"
#include "vltmodulekit/positionaldxf.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vlt::kit {

template <class T>
class FieldsCore {
 public:
  using Object = T;

  // The part reports through `hooks` in place of the module's while its
  // fields are filed (a record whose class states texts of its own: a
  // failed call, a newer version, an end word that differs).
  Fields<T>& reports(const Hooks& hooks) {
    reports_ = std::make_shared<const Hooks>(hooks);
    return this->asFields();
  }

  const std::vector<Field<T>>& fields() const { return fields_; }

  // A part that owners' records above `version` hold in a layout it does
  // not know: its readers (readPartDwg, readPartDxf) answer 301 for them
  // and read nothing, the filer left as it stands.
  Fields<T>& refusesOwnersAbove(int version) {
    newestOwner_ = version;
    return this->asFields();
  }
  // Whether a part filed in a record of the owner's `version` can be read.
  bool readsOwner(int version) const { return version <= newestOwner_; }

  // ------------------------------------------------------------------
  // Filing the fields (the record's steps aside).

  void writeDwg(const T& object, AcDbDwgFiler& filer) const {
    const ReportsScope scope(reports_.get());
    FilerState state = FilerState::Unknown;
    int written = INT_MAX;  // the version written (versionOf), else every field
    for (const Field<T>& f : fields_) {
      if (f.role != Field<T>::Role::Field || !f.holds(object, written)) continue;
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
    if (!f.holds(object, in.version)) {
      f.setOlder(object, false);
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
        if (f.role != Field<T>::Role::Field || f.dxfAfter != after || !f.holds(object, written)) continue;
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
    if (!f.holds(object, in.version)) {
      f.setOlder(object, true);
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
      if (f.role == Field<T>::Role::Field && f.itemOut && f.holds(object, INT_MAX)) f.itemOut(object, out);
    }
  }
  bool readItems(T& object, ItemReader& in, int version) const {
    for (const Field<T>& f : fields_) {
      if (f.role != Field<T>::Role::Field || (!f.itemIn && !f.itemOut)) continue;
      if (!f.holds(object, version)) {
        f.setOlder(object, false);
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
    for (const Field<T>& f : fields_) n += f.since > 0 || f.before != INT_MAX || f.when ? 0 : f.bytes;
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
  int newestOwner_ = INT_MAX;             // refusesOwnersAbove

  // The description these fields are the core of (a form answers it).
  Fields<T>& asFields() { return static_cast<Fields<T>&>(*this); }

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
    // A number's reader is chosen here, and a lenient read of it goes
    // straight into the member, which a failed read leaves as it was.
    f.dwgIn = [ref, item, read = numberReader<M>(item)](T& o, DwgRead& in) {
      if constexpr (detail::kIsNumber<M>) {
        if (read != nullptr) {
          read(in.filer, std::invoke(ref, o), in.lenient);
          return true;
        }
      } else {
        static_cast<void>(read);  // null: no number
      }
      if (!in.lenient) {
        kit::readDwg(in.filer, item, std::invoke(ref, o));
        return true;
      }
      // A text read sets the whole of it, so it starts empty rather than as
      // a copy of the member.
      M kept = [&]() -> M {
        if constexpr (detail::kIsText<M>) {
          return M();
        } else {
          return std::invoke(ref, o);
        }
      }();
      kit::readDwg(in.filer, item, kept);
      if (in.filer.filerStatus() == Acad::eOk) std::invoke(ref, o) = std::move(kept);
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

  // The next group of a value (by position under the record's rules, when
  // it has them): the member takes it, or the read fails as DxfRead::refuse
  // says.
  template <class M>
  static bool readDxfValue(DxfRead& in, const Group& dxf, M& member) {
    if (in.form == DxfForm::ByKind) {
      readByKind(in.filer, dxf.item, member);
      return true;
    }
    if (in.rules != nullptr) return ruledReader(in, dxf.code).value(dxf.item, member);
    resbuf item{};
    if (!in.next(item, dxf.code)) return false;
    if (take(in, item, dxf.item, member)) return true;
    in.refuse(dxf.code);
    return false;
  }
  // The reader of the record's positional rules for the next value, of
  // `code` when the rules check codes.
  static PositionalDxfReader ruledReader(const DxfRead& in, int code) {
    PositionalDxfReader reader(in.filer, *in.rules);
    if (in.rules->codesChecked) reader.at(code);
    return reader;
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

  // A status a callee answered without leaving it in the filer.
  template <class Filer>
  static void keep(Filer& filer, Acad::ErrorStatus es) {
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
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

  static bool countSound(DxfRead& in, std::int64_t n) {
    if (n >= 0) return true;
    in.filer.setFilerStatus(Acad::eInvalidInput);
    return false;
  }

};

}  // namespace vlt::kit
