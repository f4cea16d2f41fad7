#pragma once
// Step objects for `custom`: a counted collection of described entries held
// in a container of the object's own shape (a map keyed by a value of the
// entry, owned pointers kept by station, a list of lists), and the count of
// such a collection filed apart from it, before fields that stand between.
//
//   r.custom(L"point count", vlt::kit::countOf<T>(&T::m_count, [](const T& o) { return o.m_points.size(); }));
//   r.custom(L"axes", vlt::kit::Collection<T, AxisEntry>{.entries = ..., .clear = ..., .add = ..., .text = ...});
//
// The entries' fields are E's (static describe(Fields<E>&)), filed with
// the owner's version. Binary: the count (Int32) where the collection
// stands, or the member a countOf step read; a negative count fails the
// filer (eDwgReadFailed); the entries are read one by one while the data
// lasts (nothing is reserved by the count), each taken when it reads
// whole, the first that fails ending the collection with the filer's
// status. DXF: the count under 90 (a negative one refused), each entry's
// groups as E's fields; the first that fails ends the record. A reader
// empties the collection first.
#include "vltmodulekit/fields.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

namespace detail {
// A count read in binary: false, the filer failing, when the read failed
// or the count is negative.
inline bool collectionCountSound(AcDbDwgFiler& filer, std::int64_t count) {
  if (filer.filerStatus() != Acad::eOk) return false;
  if (count >= 0) return true;
  filer.setFilerStatus(Acad::eDwgReadFailed);
  return false;
}
// A count read in DXF under `code`: false, the group refused, when it is
// negative or missing.
inline bool takeCollectionCount(AcDbDxfFiler& filer, int code, Adesk::Int32& count) {
  count = 0;
  if (!takeGroup(filer, code, count)) return false;
  if (count >= 0) return true;
  count = 0;
  refuseGroup(filer, code);
  return false;
}
}  // namespace detail

template <class T, class E>
struct Collection {
  // The entries a writer files, in order.
  std::function<std::vector<E>(const T&)> entries;
  // Empties what a reader fills (before it reads).
  std::function<void(T&)> clear;
  // Takes an entry read whole; `addDxf`, when set, one read from DXF (where
  // the two formats keep another of two entries under one key).
  std::function<void(T&, E&&)> add;
  std::function<void(T&, E&&)> addDxf;
  // Runs after the entries are read, whole or not (what the object derives
  // from them).
  std::function<void(T&)> after;
  // The member a countOf step or a field read before (null: the count
  // stands here); a negative one fails the filer as a count here does.
  Adesk::Int32 T::*countRead = nullptr;
  // Whether an entry whose read failed is still taken, as far as it read
  // (null: it is dropped): a list of lists whose inner list was read up to
  // the failure.
  std::function<bool(const E&)> keepsFailed;
  int countCode = 90;
  // The count's binary item: with UInt32 no count is negative, a count
  // beyond the data ending with the data as any other.
  Item countItem = Item::Int32;
  // DXF read by position under these rules (the owner's record's; null: the
  // checked form): the count and each entry's groups.
  const PositionalRules* dxfRules = nullptr;
  // The listing; null: "<n> items".
  std::function<std::wstring(const T&)> listing;

  void dwgOut(const T& o, AcDbDwgFiler& f) const {
    const std::vector<E> all = entries(o);
    if (countRead == nullptr) writeDwg(f, countItem, static_cast<std::int64_t>(all.size()));
    for (const E& e : all) partOf<E>().writeDwg(e, f);
  }
  void dwgIn(T& o, AcDbDwgFiler& f, int version) const {
    readDwgEntries(o, f, version);
    if (after) after(o);
  }
  bool dxfIn(T& o, AcDbDxfFiler& f, int version) const {
    const bool read = readDxfEntries(o, f, version);
    if (after) after(o);
    return read;
  }
  void readDwgEntries(T& o, AcDbDwgFiler& f, int version) const {
    clear(o);
    std::int64_t count = 0;
    if (countRead != nullptr) {
      count = o.*countRead;
      if (count < 0) {
        f.setFilerStatus(Acad::eDwgReadFailed);
        return;
      }
    } else {
      readDwg(f, countItem, count);
      if (!detail::collectionCountSound(f, count)) return;
    }
    for (std::int64_t i = 0; i < count; ++i) {
      E e{};
      DwgRead in{f, version, false};
      partOf<E>().readDwg(e, in);
      if (f.filerStatus() != Acad::eOk) {
        if (keepsFailed && keepsFailed(e)) add(o, std::move(e));
        return;
      }
      add(o, std::move(e));
    }
  }
  void dxfOut(const T& o, AcDbDxfFiler& f) const {
    const std::vector<E> all = entries(o);
    if (countRead == nullptr) f.writeInt32(countCode, static_cast<Adesk::Int32>(all.size()));
    for (const E& e : all) partOf<E>().writeDxf(e, f);
  }
  bool readDxfEntries(T& o, AcDbDxfFiler& f, int version) const {
    clear(o);
    Adesk::Int32 count = 0;
    if (countRead != nullptr) {
      count = o.*countRead;
      if (count < 0) {
        refuseGroup(f, countCode);
        return false;
      }
    } else if (dxfRules != nullptr) {
      PositionalDxfReader reader(f, *dxfRules);
      if (dxfRules->codesChecked) reader.at(countCode);
      if (!reader.int32(count)) return false;
      if (count < 0) {
        count = 0;
        refuseGroup(f, countCode);
        return false;
      }
    } else if (!detail::takeCollectionCount(f, countCode, count)) {
      return false;
    }
    const auto& take = addDxf ? addDxf : add;
    for (Adesk::Int32 i = 0; i < count; ++i) {
      E e{};
      DxfRead in = dxfRules != nullptr ? DxfRead{f, version, DxfForm::ByPosition, false, false, nullptr, dxfRules}
                                       : DxfRead{f, version};
      if (!partOf<E>().readDxf(e, in, nullptr)) {
        if (keepsFailed && keepsFailed(e)) take(o, std::move(e));
        return false;
      }
      take(o, std::move(e));
    }
    return true;
  }
  std::wstring text(const T& o) const {
    return listing ? listing(o) : std::to_wstring(entries(o).size()) + L" items";
  }
};

// The count of a collection filed before fields that stand between it and
// the entries: a writer files `counted(o)`, a reader keeps it in `scratch`
// (binary Int32, DXF under `code`); a negative one fails the filer and
// leaves 0. Not listed.
template <class T>
struct CountOf {
  Adesk::Int32 T::*scratch;
  std::function<std::size_t(const T&)> counted;
  int code = 90;

  void dwgOut(const T& o, AcDbDwgFiler& f) const {
    writeDwg(f, Item::Int32, static_cast<Adesk::Int32>(counted(o)));
  }
  void dwgIn(T& o, AcDbDwgFiler& f, int) const {
    Adesk::Int32 stored = 0;
    readDwg(f, Item::Int32, stored);
    o.*scratch = detail::collectionCountSound(f, stored) ? stored : 0;
  }
  void dxfOut(const T& o, AcDbDxfFiler& f) const { f.writeInt32(code, static_cast<Adesk::Int32>(counted(o))); }
  bool dxfIn(T& o, AcDbDxfFiler& f, int) const { return detail::takeCollectionCount(f, code, o.*scratch); }
};
template <class T>
CountOf<T> countOf(Adesk::Int32 T::*scratch, std::function<std::size_t(const T&)> counted, int code = 90) {
  return {scratch, std::move(counted), code};
}

}  // namespace vlt::kit
