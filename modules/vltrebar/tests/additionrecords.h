#pragma once
// The base part of a view addition's record as a drawing of a version
// holds it, in both formats, for the readers' tests.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltrebar/additions.h"

namespace vlt::rebar::testing {

// The base part of an addition's binary record as a drawing of `version`
// holds it (no show-line flag before 103).
inline void writeBasePart(vlt::host::BinaryDwgFiler& filer, const VLT_CAdditions& addition, Adesk::Int32 version) {
  addition.AcDbPolyline::dwgOutFields(&filer);
  filer.writeInt32(version);
  filer.writeSoftPointerId(AcDbObjectId::kNull);
  filer.writeInt16(2);
  filer.writePoint3d(AcGePoint3d(1, 2, 0));
  filer.writeDouble(0.5);
  filer.writeString(L"");
  filer.writeString(L"");
  if (version >= 103) filer.writeBoolean(Adesk::kFalse);
  double pair[2] = {1.0, 1.0};
  ads_binary scale{16, reinterpret_cast<char*>(pair)};
  filer.writeBChunk(scale);
  filer.writeInt32(VLT_CAdditions::kEndMarker);
}

// The same in DXF under the class's subclass marker.
inline void writeBasePart(vlt::host::MemoryDxfFiler& filer, const VLT_CAdditions& addition, const wchar_t* subclass,
                   Adesk::Int32 version) {
  addition.AcDbPolyline::dxfOutFields(&filer);
  filer.writeString(100, subclass);
  filer.writeInt32(90, version);
  filer.writeObjectId(330, AcDbObjectId::kNull);
  filer.writeInt16(70, 2);
  filer.writePoint3d(10, AcGePoint3d(1, 2, 0));
  filer.writeDouble(50, 0.5);
  filer.writeString(1, L"");
  filer.writeString(1, L"");
  if (version >= 103) filer.writeInt32(90, 0);
  double pair[2] = {1.0, 1.0};
  ads_binary scale{16, reinterpret_cast<char*>(pair)};
  filer.writeBChunk(310, scale);
  filer.writeInt32(90, VLT_CAdditions::kEndMarker);
}

}  // namespace vlt::rebar::testing
