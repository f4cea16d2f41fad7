#pragma once
// Records of the views as drawings of older versions hold them, for the
// readers' tests: the view block (with the bar mark's and style's ids
// before 200, one label-block layout before 800, the kind of block from 800
// and the end markers from 900 for the views that file them), the laying
// block from 200, and each view's own items.
#include "recorditems.h"

#include "db/dbpl.h"
#include "db/gedwgio.h"
#include "db/gedxfio.h"
#include "vltbase/dwgarchive.h"
#include "vltbase/dxfarchive.h"
#include "vltrebar/bmview.h"
#include "vltrebar/endmarker.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/textblockvecs.h"
#include "vltrebar/viewobject.h"

#include <string>

namespace vlt::rebar::testing {

inline void viewBlock(RecordItems& r, int v, const wchar_t* subclass, bool endMarkers) {
  const std::wstring marker = subclass;
  r.sub(
      [](AcDbDwgFiler* f) {
        AcDbPolyline poly;
        poly.addVertexAt(0, AcGePoint2d(0.5, 1.0));
        poly.addVertexAt(1, AcGePoint2d(4.0, 5.0));
        poly.addVertexAt(2, AcGePoint2d(6.0, 5.0));
        poly.dwgOutFields(f);
      },
      [marker](AcDbDxfFiler* f) {
        AcDbPolyline poly;
        poly.addVertexAt(0, AcGePoint2d(0.5, 1.0));
        poly.addVertexAt(1, AcGePoint2d(4.0, 5.0));
        poly.addVertexAt(2, AcGePoint2d(6.0, 5.0));
        poly.dxfOutFields(f);
        f->writeString(100, marker.c_str());
      });
  r.int32(v);
  r.sub([](AcDbDwgFiler* f) { f->writePoint3d(AcGePoint3d(7, 8, 0)); },
        [](AcDbDxfFiler* f) { f->writePoint3d(10, AcGePoint3d(7, 8, 0)); });
  r.real(0.5).real(0.25);
  if (v < 200) r.sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); }, [](AcDbDxfFiler*) {});
  r.int32(VLT_CViewObject::kCopy_BM).real(2.0);
  VLT_CTextBlockVecs layout;
  layout.setNeeded(0, 1);
  layout.setVector(0, AcGeVector3d(1, 0, 0));
  if (v >= 800) {
    r.int32(1);
    r.sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); },
          [](AcDbDxfFiler* f) { f->writeObjectId(330, AcDbObjectId::kNull); });
    r.sub([layout](AcDbDwgFiler* f) { layout.dwgOutFields(f); }, [layout](AcDbDxfFiler* f) { layout.dxfOutFields(f); });
  } else {
    // Five parts before 400; binary vectors only of needed parts before 602.
    for (int i = 0; i < (v < 400 ? 5 : 6); ++i) {
      const int needed = layout.getNeeded(i);
      const AcGeVector3d vector = layout.getVector(i);
      r.sub(
          [needed, vector, v](AcDbDwgFiler* f) {
            f->writeInt32(needed);
            if (needed != 0 || v >= 602) f->writeVector3d(vector);
          },
          [needed, vector](AcDbDxfFiler* f) {
            f->writeInt32(90, needed);
            f->writeVector3d(210, vector);
          });
    }
  }
  if (v < 200) r.sub([](AcDbDwgFiler* f) { f->writeHardPointerId(AcDbObjectId::kNull); }, [](AcDbDxfFiler*) {});
  r.int32(1);
  r.sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); },
        [](AcDbDxfFiler* f) { f->writeObjectId(330, AcDbObjectId::kNull); });
  if (v >= 800) r.flag(2);
  if (endMarkers && v >= 900) {
    VLT_CEndMarker ends;
    ends.setEntry(1, 1);
    r.sub([ends](AcDbDwgFiler* f) { ends.dwgOutFields(f); }, [ends](AcDbDxfFiler* f) { ends.dxfOutFields(f); });
  }
  r.chunk({0}).int32(VLT_CViewObject::kEndMarker);
}

inline void layingBlock(RecordItems& r, int v) {
  if (v < 200) return;
  const auto null = [&r] {
    r.sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); },
          [](AcDbDxfFiler* f) { f->writeObjectId(330, AcDbObjectId::kNull); });
  };
  null();
  r.int32(2).int32(1);
  null();
  r.chunk({0}).int32(VLT_CViewObject::kEndMarker);
}

// A single-bar view: the bar's line, re-establish (from 805), the two
// up-bending symbols, the bar bundles (from 200).
inline RecordItems singleBarViewRecord(int v) {
  RecordItems r;
  viewBlock(r, v, L"VLT_CRcSBView", true);
  layingBlock(r, v);
  r.int32(1);
  if (v >= 805) r.int32(0);
  r.vector(1, 2, 0).vector(0, 0, 1);
  if (v >= 200) r.int16(2);
  r.chunk({0}).int32(VLT_CViewObject::kEndMarker);
  return r;
}

// A 32-bit flag word that DXF holds as a bool (290).
inline void flag290(RecordItems& r, int value) {
  r.sub([value](AcDbDwgFiler* f) { f->writeInt32(value); },
        [value](AcDbDxfFiler* f) { f->writeBool(290, value != 0); });
}

inline void nullId(RecordItems& r, int code = 330) {
  r.sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); },
        [code](AcDbDxfFiler* f) { f->writeObjectId(code, AcDbObjectId::kNull); });
}

// The block angle per viewport: one viewport's from 800, one angle before.
inline void blockAngles(RecordItems& r, int v) {
  if (v >= 800) {
    r.int32(1);
    nullId(r);
  }
  r.real(0.5);
}

// A set-list view: the leader-line offsets, the block angle (one before
// 800), diameter, multiplier, material, label, added text (500 to 1099 and
// from 1104), text, laying type, the switches and ids of each version, the
// extension chunk. `laying` 6 before 400 is an old S2 laying.
inline RecordItems setListViewRecord(int v, int laying = 2) {
  RecordItems r;
  viewBlock(r, v, L"VLT_CRcSLView", false);
  layingBlock(r, v);
  r.int32(1).vector(1, 0, 0);
  blockAngles(r, v);
  if (v >= 200) {
    r.real(12.0).int32(3).text(L"B500").text(L"5");
    if ((v >= 500 && v < 1100) || v >= 1104) r.text(L"a");
    r.text(L"oben").int32(laying).flag(1);
    if (v >= 300) r.flag(0);
    if (v >= 1200) r.flag(1);
    if (v >= 300) r.vector(0, 1, 0);
    if (v >= 400) r.flag(0);
    nullId(r);
    r.sub([](AcDbDwgFiler* f) { f->writeHardPointerId(AcDbObjectId::kNull); },
          [](AcDbDxfFiler* f) { f->writeObjectId(340, AcDbObjectId::kNull); });
  }
  if (v >= 300) {
    nullId(r);
    r.real(1.5).flag(1).text(L"");
  }
  if (v >= 301) r.real(0.05);
  if (v >= 400) r.flag(0).int16(1).int16(2).flag(1);
  if (v >= 701) {
    flag290(r, 1);
    flag290(r, 0);
  }
  if (v >= 802) flag290(r, 1);
  if (v >= 900) flag290(r, 0);
  if (v >= 600) r.int16(-1);
  if (v >= 1104) r.flag(1);
  if (v >= 700) r.int32(1100);
  if (v >= 900) r.flag(2);
  VLT_CRcSLView::ExtData ext;
  ext.m_StVarMidFw = 3;
  r.chunk(bytesOf(ext)).int32(VLT_CViewObject::kEndMarker);
  return r;
}

// An item of the binary record only (`v` from where it stands) or of DXF only.
inline void dwgOnly(RecordItems& r, std::function<void(AcDbDwgFiler*)> dwg) {
  r.sub(std::move(dwg), [](AcDbDxfFiler*) {});
}
inline void dxfOnly(RecordItems& r, std::function<void(AcDbDxfFiler*)> dxf) {
  r.sub([](AcDbDwgFiler*) {}, std::move(dxf));
}

// A bar-mark view: the block placement (one vector before 800), two
// dimension values with their switches (from 119), mirrored (from 102), an
// obsolete vector (102 to 105), bar mark and style (200), set of bars (300),
// then (binary from 400, DXF always) scale, the end markers (before 900),
// bending symbols, capped lengths and the E1 switch, (binary from 700) the
// view kind, the 3D bar (700), the addition switch (703), stage, added
// number and creating version (900), bar ends (1102), their dimensions
// (1105), the coupler blocks (1200), the re-establish chunk.
inline RecordItems barMarkViewRecord(int v) {
  RecordItems r;
  viewBlock(r, v, L"VLT_CRcBMView", true);
  if (v >= 800) {
    r.int32(1);
    nullId(r);
    r.vector(0.5, 0.25, 0).real(0.75);
  } else {
    r.vector(0.5, 0.25, 0);
  }
  r.int32(2).vector(1, 0, 0).vector(0, 1, 0);
  if (v > 118) r.flag(1).flag(0);
  if (v >= 102) r.int32(1);
  if (v >= 102 && v <= 105) dwgOnly(r, [](AcDbDwgFiler* f) { f->writeVector3d(AcGeVector3d(1, 1, 0)); });
  if (v >= 200) {
    nullId(r);
    r.sub([](AcDbDwgFiler* f) { f->writeHardPointerId(AcDbObjectId::kNull); },
          [](AcDbDxfFiler* f) { f->writeObjectId(340, AcDbObjectId::kNull); });
  }
  if (v >= 300) nullId(r);
  RecordItems middle;
  middle.real(1.5);
  if (v < 900) {
    VLT_CEndMarker ends;
    ends.setEntry(0, 1);
    middle.sub([ends](AcDbDwgFiler* f) { ends.dwgOutFields(f); }, [ends](AcDbDxfFiler* f) { ends.dxfOutFields(f); });
  }
  middle.int16(1).int16(2).real(0.1).real(0.2).flag(1);
  if (v >= 400) {
    r.sub([middle](AcDbDwgFiler* f) { middle.toDwg(f); }, [middle](AcDbDxfFiler* f) { middle.toDxf(f); });
  } else {
    dxfOnly(r, [middle](AcDbDxfFiler* f) { middle.toDxf(f); });
  }
  if (v >= 700) {
    r.int32(1);
    AcGePolyline3d bar;
    r.sub([bar](AcDbDwgFiler* f) { AcGeDwgIO::outFields(f, bar); },
          [bar](AcDbDxfFiler* f) { AcGeDxfIO::outFields(f, bar); });
  } else {
    dxfOnly(r, [](AcDbDxfFiler* f) { f->writeInt32(90, 1); });
  }
  if (v >= 703) r.flag(1, 290);
  if (v >= 900) r.text(L"").int16(3).int32(1100);
  if (v >= 1102) {
    VLT_CBarEndDefAcad ends;
    r.sub([ends](AcDbDwgFiler* f) { ends.dwgOutFields(f); }, [ends](AcDbDxfFiler* f) { ends.dxfOutFields(f); });
  }
  if (v >= 1105) {
    VLT_CDimSpecStartEnd spec;
    r.sub(
        [spec](AcDbDwgFiler* f) {
          vlt::serialization::AcadDWGIOutArchive archive(*f);
          spec.writeData(archive);
        },
        [spec](AcDbDxfFiler* f) {
          vlt::serialization::AcadDXFIOutArchive archive(*f);
          spec.writeData(archive);
        });
  }
  if (v >= 1200) {
    dwgOnly(r, [](AcDbDwgFiler* f) {
      f->writeHardPointerId(AcDbObjectId::kNull);
      f->writeHardPointerId(AcDbObjectId::kNull);
    });
  }
  r.chunk(bytesOf(Adesk::Int32{0})).int32(VLT_CViewObject::kEndMarker);
  return r;
}

// A set-of-bars view: two arrows with their cut-mark lists (one mark, none),
// then shown length, distance to the first bar (from 400), the displayed
// bar counts, the switches (two of them from 600), the block angle per
// viewport (one angle before 800), a lap-text vector, length and largest
// distance (from 200), the middle bars' place (1000), the laying angle
// (700), the label connection (400), the reserve chunk.
inline RecordItems setOfBarsViewRecord(int v, int lapTexts = 1) {
  RecordItems r;
  viewBlock(r, v, L"VLT_CRcSoBView", false);
  layingBlock(r, v);
  const auto point = [&r](double x) {
    r.sub([x](AcDbDwgFiler* f) { f->writePoint3d(AcGePoint3d(x, 1, 0)); },
          [x](AcDbDxfFiler* f) { f->writePoint3d(10, AcGePoint3d(x, 1, 0)); });
  };
  r.int32(2);
  r.vector(1, 0, 0).int32(1).flag(1);
  point(2.0);
  r.vector(0, 1, 0).int32(0);
  r.real(3.0);
  if (v >= 400) r.real(0.05);
  r.int32(1).int32(2).int32(3).flag(1);
  if (v >= 600) r.flag(0);
  r.flag(1).flag(0).flag(1);
  if (v >= 600) r.flag(1);
  blockAngles(r, v);
  r.int32(lapTexts);
  for (int i = 0; i < lapTexts; ++i) r.vector(0, 0, 1);
  if (v >= 200) r.real(4.0).real(0.2);
  if (v >= 1000) r.real(0.5);
  if (v >= 700) r.real(0.25);
  if (v >= 400) r.int16(1);
  VLT_CRcSoBView::Reserve reserve;
  r.chunk(bytesOf(reserve)).int32(VLT_CViewObject::kEndMarker);
  return r;
}

}  // namespace vlt::rebar::testing
