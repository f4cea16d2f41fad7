#pragma once
// A drawing that holds a record of a newer version than its class reads:
// the object's record is replaced by what `record` writes (the whole
// record, the host's part included), as the host keeps a record it could
// not read. Saved and reopened with the class registered, the object is a
// proxy that is written back byte for byte.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbproxy.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"

#include <gtest/gtest.h>

#include <functional>

namespace vlt::kit::testing {

inline void expectNewerRecordStaysAProxy(AcDbObject* object,
                                         const std::function<void(AcDbObject&, AcDbDwgFiler&)>& record) {
  vlt::host::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const AcRxClass* cls = object->isA();
  const AcDbObjectId id = drawing.add(object, L"NEWER");
  ASSERT_FALSE(id.isNull());

  AcDbObject* open = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(open, id, AcDb::kForWrite), Acad::eOk);
  vlt::host::BinaryDwgFiler written(AcDb::kFileFiler, &db);
  record(*open, written);
  vlt::db::ProxyData data;
  data.className = cls->name();
  data.dxfName = cls->dxfName();
  data.appName = cls->appName();
  data.dwgVersion = cls->dwgVersion();
  data.maintenanceVersion = cls->maintenanceVersion();
  data.data = written.data();
  for (const auto& r : written.references())
    data.references.push_back({static_cast<vlt::db::ProxyReference::Kind>(r.kind), r.id});
  AcDbObject* proxy = nullptr;
  if (AcDbEntity::cast(open) != nullptr) {
    auto* entity = new AcDbProxyEntity();
    entity->setProxyData(data);
    proxy = entity;
  } else {
    auto* plain = new AcDbProxyObject();
    plain->setProxyData(data);
    proxy = plain;
  }
  ASSERT_EQ(open->handOverTo(proxy), Acad::eOk);
  delete open;
  proxy->close();

  const std::vector<std::uint8_t> saved = vlt::host::testing::drawingBytes(db);
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, saved).ok());
  AcDbObject* read = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(read, vlt::host::testing::idOfHandle(back, id.handle()), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(read->isAProxy()) << "the class is registered, but refuses the newer record";
  read->close();
  EXPECT_EQ(vlt::host::testing::drawingBytes(back), saved) << "written back unchanged";
}

}  // namespace vlt::kit::testing
