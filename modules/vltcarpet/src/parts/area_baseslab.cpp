// The carpet area's base slab: the slab in effect (its own or its display
// entity's), a deep copy of a slab as its own, a slab pointed at and
// reshaped, and the laying values and plan switch written into the slab's
// carpet plug-in.
#include "vltcarpet/area.h"

#include "db/dbdatabase.h"
#include "db/dbidmap.h"
#include "db/dbpl.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/walk.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/slabplugin.h"
#include "vltslabparts/slabobject.h"

namespace {

const wchar_t* const kRolmat = L"ROLMAT";

// Opens an object of class T by id for the time of a transaction on its
// drawing; a failed open goes through the status assertion and gives null.
template <class T>
T* openAs(VLT_DOZTransactionManager& transactions, const AcDbObjectId& id, AcDb::OpenMode mode) {
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = transactions.getObject(object, id, mode);
  if (es != Acad::eOk) {
    VLT_ASSERT_STATUS(es);
    return nullptr;
  }
  return T::cast(object);
}

// The slab opened for write, reshaped and, with resetCover, without cover.
void reshapeSlab(const AcDbObjectId& id, const AcDbPolyline* outline, bool resetCover) {
  if (!id.isValid()) return;
  VLT_DOZTransactionManager transactions(id.database());
  VLT_CSlabObject* slab = openAs<VLT_CSlabObject>(transactions, id, AcDb::kForWrite);
  if (slab == nullptr) return;
  if (outline != nullptr) slab->setPolyline(*outline);
  if (resetCover) slab->changeCoverage(0.0);
}

// The slab's carpet plug-in opened for write; null without one.
VLT_CROLMAT_SlabPlugin* openPlugin(VLT_DOZTransactionManager& transactions, const AcDbObjectId& slabId,
                                   AcDb::OpenMode slabMode) {
  const VLT_CSlabObject* slab = openAs<VLT_CSlabObject>(transactions, slabId, slabMode);
  if (slab == nullptr) return nullptr;
  const AcDbObjectId pluginId = slab->getPlugin(kRolmat);
  if (!pluginId.isValid()) return nullptr;
  return openAs<VLT_CROLMAT_SlabPlugin>(transactions, pluginId, AcDb::kForWrite);
}

}  // namespace

AcDbObjectId VLT_CROLMAT_Area::getEffectiveBaseAreaObject() const {
  if (m_idBaseAreaObject.isValid()) return m_idBaseAreaObject;
  if (!m_idAreaSpec.isValid()) return AcDbObjectId();
  // Area specifications that lead back to one another (damage) have none.
  const vlt::kit::WalkStep step(__func__, this);
  if (!step.entered()) return AcDbObjectId();
  VLT_DOZTransactionManager transactions(m_idAreaSpec.database());
  const auto* spec = openAs<VLT_CROLMAT_AreaSpec>(transactions, m_idAreaSpec, AcDb::kForRead);
  return spec == nullptr ? AcDbObjectId() : spec->area().getEffectiveBaseAreaObject();
}

void VLT_CROLMAT_Area::cloneBaseArea(const AcDbObjectId& source, AcDbObjectId& owner, bool resetCover) {
  if (!source.isValid()) return;
  AcDbObjectIdArray ids;
  ids.append(source);
  AcDbIdMapping mapping;
  const Acad::ErrorStatus es = ownDatabase()->deepCloneObjects(ids, owner, mapping, false);
  if (es != Acad::eOk) {
    VLT_ASSERT_STATUS(es);
  }
  AcDbIdPair pair(source, AcDbObjectId(), false);
  mapping.compute(pair);
  if (isOwned()) {
    getCarpet()->assertWriteEnabled();
    m_idBaseAreaObject = pair.value();
  }
  if (resetCover) reshapeSlab(pair.value(), nullptr, true);
}

void VLT_CROLMAT_Area::cloneBaseArea(const AcDbObjectId& source, const AcDbPolyline& outline, AcDbObjectId& owner,
                                     bool resetCover) {
  if (!source.isValid()) return;
  cloneBaseArea(source, owner, false);
  reshapeSlab(m_idBaseAreaObject, &outline, resetCover);
}

void VLT_CROLMAT_Area::useAndChangeBaseArea(const AcDbObjectId& id, const AcDbPolyline& outline, bool resetCover) {
  if (isOwned()) getCarpet()->assertWriteEnabled();
  m_idBaseAreaObject = id;
  reshapeSlab(id, &outline, resetCover);
}

void VLT_CROLMAT_Area::setBaseAreaVisibility(bool lower, bool xsi) {
  if (!m_idBaseAreaObject.isValid()) return;
  VLT_DOZTransactionManager transactions(m_idBaseAreaObject.database());
  if (VLT_CROLMAT_SlabPlugin* plugin = openPlugin(transactions, m_idBaseAreaObject, AcDb::kForWrite)) {
    plugin->setVisibility(lower && xsi, lower && !xsi, !lower && xsi, !lower && !xsi);
  }
}

void VLT_CROLMAT_Area::setBasicLayingParams(bool lower, bool xsi, double diameter, double distance) {
  // Filed values of an owned area: the carpet records the change first.
  if (isOwned()) getCarpet()->assertWriteEnabled();
  if (lower) {
    (xsi ? m_dBasicDiamLowerXsi : m_dBasicDiamLowerEta) = diameter;
    (xsi ? m_dBasicDistLowerXsi : m_dBasicDistLowerEta) = distance;
  } else {
    (xsi ? m_dBasicDiamUpperXsi : m_dBasicDiamUpperEta) = diameter;
    (xsi ? m_dBasicDistUpperXsi : m_dBasicDistUpperEta) = distance;
  }
  if (!m_idBaseAreaObject.isValid()) return;
  VLT_DOZTransactionManager transactions(m_idBaseAreaObject.database());
  if (VLT_CROLMAT_SlabPlugin* plugin = openPlugin(transactions, m_idBaseAreaObject, AcDb::kForRead)) {
    plugin->setReinfPara(xsi, lower, diameter, distance);
  }
}

void VLT_CROLMAT_Area::useOwnFEArea(bool own) {
  if (isOwned()) getCarpet()->assertWriteEnabled();
  if (!m_idBaseAreaObject.isValid()) {
    const AcDbObjectId effective = getEffectiveBaseAreaObject();
    if (effective.isValid() && isOwned()) {
      AcDbObjectId owner = getCarpet()->ownerId();
      cloneBaseArea(effective, owner, false);
    }
  }
  m_bUseOwnFEArea = own;
}
