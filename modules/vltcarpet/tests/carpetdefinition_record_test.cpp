// The carpet definition's record in both forms: every member restored, the
// ids the DXF form files after the belts, reading into fresh and into
// existing definitions and names, and malformed records failing.
#include "carpetparts.h"
#include "entitysettings.h"
#include "fixture.h"

#include "db/dbsymtb.h"
#include "display/display.h"
#include "ge/matrix3d.h"
#include "vltcarpet/carpetdefinition.h"

#include <algorithm>
#include <memory>

namespace vlt::carpet::test::carpetdefinition_record_test {
namespace {

// The test parameter: write() and read() pick the filer by it, so one test body covers both forms.
enum class Form { kDwg, kDxf };

// A written definition, held apart from any filer so that a test can damage it before reading. The
// DWG form fills bytes and references, the DXF form fills items; the others stay empty.
struct Record {
  std::vector<std::uint8_t> bytes;
  std::vector<host::DwgReference> references;
  std::vector<host::DxfItem> items;
};

// Two carpets on one settings drawing: source() prepares the definition to be written, target() is
// an existing one to read into.
class DefinitionRecord : public CarpetTest, public ::testing::WithParamInterface<Form> {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    settings_ = std::make_unique<SettingsDrawing>(beltAnswers(2.0, 1.0, 0.1));
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(settings_->db().getSymbolTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* symbol = new AcDbBlockTableRecord();
    symbol->setName(L"ROLMATRollSymbol");
    // The block needs no entities here, since the tests look at its id and not at its picture. It
    // is added before the carpets are made because a definition looks the block up when it is
    // constructed.
    ASSERT_EQ(blocks->add(block_, symbol), Acad::eOk);
    symbol->close();
    blocks->close();
    source_ = std::make_unique<TestCarpet>();
    target_ = std::make_unique<TestCarpet>();
  }
  void TearDown() override {
    source_.reset();
    target_.reset();
    settings_.reset();
    CarpetTest::TearDown();
  }

  // Gives a carpet's definition a name through a record of a named one.
  static void giveName(VLT_CROLMAT_CarpetDefinition& d, VLT_CROLMAT_CarpetName* name) {
    const VLT_CROLMAT_CarpetDefinition named(VLT_CROLMAT_Area(), name, AcGeVector2d(0, 1));
    host::BinaryDwgFiler in = dwgOfPart(named);
    ASSERT_EQ(d.dwgInFields(&in, 50), Acad::eOk);
  }

  // A laid-out definition named "D1" (numbered with start text 001, or of
  // the Rolmat kind), with three belts, a drawn base line and a moved text.
  VLT_CROLMAT_CarpetDefinition& source(bool numbered = false) {
    // Each call reworks the same object, so a reference from an earlier call shows the later
    // state. A test that needs both kinds of name has to write the first record before it calls
    // this again.
    VLT_CROLMAT_CarpetDefinition& d = source_->carpet().getDefinition();
    // The cast to the base class gives both branches of the conditional a common type; the two
    // name classes do not convert to each other.
    giveName(d, numbered ? static_cast<VLT_CROLMAT_CarpetName*>(new VLT_CROLMAT_CarpetNameNumbered(L"D1", L"001", true))
                         : new VLT_CROLMAT_CarpetNameRolmat(L"D1"));
    d.setCarpetNumber(3);
    TestArea area;
    area.setOutline(rectangle(0, 0, 6, 5));
    source_->setArea(area);
    d.setRollDirection(AcGeVector2d(0, 1));
    d.setParameters(AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(6, 0)), AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0, 6);
    // The two overlaps differ, so a record that swapped left and right would be noticed.
    d.leftOverlapLength(0.25);
    d.rightOverlapLength(0.5);
    d.visualBarOffset(0.05);
    d.calculateInterconnects(AcGeMatrix3d());
    vlt::display::Display display;
    // Drawn for its effect on the definition, not for the picture: the test of a fresh definition
    // requires a linetype id that is not null.
    d.drawBaseLine(&display.viewportDraw());
    int counter = 0;
    // Moving the grip with index 2 gives the text a position of its own, so textPositionSet() is
    // true when the record is written.
    d.moveGripPointsAt(AcDbIntArray{2}, AcGeVector3d(0.5, 0.5, 0), AcGeMatrix3d(), 0.02, false, counter);
    return d;
  }
  VLT_CROLMAT_CarpetDefinition& target() { return target_->carpet().getDefinition(); }
  VLT_CROLMAT_Carpet& targetCarpet() { return target_->carpet(); }

  Record write(const VLT_CROLMAT_CarpetDefinition& d) {
    Record r;
    if (GetParam() == Form::kDwg) {
      host::BinaryDwgFiler out;
      d.dwgOutFields(&out);
      // Both parts are needed to read the record again: the object ids travel as references beside
      // the bytes.
      r.bytes = out.data();
      r.references = out.references();
    } else {
      r.items = dxfOfPart(d);
    }
    return r;
  }
  // Returns the status instead of asserting on it, since some tests expect the read to fail.
  Acad::ErrorStatus read(const Record& r, VLT_CROLMAT_CarpetDefinition& into, int version = 50) {
    if (GetParam() == Form::kDwg) {
      host::BinaryDwgFiler in(r.bytes, r.references);
      return into.dwgInFields(&in, version);
    }
    host::MemoryDxfFiler in(AcDb::kFileFiler, &settings_->db());
    in.setItems(r.items);
    return into.dxfInFields(&in, version);
  }
  // The record of a definition whose name is of the other kind.
  static VLT_CROLMAT_CarpetName* otherName() { return new VLT_CROLMAT_CarpetNameRolmat(L"X"); }

  AcDbObjectId block_;
  std::unique_ptr<SettingsDrawing> settings_;
  std::unique_ptr<TestCarpet> source_;
  std::unique_ptr<TestCarpet> target_;
};

// Values are compared exactly, without a tolerance: a stored number has to come back as the same
// double. Names are compared by kind and fields, because each definition holds its own object.
void expectSame(const VLT_CROLMAT_CarpetDefinition& a, const VLT_CROLMAT_CarpetDefinition& b) {
  EXPECT_EQ(a.rollDirection(), b.rollDirection());
  EXPECT_EQ(a.startPoint(), b.startPoint());
  EXPECT_EQ(a.definitionDirection(), b.definitionDirection());
  EXPECT_EQ(a.leftEdge(), b.leftEdge());
  EXPECT_EQ(a.rightEdge(), b.rightEdge());
  EXPECT_EQ(a.leftOverlapLength(), b.leftOverlapLength());
  EXPECT_EQ(a.rightOverlapLength(), b.rightOverlapLength());
  EXPECT_EQ(a.baseLine().startPoint(), b.baseLine().startPoint());
  EXPECT_EQ(a.baseLine().endPoint(), b.baseLine().endPoint());
  EXPECT_EQ(a.visualBarOffset(), b.visualBarOffset());
  EXPECT_EQ(a.rollSymbolBlockId(), b.rollSymbolBlockId());
  EXPECT_EQ(a.definitionLinetypeId(), b.definitionLinetypeId());
  EXPECT_EQ(a.arrowPoint(), b.arrowPoint());
  EXPECT_EQ(a.carpetLength(), b.carpetLength());
  EXPECT_EQ(a.rollSymbolPosition(), b.rollSymbolPosition());
  EXPECT_EQ(a.textPosition(), b.textPosition());
  EXPECT_EQ(a.textPositionSet(), b.textPositionSet());
  EXPECT_EQ(a.startOfInterconnects(), b.startOfInterconnects());
  EXPECT_EQ(a.interconnectsLengths(), b.interconnectsLengths());
  EXPECT_EQ(a.getArea().summary(), b.getArea().summary());
  // Checked before the lines below dereference the name; on failure the helper returns here.
  ASSERT_NE(b.getCarpetName(), nullptr);
  EXPECT_EQ(a.getCarpetName()->typenameOfClass(), b.getCarpetName()->typenameOfClass());
  EXPECT_EQ(a.carpetNumber(), b.carpetNumber());
  EXPECT_EQ(a.getCarpetName()->startNumber(), b.getCarpetName()->startNumber());
}

TEST_P(DefinitionRecord, AFreshDefinitionReadsBackEveryMemberAndItsIds) {
  for (bool numbered : {false, true}) {
    VLT_CROLMAT_CarpetDefinition& d = source(numbered);
    // These make sure the source differs from a blank definition. If its linetype id were null,
    // for example, a read that skipped the id would still compare equal.
    ASSERT_EQ(d.numberOfInterconnects(), 3);
    ASSERT_EQ(d.rollSymbolBlockId(), block_);
    ASSERT_FALSE(d.definitionLinetypeId().isNull());
    ASSERT_TRUE(d.textPositionSet());
    VLT_CROLMAT_CarpetDefinition fresh;  // no name yet
    // Set before reading, so that the name and the belts created by the read can be given this
    // carpet, as checked below.
    fresh.setCarpet(&targetCarpet());
    ASSERT_EQ(read(write(d), fresh), Acad::eOk);
    expectSame(d, fresh);
    EXPECT_EQ(fresh.getCarpetName()->getCarpet(), &targetCarpet());
    for (const VLT_CROLMAT_Interconnect& belt : fresh.interconnects()) EXPECT_EQ(belt.getCarpet(), &targetCarpet());
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_P(DefinitionRecord, ReadingIntoAnExistingDefinitionReplacesBeltsAndKeepsANameOfTheSameKind) {
  const Record rolmat = write(source(false));
  VLT_CROLMAT_CarpetDefinition& into = target();
  // Two belts are held and three are stored. Replacing gives 3, where appending would give 5.
  into.setInterconnects({VLT_CROLMAT_Interconnect(AcGePoint2d(1, 0), AcGePoint2d(1, 2)),
                         VLT_CROLMAT_Interconnect(AcGePoint2d(2, 0), AcGePoint2d(2, 2))});
  ASSERT_EQ(read(rolmat, into), Acad::eOk);
  ASSERT_EQ(into.numberOfInterconnects(), 3) << "the stored belts replace the held ones";
  AcGePoint2d a;
  AcGePoint2d b;
  into.interconnects()[0].getPoints(a, b);
  EXPECT_NEAR(a.x, 1.0, 1e-9);

  // Same kind: the object stays and reads the stored fields.
  const VLT_CROLMAT_CarpetName* before = into.getCarpetName();
  ASSERT_EQ(read(rolmat, into), Acad::eOk);
  // Pointer identity: the name must be the same object, not an equal new one.
  EXPECT_EQ(into.getCarpetName(), before);
  EXPECT_EQ(into.carpetNumber(), 3u);

  // The other kind: a name of the stored kind, and the later items in place.
  VLT_CROLMAT_CarpetDefinition& numbered = source(true);
  // Differs from the 0.05 read earlier, so finding 0.125 in the target proves that this item came
  // from the new record.
  numbered.visualBarOffset(0.125);
  ASSERT_EQ(read(write(numbered), into), Acad::eOk);
  auto* replaced = dynamic_cast<const VLT_CROLMAT_CarpetNameNumbered*>(into.getCarpetName());
  ASSERT_NE(replaced, nullptr);
  EXPECT_EQ(replaced->startNumber(), CString(L"001"));
  EXPECT_EQ(replaced->getCarpet(), &targetCarpet());
  EXPECT_EQ(into.visualBarOffset(), 0.125);
  EXPECT_EQ(into.carpetLength(), numbered.carpetLength());
  EXPECT_EQ(into.numberOfInterconnects(), 3);
  EXPECT_TRUE(asserts.empty());
}

TEST_P(DefinitionRecord, AnUnknownNameKindFailsTheReadAndReadsNothingMore) {
  VLT_CROLMAT_CarpetDefinition& d = source();
  Record record = write(d);
  if (GetParam() == Form::kDwg) {
    // "ROLMAT" in the stored wide text becomes "ROLMAX".
    const std::vector<std::uint8_t> tag = {'R', 0, 'O', 0, 'L', 0, 'M', 0, 'A', 0, 'T', 0};
    auto at = std::search(record.bytes.begin(), record.bytes.end(), tag.begin(), tag.end());
    ASSERT_NE(at, record.bytes.end());
    // Each character takes two bytes, so the sixth begins at offset 10. The length stays the same
    // and everything after it keeps its place; only the kind has become unknown.
    at[10] = 'X';
  } else {
    auto at = std::find_if(record.items.begin(), record.items.end(),
                           [](const host::DxfItem& i) { return i.text == L"ROLMAT"; });
    ASSERT_NE(at, record.items.end());
    at->text = L"ROLMAX";
  }
  VLT_CROLMAT_CarpetDefinition& into = target();
  // Noted beforehand: an unchanged length and a bar offset of 0.0, where the record holds 0.05,
  // show that reading ended at the name. The name itself is null afterwards, which code following
  // a failed read has to expect.
  const double length = into.carpetLength();
  EXPECT_NE(read(record, into), Acad::eOk);
  EXPECT_EQ(into.getCarpetName(), nullptr);
  EXPECT_EQ(into.carpetLength(), length);
  EXPECT_EQ(into.visualBarOffset(), 0.0);
}

TEST_P(DefinitionRecord, MalformedRecordsFail) {
  VLT_CROLMAT_CarpetDefinition& d = source();
  Record record = write(d);
  if (GetParam() == Form::kDwg) {
    // The record ends with three belts of 32 bytes each, so losing 12 bytes cuts into the last
    // belt.
    record.bytes.resize(record.bytes.size() - 12);
  } else {
    // Three items, because the last two are the ids, and a record without them is still valid. The
    // third takes away a piece of the belts.
    record.items.pop_back();
    record.items.pop_back();
    record.items.pop_back();
  }
  VLT_CROLMAT_CarpetDefinition into;
  into.setCarpet(&targetCarpet());
  EXPECT_NE(read(record, into), Acad::eOk);

  // A belt count far beyond the data left allocates nothing.
  Record huge = write(d);
  if (GetParam() == Form::kDwg) {
    // The count stands just before the three belts' 96 bytes.
    const std::size_t at = huge.bytes.size() - 3 * 32 - 4;
    // The count is stored with its lowest byte first, so FF FF FF 7F is 0x7FFFFFFF, the largest
    // signed 32-bit value.
    huge.bytes[at] = 0xFF;
    huge.bytes[at + 1] = 0xFF;
    huge.bytes[at + 2] = 0xFF;
    huge.bytes[at + 3] = 0x7F;
  } else {
    // The carpet number is 3 as well, so the search starts from the end, where just the belts and
    // the two ids follow the count.
    auto count = std::find_if(huge.items.rbegin(), huge.items.rend(),
                              [](const host::DxfItem& i) { return i.code == 90 && i.integer == 3; });
    ASSERT_NE(count, huge.items.rend());
    count->integer = 0x7FFFFFFF;
  }
  VLT_CROLMAT_CarpetDefinition other;
  other.setCarpet(&targetCarpet());
  EXPECT_NE(read(huge, other), Acad::eOk);
  // A failed read may leave some belts behind, but no more than the three the data really holds.
  EXPECT_LE(other.numberOfInterconnects(), 3);
}

INSTANTIATE_TEST_SUITE_P(BothForms, DefinitionRecord, ::testing::Values(Form::kDwg, Form::kDxf));

// A suite of its own, so that its test can be run for the DXF form alone while using the same
// fixture.
class DefinitionDxf : public DefinitionRecord {};

TEST_P(DefinitionDxf, TheIdsFollowTheBeltsAndAnOlderRecordKeepsTheConstructorsBlock) {
  VLT_CROLMAT_CarpetDefinition& d = source();
  Record record = write(d);
  // Without two items, back() and the index size() - 2 below would reach outside the vector.
  ASSERT_GE(record.items.size(), 2u);
  const host::DxfItem& linetype = record.items.back();
  const host::DxfItem& block = record.items[record.items.size() - 2];
  // 340 is a DXF group code for a handle to another object. The block comes first and the linetype
  // last, and this order is part of the format.
  EXPECT_EQ(block.code, 340);
  EXPECT_EQ(block.id, block_);
  EXPECT_EQ(linetype.code, 340);
  EXPECT_EQ(linetype.id, d.definitionLinetypeId());
  // Written before the ids were filed in DXF.
  record.items.resize(record.items.size() - 2);
  VLT_CROLMAT_CarpetDefinition older;  // looks the block up itself
  older.setCarpet(&targetCarpet());
  // A record that ends after the belts has to be accepted. The block id is then the one found at
  // construction, while the linetype id stays null.
  ASSERT_EQ(read(record, older), Acad::eOk);
  EXPECT_EQ(older.rollSymbolBlockId(), block_);
  EXPECT_TRUE(older.definitionLinetypeId().isNull());
  EXPECT_EQ(older.numberOfInterconnects(), 3);
}

INSTANTIATE_TEST_SUITE_P(Dxf, DefinitionDxf, ::testing::Values(Form::kDxf));

}  // namespace
}  // namespace vlt::carpet::test::carpetdefinition_record_test
