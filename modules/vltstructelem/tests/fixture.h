#pragma once
// What the structural-element tests share: the kit's module fixture with
// the modules this one stands on and this one loaded, an assertion
// recorder, and the binary and DXF records of an object through the host's
// filers.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/testing/modulefixture.h"
#include "vltmodulekit/testing/records.h"

#include <gtest/gtest.h>

namespace vlt::be::test {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

class StructElemTest : public vlt::kit::testing::ModuleTest {
 protected:
  StructElemTest()
      : ModuleTest({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx", L"vltassoc.dbx",
                    L"vltstructelem.dbx"}) {}

  vlt::smartassert::testing::AssertRecorder asserts;
};

using vlt::kit::testing::dwgOf;
using vlt::kit::testing::dxfOf;
using vlt::kit::testing::dxfReading;

}  // namespace vlt::be::test
