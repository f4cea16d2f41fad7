// The graphics views of windows: set, found by window id, and reachable
// through the main program's procedure under the platform's name.
#include <gtest/gtest.h>

#include "gi/gsview.h"
#include "win/libloaderapi.h"

namespace {

using Lookup = AcGsView* (*)(int, bool);

TEST(GsView, ViewsAreFoundByWindowThroughTheExport) {
  AcGsView view;
  view.setView(AcGePoint3d(1, 2, 10), AcGePoint3d(1, 2, 0), AcGeVector3d(0, 1, 0), 40, 30);
  vlt::gi::setGsView(7, &view);

  auto* lookup = reinterpret_cast<Lookup>(
      GetProcAddress(GetModuleHandleW(L"acad.exe"), "?acgsgetGsView@@YAPAVAcGsView@@H_N@Z"));
  ASSERT_NE(lookup, nullptr) << "no export of that name";
  EXPECT_EQ(lookup(7, false), &view);
  EXPECT_EQ(lookup(8, false), nullptr);
  EXPECT_EQ(lookup(8, true), nullptr);  // the host makes no views
  const AcGsView* found = lookup(7, false);
  EXPECT_EQ(found->target(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(found->position() - found->target(), AcGeVector3d(0, 0, 10));
  EXPECT_EQ(found->upVector(), AcGeVector3d(0, 1, 0));
  EXPECT_FALSE(found->isPerspective());

  vlt::gi::setGsView(7, nullptr);
  EXPECT_EQ(lookup(7, false), nullptr);
}

}  // namespace
