#pragma once
// A fixed array of entries (a member E[N]) as one step of a record or part,
// each entry filed through the entry's own filers and held by the records
// of its own version on:
//
//   vlt::kit::EntryArray<T, Line, 25, LineTables> lines(&T::m_lines);
//   lines.since(4, 600, [](Line (&all)[25], std::size_t i) { all[i] = all[0]; });
//   lines.dwgOutEntry = ...; lines.dwgInEntry = ...; lines.dxfOutEntry = ...; lines.dxfInEntry = ...;
//   f.custom(L"lines", lines);
//
// Writers file every entry (the current record holds them all). Readers
// take the entries in order: one the record's version does not hold is left
// as it is, or set by its `olderSets` (which may take the entries before
// it); one read is then `corrected` by the version. The binary reads of one
// record share a context (`Context`, made empty and filled by `openContext`
// before the first entry: the drawing's tables an entry checks its names
// against, what the entries report once). The first entry that fails ends
// the entries, those after it left as they are; `after` then runs on the
// object (in DXF only when every entry read, a failing one ending the read).
#include "vltmodulekit/fields.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"

#include <array>
#include <cstddef>
#include <functional>

namespace vlt::kit {

// The context of entries whose binary reads share none.
struct NoEntryContext {};

template <class T, class E, std::size_t N, class Context = NoEntryContext>
struct EntryArray {
  using Entries = E[N];
  using OlderSets = std::function<void(Entries& all, std::size_t index)>;

  explicit EntryArray(Entries T::*member) : entries(member) {}

  Entries T::*entries;

  std::function<void(const E&, AcDbDwgFiler&)> dwgOutEntry;
  std::function<void(E&, AcDbDwgFiler&, int version, Context&)> dwgInEntry;
  std::function<void(const E&, AcDbDxfFiler&)> dxfOutEntry;
  std::function<void(E&, AcDbDxfFiler&, int version)> dxfInEntry;
  std::function<void(Context&, T&, AcDbDwgFiler&)> openContext;
  std::function<void(E&, std::size_t index, int version)> corrected;
  std::function<void(T&, int version)> after;

  // Entry `index` is held by records from `version` on; readers of older
  // ones run `olderSets` (nothing: the entry is left as it is).
  EntryArray& since(std::size_t index, int version, OlderSets olderSets = {}) {
    held_.at(index) = Held{version, std::move(olderSets)};
    return *this;
  }
  bool holds(std::size_t index, int version) const { return version >= held_.at(index).since; }

  void dwgOut(const T& object, AcDbDwgFiler& filer) const {
    for (const E& entry : object.*entries) dwgOutEntry(entry, filer);
  }
  // The binary record reads on after a failing entry as the record says.
  void dwgIn(T& object, AcDbDwgFiler& filer, int version) const {
    Context context{};
    if (openContext) openContext(context, object, filer);
    readEntries(object, version, [&](E& entry) {
      dwgInEntry(entry, filer, version, context);
      return filer.filerStatus() == Acad::eOk;
    });
    if (after) after(object, version);
  }
  void dxfOut(const T& object, AcDbDxfFiler& filer) const {
    for (const E& entry : object.*entries) dxfOutEntry(entry, filer);
  }
  bool dxfIn(T& object, AcDbDxfFiler& filer, int version) const {
    const bool whole = readEntries(object, version, [&](E& entry) {
      dxfInEntry(entry, filer, version);
      return filer.filerStatus() == Acad::eOk;
    });
    if (!whole) return false;
    if (after) after(object, version);
    return true;
  }

 private:
  struct Held {
    int since = 0;
    OlderSets olderSets;
  };

  template <class Read>
  bool readEntries(T& object, int version, Read&& read) const {
    Entries& all = object.*entries;
    for (std::size_t i = 0; i < N; ++i) {
      if (!holds(i, version)) {
        if (held_[i].olderSets) held_[i].olderSets(all, i);
        continue;
      }
      if (!read(all[i])) return false;
      if (corrected) corrected(all[i], i, version);
    }
    return true;
  }

  std::array<Held, N> held_{};
};

}  // namespace vlt::kit
