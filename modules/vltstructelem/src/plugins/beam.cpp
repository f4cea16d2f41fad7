// The beam plug-in: its record, its key/value form with the meshing and
// hinge settings, the heavier line and the body through the hooks.
#include "vltstructelem/plugins/beam.h"

#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/itemstream.h"

#include <memory>
#include <string>

namespace vlt::be {

using BeamPlugin = BEPlugin_Beam;

namespace {

// Holds a beam's numbers for material, cross-sections, bore profile and type, and files them as a
// binary record or as keys from the one description in describe. Meshing settings live in the
// plug-in's own properties, while hinges live in the owner element's properties;
// BeamRecord::Settings carries both to and from the keys. Drawing is split by regeneration type: a
// heavier line in ordinary views, a body when hiding, shading or rendering. Bodies and solids are
// made by two static hooks, which have to be set before they have an effect.
constexpr unsigned int kShowBeamBodies = 251;

using vlt::kit::keyOr;

bool bodyRegen(AcGiRegenType regen) { return regen == kAcGiHideOrShadeCommand || regen == kAcGiRenderCommand; }

}  // namespace

struct BeamRecord {
  // Splits a hinge word into keys: bits 0 to 6 are the seven hinges, and the part from bit 16 up
  // is the working law. For 131077 = 2 x 65536 + 5, hinges 0 and 2 are on, the law is enabled and
  // its value is 2.
  static void hingeKeys(int word, const std::string& prefix, vlt::kit::KeyWriter& keys) {
    for (int i = 0; i < 7; ++i) keys.set(prefix + "hinges/" + std::to_string(i), boost::any((word & (1 << i)) != 0));
    keys.set(prefix + "working_law/enabled", boost::any(word > 0xFFFF));
    keys.set(prefix + "working_law/value", boost::any(word >> 16));
  }
  // Puts the word together again from the hinges and the law's value; the "enabled" key is not
  // read, since a value above 0 already implies it. The factor has to be 65536 to match the shift
  // by 16 in hingeKeys: hinge 1 with law 3 then gives 2 + 196608 = 196610.
  static int hingeWord(const vlt::kit::KeyReader& keys, const std::string& prefix) {
    int word = 0;
    for (int i = 0; i < 7; ++i)
      if (keyOr<bool>(keys, prefix + "hinges/" + std::to_string(i), false)) word |= 1 << i;
    word += static_cast<int>(BeamPlugin::HINGES_WORKING_LAW_FACTOR) * keyOr<int>(keys, prefix + "working_law/value", 0);
    return word;
  }

  // The own settings and the owner's hinges.
  struct Settings {
    void keyOut(const BeamPlugin& p, vlt::kit::KeyWriter& keys) const {
      const vlt::AcadObjectProperties& own = p.getProperties();
      // Properties that are not set are written as their defaults. keyIn uses the same defaults
      // for absent keys, so the two lists have to be changed together.
      keys.set("sln/beam/meshing_options",
               boost::any(own.getValueNotThrow<int>(BeamPlugin::kMeshingOptions).value_or(0)));
      keys.set("sln/beam/max_edge_length",
               boost::any(own.getValueNotThrow<double>(BeamPlugin::kMaxEdgeLength).value_or(0.0)));
      keys.set("sln/beam/do_intersect", boost::any(own.getValueNotThrow<bool>(BeamPlugin::kIntersect).value_or(true)));
      int start = 0;
      int end = 0;
      bool each = false;
      // Without an owner the hinge keys are still written, as no hinges and no law.
      if (p.owner() != nullptr) {
        const vlt::AcadObjectProperties& element = p.owner()->getProperties();
        start = element.getValueNotThrow<int>(BeamPlugin::kStartHinges).value_or(0);
        end = element.getValueNotThrow<int>(BeamPlugin::kEndHinges).value_or(0);
        each = element.getValueNotThrow<bool>(BeamPlugin::kHingesOnEachElement).value_or(false);
      }
      hingeKeys(start, "sln/beam/hinges/start/", keys);
      hingeKeys(end, "sln/beam/hinges/end/", keys);
      keys.set("sln/beam/hinges/hinges_on_each_element", boost::any(each));
    }
    void keyIn(BeamPlugin& p, const vlt::kit::KeyReader& keys) const {
      vlt::AcadObjectProperties& own = p.setProperties();
      own.replace(BeamPlugin::kMeshingOptions,
                  std::make_shared<vlt::property<int>>(keyOr<int>(keys, "sln/beam/meshing_options", 0)));
      own.replace(BeamPlugin::kMaxEdgeLength,
                  std::make_shared<vlt::property<double>>(keyOr<double>(keys, "sln/beam/max_edge_length", 0.0)));
      own.replace(BeamPlugin::kIntersect,
                  std::make_shared<vlt::property<bool>>(keyOr<bool>(keys, "sln/beam/do_intersect", true)));
      // The hinges have nowhere to go without an owner, so only the plug-in's own settings are
      // loaded in that case.
      if (p.owner() == nullptr) return;
      vlt::AcadObjectProperties& element = p.owner()->setProperties();
      element.replace(BeamPlugin::kStartHinges,
                      std::make_shared<vlt::property<int>>(hingeWord(keys, "sln/beam/hinges/start/")));
      element.replace(BeamPlugin::kEndHinges,
                      std::make_shared<vlt::property<int>>(hingeWord(keys, "sln/beam/hinges/end/")));
      element.replace(BeamPlugin::kHingesOnEachElement, std::make_shared<vlt::property<bool>>(
                                                   keyOr<bool>(keys, "sln/beam/hinges/hinges_on_each_element", false)));
    }
  };
};

// The hooks are static, so one function serves all beams.
BeamPlugin::WorldDrawFn BEPlugin_Beam::s_fnWorldDraw;
BeamPlugin::CreateSolidFn BEPlugin_Beam::s_fnCreateSolid;

void BEPlugin_Beam::describe(vlt::kit::PluginRecord<BEPlugin_Beam>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  // The numbers are unsigned in the record but plain ints under their keys, which is why each key
  // names its own item type.
  r.field(L"material", &BeamPlugin::m_material, Item::UInt32).key("sln/beam/material", Item::Int32);
  r.field(L"start cross-section", &BeamPlugin::m_startCrossSection, Item::UInt32).key("sln/beam/cs_start", Item::Int32);
  r.field(L"end cross-section", &BeamPlugin::m_endCrossSection, Item::UInt32).key("sln/beam/cs_end", Item::Int32);
  r.field(L"bore profile", &BeamPlugin::m_boreProfile, Item::UInt32).since(5).key("sln/beam/bore_profile", Item::Int32);
  // The value has to be read past in those versions, or the type after it would be taken from the
  // wrong item.
  r.dropped(L"dropped", Item::UInt32, 4, 2);  // in versions 2 and 3
  r.field(L"type", &BeamPlugin::m_type, Item::UInt32).since(3, 0).key("sln/beam/type", Item::Int32);
  r.custom(L"settings", BeamRecord::Settings{});
}

BEPlugin_Beam::BEPlugin_Beam() = default;
BEPlugin_Beam::~BEPlugin_Beam() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_Beam::createPlugin() { return std::make_shared<BEPlugin_Beam>(); }

const std::string& BEPlugin_Beam::static_pluginId() {
  static const std::string id = "vlt.se.line.beam";
  return id;
}

const std::string& BEPlugin_Beam::pluginId() const { return static_pluginId(); }

BeamPlugin::Type BEPlugin_Beam::getType() const {
  assertReadEnabled();
  return m_type;
}
// The accessors assert access before they touch the member. The numbers are stored as given,
// without a check that such a material or cross-section exists.
void BEPlugin_Beam::setType(Type type) {
  assertWriteEnabled();
  m_type = type;
}
unsigned int BEPlugin_Beam::getMaterial() const {
  assertReadEnabled();
  return m_material;
}
void BEPlugin_Beam::setMaterial(unsigned int material) {
  assertWriteEnabled();
  m_material = material;
}
unsigned int BEPlugin_Beam::getStartCrossSection() const {
  assertReadEnabled();
  return m_startCrossSection;
}
void BEPlugin_Beam::setStartCrossSection(unsigned int number) {
  assertWriteEnabled();
  m_startCrossSection = number;
}
unsigned int BEPlugin_Beam::getEndCrossSection() const {
  assertReadEnabled();
  return m_endCrossSection;
}
void BEPlugin_Beam::setEndCrossSection(unsigned int number) {
  assertWriteEnabled();
  m_endCrossSection = number;
}
// Sets both ends under a single write assertion.
void BEPlugin_Beam::setCrossSections(unsigned int start, unsigned int end) {
  assertWriteEnabled();
  m_startCrossSection = start;
  m_endCrossSection = end;
}
unsigned int BEPlugin_Beam::getBoreProfile() const {
  assertReadEnabled();
  return m_boreProfile;
}
void BEPlugin_Beam::setBoreProfile(unsigned int number) {
  assertWriteEnabled();
  m_boreProfile = number;
}

void BEPlugin_Beam::createSolid(vlt::System& system) {
  // The hook takes the element by reference, so a missing owner has to stop here.
  if (owner() == nullptr) {
    VLT_ASSERT(owner());
    return;
  }
  if (s_fnCreateSolid) s_fnCreateSolid(*owner(), *this, system);
}

void BEPlugin_Beam::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw& wd) {
  // When a body may be drawn the line keeps its weight, as onWorldDraw takes over for those
  // regeneration types.
  if (!isEnabled() || m_type == -1 || !hasCrossSections() || bodyRegen(wd.regenType())) return;
  // Sets a weight of 0.30 mm for what is drawn after this.
  wd.subEntityTraits().setLineWeight(AcDb::kLnWt030);
}

void BEPlugin_Beam::onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) {
  // The switch for beam bodies affects only this method; the heavier line in onPreWorldDraw does
  // not depend on it.
  if (!isEnabled() || !hasCrossSections() || system.visSettings().isOff(kShowBeamBodies)) return;
  if (!bodyRegen(wd.wd().regenType())) return;
  if (owner() == nullptr) {
    VLT_ASSERT(owner());
    return;
  }
  // An unset hook is skipped, and the beam then shows no body.
  if (s_fnWorldDraw) s_fnWorldDraw(*owner(), *this, wd, system);
}

// The four overloads below share describe, so a field added there reaches the record, and also the
// keys if it is given one.
bool BEPlugin_Beam::onSave(vlt::serialization::IOutArchive& archive) const { return saveRecord(*this, archive); }

bool BEPlugin_Beam::onLoad(vlt::serialization::IInArchive& archive, unsigned version) {
  return loadRecord(*this, archive, version);
}

bool BEPlugin_Beam::onSave(vlt::KeyValueStorage& storage) const { return saveKeys(*this, storage); }

bool BEPlugin_Beam::onLoad(const vlt::KeyValueStorage& storage) { return loadKeys(*this, storage); }

}  // namespace vlt::be
