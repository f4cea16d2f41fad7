// The macro dictionary object of each kind through every filing path of the
// host: drawing files in both formats (the DXF audited by ezdxf), copies,
// deep clones, wblock, undo and redo, and drawings read without the class.
#include "vltmacrostore/macrodictobj.h"

#include "macrofixture.h"
#include "vltmodulekit/testing/roundtrip.h"

#include "rx/rx.h"

#include <gtest/gtest.h>

namespace {

using namespace vlt::macrostore::testing;

TEST(MacroDictObjFiling, EveryKindGoesThroughEveryFilingPath) {
  VLT_CMacroDictObj::rxInit();
  acrxBuildClassHierarchy();
  for (int kind : {0, 1, 2, 3}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    vlt::kit::testing::ObjectCase<VLT_CMacroDictObj> c;
    c.make = [kind] {
      auto* obj = new VLT_CMacroDictObj();
      fillKind(*obj, kind);
      return obj;
    };
    c.expectEqual = [](const VLT_CMacroDictObj& want, const VLT_CMacroDictObj& got) {
      EXPECT_EQ(got.m_iKind, want.m_iKind);
      EXPECT_EQ(filedInput(got), filedInput(want));
    };
    // The editor fills the members directly, after asking for write access (which records undo).
    c.change = [kind](VLT_CMacroDictObj& obj) {
      obj.assertWriteEnabled();
      fillKind(obj, (kind + 1) % 4);
    };
    c.ezdxfChecks = "assert [o.dxftype() for o in doc.objects].count('VLT_MACRO_DICT_OBJ') == 1\n";
    vlt::kit::testing::expectRoundTrips(c);
  }
}

}  // namespace
