// The start-up of the FE module that a process sees once: a foreign class
// under the node's name stops it with "Class mismatch", after the loads
// module came up; none of its other classes is registered.
#include "core/textcodec.h"
#include "rx/rx.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"

#include <gtest/gtest.h>

namespace {

TEST(FeStartUp, AForeignNodeClassStopsIt) {
  AcRxClass* foreign = newAcRxClass(L"VLT_CPLNode", L"AcDbEntity");
  ASSERT_NE(foreign, nullptr);
  EXPECT_FALSE(acrxDynamicLinker->loadModule(L"vltfemodel.dbx", false));
  EXPECT_NE(vlt::host::lastModuleError().find(L"Class mismatch"), std::wstring::npos)
      << vlt::host::wideToUtf8(vlt::host::lastModuleError());
  EXPECT_EQ(vlt::host::findClass(L"VLT_CPLNode"), foreign);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CPLQuad"), nullptr);
  EXPECT_TRUE(acrxAppIsLoaded(L"vltloads")) << "the loads module comes first";
  deleteAcRxClass(foreign);
}

}  // namespace
