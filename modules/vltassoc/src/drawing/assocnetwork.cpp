// Filed by hand: a failed version or base-part read reported in the record's own texts, and a DXF record without any subclass marker read as empty.
// The network object: notifications, the evaluation step, the DWG record
// and its DXF form.
#include "vltassoc/assocnetwork.h"

#include "report.h"

#include "db/dxffiler.h"
#include "mfc/cstring.h"
#include "vltbase/property_tree.h"
#include "vltbase/versionwarning.h"
#include "vltdocument/shield.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/handbytes.h"
#include "vltmodulekit/handdwgrecord.h"

#include <climits>

namespace vlt::assoc::arx {

ACRX_DXF_DEFINE_MEMBERS(VLT_AssocNetwork, AcDbObject, 31, 7, 0, L"VLT_ASSOCNETWORK", L"VLT_ASSOC_DBX")

namespace {

constexpr const wchar_t* kAppName = L"VLT_ASSOC_DBX";
constexpr const wchar_t* kDxfMarker = L"VLT_AssocNetwork";

// The status of a filer call, reported and handed back when it failed.
Acad::ErrorStatus checked(AcDbDwgFiler& filer, Acad::ErrorStatus es) {
  if (es == Acad::eOk) es = filer.filerStatus();
  if (es != Acad::eOk) VLT_REPORT("errorStatus").addValue(static_cast<int>(es), "errorStatus");
  return es;
}

#define VLT_NET_CHECK(call)                                                                     \
  do {                                                                                          \
    if (const Acad::ErrorStatus vlt_net_es_ = checked(filer, (call)); vlt_net_es_ != Acad::eOk) \
      return vlt_net_es_;                                                                       \
  } while (false)

Acad::ErrorStatus writeDependencies(AcDbDwgFiler& filer, const Action::Dependencies& deps) {
  VLT_NET_CHECK(filer.writeInt32(static_cast<Adesk::Int32>(deps.size())));
  for (const DependencyPtr& dep : deps) {
    VLT_NET_CHECK(vlt::kit::writeDwgCountedBytes(filer, dep->isA()));
    VLT_NET_CHECK(vlt::property_tree::dwgOutValue(filer, dep->m_dependentOn));
    VLT_NET_CHECK(vlt::property_tree::dwgOut(filer, dep->properties()));
  }
  return Acad::eOk;
}

using AddDependency = DependencyPtr (Action::*)(DependencyPtr);

Acad::ErrorStatus readDependencies(AcDbDwgFiler& filer, const ActionPtr& action, AddDependency add) {
  Adesk::Int32 count = 0;
  VLT_NET_CHECK(filer.readInt32(&count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    std::string kind;
    VLT_NET_CHECK(vlt::kit::readDwgCountedBytes(filer, kind));
    boost::any node;
    VLT_NET_CHECK(vlt::property_tree::dwgInValue(filer, node));
    auto dep = std::make_shared<Dependency>(kind, action, node);
    VLT_NET_CHECK(vlt::property_tree::dwgIn(filer, dep->properties()));
    ((*action).*add)(dep);
  }
  return Acad::eOk;
}

}  // namespace

VLT_AssocNetwork::VLT_AssocNetwork() = default;
VLT_AssocNetwork::~VLT_AssocNetwork() = default;

void VLT_AssocNetwork::addModified(const boost::any& node) { m_modified.insert(node); }

void VLT_AssocNetwork::clearModified() {
  assertWriteEnabled();
  m_modified.clear();
}

bool VLT_AssocNetwork::_step() {
  assertWriteEnabled();
  const NodeSet changed = m_modified;
  m_modified.clear();
  VLT_ELEM_SHIELDED([&] { m_mgr.step(database(), changed); });
  return !m_modified.empty();
}

void VLT_AssocNetwork::modified(const AcDbObject* obj) {
  if (obj != nullptr) m_modified.insert(boost::any(obj->objectId()));
}

void VLT_AssocNetwork::erased(const AcDbObject* obj, Adesk::Boolean) {
  if (obj != nullptr) m_modified.insert(boost::any(obj->objectId()));
}

void VLT_AssocNetwork::copied(const AcDbObject*, const AcDbObject*) {}

void VLT_AssocNetwork::becomeEmpty() {
  m_mgr.topLevelNetwork.m_actions.clear();
  m_modified.clear();
}

Acad::ErrorStatus VLT_AssocNetwork::writeRecord(AcDbDwgFiler& filer) const {
  const Network::Actions& actions = m_mgr.topLevelNetwork.actions();
  VLT_NET_CHECK(filer.writeInt32(static_cast<Adesk::Int32>(actions.size())));
  for (const ActionPtr& action : actions) {
    VLT_NET_CHECK(vlt::kit::writeDwgCountedBytes(filer, action->isA()));
    VLT_NET_CHECK(writeDependencies(filer, action->m_readDependencies));
    VLT_NET_CHECK(writeDependencies(filer, action->m_writeDependencies));
    VLT_NET_CHECK(vlt::property_tree::dwgOut(filer, action->properties()));
    VLT_NET_CHECK(filer.writeInt32(static_cast<Adesk::Int32>(action->m_tags.size())));
    for (const std::string& tag : action->m_tags) VLT_NET_CHECK(vlt::kit::writeDwgCountedBytes(filer, tag));
  }
  VLT_NET_CHECK(filer.writeUInt32(static_cast<Adesk::UInt32>(m_modified.size())));
  for (const boost::any& node : m_modified) VLT_NET_CHECK(vlt::property_tree::dwgOutValue(filer, node));
  if (filer.filerType() == AcDb::kWblockCloneFiler) VLT_NET_CHECK(filer.writeHardPointerId(ownerId()));
  VLT_NET_CHECK(filer.writeUInt32(kMagic));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_AssocNetwork::readRecord(AcDbDwgFiler& filer, Adesk::UInt32) {
  becomeEmpty();
  Adesk::Int32 count = 0;
  VLT_NET_CHECK(filer.readInt32(&count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    std::string type;
    VLT_NET_CHECK(vlt::kit::readDwgCountedBytes(filer, type));
    const ActionPtr action = Action::factory().create(type);
    if (!action) {
      VLT_REPORT("action").addValue(type, "type");
      return Acad::eMakeMeProxy;
    }
    VLT_NET_CHECK(readDependencies(filer, action, &Action::add_read_dependency));
    VLT_NET_CHECK(readDependencies(filer, action, &Action::add_write_dependency));
    VLT_NET_CHECK(vlt::property_tree::dwgIn(filer, action->properties()));
    Adesk::Int32 tags = 0;
    VLT_NET_CHECK(filer.readInt32(&tags));
    action->m_tags.clear();
    for (Adesk::Int32 t = 0; t < tags; ++t) {
      std::string tag;
      VLT_NET_CHECK(vlt::kit::readDwgCountedBytes(filer, tag));
      action->m_tags.insert(tag);
    }
    m_mgr.topLevelNetwork.add(action);
  }
  Adesk::UInt32 modified = 0;
  VLT_NET_CHECK(filer.readUInt32(&modified));
  for (Adesk::UInt32 i = 0; i < modified; ++i) {
    boost::any node;
    VLT_NET_CHECK(vlt::property_tree::dwgInValue(filer, node));
    m_modified.insert(node);
  }
  if (filer.filerType() == AcDb::kWblockCloneFiler) {
    AcDbHardPointerId owner;
    VLT_NET_CHECK(filer.readHardPointerId(&owner));
  }
  Adesk::UInt32 magic = 0;
  VLT_NET_CHECK(filer.readUInt32(&magic));
  if (magic != kMagic) {
    VLT_ASSERT(magic == kMagic)(magic)(kMagic);
    return Acad::eMakeMeProxy;
  }
  return Acad::eOk;
}

namespace {

// The stored version: the notice, then whether it can be read.
bool versionReadable(Adesk::UInt32 version) {
  const int stored = version > static_cast<Adesk::UInt32>(INT_MAX) ? INT_MAX : static_cast<int>(version);
  vlt_warnOnNewVersion(stored, static_cast<int>(VLT_AssocNetwork::kVersion), CString(kAppName));
  return version <= VLT_AssocNetwork::kVersion;
}

}  // namespace

Acad::ErrorStatus VLT_AssocNetwork::dwgOutFields(AcDbDwgFiler* pFiler) const {
  assertReadEnabled();
  if (pFiler == nullptr) return Acad::eInvalidInput;
  AcDbDwgFiler& filer = *pFiler;
  VLT_NET_CHECK(filer.writeUInt32(kVersion));
  VLT_NET_CHECK(AcDbObject::dwgOutFields(pFiler));
  return writeRecord(filer);
}

Acad::ErrorStatus VLT_AssocNetwork::dwgInFields(AcDbDwgFiler* pFiler) {
  assertWriteEnabled();
  if (pFiler == nullptr) return Acad::eInvalidInput;
  AcDbDwgFiler& filer = *pFiler;
  Adesk::UInt32 version = 0;
  VLT_NET_CHECK(filer.readUInt32(&version));
  if (!versionReadable(version)) return Acad::eMakeMeProxy;
  VLT_NET_CHECK(AcDbObject::dwgInFields(pFiler));
  return readRecord(filer, version);
}

Acad::ErrorStatus VLT_AssocNetwork::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (filer == nullptr) return Acad::eInvalidInput;
  if (const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  return vlt::kit::writeHandDwgRecordDxf(*filer, kDxfMarker, kVersion,
                                         [this](AcDbDwgFiler& f) { return writeRecord(f); });
}

Acad::ErrorStatus VLT_AssocNetwork::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (filer == nullptr) return Acad::eInvalidInput;
  if (const Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
  return vlt::kit::readHandDwgRecordDxf(
      *filer, kDxfMarker, versionReadable, [this](AcDbDwgFiler& f, Adesk::UInt32 v) { return readRecord(f, v); },
      [this] { becomeEmpty(); });
}

}  // namespace vlt::assoc::arx
