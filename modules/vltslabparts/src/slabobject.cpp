// The slab: construction, properties, plug-ins, its first owner.
#include "vltslabparts/slabobject.h"

#include "plugins.h"
#include "vltslabparts/componentinterface.h"

// Builds slabs from an outline and keeps their values, offset outline and plug-ins in step. A new
// outline goes into the border, is cleaned of spikes and is then offset by the cover; the order
// matters because the offset is computed from the cleaned border. Directions are stored in the
// border's own plane coordinates. A slab made from another starts with the ids of the source's
// plug-ins and a mark, and setting its owner in a drawing exchanges them for clones of its own.
ACRX_DXF_DEFINE_MEMBERS(VLT_CSlabObject, VLT_CAreaObject, 31, 7, 0, L"VLT_SLAB_OBJECT", L"VLT_ConstrCompDBX")

namespace {

AcDbObjectId outlineLinetype() {
  VLT_CSE_ARX_Interface* application = VLT_CSE_ARX_Interface::instance();
  // Without a running application the id is null, and the offset outline's linetype is then left
  // alone.
  return application != nullptr ? application->getLinetypeId(CString(L"AUSGEZOGEN")) : AcDbObjectId();
}

}  // namespace

VLT_CSlabObject::VLT_CSlabObject() = default;

VLT_CSlabObject::VLT_CSlabObject(const AcDbPolyline& outline, double cover, double slabWidth)
    : OffsetOutlineArea(outline), m_dCoverage(cover), m_dSlabWidth(slabWidth) {
  m_idOffsetLinetype = outlineLinetype();
  // The object has no id yet, so an outline of two vertices joined straight is left as it is here;
  // on a slab already in a drawing the same call erases the slab.
  fixPolyline(&m_border);
  calcRealBorder();
}

// The copied table still names plug-ins owned by the source, hence the mark. The offset outline is
// not copied but computed afresh from the new border and the source's cover.
VLT_CSlabObject::VLT_CSlabObject(const AcDbPolyline& outline, const VLT_CSlabObject& source)
    : OffsetOutlineArea(outline),
      m_dCoverage(source.m_dCoverage),
      m_dSlabWidth(source.m_dSlabWidth),
      m_vecReinfMainDir(source.m_vecReinfMainDir),
      m_vecReinfCrossDir(source.m_vecReinfCrossDir),
      m_vecReinfThirdDir(source.m_vecReinfThirdDir),
      m_strConcreteGrade(source.m_strConcreteGrade),
      m_strSteelGrade(source.m_strSteelGrade),
      m_mapPlugins(source.m_mapPlugins),
      m_clonePluginsOnOwner(true) {
  m_idOffsetLinetype = outlineLinetype();
  fixPolyline(&m_border);
  calcRealBorder();
}

VLT_CSlabObject::~VLT_CSlabObject() = default;

VLT_CSlabObject* VLT_CSlabObject::makeNewObj(const AcDbPolyline& outline) const {
  return new VLT_CSlabObject(outline, *this);
}

double VLT_CSlabObject::slabWidth() const {
  assertReadEnabled();
  return m_dSlabWidth;
}

// The offset outline depends on the cover and not on this width, so nothing is rebuilt.
void VLT_CSlabObject::slabWidth(double width) {
  assertWriteEnabled();
  m_dSlabWidth = width;
}

// Projected onto the border's plane, in its object coordinates.
AcGeVector2d VLT_CSlabObject::transformToPlane(const AcGeVector3d& direction) const {
  // The part along the normal is dropped and the length is not normalised: with the plane's axes
  // equal to the world's, (3,4,5) becomes (3,4). A direction along the normal ends as (0,0).
  AcGeVector3d v = direction.orthoProject(m_border.normal());
  AcGeMatrix3d ecs;
  m_border.getEcs(ecs);
  v.transformBy(ecs.inverse());
  return {v.x, v.y};
}

AcGeVector2d VLT_CSlabObject::reinfMainDir() const {
  assertReadEnabled();
  return m_vecReinfMainDir;
}

void VLT_CSlabObject::reinfMainDir(const AcGeVector3d& direction) {
  assertWriteEnabled();
  m_vecReinfMainDir = transformToPlane(direction);
}

AcGeVector2d VLT_CSlabObject::reinfCrossDir() const {
  assertReadEnabled();
  return m_vecReinfCrossDir;
}

void VLT_CSlabObject::reinfCrossDir(const AcGeVector3d& direction) {
  assertWriteEnabled();
  m_vecReinfCrossDir = transformToPlane(direction);
}

AcGeVector2d VLT_CSlabObject::reinfThirdDir() const {
  assertReadEnabled();
  return m_vecReinfThirdDir;
}

void VLT_CSlabObject::reinfThirdDir(const AcGeVector3d& direction) {
  assertWriteEnabled();
  m_vecReinfThirdDir = transformToPlane(direction);
}

CString VLT_CSlabObject::concreteGrade() const {
  assertReadEnabled();
  return m_strConcreteGrade;
}

void VLT_CSlabObject::concreteGrade(const CString& grade) {
  assertWriteEnabled();
  m_strConcreteGrade = grade;
}

CString VLT_CSlabObject::steelGrade() const {
  assertReadEnabled();
  return m_strSteelGrade;
}

void VLT_CSlabObject::steelGrade(const CString& grade) {
  assertWriteEnabled();
  m_strSteelGrade = grade;
}

void VLT_CSlabObject::changeCoverage(double cover) {
  assertWriteEnabled();
  m_dCoverage = cover;
  // The offset outline is derived from the cover and would keep the old distance without this.
  calcRealBorder();
}

void VLT_CSlabObject::setPolyline(const AcDbPolyline& outline) {
  assertWriteEnabled();
  OffsetOutlineArea::setPolyline(outline);
  fixPolyline(&m_border);
  calcRealBorder();
}

void VLT_CSlabObject::addPlugin(const CString& name, std::unique_ptr<VLT_CSlabObjectPlugin> plugin) {
  // Ownership passes on with the release. A slab in no drawing has a null id, so its plug-in is
  // then given a null owner.
  vlt::slabparts::addPlugin(m_mapPlugins, name, plugin.release(), objectId(), databaseToUse());
}

AcDbObjectId VLT_CSlabObject::getPlugin(const CString& name) const { return vlt::slabparts::pluginOf(m_mapPlugins, name); }

// A copy gets clones of its source's plug-ins when it receives its first
// owner in a drawing; clones of the host's deep and wblock cloning have
// theirs already.
Acad::ErrorStatus VLT_CSlabObject::setOwnerId(AcDbObjectId owner) {
  // The base goes first because the clones need the slab's drawing and id. If it fails, the mark
  // stays on for the next attempt.
  const Acad::ErrorStatus es = OffsetOutlineArea::setOwnerId(owner);
  if (es != Acad::eOk) return es;
  vlt::slabparts::clonePluginsOfCopy(m_mapPlugins, m_clonePluginsOnOwner, *this, VLT_CSlabObjectPlugin::desc(),
                                     [](const AcDbObject& plugin) -> AcDbObject* {
                                       // The cast holds because the walk passes over objects of
                                       // any other class. A null clone makes the caller fall back
                                       // to the plug-in's general clone.
                                       return static_cast<const VLT_CSlabObjectPlugin&>(plugin).createClone().release();
                                     });
  return es;
}
