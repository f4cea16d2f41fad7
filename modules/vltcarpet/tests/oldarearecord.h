#pragma once
// Carpet area records of older versions, written item by item as each
// version filed them, for the readers of the area and of its owners.
#include "db/binarydwgfiler.h"
#include "db/dbid.h"
#include "db/memorydxffiler.h"
#include "ge/point2d.h"

#include <cstdint>
#include <functional>

namespace vlt::carpet::test {

// An area record of an older version, written item by item as that version
// filed it.
struct OldRecord {
  std::function<void(double)> real;
  std::function<void(std::uint32_t)> count;
  std::function<void(bool)> flag;
  std::function<void(const AcGePoint2d&)> point;
  std::function<void(const AcDbObjectId&)> id;
  std::function<void(const wchar_t*)> text;
  std::function<void()> line;
  std::function<void()> linetypes;

  struct Sub {
    bool createdByFE = false;
    bool usesErfAs = false;
    std::uint32_t type = 0;
  };

  void write(int version, const Sub& sub, const AcDbObjectId& spec, const AcDbObjectId& slab) {
    const auto points = [&](bool staggering) {
      count(2);
      for (double x : {1.0, 3.0}) {
        real(0.0);
        if (staggering && version > 16) real(0.6);
        point(AcGePoint2d(x, 2));
      }
    };
    line();
    linetypes();
    points(true);
    for (double v : {1.0, 2.0, 3.0, 4.0}) real(v);
    count(1);
    points(true);
    for (double v : {5.0, 6.0, 7.0, 8.0}) real(v);
    if (version > 8) count(9);
    if (version >= 11 && version <= 17) flag(sub.createdByFE);
    if (version >= 15 && version <= 17) flag(sub.usesErfAs);
    if (version > 14) {
      real(12.0);
      real(0.25);
      flag(false);
      flag(true);
    }
    if (version > 17) count(sub.type);
    count(1);
    points(false);
    if (version > 1) id(spec);
    if (version > 2) text(L"C25/30");
    if (version > 4)
      for (int i = 0; i < 8; ++i) real(0.1 * (i + 1));
    if (version > 12) flag(true);
    if (version > 23) id(slab);
  }
};

inline OldRecord dwgWriter(host::BinaryDwgFiler& out) {
  OldRecord r;
  r.real = [&out](double v) { out.writeDouble(v); };
  r.count = [&out](std::uint32_t v) { out.writeUInt32(v); };
  r.flag = [&out](bool v) { out.writeBoolean(v); };
  r.point = [&out](const AcGePoint2d& p) { out.writePoint2d(p); };
  r.id = [&out](const AcDbObjectId& id) { out.writeHardPointerId(id); };
  r.text = [&out](const wchar_t* t) { out.writeString(t); };
  r.line = [&out]() {
    for (double v : {0.0, 1.0, 0.0, 1.0}) out.writeDouble(v);
  };
  r.linetypes = [&out]() {
    for (int i = 0; i < 3; ++i) out.writeHardPointerId(AcDbObjectId::kNull);
  };
  return r;
}

inline OldRecord dxfWriter(host::MemoryDxfFiler& out) {
  OldRecord r;
  r.real = [&out](double v) { out.writeDouble(40, v); };
  r.count = [&out](std::uint32_t v) { out.writeUInt32(90, v); };
  r.flag = [&out](bool v) { out.writeBoolean(290, v); };
  r.point = [&out](const AcGePoint2d& p) { out.writePoint2d(10, p); };
  r.id = [&out](const AcDbObjectId& id) { out.writeObjectId(340, id); };
  r.text = [&out](const wchar_t* t) { out.writeString(300, t); };
  r.line = [&out]() {
    out.writePoint2d(10, AcGePoint2d(0, 1));
    out.writeVector2d(11, AcGeVector2d(0, 1));
  };
  r.linetypes = []() {};
  return r;
}

}  // namespace vlt::carpet::test
