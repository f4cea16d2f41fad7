#include "rx/rx.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class Shape : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(Shape);
  int value = 0;
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override {
    const Shape* src = Shape::cast(other);
    if (src == nullptr) return Acad::eInvalidInput;
    value = src->value;
    return Acad::eOk;
  }
};

class Circle : public Shape {
 public:
  ACRX_DECLARE_MEMBERS(Circle);
};

class Stranger : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(Stranger);
};

class Probe : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(Probe);
};

}  // namespace

ACRX_CONS_DEFINE_MEMBERS(Shape, AcRxObject)
ACRX_DXF_DEFINE_MEMBERS(Circle, Shape, 31, 7, 75, L"TEST_CIRCLE", L"TEST_APP")
ACRX_NO_CONS_DEFINE_MEMBERS(Stranger, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(Probe, AcRxObject)

namespace {

// Registers the test classes and removes them again, so that every test
// starts from the host's own classes.
class RxClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Shape::rxInit();
    Circle::rxInit();
    Stranger::rxInit();
    Probe::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    for (const wchar_t* name : {L"Probe", L"Stranger", L"Circle", L"Shape", L"LateChild",
                                L"LateParent", L"Twice", L"LateGrandchild", L"LoopA", L"LoopB",
                                L"Bystander"})
      if (AcRxClass* cls = vlt::host::findClass(name)) deleteAcRxClass(cls);
  }
};

TEST(RxRootTest, HostClassesExistAtStart) {
  ASSERT_NE(AcRxObject::desc(), nullptr);
  EXPECT_STREQ(AcRxObject::desc()->name(), L"AcRxObject");
  EXPECT_EQ(AcRxObject::desc()->myParent(), nullptr);
  EXPECT_EQ(AcRxClass::desc()->myParent(), AcRxObject::desc());
  EXPECT_EQ(AcRxDictionary::desc()->myParent(), AcRxObject::desc());

  AcRxDictionary* classes = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_CLASS_DICTIONARY));
  ASSERT_NE(classes, nullptr);
  EXPECT_EQ(classes, acrxClassDictionary);
  EXPECT_EQ(classes->at(L"AcRxClass"), AcRxClass::desc());
  EXPECT_EQ(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY), acrxServiceDictionary);
  // A descriptor is itself a run-time object of class AcRxClass.
  EXPECT_EQ(AcRxObject::desc()->isA(), AcRxClass::desc());
}

TEST_F(RxClassTest, RegisteredClassKeepsItsFieldsAndTree) {
  AcRxClass* circle = Circle::desc();
  ASSERT_NE(circle, nullptr);
  EXPECT_STREQ(circle->name(), L"Circle");
  EXPECT_STREQ(circle->dxfName(), L"TEST_CIRCLE");
  EXPECT_STREQ(circle->appName(), L"TEST_APP");
  EXPECT_EQ(circle->dwgVersion(), 31);
  EXPECT_EQ(circle->maintenanceVersion(), 7);
  EXPECT_EQ(circle->proxyFlags(), 75);
  EXPECT_EQ(circle->myParent(), Shape::desc());
  EXPECT_TRUE(circle->isDerivedFrom(AcRxObject::desc()));
  EXPECT_TRUE(circle->isDerivedFrom(circle));
  EXPECT_FALSE(Shape::desc()->isDerivedFrom(circle));
  EXPECT_FALSE(circle->isDerivedFrom(nullptr));
  EXPECT_EQ(Stranger::desc()->dxfName(), nullptr);
  EXPECT_EQ(Stranger::desc()->create(), nullptr);
  EXPECT_EQ(acrxClassDictionary->at(L"circle"), nullptr) << "names are case-sensitive";
}

TEST_F(RxClassTest, CastIsAAndCreate) {
  std::unique_ptr<AcRxObject> made(Circle::desc()->create());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), Circle::desc());
  EXPECT_TRUE(made->isKindOf(Shape::desc()));
  EXPECT_TRUE(made->isKindOf(AcRxObject::desc()));
  EXPECT_FALSE(made->isKindOf(Stranger::desc()));
  EXPECT_EQ(Circle::cast(made.get()), made.get());
  EXPECT_EQ(Shape::cast(made.get()), made.get());
  EXPECT_EQ(Stranger::cast(made.get()), nullptr);
  EXPECT_EQ(Circle::cast(nullptr), nullptr);

  Shape shape;
  EXPECT_EQ(Circle::cast(&shape), nullptr) << "a base object is not a derived one";

  Circle original;
  original.value = 42;
  std::unique_ptr<AcRxObject> copy(original.clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->isA(), Circle::desc());
  EXPECT_EQ(Circle::cast(copy.get())->value, 42);
  Stranger stranger;
  EXPECT_EQ(stranger.clone(), nullptr) << "no pseudo-constructor";
}

TEST_F(RxClassTest, SecondRegistrationSameDescriptorIsNoOpOtherIsClassMismatch) {
  AcRxClass* first = Circle::desc();
  const auto entries = acrxClassDictionary->numEntries();
  Circle::rxInit();
  EXPECT_EQ(Circle::desc(), first);
  EXPECT_EQ(acrxClassDictionary->numEntries(), entries);

  // The module's descriptor points at another class than the one registered
  // under its name.
  Circle::gpDesc = Stranger::desc();
  try {
    Circle::rxInit();
    ADD_FAILURE() << "no abort";
  } catch (const vlt::host::AbortError& e) {
    EXPECT_EQ(e.message(), L"Class mismatch");
    EXPECT_STREQ(e.what(), "Class mismatch");
  }
  Circle::gpDesc = first;
  EXPECT_EQ(acrxClassDictionary->at(L"Circle"), first);

  // Creating a class under a name that is taken is the same mismatch.
  EXPECT_THROW(newAcRxClass(L"Circle", L"AcRxObject"), vlt::host::AbortError);
  EXPECT_EQ(acrxClassDictionary->at(L"Circle"), first);
}

TEST_F(RxClassTest, DescLooksUpLazilyUntilRegistered) {
  deleteAcRxClass(Probe::desc());
  EXPECT_EQ(Probe::gpDesc, nullptr) << "deleting clears the descriptor";
  EXPECT_EQ(Probe::desc(), nullptr);
  AcRxClass* other = newAcRxClass(L"Probe", L"AcRxObject");
  EXPECT_EQ(Probe::desc(), other) << "found by name once registered";
}

TEST_F(RxClassTest, ParentRegisteredLaterIsJoinedByBuild) {
  AcRxClass* child = newAcRxClass(L"LateChild", L"LateParent", 31, 7);
  EXPECT_EQ(child->myParent(), nullptr);
  EXPECT_STREQ(child->parentName(), L"LateParent");
  AcRxClass* parent = newAcRxClass(L"LateParent", L"AcRxObject");
  EXPECT_EQ(child->myParent(), nullptr);
  acrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), parent);
  EXPECT_TRUE(child->isDerivedFrom(AcRxObject::desc()));

  // A deleted parent leaves the child without parent until it comes back.
  deleteAcRxClass(parent);
  EXPECT_EQ(child->myParent(), nullptr);
  EXPECT_EQ(acrxClassDictionary->at(L"LateParent"), nullptr);
  AcRxClass* again = newAcRxClass(L"LateParent", L"AcRxObject");
  acrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), again);
}

// A chain registered from its last class up waits through the builds
// made in between, and one build joins it once its top is there. Two
// classes naming each other are never joined into a loop.
TEST_F(RxClassTest, WaitingClassesAreJoinedOnceTheirParentsCome) {
  AcRxClass* grandchild = newAcRxClass(L"LateGrandchild", L"LateChild");
  acrxBuildClassHierarchy();
  AcRxClass* child = newAcRxClass(L"LateChild", L"LateParent");
  acrxBuildClassHierarchy();
  EXPECT_EQ(grandchild->myParent(), child);
  EXPECT_EQ(child->myParent(), nullptr);
  newAcRxClass(L"Bystander", L"AcRxObject");
  acrxBuildClassHierarchy();
  AcRxClass* parent = newAcRxClass(L"LateParent", L"AcRxObject");
  acrxBuildClassHierarchy();
  EXPECT_EQ(child->myParent(), parent);
  EXPECT_TRUE(grandchild->isDerivedFrom(AcRxObject::desc()));

  AcRxClass* a = newAcRxClass(L"LoopA", L"LoopB");
  AcRxClass* b = newAcRxClass(L"LoopB", L"LoopA");
  acrxBuildClassHierarchy();
  acrxBuildClassHierarchy();
  EXPECT_NE(a->myParent() == nullptr, b->myParent() == nullptr) << "one of them is joined to the other";
  EXPECT_FALSE(a->isDerivedFrom(b) && b->isDerivedFrom(a));
}

TEST_F(RxClassTest, ProtocolExtensionsAreFoundThroughTheClassTree) {
  Stranger onShape;
  Stranger onCircle;
  AcRxClass* pe = Probe::desc();
  EXPECT_EQ(Shape::desc()->addX(pe, &onShape), nullptr);

  Circle circle;
  EXPECT_EQ(circle.queryX(pe), &onShape) << "inherited from the base class";
  EXPECT_EQ(circle.x(pe), &onShape);
  EXPECT_EQ(Circle::desc()->getX(pe), nullptr) << "getX looks at the class only";
  EXPECT_EQ(circle.queryX(Stranger::desc()), nullptr);
  EXPECT_EQ(circle.queryX(nullptr), nullptr);

  EXPECT_EQ(Circle::desc()->addX(pe, &onCircle), nullptr);
  EXPECT_EQ(circle.queryX(pe), &onCircle) << "the nearest class wins";
  Shape shape;
  EXPECT_EQ(shape.queryX(pe), &onShape);

  EXPECT_EQ(Circle::desc()->delX(pe), &onCircle);
  EXPECT_EQ(Circle::desc()->delX(pe), nullptr) << "nothing attached any more";
  EXPECT_EQ(circle.queryX(pe), &onShape);
  EXPECT_EQ(Shape::desc()->addX(pe, &onCircle), &onShape) << "replacing returns the old one";

  // A deleted protocol class leaves no extension behind.
  deleteAcRxClass(pe);
  EXPECT_EQ(Shape::desc()->getX(pe), nullptr);
}

TEST(RxDictionaryTest, EntriesIdsAndIterators) {
  AcRxDictionary dict;
  Probe a, b, c;
  Adesk::UInt32 idB = 0;
  EXPECT_EQ(dict.atPut(L"b", &a), nullptr);
  EXPECT_EQ(dict.atPut(L"b", &b, idB), &a) << "replacing returns the previous object";
  EXPECT_EQ(dict.atPut(L"a", &c), nullptr);
  EXPECT_EQ(dict.numEntries(), 2u);
  EXPECT_TRUE(dict.has(L"a"));
  EXPECT_FALSE(dict.has(L"A"));
  EXPECT_FALSE(dict.has(static_cast<const ACHAR*>(nullptr)));
  EXPECT_EQ(dict.at(idB), &b);
  EXPECT_STREQ(dict.keyAt(idB), L"b");
  EXPECT_EQ(dict.idAt(L"b"), idB);

  std::unique_ptr<AcRxDictionaryIterator> sorted(dict.newIterator());
  std::wstring keys;
  for (; !sorted->done(); sorted->next()) keys += sorted->key();
  EXPECT_EQ(keys, L"ab");
  std::unique_ptr<AcRxDictionaryIterator> collated(dict.newIterator(AcRx::kDictCollated));
  keys.clear();
  for (; !collated->done(); collated->next()) {
    keys += collated->key();
    dict.remove(collated->key());  // the walk is a snapshot
  }
  EXPECT_EQ(keys, L"ba");
  EXPECT_EQ(dict.numEntries(), 0u);
  EXPECT_EQ(dict.at(idB), nullptr);
  EXPECT_EQ(dict.remove(L"b"), nullptr);

  dict.atPut(L"x", &a);
  EXPECT_TRUE(dict.resetKey(L"x", L"y"));
  EXPECT_EQ(dict.at(L"y"), &a);
  EXPECT_FALSE(dict.resetKey(L"x", L"z"));
}

TEST(RxAbortTest, FormatsTheMessage) {
  try {
    acrx_abort(L"Class %s of %d", L"Circle", 3);
  } catch (const vlt::host::AbortError& e) {
    EXPECT_EQ(e.message(), L"Class Circle of 3");
    return;
  }
  ADD_FAILURE() << "no abort";
}

}  // namespace
