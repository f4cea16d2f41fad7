// Two module classes under one DXF name: the record's subclass marker says
// whose it is, and a record of the class that is not loaded stays a proxy
// that writes the record back, instead of being read by its sibling.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "db/dbdict.h"
#include "db/dxffiler.h"
#include "core/textcodec.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "dbfixture.h"

namespace vlt::db::test {

// Filing of both classes: a marker of the class's own name and one number
// (group 90 or 91).
class SharedNameObject : public AcDbObject {
 public:
  // The group code is the only thing the two classes do differently when filed: SharedFirst passes
  // 90, SharedSecond 91.
  explicit SharedNameObject(int code) : code_(code) {}
  Adesk::Int32 number = 0;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    if (const Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
    // isA() gives the class of the actual object, so this one body writes "SharedFirst" or
    // "SharedSecond" as the marker, and dxfInFields asks for the same name.
    filer->writeItem(AcDb::kDxfSubclass, isA()->name());
    filer->writeItem(code_, number);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    if (const Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk) return es;
    // A record with the sibling's marker ends here, before number is touched.
    if (!filer->atSubclassData(isA()->name())) return Acad::eBadDxfSequence;
    resbuf item{};
    // The number must be the first group after the marker. Were a SharedSecond given a 90 group,
    // 90 != 91 would end the reading with eInvalidDxfCode.
    if (filer->readItem(&item) != Acad::eOk || item.restype != code_) return Acad::eInvalidDxfCode;
    number = item.resval.rlong;
    return filer->filerStatus();
  }

 private:
  int code_;
};

class SharedFirst : public SharedNameObject {
 public:
  ACRX_DECLARE_MEMBERS(SharedFirst);
  SharedFirst() : SharedNameObject(90) {}
};

class SharedSecond : public SharedNameObject {
 public:
  ACRX_DECLARE_MEMBERS(SharedSecond);
  SharedSecond() : SharedNameObject(91) {}
};

// Both classes register the same DXF name, so the name alone can't tell a reader which class to
// create.
ACRX_DXF_DEFINE_MEMBERS(SharedFirst, AcDbObject, 31, 7, 0, L"VLT_SHARED_NAME", L"VLT_TEST")
ACRX_DXF_DEFINE_MEMBERS(SharedSecond, AcDbObject, 31, 7, 0, L"VLT_SHARED_NAME", L"VLT_TEST")

namespace {

namespace drawings = vlt::host::testing;

class DxfSharedName : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // Both classes must be registered before acrxBuildClassHierarchy, which links newly added
    // classes into the runtime class tree.
    SharedFirst::rxInit();
    SharedSecond::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // The base teardown runs while both classes are still registered; only then are they removed,
    // in the reverse order of SetUp.
    DbTest::TearDown();
    deleteAcRxClass(SharedSecond::desc());
    deleteAcRxClass(SharedFirst::desc());
  }
  template <class T>
  AcDbObjectId add(const wchar_t* key, Adesk::Int32 number) {
    auto* obj = new T();
    obj->number = number;
    return drawings::addObject(*db, obj, key);
  }
};

TEST_F(DxfSharedName, EachRecordIsReadByItsOwnClassOrStaysAProxy) {
  const AcDbObjectId first = add<SharedFirst>(L"FIRST", 11);
  const AcDbObjectId second = add<SharedSecond>(L"SECOND", 22);
  std::string written;
  ASSERT_TRUE(vlt::host::writeDxf(*db, written).ok());
  // As a drawing of the module that has both classes lists them.
  const std::string dxf = drawings::withClassListed(
      drawings::withClassListed(written, *SharedFirst::desc(), false), *SharedSecond::desc(), false);
  // The reads below depend on the class list, so the test stops here if SharedSecond is not in it
  // as the value of a 2 group.
  ASSERT_NE(dxf.find("  2\nSharedSecond\n"), std::string::npos);
  {
    SCOPED_TRACE("both classes");
    AcDbDatabase back(false, true);
    ASSERT_TRUE(vlt::host::readDxf(back, dxf).ok()) << vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message);
    // Object ids belong to one database, so the handle is what finds the same object in the one
    // read back. Only the first element names std::tuple; the second pair of braces takes its type
    // from it.
    for (auto [id, cls, number] : {std::tuple{first, SharedFirst::desc(), 11}, {second, SharedSecond::desc(), 22}}) {
      AcDbObject* obj = nullptr;
      ASSERT_EQ(acdbOpenAcDbObject(obj, drawings::idOfHandle(back, id.handle()), AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(obj->isA(), cls);
      EXPECT_EQ(static_cast<SharedNameObject*>(obj)->number, number);
      obj->close();
    }
  }
  // TearDown deletes SharedSecond's class once more, so it has to be registered again when this
  // call is over; its rxInit is passed along with the descriptor.
  drawings::withoutClass(SharedSecond::desc(), &SharedSecond::rxInit, [&] {
    SCOPED_TRACE("the second class not loaded");
    AcDbDatabase back(false, true);
    ASSERT_TRUE(vlt::host::readDxf(back, dxf).ok()) << vlt::host::wideToUtf8(vlt::host::lastDrawingFileResult().message);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, drawings::idOfHandle(back, second.handle()), AcDb::kForRead), Acad::eOk);
    // SharedFirst is loaded and has the record's DXF name, so a proxy here shows that a matching
    // name is not enough to claim the record.
    EXPECT_TRUE(obj->isAProxy());
    obj->close();
    ASSERT_EQ(acdbOpenAcDbObject(obj, drawings::idOfHandle(back, first.handle()), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(obj->isA(), SharedFirst::desc());
    obj->close();
    std::string again;
    ASSERT_TRUE(vlt::host::writeDxf(back, again).ok());
    // The handle picks out the same record in both texts. Comparing the record's text shows that
    // the proxy gave back its groups, the marker and the 91 number among them.
    EXPECT_EQ(drawings::dxfRecordOf(again, second.handle()), drawings::dxfRecordOf(dxf, second.handle()));
  });
}

}  // namespace
}  // namespace vlt::db::test
