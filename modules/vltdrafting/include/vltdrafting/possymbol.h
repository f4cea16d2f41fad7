#pragma once
// The positioning symbol: a label (the position text) in an outline, an
// optional sub-label and two text entries beside the outline, the second of
// which may hold several lines. The symbol keeps a reference to its
// positioning style and copies the style's display settings after reading
// and before drawing; it files its points, texts and text offsets. The
// single, line and area symbols derive from it and append their own part
// to its record.
#include "db/dbentity.h"
#include "db/dbtext.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltdrafting/posstyle.h"

#include <memory>
#include "vltmodulekit/filers.h"

class AcDbAuditInfo;
class AcGiCommonDraw;
class AcGiTextStyle;
class VLT_COStream;
class VLT_CPosSymbol;
namespace vlt::kit {
template <class T>
class Record;
}

// The editor application's part in the symbols' editing; the module calls
// these operations (in their slot order) and never owns the extension.
class VLT_CPosSymbol2ARX : public AcRxObject {
 public:
  ~VLT_CPosSymbol2ARX() override = default;
  virtual Acad::ErrorStatus explode(const VLT_CPosSymbol* symbol, AcDbVoidPtrArray& entities) = 0;
  virtual void initStyle(VLTCPositioningStyle* style, VLTCPositioningStyle::StyleType type) = 0;
  // flag 0: grip points, 1: stretch points.
  virtual Acad::ErrorStatus getGripStretchPoints(const VLT_CPosSymbol* symbol, AcGePoint3dArray& points, int flag) = 0;
  virtual Acad::ErrorStatus getAdditionalGrips(const VLT_CPosSymbol* symbol, AcDbGripDataPtrArray& grips,
                                               double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                               int bitflags) = 0;
  virtual AcDbObjectId getViewportId() = 0;
  virtual void onErase(bool erasing) = 0;
};

class VLT_CPosSymbol : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPosSymbol);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 101;
  static constexpr Adesk::Int32 kEndMarker = 64564564;

  explicit VLT_CPosSymbol(bool twoTextLines = false);
  ~VLT_CPosSymbol() override;
  VLT_CPosSymbol(const VLT_CPosSymbol&) = delete;
  VLT_CPosSymbol& operator=(const VLT_CPosSymbol&) = delete;

  static VLT_CPosSymbol2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CPosSymbol2ARX* extension) { ms_pProtExt = extension; }

  // The style's copies (read directly).
  VLTCPositioningStyle::Shape get_Shape() const { return m_Shape; }
  unsigned short get_ColIndexLabel() const { return m_ColIndexLabel; }
  unsigned short get_ColIndexSubLabel() const { return m_ColIndexSubLabel; }
  short get_ColTextLine() const { return m_ColTextLine; }
  short get_ColSymbol() const { return m_ColSymbol; }
  AcDbObjectId get_SubLabelTextStyleId() const { return m_SubLabelTextStyleId; }
  AcDb::LineWeight get_SymbolLineweight() const { return m_SymbolLineweight; }
  AcDb::TextHorzMode get_TextAlignment() const { return m_TextAlignment; }
  const AcDbEntity* get_symbEnt() const;
  double get_ThLabel() const { return m_ThLabel; }
  double get_ThSubLabel() const { return m_ThSubLabel; }
  double get_ThTextLine() const { return m_ThTextLine; }
  AcDbObjectId get_SymbolLinetype() const { return m_SymbolLinetype; }
  AcDbObjectId get_PosDictId() const { return m_PosDictId; }
  AcDbObjectId get_TextLineTextStyleId() const { return m_TextLineTextStyleId; }
  AcDbObjectId get_LabelTextStyleId() const { return m_LabelTextStyleId; }
  int get_TextLenToRound() const { return m_TextLenToRound; }
  bool get_FillBackground() const { return m_FillBackground; }
  int get_ShowText() const { return m_ShowText; }
  double mmScale() const { return m_mmScale; }
  // Filed values (read access asserted).
  const AcGeVector3d& get_vecLabel() const;
  const AcGeVector3d& get_vecSubLabel() const;
  const AcGeVector3d& get_vecTxtTop() const;
  const AcGeVector3d& get_vecTxtDown() const;
  const AcGeVector3d& get_Normal() const;
  const AcGeVector3d& get_Xdir() const;
  const AcGePoint3d& get_Position() const;
  const CString& get_strSubLabel() const;
  const CString& get_strTxtTop() const;
  const CString& get_strTxtDown() const;
  const CString& get_strLabel() const;
  int getbCorrectText() const { return m_bCorrectText; }

  // Setters need write access (setbCorrectText none).
  void put_Position(const AcGePoint3d& point);
  void put_Normal(const AcGeVector3d& normal);
  // Kept unit length.
  void put_Xdir(const AcGeVector3d& direction);
  void put_vecLabel(const AcGeVector3d& v);
  void put_vecSubLabel(const AcGeVector3d& v);
  void put_vecTxtTop(const AcGeVector3d& v);
  void put_vecTxtDown(const AcGeVector3d& v);
  void setbCorrectText(int correct) { m_bCorrectText = correct; }
  // In a drawing these open the symbol for write themselves.
  void put_strLabel(const CString& text);
  void put_strSubLabel(const CString& text);
  void put_strTxtTop(const CString& text);
  void put_strTxtDown(const CString& text);
  void put_TextAlignment(AcDb::TextHorzMode alignment);
  // The style: its values are copied, a line or area symbol is placed anew.
  void put_PosDictId(const AcDbObjectId& style);

  // The extension's grip (flag 0) or stretch (1) points; eOk without one.
  Acad::ErrorStatus getGripStretchPoints(AcGePoint3dArray& points, int stretchFlag) const;

  // Drawing (also for the kinds' extents and intersections).
  void commonDraw(AcGiCommonDraw* draw, const AcDbObjectId& viewportId);
  // The outline entity (the caller's) at `centre`; the shape used.
  void getSymbEnt(const AcGePoint3d& centre, double angle, double& rad, double& width, double height,
                  AcDbEntity*& outline, VLTCPositioningStyle::Shape& shape) const;
  void drawSymbol(const AcGePoint3d& centre, double angle, double& rad, double& width, double height,
                  AcGiCommonDraw* draw);
  void fillSymbol(const AcGePoint3d& centre, double angle, double& rad, double& width, double height,
                  AcGiCommonDraw* draw);
  void drawTexts(AcGiCommonDraw* draw, AcGePoint3d& point, AcGeVector3d& dirX, AcGeVector3d& dirY, double rad,
                 double angle, bool flip);
  void getTextLinePosition(const AcGePoint3d& point, double angle, double rad, const AcGeVector3d& dirX,
                           const AcGeVector3d& dirY, AcGePoint3d& line1, AcGePoint3d& line2, int flip) const;
  bool getTextVector(const AcGeMatrix3d& setup, AcGeVector3d& dirX, AcGeVector3d& dirY) const;
  void correctText(AcGePoint3d& point, AcGePoint3d& textPoint, AcGeVector3d& dirX, AcGeVector3d& dirY,
                   AcGiCommonDraw* draw, double& angle) const;
  Acad::ErrorStatus FixTxtAlignment(AcGePoint3d& point, const CString& text, const AcGiTextStyle& style,
                                    const AcGeVector3d& dirX, const AcGeVector3d& dirY) const;
  AcGePoint2d findLongestString(const AcGiTextStyle& style);
  void calcNewPositionPoint(AcGePoint3d& point, const double& distance) const;
  void getLineVector(AcGePoint3d& start, AcGePoint3d& end, AcGeVector3d& direction) const;
  // The sizes of the outline from the label (drawing units) and the angle
  // of the text base line.
  void getRadWidthHeight(double& rad, double& width, double& height, double& angle) const;
  // The outline at `centre` with the symbol's sizes; null when no shape
  // answers.
  std::unique_ptr<AcDbEntity> outlineAt(const AcGePoint3d& centre) const;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  VLT_KIT_FILERS;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
  void saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) override;
  void subList() const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;

  friend VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CPosSymbol& symbol);
  static void describe(vlt::kit::Record<VLT_CPosSymbol>& record);

 protected:
  // The style's values; nothing for a null id or another object.
  void initFromStyle(const AcDbObjectId& style);
  void check() const;
  // Called when the style changed (the line and area symbols place
  // themselves).
  virtual void styleChanged() {}

  using AcDbEntity::subGetGripPoints;

  int m_nMarker = 0;
  AcDbEntity* symbEnt = nullptr;
  double m_mmScale = 1.0;
  AcGePoint2d m_LongestText{0.0, 0.0};

 private:
  // Opens the symbol for write when it is in a drawing (the setters' rule).
  void openSelfForWrite();
  // symbEnt built anew at `centre`; the shape used.
  VLTCPositioningStyle::Shape rebuildOutline(const AcGePoint3d& centre, double angle, double& rad, double& width,
                                             double height);

  Adesk::Int32 m_bCorrectText = 1;
  VLTCPositioningStyle::Shape m_Shape = VLTCPositioningStyle::kNone;
  unsigned short m_ColIndexLabel = 0;
  unsigned short m_ColIndexSubLabel = 0;
  short m_ColTextLine = 0;
  short m_ColSymbol = 0;
  AcDbObjectId m_SubLabelTextStyleId;
  AcDb::LineWeight m_SymbolLineweight = AcDb::kLnWt000;
  AcDb::TextHorzMode m_TextAlignment = AcDb::kTextLeft;
  double m_ThLabel = 0.0;
  double m_ThSubLabel = 0.0;
  double m_ThTextLine = 0.0;
  AcDbObjectId m_SymbolLinetype;
  AcDbObjectId m_PosDictId;
  AcDbObjectId m_TextLineTextStyleId;
  AcDbObjectId m_LabelTextStyleId;
  AcGeVector3d m_vecLabel{0.0, 0.0, 0.0};
  AcGeVector3d m_vecSubLabel{0.0, 0.0, 0.0};
  AcGeVector3d m_vecTxtTop{0.0, 0.0, 0.0};
  AcGeVector3d m_vecTxtDown{0.0, 0.0, 0.0};
  AcGeVector3d m_Normal{0.0, 0.0, 1.0};
  AcGeVector3d m_Xdir{1.0, 0.0, 0.0};
  AcGePoint3d m_Position{0.0, 0.0, 0.0};
  CString m_strSubLabel;
  CString m_strTxtTop;
  CString m_strTxtDown;
  CString m_strLabel;
  bool m_FillBackground = false;
  bool m_bTwoTextLines = false;
  int m_bStyleApplied = 0;
  int m_TextLenToRound = 0;
  int m_ShowText = 1;

  static VLT_CPosSymbol2ARX* ms_pProtExt;
};

// Drawing units per paper millimetre in the viewport (1 in the paper-space
// viewport).
double getmmScale(AcDbDatabase* db, const AcDbObjectId& viewportId);
// The system in which texts are kept readable.
void getMatSetup(const AcDbObjectId& viewportId, const AcGeVector3d& normal, AcGeMatrix3d& matrix,
                 AcDbDatabase* db = nullptr);
