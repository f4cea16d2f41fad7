#pragma once
// The reinforcement parameters of one drawing: how position numbers are
// built, the tolerances of equal and similar bar marks, length sums and
// rounding, bar lengths, hooks, the bar display of laying views, the
// stages of construction, the bar-mark grid, lap lengths, the steel list
// kept in the drawing, detail-frame options and drawing switches. One set
// per drawing, reached through instance / instanceNc; it is filed through
// the dictionary object VLT_CDictRcParam.
#include "core/acad_status.h"
#include "ge/point2d.h"
#include "mfc/cstring.h"
#include "mfc/cstringarray.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/enums.h"
#include "vltrebar/lolue.h"
#include "vltrebar/soclist.h"
#include "vltrebar/stliindwg.h"

#include "vltrebar/barendparams.h"

#include <cstdint>
#include <map>
#include <memory>

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbDxfFiler;
namespace vlt::kit {
template <class T>
class Fields;
}


class VLT_CRcParam {
 public:
  enum DIN1045 : int { kDIN1045Old = 0, kDIN1045New = 1 };

  // The bar display of one laying type.
  struct BarsDispl {
    std::int32_t DrawAllBars = 1;
    std::int32_t DrawNoBars = 0;
    std::int32_t NrBarsDispl[3] = {2, 2, 2};
    bool operator==(const BarsDispl& other) const;
  };

  // Later members, filed together as one 144-byte block.
  struct ExtBlock {
    std::int32_t ExtBlockWord0 = 0;
    std::int32_t ArrowUpdate = 0;
    VLT_CLoLue LoLue;
    std::int32_t S1NewCount = 0;
    std::int32_t Reserved52 = 0;
    std::int32_t DispBV3Diam0 = 1;
    std::int32_t Reserved60 = 0;
    std::int32_t NoExtractPlot = 0;
    std::int32_t Reserved68 = 0;
    std::int32_t UseAxisLength = 0;
    std::int32_t Reserved76 = 0;
    std::int32_t Display152 = 0;
    std::int32_t Reserved84 = 0;
    std::int32_t OldTBAlign = 1;
    std::int32_t Reserved92[3] = {0, 0, 0};
    std::int32_t LLUnderTB = 0;
    std::int32_t Reserved108 = 0;
    std::int32_t VEOptimizeNew = 0;
    std::int32_t Reserved116 = 0;
    std::int32_t RegenRaster = 1;
    std::int32_t Reserved124 = 0;
    std::int32_t HookLenInCM = 1;
    std::int32_t Reserved132 = 0;
    double StVarTolLengthInM = 0.01;
  };
  static_assert(sizeof(ExtBlock) == 144, "the parameters' extension block is filed as 144 bytes");

  ~VLT_CRcParam();
  VLT_CRcParam(const VLT_CRcParam&) = delete;
  VLT_CRcParam& operator=(const VLT_CRcParam&) = delete;

  // The set of db (the working drawing when null), made on first use:
  // filled by the editor application when it is registered, else read from
  // the drawing's entry. Never null.
  static const VLT_CRcParam* instance(AcDbDatabase* db = nullptr);
  // The same for changes; the editor application hears of them first when
  // db is the working drawing.
  static VLT_CRcParam* instanceNc(AcDbDatabase* db = nullptr);
  // Deletes the set of the working drawing.
  static void destroy();
  // Rises whenever a set may change (one is made, set up, deleted, or
  // handed out for changes): equal counts taken at two times mean that no
  // drawing's parameters changed in between, for values kept from them.
  static std::uint64_t changeCount();
  // Makes sure the drawing (the working one when null) holds the dictionary
  // "VLT_RCPARAMDICT" with the entry "VLT_RCPARAMETERS"; sets InitDone.
  void init(AcDbDatabase* db = nullptr);
  // Announces a change of the working drawing's parameters to the editor
  // application.
  static void assertWriteEnabled();
  // A set of no drawing (for a copy that joins none).
  static std::unique_ptr<VLT_CRcParam> makeScratch();

  // Records.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  // The record, filed inside its keeper's.
  static void describe(vlt::kit::Fields<VLT_CRcParam>& fields);

  // Bar display per laying type; a type without an entry gets the default
  // entry {1, 0, {2, 2, 2}} on its first lookup.
  BarsDispl getNrBarsDispl(VLT_CRcEnums::LayingType type) const;
  int getDrawAllBars(VLT_CRcEnums::LayingType type) const { return entryOf(type).DrawAllBars; }
  int getDrawNoBars(VLT_CRcEnums::LayingType type) const { return entryOf(type).DrawNoBars; }
  const std::map<VLT_CRcEnums::LayingType, BarsDispl>& getBarsDisplMap() const { return BarsDisplMap; }
  void setNrBarsDispl(VLT_CRcEnums::LayingType type, const BarsDispl& display) { BarsDisplMap[type] = display; }

  VLT_CParamEnums::CountMode getCountMode() const { return CountMode; }
  void setCountMode(VLT_CParamEnums::CountMode mode) { CountMode = mode; }
  VLT_CParamEnums::CountMode getCountModeSub() const { return CountModeSub; }
  void setCountModeSub(VLT_CParamEnums::CountMode mode) { CountModeSub = mode; }
  const CString& getPrefix() const { return Prefix; }
  void setPrefix(const CString& text) { Prefix = text; }
  const CString& getCountVar() const { return CountVar; }
  void setCountVar(const CString& text) { CountVar = text; }
  const CString& getSuffix() const { return Suffix; }
  void setSuffix(const CString& text) { Suffix = text; }
  const CString& getPrefixSub() const { return PrefixSub; }
  void setPrefixSub(const CString& text) { PrefixSub = text; }
  const CString& getCountVarSub() const { return CountVarSub; }
  void setCountVarSub(const CString& text) { CountVarSub = text; }
  const CString& getSuffixSub() const { return SuffixSub; }
  void setSuffixSub(const CString& text) { SuffixSub = text; }
  double getEqualEnd() const { return EqualEnd; }
  void setEqualEnd(double value) { EqualEnd = value; }
  double getEqualMid() const { return EqualMid; }
  void setEqualMid(double value) { EqualMid = value; }
  double getSimEnd() const { return SimEnd; }
  void setSimEnd(double value) { SimEnd = value; }
  double getSimMid() const { return SimMid; }
  void setSimMid(double value) { SimMid = value; }
  double getSubLen() const { return SubLen; }
  void setSubLen(double value) { SubLen = value; }
  double getSumLenB1B3D1() const { return SumLenB1B3D1; }
  void setSumLenB1B3D1(double value) { SumLenB1B3D1 = value; }
  double getSumLenRest() const { return SumLenRest; }
  void setSumLenRest(double value) { SumLenRest = value; }
  double getLayDist() const { return LayDist; }
  void setLayDist(double value) { LayDist = value; }
  double getRndLimit() const { return RndLimit; }
  void setRndLimit(double value) { RndLimit = value; }
  double getMaxBarLength() const { return MaxBarLength; }
  void setMaxBarLength(double value) { MaxBarLength = value; }
  double getHookAngle() const { return HookAngle; }
  void setHookAngle(double value) { HookAngle = value; }
  int getHookLenInputExtension() const { return HookLenInputExtension; }
  void setHookLenInputExtension(int value) { HookLenInputExtension = value; }
  double getMinimumDisplayHookLength() const { return MinimumDisplayHookLength; }
  void setMinimumDisplayHookLength(double value) { MinimumDisplayHookLength = value; }
  int getDrawLenOfBM() const { return DrawLenOfBM; }
  const CString& getSoCText4Raster() const { return SoCText4Raster; }
  void setSoCText4Raster(const CString& text) { SoCText4Raster = text; }
  const AcGePoint2d& getBMGridCell() const { return BMGridCell; }
  void setBMGridCell(AcGePoint2d& cell) { BMGridCell = cell; }
  const CString& getBMGridLayer() const { return BMGridLayer; }
  void setBMGridLayer(const CString& layer) { BMGridLayer = layer; }
  int getBMGridOnlySchematic() const { return BMGridOnlySchematic; }
  void setBMGridOnlySchematic(int value) { BMGridOnlySchematic = value; }
  const VLT_CLoLue1045& getLolue1045() const { return Lolue1045; }
  DIN1045 getDIN1045() const { return m_DIN1045; }
  void setUsedDIN1045(DIN1045 edition) { m_DIN1045 = edition; }
  int getLinLay2Inside() const { return LinLay2Inside; }
  void setLinLay2Inside(int value) { LinLay2Inside = value; }
  int getLinLay2InsideCut() const { return LinLay2InsideCut; }
  void setLinLay2InsideCut(int value) { LinLay2InsideCut = value; }
  int getB2LockVisible() const { return B2LockVisible; }
  int getNoPlotMult_0() const { return NoPlotMult_0; }
  void setNoPlotMult_0(int value) { NoPlotMult_0 = value; }
  int getDistOfBarORD() const { return DistOfBarORD; }
  int getDelWithExAll() const { return DelWithExAll; }
  VLT_CSTLIinDWG& getSTLIinDWG() { return STLIinDWG; }
  const VLT_CSTLIinDWG& getSTLIinDWG() const { return STLIinDWG; }
  CStringArray& getExtStringList() { return ExtStringList; }
  const CStringArray& getExtStringList() const { return ExtStringList; }
  int getExtStringIndex() const { return ExtStringIndex; }
  void setExtStringIndex(int index) { ExtStringIndex = index; }
  VLT_CParamEnums::Norm4Shape getNorm4Shape() const { return Norm4Shape; }
  void setNorm4Shape(VLT_CParamEnums::Norm4Shape norm) { Norm4Shape = norm; }
  int getCPRMShowFrame() const { return CPRMShowFrame; }
  void setCPRMShowFrame(int value) { CPRMShowFrame = value; }
  int getCPRMPlotFrame() const { return CPRMPlotFrame; }
  void setCPRMPlotFrame(int value) { CPRMPlotFrame = value; }
  double getCPRMSupplyLength() const { return CPRMSupplyLength; }
  void setCPRMSupplyLength(double value) { CPRMSupplyLength = value; }
  const CString& getText4CPRM() const { return Text4CPRM; }
  void setText4CPRM(const CString& text) { Text4CPRM = text; }
  int getCPRM_VE_UseNr() const { return CPRM_VE_UseNr; }
  void setCPRM_VE_UseNr(int value) { CPRM_VE_UseNr = value; }
  int getCPRMSumDemerge() const { return CPRMSumDemerge; }
  void setCPRMSumDemerge(int value) { CPRMSumDemerge = value; }
  double getCPRMAddition() const { return CPRMAddition; }
  void setCPRMAddition(double value) { CPRMAddition = value; }
  int getDim4AcuteAngle() const { return Dim4AcuteAngle; }
  void setDim4AcuteAngle(int value) { Dim4AcuteAngle = value; }
  int getPosWithShapeId() const { return PosWithShapeId; }
  void setPosWithShapeId(int value) { PosWithShapeId = value; }
  int getLL4EndMarker() const { return LL4EndMarker; }
  void setLL4EndMarker(int value) { LL4EndMarker = value; }
  int getEMatHook() const { return EMatHook; }
  void setEMatHook(int value) { EMatHook = value; }
  int getBarNumberAsDiam() const { return BarNumberAsDiam; }
  void setBarNumberAsDiam(int value) { BarNumberAsDiam = value; }
  int getExactIsoNorm() const { return ExactIsoNorm; }
  void setExactIsoNorm(int value) { ExactIsoNorm = value; }
  int getPartLenRoundDown() const { return PartLenRoundDown; }
  void setPartLenRoundDown(int value) { PartLenRoundDown = value; }
  int getHookLenRoundUp() const { return HookLenRoundUp; }
  void setHookLenRoundUp(int value) { HookLenRoundUp = value; }
  int getNewPosOnEqual() const { return NewPosOnEqual; }
  void setNewPosOnEqual(int value) { NewPosOnEqual = value; }
  bool getNewLengthRoundMode() const { return NewLengthRoundMode; }
  void setNewLengthRoundMode(bool value) { NewLengthRoundMode = value; }
  bool useUpperCaseForPartLength() const { return UpperCaseForPartLength; }
  void setUpperCaseForPartLength(bool value) { UpperCaseForPartLength = value; }
  CString getDimPreSuffix() const { return DimPreSuffix; }
  void setDimPreSuffix(CString text) { DimPreSuffix = text; }
  bool getShowB1HookDim() const { return ShowB1HookDim; }
  void setB1ShowHookDim(bool value) { ShowB1HookDim = value; }

  int getArrowUpdate() const { return block().ArrowUpdate; }
  void setArrowUpdate(int value) { block().ArrowUpdate = value; }
  int getDispBV3Diam0() const { return block().DispBV3Diam0; }
  void setDispBV3Diam0(int value) { block().DispBV3Diam0 = value; }
  int get152Display() const { return block().Display152; }
  void set152Display(int value) { block().Display152 = value; }
  int getOldTBAlign() const { return block().OldTBAlign; }
  void setOldTBAlign(int value) { block().OldTBAlign = value; }
  int getLLUnderTB() const { return block().LLUnderTB; }
  void setLLUnderTB(int value) { block().LLUnderTB = value; }
  int getRegenRaster() const { return block().RegenRaster; }
  void setRegenRaster(int value) { block().RegenRaster = value; }
  int getHookLenInCM() const { return block().HookLenInCM; }
  void setHookLenInCM(int value) { block().HookLenInCM = value; }
  double getStVarTolLengthInM() const { return block().StVarTolLengthInM; }
  void setStVarTolLengthInM(double value) { block().StVarTolLengthInM = value; }
  int getNoExtractPlot() const { return block().NoExtractPlot; }
  void setNoExtractPlot(int value) { block().NoExtractPlot = value; }
  int getUseAxisLength() const { return block().UseAxisLength; }
  void setUseAxisLength(int value) { block().UseAxisLength = value; }
  const VLT_CLoLue& getLoLue() const { return block().LoLue; }
  int getS1NewCount() const { return block().S1NewCount; }
  void setS1NewCount() { block().S1NewCount = 1; }
  int getVEOptimizeNew() const { return block().VEOptimizeNew; }
  void setVEOptimizeNew() { block().VEOptimizeNew = 1; }
  int getInitDone() const { return InitDone; }
  void setInitDone() { InitDone = 1; }
  const VLT_CSoCList* getSoCList() const { return SoCList.get(); }
  VLT_CSoCList* getSoCListNc() { return SoCList.get(); }
  VLT_CBarEndParameters::HookLenCalcType getHookLenCalcType() const { return HookLenCalcType; }
  void setHookLenCalcType(VLT_CBarEndParameters::HookLenCalcType type) { HookLenCalcType = type; }

  // The largest distribution-bar length: CPRMSupplyLength when it is
  // positive, else MaxBarLength.
  double getMaxVeBarLength() const;
  const ExtBlock& getExtBlock() const { return m_ExtBlock.value(); }

  // The sets of the drawings (owned; a set goes with its drawing).
  static VLT_CDocDataP<VLT_CRcParam*> ms_pInstance;

 private:
  explicit VLT_CRcParam(AcDbDatabase* db);
  ExtBlock& block() { return m_ExtBlock.value(); }
  const ExtBlock& block() const { return m_ExtBlock.value(); }
  BarsDispl& entryOf(VLT_CRcEnums::LayingType type) const;
  // Adds an entry read from a record unless the type has one.
  void addReadEntry(VLT_CRcEnums::LayingType type, const BarsDispl& display);
  // The bodies of the four filers (inside the filers' exception boundary).

  VLT_CParamEnums::CountMode CountMode = VLT_CParamEnums::kCountMode0;
  VLT_CParamEnums::CountMode CountModeSub = VLT_CParamEnums::kCountMode0;
  CString Prefix;
  CString CountVar = L"1";
  CString Suffix;
  CString PrefixSub = L".";
  CString CountVarSub = L"1";
  CString SuffixSub;
  double EqualEnd = 1.0;
  double EqualMid = 0.5;
  double SimEnd = 5.0;
  double SimMid = 1.0;
  double SubLen = 1.0;
  double SumLenB1B3D1 = 1.0;
  double SumLenRest = 1.0;
  double LayDist = 0.5;
  double RndLimit = 0.1;
  double MaxBarLength = 18.0;
  double HookAngle = 2.617993877589793;
  int HookLenInputExtension = 0;
  double MinimumDisplayHookLength = 0.0;
  // Ordered by laying type, so that records list the entries in one order.
  mutable std::map<VLT_CRcEnums::LayingType, BarsDispl> BarsDisplMap;
  int DrawLenOfBM = 0;
  CString SoCText4Raster;
  AcGePoint2d BMGridCell{4.0, 3.0};
  CString BMGridLayer = L"T__STST";
  int BMGridOnlySchematic = 0;
  VLT_CLoLue1045 Lolue1045;
  DIN1045 m_DIN1045 = kDIN1045New;
  int LinLay2Inside = 1;
  int LinLay2InsideCut = 1;
  int B2LockVisible = 1;
  int NoPlotMult_0 = 0;
  int DistOfBarORD = 0;
  int DelWithExAll = 1;
  VLT_CSTLIinDWG STLIinDWG;
  CStringArray ExtStringList;
  VLT_CParamEnums::Norm4Shape Norm4Shape = VLT_CParamEnums::kNorm4Shape0;
  int CPRMShowFrame = 1;
  int CPRMPlotFrame = 0;
  double CPRMSupplyLength = 0.0;
  CString Text4CPRM = L"lfdm";
  int CPRM_VE_UseNr = 0;
  int CPRMSumDemerge = 0;
  double CPRMAddition = 20.0;
  int Dim4AcuteAngle = 1;
  int PosWithShapeId = 0;
  int LL4EndMarker = 0;
  int EMatHook = 0;
  int BarNumberAsDiam = 0;
  int ExactIsoNorm = 0;
  int PartLenRoundDown = 1;
  int HookLenRoundUp = 1;
  int NewPosOnEqual = 0;
  bool NewLengthRoundMode = true;
  bool UpperCaseForPartLength = false;
  CString DimPreSuffix = L"-";
  bool ShowB1HookDim = false;
  VLT_CBinaryChunk<ExtBlock> m_ExtBlock;
  int InitDone = 0;
  int ExtStringIndex = -1;
  std::unique_ptr<VLT_CSoCList> SoCList;
  VLT_CBarEndParameters::HookLenCalcType HookLenCalcType = VLT_CBarEndParameters::kHookLenCalc0;
  // The drawing the set belongs to (null for a scratch set).
  AcDbDatabase* m_pDb = nullptr;
};

// The default label of the stage of construction in the bar-mark grid
// (the module's text 23496 in the user-interface language).
CString getSoCText4RasterDefault();

// Tells the user once per drawing (the working one when null) that whole
// numbers of pieces of distribution bars now apply to cut layings only.
void vlt_warnOnDisplayChanged(AcDbDatabase* db = nullptr);
