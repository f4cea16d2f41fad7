// The action network's model: flags and uids in the property tree,
// dependencies, node equality, the network, the factory and the registries,
// and the module's load-time registrations.
#include "assocfixture.h"

#include "entry/registrations.h"
#include "vltassoc/network.h"
#include "vltassoc/registries.h"
#include "vltassoc/stockactions.h"

#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <string>

namespace vlt::assoc::test {
namespace {

using NetworkModel = AssocTest;

TEST_F(NetworkModel, NewActionHasNoFlagsUidOrProperties) {
  const auto a = journal("a");
  EXPECT_FALSE(a->dirty());
  EXPECT_FALSE(a->erased());
  EXPECT_EQ(a->uid(), "");
  EXPECT_TRUE(a->properties().empty());
  EXPECT_TRUE(a->m_text.empty());
  EXPECT_TRUE(a->m_tags.empty());
}

TEST_F(NetworkModel, ClearedFlagsLeaveNoKeyBehind) {
  const auto a = journal("a");
  a->dirty(true);
  a->erase(true);
  EXPECT_TRUE(a->dirty());
  EXPECT_TRUE(a->erased());
  // Flags are stored as keys of the property tree, so the count shows whether a second set
  // replaced the entry or added another one.
  EXPECT_EQ(a->properties().count("dirty"), 1u);
  a->dirty(true);
  EXPECT_EQ(a->properties().count("dirty"), 1u) << "put replaces";
  a->dirty(false);
  a->erase(false);
  // Clearing removes the key instead of storing false, which brings the tree back to the state of
  // a new action.
  EXPECT_EQ(a->properties().count("dirty"), 0u);
  EXPECT_EQ(a->properties().count("erased"), 0u);
  EXPECT_FALSE(a->dirty());
}

TEST_F(NetworkModel, UidsAreFreshVersionFourIdsThatReplaceTheOldOne) {
  const auto a = journal("a");
  a->assign_uid();
  const std::string first = a->uid();
  a->assign_uid();
  const std::string second = a->uid();
  // The third group must start with the version digit 4 and the fourth with 8, 9, a or b, the
  // variant bits of a random uid. Upper case letters would not match.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(first, form)) << first;
  EXPECT_TRUE(std::regex_match(second, form)) << second;
  EXPECT_NE(first, second);
  // Two assignments leave one key: the second uid took the place of the first.
  EXPECT_EQ(a->properties().count("uid"), 1u);
}

TEST_F(NetworkModel, DependenciesAreFoundAndRemovedByNode) {
  const AcDbObjectId x = addLine(), y = addLine(20);
  const auto a = journal("a");
  reads(a, x);
  // The same node is read twice on purpose: a single removal has to take both entries, after which
  // a second removal finds nothing and returns false.
  reads(a, x);
  writes(a, y);
  EXPECT_TRUE(a->is_read_dependency(boost::any(x)));
  EXPECT_FALSE(a->is_read_dependency(boost::any(y))) << "only written";
  EXPECT_TRUE(a->remove_read_dependency_to(boost::any(x)));
  EXPECT_TRUE(a->m_readDependencies.empty()) << "both went";
  EXPECT_FALSE(a->remove_read_dependency_to(boost::any(x)));
  EXPECT_TRUE(a->remove_write_dependency_to(boost::any(y)));
  EXPECT_TRUE(a->m_writeDependencies.empty());
}

TEST_F(NetworkModel, DependencyKnowsItsKindOwnerAndNode) {
  const AcDbObjectId x = addLine();
  auto a = journal("a");
  // The kind is a free string here: a dependency can be made without a function registered for it,
  // since the registry matters once update() runs.
  const DependencyPtr d = a->add_read_dependency(new Dependency("SomeKind", a, boost::any(x)));
  EXPECT_EQ(d->isA(), "SomeKind");
  EXPECT_EQ(d->owner(), a);
  EXPECT_TRUE(d->properties().empty());
  EXPECT_EQ(WriteDependency::create(a, boost::any(x))->isA(), "WriteDependency");
  EXPECT_EQ(arx::DependsOnModifedObject::create(a, boost::any(x))->isA(), "DependsOnModifedObject");
  EXPECT_EQ(arx::DependsOnErasedObject::create(a, boost::any(x))->isA(), "DependsOnErasedObject");
  // This drops the last owning pointer to the action, while d is still held by the test. If the
  // dependency owned its action, the two would keep each other alive and owner() would not be
  // null.
  a.reset();
  EXPECT_EQ(d->owner(), nullptr) << "the dependency only observes its owner";
}

TEST_F(NetworkModel, NodeEquality) {
  const AcDbObjectId x = addLine(), y = addLine(20);
  EXPECT_TRUE(boost::any() == boost::any());
  EXPECT_FALSE(boost::any() == boost::any(x));
  EXPECT_FALSE(boost::any(x) == boost::any());
  EXPECT_TRUE(boost::any(x) == boost::any(x));
  EXPECT_FALSE(boost::any(x) == boost::any(y));
  EXPECT_FALSE(boost::any(x) == boost::any(1)) << "types differ";
  // Checked before the next comparison, so that the single report counted below can come from
  // nothing but the two doubles. Empty values, ids and differing types compare silently.
  EXPECT_TRUE(asserts.empty());
  EXPECT_FALSE(boost::any(1.5) == boost::any(1.5)) << "other types never match";
  EXPECT_EQ(asserts.count("false"), 1u);
}

TEST_F(NetworkModel, NodesOfDifferentTypesAreKeptApart) {
  // The values 1 and true would be equal after conversion, so three members show that the type
  // takes part in the ordering.
  NodeSet nodes{boost::any(addLine()), boost::any(1), boost::any(true)};
  EXPECT_EQ(nodes.size(), 3u);
}

TEST_F(NetworkModel, UpdateWithoutFunctionIsFalseAfterTwoReports) {
  const auto a = journal("a");
  Dependency d("NoSuchKind", a, boost::any(addLine()));
  EvalContext ctx;
  // The first report is for the kind that is not in the registry, the second for the function that
  // is therefore empty. The update then gives false and does not throw.
  EXPECT_FALSE(d.update(ctx));
  EXPECT_EQ(asserts.count("impl != m_reg.end()"), 1u);
  EXPECT_EQ(asserts.count("update_fn"), 1u);
}

TEST_F(NetworkModel, RegistriesKeepTheFirstFunction) {
  auto& reg = DependencyImplRegistry::instance();
  // The registry is shared by the whole process, so the kind has to be removed again before the
  // test ends.
  reg.add("TestKind", [](EvalContext&, Dependency&) { return true; });
  reg.add("TestKind", [](EvalContext&, Dependency&) { return false; });
  EXPECT_EQ(asserts.count("r.second == true"), 1u);
  EvalContext ctx;
  // No owner and an empty node are enough, as the registered function looks at neither.
  Dependency d("TestKind", std::weak_ptr<Action>(), boost::any());
  EXPECT_TRUE(d.update(ctx));
  reg.remove("TestKind");
  EXPECT_EQ(reg.m_reg.count("TestKind"), 0u);

  auto& evals = ActionImplRegistry::instance();
  // Tells which function ran: 1 for the first one added, 2 for the one that should have been
  // refused.
  int which = 0;
  evals.add(JournalAction::desc(), [&](EvalContext&, Action&) { which = 1; });
  evals.add(JournalAction::desc(), [&](EvalContext&, Action&) { which = 2; });
  // Both registries report with the same condition text, so this count includes the report from
  // the dependency registry above.
  EXPECT_EQ(asserts.count("r.second == true"), 2u);
  ASSERT_NE(asserts.last().findValue(L"id"), nullptr);
  EXPECT_EQ(*asserts.last().findValue(L"id"), L"JournalAction");
  // The base evaluateBody runs the registered function.
  struct Plain : JournalAction {
    using JournalAction::JournalAction;
    // Calls the base directly, so that the lookup in ActionImplRegistry is what gets tested and
    // not a body of JournalAction.
    void evaluateBody(EvalContext& c) override { Action::evaluateBody(c); }
  } plain("p", nullptr);
  plain.evaluateBody(ctx);
  EXPECT_EQ(which, 1);
  // The stored function refers to the local variable which, so it must not stay registered after
  // this test. The next call then finds no function and reports that.
  evals.remove(JournalAction::desc());
  plain.evaluateBody(ctx);
  EXPECT_EQ(asserts.count("evaluate_fn"), 1u);
}

TEST_F(NetworkModel, NetworkEvaluatesItsDirtyMembersInListOrder) {
  Network net;
  const auto a = journal("a"), b = journal("b"), c = journal("c");
  net.add(a);
  net.add(b);
  net.add(c);
  // Flagged in the order c, a, yet the journal reads a, c: the position in the network decides,
  // not the time of flagging. The clean b is passed over.
  c->dirty(true);
  a->dirty(true);
  EvalContext ctx;
  net.evaluate(ctx);
  EXPECT_EQ(journalLines, (std::vector<std::string>{"a", "c"}));
  EXPECT_TRUE(a->dirty()) << "evaluate leaves the flag";
  EXPECT_EQ(net.isA(), "Network");
  EXPECT_FALSE(net.empty());
}

TEST_F(NetworkModel, FactoryCreatesByTypeNameAndReplacesSilently) {
  auto& factory = Action::factory();
  EXPECT_EQ(factory.create("NoSuchAction"), nullptr);
  factory.add("TestAction", [] { return new arx::EraseDependentObject(); });
  // Unlike the two registries, the factory lets the later entry win and reports nothing, so the
  // name now makes a Network.
  factory.add("TestAction", [] { return new Network(); });
  const ActionPtr made = factory.create("TestAction");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), "Network");
  // An empty function is accepted when added; the failure comes at create(), when it is called.
  factory.add("Empty", {});
  EXPECT_THROW(factory.create("Empty"), std::bad_function_call);
  factory.remove("TestAction");
  factory.remove("Empty");
  EXPECT_TRUE(asserts.empty());
}

TEST_F(NetworkModel, LoadingRegistersTheStockTypesAndKindsInOrderAndReleasingRemovesThem) {
  // This is the order of registration, with factory types and dependency kinds mixed. The two
  // lists below split the same seven names by the container that holds them.
  EXPECT_EQ(moduleRegistrationNames(),
            (std::vector<std::string>{"Network", "WriteDependency", "EraseDependentObject", "DependsOnModifedObject",
                                      "DependsOnErasedObject", "Action_ExtractSubCurve", "Action_RelativeXform"}));
  const std::vector<std::string> actions{"Network", "EraseDependentObject", "Action_ExtractSubCurve",
                                         "Action_RelativeXform"};
  const std::vector<std::string> kinds{"WriteDependency", "DependsOnModifedObject", "DependsOnErasedObject"};
  // Run before the registrations are undone and again after they are remade, to show that the
  // round trip restores them.
  auto present = [&] {
    for (const auto& a : actions) EXPECT_TRUE(Action::factory().contains(a)) << a;
    for (const auto& k : kinds) EXPECT_EQ(DependencyImplRegistry::instance().m_reg.count(k), 1u) << k;
  };
  present();
  EXPECT_EQ(Action::factory().create("Action_RelativeXform")->isA(), "Action_RelativeXform");
  EXPECT_EQ(WriteDependency::ID, "WriteDependency");
  EXPECT_EQ(arx::DependsOnModifedObject::ID, "DependsOnModifedObject");
  EXPECT_EQ(arx::DependsOnErasedObject::ID, "DependsOnErasedObject");

  undoModuleRegistrations();
  for (const auto& a : actions) EXPECT_FALSE(Action::factory().contains(a)) << a;
  for (const auto& k : kinds) EXPECT_EQ(DependencyImplRegistry::instance().m_reg.count(k), 0u) << k;
  // The containers are shared by the whole process, so tests that run later depend on the
  // registrations being back.
  makeModuleRegistrations();
  present();
  EXPECT_TRUE(asserts.empty());
}

// Stands in for a registered function and says when its container drops it.
struct DropTracer {
  std::string name;
  // Storing a tracer in a function object destroys temporaries on the way. Those must stay silent,
  // so the flag, shared by all tracers, goes up once the containers are filled.
  static inline bool armed = false;
  DropTracer(std::string n) : name(std::move(n)) {}
  DropTracer(const DropTracer&) = default;
  ~DropTracer() {
    if (!armed) return;
    const std::string text = name + " ";
    // Writes straight to standard error, which the death test matches. During process exit this
    // needs no stream object that might already be destroyed.
    [[maybe_unused]] const auto written = ::write(2, text.data(), text.size());
  }
  // With both call operators the one type fits the factory's creators as well as the registry's
  // update functions.
  Action* operator()() const { return nullptr; }
  bool operator()(EvalContext&, Dependency&) const { return true; }
};

// The library is released when the process ends (the host keeps module
// libraries mapped until then): its registrations go in reverse order, the
// factory's and the registry's entries interleaved as they were made.
TEST(ModuleRelease, ReleasingTheLibraryUndoesTheRegistrationsInReverseOrder) {
  // In this style the child process runs the test binary afresh, so the load-time registrations
  // are made anew there before the block below is run.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The entries already exist under these names and merely have their functions swapped for
  // tracers. std::exit then runs the static destructors, and the output must be the registration
  // order read backwards: Network went in first, so it is dropped last. The anchors rule out extra
  // or repeated drops.
  EXPECT_EXIT(
      {
        for (const char* a : {"Network", "EraseDependentObject", "Action_ExtractSubCurve", "Action_RelativeXform"})
          Action::factory().m_creators[a] = DropTracer(a);
        for (const char* k : {"WriteDependency", "DependsOnModifedObject", "DependsOnErasedObject"})
          DependencyImplRegistry::instance().m_reg[k] = DropTracer(k);
        DropTracer::armed = true;
        std::exit(0);
      },
      ::testing::ExitedWithCode(0),
      "^Action_RelativeXform Action_ExtractSubCurve DependsOnErasedObject DependsOnModifedObject "
      "EraseDependentObject WriteDependency Network $");
}

}  // namespace
}  // namespace vlt::assoc::test
