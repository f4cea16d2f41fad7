// Sub-entity names with a class, and the sub-entity members an entity
// answers without a class of its own.
#include <gtest/gtest.h>

#include "db/dbents.h"
#include "db/dbsubent.h"

namespace {

TEST(SubentIdTest, AClassSubentityKeepsItsClassAndComparesByIt) {
  const AcDbSubentId plain(AcDb::kEdgeSubentType, 4);
  EXPECT_EQ(plain.typeClass(), nullptr);

  // Built from a class, the name takes kClassSubentType by itself; the type no longer tells which
  // class, so typeClass must.
  const AcDbSubentId ofLine(AcDbLine::desc(), 4);
  EXPECT_EQ(ofLine.type(), AcDb::kClassSubentType);
  EXPECT_EQ(ofLine.index(), 4);
  EXPECT_EQ(ofLine.typeClass(), AcDbLine::desc());

  EXPECT_EQ(ofLine, AcDbSubentId(AcDbLine::desc(), 4));
  EXPECT_NE(ofLine, AcDbSubentId(AcDbCircle::desc(), 4));
  // Type and index agree here and only the class is missing, which is enough to make the names
  // differ.
  EXPECT_NE(ofLine, AcDbSubentId(AcDb::kClassSubentType, 4));
  EXPECT_NE(ofLine, AcDbSubentId(AcDbLine::desc(), 5));

  const AcDbFullSubentPath path(AcDbObjectId::kNull, ofLine);
  EXPECT_EQ(path.subentId().typeClass(), AcDbLine::desc());
  EXPECT_EQ(path, AcDbFullSubentPath(AcDbObjectId::kNull, AcDbSubentId(AcDbLine::desc(), 4)));
  // A path compares its sub-entity name with the class included; the object ids are both null.
  EXPECT_NE(path, AcDbFullSubentPath(AcDbObjectId::kNull, AcDbSubentId(AcDbCircle::desc(), 4)));
}

TEST(SubentIdTest, AnEntityWithoutSubentitiesAnswersNotApplicableAndFillsNothing) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  const AcDbFullSubentPath path(AcDbObjectId::kNull, AcDbSubentId(AcDbLine::desc(), 2));

  AcDbExtents extents;
  EXPECT_EQ(line.getSubentPathGeomExtents(path, extents), Acad::eNotApplicable);
  // A fresh AcDbExtents shows what an untouched one looks like, so the refused call wrote nothing.
  EXPECT_EQ(extents.minPoint(), AcDbExtents().minPoint());
  EXPECT_EQ(extents.maxPoint(), AcDbExtents().maxPoint());

  AcDbGripDataPtrArray grips;
  EXPECT_EQ(line.getGripPointsAtSubentPath(path, grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eNotApplicable);
  EXPECT_EQ(grips.length(), 0);

  AcDbFullSubentPathArray paths;
  paths.append(path);
  EXPECT_EQ(line.moveGripPointsAtSubentPaths(paths, AcDbVoidPtrArray(), AcGeVector3d(1, 0, 0), 0),
            Acad::eNotApplicable);
  // A move that was carried out would have put the start at (1, 0, 0).
  EXPECT_EQ(line.startPoint(), AcGePoint3d(0, 0, 0));
}

}  // namespace
