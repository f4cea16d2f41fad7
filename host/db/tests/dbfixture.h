#pragma once
// A small fixture for database tests: a drawing that is the working
// database while the test runs, and helpers that add objects.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbentity.h"
#include "db/dbreactor.h"
#include "db/dbsymtb.h"
#include "db/dbxrecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::db::test {

// A plain entity with one filed value.
class TestEntity : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(TestEntity);
  int value() const {
    assertReadEnabled();
    return mValue;
  }
  void setValue(int v) {
    assertWriteEnabled();
    mValue = v;
  }
  AcDbObjectId ref() const { return mRef; }
  void setRef(AcDbObjectId id) {
    assertWriteEnabled();
    mRef = id;
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  int reads = 0;
  std::vector<AcDbDatabase*> readFilerDatabases;  // what each read's filer named

 private:
  int mValue = 0;
  AcDbObjectId mRef;
};

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new entity in model space, closed.
  AcDbObjectId addEntity(int value, AcDbDatabase* db = nullptr);
  // A new xrecord under `key` of the named-object dictionary, closed.
  AcDbObjectId addXrecord(const ACHAR* key, int value, AcDbDatabase* db = nullptr);
  int valueOf(AcDbObjectId id);

  std::unique_ptr<AcDbDatabase> db;
};

}  // namespace vlt::db::test
