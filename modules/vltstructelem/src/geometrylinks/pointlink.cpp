// A structural point kept at a fixed offset from another.
#include "plugins/linkaccess.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/plugins/geometrylinks.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/elementinfo.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/colour.h"
#include "vltstructelem/bepoint.h"

namespace vlt::be {
namespace {

// Null for a missing owner as well as for one that is not a VLT_BEPoint.
VLT_BEPoint* pointOf(vlt::elem::ElementBase* element) {
  return element == nullptr ? nullptr : VLT_BEPoint::cast(&element->owner());
}

}  // namespace

vlt::elem::ElementBase::PluginPtr GeometryLink_SPT_on_SPT::createPlugin() {
  return std::make_shared<GeometryLink_SPT_on_SPT>();
}

const std::string& GeometryLink_SPT_on_SPT::static_pluginId() {
  // Must equal row 10 of the table in entry/plugins.cpp.
  static const std::string id = "vlt.geometry_link.spt_on_spt.1";
  return id;
}

const std::string& GeometryLink_SPT_on_SPT::pluginId() const { return static_pluginId(); }

void GeometryLink_SPT_on_SPT::describe(vlt::kit::PluginRecord<GeometryLink_SPT_on_SPT>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  // Filed as a number, so the value of LT_FIXED is part of the stored record and has to stay as it
  // is.
  r.field(L"link type", &GeometryLink_SPT_on_SPT::m_linkType, Item::UInt32).unlisted();
}

// Attaches the link to the point that is to follow; the followed point's own list is not filled
// here.
void GeometryLink_SPT_on_SPT::addFixedLinkTo(vlt::elem::ElementBase& pointElem, const AcDbObjectId& point,
                                             const AcGeVector3d& offset) {
  for (const auto& plugin : pointElem.getConstPluginIterator()) {
    const auto* link = dynamic_cast<const GeometryLink_SPT_on_SPT*>(plugin.get());
    // The offset takes no part in this test. If a link to the same point exists with offset
    // (0,2,0), a call with (0,5,0) changes nothing and the first offset stays.
    if (link != nullptr && link->linkedId() == point) return;
  }
  auto link = std::make_shared<GeometryLink_SPT_on_SPT>();
  pointElem.addPlugin(link);
  link->setLinkType(LT_FIXED);
  link->setProperties().set(kLinkedElementProp, point);
  // Without this property onLinkedObjectHasChanged asserts and leaves the owner where it is.
  link->setProperties().set(kOffsetProp, offset);
}

GeometryLink_SPT_on_SPT::LinkType GeometryLink_SPT_on_SPT::linkType() const {
  assertReadEnabled();
  return static_cast<LinkType>(m_linkType);
}

void GeometryLink_SPT_on_SPT::setLinkType(LinkType type) {
  assertWriteEnabled();
  m_linkType = type;
}

// Sets the owner from the followed point's present position and the stored offset.
void GeometryLink_SPT_on_SPT::onLinkedObjectHasChanged(vlt::elem::ElementBase& linked) {
  assertWriteEnabled();
  auto* linkedElem = VLT_BEPoint::cast(&linked.owner());
  if (linkedElem == nullptr) {
    VLT_ASSERT(linkedElem);
    return;
  }
  VLT_BEPoint* ownerElem = pointOf(owner());
  if (ownerElem == nullptr) {
    VLT_ASSERT(ownerElem);
    return;
  }
  // Tested before the id and the offset, so a link of another type is passed over without its
  // properties being looked at.
  if (m_linkType != LT_FIXED) return;
  // Only the point this link follows moves the owner, as for lines.
  if (linkedId() != linkedElem->objectId()) return;
  const boost::optional<AcGeVector3d> delta = getProperties().getValueNotThrow<AcGeVector3d>(kOffsetProp);
  if (!delta) {
    VLT_ASSERT_MSG(delta, "geometry link data invalid");
    return;
  }
  // With the followed point at (10,0,0) and an offset of (0,2,0) the owner goes to (10,2,0). Its
  // former position does not enter, so repeated notices give the same place, and a move made on
  // the owner alone is overwritten at the next notice.
  ownerElem->setPosition(linkedElem->getPosition() + *delta);
}

// Draws a line from the followed point to the owner, to make the link visible.
void GeometryLink_SPT_on_SPT::onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) {
  const VLT_BEPoint* ownerElem = pointOf(owner());
  if (ownerElem == nullptr) {
    VLT_ASSERT(ownerElem);
    return;
  }
  if (m_linkType != LT_FIXED) return;
  const boost::optional<AcDbObjectId> sourceId = linkedId();
  // A missing id is asserted as broken data, whereas an invalid id, or an owner not yet in a
  // database, just draws nothing.
  if (!sourceId) {
    VLT_ASSERT_MSG(sourceId, "geometry link data invalid");
    return;
  }
  if (!sourceId->isValid() || ownerElem->database() == nullptr) return;
  VLT_DOZTransactionManager tm(ownerElem->database(), false);
  const vlt::elem::ElementBase* opened = links::openElement(tm, *sourceId, AcDb::kForRead);
  const VLT_BEPoint* sourceElem = opened != nullptr ? VLT_BEPoint::cast(&opened->owner()) : nullptr;
  if (sourceElem == nullptr) {
    VLT_ASSERT_MSG(sourceElem, "geometry link data invalid");
    return;
  }
  // Colour, line type scale and line type apply to what is drawn after them, so they come before
  // the line.
  draw.color(vlt::Colours::Red);
  // The scale follows the system's unit conversion: if fromAdb(1.0) gives 1000, the scale is 20.
  draw.subEntityTraits().setLineTypeScale(0.02 * system.converter().fromAdb(1.0));
  draw.lineType(L"STRICHPUNKT");
  draw.line(sourceElem->getPosition(), ownerElem->getPosition());
}

void GeometryLink_SPT_on_SPT::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  // The text carries no number, so the followed point is not opened here.
  if (!context.titleOnly()) context.addLine(L"  linked to SPT\n");
}

VLT_KIT_DEFINE_PLUGIN_FILERS(GeometryLink_SPT_on_SPT, GeometryLinkTargetBase);

}  // namespace vlt::be
