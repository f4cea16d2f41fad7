// The cross section at a station: construction, the import of section
// points, its records of every version, its two views on the display and
// the editing it hands to the editor application.
#include "fixture.h"
#include "samples.h"

namespace vlt::roadway::test {
namespace {

using vlt::display::Kind;
using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;

// Only polylines of exactly two points count, so longer runs and other kinds drop out without
// notice. The pairs keep the drawing order, which lets a test tell the views apart by index.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> segments(const std::vector<vlt::display::Primitive>& p) {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> out;
  for (const auto& primitive : p) {
    if (primitive.kind == Kind::kPolyline && primitive.points.size() == 2)
      out.emplace_back(primitive.points[0], primitive.points[1]);
  }
  return out;
}

TEST_F(RoadwayTest, CrossSectionsAreMadeFromTheirStationsData) {
  const VLT_CV164CrSect plain;
  EXPECT_TRUE(plain.getPointInsert().isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_TRUE(plain.getCsecNormal().isEqualTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(plain.getNumberOfPolylines(), 0);
  EXPECT_DOUBLE_EQ(plain.getNmRelationView(), 1.0);
  EXPECT_EQ(plain.getBoolCopy(), 0);
  EXPECT_EQ(plain.getNumberOfLevelMarksGround(), 0);
  // Declared before the section that keeps its address, so it is destroyed after it.
  VLT_CV164StCrSect stcs;
  const VLT_CV164CrSect fromStandard(&stcs, 2.5, -2.0);
  EXPECT_EQ(fromStandard.standardCrossSection(), &stcs);
  EXPECT_DOUBLE_EQ(fromStandard.getCrossFallRight(), -2.0);
  // Two valid, distinct ids at hand; with equal ones, a swap of region and axis would go unseen.
  const AcDbObjectId region = db->modelSpaceId(), axis = db->paperSpaceId();
  const VLT_CV164CrSect full(AcGePoint3d(1, 2, 3), AcGeVector3d(0, -1, 0), 1, 2, region, axis, 0.4);
  EXPECT_EQ(full.getRegionId(), region);
  EXPECT_EQ(full.getAssAxisId(), axis);
  EXPECT_DOUBLE_EQ(full.getAngle2Axis(), 0.4);
}

TEST_F(RoadwayTest, SectionPointsBecomeVertices) {
  VLT_CV164CrSect s;
  VLT_CV164CrSect::Vertices vertices;
  // Point 5 follows 4: its own coordinates are taken with the height's sign turned, (2.5, 1.0)
  // giving (2.5, -1.0), and the answer is 1. Point 133 after 5 answers 0 and adds the point passed
  // in, (9, 9). Either way `previous` takes the point's number.
  int previous = 4;
  tagADB_SECT_PPT point;
  point.lNumber = 5;
  point.fX = 2.5F;
  point.fY = 1.0F;
  EXPECT_EQ(s.importSTCSElem_101(point, vertices, previous, AcGePoint2d(9, 9)), 1);
  EXPECT_EQ(previous, 5);
  point.lNumber = 133;
  EXPECT_EQ(s.importSTCSElem_101(point, vertices, previous, AcGePoint2d(9, 9)), 0);
  EXPECT_EQ(vertices, (VLT_CV164CrSect::Vertices{AcGePoint2d(2.5, -1.0), AcGePoint2d(9, 9)}));
  EXPECT_EQ(previous, 133);
}

TEST_F(RoadwayTest, CrossSectionRecordsOfEveryVersion) {
  // Version 2 carries the angle 0.3 just as 102 does, yet 0.0 is expected: the reader has to
  // consume the value, or atEnd and the fields after it would be off, but must not keep it.
  const struct {
    int version;
    double angle;
    bool secondView, levelMarks;
  } cases[] = {{0, 0.0, false, false}, {1, 0.0, true, false}, {2, 0.0, true, false},
               {101, 0.0, true, true},  {102, 0.3, true, true}};
  for (const auto& c : cases) {
    // The filer has no field names, so the order of writes and their version conditions are the
    // format itself. The common entity fields come first, through the base class's own writer.
    BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
      VLT_CV164CrSect().AcDbEntity::dwgOutFields(&f);
      f.writeInt32(c.version);
      f.writePoint3d(AcGePoint3d(5, 5, 0));
      if (c.version > 0) f.writeVector3d(AcGeVector3d(1, 0, 0));
      f.writeDouble(1.0);
      f.writeDouble(-1.0);
      if (c.version > 1) f.writeDouble(0.3);
      f.writeSoftPointerId(AcDbSoftPointerId());
      f.writeSoftPointerId(AcDbSoftPointerId());
      // Two polylines: one with a single vertex, one with none. The empty one has to survive the
      // read as an entry of its own.
      f.writeInt32(2);
      f.writeInt32(1);
      f.writePoint2d(AcGePoint2d(1, 1));
      f.writeInt32(0);
      if (c.version > 0) {
        f.writeDouble(4.0);
        f.writeBoolean(true);
        f.writePoint3d(AcGePoint3d(7, 7, 0));
      }
      // The marker is written in every version; the level marks of the versions above 2 come after
      // it.
      f.writeInt32(VLT_CV164CrSect::kMarker);
      if (c.version > 2) {
        // One ground mark, then a count of zero for the side marks.
        f.writeInt32(1);
        f.writeSoftPointerId(AcDbSoftPointerId(db->modelSpaceId()));
        f.writeInt32(0);
      }
    });
    // The reading entity's normal and second view stay for version 0, its
    // level marks go.
    std::unique_ptr<VLT_CV164CrSect> s(sampleCrossSection());
    s->setLevelMarks({db->paperSpaceId()}, {db->paperSpaceId()});
    ASSERT_EQ(s->dwgInFields(&in), Acad::eOk) << c.version;
    EXPECT_TRUE(in.atEnd()) << c.version;
    EXPECT_DOUBLE_EQ(s->getAngle2Axis(), c.angle) << c.version;
    // Both checks compare a truth value, so they also require that the sample's own normal is not
    // (1, 0, 0) and its copy point not (7, 7, 0).
    EXPECT_EQ(s->getCsecNormal().isEqualTo(AcGeVector3d(1, 0, 0)), c.version > 0);
    EXPECT_EQ(s->getPointCopy().isEqualTo(AcGePoint3d(7, 7, 0)), c.secondView);
    EXPECT_EQ(s->getNumberOfLevelMarksGround(), c.levelMarks ? 1 : 0);
    EXPECT_EQ(s->getNumberOfLevelMarksSide(), 0);
    EXPECT_EQ(s->polylines(), (VLT_CV164CrSect::Polylines{{AcGePoint2d(1, 1)}, {}}));
  }
  // The record ends right after its version number, so the reader has to decide on the number
  // alone, before it asks for any further field.
  BinaryDwgFiler newer = record([](BinaryDwgFiler& f) {
    VLT_CV164CrSect().AcDbEntity::dwgOutFields(&f);
    f.writeInt32(106);
  });
  VLT_CV164CrSect s;
  EXPECT_EQ(s.dwgInFields(&newer), Acad::eMakeMeProxy);
}

TEST_F(RoadwayTest, CrossSectionsKeepEveryFieldInDxf) {
  std::unique_ptr<VLT_CV164CrSect> want(sampleCrossSection());
  want->setLevelMarks({db->modelSpaceId(), db->paperSpaceId()}, {db->modelSpaceId()});
  std::vector<DxfItem> items = dxfOf(*want);
  // The listed groups, then what the first DXF form dropped.
  std::vector<int> codes;
  // The common entity groups before the marker are skipped; the flag is set before the push, so
  // the marker's 100 is itself the first code collected.
  bool after = false;
  for (const DxfItem& item : items) {
    if (item.code == 100 && item.text == L"VLT_CV164CrSect") after = true;
    if (after) codes.push_back(item.code);
  }
  // Codes repeat, so the whole sequence is compared, not just which codes occur. The run 330, 330,
  // 90, 330 mirrors the lists of two ids and one id given to setLevelMarks.
  const std::vector<int> want_codes = {100, 70, 10, 40, 40, 330, 330, 90, 90, 10, 10, 10, 90, 90,
                                       330, 330, 90, 330, 210, 40, 40, 90, 11};
  EXPECT_EQ(codes, want_codes);
  VLT_CV164CrSect got;
  ASSERT_EQ(readDxf(got, items), Acad::eOk);
  expectSameCrossSection(*want, got);
  // Negative counts fail the read.
  for (DxfItem& item : items) {
    // Every 90 group holding 2 is spoiled, whichever count it is. The test asks only for a
    // failure, not for a particular status.
    if (item.code == 90 && item.integer == 2) item.integer = -1;
  }
  EXPECT_NE(readDxf(got, items), Acad::eOk);
}

TEST_F(RoadwayTest, TheSectionStandsUprightAndItsSecondViewLiesFlat) {
  // With the normal (0, -1, 0) the section's x runs along the world's x and its y along the
  // world's z. Vertex (1, 2) at the insertion point (10, 20, 0) thus lands on (11, 20, 2).
  auto* s = new VLT_CV164CrSect(AcGePoint3d(10, 20, 0), AcGeVector3d(0, -1, 0), 0, 0, AcDbObjectId(), AcDbObjectId(), 0);
  std::unique_ptr<VLT_CV164CrSect> owned(s);
  // The polylines of one vertex and of none give no segment, so one segment is left of the three.
  s->setPolylines({{AcGePoint2d(0, 0), AcGePoint2d(1, 2)}, {AcGePoint2d(5, 5)}, {}});
  auto lines = segments(drawn(*s));
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_TRUE(lines[0].first.isEqualTo(AcGePoint3d(10, 20, 0)));
  EXPECT_TRUE(lines[0].second.isEqualTo(AcGePoint3d(11, 20, 2)));
  // The second view needs both the flag and its point. It is drawn after the upright one, hence
  // index 1, and in the world's xy plane: (1, 2) from (100, 0, 0) becomes (101, 2, 0).
  s->setBoolCopy(1);
  s->setPointCopy(AcGePoint3d(100, 0, 0));
  lines = segments(drawn(*s));
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_TRUE(lines[1].first.isEqualTo(AcGePoint3d(100, 0, 0)));
  EXPECT_TRUE(lines[1].second.isEqualTo(AcGePoint3d(101, 2, 0)));
  // Three vertices, two segments; turned by the angle to the axis.
  s->setBoolCopy(0);
  // A quarter turn about the insertion point takes the section's x to the world's y: (1, 0) ends
  // at (10, 21, 0) instead of (11, 20, 0).
  s->setAngle2Axis(M_PI / 2);
  s->setPolylines({{AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1)}});
  lines = segments(drawn(*s));
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_TRUE(lines[0].second.isEqualTo(AcGePoint3d(10, 21, 0))) << lines[0].second.x << "," << lines[0].second.y;
  // Nothing while the host drags it.
  vlt::display::Display display(db);
  // A display made here, since the fixture's drawn() builds its own and offers no way to set the
  // dragging state before it draws.
  display.setDragging(true);
  display.draw(s);
  EXPECT_TRUE(display.scene().primitives().empty());
}

TEST_F(RoadwayTest, WithoutTheEditorApplicationTheSectionCannotBeErasedOrChanged) {
  std::unique_ptr<VLT_CV164CrSect> s(sampleCrossSection());
  // A transformation is refused with an error and leaves the insertion point alone, whereas moving
  // grips and exploding answer eOk and do nothing.
  EXPECT_EQ(s->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 1, 0))), Acad::eNotApplicable);
  EXPECT_TRUE(s->getPointInsert().isEqualTo(AcGePoint3d(10, 20, 0)));
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(s->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(grips.isEmpty());
  EXPECT_EQ(s->moveGripPointsAt(AcDbIntArray(), AcGeVector3d(1, 0, 0)), Acad::eOk);
  Pieces pieces;
  EXPECT_EQ(s->explode(pieces.array()), Acad::eOk);
  EXPECT_EQ(pieces.size(), 0);
  // release() hands the entity over to the drawing; were the unique_ptr to keep it, it would be
  // deleted twice.
  const AcDbObjectId id = append(s.release());
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  // The object is open for write, so the refusal comes from the section and not from the open
  // mode.
  EXPECT_EQ(object->erase(true), Acad::eCannotBeErasedByCaller);
  AcDbEntity::cast(object)->list();
  object->close();
  EXPECT_TRUE(printed().empty());
}

TEST_F(RoadwayTest, AnExtensionRegisteredLaterTakesTheSectionsEditing) {
  const AcDbObjectId id = append(sampleCrossSection());
  Calls calls;
  // The extension is registered for the class and not for an entity, so the section appended above
  // finds it too. It refers to `calls`, which is therefore declared first.
  const TestCrSectExtension extension(calls);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  auto* s = VLT_CV164CrSect::cast(object);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(s->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_EQ(grips.length(), 1);
  s->moveGripPointsAt(AcDbIntArray(), AcGeVector3d(1, 0, 0));
  s->transformBy(AcGeMatrix3d::kIdentity);
  Pieces pieces;
  s->explode(pieces.array());
  s->list();
  EXPECT_EQ(s->erase(true), Acad::eOk);
  // The section turns the exception into a status: eCannotBeErasedByCaller for erasing,
  // eNotApplicable for the grips.
  calls.throws = true;
  EXPECT_EQ(s->erase(false), Acad::eCannotBeErasedByCaller);
  EXPECT_EQ(s->getGripPoints(grips, modes, ids), Acad::eNotApplicable);
  object->close();
  // The last two entries belong to the calls that threw; they are there because a call is logged
  // before the throw.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"getCrSectGripPoints", "moveCrSectGripPointsAt", "transformCrSectBy",
                                                 "explodeCrSect", "listCrSect", "eraseCrSect 1", "eraseCrSect 0",
                                                 "getCrSectGripPoints"}));
}

}  // namespace
}  // namespace vlt::roadway::test
