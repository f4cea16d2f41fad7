// The followed point's side of the geometry links: the elements linked to
// it, told when it changes.
#include "plugins/linkaccess.h"
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/plugins/geometrylinks.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"

#include <vector>

namespace vlt::be {
namespace {

// The notification bit for a changed followed point.
constexpr unsigned int kPointChanged = 2;

}  // namespace

// The ids are held in the inherited connected-elements list, which onOwnerChanged reads through
// begin() and end().
Plugin_GeometryLinks::Plugin_GeometryLinks() : Plugin_ConnectedElements(HardPointers) { setBehaviour(0); }

Plugin_GeometryLinks::~Plugin_GeometryLinks() = default;

vlt::elem::ElementBase::PluginPtr Plugin_GeometryLinks::createPlugin() {
  return std::make_shared<Plugin_GeometryLinks>();
}

const std::string& Plugin_GeometryLinks::static_pluginId() {
  // Must equal row 8 of the table in entry/plugins.cpp.
  static const std::string id = "vlt.geometry_links.1";
  return id;
}

const std::string& Plugin_GeometryLinks::pluginId() const { return static_pluginId(); }

void Plugin_GeometryLinks::describe(vlt::kit::PluginRecord<Plugin_GeometryLinks>& r) {
  r.version(kVersion).endWord(kMagic).appName(L"VOZODUR.AVA");
}

VLT_KIT_DEFINE_PLUGIN_FILERS(Plugin_GeometryLinks, Plugin_ConnectedElements);

// Goes from the changed point to each listed element and hands the point to every geometry link
// found there. The flags are a bit mask: 3 contains bit 2 and passes, 4 does not and ends the
// call.
void Plugin_GeometryLinks::onOwnerChanged(vlt::elem::ElementBase& point, unsigned int flags) {
  if ((flags & kPointChanged) == 0) return;
  AcDbDatabase* db = point.owner().database();
  if (db == nullptr) return;
  // A copy, because work on the linked elements may change the list:
  // GeometryLinkTargetBase::onErase removes its owner's id from it.
  const std::vector<AcDbObjectId> linked(begin(), end());
  VLT_DOZTransactionManager tm(db, false);
  for (const AcDbObjectId& id : linked) {
    // A bad entry is reported and passed over, so the remaining elements are still told.
    if (id.isNull()) {
      VLT_ASSERT_MSG(!id.isNull(), "reference to linked object is invalid (null)");
      continue;
    }
    // Opened for writing, since the links found on it assert write access and move their owner.
    vlt::elem::ElementBase* other = links::openElement(tm, id, AcDb::kForWrite);
    if (other == nullptr) {
      VLT_ASSERT(other);
      continue;
    }
    for (const auto& plugin : other->getConstPluginIterator()) {
      // All links of the element are called, also those following another point; each compares its
      // stored id with this point and drops out by itself.
      if (auto* link = dynamic_cast<GeometryLinkTargetBase*>(plugin.get())) link->onLinkedObjectHasChanged(point);
    }
  }
}

}  // namespace vlt::be
