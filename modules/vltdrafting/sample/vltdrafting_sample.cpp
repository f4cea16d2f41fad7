// Adds level marks to a drawing, beside what it holds: a chain with its
// reference level at the bottom of a section and four marks of it (the
// reference level itself, a floor with its extension line, a mark on its
// point, one turned below its symbol), the level-mark symbol blocks the
// editor application would make and the dimension style of the labels; a
// rectangle, a wood hatch, a hatch along a line with its reactor and the
// three positioning symbols; and saves the drawing in place with proxy
// graphics. It registers the module for the objects' application, so that a
// host that opens the drawing loads the module and they draw themselves.
// The labels count one drawing unit as one metre (the style's linear factor).
//
//   vltdrafting_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/dbpl.h"
#include "db/dbsymtb.h"
#include "display/display.h"
#include "display/proxygraphics.h"
#include "vltbase/setupaccess.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/hatchcurve.h"
#include "vltdrafting/lmmark.h"
#include "vltdrafting/posarea.h"
#include "vltdrafting/posline.h"
#include "vltdrafting/possingle.h"
#include "vltdrafting/posstyle.h"
#include "vltdrafting/rectangle.h"
#include "vltdrafting/woodhatch.h"
#include "vltmodulekit/sample/sample.h"

#include <memory>
#include <string>

namespace {

namespace sample = vlt::kit::sample;

// The symbol blocks of the four standard kinds: a triangle with its tip on
// the level (by block colour, layer 0), the finished level's filled in by a
// second, smaller one.
Acad::ErrorStatus makeSymbolBlocks(AcDbDatabase& db) {
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = db.getBlockTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  for (int kind = 0; kind < 4 && es == Acad::eOk; ++kind) {
    const CString name = VLT_CHoehenKote::blockNameOfKind(kind);
    if (table->has(name.GetString())) continue;
    auto* block = new AcDbBlockTableRecord();
    block->setName(name.GetString());
    if ((es = table->add(block)) != Acad::eOk) {
      delete block;
      break;
    }
    for (double size : {1.0, kind == VLT_CHoehenKote::kFertig ? 0.5 : 0.0}) {
      if (size == 0.0) continue;
      auto* triangle = new AcDbPolyline();
      triangle->addVertexAt(0, AcGePoint2d(0.0, 0.0));
      triangle->addVertexAt(1, AcGePoint2d(-0.6 * size, size));
      triangle->addVertexAt(2, AcGePoint2d(0.6 * size, size));
      triangle->setClosed(true);
      triangle->setDatabaseDefaults(&db);
      triangle->setColorIndex(0);
      if (block->appendAcDbEntity(triangle) == Acad::eOk) {
        triangle->close();
      } else {
        delete triangle;
      }
    }
    block->close();
  }
  table->close();
  return es;
}

AcDbObjectId labelStyle(AcDbDatabase& db) {
  AcDbDimStyleTable* table = nullptr;
  if (db.getDimStyleTable(table, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId();
  AcDbObjectId id;
  if (table->getAt(L"VLT_LM", id) != Acad::eOk) {
    auto* style = new AcDbDimStyleTableRecord();
    style->setName(L"VLT_LM");
    style->setDimdec(2);
    style->setDimdsep(L',');
    style->setDimtxt(0.3);
    // Heights in metres of the drawing's units, whatever they are.
    style->setDimlfac(vlt_getScaleFacFromSetup(&db));
    style->setDimclrdIndex(5);
    style->setDimclrtIndex(1);
    style->setDimlwd(AcDb::kLnWt025);
    if (table->add(id, style) == Acad::eOk) {
      style->close();
    } else {
      delete style;
    }
  }
  table->close();
  return id;
}

Acad::ErrorStatus append(AcDbDatabase& db, AcDbEntity* entity, AcDbObjectId& id) {
  std::unique_ptr<AcDbEntity> owned(entity);
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  entity->setDatabaseDefaults(&db);
  es = space->appendAcDbEntity(id, entity);
  space->close();
  if (es != Acad::eOk) return es;
  owned.release()->close();
  return Acad::eOk;
}

Acad::ErrorStatus addLevelMarks(AcDbDatabase& db) {
  Acad::ErrorStatus es = makeSymbolBlocks(db);
  if (es != Acad::eOk) return es;
  const AcDbObjectId style = labelStyle(db);
  // Heights grow upwards from the reference level at y = -3.
  AcDbObjectId chainId;
  if ((es = append(db, new VLT_CHoehenKotenKette(AcGeVector3d(1, 0, 0), AcGePoint3d(32, -3, 0)), chainId)) != Acad::eOk)
    return es;
  struct Mark {
    AcGePoint3d symbol, reference;
    VLT_CHoehenKote::Richtung direction;
  } marks[] = {
      {{33, -3, 0}, {33, -3, 0}, VLT_CHoehenKote::kUnten},
      {{37, 0.5, 0}, {35, 0, 0}, VLT_CHoehenKote::kUnten},
      {{39, 2.5, 0}, {39, 2.5, 0}, VLT_CHoehenKote::kUnten},
      {{34, 4, 0}, {34, 4, 0}, VLT_CHoehenKote::kOben},
  };
  AcDbObjectId ids[std::size(marks)];
  for (std::size_t i = 0; i < std::size(marks) && es == Acad::eOk; ++i) {
    auto* mark = new VLT_CHoehenKote();
    mark->setKotenKette(chainId);
    mark->normal(AcGeVector3d::kZAxis);
    mark->symbolBasePoint(marks[i].symbol);
    mark->refPoint(marks[i].reference);
    mark->direction(marks[i].direction);
    mark->dimStyle(style);
    es = append(db, mark, ids[i]);
  }
  if (es != Acad::eOk) return es;
  VLT_CHoehenKotenKette* chain = nullptr;
  if ((es = acdbOpenObject(chain, chainId, AcDb::kForWrite)) != Acad::eOk) return es;
  for (const AcDbObjectId& id : ids) {
    VLT_CHoehenKote* mark = nullptr;
    if (acdbOpenObject(mark, id, AcDb::kForWrite) != Acad::eOk) continue;
    mark->kind(VLT_CHoehenKote::kRoh);
    chain->add(*mark);
    mark->close();
  }
  chain->close();
  // Drawn once, so that the records saved hold the heights, label places
  // and extension points the marks show.
  vlt::display::Display display(&db);
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* mark = nullptr;
    if (acdbOpenAcDbEntity(mark, id, AcDb::kForRead) != Acad::eOk) continue;
    display.draw(mark, id);
    mark->close();
  }
  return Acad::eOk;
}

// A rectangle, a wood hatch in a rectangle beside it, and a hatch along a
// curve: its curve with the reactor in the drawing's dictionary.
Acad::ErrorStatus addDraftingShapes(AcDbDatabase& db) {
  AcDbObjectId id;
  auto* rectangle = new VLT_CRectangle();
  rectangle->set3p(AcGePoint2d(44, -3), AcGePoint2d(44, 1), AcGePoint2d(52, 0), 0);
  rectangle->setColorIndex(3);
  Acad::ErrorStatus es = append(db, rectangle, id);
  if (es != Acad::eOk) return es;
  auto* wood = new VLT_CWoodHatch();
  wood->setPatternScale(4.0);
  wood->setColorIndex(30);
  const AcGePoint2dArray box{AcGePoint2d(44, 2), AcGePoint2d(52, 2), AcGePoint2d(52, 5), AcGePoint2d(44, 5)};
  if ((es = wood->appendLoop(AcDbHatch::kPolyline, box, AcGeDoubleArray())) != Acad::eOk) {
    delete wood;
    return es;
  }
  if ((es = append(db, wood, id)) != Acad::eOk) return es;
  AcDbObjectId curve;
  auto* line = new AcDbLine(AcGePoint3d(44, -5, 0), AcGePoint3d(52, -5, 0));
  line->setColorIndex(6);
  if ((es = append(db, line, curve)) != Acad::eOk) return es;
  auto* reactor = new VELThatchCurveReactor();
  reactor->setCurveId(curve);
  reactor->setBlkRecId(db.modelSpaceId());
  reactor->setDInsDist(1.0);
  AcDbDictionary* dict = nullptr;
  if ((es = acdbOpenObject(dict, vlt_getHatchCurveDict(&db), AcDb::kForWrite)) != Acad::eOk) {
    delete reactor;
    return es;
  }
  AcDbObjectId reactorId;
  es = dict->setAt(L"SAMPLE", reactor, reactorId);
  dict->close();
  if (es != Acad::eOk) {
    delete reactor;
    return es;
  }
  reactor->close();
  AcDbLine* opened = nullptr;
  if ((es = acdbOpenObject(opened, curve, AcDb::kForWrite)) != Acad::eOk) return es;
  opened->addPersistentReactor(reactorId);
  opened->close();
  return Acad::eOk;
}

// The three positioning symbols in the drawing's standard style: a single
// symbol with two arrows, a line symbol over a span and an area symbol
// with its distribution line and load arrows.
Acad::ErrorStatus addPositioningSymbols(AcDbDatabase& db) {
  // Their sizes are paper millimetres at the setup's drawing scale, which
  // they read whenever they draw. The drawing has one scale for all its
  // objects: 5:1, the scale the grid axes' sample sets too, so that what the
  // module draws stays what the proxy graphics saved here show, also once
  // a later program has set that scale without this module loaded.
  Acad::ErrorStatus es = vlt_setDwgScaleToSetup(0.2, &db);
  if (es != Acad::eOk) return es;
  AcDbObjectId style;
  es = get_actualPosiStyle(style, &db);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  auto* single = new VLT_CPosSingle();
  single->put_Position(AcGePoint3d(58, 10, 0));
  single->addArrow(AcGePoint3d(64, 4, 0));
  single->addArrow(AcGePoint3d(54, 4, 0));
  single->put_strLabel(L"1");
  single->put_strTxtTop(L"4 \u00d8 12");
  single->put_PosDictId(style);
  if ((es = append(db, single, id)) != Acad::eOk) return es;
  auto* line = new VLT_CPosLine();
  line->put_StartPoint(AcGePoint3d(54, -5, 0));
  line->put_EndPoint(AcGePoint3d(66, -5, 0));
  line->put_strLabel(L"2");
  line->put_PosDictId(style);
  if ((es = append(db, line, id)) != Acad::eOk) return es;
  auto* area = new VLT_CPosArea();
  area->put_StartPoint(AcGePoint3d(80, -5, 0));
  area->put_EndPoint(AcGePoint3d(80, 9, 0));
  area->put_strLabel(L"3");
  area->put_PosDictId(style);
  return append(db, area, id);
}

Acad::ErrorStatus addAll(AcDbDatabase& db) {
  Acad::ErrorStatus es = addLevelMarks(db);
  if (es == Acad::eOk) es = addDraftingShapes(db);
  if (es == Acad::eOk) es = addPositioningSymbols(db);
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  // The base module too, so that the drawing's setup object is its own.
  return sample::run(argc, argv,
                     {.program = "vltdrafting_sample",
                      .modules = {"vltbase", "vltdrafting"},
                      .applications = {{L"VELTCAD_DBX", "vltdrafting", L"VLT drafting objects"}},
                      .add = addAll,
                      .added = "a level-mark chain with four marks, a rectangle, a wood hatch, a hatch along a line "
                               "and three positioning symbols"});
}
