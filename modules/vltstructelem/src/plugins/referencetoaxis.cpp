/*
 * Keeps a map from names to references, each with an axis id, a value, labels and a placement
 * matrix, and stores it in a versioned record. describe registers two steps in stream order: the
 * references, then the end word. The first step goes through writeReferences and readReferences,
 * which hand the items of a reference to the part described by ReferenceData::describe. The public
 * accessors check read or write access before they touch the map, while the record functions work
 * on it directly.
 */
#include "vltstructelem/plugins/referencetoaxis.h"

#include "core/textcodec.h"
#include "db/fieldlisting.h"
#include "vltmodulekit/fields.h"

template class vlt::elem::DescribedPlugin<vlt::Plugin_ReferenceToAxis>;

namespace vlt {
namespace {

using Reference = Plugin_ReferenceToAxis::ReferenceData;

// The placement matrix: sixteen doubles through the item stream.
struct MatrixStep {
  void itemOut(const Reference& r, vlt::kit::ItemWriter& out) const { out.write(r.matrix); }
  // Returns true whatever the read gave; readReferences tests the stream status after the items,
  // and that is where a short matrix is noticed.
  bool itemIn(Reference& r, vlt::kit::ItemReader& in, int) const {
    in.read(r.matrix);
    return true;
  }
};

// The end word: written, read and not compared.
struct UncheckedEndWord {
  void itemOut(const Plugin_ReferenceToAxis&, vlt::kit::ItemWriter& out) const {
    out.write(Plugin_ReferenceToAxis::kMagic);
  }
  bool itemIn(Plugin_ReferenceToAxis&, vlt::kit::ItemReader& in, int) const {
    unsigned int word = 0;
    in.read(word);
    return true;
  }
};

}  // namespace

void Plugin_ReferenceToAxis::ReferenceData::describe(vlt::kit::Fields<ReferenceData>& f) {
  using vlt::kit::Item;
  // The only soft pointer of a reference, and the one readReferences counts on when it tests the
  // stored count.
  f.field(L"axis", &ReferenceData::axisId, Item::SoftPointer);
  f.field(L"value", &ReferenceData::value, Item::Double);
  f.field(L"label", &ReferenceData::label, Item::String);
  f.custom(L"matrix", MatrixStep{});
  f.field(L"kind", &ReferenceData::kind, Item::Int32);
  f.field(L"label 2", &ReferenceData::label2, Item::String);
  f.field(L"flag", &ReferenceData::flag, Item::Bool);
}

Plugin_ReferenceToAxis::Plugin_ReferenceToAxis() = default;

Plugin_ReferenceToAxis::~Plugin_ReferenceToAxis() = default;

vlt::elem::ElementBase::PluginPtr Plugin_ReferenceToAxis::createPlugin() {
  return std::make_shared<Plugin_ReferenceToAxis>();
}

const std::string& Plugin_ReferenceToAxis::static_pluginId() {
  static const std::string id = "referencetoaxis.1";
  return id;
}

const std::string& Plugin_ReferenceToAxis::pluginId() const { return static_pluginId(); }

const Plugin_ReferenceToAxis::References& Plugin_ReferenceToAxis::get() const {
  assertReadEnabled();
  return m_references;
}

// Returns a copy, or none for an unknown name. Changing the copy leaves the map alone until it is
// passed to set.
boost::optional<Plugin_ReferenceToAxis::ReferenceData> Plugin_ReferenceToAxis::get(const std::string& name) const {
  assertReadEnabled();
  const auto it = m_references.find(name);
  if (it == m_references.end()) return boost::none;
  return it->second;
}

void Plugin_ReferenceToAxis::set(const std::string& name, const ReferenceData& data) {
  assertWriteEnabled();
  // Adds a new name or overwrites the data already held under it.
  m_references[name] = data;
}

bool Plugin_ReferenceToAxis::empty() const {
  assertReadEnabled();
  return m_references.empty();
}

void Plugin_ReferenceToAxis::onWorldDraw(vlt::AcadWorldDraw&, vlt::System&) {}

// The references in name order after their count. Every reference holds an
// axis id, so a count beyond the soft pointers stored beside the record is a
// damaged record.
void Plugin_ReferenceToAxis::writeReferences(const Plugin_ReferenceToAxis& p, vlt::kit::ItemWriter& out) {
  out.write(static_cast<unsigned int>(p.m_references.size()));
  for (const auto& [name, data] : p.m_references) {
    out.write(name);
    vlt::kit::partOf<ReferenceData>().writeItems(data, out);
  }
}

bool Plugin_ReferenceToAxis::readReferences(Plugin_ReferenceToAxis& p, vlt::kit::ItemReader& in, int version) {
  // Cleared before anything can fail, so a failed read leaves no reference from the earlier state.
  p.m_references.clear();
  unsigned int count = 0;
  in.read(count);
  // Tested before the loop so that a damaged count can't drive it: with a count of 3 and two soft
  // pointers left, the read fails with an empty map.
  if (in.status() != Acad::eOk || count > in.idsLeft(vlt::kit::Item::SoftPointer)) return false;
  for (unsigned int i = 0; i < count; ++i) {
    std::string name;
    in.read(name);
    ReferenceData data;
    // A reference enters the map only after its items have been read; the ones stored before a
    // failure stay there.
    if (!vlt::kit::partOf<ReferenceData>().readItems(data, in, version) || in.status() != Acad::eOk) return false;
    // A repeated name keeps the last data, so the map can end up smaller than the count.
    p.m_references[name] = std::move(data);
  }
  return true;
}

// Each reference's axis for the audit, named by the reference (a null one
// is no reference).
void Plugin_ReferenceToAxis::auditReferences(Plugin_ReferenceToAxis& p, std::vector<vlt::host::FieldReference>& out,
                                             const std::wstring& name) {
  for (auto& [refName, data] : p.m_references) {
    vlt::kit::partOf<ReferenceData>().referencesOf(data, out, name + L" " + vlt::host::utf8ToWide(refName));
  }
}

void Plugin_ReferenceToAxis::describe(vlt::kit::PluginRecord<Plugin_ReferenceToAxis>& r) {
  struct References {
    void itemOut(const Plugin_ReferenceToAxis& p, vlt::kit::ItemWriter& out) const { writeReferences(p, out); }
    bool itemIn(Plugin_ReferenceToAxis& p, vlt::kit::ItemReader& in, int version) const {
      return readReferences(p, in, version);
    }
    void references(Plugin_ReferenceToAxis& p, std::vector<vlt::host::FieldReference>& out,
                    const std::wstring& name) const {
      auditReferences(p, out, name);
    }
  };
  r.version(kVersion).appName(L"VOZODUR.AVA");
  r.custom(L"references", References{});
  // Stays last, since reading follows the order in which the steps are written.
  r.custom(L"end marker", UncheckedEndWord{});
}

}  // namespace vlt
