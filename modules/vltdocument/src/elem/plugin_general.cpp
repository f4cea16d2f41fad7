/*
 * Holds an element's general data: name, number, BIM id and text offset. The plain setters check
 * for write and store the value themselves, while setNumber() and the erase and clone events are
 * handed to the object in s_protExt; when that is null, they only make a report. describe() lays
 * out the record and chooses the reader for older forms of the BIM id. The group is not a field
 * here but a property of the owning element.
 */
#include "vltdocument/plugin_general.h"

#include "common/appname.h"
#include "vlt_assert/smartassert.h"

#include <cstring>
#include <vector>

namespace vlt::elem {

template class DescribedPlugin<Plugin_General>;
namespace {

void reportNoExtension() {
  ::vlt::smartassert::SmartAssert("getProtExt()")
      .setFileContext(__FILE__, __LINE__)
      .debug("This functionality is only available when the ARX is loaded!");
}

// The element's group (its property kGroupKey), in the key/value form only:
// written when the element has it; read as kNoGroup when the store has none.
struct GroupKeys {
  void keyOut(const Plugin_General& plugin, vlt::kit::KeyWriter& keys) const {
    VLT_ASSERT(plugin.owner());
    if (plugin.owner() == nullptr) return;
    const vlt::AcadObjectProperties& props = plugin.owner()->getProperties();
    // An absent property writes no key, and keyIn() turns the absent key into kNoGroup.
    if (props.contains(Plugin_General::kGroupKey))
      keys.set("general/group", props.get<unsigned int>(Plugin_General::kGroupKey));
  }
  void keyIn(Plugin_General& plugin, const vlt::kit::KeyReader& keys) const {
    VLT_ASSERT(plugin.owner());
    const boost::any group = keys.get("general/group");
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing. A group stored as a signed int would therefore also be read as kNoGroup.
    const unsigned int* value = boost::any_cast<unsigned int>(&group);
    if (plugin.owner() != nullptr)
      plugin.owner()->setProperties().set(Plugin_General::kGroupKey, value != nullptr ? *value : Plugin_General::kNoGroup);
  }
};

}  // namespace

Plugin_General_PE* Plugin_General::s_protExt = nullptr;

ElementBase::PluginPtr Plugin_General::createPlugin() { return std::make_shared<Plugin_General>(); }

const std::string& Plugin_General::static_pluginId() {
  static const std::string id = "vlt.base.general";
  return id;
}

const std::string& Plugin_General::pluginId() const { return static_pluginId(); }

const std::wstring& Plugin_General::getName() const {
  assertReadEnabled();
  return m_name;
}

unsigned int Plugin_General::getNumber() const {
  assertReadEnabled();
  return m_number;
}

const std::string& Plugin_General::getBIMID() const {
  assertReadEnabled();
  return m_bimId;
}

const AcGeVector3d& Plugin_General::getTextAttachmentOffset() const {
  assertReadEnabled();
  return m_textAttachmentOffset;
}

void Plugin_General::setName(const std::wstring& name) {
  assertWriteEnabled();
  m_name = name;
}

void Plugin_General::setBIMID(const std::string& id) {
  assertWriteEnabled();
  m_bimId = id;
}

void Plugin_General::setTextAttachmentOffset(const AcGeVector3d& offset) {
  assertWriteEnabled();
  m_textAttachmentOffset = offset;
}

// Neither checks for write nor touches m_number itself; both are left to s_protExt. Without it the
// number stays as it was.
void Plugin_General::setNumber(unsigned int number) {
  if (s_protExt == nullptr) return reportNoExtension();
  s_protExt->setNumber(this, number);
}

// Replaces an id that is already there.
void Plugin_General::createBIMID() {
  assertWriteEnabled();
  m_bimId = vlt::bimid::generate();
}

boost::optional<AcGeMatrix3d> Plugin_General::getCoordinateSystem() const { return boost::none; }

void Plugin_General::onErase(bool erasing) {
  if (s_protExt == nullptr) return reportNoExtension();
  s_protExt->onErase(this, erasing);
}

void Plugin_General::onPostClone() {
  if (s_protExt == nullptr) return reportNoExtension();
  s_protExt->onPostClone(this);
}

void Plugin_General::onWorldDraw(vlt::AcadWorldDraw&, vlt::System&) {}

// The GUID of records before version 3: a raw 16-byte block.
void Plugin_General::readGuidBimId(Plugin_General& plugin, vlt::kit::ItemReader& in, int) {
  std::string& id = plugin.m_bimId;
  id.clear();
  GUID guid{};
  in.readBytes(&guid, static_cast<std::uint32_t>(sizeof guid));
  vlt::bimid::assign(id, guid);
}

// The GUID of version 3 records: a blob that may be empty.
void Plugin_General::readBlobBimId(Plugin_General& plugin, vlt::kit::ItemReader& in, int) {
  std::string& id = plugin.m_bimId;
  id.clear();
  std::vector<std::uint8_t> oldid;
  in.readBytes(oldid);
  // There are three cases: a blob of GUID size is converted, an empty one leaves the id empty, and
  // any other length, say 12 bytes, is reported and replaced by a newly generated id.
  if (oldid.size() == sizeof(GUID)) {
    GUID guid{};
    // Copied byte by byte, because the vector's buffer holds plain bytes and no GUID object that
    // could be read through a cast pointer.
    std::memcpy(&guid, oldid.data(), sizeof guid);
    vlt::bimid::assign(id, guid);
  } else if (!oldid.empty()) {
    VLT_ASSERT(oldid.size() == sizeof(GUID))
        .debug("Cannot not convert from previous GUID format - creating new GUID.");
    plugin.createBIMID();
  }
}

void Plugin_General::describe(vlt::kit::PluginRecord<Plugin_General>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(vlt::doc::kAppName);
  r.afterVersion([](Plugin_General& p, int version) { p.m_lastLoadVersion = static_cast<unsigned int>(version); });
  // GroupKeys has only the key functions, so the group adds nothing to the drawing record.
  r.custom(L"group", GroupKeys{});
  r.field(L"name", &Plugin_General::m_name, Item::String).key("general/name");
  // The drawing record holds the number unsigned, the key/value form as a signed 32-bit integer.
  r.field(L"number", &Plugin_General::m_number, Item::UInt32).key("general/number", Item::Int32);
  // The bounds are exclusive: a version 2 record goes to readGuidBimId(), a version 3 record to
  // readBlobBimId(), and from version 4 on the id is read as a string.
  r.field(L"BIM id", &Plugin_General::m_bimId, Item::String)
      .olderItems(4, &readBlobBimId)
      .olderItems(3, &readGuidBimId);
  r.field(L"text attachment offset", &Plugin_General::m_textAttachmentOffset, Item::Vector3d);
}

}  // namespace vlt::elem
