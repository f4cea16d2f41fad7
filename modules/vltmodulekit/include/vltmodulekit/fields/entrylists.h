#pragma once
// Lists of entries sized by one stored last index: a record states the
// highest index of its entries once, and several lists at later places of
// the record hold that many entries each (fixed arrays of the object, such
// as one value per grade). Records before the index was stored hold a
// range of entries their version gives.
//
//   const vlt::kit::EntryIndex<T> grades(&T::m_highestIndex, 7, /*since*/ 11, &olderRange);
//   // (EntryRange olderRange(int version): {0, 4} from version 2, {1, 5} before)
//   r.lastIndex(L"highest entry index", grades, Item::Int16, {70, Item::Int16});
//   r.entries(L"colours", grades, &T::m_color, {Item::Int16, {70, Item::Int16}});
//   r.entries(L"heights", grades, &T::m_height, {Item::Double, {40, Item::Double}}).since(11);
//
// Writers file the object's last index (its entries less one) and every
// entry. Readers keep the index the record states in its member and read
// the entries first to last of each list: those within the array are
// taken, those beyond it read and dropped. A list ends at the first entry
// whose read fails (binary: the filer failing; DXF: a group missing, and in
// the checked form or by position, one of another kind, which ends the
// record), so a stated index beyond the data reads no more than is there.
#include "vltmodulekit/fields/core.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

// The entries a record holds: first to last, both included (none when last
// is below first).
struct EntryRange {
  int first = 0;
  int last = -1;
};

// The stored last index several entry lists share.
template <class T>
class EntryIndex {
 public:
  // `stored`: the member that keeps the index a record states; `entries`:
  // how many each list of the object holds; `since`: the version from which
  // binary records state it, `dxfSince` DXF ones (-1: the same); `older`:
  // the range records before it hold.
  template <class M, class C>
    requires std::same_as<C, T>
  EntryIndex(M C::*stored, int entries, int since, EntryRange (*older)(int version), int dxfSince = -1)
      : get_([stored](const T& o) { return static_cast<std::int64_t>(o.*stored); }),
        set_([stored](T& o, std::int64_t v) { o.*stored = static_cast<M>(v); }),
        entries_(entries),
        since_(since),
        dxfSince_(dxfSince < 0 ? since : dxfSince),
        older_(older) {}

  int entries() const { return entries_; }
  int since(bool dxf = false) const { return dxf ? dxfSince_ : since_; }
  // The entries a record of `version` holds (`dxf`: a DXF record), with the
  // object as read so far.
  EntryRange range(const T& object, int version, bool dxf) const {
    if (version >= since(dxf)) {
      const std::int64_t last = get_(object);
      return {0, last < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(last, INT_MAX - 1))};
    }
    return older_ != nullptr ? older_(version) : EntryRange{0, entries_ - 1};
  }
  std::int64_t stored(const T& object) const { return get_(object); }
  void store(T& object, std::int64_t value) const { set_(object, value); }

 private:
  std::function<std::int64_t(const T&)> get_;
  std::function<void(T&, std::int64_t)> set_;
  int entries_;
  int since_;
  int dxfSince_;
  EntryRange (*older_)(int version);
};

// How each entry of a list is filed: its binary item and DXF group; `take`
// puts a value read (as V) into an entry (null: assigned), and `dxfCodeFor`
// gives the code a writer files under for the filer's target (null: the
// group's own).
template <class M, class V = M>
struct EntryItems {
  Item item = Item::Int16;
  Group dxf{70, Item::Int16};
  void (*take)(M& entry, V value) = nullptr;
  int (*dxfCodeFor)(AcDbDxfFiler& filer) = nullptr;
};

// These forms as a layer of Fields<T> (fields.h) over `Base`, the layers
// below it and the fields' core (core.h).
template <class Base>
class EntryListForms : public Base {
 public:
  using T = typename Base::Object;

  // The last index: written as the object's entries less one, read into
  // the index's member; filed from the index's version on (older records
  // leave the last of the object's entries in the member). Where the
  // formats state it from different versions, one field of each format
  // (binaryOnly, dxfOnly().since(...)).
  FieldOptions<T, T> lastIndex(const wchar_t* name, const EntryIndex<T>& index, Item item, Group dxf) {
    Field<T> f;
    f.name = name;
    f.code = dxf.code;
    f.since = index.since();
    f.bytes = kit::leastBytes(item);
    const std::int64_t last = index.entries() - 1;
    f.dwgOut = [item, last](const T&, AcDbDwgFiler& filer) { kit::writeDwg(filer, item, last); };
    f.dwgIn = [index, item](T& o, DwgRead& in) {
      std::int64_t read = 0;
      kit::readDwg(in.filer, item, read);
      index.store(o, read);
      return true;
    };
    f.dxfOut = [dxf, last](const T&, AcDbDxfFiler& filer) { kit::writeDxf(filer, dxf, last); };
    f.dxfIn = [index, dxf](T& o, DxfRead& in) {
      std::int64_t read = index.stored(o);
      if (!Base::readDxfValue(in, dxf, read)) return false;
      index.store(o, read);
      return true;
    };
    f.older = [index, last](T& o) { index.store(o, last); };
    f.listed = [last, n = std::wstring(name)](const T&) {
      return std::vector<ListedField>{{n, listingText(last)}};
    };
    fields_.push_back(std::move(f));
    return FieldOptions<T, T>(*this, fields_.size() - 1, [](T& o) -> T& { return o; });
  }

  // A list of entries, as many as the index gives for the record.
  template <class M, std::size_t N, class V, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, T> entries(const wchar_t* name, const EntryIndex<T>& index, M (C::*member)[N],
                             EntryItems<M, V> items) {
    Field<T> f;
    f.name = name;
    f.code = items.dxf.code;
    const int kept = static_cast<int>(N) < index.entries() ? static_cast<int>(N) : index.entries();
    auto take = [member, items, kept](T& o, int i, V value) {
      if (i < 0 || i >= kept) return;
      M& entry = (o.*member)[i];
      if (items.take != nullptr) {
        items.take(entry, value);
      } else {
        entry = static_cast<M>(value);
      }
    };
    f.dwgOut = [member, items, kept](const T& o, AcDbDwgFiler& filer) {
      for (int i = 0; i < kept; ++i) kit::writeDwg(filer, items.item, static_cast<V>((o.*member)[i]));
    };
    f.dwgIn = [index, items, take](T& o, DwgRead& in) {
      const EntryRange range = index.range(o, in.version, false);
      for (int i = range.first; i <= range.last && in.filer.filerStatus() == Acad::eOk; ++i) {
        V value{};
        kit::readDwg(in.filer, items.item, value);
        take(o, i, value);
      }
      return true;
    };
    f.dxfOut = [member, items, kept](const T& o, AcDbDxfFiler& filer) {
      const Group group{items.dxfCodeFor != nullptr ? items.dxfCodeFor(filer) : items.dxf.code, items.dxf.item};
      for (int i = 0; i < kept; ++i) kit::writeDxf(filer, group, static_cast<V>((o.*member)[i]));
    };
    f.dxfIn = [index, items, take](T& o, DxfRead& in) {
      const EntryRange range = index.range(o, in.version, true);
      for (int i = range.first; i <= range.last; ++i) {
        V value{};
        if (in.form == DxfForm::ByKind) {
          if (!readByKind(in.filer, items.dxf.item, value)) return true;
        } else if (!Base::readDxfValue(in, items.dxf, value)) {
          return false;
        }
        take(o, i, value);
      }
      return true;
    };
    f.listed = [member, kept, n = std::wstring(name)](const T& o) {
      std::wstring text;
      for (int i = 0; i < kept; ++i) text += (i > 0 ? L", " : L"") + listingTextOf(static_cast<V>((o.*member)[i]));
      return std::vector<ListedField>{{n, text}};
    };
    fields_.push_back(std::move(f));
    return FieldOptions<T, T>(*this, fields_.size() - 1, [](T& o) -> T& { return o; });
  }
  // ... the entries filed as they are kept.
  template <class M, std::size_t N, class C = T>
    requires std::same_as<C, T>
  FieldOptions<T, T> entries(const wchar_t* name, const EntryIndex<T>& index, M (C::*member)[N], Item item,
                             Group dxf) {
    return entries(name, index, member, EntryItems<M, M>{item, dxf});
  }

 protected:
  using Base::fields_;
};

}  // namespace vlt::kit
