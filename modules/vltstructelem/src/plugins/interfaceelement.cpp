// The interface-element plug-in: its elements with their item and key/value
// forms, the list operations and the dashed edges at the line's sides.
#include "vltstructelem/plugins/interfaceelement.h"

#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"
#include "vltdocument/describedplugin.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/fields/itemlist.h"
#include "vltmodulekit/itemstream.h"
#include "vltstructelem/becurve.h"

#include <memory>
#include <stdexcept>

namespace vlt::be {

namespace {

constexpr int kMaxGroupNr = 999;
constexpr unsigned int kLateralSwitch = 120;
constexpr unsigned int kOtherSwitch = 6;
constexpr unsigned int kLateralColour = 107;
constexpr unsigned int kOtherColour = 108;
constexpr unsigned int kEdgeOffsetSize = 101;
const std::string kPrefix = "sln/interface_element/";

using vlt::kit::keyOr;

// Values within GL_EPS of zero pass, slightly negative ones too, so rounding noise is not
// reported.
bool isNonNegative(double val) { return EQUAL(val, 0.0, GL_EPS) || val > 0.0; }

// Types 0 and 2 share one switch and one colour in onWorldDraw; the rest use the other pair. Type
// 2 is also what onLoad assumes when the key is absent.
bool beddingOfTheFirstKind(InterfaceElement::BeddingType type) { return type == 0 || type == 2; }

// One edge: the line offset towards `direction`, drawn when it is one
// segmented curve; every curve returned is deleted.
void drawOneInterfaceEdge(vlt::AcadWorldDraw& draw, const VLT_BECurve& line, const AcGeVector3d& direction,
                          double offset) {
  AcDbVoidPtrArray offsetCurves;
  const Acad::ErrorStatus stat = line.getOffsetCurvesGivenDirection(direction, offset, offsetCurves);
  // A failure does not return here, as the array may already hold curves; they are taken over
  // below first.
  if (stat != Acad::eOk) {
    VLT_ASSERT(!"acadErrorStatusText(stat)")(static_cast<int>(stat));
  }
  if (offsetCurves.length() != 1) {
    const int count = offsetCurves.length();
    VLT_ASSERT(offsetCurves.length() == 1)(count);
  }
  // Ownership is taken before any early return, so that each returned curve is deleted on every
  // path, also when the count is wrong or the cast fails.
  std::vector<std::unique_ptr<AcRxObject>> owned;
  for (int i = 0; i < offsetCurves.length(); ++i) owned.emplace_back(static_cast<AcRxObject*>(offsetCurves[i]));
  if (stat != Acad::eOk || owned.size() != 1) return;
  auto* segmentedCrv = vlt::geom::VLT_SegmentedCurve::cast(owned.front().get());
  if (segmentedCrv == nullptr) {
    VLT_ASSERT(segmentedCrv);
    return;
  }
  // The curve draws itself at once and is destroyed on return; it is not added to the database.
  segmentedCrv->worldDraw(&draw.wd());
}

}  // namespace

// ---- InterfaceElement ----

void InterfaceElement::describe(vlt::kit::Fields<InterfaceElement>& f) {
  using vlt::kit::Item;
  using E = InterfaceElement;
  f.field(L"group number", &E::m_groupNumber, Item::Int32);
  f.field(L"interface side", &E::m_side, Item::Int32);
  f.field(L"bedding type", &E::m_beddingType, Item::Int32);
  f.field(L"kinematic constraint", &E::m_constraint, Item::UInt32);
  f.field(L"bedding material number", &E::m_material, Item::Int32);
  f.field(L"axial bedding value", &E::m_axial, Item::Double);
  f.field(L"lateral bedding value", &E::m_lateral, Item::Double);
  f.field(L"distance", &E::m_distance, Item::Double);
  f.field(L"support width", &E::m_supportWidth, Item::Double);
}

// Out-of-range numbers are reported and then clamped: -5 is stored as 0 and 1200 as 999. The other
// setters below store what they are given, report or not.
void InterfaceElement::setGroupNumber(int nr) {
  if (nr < 0 || nr > kMaxGroupNr) {
    const int MAX_GROUP_NR = kMaxGroupNr;
    VLT_ASSERT(0 <= nr && nr <= MAX_GROUP_NR)(nr);
    nr = nr < 0 ? 0 : kMaxGroupNr;
  }
  m_groupNumber = nr;
}

void InterfaceElement::setBeddingMaterialNumber(int nr) {
  if (nr < 0) {
    VLT_ASSERT(nr > 0 || nr == kMaterialFromSAR)(nr);
  }
  m_material = nr;
}

void InterfaceElement::setAxialBeddingValue(double val) {
  if (!isNonNegative(val)) {
    VLT_ASSERT(EQUAL(val, 0.0, GL_EPS) || val > 0.0)(val);
  }
  m_axial = val;
}

void InterfaceElement::setLateralBeddingValue(double val) {
  if (!isNonNegative(val)) {
    VLT_ASSERT(EQUAL(val, 0.0, GL_EPS) || val > 0.0)(val);
  }
  m_lateral = val;
}

void InterfaceElement::setDistance(double distance) {
  if (!isNonNegative(distance)) {
    VLT_ASSERT(EQUAL(distance, 0.0, GL_EPS) || distance > 0.0)(distance);
  }
  m_distance = distance;
}

void InterfaceElement::setSupportWidth(double width) {
  if (!isNonNegative(width)) {
    VLT_ASSERT(EQUAL(width, 0.0, GL_EPS) || width > 0.0)(width);
  }
  m_supportWidth = width;
}

// Whole numbers must match exactly, measures within GL_EPS. The relation is therefore not
// transitive: a may equal b and b equal c while a and c lie further apart, so it suits no hash or
// grouping by equality.
bool InterfaceElement::operator==(const InterfaceElement& o) const {
  return m_groupNumber == o.m_groupNumber && m_side == o.m_side && m_beddingType == o.m_beddingType &&
         m_constraint == o.m_constraint && m_material == o.m_material && EQUAL(m_axial, o.m_axial, GL_EPS) &&
         EQUAL(m_lateral, o.m_lateral, GL_EPS) && EQUAL(m_distance, o.m_distance, GL_EPS) &&
         EQUAL(m_supportWidth, o.m_supportWidth, GL_EPS);
}

// The prefix must bring its own closing slash: "sln/interface_element/0/" gives
// "sln/interface_element/0/group".
bool InterfaceElement::onSave(vlt::KeyValueStorage& storage, const std::string& prefix) const {
  // boost::any yields a value only as the exact type put in, so enumerations and the unsigned
  // constraint are stored as int, the type onLoad asks for.
  storage.set(prefix + "group", boost::any(static_cast<int>(m_groupNumber)));
  storage.set(prefix + "side", boost::any(static_cast<int>(m_side)));
  storage.set(prefix + "bedding_type", boost::any(static_cast<int>(m_beddingType)));
  storage.set(prefix + "constraint", boost::any(static_cast<int>(m_constraint)));
  storage.set(prefix + "material_no", boost::any(static_cast<int>(m_material)));
  storage.set(prefix + "axial_bedding_value", boost::any(m_axial));
  storage.set(prefix + "lateral_bedding_value", boost::any(m_lateral));
  storage.set(prefix + "distance", boost::any(m_distance));
  storage.set(prefix + "support_width", boost::any(m_supportWidth));
  return true;
}

// A missing key takes the fallback given here, so an empty storage gives side kBoth, bedding type
// 2 and zeros, and the result is true. Values go straight to the members without the setters'
// reports or the clamp of the group number.
bool InterfaceElement::onLoad(const vlt::KeyValueStorage& storage, const std::string& prefix) {
  m_groupNumber = keyOr<int>(storage, prefix + "group", 0);
  m_side = static_cast<InterfaceSide>(keyOr<int>(storage, prefix + "side", kBoth));
  m_beddingType = static_cast<BeddingType>(keyOr<int>(storage, prefix + "bedding_type", 2));
  m_constraint = static_cast<std::uint32_t>(keyOr<int>(storage, prefix + "constraint", 0));
  m_material = keyOr<int>(storage, prefix + "material_no", 0);
  m_axial = keyOr<double>(storage, prefix + "axial_bedding_value", 0.0);
  m_lateral = keyOr<double>(storage, prefix + "lateral_bedding_value", 0.0);
  m_distance = keyOr<double>(storage, prefix + "distance", 0.0);
  m_supportWidth = keyOr<double>(storage, prefix + "support_width", 0.0);
  return true;
}

void InterfaceElement::onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system, const VLT_BECurve& line) const {
  const vlt::settings::Settings& settings = system.visSettings();
  const bool firstKind = beddingOfTheFirstKind(m_beddingType);
  if (settings.isOff(firstKind ? kLateralSwitch : kOtherSwitch)) return;
  // Colour and linetype must be set before the edges, since traits act on what is drawn after
  // them.
  draw.subEntityTraits().setTrueColor(settings.getColour(firstKind ? kLateralColour : kOtherColour).toEntityColor());
  AcDbObjectId linetype;
  // Linetype ids belong to one database, so the name is looked up in the line's own.
  vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", linetype, line.database());
  draw.subEntityTraits().setLineType(linetype);
  const double d = settings.getSize(kEdgeOffsetSize);
  // kBoth meets both conditions and gives two edges, each offset by d from the line, on opposite
  // sides along its normal.
  if (m_side == kPositive || m_side == kBoth) drawOneInterfaceEdge(draw, line, line.normal(), d);
  if (m_side == kNegative || m_side == kBoth) drawOneInterfaceEdge(draw, line, -line.normal(), d);
}

// ---- BEPlugin_InterfaceElement ----

namespace {

struct Keys {
  void keyOut(const BEPlugin_InterfaceElement& p, vlt::kit::KeyWriter& keys) const {
    // The elements write into a KeyValueStorage, not a KeyWriter, so a temporary one collects the
    // keys, which are then copied. Two elements give size 2 and the groups "0/" and "1/" under the
    // prefix; an empty list gives just size 0.
    vlt::KeyValueStorage storage;
    storage.set(kPrefix + "size", boost::any(static_cast<int>(p.size())));
    for (unsigned int i = 0; i < p.size(); ++i) p.at(i).onSave(storage, kPrefix + std::to_string(i) + "/");
    for (const auto& [key, value] : storage.values()) keys.set(key, value);
  }
  // The keys are an export; reading them leaves the list as it is.
  void keyIn(BEPlugin_InterfaceElement&, const vlt::kit::KeyReader&) const {}
};

}  // namespace

void BEPlugin_InterfaceElement::describe(vlt::kit::PluginRecord<BEPlugin_InterfaceElement>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.custom(L"interface elements", vlt::kit::itemList(&BEPlugin_InterfaceElement::m_interfaceElements));
  r.custom(L"keys", Keys{});
}

BEPlugin_InterfaceElement::BEPlugin_InterfaceElement() = default;
BEPlugin_InterfaceElement::~BEPlugin_InterfaceElement() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_InterfaceElement::createPlugin() {
  return std::make_shared<BEPlugin_InterfaceElement>();
}

const std::string& BEPlugin_InterfaceElement::static_pluginId() {
  static const std::string id = "vlt.se.interface_element";
  return id;
}

const std::string& BEPlugin_InterfaceElement::pluginId() const { return static_pluginId(); }

unsigned int BEPlugin_InterfaceElement::size() const {
  assertReadEnabled();
  return static_cast<unsigned int>(m_interfaceElements.size());
}

// With three elements, 0 to 2 pass; with none, every index fails. A negative int passed in turns
// into a huge unsigned value and fails too. The callers differ: at throws, setAt and removeAt do
// nothing.
bool BEPlugin_InterfaceElement::checkIndex(unsigned int idx) const {
  const bool ok = idx < m_interfaceElements.size();
  if (!ok) {
    const std::size_t size = m_interfaceElements.size();
    VLT_ASSERT(ok)(idx)(size).debug("out of range");
  }
  return ok;
}

// Has to throw on a bad index, since there is no element to refer to. The reference points into
// the list, so copy the element before calling removeAt, clear or setAt.
const InterfaceElement& BEPlugin_InterfaceElement::at(unsigned int idx) const {
  assertReadEnabled();
  if (!checkIndex(idx)) throw std::out_of_range("invalid deque<T> subscript");
  return m_interfaceElements[idx];
}

void BEPlugin_InterfaceElement::setAt(unsigned int idx, const InterfaceElement& element) {
  assertWriteEnabled();
  if (checkIndex(idx)) m_interfaceElements[idx] = element;
}

void BEPlugin_InterfaceElement::removeAt(unsigned int idx) {
  assertWriteEnabled();
  if (!checkIndex(idx)) return;
  // The last element fills the gap, so the order is not kept: removing index 1 of A, B, C, D
  // leaves A, D, C. A loop that removes while counting up must test the same index again.
  m_interfaceElements[idx] = m_interfaceElements.back();
  m_interfaceElements.pop_back();
}

void BEPlugin_InterfaceElement::add(const InterfaceElement& element) {
  assertWriteEnabled();
  m_interfaceElements.push_back(element);
}

void BEPlugin_InterfaceElement::clear() {
  assertWriteEnabled();
  m_interfaceElements.clear();
}

void BEPlugin_InterfaceElement::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) { assertReadEnabled(); }

void BEPlugin_InterfaceElement::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  assertReadEnabled();
  AcDbObject* host = owner() != nullptr ? &owner()->owner() : nullptr;
  const VLT_BECurve* line = VLT_BECurve::cast(host);
  // The edges are offsets of a curve, so a host of another class, or no owner, is reported and
  // nothing is drawn.
  if (line == nullptr) {
    VLT_ASSERT(false);
    return;
  }
  for (const InterfaceElement& element : m_interfaceElements) element.onWorldDraw(wd, system, *line);
}

bool BEPlugin_InterfaceElement::onSave(vlt::serialization::IOutArchive& archive) const {
  return saveRecord(*this, archive);
}

bool BEPlugin_InterfaceElement::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  return loadRecord(*this, archive, version);
}

bool BEPlugin_InterfaceElement::onSave(vlt::KeyValueStorage& storage) const {
  assertReadEnabled();
  return saveKeys(*this, storage);
}

bool BEPlugin_InterfaceElement::onLoad(const vlt::KeyValueStorage&) {
  assertWriteEnabled();
  return true;
}

}  // namespace vlt::be
