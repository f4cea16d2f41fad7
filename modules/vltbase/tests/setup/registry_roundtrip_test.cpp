// The drawing-stored registry object through every filing path of the
// host: drawing files in both formats (the DXF audited by ezdxf), copies,
// deep clones, wblock, undo and redo, and drawings read without the class.
#include "setupfixture.h"

#include "core/textcodec.h"
#include "vltmodulekit/testing/roundtrip.h"

namespace {

using vlt::base::testing::SetupFixture;

TEST_F(SetupFixture, RegistryObjectsGoThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CRegistry> c;
  c.make = [] {
    auto* reg = new VLT_CRegistry();
    reg->setValue(CString(L"Width"), 5);
    reg->setValue(CString(L"Scale"), 2.5);
    reg->setValue(CString(L"Name"), CString(L"Pos \u00e4"));
    return reg;
  };
  c.expectEqual = [](const VLT_CRegistry& want, const VLT_CRegistry& got) {
    ASSERT_EQ(got.values().size(), want.values().size());
    for (const auto& [key, value] : want.values()) {
      const auto it = got.values().find(key);
      ASSERT_NE(it, got.values().end()) << vlt::host::wideToUtf8(key.GetString());
      EXPECT_EQ(it->second.m_nType, value.m_nType);
      EXPECT_EQ(it->second.m_nValue, value.m_nValue);
      EXPECT_EQ(it->second.m_dValue, value.m_dValue);
      EXPECT_EQ(it->second.m_strValue, value.m_strValue);
    }
  };
  c.change = [](VLT_CRegistry& reg) { reg.setValue(CString(L"Width"), 6); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
