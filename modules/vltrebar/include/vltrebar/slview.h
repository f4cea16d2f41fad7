#pragma once
// The laying view of a bar mark's set list: the connections between its sets
// of bars, its lap-length texts, its group line and its text block. Its
// parent is the bar mark, its children the sets of bars (one per part
// length). A set list without bar mark carries its own label, diameter and
// steel grade and is numbered in the drawing's laying-view position manager
// (vlt_getNSPM). Editing goes to the view extension.
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/layingbase.h"
#include "vltmodulekit/filers.h"
#include "vltrebar/slsobdata.h"
#include "vltrebar/vpdepdata.h"

#include <cstddef>
#include <map>
#include <set>
#include <vector>

class AcDbCurve;
class AcGeRay3d;
class AcGiViewportDraw;
class VLT_CRcBMView;
class VLT_CRcSoBView;
class VLT_CRcStyle;
class VLT_CSpiralData;

class VLT_CRcSLView : public VLT_CLayingBase {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  ACRX_DECLARE_MEMBERS(VLT_CRcSLView);
  // Alignment of variable-length labels in the formwork.
  enum STVARALIGN : int { kFw_Up = 0, kFw_Mid = 1, kFw_Down = 2 };
  // The extension block: old laying angle, turn direction, centred labels
  // and text-block alignment (32 bytes, filed as one chunk).
  struct ExtData {
    double m_AngleLayingOld = 0.0;
    Adesk::Int32 m_TurnStVarDir = 0;
    Adesk::Int32 m_Reserved1 = 0;
    Adesk::Int32 m_StVarMidFw = 1;
    Adesk::Int32 m_Reserved2 = 0;
    Adesk::Int32 m_TBAlignment = 0;
    Adesk::Int32 m_Reserved3 = 0;
  };
  static_assert(sizeof(ExtData) == 32);

  VLT_CRcSLView(ViewType type, const AcGePoint3d& insert, double angle, VLT_CBarMark* barMark,
                VLT_CNBEnums::KindOfBlock kindOfBlock, double diameter, long multiplier, const CString& material,
                const CString& label, const CString& text, VLT_CRcEnums::LayingType layingType, int drawTextBlock,
                int drawAsExtract, VLT_CRcEnums::DrawAsExtractType extractType);
  VLT_CRcSLView();
  ~VLT_CRcSLView() override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRcSLView>& record);

  // Family.
  const VLT_CBarMark* getBarMark() const override;
  VLT_CBarMark* getBarMarkNc();
  const VLT_CBarMark* getParentBM() const { return getBarMark(); }
  VLT_CBarMark* getParentBMNc() { return getBarMarkNc(); }
  // The parent as a bar-mark view (null for a bar mark or none).
  const VLT_CViewObject* getParentView() const override;
  VLT_CViewObject* getParentViewNc() override;
  // Set of bars i, null outside the list, for a null id or another class.
  const VLT_CRcSoBView* getChildNrView(int i) const;
  int getChildIndex() const override;
  const VLT_CRcSLView* getRcSLView() const override { return this; }
  VLT_CRcSLView* getRcSLViewNc() override { return this; }
  const AcDbCurve* getFrameWork() const;
  AcDbCurve* getFrameWorkNc();
  const AcDbObjectId& getFrameWorkId() const { return m_FrameWorkId; }
  void setFrameWorkId(const AcDbObjectId& id) { m_FrameWorkId = id; }
  // The bar mark's spiral data, else the bar marks' pending spiral data.
  const VLT_CSpiralData* getSpiralData() const override;

  // Style.
  AcDbObjectId getRcStyleId() const override { return m_RcStyleId; }
  const VLT_CRcStyle* getRcStyle() const override;
  VLT_CRcStyle* getRcStyleNc();
  // The style of that name in the working drawing; nothing without one.
  void setRcStyle(const CString& name);
  void setRcStyleId(const AcDbObjectId& id) override;

  // Labels and texts.
  CString getLabel() const override;
  CString getAddLabelText() const override;
  const CString& getLabelNV() const { return m_Label; }
  void setLabel(const CString& label) { m_Label = label; }
  void setAddLabelText(const CString& text) { m_AddLabelText = text; }
  const CString& getText() const { return m_Text; }
  AcGePoint3d getPt4TextBlock() const override { return m_ptInsert; }
  // Label, steel grade and diameter from the bar mark.
  void syncSettingsWithBarmark();

  // Non-null arguments set their member; the view must be open for write.
  void initNonGeoSL(const double* diameter, const long* multiplier, const CString* material, const CString* text,
                    const VLT_CRcEnums::LayingType* layingType, const int* drawTextBlock,
                    const int* drawAsExtract = nullptr, const AcGeVector3d* exInFwViewDir = nullptr,
                    const int* asSingleBarLay = nullptr, const int* harpLong = nullptr,
                    const int* doubleShear = nullptr, const short* lenFromVertex = nullptr,
                    const VLT_CRcEnums::DrawAsExtractType* extractType = nullptr);

  // Double shear, derived once from the first set of bars of an old record.
  int isDoubleShear() const;
  void setDoubleShearNowDefined() { m_bDoubleShearStillUndefined = 1; }
  int getDoubleShearStillDefined() const { return m_bDoubleShearStillUndefined; }
  // The turn direction of variable-length labels (0 without a table).
  int getTurnStVarDir() const;
  void setTurnStVarDir(int value);
  void toggleTurnStVarDir();

  BendingSymbol getBendingSymbol(int end) const override;
  void setBendingSymbol(BendingSymbol symbol, int end) override;
  // The set list's own symbols, for its children.
  BendingSymbol getSLBendingSymbol(int end) const { return m_BendingSymbol[end == 0 ? 0 : 1]; }
  void setSLBendingSymbol(BendingSymbol symbol, int end) { m_BendingSymbol[end == 0 ? 0 : 1] = symbol; }

  int getCreateVersion() const override { return m_CreateVersion; }
  void setCreateVersion() override;
  int getSoCId() const override;
  void setSoCId(int id, int flag = 0);
  VLT_CRcEnums::LayingType getLayingType() const override { return m_LayingType; }

  // Accessors.
  int getAlignment() const { return m_Alignment; }
  short getLenFromVertex() const { return m_LenFromVertex; }
  int getLenFromVertexMode() const { return m_LenFromVertexMode; }
  STVARALIGN getStVarAlign() const { return m_StVarAlign; }
  void setStVarAlign(STVARALIGN value) { m_StVarAlign = value; }
  int getTransFormFW() const { return m_TransFormFW; }
  void setTransFormFW(int value) { m_TransFormFW = value; }
  int getNoRealWD() const { return m_NoRealWorldDraw; }
  void setNoRealWD(int value) { m_NoRealWorldDraw = value; }
  int getDrawPartLenDim() const { return m_bDrawPartLenDim; }
  void setDrawPartLenDim(int value) { m_bDrawPartLenDim = value; }
  int getDrawGroupLine() const { return m_bDrawGroupLine; }
  void setDrawGroupLine(int value) { m_bDrawGroupLine = value; }
  int getDrawNrOfBars() const { return m_bDrawNrOfBars; }
  void setDrawNrOfBars(int value) { m_bDrawNrOfBars = value; }
  int getDrawLenOfBM() const { return m_bDrawLenOfBM; }
  void setDrawLenOfBM(int value) { m_bDrawLenOfBM = value; }
  int& getDrawGroupLineBetween() { return m_bDrawGroupLineBetween; }
  int getDrawGroupLineBetween() const { return m_bDrawGroupLineBetween; }
  void setDrawGroupLineBetween(int value) { m_bDrawGroupLineBetween = value; }
  double getDiameterNV() const { return m_Diameter; }
  const CString& getMaterialNV() const { return m_Material; }
  long getMultiplier() const { return m_Multiplier; }
  void setMultiplier(long value) { m_Multiplier = value; }
  double getDistTo1stBar() const { return m_DistTo1stBar; }
  void setDistTo1stBar(double value) { m_DistTo1stBar = value; }
  double getLapLength() const { return m_LapLength; }
  void setLapLength(double value) { m_LapLength = value; }
  int getDrawTextBlock() const { return m_DrawTextBlock; }
  void setDrawTextBlock(int value) { m_DrawTextBlock = value; }
  int getDrawAsExtract() const { return m_DrawAsExtract; }
  VLT_CRcEnums::DrawAsExtractType getDrawAsExtractType() const { return m_DrawAsExtractType; }
  int getHarpLong() const { return m_HarpLong; }
  int getAsSingleBarLay() const { return m_AsSingleBarLay; }
  void setAsSingleBarLay(int value) { m_AsSingleBarLay = value; }
  const AcGeVector3d& getExInFwViewDir() const { return m_ExInFwViewDir; }
  double getAngle4LayingOld() const { return m_ExtData.value().m_AngleLayingOld; }
  int getStVarMidFw() const { return m_ExtData.value().m_StVarMidFw; }
  VLT_CRcEnums::TBAlignment getTBAlignment() const {
    return static_cast<VLT_CRcEnums::TBAlignment>(m_ExtData.value().m_TBAlignment);
  }
  void setTBAlignment(VLT_CRcEnums::TBAlignment value) { m_ExtData.value().m_TBAlignment = value; }
  const ExtData& getExtData() const { return m_ExtData.value(); }
  const std::vector<AcGeVector3d>& getLLOffset() const { return m_LLOffset; }
  std::vector<AcGeVector3d>& getLLOffsetNc() { return m_LLOffset; }
  void clearLLOffset() { m_LLOffset.clear(); }
  const std::vector<AcGePoint3d>& getCopyPts() const { return m_CopyPts; }
  std::vector<AcGePoint3d>& getCopyPtsNc() { return m_CopyPts; }
  int isAStirrup() const { return 0; }
  // Laying views are no extracts.
  bool isExtract() const { return false; }
  int getAddNumber() const { return 0; }

  // The text-block angle per viewport.
  const VLT_CSLSoBData& getSLSoBData(const AcGiCommonDraw* draw) const { return m_SLSoBData.getForDraw(draw); }
  VLT_CSLSoBData& getSLSoBDataNc(const AcGiCommonDraw* draw) { return m_SLSoBData.getForDraw(draw); }
  const VLT_CSLSoBData& getSLSoBDataId(const AcDbObjectId& viewport) const { return m_SLSoBData.getById(viewport); }
  VLT_CSLSoBData& getSLSoBDataIdNc(const AcDbObjectId& viewport) { return m_SLSoBData.getById(viewport); }
  void cpyActualSLSoBData2All() { m_SLSoBData.cpyActual2All(); }
  const VLT_CVpDepData<VLT_CSLSoBData>& slSoBData() const { return m_SLSoBData; }

  // Drawing.
  int commonDraw(AcGiCommonDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  // 1 with more than one set of bars and a label.
  int drawSetList() const;
  // 1 when the group line between the sets is on and a set draws its base line.
  int drawSLBaseLine() const;
  void drawGroupLine(AcGiCommonDraw* draw);
  // How often the group line's crossings with the view's own drawing were
  // made (not taken from those kept) on this thread.
  static std::size_t groupLineCrossingsMade();
  void commonDrawSpacing(AcGiCommonDraw* draw);
  // The ray beyond the end (side 0) or before the start (other sides) of
  // set of bars i; left as handed in for other layings or a missing set.
  void getIntersectionRays(int i, int side, AcGeRay3d& ray) const;
  // The lap texts' points (the unset point where two sets have no lap),
  // text normal and direction, and texts when asked for.
  void calcLapLengthPts(AcGiCommonDraw* draw, std::vector<AcGePoint3d>& points, AcGeVector3d& normal,
                        AcGeVector3d& direction, std::vector<CString>* texts) const;
  int drawLapLength(AcGiCommonDraw* draw);
  double getAngle4TextBlock() const override;
  Acad::ErrorStatus getGeomExtentsOnlyTextBlock(AcDbExtents& extents, double angle, const AcGePoint3d& base,
                                                int flag) const override;

  // Editing, handed to the view extension.
  void infoEdit() override;
  int veltExplodeEnabled() const override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  void subList() const override;

  // Position manager and work lists.
  // The order of laying-view labels (that of bar marks).
  static bool posSort(const CString& a, const CString& b);
  static CString firstPos();
  static CString nextPos(const CString& label);
  static void objectAddedToPM(const VLT_CRcSLView* view);
  static void objectDeletedFromPM(const VLT_CRcSLView* view);
  static void newGreatest();
  static void newTopLabel() {}
  static CString msg4Empty();
  // Enters a view without parent in model or paper space; always 1.
  int correctPM();
  static void destroyPM();

  // The laying views of a drawing read with the laying type S2, to be moved
  // onto styles that draw them as before.
  static VLT_CDocData<std::set<VLT_CRcSLView*>> ms_ConvertS2ToS1;
  // The linear layings whose distance to the first bar is to be computed.
  static VLT_CDocData<std::set<VLT_CRcSLView*>> ms_CalcDistTo1stBar;
  // The layings collected for a redraw by the editor.
  static VLT_CDocData<std::set<VLT_CRcSLView*>> ms_Collected4Redraw;
  // Only views of the working drawing are entered.
  static void addConvertS2ToS1(VLT_CRcSLView* view);
  static void addCalcDistTo1stBar(VLT_CRcSLView* view);
  static void addCollected4Redraw(VLT_CRcSLView* view);
  // The sets of db (the working drawing when null).
  static void clearConvertS2ToS1(AcDbDatabase* db = nullptr);
  static const std::set<VLT_CRcSLView*>& getConvertS2ToS1(AcDbDatabase* db = nullptr);
  static const std::set<VLT_CRcSLView*>& getCalcDistTo1stBar(AcDbDatabase* db = nullptr);
  static void clearCalcDistTo1stBar(AcDbDatabase* db = nullptr);
  static const std::set<VLT_CRcSLView*>& getCollected4Redraw(AcDbDatabase* db = nullptr);
  static void clearCollected4Redraw(AcDbDatabase* db = nullptr);
  void completeRedraw(int) const;

  // Distribution bars and stages.
  int isItVELaying() const;
  // The detail-frame length of a distribution-bar laying, filling the flag
  // and the count per rounded length.
  double getVE_CM(int* count, std::map<double, int>* lengths) const;

  // Equal diameters.
  bool operator==(const VLT_CRcSLView& other) const;
  bool operator!=(const VLT_CRcSLView& other) const { return !(*this == other); }
  friend VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CRcSLView& view);

  // Reports the failed invariants.
  void check() const;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  using VLT_CLayingBase::subMoveGripPointsAt;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  void takeOldRcStyleId(const AcDbObjectId& id) override { m_RcStyleId = id; }

 private:
  // The old laying types 4, 6 and 8 of records before 400.
  void convertOldLayingType();
  void afterRead(AcDbDatabase* db, bool fileFiler);
  // The one text-block angle of records before 800.
  void takeOldBlockAngle(double angle);

  std::vector<AcGeVector3d> m_LLOffset;
  mutable VLT_CVpDepData<VLT_CSLSoBData> m_SLSoBData;
  CString m_Material;
  CString m_Label;
  CString m_AddLabelText;
  long m_Multiplier = 1;
  CString m_Text;
  int m_DrawTextBlock = 1;
  int m_DrawAsExtract = 0;
  VLT_CRcEnums::DrawAsExtractType m_DrawAsExtractType = VLT_CRcEnums::kETNone;
  AcGeVector3d m_ExInFwViewDir{0.0, 0.0, 0.0};
  int m_AsSingleBarLay = 0;
  AcDbObjectId m_ConnectedTo;
  AcDbObjectId m_FrameWorkId;
  double m_LapLength = 0.0;
  int m_Alignment = 1;
  double m_DistTo1stBar = -3.4028235e38;
  int m_HarpLong = 0;
  BendingSymbol m_BendingSymbol[2] = {kNoSymbol, kNoSymbol};
  mutable int m_bDoubleShear = 0;
  int m_bDrawNrOfBars = 1;
  int m_bDrawLenOfBM = 1;
  short m_LenFromVertex = -1;
  int m_CreateVersion = kVersion;
  STVARALIGN m_StVarAlign = kFw_Mid;
  int m_LenFromVertexMode = 0;
  VLT_CBinaryChunk<ExtData> m_ExtData;
  std::vector<AcGePoint3d> m_CopyPts;
  int m_NoRealWorldDraw = 0;
  int m_TransFormFW = 0;
  mutable int m_bDoubleShearStillUndefined = 0;
  // An old S2 laying read: entered for its conversion once the read is done.
  bool m_ConvertS2Pending = false;

 public:
  int m_bDrawPartLenDim = 1;
  int m_bDrawGroupLine = 1;
  int m_bDrawGroupLineBetween = 1;
};
