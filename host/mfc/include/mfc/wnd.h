#pragma once
// Headless windows: a CWnd keeps its text, state and child controls in
// memory; message maps dispatch the notifications the stand-in sends
// (button clicks, painting, control colours).
#include "mfc/cstring.h"
#include "mfc/gdi.h"
#include "mfc/object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CWnd;
class CDC;

using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

#ifndef WM_PAINT
#define WM_PAINT 0x000Fu
#define WM_COMMAND 0x0111u
#define WM_CTLCOLOR 0x0019u
#endif
#ifndef BN_CLICKED
#define BN_CLICKED 0u
#define EN_CHANGE 0x0300u
#define EN_KILLFOCUS 0x0200u
#define CBN_SELCHANGE 1u
#endif
#ifndef CTLCOLOR_MSGBOX
#define CTLCOLOR_MSGBOX 0u
#define CTLCOLOR_EDIT 1u
#define CTLCOLOR_LISTBOX 2u
#define CTLCOLOR_BTN 3u
#define CTLCOLOR_DLG 4u
#define CTLCOLOR_SCROLLBAR 5u
#define CTLCOLOR_STATIC 6u
#endif
#ifndef BST_UNCHECKED
#define BST_UNCHECKED 0u
#define BST_CHECKED 1u
#define BST_INDETERMINATE 2u
#endif
#ifndef SW_HIDE
#define SW_HIDE 0
#define SW_SHOW 5
#endif

struct AFX_MSGMAP_ENTRY {
  UINT message;  // 0 ends the map
  UINT code;     // notification code of WM_COMMAND
  UINT id;       // control or command id
  void (CWnd::*handler)();
  HBRUSH (CWnd::*ctlColor)(CDC*, CWnd*, UINT);
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define afx_msg

#define DECLARE_MESSAGE_MAP()                   \
 protected:                                     \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                            \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }      \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                      \
    using ThisClass = theClass;                                                          \
    using TheBaseClass = baseClass;                                                      \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                \
  {0u, 0u, 0u, nullptr, nullptr}};                                                       \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap,               \
                                        &_messageEntries[0]};                            \
  return &messageMap;                                                                    \
  }

#define VLT_MFC_COMMAND_ENTRY(code, id, memberFxn) \
  {WM_COMMAND, code, static_cast<UINT>(id), static_cast<void (CWnd::*)()>(&ThisClass::memberFxn), nullptr},
#define ON_BN_CLICKED(id, memberFxn) VLT_MFC_COMMAND_ENTRY(BN_CLICKED, id, memberFxn)
#define ON_COMMAND(id, memberFxn) VLT_MFC_COMMAND_ENTRY(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) VLT_MFC_COMMAND_ENTRY(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) VLT_MFC_COMMAND_ENTRY(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) VLT_MFC_COMMAND_ENTRY(CBN_SELCHANGE, id, memberFxn)
#define ON_WM_PAINT() \
  {WM_PAINT, 0u, 0u, static_cast<void (CWnd::*)()>(&ThisClass::OnPaint), nullptr},
#define ON_WM_CTLCOLOR()                                                                   \
  {WM_CTLCOLOR, 0u, 0u, nullptr,                                                           \
   static_cast<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(&ThisClass::OnCtlColor)},

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
};

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd() = default;
  ~CWnd() override = default;

  HWND m_hWnd = nullptr;  // non-null while the window is open
  HWND GetSafeHwnd() const { return m_hWnd; }

  // Window text and state.
  void SetWindowText(const wchar_t* text) { text_ = text != nullptr ? text : L""; }
  void GetWindowText(CString& text) const { text = text_; }
  int GetWindowText(wchar_t* buffer, int size) const;
  int GetWindowTextLength() const { return text_.GetLength(); }
  BOOL EnableWindow(BOOL enable = TRUE);  // returns whether it was disabled
  BOOL IsWindowEnabled() const { return enabled_; }
  BOOL ShowWindow(int command);           // returns whether it was visible
  BOOL IsWindowVisible() const { return visible_; }
  void GetClientRect(LPRECT rect) const;
  void Invalidate(BOOL erase = TRUE) { (void)erase; }
  void UpdateWindow() {}
  int GetDlgCtrlID() const { return id_; }
  CWnd* GetParent() const { return parent_; }

  // Child controls, made on first use.
  CWnd* GetDlgItem(int id);
  const CWnd* GetDlgItem(int id) const;
  void SetDlgItemText(int id, const wchar_t* text);
  int GetDlgItemText(int id, CString& text) const;
  int GetDlgItemText(int id, wchar_t* buffer, int size) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;
  // Button state of this window as a control.
  void SetCheck(int check) { check_ = check; }
  int GetCheck() const { return check_; }

  // Sends a button click (or another command notification) through the
  // message map; false when no entry handles it.
  BOOL SendCommand(UINT id, UINT code = BN_CLICKED);
  // Paints: calls the paint handler, when mapped, with a recording context.
  BOOL SendPaint();
  // The brush the control-colour handler gives for `control` (null: none).
  HBRUSH SendCtlColor(CWnd* control, UINT type);

  // What painting drew, oldest first.
  std::vector<PaintRecord>& paintRecords() { return paint_; }

  // Message handlers the maps may name.
  afx_msg void OnPaint() {}
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT type);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  const AFX_MSGMAP_ENTRY* findEntry(UINT message, UINT code, UINT id) const;
  const std::map<int, std::unique_ptr<CWnd>>& children() const { return children_; }

 private:
  CString text_;
  BOOL enabled_ = TRUE;
  BOOL visible_ = TRUE;
  int check_ = 0;
  int id_ = 0;
  CWnd* parent_ = nullptr;
  std::map<int, std::unique_ptr<CWnd>> children_;
  std::vector<PaintRecord> paint_;
};

class CWinThread : public CCmdTarget {
 public:
  CWnd* m_pMainWnd = nullptr;
};

// The thread object of the headless framework; it has no main window.
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
