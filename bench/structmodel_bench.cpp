// Saving and opening a drawing of structural points, lines or areas beside
// a drawing of as many host lines, in the binary format: plain points,
// points with both column supports, elastic supports and both analysis
// records, structural lines of two vertices, and areas bounded by four
// lines (the same four for every area). Counters: objects per second and
// bytes per object on file; one record of each read alone.
#include "drawingbench.h"

#include "db/dbents.h"
#include "vltstructmodel/structarea.h"
#include "vltstructmodel/structedge.h"
#include "vltstructmodel/structpoint.h"

namespace {

using vlt::bench::kindOf;

bool modulesLoaded() {
  static const bool loaded =
      vlt::bench::loadModules({L"vltbase.dbx", L"vltloads.dbx", L"vltfemodel.dbx", L"vltstructmodel.dbx"});
  return loaded;
}

enum class Kind { Lines, Points, FullPoints, StructLines, Areas };

VLT_CStructPoint* pointAt(const AcGePoint3d& at, int number, bool full) {
  auto* point = new VLT_CStructPoint(at, 0.0, AcGeVector3d::kZAxis);
  point->SetNr(number);
  if (!full) return point;
  point->SetName(L"Column");
  point->setBX(0.4);
  point->setBY(0.4);
  VLT_CColumnSup column(true);
  column.setWidthX(0.4);
  column.setWidthY(0.4);
  column.setLength(3.0);
  column.setPresent(1);
  point->setOben(column);
  point->setUnten(column);
  VLT_CElasticSupport spring(VLT_CElasticSupport::kZ);
  spring.setValue(0, 1000.0);
  point->setElasticZ(spring);
  point->setHasSpecialConstraint(1);
  point->setHasHalfSpacePiles(1);
  return point;
}

VLT_CStructEdge* structLine(const AcGePoint3d& at, int number) {
  auto* line = new VLT_CStructEdge();
  line->addVertexAt(0, AcGePoint2d(at.x, at.y));
  line->addVertexAt(1, AcGePoint2d(at.x + 1, at.y));
  line->SetNr(number);
  line->SetIpaIpe(number, number + 1);
  return line;
}

VLT_CStructArea* area(const AcGePoint3d& at, int number, const AcArray<AcDbObjectId>& bounds) {
  auto* a = new VLT_CStructArea();
  a->setContents(L"A\\PSlab");
  a->setLocation(at);
  a->setEdgeIdArray(bounds);
  a->SetNr(number);
  return a;
}

std::unique_ptr<AcDbDatabase> makeDrawing(int count, Kind kind) {
  auto db = std::make_unique<AcDbDatabase>(true, true);
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
  AcArray<AcDbObjectId> bounds;
  if (kind == Kind::Areas) {
    for (int i = 0; i < 4; ++i) {
      AcDbObjectId id;
      VLT_CStructEdge* line = structLine(AcGePoint3d(0, -1 - i, 0), i);
      space->appendAcDbEntity(id, line);
      line->close();
      bounds.append(id);
    }
  }
  vlt::bench::appendGrid(*space, count, [&](int i, const AcGePoint3d& at) -> AcDbEntity* {
    switch (kind) {
      case Kind::Points:
      case Kind::FullPoints: return pointAt(at, i, kind == Kind::FullPoints);
      case Kind::StructLines: return structLine(at, i);
      case Kind::Areas: return area(at, i, bounds);
      case Kind::Lines: break;
    }
    return new AcDbLine(at, at + AcGeVector3d(1, 0, 0));
  });
  space->close();
  return db;
}

[[maybe_unused]] const bool registered = vlt::bench::registerDrawingBenchmarks(
    &modulesLoaded, "the structural-model module did not load",
    {kindOf("Lines", &makeDrawing, Kind::Lines, "Line"),
     kindOf("Points", &makeDrawing, Kind::Points, "Point"),
     kindOf("FullPoints", &makeDrawing, Kind::FullPoints, "FullPoint"),
     kindOf("StructLines", &makeDrawing, Kind::StructLines, "StructLine"),
     kindOf("Areas", &makeDrawing, Kind::Areas, "Area")});

}  // namespace

BENCHMARK_MAIN();
