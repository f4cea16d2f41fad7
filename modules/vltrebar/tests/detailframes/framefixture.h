#pragma once
// A working drawing with detail frames and layings registered, and helpers
// that add frames and layings to model space.
#include "barmarkfixture.h"
#include "detailframes/editingapps.h"

#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/cprmframe.h"

#include <initializer_list>
#include <memory>

namespace vlt::rebar::testing {

class FrameTest : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    VLT_CCPRMFrame::rxInit();
    VLT_CCPRMLaying::rxInit();
    acrxBuildClassHierarchy();
    vlt::base::setRegionProtExt(&commands);
  }
  void TearDown() override {
    commands.command = L"";
    VLT_CCPRMFrame::setProtExt(nullptr);
    VLT_CCPRMLaying::setProtExt(nullptr);
    vlt::base::setRegionProtExt(nullptr);
    BarMarkTest::TearDown();
  }

  // A polyline through the points (closed when asked).
  static std::unique_ptr<AcDbPolyline> outline(std::initializer_list<AcGePoint2d> points, bool closed = true) {
    auto polyline = std::make_unique<AcDbPolyline>();
    unsigned int i = 0;
    for (const AcGePoint2d& p : points) polyline->addVertexAt(i++, p);
    polyline->setClosed(closed);
    return polyline;
  }
  static std::unique_ptr<AcDbPolyline> square(double x, double y, double size) {
    return outline({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}});
  }
  // A frame in model space (or in `db`), closed, registered in its frame set.
  AcDbObjectId addFrame(const AcDbPolyline& shape, const CString& name, AcDbDatabase* where = nullptr,
                        bool registered = true) {
    auto* frame = new VLT_CCPRMFrame(shape, name);
    const AcDbObjectId id = vlt::kit::testing::addEntity(where != nullptr ? *where : *db, frame);
    if (registered) {
      Open<VLT_CCPRMFrame> open(id);
      VLT_CCPRMFrame::addToFrameList(open.ptr);
    }
    return id;
  }
  // A laying of the frame from `from` to `to` (an arc segment with `bulge`).
  AcDbObjectId addLaying(AcDbObjectId frameId, const AcGePoint2d& from, const AcGePoint2d& to, double bulge = 0.0,
                         bool displayLength = true) {
    auto* laying = new VLT_CCPRMLaying(frameId, 0, 0.0);
    laying->addVertexAt(0, from, bulge);
    laying->addVertexAt(1, to);
    laying->setDisplayLength(displayLength ? 1 : 0);
    return vlt::kit::testing::addEntity(*db, laying);
  }
  // Layings given to the frame, as the editor application does through filing.
  void addToFrame(AcDbObjectId frameId, std::initializer_list<AcDbObjectId> layings);

  CommandApp commands;
};

}  // namespace vlt::rebar::testing
