// The objects the reactor's graph links, for the host's audit, and the
// reactor's own check that each link's source carries it.
#include "vltassoc/assocobjectreactor.h"

#include "db/dbaudit.h"
#include "db/fieldlisting.h"

#include <string>
#include <utility>

namespace vlt {
namespace {

using Link = std::pair<AcDbObjectId, AcDbObjectId>;

// Copies the links out first, so that callers can remove links from the graph while they walk the
// list.
std::vector<Link> linksOf(const AssocGraph& graph) {
  std::vector<Link> links;
  graph.visit_edges([&links](const AcDbObjectId& from, const AcDbObjectId& to, const AssocGraph::edge_data&) {
    links.emplace_back(from, to);
  });
  return links;
}

}  // namespace

void VLT_AssocObjectReactor::references(std::vector<vlt::host::FieldReference>& out) {
  int n = 0;
  for (const Link& link : linksOf(refGraph())) {
    const std::wstring name = L"link " + std::to_wstring(++n);
    for (const auto& [end, id] : {std::pair{L" source", link.first}, std::pair{L" dependent", link.second}}) {
      vlt::host::FieldReference r;
      r.field = name + end;
      r.id = id;
      // The setter ignores the new id and removes the whole link, whichever end it was called for.
      // When it is called for both ends, has_link() lets the second call pass after the first has
      // removed the link.
      r.set = [this, link](const AcDbObjectId&) {
        if (refGraph().has_link(link.first, link.second)) refGraph().remove_link(link.first, link.second);
      };
      out.push_back(std::move(r));
    }
  }
}

// Dependents are not checked: the reactor is expected among the reactors of a link's source alone.
Acad::ErrorStatus VLT_AssocObjectReactor::audit(AcDbAuditInfo* info) {
  const Acad::ErrorStatus es = AcDbObject::audit(info);
  if (es != Acad::eOk || info->auditPass() != AcDbAuditInfo::PASS1) return es;
  // Without write access nothing is removed, even if the host asked for repairs.
  const bool fix = info->fixErrors() && isWriteEnabled();
  int n = 0;
  for (const Link& link : linksOf(refGraph())) {
    // Counted before the skips, so the number agrees with the one references() gives the same
    // link.
    ++n;
    const AcDbObjectId& source = link.first;
    // A source that names nothing, or the reactor itself, the host reports.
    if (source.isNull() || !source.isValid() || source == objectId()) continue;
    AcDbObject* object = nullptr;
    // Erased sources are opened too and must carry the reactor like live ones.
    if (acdbOpenAcDbObject(object, source, AcDb::kForRead, true) != Acad::eOk || object == nullptr) continue;
    const bool carries = object->hasPersistentReactor(objectId());
    object->close();
    if (carries) continue;
    ACHAR handle[32] = {};
    source.handle().getIntoAsciiBuffer(handle);
    const std::wstring field = L"link " + std::to_wstring(n) + L" source";
    const std::wstring value = std::wstring(L"handle ") + handle + L", without the reactor among its reactors";
    info->errorsFound(1);
    info->printError(field.c_str(), value.c_str(), L"the source of a link of the graph", fix ? L"removed" : L"kept");
    if (fix) {
      assertWriteEnabled();
      refGraph().remove_link(link.first, link.second);
      info->errorsFixed(1);
    }
  }
  return Acad::eOk;
}

}  // namespace vlt
