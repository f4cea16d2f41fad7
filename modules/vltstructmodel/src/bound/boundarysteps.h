#pragma once
// The boundary list inside its owner's record, for the kit's description
// of the area and the hole: binary its sub-record (dwgOutBound,
// dwgInBound), DXF one 340 per line, read by code (the list emptied first,
// each 340 appends one).
#include "db/dbcurve.h"
#include "db/fieldlisting.h"
#include "vltmodulekit/fields.h"
#include "vltstructmodel/structbound.h"

#include <string>
#include <vector>

namespace vlt::structmodel {

struct BoundaryStep {
  void dwgOut(const VLT_CStructBound& b, AcDbDwgFiler& f) const { b.dwgOutBound(&f); }
  bool dwgIn(VLT_CStructBound& b, AcDbDwgFiler& f, int) const { return b.dwgInBound(&f) == Acad::eOk; }
  void dxfOut(const VLT_CStructBound& b, AcDbDxfFiler& f) const { b.dxfOutBound(&f); }
  bool dxfIn(VLT_CStructBound&, AcDbDxfFiler&, int) const { return true; }
  int code = 340;
  bool repeats = true;
  void clear(VLT_CStructBound& b) const { b.setEdgeIdArray(AcArray<AcDbObjectId>()); }
  bool dxfTake(VLT_CStructBound& b, AcDbDxfFiler& f, const resbuf& item, int) const {
    AcDbObjectId id;
    if (!vlt::kit::takeDxf(f, item, id)) return true;
    AcArray<AcDbObjectId> ids;
    b.getEdgeIdArray(ids);
    ids.append(id);
    b.setEdgeIdArray(ids);
    return true;
  }
  // Each bounding line (a structural or NURBS edge: a curve) for the
  // audit; a line mended to nothing leaves the list, as a reader drops it.
  void references(VLT_CStructBound& b, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
    AcArray<AcDbObjectId> ids;
    b.getEdgeIdArray(ids);
    for (int i = 0; i < ids.length(); ++i) {
      vlt::host::FieldReference r;
      r.field = name + L" " + std::to_wstring(i + 1);
      r.id = ids[i];
      r.takes = &AcDbCurve::desc;
      r.set = [&b, was = ids[i]](const AcDbObjectId& to) {
        AcArray<AcDbObjectId> now;
        b.getEdgeIdArray(now);
        AcArray<AcDbObjectId> mended;
        for (int k = 0; k < now.length(); ++k) {
          if (now[k] != was) {
            mended.append(now[k]);
          } else if (!to.isNull()) {
            mended.append(to);
          }
        }
        b.setEdgeIdArray(mended);
      };
      out.push_back(std::move(r));
    }
  }
  std::wstring text(const VLT_CStructBound& b) const {
    AcArray<AcDbObjectId> ids;
    b.getEdgeIdArray(ids);
    return std::to_wstring(ids.length());
  }
};

// The edge numbers of a listing: "      Edges       " and the first
// number, then lines of 15 numbers, then what remains (an empty line when
// nothing does), each number "%-5d".
std::vector<std::wstring> edgeNumberLines(const VLT_CStructBound& bound);

}  // namespace vlt::structmodel
