#pragma once
// The named display style of reinforcement meshes: the line and text
// entries mesh fields, placed meshes, drawing meshes and bar-mark views draw
// with, the layer of new fields, the label frame and texts, custom label
// arrangements. Styles stand in the drawing's dictionary "VLT_MESHSTYLE".
#include "db/dbidar.h"
#include "db/dbmain.h"
#include "gi/gitextstyle.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/enums.h"
#include "vltrebar/styleentries.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class AcDbEntity;
class AcGiCommonDraw;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CMeshStyle : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CMeshStyle);

  // 0: "STANDARD" and every style made by the host; 1-4 the default styles
  // "VELT18", "VELT25", "VELT35" and "VELT50".
  enum StyleType : int { kStandard = 0, kVelt18 = 1, kVelt25 = 2, kVelt35 = 3, kVelt50 = 4 };

  // The block older records carried the dimension text in, filed as 20
  // bytes: the lap precision, then 8-bit text ending within its 16 bytes.
  struct LegacyDim {
    std::int32_t m_LapPrecision = 1;
    char m_Text4DimA[16] = {};
  };
  static_assert(sizeof(LegacyDim) == 20, "the dimension block is filed as 20 bytes");

  static constexpr int kRecordVersion = 1200;
  static constexpr Adesk::Int32 kMarker = 12345663;

  explicit VLT_CMeshStyle(StyleType type = kStandard);
  ~VLT_CMeshStyle() override;
  VLT_CMeshStyle(const VLT_CMeshStyle&) = delete;
  VLT_CMeshStyle& operator=(const VLT_CMeshStyle&) = delete;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CMeshStyle>& record);

  // Copies the display values of `source` (a new standard style when null);
  // the current-style mark, the multiplier and wipe-out switches and the
  // component-list prefix stay this style's own.
  void setData(const VLT_CMeshStyle* source);

  // Puts line entry `line` on the draw context (none: only the size is
  // answered) and answers the entry's size: as stored without `scale`, else
  // for the drawing scale in model space and the viewport scale in a
  // layout. A size not set comes back as not set. A mesh field drawn without
  // a layer takes the style's layer.
  virtual double set_MeshLine(AcGiCommonDraw* draw, const AcDbEntity* entity, int line, int scale) const;
  // Puts text entry `text` on the draw context and answers the style's
  // working text style, sized for the context (the factor counts with the
  // adjust switch on). The next call overwrites it.
  virtual const AcGiTextStyle& set_Textstyle(AcGiCommonDraw* draw, int text, double factor) const;

  // 1 when a placed mesh or a bar-mark view of the style's drawing draws in
  // the style; with `users`, every such mesh field and view is collected.
  int isUsed(std::set<const AcDbEntity*>* users) const;
  // The style's key in its drawing's style dictionary; "STANDARD" for a
  // style in no dictionary.
  CString getMSObjName() const;
  // Appends the ids of the linetypes / text styles the entries name.
  void getAllLinetypes(AcDbObjectIdArray& ids) const;
  void getAllTextstyles(AcDbObjectIdArray& ids) const;

  // The editor application's layer when it is registered, else the stored.
  CString getLayer() const;
  void setLayer(const CString& layer);
  double getTiltAngle() const { return m_TiltAngle; }
  void setTiltAngle(double angle);
  // Entries by index (lines 0-24, texts 0-34): an index out of range is
  // reported, the getter answers a default entry, the setter changes nothing.
  const VLT_CStyleLine& getMSLine(int line) const;
  void setMSLine(int line, const VLT_CStyleLine& entry);
  const VLT_CStyleText& getMSText(int text) const;
  void setMSText(int text, const VLT_CStyleText& entry);
  VLT_CMSEnums::FrameForm getFrameForm() const;
  void setFrameForm(VLT_CMSEnums::FrameForm form);
  int getAdjSize() const { return m_AdjSize; }
  void setAdjSize(int value);
  int getMultiAtNum() const { return m_MultiAtNum; }
  void setMultiAtNum(int value);
  // True only for the stored value 1.
  bool getWipeOut4Text() const { return m_WipeOut4Text == 1; }
  int getStoredWipeOut4Text() const { return m_WipeOut4Text; }
  void setWipeOut4Text(int value);
  int getAxis() const;
  void setAxis(int value);
  int getIsActual() const;
  void setIsActual(int value);
  VLT_CMSEnums::Intersec getIntersec() const { return m_Intersec; }
  void setIntersec(VLT_CMSEnums::Intersec value);
  // Custom arrangements (index below numCustomArrangements(), vectors 0-4):
  // an index out of range is reported and answered with 0 or a zero vector.
  int numCustomArrangements() const { return static_cast<int>(m_CustomArrangements.size()); }
  int isCustomArranged(int index) const;
  void setCustomArranged(int index, int value);
  AcGeVector3d getCAVector(int index, int vector) const;
  void setCAVector(int index, int vector, const AcGeVector3d& value);
  double getCALocationDist(int index) const;
  void setCALocationDist(int index, double value);
  double getCappedSupernatant() const { return m_CappedSupernatant; }
  void setCappedSupernatant(double value);
  double getCappedGap() const { return m_CappedGap; }
  void setCappedGap(double value);
  VLT_CNBEnums::Units getUnit() const { return m_Unit; }
  void setUnit(VLT_CNBEnums::Units unit);
  const CString& getBendingDiamText() const { return m_BendingDiamText; }
  void setBendingDiamText(const CString& text);
  const CString& getOverlap() const { return m_Overlap; }
  void setOverlap(const CString& text);
  const CString& getDistance() const { return m_Distance; }
  void setDistance(const CString& text);
  const CString& getAlong() const { return m_Along; }
  void setAlong(const CString& text);
  const CString& getAcross() const { return m_Across; }
  void setAcross(const CString& text);
  CString getText4Dim() const { return m_Text4Dim; }
  void setText4Dim(const CString& text);
  CString getStirrupB() const { return m_StirrupB; }
  void setStirrupB(const CString& text);
  CString getStirrupBT() const { return m_StirrupBT; }
  void setStirrupBT(const CString& text);
  CString getStirrupBend() const { return m_StirrupBend; }
  void setStirrupBend(const CString& text);
  CString getBM4SoCText() const { return m_BM4SoCText; }
  int getLapPrecision() const { return m_LegacyDim.value().m_LapPrecision; }
  void setLapPresicion(int precision);
  const LegacyDim& getLegacyDim() const { return m_LegacyDim.value(); }

 private:
  // The arrangements of a stored count (negative: false); the dimension
  // text taken from the block (records before 800 carry it there).
  bool resizeArrangements(int count);
  void takeLegacyText4Dim();

  CString m_Layer = L"T__MATT";
  double m_TiltAngle = 0.0;
  VLT_CStyleLine m_MSLines[VLT_CMSEnums::kLineCount];
  VLT_CStyleText m_MSTexts[VLT_CMSEnums::kTextCount];
  std::unique_ptr<AcGiTextStyle> m_pGiTextStyle;
  VLT_CMSEnums::FrameForm m_FrameForm = static_cast<VLT_CMSEnums::FrameForm>(0);
  int m_AdjSize = 0;
  int m_MultiAtNum = 0;
  int m_WipeOut4Text = 0;
  int m_Axis = 0;
  int m_IsActual = 0;
  VLT_CMSEnums::Intersec m_Intersec = VLT_CMSEnums::kIntersec2;
  std::vector<VLT_CCustomArrangement> m_CustomArrangements;
  std::vector<double> m_CALocationDists;
  double m_CappedSupernatant = 0.2;
  double m_CappedGap = 0.05;
  VLT_CNBEnums::Units m_Unit = VLT_CNBEnums::kM;
  CString m_BendingDiamText = L"ds";
  CString m_Overlap;
  CString m_Distance;
  CString m_Along;
  CString m_Across;
  CString m_Text4Dim;
  CString m_StirrupB = L"-B";
  CString m_StirrupBT = L"-BT";
  CString m_StirrupBend;
  CString m_BM4SoCText;
  VLT_CBinaryChunk<LegacyDim> m_LegacyDim;
};

// Makes sure db has the style dictionary, with the five default styles when
// it is empty (nothing while UNDO or REDO runs).
void init_MeshStyle(AcDbDatabase* db);
// The id of the style `name` of db (null when there is none); `style`, when
// given, receives the style, closed again: callers that change it open the
// id.
AcDbObjectId get_MeshStyleObj(const CString& name, AcDbDatabase* db, const VLT_CMeshStyle** style = nullptr);
// The current style of the working drawing.
AcDbObjectId get_MeshStyleObj(const VLT_CMeshStyle** style = nullptr);
// The key of db's current style (the working drawing's when null;
// "STANDARD" when none is marked); the status of opening the dictionary.
Acad::ErrorStatus get_actualMeshStyle(CString& name, AcDbDatabase* db = nullptr);
