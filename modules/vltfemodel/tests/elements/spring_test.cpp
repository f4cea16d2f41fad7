// The spring element: node references with the nodes' connected lists,
// normal modes and the extension's calls, resetting, erase and unerase,
// copying (and the host's copy and wblock without the extension), the coil
// for one and two nodes with its arrow and number, grips and grip moves.
#include "fixture.h"

#include "db/dbgrip.h"
#include "display/display.h"
#include "display/scene.h"
#include "elements/springquadextensions.h"
#include "vltbase/transactionmanager.h"

#include <algorithm>

namespace vlt::fe::test::spring_test {
namespace {

// Holds the undo flag for one block: the constructor sets it, the destructor puts it back to
// nullptr. The destructor does not restore an earlier value, so an inner scope ending would also
// end the undo state of an outer one. Keep the checks outside the block when they should see
// normal behaviour.
struct UndoScope {
  UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO"); }
  ~UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr); }
};

using S = VLT_CPLFESpring;
using vlt::display::Kind;
using vlt::display::Primitive;

class SpringTest : public FeTest {
 protected:
  // Adds the spring to the database before it sets the nodes, because the nodes' lists store the
  // spring's id and that id exists only after the add. The store, when given, is set first. The
  // second node is set even when it is null: a fresh spring starts as two-node, and setting null
  // is what turns it into a one-node spring.
  AcDbObjectId addSpring(AcDbObjectId first, AcDbObjectId second = AcDbObjectId::kNull,
                         AcDbObjectId store = AcDbObjectId::kNull) {
    auto* s = new S();
    if (!store.isNull()) s->setNodDatabaseId(store, L"DIZID");
    const AcDbObjectId id = add(s);
    if (!first.isNull()) s->setFirstNodeId(first);
    s->setSecondNodeId(second);
    s->close();
    return id;
  }
  // Reads a node's list through a temporary that ends with the statement, so the node is not kept
  // open while a test goes on to change the spring.
  std::set<AcDbObjectId> connected(AcDbObjectId node) { return open<VLT_CPLNode>(node)->getConMembersCopy(); }
  // Builds a new display for each call, so the result holds the primitives of this one draw and
  // two results can be compared by size. The vector is returned by value and outlives the display.
  std::vector<Primitive> drawn(AcDbObjectId id) {
    vlt::display::Display display(db);
    auto s = open<S>(id);
    display.draw(s.object(), id);
    return display.scene().primitives();
  }
};

// Works on a spring on the stack that is in no database, so the values come from the constructor
// alone and not from nodes or a store.
TEST_F(SpringTest, StartsWithTheDefaults) {
  S s;
  EXPECT_EQ(s.getType(), VLT_FE::Spring::kTwoNodes);
  EXPECT_EQ(s.getNormalMode(), VLT_FE::kAutomatic);
  EXPECT_EQ(s.getStiffness(), 1000.0);
  EXPECT_EQ(s.getNormalAdbCS(), AcGeVector3d(0, 0, 1));
  EXPECT_EQ(s.getStartPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(s.getEndPoint(), AcGePoint3d(0, 0, 1));
  EXPECT_EQ(s.getDataSource(), 2);
  for (double exponent : {s.getDampingExpp(), s.getDampingExpq(), s.getDampingExpm()}) EXPECT_EQ(exponent, 1.0);
  for (double zero : {s.getTransverseStiffness(), s.getTorsionalStiffness(), s.getPrestress(), s.getReferenceArea(),
                      s.getSlip(), s.getMaxTensionForce(), s.getYieldingLoad(), s.getFrictionCross(),
                      s.getCohesionCross(), s.getDilatancyFactor(), s.getVerticalStressFactor(),
                      s.getDampingConstant(), s.getDampingShear(), s.getDampingMoment()})
    EXPECT_EQ(zero, 0.0);
  EXPECT_EQ(s.getMaterial(), 0);
  EXPECT_FALSE(s.isNonlinear());
  EXPECT_FALSE(s.getDampingEnabled());
  EXPECT_TRUE(s.getFirstNodeId().isNull());
  EXPECT_TRUE(s.getSecondNodeId().isNull());
  // Values are stored unchecked; the unit normal is made unit length.
  s.setStiffness(-5.0);
  // The vector has length 5, so (0, 3, 4) is stored as (0, 0.6, 0.8). The check below uses
  // isEqualTo with its tolerance because the division need not give exact doubles.
  s.setNormalAdbCS(AcGeVector3d(0, 3, 4));
  EXPECT_EQ(s.getStiffness(), -5.0);
  EXPECT_TRUE(s.getNormalAdbCS().isEqualTo(AcGeVector3d(0, 0.6, 0.8)));
  {
    UndoScope undo;
    s.setStiffness(7.0);
    // Outside undo, setting a null second node would make this a one-node spring. The type check
    // after the block therefore shows that the whole setter was skipped, not just the storing of
    // the id.
    s.setSecondNodeId(AcDbObjectId::kNull);
  }
  EXPECT_EQ(s.getStiffness(), -5.0) << "setters keep still during undo";
  EXPECT_EQ(s.getType(), VLT_FE::Spring::kTwoNodes);
}

// Follows one spring id through the lists of three nodes. A setter has two effects to keep in
// step: the id leaves the old node's list and enters the new one's, and the cached start or end
// point takes the position of the new node.
TEST_F(SpringTest, NodeReferencesMoveBetweenTheNodesLists) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  const AcDbObjectId c = addNode(AcGePoint3d(3, 3, 0));
  const AcDbObjectId id = addSpring(a, b);
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
  EXPECT_EQ(connected(b), std::set<AcDbObjectId>{id});
  EXPECT_EQ(open<S>(id)->getType(), VLT_FE::Spring::kTwoNodes);
  EXPECT_EQ(open<S>(id)->getStartPoint(), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(open<S>(id)->getEndPoint(), AcGePoint3d(2, 0, 0));
  // Moves the first reference from a to c: a's list becomes empty, c's holds the spring, and the
  // start point goes from (1, 0, 0) to (3, 3, 0).
  open<S>(id, AcDb::kForWrite)->setFirstNodeId(c);
  EXPECT_TRUE(connected(a).empty());
  EXPECT_EQ(connected(c), std::set<AcDbObjectId>{id});
  EXPECT_EQ(open<S>(id)->getStartPoint(), AcGePoint3d(3, 3, 0));
  open<S>(id, AcDb::kForWrite)->setSecondNodeId(AcDbObjectId::kNull);
  EXPECT_TRUE(connected(b).empty());
  EXPECT_EQ(open<S>(id)->getType(), VLT_FE::Spring::kOneNode);
  EXPECT_EQ(open<S>(id)->getEndPoint(), AcGePoint3d(3, 3, 0)) << "the end point is the start point";
  // Replacing a node needs the extension.
  open<S>(id, AcDb::kForWrite)->replaceReferencesToNode(c, a);
  // The call above had no extension registered, so it left the reference at c without any error to
  // show for it.
  EXPECT_EQ(open<S>(id)->getFirstNodeId(), c);
  {
    // The inner block limits the extension to this one call. It is unregistered at the closing
    // brace, before the checks that follow.
    SpringExtension extension;
    open<S>(id, AcDb::kForWrite)->replaceReferencesToNode(c, a);
  }
  EXPECT_EQ(open<S>(id)->getFirstNodeId(), a);
  EXPECT_TRUE(connected(c).empty());
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
}

// Counts the updateNormal calls step by step, since the extension here logs and computes nothing.
// The spring stays open for write throughout, and the extension is registered before the first
// setter so that no call is missed.
TEST_F(SpringTest, TheExtensionUpdatesTheNormalForEveryModeButManual) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  SpringExtension extension;
  const AcDbObjectId id = add(new S());
  auto s = open<S>(id, AcDb::kForWrite);
  s->setFirstNodeId(a);
  EXPECT_TRUE(extension.calls.empty()) << "automatic mode without a second node";
  s->setSecondNodeId(b);
  EXPECT_EQ(extension.calls.size(), 1u);
  // Sets the same node again. The count still rises from 1 to 2, so the update does not depend on
  // the id having changed.
  s->setFirstNodeId(a);
  EXPECT_EQ(extension.calls.size(), 2u) << "a second node";
  s->setNormalMode(VLT_FE::kManual);
  EXPECT_EQ(extension.calls.size(), 2u);
  // Five modes give five more calls, 2 + 5 = 7. Going to manual just before added none, which is
  // why the count starts from 2 here.
  for (auto mode : {VLT_FE::kAutomatic, VLT_FE::kGlobalX, VLT_FE::kGlobalY, VLT_FE::kGlobalZ, VLT_FE::kGravity})
    s->setNormalMode(mode);
  EXPECT_EQ(extension.calls.size(), 7u);
  s->setSecondNodeId(AcDbObjectId::kNull);
  s->setNormalMode(VLT_FE::kGlobalX);
  // Dropping the second node and changing the mode may log calls of their own, so the log is
  // emptied to count just the two setters below.
  extension.calls.clear();
  s->setFirstNodeId(a);
  s->setNormalAdbCS(AcGeVector3d(1, 0, 0));
  // Compares the whole log, so the two setters together must leave exactly one entry. This is the
  // counterpart of the first check: again there is no second node, but now the mode is global X.
  EXPECT_EQ(extension.calls, std::vector<std::string>{"updateNormal"}) << "a mode other than automatic";
}

// Erasing takes the spring out of the nodes' lists but keeps its own references. Those kept ids
// are what lets onUnerase put it back into the same lists without being told the nodes.
TEST_F(SpringTest, EraseLeavesTheNodesAndKeepsTheValues) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  const AcDbObjectId id = addSpring(a, b);
  open<S>(id, AcDb::kForWrite)->setStiffness(3.0);
  EXPECT_TRUE(open<S>(id, AcDb::kForWrite)->onErase());
  EXPECT_TRUE(connected(a).empty());
  EXPECT_TRUE(connected(b).empty());
  EXPECT_EQ(open<S>(id)->getFirstNodeId(), a) << "the references stay";
  EXPECT_EQ(open<S>(id)->getStiffness(), 3.0) << "and the values";
  open<S>(id, AcDb::kForWrite)->onUnerase();
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
  EXPECT_EQ(connected(b), std::set<AcDbObjectId>{id});
  {
    // During undo both calls must leave things as they are: onErase would otherwise empty the
    // lists, and resetData would drop the references and set the stiffness back to 1000.
    UndoScope undo;
    open<S>(id, AcDb::kForWrite)->onErase();
    open<S>(id, AcDb::kForWrite)->resetData();
  }
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
  EXPECT_EQ(open<S>(id)->getStiffness(), 3.0);
}

// Resetting, unlike erasing, clears the references and returns the spring's own values to their
// defaults. The test marks b as generated and leaves a as an ordinary node, to show the different
// end of the two.
TEST_F(SpringTest, ResettingLeavesTheNodesAndAGeneratedNodeGoes) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  open<VLT_CPLNode>(b, AcDb::kForWrite)->setIsAutoGenerated(true);
  const AcDbObjectId id = addSpring(a, b);
  {
    // The block closes the spring after resetData, before the nodes and the spring are opened
    // again for the checks.
    auto s = open<S>(id, AcDb::kForWrite);
    s->setGroupNumber(6);
    s->setDampingExpq(4.0);
    s->setIsNonlinear(true);
    s->setNormalMode(VLT_FE::kGravity);
    s->resetData();
  }
  EXPECT_TRUE(connected(a).empty());
  AcDbObject* generated = nullptr;
  // The last argument lets an erased object be opened; without it the open would fail for the very
  // state the test looks for. This is a plain pointer, so it must be closed by hand below.
  ASSERT_EQ(acdbOpenObject(generated, b, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(generated->isErased()) << "the generated node lost its last element";
  generated->close();
  auto s = open<S>(id);
  EXPECT_TRUE(s->getFirstNodeId().isNull());
  EXPECT_TRUE(s->getSecondNodeId().isNull());
  EXPECT_EQ(s->getDampingExpq(), 1.0);
  EXPECT_FALSE(s->isNonlinear());
  EXPECT_EQ(s->getNormalMode(), VLT_FE::kAutomatic);
  EXPECT_EQ(s->getStartPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(s->getEndPoint(), AcGePoint3d(0, 0, 1));
  EXPECT_EQ(s->getGroupNumber(), 6) << "the base part stays";
}

// Covers three ways a copy can go: from another spring, from an element of another class, and
// through the copy constructor.
TEST_F(SpringTest, CopyingTakesEveryValueAndTheNodes) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  const AcDbObjectId source = addSpring(a, b);
  {
    auto w = open<S>(source, AcDb::kForWrite);
    w->setDampingEnabled(true);
    w->setDampingMoment(0.25);
    w->setCohesionCross(8.0);
    w->setMaterial(12);
    // The cast stores the plain number 7, and the copy must hand the same number back.
    w->setDataSource(static_cast<S::DataSource>(7));
  }
  auto* copy = new S();
  // The target joins the database before the copy, so that it has an id of its own to enter in the
  // nodes' lists. Node a then lists both springs, source and target.
  const AcDbObjectId target = add(copy);
  EXPECT_EQ(copy->copyPropertiesFrom(*open<S>(source).object(), 0), Acad::eOk);
  copy->close();
  {
    auto t = open<S>(target);
    EXPECT_EQ(t->getFirstNodeId(), a);
    EXPECT_EQ(t->getSecondNodeId(), b);
    EXPECT_EQ(t->getEndPoint(), AcGePoint3d(2, 0, 0));
    EXPECT_TRUE(t->getDampingEnabled());
    EXPECT_EQ(t->getDampingMoment(), 0.25);
    EXPECT_EQ(t->getCohesionCross(), 8.0);
    EXPECT_EQ(t->getMaterial(), 12);
    EXPECT_EQ(t->getDataSource(), 7);
  }
  EXPECT_EQ(connected(a), (std::set<AcDbObjectId>{source, target}));
  // Another element: the base part only, the spring's own values stay.
  VLT_CPLNode node;
  node.setNodDatabaseId(AcDbObjectId::kNull, L"OTHER");
  // The error status does not mean that nothing changed. The base part is taken over first, here
  // the database name OTHER, while material 12 and the node references remain.
  EXPECT_EQ(open<S>(target, AcDb::kForWrite)->copyPropertiesFrom(node, 0), Acad::eInvalidInput);
  EXPECT_EQ(open<S>(target)->getMaterial(), 12);
  EXPECT_EQ(open<S>(target)->getFirstNodeId(), a);
  EXPECT_EQ(open<S>(target)->getNodDatabaseName(), L"OTHER");
  // The copy constructor copies.
  S constructed(*open<S>(source).object());
  EXPECT_EQ(constructed.getCohesionCross(), 8.0);
}

// Compares the host's two ways of cloning. A copy in the same database goes on pointing at the
// original nodes, while a wblock has to bring nodes along into the target database.
TEST_F(SpringTest, WithoutTheExtensionCopyAndWblockAreTheHosts) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  const AcDbObjectId id = addSpring(a, b);
  open<S>(id, AcDb::kForWrite)->setPrestress(3.0);
  const AcDbObjectId copy = copied(id);
  ASSERT_FALSE(copy.isNull()) << "a copy keeps the spring";
  EXPECT_NE(copy, id);
  EXPECT_EQ(open<S>(copy)->getFirstNodeId(), a);
  EXPECT_EQ(open<S>(copy)->getPrestress(), 3.0);
  AcDbDatabase target;
  const AcDbObjectId written = copied(id, &target);
  ASSERT_FALSE(written.isNull()) << "a wblock keeps the spring";
  EXPECT_EQ(open<S>(written)->getPrestress(), 3.0);
  // The references must have been translated to ids of the target database, and the cloned nodes'
  // lists must hold the written spring alone. The source spring's id left in such a list would
  // point into the other database.
  for (const AcDbObjectId& node : {open<S>(written)->getFirstNodeId(), open<S>(written)->getSecondNodeId()}) {
    ASSERT_FALSE(node.isNull());
    EXPECT_EQ(node.database(), &target);
    EXPECT_EQ(open<VLT_CPLNode>(node)->getConMembersCopy(), std::set<AcDbObjectId>{written});
  }
}

// Runs the same edits twice, first with no extension, where they report eOk and do nothing, then
// with one that answers an error.
TEST_F(SpringTest, EditingGoesToTheExtensionAndKeepsStillWithoutIt) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId id = addSpring(a);
  AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0));
  AcDbIntArray indices;
  indices.append(0);
  AcDbVoidPtrArray exploded;
  {
    // The block closes the spring before the next one opens it for write again.
    auto s = open<S>(id, AcDb::kForWrite);
    EXPECT_EQ(s->transformBy(move), Acad::eOk);
    EXPECT_EQ(s->moveGripPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eOk);
    EXPECT_EQ(s->fixOnMovedNode(a, AcGePoint3d(9, 9, 9)), Acad::eOk);
    EXPECT_EQ(s->onMoved(), Acad::eOk);
    EXPECT_EQ(s->audit(nullptr), Acad::eOk);
    EXPECT_EQ(s->explode(exploded), Acad::eOk);
    EXPECT_TRUE(exploded.isEmpty());
    s->infoEdit();
    EXPECT_EQ(s->getStartPoint(), AcGePoint3d(1, 0, 0)) << "nothing moved";
  }
  SpringExtension extension;
  // An error is used as the answer because eOk is also what the spring returns with no extension.
  // Only a different status shows that the extension's result is passed through.
  extension.answer = Acad::eInvalidInput;
  {
    auto s = open<S>(id, AcDb::kForWrite);
    EXPECT_EQ(s->transformBy(move), Acad::eInvalidInput);
    EXPECT_EQ(s->moveGripPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eInvalidInput);
    EXPECT_EQ(s->fixOnMovedNode(a, AcGePoint3d(9, 9, 9)), Acad::eInvalidInput);
    EXPECT_EQ(s->onMoved(), Acad::eInvalidInput);
    EXPECT_EQ(s->audit(nullptr), Acad::eInvalidInput);
    s->infoEdit();
  }
  extension.answer = Acad::eOk;
  // The extension logs the call and makes no clone, so the result is not used here; the log below
  // is what counts.
  copied(id);
  EXPECT_EQ(open<S>(id, AcDb::kForWrite)->erase(), Acad::eOk);
  // Compares the complete log in order, so an extra call, such as an updateNormal, would fail the
  // test too.
  EXPECT_EQ(extension.calls, (std::vector<std::string>{"transformBy", "moveGripPointsAt", "fixOnMovedNode", "onMoved",
                                                        "audit", "infoEdit", "deepClone", "erase"}));
}

// Draws the same two springs under changing system switches and compares the primitives. The
// switches stay set from one step to the next, so the order of the steps matters.
TEST_F(SpringTest, DrawsACoilWithItsArrowAndNumber) {
  const AcDbObjectId store = addSystem();
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0), 127, store);
  const AcDbObjectId b = addNode(AcGePoint3d(10, 0, 0), 127, store);
  const AcDbObjectId one = addSpring(a, AcDbObjectId::kNull, store);
  const AcDbObjectId two = addSpring(a, b, store);
  auto polylines = [](const std::vector<Primitive>& ps) {
    return std::count_if(ps.begin(), ps.end(), [](const Primitive& p) { return p.kind == Kind::kPolyline; });
  };
  const auto coil = drawn(one);
  ASSERT_FALSE(coil.empty());
  double top = 0.0;
  // The node lies at the origin and the default normal is (0, 0, 1), so a coil standing along the
  // normal must reach a z above 0.
  for (const Primitive& p : coil) {
    for (const AcGePoint3d& q : p.points) top = std::max(top, q.z);
  }
  EXPECT_GT(top, 0.0) << "the one-node coil stands along the normal";
  const auto between = drawn(two);
  ASSERT_FALSE(between.empty());
  double reach = 0.0;
  // The nodes lie at x = 0 and x = 10, so the largest x shows whether the coil spans them. The
  // tolerance of 0.5 leaves room for the shape of the coil at its end.
  for (const Primitive& p : between) {
    for (const AcGePoint3d& q : p.points) reach = std::max(reach, q.x);
  }
  EXPECT_NEAR(reach, 10.0, 0.5) << "the coil runs from node to node";
  // In manual mode with switches 1 and 69 the direction arrow comes too.
  open<S>(two, AcDb::kForWrite)->setNormalMode(VLT_FE::kManual);
  open<S>(two, AcDb::kForWrite)->setNormalAdbCS(AcGeVector3d(0, 1, 0));
  // Taken after the mode and normal are set, so that plain and arrowed differ in the two switches
  // alone.
  const auto plain = drawn(two);
  setSystemSwitch(1, 1);
  setSystemSwitch(69, 1);
  const auto arrowed = drawn(two);
  EXPECT_GT(arrowed.size(), plain.size());
  // Drawn with both switches still on. Comparing the number of polylines with that of the first
  // drawing shows that the one-node spring gained none.
  EXPECT_EQ(polylines(drawn(one)), polylines(coil)) << "no arrow on one node";
  // The number in the viewport drawing.
  auto texts = [](const std::vector<Primitive>& ps) {
    std::vector<std::wstring> out;
    for (const Primitive& p : ps) {
      if (p.kind == Kind::kText) out.push_back(p.text());
    }
    return out;
  };
  EXPECT_TRUE(texts(drawn(two)).empty());
  // With this switch on, exactly one text appears. It reads 0 because the test gives the spring no
  // number.
  setSystemSwitch(48, 1);
  EXPECT_EQ(texts(drawn(two)), std::vector<std::wstring>{L"0"});
  // Setting this switch to 0 suppresses the whole drawing, the number included, although switch 48
  // is still on.
  setSystemSwitch(28, 0);
  EXPECT_TRUE(drawn(two).empty());
  asserts.clear();
  // A spring without a store has no system to take switches from. It draws nothing and reports
  // both asserts once; the clear above keeps earlier asserts out of the counts.
  const AcDbObjectId noSystem = addSpring(a);
  EXPECT_TRUE(drawn(noSystem).empty());
  EXPECT_EQ(asserts.count("system"), 1u);
  EXPECT_EQ(asserts.count("sys"), 1u);
}

// Uses a host line as the yardstick: after the same grip move the spring's two points must equal
// those of an AcDbLine with the same ends. The extension moves nothing itself, so the changed
// points come from the spring's own code.
TEST_F(SpringTest, GripsFollowTheLineBetweenThePoints) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(4, 0, 0));
  const AcDbObjectId id = addSpring(a, b);
  auto w = open<S>(id, AcDb::kForWrite);
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(w->getGripPoints(points, modes, geomIds), Acad::eNotImplementedYet);
  EXPECT_EQ(w->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet);
  AcDbVoidPtrArray none;
  EXPECT_EQ(w->moveGripPointsAt(none, AcGeVector3d(1, 0, 0), 0), Acad::eNotImplementedYet);
  SpringExtension extension;
  ASSERT_EQ(w->getGripPoints(points, modes, geomIds), Acad::eOk);
  EXPECT_EQ(points.length(), 2);
  ASSERT_EQ(w->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_FALSE(grips.isEmpty());
  AcDbVoidPtrArray data;
  // A grip is named by its appData, and the last one in the list serves as the end grip. The grip
  // objects must live until the last move that uses this data.
  data.append(grips[grips.length() - 1]->appData());
  // The list of moved elements is static and shared by the elements, so it is emptied first to
  // keep earlier moves out of the checks.
  VLT_CPLFEBase::clearMovedElements();
  EXPECT_EQ(w->moveGripPointsAt(data, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(w->moveGripPointsAt(none, AcGeVector3d(0, 2, 0), 0), Acad::eOk);
  EXPECT_TRUE(VLT_CPLFEBase::getMovedElementsCopy().empty()) << "no offset or no grip: nothing";
  // A move that makes both points one (the end grip onto the start) changes nothing.
  EXPECT_EQ(w->moveGripPointsAt(data, AcGeVector3d(-4, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(w->getEndPoint(), AcGePoint3d(4, 0, 0));
  EXPECT_TRUE(VLT_CPLFEBase::getMovedElementsCopy().empty());
  EXPECT_EQ(w->moveGripPointsAt(data, AcGeVector3d(0, 2, 0), 0), Acad::eOk);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  AcDbGripDataPtrArray lineGrips;
  line.getGripPoints(lineGrips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  AcDbVoidPtrArray one;
  one.append(lineGrips[lineGrips.length() - 1]->appData());
  line.moveGripPointsAt(one, AcGeVector3d(0, 2, 0), 0);
  EXPECT_EQ(w->getStartPoint(), line.startPoint());
  EXPECT_EQ(w->getEndPoint(), line.endPoint());
  // Of the four moves only the last was carried out, and it enters the spring's id once.
  EXPECT_EQ(VLT_CPLFEBase::getMovedElementsCopy(), std::list<AcDbObjectId>{id});
  // One node: one grip point.
  w->setSecondNodeId(AcDbObjectId::kNull);
  // A new array keeps the two points collected earlier out of this count.
  AcGePoint3dArray single;
  ASSERT_EQ(w->getGripPoints(single, modes, geomIds), Acad::eOk);
  EXPECT_EQ(single.length(), 1);
  // The caller owns the grip data it receives, from the spring and from the line alike, so both
  // lists are freed here after their last use.
  for (auto* list : {&grips, &lineGrips}) {
    for (AcDbGripData* g : *list) delete g;
  }
}

}  // namespace
}  // namespace vlt::fe::test::spring_test
