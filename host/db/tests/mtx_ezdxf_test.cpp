// Multiline texts, hatches, regions, viewports and block attributes as
// another DXF reader sees them: ezdxf reads the file, audits it clean and
// finds the key values.
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbhatch.h"
#include "db/dbmtext.h"
#include "db/dbregion.h"
#include "db/dbviewport.h"
#include "db/drawingfile.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "dbfixture.h"
#include "ge/arc2d.h"
#include "ge/line2d.h"

namespace vlt::db::test {
namespace {

namespace fs = std::filesystem;

namespace drawings = vlt::host::testing;

// The test fills model space and paper space through the database's own classes, writes one DXF
// file and hands it to a Python script that ezdxf runs on the loaded document. The script finds
// model space entities by position, so the order in which they are added is part of the test:
// multiline text, two hatches, region, insert. Viewports it sorts by handle instead. An assert in
// the script that fails carries the value found, and changing a value above means changing its
// assert below.
class MtxEzdxfTest : public DbTest {};

TEST_F(MtxEzdxfTest, AnotherReaderFindsTheEntities) {
  auto* m = new AcDbMText();
  m->setContents(L"{\\H0.75x;\\S2^3;}\\PSecond line");
  m->setLocation(AcGePoint3d(1, 2, 0));
  m->setTextHeight(0.5);
  m->setWidth(8);
  m->setAttachment(AcDbMText::kMiddleCenter);
  // A rotation goes in and a direction is expected in the file: a quarter turn is read back as
  // text_direction (0, 1).
  m->setRotation(std::numbers::pi / 2);
  m->setBackgroundFill(true);
  AcCmColor bg;
  bg.setColorIndex(3);
  m->setBackgroundFillColor(bg);
  drawings::addEntity(*db, m, db->modelSpaceId());

  auto* h = new AcDbHatch();
  h->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  h->setPatternScale(2.0);
  AcGePoint2dArray pts;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) pts.append(AcGePoint2d(x, y));
  h->appendLoop(AcDbHatch::kExternal, pts, AcGeDoubleArray());
  // The curves of an edge loop are passed as untyped pointers, so each needs its entry at the same
  // index in the list of types; a wrong type would have the pointer read as another class.
  AcGeCircArc2d arc(AcGePoint2d(5, 5), 2.0);
  AcGeVoidPointerArray edges;
  edges.append(&arc);
  AcGeIntArray types;
  types.append(AcDbHatch::kCirArc);
  // The square went in as a loop of points and this circle as a loop of edges, so the script looks
  // for the arc in the second path.
  h->appendLoop(AcDbHatch::kDefault, edges, types);
  h->evaluateHatch();
  drawings::addEntity(*db, h, db->modelSpaceId());

  // No pattern is set on this one; the file must then say SOLID with solid_fill 1.
  auto* solid = new AcDbHatch();
  // Each segment starts where the one before ends and the last returns to (20, 0), so the loop is
  // closed.
  AcGeLineSeg2d a(AcGePoint2d(20, 0), AcGePoint2d(24, 0)), b(AcGePoint2d(24, 0), AcGePoint2d(22, 3)),
      c(AcGePoint2d(22, 3), AcGePoint2d(20, 0));
  AcGeVoidPointerArray tri;
  AcGeIntArray triTypes;
  for (AcGeLineSeg2d* e : {&a, &b, &c}) {
    tri.append(e);
    triTypes.append(AcDbHatch::kLine);
  }
  solid->appendLoop(AcDbHatch::kExternal, tri, triTypes);
  drawings::addEntity(*db, solid, db->modelSpaceId());

  AcDbVoidPtrArray curves, regions;
  curves.append(new AcDbCircle(AcGePoint3d(30, 0, 0), AcGeVector3d::kZAxis, 1.5));
  ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
  // The region holds its own geometry, so the source circle can go before the region is added to
  // the drawing.
  vlt::db::deleteEntities(curves);
  drawings::addEntity(*db, static_cast<AcDbRegion*>(regions[0]), db->modelSpaceId());

  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* btr = new AcDbBlockTableRecord();
  btr->setName(L"MARK");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, btr), Acad::eOk);
  // The table is closed but the new record stays open, to take the attribute definition and the
  // circle.
  table->close();
  auto* def = new AcDbAttributeDefinition(AcGePoint3d(0, 1, 0), L"?", L"POS", L"Position");
  ASSERT_EQ(btr->appendAcDbEntity(def), Acad::eOk);
  def->close();
  auto* ring = new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, 1.0);
  btr->appendAcDbEntity(ring);
  ring->close();
  btr->close();
  // The insert needs blockId, so the block has to be in the table first.
  auto* ref = new AcDbBlockReference(AcGePoint3d(40, 0, 0), blockId);
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  ms->appendAcDbEntity(ref);
  ms->close();
  auto* attr = new AcDbAttribute(AcGePoint3d(40, 1, 0), L"12", L"POS");
  // The insert is still open from its creation, which lets the attribute be appended to it. The
  // attribute belongs to the insert and not to model space, so it is not among the kinds the
  // script lists.
  ASSERT_EQ(ref->appendAttribute(attr), Acad::eOk);
  attr->close();
  ref->close();

  // Added first and so given the lower handle: the script takes the second viewport for its
  // checks. Its centre is half of 297 x 210.
  auto* overall = new AcDbViewport();
  overall->setCenterPoint(AcGePoint3d(148.5, 105, 0));
  overall->setWidth(297);
  overall->setHeight(210);
  drawings::addEntity(*db, overall, db->paperSpaceId());
  auto* vp = new AcDbViewport();
  vp->setCenterPoint(AcGePoint3d(100, 80, 0));
  vp->setWidth(120);
  vp->setHeight(80);
  vp->setViewCenter(AcGePoint2d(20, 5));
  // The scale is paper to model: a height of 80 at 2.0 shows 40 units of the model, which the
  // script expects as view_height. The twist of pi/6 is filed as 30 degrees.
  vp->setCustomScale(2.0);
  vp->setTwistAngle(std::numbers::pi / 6);
  drawings::addEntity(*db, vp, db->paperSpaceId());

  const fs::path dir = fs::path(::testing::TempDir()) / "mtx_ezdxf";
  fs::create_directories(dir);
  const fs::path file = dir / "mtx.dxf";
  // The file has to be complete on disk before the script is started on it.
  ASSERT_EQ(db->dxfOut(file.wstring().c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  EXPECT_TRUE(drawings::ezdxfAccepts(file, R"(msp = doc.modelspace()
kinds = [e.dxftype() for e in msp]
assert kinds == ['MTEXT', 'HATCH', 'HATCH', 'REGION', 'INSERT'], kinds
m = msp[0]
# A caret in DXF text stands before a blank ("^ "), which ezdxf keeps.
assert m.text.replace("^ ", "^") == "{\\H0.75x;\\S2^3;}\\PSecond line", m.text
assert m.dxf.char_height == 0.5 and m.dxf.width == 8 and m.dxf.attachment_point == 5
assert abs(m.dxf.text_direction[0]) < 1e-12 and abs(m.dxf.text_direction[1] - 1) < 1e-12, m.dxf.text_direction
assert m.dxf.bg_fill & 1 and m.dxf.bg_fill_color == 3
assert "Second line" in m.plain_text(), m.plain_text()
h = msp[1]
assert h.dxf.pattern_name == "ANSI31" and h.dxf.solid_fill == 0 and abs(h.dxf.pattern_scale - 2) < 1e-12
assert len(h.paths.paths) == 2, len(h.paths.paths)
assert len(h.pattern.lines) == 1 and abs(h.pattern.lines[0].angle - 45) < 1e-9, h.pattern.lines
arc = h.paths.paths[1].edges[0]
assert type(arc).__name__ == "ArcEdge" and abs(arc.radius - 2) < 1e-12, arc
s = msp[2]
assert s.dxf.solid_fill == 1 and s.dxf.pattern_name == "SOLID" and len(s.paths.paths[0].edges) == 3
ins = msp[4]
assert ins.dxf.name == "MARK" and len(ins.attribs) == 1, len(ins.attribs)
att = ins.attribs[0]
assert att.dxf.tag == "POS" and att.dxf.text == "12", (att.dxf.tag, att.dxf.text)
defs = [e for e in doc.blocks.get("MARK") if e.dxftype() == "ATTDEF"]
assert len(defs) == 1 and defs[0].dxf.tag == "POS" and defs[0].dxf.prompt == "Position", defs
vps = sorted((e for e in doc.entitydb.values() if e.dxftype() == "VIEWPORT"), key=lambda e: int(e.dxf.handle, 16))
assert len(vps) == 2, vps
v = vps[1]
assert v.dxf.width == 120 and v.dxf.height == 80 and abs(v.dxf.view_height - 40) < 1e-9, v.dxf.view_height
assert abs(v.dxf.view_twist_angle - 30) < 1e-9 and tuple(v.dxf.view_center_point)[:2] == (20, 5)
assert all(e.dxf.paperspace == 1 for e in vps)
)"));
}

}  // namespace
}  // namespace vlt::db::test
