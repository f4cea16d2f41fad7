#pragma once
// The polyline base of all reinforcement views (not registered with the
// host: each derived class names AcDbPolyline as its parent).
#include "db/dbpl.h"
#include "vltrebar/viewobject2arx.h"

class VLT_CViewObject : public AcDbPolyline {
 public:
  // The kind of view; 3 and 13 are distribution-bar (VE) views.
  enum ViewType : int { kMainView = 0, kVEView = 3, kVEView2 = 13 };

  VLT_CViewObject() = default;
  ~VLT_CViewObject() override = default;

  static VLT_CViewObject2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CViewObject2ARX* protExt) { ms_pProtExt = protExt; }

  ViewType getViewType() const { return m_ViewType; }
  void setViewType(ViewType type) { m_ViewType = type; }

 protected:
  ViewType m_ViewType = kMainView;

 private:
  static VLT_CViewObject2ARX* ms_pProtExt;
};
