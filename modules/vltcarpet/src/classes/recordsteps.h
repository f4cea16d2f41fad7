#pragma once
// Record steps the carpet module's entities share: a flag whose binary
// word counts as set only when it is 1 (DXF: any value but 0), a geometry
// value in the geometry library's binary and DXF forms, and a carpet area
// filed inside its owner's record with the owner's version.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "ge/matrix3d.h"
#include "vltcarpet/area.h"
#include "vltmodulekit/geometryvalue.h"
#include "vltmodulekit/handitems.h"
#include "vltmodulekit/record.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace vlt::carpet {

using vlt::kit::matrixText;

// Room for the `n` elements a record says follow, up to a bound that a
// malformed count cannot turn into a large allocation (beyond it the list
// grows as it is read).
template <class List>
void reserveFor(List& list, std::uint32_t n) {
  constexpr std::uint32_t kMost = 256;
  list.reserve(list.size() + std::min(n, kMost));
}

// The binary flag is a 32-bit word; only 1 sets it. A failed read keeps
// the member.
inline void readStrictFlag(AcDbDwgFiler& f, bool& member) {
  Adesk::Int32 word = 0;
  if (f.readInt32(&word) == Acad::eOk && f.filerStatus() == Acad::eOk) member = word == 1;
}

template <class T>
struct StrictFlag {
  bool T::*member;
  int code = 290;

  void dwgOut(const T& o, AcDbDwgFiler& f) const { f.writeBoolean(o.*member); }
  void dwgIn(T& o, AcDbDwgFiler& f, int) const { readStrictFlag(f, o.*member); }
  void dxfOut(const T& o, AcDbDxfFiler& f) const { f.writeBool(code, o.*member); }
  bool dxfIn(T& o, AcDbDxfFiler& f, int) const {
    std::int64_t value = 0;
    if (!vlt::kit::takeGroup(f, code, value)) return false;
    o.*member = value != 0;
    return true;
  }
  std::wstring text(const T& o) const { return o.*member ? L"1" : L"0"; }
};
template <class T>
StrictFlag<T> strictFlag(bool T::*member, int code = 290) {
  return {member, code};
}

// Points, vectors and matrices of the geometry library in its own forms.
using vlt::kit::GeometryValue;
using vlt::kit::geometryPoint;
using vlt::kit::geometryValue;

// A member filed through its own filers with the owner's version (a carpet
// area, a direction): a DXF read that fails ends the owner's record with
// the member's status. Listed by its `text` member function `listing`.
template <class T, class M>
struct EmbeddedPart {
  M T::*member;
  std::wstring (M::*listing)() const;

  void dwgOut(const T& o, AcDbDwgFiler& f) const { (o.*member).dwgOutFields(&f); }
  void dwgIn(T& o, AcDbDwgFiler& f, int version) const { (o.*member).dwgInFields(&f, version); }
  void dxfOut(const T& o, AcDbDxfFiler& f) const { (o.*member).dxfOutFields(&f); }
  bool dxfIn(T& o, AcDbDxfFiler& f, int version) const {
    if constexpr (std::is_void_v<decltype((o.*member).dxfInFields(&f, version))>) {
      (o.*member).dxfInFields(&f, version);
      return f.filerStatus() == Acad::eOk;
    } else {
      const Acad::ErrorStatus es = (o.*member).dxfInFields(&f, version);
      if (es != Acad::eOk && f.filerStatus() == Acad::eOk) f.setFilerStatus(es);
      return es == Acad::eOk && f.filerStatus() == Acad::eOk;
    }
  }
  std::wstring text(const T& o) const { return ((o.*member).*listing)(); }
};

// The area's fields; a DXF read that fails ends the owner's record with the
// area's status.
template <class T>
EmbeddedPart<T, VLT_CROLMAT_Area> embeddedArea(VLT_CROLMAT_Area T::*member) {
  return {member, &VLT_CROLMAT_Area::summary};
}

// Steps written once for both formats: the filer's kind, its hand items
// and a part's filers with the owner's version.
template <class Filer>
constexpr bool kBinaryFiler = std::is_same_v<Filer, AcDbDwgFiler>;
template <class Filer>
using HandIn = std::conditional_t<kBinaryFiler<Filer>, vlt::kit::hand::DwgIn, vlt::kit::hand::DxfIn>;
template <class Filer>
using HandOut = std::conditional_t<kBinaryFiler<Filer>, vlt::kit::hand::DwgOut, vlt::kit::hand::DxfOut>;

template <class Part, class Filer>
void readPartOf(Part& part, Filer& filer, int version) {
  if constexpr (kBinaryFiler<Filer>) {
    part.dwgInFields(&filer, version);
  } else {
    part.dxfInFields(&filer, version);
  }
}

template <class Part, class Filer>
void writePartOf(const Part& part, Filer& filer) {
  if constexpr (kBinaryFiler<Filer>) {
    part.dwgOutFields(&filer);
  } else {
    part.dxfOutFields(&filer);
  }
}

// A step of both formats from the static `S::read(o, filer, version)` and
// `S::write(o, filer)` of either filer; a DXF read goes on while the filer
// is sound.
template <class S, class T>
struct BothForms {
  void dwgOut(const T& o, AcDbDwgFiler& f) const { S::write(o, f); }
  void dwgIn(T& o, AcDbDwgFiler& f, int version) const { S::read(o, f, version); }
  void dxfOut(const T& o, AcDbDxfFiler& f) const { S::write(o, f); }
  bool dxfIn(T& o, AcDbDxfFiler& f, int version) const {
    S::read(o, f, version);
    return f.filerStatus() == Acad::eOk;
  }
};

}  // namespace vlt::carpet
