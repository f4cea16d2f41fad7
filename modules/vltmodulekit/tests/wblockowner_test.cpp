// The wblock clone's owner step: only a wblock clone filer files the owner
// (as a hard pointer, where the step stands), and a reader of another filer
// takes the fields after it from where they stand.
#include "db/binarydwgfiler.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/wblockowner.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::kit::test {
namespace {

using vlt::host::BinaryDwgFiler;

struct Owned {
  Adesk::Int32 before = 0;
  AcDbObjectId owner;
  Adesk::Int32 after = 0;
  AcDbObjectId ownerId() const { return owner; }
  static void describe(Fields<Owned>& f) {
    f.field(L"before", &Owned::before, Item::Int32, 90);
    f.custom(L"wblock owner", WblockCloneOwner<Owned>{});
    f.field(L"after", &Owned::after, Item::Int32, 91);
  }
};

TEST(KitWblockOwner, OnlyAWblockCloneFilesTheOwner) {
  AcDbDatabase db(true, true);
  AcDbObjectId lineId;
  auto* line = new AcDbLine();
  ASSERT_EQ(db.addAcDbObject(lineId, line), Acad::eOk);
  line->close();
  const Owned o{4, lineId, 7};
  for (const AcDb::FilerType type : {AcDb::kWblockCloneFiler, AcDb::kFileFiler, AcDb::kCopyFiler}) {
    SCOPED_TRACE(static_cast<int>(type));
    const bool wblock = type == AcDb::kWblockCloneFiler;
    BinaryDwgFiler out(type, &db);
    ASSERT_EQ(writePartDwg(o, out), Acad::eOk);
    BinaryDwgFiler expected(type, &db);
    expected.writeInt32(4);
    if (wblock) expected.writeHardPointerId(AcDbHardPointerId(lineId));
    expected.writeInt32(7);
    EXPECT_EQ(out.data(), expected.data());
    EXPECT_EQ(out.references().size(), wblock ? 1u : 0u);
    Owned back;
    BinaryDwgFiler in(out.data(), out.references(), type, &db);
    ASSERT_EQ(readPartDwg(back, in, 0), Acad::eOk);
    EXPECT_EQ(back.before, 4);
    EXPECT_EQ(back.after, 7);
    EXPECT_TRUE(back.owner.isNull()) << "the clone's owner is the one it is added to";
  }
  // A wblock clone's record cut before the owner fails the read there.
  BinaryDwgFiler cut(AcDb::kWblockCloneFiler, &db);
  cut.writeInt32(4);
  Owned back;
  BinaryDwgFiler in(cut.data(), cut.references(), AcDb::kWblockCloneFiler, &db);
  EXPECT_NE(readPartDwg(back, in, 0), Acad::eOk);
}

}  // namespace
}  // namespace vlt::kit::test
