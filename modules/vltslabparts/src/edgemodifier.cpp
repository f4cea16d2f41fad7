// The edge modifier: construction, plug-ins, its first owner, drawing, the
// edge-modifier lists of its drawing and the editor application's audit.
#include "vltslabparts/edgemodifier.h"

#include "gi/gi.h"
#include "plugins.h"
#include "vltmodulekit/guard.h"

// Ties a linear object to a table of plug-in objects, kept as ids by name, and draws those
// plug-ins after the object itself. Construction, a change of owner and an open for write clear
// the lists cached in m_objCache, which getEdgeModifiers and getChangeStatus hand to listOf. A
// copy starts out with its source's plug-in ids, and setOwnerId is where they are passed on for
// cloning. Audits go to the callback in m_pDBX2ARX when one is set.
ACRX_DXF_DEFINE_MEMBERS(VLT_CEdgeModifier, VLT_CLinearObject, 31, 7, 0, L"VLT_EDGE_MODIFIER", L"VLT_SLAB_ELEMENTS_DBX")

VLT_CDocData<VLT_CConstrCompObjectCache> VLT_CEdgeModifier::m_objCache;
// Shared by all edge modifiers and not deleted here. While it is null, audit returns eOk without
// doing anything.
VLT_CEdgeModifierDBX2ARX* VLT_CEdgeModifier::m_pDBX2ARX = nullptr;

namespace {

// Anything that may change which edge modifiers a list holds empties the
// lists of the drawing concerned.
void forgetEdgeModifiers(AcDbDatabase* db) { VLT_CEdgeModifier::m_objCache.get(db).clear(); }

}  // namespace

VLT_CEdgeModifier::VLT_CEdgeModifier() { forgetEdgeModifiers(nullptr); }

VLT_CEdgeModifier::VLT_CEdgeModifier(const AcDbPolyline& polyline) : VLT_CLinearObject(polyline) {
  forgetEdgeModifiers(nullptr);
}

// The copied table still holds the source's ids, so both objects name the same plug-ins until
// setOwnerId runs with the flag raised.
VLT_CEdgeModifier::VLT_CEdgeModifier(const AcDbPolyline& polyline, const VLT_CEdgeModifier& source)
    : VLT_CLinearObject(polyline), m_mapPlugins(source.m_mapPlugins), m_clonePluginsOnOwner(true) {
  forgetEdgeModifiers(nullptr);
}

VLT_CEdgeModifier::~VLT_CEdgeModifier() = default;

VLT_CEdgeModifier* VLT_CEdgeModifier::makeNewObj(const AcDbPolyline& polyline) const {
  return new VLT_CEdgeModifier(polyline, *this);
}

void VLT_CEdgeModifier::addPlugin(const CString& name, std::unique_ptr<VLT_CEdgeModifierPlugin> plugin) {
  // release() hands the plug-in over to the shared helper; the unique_ptr is empty from here on.
  vlt::slabparts::addPlugin(m_mapPlugins, name, plugin.release(), objectId(), databaseToUse());
}

AcDbObjectId VLT_CEdgeModifier::getPlugin(const CString& name) const {
  return vlt::slabparts::pluginOf(m_mapPlugins, name);
}

// A copy gets clones of its source's plug-ins when it receives its first
// owner in a drawing; clones of the host's deep and wblock cloning have
// theirs already.
Acad::ErrorStatus VLT_CEdgeModifier::setOwnerId(AcDbObjectId owner) {
  const Acad::ErrorStatus es = VLT_CLinearObject::setOwnerId(owner);
  // The lists are cleared even if the base refused the owner; cloning, below, needs its success.
  forgetEdgeModifiers(databaseToUse());
  if (es != Acad::eOk) return es;
  vlt::slabparts::clonePluginsOfCopy(m_mapPlugins, m_clonePluginsOnOwner, *this, VLT_CEdgeModifierPlugin::desc(),
                                     [](const AcDbObject& plugin) -> AcDbObject* {
                                       // createClone may return null, as the plug-in base class
                                       // does, and release() then passes that null on to the
                                       // helper.
                                       return static_cast<const VLT_CEdgeModifierPlugin&>(plugin).createClone().release();
                                     });
  return es;
}

Acad::ErrorStatus VLT_CEdgeModifier::subOpen(AcDb::OpenMode mode) {
  const Acad::ErrorStatus es = VLT_CLinearObject::subOpen(mode);
  // The clearing comes at the open, before the caller has changed anything, and does not depend on
  // the base's result. Opens for read leave the lists alone.
  if (mode == AcDb::kForWrite) forgetEdgeModifiers(databaseToUse());
  return es;
}

Adesk::Boolean VLT_CEdgeModifier::subWorldDraw(AcGiWorldDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CLinearObject::subWorldDraw(draw);
    // Created after the base has drawn, so it is in scope for the plug-ins' drawing only.
    const vlt::slabparts::CentredOrigin origin(draw->geometry(), *this);
    vlt::slabparts::visitPlugins(m_mapPlugins, VLT_CEdgeModifierPlugin::desc(),
                                 [&](const CString&, AcDbObject& plugin) {
                                   plugin.worldDraw(draw);
                                   return true;
                                 });
  });
  return Adesk::kTrue;
}

Acad::ErrorStatus VLT_CEdgeModifier::audit(AcDbAuditInfo* info) {
  return m_pDBX2ARX != nullptr ? m_pDBX2ARX->audit(this, info) : Acad::eOk;
}

void VLT_CEdgeModifier::setDBX2ARX(VLT_CEdgeModifierDBX2ARX* protocol) { m_pDBX2ARX = protocol; }

std::vector<AcDbObjectId> VLT_CEdgeModifier::getEdgeModifiers(const CString& listName, AcDbDatabase* db) {
  std::vector<AcDbObjectId> ids;
  // A throwaway number: the caller gets the ids alone. Whoever needs to follow changes keeps a
  // number and calls getChangeStatus.
  Adesk::UInt32 number = 0;
  listOf(desc(), m_objCache, listName, ids, number, db);
  return ids;
}

bool VLT_CEdgeModifier::getChangeStatus(const CString& listName, std::vector<AcDbObjectId>& ids,
                                        Adesk::UInt32& sequenceNumber, AcDbDatabase* db) {
  return listOf(desc(), m_objCache, listName, ids, sequenceNumber, db);
}
