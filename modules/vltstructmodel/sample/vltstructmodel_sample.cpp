// Adds structural points to a drawing, beside what it holds: a column with
// its upper and lower column supports (the upper one of one width), a
// point on elastic supports in x, y, z and its constraint, and a point
// carrying both analysis records (special constraint and half-space piles).
// Structural points draw nothing: the drawing shows no graphics of theirs,
// with the module or from their proxy graphics. Saves the drawing in place
// with proxy graphics; loading the module writes its demand-load entry for
// "VLT_OE_LOADER_191", and the module loads the base, loads and FE modules
// when a host opens the drawing.
//
//   vltstructmodel_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "vltmodulekit/sample/sample.h"
#include "vltstructmodel/structpoint.h"

namespace {

namespace sample = vlt::kit::sample;

// Where the points stand, apart from everything else of the demo: a picture
// that showed anything of theirs would show it there.
constexpr double kX = 21000.0;
constexpr double kY = -5000.0;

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

Acad::ErrorStatus append(AcDbDatabase& db, AcDbBlockTableRecord& space, VLT_CStructPoint* point) {
  point->setDatabaseDefaults(&db);
  AcDbObjectId id;
  const Acad::ErrorStatus es = space.appendAcDbEntity(id, point);
  if (es != Acad::eOk) {
    delete point;
    return es;
  }
  return point->close();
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
  for (VLT_CStructPoint* point : {columnPoint, springPoint, recordPoint}) {
    if (es == Acad::eOk) {
      es = append(db, *space, point);
    } else {
      delete point;
    }
  }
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
                      .added = "three structural points: a column with its supports, one on elastic supports and one "
                               "with both analysis records"});
}
