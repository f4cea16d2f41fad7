/*
 * Answers questions about a duct from two sources: the plug-in's own property tree, and the action
 * network, searched by the owning element's id. The axis is looked up in the tree first and in the
 * network second, while the tendons come from the network only. Access is asserted before the tree
 * or the network is consulted, and the drawing and key/value overrides do nothing.
 */
#include "vltprestress/tendon/plugin_duct.h"

#include "tendon/plugin_filing.h"
#include "tendon/relations.h"
#include "tendon/treevalues.h"

#include "db/dbents.h"
#include "vltmodulekit/fields.h"

template class vlt::elem::DescribedPlugin<vlt::pt::Plugin_Duct>;

namespace vlt::pt {

// The header repeats the two filing constants; changing one side alone stops the build here.
static_assert(Plugin_Duct_kVersion == detail::kPluginVersion && Plugin_Duct_kMagic == detail::kPluginMagic);

Plugin_Duct::Plugin_Duct() { properties(AcDb::kForWrite).push_back({"data", vlt::property_tree::ptree()}); }

Plugin_Duct::~Plugin_Duct() = default;

vlt::elem::ElementBase::PluginPtr Plugin_Duct::createPlugin() { return std::make_shared<Plugin_Duct>(); }

const std::string& Plugin_Duct::static_pluginId() {
  static const std::string id = "pt.duct.1";
  return id;
}

const std::string& Plugin_Duct::pluginId() const { return static_pluginId(); }

PrestressingElementType Plugin_Duct::prestressingElementType() const {
  assertReadEnabled();
  return static_cast<PrestressingElementType>(detail::intAt(properties(), "pt_type", 0));
}

void Plugin_Duct::setPrestressingElementType(PrestressingElementType type) {
  assertWriteEnabled();
  detail::putInt(properties(AcDb::kForWrite), "pt_type", static_cast<int>(type));
}

AcDbObjectId Plugin_Duct::axisId(vlt::assoc::arx::AccessNetwork& network) const {
  assertReadEnabled();
  // A stored entry ends the search even when its id is null. The cast wants exactly
  // AcDbSoftPointerId, so an entry put as a plain AcDbObjectId throws boost::bad_any_cast.
  if (const auto stored = properties().get_child_optional("axis_id"))
    return boost::any_cast<AcDbSoftPointerId>(stored->data());
  // An unattached plug-in has no element id to search the network with.
  if (owner() == nullptr) return AcDbObjectId::kNull;
  return detail::inputOfTaggedActionTo(network, owner()->acdb_id(), "pt/erase_duct");
}

std::set<AcDbObjectId> Plugin_Duct::findTendons(vlt::assoc::arx::AccessNetwork& network) const {
  assertReadEnabled();
  if (owner() == nullptr) return {};
  return detail::tendonsReading(network, owner()->acdb_id());
}

void Plugin_Duct::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) {}

void Plugin_Duct::onWorldDraw(vlt::AcadWorldDraw&, vlt::System&) {}

bool Plugin_Duct::onSave(vlt::KeyValueStorage&) const { return false; }

bool Plugin_Duct::onLoad(const vlt::KeyValueStorage&) { return false; }

void Plugin_Duct::describe(vlt::kit::PluginRecord<Plugin_Duct>& r) {
  // The axis the property tree names, for the audit: the framework files
  // the tree, this record nothing of it.
  struct AxisReference {
    void itemOut(const Plugin_Duct&, vlt::kit::ItemWriter&) const {}
    // Reads nothing because itemOut wrote nothing, which keeps the record in step.
    bool itemIn(Plugin_Duct&, vlt::kit::ItemReader&, int) const { return true; }
    void references(Plugin_Duct& p, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
      const auto stored = p.properties(AcDb::kForRead).get_child_optional("axis_id");
      if (!stored) return;
      // The tree is the plug-in's own: the entry mends the value in place.
      auto* id = boost::any_cast<AcDbSoftPointerId>(&const_cast<boost::any&>(stored->data()));
      // The pointer form of any_cast gives null for a value of another type, so such an entry is
      // skipped here, where axisId would throw.
      if (id != nullptr) vlt::kit::addReference(out, name, *id, false, &AcDbEntity::desc);
    }
  };
  detail::describeVersionAndMagic(r);
  r.custom(L"axis", AxisReference{}).unlisted();
}

}  // namespace vlt::pt
