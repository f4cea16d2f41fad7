// The right-click extension: unknown until an application registers it,
// neutral answers from the base class, found through the entity's class.
#include "vltbase/rightclickrx.h"

#include "db/dbents.h"
#include "db/dbextents.h"
#include "ge/plane.h"
#include "rx/rx.h"

#include <gtest/gtest.h>

namespace {

// Overrides only list() and counts the calls, so isA() and flags() still answer from the base
// class.
class Implementation : public VLT_CRightClickRx {
 public:
  void list(const AcDbEntity*) override { ++listed; }
  int listed = 0;
};

// The null checks hold only before the first rxInit() in the process, so nothing may register the
// class earlier.
TEST(RightClickRx, UnknownUntilRegisteredThenFoundThroughTheEntityClass) {
  EXPECT_EQ(VLT_CRightClickRx::desc(), nullptr);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CRightClickRx"), nullptr);
  EXPECT_EQ(VLT_CRightClickRx::cast(nullptr), nullptr);
  AcDbLine line;
  EXPECT_EQ(VLT_CRightClickRx::cast(&line), nullptr);

  // What an editor application does at its start.
  VLT_CRightClickRx::rxInit();
  // The hierarchy has to be rebuilt after the registration, before the parent is looked up below.
  acrxBuildClassHierarchy();
  AcRxClass* cls = VLT_CRightClickRx::desc();
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->name(), L"VLT_CRightClickRx");
  ASSERT_NE(cls->myParent(), nullptr);
  EXPECT_STREQ(cls->myParent()->name(), L"AcRxObject");
  EXPECT_EQ(cls->dxfName(), nullptr);
  VLT_CRightClickRx::rxInit();  // again: the same class, nothing happens
  EXPECT_EQ(VLT_CRightClickRx::desc(), cls);

  Implementation impl;
  EXPECT_EQ(impl.isA(), cls);
  EXPECT_EQ(impl.flags(), 1);
  // The extension is attached to the class, not to this line, so a line constructed earlier finds
  // it too. The object lives on the stack and must be taken off with delX() before the test ends,
  // or the class would keep a dangling pointer.
  AcDbLine::desc()->addX(cls, &impl);
  VLT_CRightClickRx* found = VLT_CRightClickRx::cast(line.queryX(VLT_CRightClickRx::desc()));
  ASSERT_EQ(found, &impl);
  found->list(&line);
  EXPECT_EQ(impl.listed, 1);
  EXPECT_EQ(AcDbLine::desc()->delX(cls), &impl);
  EXPECT_EQ(VLT_CRightClickRx::cast(&line), nullptr) << "a line is no extension";
}

// The flags travel through assignment: 5 is set on the copy and read back from the original.
TEST(RightClickRx, TheBaseClassAnswersNeutrally) {
  VLT_CRightClickRx rx;
  VLT_CRightClickRx copy(rx);
  copy.setFlags(5);
  rx = copy;
  EXPECT_EQ(rx.flags(), 5);

  AcDbLine line;
  AcGePoint3dArray points;
  AcDbIntArray a, b;
  AcDbVoidPtrArray pieces;
  AcDbExtents extents;
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  AcDbObjectIdArray selection;
  EXPECT_TRUE(rx.infoEditEnabled(&line));
  EXPECT_FALSE(rx.veltMachEnabled(&line));
  EXPECT_FALSE(rx.veltExplodeEnabled(&line));
  EXPECT_FALSE(rx.infoEditMultiEnabled(&line, selection));
  // Two answers mean "not handled": eNotApplicable where a result would be expected, as for pieces
  // or a plane, and eOk where doing nothing is acceptable. The output arrays stay empty in both
  // cases.
  EXPECT_EQ(rx.explode(&line, pieces), Acad::eNotApplicable);
  EXPECT_EQ(rx.getPlane(&line, plane, planarity), Acad::eNotApplicable);
  EXPECT_EQ(rx.getGripPoints(&line, points, a, b), Acad::eOk);
  EXPECT_EQ(rx.getStretchPoints(&line, points), Acad::eOk);
  EXPECT_EQ(rx.transformBy(&line, AcGeMatrix3d::kIdentity), Acad::eOk);
  EXPECT_EQ(rx.getGeomExtents(&line, extents), Acad::eOk);
  EXPECT_EQ(rx.subErase(&line, true), Acad::eOk);
  EXPECT_EQ(rx.audit(&line, nullptr), Acad::eOk);
  EXPECT_EQ(rx.moveGripPointsAt(&line, a, AcGeVector3d::kXAxis), Acad::eOk);
  EXPECT_EQ(rx.moveStretchPointsAt(&line, a, AcGeVector3d::kXAxis), Acad::eOk);
  EXPECT_EQ(rx.subentPtr(&line, AcDbFullSubentPath()), nullptr);
  EXPECT_TRUE(points.isEmpty());
  EXPECT_TRUE(pieces.isEmpty());
}

}  // namespace
