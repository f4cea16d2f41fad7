/*
 * Checks message boxes that are answered by the program and recorded, then brushes, window class
 * data and icons. Dialog records, queued answers and the echo switch are shared state, so the
 * first test resets them before and after use. The second follows a brush from creation through a
 * window's background to its deletion.
 */
#include "core/dialogs.h"
#include "win/windows.h"
#include "com/hresult.h"  // after the Windows headers: the shared macros agree
#include "mfc/gdi.h"      // so do the framework's GDI declarations

#include <gtest/gtest.h>

TEST(MessageBoxes, AreRecordedAndAnsweredWithoutBlocking) {
  vlt::host::resetDialogs();
  vlt::host::setDialogEcho(false);
  // Nothing is queued yet, so the box answers with its default button.
  EXPECT_EQ(MessageBoxW(nullptr, L"Issues:\n- File not found", L"Veltrane Object Enabler Loader",
                        MB_OK | MB_ICONERROR),
            IDOK);
  vlt::host::queueDialogAnswer(IDNO);
  EXPECT_EQ(MessageBoxW(nullptr, L"Continue?", nullptr, MB_YESNO | MB_ICONQUESTION), IDNO);
  // The queued answer was used up by the call before. This IDNO comes from MB_DEFBUTTON2, which
  // makes No the default of a Yes/No box.
  EXPECT_EQ(MessageBoxW(nullptr, L"Continue?", nullptr, MB_YESNO | MB_DEFBUTTON2), IDNO);
  const auto records = vlt::host::dialogRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].caption, L"Veltrane Object Enabler Loader");
  // MB_OK is 0 and MB_ICONERROR is 0x10, so the flags are recorded as passed.
  EXPECT_EQ(records[0].type, 0x10u);
  EXPECT_EQ(records[1].caption, L"Error");  // the platform's caption when none is given
  EXPECT_EQ(records[1].answer, IDNO);
  vlt::host::resetDialogs();
  vlt::host::setDialogEcho(true);
}

TEST(Gdi, StockBrushesAndWindowBackgrounds) {
  LOGBRUSH lb;
  ASSERT_EQ(GetObjectW(GetStockObject(WHITE_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(lb.lbColor, RGB(255, 255, 255));
  // A null buffer asks for the size needed, not for the data.
  EXPECT_EQ(GetObjectW(GetStockObject(WHITE_BRUSH), 0, nullptr), static_cast<int>(sizeof lb));

  HBRUSH dark = CreateSolidBrush(RGB(33, 40, 48));
  HWND view = vlt::host::createWindow(L"AfxFrameOrView", dark);
  ASSERT_TRUE(IsWindow(view));
  // The 32-bit class long holds the brush handle whole.
  auto brush = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(GetClassLongW(view, GCL_HBRBACKGROUND)));
  EXPECT_EQ(brush, dark);
  LOGBRUSH got;
  ASSERT_GT(GetObjectW(brush, sizeof got, &got), 0);
  EXPECT_EQ(GetRValue(got.lbColor), 33);
  EXPECT_EQ(GetGValue(got.lbColor), 40);
  EXPECT_EQ(GetBValue(got.lbColor), 48);
  EXPECT_TRUE(DestroyWindow(view));
  EXPECT_EQ(GetClassLongW(view, GCL_HBRBACKGROUND), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  // Destroying the window left the brush alone: it still belongs to its creator, who deletes it
  // here. Afterwards the old handle yields 0.
  EXPECT_TRUE(DeleteObject(dark));
  EXPECT_EQ(GetObjectW(dark, sizeof got, &got), 0);
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));  // stock objects stay
  EXPECT_GT(GetObjectW(GetStockObject(WHITE_BRUSH), sizeof got, &got), 0);
  EXPECT_EQ(GetObjectW(GetStockObject(BLACK_BRUSH), sizeof got, &got), static_cast<int>(sizeof got));
  EXPECT_EQ(got.lbColor, RGB(0, 0, 0));
  // The 12 bytes of the platform's 32-bit brush description.
  unsigned char twelve[12] = {};
  EXPECT_EQ(GetObjectW(GetStockObject(WHITE_BRUSH), 12, twelve), 12);
  // Style takes bytes 0 to 3 and the colour starts at byte 4 with red, so white gives 255.
  EXPECT_EQ(twelve[4], 255);

  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  HICON warning = LoadIconW(nullptr, IDI_WARNING);
  EXPECT_NE(warning, nullptr);
  // A null device context is accepted here, a null icon is not.
  EXPECT_TRUE(DrawIcon(nullptr, 0, 0, warning));
  EXPECT_FALSE(DrawIcon(nullptr, 0, 0, nullptr));
}
