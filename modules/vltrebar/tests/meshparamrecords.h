#pragma once
// Mesh parameters records of every version, item for item as those versions
// wrote them (binary or DXF form).
#include "recorditems.h"
#include "vltrebar/meshparam.h"

#include <string>

namespace vlt::rebar::testing {

struct OldMeshParams {
  int version = 1200;
  bool dxf = false;
  int selector = 1;
  std::wstring standard = L"DIN_1045.INI";
  std::wstring grade = L"B500B";
};

// A record of version v: count mode 1, prefix "P", counter "7", suffix "S",
// tolerances 1.5 2.5 6.5 7.5, polygonal switch 0, text blocks per viewport
// 1, length factor 3, lap length 2.5, factors 0.3 and 0.6, scale 12.5;
// each grade list one entry of `layout`.
inline RecordItems oldMeshParamRecord(const OldMeshParams& p, AcDbObjectId layout) {
  const int v = p.version;
  RecordItems r;
  r.int32(v).int32(12345663);
  if (v <= 599) {
    r.int16(p.selector);
  } else {
    r.text(p.standard);
    if (v >= (p.dxf ? 1003 : 1103)) r.int16(2);
    r.text(L"old.dvb");
    if (v >= 902) r.text(L"fin.ini");
  }
  r.int16(1).text(L"P").text(L"7").text(L"S").real(1.5).real(2.5).real(6.5).real(7.5);
  if (v >= 700) r.flag(0, 290);
  if (v >= 800 && v < 900) r.flag(5, 290);
  if (v >= 800) r.flag(1, 290);
  if (v >= 200) r.int16(3);
  if (v >= 400 && v < 700) r.text(p.grade).text(L"B500A").text(L"C20/25");
  if (v >= 700) {
    for (int i = 0; i < 3; ++i) {
      r.int16(1);
      r.sub([layout](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbSoftPointerId(layout)); },
            [layout](AcDbDxfFiler* f) { f->writeObjectId(330, layout); });
      r.text(i == 0 ? p.grade : L"G" + std::to_wstring(i));
    }
  }
  if (v >= 400) r.real(2.5);
  if (v >= 800) r.real(0.3).real(0.6);
  if (v >= 600) {
    r.sub([](AcDbDwgFiler* f) { VLT_CMeshParam::makeScratch()->getAllLima().dwgOutFields(f); },
          [](AcDbDxfFiler* f) { VLT_CMeshParam::makeScratch()->getAllLima().dxfOutFields(f); });
  }
  if (v >= 100) r.chunk(bytesOf(12.5));
  r.int32(12345663);
  return r;
}

}  // namespace vlt::rebar::testing
