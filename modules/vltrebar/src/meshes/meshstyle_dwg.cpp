// The mesh style's binary record: the current form (1200) and the readers
// of every older version from 22.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "filing/dwgitems.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/vltrebar.h"
#include "meshstyle_records.h"

using namespace vlt::rebar::dwg;
namespace ms = vlt::rebar::meshstyle;

namespace {

// While a style is being read it may not belong to a database yet, so the filer's database comes
// next and the working one last. The result can still be null, which the reader tests before each
// use.
AcDbDatabase* tableDatabase(const AcDbObject& style, AcDbDwgFiler* filer) {
  if (style.database() != nullptr) return style.database();
  if (filer->database() != nullptr) return filer->database();
  return acdbHostApplicationServices()->workingDatabase();
}

// The name of the drawing's current linetype; "ByLayer" when it cannot be
// had.
CString currentLinetypeName(AcDbDatabase* db, const AcDbLinetypeTable* table) {
  // A null table also ends here, so a failed opening of the linetype table gives "ByLayer" as the
  // replacement name.
  if (db == nullptr || table == nullptr || db->celtype().isNull()) return L"ByLayer";
  AcDbObject* object = nullptr;
  if (acdbOpenAcDbObject(object, db->celtype(), AcDb::kForRead) != Acad::eOk || object == nullptr)
    return L"ByLayer";
  // Set beforehand, so an object of another class or a failed getName still leaves a valid name
  // after the close.
  CString name = L"ByLayer";
  if (auto* record = AcDbLinetypeTableRecord::cast(object)) {
    // The pointer refers to text held by the record. It is copied into name before the object is
    // closed.
    const ACHAR* stored = nullptr;
    if (record->getName(stored) == Acad::eOk && stored != nullptr) name = stored;
  }
  VLT_ASSERT_STATUS(object->close());
  return name;
}

// The style name of the working drawing's current text style.
CString currentTextStyleName() {
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  // Without a working drawing or a current text style the answer is an empty name.
  if (working == nullptr || working->textstyle().isNull()) return CString();
  AcGiTextStyle style(working);
  VLT_ASSERT_STATUS(fromAcDbTextStyle(style, working->textstyle()));
  return CString(style.styleName());
}

}  // namespace

Acad::ErrorStatus VLT_CMeshStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return writeDwgRecord(filer); });
}

// A negative number of arrangements makes readDwgRecord itself return kCaughtException, so that
// status does not have to come from an exception.
Acad::ErrorStatus VLT_CMeshStyle::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readDwgRecord(filer); });
}

// Binary items carry no names, so the order of these calls is the format. readDwgRecord has to
// take them in the same order and width; a new item needs a higher kRecordVersion and a version
// test in the reader.
Acad::ErrorStatus VLT_CMeshStyle::writeDwgRecord(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  VLT_ASSERT_STATUS(AcDbObject::dwgOutFields(filer));
  writeInt32(filer, kRecordVersion);
  writeInt32(filer, kMarker);
  writeString(filer, m_Layer);
  writeDouble(filer, m_TiltAngle);
  // No count is written for the lines or the texts. Their number follows from the array size, and
  // for older records from the version.
  for (const VLT_CStyleLine& line : m_MSLines) {
    VLT_ASSERT_STATUS(line.dwgOutFields(filer));
  }
  for (const VLT_CStyleText& text : m_MSTexts) {
    VLT_ASSERT_STATUS(text.dwgOutFields(filer));
  }
  writeInt16(filer, m_FrameForm);
  writeFlag(filer, m_AdjSize);
  writeFlag(filer, m_MultiAtNum);
  writeFlag(filer, m_WipeOut4Text);
  // The axis flag follows the wipe-out flag here, while DXF has it directly after the frame form.
  writeFlag(filer, m_Axis);
  writeFlag(filer, m_IsActual);
  writeInt16(filer, m_Intersec);
  writeInt16(filer, static_cast<Adesk::Int32>(m_CustomArrangements.size()));
  // Each distance directly follows its arrangement. Both arrays must have the same length, which
  // resizeArrangements keeps by sizing them together.
  for (std::size_t i = 0; i < m_CustomArrangements.size(); ++i) {
    VLT_ASSERT_STATUS(m_CustomArrangements[i].dwgOutFields(filer));
    writeDouble(filer, m_CALocationDists[i]);
  }
  writeDouble(filer, m_CappedSupernatant);
  writeDouble(filer, m_CappedGap);
  writeInt16(filer, m_Unit);
  // The order in this list is the order in the record; the reader takes the same texts in three
  // version groups and two single ones.
  for (const CString* text : {&m_BendingDiamText, &m_Overlap, &m_Distance, &m_Along, &m_Across, &m_StirrupB,
                              &m_StirrupBT, &m_StirrupBend, &m_BM4SoCText, &m_Text4Dim})
    writeString(filer, *text);
  VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_LegacyDim, filer));
  writeInt32(filer, kMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CMeshStyle::readDwgRecord(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  VLT_ASSERT_STATUS(AcDbObject::dwgInFields(filer));
  Adesk::Int32 v = 0;
  // Everything after this depends on the version, so a failed read ends here before any member of
  // the style is changed.
  if (!readInt32(filer, v)) return filer->filerStatus();
  // A record from a newer module is refused before its items are touched. The host then keeps it
  // as a proxy, which is the case checkForNewerStyles looks for.
  if (v > kRecordVersion) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, kRecordVersion, vlt::rebar::kRecordAppName);
  // Records this old are not read; the drawing's other styles stay.
  if (v < ms::kOldestReadable) return Acad::eVersionTooOld;
  Adesk::Int32 marker = 0;
  readInt32(filer, marker);
  readString(filer, m_Layer);
  // Binary records before kTiltAngleVersion hold no angle. The reset gives them 0.0 and not
  // whatever the object held before.
  m_TiltAngle = 0.0;
  if (v >= ms::kTiltAngleVersion) readDouble(filer, m_TiltAngle);

  AcDbDatabase* db = tableDatabase(*this, filer);
  {
    AcDbLinetypeTable* linetypes = nullptr;
    // After a failed opening the entries get a null table, and the close below is skipped.
    if (db == nullptr || db->getLinetypeTable(linetypes, AcDb::kForRead) != Acad::eOk) linetypes = nullptr;
    const CString replacement = currentLinetypeName(db, linetypes);
    // lastMissing and repeat are handed to every line in turn, so they live outside the lambda and
    // carry over from one entry to the next. The texts have their own pair.
    CString lastMissing;
    int repeat = 0;
    ms::readLines(v, m_MSLines, [&](VLT_CStyleLine& entry) {
      VLT_ASSERT_STATUS(entry.dwgInFields(filer, v, linetypes, replacement, lastMissing, repeat));
      return filer->filerStatus() == Acad::eOk;
    });
    // One opening of the linetype table serves all lines and ends here. The text style table is
    // opened anew for each entry instead, because the entry's reader closes it.
    if (linetypes != nullptr) {
      VLT_ASSERT_STATUS(linetypes->close());
    }
  }
  {
    const CString replacement = currentTextStyleName();
    CString lastMissing;
    int repeat = 0;
    ms::readTexts(v, m_MSTexts, [&](VLT_CStyleText& entry) {
      AcDbTextStyleTable* textStyles = nullptr;
      if (db == nullptr || db->getTextStyleTable(textStyles, AcDb::kForRead) != Acad::eOk) textStyles = nullptr;
      // The entry's reader closes the table.
      VLT_ASSERT_STATUS(entry.dwgInFields(filer, v, textStyles, replacement, lastMissing, repeat));
      return filer->filerStatus() == Acad::eOk;
    });
  }
  ms::convertAfterEntries(v, m_MSLines, m_MSTexts);

  readInt16Into(filer, m_FrameForm);
  // The word has no member any more but still takes up room in old records. Without this read
  // every later item would be taken from the wrong place.
  if (v < ms::kDroppedWordBefore) {
    Adesk::Int16 dropped = 0;
    readInt16(filer, dropped);
  }
  // An item newer than the record is not read, and its member keeps the value it had.
  if (v >= ms::kAdjSizeVersion) readFlagInto(filer, m_AdjSize);
  if (v >= ms::kMultiAtNumVersion) readFlagInto(filer, m_MultiAtNum);
  if (v >= ms::kWipeOutVersion) readFlagInto(filer, m_WipeOut4Text);
  // The range includes its lower bound and excludes its upper one; records outside it do not hold
  // this word.
  if (v >= ms::kDroppedFlagFrom && v < ms::kDroppedFlagBefore) {
    Adesk::Int32 dropped = 0;
    readInt32(filer, dropped);
  }
  readFlagInto(filer, m_Axis);
  readFlagInto(filer, m_IsActual);
  if (v >= ms::kDisplayVersion) readInt16Into(filer, m_Intersec);
  if (v >= ms::kArrangementsVersion) {
    Adesk::Int16 count = 0;
    // The resize runs only after a successful read of the count. A stored 3 gives three empty
    // arrangements and three distances of 0.0 to fill; a stored -1 ends the read.
    if (readInt16(filer, count) && !resizeArrangements(count)) {
      // A negative count is no record of this class.
      filer->setFilerStatus(Acad::eInvalidInput);
      return vlt::kit::kCaughtException;
    }
    for (std::size_t i = 0; i < m_CustomArrangements.size() && filer->filerStatus() == Acad::eOk; ++i) {
      VLT_ASSERT_STATUS(m_CustomArrangements[i].dwgInFields(filer, v));
      readDouble(filer, m_CALocationDists[i]);
    }
  }
  if (v >= ms::kDisplayVersion) {
    readDouble(filer, m_CappedSupernatant);
    readDouble(filer, m_CappedGap);
    readInt16Into(filer, m_Unit);
    readString(filer, m_BendingDiamText);
  }
  if (v >= ms::kDirectionTextsVersion)
    for (CString* text : {&m_Overlap, &m_Distance, &m_Along, &m_Across}) readString(filer, *text);
  if (v >= ms::kStirrupTextsVersion)
    for (CString* text : {&m_StirrupB, &m_StirrupBT, &m_StirrupBend}) readString(filer, *text);
  // Items stand in the order of the record, not of their versions. This text came with the
  // wipe-out flag but is stored behind the stirrup texts.
  if (v >= ms::kWipeOutVersion) readString(filer, m_BM4SoCText);
  if (v >= ms::kText4DimVersion) readString(filer, m_Text4Dim);
  if (v >= ms::kBlockVersion) {
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_LegacyDim, filer));
  }
  // Comes after the block has been read, since the old dimension text is taken from m_LegacyDim.
  takeLegacyText4Dim(v);
  readInt32(filer, marker);
  return filer->filerStatus();
}
