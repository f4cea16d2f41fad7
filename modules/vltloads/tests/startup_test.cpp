// Start-ups of the loads module that a process sees once: a foreign class
// under one of its names stops it with "Class mismatch"; without the
// grid-axis module among the modules it still comes up with its classes.
// The program runs where no module folder lies beside it, and the module
// path holds the base, geometry, document and loads modules only.
#include "core/textcodec.h"
#include "rx/rx.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"

#include <gtest/gtest.h>

namespace {

TEST(LoadsStartUp, AForeignClassUnderOneOfItsNamesStopsIt) {
  AcRxClass* foreign = newAcRxClass(L"VLT_CLcPar", L"AcDbObject");
  ASSERT_NE(foreign, nullptr);
  EXPECT_FALSE(acrxDynamicLinker->loadModule(L"vltloads.dbx", false));
  EXPECT_NE(vlt::host::lastModuleError().find(L"Class mismatch"), std::wstring::npos)
      << vlt::host::wideToUtf8(vlt::host::lastModuleError());
  EXPECT_EQ(vlt::host::findClass(L"VLT_CLcPar"), foreign);
  EXPECT_EQ(vlt::host::findClass(L"VLT_CObjDesignPar"), nullptr);
  deleteAcRxClass(foreign);
}

TEST(LoadsStartUp, WithoutTheGridAxisModuleItStillComesUp) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltloads.dbx", false))
      << vlt::host::wideToUtf8(vlt::host::lastModuleError());
  EXPECT_FALSE(acrxAppIsLoaded(L"vltgridaxis"));
  EXPECT_TRUE(acrxAppIsLoaded(L"vltdocument"));
  for (const wchar_t* name : {L"VLT_CObjDesignPar", L"VLT_CLcPar", L"VLT_CFreeAreaLoad", L"VLT_TendonSupportLine"}) {
    EXPECT_NE(vlt::host::findClass(name), nullptr) << vlt::host::wideToUtf8(name);
  }
}

}  // namespace
