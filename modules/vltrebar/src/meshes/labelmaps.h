#pragma once
// What the records of a row and of a placed mesh share after their own
// values: the label placements per viewport (from version 800; older
// records hold one placement among their values), the label layouts (one
// layout from 300, one per viewport from 800), and in DXF the reserved
// chunk with the end marker (from 100).
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/textblockvecs.h"
#include "vltrebar/vpdepdata.h"

namespace vlt::rebar::meshes {

template <class T>
Acad::ErrorStatus readIn(AcDbDwgFiler* filer, T& record, long version) {
  return record.dwgInFields(filer, version);
}
template <class T>
Acad::ErrorStatus readIn(AcDbDxfFiler* filer, T& record, long version) {
  return record.dxfInFields(filer, version);
}

// Reads nothing once the filer fails.
template <class Filer>
void readLabelMaps(Filer* filer, long version, VLT_CVpDepData<VLT_CMeshRwPlData>& placements,
                   VLT_CVpDepData<VLT_CTextBlockVecs>& layouts) {
  const auto ok = [filer] { return filer->filerStatus() == Acad::eOk; };
  if (version >= 800 && ok()) {
    VLT_ASSERT_STATUS(readIn(filer, placements, version));
  }
  if (version >= 300 && version < 800 && ok()) {
    VLT_ASSERT_STATUS(readIn(filer, layouts.get(AcDbObjectId::kNull), version));
  }
  if (version >= 800 && ok()) {
    VLT_ASSERT_STATUS(readIn(filer, layouts, version));
  }
}

inline void readDxfTail(AcDbDxfFiler* filer, long version, VLT_CBinaryChunk<char>& reserved) {
  if (version < 100 || filer->filerStatus() != Acad::eOk) return;
  vlt::rebar::DxfPositionalReader tail(filer);
  tail.at(310).chunk(reserved);
  Adesk::Int32 marker = 0;
  tail.at(90).int32(marker);
}

}  // namespace vlt::rebar::meshes
