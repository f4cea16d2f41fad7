// The area's edge lines: their record frame and their update when the area
// changes.
#include "vltstructelem/plugins/areaedgeproperties.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/tools.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/becurve.h"

#include <vector>

namespace vlt::be {

BEPlugin_AreaEdgeProperties::BEPlugin_AreaEdgeProperties() : Plugin_ConnectedElements(HardPointers) {}
BEPlugin_AreaEdgeProperties::~BEPlugin_AreaEdgeProperties() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_AreaEdgeProperties::createPlugin() {
  return std::make_shared<BEPlugin_AreaEdgeProperties>();
}

const std::string& BEPlugin_AreaEdgeProperties::static_pluginId() {
  static const std::string id = "vlt.se.area.edgeprops.1";
  return id;
}

const std::string& BEPlugin_AreaEdgeProperties::pluginId() const { return static_pluginId(); }

void BEPlugin_AreaEdgeProperties::describe(vlt::kit::PluginRecord<BEPlugin_AreaEdgeProperties>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
  r.reportsNewer([](unsigned version) { VLT_ASSERT(version <= kVersion)(version)(kVersion).error("version mismatch"); });
  r.reportsEndWord([](unsigned magic) { VLT_ASSERT(magic == kMagic)(magic)(kMagic).error("filing error"); });
}

// The version stands before the connected elements' part.
VLT_KIT_DEFINE_PLUGIN_FILERS_VERSION_FIRST(BEPlugin_AreaEdgeProperties, Plugin_ConnectedElements);

// The lines open through the area's own drawing, sharing the caller's
// scoped access.
void BEPlugin_AreaEdgeProperties::onOwnerChanged(vlt::elem::ElementBase& owner, unsigned int changeFlags) {
  if ((changeFlags & 3u) == 0) return;
  owner.acdb_assertWriteEnabled();
  VLT_DOZTransactionManager tm(owner.acdb_id().database());
  const std::vector<AcDbObjectId> ids(begin(), end());
  for (const AcDbObjectId& id : ids) {
    if (auto* line = VLT_BECurve::cast(vltGetEntity(tm, id, AcDb::kForWrite, true))) line->updateGeometry();
  }
}

}  // namespace vlt::be
