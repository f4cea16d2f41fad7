#pragma once
// The bar-mark style: how bar-mark labels, laying views, additions,
// variable-length tables and cut markers are drawn and labelled. Each style
// is a named object in the drawing's dictionary "VLT_RCSTYLE".
#include "db/dbmain.h"
#include "gi/gitextstyle.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/enums.h"
#include "vltrebar/styleentries.h"

#include <cstdint>
#include <memory>
#include <vector>

class AcDbEntity;
class AcGiCommonDraw;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CRcStyle : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcStyle);

  enum StyleType : int { kStandardStyle = 0 };

  // The block filed as one binary chunk, laid out as it is filed.
  struct ExtBlock {
    double LayDistRound = 0.5;
    std::int32_t BarNumberAsDiamOld = 0;
    char DiamSignOld[12] = {};  // 8-bit text, zero-terminated within its 12 bytes
    std::int32_t SumDemergeAsAddText = 0;
    std::int32_t AlternatingMarkingOld = 0;
    std::int32_t LayingDisplay = 0;
    std::uint8_t Reserved[4] = {0, 0, 0, 0};
  };
  static_assert(sizeof(ExtBlock) == 40, "the style's extension block is filed as 40 bytes");

  explicit VLT_CRcStyle(StyleType type = kStandardStyle);
  ~VLT_CRcStyle() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CRcStyle>& record);

  // The layer of objects made on behalf of the style: the editor
  // application's answer when it is registered, else the stored layer.
  const CString& getLayer() const;
  void setLayer(const CString& layer) { Layer = layer; }
  const VLT_CNBEnums::Units& getUnit() const { return Unit; }
  // Metres (units 0 and 4).
  bool isUnitM() const { return Unit == VLT_CNBEnums::kM || Unit == VLT_CNBEnums::kMeter; }
  void setUnit(const VLT_CNBEnums::Units& unit) { Unit = unit; }
  const VLT_CRcEnums::DrawStyle& getDrawStyle() const { return DrawStyle; }
  void setDrawStyle(const VLT_CRcEnums::DrawStyle& style) { DrawStyle = style; }
  const VLT_CMSEnums::Intersec& getIntersec() const { return Intersec; }
  void setIntersec(const VLT_CMSEnums::Intersec& intersec) { Intersec = intersec; }
  const CString& getBMCopyText() const { return BMCopyText; }
  void setBMCopyText(const CString& text) { BMCopyText = text; }
  const CString& getDistText() const { return DistText; }
  void setDistText(const CString& text) { DistText = text; }
  int getPosAngleNull() const { return PosAngleNull; }
  void setPosAngleNull(int value) { PosAngleNull = value; }

  // Entries by index (lines 0..30, texts 0..27); an index out of range is
  // reported and answered with a default entry (the setters change nothing).
  const VLT_CStyleLine& getRcLine(int n) const;
  Adesk::Int16 getLineColorIndex(VLT_CRcEnums::LineName n) const { return getRcLine(n).m_Color; }
  // Records undo and marks the style modified (it must be open for write).
  void setRcLine(int n, const VLT_CStyleLine& entry);
  const VLT_CStyleText& getRcText(int n) const;
  void setRcText(int n, const VLT_CStyleText& entry);

  VLT_CMSEnums::FrameForm getFrameForm() const { return FrameForm; }
  void setFrameForm(VLT_CMSEnums::FrameForm form) { FrameForm = form; }
  int getAdjSize() const { return AdjSize; }
  void setAdjSize(int value) { AdjSize = value; }
  int getMinPosSize() const { return MinPosSize; }
  void setMinPosSize(int value) { MinPosSize = value; }
  int getMultiAtNum() const { return MultiAtNum; }
  void setMultiAtNum(int value) { MultiAtNum = value; }
  int getIsActual() const { return IsActual; }
  void setIsActual(int value) { IsActual = value; }
  int getAlways() const { return Always; }
  void setAlways(int value) { Always = value; }
  int getSumDemerge() const { return SumDemerge; }
  void setSumDemerge(int value) { SumDemerge = value; }
  int getSimpleReal() const { return SimpleReal; }
  // The same for a style pointer: 1 for no style.
  static int getSimpleReal(const VLT_CRcStyle* style) { return style != nullptr ? style->SimpleReal : 1; }
  void setSimpleReal(int value) { SimpleReal = value; }
  // True when WipeOut4Text is exactly 1 and the mesh-field extension does
  // not switch wipe-outs off.
  bool getWipeOut4Text() const;
  int getStoredWipeOut4Text() const { return WipeOut4Text; }
  void setWipeOut4Text(int value) { WipeOut4Text = value; }
  double getMinDiameter() const { return MinDiameter; }
  void setMinDiameter(double value) { MinDiameter = value; }
  double getFromScale() const { return FromScale; }
  void setFromScale(double value) { FromScale = value; }
  const CString& getVEText() const { return VEText; }
  void setVEText(const CString& text) { VEText = text; }
  const CString& getVElfdmText() const { return VElfdmText; }
  void setVElfdmText(const CString& text) { VElfdmText = text; }
  const CString& getVELapLText() const { return VELapLText; }
  void setVELapLText(const CString& text) { VELapLText = text; }
  const CString& getSpiralWinding() const { return SpiralWinding; }
  void setSpiralWinding(const CString& text) { SpiralWinding = text; }
  const CString& getSpiralPitch() const { return SpiralPitch; }
  void setSpiralPitch(const CString& text) { SpiralPitch = text; }
  const CString& getE3Lap() const { return E3Lap; }
  void setE3Lap(const CString& text) { E3Lap = text; }
  unsigned getStVarPrecision() const { return StVarPrecision; }
  void setStVarPrecision(unsigned value) { StVarPrecision = value; }
  unsigned getStVarPrecisionArc() const { return StVarPrecisionArc; }
  void setStVarPrecisionArc(unsigned value) { StVarPrecisionArc = value; }
  const CString& getStVarPosText() const { return StVarPosText; }
  void setStVarPosText(const CString& text) { StVarPosText = text; }
  const CString& getStVariMText() const { return StVariMText; }
  void setStVariMText(const CString& text) { StVariMText = text; }
  const CString& getStVarDeltaStr() const { return StVarDeltaStr; }
  void setStVarDeltaStr(const CString& text) { StVarDeltaStr = text; }
  const CString& getStVarRadius() const { return StVarRadius; }
  void setStVarRadius(const CString& text) { StVarRadius = text; }
  const CString& getStVarLenSum() const { return StVarLenSum; }
  void setStVarLenSum(const CString& text) { StVarLenSum = text; }
  const CString& getStVarPreSuffix() const { return StVarPreSuffix; }
  void setStVarPreSuffix(const CString& text) { StVarPreSuffix = text; }
  const CString& getStVarPreSuffixForPartLength() const { return StVarPreSuffixForPartLength; }
  VLT_CRcEnums::DimAtExtract getDimAtExtract() const { return DimAtExtract; }
  void setDimAtExtract(VLT_CRcEnums::DimAtExtract value) { DimAtExtract = value; }
  const CString& getBendingDiamText() const { return BendingDiamText; }
  void setBendingDiamText(const CString& text) { BendingDiamText = text; }
  double getCappedSupernatant() const { return CappedSupernatant; }
  void setCappedSupernatant(double value) { CappedSupernatant = value; }
  double getCappedGap() const { return CappedGap; }
  void setCappedGap(double value) { CappedGap = value; }
  CString getTextAfterDiam() const { return TextAfterDiam; }
  void setTextAfterDiam(const CString& text) { TextAfterDiam = text; }
  CString getTextBevorLen() const { return TextBevorLen; }
  void setTextBevorLen(const CString& text) { TextBevorLen = text; }
  CString getTextAfterLen() const { return TextAfterLen; }
  void setTextAfterLen(const CString& text) { TextAfterLen = text; }
  CString getDiamSign() const { return DiamSign; }
  CString getBM4SoCText() const { return BM4SoCText; }
  int getDisplayUnit() const { return DisplayUnit; }
  void setDisplayUnit(int value) { DisplayUnit = value; }
  // Vector j (0..4) of custom arrangement i, and its flag; an index out of
  // range is reported and answered with a zero vector / 0.
  const AcGeVector3d& getCAVector(int i, int j) const;
  int isCustomArranged(int i) const;
  int numCustomArrangements() const { return static_cast<int>(CustomArrangements.size()); }
  VLT_CRcEnums::StVarAlternatingMarking getStVarAlternatingMarking() const { return StVarAlternatingMarking; }
  bool getLineToBar() const { return LineToBar; }
  double getLayDistRound() const { return m_ExtBlock.value().LayDistRound; }
  void setLayDistRound(double value) { m_ExtBlock.value().LayDistRound = value; }
  int getSumDemergeAsAddText() const { return m_ExtBlock.value().SumDemergeAsAddText; }
  void setDumDemergeAsAddText(int value) { m_ExtBlock.value().SumDemergeAsAddText = value; }
  VLT_CRcEnums::LayingDisplay getLayingDisplay() const {
    return static_cast<VLT_CRcEnums::LayingDisplay>(m_ExtBlock.value().LayingDisplay);
  }
  const VLT_CStyleLine& getLineOldS2() const { return LineOldS2; }
  double getRadiusOldS2() const { return RadiusOldS2; }
  const ExtBlock& getExtBlock() const { return m_ExtBlock.value(); }

  // Drawing attributes from the entries. set_RcText sets colour and
  // lineweight of the draw's traits (when there is a draw), loads the
  // entry's text style into the style's working text style, sizes it for
  // the drawing and hands it out.
  const AcGiTextStyle& set_RcText(AcGiCommonDraw* draw, VLT_CRcEnums::TextName t, double factor) const;
  // The text style record of the entry in the style's drawing (null when
  // it has none of that name), with colour, height and lineweight.
  AcDbObjectId getRcTextId(AcGiCommonDraw* draw, VLT_CRcEnums::TextName t, double factor, int& colour,
                           double& height, AcDb::LineWeight& lineWeight) const;
  // Sets colour, linetype, linetype scale and lineweight of the draw's
  // traits and answers the line width for the drawing (a width stored for
  // the scale 1:50; "no width" is answered unchanged).
  double set_RcLine(AcGiCommonDraw* draw, const AcDbEntity* entity, VLT_CRcEnums::LineName l) const;

 protected:
  // After the block of a record of version v was read: a set legacy bar
  // number flag switches the bar numbers of the style's drawing (or of the
  // drawing a copy joins) on; below 800 the diameter sign comes from the
  // block's 8-bit text.
  void takeOldBlockValues(int v, AcDbDatabase* joinedDb);

 private:
  struct Arrangements;

  CString Layer = L"T__STST";
  VLT_CNBEnums::Units Unit = VLT_CNBEnums::kM;
  VLT_CRcEnums::DrawStyle DrawStyle = VLT_CRcEnums::kDrawStyle0;
  VLT_CMSEnums::Intersec Intersec = VLT_CMSEnums::kIntersec2;
  CString BMCopyText;
  CString DistText = L"-";
  int PosAngleNull = 0;
  VLT_CStyleLine RcLine[VLT_CRcEnums::kLineCount];
  VLT_CStyleText RcText[VLT_CRcEnums::kTextCount];
  std::unique_ptr<AcGiTextStyle> WorkTextStyle;
  VLT_CMSEnums::FrameForm FrameForm = VLT_CMSEnums::kFrameForm3;
  int AdjSize = 0;
  int MinPosSize = 0;
  int MultiAtNum = 0;
  int IsActual = 0;
  int Always = 0;
  int SumDemerge = 0;
  int SimpleReal = 1;
  int WipeOut4Text = 0;
  double MinDiameter = 0.6;
  double FromScale = 25.0;
  CString VEText;
  CString VElfdmText;
  CString VELapLText;
  CString SpiralWinding;
  CString SpiralPitch;
  CString E3Lap = L"\u00dcbergreifung";
  unsigned StVarPrecision = 2;
  unsigned StVarPrecisionArc = 1;
  CString StVarPosText = L"Pos.";
  CString StVariMText = L"i.M.";
  CString StVarDeltaStr;
  CString StVarRadius = L"r";
  CString StVarLenSum = L"L";
  CString StVarPreSuffix = L"-";
  CString StVarPreSuffixForPartLength = L"-";
  VLT_CRcEnums::DimAtExtract DimAtExtract = VLT_CRcEnums::kNoDimAtExtract;
  CString BendingDiamText = L"ds";
  double CappedSupernatant = 0.2;
  double CappedGap = 0.05;
  CString TextAfterDiam = L",";
  CString TextBevorLen = L"L=";
  CString TextAfterLen;
  CString DiamSign = L"\u00f8";
  CString BM4SoCText;
  int DisplayUnit = 1;
  std::vector<VLT_CCustomArrangement> CustomArrangements;
  VLT_CRcEnums::StVarAlternatingMarking StVarAlternatingMarking = VLT_CRcEnums::kNoMarking;
  bool LineToBar = false;
  VLT_CBinaryChunk<ExtBlock> m_ExtBlock;
  VLT_CStyleLine LineOldS2;
  double RadiusOldS2 = 0.0;
};

// A style of the dictionary "VLT_RCSTYLE" of db (db must not be null), null
// when there is none of that name. The style is handed out closed.
const VLT_CRcStyle* get_RcStyleObj(const CString& name, AcDbDatabase* db);
VLT_CRcStyle* get_RcStyleObjNc(const CString& name, AcDbDatabase* db);
// The id of a style of that name (null when none): callers that change a
// style open it by this id.
AcDbObjectId get_RcStyleId(const CString& name, AcDbDatabase* db);
// The default style name "STANDARD" (shared with the mesh styles), and the
// older default name.
CString GetDefaultName();
CString GetDefaultRcName();
CString GetOldDefaultName();
