// Graphics text styles from the text style records of a drawing.
#include "db/dbgitextstyle.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "gi/gitextstyle.h"

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& styleId) {
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = acdbOpenAcDbObject(object, styleId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  auto* record = AcDbTextStyleTableRecord::cast(object);
  if (record == nullptr) {
    object->close();
    return Acad::eNotThatKindOfClass;
  }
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
  style.setBackward((record->flagBits() & 2) != 0);
  style.setUpsideDown((record->flagBits() & 4) != 0);
  record->close();
  return Acad::eOk;
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const ACHAR* styleName, AcDbDatabase* db) {
  if (db == nullptr && acdbHostApplicationServices() != nullptr) {
    db = acdbHostApplicationServices()->workingDatabase();
  }
  if (db == nullptr || styleName == nullptr) return Acad::eNoDatabase;
  AcDbTextStyleTable* table = nullptr;
  Acad::ErrorStatus es = db->getTextStyleTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  es = table->getAt(styleName, id);
  table->close();
  if (es != Acad::eOk) return es;
  return fromAcDbTextStyle(style, id);
}
