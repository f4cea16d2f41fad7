// The shaded display of the section parts with an outline.
#include "common/shadedregion.h"

#include "db/dbapserv.h"
#include "db/dbregion.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/geomutils.h"

#include <memory>

namespace vlt::ck {

bool isShadedRegen(const AcGiWorldDraw& wd) {
  const AcGiRegenType regen = wd.regenType();
  return regen == kAcGiHideOrShadeCommand || regen == kAcGiRenderCommand;
}

// The region is temporary and owned here; it is never added to a database. An outline outside a
// drawing has its material looked up in the working database instead.
bool drawShadedRegion(AcGiWorldDraw& wd, const AcDbEntity& outline, const wchar_t* material) {
  std::unique_ptr<AcDbRegion> region(vlt::geom::createRegion(outline));
  if (!region) return false;
  AcDbDatabase* db = outline.database() != nullptr ? outline.database()
                                                   : acdbHostApplicationServices()->workingDatabase();
  const AcDbObjectId id = db != nullptr ? vlt::getMaterialId(material, db) : AcDbObjectId();
  AcGiSubEntityTraits& traits = wd.subEntityTraits();
  const AcDbObjectId previous = traits.materialId();
  // An unknown material leaves both the region and the traits as they are, and the region is still
  // drawn.
  if (!id.isNull()) {
    region->setMaterial(id, Adesk::kTrue);
    traits.setMaterial(id);
  }
  region->worldDraw(&wd);
  // Traits stay in force for whatever is drawn next, so the former material has to be put back.
  traits.setMaterial(previous);
  return true;
}

}  // namespace vlt::ck
