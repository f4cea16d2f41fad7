#pragma once
// A 32-bit number standing in a Boolean's place, as a step object for
// Fields::custom (the geometry module's axis, its secondary-axis number):
//
//   vlt::kit::BooleanWord<T> word{[](const T& a) { return a.m_secondary; }, [](T& a, Adesk::Int32 v) { a.m_secondary = v; }};
//   r.custom(L"secondary axis", word).since(2);
//
// Binary: the host's binary filer files a Boolean as a 32-bit word: through
// it the whole number is written and read. Any other filer gets a plain
// Boolean (0 or 1). DXF: an Int32 group. A word that cannot be read
// ends the record with the filer's status, the member as it was.
#include "db/binarydwgfiler.h"
#include "vltmodulekit/fields.h"

#include <functional>
#include <string>

namespace vlt::kit {

template <class T>
struct BooleanWord {
  std::function<Adesk::Int32(const T&)> get;
  std::function<void(T&, Adesk::Int32)> set;
  Group dxf{91, Item::Int32};

  void dwgOut(const T& o, AcDbDwgFiler& filer) const {
    const Adesk::Int32 value = get(o);
    Acad::ErrorStatus es = Acad::eOk;
    if (dynamic_cast<vlt::host::BinaryDwgFiler*>(&filer) != nullptr) {
      es = filer.writeInt32(value);
    } else {
      es = filer.writeBoolean(value != 0);
    }
    keep(filer, es);
  }
  bool dwgIn(T& o, AcDbDwgFiler& filer, int) const {
    Adesk::Int32 value = 0;
    Acad::ErrorStatus es = Acad::eOk;
    if (dynamic_cast<vlt::host::BinaryDwgFiler*>(&filer) != nullptr) {
      es = filer.readInt32(&value);
    } else {
      Adesk::Boolean b = false;
      es = filer.readBoolean(&b);
      value = b ? 1 : 0;
    }
    keep(filer, es);
    if (filer.filerStatus() != Acad::eOk) return false;
    set(o, value);
    return true;
  }
  void dxfOut(const T& o, AcDbDxfFiler& filer) const { filer.writeInt32(dxf.code, get(o)); }
  bool dxfIn(T& o, AcDbDxfFiler& filer, int) const {
    Adesk::Int32 value = 0;
    if (!takeGroup(filer, dxf.code, value)) return false;
    set(o, value);
    return true;
  }
  std::wstring text(const T& o) const { return std::to_wstring(get(o)); }

 private:
  static void keep(AcDbDwgFiler& filer, Acad::ErrorStatus es) {
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }
};

}  // namespace vlt::kit
