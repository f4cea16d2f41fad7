// Casts to the views and additions answered from an object's registered
// class: each answers as dynamic_cast does, and an object of one of the
// leaf classes is answered without walking the type hierarchy.
#include "views/viewfixture.h"

#include "classes/leafcast.h"

#include "db/dbents.h"

#include <functional>
#include <memory>
#include <vector>

namespace vlt::rebar::testing {
namespace {

class LeafCast : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    VLT_CRcThread::rxInit();
    acrxBuildClassHierarchy();
  }
};

// The answer of the cast and of dynamic_cast to T for `object`.
template <class T>
void expectSameAnswer(const AcDbObject* object, const char* target) {
  SCOPED_TRACE(target);
  EXPECT_EQ(leafCast<T>(object), dynamic_cast<const T*>(object));
  auto* writable = const_cast<AcDbObject*>(object);
  EXPECT_EQ(leafCast<T>(writable), dynamic_cast<T*>(writable));
}

TEST_F(LeafCast, EachObjectIsAnsweredAsDynamicCastAnswersIt) {
  struct Case {
    const char* what;
    std::unique_ptr<AcDbObject> object;
    bool leaf;  // of one of the leaf classes (its own or a derived class without one)
  };
  std::vector<Case> cases;
  cases.push_back({"bar-mark view", std::make_unique<VLT_CRcBMView>(), true});
  cases.push_back({"set of bars", std::make_unique<VLT_CRcSoBView>(), true});
  cases.push_back({"set list", std::make_unique<VLT_CRcSLView>(), true});
  cases.push_back({"single bar", std::make_unique<VLT_CRcSBView>(), true});
  cases.push_back({"coupling", std::make_unique<VLT_CRcCoupling>(), true});
  cases.push_back({"thread", std::make_unique<VLT_CRcThread>(), true});
  cases.push_back({"nut", std::make_unique<VLT_CRcNut>(), true});
  cases.push_back({"bending", std::make_unique<VLT_CRcBending>(), true});
  cases.push_back({"set of bars of its own class", std::make_unique<TestSetOfBars>(), false});
  cases.push_back({"single bar of its own class", std::make_unique<TestSingleBar>(), false});
  cases.push_back({"view of its own class", std::make_unique<TestView>(), false});
  cases.push_back({"laying of its own class", std::make_unique<TestLaying>(), false});
  cases.push_back({"host line", std::make_unique<AcDbLine>(), false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = leafCastsByHierarchy;
    expectSameAnswer<VLT_CRcBMView>(c.object.get(), "bar-mark view");
    expectSameAnswer<VLT_CRcSoBView>(c.object.get(), "set of bars");
    expectSameAnswer<VLT_CRcSLView>(c.object.get(), "set list");
    expectSameAnswer<VLT_CRcSBView>(c.object.get(), "single bar");
    expectSameAnswer<VLT_CRcCoupling>(c.object.get(), "coupling");
    expectSameAnswer<VLT_CRcThread>(c.object.get(), "thread");
    expectSameAnswer<VLT_CRcNut>(c.object.get(), "nut");
    expectSameAnswer<VLT_CRcBending>(c.object.get(), "bending");
    const std::size_t walked = leafCastsByHierarchy - before;
    // A leaf object's sixteen casts are answered from its class.
    EXPECT_EQ(walked, c.leaf ? 0u : 16u);
    // The cast of a view to a laying, from a leaf's class too.
    if (const auto* view = dynamic_cast<const VLT_CViewObject*>(c.object.get())) {
      const std::size_t beforeLaying = leafCastsByHierarchy;
      EXPECT_EQ(layingCast(view), dynamic_cast<const VLT_CLayingBase*>(view)) << "laying";
      EXPECT_EQ(leafCastsByHierarchy - beforeLaying, c.leaf ? 0u : 1u);
    }
  }
  EXPECT_EQ(leafCast<VLT_CRcBMView>(static_cast<const AcDbObject*>(nullptr)), nullptr);
  EXPECT_EQ(layingCast(nullptr), nullptr);
}

}  // namespace
}  // namespace vlt::rebar::testing
