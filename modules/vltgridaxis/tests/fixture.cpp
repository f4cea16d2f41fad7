// The shared fixture of the module's tests.
#include "fixture.h"

#include "core/dialogs.h"
#include "db/dbents.h"
#include "vltbase/setupaccess.h"

#include <string>

namespace vlt::gridaxis::test {

// The raster is noted before its axes are walked, so one without members is recorded too. The
// lines come along family first, then cross: a raster of 2 by 3 adds five.
Acad::ErrorStatus RecordingExtension::explodeAxisRaster(const VLT_CAxisRaster* raster, AcDbVoidPtrArray& entitySet) {
  exploded.push_back(raster);
  for (int family : {VLT_CAxisRaster::kAlong, VLT_CAxisRaster::kCross}) {
    for (const VLT_CAxis* axis : raster->vecAxis(family)) {
      // The new lines belong to whoever passed the array in.
      entitySet.append(new AcDbLine(axis->startPoint(), axis->endPoint()));
    }
  }
  return Acad::eOk;
}

// The base SetUp runs first. The extension pointer is static and shared by all axes, so it is
// cleared here and again in TearDown to keep one test's extension out of the next.
void GridAxisTest::SetUp() {
  ModuleTest::SetUp();
  vlt::host::setDialogEcho(false);
  vlt::host::resetDialogs();
  VLT_CAxis::ms_protExt = nullptr;
}

void GridAxisTest::TearDown() {
  VLT_CAxis::ms_protExt = nullptr;
}

// Callers hand over the raw pointer with release(): from here on the drawing owns the entity.
AcDbObjectId GridAxisTest::append(AcDbEntity* entity, AcDbDatabase* into) {
  return vlt::host::testing::addEntityAsIs(into != nullptr ? *into : *db, entity);
}

void GridAxisTest::useMillimetres(double scale, AcDbDatabase* into) {
  AcDbDatabase* target = into != nullptr ? into : db;
  target->setInsunits(AcDb::kUnitsMillimeters);
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_EQ(vlt_setDwgScaleToSetup(scale, target), Acad::eOk);
}

void GridAxisTest::useMetres(double scale, AcDbDatabase* into) {
  AcDbDatabase* target = into != nullptr ? into : db;
  target->setInsunits(AcDb::kUnitsMeters);
  ASSERT_EQ(vlt_setDwgScaleToSetup(scale, target), Acad::eOk);
}

vlt::host::BinaryDwgFiler dwgOf(const AcDbObject& object, AcDb::FilerType type) {
  vlt::host::BinaryDwgFiler out(type);
  EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
  // A second filer is built from the written data and references so that reading starts at the
  // first byte.
  return vlt::host::BinaryDwgFiler(out.data(), out.references(), type);
}

std::vector<vlt::host::DxfItem> dxfOf(const AcDbObject& object) {
  vlt::host::MemoryDxfFiler out;
  EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk);
  return out.items();
}

std::vector<const vlt::display::Primitive*> ofKind(const vlt::display::Display& display, vlt::display::Kind kind) {
  std::vector<const vlt::display::Primitive*> found;
  for (const vlt::display::Primitive& p : display.scene().primitives()) {
    // The pointers lead into the display's own scene, so the display must outlive the result.
    if (p.kind == kind) found.push_back(&p);
  }
  return found;
}

std::unique_ptr<VLT_CAxis> straightAxis(const AcGePoint3d& start, const AcGePoint3d& end, const wchar_t* label) {
  auto axis = std::make_unique<VLT_CAxis>(start, end);
  axis->setDatabaseDefaults();
  axis->setPosNumber(label);
  return axis;
}

// Angles are in radians, counted about +z.
std::unique_ptr<VLT_CAxis> arcAxis(const AcGePoint3d& centre, double radius, double startAng, double endAng,
                                   const wchar_t* label) {
  auto axis = std::make_unique<VLT_CAxis>(centre, radius, startAng, endAng, AcGeVector3d::kZAxis);
  axis->setDatabaseDefaults();
  axis->setPosNumber(label);
  return axis;
}

// With 2 along and 3 cross, the along axes lie at y = 0 and 1, and the cross axes at x = 0, 2 and
// 4, running from y = -1 to y = 2.
std::unique_ptr<VLT_CAxisRaster> rasterWith(int along, int cross) {
  auto raster = std::make_unique<VLT_CAxisRaster>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  raster->setDatabaseDefaults();
  for (int i = 0; i < along; ++i) {
    auto* axis = new VLT_CAxis(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0));
    // The member keeps a bare pointer to its raster. It stays right when the unique_ptr is
    // returned, since only the ownership moves and not the object.
    axis->setAxisRaster(raster.get());
    axis->setPosNumber(CString(std::wstring(1, static_cast<wchar_t>(L'A' + i)).c_str()));
    raster->vecAxisNc(VLT_CAxisRaster::kAlong).push_back(axis);
  }
  for (int i = 0; i < cross; ++i) {
    auto* axis = new VLT_CAxis(AcGePoint3d(i * 2.0, -1, 0), AcGePoint3d(i * 2.0, along, 0));
    axis->setAxisRaster(raster.get());
    axis->setPosNumber(CString(std::to_wstring(i + 1).c_str()));
    raster->vecAxisNc(VLT_CAxisRaster::kCross).push_back(axis);
  }
  return raster;
}

}  // namespace vlt::gridaxis::test
