// The setup object through every filing path of the host: drawing files in
// both formats (the DXF audited by ezdxf), copies, deep clones, wblock, undo
// and redo, and drawings read without the class.
#include "setupfixture.h"

#include "vltmodulekit/testing/roundtrip.h"

namespace {

using vlt::base::testing::SetupFixture;

TEST_F(SetupFixture, SetupObjectsGoThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CObjSetup> c;
  c.make = [] {
    auto* setup = new VLT_CObjSetup();
    vlt::base::testing::fillNonDefaults(*setup);
    return setup;
  };
  c.expectEqual = vlt::base::testing::expectSame;
  c.change = [](VLT_CObjSetup& setup) { setup.setLastPosition(CString(L"POS18")); };
  c.ezdxfChecks = "assert [o.dxftype() for o in doc.objects].count('VLT_CObjSetup') == 1\n";
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
