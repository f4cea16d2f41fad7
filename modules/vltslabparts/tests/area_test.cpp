// The area and linear objects around their border: properties, changes of
// the border, splits and projections of the caller's class, the listing and
// the drawing.
#include "fixture.h"

#include "acad/commandline.h"
#include "core/textcodec.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "display/display.h"

#include <cmath>

namespace vlt::slabparts::test {
namespace {

// What the border carries shows in the pieces it explodes into.
Adesk::UInt16 borderColour(const AcDbEntity& component) {
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(component.explode(pieces), Acad::eOk);
  Adesk::UInt16 colour = 0;
  // explode() hands over new entities that belong to no drawing, so each piece is deleted here.
  // The first one stands for the whole border, and a border without pieces gives colour 0.
  for (int i = 0; i < pieces.length(); ++i) {
    auto* piece = static_cast<AcDbEntity*>(pieces[i]);
    if (i == 0) colour = piece->colorIndex();
    delete piece;
  }
  return colour;
}

TEST_F(SlabPartsTest, PropertiesGoToTheBorderOnlyWithTheSubEntities) {
  VLT_CAreaObject area(square(0, 0, 1));
  ASSERT_EQ(area.setColorIndex(3, false), Acad::eOk);
  EXPECT_EQ(area.colorIndex(), 3);
  // With false the component alone takes the colour, so 3 must not show up on the border.
  EXPECT_NE(borderColour(area), 3);
  ASSERT_EQ(area.setColorIndex(5, true), Acad::eOk);
  EXPECT_EQ(borderColour(area), 5);

  // A setter that fails leaves the border alone; the name forms find the
  // record in the object's drawing.
  AcDbLayerTableRecord* layer = new AcDbLayerTableRecord();
  layer->setName(L"SLABS");
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId layerId;
  ASSERT_EQ(table->add(layerId, layer), Acad::eOk);
  // The layer and its table are closed before setLayer() looks the name up, because a record still
  // open for write can't be opened a second time.
  layer->close();
  table->close();
  VLT_CLinearObject linear(polyline({{0, 0, 0}, {1, 0, 0}}, false));
  EXPECT_NE(linear.setLayer(L"NO SUCH LAYER", true), Acad::eOk);
  ASSERT_EQ(linear.setLayer(L"SLABS", true), Acad::eOk);
  EXPECT_EQ(linear.layerId(), layerId);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(linear.explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 1);
  EXPECT_EQ(static_cast<AcDbEntity*>(pieces[0])->layerId(), layerId);
  delete static_cast<AcDbEntity*>(pieces[0]);
}

TEST_F(SlabPartsTest, ChangesOfTheBorderMoveWhatIsDerivedFromIt) {
  // Bulge 1 is a half circle. The two arcs have radius 1, so the border reaches from x = -1 to x =
  // 3, and the 0.5 offset widens that to -1.5 and 3.5.
  const Outline rounded = polyline({{0, 0, 0}, {2, 0, 1}, {2, 2, 0}, {0, 2, 1}}, true);
  VLT_CHoleObject hole(rounded, 0.5);
  const double before = widthOf(hole.getOffsetPoly());
  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(10, 0, 0));
  ASSERT_EQ(hole.transformBy(shift), Acad::eOk);
  AcDbExtents extents;
  ASSERT_EQ(hole.getOffsetPoly().getGeomExtents(extents), Acad::eOk);
  // The left end moves from -1.5 to 8.5 with the shift; a derived outline left behind would still
  // begin at -1.5.
  EXPECT_NEAR(extents.minPoint().x, 10 - 1.0 - 0.5, 1e-9);
  EXPECT_NEAR(widthOf(hole.getOffsetPoly()), before, 1e-9);

  // A transformation the border refuses (arcs scaled unevenly) changes nothing.
  AcGeMatrix3d stretch;
  // The matrix starts as identity, so this doubles x alone and would turn the half circles into
  // ellipses, which a polyline can't hold.
  stretch.entry[0][0] = 2.0;
  EXPECT_NE(hole.transformBy(stretch), Acad::eOk);
  ASSERT_EQ(hole.getOffsetPoly().getGeomExtents(extents), Acad::eOk);
  EXPECT_NEAR(extents.minPoint().x, 8.5, 1e-9);

  // Grips and stretch points are the border's and move it.
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(hole.getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_GE(grips.length(), static_cast<int>(rounded->numVerts()));
  AcDbIntArray first;
  first.append(0);
  // Stretch point 0 is the first vertex, by now at (10, 0), so the move puts it at (10, -1).
  ASSERT_EQ(hole.moveStretchPointsAt(first, AcGeVector3d(0, -1, 0)), Acad::eOk);
  AcGePoint3d start;
  hole.getStartPoint(start);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(10, -1, 0)));
}

TEST_F(SlabPartsTest, SplitsAndProjectionsKeepTheCallersClass) {
  VLT_CHoleObject hole(polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0.5}, {0, 4, 0}}, true), 0.25);
  // Cleared so that the pieces, which must report true, show that the flag isn't copied from the
  // source.
  hole.activeUpper(false);
  AcGeDoubleArray params;
  // A closed border of four segments runs over parameters 0 to 4. Cutting at 1 and at 2.5, the
  // middle of the arc, gives two pieces: 1 to 2.5, and 2.5 on through the start back to 1.
  params.append(1.0);
  params.append(2.5);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(hole.getSplitCurves(params, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  for (int i = 0; i < pieces.length(); ++i) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(pieces[i]));
    auto* h = VLT_CHoleObject::cast(piece.get());
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isClosed());
    // Flags as built, offset taken over.
    EXPECT_TRUE(h->activeUpper());
    EXPECT_EQ(listed(*h, L"offset"), L"0.25");
    // The closing segment is straight: the last piece exploded is a line.
    AcDbVoidPtrArray parts;
    ASSERT_EQ(h->explode(parts), Acad::eOk);
    EXPECT_NE(AcDbLine::cast(static_cast<AcDbEntity*>(parts.last())), nullptr);
    for (int k = 0; k < parts.length(); ++k) delete static_cast<AcDbEntity*>(parts[k]);
  }
  AcGePoint3dArray points;
  // A point on the right edge, between (4, 0) and (4, 4), for the overload that cuts at points.
  points.append(AcGePoint3d(4, 1, 0));
  AcDbVoidPtrArray atPoints;
  ASSERT_EQ(hole.getSplitCurves(points, atPoints), Acad::eOk);
  for (int i = 0; i < atPoints.length(); ++i) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(atPoints[i]));
    ASSERT_NE(VLT_CHoleObject::cast(piece.get()), nullptr);
    EXPECT_TRUE(VLT_CHoleObject::cast(piece.get())->isClosed());
  }

  // Pieces of a linear object stay open.
  VLT_CLinearObject linear(polyline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, false));
  AcGeDoubleArray half;
  // Parameter 1 is the middle vertex, so each piece gets one of the two segments.
  half.append(1.0);
  AcDbVoidPtrArray open;
  ASSERT_EQ(linear.getSplitCurves(half, open), Acad::eOk);
  ASSERT_EQ(open.length(), 2);
  for (int i = 0; i < open.length(); ++i) {
    std::unique_ptr<AcDbEntity> piece(static_cast<AcDbEntity*>(open[i]));
    ASSERT_NE(VLT_CLinearObject::cast(piece.get()), nullptr);
    EXPECT_FALSE(VLT_CLinearObject::cast(piece.get())->isClosed());
  }

  AcDbCurve* flat = nullptr;
  Outline raised = square(0, 0, 4);
  // The border lies at z = 3 and the plane at z = -2, so a result that kept the old elevation
  // would fail the check on z.
  raised->setElevation(3.0);
  hole.setPolyline(raised);
  ASSERT_EQ(hole.getOrthoProjectedCurve(AcGePlane(AcGePoint3d(0, 0, -2), AcGeVector3d::kZAxis), flat), Acad::eOk);
  std::unique_ptr<AcDbCurve> owned(flat);
  ASSERT_NE(VLT_CHoleObject::cast(flat), nullptr);
  AcGePoint3d start;
  flat->getStartPoint(start);
  EXPECT_NEAR(start.z, -2.0, 1e-12);
  AcDbCurve* none = nullptr;
  // The direction along x lies in the target plane, so no projection exists; the call fails and
  // leaves the result pointer null.
  EXPECT_EQ(hole.getProjectedCurve(AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis), AcGeVector3d::kXAxis, none),
            Acad::eInvalidInput);
  EXPECT_EQ(none, nullptr);
}

TEST_F(SlabPartsTest, TheListingEndsWithTheBordersNormal) {
  VLT_CLinearObject linear(polyline({{0, 0, 0}, {1, 0, 0}}, false));
  vlt::host::CommandLineCapture capture;
  linear.list();
  const std::wstring text = capture.text();
  EXPECT_NE(text.find(L"Normal = (0.000, 0.000, 1.000)\n"), std::wstring::npos) << vlt::host::wideToUtf8(text);
  // The text is longer than the normal's line alone, so the listing holds more than that.
  EXPECT_GT(text.size(), std::wstring(L"Normal = (0.000, 0.000, 1.000)\n").size());
}

TEST_F(SlabPartsTest, AreasAndLinearObjectsDrawTheirBorder) {
  // Both shapes span (1, 1) to (3, 3), the square with side 2 and the line as its diagonal, so one
  // pair of checks serves both.
  for (bool area : {true, false}) {
    std::unique_ptr<AcDbEntity> e;
    if (area) {
      e = std::make_unique<VLT_CAreaObject>(square(1, 1, 2));
    } else {
      e = std::make_unique<VLT_CLinearObject>(polyline({{1, 1, 0}, {3, 3, 0}}, false));
    }
    vlt::display::Display display(db);
    display.draw(e.get());
    AcGePoint3d min, max;
    ASSERT_TRUE(display.scene().extents(min, max));
    EXPECT_TRUE(min.isEqualTo(AcGePoint3d(1, 1, 0)));
    EXPECT_TRUE(max.isEqualTo(AcGePoint3d(3, 3, 0)));
  }
}

}  // namespace
}  // namespace vlt::slabparts::test
