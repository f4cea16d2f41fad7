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
#include "vltmodulekit/fields.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

  void dwgOut(const T& o, AcDbDwgFiler& filer) const {
    if (filer.filerStatus() != Acad::eOk) return;
    const List& objects = o.*list;
    if (static_cast<std::int64_t>(objects.size()) > most) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return;
    }
    writeDwg(filer, countItem, static_cast<std::int64_t>(objects.size()));
    for (const std::shared_ptr<O>& object : objects) {
      if (filer.filerStatus() != Acad::eOk) return;
      keep(filer, object->dwgOutFields(&filer));
    }
  }

  bool dwgIn(T& o, AcDbDwgFiler& filer, int) const {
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
    for (std::int64_t i = 0; i < stored; ++i) {
      std::shared_ptr<O> object = make();
      keep(filer, object->dwgInFields(&filer));
      if (filer.filerStatus() != Acad::eOk) return false;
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
      keep(filer, object->dxfOutFields(&filer));
    }
  }

  bool dxfIn(T& o, AcDbDxfFiler& filer, int) const {
    List& objects = o.*list;
    objects.clear();
    Adesk::Int16 stored = 0;
    if (!takeGroup(filer, countDxf.code, stored)) return false;
    if (stored < 0 || stored > most) {
      filer.setFilerStatus(refused);
      return false;
    }
    for (Adesk::Int16 i = 0; i < stored; ++i) {
      std::shared_ptr<O> object = make();
      keep(filer, object->dxfInFields(&filer));
      if (filer.filerStatus() != Acad::eOk) return false;
      if (afterRead) afterRead(*object);
      objects.push_back(std::move(object));
    }
    return true;
  }

  std::wstring text(const T& o) const { return std::to_wstring((o.*list).size()); }

 private:
  template <class Filer>
  static void keep(Filer& filer, Acad::ErrorStatus es) {
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }
};

}  // namespace vlt::kit
