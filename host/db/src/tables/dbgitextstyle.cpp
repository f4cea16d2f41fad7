// Graphics text styles from the text style records of a drawing.
#include "db/dbgitextstyle.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "gi/gitextstyle.h"

#include <string>

namespace {

constexpr Adesk::UInt8 kBackward = 2;
constexpr Adesk::UInt8 kUpsideDown = 4;

// The style's own database comes before the working one. The result is null when there is neither,
// which callers answer with eNoDatabase.
AcDbDatabase* styleDatabase(const AcGiTextStyle& style) {
  if (style.database() != nullptr) return style.database();
  return acdbHostApplicationServices() != nullptr ? acdbHostApplicationServices()->workingDatabase() : nullptr;
}

}  // namespace

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& styleId) {
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = acdbOpenAcDbObject(object, styleId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  auto* record = AcDbTextStyleTableRecord::cast(object);
  if (record == nullptr) {
    // The open succeeded, so this way out must close the object too, or it would stay open for
    // read.
    object->close();
    return Acad::eNotThatKindOfClass;
  }
  // Taken from the id, so that toAcDbTextStyle later writes the style to the drawing it was read
  // from, not to the working one.
  style.setDatabase(styleId.database());
  style.setStyleName(record->getName());
  const ACHAR* file = nullptr;
  if (record->fileName(file) == Acad::eOk) style.setFileName(file);
  const ACHAR* bigFont = nullptr;
  if (record->bigFontFileName(bigFont) == Acad::eOk) style.setBigFontFileName(bigFont);
  style.setTextSize(record->textSize());
  style.setXScale(record->xScale());
  style.setObliquingAngle(record->obliquingAngle());
  style.setVertical(record->isVertical());
  // Generation flags: 2 backward, 4 upside down.
  style.setBackward((record->flagBits() & kBackward) != 0);
  style.setUpsideDown((record->flagBits() & kUpsideDown) != 0);
  record->close();
  return Acad::eOk;
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const ACHAR* styleName, AcDbDatabase* db) {
  if (styleName == nullptr || *styleName == 0) return Acad::eInvalidInput;
  if (db == nullptr) db = styleDatabase(style);
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbTextStyleTable* table = nullptr;
  Acad::ErrorStatus es = db->getTextStyleTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  es = table->getAt(styleName, id);
  // The id is all that is needed from the table, so it is closed before the record is opened and
  // before a failed lookup is answered.
  table->close();
  if (es != Acad::eOk) return es;
  return fromAcDbTextStyle(style, id);
}

Acad::ErrorStatus toAcDbTextStyle(AcGiTextStyle& style, const ACHAR* textStyleName, AcDbObjectId& textStyleId) {
  const std::wstring name = textStyleName != nullptr && *textStyleName != 0 ? textStyleName : style.styleName();
  if (name.empty()) return Acad::eInvalidInput;
  AcDbDatabase* db = styleDatabase(style);
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbTextStyleTable* table = nullptr;
  Acad::ErrorStatus es = db->getTextStyleTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbTextStyleTableRecord* rec = nullptr;
  // A record of this name is reused and its settings overwritten; a new one is made when the
  // lookup fails.
  if (table->getAt(name.c_str(), rec, AcDb::kForWrite) != Acad::eOk) {
    rec = new AcDbTextStyleTableRecord();
    es = rec->setName(name.c_str());
    if (es == Acad::eOk) es = table->add(textStyleId, rec);
    if (es != Acad::eOk) {
      // Until add succeeds no table owns the record, so it is deleted here. Once added it belongs
      // to the database and must be closed, not deleted.
      delete rec;
      table->close();
      return es;
    }
  }
  table->close();
  // Set for both ways here, since add is not called when the record was already in the table.
  textStyleId = rec->objectId();
  rec->setTextSize(style.textSize());
  rec->setXScale(style.xScale());
  rec->setObliquingAngle(style.obliquingAngle());
  rec->setIsVertical(style.isVertical());
  // Replaces the two generation bits and keeps the others. With flags 5 and a style that is
  // backward but not upside down, 5 & ~6 leaves 1, and adding 2 gives 3.
  Adesk::UInt8 flags = static_cast<Adesk::UInt8>(rec->flagBits() & ~(kBackward | kUpsideDown));
  if (style.isBackward()) flags |= kBackward;
  if (style.isUpsideDown()) flags |= kUpsideDown;
  rec->setFlagBits(flags);
  rec->setFileName(style.fileName());
  rec->setBigFontFileName(style.bigFontFileName());
  rec->close();
  // A style that had no database is tied here to the working one it was written to, so later calls
  // use the same drawing.
  style.setDatabase(db);
  return Acad::eOk;
}

Acad::ErrorStatus toAcDbTextStyle(AcGiTextStyle& style, const ACHAR* textStyleName) {
  AcDbObjectId id;
  return toAcDbTextStyle(style, textStyleName, id);
}

Acad::ErrorStatus toAcDbTextStyle(AcGiTextStyle& style) { return toAcDbTextStyle(style, nullptr); }
