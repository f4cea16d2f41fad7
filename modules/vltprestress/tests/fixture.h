#pragma once
// What the prestressing tests share: the kit's module fixture with the
// structural elements and this module loaded, an assertion recorder,
// structural lines made through the class the host names "VLT_BECurve"
// (this module does not link the structural elements), and a viewport draw
// into the host's display whose viewport answers a pixel density the test
// sets (the geometry tests' own).
#include "testviewport.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/elementbase.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/testing/modulefixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::pt::test {

class PrestressTest : public vlt::kit::testing::ModuleTest {
 public:
  // A new structural line through the points (not in a database).
  static AcDbEntity* newLine(std::initializer_list<AcGePoint3d> points);
  // The element part of an object (null for one that is none).
  static vlt::elem::ElementBase* elementOf(AcDbObject* object);

 protected:
  PrestressTest()
      : ModuleTest({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx", L"vltassoc.dbx",
                    L"vltstructelem.dbx", L"vltprestress.dbx"}) {}

  // The structural line added to the model space; its id.
  AcDbObjectId addLine(std::initializer_list<AcGePoint3d> points, vlt::elem::ElementBase::PluginPtr plugin = {});
  vlt::smartassert::testing::AssertRecorder asserts;
};

// The viewport draw whose viewport answers the pixel density a test sets.
using vlt::geom::test::TestViewportDraw;

}  // namespace vlt::pt::test
