#pragma once
// What the drawings of detail frames and layings share.
#include "db/dbid.h"
#include "mfc/cstring.h"

class AcDbDatabase;
class AcDbEntity;
class AcGiCommonDraw;
class AcGiTextStyle;
class AcGiWorldDraw;
class VLT_CStyleText;

namespace vlt::rebar::frames {

// The editor's view extension suppresses drawing, or a layout is exported.
bool drawingSuppressed();
// While a layout's drawing is still loading, the entity is only recorded
// for a later redraw: true then.
bool waitsForLoading(AcDbEntity* entity);
// The viewport the context draws in (the host's full viewport draw), else
// the current viewport.
AcDbObjectId viewportKey(AcGiCommonDraw* draw);
// The text style of the entry, loaded (the default style when it cannot be).
void loadTextStyle(AcGiTextStyle& style, const VLT_CStyleText& entry, AcDbDatabase* db);
// The drawing's linetype of that name; null when it has none.
AcDbObjectId linetypeNamed(AcDbDatabase* db, const CString& name);

// The world geometry's model transform pushed with the draw scale for the
// scope, popped on every way out.
class ScaledModelTransform {
 public:
  explicit ScaledModelTransform(AcGiWorldDraw* draw);
  ~ScaledModelTransform();
  ScaledModelTransform(const ScaledModelTransform&) = delete;
  ScaledModelTransform& operator=(const ScaledModelTransform&) = delete;

 private:
  AcGiWorldDraw* m_draw;
};

}  // namespace vlt::rebar::frames
