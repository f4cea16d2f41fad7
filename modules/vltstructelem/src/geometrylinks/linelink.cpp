// A structural line's start or end following a structural point.
#include "plugins/linkaccess.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/plugins/geometrylinks.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/plugin_general.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/geomcurve.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"

#include <sstream>

namespace vlt::be {
namespace {

// Null both for a missing owner and for an owner that is not a VLT_BECurve, so callers need one
// test.
VLT_BECurve* lineOf(vlt::elem::ElementBase* element) {
  return element == nullptr ? nullptr : VLT_BECurve::cast(&element->owner());
}

}  // namespace

vlt::elem::ElementBase::PluginPtr GeometryLink_SLN_on_SPT::createPlugin() {
  return std::make_shared<GeometryLink_SLN_on_SPT>();
}

const std::string& GeometryLink_SLN_on_SPT::static_pluginId() {
  // Must equal row 9 of the table in entry/plugins.cpp.
  static const std::string id = "vlt.geometry_link.sln_on_spt.1";
  return id;
}

const std::string& GeometryLink_SLN_on_SPT::pluginId() const { return static_pluginId(); }

void GeometryLink_SLN_on_SPT::describe(vlt::kit::PluginRecord<GeometryLink_SLN_on_SPT>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  // The link type is stored as a number, so the values behind LT_START and LT_END must not change
  // once drawings hold them.
  r.field(L"link type", &GeometryLink_SLN_on_SPT::m_linkType, Item::UInt32).unlisted();
}

// Writes the line's side of the link. The point's Plugin_GeometryLinks is not filled here, and a
// line missing from that list is not reached by its onOwnerChanged.
void GeometryLink_SLN_on_SPT::addTo(vlt::elem::ElementBase& line, LinkType type, const AcDbObjectId& point) {
  for (const auto& plugin : line.getConstPluginIterator()) {
    const auto* link = dynamic_cast<const GeometryLink_SLN_on_SPT*>(plugin.get());
    // A link counts as present when both type and point agree. A line may thus follow one point
    // with both ends, and a start link to point B is added beside a start link to point A.
    if (link != nullptr && link->m_linkType == type && link->linkedId() == point) return;
  }
  auto link = std::make_shared<GeometryLink_SLN_on_SPT>();
  line.addPlugin(link);
  link->setLinkType(type);
  link->setProperties().set(kLinkedElementProp, point);
}

GeometryLink_SLN_on_SPT::LinkType GeometryLink_SLN_on_SPT::linkType() const {
  assertReadEnabled();
  return static_cast<LinkType>(m_linkType);
}

void GeometryLink_SLN_on_SPT::setLinkType(LinkType type) {
  assertWriteEnabled();
  m_linkType = type;
}

// Answers false for a grip lying on the linked end and true for others. True is the answer without
// objection: the filter in linkbase.cpp also gives it once the link is gone.
bool GeometryLink_SLN_on_SPT::filterGrip(const AcGePoint3d& point) const {
  const VLT_BECurve* line = lineOf(owner());
  if (line == nullptr || line->empty()) return true;
  vlt::UseSystem system(line);
  // Without a system there is no point size to measure against, and false is returned for all
  // grips of the line.
  if (!system) return false;
  switch (m_linkType) {
    // The comparison is strict. With a point size of 5, a grip 5 away from the start gives false
    // and one 5.1 away gives true.
    case LT_START: return point.distanceTo(line->startPoint()) > system->pointSize();
    case LT_END: return point.distanceTo(line->endPoint()) > system->pointSize();
    default: return true;
  }
}

void GeometryLink_SLN_on_SPT::onLinkedObjectHasChanged(vlt::elem::ElementBase& linked) {
  assertWriteEnabled();
  auto* linkedElem = VLT_BEPoint::cast(&linked.owner());
  if (linkedElem == nullptr) {
    VLT_ASSERT(linkedElem);
    return;
  }
  VLT_BECurve* ownerElem = lineOf(owner());
  if (ownerElem == nullptr) {
    VLT_ASSERT(ownerElem);
    return;
  }
  // An empty line has no first or last segment that could take the new position.
  if (ownerElem->empty()) {
    VLT_ASSERT(!ownerElem->empty());
    return;
  }
  const boost::optional<AcDbObjectId> source1 = linkedId();
  if (!source1) {
    VLT_ASSERT(source1);
    return;
  }
  // The point's side calls all links of the line. If the start follows A and the end follows B, a
  // change of A also reaches the end link, which leaves here without an assertion.
  if (*source1 != linkedElem->objectId()) return;
  // Both elements must be in axis mode for the station to be handed over; if just one is, the end
  // takes the point's position instead.
  const bool onAxes = linkedElem->getReferenceMode() == VLT_BEPoint::REF_AXIS &&
                      ownerElem->getReferenceMode() == VLT_BECurve::REF_AXIS;
  if (m_linkType == LT_START) {
    if (onAxes) {
      ownerElem->setRefParameter1(linkedElem->getRefStation());
    } else if (vlt::geom::VLT_GeomCurve* first = ownerElem->getSegmentAtForWrite(0)) {
      first->setStartPoint(linkedElem->getPosition());
    }
  } else if (m_linkType == LT_END) {
    if (onAxes) {
      ownerElem->setRefParameter2(linkedElem->getRefStation());
    } else if (vlt::geom::VLT_GeomCurve* last = ownerElem->getSegmentAtForWrite(ownerElem->getSegmentCount() - 1)) {
      last->setEndPoint(linkedElem->getPosition());
    }
  } else {
    return;
  }
  // Reached for the start and end types alone. The line is entered among the moved elements of its
  // database after the end has been set.
  MovedElements::instance(ownerElem->database()).add(ownerElem->objectId(), ownerElem->isA());
}

void GeometryLink_SLN_on_SPT::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  if (context.titleOnly() || owner() == nullptr) return;
  const boost::optional<AcDbObjectId> linked = linkedId();
  // An unset, invalid or erased id adds no line to the information and raises no assertion, unlike
  // a missing id in onLinkedObjectHasChanged.
  if (!linked || !linked->isValid() || linked->isErased()) return;
  AcDbDatabase* db = owner()->owner().database();
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db, false);
  const vlt::elem::ElementBase* point = links::openElement(tm, *linked, AcDb::kForRead);
  if (point == nullptr) return;
  const auto* general = point->findPlugin<vlt::elem::Plugin_General>();
  std::wostringstream out;
  // A point without the general plug-in is shown with the number 0.
  out << L"  linked to SPT " << (general != nullptr ? general->getNumber() : 0u) << L"\n";
  context.addLine(out.str());
}

VLT_KIT_DEFINE_PLUGIN_FILERS(GeometryLink_SLN_on_SPT, GeometryLinkTargetBase);

}  // namespace vlt::be
