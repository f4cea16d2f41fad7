#include "vltdocument/plugin_general.h"

#include "filing/filing.h"
#include "vlt_assert/smartassert.h"

#include <cstring>

namespace vlt::elem {
namespace {

void reportNoExtension() {
  ::vlt::smartassert::SmartAssert("getProtExt()")
      .setFileContext(__FILE__, __LINE__)
      .debug("This functionality is only available when the ARX is loaded!");
}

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

void Plugin_General::setNumber(unsigned int number) {
  if (s_protExt == nullptr) return reportNoExtension();
  s_protExt->setNumber(this, number);
}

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

bool Plugin_General::onSave(vlt::serialization::IOutArchive& archive) const {
  archive & kVersion & m_name & m_number & m_bimId;
  archive & m_textAttachmentOffset.x & m_textAttachmentOffset.y & m_textAttachmentOffset.z;
  archive & kMagic;
  return true;
}

bool Plugin_General::onLoad(vlt::serialization::IInArchive& archive, unsigned) {
  unsigned int version = 0;
  archive & version;
  m_lastLoadVersion = version;
  VLT_ASSERT(version <= kVersion)(version)(kVersion);
  vlt::doc::filing::versionRead(static_cast<int>(version), static_cast<int>(kVersion));
  if (version > kVersion) return false;

  std::wstring name;
  unsigned int number = 0;
  archive & name & number;
  m_name = name;

  m_bimId.clear();
  if (version < 3) {
    GUID guid{};
    vlt::serialization::VoidPtrData raw{&guid, static_cast<std::uint32_t>(sizeof guid)};
    archive & raw;
    vlt::bimid::assign(m_bimId, guid);
  } else if (version == 3) {
    vlt::Blob oldid;
    archive & oldid;
    if (oldid.size() == sizeof(GUID)) {
      GUID guid{};
      std::memcpy(&guid, oldid.data(), sizeof guid);
      vlt::bimid::assign(m_bimId, guid);
    } else if (!oldid.empty()) {
      VLT_ASSERT(oldid.size() == sizeof(GUID))
          .debug("Cannot not convert from previous GUID format - creating new GUID.");
      createBIMID();
    }
  } else {
    archive & m_bimId;
  }

  archive & m_textAttachmentOffset.x & m_textAttachmentOffset.y & m_textAttachmentOffset.z;
  m_number = number;

  unsigned int magic = 0;
  archive & magic;
  VLT_ASSERT(magic == kMagic)(magic)(kMagic).debug("filing error");
  return magic == kMagic;
}

bool Plugin_General::onSave(vlt::KeyValueStorage& storage) const {
  VLT_ASSERT(owner());
  if (owner() != nullptr) {
    const vlt::AcadObjectProperties& props = owner()->getProperties();
    if (props.contains(kGroupKey)) storage.set("general/group", props.get<unsigned int>(kGroupKey));
  }
  storage.set("general/number", static_cast<int>(m_number));
  storage.set("general/name", m_name);
  return true;
}

bool Plugin_General::onLoad(const vlt::KeyValueStorage& storage) {
  VLT_ASSERT(owner());
  const boost::any group = storage.get("general/group");
  const unsigned int* groupValue = boost::any_cast<unsigned int>(&group);
  if (owner() != nullptr) owner()->setProperties().set(kGroupKey, groupValue != nullptr ? *groupValue : kNoGroup);
  const boost::any number = storage.get("general/number");
  const int* numberValue = boost::any_cast<int>(&number);
  m_number = numberValue != nullptr ? static_cast<unsigned int>(*numberValue) : 0;
  const boost::any name = storage.get("general/name");
  const std::wstring* nameValue = boost::any_cast<std::wstring>(&name);
  m_name = nameValue != nullptr ? *nameValue : std::wstring();
  return true;
}

}  // namespace vlt::elem
