// The three prestressing actions: their type names, creation through the
// factory and directly, and evaluation with and without a body registered
// under the type name.
#include "fixture.h"

#include "vltassoc/registries.h"
#include "vltprestress/actions/actions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vlt::pt::test {
namespace {

// The cases share the table kKinds, so a new action type needs one more row there and no new test.
class Actions : public PrestressTest {};

// One row per action type. desc and create are function pointers, so a loop can compare the type
// name by address and build a fresh action for each row.
struct Kind {
  const char* name;
  const std::string& (*desc)();
  vlt::assoc::Action* (*create)();
};

// A function pointer must match its type exactly, so this wrapper turns whatever pointer A::create
// gives into the base Action*, and the three types fit one table column.
template <class A>
vlt::assoc::Action* make() {
  return A::create();
}

const Kind kKinds[] = {
    {"Action_DuctRelativeToAxis", &Action_DuctRelativeToAxis::desc, &make<Action_DuctRelativeToAxis>},
    {"Action_TendonRelativeToDuct", &Action_TendonRelativeToDuct::desc, &make<Action_TendonRelativeToDuct>},
    {"AssocAction_CloneDuct", &AssocAction_CloneDuct::desc, &make<AssocAction_CloneDuct>},
};

TEST_F(Actions, TypeNamesAndCreation) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.desc(), k.name);
    // Equal addresses mean that desc hands out one lasting string, not a copy per call; the isA
    // checks below compare addresses and rest on this.
    EXPECT_EQ(&k.desc(), &k.desc()) << "the same string every time";
    // The shared pointer takes over the raw pointer from create, so the action is freed at the end
    // of each round.
    const std::shared_ptr<vlt::assoc::Action> a(k.create());
    EXPECT_EQ(&a->isA(), &k.desc());
    EXPECT_TRUE(a->m_readDependencies.empty());
    EXPECT_TRUE(a->m_writeDependencies.empty());
    EXPECT_TRUE(a->m_tags.empty());
    EXPECT_FALSE(a->erased());
    const auto byName = vlt::assoc::Action::factory().create(k.name);
    ASSERT_TRUE(byName);
    EXPECT_EQ(&byName->isA(), &k.desc());
  }
}

TEST_F(Actions, EvaluationRunsTheRegisteredBody) {
  struct Ctx : vlt::assoc::EvalContext {};
  Ctx ctx;
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.name);
    const std::shared_ptr<vlt::assoc::Action> a(k.create());
    // Reports add up in the fixture, so they are cleared for each kind; otherwise the second kind
    // would count 2.
    asserts.clear();
    a->dirty(true);
    a->evaluate(ctx);
    // Without a registered body a dirty action reports once and stays dirty, so the evaluation is
    // not taken as done.
    EXPECT_EQ(asserts.count("evaluate_fn"), 1u);
    EXPECT_TRUE(a->dirty());

    std::vector<vlt::assoc::Action*> called;
    // The body holds ctx and called by reference and called lives for one round only, so it has to
    // be removed from the registry before the round ends.
    vlt::assoc::ActionImplRegistry::instance().add(k.name, [&](vlt::assoc::EvalContext& c, vlt::assoc::Action& act) {
      EXPECT_EQ(&c, &ctx);
      called.push_back(&act);
    });
    a->dirty(false);
    a->evaluate(ctx);
    EXPECT_TRUE(called.empty()) << "not dirty: nothing";
    a->dirty(true);
    a->evaluate(ctx);
    vlt::assoc::ActionImplRegistry::instance().remove(k.name);
    // Exactly one entry: the evaluation while not dirty added none, and the dirty one passed the
    // very action it was called on.
    EXPECT_EQ(called, std::vector<vlt::assoc::Action*>{a.get()});
  }
}

}  // namespace
}  // namespace vlt::pt::test
