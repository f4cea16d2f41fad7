#pragma once
// A host object of a class chosen by a stored kind, filed through the
// object's own filers, as a step object for Fields::custom (the geometry
// module's curve segment):
//
//   vlt::kit::KindedObject<T, CurveType, AcDbCurve> curve{&T::m_type, &T::m_curve, CT_LAST, &T::createCurve};
//   r.custom(L"curve", curve);
//
// Binary: the kind (`kindItem`), a flag (Boolean: the object is held), then
// with the flag the object's own binary record. DXF: the kind and the flag
// under their groups, then with the flag the object's binary record nested
// whole: its byte count (`bytesCode`) and the bytes in 310 chunks, the
// number of its references (`referencesCode`) and each under the group of
// its kind (330, 340, 350, 360). The flag is written where the kind is not
// `none` and the object is held.
//
// A reader empties the object first. A stored kind beyond `none` (or below
// zero) is refused with `refused`, the kind set to `none` (binary: reported
// through `reportsKind` first); a held kind `make` gives no object for is
// refused the same (binary: `reportsUnmade` first). Binary: the kind is set
// as read, the object made and held before its record is read into it, the
// first failing read ends the record with its status. Where `readOver`
// answers an object for the kind and the record's version, the record is
// read into that one instead and nothing is held (the fields after it make
// the object). DXF: kind and object are set once the object's record reads
// whole; a nested record that does not fails with its status.
#include "vltmodulekit/fields.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vlt::kit {

// The object's binary record nested whole in a DXF record (the form above),
// and back: its references are kept in the order written.
Acad::ErrorStatus writeNestedDwgRecord(AcDbDxfFiler& filer, const AcDbObject& object, int bytesCode,
                                       int referencesCode);
Acad::ErrorStatus readNestedDwgRecord(AcDbDxfFiler& filer, AcDbObject& object, int bytesCode, int referencesCode);

template <class T, class K, class O>
struct KindedObject {
  KindedObject(K T::*kindMember, std::shared_ptr<O> T::*objectMember, K noneKind,
               std::function<std::shared_ptr<O>(K)> maker)
      : kind(kindMember), object(objectMember), none(noneKind), make(std::move(maker)) {}

  K T::*kind;
  std::shared_ptr<O> T::*object;
  K none;  // no object held, and the first kind out of range
  std::function<std::shared_ptr<O>(K)> make;
  Item kindItem = Item::Int16;
  Group kindDxf{70, Item::Int16};  // read as a 16-bit integer
  Group heldDxf{290, Item::Bool};   // read as a 16-bit integer, held unless 0
  int bytesCode = 92;
  int referencesCode = 93;
  Acad::ErrorStatus refused = kNewerRecord;
  std::function<void(int stored)> reportsKind;
  std::function<void()> reportsUnmade;
  std::function<O*(K, int version)> readOver;
  // The fields of the object's class after its record, filed only where
  // the object is held (the class's own hooks; null: none). A reader gets
  // the object its record was read into (readOver's too) and may replace
  // the one held; false ends the read with the filer's status (DXF: before
  // anything is set).
  std::function<void(const T&, const O&, AcDbDwgFiler&)> afterDwgOut;
  std::function<bool(T&, O&, AcDbDwgFiler&, int version)> afterDwgIn;
  std::function<void(const T&, const O&, AcDbDxfFiler&)> afterDxfOut;
  std::function<bool(T&, std::shared_ptr<O>&, AcDbDxfFiler&)> afterDxfIn;

  bool holds(const T& o) const { return o.*kind != none && o.*object; }

  template <DescribedPart S>
  KindedObject& fieldsAfter(K k, std::function<S(const O&)> get, std::function<void(const S&, O&)> set) {
    return addAfter<S>(k, std::move(get), [set = std::move(set)](const S& s, std::shared_ptr<O>&, O& read) {
      set(s, read);
    }, nullptr);
  }
  template <DescribedPart S>
  KindedObject& madeAfter(K k, std::function<S(const O&)> get, std::function<std::shared_ptr<O>(const S&)> make,
                          std::function<O*()> kept) {
    return addAfter<S>(k, std::move(get), [make = std::move(make)](const S& s, std::shared_ptr<O>& held, O&) {
      held = make(s);
    }, std::move(kept));
  }

  void dwgOut(const T& o, AcDbDwgFiler& filer) const {
    if (filer.filerStatus() != Acad::eOk) return;
    writeDwg(filer, kindItem, static_cast<std::int64_t>(o.*kind));
    const bool held = holds(o);
    if (filer.writeBoolean(held ? Adesk::kTrue : Adesk::kFalse) != Acad::eOk || !held) return;
    keep(filer, (o.*object)->dwgOutFields(&filer));
    if (const After* a = afterOf(o.*kind); a != nullptr && filer.filerStatus() == Acad::eOk)
      a->dwgOut(*(o.*object), filer);
    if (afterDwgOut && filer.filerStatus() == Acad::eOk) afterDwgOut(o, *(o.*object), filer);
  }

  bool dwgIn(T& o, AcDbDwgFiler& filer, int version) const {
    (o.*object).reset();
    std::int64_t stored = 0;
    readDwg(filer, kindItem, stored);
    if (filer.filerStatus() != Acad::eOk) return false;
    o.*kind = static_cast<K>(stored);
    if (stored < 0 || stored > static_cast<std::int64_t>(none)) {
      if (reportsKind) reportsKind(static_cast<int>(stored));
      o.*kind = none;
      return refuse(filer);
    }
    Adesk::Boolean held = Adesk::kFalse;
    if (filer.readBoolean(&held) != Acad::eOk || filer.filerStatus() != Acad::eOk) return false;
    if (!held) return true;
    const After* a = afterOf(o.*kind);
    if (a != nullptr && !a->heldIn(version)) a = nullptr;
    O* scratch = readOver ? readOver(o.*kind, version) : nullptr;
    if (scratch == nullptr && a != nullptr && a->kept) scratch = a->kept();
    if (scratch != nullptr) {
      keep(filer, scratch->dwgInFields(&filer));
      return filer.filerStatus() == Acad::eOk && (a == nullptr || a->dwgIn(o.*object, *scratch, filer, version)) &&
             (!afterDwgIn || afterDwgIn(o, *scratch, filer, version));
    }
    std::shared_ptr<O> made = make(o.*kind);
    if (!made) {
      if (reportsUnmade) reportsUnmade();
      return refuse(filer);
    }
    o.*object = made;
    keep(filer, made->dwgInFields(&filer));
    return filer.filerStatus() == Acad::eOk && (a == nullptr || a->dwgIn(o.*object, *made, filer, version)) &&
           (!afterDwgIn || afterDwgIn(o, *made, filer, version));
  }

  void dxfOut(const T& o, AcDbDxfFiler& filer) const {
    writeDxf(filer, kindDxf, static_cast<std::int64_t>(o.*kind));
    const bool held = holds(o);
    writeDxf(filer, heldDxf, held);
    if (!held) return;
    keep(filer, writeNestedDwgRecord(filer, *(o.*object), bytesCode, referencesCode));
    if (const After* a = afterOf(o.*kind); a != nullptr && filer.filerStatus() == Acad::eOk)
      a->dxfOut(*(o.*object), filer);
    if (afterDxfOut && filer.filerStatus() == Acad::eOk) afterDxfOut(o, *(o.*object), filer);
  }

  bool dxfIn(T& o, AcDbDxfFiler& filer, int) const {
    (o.*object).reset();
    o.*kind = none;
    Adesk::Int16 stored = 0;
    if (!takeGroup(filer, kindDxf.code, stored)) return false;
    if (stored < 0 || stored > static_cast<Adesk::Int16>(none)) return refuse(filer);
    const auto k = static_cast<K>(stored);
    Adesk::Int16 held = 0;
    if (!takeGroup(filer, heldDxf.code, held)) return false;
    std::shared_ptr<O> made;
    if (held != 0) {
      made = make(k);
      if (!made) return refuse(filer);
      keep(filer, readNestedDwgRecord(filer, *made, bytesCode, referencesCode));
      if (filer.filerStatus() != Acad::eOk) return false;
      if (const After* a = afterOf(k); a != nullptr && !a->dxfIn(made, filer)) return false;
      if (afterDxfIn && !afterDxfIn(o, made, filer)) return false;
    }
    o.*kind = k;
    o.*object = std::move(made);
    return true;
  }

  std::wstring text(const T& o) const {
    std::wstring t = std::to_wstring(static_cast<long long>(o.*kind));
    if (holds(o)) t += std::wstring(L" ") + (o.*object)->isA()->name();
    return t;
  }

 private:
  // The fields of a kind's class after its record (fieldsAfter, madeAfter).
  struct After {
    K kind;
    std::function<bool(int version)> heldIn;  // a record of the version holds any of them
    std::function<O*()> kept;                 // madeAfter: the object records holding them are read into
    std::function<void(const O&, AcDbDwgFiler&)> dwgOut;
    std::function<bool(std::shared_ptr<O>& held, O& read, AcDbDwgFiler&, int version)> dwgIn;
    std::function<void(const O&, AcDbDxfFiler&)> dxfOut;
    std::function<bool(std::shared_ptr<O>& held, AcDbDxfFiler&)> dxfIn;
  };
  std::vector<After> afters_;

  const After* afterOf(K k) const {
    for (const After& a : afters_) {
      if (a.kind == k) return &a;
    }
    return nullptr;
  }

  template <class S>
  KindedObject& addAfter(K k, std::function<S(const O&)> get,
                         std::function<void(const S&, std::shared_ptr<O>&, O&)> set, std::function<O*()> kept) {
    After a;
    a.kind = k;
    a.kept = std::move(kept);
    a.heldIn = [](int version) {
      const auto& fields = partOf<S>().fields();
      return std::any_of(fields.begin(), fields.end(), [version](const Field<S>& f) { return f.heldIn(version); });
    };
    a.dwgOut = [get](const O& object, AcDbDwgFiler& filer) {
      const ReportsScope silent(&silentHooks());
      partOf<S>().writeDwg(get(object), filer);
    };
    a.dwgIn = [get, set](std::shared_ptr<O>& held, O& read, AcDbDwgFiler& filer, int version) {
      const ReportsScope silent(&silentHooks());
      S s = get(read);
      DwgRead in{filer, version, false};
      if (!partOf<S>().readDwg(s, in) || filer.filerStatus() != Acad::eOk) return false;
      set(s, held, read);
      return true;
    };
    a.dxfOut = [get](const O& object, AcDbDxfFiler& filer) {
      const ReportsScope silent(&silentHooks());
      partOf<S>().writeDxf(get(object), filer);
    };
    a.dxfIn = [get, set](std::shared_ptr<O>& held, AcDbDxfFiler& filer) {
      const ReportsScope silent(&silentHooks());
      S s = get(*held);
      DxfRead in{filer, INT_MAX};
      if (!partOf<S>().readDxf(s, in, nullptr) || filer.filerStatus() != Acad::eOk) return false;
      set(s, held, *held);
      return true;
    };
    afters_.push_back(std::move(a));
    return *this;
  }
  static const Hooks& silentHooks() {
    static const Hooks none{};
    return none;
  }

  template <class Filer>
  static void keep(Filer& filer, Acad::ErrorStatus es) {
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }
  template <class Filer>
  bool refuse(Filer& filer) const {
    filer.setFilerStatus(refused);
    return false;
  }
};

}  // namespace vlt::kit
