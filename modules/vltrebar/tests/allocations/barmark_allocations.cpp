// What reading a bar mark allocates (the program counts its allocations):
// its lists of children and views are read at their length and moved into
// the object, cleaning the children takes no room of its own, and its texts
// are read without a buffer of the filer's to copy from. A copy of a
// polyline takes its room at once.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/testing/allocationcount.h"
#include "vltbase/polygeom.h"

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

// A copy of a polyline (the bars' faces and outlines are built of them)
// takes its room at once: grown vertex by vertex, 20 vertices took six
// allocations.
TEST(PolylineCopyAllocations, ACopyTakesItsRoomAtOnce) {
  AcDbPolyline source;
  for (unsigned i = 0; i < 20; ++i) source.addVertexAt(i, AcGePoint2d(i, (i % 3) * 0.5), i % 4 == 1 ? 0.3 : 0.0);
  AcDbPolyline copy;
  EXPECT_EQ(allocationsOf([&] { ASSERT_EQ(vlt_copyPoly(source, copy), Acad::eOk); }), 1);
  ASSERT_EQ(copy.numVerts(), 20u);
}

}  // namespace
}  // namespace vlt::rebar::testing
