/*
 * Builds the drawings the tests work on and records the calls made to two of the extensions. An
 * analysis system lives as records in the drawing's store "DIZID"; the functions that write it
 * finish by letting the SystemManager read the drawing again, so that the manager follows the
 * stored state. Nodes and lines are appended to model space and closed before their ids are
 * answered, so a test opens them by id. Copies are made by the host's clone calls and found again
 * through the id mapping.
 */
#include "fixture.h"

#include "com/guid.h"
#include "db/dbapserv.h"
#include "db/dbidmap.h"
#include "db/dbsymtb.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/system.h"
#include "vltdocument/systemmanager.h"
#include "vltgeometry/settings.h"

#include <cstddef>
#include <cstring>

namespace vlt::fe::test {

AcDbObjectId FeTest::addSystem(AcDbDatabase* into, int type) {
  AcDbDatabase* target = into != nullptr ? into : db;
  AcDbObjectId top = vlt::dictionary::getOrCreateVeltPLUS(target);
  AcDbObjectId store = vlt::acad::get_subDict_id(top, L"DIZID", true, target);
  vlt::acad::get_subDict_id(store, L"ADBASE", true, target);
  std::vector<std::uint8_t> record(vlt::kBuiltSystemRecordSize, 0);
  // The type of the value decides how many bytes are written, hence the explicit std::int32_t and
  // the float literals. Nothing checks the offset against the size of the record.
  auto put = [&](std::size_t at, auto value) { std::memcpy(record.data() + at, &value, sizeof value); };
  put(offsetof(vlt::tagADB_SYST, iprob), std::int32_t{type});
  put(offsetof(vlt::tagADB_SYST, iachs), std::int32_t{-3});
  put(offsetof(vlt::tagADB_SYST, igdiv), std::int32_t{250});
  const std::size_t frame = offsetof(vlt::tagADB_SYST, m_tg);
  // The offsets are 16 bytes, or four floats, apart: 12, 28 and 44 are floats 3, 7 and 11 of the
  // frame. In the nine floats that start at byte 12 these are the diagonal, which gives the
  // identity axes; the others stay zero.
  put(frame + 12, 1.0f);
  put(frame + 28, 1.0f);
  put(frame + 44, 1.0f);
  vlt::adb::NodAdb adb(target);
  EXPECT_EQ(adb.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NONE);
  adb.write(10, 0, record.data(), static_cast<unsigned>(record.size()), vlt::adb::kFirst);
  vlt::System system;
  EXPECT_TRUE(system.updateFrom(adb));
  // Set after the system was read from the record and before the settings are written back, so
  // that 0.2 gets into the store.
  system.setPointSize(0.2);
  EXPECT_TRUE(system.updateSettingsTo(adb));
  EXPECT_TRUE(system.updateVisTo(adb));
  vlt::SystemManager::instance().initFromDatabase(target);
  return store;
}

void FeTest::setSystemSwitch(unsigned index, std::uint8_t value) {
  changeSystemSettings([&](vlt::settings::Settings& settings) { settings.setSwitch(index, value); });
}

// Reads the stored system first and writes its visual settings back, so the settings that change()
// does not touch keep their values. A failed ASSERT leaves only this function; the calling test
// goes on.
void FeTest::changeSystemSettings(const std::function<void(vlt::settings::Settings&)>& change) {
  vlt::adb::NodAdb adb(db);
  ASSERT_EQ(adb.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NONE);
  vlt::System system;
  ASSERT_TRUE(system.updateFrom(adb));
  change(system.visSettings());
  ASSERT_TRUE(system.updateVisTo(adb));
  vlt::SystemManager::instance().initFromDatabase(db);
}

AcDbObjectId FeTest::addNode(const AcGePoint3d& point, Adesk::Int32 fixation, AcDbObjectId store,
                             AcDbDatabase* into) {
  auto* node = new VLT_CPLNode();
  node->setKnotPoint(point);
  node->setKnotFix(fixation);
  // Without a store the node belongs to no system, which some tests need.
  if (!store.isNull()) node->setNodDatabaseId(store, L"DIZID");
  AcDbDatabase* target = into != nullptr ? into : db;
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, target->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, node), Acad::eOk);
  // After a successful append the drawing owns the node, so it is closed here and not deleted.
  node->close();
  space->close();
  return id;
}

AcDbObjectId FeTest::addLine(AcDbDatabase* into) {
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  AcDbDatabase* target = into != nullptr ? into : db;
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, target->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
  line->close();
  space->close();
  return id;
}

AcDbObjectId FeTest::cloneOf(const AcDbIdMapping& map, AcDbObjectId id) {
  AcDbIdPair pair(id, AcDbObjectId::kNull, false);
  // An object can be in the mapping without having been cloned, so being found is not enough.
  return map.compute(pair) && pair.isCloned() ? pair.value() : AcDbObjectId::kNull;
}

AcDbObjectId FeTest::copied(AcDbObjectId id, AcDbDatabase* target) {
  AcDbObjectIdArray ids;
  ids.append(id);
  AcDbIdMapping map;
  // Within one drawing a deep clone does; another drawing needs the wblock clone, which also
  // carries over what the object depends on.
  if (target == nullptr) {
    EXPECT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  } else {
    EXPECT_EQ(db->wblockCloneObjects(ids, target->modelSpaceId(), map, AcDb::kDrcIgnore), Acad::eOk);
  }
  return cloneOf(map, id);
}

// Only records the request and answers the preset status; the element's own number is not changed
// here.
Acad::ErrorStatus NumberingExtension::setNumber(VLT_CPLFEBase* element, AcRxClass* type, Adesk::UInt32 number) {
  calls.push_back({element, type, number});
  return answer;
}

Acad::ErrorStatus NodeExtension::getClassID(GUID* clsid) const {
  clsid->Data1 = 0x5A5A5A5A;
  // The query is const in the interface, so the cast is needed to add to the list of calls.
  const_cast<NodeExtension*>(this)->calls.push_back("getClassID");
  return Acad::eOk;
}

}  // namespace vlt::fe::test
