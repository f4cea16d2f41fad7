#include "records_fixture.h"

#include "db/dbdatabase.h"

namespace vlt::doc::test {

void expectNewerRecordStaysAProxy(AcDbObject* object, const std::function<void(AcDbDwgFiler&)>& fields) {
  vlt::kit::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const AcRxClass* cls = object->isA();
  const AcDbObjectId id = drawing.add(object, L"NEWER");
  ASSERT_FALSE(id.isNull());

  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(open, id, AcDb::kForWrite), Acad::eOk);
  BinaryDwgFiler record(AcDb::kFileFiler, &db);
  open->AcDbObject::dwgOutFields(&record);
  fields(record);
  vlt::db::ProxyData data;
  data.className = cls->name();
  data.dxfName = cls->dxfName();
  data.appName = cls->appName();
  data.dwgVersion = cls->dwgVersion();
  data.maintenanceVersion = cls->maintenanceVersion();
  data.data = record.data();
  for (const auto& r : record.references())
    data.references.push_back({static_cast<vlt::db::ProxyReference::Kind>(r.kind), r.id});
  auto* proxy = new AcDbProxyObject();
  proxy->setProxyData(data);
  ASSERT_EQ(open->handOverTo(proxy), Acad::eOk);
  delete open;
  proxy->close();

  const Bytes saved = vlt::kit::testing::drawingBytes(db);
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, saved).ok());
  AcDbObject* read = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(read, vlt::kit::testing::idOfHandle(back, id.handle()), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(read->isAProxy()) << "the class is registered, but refuses the newer record";
  read->close();
  EXPECT_EQ(vlt::kit::testing::drawingBytes(back), saved) << "written back unchanged";
}

}  // namespace vlt::doc::test
