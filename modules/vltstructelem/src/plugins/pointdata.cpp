// The point-data plug-in: its record, its key/value export, the point's
// cross-section outline and the column springs' symbols.
#include "vltstructelem/plugins/pointdata.h"

#include "element/display.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltdocument/describedplugin.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "symbols/symboldrawing.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/supports/spring.h"

#include <memory>

namespace vlt::SPT {

// Column::describe takes this in as a part, so a change here changes both columns of the point's
// record.
void ColumnGeometry::describe(vlt::kit::Fields<ColumnGeometry>& f) {
  using vlt::kit::Item;
  f.field(L"type", &ColumnGeometry::type, Item::UInt32);
  f.field(L"w", &ColumnGeometry::w, Item::Double);
  f.field(L"h", &ColumnGeometry::h, Item::Double);
  f.field(L"r", &ColumnGeometry::r, Item::Double);
}

void Column::describe(vlt::kit::Fields<Column>& f) {
  using vlt::kit::Item;
  f.part(L"geometry", &Column::geometry);
  f.field(L"vertical", &Column::vertical, Item::Bool);
  f.field(L"rotational", &Column::rotational, Item::Bool);
  f.field(L"end fixity", &Column::endfixity, Item::Double);
  f.field(L"length", &Column::length, Item::Double);
  f.field(L"material", &Column::material, Item::UInt32);
}

}  // namespace vlt::SPT

namespace vlt::be {

using PointPlugin = BEPlugin_PointData;

struct PointDataRecord {
  // The prefix comes without a closing slash, as each key brings its own: "spt/data/lower_column"
  // gives "spt/data/lower_column/geometry/w". Type and material are stored as int, since
  // boost::any is read back only as the exact type stored.
  static void columnKeys(const SPT::Column& c, const std::string& prefix, vlt::kit::KeyWriter& keys) {
    keys.set(prefix + "/geometry/type", boost::any(static_cast<int>(c.geometry.type)));
    keys.set(prefix + "/geometry/w", boost::any(c.geometry.w));
    keys.set(prefix + "/geometry/h", boost::any(c.geometry.h));
    keys.set(prefix + "/geometry/r", boost::any(c.geometry.r));
    keys.set(prefix + "/vertical", boost::any(c.vertical));
    keys.set(prefix + "/rotational", boost::any(c.rotational));
    keys.set(prefix + "/length", boost::any(c.length));
    keys.set(prefix + "/endfixity", boost::any(c.endfixity));
    keys.set(prefix + "/material", boost::any(static_cast<int>(c.material)));
  }

  // Writes no key when the map lacks the property, so a reader can tell absent from zero. V sets
  // both the type asked of the map and the type stored in the key.
  template <class V>
  static void propertyKey(const vlt::AcadObjectProperties& props, unsigned int id, const char* key,
                          vlt::kit::KeyWriter& keys) {
    if (const boost::optional<V> value = props.getValueNotThrow<V>(id)) keys.set(key, boost::any(*value));
  }

  // The export: the fields, then what the property map holds.
  struct Keys {
    // Fields and both columns are written in every case, map properties only when present. The
    // pile's cross-section is the exception, written as 0 when absent.
    void keyOut(const PointPlugin& p, vlt::kit::KeyWriter& keys) const {
      keys.set("spt/geometry/type", boost::any(static_cast<int>(p.m_geometryType)));
      keys.set("general/thickness", boost::any(p.m_thickness));
      columnKeys(p.m_lowerColumn, "spt/data/lower_column", keys);
      columnKeys(p.m_upperColumn, "spt/data/upper_column", keys);
      keys.set("spt/data/column_group/vertical", boost::any(p.m_columnVerticalGroup));
      keys.set("spt/data/column_group/rotational", boost::any(p.m_columnRotationalGroup));
      const vlt::AcadObjectProperties& props = p.getProperties();
      propertyKey<double>(props, PointPlugin::kWidth, "spt/geometry/w", keys);
      propertyKey<double>(props, PointPlugin::kHeight, "spt/geometry/h", keys);
      propertyKey<double>(props, PointPlugin::kRadius, "spt/geometry/r", keys);
      propertyKey<bool>(props, PointPlugin::kCreateColumnMacro, "spt/createcolumnmacro", keys);
      propertyKey<bool>(props, PointPlugin::kPileEnabled, "spt/halfspacepile/enabled", keys);
      propertyKey<double>(props, PointPlugin::kPileLength, "spt/halfspacepile/length", keys);
      propertyKey<double>(props, PointPlugin::kPileSkinFriction, "spt/halfspacepile/skinfriction", keys);
      propertyKey<double>(props, PointPlugin::kPileInactiveLength, "spt/halfspacepile/inactivelength", keys);
      propertyKey<double>(props, PointPlugin::kPileMaxSkinFriction, "spt/halfspacepile/maxskinfriction", keys);
      propertyKey<double>(props, PointPlugin::kPileMaxLoad, "spt/halfspacepile/maxload", keys);
      const int section = props.getValueNotThrow<int>(PointPlugin::kPileCrossSection).value_or(0);
      keys.set("spt/halfspacepile/crosssection", boost::any(section));
      // The source follows from the section number: section 4 gives 1, section 0 or none gives 0.
      keys.set("spt/halfspacepile/geometrysource", boost::any(section != 0 ? 1 : 0));
    }
  };
};

// Each since names the record version that brought the item, and items of later versions come
// later. A version 2 record holds geometry type and thickness but no columns or groups; a version
// 1 record takes 0.0 as thickness. A new item needs a higher version, or older records would be
// misread.
void BEPlugin_PointData::describe(vlt::kit::PluginRecord<BEPlugin_PointData>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.field(L"geometry type", &PointPlugin::m_geometryType, Item::UInt16);
  r.field(L"thickness", &PointPlugin::m_thickness, Item::Double).since(2, 0.0);
  r.part(L"lower column", &PointPlugin::m_lowerColumn).since(3);
  r.part(L"upper column", &PointPlugin::m_upperColumn).since(3);
  r.field(L"column vertical group", &PointPlugin::m_columnVerticalGroup, Item::Int32).since(4);
  r.field(L"column rotational group", &PointPlugin::m_columnRotationalGroup, Item::Int32).since(4);
  r.custom(L"export", PointDataRecord::Keys{});
}

BEPlugin_PointData::BEPlugin_PointData() = default;
BEPlugin_PointData::~BEPlugin_PointData() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_PointData::createPlugin() { return std::make_shared<BEPlugin_PointData>(); }

const std::string& BEPlugin_PointData::static_pluginId() {
  static const std::string id = "vlt.se.point.data.1";
  return id;
}

const std::string& BEPlugin_PointData::pluginId() const { return static_pluginId(); }

// The access state is asserted before the member is touched: read here, write in the setter.
SPT::GeometryType BEPlugin_PointData::getGeometryType() const {
  assertReadEnabled();
  return m_geometryType;
}
void BEPlugin_PointData::setGeometryType(SPT::GeometryType type) {
  assertWriteEnabled();
  m_geometryType = type;
}
double BEPlugin_PointData::getThickness() const {
  assertReadEnabled();
  return m_thickness;
}
void BEPlugin_PointData::setThickness(double thickness) {
  assertWriteEnabled();
  m_thickness = thickness;
}
// Gives a reference to the member, so setLowerColumn changes what an earlier caller still holds;
// copy it to keep the old values.
const SPT::Column& BEPlugin_PointData::getLowerColumn() const {
  assertReadEnabled();
  return m_lowerColumn;
}
void BEPlugin_PointData::setLowerColumn(const SPT::Column& column) {
  assertWriteEnabled();
  m_lowerColumn = column;
}
const SPT::Column& BEPlugin_PointData::getUpperColumn() const {
  assertReadEnabled();
  return m_upperColumn;
}
void BEPlugin_PointData::setUpperColumn(const SPT::Column& column) {
  assertWriteEnabled();
  m_upperColumn = column;
}
// A negative group is reported yet stored as given. The number goes to setSpringLayer when the
// spring is drawn.
void BEPlugin_PointData::setColumnVerticalGroup(int grp) {
  VLT_ASSERT(grp >= 0);
  m_columnVerticalGroup = grp;
}
void BEPlugin_PointData::setColumnRotationalGroup(int grp) {
  VLT_ASSERT(grp >= 0);
  m_columnRotationalGroup = grp;
}

bool BEPlugin_PointData::onSave(vlt::serialization::IOutArchive& archive) const { return saveRecord(*this, archive); }

bool BEPlugin_PointData::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  return loadRecord(*this, archive, version);
}

bool BEPlugin_PointData::onSave(vlt::KeyValueStorage& storage) const { return saveKeys(*this, storage); }

// Colour comes first, then the outline, then the springs. The springs must stay last, since
// drawColumnSprings sets its own colour, which would otherwise apply to the outline.
void BEPlugin_PointData::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  AcDbObject* host = owner() != nullptr ? &owner()->owner() : nullptr;
  const VLT_BEPoint* elem = VLT_BEPoint::cast(host);
  if (elem == nullptr) {
    VLT_ASSERT(dynamic_cast<VLT_BEPoint*>(host));
    VLT_ASSERT(elem);
    return;
  }
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.isOn(display::kPointColourSwitch)) {
    wd.color(settings.getColour(display::kPointColour));
  } else {
    wd.subEntityTraits().setTrueColor(elem->entityColor());
  }
  if (settings.isOn(display::kShowCrossSections)) {
    const vlt::AcadObjectProperties& props = getProperties();
    const vlt::Converter& units = system.converter();
    const AcGePoint3d p = elem->getPosition();
    // Only rectangular and round points have an outline; any other geometry type goes straight to
    // the springs.
    if (m_geometryType == SPT::G_RECTANGLE) {
      const boost::optional<double> w = props.getValueNotThrow<double>(kWidth);
      const boost::optional<double> h = props.getValueNotThrow<double>(kHeight);
      // Both sides are needed. If one is missing, the outline is left out, but the springs are
      // still drawn.
      if (!w || !h) {
        VLT_ASSERT(w && h);
      } else {
        const AcGeVector3d a = 0.5 * units.fromAdb(*w) * elem->getLocalX();
        const AcGeVector3d b = 0.5 * units.fromAdb(*h) * elem->getLocalY();
        // The fifth corner repeats the first, so four lines close the outline. For converted sides
        // 0.4 and 0.6 about the origin, with local axes along x and y, the corners run
        // (-0.2,-0.3), (0.2,-0.3), (0.2,0.3), (-0.2,0.3) and back.
        const AcGePoint3d corners[] = {p - a - b, p + a - b, p + a + b, p - a + b, p - a - b};
        for (int i = 0; i < 4; ++i) wd.line(corners[i], corners[i + 1]);
      }
    } else if (m_geometryType == SPT::G_ROUND) {
      const boost::optional<double> r = props.getValueNotThrow<double>(kRadius);
      if (!r) {
        VLT_ASSERT(r);
      } else {
        // Without this a filling display mode could fill the circle; just its line is wanted.
        wd.subEntityTraits().setFillType(kAcGiFillNever);
        wd.geometry().circle(p, units.fromAdb(*r), elem->getNormal());
      }
    }
  }
  // Reported, and left out of the condition below, so on its own it draws nothing.
  if (m_upperColumn.vertical) {
    VLT_ASSERT(!m_upperColumn.vertical).debug("vertical spring on upper column is not supported!");
  }
  if (m_lowerColumn.vertical || m_lowerColumn.rotational || m_upperColumn.rotational) {
    drawColumnSprings(wd, system, *elem);
  }
}

// The lower column's vertical spring along gravity; the rotational springs
// of either column about the point's local z in a plane system, else about
// its local x and y.
void BEPlugin_PointData::drawColumnSprings(vlt::AcadWorldDraw& wd, vlt::System& system, const VLT_BEPoint& elem) const {
  const vlt::settings::Settings& settings = system.visSettings();
  wd.color(settings.getColour(display::kSymbolColour));
  CVltZeichne back(&wd.wd());
  const double size = settings.getSize(display::kSymbolSize);
  tagFeder symbol;
  // The record must be reset before it is filled, since the options below are added with |= to
  // what is already there.
  resetFederRecord(&symbol);
  // The symbol is half as wide as long: a symbol size of 0.5 gives length 0.5 and diameter 0.25.
  symbol.length = static_cast<float>(size);
  symbol.diameter = static_cast<float>(size * 0.5);
  symbol.options |= kSpringCallerTraits;
  symbol.type = tagFeder::kCoil;
  const AcGePoint3d p = elem.getPosition();
  if (m_lowerColumn.vertical) {
    // The layer is chosen before the drawing so that the symbol lands on the one for its group.
    setSpringLayer(m_columnVerticalGroup, elem.getNodDatabaseName(), system, wd);
    symbol.pointA = toFloats(p);
    symbol.direction = toFloats(system.gravityDirectionVectorWcs());
    drawFederSymbol(symbol, back);
  }
  // One set of spirals stands for both columns: if both are rotational, it is still drawn once, at
  // the same point.
  if (m_lowerColumn.rotational || m_upperColumn.rotational) {
    setSpringLayer(m_columnRotationalGroup, elem.getNodDatabaseName(), system, wd);
    // The record is used again: length, diameter and options stay, while type, points and
    // direction are overwritten.
    symbol.type = tagFeder::kSpiral;
    symbol.pointA = toFloats(p);
    // Places the second point one symbol size along the axis: p (1,2,0), size 0.5 and axis (0,0,1)
    // give (1,2,0.5). The record is captured by reference, so each call overwrites pointB and
    // direction of the call before.
    auto about = [&](const AcGeVector3d& axis) {
      symbol.pointB = toFloats(p + size * axis);
      symbol.direction = toFloats(axis);
      drawFederSymbol(symbol, back);
    };
    if (static_cast<int>(system.get_system()) == 1) {
      about(elem.getLocalZ());
    } else {
      about(elem.getLocalX());
      about(elem.getLocalY());
    }
  }
}

}  // namespace vlt::be
