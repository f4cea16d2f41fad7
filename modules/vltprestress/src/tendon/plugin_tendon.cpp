/*
 * Keeps a tendon's settings in the plug-in's property tree and finds its duct through the action
 * network. The two reference types sit at the top of the tree, while the element type goes through
 * value() and setValue() into the "data" subtree and so needs an owning element. ductId() works in
 * steps: the parent from the network, then the reference type, then the parent itself, opened to
 * look for a duct plug-in. After a clone, control passes to a hook set from outside.
 */
#include "vltprestress/tendon/plugin_tendon.h"

#include "tendon/plugin_filing.h"
#include "tendon/relations.h"
#include "tendon/treevalues.h"
#include "vltprestress/tendon/plugin_duct.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"

template class vlt::elem::DescribedPlugin<vlt::pt::Plugin_Tendon>;

namespace vlt::pt {

static_assert(Plugin_Tendon_kVersion == detail::kPluginVersion && Plugin_Tendon_kMagic == detail::kPluginMagic);

Plugin_Tendon::Plugin_Tendon() {
  Data data;
  // The same text AccessJsonData::getTendons selects by, so this subtree counts as a tendon when
  // it is a child of the tree searched there.
  data.push_back({"_type", Data(boost::any(std::string("Tendon")))});
  properties(AcDb::kForWrite).push_back({"data", std::move(data)});
}

Plugin_Tendon::~Plugin_Tendon() = default;

vlt::elem::ElementBase::PluginPtr Plugin_Tendon::createPlugin() { return std::make_shared<Plugin_Tendon>(); }

const std::string& Plugin_Tendon::static_pluginId() {
  static const std::string id = "pt.tendon.1";
  return id;
}

const std::string& Plugin_Tendon::pluginId() const { return static_pluginId(); }

Plugin_Tendon::GeometryReferenceType Plugin_Tendon::geometryReferenceType() const {
  assertReadEnabled();
  return static_cast<GeometryReferenceType>(detail::intAt(properties(), "geom_ref_type", 0));
}

void Plugin_Tendon::setGeometryReferenceType(GeometryReferenceType type) {
  assertWriteEnabled();
  detail::putInt(properties(AcDb::kForWrite), "geom_ref_type", static_cast<int>(type));
}

Plugin_Tendon::StructureReferenceType Plugin_Tendon::structureReferenceType() const {
  assertReadEnabled();
  return static_cast<StructureReferenceType>(detail::intAt(properties(), "structure_ref_type", 0));
}

void Plugin_Tendon::setStructureReferenceType(StructureReferenceType type) {
  assertWriteEnabled();
  detail::putInt(properties(AcDb::kForWrite), "structure_ref_type", static_cast<int>(type));
}

PrestressingElementType Plugin_Tendon::prestressingElementType() const {
  // A missing entry reads as 1 here, where the duct's type reads as 0. value() makes the access
  // check and throws when there is no owner.
  return static_cast<PrestressingElementType>(detail::intAt(value(), "pt_type", 1));
}

void Plugin_Tendon::setPrestressingElementType(PrestressingElementType type) {
  detail::putInt(setValue(), "pt_type", static_cast<int>(type));
}

// Both through the owning element: unattached, there is nothing to check
// against, and the tree's own error is the answer.
const Plugin_Tendon::Data& Plugin_Tendon::value() const {
  if (owner() == nullptr) throw boost::property_tree::ptree_bad_path("No such node", Data::path_type("data"));
  owner()->acdb_assertReadEnabled();
  return properties().get_child("data");
}

Plugin_Tendon::Data& Plugin_Tendon::setValue() {
  if (owner() == nullptr) throw boost::property_tree::ptree_bad_path("No such node", Data::path_type("data"));
  owner()->acdb_assertWriteEnabled();
  // Callers write straight into the plug-in's tree through this reference; get_child throws
  // ptree_bad_path if "data" is gone.
  return properties(AcDb::kForWrite).get_child("data");
}

AcDbObjectId Plugin_Tendon::_findParentObject(vlt::assoc::arx::AccessNetwork& network) const {
  assertReadEnabled();
  if (owner() == nullptr) return AcDbObjectId::kNull;
  return detail::inputOfTaggedActionTo(network, owner()->acdb_id(), "pt/erase_pt");
}

AcDbObjectId Plugin_Tendon::ductId(vlt::assoc::arx::AccessNetwork& network) const {
  assertReadEnabled();
  const AcDbObjectId ref_id = _findParentObject(network);
  // A missing parent asserts whatever the reference type is, since that is tested only afterwards.
  if (ref_id.isNull()) {
    VLT_ASSERT(!ref_id.isNull());
    return AcDbObjectId::kNull;
  }
  // Any value but 1 ends here, before the parent is opened.
  if (geometryReferenceType() != kGeometryOfDuct) return AcDbObjectId::kNull;
  // The parent in its own drawing.
  VLT_DOZTransactionManager tm(ref_id.database(), false);
  AcDbObject* object = nullptr;
  const bool opened = tm.getObject(object, ref_id, AcDb::kForRead) == Acad::eOk && object != nullptr;
  // A parent that cannot be opened, is a proxy or is no element gives null here, and the duct test
  // below then yields false.
  const auto* element = opened && !object->isAProxy() ? dynamic_cast<vlt::elem::ElementBase*>(object) : nullptr;
  const bool duct = element != nullptr && element->findPlugin<Plugin_Duct>() != nullptr;
  VLT_ASSERT(duct);
  return duct ? ref_id : AcDbObjectId::kNull;
}

void Plugin_Tendon::onPreWorldDraw(const AcDbEntity&, AcGiWorldDraw&) {}

void Plugin_Tendon::onWorldDraw(vlt::AcadWorldDraw&, vlt::System&) {}

void Plugin_Tendon::onPostClone() {
  assertWriteEnabled();
  // Calling an empty boost::function throws boost::bad_function_call, so an unset hook stops here
  // after the assertion.
  if (!s_post_clone_impl) {
    VLT_ASSERT(s_post_clone_impl);
    return;
  }
  s_post_clone_impl(*this);
}

bool Plugin_Tendon::onSave(vlt::KeyValueStorage&) const { return false; }

bool Plugin_Tendon::onLoad(const vlt::KeyValueStorage&) { return false; }

void Plugin_Tendon::describe(vlt::kit::PluginRecord<Plugin_Tendon>& r) { detail::describeVersionAndMagic(r); }

}  // namespace vlt::pt
