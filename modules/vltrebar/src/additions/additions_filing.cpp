// The base part of the view additions' records.
#include "vltrebar/additions.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/vltrebar.h"

// Writes the items in exactly the order in which dwgInFieldsAdd reads them. The DWG stream has no
// names or tags, so an item added, moved or resized here shifts everything after it and needs a
// new version with a matching test in the reader.
Acad::ErrorStatus VLT_CAdditions::dwgOutFieldsAdd(AcDbDwgFiler* filer) const {
  using namespace vlt::rebar::dwg;
  VLT_ASSERT_STATUS(AcDbPolyline::dwgOutFields(filer));
  writeInt32(filer, kVersion);
  VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_ViewObjId));
  writeInt16(filer, m_Vertex);
  VLT_ASSERT_STATUS(filer->writePoint3d(m_PtInsert));
  writeDouble(filer, m_Angle);
  writeString(filer, m_Text);
  writeString(filer, m_Material);
  writeFlag(filer, m_ShowLine);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_ScaleXY, filer));
  writeInt32(filer, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAdditions::dwgInFieldsAdd(AcDbDwgFiler* filer, long& version) {
  using namespace vlt::rebar::dwg;
  VLT_ASSERT_STATUS(AcDbPolyline::dwgInFields(filer));
  Adesk::Int32 stored = 0;
  readInt32(filer, stored);
  version = stored;
  // The version is handed out before this test, so the caller sees it even when a newer record is
  // refused. Stopping here with eMakeMeProxy leaves the object to be kept as a proxy instead of
  // being read by rules that do not fit it.
  if (version > kVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(static_cast<int>(version), kVersion, vlt::rebar::kRecordAppName);
  AcDbSoftPointerId view;
  filer->readSoftPointerId(&view);
  m_ViewObjId = view;
  readInt16(filer, m_Vertex);
  AcGePoint3d insert;
  // The point is read into a local first, so a failed read leaves the old insertion point in
  // place.
  if (filer->readPoint3d(&insert) == Acad::eOk) m_PtInsert = insert;
  readDouble(filer, m_Angle);
  readString(filer, m_Text);
  readString(filer, m_Material);
  // A record of version 102 goes straight from the material to the scale pair; reading a switch
  // there would consume the start of the scale data. m_ShowLine then keeps the value it had.
  if (version >= 103) readFlagInto(filer, m_ShowLine);
  VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ScaleXY, filer));
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  // Undo and cloning also pass through this reader with other filer types; the test for kFileFiler
  // limits the registration to objects loaded from a drawing file.
  if (isACouplingElement() && filer->filerType() == AcDb::kFileFiler) addOldAddition(this);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAdditions::dxfOutFieldsAdd(AcDbDxfFiler* filer, const wchar_t* subclassMarker) const {
  // A non-zero answer means that nothing is to be written here, and the export goes on with eOk.
  if (avoidR12DXFOUT(this, filer) != 0) return Acad::eOk;
  VLT_ASSERT_STATUS(AcDbPolyline::dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeString(100, subclassMarker));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kVersion));
  VLT_ASSERT_STATUS(filer->writeObjectId(330, m_ViewObjId));
  VLT_ASSERT_STATUS(filer->writeInt16(70, m_Vertex));
  VLT_ASSERT_STATUS(filer->writePoint3d(10, m_PtInsert));
  VLT_ASSERT_STATUS(filer->writeDouble(50, m_Angle));
  VLT_ASSERT_STATUS(filer->writeString(1, m_Text.GetString()));
  // Text and material share group code 1, so their order alone tells them apart.
  VLT_ASSERT_STATUS(filer->writeString(1, m_Material.GetString()));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ShowLine));
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_ScaleXY, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAdditions::dxfInFieldsAdd(AcDbDxfFiler* filer, const wchar_t* subclassMarker,
                                                 long& version) {
  const Acad::ErrorStatus base = AcDbPolyline::dxfInFields(filer);
  VLT_ASSERT_STATUS(base);
  if (base != Acad::eOk) return base;
  if (!filer->atSubclassData(subclassMarker)) return Acad::eBadDxfSequence;
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 stored = 0;
  // Without a version the layout of the rest is unknown, so reading stops with the reader's
  // status.
  if (!in.int32(stored)) return in.status();
  version = stored;
  if (version > kVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(static_cast<int>(version), kVersion, vlt::rebar::kRecordAppName);
  in.id(m_ViewObjId);
  in.int16(m_Vertex);
  in.point(m_PtInsert);
  in.real(m_Angle);
  in.text(m_Text);
  in.text(m_Material);
  if (version >= 103) {
    // Starting from the current value and storing only after a successful read keeps the switch
    // unchanged when the item is absent.
    Adesk::Int32 show = m_ShowLine;
    if (in.int32(show)) m_ShowLine = show;
  }
  in.chunk(m_ScaleXY);
  Adesk::Int32 marker = 0;
  in.int32(marker);
  if (isACouplingElement()) addOldAddition(this);
  return in.status();
}
