// The structural line under the host's editing: grips and stretching,
// transformation, erasing, cloning, hand-over and copying, and the hooks of
// the segmented curve and the element. Most of it needs the editor
// application's protocol extension.
#include "db/dbents.h"
#include "element/clonegate.h"
#include "element/properties.h"
#include "vlt_assert/report.h"
#include "ge/context.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/pluginregistry.h"
#include "vltgeometry/gripdraw.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/plugins/constraintlink.h"
#include "vltstructelem/plugins/elasticlink.h"
#include "vltstructelem/plugins/elementlinksource.h"
#include "vltstructelem/plugins/elementloads.h"
#include "vltstructelem/protext.h"
#include "vlt_assert/smartassert.h"

#include <boost/bind/bind.hpp>

namespace vlt::be {
namespace {

// The move action of an end grip of an area line.
void moveAreaEnd(bool start, AcDbEntity* entity, const AcDbObjectId&, void*, const AcGeVector3d& offset) {
  // The bound first argument tells which end is dragged. The entity arrives as a plain AcDbEntity,
  // so it is cast first, and anything but a VLT_BECurve is reported and left alone.
  auto* elem = VLT_BECurve::cast(entity);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  elem->moveEndOnArea(start, offset);
}

void referenceGripIcon(vlt::VectorIconDraw& draw, AcDbGripOperations::DrawType type) {
  vlt::drawGripPointIcon_GripButton(draw, type, vlt::getReferenceGeometryGripPointColors());
}

}  // namespace

// Enters the line by object id and runtime class in the MovedElements kept for its database. A
// line without a database has none, so nothing is recorded for it.
void VLT_BECurve::recordMoved() const {
  if (database() != nullptr) vlt::MovedElements::instance(database()).add(objectId(), isA());
}

// True only for an elastic or constraint link whose type is line to line; a link of another kind
// does not count. While it is true, subGetGripPoints and subGetStretchPoints answer
// eNotApplicable, so the line offers no points to drag.
bool VLT_BECurve::hasLineToLineLink() const {
  for (const PluginPtr& plugin : getConstPluginIterator()) {
    const auto* link = dynamic_cast<const BEPlugin_ElementToElementLink*>(plugin.get());
    const bool linkKind = dynamic_cast<const BEPlugin_ElasticLink*>(plugin.get()) != nullptr ||
                          dynamic_cast<const BEPlugin_ConstraintLink*>(plugin.get()) != nullptr;
    if (link != nullptr && linkKind && link->getType() == BEPlugin_ElementToElementLink::kLineToLine) return true;
  }
  return false;
}

Acad::ErrorStatus VLT_BECurve::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                const int gripSize, const AcGeVector3d& curViewDir,
                                                const int bitflags) const {
  assertReadEnabled();
  if (ms_protExt == nullptr || hasLineToLineLink()) return Acad::eNotApplicable;
  vlt::GripManager& manager = vlt::GripManager::instance();
  // The manager is shared and the filter holds this line's pointer, so it has to be cleared before
  // returning; a new early return between here and clearFilter would leave the filter in force for
  // other entities.
  manager.setFilter([this](const AcGePoint3d& point) { return filterGrip(point); });
  Acad::ErrorStatus es = Acad::eOk;
  if (m_refMode != REF_AXIS) {
    es = VLT_BESegmentedCurve::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
    vlt::GripManager::ScopedCreator creator(objectId(), grips);
    triggerOnGetGrips(creator);
  }
  manager.clearFilter();
  return es;
}

// Adds the two end grips of a line on an area boundary. Both use moveAreaEnd, with true or false
// bound for the start or the end; the four placeholders pass on what the grip call supplies.
void VLT_BECurve::onGetGripPoints(vlt::GripManager::ScopedCreator& creator) const {
  if (ms_protExt == nullptr || m_refMode != REF_AREA) return;
  creator.createPointGrip(startPoint(), boost::bind(&moveAreaEnd, true, boost::placeholders::_1,
                                                    boost::placeholders::_2, boost::placeholders::_3,
                                                    boost::placeholders::_4),
                          &referenceGripIcon, L"Move start parameter/point", {}, {});
  creator.createPointGrip(endPoint(), boost::bind(&moveAreaEnd, false, boost::placeholders::_1,
                                                  boost::placeholders::_2, boost::placeholders::_3,
                                                  boost::placeholders::_4),
                          &referenceGripIcon, L"Move end parameter/point", {}, {});
}

Acad::ErrorStatus VLT_BECurve::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   const int bitflags) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = VLT_BESegmentedCurve::subMoveGripPointsAt(gripAppData, offset, bitflags);
  recordMoved();
  return es;
}

Acad::ErrorStatus VLT_BECurve::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  if (ms_protExt == nullptr || hasLineToLineLink()) return Acad::eNotApplicable;
  return VLT_BESegmentedCurve::subGetStretchPoints(stretchPoints);
}

Acad::ErrorStatus VLT_BECurve::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = VLT_BESegmentedCurve::subMoveStretchPointsAt(indices, offset);
  recordMoved();
  return es;
}

Acad::ErrorStatus VLT_BECurve::subTransformBy(const AcGeMatrix3d& xform) {
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  assertWriteEnabled();
  AcGeMatrix3d matrix = xform;
  // The base curve, the normal and the cached end points all take the matrix that went through
  // this hook, so they stay consistent with each other; the post-transform hook gets the caller's
  // matrix.
  triggerOnPreTransform(matrix);
  const Acad::ErrorStatus es = VLT_BESegmentedCurve::subTransformBy(matrix);
  // A scaling matrix changes the normal's length, so it is brought back to unit length before the
  // local y axis is computed anew.
  m_normal.transformBy(matrix).normalize(AcGeContext::gTol);
  calculateAndSetLocalY();
  // The cached points must move with the curve: while bit 0 of the flags is set,
  // updateGeometryFromArea finds the parameters again from them, and points left behind would pull
  // the line back to its old place.
  m_refData.startPoint.transformBy(matrix);
  m_refData.endPoint.transformBy(matrix);
  triggerOnPostTransform(xform);
  recordMoved();
  return es;
}

Acad::ErrorStatus VLT_BECurve::subErase(Adesk::Boolean erasing) {
  if (ms_protExt == nullptr) return Acad::eNotImplementedYet;
  assertWriteEnabled();
  // The hook runs before the base class changes the erase state, and in both directions: erasing
  // is false when the line is brought back.
  triggerOnErase(erasing);
  return VLT_BESegmentedCurve::subErase(erasing);
}

bool VLT_BECurve::canBeCloned(AcDbIdMapping* mapping) const {
  assertReadEnabled();
  if (const auto entry = properties().get_child_optional("can_be_cloned")) {
    // The pointer form of any_cast gives null for a value that is not a bool, so only a stored
    // bool false refuses here; a missing entry, true or another type goes on to canBeClonedImpl.
    const bool* allowed = boost::any_cast<bool>(&entry->data());
    if (allowed != nullptr && !*allowed) return false;
  }
  return canBeClonedImpl(mapping);
}

Acad::ErrorStatus VLT_BECurve::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                            Adesk::Boolean isPrimary) const {
  // The clone question is answered first, so a refusal gives a null clone with eOk even without
  // the extension; callers have to look at the pointer as well as the status.
  return gatedClone(canBeCloned(nullptr), ms_protExt != nullptr, clone,
                    [&] { return VLT_BESegmentedCurve::subDeepClone(owner, clone, idMap, isPrimary); });
}

Acad::ErrorStatus VLT_BECurve::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const {
  return gatedClone(canBeCloned(nullptr), ms_protExt != nullptr, clone,
                    [&] { return VLT_BESegmentedCurve::subWblockClone(owner, clone, idMap, isPrimary); });
}

void VLT_BECurve::markAsCloned(AcDbDatabase* db) {
  setProperties().set(kClonedProperty, true);
  AcDbDatabase* target = database() != nullptr ? database() : db;
  if (target != nullptr) vlt::MovedElements::instance(target).queuePostCloneProcessing();
}

// A copied line on an area drops bit 0, so the next updateGeometryFromArea takes the stored
// parameters instead of deriving them from the cached points, and then sets the bit again.
void VLT_BECurve::onPostClone() {
  if (m_refMode == REF_AREA) m_refData.flags &= ~1u;
}

Acad::ErrorStatus VLT_BECurve::subHandOverTo(AcDbObject* newObject) {
  VLT_ASSERT(newObject);
  const Acad::ErrorStatus es = VLT_BESegmentedCurve::subHandOverTo(newObject);
  if (es != Acad::eOk) {
    VLT_ASSERT(es == Acad::eOk)(es);
    return es;
  }
  // The new object takes over this line's object id, so the entry carries that id together with
  // the new object's class.
  if (database() != nullptr && newObject != nullptr)
    vlt::MovedElements::instance(database()).add(objectId(), newObject->isA());
  if (auto* line = VLT_BECurve::cast(newObject)) {
    line->recordGraphicsModified(true);
    for (const PluginPtr& plugin : line->getConstPluginIterator()) {
      if (auto* loads = dynamic_cast<BEPlugin_ElementLoads2*>(plugin.get())) loads->recordGraphicsModifiedForAll();
    }
  }
  if (getProperties().getValueNotThrow<bool>(kClonedProperty).value_or(false)) setProperties().erase(kClonedProperty);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_BECurve::copyFrom(const AcRxObject* other) {
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) assertWriteEnabled();
  // The source must be both an element and an entity. Both casts are tested before the base class
  // copies, so a null or unsuitable source leaves this line unchanged and gives
  // eNotImplementedYet.
  const auto* otherElem = dynamic_cast<const vlt::elem::ElementBase*>(other);
  if (otherElem == nullptr) {
    VLT_REPORT("other");
    return Acad::eNotImplementedYet;
  }
  const auto* otherEnt = AcDbEntity::cast(other);
  if (otherEnt == nullptr) {
    VLT_REPORT("otherEnt");
    return Acad::eNotImplementedYet;
  }
  const Acad::ErrorStatus es = VLT_BESegmentedCurve::copyFrom(other);
  if (es != Acad::eOk) {
    VLT_ASSERT(es == Acad::eOk)(es);
    return es;
  }
  copyElementFrom(*otherElem, *otherEnt);
  if (database() != nullptr && !objectId().isNull()) {
    recordMoved();
    vlt::MovedElements::instance(database()).queuePostCloneProcessing();
  }
  return Acad::eOk;
}

void VLT_BECurve::copyElementFrom(const vlt::elem::ElementBase& other, const AcDbEntity& otherEnt) {
  setNodDatabaseId(other.getNodDatabaseId(), other.getNodDatabaseName());
  setLayer(otherEnt.layerId(), true, false);
  setColor(otherEnt.color(), true);
  vlt::KeyValueStorage storage;
  other.save(storage);
  // Missing plugins are added before load(storage), so that they are in place when the saved state
  // is read. An id this line already has is not made again, an id the registry cannot create is
  // skipped, and plugins the source lacks are not removed here.
  for (const PluginPtr& plugin : other.getConstPluginIterator()) {
    const std::string& id = plugin->pluginId();
    if (getFirstPlugin(id) != nullptr) continue;
    if (PluginPtr made = vlt::elem::ElementPluginRegistry::create(id)) addPlugin(std::move(made));
  }
  load(storage);
  const vlt::AcadObjectProperties& theirs = other.getProperties();
  // The group may be stored as unsigned or as signed; it is looked up under both types and set
  // with the type found. With neither, nothing is set here.
  if (const boost::optional<unsigned int> group = theirs.getValueNotThrow<unsigned int>(kGroupProperty)) {
    setProperties().set(kGroupProperty, *group);
  } else if (const boost::optional<int> number = theirs.getValueNotThrow<int>(kGroupProperty)) {
    setProperties().set(kGroupProperty, *number);
  }
}

void VLT_BECurve::onGeometryChanged() {
  VLT_BESegmentedCurve::onGeometryChanged();
  calculateAndSetLocalY();
  // A line being read is not moved.
  if (database() != nullptr && !isNewObject() && isWriteEnabled()) recordMoved();
}

void VLT_BECurve::onReversed() {
  VLT_BESegmentedCurve::onReversed();
  calculateAndSetLocalY();
}

void VLT_BECurve::onMoved() {
  assertWriteEnabled();
  if (ms_protExt != nullptr) ms_protExt->onMoved(this);
  recordGraphicsModifiedForLinks();
}

void VLT_BECurve::recordGraphicsModifiedForLinks() {
  assertWriteEnabled();
  for (const PluginPtr& plugin : getConstPluginIterator()) {
    if (auto* links = dynamic_cast<BEPlugin_ElementLinkSource*>(plugin.get())) links->recordGraphicsModifiedForAll();
  }
}

// Only a free line may be changed or split; a line on an axis or an area takes its geometry from
// the reference.
bool VLT_BECurve::canBeModified() const {
  return ms_protExt != nullptr && m_refMode == REF_FREE && isModifiableElement(*this);
}

bool VLT_BECurve::canBeSplit() const { return ms_protExt != nullptr && m_refMode == REF_FREE; }

Acad::ErrorStatus VLT_BECurve::audit(AcDbAuditInfo* info) {
  VLT_BESegmentedCurve::audit(info);
  return ms_protExt != nullptr ? ms_protExt->audit(this, info) : Acad::eOk;
}

void VLT_BECurve::appendElementInfo(vlt::ElementInfoContext& context) const {
  assertReadEnabled();
  if (ms_protExt != nullptr) ms_protExt->appendElementInfo(this, context);
}

Acad::ErrorStatus VLT_BECurve::subGetClassID(GUID* pClsid) const {
  return ms_protExt != nullptr ? ms_protExt->getClassID(pClsid) : Acad::eNotApplicable;
}

}  // namespace vlt::be
