// The line-support plug-in: its mask, bedding values and walls with their
// record of every version and their key/value form.
#include "vltstructelem/plugins/supportline.h"

#include "element/display.h"
#include "symbols/symboldrawing.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/curvequeries.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/fields/itemlist.h"
#include "vltmodulekit/itemstream.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/curveframes.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/supports/spring.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace vlt::SLN {

void Wall::describe(vlt::kit::Fields<Wall>& f) {
  using vlt::kit::Item;
  // These calls fix the item order of a wall in the binary record. They carry no keys, because
  // wallKeys and readWall handle the key/value form under a prefix for the lower or upper wall.
  f.field(L"material", &Wall::material, Item::UInt32);
  f.field(L"vertical", &Wall::vertical, Item::Bool);
  f.field(L"rotational", &Wall::rotational, Item::Bool);
  f.field(L"end fixity", &Wall::endfixity, Item::Double);
  f.field(L"height", &Wall::height, Item::Double);
  f.field(L"thickness", &Wall::thickness, Item::Double);
}

}  // namespace vlt::SLN

namespace vlt::be {

using SupportLinePlugin = BEPlugin_SupportLine;
using SEBedding::Value;

// Names a node in the plug-in's property tree. The support group lives there and not in a member,
// so Keys fetches it from the tree and puts it back.
const std::string BEPlugin_SupportLine::kGroupProp = "group_number_of_supports";

namespace {

using vlt::kit::keyOr;

// The bit of each support key: global 0 to 5 are bits 0 to 5, local 0 to 5
// bits 7 to 12, local 6 bit 6.
struct SupportKey {
  const char* prefix;
  int index;
  // A shift count, not a mask; it is used as 1u << bit.
  unsigned int bit;
};
// Saving and loading both walk this table, so a changed row changes both directions together. The
// last row gives key sln/support/local/6 bit 6, while local 0 to 5 start at bit 7.
constexpr SupportKey kSupportKeys[] = {
    {"sln/support/global/", 0, 0}, {"sln/support/global/", 1, 1}, {"sln/support/global/", 2, 2},
    {"sln/support/global/", 3, 3}, {"sln/support/global/", 4, 4}, {"sln/support/global/", 5, 5},
    {"sln/support/local/", 0, 7},  {"sln/support/local/", 1, 8},  {"sln/support/local/", 2, 9},
    {"sln/support/local/", 3, 10}, {"sln/support/local/", 4, 11}, {"sln/support/local/", 5, 12},
    {"sln/support/local/", 6, 6},
};

// The largest absolute value at which an old slot without material still counts as empty.
constexpr double kNegligible = 0.0011920928955078125;

}  // namespace

// The steps of the record that the field list can't express: the old slot layout, which is only
// read, and the key/value form.
struct SupportLineRecord {
  // Versions 2 and 3: nine slots of fixed kinds, then pruned (a slot
  // without material and value is replaced by the last one).
  static bool readNineSlots(SupportLinePlugin& p, vlt::kit::ItemReader& in) {
    using namespace SEBedding;
    // The old records store a material and a value for each slot, so its type and direction come
    // from its position in these two tables. Slot 1, for example, is AXIAL along LOCAL_X. Both
    // tables must keep nine entries in the same order.
    static constexpr Type kTypes[9] = {ROTATIONAL, AXIAL, LATERAL, LATERAL, LATERAL, LATERAL,
                                       ROTATIONAL, ROTATIONAL, ROTATIONAL};
    static constexpr Direction kDirections[9] = {LOCAL_X,  LOCAL_X,  LOCAL_X,  GLOBAL_X, GLOBAL_X,
                                                 GLOBAL_X, GLOBAL_X, GLOBAL_X, GLOBAL_X};
    for (int i = 0; i < 9; ++i) {
      Value v;
      v.type = kTypes[i];
      v.direction = kDirections[i];
      in.read(v.material);
      in.read(v.value);
      // Appends to the list, which the earlier bedding values step has to leave empty for these
      // versions.
      p.m_bedding.push_back(v);
    }
    // One test after the loop covers the reads of all nine slots, and it comes before the pruning
    // so that failed data isn't sorted out as if it were real.
    if (in.status() != Acad::eOk) return false;
    // The index advances only past a slot that is kept, because the one moved in from the back has
    // yet to be tested. From empty, A, B the list becomes B, A, so the order of the slots isn't
    // preserved. An empty last slot is assigned to itself and popped, which ends the loop.
    for (std::size_t i = 0; i < p.m_bedding.size();) {
      const Value& v = p.m_bedding[i];
      if (v.material == 0 && std::fabs(v.value) <= kNegligible) {
        p.m_bedding[i] = p.m_bedding.back();
        p.m_bedding.pop_back();
      } else {
        ++i;
      }
    }
    return true;
  }
  struct NineSlots {
    bool itemIn(SupportLinePlugin& p, vlt::kit::ItemReader& in, int) const { return readNineSlots(p, in); }
  };

  static void wallKeys(const SLN::Wall& w, const std::string& prefix, vlt::kit::KeyWriter& keys) {
    keys.set(prefix + "vertical", boost::any(w.vertical));
    keys.set(prefix + "rotational", boost::any(w.rotational));
    keys.set(prefix + "height", boost::any(w.height));
    keys.set(prefix + "thickness", boost::any(w.thickness));
    keys.set(prefix + "endfixity", boost::any(w.endfixity));
    // Stored as int, the type readWall asks for before it casts back to unsigned.
    keys.set(prefix + "material", boost::any(static_cast<int>(w.material)));
  }
  // Overwrites each field of the wall; an absent key gives false or zero, so nothing of the
  // earlier wall remains.
  static void readWall(SLN::Wall& w, const std::string& prefix, const vlt::kit::KeyReader& keys) {
    w.vertical = keyOr<bool>(keys, prefix + "vertical", false);
    w.rotational = keyOr<bool>(keys, prefix + "rotational", false);
    w.height = keyOr<double>(keys, prefix + "height", 0.0);
    w.thickness = keyOr<double>(keys, prefix + "thickness", 0.0);
    w.endfixity = keyOr<double>(keys, prefix + "endfixity", 0.0);
    w.material = static_cast<unsigned int>(keyOr<int>(keys, prefix + "material", 0));
  }

  // Has key functions only, so it adds nothing to the binary record. The width belongs to the
  // owner and the group to the property tree; the rest comes from members of the plug-in.
  struct Keys {
    void keyOut(const SupportLinePlugin& p, vlt::kit::KeyWriter& keys) const {
      for (const SupportKey& k : kSupportKeys)
        keys.set(k.prefix + std::to_string(k.index), boost::any((p.m_supports & (1u << k.bit)) != 0));
      // Stays zero without an owner or without the property, and the key is written either way.
      double width = 0.0;
      if (p.owner() != nullptr)
        width =
            p.owner()->getProperties().getValueNotThrow<double>(SupportLinePlugin::kSupportWidthProperty).value_or(0.0);
      keys.set("sln/support/width", boost::any(width));
      keys.set("sln/support/enabled", boost::any(p.m_beddingEnabled));
      int group = 0;
      if (const auto node = p.properties().get_child_optional(SupportLinePlugin::kGroupProp)) {
        // The pointer form of any_cast gives null when the node holds something other than an int,
        // and the group is then written as 0.
        if (const int* g = boost::any_cast<int>(&node->data())) group = *g;
      }
      keys.set("sln/support/group", boost::any(group));
      // The size tells keyIn how many numbered keys to ask for. Each bedding value is stored whole
      // under its index.
      keys.set("sln/bedding/size", boost::any(static_cast<int>(p.m_bedding.size())));
      for (std::size_t i = 0; i < p.m_bedding.size(); ++i)
        keys.set("sln/bedding/" + std::to_string(i), boost::any(p.m_bedding[i]));
      wallKeys(p.m_lowerWall, "sln/support/lower_wall/", keys);
      wallKeys(p.m_upperWall, "sln/support/upper_wall/", keys);
      keys.set("sln/support/wall_group/vertical", boost::any(p.m_wallVerticalGroup));
      keys.set("sln/support/wall_group/rotational", boost::any(p.m_wallRotationalGroup));
    }
    void keyIn(SupportLinePlugin& p, const vlt::kit::KeyReader& keys) const {
      // Cleared first, since the loop only adds bits: a support whose key is absent ends up off.
      p.m_supports = 0;
      for (const SupportKey& k : kSupportKeys)
        if (keyOr<bool>(keys, k.prefix + std::to_string(k.index), false)) p.m_supports |= 1u << k.bit;
      const double width = keyOr<double>(keys, "sln/support/width", 0.0);
      // Without an owner the width is dropped. With one, an absent key still replaces the
      // property, by 0.0.
      if (p.owner() != nullptr)
        p.owner()->setProperties().replace(SupportLinePlugin::kSupportWidthProperty,
                                           std::make_shared<vlt::property<double>>(width));
      // The default is true here, unlike the other switches: storage without this key loads with
      // its bedding values enabled.
      p.m_beddingEnabled = keyOr<bool>(keys, "sln/support/enabled", true);
      p.properties(AcDb::kForWrite)
          .put_child(SupportLinePlugin::kGroupProp,
                     vlt::elem::PropertyTree(boost::any(keyOr<int>(keys, "sln/support/group", 0))));
      p.m_bedding.clear();
      const int count = keyOr<int>(keys, "sln/bedding/size", 0);
      // A missing entry becomes a default Value instead of being skipped, so later entries keep
      // their index. A size of zero or less leaves the list empty.
      for (int i = 0; i < count; ++i)
        p.m_bedding.push_back(keyOr<Value>(keys, "sln/bedding/" + std::to_string(i), Value()));
      readWall(p.m_lowerWall, "sln/support/lower_wall/", keys);
      readWall(p.m_upperWall, "sln/support/upper_wall/", keys);
      p.m_wallVerticalGroup = keyOr<int>(keys, "sln/support/wall_group/vertical", 0);
      p.m_wallRotationalGroup = keyOr<int>(keys, "sln/support/wall_group/rotational", 0);
    }
  };
};

// The steps run in this order over the binary record, and the version limits pick which of them
// apply. Version 3 reads the supports, nine slots and the enabled switch; version 7 reads the
// supports, the list, the switch, both walls and both groups.
void BEPlugin_SupportLine::describe(vlt::kit::PluginRecord<BEPlugin_SupportLine>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.field(L"supports", &SupportLinePlugin::m_supports, Item::UInt32);
  // Older records: none before 2, nine slots in 2 and 3.
  r.custom(L"bedding values", vlt::kit::itemList(&SupportLinePlugin::m_bedding)).since(4).olderSets([](SupportLinePlugin& p) {
    // Runs for records below version 4. It leaves the list empty for version 1 and gives the slot
    // step, which appends, an empty list for versions 2 and 3.
    p.m_bedding.clear();
  });
  // Must follow the step above, whose clear would otherwise wipe the slots just read. Its limits
  // meet at 4, so a record has either the list or the slots.
  r.custom(L"bedding slots", SupportLineRecord::NineSlots{}).since(2).before(4);
  r.field(L"bedding values enabled", &SupportLinePlugin::m_beddingEnabled, Item::Bool).since(3);
  // The walls came into the record one version before their groups, hence 6 here and 7 for the two
  // groups below.
  r.part(L"lower wall", &SupportLinePlugin::m_lowerWall).since(6);
  r.part(L"upper wall", &SupportLinePlugin::m_upperWall).since(6);
  r.field(L"wall vertical group", &SupportLinePlugin::m_wallVerticalGroup, Item::Int32).since(7);
  r.field(L"wall rotational group", &SupportLinePlugin::m_wallRotationalGroup, Item::Int32).since(7);
  r.custom(L"keys", SupportLineRecord::Keys{});
}

BEPlugin_SupportLine::BEPlugin_SupportLine() = default;
BEPlugin_SupportLine::~BEPlugin_SupportLine() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_SupportLine::createPlugin() {
  return std::make_shared<BEPlugin_SupportLine>();
}

const std::string& BEPlugin_SupportLine::static_pluginId() {
  static const std::string id = "vlt.se.line.support";
  return id;
}

const std::string& BEPlugin_SupportLine::pluginId() const { return static_pluginId(); }

unsigned int BEPlugin_SupportLine::getSupports() const {
  assertReadEnabled();
  return m_supports;
}
void BEPlugin_SupportLine::setSupports(unsigned int mask) {
  assertWriteEnabled();
  m_supports = mask;
}
bool BEPlugin_SupportLine::getBeddingValuesEnabled() const {
  assertReadEnabled();
  return m_beddingEnabled;
}
void BEPlugin_SupportLine::setBeddingValuesEnabled(bool on) {
  assertWriteEnabled();
  m_beddingEnabled = on;
}
const SLN::Wall& BEPlugin_SupportLine::getLowerWall() const {
  assertReadEnabled();
  return m_lowerWall;
}
void BEPlugin_SupportLine::setLowerWall(const SLN::Wall& wall) {
  assertWriteEnabled();
  m_lowerWall = wall;
}
const SLN::Wall& BEPlugin_SupportLine::getUpperWall() const {
  assertReadEnabled();
  return m_upperWall;
}
void BEPlugin_SupportLine::setUpperWall(const SLN::Wall& wall) {
  assertWriteEnabled();
  m_upperWall = wall;
}
void BEPlugin_SupportLine::setWallVerticalGroup(int grp) {
  VLT_ASSERT(grp >= 0);
  m_wallVerticalGroup = grp;
}
void BEPlugin_SupportLine::setWallRotationalGroup(int grp) {
  VLT_ASSERT(grp >= 0);
  m_wallRotationalGroup = grp;
}

unsigned int BEPlugin_SupportLine::size() const {
  assertReadEnabled();
  return static_cast<unsigned int>(m_bedding.size());
}

// Only reports a bad index with the index and the size; the callers make their own test afterwards
// to stop the access.
void BEPlugin_SupportLine::checkIndex(unsigned int idx) const {
  if (idx >= m_bedding.size()) {
    const std::size_t size = m_bedding.size();
    VLT_ASSERT(idx < m_bedding.size())(idx)(size).debug("out of range");
  }
}

// Returns a reference into the list. A later removeAt can put another value in the same place, so
// copy the value if it must outlast a change.
const Value& BEPlugin_SupportLine::at(unsigned int idx) const {
  assertReadEnabled();
  checkIndex(idx);
  if (idx >= m_bedding.size()) throw std::out_of_range("invalid deque<T> subscript");
  return m_bedding[idx];
}
void BEPlugin_SupportLine::setAt(unsigned int idx, const Value& value) {
  assertWriteEnabled();
  checkIndex(idx);
  if (idx >= m_bedding.size()) throw std::out_of_range("invalid deque<T> subscript");
  m_bedding[idx] = value;
}
void BEPlugin_SupportLine::removeAt(unsigned int idx) {
  assertWriteEnabled();
  checkIndex(idx);
  // Removing from an empty list is reported by checkIndex and then ignored, while a bad index in a
  // filled list throws.
  if (m_bedding.empty()) return;
  if (idx >= m_bedding.size()) throw std::out_of_range("invalid deque<T> subscript");
  // Fills the gap with the last value instead of shifting: removing index 1 from A, B, C, D leaves
  // A, D, C. A loop that removes while it walks must test the same index again.
  m_bedding[idx] = m_bedding.back();
  m_bedding.pop_back();
}
void BEPlugin_SupportLine::add(const Value& value) {
  assertWriteEnabled();
  m_bedding.push_back(value);
}
void BEPlugin_SupportLine::clear() {
  assertWriteEnabled();
  m_bedding.clear();
}

void BEPlugin_SupportLine::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) { assertReadEnabled(); }

namespace {

// The symbols of one bedding value at every frame: a translational spring
// along the direction (AXIAL), a rotational one about it (ROTATIONAL), or
// two translational ones square to it and to each other (LATERAL).
void drawSpring(CVltBaseDraw* back, tagFeder& symbol, const SEBedding::Value& value,
                const std::deque<CurveFrame>& frames, const AcGeVector3d& gx, const AcGeVector3d& gy,
                const AcGeVector3d& gz, double size) {
  // Checked before the symbol record is touched, so a missing draw object leaves it as it was.
  if (back == nullptr) {
    VLT_ASSERT(back).debug("Can't draw nothing without a Draw object...");
    return;
  }
  // The symbol is shared between calls, so its type is set again for each value and doesn't carry
  // over from the one drawn before.
  if (value.type == SEBedding::LATERAL || value.type == SEBedding::AXIAL) {
    symbol.type = tagFeder::kCoilBetween;
  } else if (value.type == SEBedding::ROTATIONAL) {
    symbol.type = tagFeder::kSpiral;
  }
  for (const CurveFrame& frame : frames) {
    symbol.pointA = toFloats(frame.point);
    const AcGeVector3d d =
        SEBedding::getDirectionFor(value.direction, frame.localX, frame.localY, frame.localZ, gx, gy, gz);
    // AXIAL and ROTATIONAL need one symbol per frame, ending at a distance of size along the
    // direction. Only the spiral also takes that vector as its axis.
    if (value.type != SEBedding::LATERAL) {
      const AcGeVector3d e = size * d;
      symbol.pointB = toFloats(frame.point + e);
      if (symbol.type == tagFeder::kSpiral) symbol.direction = toFloats(e);
      drawFederSymbol(symbol, *back);
      continue;
    }
    // perpVector picks some vector square to the direction, and normal brings it to unit length,
    // so the coil is size long whatever the length of d.
    AcGeVector3d e = size * d.perpVector().normal();
    symbol.pointB = toFloats(frame.point + e);
    drawFederSymbol(symbol, *back);
    // A quarter turn about the direction gives the second perpendicular: with d along Z and e
    // along X, e turns to negative Y. The length stays the same.
    e.rotateBy(-1.5707963267948966, d);
    symbol.pointB = toFloats(frame.point + e);
    drawFederSymbol(symbol, *back);
  }
}

// A world axis in the analysis system's frame, unit.
AcGeVector3d globalAxis(const vlt::Converter& converter, const AcGeVector3d& axis) {
  // Normalized because the matrix may scale as well as turn, and the callers multiply the axis by
  // the symbol size.
  return (converter.getWcs2Adb() * axis).normal();
}

}  // namespace

// The hinges at the ends of the line, the support symbol and the springs of
// the bedding values and walls at frames along it.
void BEPlugin_SupportLine::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  const vlt::settings::Settings& settings = system.visSettings();
  if (!isEnabled()) return;
  // Leaves early only when all three displays are off; below, each one is tested again before its
  // own symbols.
  if (settings.isOff(display::kShowSupports) && settings.isOff(display::kShowSprings) &&
      settings.isOff(display::kShowHinges)) {
    return;
  }
  // The plug-in's owner is an element that itself belongs to a database object, and that object
  // has to be a VLT_BECurve to supply the geometry.
  AcDbObject* host = owner() != nullptr ? &owner()->owner() : nullptr;
  const VLT_BECurve* elem = VLT_BECurve::cast(host);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  // Must agree with the wall springs drawn at the end: a vertical spring comes from the lower wall
  // alone, a rotational one from either wall.
  const bool walls = m_lowerWall.rotational || m_lowerWall.vertical || m_upperWall.rotational;
  const vlt::AcadObjectProperties& properties = owner()->getProperties();
  // The hinge masks are stored as properties on the owner under ids of BEPlugin_Beam, so a line
  // with no supports or springs can still have hinges to draw.
  const boost::optional<int> startHinge = properties.getValueNotThrow<int>(BEPlugin_Beam::kStartHinges);
  const boost::optional<int> endHinge = properties.getValueNotThrow<int>(BEPlugin_Beam::kEndHinges);
  const bool hinges = (startHinge && *startHinge != 0) || (endHinge && *endHinge != 0);
  if (!hinges && m_supports == 0 && m_bedding.empty() && !walls) return;

  const double size = settings.getSize(display::kSymbolSize);
  const double length = elem->length();
  // A curve this short has no usable tangent, and its frames would all fall on one point.
  if (length < 2.220446049250313e-10) return;
  const vlt::Converter& converter = system.converter();
  const double f = converter.fromAdb(1.0);
  unsigned int n = static_cast<unsigned int>(std::clamp(std::floor(length / f + 0.5), 3.0, 10.0));
  // The frames include both ends, so n of them span n - 1 steps: 5 frames on 4.6 f lie 1.15 f
  // apart.
  const double step = length / (n - 1);
  const AcGeVector3d normal = elem->normal();
  const AcGeVector3d gx = globalAxis(converter, AcGeVector3d::kXAxis);
  const AcGeVector3d gy = globalAxis(converter, AcGeVector3d::kYAxis);
  const AcGeVector3d gz = globalAxis(converter, AcGeVector3d::kZAxis);

  if (settings.isOn(display::kShowHinges) && (startHinge || endHinge)) {
    tagFeder symbol;
    // Resets the record before any member is set; what isn't assigned below, such as the mask of
    // an end without a hinge property, keeps its reset value.
    resetFederRecord(&symbol);
    symbol.options |= kSpringCallerTraits;
    symbol.length = static_cast<float>(settings.getSize(display::kHingeSize));
    symbol.type = tagFeder::kEndReleases;
    symbol.pointA = toFloats(elem->startPoint());
    symbol.pointB = toFloats(elem->endPoint());
    const AcGeVector3d tangent = vlt::geom::getStartTangent(*elem);
    const AcGeMatrix3d& toAdb = converter.getWcs2Adb();
    // The three axes are the tangent, the normal crossed with the tangent, and the normal, each
    // turned into the analysis frame and made unit length. The tangent at the start serves both
    // ends, so on a curved line the end hinge uses the start's axes.
    symbol.springAxes[0] = toFloats((toAdb * tangent).normal());
    symbol.springAxes[1] = toFloats((toAdb * normal.crossProduct(tangent)).normal());
    symbol.springAxes[2] = toFloats((toAdb * normal).normal());
    if (startHinge) symbol.endMaskA = *startHinge;
    if (endHinge) symbol.endMaskB = *endHinge;
    wd.color(settings.getColour(display::kHingeColour));
    CVltZeichne back(&wd.wd());
    drawFederSymbol(symbol, back);
  }

  // Set again because the hinge block may have changed the colour; the springs later choose a
  // layer for each group.
  wd.color(settings.getColour(display::kSymbolColour));
  CVltZeichne back(&wd.wd());
  // The earlier test let lines with only hinges through; they are finished now and need no frames.
  if (m_supports == 0 && m_bedding.empty() && !walls) return;
  // Scales the point size by a thousandth of f: with f at 1000 and a point size of 5 the margin is
  // 5.
  const double margin = f * system.pointSize() * 0.001;
  const std::deque<CurveFrame> frames = sampleCurveFrames(*elem, normal, n, step, margin);
  if (settings.isOn(display::kShowSupports) && m_supports != 0) {
    // Built once from the mask, the global axes and the size; inside the loop only the position
    // and the local axes change.
    tagLager support = supportRecord(m_supports, system, gx, gy, gz, size);
    for (const CurveFrame& frame : frames) {
      support.position = toFloats(frame.point);
      support.axes2[0] = toFloats(frame.localX);
      support.axes2[1] = toFloats(frame.localY);
      support.axes2[2] = toFloats(frame.localZ);
      drawSupportRecord(support, back);
    }
  }
  if (settings.isOn(display::kShowSprings) && (!m_bedding.empty() || walls)) {
    // One record serves the bedding values and the walls. drawSpring fills in type and points,
    // while the length and the diameter, half of it, stay fixed.
    tagFeder symbol;
    resetFederRecord(&symbol);
    symbol.options |= kSpringCallerTraits;
    symbol.length = static_cast<float>(size);
    symbol.diameter = static_cast<float>(0.5 * size);
    const std::wstring& store = elem->getNodDatabaseName();
    for (const SEBedding::Value& value : m_bedding) {
      // Chosen before the drawing so that the springs of a value land on the layer of its group.
      setSpringLayer(value.group, store, system, wd);
      drawSpring(&back, symbol, value, frames, gx, gy, gz, size);
    }
    if (m_lowerWall.vertical) {
      setSpringLayer(m_wallVerticalGroup, store, system, wd);
      // The walls are drawn through a temporary bedding value. drawSpring looks only at its type
      // and direction, so the zeros have no effect, and the group has already been applied by
      // setSpringLayer.
      drawSpring(&back, symbol, {SEBedding::AXIAL, SEBedding::LOCAL_Z, m_wallVerticalGroup, 0.0, 0, 0.0}, frames, gx,
                 gy, gz, size);
    }
    // One rotational spring stands for both walls; when both are rotational it is still drawn once
    // per frame.
    if (m_lowerWall.rotational || m_upperWall.rotational) {
      setSpringLayer(m_wallRotationalGroup, store, system, wd);
      drawSpring(&back, symbol, {SEBedding::ROTATIONAL, SEBedding::LOCAL_X, m_wallRotationalGroup, 0.0, 0, 0.0},
                 frames, gx, gy, gz, size);
    }
  }
}

// The archive overloads handle the binary record and take a version on loading, which selects the
// steps in describe. The KeyValueStorage overloads below handle the key/value form, which carries
// no version argument.
bool BEPlugin_SupportLine::onSave(vlt::serialization::IOutArchive& archive) const {
  return saveRecord(*this, archive);
}

bool BEPlugin_SupportLine::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  return loadRecord(*this, archive, version);
}

bool BEPlugin_SupportLine::onSave(vlt::KeyValueStorage& storage) const { return saveKeys(*this, storage); }

bool BEPlugin_SupportLine::onLoad(const vlt::KeyValueStorage& storage) { return loadKeys(*this, storage); }

}  // namespace vlt::be
