#pragma once
// A mesh sheet placed in a mesh row: where it lies in the row, its real
// size, its position label and multiplier, a mesh type of its own when it
// differs from the field's, and the placement and layout of its label per
// viewport. Owned and filed by its row with the field's version. Placed
// meshes share the mesh-bar position manager with stirrup bar marks.
#include "core/acad_status.h"
#include "core/acarray.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/cutmark.h"
#include "vltrebar/meshbarbase.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/textblockvecs.h"
#include "vltrebar/viewobject.h"

#include <set>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcGiCommonDraw;
class VLT_CAcMeshField;
class AcDbCurve;
class AcDbPolyline;
class VLT_CBarMark;
class VLT_CDrawingMesh;
class VLT_CMeshStyle;
struct VLT_CPtsDiam;
class VLT_COStream;

namespace VLT_CNBEnums {
// A sheet drawn by itself, or as a member of a row drawn as one whole.
enum WDType : int { kDrawSingle = 0, kDrawInRow = 1 };
}  // namespace VLT_CNBEnums

class VLT_CMeshPlaced : public VLT_CMeshBarBase {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  static constexpr double kUnset = -3.4028234663852886e+38;
  static constexpr Adesk::Int32 kEndMarker = 67886778;

  VLT_CMeshPlaced() = default;
  // A sheet of `row` with a mesh type of its own named `type` (none for an
  // empty name) and a real size.
  VLT_CMeshPlaced(VLT_CMeshRow* row, const CString& type, double realLength, double realWidth);
  VLT_CMeshPlaced(const VLT_CMeshPlaced& other);
  VLT_CMeshPlaced& operator=(const VLT_CMeshPlaced& other);
  // Leaves the position manager that holds it, whatever its drawing.
  ~VLT_CMeshPlaced() override;

  VLT_CMeshRow* getMeshRow() const { return m_pMeshRow; }
  VLT_CMeshRow* getMeshRowNc() const { return m_pMeshRow; }
  void setMeshRow(VLT_CMeshRow* row) { m_pMeshRow = row; }
  VLT_CAcMeshField* getMeshField() const;
  // The type name of getMesh(), and without its stirrup suffix.
  const CString& getType() const;
  CString getNakedType() const;
  const VLT_CMesh* getOwnMesh() const { return m_pOwnMesh; }
  // Gives the sheet its own mesh type (a copy), or none for null.
  void setOwnMesh(const VLT_CMesh* mesh);

  const AcGeVector2d& getDisplacement() const { return m_Displacement; }
  double getRealLength() const { return m_RealLength; }
  double getRealWidth() const { return m_RealWidth; }
  long getMulti() const { return m_Multiplicator; }
  void setMulti(long multiplier) { m_Multiplicator = multiplier; }
  const CString& getText() const { return m_Text; }
  void setText(const CString& text) { m_Text = text; }
  int getDrawBars() const { return m_DrawBars; }
  void setDrawBars(int value) { m_DrawBars = value; }
  double getShownAngle() const { return m_ShownAngle; }
  void setShownAngle(double angle) { m_ShownAngle = angle; }
  double getShownLength() const { return m_ShownLength; }
  void setShownLength(double length) { m_ShownLength = length; }
  short getShownIndex() const { return m_ShownIndex; }
  void setShownIndex(short index) { m_ShownIndex = index; }
  long getGSMarker() const { return m_GSMarker; }
  void setGSMarker(long marker) const { m_GSMarker = marker; }
  int getNotDrawnTillNow() const { return m_NotDrawnTillNow; }
  void setNotDrawnTillNow(int value) const { m_NotDrawnTillNow = value; }
  AcDbObjectId objectId() const { return getObjectId(); }
  double getNmCorrect() const;
  double getRadius() const;
  int getMeshView() const;
  int getSideView() const;
  AcGeVector3d getNormal() const;
  VLT_CNBEnums::KindOfBlock kindOfBlock() const;
  bool singleBarsDrawn() const;
  bool is1stInRow() const;
  bool isNrInRow(int i) const;

  // Per-viewport placement and label layout.
  const VLT_CMeshRwPlData& getPlData(const AcGiCommonDraw* draw) const { return m_PlData.get(draw); }
  VLT_CMeshRwPlData& getPlDataNc(const AcGiCommonDraw* draw) { return m_PlData.get(draw); }
  const VLT_CMeshRwPlData& getPlDataId() const { return m_PlData.get(vlt_vpDepDataKey(nullptr)); }
  VLT_CMeshRwPlData& getPlDataIdNc() { return m_PlData.get(AcDbObjectId::kNull); }
  const VLT_CTextBlockVecs& getTextBlockVecs(const AcGiCommonDraw* draw) const { return m_TextBlockVecs.get(draw); }
  VLT_CTextBlockVecs& getTextBlockVecsNc(const AcGiCommonDraw* draw) { return m_TextBlockVecs.get(draw); }
  const VLT_CVpDepData<VLT_CMeshRwPlData>& plDataMap() const { return m_PlData; }
  const VLT_CVpDepData<VLT_CTextBlockVecs>& textBlockMap() const { return m_TextBlockVecs; }
  VLT_CVpDepData<VLT_CMeshRwPlData>& plDataMapNc() { return m_PlData; }
  VLT_CVpDepData<VLT_CTextBlockVecs>& textBlockMapNc() { return m_TextBlockVecs; }
  void cpyActualPlData2All() { m_PlData.cpyActual2All(); }
  void cpyActualTextBlockVecs2All() { m_TextBlockVecs.cpyActual2All(); }

  // Sizes and placement: each given value is taken; a changed real size
  // takes the sheet out of the position manager until it is drawn again.
  void initGeoPL(const AcGeVector2d* displacement, const double* realLength, const double* realWidth,
                 const double* locationMB = nullptr, const double* distLabel = nullptr,
                 const double* locationDist = nullptr, const double* locationAngle = nullptr);
  void makeEqual(const VLT_CMeshPlaced& other);
  void makeLike(const VLT_CMeshPlaced& other);
  // 1 when the size is (now) L x W: a change within the similarity
  // tolerances is taken, a larger one refused (0).
  int minimalChangeSize(double length, double width);

  // Geometry in the field's plane.
  AcGePoint3d getInsertPt() const;
  AcGePoint3d getCornerPt(VLT_CNBEnums::CornerPT corner) const;
  // All four corners, indexed by CornerPT, as getCornerPt gives each.
  void getCornerPts(AcGePoint3d corners[4]) const;
  double getAngle(int bended) const;
  void getBendedValues(double& bulge, AcGeVector3d vecs[2]) const;
  int tooSmall4Poly() const;
  double getRealMulti(int socId, int) const;

  // Drawing in the field's mesh view: by itself (type kDrawSingle; a is
  // the side view's negated count) or as a member of a drawn row
  // (kDrawInRow: lap marks, not the first, not the last of its stretch).
  // Nothing while a layout is exported or another label is shown alone.
  int commonDraw(AcGiCommonDraw* draw, VLT_CNBEnums::WDType type, int a, int b, int c) const;
  int cDrawSingleMesh(AcGiCommonDraw* draw) const;
  int cDrawSingleMeshSV(AcGiCommonDraw* draw, int negate) const;
  int cDrawMPOS(AcGiCommonDraw* draw) const;
  int cDrawMeshInRow(AcGiCommonDraw* draw, int lapMarks, int notFirst, int notLast) const;
  int cDrawBendedSideView(AcGiCommonDraw* draw) const;
  // The baseline at the label distance; its end points in pts.
  int cDrawBendedBaseline(AcGiCommonDraw* draw, AcGePoint3d pts[2]) const;
  // The single bars of a list, standard or drawing-mesh type: drawn (with
  // a draw context) and appended to `bars` (when given) in the drawing's
  // coordinates; `flag` is the drawing mesh's force switch. Answers 1.
  int cDrawSingleBars(AcGiCommonDraw* draw, std::vector<VLT_CPtsDiam>* bars, int flag) const;
  // The bars of the field's drawing mesh.
  int cDrawDrawingMeshBars(AcGiCommonDraw* draw) const;
  // The bars of the sheet's list mesh (of a standard mesh: its steel-list
  // data) in the drawing's coordinates, offered to `dm` in the sheet's;
  // `flag` draws the second bars of double bars.
  void getEndPointsLima(std::vector<VLT_CPtsDiam>& bars, VLT_CDrawingMesh* dm, int flag) const;
  // The cut markers on leader `index` of the field's mesh-position view
  // where the views of `extract` (a stirrup field's bar mark, or null)
  // and the field's mesh lines cross it. The field keeps the markers with
  // their shown flags per leader; mesh lines that no longer open as curves
  // leave its list. Answers 0.
  int cDrawMPOSCutMarker(AcGiCommonDraw* draw, const AcDbPolyline& arrow, const VLT_CBarMark* extract,
                         int index) const;
  // One cut marker where `curve` crosses the leader at pt: its mark is
  // appended to newMarks with the flag stored in oldMarks; drawn as a
  // circle or a slash unless that flag hides it. 0 without a curve, else 1.
  int cDrawMPOSCutMarker2(AcGiCommonDraw* draw, const AcDbPolyline& arrow, const AcDbCurve* curve,
                          const AcGePoint3d& pt, std::vector<BV3CutMark>& oldMarks,
                          std::vector<BV3CutMark>& newMarks, const AcGeVector3d& xAxis, int index) const;
  // The closed outline (corners 0, 2, 3, 1, 0), the label's diagonal and
  // direction; answers the label point. `style` is the field's mesh style
  // (its getMS()).
  AcGePoint3d getPtsMesh(AcGePoint3d outline[5], AcGeVector3d& dir, AcGePoint3d diag[2], const AcGiCommonDraw* draw,
                         const VLT_CMeshStyle* style) const;
  // The points at the laps from each corner along both sides.
  Acad::ErrorStatus osnapNode(AcArray<AcGePoint3d>& pts) const;

  // Mesh positions.
  static bool posSort(const CString& a, const CString& b);
  static CString firstPos();
  static CString nextPos(const CString& label);
  static void newGreatest();
  static CString msg4Empty();
  static void setAskForLike(int value);
  static int getAskForLike();
  static void destroyPM();
  int try2FindChangedLabel();
  int correctPM(const AcGiCommonDraw* draw);
  const VLT_CBarMark* getExtract() const;
  VLT_CBarMark* getExtractNc() const;
  double getTotalNr(const CString& label) const;
  Acad::ErrorStatus subErase(int erasing);
  int printInfo(int, std::set<CString>*) const;

  short getAddNumber() const override { return 0; }
  const CString& getLabel() const override { return m_Label; }
  bool operator==(const VLT_CMeshPlaced& placed) const override;
  bool operator==(const VLT_CBarMark& barMark) const override;
  bool operator==(const VLT_CMeshBarBase& other) const override;
  // The field's stirrup flag (without a field: a stirrup type name).
  bool isAStirrup() const override;
  bool isExtract() const override { return false; }
  bool like(const VLT_CMeshPlaced& placed, bool flag) const override;
  bool like(const VLT_CBarMark& barMark, bool flag) const override;
  bool like(const VLT_CMeshBarBase& other, bool flag) const override;
  AcDbObjectId getObjectId() const override;
  // The label trimmed; a field in a drawing records the change for undo.
  void setLabel(const CString& label) override;
  CString getMeshType() const override { return getType(); }
  // The own mesh type, else the field's.
  const VLT_CMesh* getMesh() const override;
  int isLocked() const override;
  void makeLike(const VLT_CMeshBarBase& other) override;

  void check() const;

  // The record of the row's version V (displacement, sizes, label,
  // multiplier, text, switches, shown values, own mesh type, both maps,
  // chunk, for copy and undo whether it is the field's sheet under edit,
  // end marker).
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, VLT_CMeshRow* row, long& version);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, VLT_CMeshRow* row, long& version);
  static void describe(vlt::kit::Fields<VLT_CMeshPlaced>& f);

 private:
  // The tolerances of equality (similar mode in polygonal fields that ask
  // for likeness), metres.
  bool similarMode() const;
  // Warns once per drawing and format that list meshes are not saved
  // without the editor application.
  void warnListMesh(AcDb::FilerType type, bool dxf) const;

  AcGeVector2d m_Displacement{0.0, 0.0};
  double m_RealLength = kUnset;
  double m_RealWidth = kUnset;
  CString m_Label;
  long m_Multiplicator = 1;
  CString m_Text;
  Adesk::Int32 m_DrawBars = 0;
  double m_ShownAngle = -1.0;
  double m_ShownLength = -1.0;
  short m_ShownIndex = -1;
  VLT_CMesh* m_pOwnMesh = nullptr;
  mutable VLT_CVpDepData<VLT_CMeshRwPlData> m_PlData;
  mutable VLT_CVpDepData<VLT_CTextBlockVecs> m_TextBlockVecs;
  VLT_CBinaryChunk<char> m_Reserved;
  VLT_CMeshRow* m_pMeshRow = nullptr;
  mutable long m_GSMarker = -1;
  mutable int m_NotDrawnTillNow = 1;
};

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CMeshPlaced& placed);
VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CMeshBarBase& object);
