#pragma once
// A list kept in a map (or another container keyed by what it holds) and
// merged on read, as one step of a record or part: a count, then each
// element's described fields (E::describe(Fields<E>&)). The writer files
// the elements `each` gives, at most `most` of them (the count says how
// many); a reader empties the list through `clear` once the count is read,
// then hands each whole element to `merge` in record order, so that the
// container decides where an element goes and what a repeated one does.
// The element is handed over as an rvalue: `merge` may move it in (it is
// not used again) or take it by const reference.
// A count below 0 or beyond the data left fails the filer with
// eInvalidInput; an element that does not read whole ends the read, the
// elements before it merged.
#include "vltmodulekit/fields.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/listing.h"
#include "vltmodulekit/positionaldxf.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace vlt::kit {

template <class T, class E>
struct MergedList {
  Count count;
  std::function<void(const T&, const std::function<void(const E&)>&)> each;
  std::function<void(T&)> clear;
  std::function<void(T&, E&&)> merge;
  std::size_t most = std::numeric_limits<std::size_t>::max();
  // DXF read by position under these rules (the owner's), else each group
  // under the code its writer gives.
  std::optional<PositionalRules> rules;

  void dwgOut(const T& object, AcDbDwgFiler& filer) const {
    const std::size_t n = countOf(object);
    writeDwg(filer, count.item, static_cast<std::int64_t>(n));
    written(object, n, [&](const E& e) { writePartDwg(e, filer); });
  }
  bool dwgIn(T& object, AcDbDwgFiler& filer, int version) const {
    std::int64_t n = 0;
    if (!readDwgKeeping(filer, count.item, n)) return false;
    if (n < 0 || !mayHold(filer, static_cast<std::uint64_t>(n), partOf<E>().leastBytes())) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    if (clear) clear(object);
    for (std::int64_t i = 0; i < n; ++i) {
      E element{};
      if (readPartDwg(element, filer, version) != Acad::eOk) return false;
      merge(object, std::move(element));
    }
    return true;
  }
  void dxfOut(const T& object, AcDbDxfFiler& filer) const {
    const std::size_t n = countOf(object);
    writeDxf(filer, count.dxf, static_cast<std::int64_t>(n));
    written(object, n, [&](const E& e) { writePartDxf(e, filer); });
  }
  bool dxfIn(T& object, AcDbDxfFiler& filer, int version) const {
    std::int64_t n = 0;
    if (rules) {
      PositionalDxfReader in(filer, *rules);
      if (!in.value(count.dxf.item, n)) return false;
    } else {
      resbuf item{};
      if (filer.readResBuf(&item) != Acad::eOk || item.restype != count.dxf.code ||
          !takePositional(filer, item, count.dxf.item, n)) {
        if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(Acad::eInvalidDxfCode);
        return false;
      }
    }
    if (n < 0) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return false;
    }
    if (clear) clear(object);
    for (std::int64_t i = 0; i < n; ++i) {
      E element{};
      const Acad::ErrorStatus es =
          rules ? readPartDxf(element, filer, version, *rules) : readPartDxf(element, filer, version);
      if (es != Acad::eOk) return false;
      merge(object, std::move(element));
    }
    return true;
  }
  std::wstring text(const T& object) const { return listingTextOf(static_cast<int>(countOf(object))); }

 private:
  std::size_t countOf(const T& object) const {
    std::size_t n = 0;
    each(object, [&n](const E&) { ++n; });
    return n < most ? n : most;
  }
  template <class Write>
  void written(const T& object, std::size_t n, Write&& write) const {
    std::size_t done = 0;
    each(object, [&](const E& e) {
      if (done++ < n) write(e);
    });
  }
};

}  // namespace vlt::kit
