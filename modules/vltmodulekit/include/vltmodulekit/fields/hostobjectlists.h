#pragma once
// A counted list of host objects, each filed through the object's own
// filers, as a step object for Fields::custom (the geometry module's
// segmented curve and its segments):
//
//   vlt::kit::HostObjectList<T, VLT_GeomCurve> segs{&T::m_segs, [] { return std::make_shared<VLT_GeomCurve>(); }};
//   segs.afterRead = [](VLT_GeomCurve& s) { s.setOwnerId(AcDbObjectId::kNull); };
//   r.custom(L"segments", segs);
//
// Binary: the count (`countItem`), then each object's binary record. DXF:
// the count under `countDxf`, then each object's whole DXF record in turn
// (its base classes' groups too). A list longer than `most` is not written
// (the filer fails with eInvalidInput, nothing of the list written).
//
// A reader empties the list first. A stored count below zero or above
// `most` is refused with `refused` (binary: reported through `reportsCount`
// first); in binary a count the data left cannot hold at `leastBytes` an
// object is refused the same, before anything is made for it. Objects are
// made by `make`, read one after another, `afterRead` called on each and
// kept: the first that does not read whole ends the list with its status,
// the objects read before it kept.
//
// Options: `leftOutForXlate` (an id-translation filer files nothing of the
// list in binary); `embedded` (in DXF each object opens with an embedded
// object's start); `dxfByPosition` (the DXF count is the next group holding
// an integer, whatever its code, under a module's rules); `reportsObject`
// (an object that does not read is handed over with its status, which then
// ends the list but not the record: the filer keeps its own status);
// `objectHooks` (the hooks the objects' own filers report through).
#include "vltmodulekit/fields.h"
#include "vltmodulekit/positionaldxf.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vlt::kit {

template <class T, class O>
struct HostObjectList {
  using List = std::vector<std::shared_ptr<O>>;
  HostObjectList(List T::*member, std::function<std::shared_ptr<O>()> maker)
      : list(member), make(std::move(maker)) {}

  List T::*list;
  std::function<std::shared_ptr<O>()> make;
  Item countItem = Item::Int16;
  Group countDxf{70, Item::Int16};  // read as a 16-bit integer
  std::int64_t most = 32767;
  std::uint64_t leastBytes = 1;
  Acad::ErrorStatus refused = Acad::eInvalidInput;
  std::function<void(std::int64_t stored)> reportsCount;
  std::function<void(O&)> afterRead;
  bool leftOutForXlate = false;
  bool embedded = false;
  std::optional<PositionalRules> dxfByPosition;
  std::function<void(Acad::ErrorStatus)> reportsObject;
  // The hooks the objects' own filers report through (null: those in force).
  std::shared_ptr<const Hooks> objectHooks;

  void dwgOut(const T& o, AcDbDwgFiler& filer) const {
    if (filer.filerStatus() != Acad::eOk || leftOut(filer)) return;
    const List& objects = o.*list;
    if (static_cast<std::int64_t>(objects.size()) > most) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return;
    }
    writeDwg(filer, countItem, static_cast<std::int64_t>(objects.size()));
    for (const std::shared_ptr<O>& object : objects) {
      if (filer.filerStatus() != Acad::eOk) return;
      const ReportsScope scope(objectHooks.get());
      keep(filer, object->dwgOutFields(&filer));
    }
  }

  bool dwgIn(T& o, AcDbDwgFiler& filer, int) const {
    if (leftOut(filer)) return true;
    List& objects = o.*list;
    objects.clear();
    std::int64_t stored = 0;
    readDwg(filer, countItem, stored);
    if (filer.filerStatus() != Acad::eOk) return false;
    if (stored < 0 || stored > most || !mayHold(filer, static_cast<std::uint64_t>(stored), leastBytes)) {
      if (reportsCount) reportsCount(stored);
      filer.setFilerStatus(refused);
      return false;
    }
    objects.reserve(static_cast<std::size_t>(std::min(stored, kReservedAhead)));
    for (std::int64_t i = 0; i < stored; ++i) {
      std::shared_ptr<O> object = make();
      Acad::ErrorStatus es = Acad::eOk;
      {
        const ReportsScope scope(objectHooks.get());
        es = object->dwgInFields(&filer);
      }
      if (!readWhole(filer, es)) return filer.filerStatus() == Acad::eOk;
      if (afterRead) afterRead(*object);
      objects.push_back(std::move(object));
    }
    return true;
  }

  void dxfOut(const T& o, AcDbDxfFiler& filer) const {
    const List& objects = o.*list;
    if (static_cast<std::int64_t>(objects.size()) > most) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return;
    }
    writeDxf(filer, countDxf, static_cast<std::int64_t>(objects.size()));
    for (const std::shared_ptr<O>& object : objects) {
      if (filer.filerStatus() != Acad::eOk) return;
      if (embedded) keep(filer, filer.writeEmbeddedObjectStart());
      const ReportsScope scope(objectHooks.get());
      keep(filer, object->dxfOutFields(&filer));
    }
  }

  bool dxfIn(T& o, AcDbDxfFiler& filer, int) const {
    List& objects = o.*list;
    objects.clear();
    std::int64_t stored = 0;
    if (!readDxfCount(filer, stored)) return false;
    if (stored < 0 || stored > most) {
      filer.setFilerStatus(refused);
      return false;
    }
    for (std::int64_t i = 0; i < stored; ++i) {
      std::shared_ptr<O> object = make();
      if (embedded) filer.atEmbeddedObjectStart();
      Acad::ErrorStatus es = Acad::eOk;
      {
        const ReportsScope scope(objectHooks.get());
        es = object->dxfInFields(&filer);
      }
      if (!readWhole(filer, es)) return filer.filerStatus() == Acad::eOk;
      if (afterRead) afterRead(*object);
      objects.push_back(std::move(object));
    }
    return true;
  }

  std::wstring text(const T& o) const { return std::to_wstring((o.*list).size()); }

 private:
  bool leftOut(const AcDbDwgFiler& filer) const {
    return leftOutForXlate && filer.filerType() == AcDb::kIdXlateFiler;
  }
  bool readDxfCount(AcDbDxfFiler& filer, std::int64_t& stored) const {
    if (dxfByPosition) {
      Adesk::Int32 n = 0;
      if (!PositionalDxfReader(filer, *dxfByPosition).at(countDxf.code).int32(n)) return false;
      stored = n;
      return true;
    }
    Adesk::Int16 n = 0;
    if (!takeGroup(filer, countDxf.code, n)) return false;
    stored = n;
    return true;
  }
  // Whether an object read whole; one that did not ends the list, its status
  // handed to `reportsObject` or else left on the filer.
  template <class Filer>
  bool readWhole(Filer& filer, Acad::ErrorStatus es) const {
    if (es == Acad::eOk && filer.filerStatus() == Acad::eOk) return true;
    if (reportsObject) {
      reportsObject(es);
    } else {
      keep(filer, es);
    }
    return false;
  }
  template <class Filer>
  static void keep(Filer& filer, Acad::ErrorStatus es) {
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }
};

}  // namespace vlt::kit
