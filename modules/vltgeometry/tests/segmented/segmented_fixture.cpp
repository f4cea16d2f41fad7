// The run-time class of the tests' curve of another module.
#include "segmented_fixture.h"

namespace vlt::geom::test {

ACRX_DEFINE_MEMBERS_EX(HookedCurve, L"VltTestHookedCurve", L"VLT_SegmentedCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<HookedCurve>, L"VLT_TEST_HOOKED_CURVE", L"VltTest")

}  // namespace vlt::geom::test
