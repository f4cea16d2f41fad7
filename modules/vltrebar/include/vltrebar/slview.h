#pragma once
// The laying view of a set list.
#include "vltbase/docdata.h"
#include "vltrebar/layingbase.h"
#include "vltrebar/minimalrecord.h"

#include <set>

class VLT_CRcStyle;

class VLT_CRcSLView : public VLT_CLayingBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcSLView);
  VLT_CRcSLView() = default;
  ~VLT_CRcSLView() override;

  VLT_REBAR_DECLARE_FILERS();

  // The view's bar-mark style; a view without a style id takes the view
  // extension's current style. Null when the id names no style.
  const VLT_CRcStyle* getRcStyle() const;
  AcDbObjectId getRcStyleId() const { return m_RcStyleId; }
  // The view must be open for write.
  virtual void setRcStyleId(const AcDbObjectId& id);

  void setDrawNrOfBars(int value) { DrawNrOfBars = value; }
  void setTransFormFW(int value) { TransFormFW = value; }
  int getHarpLong() const { return HarpLong; }

  // The laying views of a drawing read with the laying type S2, to be moved
  // onto styles that draw them as before.
  static VLT_CDocData<std::set<VLT_CRcSLView*>> ms_ConvertS2ToS1;
  // Records a view in the set of its own drawing (a view outside a drawing
  // is not recorded).
  static void addConvertS2ToS1(VLT_CRcSLView* view);
  // The set of db (the working drawing when null).
  static void clearConvertS2ToS1(AcDbDatabase* db = nullptr);
  static const std::set<VLT_CRcSLView*>& getConvertS2ToS1(AcDbDatabase* db = nullptr);

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  AcDbObjectId m_RcStyleId;
  int DrawNrOfBars = 0;
  int TransFormFW = 0;
  int HarpLong = 0;
};
