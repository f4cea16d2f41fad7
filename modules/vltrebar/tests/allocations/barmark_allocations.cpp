// What reading a bar mark allocates (the program counts its allocations):
// its lists of children and views are read at their length and moved into
// the object, cleaning the children takes no room of its own, and its texts
// are read without a buffer of the filer's to copy from.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/testing/allocationcount.h"

namespace vlt::rebar::testing {
namespace {

using vlt::testing::allocationsOf;

class BarMarkAllocations : public BarMarkTest {};

TEST_F(BarMarkAllocations, ItsListsAndTextsAreReadWithoutCopies) {
  const AcDbObjectId a = addView(VLT_CViewObject::kOrig_BM);
  const AcDbObjectId b = addView(VLT_CViewObject::kCopy_BM);
  const AcDbObjectId markId = addMark({a, b}, L"Label of a bar mark");
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    for (int i = 0; i < 4; ++i) mark->getChildIdsNc().append(vlt::kit::testing::addEntity(*db, new VLT_CRcSLView()));
  }
  vlt::host::BinaryDwgFiler out;
  {
    Open<VLT_CBarMark> mark(markId);
    ASSERT_EQ(mark->dwgOutFields(&out), Acad::eOk);
  }
  vlt::host::BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db.get());
  VLT_CBarMark read;
  const long made = allocationsOf([&] { ASSERT_EQ(read.dwgInFields(&in), Acad::eOk); });
  // 26 when each list was grown in a list of its own and copied into the
  // object, the children cleaned through a list and a set of their own and
  // each text read into a buffer of the filer's and copied from it.
  EXPECT_LE(made, 15);
  vlt::host::BinaryDwgFiler again;
  ASSERT_EQ(read.dwgOutFields(&again), Acad::eOk);
  EXPECT_EQ(again.data(), out.data()) << "the same record";
}

}  // namespace
}  // namespace vlt::rebar::testing
