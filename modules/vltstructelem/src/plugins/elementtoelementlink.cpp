// The element-to-element link: its references kept in step with the link
// sources of the referenced elements, its record, the link filters and the
// drawing helpers of the links.
#include "vltstructelem/plugins/elementtoelementlink.h"

#include "element/display.h"
#include "ge/context.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "plugins/linkaccess.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/elementlinksource.h"

#include <cmath>
#include <memory>
#include <vector>

namespace vlt::be {

void BEPlugin_ElementToElementLink::describe(vlt::kit::PluginRecord<BEPlugin_ElementToElementLink>& r) {
  using vlt::kit::Item;
  using P = BEPlugin_ElementToElementLink;
  r.version(kVersion).appName(L"VOZODUR.AVA");
  r.field(L"type", &P::m_type, Item::Int32);
  r.field(L"source", &P::m_sourceReference, Item::SoftPointer).since(11, AcDbObjectId());
  r.field(L"target", &P::m_targetReference, Item::SoftPointer).since(11, AcDbObjectId());
  r.custom(L"end word", links::ReportedEndWord<P>{kMagic});
}

BEPlugin_ElementToElementLink::BEPlugin_ElementToElementLink() : Plugin_ConnectedElements(HardPointers) {
  setBehaviour(0);
}

BEPlugin_ElementToElementLink::~BEPlugin_ElementToElementLink() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ElementToElementLink::createPlugin() {
  return std::make_shared<BEPlugin_ElementToElementLink>();
}

const std::string& BEPlugin_ElementToElementLink::static_pluginId() {
  static const std::string id = "vlt.se.element_to_element.0";
  return id;
}

const std::string& BEPlugin_ElementToElementLink::pluginId() const { return static_pluginId(); }

AcDbObjectId BEPlugin_ElementToElementLink::ownerId() const {
  return owner() != nullptr ? owner()->owner().objectId() : AcDbObjectId();
}

AcDbObjectId BEPlugin_ElementToElementLink::getSourceReference() const {
  assertReadEnabled();
  return getReference(m_sourceReference);
}

AcDbObjectId BEPlugin_ElementToElementLink::getTargetReference() const {
  assertReadEnabled();
  return getReference(m_targetReference);
}

BEPlugin_ElementToElementLink::LinkType BEPlugin_ElementToElementLink::getType() const {
  assertReadEnabled();
  return m_type;
}

void BEPlugin_ElementToElementLink::setType(LinkType type) {
  assertWriteEnabled();
  m_type = type;
}

const AcGeMatrix3d& BEPlugin_ElementToElementLink::getCoordinateSystem() const {
  assertReadEnabled();
  return m_cs;
}

void BEPlugin_ElementToElementLink::setCoordinateSystem(const AcGeMatrix3d& cs) {
  assertWriteEnabled();
  m_cs = cs;
}

bool BEPlugin_ElementToElementLink::connectReference(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return true;
  if (id.isNull() || id.isErased() || !id.isValid()) return false;
  VLT_DOZTransactionManager tm(id.database(), false);
  vlt::elem::ElementBase* element = links::openElement(tm, id, AcDb::kForWrite);
  if (element == nullptr) return false;
  links::linkSourceOf(*element).add(ownerId());
  return true;
}

void BEPlugin_ElementToElementLink::disconnectReference(const AcDbObjectId& id) {
  assertWriteEnabled();
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  if (id.isValid() && !id.isErased()) {
    VLT_DOZTransactionManager tm(id.database(), false);
    if (vlt::elem::ElementBase* element = links::openElement(tm, id, AcDb::kForWrite)) {
      BEPlugin_ElementLinkSource* src = element->findPlugin<BEPlugin_ElementLinkSource>();
      if (src != nullptr) {
        src->remove(ownerId());
      } else {
        VLT_ASSERT(src);
      }
    }
  }
  remove(id);
}

void BEPlugin_ElementToElementLink::setReference(AcDbObjectId& reference, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (contains(reference)) {
    disconnectReference(reference);
    reference = AcDbObjectId();
  }
  if (connectReference(id)) {
    add(id);
    reference = id;
    onReferenceIdChanged(id);
  }
}

void BEPlugin_ElementToElementLink::setSourceReference(const AcDbObjectId& id) { setReference(m_sourceReference, id); }

void BEPlugin_ElementToElementLink::setTargetReference(const AcDbObjectId& id) { setReference(m_targetReference, id); }

void BEPlugin_ElementToElementLink::onReferenceIdChanged(const AcDbObjectId&) {}

void BEPlugin_ElementToElementLink::takeStoredReferences(const AcDbObjectId& source, const AcDbObjectId& target,
                                                         bool join) {
  m_sourceReference = source;
  m_targetReference = target;
  if (!join) return;
  for (const AcDbObjectId& id : {source, target}) {
    if (!id.isNull()) add(id);
  }
}

void BEPlugin_ElementToElementLink::onWorldDraw(vlt::AcadWorldDraw&, vlt::System&) {}

// A copy registers itself with the link sources of what it refers to.
void BEPlugin_ElementToElementLink::onPostClone() {
  const std::vector<AcDbObjectId> ids(begin(), end());
  for (const AcDbObjectId& id : ids) {
    if (connectReference(id)) add(id);
  }
}

VLT_KIT_DEFINE_PLUGIN_FILERS(BEPlugin_ElementToElementLink, Plugin_ConnectedElements);

void BEPlugin_ElementToElementLink::drawEndNumbers(const AcGePoint3d& start, const AcGePoint3d& end,
                                                   vlt::AcadViewportDraw& draw, vlt::System& system) const {
  assertReadEnabled();
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.isOff(display::kEndDiscs)) return;
  const AcGeVector3d d = (end - start).normal(AcGeContext::gTol);
  AcGeVector3d s = d.crossProduct(draw.viewDir());
  AcGeVector3d up;
  draw.vd().viewport().getCameraUpVector(up);
  if (s.angleTo(up) > M_PI / 2.0) s = -s;
  const double h = settings.getSize(display::kLabelHeight);
  draw.textSize(h);
  draw.text(start - h * d - 0.5 * h * s, L"1");
  draw.text(end + h * d - 0.5 * h * s, L"2");
}

void BEPlugin_ElementToElementLink::drawEndMarker(vlt::AcadViewportDraw& draw, vlt::System& system) const {
  assertReadEnabled();
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.isOff(display::kEndDiscs)) return;
  const VLT_BECurve* line = links::ownerLine(*this);
  if (line == nullptr || line->length() < 2.220446049250313e-10) return;
  draw.subEntityTraits().setFillType(kAcGiFillAlways);
  const double radius = 0.3 * settings.getSize(display::kDiscSize);
  draw.geometry().circle(line->startPoint(), radius, draw.viewDir());
  draw.geometry().circle(line->endPoint(), radius, draw.viewDir());
  drawEndNumbers(line->startPoint(), line->endPoint(), draw, system);
}

void BEPlugin_ElementToElementLink::drawCoordinateSystem(vlt::AcadWorldDraw& draw, vlt::System& system) const {
  const VLT_BECurve* line = links::ownerLine(*this);
  if (line == nullptr || line->length() < 2.220446049250313e-10) return;
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.isOff(display::kShowHighlightedSystems)) return;
  if (!owner()->getProperties().getValueNotThrow<bool>(1011).value_or(false)) return;
  AcGePoint3d origin;
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  m_cs.getCoordSystem(origin, x, y, z);
  vlt::drawCoordinateSystem(draw, line->startPoint(), x, y, z, settings.getSize(display::kSystemSize));
}

namespace {

// Walks the ids from the last to the first and removes those `keep` turns
// down (or that open as no link element).
template <class Keep>
void filterLinks(AcArray<AcDbObjectId>& ids, Keep&& keep) {
  for (int i = ids.length() - 1; i >= 0; --i) {
    bool kept = false;
    {
      VLT_DOZTransactionManager tm(ids[i].database(), false);
      AcDbObject* object = nullptr;
      if (!ids[i].isNull() && tm.getObject(object, ids[i], AcDb::kForRead, false, false) == Acad::eOk) {
        const VLT_BECurve* line = VLT_BECurve::cast(object);
        const BEPlugin_ElementToElementLink* link =
            line != nullptr ? line->findPlugin<BEPlugin_ElementToElementLink>() : nullptr;
        kept = link != nullptr && keep(*link);
      }
    }
    if (!kept) ids.removeAt(i);
  }
}

}  // namespace

void filterElementLinkByType(AcArray<AcDbObjectId>& ids, BEPlugin_ElementToElementLink::LinkType type) {
  filterLinks(ids, [type](const BEPlugin_ElementToElementLink& link) { return link.getType() == type; });
}

void filterElementLinkByReferenceElementType(AcArray<AcDbObjectId>& ids, vlt::SE::ReferenceElementType kind) {
  filterLinks(ids, [kind](const BEPlugin_ElementToElementLink& link) {
    const AcDbObjectId target = link.getTargetReference();
    VLT_DOZTransactionManager tm(target.database(), false);
    AcDbObject* object = nullptr;
    if (target.isNull() || tm.getObject(object, target, AcDb::kForRead, false, false) != Acad::eOk) return false;
    return kind == vlt::SE::CRET_SPT ? VLT_BEPoint::cast(object) != nullptr : VLT_BECurve::cast(object) != nullptr;
  });
}

}  // namespace vlt::be
