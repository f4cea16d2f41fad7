// The standard entities of the sample drawing: a small floor plan.
#include "sample.h"

#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbface.h"
#include "db/dbhatch.h"
#include "db/dbmesh.h"
#include "db/dbmtext.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbregion.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "db/dbtext.h"
#include "db/dbviewport.h"
#include "ge/arc2d.h"

#include <memory>
#include <numbers>

namespace vltdbx {
namespace {

Acad::ErrorStatus append(AcDbBlockTableRecord& space, AcDbEntity* entity, const wchar_t* layer,
                         AcDbObjectId* id = nullptr) {
  std::unique_ptr<AcDbEntity> owned(entity);
  entity->setDatabaseDefaults(space.database());
  Acad::ErrorStatus es = entity->setLayer(layer);
  if (es != Acad::eOk) return es;
  AcDbObjectId appended;
  es = space.appendAcDbEntity(appended, entity);
  if (es != Acad::eOk) return es;
  owned.release()->close();
  if (id != nullptr) *id = appended;
  return Acad::eOk;
}

// The region of a closed rectangle (null when it cannot be made).
AcDbRegion* rectangleRegion(const AcGePoint2d& min, const AcGePoint2d& max) {
  AcDbPolyline outline;
  outline.addVertexAt(0, min);
  outline.addVertexAt(1, AcGePoint2d(max.x, min.y));
  outline.addVertexAt(2, max);
  outline.addVertexAt(3, AcGePoint2d(min.x, max.y));
  outline.setClosed(true);
  AcDbVoidPtrArray curves, regions;
  curves.append(&outline);
  if (AcDbRegion::createFromCurves(curves, regions) != Acad::eOk || regions.isEmpty()) return nullptr;
  for (int i = 1; i < regions.length(); ++i) delete static_cast<AcDbEntity*>(regions[i]);
  return static_cast<AcDbRegion*>(regions[0]);
}

// Gives a block reference its attribute "MARK" with the value given.
Acad::ErrorStatus addMark(AcDbObjectId reference, const wchar_t* value) {
  AcDbBlockReference* ref = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(ref, reference, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* mark = new AcDbAttribute(ref->position() + AcGeVector3d(0.25, 0.25, 0), value, L"MARK");
  mark->setHeight(0.25);
  mark->setDatabaseDefaults(ref->database());
  mark->setLayer(L"Texts");
  es = ref->appendAttribute(mark);
  if (es == Acad::eOk) mark->close();
  else delete mark;
  ref->close();
  return es;
}

}  // namespace

// A block "COLUMN": a square face of 0.4 around its origin and the
// definition of its mark.
Acad::ErrorStatus addColumnBlock(AcDbDatabase& db, AcDbObjectId& blockId) {
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = db.getBlockTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"COLUMN");
  es = table->add(blockId, block);
  table->close();
  if (es != Acad::eOk) {
    delete block;
    return es;
  }
  es = append(*block, new AcDbFace(AcGePoint3d(-0.2, -0.2, 0), AcGePoint3d(0.2, -0.2, 0), AcGePoint3d(0.2, 0.2, 0),
                                   AcGePoint3d(-0.2, 0.2, 0)),
              L"0");
  if (es == Acad::eOk) {
    auto* mark = new AcDbAttributeDefinition(AcGePoint3d(0.25, 0.25, 0), L"C", L"MARK", L"Column mark");
    mark->setHeight(0.25);
    es = append(*block, mark, L"0");
  }
  block->close();
  return es;
}

Acad::ErrorStatus addSampleEntities(AcDbDatabase& db) {
  AcDbObjectId column;
  Acad::ErrorStatus es = addColumnBlock(db, column);
  if (es != Acad::eOk) return es;
  AcDbBlockTableRecord* space = nullptr;
  es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  // A stair well as a region.
  AcDbRegion* well = rectangleRegion(AcGePoint2d(8.5, 0.5), AcGePoint2d(9.5, 2));
  if (well == nullptr) {
    space->close();
    return Acad::eDegenerateGeometry;
  }
  const AcGePoint3d p0(0, 0, 0), p1(10, 0, 0), p2(10, 6, 0), p3(0, 6, 0);
  // The slab as a filled solid (corners in the order 0 1 3 2), a column
  // as a face, and the texts naming them.
  const AcDbObjectId style = db.textstyle();
  auto* title = new AcDbText(AcGePoint3d(0, 7, 0), L"Ground floor", style, 0.5);
  auto* label = new AcDbText(AcGePoint3d(5, 3, 0), L"Slab 1", style, 0.35, std::numbers::pi / 6);
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setAlignmentPoint(AcGePoint3d(5, 3, 0));
  // A beam along the top edge (a wide polyline ending in an arc) and an
  // opening as an ellipse.
  auto* beam = new AcDbPolyline();
  beam->addVertexAt(0, AcGePoint2d(1, 5.5), 0.0, 0.2, 0.2);
  beam->addVertexAt(1, AcGePoint2d(7, 5.5), 0.5);
  beam->addVertexAt(2, AcGePoint2d(9, 4.5));
  auto* opening = new AcDbEllipse(AcGePoint3d(5, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), 0.4);
  // A ramp edge as a spline through fit points, a handrail as a 3d
  // polyline, a kerb as an old-style 2d polyline, a roof patch as a 2 x 3
  // polygon mesh and a plinth as a subdivision-mesh box.
  AcGePoint3dArray rampPoints, railPoints, kerbPoints, roofPoints;
  for (const AcGePoint3d& p : {AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), AcGePoint3d(3, 1.5, 0), AcGePoint3d(4, 2, 0)})
    rampPoints.append(p);
  for (const AcGePoint3d& p : {AcGePoint3d(6, 1, 0), AcGePoint3d(6, 2, 1), AcGePoint3d(7, 2, 1)}) railPoints.append(p);
  for (const AcGePoint3d& p : {AcGePoint3d(1, 0.5, 0), AcGePoint3d(3, 0.5, 0), AcGePoint3d(3, 0.2, 0)})
    kerbPoints.append(p);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) roofPoints.append(AcGePoint3d(7 + c * 0.5, 4 + r * 0.5, 3));
  auto* ramp = new AcDbSpline(rampPoints, 4, 0.0);
  auto* rail = new AcDb3dPolyline(AcDb::k3dSimplePoly, railPoints, false);
  auto* kerb = new AcDb2dPolyline(AcDb::k2dSimplePoly, kerbPoints, 0.0, false, 0.05, 0.05);
  auto* roof = new AcDbPolygonMesh(AcDb::kSimpleMesh, 2, 3, roofPoints, false, false);
  auto* plinth = new AcDbSubDMesh();
  plinth->setBox(0.6, 0.6, 0.3, 1, 1, 1, 0);
  plinth->transformBy(AcGeMatrix3d::translation(AcGeVector3d(2, 5, 0.15)));
  // A room note, the column's section hatched, a survey mark, a sight line and a construction line below the slab.
  auto* note = new AcDbMText();
  note->setLocation(AcGePoint3d(1.2, 4.4, 0));
  note->setContents(L"Office\\PRoom 1.01");
  note->setTextHeight(0.25);
  note->setWidth(2.5);
  note->setAttachment(AcDbMText::kTopLeft);
  auto* section = new AcDbHatch();
  section->setPattern(AcDbHatch::kPreDefined, L"ANSI31");
  section->setPatternScale(1.0);
  {
    AcGeCircArc2d ring(AcGePoint2d(2, 3), 0.5);
    AcGeVoidPointerArray edges;
    edges.append(&ring);
    AcGeIntArray types;
    types.append(AcDbHatch::kCirArc);
    section->appendLoop(AcDbHatch::kExternal, edges, types);
  }
  section->evaluateHatch();
  auto* survey = new AcDbPoint(AcGePoint3d(9.7, 0.3, 0));
  auto* sight = new AcDbRay();
  sight->setBasePoint(AcGePoint3d(10, 6, 0));
  sight->setUnitDir(AcGeVector3d(1, 1, 0).normal());
  auto* guide = new AcDbXline();
  guide->setBasePoint(AcGePoint3d(0, -0.5, 0));
  guide->setUnitDir(AcGeVector3d(1, 0, 0));
  struct Item {
    AcDbEntity* entity;
    const wchar_t* layer;
    AcDbObjectId* id = nullptr;
  };
  AcDbObjectId columns[2];
  const Item items[] = {
      {new AcDbSolid(p0, p1, p3, p2), L"Slab"},
      {new AcDbFace(AcGePoint3d(4.8, 2.8, 0), AcGePoint3d(5.2, 2.8, 0), AcGePoint3d(5.2, 3.2, 3),
                    AcGePoint3d(4.8, 3.2, 3)),
       L"Walls"},
      {new AcDbLine(p0, p1), L"Walls"},
      {new AcDbLine(p1, p2), L"Walls"},
      {new AcDbLine(p2, p3), L"Walls"},
      {new AcDbLine(p3, p0), L"Walls"},
      {new AcDbCircle(AcGePoint3d(2, 3, 0), AcGeVector3d(0, 0, 1), 0.5), L"Walls"},
      {new AcDbArc(AcGePoint3d(8, 3, 0), 1.0, 0.0, std::numbers::pi), L"Walls"},
      {title, L"Texts"},
      {new AcDbBlockReference(AcGePoint3d(0, 0, 0), column), L"Walls", &columns[0]},
      {new AcDbBlockReference(AcGePoint3d(10, 6, 0), column), L"Walls", &columns[1]},
      {label, L"Texts"},
      {beam, L"Walls"},
      {opening, L"Walls"},
      {ramp, L"Walls"},
      {rail, L"Walls"},
      {kerb, L"Walls"},
      {roof, L"Walls"},
      {plinth, L"Walls"},
      {note, L"Texts"},
      {section, L"Walls"},
      {well, L"Walls"},
      {survey, L"0"},
      {sight, L"0"},
      {guide, L"0"},
  };
  for (const Item& item : items) {
    if (es == Acad::eOk) es = append(*space, item.entity, item.layer, item.id);
    else delete item.entity;
  }
  space->close();
  if (es != Acad::eOk) return es;
  es = addMark(columns[0], L"C1");
  if (es == Acad::eOk) es = addMark(columns[1], L"C2");
  if (es != Acad::eOk) return es;

  // The first layout: its own view and one viewport showing the whole
  // floor at 1:1 on a 30 x 20 sheet, with a title beside it.
  AcDbBlockTableRecord* paper = nullptr;
  es = acdbOpenObject(paper, db.paperSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  auto* sheet = new AcDbViewport();
  sheet->setCenterPoint(AcGePoint3d(15, 10, 0));
  sheet->setWidth(30);
  sheet->setHeight(20);
  sheet->setViewCenter(AcGePoint2d(15, 10));
  sheet->setViewHeight(20);
  auto* plan = new AcDbViewport();
  plan->setCenterPoint(AcGePoint3d(12, 11, 0));
  plan->setWidth(14);
  plan->setHeight(10);
  plan->setViewCenter(AcGePoint2d(5, 3.5));
  plan->setViewHeight(10);
  auto* caption = new AcDbText(AcGePoint3d(5, 4, 0), L"Plan 1:1", style, 0.5);
  es = append(*paper, sheet, L"0");
  if (es == Acad::eOk) es = append(*paper, plan, L"0");
  else delete plan;
  if (es == Acad::eOk) es = append(*paper, caption, L"Texts");
  else delete caption;
  paper->close();
  return es;
}

}  // namespace vltdbx
