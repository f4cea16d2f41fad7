// The opening and make-planar marks of structural areas.
#include "vltstructelem/plugins/openingdata.h"

#include "db/dbentity.h"
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltstructelem/bearea.h"

// Instantiates the template's members for this plug-in here; other source files can then link to
// them without the template's definitions.
template class vlt::elem::DescribedPlugin<vlt::be::BEPlugin_StructuralOpeningData>;

namespace vlt::be {

BEPlugin_StructuralOpeningData::BEPlugin_StructuralOpeningData() = default;
BEPlugin_StructuralOpeningData::~BEPlugin_StructuralOpeningData() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_StructuralOpeningData::createPlugin() {
  return std::make_shared<BEPlugin_StructuralOpeningData>();
}

const std::string& BEPlugin_StructuralOpeningData::static_pluginId() {
  static const std::string id = "vlt.se.opening.data";
  return id;
}

const std::string& BEPlugin_StructuralOpeningData::pluginId() const { return static_pluginId(); }

void BEPlugin_StructuralOpeningData::describe(vlt::kit::PluginRecord<BEPlugin_StructuralOpeningData>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
}

// Sets nothing but the colour trait, which then holds for what the entity draws next.
void BEPlugin_StructuralOpeningData::onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& draw) {
  vlt::UseSystem system(&entity);
  // The settings come from the system found for the entity. Without one the error is reported and
  // the traits stay as they were.
  if (!system) {
    VLT_ASSERT(!"sys");
    return;
  }
  const vlt::settings::Settings& settings = system->visSettings();
  // With switch 119 on, colour 104 of the settings is used, otherwise the entity's own. Both
  // branches set the colour, so none set earlier carries over.
  if (settings.isOn(119)) {
    draw.subEntityTraits().setTrueColor(settings.getColour(104).toEntityColor());
  } else {
    draw.subEntityTraits().setTrueColor(entity.entityColor());
  }
}

BEPlugin_MakePlanar::BEPlugin_MakePlanar() = default;
BEPlugin_MakePlanar::~BEPlugin_MakePlanar() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_MakePlanar::createPlugin() { return std::make_shared<BEPlugin_MakePlanar>(); }

const std::string& BEPlugin_MakePlanar::static_pluginId() {
  static const std::string id = "vlt.se.area.make_planar";
  return id;
}

const std::string& BEPlugin_MakePlanar::pluginId() const { return static_pluginId(); }

void BEPlugin_MakePlanar::onPreMoveGrips(AcGeVector3d&) {
  const bool area = owner() != nullptr && dynamic_cast<const VLT_BEArea*>(owner()) != nullptr;
  if (!area) {
    VLT_ASSERT(area);
  }
}

// The matrix is taken by reference and could be altered here; it is left as it is.
void BEPlugin_MakePlanar::onPreTransform(AcGeMatrix3d&) {}

}  // namespace vlt::be
