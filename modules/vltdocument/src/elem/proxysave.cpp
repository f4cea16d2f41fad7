// The element's proxy graphics: the world drawing, then the viewport
// drawing through a view from above.
#include "vltdocument/elementbase.h"

#include "db/dbentity.h"
#include "gi/gidraw.h"
#include "gi/worldasviewportdraw.h"
#include "vltbase/setupaccess.h"

namespace vlt::elem {

void ElementBase::saveWithViewportDraw(AcGiWorldDraw* mode) {
  AcDbEntity* entity = AcDbEntity::cast(m_owner);
  if (mode == nullptr || entity == nullptr) return;
  // The drawing may be being written: drawing adds no setup to it.
  const vlt::base::setup::NoSetupMadeScope noSetup;
  if (entity->worldDraw(mode) || mode->regenType() != kAcGiSaveWorldDrawForProxy) return;
  vlt::gi::WorldAsViewportDraw viewport(*mode);
  entity->viewportDraw(&viewport);
}

}  // namespace vlt::elem
