// The element bases: the element-load id record in both forms (with the
// mended reader and writer faults), the undo rules of the load set, the
// erase notices, numbering with and without the FE-element extension, the
// copied properties, the switches and the moved lists per drawing.
#include "fixture.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vltbase/transactionmanager.h"

namespace vlt::fe::test::elementbases_test {
namespace {

// A node that lets the tests reach the element-load record's own filers.
class LoadsRecordNode : public VLT_CPLNode {
 public:
  using VLT_CPLElementWithLoads::_readElementLoads;
  using VLT_CPLElementWithLoads::_writeElementLoads;
};

class ElementBasesTest : public FeTest {
 protected:
  // Ids of real objects of the drawing, in ascending order.
  std::vector<AcDbObjectId> lines(int n) {
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < n; ++i) ids.push_back(addLine());
    // Sorting gives ids[0] < ids[1] < ids[2], so the tests can insert the ids in a wrong order and
    // still compare filed items by index.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

// Undo or redo runs on the working drawing for the scope.
struct UndoScope {
  // The flag is set through static calls and not on a node, so the destructor must clear it. It
  // does so even when a failed ASSERT leaves the scope early; otherwise whatever runs next would
  // still count as undo.
  UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO"); }
  ~UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr); }
};

TEST_F(ElementBasesTest, TheLoadRecordFilesTheSetInOrderInBothForms) {
  const std::vector<AcDbObjectId> ids = lines(3);
  LoadsRecordNode node;
  // An empty set: the count alone.
  BinaryDwgFiler empty(AcDb::kFileFiler, db);
  EXPECT_EQ(node._writeElementLoads(&empty), Acad::eOk);
  // Four bytes are the one 32-bit count, the same form the reader test writes by hand with
  // writeInt32(0).
  EXPECT_EQ(empty.data().size(), 4u);
  MemoryDxfFiler emptyDxf(AcDb::kFileFiler, db);
  // The two numbers are the DXF group codes: the first goes to the count, the second to each id.
  // The next write passes 71 and 331, so the codes are the caller's choice.
  EXPECT_EQ(node._writeElementLoads(&emptyDxf, 70, 330), Acad::eOk);
  ASSERT_EQ(emptyDxf.items().size(), 1u);
  EXPECT_EQ(emptyDxf.items()[0].code, 70);
  EXPECT_EQ(emptyDxf.items()[0].integer, 0);

  // Added out of order, one twice, and the null id.
  node.addElementLoad(ids[2]);
  node.addElementLoad(ids[0]);
  node.addElementLoad(ids[2]);
  node.addElementLoad(ids[1]);
  node.addElementLoad(AcDbObjectId::kNull);
  // Five calls leave four entries: the three lines and the null id, because the second ids[2]
  // falls together with the first in the set.
  EXPECT_EQ(node.getElementLoads().size(), 4u) << "the null id is kept in the set";
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  node._writeElementLoads(&out);
  MemoryDxfFiler dxf(AcDb::kFileFiler, db);
  node._writeElementLoads(&dxf, 71, 331);
  ASSERT_EQ(dxf.items().size(), 5u);
  EXPECT_EQ(dxf.items()[0].code, 71);
  EXPECT_EQ(dxf.items()[0].integer, 4);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(dxf.items()[i].code, 331);
  // Item 0 is the count and item 1 the null id, which sorts lowest, so the smallest real id stands
  // at index 2.
  EXPECT_EQ(dxf.items()[2].id, ids[0]) << "in ascending id order after the null id";

  // Read back: the null id is gone; the reader replaces what the set held.
  for (bool binary : {true, false}) {
    SCOPED_TRACE(binary ? "binary" : "DXF");
    LoadsRecordNode back;
    // This line is not in the record, so a reader that merged instead of replacing would leave
    // four ids and fail the comparison at the end.
    back.addElementLoad(addLine());
    if (binary) {
      BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
      EXPECT_EQ(back._readElementLoads(&in), Acad::eOk);
    } else {
      // The reader is not told the group codes. It takes this record with 71 and 331 just as the
      // next test's count under 70.
      auto in = dxfReading(dxf.items(), db);
      EXPECT_EQ(back._readElementLoads(in.get()), Acad::eOk);
    }
    // The record holds a count of 4, yet three ids come back, so writing and reading does not
    // reproduce a set that holds the null id.
    EXPECT_EQ(back.getElementLoads(), (std::set<AcDbObjectId>(ids.begin(), ids.end())));
  }
}

TEST_F(ElementBasesTest, ReadersOfTheLoadRecordReplaceTheSetOrFail) {
  const std::vector<AcDbObjectId> ids = lines(2);
  LoadsRecordNode node;
  node.addElementLoad(ids[0]);
  node.addElementLoad(ids[1]);

  // A count of 0 empties the set in both forms (DXF added to it before).
  BinaryDwgFiler zero(AcDb::kFileFiler, db);
  zero.writeInt32(0);
  BinaryDwgFiler zeroIn(zero.data(), zero.references(), AcDb::kFileFiler, db);
  EXPECT_EQ(node._readElementLoads(&zeroIn), Acad::eOk);
  EXPECT_TRUE(node.getElementLoads().empty());
  node.addElementLoad(ids[0]);
  DxfItem count;
  count.code = 70;
  count.kind = vlt::host::DxfValue::kInteger;
  count.integer = 0;
  auto dxfZero = dxfReading({count}, db);
  EXPECT_EQ(node._readElementLoads(dxfZero.get()), Acad::eOk);
  EXPECT_TRUE(node.getElementLoads().empty());

  // A count the data cannot hold, and a record that ends before its count:
  // the filer's failing status, nothing read.
  node.addElementLoad(ids[0]);
  BinaryDwgFiler huge(AcDb::kFileFiler, db);
  // The count announces a billion ids and no data follows. The reader has to answer with a status
  // instead of working through the count.
  huge.writeInt32(1000000000);
  BinaryDwgFiler hugeIn(huge.data(), huge.references(), AcDb::kFileFiler, db);
  EXPECT_NE(node._readElementLoads(&hugeIn), Acad::eOk);
  // The id added just before is gone although the read failed: a failing read leaves an empty set,
  // not the old one.
  EXPECT_TRUE(node.getElementLoads().empty());
  node.addElementLoad(ids[0]);
  BinaryDwgFiler nothing(std::vector<std::uint8_t>{}, {}, AcDb::kFileFiler, db);
  EXPECT_NE(node._readElementLoads(&nothing), Acad::eOk);
  EXPECT_TRUE(node.getElementLoads().empty()) << "no ids of an old count are read";

  // The cast picks the overload, since a bare nullptr would fit the DWG and the DXF filer alike.
  EXPECT_EQ(node._readElementLoads(static_cast<AcDbDwgFiler*>(nullptr)), Acad::eNullFilerPointer);
  EXPECT_EQ(node._writeElementLoads(static_cast<AcDbDxfFiler*>(nullptr), 70, 330), Acad::eNullFilerPointer);
}

TEST_F(ElementBasesTest, TheDxfWriterRefusesMoreIdsThanItsCountHolds) {
  LoadsRecordNode node;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  // The <= makes one id more than kMaxDxfLoadIds, the smallest set that has to be refused.
  for (std::size_t i = 0; i <= VLT_CPLElementWithLoads::kMaxDxfLoadIds; ++i) {
    AcDbObjectId id;
    auto* point = new AcDbPoint(AcGePoint3d(static_cast<double>(i), 0, 0));
    space->appendAcDbEntity(id, point);
    // Once appended, the point belongs to the drawing, so it is closed and not deleted.
    point->close();
    node.getElementLoadsRef().insert(id);
  }
  space->close();
  MemoryDxfFiler dxf(AcDb::kFileFiler, db);
  EXPECT_EQ(node._writeElementLoads(&dxf, 70, 330), Acad::eInvalidInput);
  // The size is tested before the first item goes out, so a refused write leaves the filer
  // untouched.
  EXPECT_TRUE(dxf.items().empty()) << "no wrong count is written";
  BinaryDwgFiler dwg(AcDb::kFileFiler, db);
  EXPECT_EQ(node._writeElementLoads(&dwg), Acad::eOk) << "the binary form holds them";
}

TEST_F(ElementBasesTest, TheLoadSetKeepsItsUndoRules) {
  const std::vector<AcDbObjectId> ids = lines(2);
  VLT_CPLNode node;
  EXPECT_EQ(node.addElementLoad(ids[0]), Acad::eOk);
  EXPECT_EQ(node.removeElementLoad(ids[1]), Acad::eInvalidInput);
  EXPECT_EQ(node.removeElementLoad(ids[0]), Acad::eOk);
  {
    UndoScope undo;
    node.addElementLoad(ids[0]);
    node.addElementLoad(ids[1]);
    EXPECT_EQ(node.removeElementLoad(ids[1]), Acad::eOk) << "during undo the set still changes";
    node.removeElementLoads();
    // The set was empty when the scope began. Two ids were added and ids[1] removed, so the one
    // left is ids[0], which removeElementLoads() did not touch.
    EXPECT_EQ(node.getElementLoads().size(), 1u) << "... but is not emptied";
    node.setGroupNumber(4);
    node.showCoordinateSystem(true);
  }
  EXPECT_EQ(node.getGroupNumber(), 4) << "the group number has no undo test";
  // The switch set inside the scope was ignored. The same call after the scope takes effect, so
  // the undo flag alone made the difference.
  EXPECT_FALSE(node.showCoordinateSystem());
  node.showCoordinateSystem(true);
  EXPECT_TRUE(node.showCoordinateSystem());
  node.removeElementLoads();
  EXPECT_TRUE(node.getElementLoads().empty());
}

TEST_F(ElementBasesTest, NumbersAndEraseNoticesGoToTheExtensions) {
  VLT_CPLNode node;
  EXPECT_EQ(node.getNumber(), 0u);
  EXPECT_EQ(node.getGroupNumber(), 0);
  EXPECT_FALSE(node.showCoordinateSystem());
  EXPECT_EQ(node.setNumber(12), Acad::eOk);
  // The status was eOk all the same, so a caller cannot tell from it that no number was set.
  EXPECT_EQ(node.getNumber(), 0u) << "without the extension the number stays";
  EXPECT_EQ(asserts.count("getFEBaseProtExt()"), 1u);
  EXPECT_TRUE(node.onErase());
  EXPECT_TRUE(node.onUnerase());

  struct Notices : VLT_CPLElementWithLoadsPE {
    int calls = 0;
    // The comma expression counts the call and then answers false, the opposite of the node's
    // default answer, so a test can tell whose answer came back.
    bool onErase(VLT_CPLElementWithLoads*) override { return ++calls, false; }
    bool onUnerase(VLT_CPLElementWithLoads*) override { return ++calls, false; }
  } notices;
  VLT_CPLElementWithLoads::setElementWithLoadsProtExt(&notices);
  EXPECT_TRUE(node.onErase()) << "the FE answer wins over the element-with-loads one";
  EXPECT_EQ(notices.calls, 1);
  {
    NumberingExtension numbering;
    numbering.answer = Acad::eDuplicateKey;
    // The status of the extension is handed through unchanged, here eDuplicateKey.
    EXPECT_EQ(node.setNumber(12), Acad::eDuplicateKey);
    ASSERT_EQ(numbering.calls.size(), 1u);
    EXPECT_EQ(numbering.calls[0].element, &node);
    EXPECT_EQ(numbering.calls[0].type, VLT_CPLNode::desc());
    EXPECT_EQ(numbering.calls[0].number, 12u);
    EXPECT_FALSE(node.onUnerase()) << "the FE-element extension answers";
    EXPECT_EQ(notices.calls, 2);
  }
  // The extension is held by a static pointer while `notices` is a local object, so it has to be
  // taken out before the test returns.
  VLT_CPLElementWithLoads::setElementWithLoadsProtExt(nullptr);
}

TEST_F(ElementBasesTest, CopyingTakesTheDatabaseElementAlone) {
  const AcDbObjectId store = addSystem();
  VLT_CPLNode from;
  from.setNodDatabaseId(store, L"DIZID");
  from.setGroupNumber(3);
  from.addElementLoad(addLine());
  VLT_CPLNode to;
  EXPECT_EQ(to.copyPropertiesFrom(from, 0x7FFF), Acad::eOk);
  // Of the three properties set on the source, the database id and its name arrive. The group
  // number 3 and the load stay behind.
  EXPECT_EQ(to.getNodDatabaseId(), store);
  EXPECT_EQ(to.getNodDatabaseName(), L"DIZID");
  EXPECT_EQ(to.getGroupNumber(), 0);
  EXPECT_TRUE(to.getElementLoads().empty());
  VLT_CPLNode during;
  UndoScope undo;
  // The scope object lives to the end of the test, so this copy runs during undo and changes
  // nothing.
  during.copyPropertiesFrom(from, 0);
  EXPECT_TRUE(during.getNodDatabaseId().isNull());
}

TEST_F(ElementBasesTest, MovedListsAndSwitchesBelongToTheirDrawing) {
  const AcDbObjectId node = addNode(AcGePoint3d(1, 2, 0));
  // The list is static and may hold ids from earlier work, so it is emptied before its contents
  // are compared.
  VLT_CPLFEBase::clearMovedElements();
  VLT_CPLFEBase::addMovedElement(node);
  VLT_CPLFEBase::addMovedElement(node);
  VLT_CPLFEBase::addMovedElement(AcDbObjectId::kNull);
  // The list keeps duplicates, unlike the load set, and drops the null id: three calls give two
  // entries.
  EXPECT_EQ(VLT_CPLFEBase::getMovedElementsCopy(), (std::list<AcDbObjectId>{node, node}));
  VLT_CPLFEBase::visualizeNumbers(true);

  vlt::host::testing::TestDrawing other;
  // Makes db the working drawing whatever constructing `other` did, because the calls without a
  // drawing argument go by the working drawing.
  acdbHostApplicationServices()->setWorkingDatabase(db);
  const AcDbObjectId otherNode = addNode(AcGePoint3d(0, 0, 0), 127, AcDbObjectId::kNull, &other.db());
  // The node of the other drawing goes to that drawing's list, while this
  // one stays the working drawing.
  VLT_CPLFEBase::addMovedElement(otherNode);
  EXPECT_EQ(VLT_CPLFEBase::getMovedElementsCopy().size(), 2u);
  EXPECT_EQ(VLT_CPLFEBase::ms_movedElements.get(&other.db()), (std::list<AcDbObjectId>{otherNode}));
  // The switch was turned on before `other` existed and went to db alone.
  EXPECT_FALSE(VLT_CPLFEBase::ms_visualizeNumbers.get(&other.db()));
  EXPECT_TRUE(VLT_CPLFEBase::ms_visualizeNumbers.get(db));
  EXPECT_FALSE(VLT_CPLFEBase::ms_visualizeGroupNumbers.get(db));
  VLT_CPLFEBase::clearMovedElements();
  EXPECT_TRUE(VLT_CPLFEBase::getMovedElementsCopy().empty());
  VLT_CPLFEBase::visualizeNumbers(false);
}

}  // namespace
}  // namespace vlt::fe::test::elementbases_test
