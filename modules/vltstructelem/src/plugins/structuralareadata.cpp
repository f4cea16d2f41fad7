// The area-data plug-in: its accessors, its record (described once, the
// key/value form beside the binary one), its colour and the support-bit
// text.
#include "vltstructelem/plugins/structuralareadata.h"

#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "vlt_assert/report.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/properties.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/itemstream.h"

#include <cmath>
#include <stdexcept>

template class vlt::elem::DescribedPlugin<vlt::be::BEPlugin_StructuralAreaData>;

namespace vlt::be {
namespace {

// A mesh density counts as enabled only above this limit, so zero and tiny remainders are written
// as off.
constexpr double kOn = 2.220446049250313e-10;
// These three ids name properties of the owning element, not members of this plug-in; OwnerKeys
// copies them to and from the key/value form.
constexpr int kMeshDensityGlobal = 20100;
constexpr int kMeshDensityCorners = 20101;
constexpr int kReferenceElement = 20110;

using vlt::kit::keyOr;

vlt::BeddingValue absolute(vlt::BeddingValue b) {
  b.value = std::fabs(b.value);
  return b;
}

// A bedding is kept with its absolute value; a negative one is reported.
void storeBedding(vlt::BeddingValue& target, const vlt::BeddingValue& val) {
  // The report doesn't stop the store: a value of -5 is reported and then kept as 5, with its mode
  // unchanged.
  if (val.value < 0.0) {
    VLT_ASSERT(val.value >= 0.0)(val.value);
  }
  target = absolute(val);
}

}  // namespace

// The steps of the record that a plain field can't express. Beddings handles both forms, while
// Bits and OwnerKeys have key functions only and add nothing to the binary record.
struct StructuralAreaDataRecord {
  using P = BEPlugin_StructuralAreaData;

  // The count and the beddings, vertical first. Entries beyond the two are
  // reported and dropped.
  struct Beddings {
    void itemOut(const P& p, vlt::kit::ItemWriter& out) const {
      // A fixed count that must match the list in the loop below; itemIn assigns the entries by
      // position, 0 to vertical and 1 to tangential.
      out.write(2u);
      for (const vlt::BeddingValue* b : {&p.m_vertical, &p.m_tangential}) {
        out.write(static_cast<unsigned int>(b->mode));
        out.write(std::fabs(b->value));
      }
    }
    bool itemIn(P& p, vlt::kit::ItemReader& in, int) const {
      unsigned int count = 0;
      in.read(count);
      // The status is part of the loop condition, so a damaged, huge count ends at the first
      // failed read.
      for (unsigned int i = 0; i < count && in.status() == Acad::eOk; ++i) {
        unsigned int mode = 0;
        double value = 0.0;
        in.read(mode);
        in.read(value);
        // Leaves before the store, so a half-read entry never replaces a bedding.
        if (in.status() != Acad::eOk) break;
        const vlt::BeddingValue b{static_cast<Adesk::Int32>(mode), std::fabs(value)};
        if (i == 0) {
          p.m_vertical = b;
        } else if (i == 1) {
          p.m_tangential = b;
        } else {
          // Mode and value have already been read at this point, so a dropped entry still moves
          // the stream on to whatever follows the beddings.
          VLT_ASSERT(i < 2)(i)(count).error("array<>: index out of range: the bedding is dropped");
        }
      }
      // A count below two is accepted: with a count of 1 the vertical bedding is replaced and the
      // tangential one keeps its value.
      return in.status() == Acad::eOk;
    }
    // The one stored number goes under the key that fits the mode, and the other key gets zero.
    // Mode 1 with 3.0 writes value 3.0 and factor 0.0; mode 0 with 3.0 writes value 0.0 and factor
    // 3.0.
    void keyOut(const P& p, vlt::kit::KeyWriter& keys) const {
      for (const auto& [name, b] : {std::pair<const char*, const vlt::BeddingValue*>{"vertical", &p.m_vertical},
                                    std::pair<const char*, const vlt::BeddingValue*>{"tangential", &p.m_tangential}}) {
        const std::string prefix = std::string("sar/support/bedding/") + name + "/";
        keys.set(prefix + "bedding_mode", static_cast<int>(b->mode));
        if (b->mode == 1) {
          keys.set(prefix + "value", b->value);
          keys.set(prefix + "factor", 0.0);
        } else if (b->mode == 0) {
          keys.set(prefix + "value", 0.0);
          keys.set(prefix + "factor", b->value);
        } else {
          // Another mode is reported and leaves both number keys unwritten; its mode key is
          // already set by then.
          VLT_REPORT("0");
        }
      }
    }
    // Mirrors keyOut: the mode is read first because it decides which number key counts. With no
    // keys at all a bedding becomes mode 0 with 0.0.
    void keyIn(P& p, const vlt::kit::KeyReader& keys) const {
      for (const auto& [name, b] : {std::pair<const char*, vlt::BeddingValue*>{"vertical", &p.m_vertical},
                                    std::pair<const char*, vlt::BeddingValue*>{"tangential", &p.m_tangential}}) {
        const std::string prefix = std::string("sar/support/bedding/") + name + "/";
        vlt::BeddingValue read = *b;
        read.mode = keyOr<int>(keys, prefix + "bedding_mode", 0);
        if (read.mode == 0) {
          read.value = keyOr<double>(keys, prefix + "factor", 0.0);
        } else if (read.mode == 1) {
          read.value = keyOr<double>(keys, prefix + "value", 0.0);
        } else {
          VLT_REPORT("0");
          // keyIn has no number key to read for another mode, so the mode is kept and the number
          // is zeroed.
          read.value = 0.0;
        }
        // Goes through storeBedding so that a negative number from the keys is reported and made
        // positive, as in the setters.
        storeBedding(*b, read);
      }
    }
  };

  // The stiffness and support bits, a key each (support bit 6 has none).
  struct Bits {
    void keyOut(const P& p, vlt::kit::KeyWriter& keys) const {
      keys.set("sar/geometry/stiffness/plate", (p.m_stiffness & 1u) != 0);
      keys.set("sar/geometry/stiffness/frame", (p.m_stiffness & 2u) != 0);
      keys.set("sar/geometry/stiffness/rotational", (p.m_stiffness & 4u) != 0);
      // Index i is bit i for the global supports and bit i + 7 for the local ones: global 0 is
      // 0x1, local 0 is 0x80 and local 5 is 0x1000.
      for (unsigned i = 0; i < 6; ++i) {
        keys.set("sar/support/global/" + std::to_string(i), (p.m_boundaryConditions & (1u << i)) != 0);
        keys.set("sar/support/local/" + std::to_string(i), (p.m_boundaryConditions & (1u << (i + 7))) != 0);
      }
    }
    void keyIn(P& p, const vlt::kit::KeyReader& keys) const {
      // Only the three kind bits are in the key/value form; the others stay.
      unsigned stiffness = p.m_stiffness & ~7u;
      if (keyOr<bool>(keys, "sar/geometry/stiffness/plate", false)) stiffness |= 1u;
      if (keyOr<bool>(keys, "sar/geometry/stiffness/frame", false)) stiffness |= 2u;
      if (keyOr<bool>(keys, "sar/geometry/stiffness/rotational", false)) stiffness |= 4u;
      p.m_stiffness = static_cast<unsigned char>(stiffness);
      // Unlike the stiffness above, the mask is built from zero, so only bits named by a key are
      // set afterwards and earlier support bits don't survive a load.
      Adesk::UInt32 bits = 0;
      for (unsigned i = 0; i < 6; ++i) {
        if (keyOr<bool>(keys, "sar/support/global/" + std::to_string(i), false)) bits |= 1u << i;
        if (keyOr<bool>(keys, "sar/support/local/" + std::to_string(i), false)) bits |= 1u << (i + 7);
      }
      p.m_boundaryConditions = bits;
    }
  };

  // The owner's mesh densities and x-axis reference.
  struct OwnerKeys {
    // Uses the owner without a test; the onSave and onLoad overrides of the plug-in turn a missing
    // owner away before the record is walked.
    void keyOut(const P& p, vlt::kit::KeyWriter& keys) const {
      const vlt::AcadObjectProperties& props = p.owner()->getProperties();
      const double global = props.getValueNotThrow<double>(kMeshDensityGlobal).value_or(0.0);
      const double corners = props.getValueNotThrow<double>(kMeshDensityCorners).value_or(0.0);
      // Derived from the density on each save. keyIn doesn't read the enabled keys, it takes the
      // density value alone.
      keys.set("sar/meshing/density/global/enabled", global > kOn);
      keys.set("sar/meshing/density/global/value", global);
      keys.set("sar/meshing/density/corner_points/enabled", corners > kOn);
      keys.set("sar/meshing/density/corner_points/value", corners);
      const AcDbObjectId ref = props.getValueNotThrow<AcDbObjectId>(kReferenceElement).value_or(AcDbObjectId());
      // A null, erased or invalid reference writes no orientation keys, which keyIn sees as a
      // handle of zero and skips.
      if (ref.isNull() || ref.isErased() || !ref.isValid()) return;
      keys.set("sar/meshing/orientation/x_axis_to_spt/enabled", true);
      const AcDbHandle handle = ref.handle();
      if (handle.isNull()) {
        VLT_ASSERT(!handle.isNull());
        return;
      }
      // The handle is split into two 32-bit halves stored as int. A half above 0x7FFFFFFF appears
      // as a negative number, and keyIn casts it back to the same unsigned bits.
      keys.set("sar/meshing/orientation/x_axis_to_spt/element_handle/high", static_cast<int>(handle.high()));
      keys.set("sar/meshing/orientation/x_axis_to_spt/element_handle/low", static_cast<int>(handle.low()));
    }
    // The reference resolves in the owner's drawing; an owner outside any
    // drawing keeps the reference it has.
    void keyIn(P& p, const vlt::kit::KeyReader& keys) const {
      vlt::AcadObjectProperties& props = p.owner()->setProperties();
      for (const auto& [key, id] : {std::pair<const char*, int>{"sar/meshing/density/global/value", kMeshDensityGlobal},
                                    std::pair<const char*, int>{"sar/meshing/density/corner_points/value",
                                                                kMeshDensityCorners}}) {
        const boost::any value = keys.get(key);
        // The pointer form of any_cast gives null for an empty value or another type, so the
        // owner's density then stays as it is instead of becoming zero.
        if (const double* v = boost::any_cast<double>(&value)) props.set(id, *v);
      }
      const auto high = static_cast<Adesk::UInt32>(keyOr<int>(keys, "sar/meshing/orientation/x_axis_to_spt/element_handle/high", 0));
      const auto low = static_cast<Adesk::UInt32>(keyOr<int>(keys, "sar/meshing/orientation/x_axis_to_spt/element_handle/low", 0));
      // Both halves default to zero when their keys are absent, so zero means that no reference
      // was stored, and the owner's property is left alone.
      if (high == 0 && low == 0) return;
      AcDbDatabase* db = p.owner()->acdb_id().database();
      AcDbObjectId id;
      // AcDbHandle takes the low half first. The false argument asks for a lookup only, so an
      // unknown handle isn't given a new id in the drawing.
      if (db == nullptr || db->getAcDbObjectId(id, false, AcDbHandle(low, high)) != Acad::eOk) return;
      // An erased target is refused on load just as keyOut refuses it on save.
      if (id.isValid() && !id.isErased()) props.set(kReferenceElement, id);
    }
  };
};

// The order of these calls is the order of the items in the binary record, so a new item needs a
// version limit such as since, or older records would be read out of step. A key given to a field
// names its place in the key/value form.
void BEPlugin_StructuralAreaData::describe(vlt::kit::PluginRecord<BEPlugin_StructuralAreaData>& r) {
  using vlt::kit::Item;
  using P = BEPlugin_StructuralAreaData;
  using R = StructuralAreaDataRecord;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.field(L"thickness", &P::m_thickness, Item::Double).key("general/thickness");
  r.dropped(L"older word", Item::UInt32, 5);  // after the thickness in records below 5
  // A byte in the record but an int in the key/value form; the materials below likewise change
  // from unsigned to int.
  r.field(L"alignment", &P::m_excentricity, Item::UInt8).key("sar/geometry/alignment", Item::Int32);
  // Has no key of its own because Bits spreads it over three bool keys; the supports mask below is
  // handled the same way.
  r.field(L"stiffness", &P::m_stiffness, Item::UInt8);
  r.part(L"orthotropic", &P::m_ortho);
  r.field(L"area material", &P::m_areaMaterial, Item::UInt32).key("material/area", Item::Int32);
  r.field(L"reinforcement material", &P::m_reinforcementMaterial, Item::UInt32)
      .key("material/reinforcement", Item::Int32);
  r.field(L"supports", &P::m_boundaryConditions, Item::UInt32);
  r.field(L"regular mesh", &P::m_regularMesh, Item::Bool).key("sar/meshing/create_regular_mesh");
  // Records below version 6 hold no beddings, so this step must not consume items from them.
  r.custom(L"beddings", R::Beddings{}).since(6);
  r.custom(L"bits", R::Bits{});
  r.custom(L"owner", R::OwnerKeys{});
}

void BEPlugin_StructuralAreaData::OrthotropicElement::describe(vlt::kit::Fields<OrthotropicElement>& f) {
  using vlt::kit::Item;
  using O = OrthotropicElement;
  f.field(L"enabled", &O::enabled, Item::Bool).key("sar/geometry/ortho/enabled");
  f.field(L"tx", &O::tx, Item::Double).key("sar/geometry/ortho/tx");
  f.field(L"txy", &O::txy, Item::Double).key("sar/geometry/ortho/txy");
  f.field(L"ty", &O::ty, Item::Double).key("sar/geometry/ortho/ty");
  f.field(L"td", &O::td, Item::Double).key("sar/geometry/ortho/td");
  // The cross sections are unsigned in the record and int in the keys, like the material numbers
  // of the plug-in.
  f.field(L"tx cross section", &O::txCrossSection, Item::UInt32).key("sar/geometry/ortho/tx_cross_section", Item::Int32);
  f.field(L"ty cross section", &O::tyCrossSection, Item::UInt32).key("sar/geometry/ortho/ty_cross_section", Item::Int32);
}

BEPlugin_StructuralAreaData::BEPlugin_StructuralAreaData() {
  // A new plug-in starts with material 1 for the area and 2 for the reinforcement, until
  // setMaterial or a load replaces them.
  m_areaMaterial = 1;
  m_reinforcementMaterial = 2;
}

BEPlugin_StructuralAreaData::~BEPlugin_StructuralAreaData() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_StructuralAreaData::createPlugin() {
  return std::make_shared<BEPlugin_StructuralAreaData>();
}

const std::string& BEPlugin_StructuralAreaData::static_pluginId() {
  static const std::string id = "vlt.se.area.data";
  return id;
}

const std::string& BEPlugin_StructuralAreaData::pluginId() const { return static_pluginId(); }

double BEPlugin_StructuralAreaData::getThickness() const {
  assertReadEnabled();
  return m_thickness;
}
void BEPlugin_StructuralAreaData::setThickness(double thickness) {
  assertWriteEnabled();
  m_thickness = thickness;
}
BEPlugin_StructuralAreaData::Excentricity BEPlugin_StructuralAreaData::getExcentricity() const {
  assertReadEnabled();
  return static_cast<Excentricity>(m_excentricity);
}
void BEPlugin_StructuralAreaData::setExcentricity(Excentricity excentricity) {
  assertWriteEnabled();
  m_excentricity = excentricity;
}
unsigned char BEPlugin_StructuralAreaData::getStiffnessFlags() const {
  assertReadEnabled();
  return m_stiffness;
}
void BEPlugin_StructuralAreaData::setStiffnessFlags(unsigned char flags) {
  assertWriteEnabled();
  m_stiffness = flags;
}
// The three queries read through getStiffnessFlags and so share its access check. The bits are
// independent, and more than one query can return true.
bool BEPlugin_StructuralAreaData::isPlateElement() const { return (getStiffnessFlags() & 1u) != 0; }
bool BEPlugin_StructuralAreaData::isFrameElement() const { return (getStiffnessFlags() & 2u) != 0; }
bool BEPlugin_StructuralAreaData::isRotationalElement() const { return (getStiffnessFlags() & 4u) != 0; }
namespace {
// Sets or clears one bit and keeps the others: flags 5 with bit 4 switched off gives 1. The
// operators work on int, hence the cast back to a byte.
void setBit(unsigned char& flags, unsigned char bit, bool on) {
  flags = static_cast<unsigned char>(on ? (flags | bit) : (flags & ~bit));
}
}  // namespace
void BEPlugin_StructuralAreaData::setPlateElement(bool on) { setBit(m_stiffness, 1u, on); }
void BEPlugin_StructuralAreaData::setFrameElement(bool on) { setBit(m_stiffness, 2u, on); }
void BEPlugin_StructuralAreaData::setRotationalElement(bool on) { setBit(m_stiffness, 4u, on); }

const BEPlugin_StructuralAreaData::OrthotropicElement& BEPlugin_StructuralAreaData::getOrthotropicElement() const {
  assertReadEnabled();
  return m_ortho;
}
void BEPlugin_StructuralAreaData::setOrthotropicElement(const OrthotropicElement& element) {
  assertWriteEnabled();
  m_ortho = element;
}

unsigned int BEPlugin_StructuralAreaData::getMaterial(MaterialId id) const {
  assertReadEnabled();
  if (id >= MATID_LAST) {
    const unsigned int last = MATID_LAST;
    VLT_ASSERT(id < MATID_LAST)(static_cast<unsigned int>(id))(last).error("out of bounds");
    // An id out of range is reported and reads as material 0.
    return 0;
  }
  // A two-way choice: any valid id other than MATID_AREA gives the reinforcement number. A further
  // id added before MATID_LAST would need its own case here and in setMaterial.
  return id == MATID_AREA ? m_areaMaterial : m_reinforcementMaterial;
}
void BEPlugin_StructuralAreaData::setMaterial(MaterialId id, unsigned int number) {
  assertWriteEnabled();
  if (id >= MATID_LAST) {
    const unsigned int last = MATID_LAST;
    VLT_ASSERT(id < MATID_LAST)(static_cast<unsigned int>(id))(last)(number).error("out of bounds");
    // A rejected id leaves both numbers as they were.
    return;
  }
  (id == MATID_AREA ? m_areaMaterial : m_reinforcementMaterial) = number;
}

Adesk::UInt32 BEPlugin_StructuralAreaData::getBoundaryConditions() const {
  assertReadEnabled();
  return m_boundaryConditions;
}
// Takes the whole mask in the layout used by Bits: global supports in bits 0 to 5, local ones in
// bits 7 to 12.
void BEPlugin_StructuralAreaData::setBoundaryConditions(Adesk::UInt32 bits) {
  assertWriteEnabled();
  m_boundaryConditions = bits;
}

const vlt::BeddingValue& BEPlugin_StructuralAreaData::getVerticalBedding() const {
  assertReadEnabled();
  return m_vertical;
}
// storeBedding drops the sign, so the getter can return a different number from the one passed in.
void BEPlugin_StructuralAreaData::setVerticalBedding(const vlt::BeddingValue& val) {
  assertWriteEnabled();
  storeBedding(m_vertical, val);
}
const vlt::BeddingValue& BEPlugin_StructuralAreaData::getTangentialBedding() const {
  assertReadEnabled();
  return m_tangential;
}
void BEPlugin_StructuralAreaData::setTangentialBedding(const vlt::BeddingValue& val) {
  assertWriteEnabled();
  storeBedding(m_tangential, val);
}

bool BEPlugin_StructuralAreaData::isRegularMeshEnabled() const {
  assertReadEnabled();
  return m_regularMesh;
}
void BEPlugin_StructuralAreaData::setRegularMeshEnabled(bool on) {
  assertWriteEnabled();
  m_regularMesh = on;
}

bool BEPlugin_StructuralAreaData::onSave(vlt::KeyValueStorage& storage) const {
  // OwnerKeys dereferences the owner while the keys are written, so the save has to fail here when
  // there is none.
  if (owner() == nullptr) {
    VLT_ASSERT(!"owner");
    return false;
  }
  return DescribedPlugin::onSave(storage);
}

bool BEPlugin_StructuralAreaData::onLoad(const vlt::KeyValueStorage& storage) {
  // The same guard for loading, where OwnerKeys writes densities and the reference into the
  // owner's properties. It comes before the base call, so a refused load changes nothing.
  if (owner() == nullptr) {
    VLT_ASSERT(!"owner");
    return false;
  }
  return DescribedPlugin::onLoad(storage);
}

// Sets the colour trait ahead of the entity's own drawing: a colour from the settings when the
// switch is on, otherwise the entity's colour. Without a system for the entity it reports and
// leaves the traits alone.
void BEPlugin_StructuralAreaData::onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& draw) {
  vlt::UseSystem system(&entity);
  if (!system) {
    VLT_ASSERT(!"sys");
    return;
  }
  const vlt::settings::Settings& settings = system->visSettings();
  if (settings.isOn(118)) {
    draw.subEntityTraits().setTrueColor(settings.getColour(103).toEntityColor());
  } else {
    draw.subEntityTraits().setTrueColor(entity.entityColor());
  }
}

// Lists the set support bits as text, separated by commas, or gives "none" when bits 0 to 12 are
// all clear. Higher bits are ignored.
std::wstring SAR_IBC_toString(Adesk::UInt32 flags, bool shortForm) {
  if ((flags & 0x1FFFu) == 0) return L"none";
  struct Bit {
    Adesk::UInt32 mask;
    const wchar_t* text;
    const wchar_t* shortText;
  };
  // The row order is the order of the text, not that of the bits: local P, global P, local M,
  // global M. Doubled letters mark the global bits 0 to 5, single ones the local bits 7 to 12.
  static constexpr Bit kOrder[] = {
      {0x80, L"PX", L"X"},   {0x100, L"PY", L"Y"},   {0x200, L"PZ", L"Z"},  {0x1, L"PXX", L"X"},
      {0x2, L"PYY", L"Y"},   {0x4, L"PZZ", L"Z"},    {0x400, L"MX", L"X"},  {0x800, L"MY", L"Y"},
      {0x1000, L"MZ", L"Z"}, {0x8, L"MXX", L"X"},    {0x10, L"MYY", L"Y"},  {0x20, L"MZZ", L"Z"},
  };
  std::wstring out;
  for (const Bit& bit : kOrder) {
    if ((flags & bit.mask) == 0) continue;
    if (!out.empty()) out += L", ";
    // With 0x480 the long form is "PX, MX". The short form is "X, X", since it drops both the P or
    // M and the difference between local and global.
    out += shortForm ? bit.shortText : bit.text;
  }
  return out;
}

}  // namespace vlt::be
