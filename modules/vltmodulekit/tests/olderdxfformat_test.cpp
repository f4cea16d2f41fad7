// A record left out of the DXF files of older drawing formats
// (objectOnlyInOlderDxf): up to the last such format only the object's own
// part is written, from the next one on nothing, the record writing its own.
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/olderdxfformat.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

TEST(KitOlderDxfFormat, OnlyTheObjectPartIsWrittenUpToTheLastOlderFormat) {
  AcDbDatabase db{true, true};
  const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 0));
  MemoryDxfFiler objectPart(AcDb::kFileFiler, &db);
  ASSERT_EQ(line.AcDbObject::dxfOutFields(&objectPart), Acad::eOk);
  ASSERT_FALSE(objectPart.items().empty());
  struct Case {
    AcDb::AcDbDwgVersion format;
    bool objectOnly;
  };
  const Case cases[] = {{AcDb::kDHL_1012, true}, {static_cast<AcDb::AcDbDwgVersion>(AcDb::kDHL_1012 - 1), true},
                        {static_cast<AcDb::AcDbDwgVersion>(AcDb::kDHL_1012 + 1), false}, {AcDb::kDHL_CURRENT, false}};
  for (const Case& c : cases) {
    MemoryDxfFiler filer(AcDb::kFileFiler, &db);
    filer.setDwgVersion(c.format, AcDb::kMReleaseCurrent);
    EXPECT_EQ(objectOnlyInOlderDxf(line, filer, AcDb::kDHL_1012), c.objectOnly) << c.format;
    EXPECT_EQ(filer.filerStatus(), Acad::eOk);
    const std::vector<DxfItem> written = filer.items();
    ASSERT_EQ(written.size(), c.objectOnly ? objectPart.items().size() : 0U) << c.format;
    for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i].code, objectPart.items()[i].code);
  }
}

}  // namespace
}  // namespace vlt::kit::test
