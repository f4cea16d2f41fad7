// Filers with a database: references and their translation.
#include <gtest/gtest.h>

#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"

using vlt::host::BinaryDwgFiler;
using vlt::host::DwgReference;
using vlt::host::ReferenceKind;

namespace {

// A null id adds nothing to the list, so four writes leave three references. The bytes still have
// to mark the null, because on reading the third call must give null and the fourth must take the
// third entry.
TEST(BinaryDwgFiler, ReferencesAreRecordedWithTheirKindAndTranslateThroughTheList) {
  AcDbDatabase db;
  const AcDbObjectId a = db.layerZero();
  const AcDbObjectId b = db.modelSpaceId();
  ASSERT_FALSE(a.isNull());
  BinaryDwgFiler out(AcDb::kCopyFiler, &db);
  out.writeSoftPointerId(a);
  out.writeHardPointerId(b);
  out.writeSoftOwnershipId(AcDbObjectId::kNull);
  out.writeHardOwnershipId(a);
  const std::vector<DwgReference> expected = {
      {ReferenceKind::kSoftPointer, a}, {ReferenceKind::kHardPointer, b}, {ReferenceKind::kHardOwnership, a}};
  EXPECT_EQ(out.references(), expected);

  // Translation swaps the ids of the list and leaves the bytes alone.
  std::vector<DwgReference> swapped = out.references();
  // The list becomes b, a, b: the soft pointer written as a comes back as b, the hard pointer b as
  // a, and the hard owner a as b.
  for (auto& r : swapped) r.id = r.id == a ? b : a;
  BinaryDwgFiler in(out.data(), swapped, AcDb::kCopyFiler, &db);
  AcDbSoftPointerId soft;
  AcDbHardPointerId hard;
  // Starts as a real id, so the null seen afterwards can only come from the read.
  AcDbSoftOwnershipId softOwner(a);
  AcDbHardOwnershipId hardOwner;
  EXPECT_EQ(in.readSoftPointerId(&soft), Acad::eOk);
  EXPECT_EQ(in.readHardPointerId(&hard), Acad::eOk);
  EXPECT_EQ(in.readSoftOwnershipId(&softOwner), Acad::eOk);
  EXPECT_EQ(in.readHardOwnershipId(&hardOwner), Acad::eOk);
  EXPECT_EQ(soft, b);
  EXPECT_EQ(hard, a);
  EXPECT_TRUE(softOwner.isNull());
  EXPECT_EQ(hardOwner, b);
}

// What the filer reports must come from its constructor and from setDwgVersion; no bytes are
// written or read here.
TEST(BinaryDwgFiler, KindVersionAndDatabaseAreTheFilersOwn) {
  AcDbDatabase db;
  BinaryDwgFiler f(AcDb::kUndoFiler, &db);
  EXPECT_EQ(f.filerType(), AcDb::kUndoFiler);
  EXPECT_EQ(f.database(), &db);
  f.setDwgVersion(AcDb::kDHL_1015, AcDb::kMRelease0);
  AcDb::AcDbDwgVersion ver{};
  AcDb::MaintenanceReleaseVersion maint{};
  f.dwgVersion(ver, maint);
  EXPECT_EQ(ver, AcDb::kDHL_1015);
  EXPECT_EQ(maint, AcDb::kMRelease0);
  EXPECT_TRUE(f.isKindOf(AcDbDwgFiler::desc()));
}


}  // namespace
