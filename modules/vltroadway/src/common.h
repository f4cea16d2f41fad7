#pragma once
// What the road-alignment objects' drawing, explosion and filing share: the
// drawing an object works in, number texts, text widths, linetypes by name,
// the drawing primitives and the plain entities of explosions.
#include "core/acad_status.h"
#include "core/acarray.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/databaseof.h"

class AcDbDatabase;
class AcDbObject;
class AcDbEntity;
class AcGiCommonDraw;
#include "gi/gitextstyle.h"

namespace vlt::roadway {

using vlt::base::databaseOf;
// LUPREC of the drawing (0 without one).
int linearPrecision(AcDbDatabase* db);
// "%.*f" of the value.
CString realText(int precision, double value);
// The width of a text line in the style (the x of its extents).
double textWidth(const AcGiTextStyle& style, const CString& text);
// The linetype record of that name in the drawing; null when it has none.
AcDbObjectId linetypeId(AcDbDatabase* db, const wchar_t* name);
// The linetype named by the module's text `id` (with its fallback name).
AcDbObjectId linetypeByText(AcDbDatabase* db, unsigned int id, const wchar_t* fallback);

// A two-point polyline, no normal, the default marker.
void drawLine(AcGiCommonDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to);
// The whole text, not raw, in the style.
void drawText(AcGiCommonDraw* draw, const AcGePoint3d& position, const AcGeVector3d& normal,
              const AcGeVector3d& direction, const CString& text, const AcGiTextStyle& style);

// Plain entities of an explosion on `layer` (the status of the layer is not
// asked: a drawing without it keeps the default).
struct ExplodeStyle {
  const wchar_t* layer = L"";
  double textHeight = 0.0;
  double widthFactor = 1.0;
  AcDbObjectId textStyle;
};
// The style of an entity's explosion: texts of `textStyle`'s size and width
// factor in the current text style of the entity's drawing.
ExplodeStyle explodeStyleOf(const AcDbEntity* entity, const AcGiTextStyle& textStyle, const wchar_t* layer);
// An explosion's status when making its entities failed.
inline constexpr auto kExplosionFailed = Acad::eCannotExplodeEntity;

void appendText(AcDbVoidPtrArray& out, const ExplodeStyle& style, const AcGePoint3d& position, const CString& text,
                double rotation);
// A simple 2d polyline (elevation 0, open, widths 0); nothing for no vertices.
void appendPolyline(AcDbVoidPtrArray& out, const ExplodeStyle& style, const AcGePoint3dArray& vertices,
                    const AcGeDoubleArray* bulges = nullptr);
void appendLine(AcDbVoidPtrArray& out, const ExplodeStyle& style, const AcGePoint3d& from, const AcGePoint3d& to);
void appendCircle(AcDbVoidPtrArray& out, const ExplodeStyle& style, const AcGePoint3d& center,
                  const AcGeVector3d& normal, double radius);

// The downward rotation of the band's station and value texts.
inline constexpr double kDownwards = 4.71238898038469;

}  // namespace vlt::roadway

namespace vlt::roadway {
// The text style as a band drew it last, or, before any viewport drawing,
// sized as model space shows `heightMM` in the drawing.
AcGiTextStyle bandTextStyle(const AcGiTextStyle& style, bool sized, double heightMM, AcDbDatabase* db);
}  // namespace vlt::roadway
