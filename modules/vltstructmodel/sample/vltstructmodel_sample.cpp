// Adds the structural model to a drawing, beside what it holds: a column
// with its upper and lower column supports (the upper one of one width), a
// point on elastic supports in x, y, z and its constraint, a point carrying
// both analysis records (special constraint and half-space piles), lines
// between the points (four bounding an area labelled "A1\PSlab" with a
// hole in it, one over a referenced spline away from the rest) and a NURBS
// line. The structural objects draw nothing: the drawing shows no graphics
// of theirs, with the module or from their proxy graphics; the referenced
// spline draws as itself. Saves the drawing in place
// with proxy graphics; loading the module writes its demand-load entry for
// "VLT_OE_LOADER_191", and the module loads the base, loads and FE modules
// when a host opens the drawing.
//
//   vltstructmodel_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbspline.h"
#include "db/dbsymtb.h"
#include "vltmodulekit/sample/sample.h"
#include "vltstructmodel/nurbsstructuraledge.h"
#include "vltstructmodel/structarea.h"
#include "vltstructmodel/structedge.h"
#include "vltstructmodel/structhole.h"
#include "vltstructmodel/structpoint.h"

#include <vector>

namespace {

namespace sample = vlt::kit::sample;

// Where the points stand, apart from everything else of the demo: a picture
// that showed anything of theirs would show it there.
constexpr double kX = 21000.0;
constexpr double kY = -5000.0;
// The spline a line refers to draws: it stands apart.
constexpr double kSplineX = 25000.0;
constexpr double kSplineY = -8000.0;

VLT_CColumnSup column(bool twoWidths, double widthX, double widthY, double length, Adesk::Int32 material) {
  VLT_CColumnSup s(twoWidths);
  s.setWidthX(widthX);
  s.setWidthY(widthY);
  s.setLength(length);
  s.setFixity(1.0);
  s.setMaterialNr(material);
  s.setPresent(1);
  return s;
}

VLT_CElasticSupport elastic(VLT_CElasticSupport::ESUPPDIR direction, double stiffness) {
  VLT_CElasticSupport s(direction);
  s.setValue(0, stiffness);
  s.setValue(1, stiffness / 10);
  s.setInt(0, 1);
  return s;
}

Acad::ErrorStatus append(AcDbDatabase& db, AcDbBlockTableRecord& space, AcDbEntity* entity,
                         AcDbObjectId* id = nullptr) {
  entity->setDatabaseDefaults(&db);
  AcDbObjectId appended;
  const Acad::ErrorStatus es = space.appendAcDbEntity(appended, entity);
  if (es != Acad::eOk) {
    delete entity;
    return es;
  }
  if (id != nullptr) *id = appended;
  return entity->close();
}

// A structural point that only ends lines.
AcDbObjectId endPoint(AcDbDatabase& db, AcDbBlockTableRecord& space, const AcGePoint3d& at, long number) {
  auto* p = new VLT_CStructPoint(at, 0.0, AcGeVector3d::kZAxis);
  p->SetNr(number);
  AcDbObjectId id;
  append(db, space, p, &id);
  return id;
}

// A line from a to b; with the points' ids and numbers when given.
VLT_CStructEdge* line(long number, const AcGePoint3d& a, const AcGePoint3d& b, AcDbObjectId p0 = {},
                      AcDbObjectId p1 = {}, long n0 = 0, long n1 = 0) {
  auto* e = new VLT_CStructEdge();
  e->addVertexAt(0, AcGePoint2d(a.x, a.y));
  e->addVertexAt(1, AcGePoint2d(b.x, b.y));
  e->SetNr(number);
  e->SetIdPt0(p0);
  e->SetIdPt1(p1);
  e->SetIpaIpe(n0, n1);
  return e;
}

// The area A1 over four lines of the points 1, 2, 4 and 5, a hole in it
// over four lines of its own, a line over a spline between the points 6 and
// 7, and a NURBS line along the first three points.
Acad::ErrorStatus addLinesAndAreas(AcDbDatabase& db, AcDbBlockTableRecord& space, AcDbObjectId p1, AcDbObjectId p2) {
  const AcGePoint3d c1(kX, kY, 0), c2(kX + 500, kY, 0), c4(kX + 500, kY + 500, 0), c5(kX, kY + 500, 0);
  const AcDbObjectId p4 = endPoint(db, space, c4, 4);
  const AcDbObjectId p5 = endPoint(db, space, c5, 5);
  std::vector<VLT_CStructEdge*> bounds{line(1, c1, c2, p1, p2, 1, 2), line(2, c2, c4, p2, p4, 2, 4),
                                       line(3, c4, c5, p4, p5, 4, 5), line(4, c5, c1, p5, p1, 5, 1)};
  bounds[0]->defineBeam(12, 14, 1);
  bounds[0]->SetName(L"Beam line");
  bounds[1]->SetPropW(4, 2, 0, 0.0, 2.5, 0.0, 0.0, 0.0);
  VLT_CColumnSup below(false);
  below.setWidthX(0.3);
  below.setLength(3.0);
  below.setMaterialNr(12);
  below.setPresent(1);
  bounds[2]->setUnten(below);
  AcArray<AcDbObjectId> areaLines;
  Acad::ErrorStatus es = Acad::eOk;
  for (VLT_CStructEdge* e : bounds) {
    AcDbObjectId id;
    if (es == Acad::eOk) {
      es = append(db, space, e, &id);
      areaLines.append(id);
    } else {
      delete e;
    }
  }
  AcArray<AcDbObjectId> holeLines;
  const AcGePoint3d h[] = {{kX + 200, kY + 200, 0}, {kX + 300, kY + 200, 0}, {kX + 300, kY + 300, 0},
                           {kX + 200, kY + 300, 0}};
  for (int i = 0; i < 4 && es == Acad::eOk; ++i) {
    AcDbObjectId id;
    es = append(db, space, line(11 + i, h[i], h[(i + 1) % 4]), &id);
    holeLines.append(id);
  }
  if (es != Acad::eOk) return es;

  auto* area = new VLT_CStructArea();
  area->setContents(L"A1\\PSlab");
  area->setLocation(AcGePoint3d(kX + 250, kY + 400, 0));
  area->setEdgeIdArray(areaLines);
  area->SetNr(1);
  area->SetThickness(0.25);
  area->SetCB(-1.0);
  area->SetName(area->GetName1());
  if ((es = append(db, space, area)) != Acad::eOk) return es;
  auto* hole = new VLT_CStructHole(holeLines);
  hole->SetNr(1);
  hole->SetParentEntityNr(1);
  hole->setLocation(AcGePoint3d(kX + 250, kY + 250, 0));
  if ((es = append(db, space, hole)) != Acad::eOk) return es;

  // The line over a spline, away from the rest: the spline draws.
  const AcGePoint3d s6(kSplineX, kSplineY, 0), s7(kSplineX + 1000, kSplineY, 0);
  const AcDbObjectId p6 = endPoint(db, space, s6, 6);
  const AcDbObjectId p7 = endPoint(db, space, s7, 7);
  AcGePoint3dArray fit;
  fit.append(s6);
  fit.append(AcGePoint3d(kSplineX + 500, kSplineY + 400, 0));
  fit.append(s7);
  AcDbObjectId spline;
  if ((es = append(db, space, new AcDbSpline(fit, 4, 0.0), &spline)) != Acad::eOk) return es;
  VLT_CStructEdge* over = line(5, s6, s7, p6, p7, 6, 7);
  over->setIdPolyline(spline);
  if ((es = append(db, space, over)) != Acad::eOk) return es;

  AcGePoint3dArray along;
  along.append(c1);
  along.append(AcGePoint3d(kX + 500, kY - 200, 0));
  along.append(AcGePoint3d(kX + 1000, kY, 0));
  return append(db, space, new VLT_CNurbsStructuralEdge(AcGeNurbCurve3d(along)));
}

Acad::ErrorStatus addPoints(AcDbDatabase& db) {
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) return Acad::eNoDatabase;

  auto* columnPoint = new VLT_CStructPoint(AcGePoint3d(kX, kY, 0), 0.0, AcGeVector3d::kZAxis);
  columnPoint->SetNr(1);
  columnPoint->setBX(0.4);
  columnPoint->setBY(0.4);
  columnPoint->SetDepth(0.3);
  columnPoint->setForm(1);
  columnPoint->setIBC(7);
  columnPoint->setOben(column(false, 0.35, 0.0, 3.0, 12));
  columnPoint->setUnten(column(true, 0.4, 0.5, 2.8, 12));
  columnPoint->SetPropW(columnPoint);

  auto* springPoint = new VLT_CStructPoint(AcGePoint3d(kX + 500, kY, 0), 0.0, AcGeVector3d::kZAxis);
  springPoint->SetNr(2);
  springPoint->SetName(L"Spring support");
  springPoint->setElasticX(elastic(VLT_CElasticSupport::kX, 1000));
  springPoint->setElasticY(elastic(VLT_CElasticSupport::kY, 2000));
  springPoint->setElasticZ(elastic(VLT_CElasticSupport::kZ, 50000));
  springPoint->setElasticConstr(elastic(VLT_CElasticSupport::kConstraint, 300));

  auto* recordPoint = new VLT_CStructPoint(AcGePoint3d(kX + 1000, kY, 0), 0.0, AcGeVector3d::kZAxis);
  recordPoint->SetNr(3);
  recordPoint->SetName(L"Piled support");
  recordPoint->setNormal(AcGeVector3d(0, -1, 0));
  tagADB_GPT_KIN kin;
  kin.ints[1] = 3;
  kin.values[0] = 0.5f;
  recordPoint->setAdbGptKin(kin);
  recordPoint->setHasSpecialConstraint(1);
  tagADB_GPT_HPI hpi;
  hpi.ints[1] = 4;
  hpi.values[2] = 12.0f;
  recordPoint->setAdbGptHpi(hpi);
  recordPoint->setHasHalfSpacePiles(1);

  Acad::ErrorStatus es = Acad::eOk;
  AcDbObjectId ids[3];
  int at = 0;
  for (VLT_CStructPoint* point : {columnPoint, springPoint, recordPoint}) {
    if (es == Acad::eOk) {
      es = append(db, *space, point, &ids[at++]);
    } else {
      delete point;
    }
  }
  if (es == Acad::eOk) es = addLinesAndAreas(db, *space, ids[0], ids[1]);
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(argc, argv,
                     {.program = "vltstructmodel_sample",
                      .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltfemodel", "vltstructmodel"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltstructmodel", L"VLT structural model"}},
                      .add = addPoints,
                      .added = "the structural model: seven points (a column with its supports, one on elastic "
                               "supports, one with both analysis records), lines, an area with a hole and a NURBS "
                               "line"});
}
