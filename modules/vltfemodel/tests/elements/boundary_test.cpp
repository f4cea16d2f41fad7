// The boundary element: its chain operations with the nodes' lists of
// connected elements, erase and unerase, copying (and the host's copy and
// wblock without the extension), segment grips through a
// fake extension, the drawing, and its binary and DXF records (versions 0
// and 1, 2 refused, the missing subclass marker, the 16-bit count).
#include "fixture.h"

#include "db/dbgrip.h"
#include "display/display.h"
#include "display/scene.h"
#include "vltbase/transactionmanager.h"
#include "vltfemodel/boundary.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>
#include <deque>

namespace vlt::fe::test::boundary_test {
namespace {

using vlt::display::Kind;

// Puts the transaction manager in the undoing state for as long as the object lives. The
// destructor clears the flag instead of restoring an earlier one, so scopes must not be nested.
// Tests put it in a block of its own, so that the checks after the block run outside undo.
struct UndoScope {
  UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO"); }
  ~UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr); }
};

class BoundaryTest : public FeTest {
 protected:
  // Adds the element first and sets its nodes afterwards, because the nodes list their elements by
  // object id and a new element has none until it is in the database. The pointer stays open
  // through setNodeIds, and close() ends that so tests can open the id again. A null store leaves
  // the element's node store unset.
  AcDbObjectId addBoundary(const std::deque<AcDbObjectId>& nodes, AcDbObjectId store = AcDbObjectId::kNull) {
    auto* b = new VLT_CPLFEBoundary();
    if (!store.isNull()) b->setNodDatabaseId(store, L"DIZID");
    const AcDbObjectId id = add(b);
    b->setNodeIds(nodes);
    b->close();
    return id;
  }
  std::set<AcDbObjectId> connected(AcDbObjectId node) { return open<VLT_CPLNode>(node)->getConMembersCopy(); }
  std::deque<AcDbObjectId> ids(AcDbObjectId boundary) {
    std::deque<AcDbObjectId> out;
    open<VLT_CPLFEBoundary>(boundary)->getNodeIds(out);
    return out;
  }
  // Builds a fresh display for each call, so the result holds the primitives of this one element
  // and nothing from an earlier draw.
  std::vector<vlt::display::Primitive> drawn(AcDbObjectId id) {
    vlt::display::Display display(db);
    auto b = open<VLT_CPLFEBoundary>(id);
    display.draw(b.object(), id);
    return display.scene().primitives();
  }
};

TEST_F(BoundaryTest, ANewElementHasItsDefaults) {
  VLT_CPLFEBoundary b;
  EXPECT_EQ(b.getBeddingType(), 1);
  EXPECT_EQ(b.getDirectionOfAddition(), 0);
  EXPECT_EQ(b.getStartBedding(), 0.0);
  EXPECT_EQ(b.getBeddingNormal(), AcGeVector3d(0, 0, 1));
  EXPECT_TRUE(b.getName().empty());
  EXPECT_TRUE(b.getStartNodeId().isNull());
  EXPECT_TRUE(b.getEndNodeId().isNull());
  asserts.clear();
  EXPECT_EQ(b.getStartPoint(), AcGePoint3d::kOrigin) << "an empty chain answers the origin";
  EXPECT_EQ(b.getEndPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(asserts.count(), 2u) << "and reports it";
  b.setName(std::wstring(40, L'n'));
  EXPECT_EQ(b.getName().size(), 32u);
  b.setName(L"ten chars!");
  EXPECT_EQ(b.getName(), L"ten chars!");
}

TEST_F(BoundaryTest, ChainOperationsKeepTheNodesLists) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId c = addNode(AcGePoint3d(2, 1, 0));
  const AcDbObjectId d = addNode(AcGePoint3d(5, 5, 0));
  const AcDbObjectId id = addBoundary({a, b});
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
  EXPECT_EQ(open<VLT_CPLFEBoundary>(id)->getEndPoint(), AcGePoint3d(1, 0, 0)) << "the cached point";
  {
    // From {a, b} the steps give {a, b, c}, then {d, a, b, c}; position 4 is the length of the
    // chain, so that insertion does nothing, and position 0 puts c in front. Node c then stands in
    // the chain twice, which the replacement below relies on.
    auto w = open<VLT_CPLFEBoundary>(id, AcDb::kForWrite);
    w->appendNode(c);
    w->prependNode(d);
    w->insertNode(a, 4);  // at the end: nothing
    w->insertNode(c, 0);  // as prepend
  }
  EXPECT_EQ(ids(id), (std::deque<AcDbObjectId>{c, d, a, b, c}));
  EXPECT_EQ(open<VLT_CPLFEBoundary>(id)->getStartPoint(), AcGePoint3d(2, 1, 0));
  EXPECT_EQ(connected(d), std::set<AcDbObjectId>{id});
  // Replacing: every occurrence; an id the chain does not hold changes nothing.
  open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->replaceReferencesToNode(c, b);
  EXPECT_EQ(ids(id), (std::deque<AcDbObjectId>{b, d, a, b, b}));
  // Both occurrences of c are gone, so c no longer lists the element. Had one stayed, c would
  // still have to list it.
  EXPECT_TRUE(connected(c).empty());
  open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->replaceReferencesToNode(c, a);
  EXPECT_EQ(ids(id), (std::deque<AcDbObjectId>{b, d, a, b, b}));
  // Points alone: the element leaves every node.
  open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->setPoints({AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2)});
  for (AcDbObjectId n : {a, b, c, d}) EXPECT_TRUE(connected(n).empty());
  EXPECT_EQ(open<VLT_CPLFEBoundary>(id)->getEndPoint(), AcGePoint3d(2, 2, 2));
  // During undo nothing changes.
  {
    UndoScope undo;
    open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->setNodeIds({a});
  }
  EXPECT_TRUE(connected(a).empty());
}

TEST_F(BoundaryTest, EraseLeavesTheNodesAndUneraseComesBack) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(3, 0, 0));
  const AcDbObjectId id = addBoundary({a, b});
  {
    auto w = open<VLT_CPLFEBoundary>(id, AcDb::kForWrite);
    w->setStartBedding(2.5);
    // The handler is called directly and the element is not erased from the database, so the test
    // can go on opening it by id.
    EXPECT_TRUE(w->onErase());
  }
  EXPECT_TRUE(connected(a).empty());
  EXPECT_EQ(ids(id), (std::deque<AcDbObjectId>{a, b})) << "the chain is kept";
  EXPECT_EQ(open<VLT_CPLFEBoundary>(id)->getStartBedding(), 2.5);
  // Unerase enters the element in the nodes' lists again from the chain that erase left in place.
  open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->onUnerase();
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id});
  EXPECT_EQ(connected(b), std::set<AcDbObjectId>{id});
  {
    UndoScope undo;
    open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->onErase();
  }
  EXPECT_EQ(connected(a), std::set<AcDbObjectId>{id}) << "undo leaves the lists to the nodes' own records";
  // Unlike onErase, resetData also empties the chain, so nothing is left from which the nodes
  // could be joined again.
  open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->resetData();
  EXPECT_TRUE(connected(a).empty());
  EXPECT_TRUE(ids(id).empty());
}

TEST_F(BoundaryTest, CopyingTakesTheChainAndTheBedding) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(3, 0, 0));
  const AcDbObjectId source = addBoundary({a, b});
  {
    auto w = open<VLT_CPLFEBoundary>(source, AcDb::kForWrite);
    w->setEndBedding(4.0);
    w->setBeddingType(static_cast<VLT_FE::Boundary::BeddingType>(3));
    w->setName(L"source");
  }
  auto* copy = new VLT_CPLFEBoundary();
  copy->setName(L"target");
  // The target needs an object id before the copy, since copyPropertiesFrom enters it in the lists
  // of the source's nodes.
  const AcDbObjectId target = add(copy);
  EXPECT_EQ(copy->copyPropertiesFrom(*open<VLT_CPLFEBoundary>(source).object(), 0), Acad::eOk);
  copy->close();
  EXPECT_EQ(ids(target), (std::deque<AcDbObjectId>{a, b}));
  EXPECT_EQ(open<VLT_CPLFEBoundary>(target)->getEndBedding(), 4.0);
  EXPECT_EQ(open<VLT_CPLFEBoundary>(target)->getBeddingType(), 3);
  // The name is the target's own and survives the copy, unlike the chain and the bedding values.
  EXPECT_EQ(open<VLT_CPLFEBoundary>(target)->getName(), L"target");
  EXPECT_EQ(connected(a), (std::set<AcDbObjectId>{source, target}));
  VLT_CPLNode node;
  EXPECT_EQ(open<VLT_CPLFEBoundary>(target, AcDb::kForWrite)->copyPropertiesFrom(node, 0), Acad::eInvalidInput);
}

TEST_F(BoundaryTest, WithoutTheExtensionEditingKeepsStill) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(3, 0, 0));
  const AcDbObjectId id = addBoundary({a, b});
  auto w = open<VLT_CPLFEBoundary>(id, AcDb::kForWrite);
  // No BoundaryExtension is created in this test. The transform still answers eOk but leaves the
  // cached points where they were, so the status alone does not tell that something moved.
  EXPECT_EQ(w->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
  EXPECT_EQ(w->getEndPoint(), AcGePoint3d(3, 0, 0));
  AcDbVoidPtrArray parts;
  EXPECT_EQ(w->explode(parts), Acad::eNotApplicable);
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  EXPECT_EQ(w->getGripPoints(points, modes, geomIds), Acad::eNotImplementedYet);
  AcDbGripDataPtrArray grips;
  EXPECT_EQ(w->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eNotImplementedYet);
  EXPECT_EQ(w->fixOnMovedNode(a, AcGePoint3d(9, 9, 9)), Acad::eOk);
}

TEST_F(BoundaryTest, WithoutTheExtensionCopyAndWblockAreTheHosts) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(3, 0, 0));
  const AcDbObjectId id = addBoundary({a, b});
  open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->setName(L"edge");
  const AcDbObjectId copy = copied(id);
  ASSERT_FALSE(copy.isNull()) << "a copy keeps the element";
  EXPECT_NE(copy, id);
  EXPECT_EQ(ids(copy), (std::deque<AcDbObjectId>{a, b}));
  EXPECT_EQ(open<VLT_CPLFEBoundary>(copy)->getName(), L"edge");
  EXPECT_EQ(open<VLT_CPLFEBoundary>(copy)->getEndPoint(), AcGePoint3d(3, 0, 0));
  // A second database, so that this copy takes its nodes along, while the copy above keeps
  // pointing at a and b.
  AcDbDatabase target;
  const AcDbObjectId written = copied(id, &target);
  ASSERT_FALSE(written.isNull()) << "a wblock keeps the element";
  EXPECT_EQ(written.database(), &target);
  EXPECT_EQ(open<VLT_CPLFEBoundary>(written)->getName(), L"edge");
  // The nodes come along and list the element written with them.
  const std::deque<AcDbObjectId> nodes = ids(written);
  ASSERT_EQ(nodes.size(), 2u);
  for (const AcDbObjectId& node : nodes) {
    EXPECT_EQ(node.database(), &target);
    // The list must name the new element and nothing else: an id carried over from the source
    // database would make the set differ.
    EXPECT_EQ(open<VLT_CPLNode>(node)->getConMembersCopy(), std::set<AcDbObjectId>{written});
  }
  EXPECT_EQ(open<VLT_CPLNode>(nodes[1])->getKnotPoint(), AcGePoint3d(3, 0, 0));
}

TEST_F(BoundaryTest, SegmentGripsMoveTheCachedPoints) {
  // With this fake in place the grip calls succeed, where without it they answer
  // eNotImplementedYet.
  BoundaryExtension extension;
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(4, 0, 0));
  const AcDbObjectId c = addNode(AcGePoint3d(4, 4, 0));
  const AcDbObjectId id = addBoundary({a, b, c});
  // The list of moved elements belongs to the class and can outlast a test, so it is emptied
  // before its exact content is checked.
  VLT_CPLFEBase::clearMovedElements();
  auto w = open<VLT_CPLFEBoundary>(id, AcDb::kForWrite);
  AcGePoint3dArray points;
  AcDbIntArray modes;
  AcDbIntArray geomIds;
  ASSERT_EQ(w->getGripPoints(points, modes, geomIds), Acad::eOk);
  EXPECT_EQ(points.length(), 3);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(w->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_FALSE(grips.isEmpty());
  // The last grip of the second segment's line: moved along with its offset.
  AcDbGripData* last = grips[grips.length() - 1];
  AcDbVoidPtrArray data;
  data.append(last->appData());
  const AcGePoint3d gripAt = last->gripPoint();
  EXPECT_EQ(w->moveGripPointsAt(data, AcGeVector3d(1, 0, 0), 0), Acad::eOk);
  // A plain line over the second segment, b to c, is given the same grip and the same offset. Its
  // end points then serve as the expected values, so the test does not spell out the host's grip
  // rule itself.
  AcDbLine line(AcGePoint3d(4, 0, 0), AcGePoint3d(4, 4, 0));
  AcDbGripDataPtrArray lineGrips;
  line.getGripPoints(lineGrips, 1.0, 3, AcGeVector3d::kZAxis, 0);
  AcDbVoidPtrArray one;
  one.append(lineGrips[lineGrips.length() - 1]->appData());
  line.moveGripPointsAt(one, AcGeVector3d(1, 0, 0), 0);
  EXPECT_EQ(w->chain()[1].point(), line.startPoint()) << "the line's own grip rule; grip at " << gripAt.x;
  EXPECT_EQ(w->chain()[2].point(), line.endPoint());
  // Dragging works on the points cached in the chain; the node keeps its place, so chain and node
  // may disagree afterwards.
  EXPECT_EQ(open<VLT_CPLNode>(c)->getKnotPoint(), AcGePoint3d(4, 4, 0)) << "the node does not move";
  EXPECT_EQ(VLT_CPLFEBase::getMovedElementsCopy(), std::list<AcDbObjectId>{id});
  // The first segment's first grip is its own (the lines number their
  // grips alike): it moves the first segment's start.
  ASSERT_NE(grips[0]->appData(), last->appData());
  // The word must also identify the segment; if it held the line's grip number alone, this drag
  // could reach the wrong line.
  AcDbVoidPtrArray first;
  first.append(grips[0]->appData());
  EXPECT_EQ(w->moveGripPointsAt(first, AcGeVector3d(0, -1, 0), 0), Acad::eOk);
  EXPECT_EQ(w->chain()[0].point(), AcGePoint3d(0, -1, 0));
  EXPECT_EQ(w->chain()[2].point(), line.endPoint()) << "the second segment stays";
  // The grip objects pass to the caller, so the test frees both lists, after the last use of their
  // appData.
  for (AcDbGripData* g : grips) delete g;
  for (AcDbGripData* g : lineGrips) delete g;
  // An unknown grip word is reported.
  asserts.clear();
  AcDbVoidPtrArray unknown;
  unknown.append(reinterpret_cast<void*>(0x7777));
  EXPECT_EQ(w->moveGripPointsAt(unknown, AcGeVector3d(1, 0, 0), 0), Acad::eNotImplementedYet);
  EXPECT_EQ(asserts.count(), 1u);
  // The extension's operations.
  w->transformBy(AcGeMatrix3d::kIdentity);
  AcDbVoidPtrArray parts;
  EXPECT_EQ(w->explode(parts), Acad::eOk);
  w->infoEdit();
  EXPECT_EQ(extension.calls, (std::vector<std::string>{"transformBy", "explode", "infoEdit"}));
}

TEST_F(BoundaryTest, DrawsTheChainAndItsNumberWithSwitch30) {
  const AcDbObjectId store = addSystem();
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0), 127, store);
  const AcDbObjectId b = addNode(AcGePoint3d(4, 0, 0), 127, store);
  const AcDbObjectId c = addNode(AcGePoint3d(4, 4, 0), 127, store);
  const AcDbObjectId single = addBoundary({a}, store);
  const AcDbObjectId id = addBoundary({a, b, c}, store);
  setSystemSwitch(30, 1);
  // One node makes no segment, so nothing is drawn even with the switch on.
  EXPECT_TRUE(drawn(single).empty());
  const auto shown = drawn(id);
  const auto polyline = std::find_if(shown.begin(), shown.end(), [](const auto& p) { return p.kind == Kind::kPolyline; });
  ASSERT_NE(polyline, shown.end()) << shown.size() << " primitives, the first of kind "
                                   << (shown.empty() ? -1 : static_cast<int>(shown[0].kind));
  EXPECT_EQ(polyline->points.size(), 3u);
  const auto text = std::find_if(shown.begin(), shown.end(), [](const auto& p) { return p.hasLabel(); });
  ASSERT_NE(text, shown.end());
  EXPECT_EQ(text->text(), L"0");
  // A first segment of no length: the chain without its number.
  const AcDbObjectId twice = addBoundary({a, a, b}, store);
  const auto noNumber = drawn(twice);
  EXPECT_FALSE(noNumber.empty());
  EXPECT_TRUE(std::none_of(noNumber.begin(), noNumber.end(), [](const auto& p) { return p.hasLabel(); }));
  // Switch 30 governs the chain as well as the number: with it off, the same element draws
  // nothing.
  setSystemSwitch(30, 0);
  EXPECT_TRUE(drawn(id).empty());
}

// Sets values that stand out from a new element's, such as bedding type 2 against 1 and direction
// 1 against 0, so that a field lost in filing shows up in a comparison. The chain is made of
// points, not node ids, so no nodes have to exist.
void fill(VLT_CPLFEBoundary& b) {
  b.setPoints({AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), AcGePoint3d(7, 8, 9)});
  b.setStartBedding(1.25);
  b.setEndBedding(-3.5);
  b.setBeddingNormal(AcGeVector3d(0, 2, 0));
  b.setBeddingType(static_cast<VLT_FE::Boundary::BeddingType>(2));
  b.setDirectionOfAddition(static_cast<VLT_FE::Boundary::DirectionOfAddition>(1));
  b.setName(L"edge");
  b.setGroupNumber(7);
}

TEST_F(BoundaryTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CPLFEBoundary> c;
  c.make = [] {
    auto* b = new VLT_CPLFEBoundary();
    fill(*b);
    return b;
  };
  c.expectEqual = [](const VLT_CPLFEBoundary& want, const VLT_CPLFEBoundary& got) {
    // The sizes are asserted before the loop, which indexes the read chain by the length of the
    // written one.
    ASSERT_EQ(got.chain().size(), want.chain().size());
    for (std::size_t i = 0; i < want.chain().size(); ++i) EXPECT_EQ(got.chain()[i].point(), want.chain()[i].point());
    EXPECT_EQ(got.getStartBedding(), want.getStartBedding());
    EXPECT_EQ(got.getEndBedding(), want.getEndBedding());
    EXPECT_EQ(got.getBeddingNormal(), want.getBeddingNormal());
    EXPECT_EQ(got.getBeddingType(), want.getBeddingType());
    EXPECT_EQ(got.getDirectionOfAddition(), want.getDirectionOfAddition());
    EXPECT_EQ(got.getName(), want.getName());
    EXPECT_EQ(got.getGroupNumber(), want.getGroupNumber());
  };
  c.change = [](VLT_CPLFEBoundary& b) { b.setStartBedding(9.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(BoundaryTest, NodeIdsComeBackInBothFormatsWithoutTouchingTheNodes) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(1, 0, 0));
  const AcDbObjectId c = addNode(AcGePoint3d(2, 0, 0));
  const AcDbObjectId id = addBoundary({a, b, c});
  open<VLT_CPLFEBoundary>(id, AcDb::kForWrite)->setName(L"0123456789");
  // Both formats are read from the same database, and since a reopened file has its own object
  // ids, idIn finds the counterpart of each id.
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    auto read = open<VLT_CPLFEBoundary>(idIn(*back, id));
    std::deque<AcDbObjectId> got;
    read->getNodeIds(got);
    EXPECT_EQ(got, (std::deque<AcDbObjectId>{idIn(*back, a), idIn(*back, b), idIn(*back, c)}));
    EXPECT_EQ(read->getEndPoint(), AcGePoint3d(2, 0, 0));
    EXPECT_EQ(read->getName(), L"0123456789");
    EXPECT_EQ(open<VLT_CPLNode>(idIn(*back, b))->getConMembersCopy(), std::set<AcDbObjectId>{idIn(*back, id)});
  }
}

TEST_F(BoundaryTest, StoredVersionsAndMalformedRecords) {
  VLT_CPLFEBoundary entityPart;
  // Writes a record field by field, so the test chooses the version number and can leave out the
  // body. The entity part, the version and the closing integer and chunk are in each record; the
  // order must match what dwgInFields reads.
  auto record = [&](int version, bool body) {
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    // The qualified call writes the AcDbEntity part alone and bypasses any override in the derived
    // classes.
    entityPart.AcDbEntity::dwgOutFields(&out);
    out.writeUInt16(static_cast<Adesk::UInt16>(version));
    if (body) {
      out.writeUInt32(40000);
      out.writeInt16(3);
      out.writeString(std::wstring(40, L'x').c_str());
      // The length of the chain, followed by that many entries of a point and a node id; here
      // there is one, with a null id.
      out.writeUInt16(1);
      out.writePoint3d(AcGePoint3d(1, 1, 1));
      out.writeHardPointerId(AcDbHardPointerId());
      out.writeUInt16(2);
      out.writeUInt16(0);
      out.writeDouble(1.0);
      out.writeDouble(2.0);
      out.writeVector3d(AcGeVector3d(1, 0, 0));
    }
    out.writeInt32(0);
    char byte = 0;
    out.writeBChunk(ads_binary{1, &byte});
    return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
  };
  VLT_CPLFEBoundary one;
  ASSERT_EQ(one.dwgInFields(record(1, true).get()), Acad::eOk);
  EXPECT_EQ(one.getNumber(), 40000u);
  EXPECT_EQ(one.getName().size(), 32u) << "the binary reader cuts the name";
  EXPECT_EQ(one.chain().size(), 1u);
  EXPECT_EQ(one.getEndBedding(), 2.0);
  VLT_CPLFEBoundary zero;
  // Filled beforehand, so that the checks show what a version 0 record leaves alone: the name and
  // the three points are still those from fill.
  fill(zero);
  ASSERT_EQ(zero.dwgInFields(record(0, false).get()), Acad::eOk);
  EXPECT_EQ(zero.getName(), L"edge") << "version 0 holds only the loads and the chunk";
  EXPECT_EQ(zero.chain().size(), 3u);
  VLT_CPLFEBoundary two;
  // The body is the same as for version 1, so the version number alone causes the refusal.
  EXPECT_EQ(two.dwgInFields(record(2, true).get()), Acad::eMakeMeProxy);
  // Every cut of a record fails.
  VLT_CPLFEBoundary source;
  fill(source);
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  // Runs over each proper prefix, from the empty record to one byte short of the whole. A reader
  // that ignored a filer error could return eOk for some cut.
  for (std::size_t cut = 0; cut < whole->data().size(); ++cut) {
    std::vector<std::uint8_t> part(whole->data().begin(), whole->data().begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CPLFEBoundary b;
    EXPECT_NE(b.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
  // DXF: version 2 refused, no subclass marker refused with 52, a number above 32767 kept.
  std::vector<DxfItem> items = dxfOf(one);
  auto version = std::find_if(items.begin(), items.end(), [](const DxfItem& i) { return i.code == 90; });
  ASSERT_NE(version, items.end());
  {
    VLT_CPLFEBoundary back;
    // The unaltered items must read well first; otherwise the refusal below could have another
    // cause than the version.
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_EQ(back.getNumber(), 40000u);
    EXPECT_EQ(back.getName().size(), 32u);
  }
  // Changes the group inside items through the iterator, so the next reader sees the same record
  // with version 2.
  version->integer = 2;
  VLT_CPLFEBoundary newer;
  EXPECT_EQ(newer.dxfInFields(dxfReading(items, db).get()), Acad::eMakeMeProxy);
  // Taken afresh, since items now says version 2 and would be refused for that.
  std::vector<DxfItem> noMarker = dxfOf(one);
  // Removes the element's own marker and leaves any other code 100 group in place.
  noMarker.erase(std::remove_if(noMarker.begin(), noMarker.end(),
                                [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CPLFEBOUNDARY"; }),
                 noMarker.end());
  VLT_CPLFEBoundary unmarked;
  EXPECT_EQ(unmarked.dxfInFields(dxfReading(noMarker, db).get()), Acad::eBadDxfSequence);
}

TEST_F(BoundaryTest, AChainBeyondSixteenBitsIsNotWritten) {
  VLT_CPLFEBoundary b;
  // 0x10000 is 65536, one more than a 16-bit count can hold; cut to 16 bits it would be 0, and the
  // points after it would be misread as other fields. So each writer refuses the chain and reports
  // it, which makes two asserts.
  b.setPoints(std::deque<AcGePoint3d>(0x10000, AcGePoint3d(1, 0, 0)));
  asserts.clear();
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  EXPECT_EQ(b.dwgOutFields(&out), Acad::eInvalidInput);
  MemoryDxfFiler dxf(AcDb::kFileFiler, db);
  EXPECT_EQ(b.dxfOutFields(&dxf), Acad::eInvalidInput);
  EXPECT_EQ(asserts.count(), 2u);
}

}  // namespace
}  // namespace vlt::fe::test::boundary_test
