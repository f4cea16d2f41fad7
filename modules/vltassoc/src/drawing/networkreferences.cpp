// The objects the network names, for the host's audit, and the network's
// own check of its nodes.
#include "vltassoc/assocnetwork.h"

#include "db/dbaudit.h"
#include "db/fieldlisting.h"

#include <string>

namespace vlt::assoc::arx {
namespace {

// The id a value holds; false for a value of another kind.
bool idOf(const boost::any& value, AcDbObjectId& id) {
  // The pointer form of any_cast matches the exact type and gives null otherwise, so the soft
  // pointer needs its own test although it converts to a plain id.
  if (const auto* plain = boost::any_cast<AcDbObjectId>(&value)) {
    id = *plain;
    return true;
  }
  if (const auto* soft = boost::any_cast<AcDbSoftPointerId>(&value)) {
    id = *soft;
    return true;
  }
  return false;
}

// The same kind of value holding `id`.
boost::any withId(const boost::any& value, const AcDbObjectId& id) {
  // Keeping the kind matters because readers ask for it exactly: a soft pointer put where a plain
  // id was would make any_cast<AcDbObjectId> fail.
  if (boost::any_cast<AcDbSoftPointerId>(&value) != nullptr) return boost::any(AcDbSoftPointerId(id));
  return boost::any(id);
}

vlt::host::FieldReference referenceTo(std::wstring field, const AcDbObjectId& id,
                                      std::function<void(const AcDbObjectId&)> set) {
  vlt::host::FieldReference r;
  r.field = std::move(field);
  r.id = id;
  r.set = std::move(set);
  return r;
}

std::wstring wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// The ids the values of a property tree hold, named by their keys' path.
void treeReferences(PropertyTree& tree, const std::wstring& name, std::vector<vlt::host::FieldReference>& out,
                    int depth = 0) {
  if (depth > 1000) return;
  for (auto& [key, child] : tree) {
    const std::wstring path = name + L"/" + wide(key);
    AcDbObjectId id;
    if (idOf(child.data(), id)) {
      // The setter writes through this pointer, so it may run only while the tree still holds the
      // child.
      boost::any* value = &child.data();
      out.push_back(referenceTo(path, id, [value](const AcDbObjectId& to) { *value = withId(*value, to); }));
    }
    treeReferences(child, path, out, depth + 1);
  }
}

}  // namespace

// Numbers start at 1 and count the entries that hold no id as well, so a name gives the position
// in the list: if only the second read dependency of the first action holds an id, it is "action 1
// read dependency 2".
void VLT_AssocNetwork::nodeReferences(std::vector<vlt::host::FieldReference>& out) {
  int a = 0;
  for (const ActionPtr& action : m_mgr.topLevelNetwork.actions()) {
    ++a;
    auto dependencies = [&](Action::Dependencies& deps, const wchar_t* kind) {
      int d = 0;
      for (const DependencyPtr& dep : deps) {
        ++d;
        AcDbObjectId id;
        if (!idOf(dep->m_dependentOn, id)) continue;
        out.push_back(referenceTo(L"action " + std::to_wstring(a) + L" " + kind + L" dependency " + std::to_wstring(d),
                                  id, [dep](const AcDbObjectId& to) { dep->m_dependentOn = withId(dep->m_dependentOn, to); }));
      }
    };
    dependencies(action->m_readDependencies, L"read");
    dependencies(action->m_writeDependencies, L"write");
  }
  int m = 0;
  for (const boost::any& node : m_modified) {
    ++m;
    AcDbObjectId id;
    if (!idOf(node, id)) continue;
    // A set's element cannot be altered in place, so the old node is erased and the new one
    // inserted, or none for a null id. The setter holds its own copy of the node because the erase
    // destroys the original, and it must not run while m_modified is being walked.
    out.push_back(referenceTo(L"modified node " + std::to_wstring(m), id, [this, node](const AcDbObjectId& to) {
      m_modified.erase(node);
      if (!to.isNull()) m_modified.insert(withId(node, to));
    }));
  }
}

void VLT_AssocNetwork::references(std::vector<vlt::host::FieldReference>& out) {
  nodeReferences(out);
  int a = 0;
  for (const ActionPtr& action : m_mgr.topLevelNetwork.actions()) {
    const std::wstring name = L"action " + std::to_wstring(++a);
    treeReferences(action->properties(), name + L" properties", out);
    // This count runs through both lists, unlike the one in nodeReferences: with two read
    // dependencies the first write dependency is number 3.
    int d = 0;
    for (Action::Dependencies* deps : {&action->m_readDependencies, &action->m_writeDependencies}) {
      for (const DependencyPtr& dep : *deps) treeReferences(dep->properties(), name + L" dependency " + std::to_wstring(++d), out);
    }
  }
}

Acad::ErrorStatus VLT_AssocNetwork::audit(AcDbAuditInfo* info) {
  const Acad::ErrorStatus es = AcDbObject::audit(info);
  if (es != Acad::eOk || info->auditPass() != AcDbAuditInfo::PASS1) return es;
  // A repair needs both the host's request and the network open for write; otherwise the error is
  // printed as kept.
  const bool fix = info->fixErrors() && isWriteEnabled();
  std::vector<vlt::host::FieldReference> refs;
  nodeReferences(refs);
  for (vlt::host::FieldReference& ref : refs) {
    // A node that names nothing, or the network itself, the host reports.
    if (ref.id.isNull() || !ref.id.isValid() || ref.id == objectId()) continue;
    AcDbObject* node = nullptr;
    // The last argument admits erased objects, so an erased node is checked like a live one.
    if (acdbOpenAcDbObject(node, ref.id, AcDb::kForRead, true) != Acad::eOk || node == nullptr) continue;
    const bool listed = node->hasPersistentReactor(objectId());
    node->close();
    if (listed) continue;
    ACHAR handle[32] = {};
    ref.id.handle().getIntoAsciiBuffer(handle);
    const std::wstring value = std::wstring(L"handle ") + handle + L", without the network among its reactors";
    info->errorsFound(1);
    info->printError(ref.field.c_str(), value.c_str(), L"a node of the network", fix ? L"nulled" : L"kept");
    if (fix) {
      assertWriteEnabled();
      // A dependency stays in its action's list with a null id, which the cleanup in Manager::step
      // asks the action to drop; a modified node leaves the set.
      ref.set(AcDbObjectId::kNull);
      info->errorsFixed(1);
    }
  }
  return Acad::eOk;
}

}  // namespace vlt::assoc::arx
