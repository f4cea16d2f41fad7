// The attribute-area plug-in: its attribute bits, the area data it holds,
// its record and key/value form, and its colour.
#include "vltstructelem/plugins/attributeareadata.h"

#include "db/dbentity.h"
#include "element/display.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"

#include <array>
#include <utility>

// Keeps which attributes an area sets as bits of one integer, next to a group number, two
// thickness flags and an embedded area-data plug-in. The state goes out in two forms: a binary
// record laid out by describe, and key/value pairs through onSave and onLoad. Both forms hand the
// area data its own share. The key form stores no thickness bit, so loading rebuilds it from the
// two flags.
template class vlt::elem::DescribedPlugin<vlt::be::BEPlugin_AttributeAreaData>;

namespace vlt::be {
namespace {

using Attribute = BEPlugin_AttributeAreaData;

// The attributes with a key of their own (the thickness bit has none).
constexpr std::array<std::pair<int, const char*>, 10> kKeyedAttributes{{
    {Attribute::AA_GROUP, "attribute_area/group/enabled"},
    {Attribute::AA_MATERIAL, "attribute_area/material/bedding/enabled"},
    {Attribute::AA_REINFORCEMENT, "attribute_area/material/reinforcement/enabled"},
    {Attribute::AA_MESHING, "attribute_area/meshing/enabled"},
    {Attribute::AA_DIRECTION, "attribute_area/direction/enabled"},
    {Attribute::AA_SUPPORT, "attribute_area/support/enabled"},
    {Attribute::AA_VERTICAL_BEDDING, "attribute_area/bedding/vertical/enabled"},
    {Attribute::AA_TANGENTIAL_BEDDING, "attribute_area/bedding/tangential/enabled"},
    {Attribute::AA_ALIGNMENT, "attribute_area/alignment/enabled"},
    {Attribute::AA_STIFFNESS, "attribute_area/stiffness/enabled"},
}};

constexpr const char* kGroupKey = "attribute_area/group/value";
constexpr const char* kConstantThicknessKey = "attribute_area/constant_thickness/enabled";
// The area data's own key of its orthotropic description.
constexpr const char* kOrthotropicKey = "sar/geometry/ortho/enabled";

// The value under `key` when it is there with type T.
template <class T>
T valueOr(const vlt::KeyValueStorage& storage, const char* key, T fallback) {
  // The pointer form of any_cast gives null for an empty value or another type, so both end in the
  // fallback instead of an exception. The type has to match exactly: a long stored under the key
  // is not found as an int.
  const boost::any value = storage.get(key);
  if (const T* stored = boost::any_cast<T>(&value)) return *stored;
  return fallback;
}

Adesk::UInt32 bitOf(int attributeId) {
  VLT_ASSERT(0 <= attributeId && attributeId <= 31)(attributeId);
  // The mask keeps the shift below 32, as a larger one is undefined in C++. Id 3 gives 8; id 33
  // fails the assertion and then gives bit 1, which is 2.
  return 1u << (static_cast<unsigned>(attributeId) & 31u);
}

}  // namespace

// The area data in its own plug-in frame, inside the attribute area's
// record. Its own result does not decide the attribute area's: the end
// word after it does.
struct AttributeAreaDataRecord {
  void itemOut(const BEPlugin_AttributeAreaData& p, vlt::kit::ItemWriter& out) const {
    vlt::serialization::ItemOutArchive archive(out);
    p.m_areaData.save(archive);
  }
  // The area data is loaded with the version of the surrounding record, so the two versions have
  // to be kept in step.
  bool itemIn(BEPlugin_AttributeAreaData& p, vlt::kit::ItemReader& in, int version) const {
    vlt::serialization::ItemInArchive archive(in);
    p.m_areaData.load(archive, static_cast<unsigned>(version));
    // The reader's status is what counts here; the result of the load above is left unused on
    // purpose.
    return in.status() == Acad::eOk;
  }
  std::wstring text(const BEPlugin_AttributeAreaData& p) const {
    return std::to_wstring(p.m_areaData.getThickness());
  }
};

BEPlugin_AttributeAreaData::BEPlugin_AttributeAreaData() = default;
BEPlugin_AttributeAreaData::~BEPlugin_AttributeAreaData() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_AttributeAreaData::createPlugin() {
  return std::make_shared<BEPlugin_AttributeAreaData>();
}

const std::string& BEPlugin_AttributeAreaData::static_pluginId() {
  static const std::string id = "vlt.se.attribute_area.data";
  return id;
}

const std::string& BEPlugin_AttributeAreaData::pluginId() const { return static_pluginId(); }

void BEPlugin_AttributeAreaData::describe(vlt::kit::PluginRecord<BEPlugin_AttributeAreaData>& r) {
  using vlt::kit::Item;
  // The items follow in filing order, with the area data last, just before the end word.
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.field(L"bit pattern", &BEPlugin_AttributeAreaData::m_bitpattern, Item::Int32);
  r.field(L"constant thickness", &BEPlugin_AttributeAreaData::m_constantThickness, Item::Bool);
  r.field(L"orthotropic thickness", &BEPlugin_AttributeAreaData::m_orthotropicThickness, Item::Bool);
  r.field(L"group", &BEPlugin_AttributeAreaData::m_groupId, Item::Int32);
  r.custom(L"area data thickness", AttributeAreaDataRecord{});
}

// Works on the unsigned form so that bit 31 can be set and cleared like the others; the member
// itself is signed for filing. Starting from 0, switching id 3 on gives 8, and switching it off
// gives 8 & ~8 = 0.
void BEPlugin_AttributeAreaData::enableAttribute(int attributeId, bool on) {
  const Adesk::UInt32 bit = bitOf(attributeId);
  auto bits = static_cast<Adesk::UInt32>(m_bitpattern);
  bits = on ? (bits | bit) : (bits & ~bit);
  m_bitpattern = static_cast<Adesk::Int32>(bits);
}

bool BEPlugin_AttributeAreaData::isAttributeEnabled(int attributeId) const {
  return (static_cast<Adesk::UInt32>(m_bitpattern) & bitOf(attributeId)) != 0;
}

// The area data is a member and is not attached to an element by itself, so it is given this
// plug-in's owner here.
void BEPlugin_AttributeAreaData::onAttached() { m_areaData.setOwner(owner()); }

void BEPlugin_AttributeAreaData::onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& draw) {
  vlt::UseSystem system(&entity);
  if (!system) {
    VLT_ASSERT(!"sys");
    return;
  }
  const vlt::settings::Settings& settings = system->visSettings();
  // With the switch on, the attribute areas share the colour from the settings; otherwise each
  // keeps its entity's own colour.
  if (settings.isOn(display::kAttributeAreaColourSwitch)) {
    draw.subEntityTraits().setTrueColor(settings.getColour(display::kAttributeAreaColour).toEntityColor());
  } else {
    draw.subEntityTraits().setTrueColor(entity.entityColor());
  }
}

bool BEPlugin_AttributeAreaData::onSave(vlt::KeyValueStorage& storage) const {
  storage.set("attribute_area/group/enabled", isAttributeEnabled(AA_GROUP));
  // Stored as a plain int because onLoad asks for exactly that type; another type would read back
  // as group 0.
  storage.set(kGroupKey, static_cast<int>(m_groupId));
  storage.set("attribute_area/material/bedding/enabled", isAttributeEnabled(AA_MATERIAL));
  storage.set("attribute_area/material/reinforcement/enabled", isAttributeEnabled(AA_REINFORCEMENT));
  storage.set(kConstantThicknessKey, m_constantThickness);
  for (const auto& [bit, key] : kKeyedAttributes) {
    // These three were written above, so the loop leaves them out.
    if (bit == AA_GROUP || bit == AA_MATERIAL || bit == AA_REINFORCEMENT) continue;
    storage.set(key, isAttributeEnabled(bit));
  }
  m_areaData.save(storage);
  return true;
}

bool BEPlugin_AttributeAreaData::onLoad(const vlt::KeyValueStorage& storage) {
  // The bits start from zero, so an attribute whose key is absent ends up off, whatever was set
  // before the load.
  Adesk::UInt32 bits = 0;
  for (const auto& [bit, key] : kKeyedAttributes) {
    if (valueOr(storage, key, false)) bits |= 1u << static_cast<unsigned>(bit);
  }
  m_groupId = valueOr(storage, kGroupKey, 0);
  m_constantThickness = valueOr(storage, kConstantThicknessKey, false);
  // This key belongs to the area data, so onSave does not set it itself but leaves it to
  // m_areaData.
  m_orthotropicThickness = valueOr(storage, kOrthotropicKey, false);
  // Either flag is enough to switch the thickness on. With only the constant flag true and no
  // keyed attribute on, AA_THICKNESS is the single bit set.
  if (m_constantThickness || m_orthotropicThickness) bits |= 1u << static_cast<unsigned>(AA_THICKNESS);
  m_bitpattern = static_cast<Adesk::Int32>(bits);
  m_areaData.load(storage);
  return true;
}

}  // namespace vlt::be
