// The named selection: its record of every version, references that would be
// written as null, its DXF form, and its filing paths in drawings.
#include "records_fixture.h"

#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "vlt_assert/recorder.h"

namespace vlt::doc::test {
namespace {

using vlt::VLT_NamedSelection;
using vlt::kit::testing::TestDrawing;

// Lines in model space of `db`, closed.
std::vector<AcDbObjectId> addLines(AcDbDatabase& db, int count) {
  std::vector<AcDbObjectId> ids;
  // Line k stands at x = k and is one unit long, so a count of 3 gives lines at x 0, 1 and 2. The
  // ids come back in the order of creation, which lets the tests name members as lines[0],
  // lines[1] and so on.
  for (int k = 0; k < count; ++k)
    ids.push_back(vlt::kit::testing::addEntity(db, new AcDbLine(AcGePoint3d(k, 0, 0), AcGePoint3d(k, 1, 0))));
  return ids;
}

// Turns ids into handle values because an object id belongs to one open database, while the handle
// is the same after the drawing is saved and reopened. A null id becomes 0. The result follows the
// order of the set.
std::vector<std::uint64_t> handlesOf(const std::set<AcDbObjectId>& ids) {
  std::vector<std::uint64_t> out;
  for (const AcDbObjectId& id : ids) out.push_back(id.isNull() ? 0 : id.handle().value());
  return out;
}

// The three sets of a selection in a form that can be compared across databases. The defaulted
// operator compares member by member, so equality also needs the handles in the same order.
struct Contents {
  std::vector<std::uint64_t> ids, secondIds;
  std::set<AcString> names;
  bool operator==(const Contents&) const = default;
};

Contents contentsOf(const VLT_NamedSelection& s) { return {handlesOf(s.ids()), handlesOf(s.secondIds()), s.names()}; }

// Finds the object by its handle in whichever database is given, copies its contents and closes it
// again. When the open or the cast fails, the expectation reports it and empty contents are
// returned, so the caller's comparison still runs.
Contents contentsAt(AcDbDatabase& db, const AcDbHandle& handle) {
  AcDbObject* object = nullptr;
  EXPECT_EQ(acdbOpenAcDbObject(object, vlt::kit::testing::idOfHandle(db, handle), AcDb::kForRead), Acad::eOk);
  const auto* selection = VLT_NamedSelection::cast(object);
  EXPECT_NE(selection, nullptr);
  Contents out = selection != nullptr ? contentsOf(*selection) : Contents{};
  if (object != nullptr) object->close();
  return out;
}

TEST_F(RecordsTest, AnEmptySelectionWritesVersionTerminatorAndTwoCounts) {
  const VLT_NamedSelection empty;
  BinaryDwgFiler out;
  empty.dwgOutFields(&out);
  BinaryDwgFiler base;
  empty.AcDbObject::dwgOutFields(&base);
  BinaryDwgFiler in(out.data(), out.references());
  VLT_NamedSelection skip;
  // Reads past the object's own part, so that the next read starts at the fields of the selection
  // itself.
  skip.AcDbObject::dwgInFields(&in);
  Adesk::Int32 version = 0;
  AcDbSoftPointerId terminator;
  // Starts at 9 because the expected counts are 0; a read that left its argument untouched would
  // otherwise pass.
  Adesk::UInt32 names = 9, second = 9;
  in.readInt32(&version);
  in.readSoftPointerId(&terminator);
  in.readUInt32(&names);
  in.readUInt32(&second);
  // The whole record of an empty selection is therefore 3, a null pointer, 0 and 0. The first set
  // has no count: its end is the null pointer, which is why a null must not be written for a
  // member.
  EXPECT_EQ(version, 3);
  EXPECT_TRUE(terminator.isNull());
  EXPECT_EQ(names, 0u);
  EXPECT_EQ(second, 0u);
  EXPECT_TRUE(in.atEnd());
}

// Each record holds the version, the first set up to a null pointer, and the counted names.
// Versions 0 to 2 have a legacy list before the names, and versions 2 and 3 a second set after
// them, so version 2 is the one case with both.
TEST_F(RecordsTest, OlderSelectionRecordsReadTheirParts) {
  TestDrawing drawing;
  const std::vector<AcDbObjectId> lines = addLines(drawing.db(), 4);
  const VLT_NamedSelection shape;
  struct Case {
    int version;
    bool secondSet;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
    auto in = recordWith(shape, [&](AcDbDwgFiler& f) {
      f.writeInt32(c.version);
      f.writeSoftPointerId(lines[0]);
      f.writeSoftPointerId(lines[1]);
      f.writeSoftPointerId(AcDbObjectId::kNull);
      if (c.version <= 2) {
        f.writeUInt32(2);  // the legacy list, dropped
        f.writeSoftPointerId(lines[2]);
        f.writeSoftPointerId(lines[3]);
      }
      f.writeUInt32(3);
      f.writeString(AcString(L"A"));
      f.writeString(AcString(L"B"));
      f.writeString(AcString(L"A"));  // names are a set
      if (c.secondSet) {
        // The same id twice under a count of 2. Both must be consumed for the filer to reach its
        // end, while the set keeps one.
        f.writeUInt32(2);
        f.writeSoftPointerId(lines[3]);
        f.writeSoftPointerId(lines[3]);
      }
    });
    VLT_NamedSelection read;
    // Filled beforehand to tell a set left alone from a set replaced: versions 0 and 1 must still
    // show lines[1], versions 2 and 3 must show lines[3] without it.
    read.secondIds().insert(lines[1]);
    EXPECT_EQ(read.dwgInFields(in.get()), Acad::eOk) << c.version;
    EXPECT_EQ(read.ids(), (std::set<AcDbObjectId>{lines[0], lines[1]})) << c.version;
    EXPECT_EQ(read.names(), (std::set<AcString>{L"A", L"B"})) << c.version;
    EXPECT_EQ(read.secondIds(), c.secondSet ? std::set<AcDbObjectId>{lines[3]} : std::set<AcDbObjectId>{lines[1]})
        << c.version << ": a record without the second set leaves it alone";
    EXPECT_TRUE(in->atEnd()) << c.version;
  }

  // Version 4 is one above the current 3. Nothing follows the version word here, so the refusal
  // has to come from that word alone.
  auto four = recordWith(shape, [](AcDbDwgFiler& f) { f.writeInt32(4); });
  VLT_NamedSelection refused;
  EXPECT_EQ(refused.dwgInFields(four.get()), Acad::eMakeMeProxy);
  expectNewerRecordStaysAProxy(new VLT_NamedSelection(), [](AcDbDwgFiler& f) {
    f.writeInt32(4);
    f.writeSoftPointerId(AcDbObjectId::kNull);
  });
}

TEST_F(RecordsTest, ACutRecordEndsTheReadWithTheFilersStatus) {
  const VLT_NamedSelection shape;
  auto in = recordWith(shape, [](AcDbDwgFiler& f) {
    f.writeInt32(3);
    f.writeSoftPointerId(AcDbObjectId::kNull);
    f.writeUInt32(0xFFFFFFFFu);  // more names than there are
    f.writeString(AcString(L"only"));
  });
  // Set up before the read, so that the assertion raised inside it is recorded and can be counted
  // below.
  vlt::smartassert::testing::AssertRecorder asserts;
  VLT_NamedSelection read;
  EXPECT_EQ(read.dwgInFields(in.get()), Acad::eInvalidInput);
  EXPECT_TRUE(read.names().empty()) << "a count beyond the data is refused before a name is read";
  EXPECT_EQ(asserts.count("es == es2"), 1u);
}

// A member erased before the drawing is saved, and a member that is no
// valid id: neither cuts the first set short.
TEST_F(RecordsTest, MembersWrittenAsNullDoNotCutTheFirstSet) {
  TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const std::vector<AcDbObjectId> lines = addLines(db, 3);
  auto* selection = new VLT_NamedSelection();
  selection->ids() = {lines[0], lines[1], lines[2]};
  selection->names() = {L"Achse A", L"\u00dcberzug"};
  selection->secondIds() = {lines[2]};
  const AcDbObjectId id = drawing.add(selection, L"SEL");
  // Had the erased line been written as null, the reader would take that for the end of the first
  // set and read the remaining ids as the count of names.
  AcDbEntity* erased = nullptr;
  ASSERT_EQ(acdbOpenObject(erased, lines[0], AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(erased->erase(), Acad::eOk);
  erased->close();

  const auto back = vlt::kit::testing::saveAndReopen(db);
  const Contents read = contentsAt(*back, id.handle());
  // Three members went in; the file gives back the two that were not erased.
  EXPECT_EQ(read.ids, (std::vector<std::uint64_t>{lines[1].handle().value(), lines[2].handle().value()}));
  EXPECT_EQ(read.names, (std::set<AcString>{L"Achse A", L"\u00dcberzug"})) << "the rest of the record is read";
  EXPECT_EQ(read.secondIds, std::vector<std::uint64_t>{lines[2].handle().value()});

  // In memory (undo, copies) the erased member stays.
  VLT_NamedSelection copy;
  {
    AcDbObject* open = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(open, id, AcDb::kForRead), Acad::eOk);
    // The filer type is what differs from the save above: the same selection gives two members
    // through the file and three through a copy filer.
    BinaryDwgFiler filer(AcDb::kCopyFiler, &db);
    open->dwgOutFields(&filer);
    open->close();
    // One filer serves for writing and reading, so it has to go back to its start in between.
    filer.rewind();
    EXPECT_EQ(copy.dwgInFields(&filer), Acad::eOk);
  }
  EXPECT_EQ(copy.ids().size(), 3u);
}

TEST_F(RecordsTest, ASelectionWithMembersGoesThroughFilesAndDxf) {
  TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const std::vector<AcDbObjectId> lines = addLines(db, 3);
  auto* selection = new VLT_NamedSelection();
  selection->ids() = {lines[0], lines[1]};
  // lines[1] is in both sets on purpose of the comparison: the sets are independent, and a member
  // of one must not vanish from the other.
  selection->secondIds() = {lines[1], lines[2]};
  selection->names() = {L"S1", L"Gr\u00fc\u00dfe"};
  // Taken before the object goes into the drawing; from there on the test reaches it by its
  // handle.
  const Contents want = contentsOf(*selection);
  const AcDbObjectId id = drawing.add(selection, L"SEL");

  EXPECT_EQ(contentsAt(*vlt::kit::testing::saveAndReopen(db), id.handle()), want);
  std::string dxf;
  const auto fromDxf = vlt::kit::testing::dxfOutAndIn(db, &dxf);
  EXPECT_EQ(contentsAt(*fromDxf, id.handle()), want);
  EXPECT_TRUE(vlt::kit::testing::ezdxfAuditsClean(dxf));
  // Pins the start of the DXF form: the marker, the version 3 in group 90, then a count of 2 in
  // group 91 ahead of the first 330 pointer.
  EXPECT_NE(dxf.find("100\nVLT_NamedSelection\n 90\n3\n 91\n2\n330\n"), std::string::npos);
}

TEST_F(RecordsTest, DxfOfASelectionWithoutItsMarkerReadsEmptyAndANewerOneIsRefused) {
  VLT_NamedSelection source;
  source.names() = {L"N"};
  std::vector<DxfItem> items = dxfItemsOf(source);
  // Finds the subclass marker by code and text, since the object's own part puts items before it.
  // The item right after it is the version, hence the check that marker + 1 still lies in the
  // list.
  std::size_t marker = 0;
  while (marker < items.size() && !(items[marker].code == 100 && items[marker].text == L"VLT_NamedSelection")) ++marker;
  ASSERT_LT(marker + 1, items.size());

  std::vector<DxfItem> newer = items;
  newer[marker + 1].integer = 4;
  MemoryDxfFiler in;
  in.setItems(newer);
  VLT_NamedSelection refused;
  EXPECT_EQ(refused.dxfInFields(&in), Acad::eMakeMeProxy);

  MemoryDxfFiler plain;
  // Keeps just the items ahead of the marker. Such a record is no error: the reader answers eOk
  // and the selection stays empty.
  plain.setItems(std::vector<DxfItem>(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(marker)));
  VLT_NamedSelection empty;
  EXPECT_EQ(empty.dxfInFields(&plain), Acad::eOk);
  EXPECT_TRUE(empty.names().empty());
}

TEST_F(RecordsTest, ASelectionOfNamesGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_NamedSelection> c;
  // Names alone are used, so the object refers to no entities that a drawing would have to hold as
  // well.
  c.make = [] {
    auto* s = new VLT_NamedSelection();
    s->names() = {L"Stage 1", L"St\u00fctze"};
    return s;
  };
  c.expectEqual = [](const VLT_NamedSelection& want, const VLT_NamedSelection& got) {
    EXPECT_EQ(contentsOf(got), contentsOf(want));
  };
  // Adds a third name, so the changed object differs from the one that make builds.
  c.change = [](VLT_NamedSelection& s) { s.names().insert(L"Stage 2"); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(RecordsTest, CopiesTakeTheSetsButNotTheObject) {
  TestDrawing drawing;
  const std::vector<AcDbObjectId> lines = addLines(drawing.db(), 1);
  auto* original = new VLT_NamedSelection();
  original->ids() = {lines[0]};
  original->names() = {L"x"};
  const AcDbObjectId id = drawing.add(original, L"SEL");
  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(open, id, AcDb::kForRead), Acad::eOk);
  const VLT_NamedSelection copy(*VLT_NamedSelection::cast(open));
  VLT_NamedSelection assigned;
  assigned = copy;
  const VLT_NamedSelection& same = assigned;
  // The reference leads back to the same object. An assignment that cleared its target before
  // copying would lose the sets here, and the comparison with the copy below would show it.
  assigned = same;  // assigned to itself
  // The original is closed before the checks, which therefore look at the sets held by the copies
  // themselves.
  open->close();
  EXPECT_TRUE(copy.objectId().isNull()) << "the copy is in no drawing";
  EXPECT_EQ(contentsOf(assigned), contentsOf(copy));
  EXPECT_EQ(copy.ids(), std::set<AcDbObjectId>{lines[0]});
}

}  // namespace
}  // namespace vlt::doc::test
