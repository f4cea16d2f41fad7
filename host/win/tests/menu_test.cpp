// Headless menus: items kept in order and read back by position and command.
#include <gtest/gtest.h>

#include "win/winuser.h"

namespace {

TEST(Menu, KeepsItsItemsUntilDestroyed) {
  HMENU menu = CreatePopupMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(IsMenu(menu));
  EXPECT_EQ(GetMenuItemCount(menu), 0);
  EXPECT_TRUE(AppendMenuW(menu, MF_STRING, 7, L"First"));
  EXPECT_TRUE(AppendMenuW(menu, MF_SEPARATOR, 0, nullptr));
  EXPECT_TRUE(AppendMenuW(menu, MF_STRING, 9, L"Second"));
  // The separator counts as an item and takes position 1.
  EXPECT_EQ(GetMenuItemCount(menu), 3);
  EXPECT_EQ(GetMenuItemID(menu, 0), 7u);
  EXPECT_EQ(GetMenuItemID(menu, 1), static_cast<UINT>(-1));  // a separator has no command
  // Past the last position, 2, the answer is the same as for a separator.
  EXPECT_EQ(GetMenuItemID(menu, 5), static_cast<UINT>(-1));

  wchar_t text[4] = {};
  // Without a buffer the full length comes back, terminator not counted.
  EXPECT_EQ(GetMenuStringW(menu, 9, nullptr, 0, MF_BYCOMMAND), 6);
  EXPECT_EQ(GetMenuStringW(menu, 9, text, 4, MF_BYCOMMAND), 3);  // truncated and terminated
  EXPECT_STREQ(text, L"Sec");
  wchar_t full[16] = {};
  EXPECT_EQ(GetMenuStringW(menu, 0, full, 16, MF_BYPOSITION), 5);
  EXPECT_STREQ(full, L"First");
  // No item carries command 42, so no text is copied.
  EXPECT_EQ(GetMenuStringW(menu, 42, full, 16, MF_BYCOMMAND), 0);

  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(IsMenu(menu));
  // The dead handle gives -1, which tells it from an empty menu's 0; the calls after it must fail
  // by their return value as well.
  EXPECT_EQ(GetMenuItemCount(menu), -1);
  EXPECT_FALSE(AppendMenuW(menu, MF_STRING, 1, L"gone"));
  EXPECT_FALSE(DestroyMenu(menu));
}

}  // namespace
