// Adds a cross section to a drawing, beside what it holds: a main frame
// (which draws nothing) spanning 100,-20 to 112,-10 at the scale 1:500, a
// calculation marker with its centroid "C", its shear centre "SC" and its
// principal axes drawn dashed across the frame's enlarged extents, and two
// reference points, drawn as a cross in a circle. The section objects draw
// in viewport drawing for the drawing's analysis system "DIZID" (added when
// the drawing has none, its switch 211 turned on), which the proxy
// graphics hold too. Saves the drawing in place with proxy graphics.
//
//   vltsection_sample DRAWING.vdwg
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "samplestore.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/sample/sample.h"
#include "vltsection/calculate.h"
#include "vltsection/mainframe.h"
#include "vltsection/refpoint.h"

#include <cmath>
#include <numbers>

namespace {

namespace sample = vlt::kit::sample;

// The switch of the analysis system's visual settings that shows reference points.
constexpr unsigned kShowReferencePoints = 211;

VLT_CKmainFrame* mainFrame() {
  auto* f = new VLT_CKmainFrame();
  f->setCsecNumber(1);
  f->setCurrentCsecType(kVLTCK_thin);
  f->m_pointLeftBottom = AcGePoint3d(100, -20, 0);
  f->m_pointRightUpper = AcGePoint3d(112, -10, 0);
  f->m_pointOrigin = AcGePoint3d(106, -15, 0);
  f->m_pointMi = f->m_pointLeftBottom;
  f->m_pointMa = f->m_pointRightUpper;
  f->setCurrentScaleFactor(0.002);
  return f;
}

VLT_CKcsecPointRef99* referencePoint(const AcGePoint3d& at, const AcDbObjectId& frame, const wchar_t* title) {
  auto* p = new VLT_CKcsecPointRef99();
  p->setPoint(at);
  p->setIdMainFrame(frame);
  p->setPointNumber(VLT_CKcsecPointNumber(0, 0, title));
  p->setCkCase(11);
  return p;
}

Acad::ErrorStatus addSection(AcDbDatabase& db) {
  if (vlt::doc::sample::ensureStore(db).isNull()) return Acad::eInvalidInput;
  if (!vlt::doc::sample::changeVisSettings(
          db, [](vlt::settings::Settings& s) { s.setSwitch(kShowReferencePoints, 1); }))
    return Acad::eInvalidInput;
  // The principal axes' linetype (scaled by 0.001 over the frame's scale factor).
  sample::ensureDashedLinetype(db, L"STRICHLINIE", L"Disabled element __ __ __", 0.5, 0.25, 0.75);
  AcDbBlockTableRecord* space = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectId frame;
  es = sample::append(*space, mainFrame(), 256, &frame);
  if (es == Acad::eOk) {
    es = sample::appendAll(
        *space, {{new VLT_CKcalculate(AcGePoint3d(105, -16, 0), AcGePoint3d(107, -15, 0), frame, std::numbers::pi / 6), 4},
                 {referencePoint(AcGePoint3d(101, -19, 0), frame, L"A"), 2},
                 {referencePoint(AcGePoint3d(111, -11, 0), frame, L"B"), 2}});
  }
  space->close();
  return es;
}

}  // namespace

int main(int argc, char** argv) {
  return sample::run(argc, argv,
                     {.program = "vltsection_sample",
                      .modules = {"vltbase", "vltgeometry", "vltdocument", "vltloads", "vltassoc", "vltstructelem",
                                  "vltsection"},
                      .applications = {{L"VLT_OE_LOADER_191", "vltsection", L"VLT cross sections"}},
                      .add = addSection,
                      .added = "a cross section: a main frame, a calculation marker with its centres and principal "
                               "axes, and two reference points"});
}
