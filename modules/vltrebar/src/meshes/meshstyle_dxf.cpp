// The mesh style's DXF record: the current form (1200) and the readers of
// every older version from 22, by position.
#include "db/dxffiler.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/vltrebar.h"
#include "filing/dxfitems.h"
#include "meshstyle_records.h"

namespace ms = vlt::rebar::meshstyle;

namespace {

// Written under group 100 and looked for again when reading. A changed spelling would make
// existing records end with eBadDxfSequence.
const wchar_t kSubclass[] = L"VLT_CMeshStyle";

using vlt::rebar::dxf::writeInteger;
using vlt::rebar::dxf::writeText;

}  // namespace

Acad::ErrorStatus VLT_CMeshStyle::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDxfRecord(filer); });
}

Acad::ErrorStatus VLT_CMeshStyle::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDxfRecord(filer); });
}

Acad::ErrorStatus VLT_CMeshStyle::writeDxfRecord(AcDbDxfFiler* filer) const {
  // When this answers true, nothing of the record is written here and the call still counts as a
  // success.
  if (avoidR12DXFOUT(this, filer)) return Acad::eOk;
  assertReadEnabled();
  AcDbObject::dxfOutFields(filer);
  VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
  // Version and marker share group 90, as many later items share 70, 40 or 1. Only their position
  // tells them apart, so the order here must match readDxfRecord.
  VLT_ASSERT_STATUS(filer->writeInt32(90, kRecordVersion));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kMarker));
  writeText(filer, m_Layer);
  // Written in every record and read without a version test, unlike in the binary form.
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_TiltAngle));
  for (const VLT_CStyleLine& line : m_MSLines) {
    VLT_ASSERT_STATUS(line.dxfOutFields(filer));
  }
  for (const VLT_CStyleText& text : m_MSTexts) {
    VLT_ASSERT_STATUS(text.dxfOutFields(filer));
  }
  writeInteger(filer, 70, m_FrameForm);
  // DXF has the axis directly after the frame form, ahead of the size and multiplier flags. The
  // binary record has it behind the wipe-out flag.
  writeInteger(filer, 70, m_Axis);
  writeInteger(filer, 70, m_AdjSize);
  writeInteger(filer, 70, m_MultiAtNum);
  // The only flag here under group 290; the other flags use 70.
  writeInteger(filer, 290, m_WipeOut4Text);
  writeInteger(filer, 70, m_IsActual);
  writeInteger(filer, 70, m_Intersec);
  writeInteger(filer, 70, static_cast<Adesk::Int32>(m_CustomArrangements.size()));
  // Arrangement and distance alternate, so the reader has to switch between the arrangement's own
  // reader and the positional one.
  for (std::size_t i = 0; i < m_CustomArrangements.size(); ++i) {
    VLT_ASSERT_STATUS(m_CustomArrangements[i].dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_CALocationDists[i]));
  }
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_CappedSupernatant));
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_CappedGap));
  writeInteger(filer, 70, m_Unit);
  for (const CString* text : {&m_BendingDiamText, &m_Overlap, &m_Distance, &m_Along, &m_Across, &m_StirrupB,
                              &m_StirrupBT, &m_StirrupBend, &m_BM4SoCText, &m_Text4Dim})
    writeText(filer, *text);
  VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_LegacyDim, filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshStyle::readDxfRecord(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // The filer must stand at this class's data before the first positional read, or the version
  // would be taken from another class's items.
  if (!filer->atSubclassData(kSubclass)) return Acad::eBadDxfSequence;
  // Reads from the same filer as the entries do, but has its own state. The code therefore tests
  // in.ok() as well as filerStatus() where the two kinds of reading meet.
  vlt::rebar::DxfPositionalReader in(filer);
  Adesk::Int32 v = 0;
  if (!in.int32(v)) return in.status();
  // Both version refusals come before the first member is changed, so a refused record leaves the
  // style's own data as it was.
  if (v > kRecordVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, kRecordVersion, vlt::rebar::kRecordAppName);
  if (v < ms::kOldestReadable) return Acad::eVersionTooOld;
  Adesk::Int32 marker = 0;
  in.int32(marker);
  in.text(m_Layer);
  in.real(m_TiltAngle);
  // The entries are read straight from the filer. After a failed layer or angle they are not
  // started, because the position would no longer fit.
  if (in.ok()) ms::readLines(v, m_MSLines, [&](VLT_CStyleLine& entry) {
      VLT_ASSERT_STATUS(entry.dxfInFields(filer, v));
      return filer->filerStatus() == Acad::eOk;
    });
  if (filer->filerStatus() == Acad::eOk && in.ok()) ms::readTexts(v, m_MSTexts, [&](VLT_CStyleText& entry) {
      VLT_ASSERT_STATUS(entry.dxfInFields(filer, v));
      return filer->filerStatus() == Acad::eOk;
    });
  // A failure in the lines or texts ends the read before the conversion, which would otherwise
  // copy a colour between entries that are only partly read.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  ms::convertAfterEntries(v, m_MSLines, m_MSTexts);

  in.int16Into(m_FrameForm);
  in.int16Into(m_Axis);
  // Steps over an item that has no member any more, so that the next ones keep their position. In
  // DXF it comes after the axis, in the binary record directly after the frame form.
  if (v < ms::kDroppedWordBefore) in.skip();
  if (v >= ms::kAdjSizeVersion) in.int16Into(m_AdjSize);
  if (v >= ms::kMultiAtNumVersion) in.int16Into(m_MultiAtNum);
  if (v >= ms::kWipeOutVersion) in.int16Into(m_WipeOut4Text);
  if (v >= ms::kDroppedFlagFrom && v < ms::kDroppedFlagBefore) in.skip();
  in.int16Into(m_IsActual);
  if (v >= ms::kDisplayVersion) in.int16Into(m_Intersec);
  if (v >= ms::kArrangementsVersion) {
    Adesk::Int16 count = 0;
    // The array is resized only when the count could be read. A count of 0 is valid and empties
    // both arrays.
    if (in.int16(count) && !resizeArrangements(count)) {
      // A negative count is no record of this class.
      filer->setFilerStatus(Acad::eInvalidInput);
      return vlt::kit::kCaughtException;
    }
    for (std::size_t i = 0; i < m_CustomArrangements.size() && in.ok(); ++i) {
      VLT_ASSERT_STATUS(m_CustomArrangements[i].dxfInFields(filer, v));
      // The arrangement read from the filer itself, so the filer's status is tested before the
      // positional reader goes on to the distance.
      if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
      in.real(m_CALocationDists[i]);
    }
  }
  if (v >= ms::kDisplayVersion) {
    in.real(m_CappedSupernatant);
    in.real(m_CappedGap);
    in.int16Into(m_Unit);
    in.text(m_BendingDiamText);
  }
  // The tests follow the order of the record. A record older than a test's version does not hold
  // these texts, and the members keep their values.
  if (v >= ms::kDirectionTextsVersion)
    for (CString* text : {&m_Overlap, &m_Distance, &m_Along, &m_Across}) in.text(*text);
  if (v >= ms::kStirrupTextsVersion)
    for (CString* text : {&m_StirrupB, &m_StirrupBT, &m_StirrupBend}) in.text(*text);
  if (v >= ms::kWipeOutVersion) in.text(m_BM4SoCText);
  if (v >= ms::kText4DimVersion) in.text(m_Text4Dim);
  if (v >= ms::kBlockVersion) in.chunk(m_LegacyDim);
  // Has to follow the block, since the old dimension text comes out of m_LegacyDim.
  takeLegacyText4Dim(v);
  in.int32(marker);
  // The positional reader's status is the result; failures of the filer during the entries have
  // already returned above.
  return in.status();
}
