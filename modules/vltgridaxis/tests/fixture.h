#pragma once
// The kit's module fixture (the base module and this one loaded, a working
// drawing), an assertion recorder, the editor application's extension as
// tests play it, axes and rasters made to order, and helpers that file
// objects through the host's filers.
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "display/display.h"
#include "vlt_assert/recorder.h"
#include "vltgridaxis/axisraster.h"
#include "vltgridaxis/axisrightclick.h"
#include "vltmodulekit/testing/modulefixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::gridaxis::test {

// The editor application's extension: the viewport it names, and the
// rasters it was asked to explode (it adds one line per member axis).
class RecordingExtension : public VLT_CAxisRightClick {
 public:
  RecordingExtension() { VLT_CAxis::ms_protExt = this; }
  ~RecordingExtension() override { VLT_CAxis::ms_protExt = nullptr; }
  Acad::ErrorStatus explodeAxisRaster(const VLT_CAxisRaster* raster, AcDbVoidPtrArray& entitySet) override;
  AcDbObjectId activeViewportId() override { return viewport; }

  AcDbObjectId viewport;
  std::vector<const VLT_CAxisRaster*> exploded;
};

class GridAxisTest : public vlt::kit::testing::ModuleTest {
 protected:
  // The base module's classes (the setup object) come with its own entry.
  GridAxisTest() : ModuleTest({L"vltbase.dbx", L"vltgridaxis.dbx"}) {}
  void SetUp() override;
  void TearDown() override;

  // Appends the entity to model space of `into` (the fixture's drawing by
  // default) and closes it.
  AcDbObjectId append(AcDbEntity* entity, AcDbDatabase* into = nullptr);
  // A drawing in millimetres at the setup scale 1:scale.
  void useMillimetres(double scale, AcDbDatabase* into = nullptr);
  void useMetres(double scale, AcDbDatabase* into = nullptr);

  vlt::smartassert::testing::AssertRecorder asserts;
};

// The binary record of an object, ready to be read (the filer type given
// to both sides); its DXF items.
vlt::host::BinaryDwgFiler dwgOf(const AcDbObject& object, AcDb::FilerType type = AcDb::kFileFiler);
std::vector<vlt::host::DxfItem> dxfOf(const AcDbObject& object);

// What the display holds of one kind of primitive.
std::vector<const vlt::display::Primitive*> ofKind(const vlt::display::Display& display, vlt::display::Kind kind);

// Axes made to order.
std::unique_ptr<VLT_CAxis> straightAxis(const AcGePoint3d& start, const AcGePoint3d& end,
                                        const wchar_t* label = L"A");
std::unique_ptr<VLT_CAxis> arcAxis(const AcGePoint3d& centre, double radius, double startAng, double endAng,
                                   const wchar_t* label = L"1");
// A raster from (0,0,0) along x with `along` axes parallel to x (1 apart)
// and `cross` axes parallel to y, labelled "A", "B", ... and "1", "2", ...
std::unique_ptr<VLT_CAxisRaster> rasterWith(int along, int cross);

}  // namespace vlt::gridaxis::test
