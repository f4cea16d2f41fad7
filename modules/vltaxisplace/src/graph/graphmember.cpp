// The association graph member plug-in: the graphs its element was linked
// to, filed as soft pointers so that copies and renumbering carry them.
#include "vltaxisplace/graphmember.h"

#include "vltmodulekit/fields.h"

template class vlt::elem::DescribedPlugin<vlt::Plugin_AssocGraphMember>;

namespace vlt {

struct Plugin_AssocGraphMember::Filing {
  using G = Plugin_AssocGraphMember;

  static void write(const G& p, vlt::kit::ItemWriter& out) {
    out.write(static_cast<unsigned int>(p.m_graphs.size()));
    for (const AcDbObjectId& id : p.m_graphs) out.write(AcDbSoftPointerId(id));
  }

  // Every graph is a soft pointer: a count beyond those stored beside the
  // record is a damaged record.
  static bool read(G& p, vlt::kit::ItemReader& in) {
    p.m_graphs.clear();
    unsigned int count = 0;
    in.read(count);
    if (in.status() != Acad::eOk || count > in.idsLeft(vlt::kit::Item::SoftPointer)) return false;
    for (unsigned int i = 0; i < count; ++i) {
      AcDbSoftPointerId id;
      in.read(id);
      if (in.status() != Acad::eOk) return false;
      p.m_graphs.insert(id);
    }
    return true;
  }

  static void references(G& p, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) {
    // The set orders by id: a mended id goes in as a new entry.
    for (const AcDbObjectId& id : p.m_graphs) {
      vlt::host::FieldReference r;
      r.field = name;
      r.id = id;
      r.set = [&p, old = id](const AcDbObjectId& now) {
        p.m_graphs.erase(old);
        if (!now.isNull()) p.m_graphs.insert(now);
      };
      out.push_back(std::move(r));
    }
  }
};

Plugin_AssocGraphMember::Plugin_AssocGraphMember() = default;
Plugin_AssocGraphMember::~Plugin_AssocGraphMember() = default;

vlt::elem::ElementBase::PluginPtr Plugin_AssocGraphMember::createPlugin() {
  return std::make_shared<Plugin_AssocGraphMember>();
}

const std::string& Plugin_AssocGraphMember::static_pluginId() {
  static const std::string id = "vlt.assoc_graph_member.1";
  return id;
}

const std::string& Plugin_AssocGraphMember::pluginId() const { return static_pluginId(); }

void Plugin_AssocGraphMember::linkAssocGraph(const AcDbObjectId& graphId) {
  assertWriteEnabled();
  m_graphs.insert(graphId);
}

const std::set<AcDbObjectId>& Plugin_AssocGraphMember::linkedGraphs() const {
  assertReadEnabled();
  return m_graphs;
}

void Plugin_AssocGraphMember::onGetGrips(vlt::GripManager&) const { assertReadEnabled(); }

void Plugin_AssocGraphMember::onErase(bool) {}

void Plugin_AssocGraphMember::describe(vlt::kit::PluginRecord<Plugin_AssocGraphMember>& r) {
  struct Graphs {
    using G = Plugin_AssocGraphMember;
    void itemOut(const G& p, vlt::kit::ItemWriter& out) const { Filing::write(p, out); }
    bool itemIn(G& p, vlt::kit::ItemReader& in, int) const { return Filing::read(p, in); }
    void references(G& p, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
      Filing::references(p, out, name);
    }
    std::wstring text(const G& p) const { return std::to_wstring(p.m_graphs.size()); }
  };
  r.version(kVersion).endWord(kMagic).appName(L"VLT_TRASAL");
  r.custom(L"linked graphs", Graphs{});
}

}  // namespace vlt
