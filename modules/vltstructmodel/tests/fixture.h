#pragma once
// What the structural-model tests share: the kit's module fixture with the
// base, loads, FE and this module loaded, an assertion recorder, points and
// lines made to order, and the binary and DXF records of an object through
// the host's filers.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/testing/modulefixture.h"
#include "vltmodulekit/testing/records.h"
#include "vltstructmodel/structedge.h"
#include "vltstructmodel/structpoint.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vlt::structmodel::test {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

class StructTest : public vlt::kit::testing::ModuleTest {
 protected:
  StructTest() : ModuleTest({L"vltbase.dbx", L"vltloads.dbx", L"vltfemodel.dbx", L"vltstructmodel.dbx"}) {}

  // A point at `position` with the number, appended to model space.
  AcDbObjectId addPoint(const AcGePoint3d& position = AcGePoint3d::kOrigin, long number = 0);
  // A structural line with the number, appended to model space.
  AcDbObjectId addEdge(long number);
  // A structural line from a to b with the number, appended.
  AcDbObjectId addLineAt(long number, AcGePoint2d a, AcGePoint2d b);

  vlt::smartassert::testing::AssertRecorder asserts;
};

// An object's binary record, its DXF items and a filer that reads them.
using vlt::kit::testing::dwgOf;
using vlt::kit::testing::dxfOf;
using vlt::kit::testing::dxfReading;

}  // namespace vlt::structmodel::test
