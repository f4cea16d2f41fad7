// Drawing, explosion and number texts of the road-alignment objects.
#include "common.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbpoly2d3d.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/status_check.h"
#include "vltroadway/resources.h"

namespace vlt::roadway {

int linearPrecision(AcDbDatabase* db) { return db != nullptr ? db->luprec() : 0; }

// The precision fills the star of the format, so realText(3, 0.5) gives 0.500 and realText(0,
// 103.0) gives 103 without a decimal point.
CString realText(int precision, double value) {
  CString text;
  text.Format(L"%.*f", precision, value);
  return text;
}

// The flags match those of drawText: not raw, length -1 for the whole string. Change them
// together, or the measured width no longer fits the text as drawn.
double textWidth(const AcGiTextStyle& style, const CString& text) {
  return style.extents(text.GetString(), false, -1, false).x;
}

AcDbObjectId linetypeId(AcDbDatabase* db, const wchar_t* name) {
  AcDbObjectId id;
  if (db == nullptr) return id;
  AcDbLinetypeTable* table = nullptr;
  const Acad::ErrorStatus opened = db->getLinetypeTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(opened);
  if (opened != Acad::eOk || table == nullptr) return id;
  // Asking has() first makes a missing linetype an ordinary result with a null id; only a failure
  // to read an existing record reaches the assertion.
  if (table->has(name)) {
    VLT_ASSERT_STATUS(table->getAt(name, id));
  }
  // Reached whether or not the name was found; a table left open for read would block later opens
  // for write.
  VLT_ASSERT_STATUS(table->close());
  return id;
}

// The fallback belongs to the text lookup, not to the linetype lookup: when the drawing lacks the
// linetype of the loaded name, the result is null and the fallback is not tried in its place.
AcDbObjectId linetypeByText(AcDbDatabase* db, unsigned int id, const wchar_t* fallback) {
  CString name;
  vlt_loadResString(name, id, CString(fallback));
  return linetypeId(db, name.GetString());
}

void drawLine(AcGiCommonDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to) {
  const AcGePoint3d points[2] = {from, to};
  draw->rawGeometry()->polyline(2, points, nullptr, -1);
}

void drawText(AcGiCommonDraw* draw, const AcGePoint3d& position, const AcGeVector3d& normal,
              const AcGeVector3d& direction, const CString& text, const AcGiTextStyle& style) {
  draw->rawGeometry()->text(position, normal, direction, text.GetString(), -1, false, style);
}

namespace {

// The array takes the bare pointer and nothing here frees it, so the entities belong to whoever
// receives the explosion's array.
void place(AcDbVoidPtrArray& out, const ExplodeStyle& style, AcDbEntity* entity) {
  // A drawing without the layer keeps the entity's default layer.
  entity->setLayer(style.layer, true, false);
  out.append(entity);
}

}  // namespace

// Only the layer's pointer is kept, so the string must outlive the style. For an entity without a
// drawing the text style stays null, which appendText accepts.
ExplodeStyle explodeStyleOf(const AcDbEntity* entity, const AcGiTextStyle& textStyle, const wchar_t* layer) {
  ExplodeStyle e;
  e.layer = layer;
  e.textHeight = textStyle.textSize();
  e.widthFactor = textStyle.xScale();
  if (AcDbDatabase* db = databaseOf(entity); db != nullptr) e.textStyle = db->textstyle();
  return e;
}

// A null text style, a height of 0 or a width factor of 0 means not given and leaves the new
// text's own default. The rotation is in radians, as kDownwards is.
void appendText(AcDbVoidPtrArray& out, const ExplodeStyle& style, const AcGePoint3d& position, const CString& text,
                double rotation) {
  auto* entity = new AcDbText();
  entity->setPosition(position);
  entity->setTextString(text.GetString());
  if (!style.textStyle.isNull()) entity->setTextStyle(style.textStyle);
  if (style.textHeight > 0.0) entity->setHeight(style.textHeight);
  entity->setRotation(rotation);
  if (style.widthFactor > 0.0) entity->setWidthFactor(style.widthFactor);
  place(out, style, entity);
}

void appendPolyline(AcDbVoidPtrArray& out, const ExplodeStyle& style, const AcGePoint3dArray& vertices,
                    const AcGeDoubleArray* bulges) {
  // The host gets no polyline without vertices.
  if (vertices.isEmpty()) return;
  place(out, style, new AcDb2dPolyline(AcDb::k2dSimplePoly, vertices, 0.0, false, 0.0, 0.0, bulges));
}

void appendLine(AcDbVoidPtrArray& out, const ExplodeStyle& style, const AcGePoint3d& from, const AcGePoint3d& to) {
  place(out, style, new AcDbLine(from, to));
}

void appendCircle(AcDbVoidPtrArray& out, const ExplodeStyle& style, const AcGePoint3d& center,
                  const AcGeVector3d& normal, double radius) {
  place(out, style, new AcDbCircle(center, normal, radius));
}

}  // namespace vlt::roadway

#include "vltbase/setupaccess.h"

namespace vlt::roadway {

// Works on a copy, so the caller's style keeps its size. With sized set, the size passes through
// untouched; otherwise 3.5 mm at a scale of 200 gives 3.5 * 200 / 1000 = 0.7 drawing units.
AcGiTextStyle bandTextStyle(const AcGiTextStyle& style, bool sized, double heightMM, AcDbDatabase* db) {
  AcGiTextStyle drawn(style);
  if (!sized) drawn.setTextSize(heightMM * vlt_getDwgScaleFromSetup(db) / 1000.0);
  return drawn;
}

}  // namespace vlt::roadway
