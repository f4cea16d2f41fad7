#pragma once
// A host object whose class is stored by its name, filed through the
// object's own filers in both formats, as a step object for Fields::custom
// (an element of listAlong: the legacy load's curve of each load plug-in):
//
//   vlt::kit::ClassNamedObject<GenericLoad, VLT_SegmentedCurve> curve{&GenericLoad::visCurve,
//                                                                  &GenericLoad::setVisCurve};
//   f.custom(L"curve", curve);
//
// Binary: a flag (Bool: the object is held), then with it the class's name
// (a text) and the object's own binary record. DXF: the flag under
// `heldCode` (290), with it the name under `nameCode` (1) and the object's
// own DXF groups. The flag is written where the object is held and has a
// class.
//
// A reader takes the object away first. The class of the name is made
// only when it is registered and derives from the object's base class
// (`O::desc()`), tested before anything is made; another name is reported
// (`reportsClass`) and refused with `refused` (301: the record stays a
// proxy). The object is held before its record is read into it; `afterRead`
// then runs on it (the owner's own settings of the object). Binary: every
// call's status other than eOk goes to `reportsCall` and ends the record
// with it, writers and readers alike. DXF: a name group missing, of another
// code or holding no text fails with eInvalidDxfCode.
#include "vltmodulekit/fields.h"

#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "rx/rxclass.h"
#include "rx/rxregistry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace vlt::kit {

template <class E, class O>
struct ClassNamedObject {
  using Getter = const std::shared_ptr<O>& (E::*)() const;
  using Setter = void (E::*)(std::shared_ptr<O>);
  ClassNamedObject(Getter getter, Setter setter) : get(getter), set(setter) {}

  Getter get;
  Setter set;
  int heldCode = 290;
  int nameCode = 1;
  Acad::ErrorStatus refused = kNewerRecord;
  std::function<void(const std::wstring& name)> reportsClass;
  std::function<void(Acad::ErrorStatus status)> reportsCall;
  std::function<void(O&)> afterRead;

  bool holds(const E& e) const { return (e.*get)() != nullptr && (e.*get)()->isA() != nullptr; }

  void dwgOut(const E& e, AcDbDwgFiler& filer) const {
    if (filer.filerStatus() != Acad::eOk) return;
    const bool held = holds(e);
    if (!called(filer, filer.writeBool(held)) || !held) return;
    const std::shared_ptr<O>& object = (e.*get)();
    if (!called(filer, filer.writeString(object->isA()->name()))) return;
    called(filer, object->dwgOutFields(&filer));
  }

  bool dwgIn(E& e, AcDbDwgFiler& filer, int) const {
    (e.*set)(nullptr);
    bool held = false;
    if (!called(filer, filer.readBool(&held))) return false;
    if (!held) return true;
    AcString name;
    if (!called(filer, filer.readString(name))) return false;
    std::shared_ptr<O> object = make(std::wstring(name.kwszPtr()));
    if (object == nullptr) return refuse(filer);
    (e.*set)(object);
    if (!called(filer, object->dwgInFields(&filer))) return false;
    if (afterRead) afterRead(*object);
    return true;
  }

  void dxfOut(const E& e, AcDbDxfFiler& filer) const {
    const bool held = holds(e);
    filer.writeBool(static_cast<AcDb::DxfCode>(heldCode), held);
    if (!held) return;
    const std::shared_ptr<O>& object = (e.*get)();
    filer.writeString(static_cast<AcDb::DxfCode>(nameCode), object->isA()->name());
    const Acad::ErrorStatus es = object->dxfOutFields(&filer);
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }

  bool dxfIn(E& e, AcDbDxfFiler& filer, int) const {
    (e.*set)(nullptr);
    std::int64_t held = 0;
    if (!takeGroup(filer, heldCode, held)) return false;
    if (held == 0) return true;
    resbuf name{};
    if (filer.readResBuf(&name) != Acad::eOk || name.restype != nameCode ||
        !vlt::host::dxfItemHolds(filer, name, vlt::host::ResbufValue::String)) {
      filer.setFilerStatus(Acad::eInvalidDxfCode);
      return false;
    }
    std::shared_ptr<O> object = make(std::wstring(name.resval.rstring));
    if (object == nullptr) return refuse(filer);
    (e.*set)(object);
    const Acad::ErrorStatus es = object->dxfInFields(&filer);
    if (es != Acad::eOk) {
      if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
      return false;
    }
    if (afterRead) afterRead(*object);
    return true;
  }

  std::wstring text(const E& e) const { return holds(e) ? std::wstring((e.*get)()->isA()->name()) : L"none"; }

 private:
  // A call's status: eOk goes on; another is reported and kept in the filer.
  bool called(AcDbDwgFiler& filer, Acad::ErrorStatus es) const {
    if (es == Acad::eOk) return true;
    if (reportsCall) reportsCall(es);
    if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    return false;
  }
  std::shared_ptr<O> make(const std::wstring& name) const {
    AcRxClass* rx = vlt::host::findClass(name.c_str());
    if (rx == nullptr || !rx->isDerivedFrom(O::desc())) {
      if (reportsClass) reportsClass(name);
      return nullptr;
    }
    AcRxObject* made = rx->create();
    O* object = O::cast(made);
    if (object == nullptr) {
      delete made;
      if (reportsClass) reportsClass(name);
      return nullptr;
    }
    return std::shared_ptr<O>(object);
  }
  template <class Filer>
  bool refuse(Filer& filer) const {
    filer.setFilerStatus(refused);
    return false;
  }
};

}  // namespace vlt::kit
