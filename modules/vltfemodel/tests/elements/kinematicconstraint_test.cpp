// The kinematic constraint: node references with the nodes' connected
// lists, normal modes, erase and unerase, copying (and the host's copy and
// wblock without the extension), the symbols for one and
// two nodes, grips, and its records (versions 1 to 3, 4 refused) in both
// formats.
#include "fixture.h"

#include "db/dbgrip.h"
#include "display/display.h"
#include "display/scene.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>

namespace vlt::fe::test::kinematicconstraint_test {
namespace {

// Sets the undo flag for one scope, so that calls inside it run as they do while the host undoes.
// The destructor clears the flag however the block is left. It sets null and not the earlier
// value, so the end of a nested scope would clear the flag for the outer one too.
struct UndoScope {
  UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO"); }
  ~UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr); }
};

using K = VLT_CPLFEKinematicConstraint;

// The helpers hand out ids and not open objects. Each check opens the constraint or node through a
// temporary handle, which ends with its statement, before the next one opens the same object.
class ConstraintTest : public FeTest {
 protected:
  // The constraint goes into the drawing before it gets its nodes, because the nodes list it by
  // its id and it has none until then. The pointer stays open from `add` to `close`, so the node
  // setters can still be called on it.
  AcDbObjectId addConstraint(AcDbObjectId first, AcDbObjectId second = AcDbObjectId::kNull,
                             AcDbObjectId store = AcDbObjectId::kNull) {
    auto* k = new K();
    if (!store.isNull()) k->setNodDatabaseId(store, L"DIZID");
    const AcDbObjectId id = add(k);
    k->setNode(first);
    if (!second.isNull()) k->setReferenceNode2(second);
    k->close();
    return id;
  }
  // Returns a copy of the list, since the handle on the node is gone when the function returns.
  std::set<AcDbObjectId> connected(AcDbObjectId node) { return open<VLT_CPLNode>(node)->getConMembersCopy(); }
  // Uses a new display for each call, so the primitives are those of this one constraint and
  // counts from two calls can be compared.
  std::vector<vlt::display::Primitive> drawn(AcDbObjectId id) {
    vlt::display::Display display(db);
    auto k = open<K>(id);
    display.draw(k.object(), id);
    return display.scene().primitives();
  }
};

TEST_F(ConstraintTest, NodeReferencesMoveBetweenTheNodesLists) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  const AcDbObjectId c = addNode(AcGePoint3d(3, 3, 0));
  const AcDbObjectId id = addConstraint(a);
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
  EXPECT_EQ(open<K>(id)->getType(), VLT_FE::KinematicConstraint::kOneNode);
  // Moving the reference has two sides: the constraint must leave the list of `a` and enter that
  // of `b`.
  open<K>(id, AcDb::kForWrite)->setNode(b);
  EXPECT_TRUE(connected(a).empty());
  EXPECT_EQ(connected(b), std::set<AcDbObjectId>{id});
  // Setting the node it already has must not take the constraint out of the list. The list is a
  // set, so the whole set is compared with the one id.
  open<K>(id, AcDb::kForWrite)->setNode(b);
  EXPECT_EQ(connected(b), std::set<AcDbObjectId>{id}) << "once";
  open<K>(id, AcDb::kForWrite)->setReferenceNode2(c);
  EXPECT_EQ(open<K>(id)->getType(), VLT_FE::KinematicConstraint::kTwoNodes);
  EXPECT_TRUE(open<K>(id)->isReferencingTwoNodes());
  // The points come from the referenced nodes: the start from `b`, the end from `c`.
  EXPECT_EQ(open<K>(id)->getStartPoint(), AcGePoint3d(2, 0, 0));
  EXPECT_EQ(open<K>(id)->getEndPoint(), AcGePoint3d(3, 3, 0));
  // Replacing a node needs the extension.
  open<K>(id, AcDb::kForWrite)->replaceReferencesToNode(c, a);
  EXPECT_EQ(open<K>(id)->getReferenceNode2(), c);
  {
    // The extension exists only inside this block. The same call just before it left node 2 at
    // `c`; here it moves the reference to `a`, along with the entry in the nodes' lists.
    ConstraintExtension extension;
    open<K>(id, AcDb::kForWrite)->replaceReferencesToNode(c, a);
  }
  EXPECT_EQ(open<K>(id)->getReferenceNode2(), a);
  EXPECT_TRUE(connected(c).empty());
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
}

TEST_F(ConstraintTest, NormalModes) {
  ConstraintExtension extension;
  // This constraint is in no drawing and has no nodes, so the test sees the mode and the outdated
  // flag alone. A new constraint starts with its normal outdated.
  K k;
  EXPECT_TRUE(k.isNormalOutdated());
  k.setNormalMode(VLT_FE::kManual);
  EXPECT_TRUE(extension.calls.empty()) << "mode 4 keeps the normal";
  EXPECT_TRUE(k.isNormalOutdated());
  // Switching to automatic asks the extension for the normal at once, and the flag is clear
  // afterwards. Manual mode asked nothing and left the flag set.
  k.setNormalMode(VLT_FE::kAutomatic);
  EXPECT_EQ(extension.calls, std::vector<std::string>{"updateNormal"});
  EXPECT_FALSE(k.isNormalOutdated());
  // Updating the points only marks the normal as outdated. It is not computed again here: the
  // count of calls below is still the one from the mode change.
  k._updatePointsFromNodes();
  EXPECT_TRUE(k.isNormalOutdated());
  // A normal given directly counts as up to date, even in automatic mode, and does not change the
  // mode.
  k.setNormalAdbCS(AcGeVector3d(1, 0, 0));
  EXPECT_FALSE(k.isNormalOutdated());
  EXPECT_EQ(extension.calls.size(), 1u) << "setting the normal asks nothing";
  EXPECT_EQ(k.getNormalMode(), VLT_FE::kAutomatic);
}

TEST_F(ConstraintTest, EraseLeavesTheNodesAndUneraseComesBack) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  const AcDbObjectId id = addConstraint(a, b);
  open<K>(id, AcDb::kForWrite)->setMultiplicationFactor(3.0);
  // `onErase` is called directly, so the object itself is not erased and its id can still be
  // opened for the checks that follow.
  EXPECT_TRUE(open<K>(id, AcDb::kForWrite)->onErase());
  EXPECT_TRUE(connected(a).empty());
  EXPECT_TRUE(connected(b).empty());
  EXPECT_EQ(open<K>(id)->getNode(), a) << "the references stay";
  EXPECT_EQ(open<K>(id)->getMultiplicationFactor(), 3.0);
  // Only the nodes' lists were emptied, so unerase can enter the constraint again from the two
  // references it kept.
  open<K>(id, AcDb::kForWrite)->onUnerase();
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
  EXPECT_EQ(connected(b), std::set<AcDbObjectId>{id});
  {
    // With the undo flag set, `onErase` leaves the nodes' lists alone, so `a` still lists the
    // constraint after the block.
    UndoScope undo;
    open<K>(id, AcDb::kForWrite)->onErase();
  }
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
  // Unlike erasing, a reset also drops the references and puts the values back: the interpolation
  // factor to 1.0 and the normal to the z axis.
  open<K>(id, AcDb::kForWrite)->resetData();
  EXPECT_TRUE(connected(a).empty());
  EXPECT_TRUE(open<K>(id)->getNode().isNull());
  EXPECT_EQ(open<K>(id)->getInterpolationFactor(), 1.0);
  EXPECT_EQ(open<K>(id)->getNormalAdbCS(), AcGeVector3d(0, 0, 1));
}

TEST_F(ConstraintTest, CopyingAddsTheCopyToItsNodes) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId source = addConstraint(a);
  {
    // The block ends the write handle before the source is opened again for copying.
    auto w = open<K>(source, AcDb::kForWrite);
    w->setConstraintType(static_cast<VLT_FE::KinematicConstraint::ConstraintType>(5));
    w->setInterpolationFactor(0.25);
  }
  // The copy is added to the drawing before it takes the properties, so that it has an id which
  // node `a` can list next to the source's.
  auto* copy = new K();
  const AcDbObjectId target = add(copy);
  EXPECT_EQ(copy->copyPropertiesFrom(*open<K>(source).object(), 0), Acad::eOk);
  copy->close();
  EXPECT_EQ(open<K>(target)->getNode(), a);
  EXPECT_EQ(open<K>(target)->getConstraintType(), 5);
  EXPECT_EQ(open<K>(target)->getInterpolationFactor(), 0.25);
  EXPECT_EQ(connected(a), (std::set<AcDbObjectId>{source, target}));
  // Clears what earlier calls reported, so the count below belongs to the copy from an object of
  // another class. That copy is refused with one report.
  asserts.clear();
  VLT_CPLNode node;
  EXPECT_EQ(open<K>(target, AcDb::kForWrite)->copyPropertiesFrom(node, 0), Acad::eInvalidInput);
  EXPECT_EQ(asserts.count("false"), 1u);
}

TEST_F(ConstraintTest, WithoutTheExtensionCopyAndWblockAreTheHosts) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(2, 0, 0));
  const AcDbObjectId id = addConstraint(a, b);
  open<K>(id, AcDb::kForWrite)->setMultiplicationFactor(3.0);
  // Without a target the copy lands in the same drawing and shares the nodes `a` and `b` with its
  // source.
  const AcDbObjectId copy = copied(id);
  ASSERT_FALSE(copy.isNull()) << "a copy keeps the constraint";
  EXPECT_NE(copy, id);
  EXPECT_EQ(open<K>(copy)->getNode(), a);
  EXPECT_EQ(open<K>(copy)->getReferenceNode2(), b);
  EXPECT_EQ(open<K>(copy)->getMultiplicationFactor(), 3.0);
  AcDbDatabase target;
  // The same helper with another database as target stands for the wblock. The ids there differ
  // from the source's, so the references must be translated and not just carried over.
  const AcDbObjectId written = copied(id, &target);
  ASSERT_FALSE(written.isNull()) << "a wblock keeps the constraint";
  EXPECT_EQ(written.database(), &target);
  EXPECT_EQ(open<K>(written)->getMultiplicationFactor(), 3.0);
  EXPECT_EQ(open<K>(written)->getEndPoint(), AcGePoint3d(2, 0, 0));
  // The nodes come along and list the constraint written with them.
  for (const AcDbObjectId& node : {open<K>(written)->getNode(), open<K>(written)->getReferenceNode2()}) {
    ASSERT_FALSE(node.isNull());
    EXPECT_EQ(node.database(), &target);
    // The set must hold the written constraint alone. An id of the source drawing left in the
    // node's list would make the two sets differ.
    EXPECT_EQ(open<VLT_CPLNode>(node)->getConMembersCopy(), std::set<AcDbObjectId>{written});
  }
}

TEST_F(ConstraintTest, DrawsASphereAtOneNodeAndAChainBetweenTwo) {
  // The nodes and both constraints are given this analysis system. The last check shows that a
  // constraint without one draws nothing.
  const AcDbObjectId store = addSystem();
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0), 127, store);
  const AcDbObjectId b = addNode(AcGePoint3d(10, 0, 0), 127, store);
  const AcDbObjectId one = addConstraint(a, AcDbObjectId::kNull, store);
  const AcDbObjectId two = addConstraint(a, b, store);
  const auto sphere = drawn(one);
  EXPECT_EQ(sphere.size(), 3u) << "three circles";
  const auto chain = drawn(two);
  // `all_of` is also true for an empty list, so this size check is what makes the next one mean
  // something.
  EXPECT_GT(chain.size(), 1u);
  EXPECT_TRUE(std::all_of(chain.begin(), chain.end(),
                          [](const auto& p) { return p.points.size() == 9 || p.points.size() == 2; }))
      << "closed links (and the line between the runs of a long chain)";
  // With switch 29 at 0 the constraint between two nodes is not drawn at all.
  setSystemSwitch(29, 0);
  EXPECT_TRUE(drawn(two).empty());
  // Its node `a` does have a system, so the one that matters for drawing is the constraint's own.
  const AcDbObjectId noSystem = addConstraint(a);
  EXPECT_TRUE(drawn(noSystem).empty());
}

TEST_F(ConstraintTest, GripsFollowTheLineBetweenThePoints) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(4, 0, 0));
  const AcDbObjectId id = addConstraint(a, b);
  // The handle stays open for writing to the end of the test, and all grip calls go through it.
  auto w = open<K>(id, AcDb::kForWrite);
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  EXPECT_EQ(w->getGripPoints(points, modes, geomIds), Acad::eNotImplementedYet);
  // From here to the end of the test the extension answers. Before it, the same query returned
  // `eNotImplementedYet`.
  ConstraintExtension extension;
  ASSERT_EQ(w->getGripPoints(points, modes, geomIds), Acad::eOk);
  EXPECT_EQ(points.length(), 2);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(w->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_FALSE(grips.isEmpty());
  AcDbVoidPtrArray data;
  // A move names its grips by their application data. The last grip is taken here, and the last
  // one of the line below, so that both moves mean the same grip.
  data.append(grips[grips.length() - 1]->appData());
  // The list of moved elements is static and shared by all elements, so it is emptied before the
  // moves that are counted.
  VLT_CPLFEBase::clearMovedElements();
  EXPECT_EQ(w->moveGripPointsAt(data, AcGeVector3d(0, 0, 0), 0), Acad::eOk);
  EXPECT_TRUE(VLT_CPLFEBase::getMovedElementsCopy().empty()) << "no offset: nothing";
  EXPECT_EQ(w->moveGripPointsAt(data, AcGeVector3d(0, 2, 0), 0), Acad::eOk);
  // The expected ends come from the host's own line: it has the same two points, and its last grip
  // is moved by the same offset. The test therefore doesn't fix what that grip does to a line.
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  AcDbGripDataPtrArray lineGrips;
  line.getGripPoints(lineGrips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  AcDbVoidPtrArray one;
  one.append(lineGrips[lineGrips.length() - 1]->appData());
  line.moveGripPointsAt(one, AcGeVector3d(0, 2, 0), 0);
  EXPECT_EQ(w->getStartPoint(), line.startPoint());
  EXPECT_EQ(w->getEndPoint(), line.endPoint());
  EXPECT_EQ(VLT_CPLFEBase::getMovedElementsCopy(), std::list<AcDbObjectId>{id});
  // The arrays hold plain pointers, so the grip data of each query has to be deleted here.
  for (AcDbGripData* g : grips) delete g;
  for (AcDbGripData* g : lineGrips) delete g;
}

// Fills the fields with values unlike those of a new constraint, as far as the tests here show
// them: normal on z, factor 1.0, automatic mode and group 0. A field lost in filing then shows up
// as a difference. Manual mode also keeps the given normal without asking an extension.
void fill(K& k) {
  k.setNormalAdbCS(AcGeVector3d(0, 1, 0));
  k.setInterpolationFactor(0.5);
  k.setMultiplicationFactor(2.0);
  k.setConstraintType(static_cast<VLT_FE::KinematicConstraint::ConstraintType>(3));
  k.setNormalMode(VLT_FE::kManual);
  k.setGroupNumber(4);
}

TEST_F(ConstraintTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<K> c;
  c.make = [] {
    auto* k = new K();
    fill(*k);
    return k;
  };
  c.expectEqual = [](const K& want, const K& got) {
    EXPECT_EQ(got.getNormalAdbCS(), want.getNormalAdbCS());
    EXPECT_EQ(got.getInterpolationFactor(), want.getInterpolationFactor());
    EXPECT_EQ(got.getMultiplicationFactor(), want.getMultiplicationFactor());
    EXPECT_EQ(got.getConstraintType(), want.getConstraintType());
    EXPECT_EQ(got.getNormalMode(), want.getNormalMode());
    EXPECT_EQ(got.getGroupNumber(), want.getGroupNumber());
    // `fill` sets the normal, which clears the flag, while a new constraint has it set. An object
    // read back must therefore have its flag cleared too.
    EXPECT_EQ(got.isNormalOutdated(), want.isNormalOutdated());
  };
  c.change = [](K& k) { k.setMultiplicationFactor(7.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(ConstraintTest, NodesComeBackInBothFormatsAndOlderVersionsRead) {
  const AcDbObjectId a = addNode(AcGePoint3d(1, 2, 3));
  const AcDbObjectId b = addNode(AcGePoint3d(4, 5, 6));
  const AcDbObjectId id = addConstraint(a, b);
  // The reopened drawing has its own ids, so expected ids go through `idIn`. `back` is declared
  // before `k`, so the handle ends before the database does.
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    auto k = open<K>(idIn(*back, id));
    EXPECT_EQ(k->getNode(), idIn(*back, a));
    EXPECT_EQ(k->getReferenceNode2(), idIn(*back, b));
    EXPECT_EQ(k->getEndPoint(), AcGePoint3d(4, 5, 6));
  }
  // Serves only to write the entity's own fields, which stand before the version number in each
  // record.
  K entityPart;
  // Writes a record by hand in the order of the fields. The binary format has no names or codes,
  // so one field more or less shifts all that follow. The number and the group are there from
  // version 2, the normal mode from version 3.
  auto record = [&](int version) {
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    entityPart.AcDbEntity::dwgOutFields(&out);
    out.writeUInt16(static_cast<Adesk::UInt16>(version));
    if (version >= 2) {
      // 70000 doesn't fit in 16 bits: a reader that took only those would get 70000 - 65536 =
      // 4464.
      out.writeUInt32(70000);
      out.writeInt16(9);
    }
    out.writeBool(false);
    out.writeInt32(2);
    // Both node ids are null, so the points can only come from the record, as the end point (2, 2,
    // 2) shows.
    out.writeHardPointerId(AcDbHardPointerId());
    out.writePoint3d(AcGePoint3d(1, 1, 1));
    out.writeHardPointerId(AcDbHardPointerId());
    out.writePoint3d(AcGePoint3d(2, 2, 2));
    out.writeDouble(0.5);
    out.writeDouble(1.5);
    out.writeVector3d(AcGeVector3d(1, 0, 0));
    out.writeInt32(6);
    if (version >= 3) out.writeInt32(4);
    char byte = 0;
    out.writeBChunk(ads_binary{1, &byte});
    return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
  };
  for (int version = 1; version <= 3; ++version) {
    SCOPED_TRACE(version);
    K k;
    ASSERT_EQ(k.dwgInFields(record(version).get()), Acad::eOk);
    EXPECT_EQ(k.getNumber(), version >= 2 ? 70000u : 0u);
    EXPECT_EQ(k.getGroupNumber(), version >= 2 ? 9 : 0);
    EXPECT_EQ(k.getNormalMode(), version >= 3 ? VLT_FE::kManual : VLT_FE::kAutomatic);
    EXPECT_EQ(k.getEndPoint(), AcGePoint3d(2, 2, 2));
    EXPECT_EQ(k.getMultiplicationFactor(), 1.5);
    EXPECT_EQ(k.getConstraintType(), 6);
  }
  K newer;
  // For version 4 the lambda writes the same fields as for version 3, so the refusal rests on the
  // number alone. `eMakeMeProxy` tells the host to keep the object as a proxy.
  EXPECT_EQ(newer.dwgInFields(record(4).get()), Acad::eMakeMeProxy);
  // DXF: version 4 refused, no subclass marker 52; every cut of the binary record fails.
  K source;
  fill(source);
  std::vector<DxfItem> items = dxfOf(source);
  const auto marker = std::find_if(items.begin(), items.end(), [](const DxfItem& i) {
    return i.code == 100 && i.text == L"VLT_CPLFEKINEMATICCONSTRAINT";
  });
  ASSERT_NE(marker, items.end());
  // The items after the marker are found by position: the version at +1, the number at +2, the
  // group at +3. These checks fail first if the order changes.
  ASSERT_EQ((marker + 1)->code, 90);
  (marker + 1)->integer = 4;
  // Versions 1 and 2 in DXF: without the number and group (from 2) and
  // the normal mode (from 3), which keep their constructed values.
  const auto chunk = std::find_if(marker, items.end(), [](const DxfItem& i) { return i.code == 310; });
  ASSERT_NE(chunk, items.end());
  ASSERT_EQ((chunk - 1)->code, 90) << "the normal mode stands before the chunk";
  ASSERT_EQ((marker + 3)->code, 70) << "the group follows the number";
  for (int version = 1; version <= 2; ++version) {
    SCOPED_TRACE(version);
    // Takes all items up to the normal mode, leaves that one out and goes on with the chunk.
    // `items` itself keeps its version 4 for the refusal below.
    std::vector<DxfItem> older(items.begin(), chunk - 1);
    older.insert(older.end(), chunk, items.end());
    // `marker` points into `items`, so the place in the new vector is found by distance. Nothing
    // was cut before it, so the distance is the same.
    const auto at = older.begin() + (marker - items.begin());
    (at + 1)->integer = version;
    // The range excludes its end, so exactly two items go: the number at +2 and the group at +3.
    if (version < 2) older.erase(at + 2, at + 4);
    K k;
    ASSERT_EQ(k.dxfInFields(dxfReading(older, db).get()), Acad::eOk);
    EXPECT_EQ(k.getGroupNumber(), version >= 2 ? 4 : 0);
    EXPECT_EQ(k.getNormalMode(), VLT_FE::kAutomatic);
    EXPECT_EQ(k.getNormalAdbCS(), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(k.getInterpolationFactor(), 0.5);
    EXPECT_EQ(k.getMultiplicationFactor(), 2.0);
    EXPECT_EQ(k.getConstraintType(), 3);
  }
  K refused;
  EXPECT_EQ(refused.dxfInFields(dxfReading(items, db).get()), Acad::eMakeMeProxy);
  // Done last, because erasing moves the items and makes `marker` and `chunk` invalid.
  items.erase(marker);
  K unmarked;
  EXPECT_EQ(unmarked.dxfInFields(dxfReading(items, db).get()), Acad::eBadDxfSequence);
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  // Tries each shorter beginning of the record, from no bytes to all but the last. The references
  // are passed whole, so only the missing bytes can cause the failure, and a read error at any
  // field has to reach the caller.
  for (std::size_t cut = 0; cut < whole->data().size(); ++cut) {
    std::vector<std::uint8_t> part(whole->data().begin(), whole->data().begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    K k;
    EXPECT_NE(k.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace vlt::fe::test::kinematicconstraint_test
