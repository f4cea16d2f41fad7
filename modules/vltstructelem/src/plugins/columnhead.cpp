// The column-head plug-in: its record, its key/value form and the plan
// outline of head and haunch.
#include "vltstructelem/plugins/columnhead.h"

#include "element/display.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltdocument/describedplugin.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/pointdata.h"
#include "vltmodulekit/itemstream.h"

#include <memory>

namespace vlt::be {

using HeadPlugin = BEPlugin_ColumnHead;

// Handlers that describe() hands to the plug-in record. Part files one plate part through a member
// pointer, so head and haunch share a single item order, and Keys maps the same members to
// key/value storage.
struct ColumnHeadRecord {
  // One part as filed: thickness, x, y, cross-section, fourth dimension.
  template <class R>
  struct Part {
    // Selects the part to file. describe() makes one handler with m_head and one with m_haunch,
    // and R follows from the member's type.
    R HeadPlugin::*member;
    void itemOut(const HeadPlugin& p, vlt::kit::ItemWriter& out) const {
      const R& r = p.*member;
      out.write(r.t);
      out.write(r.x);
      out.write(r.y);
      out.write(static_cast<int>(r.m_ns));
      out.write(r.d);
    }
    // Reads in exactly the order itemOut writes, since the items carry no names here. The status
    // is tested once after the last item, so false means that some item of the part failed, not
    // which one.
    bool itemIn(HeadPlugin& p, vlt::kit::ItemReader& in, int) const {
      R& r = p.*member;
      // The number passes through an int, the type itemOut writes. It starts from the current
      // value, so a read that leaves ns alone also leaves m_ns alone.
      int ns = r.m_ns;
      in.read(r.t);
      in.read(r.x);
      in.read(r.y);
      in.read(ns);
      in.read(r.d);
      r.m_ns = ns;
      return in.status() == Acad::eOk;
    }
  };

  struct Keys {
    void keyOut(const HeadPlugin& p, vlt::kit::KeyWriter& keys) const {
      const std::string k = "spt/column_head";
      keys.set(k + "/enabled", boost::any(p.isEnabled()));
      // The height key carries the head's thickness. Values are widened to double here because
      // keyIn asks for them as double and narrows them again.
      keys.set(k + "/height", boost::any(static_cast<double>(p.m_head.t)));
      keys.set(k + "/dimensions/head/x", boost::any(static_cast<double>(p.m_head.x)));
      keys.set(k + "/dimensions/head/y", boost::any(static_cast<double>(p.m_head.y)));
      keys.set(k + "/dimensions/haunch/x", boost::any(static_cast<double>(p.m_haunch.x)));
      keys.set(k + "/dimensions/haunch/y", boost::any(static_cast<double>(p.m_haunch.y)));
      keys.set(k + "/geometry_type", boost::any(static_cast<int>(p.m_geometryType)));
    }
    // Each key has a fallback, so an empty storage gives a disabled plug-in with zero sizes and
    // geometry type 0. Members without a key, such as the cross-section numbers, keep what they
    // held.
    void keyIn(HeadPlugin& p, const vlt::kit::KeyReader& keys) const {
      const std::string k = "spt/column_head";
      p.setEnabled(vlt::kit::keyOr<bool>(keys, k + "/enabled", false));
      p.m_head.t = static_cast<float>(vlt::kit::keyOr<double>(keys, k + "/height", 0.0));
      p.m_head.x = static_cast<float>(vlt::kit::keyOr<double>(keys, k + "/dimensions/head/x", 0.0));
      p.m_head.y = static_cast<float>(vlt::kit::keyOr<double>(keys, k + "/dimensions/head/y", 0.0));
      p.m_haunch.x = static_cast<float>(vlt::kit::keyOr<double>(keys, k + "/dimensions/haunch/x", 0.0));
      p.m_haunch.y = static_cast<float>(vlt::kit::keyOr<double>(keys, k + "/dimensions/haunch/y", 0.0));
      p.m_geometryType = static_cast<HeadPlugin::GeometryType>(vlt::kit::keyOr<int>(keys, k + "/geometry_type", 0));
    }
  };
};

// The order of these calls is the order of the items in the record. The haunch and the geometry
// type start with version 2, so a version 1 record brings only the head and leaves the other two
// as they were.
void BEPlugin_ColumnHead::describe(vlt::kit::PluginRecord<BEPlugin_ColumnHead>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.custom(L"head", ColumnHeadRecord::Part<tagADB_GPT_COH>{&HeadPlugin::m_head});
  r.custom(L"haunch", ColumnHeadRecord::Part<tagADB_GPT_HAU>{&HeadPlugin::m_haunch}, 2);
  r.field(L"geometry type", &HeadPlugin::m_geometryType, Item::UInt32).since(2);
  r.custom(L"keys", ColumnHeadRecord::Keys{});
}

BEPlugin_ColumnHead::BEPlugin_ColumnHead() = default;
BEPlugin_ColumnHead::~BEPlugin_ColumnHead() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ColumnHead::createPlugin() {
  return std::make_shared<BEPlugin_ColumnHead>();
}

const std::string& BEPlugin_ColumnHead::static_pluginId() {
  static const std::string id = "vlt.se.point.column_head";
  return id;
}

const std::string& BEPlugin_ColumnHead::pluginId() const { return static_pluginId(); }

// Sizes are kept as float, so a double may come back slightly changed: 0.3 returns as about
// 0.300000012. Compare with a tolerance, not for equality.
void BEPlugin_ColumnHead::setHeadDimensions(const AcGeVector2d& dimensions) {
  assertWriteEnabled();
  m_head.x = static_cast<float>(dimensions.x);
  m_head.y = static_cast<float>(dimensions.y);
}
AcGeVector2d BEPlugin_ColumnHead::getHeadDimensions() const {
  assertReadEnabled();
  return AcGeVector2d(m_head.x, m_head.y);
}
void BEPlugin_ColumnHead::setHaunchDimensions(const AcGeVector2d& dimensions) {
  assertWriteEnabled();
  m_haunch.x = static_cast<float>(dimensions.x);
  m_haunch.y = static_cast<float>(dimensions.y);
}
AcGeVector2d BEPlugin_ColumnHead::getHaunchDimensions() const {
  assertReadEnabled();
  return AcGeVector2d(m_haunch.x, m_haunch.y);
}
// Both parts get the same thickness, so getPlateThickness() returns it whichever geometry type is
// set now or later.
void BEPlugin_ColumnHead::setPlateThickness(double thickness) {
  assertWriteEnabled();
  m_head.t = static_cast<float>(thickness);
  m_haunch.t = static_cast<float>(thickness);
}
double BEPlugin_ColumnHead::getPlateThickness() const {
  assertReadEnabled();
  // Only kHaunch reads the haunch. Any other type, including one that shows both parts, answers
  // with the head's thickness.
  return m_geometryType == kHaunch ? m_haunch.t : m_head.t;
}

void BEPlugin_ColumnHead::setCrossSection(unsigned int number) {
  VLT_ASSERT(0).debug("Obsolete method.");
  assertWriteEnabled();
  // Only the head's number is set; the haunch keeps its own m_ns, which is filed separately.
  m_head.m_ns = static_cast<std::int32_t>(number);
}
unsigned int BEPlugin_ColumnHead::getCrossSection() const {
  VLT_ASSERT(0).debug("Obsolete method.");
  assertReadEnabled();
  if (m_head.m_ns < 0) {
    VLT_ASSERT(m_head.m_ns >= 0);
  }
  return static_cast<unsigned int>(m_head.m_ns);
}

bool BEPlugin_ColumnHead::onSave(vlt::serialization::IOutArchive& archive) const { return saveRecord(*this, archive); }

bool BEPlugin_ColumnHead::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  return loadRecord(*this, archive, version);
}

bool BEPlugin_ColumnHead::onSave(vlt::KeyValueStorage& storage) const { return saveKeys(*this, storage); }

bool BEPlugin_ColumnHead::onLoad(const vlt::KeyValueStorage& storage) { return loadKeys(*this, storage); }

// Nothing is prepared here because onWorldDraw sets the colour itself, once it knows that
// something will be drawn.
void BEPlugin_ColumnHead::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) {}

// Draws the head and haunch in plan, centred on the host point. Two geometry types are at work:
// the one from the point's data plug-in picks circle or rectangle, and m_geometryType picks which
// of the parts appear.
void BEPlugin_ColumnHead::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.isOff(display::kShowCrossSections) || !isEnabled()) return;
  AcDbObject* host = owner() != nullptr ? &owner()->owner() : nullptr;
  const VLT_BEPoint* elem = VLT_BEPoint::cast(host);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  // The column's own shape lives in a sibling plug-in of the same element, so without that plug-in
  // there is no way to choose an outline.
  const BEPlugin_PointData* data = elem->findPlugin<BEPlugin_PointData>();
  if (data == nullptr) {
    VLT_ASSERT(data);
    return;
  }
  const SPT::GeometryType g = data->getGeometryType();
  // Other column shapes have no outline here and are passed over without a report.
  if (g != SPT::G_ROUND && g != SPT::G_RECTANGLE) return;
  if (settings.isOn(display::kPointColourSwitch)) {
    wd.color(settings.getColour(display::kPointColour));
  } else {
    wd.subEntityTraits().setTrueColor(elem->entityColor());
  }
  // Drawing units per analysis unit. With a factor of 1000, a head 0.6 wide is drawn 600 wide, 300
  // to each side of the point.
  const double factor = system.converter().fromAdb(1.0);
  const AcGePoint3d p = elem->getPosition();
  // Each flag excludes only the opposite type, so any value other than kHead and kHaunch draws
  // both parts.
  const bool head = m_geometryType != kHaunch;
  const bool haunch = m_geometryType != kHead;
  auto outline = [&](float x, float y) {
    const AcGeVector3d a = 0.5 * (x * factor) * elem->getLocalX();
    const AcGeVector3d b = 0.5 * (y * factor) * elem->getLocalY();
    // The first corner is repeated at the end, so four segments between neighbours close the
    // rectangle. The corners follow the element's local axes and turn with it.
    const AcGePoint3d corners[] = {p - a - b, p + a - b, p + a + b, p - a + b, p - a - b};
    for (int i = 0; i < 4; ++i) wd.line(corners[i], corners[i + 1]);
  };
  if (g == SPT::G_RECTANGLE) {
    if (head) outline(m_head.x, m_head.y);
    if (haunch) outline(m_haunch.x, m_haunch.y);
    return;
  }
  // Without this the circles could be filled by the current traits and the haunch could cover the
  // head.
  wd.subEntityTraits().setFillType(kAcGiFillNever);
  // For a round column x is the diameter, hence the half for the radius; y is not used.
  if (head) wd.geometry().circle(p, m_head.x * 0.5 * factor, elem->getNormal());
  if (haunch) wd.geometry().circle(p, m_haunch.x * 0.5 * factor, elem->getNormal());
}

}  // namespace vlt::be
