#pragma once
// The laying view of a set list: its label, stage, multiplier, display
// switches, spiral data and the drawing's sets of views converted after
// loading. Laying views are numbered by label in the drawing's laying-view
// position manager (vlt_getNSPM).
#include "mfc/cstring.h"
#include "vltbase/docdata.h"
#include "vltrebar/layingbase.h"
#include "vltrebar/minimalrecord.h"

#include <map>
#include <set>

class VLT_CSpiralData;

class VLT_CRcSLView : public VLT_CLayingBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcSLView);
  VLT_CRcSLView() = default;
  ~VLT_CRcSLView() override;

  VLT_REBAR_DECLARE_FILERS();

  // The bar mark's label, else the set list's own.
  CString getLabel() const override;
  CString getAddLabelText() const override;
  const CString& getLabelNV() const { return m_Label; }
  void setLabel(const CString& label) { m_Label = label; }
  // The bar mark is the set list's parent.
  const VLT_CBarMark* getBarMark() const override;
  const VLT_CRcSLView* getRcSLView() const override { return this; }
  VLT_CRcSLView* getRcSLViewNc() override { return this; }
  // The bending symbols of the laying's two ends.
  BendingSymbol getSLBendingSymbol(int end) const { return m_BendingSymbol[end == 0 ? 0 : 1]; }
  void setSLBendingSymbol(BendingSymbol symbol, int end) { m_BendingSymbol[end == 0 ? 0 : 1] = symbol; }
  // The group line and the group line between the sets of bars.
  int getDrawGroupLine() const { return m_bDrawGroupLine; }
  void setDrawGroupLine(int value) { m_bDrawGroupLine = value; }
  int getDrawGroupLineBetween() const { return m_bDrawGroupLineBetween; }
  void setDrawGroupLineBetween(int value) { m_bDrawGroupLineBetween = value; }
  // Laying views are no extracts.
  bool isExtract() const { return false; }
  int getDrawNrOfBars() const { return DrawNrOfBars; }
  void setDrawNrOfBars(int value) { DrawNrOfBars = value; }
  int getDrawTextBlock() const { return m_DrawTextBlock; }
  void setDrawTextBlock(int value) { m_DrawTextBlock = value; }
  long getMultiplier() const { return m_Multiplier; }
  void setMultiplier(long value) { m_Multiplier = value; }
  void setTransFormFW(int value) { TransFormFW = value; }
  int getHarpLong() const { return HarpLong; }
  // Child view i opened for read, null when it does not open.
  const VLT_CViewObject* getChildNrView(int i) const;
  // The detail-frame length of a distribution-bar laying, filling the count
  // and the lengths.
  double getVE_CM(int* count, std::map<double, int>* lengths) const;
  // Its bar mark's spiral data, or the drawing's pending spiral data while
  // it has no bar mark.
  const VLT_CSpiralData* getSpiralData() const override;
  void setDoubleShearNowDefined() { m_bDoubleShearStillUndefined = 1; }
  double getDiameterNV() const { return m_Diameter; }
  const CString& getMaterialNV() const { return m_Material; }
  const CString& getText() const { return m_Text; }
  // The view must be open for write; null arguments leave their field.
  void initNonGeoSL(const double* diameter, const int* multiplier, const CString* material, const CString* text,
                    const VLT_CRcEnums::LayingType* layingType, const int* drawTextBlock);
  int getDoubleShearStillDefined() const { return m_bDoubleShearStillUndefined; }

  // The order of laying-view labels (that of bar marks).
  static bool posSort(const CString& a, const CString& b);
  // Notices of the position manager.
  static void objectAddedToPM(const VLT_CRcSLView*) {}
  static void objectDeletedFromPM(const VLT_CRcSLView*) {}
  static void newGreatest() {}

  // The laying views of a drawing read with the laying type S2, to be moved
  // onto styles that draw them as before.
  static VLT_CDocData<std::set<VLT_CRcSLView*>> ms_ConvertS2ToS1;
  // Records a view in the set of its own drawing (a view outside a drawing
  // is not recorded).
  static void addConvertS2ToS1(VLT_CRcSLView* view);
  // The set of db (the working drawing when null).
  static void clearConvertS2ToS1(AcDbDatabase* db = nullptr);
  static const std::set<VLT_CRcSLView*>& getConvertS2ToS1(AcDbDatabase* db = nullptr);
  // The laying views of the working drawing whose distance to the first
  // bar is calculated after loading: views of laying types 0, 1, 3 and 12
  // of that drawing are recorded.
  static VLT_CDocData<std::set<VLT_CRcSLView*>> ms_CalcDistTo1stBar;
  static void addCalcDistTo1stBar(VLT_CRcSLView* view);
  static const std::set<VLT_CRcSLView*>& getCalcDistTo1stBar(AcDbDatabase* db = nullptr);

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  CString m_Label;
  int DrawNrOfBars = 0;
  int m_DrawTextBlock = 0;
  long m_Multiplier = 1;
  int TransFormFW = 0;
  int HarpLong = 0;
  int m_bDoubleShearStillUndefined = 0;
  CString m_Material;
  CString m_Text;
  BendingSymbol m_BendingSymbol[2] = {kNoSymbol, kNoSymbol};

 public:
  int m_bDrawGroupLine = 0;
  int m_bDrawGroupLineBetween = 0;
};
