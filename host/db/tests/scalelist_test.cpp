// The drawing's annotation scale list: the default list of a new drawing,
// scales added, changed and removed kept through both drawing formats, the
// current scale after reopening, older drawings without a list, undo, the
// errors of the collection, viewports' annotation scales, and the DXF as
// a DXF reader sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/textcodec.h"
#include "db/dbannoscale.h"
#include "db/dbscale.h"
#include "db/dbviewport.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

namespace fs = std::filesystem;

struct Scale {
  std::wstring name;
  double paper = 0.0, drawing = 0.0;
  bool operator==(const Scale&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Scale& s) {
  return os << vlt::host::wideToUtf8(s.name) << " (" << s.paper << ":" << s.drawing << ")";
}

AcDbObjectContextCollection* scalesOf(AcDbDatabase& d) {
  return d.objectContextManager()->contextCollection(acdbAnnotationScaleCollectionName);
}

// The scales as the collection's iterator hands them out.
std::vector<Scale> listOf(AcDbDatabase& d) {
  std::vector<Scale> list;
  std::unique_ptr<AcDbObjectContextCollectionIterator> it(scalesOf(d)->newIterator());
  for (it->start(); !it->done(); it->next()) {
    AcDbObjectContext* context = nullptr;
    if (it->getContext(context) != Acad::eOk) continue;
    std::unique_ptr<AcDbAnnotationScale> scale(AcDbAnnotationScale::cast(context));
    if (scale == nullptr) {
      delete context;
      continue;
    }
    Scale s;
    scale->getName(s.name);
    scale->getPaperUnits(s.paper);
    scale->getDrawingUnits(s.drawing);
    list.push_back(s);
  }
  return list;
}

std::wstring currentName(AcDbDatabase& d) {
  std::unique_ptr<AcDbAnnotationScale> scale(d.cannoscale());
  return scale == nullptr ? L"(none)" : scale->name();
}

Acad::ErrorStatus add(AcDbDatabase& d, const wchar_t* name, double paper, double drawing) {
  const AcDbAnnotationScale scale(name, paper, drawing);
  return scalesOf(d)->addContext(&scale);
}

Acad::ErrorStatus makeCurrent(AcDbDatabase& d, const wchar_t* name) {
  AcDbAnnotationScale scale(name, 1, 1);
  return d.setCannoscale(&scale);
}

const std::vector<Scale> kDefaultList = {
    {L"1:1", 1, 1},   {L"1:2", 1, 2},   {L"1:4", 1, 4},   {L"1:5", 1, 5},   {L"1:8", 1, 8},   {L"1:10", 1, 10},
    {L"1:16", 1, 16}, {L"1:20", 1, 20}, {L"1:30", 1, 30}, {L"1:40", 1, 40}, {L"1:50", 1, 50}, {L"1:100", 1, 100},
    {L"2:1", 2, 1},   {L"4:1", 4, 1},   {L"8:1", 8, 1},   {L"10:1", 10, 1}, {L"100:1", 100, 1},
};

using vlt::host::testing::Format;
using vlt::host::testing::nameOf;
using vlt::host::testing::reopened;

// The named-object dictionary's scale list, or null.
AcDbObjectId scaleListId(AcDbDatabase& d) {
  AcDbDictionary* nod = nullptr;
  if (d.getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  nod->getAt(ACAD_SCALELIST, id);
  nod->close();
  return id;
}

class ScaleListTest : public DbTest {
 protected:
  // Sets the annotation scale of the drawing's current viewport record.
  AcDbObjectId setActiveRecordScale(AcDbDatabase& d, const AcDbAnnotationScale& scale) {
    AcDbViewportTable* table = nullptr;
    EXPECT_EQ(d.getSymbolTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId recordId;
    EXPECT_EQ(table->getAt(L"*Active", recordId), Acad::eOk);
    table->close();
    AcDbViewportTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, recordId, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(record->setAnnotationScale(&scale), Acad::eOk);
    record->close();
    return recordId;
  }
  AcDbObjectId addViewport(const AcDbAnnotationScale& scale) {
    auto* vp = new AcDbViewport();
    vp->setWidth(20);
    vp->setHeight(10);
    EXPECT_EQ(vp->setAnnotationScale(&scale), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->paperSpaceId(), AcDb::kForWrite), Acad::eOk);
    vp->setDatabaseDefaults(db.get());
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, vp), Acad::eOk);
    vp->close();
    space->close();
    return id;
  }
};


TEST_F(ScaleListTest, ANewDrawingHasTheDefaultListAsScaleObjectsWithOneToOneCurrent) {
  EXPECT_EQ(listOf(*db), kDefaultList);
  EXPECT_EQ(currentName(*db), L"1:1");
  std::unique_ptr<AcDbAnnotationScale> current(db->cannoscale());
  ASSERT_NE(current, nullptr);
  double s = 0;
  EXPECT_EQ(current->getScale(s), Acad::eOk);
  EXPECT_EQ(s, 1.0);

  // Each scale is a SCALE object of the list, its identifier its handle;
  // only 1:1 is the unit scale.
  AcDbDictionary* list = nullptr;
  ASSERT_EQ(acdbOpenObject(list, scaleListId(*db), AcDb::kForRead), Acad::eOk);
  const auto entries = list->entries();
  list->close();
  ASSERT_EQ(entries.size(), kDefaultList.size());
  for (const auto& [key, id] : entries) {
    AcDbScale* scale = nullptr;
    ASSERT_EQ(acdbOpenObject(scale, id, AcDb::kForRead), Acad::eOk) << vlt::host::wideToUtf8(key);
    const std::wstring name = scale->scaleName();
    EXPECT_EQ(scale->isUnitScale(), name == L"1:1") << vlt::host::wideToUtf8(name);
    scale->close();
    std::unique_ptr<AcDbObjectContext> context(scalesOf(*db)->getContext(name));
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->uniqueIdentifier(), static_cast<Adesk::LongPtr>(id.handle().value()));
  }
  // The new drawing's list is no undo step of its own.
  EXPECT_EQ(db->numUndoSteps(), 0);
}

TEST_F(ScaleListTest, AddedChangedAndRemovedScalesAndTheCurrentOneSurviveBothFormats) {
  ASSERT_EQ(add(*db, L"1:25", 1, 25), Acad::eOk);
  ASSERT_EQ(add(*db, L"1:2", 1, 3), Acad::eOk);  // a name in the list: its units change
  ASSERT_EQ(scalesOf(*db)->removeContext(L"1:4"), Acad::eOk);
  ASSERT_EQ(makeCurrent(*db, L"1:25"), Acad::eOk);
  std::vector<Scale> expected = kDefaultList;
  expected[1].drawing = 3;
  expected.erase(expected.begin() + 2);
  expected.push_back({L"1:25", 1, 25});
  ASSERT_EQ(listOf(*db), expected);

  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(nameOf(format));
    auto back = reopened(*db, format);
    EXPECT_EQ(listOf(*back), expected);
    EXPECT_EQ(currentName(*back), L"1:25");
    std::unique_ptr<AcDbAnnotationScale> current(back->cannoscale());
    ASSERT_NE(current, nullptr);
    double s = 0;
    current->getScale(s);
    EXPECT_DOUBLE_EQ(s, 0.04);
    // Reopened twice: nothing is added on the way.
    auto again = reopened(*back, format);
    EXPECT_EQ(listOf(*again), expected);
    EXPECT_EQ(currentName(*again), L"1:25");
    // A scale added to the reopened drawing takes a key of its own.
    EXPECT_EQ(add(*again, L"1:3", 1, 3), Acad::eOk);
    EXPECT_EQ(listOf(*again).size(), expected.size() + 1);
  }
}

// The scale list taken out of a drawing: with its key, as drawings were
// saved before they kept one, or leaving a key that leads to no object.
void dropScaleList(AcDbDatabase& d, bool keepKey) {
  const AcDbObjectId listId = scaleListId(d);
  if (!keepKey) {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(d.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(nod->remove(ACAD_SCALELIST), Acad::eOk);
    nod->close();
  }
  AcDbDictionary* list = nullptr;
  ASSERT_EQ(acdbOpenObject(list, listId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(list->erase(), Acad::eOk);
  list->close();
}

// A drawing saved without a scale list opens with the default one; a list
// that is there is never mixed with it.
TEST_F(ScaleListTest, DrawingsWithoutAListOpenWithTheDefaultOne) {
  for (bool keepKey : {false, true}) {
    for (Format format : {Format::kBinary, Format::kDxf}) {
      SCOPED_TRACE(std::string(nameOf(format)) + (keepKey ? ", a key to no object" : ", no key"));
      auto old = std::make_unique<AcDbDatabase>();
      dropScaleList(*old, keepKey);
      ASSERT_TRUE(listOf(*old).empty());
      EXPECT_EQ(currentName(*old), L"(none)");
      EXPECT_EQ(add(*old, L"1:7", 1, 7), Acad::eOk) << "a drawing without a list gets one for a new scale";
      EXPECT_EQ(listOf(*old), std::vector<Scale>({{L"1:7", 1, 7}}));
      EXPECT_EQ(listOf(*reopened(*old, format)), std::vector<Scale>({{L"1:7", 1, 7}}));
      dropScaleList(*old, keepKey);

      auto back = reopened(*old, format);
      EXPECT_EQ(listOf(*back), kDefaultList);
      EXPECT_EQ(currentName(*back), L"1:1");
      EXPECT_EQ(back->numUndoSteps(), 0);
    }
  }
}

TEST_F(ScaleListTest, AnAddedOrRemovedScaleIsUndoneAndRedone) {
  db->beginUndoStep();
  ASSERT_EQ(add(*db, L"1:25", 1, 25), Acad::eOk);
  db->endUndoStep();
  db->beginUndoStep();
  ASSERT_EQ(scalesOf(*db)->removeContext(L"1:100"), Acad::eOk);
  db->endUndoStep();
  db->beginUndoStep();
  ASSERT_EQ(add(*db, L"1:2", 1, 3), Acad::eOk);
  db->endUndoStep();

  const struct {
    const char* step;
    bool undo;
    bool has25, has100;
    double twoUnits;
  } steps[] = {
      {"undo the change", true, true, false, 2},   {"undo the removal", true, true, true, 2},
      {"undo the addition", true, false, true, 2}, {"redo the addition", false, true, true, 2},
      {"redo the removal", false, true, false, 2}, {"redo the change", false, true, false, 3},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    ASSERT_EQ(s.undo ? db->undo() : db->redo(), Acad::eOk);
    EXPECT_EQ(scalesOf(*db)->hasContext(L"1:25"), s.has25);
    EXPECT_EQ(scalesOf(*db)->hasContext(L"1:100"), s.has100);
    std::unique_ptr<AcDbObjectContext> two(scalesOf(*db)->getContext(L"1:2"));
    ASSERT_NE(two, nullptr);
    double units = 0;
    AcDbAnnotationScale::cast(two.get())->getDrawingUnits(units);
    EXPECT_EQ(units, s.twoUnits);
  }
}

TEST_F(ScaleListTest, TheCollectionRefusesWhatIsNoScaleOfTheList) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    const wchar_t* name;
    double paper, drawing;
  } bad[] = {
      {"no name", L"", 1, 1},        {"no paper units", L"0:1", 0, 1}, {"negative drawing units", L"1:-1", 1, -1},
      {"units of no number", L"x", nan, 1}, {"endless units", L"y", 1, std::numeric_limits<double>::infinity()},
  };
  for (const auto& b : bad) EXPECT_EQ(add(*db, b.name, b.paper, b.drawing), Acad::eInvalidInput) << b.what;
  EXPECT_EQ(listOf(*db), kDefaultList);

  EXPECT_EQ(scalesOf(*db)->removeContext(L"1:1"), Acad::eInvalidInput) << "the current scale stays";
  EXPECT_EQ(scalesOf(*db)->removeContext(L"1:3"), Acad::eKeyNotFound);
  EXPECT_EQ(makeCurrent(*db, L"1:3"), Acad::eKeyNotFound);
  AcDbAnnotationScale missing(L"1:3", 1, 3);
  EXPECT_EQ(scalesOf(*db)->setCurrentContext(&missing), Acad::eKeyNotFound);
  EXPECT_EQ(scalesOf(*db)->getContext(L"1:3"), nullptr);
  EXPECT_EQ(currentName(*db), L"1:1");

  // Made current through the collection, it is the drawing's CANNOSCALE.
  AcDbAnnotationScale fifty(L"1:50", 1, 50);
  ASSERT_EQ(scalesOf(*db)->setCurrentContext(&fifty), Acad::eOk);
  EXPECT_EQ(currentName(*db), L"1:50");
  EXPECT_EQ(db->headerVariables().get<std::wstring>(L"CANNOSCALE"), L"1:50");
  EXPECT_EQ(scalesOf(*db)->removeContext(L"1:50"), Acad::eInvalidInput);
  EXPECT_EQ(scalesOf(*db)->removeContext(L"1:1"), Acad::eOk);

  // A database without a drawing has no scales to hand out or take.
  AcDbDatabase empty(false, true);
  EXPECT_TRUE(listOf(empty).empty());
  EXPECT_EQ(empty.cannoscale(), nullptr);
  EXPECT_EQ(add(empty, L"1:2", 1, 2), Acad::eNoDatabase);
}

// A SCALE record that is no scale: a DXF with one is refused with a reason.
TEST_F(ScaleListTest, ADxfScaleWithoutUnitsIsRefused) {
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
  const std::string good = "300\n1:2\n140\n1.0\n141\n2.0\n";
  const std::size_t at = text.find(good);
  ASSERT_NE(at, std::string::npos);
  for (const char* broken : {"300\n1:2\n140\n1.0\n141\n0.0\n", "300\n\n140\n1.0\n141\n2.0\n"}) {
    std::string bad = text;
    bad.replace(at, good.size(), broken);
    AcDbDatabase back(false, true);
    const auto r = vlt::host::readDxf(back, bad);
    EXPECT_FALSE(r.ok()) << broken;
    EXPECT_NE(r.message.find(L"SCALE"), std::wstring::npos) << vlt::host::wideToUtf8(r.message);
  }
}

// A viewport's annotation scale names a scale of the list, one that is not
// in it, or one whose name the list holds with other units: each comes back
// as it was, from either format.
TEST_F(ScaleListTest, AViewportKeepsItsAnnotationScaleThroughBothFormats) {
  const struct {
    const char* what;
    Scale scale;
  } cases[] = {
      {"a scale of the list", {L"1:50", 1, 50}},
      {"a scale the list does not hold", {L"1:33", 1, 33}},
      {"a name of the list with other units", {L"1:2", 1, 2.5}},
  };
  std::vector<AcDbObjectId> ids;
  for (const auto& c : cases) ids.push_back(addViewport(AcDbAnnotationScale(c.scale.name, c.scale.paper, c.scale.drawing)));
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(nameOf(format));
    auto back = reopened(*db, format);
    // Reopened twice, so that a scale read as a reference is written again.
    auto again = reopened(*back, format == Format::kDxf ? Format::kBinary : Format::kDxf);
    for (AcDbDatabase* d : {back.get(), again.get()}) {
      for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        AcDbObjectId id;
        ASSERT_EQ(d->getAcDbObjectId(id, false, ids[i].handle()), Acad::eOk);
        AcDbViewport* vp = nullptr;
        ASSERT_EQ(acdbOpenObject(vp, id, AcDb::kForRead), Acad::eOk);
        std::unique_ptr<AcDbAnnotationScale> s(vp->annotationScale());
        vp->close();
        ASSERT_NE(s, nullptr);
        Scale got;
        s->getName(got.name);
        s->getPaperUnits(got.paper);
        s->getDrawingUnits(got.drawing);
        EXPECT_EQ(got, cases[i].scale);
        // Only a scale of the list matches the list's identifier.
        std::unique_ptr<AcDbObjectContext> listed(scalesOf(*d)->getContext(got.name));
        EXPECT_EQ(listed != nullptr && s->matchScaleId(listed->uniqueIdentifier()), i == 0);
        EXPECT_EQ(s->uniqueIdentifier() != 0, i == 0);
      }
    }
  }
}

// A viewport or viewport record that refers to a SCALE object of the list
// keeps that scale, its name and units, when the scale is taken off the
// list: it is saved as the scale's own name and units, not dropped.
TEST_F(ScaleListTest, AnAnnotationScaleTakenOffTheListStaysWithItsViewports) {
  const AcDbObjectId vpId = addViewport(AcDbAnnotationScale(L"1:50", 1, 50));
  const AcDbObjectId recordId = setActiveRecordScale(*db, AcDbAnnotationScale(L"1:50", 1, 50));
  // Read from DXF, both refer to the list's SCALE object.
  auto read = reopened(*db, Format::kDxf);
  ASSERT_EQ(makeCurrent(*read, L"1:1"), Acad::eOk);
  ASSERT_EQ(scalesOf(*read)->removeContext(L"1:50"), Acad::eOk);
  auto scaleOf = [](AcDbDatabase& d, AcDbObjectId original, auto* kind) {
    using Kind = std::remove_pointer_t<decltype(kind)>;
    AcDbObjectId id;
    EXPECT_EQ(d.getAcDbObjectId(id, false, original.handle()), Acad::eOk);
    Kind* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    std::unique_ptr<AcDbAnnotationScale> s(object != nullptr ? object->annotationScale() : nullptr);
    if (object != nullptr) object->close();
    return s;
  };
  for (Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(nameOf(format));
    auto back = reopened(*read, format);
    EXPECT_FALSE(scalesOf(*back)->hasContext(L"1:50"));
    std::unique_ptr<AcDbAnnotationScale> s = scaleOf(*back, vpId, static_cast<AcDbViewport*>(nullptr));
    ASSERT_NE(s, nullptr) << "the viewport lost its annotation scale";
    Scale got;
    s->getName(got.name);
    s->getPaperUnits(got.paper);
    s->getDrawingUnits(got.drawing);
    EXPECT_EQ(got, (Scale{L"1:50", 1, 50}));
    EXPECT_EQ(s->uniqueIdentifier(), 0) << "no scale of the list";
    // The record keeps the name; it finds the scale once the list has it again.
    ASSERT_EQ(add(*back, L"1:50", 1, 50), Acad::eOk);
    std::unique_ptr<AcDbAnnotationScale> r = scaleOf(*back, recordId, static_cast<AcDbViewportTableRecord*>(nullptr));
    ASSERT_NE(r, nullptr) << "the viewport record lost its annotation scale";
    EXPECT_EQ(std::wstring(r->name()), L"1:50");
  }
}

// A binary SCALE record of no size, or whose name ends at a NUL before its
// first character: the drawing opens, the record is kept as it stands (a
// proxy), the list goes on without it, and the drawing saved as DXF opens.
TEST_F(ScaleListTest, ABinaryScaleOfNoSizeOrNoNameIsKeptApartFromTheList) {
  ASSERT_EQ(makeCurrent(*db, L"1:2"), Acad::eOk);
  std::vector<std::uint8_t> written;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, written).ok());
  // The units of 1:2 as the record holds them: 1.0, then 2.0, each a byte
  // of its form (a decimal) and one of its number (1 and 2 as 0x10, 0x20),
  // right after the name's characters "1:2" (a byte each).
  const std::uint8_t units[4] = {0x01, 0x10, 0x01, 0x20};
  const std::ptrdiff_t unitsAt =
      std::search(written.begin(), written.end(), std::begin(units), std::end(units)) - written.begin();
  ASSERT_LT(unitsAt, static_cast<std::ptrdiff_t>(written.size()));
  ASSERT_EQ(std::search(written.begin() + unitsAt + 1, written.end(), std::begin(units), std::end(units)), written.end())
      << "one such pair";
  ASSERT_EQ(written[unitsAt - 3], '1');
  struct Case {
    const char* what;
    std::ptrdiff_t at;  // from the units
  } cases[] = {{"2.0 becomes 0.0", 3}, {"the name's first character becomes NUL", -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = written;
    bytes[unitsAt + c.at] = 0;
    const std::size_t n = bytes.size() - 4;
    const std::uint32_t crc = vlt::host::crc32(std::span(bytes).first(n));
    for (int i = 0; i < 4; ++i) bytes[n + i] = std::uint8_t(crc >> (8 * i));

    AcDbDatabase back(false, true);
    const auto r = vlt::host::readDrawing(back, bytes);
    ASSERT_TRUE(r.ok()) << vlt::host::wideToUtf8(r.message);
    std::vector<Scale> expected = kDefaultList;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(listOf(back), expected);
    EXPECT_EQ(currentName(back), L"1:1") << "CANNOSCALE names no scale of the list: the first one stands in";
    // Saved again, the record is written back as it was read.
    std::vector<std::uint8_t> again;
    ASSERT_TRUE(vlt::host::writeDrawing(back, again).ok());
    EXPECT_NE(std::search(again.begin(), again.end(), bytes.begin() + unitsAt - 3, bytes.begin() + unitsAt + 4),
              again.end());
    std::string text;
    ASSERT_TRUE(vlt::host::writeDxf(back, text).ok());
    AcDbDatabase fromDxf(false, true);
    const auto d = vlt::host::readDxf(fromDxf, text);
    EXPECT_TRUE(d.ok()) << vlt::host::wideToUtf8(d.message);
  }
}

// A drawing written out as a new one takes its scale list and current
// scale along.
TEST_F(ScaleListTest, AWblockTakesTheScaleListAlong) {
  ASSERT_EQ(add(*db, L"1:25", 1, 25), Acad::eOk);
  ASSERT_EQ(add(*db, L"1:2", 1, 3), Acad::eOk);
  ASSERT_EQ(scalesOf(*db)->removeContext(L"1:4"), Acad::eOk);
  ASSERT_EQ(makeCurrent(*db, L"1:25"), Acad::eOk);
  std::vector<Scale> expected = listOf(*db);
  std::sort(expected.begin(), expected.end(), [](const Scale& a, const Scale& b) { return a.name < b.name; });
  AcDbDatabase* out = nullptr;
  ASSERT_EQ(db->wblock(out), Acad::eOk);
  const std::unique_ptr<AcDbDatabase> owned(out);
  std::vector<Scale> got = listOf(*out);
  std::sort(got.begin(), got.end(), [](const Scale& a, const Scale& b) { return a.name < b.name; });
  EXPECT_EQ(got, expected);
  EXPECT_EQ(currentName(*out), L"1:25");
  EXPECT_EQ(out->numUndoSteps(), 0);
}

// The current viewport record's annotation scale: a scale of the list, or
// a name the list does not hold (found once the list has it).
TEST_F(ScaleListTest, TheViewportRecordKeepsItsAnnotationScaleThroughBothFormats) {
  for (const wchar_t* name : {L"1:50", L"1:33"}) {
    auto d = std::make_unique<AcDbDatabase>();
    const AcDbObjectId recordId = setActiveRecordScale(*d, AcDbAnnotationScale(name, 1, name == std::wstring(L"1:50") ? 50 : 33));
    AcDbViewportTableRecord* record = nullptr;
    for (Format format : {Format::kBinary, Format::kDxf}) {
      SCOPED_TRACE(std::string(nameOf(format)) + " " + vlt::host::wideToUtf8(name));
      auto back = reopened(*d, format);
      auto again = reopened(*back, format == Format::kDxf ? Format::kBinary : Format::kDxf);
      for (AcDbDatabase* b : {back.get(), again.get()}) {
        if (!scalesOf(*b)->hasContext(name)) {
          ASSERT_EQ(add(*b, L"1:33", 1, 33), Acad::eOk);
        }
        AcDbObjectId id;
        ASSERT_EQ(b->getAcDbObjectId(id, false, recordId.handle()), Acad::eOk);
        ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
        std::unique_ptr<AcDbAnnotationScale> s(record->annotationScale());
        record->close();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(std::wstring(s->name()), name);
      }
    }
  }
}

// The DXF as a DXF reader sees it: the named-object dictionary's
// ACAD_SCALELIST of SCALE objects with their groups, and a clean audit.
TEST_F(ScaleListTest, ADxfReaderReadsTheScaleListAndAuditsItClean) {
  ASSERT_EQ(add(*db, L"1:25", 1, 25), Acad::eOk);
  ASSERT_EQ(makeCurrent(*db, L"1:25"), Acad::eOk);
  addViewport(AcDbAnnotationScale(L"1:50", 1, 50));
  addViewport(AcDbAnnotationScale(L"1:33", 1, 33));
  setActiveRecordScale(*db, AcDbAnnotationScale(L"1:50", 1, 50));
  const fs::path dir = fs::path(::testing::TempDir()) / ("vlt_scalelist_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "scales.dxf";
  ASSERT_EQ(db->dxfOut(vlt::host::utf8ToWide(file.string()).c_str()), Acad::eOk);
  EXPECT_TRUE(vlt::host::testing::ezdxfAccepts(file, R"(scales = {}
for key, obj in doc.rootdict["ACAD_SCALELIST"].items():
    assert obj.dxftype() == "SCALE", obj.dxftype()
    tags = {t.code: t.value for t in obj.xtags.get_subclass("AcDbScale")}
    scales[tags[300]] = (float(tags[140]), float(tags[141]), int(tags[290]))
print(sorted(scales))
assert (len(scales) == 18 and scales["1:25"] == (1.0, 25.0, 0) and scales["1:1"] == (1.0, 1.0, 1)
        and scales["100:1"] == (100.0, 1.0, 0) and doc.header["$CANNOSCALE"] == "1:25")
)"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vlt::db::test
