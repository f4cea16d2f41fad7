#pragma once
// Mesh-field records as the writers of older versions wrote them: the
// items after the base part, with the mesh type and the extract additions
// of each version, for the readers' tests in both formats.
#include "recorditems.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/enums.h"
#include "vltrebar/meshfield.h"

#include <functional>
#include <string>

namespace vlt::rebar::testing {

inline constexpr Adesk::Int32 kOldRecordMarker = 12345663;

// What an old record holds besides the items every version has.
struct Stored {
  long version = 1200;
  bool dxf = false;
  int meshView = 0;
  int stirrup = 0;
  int displaceFlag = 1;  // below 600: 1 displaces in X
  int sideFlag = 0;      // below 800: 0 shows the length
  std::wstring style = L"STANDARD";
  AcDbObjectId styleId;
  AcDbObjectId meshline;
  bool drawingMesh = false;
  std::size_t chunkLength = 16;
  int multiplier = 5;  // the drawing's multiplier replaces it
  // The filer type the record is for: undo and copy records keep the
  // position dimensions' kind, id-translation records no holes.
  AcDb::FilerType filer = AcDb::kFileFiler;
  // The rows' count and records in place of no rows.
  std::function<void(RecordItems&)> rows;
};

inline RecordItems& point(RecordItems& items, double x, double y, double z, int code = 10) {
  return items.sub([=](AcDbDwgFiler* f) { f->writePoint3d(AcGePoint3d(x, y, z)); },
                   [=](AcDbDxfFiler* f) { f->writePoint3d(code, AcGePoint3d(x, y, z)); });
}

inline RecordItems& id(RecordItems& items, const AcDbObjectId& value, bool hard, int code) {
  return items.sub(
      [=](AcDbDwgFiler* f) {
        if (hard)
          f->writeHardPointerId(AcDbHardPointerId(value));
        else
          f->writeSoftPointerId(AcDbSoftPointerId(value));
      },
      [=](AcDbDxfFiler* f) { f->writeObjectId(code, value); });
}

// The mesh type "Q188A" of grade "B500A" as an owner of version v filed it.
inline void meshItems(RecordItems& items, long v, bool dxf) {
  items.text(L"Q188A");
  for (double value : {6.0, 2.3, 3.0, 1.88, 1.88, 0.3, 0.3}) items.real(value);
  items.flag(0, 90);
  if (v >= 600)
    dxf ? items.int32(0) : items.int16(0);
  else if (v >= 28)
    items.flag(0, 90);
  items.int16(0).real(0.006).real(0.006).flag(0, 90).real(0.15).real(0.15).int16(0).int16(0);
  items.real(0.0).real(0.0).real(0.0).text(L"B500A");
  if (v >= 100) items.chunk({0});
  if (v >= 100 || !dxf) items.int32(kOldRecordMarker);
}

// Extract additions of a 12 mm bar (shape 5, shown in the formwork from 32)
// as an owner of version v filed them.
inline void extractItems(RecordItems& items, long v, bool dxf) {
  items.vector(0.5, 0.0, 0.0);
  if (v < 35) items.int16(0);
  if (v < 34) items.int16(0);
  items.flag(1, 90);
  if (v >= 32) items.flag(1, 90);
  if (v >= 118) items.flag(0, 90);
  items.real(0.012);
  if (dxf) {
    if (v < 111) items.int16(0);
  } else if (v < 33) {
    items.real(0.0);
  } else if (v <= 110) {
    items.vector(0, 0, 0);
  }
  if (v >= 111 && v < 1200) {
    items.int16(0).flag(0, 70).int16(0).flag(0, 70).real(0.1);
    if (v >= 700) items.real(0.1);
  }
  dxf ? items.int16(5) : items.int32(5);
  if (v >= 100) items.chunk({0}).int32(kOldRecordMarker);
  if (v >= 34) {
    if (v >= 35) items.int16(0);
    items.int16(0);
    if (v >= 100) items.chunk({0}).int32(kOldRecordMarker);
  }
  if (v >= 100) items.chunk({0}).int32(kOldRecordMarker);
}

// The 16-byte block: old distance, locked, reserved.
struct OldBlock {
  double oldDist = 0.25;
  Adesk::Int32 locked = 1;
  Adesk::Int32 reserved = 7;
};

// The items of a field's record of `s.version` after the base part.
inline RecordItems fieldItems(const Stored& s) {
  const long v = s.version;
  const bool dxf = s.dxf;
  RecordItems items;
  if (dxf) items.text(L"VLT_CAcMeshField", 100);
  items.int32(v);
  point(items, 1.5, 2.5, 0.0);
  items.sub([](AcDbDwgFiler* f) { f->writeDouble(0.5); }, [](AcDbDxfFiler* f) { f->writeDouble(50, 0.5); });
  items.real(2.5).real(4.0);
  if (v >= 1000) items.real(0.3);
  meshItems(items, v, dxf);
  items.real(0.4).real(0.45).int32(3).int32(5);
  if (v < 600)
    items.flag(s.displaceFlag, 90);
  else
    items.int32(VLT_CNBEnums::kInY);
  items.int32(s.meshView);
  if (dxf)
    items.int32(s.sideFlag);
  else if (v < 800)
    items.flag(s.sideFlag, 90);
  else
    items.int16(s.sideFlag);
  items.flag(0, 90).int16(s.multiplier).real(1.25).int16(2).int16(3);
  if (v >= 111) items.real(0.012);
  items.int32(1).real(1.5).real(0.25);
  if (v >= 700) {
    items.int32(1).int32(1).flag(0);
    point(items, 1, 1, 0);
  }
  if (v >= 100) items.int32(1).vector(0.1, 0.2, 0.0);
  if (v >= 900)
    id(items, s.styleId, true, 340);
  else
    items.text(s.style);
  if (v < 800) items.real(0.3).real(0.6);
  if (v > 22) items.real(0.15);
  items.int16(0).point2d(0.7, 0.8);
  if (s.rows)
    s.rows(items);
  else
    items.int32(0);
  items.flag(s.stirrup, 90);
  if ((s.stirrup != 0 && v < 29) || (s.meshView == VLT_CNBEnums::kSingleBars && v > 28)) extractItems(items, v, dxf);
  if (v >= 300) items.text(L"EG");
  if (v >= 1104) items.boolean(true);
  // The outline's data: excess parts cut off, no holes.
  const auto polyMesh = [&] {
    if (!dxf) {
      items.flag(0, 90);
      if (s.filer != AcDb::kIdXlateFiler) items.int32(0);
      items.point2d(0.2, 0.3).int16(0).chunk({0}).int32(kOldRecordMarker);
      return;
    }
    items.flag(0, 290);
    if (v < 900) items.int32(0);
    point(items, 0.2, 0.3, 0.0).int16(0).chunk({0}).int32(kOldRecordMarker);
    if (v >= 900) items.int32(0);
  };
  if (v >= 600) {
    items.flag(s.drawingMesh ? 1 : 0, 70);
    if (s.drawingMesh) {
      VLT_CDrawingMesh mesh;
      mesh.setName(L"DM1");
      items.sub([=](AcDbDwgFiler* f) { mesh.dwgOutFields(f); }, [=](AcDbDxfFiler* f) { mesh.dxfOutFields(f); });
    }
    items.flag(0, 290).flag(1, 290).int16(1).real(0.35).vector(0.1, 0.0, 0.0);
    if (!dxf && (s.filer == AcDb::kUndoFiler || s.filer == AcDb::kCopyFiler)) items.int32(0);
  }
  if (v >= 700 && (!dxf || v < 900)) polyMesh();
  if (v >= 806) {
    items.int32(1);
    id(items, s.meshline, false, 330);
  }
  if (v >= 800) {
    items.int32(1);
    id(items, AcDbObjectId::kNull, false, 330);
    items.real(0.3).real(0.6);
  }
  if (v >= 100) items.chunk(bytesOf(OldBlock{}, s.chunkLength)).int32(kOldRecordMarker);
  if (dxf && v >= 900) polyMesh();
  return items;
}

}  // namespace vlt::rebar::testing
