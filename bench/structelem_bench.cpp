// Saving and opening a drawing of 100 000 structural points or 100 000
// structural lines of one segment beside a drawing of as many host lines,
// in the binary format; structural segmented curves of one segment (the
// line without its element part) show what the curve part costs; points
// and lines with a general plug-in each (name and number) what the element
// part's plug-ins cost; areas of four segments with an area-data plug-in
// each what the structural area costs. Counters:
// objects per second and bytes per object on file; one record of each read
// alone.
#include "drawingbench.h"

#include "db/dbents.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/besegmentedcurve.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/structuralareadata.h"
#include "vltdocument/keyvaluestorage.h"

#include <memory>

namespace {

using vlt::bench::kindOf;
using vlt::be::VLT_BECurve;
using vlt::be::VLT_BEPoint;

bool modulesLoaded() {
  static const bool loaded =
      vlt::bench::loadModules({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx",
                               L"vltassoc.dbx", L"vltstructelem.dbx"});
  return loaded;
}

enum class Kind { Lines, Points, StructLines, SegmentedCurves, GeneralPoints, GeneralLines, Areas };

// The element with a general plug-in of that number and a name (the number
// through the key/value form, as the editor application gives it).
template <class E>
E* numbered(E* element, int number) {
  auto general = std::make_shared<vlt::be::BEPlugin_General>();
  element->addPlugin(general);
  general->setName(L"E" + std::to_wstring(number));
  vlt::KeyValueStorage numbering;
  element->save(numbering);
  numbering.set("general/number", number + 1);
  element->load(numbering);
  return element;
}

std::unique_ptr<AcDbDatabase> makeDrawing(int count, Kind kind) {
  return vlt::bench::gridDrawing(count, [kind](int i, const AcGePoint3d& at) -> AcDbEntity* {
    const AcGePoint3d to = at + AcGeVector3d(1, 0, 0);
    switch (kind) {
      case Kind::Points: return new VLT_BEPoint(at);
      case Kind::StructLines: return new VLT_BECurve(std::make_shared<AcDbLine>(at, to));
      case Kind::SegmentedCurves: {
        auto* curve = new vlt::be::VLT_BESegmentedCurve();
        curve->appendSegment(VLT_BECurve::createSegment(std::make_shared<AcDbLine>(at, to)));
        return curve;
      }
      case Kind::GeneralPoints: return numbered(new VLT_BEPoint(at), i);
      case Kind::GeneralLines: return numbered(new VLT_BECurve(std::make_shared<AcDbLine>(at, to)), i);
      case Kind::Areas: {
        auto* area = new vlt::be::VLT_BEArea();
        const AcGePoint3d corners[] = {at, to, to + AcGeVector3d(0, 1, 0), at + AcGeVector3d(0, 1, 0)};
        for (int k = 0; k < 4; ++k)
          area->appendSegment(VLT_BECurve::createSegment(std::make_shared<AcDbLine>(corners[k], corners[(k + 1) % 4])));
        auto data = std::make_shared<vlt::be::BEPlugin_StructuralAreaData>();
        area->addPlugin(data);
        data->setThickness(0.25);
        return area;
      }
      case Kind::Lines: break;
    }
    return new AcDbLine(at, to);
  });
}

[[maybe_unused]] const bool registered = vlt::bench::registerDrawingBenchmarks(
    &modulesLoaded, "the structural-element module did not load",
    {kindOf("Lines", &makeDrawing, Kind::Lines, "Line"),
     kindOf("Points", &makeDrawing, Kind::Points, "Point"),
     kindOf("StructLines", &makeDrawing, Kind::StructLines, "StructLine"),
     kindOf("SegmentedCurves", &makeDrawing, Kind::SegmentedCurves, "SegmentedCurve"),
     kindOf("GeneralPoints", &makeDrawing, Kind::GeneralPoints, "GeneralPoint"),
     kindOf("GeneralLines", &makeDrawing, Kind::GeneralLines, "GeneralLine"),
     kindOf("Areas", &makeDrawing, Kind::Areas, "Area")});

}  // namespace

BENCHMARK_MAIN();
