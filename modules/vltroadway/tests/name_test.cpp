// The label of a named road element.
#include "db/dbents.h"
#include "fixture.h"
#include "vltroadway/name.h"

namespace vlt::roadway::test {
namespace {

TEST_F(RoadwayTest, NameLabelsGiveTheirTextObjectsHandle) {
  const VLT_CVName plain;
  // Starts filled, so the check shows that an empty name is written out and not merely left alone.
  CString name(L"x");
  plain.getName(name);
  EXPECT_EQ(name, L"");
  AcDbObjectId id = db->modelSpaceId();
  plain.getObjIdText(id);
  EXPECT_TRUE(id.isNull());
  EXPECT_TRUE(plain.getPosition().isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_EQ(plain.getRotation(), 0.0);

  // Holds the 16 hexadecimal digits of a 64-bit handle and the terminator.
  wchar_t buffer[17] = L"unchanged";
  plain.getNameHandle(buffer);
  EXPECT_STREQ(buffer, L"unchanged") << "no text object";

  // A line serves as the text object here, as only its handle is compared.
  const AcDbObjectId text = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  VLT_CVName label(L"Achse 1", text, db->modelSpaceId());
  label.getNameHandle(buffer);
  wchar_t expected[17] = L"";
  text.handle().getIntoAsciiBuffer(expected);
  EXPECT_STREQ(buffer, expected);
  // Also when the text object is erased.
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, text, AcDb::kForWrite), Acad::eOk);
  object->erase();
  object->close();
  // Starts empty, so the handle has to be written again after the erasure to equal the earlier
  // one.
  wchar_t erased[17] = L"";
  label.getNameHandle(erased);
  EXPECT_STREQ(erased, buffer);
}

}  // namespace
}  // namespace vlt::roadway::test
