// The detail frame's record (version 1200): the detail name, the added
// layings, the label's text entry, offset and angle. A frame read from a
// drawing enters the drawing's frame set.
#include "vltrebar/cprmframe.h"

#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "detailframes/filing.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "filing/recordhead.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/vltrebar.h"

using namespace vlt::rebar::dwg;

namespace {

const wchar_t kSubclass[] = L"VLT_CCPRMFrame";

// Undo, id translation and wblock clones refill frames that are registered
// already or about to be copied.
bool registersOnRead(AcDb::FilerType type) {
  return type != AcDb::kUndoFiler && type != AcDb::kIdXlateFiler && type != AcDb::kWblockCloneFiler;
}

}  // namespace

VLT_REBAR_SHIELDED_FILERS(VLT_CCPRMFrame)

Acad::ErrorStatus VLT_CCPRMFrame::writeDwg(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  VLT_ASSERT_STATUS(AcDbPolyline::dwgOutFields(filer));
  writeInt32(filer, kVersion);
  writeString(filer, m_strDetail);
  writeInt16(filer, static_cast<Adesk::Int32>(m_AddedLayings.size()));
  for (const AcDbObjectId& id : m_AddedLayings) VLT_ASSERT_STATUS(filer->writeSoftPointerId(id));
  VLT_ASSERT_STATUS(m_StyleText.dwgOutFields(filer));
  writeVector3d(filer, m_vecToBlock);
  writeDouble(filer, m_Angle4Block);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_Reserved, filer));
  writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CCPRMFrame::readDwg(AcDbDwgFiler* filer) {
  const AcDb::FilerType type = filer->filerType();
  assertWriteEnabled(false, false);
  Adesk::Int32 v = 0;
  if (const auto end = vlt::rebar::readDwgHead(filer, AcDbPolyline::dwgInFields(filer), kVersion, v)) return *end;
  readString(filer, m_strDetail);
  Adesk::Int16 n = 0;
  readInt16(filer, n);
  m_AddedLayings.clear();
  for (int i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId id;
    if (filer->readSoftPointerId(&id) != Acad::eOk) break;
    m_AddedLayings.insert(id);
  }
  vlt::rebar::frames::readTextEntry(m_StyleText, filer, v, database());
  readVector3d(filer, m_vecToBlock);
  readDouble(filer, m_Angle4Block);
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_Reserved, filer));
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  if (database() != nullptr && registersOnRead(type)) addToFrameList(this);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CCPRMFrame::writeDxf(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (avoidR12DXFOUT(this, filer) != 0) return Acad::eOk;
  VLT_ASSERT_STATUS(AcDbPolyline::dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kVersion));
  VLT_ASSERT_STATUS(filer->writeString(1, m_strDetail.GetString()));
  VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_AddedLayings.size())));
  for (const AcDbObjectId& id : m_AddedLayings) VLT_ASSERT_STATUS(filer->writeObjectId(330, id));
  VLT_ASSERT_STATUS(m_StyleText.dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeVector3d(210, m_vecToBlock));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Angle4Block));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_Reserved, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CCPRMFrame::readDxf(AcDbDxfFiler* filer) {
  assertWriteEnabled(false, false);
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 v = 0;
  if (const auto end = vlt::rebar::readDxfHead(in, AcDbPolyline::dxfInFields(filer), kSubclass, kVersion, v)) return *end;
  in.text(m_strDetail);
  Adesk::Int16 n = 0;
  in.int16(n);
  // Undo and a second read give the same set, not more.
  m_AddedLayings.clear();
  for (int i = 0; i < n && in.ok(); ++i) {
    AcDbObjectId id;
    if (in.id(id)) m_AddedLayings.insert(id);
  }
  if (in.ok()) {
    VLT_ASSERT_STATUS(m_StyleText.dxfInFields(filer, v));
  }
  in.vector(m_vecToBlock);
  in.real(m_Angle4Block);
  in.chunk(m_Reserved);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  addToFrameList(this);
  return in.status();
}
