#pragma once
// What the axis tests share: the kit's module fixture with the modules this
// one stands on and this one loaded, an assertion recorder, the drawing's
// analysis system, a fake editor application, and records through the
// host's binary filer.
#include "db/binarydwgfiler.h"
#include "vlt_assert/recorder.h"
#include "vltaxisplace/axis.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/testing/modulefixture.h"
#include "vltstructelem/protext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vlt::test {

using vlt::host::BinaryDwgFiler;

class AxisTest : public vlt::kit::testing::ModuleTest {
 protected:
  AxisTest()
      : ModuleTest({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx", L"vltassoc.dbx",
                    L"vltstructelem.dbx", L"vltaxisplace.dbx"}) {}

  AcDbObjectId addSystem();
  vlt::settings::Settings& settings();
  void useSystem(VLT_TRASAL_Axis& axis);

  vlt::smartassert::testing::AssertRecorder asserts;

 private:
  AcDbObjectId m_store;
};

// The editor application: records what the axis asks.
class FakeAxisPE final : public VLT_TRASAL_Axis::PE {
 public:
  void getGrips(VLT_TRASAL_Axis*, vlt::GripManager::ScopedCreator&) override { ++grips; }
  void onErase(VLT_TRASAL_Axis*, bool) override { ++erases; }
  void onMoved(VLT_TRASAL_Axis*) override { ++moves; }
  AcDbObjectId createPlacement(VLT_TRASAL_Axis*, const std::string&, const std::string&) override { return {}; }
  Acad::ErrorStatus createSubCurve_3D(const VLT_TRASAL_Axis*, double, double, vlt::geom::VLT_SegmentedCurve&) override {
    return Acad::eOk;
  }
  AcGeMatrix3d computeWorkPlane(const VLT_TRASAL_Axis*, const void*) override { return AcGeMatrix3d::kIdentity; }
  void appendElementInfo(const VLT_TRASAL_Axis*, vlt::ElementInfoContext&) override { ++infos; }
  int grips = 0, erases = 0, moves = 0, infos = 0;
};

// The structural line's side of the editor application.
class FakeLinePE final : public vlt::be::BECurvePE {
 public:
  Acad::ErrorStatus audit(vlt::be::VLT_BECurve*, AcDbAuditInfo*) override { return Acad::eOk; }
  Acad::ErrorStatus getClassID(CLSID*) override { return Acad::eNotImplementedYet; }
  void onMoved(vlt::be::VLT_BECurve*) override {}
  void appendElementInfo(const vlt::be::VLT_BECurve*, vlt::ElementInfoContext&) override {}
};

// Installed while it lives, with the structural line's.
struct InstalledAxisPE {
  InstalledAxisPE() {
    VLT_TRASAL_Axis::s_pe = &pe;
    vlt::be::VLT_BECurve::setProtExt(&line);
  }
  ~InstalledAxisPE() {
    VLT_TRASAL_Axis::s_pe = nullptr;
    vlt::be::VLT_BECurve::setProtExt(nullptr);
  }
  InstalledAxisPE(const InstalledAxisPE&) = delete;
  InstalledAxisPE& operator=(const InstalledAxisPE&) = delete;
  FakeAxisPE pe;
  FakeLinePE line;
};

// The bytes `write` files, positioned for reading.
template <class Write>
std::unique_ptr<BinaryDwgFiler> recordOf(AcDbDatabase* db, Write&& write) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  write(out);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

// A record of that kind, `size` bytes, with `second` at bytes 4 to 7.
vlt::Blob record(Adesk::Int32 kind, std::uint32_t size = 8, Adesk::Int32 second = 0);

// Points as approximated geometry.
std::deque<vlt::adbaxis::GeomPoint> geomPoints(std::initializer_list<AcGePoint3d> points);

}  // namespace vlt::test
