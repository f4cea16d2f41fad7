#include "vlt_assert/mfc_handler.h"
#include "vlt_assert/smartassert.h"

#include "core/dialogs.h"

#include <gtest/gtest.h>

using namespace vlt::smartassert;

TEST(MfcHandler, ShowsEachAssertionInANonBlockingMessageBox) {
  vlt::host::resetDialogs();
  vlt::host::setDialogEcho(false);
  SmartAssert::unignore_all_levels();
  SmartAssert::regHandlerFn(&vlt_assert_mfc_handler);
  VLT_ASSERT(1 == 2)(7).warning("odd");
  VLT_ASSERT(false).error("broken");
  SmartAssert::unregHandlerFn(&vlt_assert_mfc_handler);
  VLT_ASSERT(false && "not shown");  // goes to stderr only

  const auto records = vlt::host::dialogRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, vlt::host::DialogKind::MessageBox);
  EXPECT_NE(records[0].text.find(L"1 == 2"), std::wstring::npos);
  EXPECT_NE(records[0].text.find(L"odd"), std::wstring::npos);
  EXPECT_NE(records[0].text.find(L"7 = 7"), std::wstring::npos);
  EXPECT_EQ(records[0].type & MB_ICONMASK, MB_ICONWARNING);
  EXPECT_EQ(records[1].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_EQ(records[1].answer, IDOK);
  vlt::host::resetDialogs();
  vlt::host::setDialogEcho(true);
}
