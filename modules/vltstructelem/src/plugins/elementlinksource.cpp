// The link source: the link elements that refer to its element.
#include "vltstructelem/plugins/elementlinksource.h"

#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "plugins/linkaccess.h"
#include "vltbase/transactionmanager.h"
#include "vltstructelem/plugins/elementtoelementlink.h"

#include <memory>
#include <vector>

namespace vlt::be {

void BEPlugin_ElementLinkSource::describe(vlt::kit::PluginRecord<BEPlugin_ElementLinkSource>& r) {
  r.version(kVersion).appName(L"VOZODUR.AVA");
  r.custom(L"end word", links::ReportedEndWord<BEPlugin_ElementLinkSource>{kMagic});
}

BEPlugin_ElementLinkSource::BEPlugin_ElementLinkSource() : Plugin_ConnectedElements(SoftPointers) {
  setBehaviour(kEraseWithOwner);
}

BEPlugin_ElementLinkSource::~BEPlugin_ElementLinkSource() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_ElementLinkSource::createPlugin() {
  return std::make_shared<BEPlugin_ElementLinkSource>();
}

const std::string& BEPlugin_ElementLinkSource::static_pluginId() {
  static const std::string id = "vlt.se.elementlinksource.1";
  return id;
}

const std::string& BEPlugin_ElementLinkSource::pluginId() const { return static_pluginId(); }

// A copy keeps the links that name it: those of a copied link, not those of
// the original's links.
void BEPlugin_ElementLinkSource::onPostClone() {
  const AcDbObjectId self = owner() != nullptr ? owner()->owner().objectId() : AcDbObjectId();
  if (self.isNull() || self.isErased() || !self.isValid()) {
    removeAll();
    return;
  }
  const std::vector<AcDbObjectId> ids(begin(), end());
  for (const AcDbObjectId& id : ids) {
    bool names = false;
    {
      VLT_DOZTransactionManager tm(id.database(), false);
      if (vlt::elem::ElementBase* link = links::openElement(tm, id, AcDb::kForWrite)) {
        const auto* plugin = link->findPlugin<BEPlugin_ElementToElementLink>();
        names = plugin != nullptr && plugin->contains(self);
      }
    }
    if (!names) remove(id);
  }
}

VLT_KIT_DEFINE_PLUGIN_FILERS(BEPlugin_ElementLinkSource, Plugin_ConnectedElements);

void BEPlugin_ElementLinkSource::onOwnerChanged(vlt::elem::ElementBase&, unsigned int) {
  recordGraphicsModifiedForAll();
}

}  // namespace vlt::be
