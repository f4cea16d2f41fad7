#pragma once
// Frame windows and views of the headless framework: a frame knows its
// active view; an MDI frame knows its active child frame. Programs (and
// tests) set them; nothing is shown.
#include "mfc/wnd.h"

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
};

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)

 public:
  CView* GetActiveView() const { return activeView_; }
  void SetActiveView(CView* view) { activeView_ = view; }

 private:
  CView* activeView_ = nullptr;
};

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIChildWnd)
};

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIFrameWnd)

 public:
  // The active child frame; null when none is open.
  CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const {
    if (maximized != nullptr) *maximized = FALSE;
    return activeChild_;
  }
  void MDIActivate(CWnd* child) { activeChild_ = dynamic_cast<CMDIChildWnd*>(child); }

 private:
  CMDIChildWnd* activeChild_ = nullptr;
};
