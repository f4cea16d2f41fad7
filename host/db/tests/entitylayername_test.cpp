// An entity's DXF read finds its layer by name: the layer table's last
// answer, kept for the next entity, is the answer a lookup made afresh
// gives after every way the table or its records change.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/dbents.h"
#include "db/dbreactor.h"
#include "db/memorydxffiler.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

// Counts the closes of the object it watches.
class CloseCounter : public AcDbObjectReactor {
 public:
  void objectClosed(AcDbObjectId) override { ++closes; }
  int closes = 0;
};

class EntityLayerNameTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    a = addLayer(*db, L"A");
    b = addLayer(*db, L"B");
    auto* made = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
    blocks->close();
    ASSERT_EQ(space->appendAcDbEntity(line, made), Acad::eOk);
    made->close();
    space->close();
    db->endUndoStep();
  }

  static AcDbObjectId addLayer(AcDbDatabase& into, const wchar_t* name) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(into.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, record), Acad::eOk);
    record->close();
    layers->close();
    return id;
  }

  template <class Change>
  static void editRecord(AcDbObjectId id, Change change) {
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForWrite, true), Acad::eOk);
    change(*record);
    record->close();
  }

  // The layer an entity's DXF read gives for a layer group of `name`: the
  // line of `entity` (open for write while it reads, as a drawing's reader
  // holds what it reads) or a line of no database reading into `into`.
  AcDbObjectId layerRead(const std::wstring& name, AcDbDatabase* into = nullptr, AcDbObjectId entity = {}) {
    if (into == nullptr) into = db.get();
    if (entity.isNull() && into == db.get()) entity = line;
    AcDbLine loose;
    AcDbLine* target = &loose;
    if (!entity.isNull()) {
      EXPECT_EQ(acdbOpenObject(target, entity, AcDb::kForWrite), Acad::eOk);
      if (target == nullptr) return {};
    }
    vlt::host::MemoryDxfFiler filer(AcDb::kCopyFiler, into);
    EXPECT_EQ(target->dxfOut(&filer, false, nullptr), Acad::eOk);
    bool named = false;
    for (vlt::host::DxfItem& item : filer.items()) {
      if (item.code != AcDb::kDxfLayerName) continue;
      item.text = name;
      named = true;
    }
    EXPECT_TRUE(named);
    filer.rewindFiler();
    EXPECT_EQ(target->dxfIn(&filer), Acad::eOk);
    const AcDbObjectId found = target->layerId();
    if (target != &loose) target->close();
    return found;
  }

  // The record a lookup in the table made now gives (null for none).
  static AcDbObjectId afresh(const std::wstring& name, AcDbDatabase& in) {
    AcDbLayerTable* layers = nullptr;
    if (in.getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return {};  // open for write elsewhere
    AcDbObjectId id;
    if (layers->getAt(name.c_str(), id) != Acad::eOk) id = AcDbObjectId::kNull;
    layers->close();
    return id;
  }

  AcDbObjectId a, b, line;
};

TEST_F(EntityLayerNameTest, TheKeptAnswerIsTheFreshOneAfterEveryWayOfChange) {
  AcDbObject* held = nullptr;  // what a row leaves open for write
  const struct {
    const char* way;
    std::function<void()> change;
    std::vector<std::wstring> names;  // looked up after the change
  } rows[] = {
      {"nothing", [] {}, {L"A", L"B", L"A"}},
      {"a record renamed", [&] { editRecord(a, [](AcDbLayerTableRecord& r) { r.setName(L"C"); }); }, {L"A", L"C"}},
      {"a record renamed while it stays open for write",
       [&] {
         AcDbLayerTableRecord* record = nullptr;
         ASSERT_EQ(acdbOpenObject(record, a, AcDb::kForWrite), Acad::eOk);
         record->setName(L"D");
         held = record;
       },
       {L"A", L"D"}},
      {"a record erased", [&] { editRecord(a, [](AcDbLayerTableRecord& r) { r.erase(); }); }, {L"A", L"B"}},
      {"the erase undone",
       [&] {
         db->endUndoStep();
         ASSERT_EQ(db->undo(), Acad::eOk);
       },
       {L"A", L"B"}},
      {"a record added", [&] { addLayer(*db, L"E"); }, {L"E", L"A"}},
      {"the table open for write", [&] {
         AcDbLayerTable* layers = nullptr;
         ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
         held = layers;
       },
       {L"A", L"B"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.way);
    // The answer kept first, as the entities before the change keep it.
    EXPECT_EQ(layerRead(L"A"), afresh(L"A", *db));
    row.change();
    for (const std::wstring& name : row.names) {
      SCOPED_TRACE(std::string(name.begin(), name.end()));
      EXPECT_EQ(layerRead(name), afresh(name, *db));
      EXPECT_EQ(layerRead(name, db.get(), AcDbObjectId()), afresh(name, *db)) << "a line of no database";
    }
    if (held != nullptr) std::exchange(held, nullptr)->close();
  }
  EXPECT_EQ(layerRead(L"B"), b);
}

TEST_F(EntityLayerNameTest, AnotherDrawingsTableGivesItsOwnRecord) {
  AcDbDatabase other;
  const AcDbObjectId otherA = addLayer(other, L"A");
  EXPECT_EQ(layerRead(L"A"), a);
  EXPECT_EQ(layerRead(L"A", &other), otherA);
  EXPECT_EQ(layerRead(L"A"), a);
}

TEST_F(EntityLayerNameTest, ATablesReactorHearsEveryLookUp) {
  CloseCounter counter;
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  layers->addReactor(&counter);
  layers->close();
  const int before = counter.closes;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(layerRead(L"A"), a);
  EXPECT_EQ(counter.closes - before, 3);
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  layers->removeReactor(&counter);
  layers->close();
}

}  // namespace
}  // namespace vlt::db::test
