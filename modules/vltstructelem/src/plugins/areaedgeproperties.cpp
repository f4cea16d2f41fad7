// Filed by hand: a plug-in record that frames its base plug-in's part (version, base part, end word) and reports in texts and levels of its own.
// The area's edge lines: their record frame and their update when the area
// changes.
#include "vltstructelem/plugins/areaedgeproperties.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/versionwarning.h"
#include "vltdocument/tools.h"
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

bool BEPlugin_AreaEdgeProperties::onSave(vlt::serialization::IOutArchive& archive) const {
  vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
  if (items == nullptr) return false;
  items->write(kVersion);
  if (!Plugin_ConnectedElements::onSave(archive)) return false;
  items->write(kMagic);
  return true;
}

bool BEPlugin_AreaEdgeProperties::onLoad(vlt::serialization::IInArchive& archive, unsigned filingVersion) {
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  if (items == nullptr) return false;
  unsigned int version = 0;
  items->read(version);
  if (items->status() != Acad::eOk) return false;
  if (version > kVersion) {
    VLT_ASSERT(version <= kVersion)(version)(kVersion).error("version mismatch");
  }
  vlt_warnOnNewVersion(static_cast<int>(version), static_cast<int>(kVersion), L"VOZODUR.AVA");
  // A newer record is refused, as the module treats newer records.
  if (version > kVersion) return false;
  if (!Plugin_ConnectedElements::onLoad(archive, filingVersion)) return false;
  unsigned int magic = 0;
  items->read(magic);
  if (items->status() != Acad::eOk) return false;
  if (magic != kMagic) {
    VLT_ASSERT(magic == kMagic)(magic)(kMagic).error("filing error");
    return false;
  }
  return true;
}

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
