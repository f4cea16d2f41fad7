#pragma once
// What the axis tests share: the kit's module fixture with the modules this
// one stands on and this one loaded, an assertion recorder, the drawing's
// analysis system, a fake editor application, and records through the
// host's binary filer.
#include "db/binarydwgfiler.h"
#include "display/scene.h"
#include "vlt_assert/recorder.h"
#include "vltaxisplace/axis.h"
#include "vltbase/property_tree.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/testing/modulefixture.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/protext.h"
#include "vltaxisplace/placement.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/plugin_testing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vlt::test {

using vlt::host::BinaryDwgFiler;

class AxisTest : public vlt::kit::testing::ModuleTest {
 protected:
  AxisTest()
      : ModuleTest({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx", L"vltassoc.dbx",
                    L"vltstructelem.dbx", L"vltaxisplace.dbx"}) {
    // Points are erased only with the editor application.
    vlt::be::VLT_BEPoint::setProtExt(&m_point);
  }

  ~AxisTest() override { vlt::be::VLT_BEPoint::setProtExt(nullptr); }

  AcDbObjectId addSystem();
  // What the entity draws in the host's recording display, and those of a
  // kind (pointers into `all`).
  std::vector<vlt::display::Primitive> drawn(const AcDbObjectId& id);
  static std::vector<const vlt::display::Primitive*> of(const std::vector<vlt::display::Primitive>& all,
                                                        vlt::display::Kind kind);
  // A primary axis along x from the origin, 100 long, in model space.
  AcDbObjectId addPrimaryAxis(const char* name);
  // A structural point at `at` carrying a placement on `axis` at station s
  // (no work plane computed), listed in the axis' map under `uid`; named
  // through a general plug-in when `name` is given.
  AcDbObjectId addPlacement(const AcDbObjectId& axis, const std::string& uid, double s,
                            const wchar_t* name = nullptr, const AcGePoint3d& at = AcGePoint3d::kOrigin);
  vlt::settings::Settings& settings();
  void useSystem(VLT_TRASAL_Axis& axis);

  vlt::smartassert::testing::AssertRecorder asserts;

 private:
  struct PointPE final : vlt::be::BEPointPE {
    Acad::ErrorStatus audit(vlt::be::VLT_BEPoint*, AcDbAuditInfo*) override { return Acad::eOk; }
    Acad::ErrorStatus getClassID(CLSID*) override { return Acad::eOk; }
  };
  PointPE m_point;
  AcDbObjectId m_store;
};

// The editor application: records what the axis asks.
class FakeAxisPE final : public VLT_TRASAL_Axis::PE {
 public:
  void getGrips(VLT_TRASAL_Axis*, vlt::GripManager::ScopedCreator&) override { ++grips; }
  void onErase(VLT_TRASAL_Axis*, bool) override { ++erases; }
  void onMoved(VLT_TRASAL_Axis*) override { ++moves; }
  AcDbObjectId createPlacement(VLT_TRASAL_Axis*, const std::string& first, const std::string& second) override {
    created.push_back(first + "|" + second);
    return createdId;
  }
  Acad::ErrorStatus createSubCurve_3D(const VLT_TRASAL_Axis*, double, double, vlt::geom::VLT_SegmentedCurve&) override {
    return Acad::eOk;
  }
  AcGeMatrix3d computeWorkPlane(const VLT_TRASAL_Axis*, const Plugin_Axis_Placement*) override {
    ++workPlanes;
    return workPlane;
  }
  void appendElementInfo(const VLT_TRASAL_Axis*, vlt::ElementInfoContext&) override { ++infos; }
  int grips = 0, erases = 0, moves = 0, infos = 0, workPlanes = 0;
  AcGeMatrix3d workPlane = AcGeMatrix3d::kIdentity;
  AcDbObjectId createdId;
  std::vector<std::string> created;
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

// A plug-in's block in the frame the element framework files it in.
using Saved = vlt::elem::testing::ElementHost::Saved;
template <class Write>
Saved block(Write&& write) {
  vlt::serialization::BinaryOutArchive out;
  vlt::kit::ItemWriter& items = *vlt::serialization::itemsOf(out);
  items.write(vlt::elem::ElementBase::IPlugin::kVersion);
  write(items);
  items.write(vlt::elem::ElementBase::IPlugin::kMagic);
  return {std::vector<std::uint8_t>(out.data(), out.data() + out.marker()), out.softPointers_, out.hardPointers_};
}
inline Saved saved(const vlt::elem::ElementBase::IPlugin& plugin) {
  vlt::serialization::BinaryOutArchive out;
  EXPECT_TRUE(plugin.save(out));
  return {std::vector<std::uint8_t>(out.data(), out.data() + out.marker()), out.softPointers_, out.hardPointers_};
}
inline bool load(vlt::elem::ElementBase::IPlugin& plugin, const Saved& s) {
  vlt::serialization::BinaryInArchive in(s.bytes.data(), static_cast<std::uint32_t>(s.bytes.size()));
  in.softPointers_ = s.soft;
  in.hardPointers_ = s.hard;
  return plugin.load(in, vlt::elem::ElementBase::kVersion);
}

// Fills `graph` with one link from `from` to `to` carrying the actions, as
// a graph record read (the graph's links are made by its records).
void fillGraph(AcDbDatabase* db, vlt::AssocGraph& graph, const AcDbObjectId& from, const AcDbObjectId& to,
               const std::vector<std::shared_ptr<vlt::AssocAction>>& actions);

// A record of that kind, `size` bytes, with `second` at bytes 4 to 7.
vlt::Blob record(Adesk::Int32 kind, std::uint32_t size = 8, Adesk::Int32 second = 0);

// Points as approximated geometry.
std::vector<vlt::adbaxis::GeomPoint> geomPoints(std::initializer_list<AcGePoint3d> points);

}  // namespace vlt::test
