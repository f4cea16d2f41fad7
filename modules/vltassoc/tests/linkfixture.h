/*
 * Gives tests link actions that log the calls made on them, together with helpers that sort
 * drawing lines by id, put links on an AssocGraph and read the priorities back. A test keeps the
 * pointer from link(), passes a copy to addLink() and later reads the log through its own pointer.
 * Evaluations are logged in the link itself, while unlinks go to a vector that the test supplies.
 * Making the two types by name goes through the process-wide action registry, so a
 * RegisteredTestLinks has to be alive at that moment.
 */
#pragma once
// Link actions of the tests: a type registered as "test.link" that records
// its evaluations and unlinks, and graphs built link by link.
#include "graph/graphaccess.h"
#include "vltassoc/assocgraph.h"

#include "core/acstring.h"
#include "db/binarydwgfiler.h"
#include "db/dbents.h"
#include "db/testing/drawings.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace vlt::test {

using Link = std::tuple<AcDbObjectId, AcDbObjectId>;

class TestLink : public AssocAction {
 public:
  explicit TestLink(int priority = 5, std::string name = {}) {
    setPriority(priority);
    setName(std::move(name));
  }
  std::string isA() const override { return "test.link"; }
  void evaluate(const AcDbObjectId& from, const AcDbObjectId& to) override { evaluated.emplace_back(from, to); }
  // Without a vector set, unlinking leaves no trace.
  void unlink(const AcDbObjectId& from, const AcDbObjectId& to) override {
    if (unlinks != nullptr) unlinks->emplace_back(from, to);
  }

  std::vector<Link> evaluated;
  // Not owned: the vector must outlive the link. Because it lies outside the link, the record can
  // still be read once the link is destroyed.
  std::vector<Link>* unlinks = nullptr;
};

// A type whose record holds one more word after the base record.
class CountingLink : public TestLink {
 public:
  using TestLink::TestLink;
  std::string isA() const override { return "test.counting"; }
  // The base values come first, so these three follow them in this order.
  void getDisplayPropertyValues(std::deque<std::pair<std::string, std::string>>& values) const override {
    AssocAction::getDisplayPropertyValues(values);
    values.emplace_back("@header", "Counting <b>");
    values.emplace_back("count", std::to_string(count));
    values.emplace_back("@bogus", "x");
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    const Acad::ErrorStatus es = AssocAction::dwgOutFields(filer);
    // The count follows a successfully written base record; dwgInFields has to read in the same
    // order.
    return es != Acad::eOk ? es : filer->writeInt32(count);
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = AssocAction::dwgInFields(filer);
    // A failed base read returns early and leaves count as it was.
    return es != Acad::eOk ? es : filer->readInt32(&count);
  }
  Adesk::Int32 count = 0;
};

// n lines of the drawing, their ids in ascending order.
inline std::vector<AcDbObjectId> sortedLines(AcDbDatabase& db, int n) {
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < n; ++i) {
    ids.push_back(vlt::host::testing::addEntity(db, new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0))));
  }
  // After sorting, index i need not be the line drawn at x = i.
  std::sort(ids.begin(), ids.end());
  return ids;
}

inline std::shared_ptr<TestLink> link(int priority = 5, std::string name = {}) {
  return std::make_shared<TestLink>(priority, std::move(name));
}

inline void addLink(AssocGraph& g, const AcDbObjectId& from, const AcDbObjectId& to,
                    std::shared_ptr<AssocAction> action) {
  AssocGraphAccess::add_link_action(g, from, to, std::move(action));
}

// The edge gets default data, so this helper puts no action on it.
inline void addEmptyLink(AssocGraph& g, const AcDbObjectId& from, const AcDbObjectId& to) {
  AssocGraphAccess::add_edge(g, from, to, AssocGraph::edge_data());
}

inline std::vector<int> priorities(const AssocGraph& g, const AcDbObjectId& from, const AcDbObjectId& to) {
  std::vector<int> out;
  const auto [b, e] = g.get_link_actions(from, to);
  // The order is the graph's own; nothing is sorted here, which lets a test check it.
  for (auto it = b; it != e; ++it) out.push_back((*it)->getPriority());
  return out;
}

// Registers the test types while it lives.
struct RegisteredTestLinks {
  RegisteredTestLinks() {
    // The names must equal what isA() returns for the type made.
    AssocActionRegistry::instance().add("test.link", [] { return new TestLink(); });
    AssocActionRegistry::instance().add("test.counting", [] { return new CountingLink(); });
  }
  ~RegisteredTestLinks() {
    AssocActionRegistry::instance().remove("test.link");
    AssocActionRegistry::instance().remove("test.counting");
  }
};

}  // namespace vlt::test
