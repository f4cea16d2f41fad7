// The start-up of the structural-element module that a process sees once:
// a foreign class under the point's name stops it with "Class mismatch",
// after the modules it loads came up; none of its other classes is
// registered.
#include "core/textcodec.h"
#include "rx/rx.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"

#include <gtest/gtest.h>

namespace {

TEST(StructElemStartUp, AForeignPointClassStopsIt) {
  AcRxClass* foreign = newAcRxClass(L"VLT_BEPoint", L"AcDbEntity");
  ASSERT_NE(foreign, nullptr);
  EXPECT_FALSE(acrxDynamicLinker->loadModule(L"vltstructelem.dbx", false));
  EXPECT_NE(vlt::host::lastModuleError().find(L"Class mismatch"), std::wstring::npos)
      << vlt::host::wideToUtf8(vlt::host::lastModuleError());
  EXPECT_EQ(vlt::host::findClass(L"VLT_BEPoint"), foreign);
  EXPECT_EQ(vlt::host::findClass(L"VLT_BECurve"), nullptr);
  EXPECT_TRUE(acrxAppIsLoaded(L"vltstructmodel")) << "the modules it loads come first";
  deleteAcRxClass(foreign);
}

}  // namespace
