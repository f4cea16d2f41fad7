// The carpet parts' base: empty defaults, the owning carpet's parts, the
// settings, and the plane helpers.
#include "vltcarpet/subentity.h"

#include "db/dbaudit.h"
#include "db/dbunits.h"
#include "ge/line2d.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/sscale.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltmodulekit/filing.h"

// Gives the parts of a carpet a common behaviour that does nothing until a part overrides it, and
// a way to reach their siblings through the carpet that holds them. The drawing, grip, snap and
// explode methods leave their output untouched, so a part need only supply what it really has.
// Filing goes through the shared field description. The sibling accessors need a carpet, whereas
// the settings can be had without one. The carpet is only pointed to, so destroying a part clears
// the pointer and does not delete the carpet.
VLT_CSubEntity::~VLT_CSubEntity() { m_carpet = nullptr; }

// The helper receives the object as this base type, so a part with fields of its own brings its
// own four filing methods, as the realised bar does.
Acad::ErrorStatus VLT_CSubEntity::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}
Acad::ErrorStatus VLT_CSubEntity::dwgOutFields(AcDbDwgFiler* filer) const { return vlt::kit::writePartDwg(*this, *filer); }
Acad::ErrorStatus VLT_CSubEntity::dxfInFields(AcDbDxfFiler* filer, int version) {
  return vlt::kit::readPartDxf(*this, *filer, version);
}
Acad::ErrorStatus VLT_CSubEntity::dxfOutFields(AcDbDxfFiler* filer) const { return vlt::kit::writePartDxf(*this, *filer); }

Acad::ErrorStatus VLT_CSubEntity::audit(AcDbAuditInfo* info) {
  // Reports that no errors were found; a part with something to check has to override this.
  if (info != nullptr) info->errorsFound(0);
  return Acad::eOk;
}

bool VLT_CSubEntity::worldDraw(AcGiViewportDraw*, bool, double, const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) {
  return false;
}
void VLT_CSubEntity::getGeomExtents(AcDbExtents&, const AcGeMatrix3d&, const VLT_CROLMAT_PaperSpaceDefinition::Def&,
                                    double) const {}
// Leaves the counter alone, so a part without grips takes up no grip numbers.
void VLT_CSubEntity::getGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&, const AcGeMatrix3d&, double,
                                   int&) const {}
// The grip base stays where it is, matching the unchanged counter above. A part that adds grips
// must override both and advance the base by as many as it added.
void VLT_CSubEntity::moveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&, const AcGeMatrix3d&, double, bool,
                                      int&) {}
void VLT_CSubEntity::list(const AcGeMatrix3d&) const {}
void VLT_CSubEntity::intersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, int, int,
                                   const AcGeMatrix3d&) const {}
void VLT_CSubEntity::getOsnapPoints(AcDb::OsnapMode, int, const AcGePoint3d&, const AcGePoint3d&,
                                    const AcGeMatrix3d&, AcGePoint3dArray&, AcDbIntArray&,
                                    const AcGeMatrix3d&) const {}
void VLT_CSubEntity::getStretchPoints(AcGePoint3dArray&, const AcGeMatrix3d&, double, int&) const {}
void VLT_CSubEntity::moveStretchPointsAt(const AcDbIntArray&, const AcGeVector3d&, const AcGeMatrix3d&, double, bool,
                                         int&) {}
void VLT_CSubEntity::explode(AcDbVoidPtrArray&, const AcGeMatrix3d&) const {}
void VLT_CSubEntity::getSubentPathsAtGsMarker(unsigned long, int, const AcGePoint3d&, const AcGeMatrix3d&,
                                              AcDbFullSubentPathArray&, const AcDbObjectIdArray&,
                                              const AcGeMatrix3d&) const {}
void VLT_CSubEntity::getGsMarkersAtSubentPath(const AcDbFullSubentPath&, AcDbIntArray&) const {}
AcDbEntity* VLT_CSubEntity::subentPtr(const AcDbFullSubentPath&, const AcGeMatrix3d&) const { return nullptr; }

// This and the accessors below use m_carpet without a check, so a part may call them only while it
// belongs to a carpet; the realised bar asks isOwned() first.
VLT_CROLMAT_CarpetRealisation& VLT_CSubEntity::carpetRealisation() const { return m_carpet->getRealisation(); }
VLT_CROLMAT_CarpetDefinition& VLT_CSubEntity::carpetDefinition() const { return m_carpet->getDefinition(); }
VLT_CROLMAT_Area& VLT_CSubEntity::carpetArea() const { return m_carpet->getArea(); }
VLT_CROLMAT_BasicReinforcement& VLT_CSubEntity::carpetBasicReinforcement() const {
  return m_carpet->getBasicReinforcement();
}
VLT_CROLMAT_PositionManagement& VLT_CSubEntity::carpetPositionManagement() const {
  return m_carpet->getPositionManagement();
}

VLT_CROLMAT_Properties& VLT_CSubEntity::getProperties() const {
  return VLT_CROLMAT_Properties::instance(m_carpet != nullptr ? m_carpet->database() : nullptr);
}

// The distance gives the size and the side of the line gives the sign. For the x axis with
// direction (0,1), the point (3,-2) gives -2. The direction should point across the line, because
// otherwise the sign depends on which point of the line is taken; its length does not matter.
double VLT_CSubEntity::distanceLinePt(const AcGeLinearEnt2d& line, const AcGePoint2d& point,
                                      const AcGeVector2d& direction) const {
  const double d = line.distanceTo(point);
  const AcGePoint2d p0 = line.pointOnLine();
  const double s = (point.x - p0.x) * direction.x + (point.y - p0.y) * direction.y;
  return s < 0.0 ? -d : d;
}

double VLT_CSubEntity::getSecondaryScale(const AcGePoint3d& point) const {
  double world[3] = {point.x, point.y, point.z};
  // Filled with the world point first, so the array holds defined values before the conversion
  // writes to it.
  double ucs[3] = {point.x, point.y, point.z};
  const bool converted = acdbWcs2Ucs(world, ucs, false);
  VLT_ASSERT(converted);
  return vlt_nm_checkEnt(ucs, 0, nullptr);
}
