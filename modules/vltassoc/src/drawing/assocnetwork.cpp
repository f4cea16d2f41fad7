// The network object: notifications, the evaluation step, the DWG record
// and its DXF form: the version (before the object's part), the actions
// with their dependencies, properties and tags, the modified set, the owner
// in a wblock clone's record and the end word; DXF holds the binary record.
#include "vltassoc/assocnetwork.h"

#include "drawing/recordhooks.h"
#include "report.h"

#include "db/dxffiler.h"
#include "mfc/cstring.h"
#include "vltbase/property_tree.h"
#include "vltbase/versionwarning.h"
#include "vltdocument/shield.h"
#include "vltbase/kithooks.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handbytes.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/wblockowner.h"

namespace vlt::assoc::arx {

// Drawings carry both the DXF name and the application name, and the host uses the latter to find
// the module that implements the class, so neither can change without cutting existing drawings
// off from it.
ACRX_DXF_DEFINE_MEMBERS(VLT_AssocNetwork, AcDbObject, 31, 7, 0, L"VLT_ASSOCNETWORK", L"VLT_ASSOC_DBX")

namespace {

constexpr const wchar_t* kAppName = L"VLT_ASSOC_DBX";
constexpr const wchar_t* kDxfMarker = L"VLT_AssocNetwork";

// The status of a filer call, reported and handed back when it failed.
Acad::ErrorStatus checked(AcDbDwgFiler& filer, Acad::ErrorStatus es) {
  // A call can return eOk on a filer that has already failed, so the filer's own status is asked
  // as well; an error from the call itself takes precedence.
  if (es == Acad::eOk) es = filer.filerStatus();
  if (es != Acad::eOk) VLT_REPORT("errorStatus").addValue(static_cast<int>(es), "errorStatus");
  return es;
}

// Leaves the enclosing function at the first failed call, so it needs a variable named filer in
// scope and an Acad::ErrorStatus return type. The do/while makes it one statement, which lets it
// stand as the body of a loop without braces.
#define VLT_NET_CHECK(call)                                                                     \
  do {                                                                                          \
    if (const Acad::ErrorStatus vlt_net_es_ = checked(filer, (call)); vlt_net_es_ != Acad::eOk) \
      return vlt_net_es_;                                                                       \
  } while (false)

// The layout is a count, then kind, node and properties for each dependency. readDependencies
// takes them in the same order, so the two must change together.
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

// The member pointer selects the list that receives the dependencies, so one reader serves both
// the read and the write side of an action.
Acad::ErrorStatus readDependencies(AcDbDwgFiler& filer, const ActionPtr& action, AddDependency add) {
  Adesk::Int32 count = 0;
  VLT_NET_CHECK(filer.readInt32(&count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    std::string kind;
    VLT_NET_CHECK(vlt::kit::readDwgCountedBytes(filer, kind));
    boost::any node;
    VLT_NET_CHECK(vlt::property_tree::dwgInValue(filer, node));
    // Whatever class wrote the entry, it comes back as a plain Dependency given the stored kind.
    // Its properties are read before it is added, so the action never receives a half-read one.
    auto dep = std::make_shared<Dependency>(kind, action, node);
    VLT_NET_CHECK(vlt::property_tree::dwgIn(filer, dep->properties()));
    ((*action).*add)(dep);
  }
  return Acad::eOk;
}

}  // namespace

VLT_AssocNetwork::VLT_AssocNetwork() = default;
VLT_AssocNetwork::~VLT_AssocNetwork() = default;

// Only records the node; nothing is evaluated until _step runs.
void VLT_AssocNetwork::addModified(const boost::any& node) { m_modified.insert(node); }

void VLT_AssocNetwork::clearModified() {
  assertWriteEnabled();
  m_modified.clear();
}

// Runs one round of evaluation and tells whether another is due. For example, with {A} pending, an
// action may write B; if B's notification arrives during the step, B is in the set afterwards and
// the result is true. A caller that wants the network settled has to repeat the call until it
// gives false.
bool VLT_AssocNetwork::_step() {
  assertWriteEnabled();
  const NodeSet changed = m_modified;
  // The set is copied and emptied before the step, because evaluation can add new changes to it;
  // clearing it afterwards would lose them.
  m_modified.clear();
  VLT_ELEM_SHIELDED([&] { m_mgr.step(database(), changed); });
  return !m_modified.empty();
}

void VLT_AssocNetwork::modified(const AcDbObject* obj) {
  if (obj != nullptr) m_modified.insert(boost::any(obj->objectId()));
}

// The flag is ignored, so erasing an object and bringing it back both count as a change.
void VLT_AssocNetwork::erased(const AcDbObject* obj, Adesk::Boolean) {
  if (obj != nullptr) m_modified.insert(boost::any(obj->objectId()));
}

void VLT_AssocNetwork::copied(const AcDbObject*, const AcDbObject*) {}

// Drops the pending changes together with the actions. ActionsRecord::read relies on this to start
// from nothing, as does a record that lacks this class's part.
void VLT_AssocNetwork::becomeEmpty() {
  m_mgr.topLevelNetwork.m_actions.clear();
  m_modified.clear();
}

namespace {

// The actions and the modified set report each failed call of theirs
// themselves (a failed dependency twice: where it failed and where the
// action's read ended); the record's own reports are the module's.

// A step's failure: the filer fails with it (unless it failed already).
bool failedWith(AcDbDwgFiler& filer, Acad::ErrorStatus es) {
  // True means that the step succeeded and reading may go on, despite the name. An error already
  // on the filer is kept; otherwise es is set there, which is how a refusal such as eMakeMeProxy,
  // found without any failing filer call, reaches the filer.
  if (es == Acad::eOk) return true;
  if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  return false;
}

}  // namespace

// The top-level network's actions, an action of an unknown type refused.
struct VLT_AssocNetwork::ActionsRecord {
  static Acad::ErrorStatus write(const VLT_AssocNetwork& n, AcDbDwgFiler& filer) {
    const Network::Actions& actions = n.m_mgr.topLevelNetwork.actions();
    VLT_NET_CHECK(filer.writeInt32(static_cast<Adesk::Int32>(actions.size())));
    // Each action is stored as type, read dependencies, write dependencies, properties and tags.
    // The type comes first because the reader must create the action before it can fill it.
    for (const ActionPtr& action : actions) {
      VLT_NET_CHECK(vlt::kit::writeDwgCountedBytes(filer, action->isA()));
      VLT_NET_CHECK(writeDependencies(filer, action->m_readDependencies));
      VLT_NET_CHECK(writeDependencies(filer, action->m_writeDependencies));
      VLT_NET_CHECK(vlt::property_tree::dwgOut(filer, action->properties()));
      VLT_NET_CHECK(filer.writeInt32(static_cast<Adesk::Int32>(action->m_tags.size())));
      for (const std::string& tag : action->m_tags) VLT_NET_CHECK(vlt::kit::writeDwgCountedBytes(filer, tag));
    }
    return Acad::eOk;
  }
  static Acad::ErrorStatus read(VLT_AssocNetwork& n, AcDbDwgFiler& filer) {
    // Reading replaces the content, so filing into a network already in use does not leave its old
    // actions beside the new ones.
    n.becomeEmpty();
    Adesk::Int32 count = 0;
    VLT_NET_CHECK(filer.readInt32(&count));
    for (Adesk::Int32 i = 0; i < count; ++i) {
      std::string type;
      VLT_NET_CHECK(vlt::kit::readDwgCountedBytes(filer, type));
      const ActionPtr action = Action::factory().create(type);
      if (!action) {
        VLT_REPORT("action").addValue(type, "type");
        // The data of an unknown action cannot be skipped, since its length is not stored. The
        // whole object is refused instead, and eMakeMeProxy asks the host to keep it as a proxy.
        return Acad::eMakeMeProxy;
      }
      VLT_NET_CHECK(readDependencies(filer, action, &Action::add_read_dependency));
      VLT_NET_CHECK(readDependencies(filer, action, &Action::add_write_dependency));
      VLT_NET_CHECK(vlt::property_tree::dwgIn(filer, action->properties()));
      Adesk::Int32 tags = 0;
      VLT_NET_CHECK(filer.readInt32(&tags));
      // The stored tags replace any that the action got when it was created.
      action->m_tags.clear();
      for (Adesk::Int32 t = 0; t < tags; ++t) {
        std::string tag;
        VLT_NET_CHECK(vlt::kit::readDwgCountedBytes(filer, tag));
        action->m_tags.insert(tag);
      }
      // The action joins the network only once it is completely read; a failure before this point
      // leaves it out.
      n.m_mgr.topLevelNetwork.add(action);
    }
    return Acad::eOk;
  }
  // The result is dropped because a write failure is passed on through the filer's status alone.
  void dwgOut(const VLT_AssocNetwork& n, AcDbDwgFiler& filer) const { failedWith(filer, write(n, filer)); }
  bool dwgIn(VLT_AssocNetwork& n, AcDbDwgFiler& filer, int) const { return failedWith(filer, read(n, filer)); }
};

// The nodes whose objects changed since the last step.
struct VLT_AssocNetwork::ModifiedRecord {
  // Saving the pending nodes lets changes not yet evaluated survive a save and take part in the
  // first step after reopening. The count is unsigned here, while the lists of actions,
  // dependencies and tags use Int32.
  static Acad::ErrorStatus write(const VLT_AssocNetwork& n, AcDbDwgFiler& filer) {
    VLT_NET_CHECK(filer.writeUInt32(static_cast<Adesk::UInt32>(n.m_modified.size())));
    for (const boost::any& node : n.m_modified) VLT_NET_CHECK(vlt::property_tree::dwgOutValue(filer, node));
    return Acad::eOk;
  }
  // Adds to the set without clearing it, and relies on ActionsRecord::read having emptied it just
  // before.
  static Acad::ErrorStatus read(VLT_AssocNetwork& n, AcDbDwgFiler& filer) {
    Adesk::UInt32 modified = 0;
    VLT_NET_CHECK(filer.readUInt32(&modified));
    for (Adesk::UInt32 i = 0; i < modified; ++i) {
      boost::any node;
      VLT_NET_CHECK(vlt::property_tree::dwgInValue(filer, node));
      n.m_modified.insert(node);
    }
    return Acad::eOk;
  }
  void dwgOut(const VLT_AssocNetwork& n, AcDbDwgFiler& filer) const { failedWith(filer, write(n, filer)); }
  bool dwgIn(VLT_AssocNetwork& n, AcDbDwgFiler& filer, int) const { return failedWith(filer, read(n, filer)); }
};

void VLT_AssocNetwork::describe(vlt::kit::Record<VLT_AssocNetwork>& r) {
  using vlt::kit::Item;
  // A record without this class's subclass data is no error: it gives an empty network and eOk.
  r.subclass(kDxfMarker)
      .version(Item::UInt32, static_cast<int>(kVersion), {90, Item::Int32})
      .versionAt(vlt::kit::VersionAt::BeforeBase)
      .warnsBeforeRefusing()
      .warnAs(kAppName)
      .dxfForm(vlt::kit::DxfForm::DwgRecord)
      .missingSubclass(Acad::eOk, [](VLT_AssocNetwork& n) { n.becomeEmpty(); })
      .markerlessFileAsMissing()
      .reportsFailedHead()
      .reports(vlt::assoc::recordReports());
  // The order of these items is the order in the record. The actions must stay ahead of the
  // modified set, because reading them empties that set.
  r.custom(L"actions", ActionsRecord{}).reportsItself();
  r.custom(L"modified", ModifiedRecord{}).reportsItself();
  // A wblock clone's record holds the owner before the end word.
  r.custom(L"wblock owner", vlt::kit::WblockCloneOwner<VLT_AssocNetwork>{});
  // The end word is compared on reading, so a reader that has lost its place in the
  // variable-length lists is likely to be noticed here.
  r.endWord(vlt::kit::EndWord{kMagic, Item::UInt32, vlt::kit::EndCheck::Compare}.reported({"magic == kMagic"}));
}

VLT_KIT_DEFINE_FILERS(VLT_AssocNetwork, AcDbObject);

}  // namespace vlt::assoc::arx
