#pragma once
// The variable-length table of a bar mark: one column per varying leg of its
// bending shape (VLT_CStVarLeg), one row per group of bars (VLT_CStVarNum);
// a cell is the length of that leg for the bars of that row. The table is an
// entity of the drawing; it and its bar mark point at each other by id.
#include "core/acarray.h"
#include "db/dbentity.h"
#include "db/dbgrip.h"
#include "db/dbidar.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltrebar/enums.h"
#include "vltmodulekit/filers.h"

#include <cfloat>
#include <vector>

class AcGeCircArc3d;
class AcGiCommonDraw;
class AcGiTextStyle;
class VLT_CBarMark;
class VLT_CRcStyle;
class VLT_CStVarTable;
struct VLT_CStVarTableRowText;
class VLT_COStream;

namespace VLT_CRcEnums {
// How the values of a column were entered.
enum TYPE_OF_INPUT : int { kLength4Arc = 0, kAngle4Arc = 1, kRadius4Arc = 2, kLength4Line = 3 };
}  // namespace VLT_CRcEnums

namespace vlt::kit {
template <class T>
class Fields;
}

// The reference data of a column, for the editor application.
struct VLT_CStVarFW {
  double m_Value1 = 0.0;
  double m_Value2 = 0.0;
  AcDbObjectId m_Id1;
  AcDbObjectId m_Id2;
  AcDbObjectId m_Id3;
  int m_Flag = 0;

  void clear() { *this = VLT_CStVarFW(); }
  // All three ids set.
  bool hasValidValues() const { return !m_Id1.isNull() && !m_Id2.isNull() && !m_Id3.isNull(); }

  void dwgOutFields(AcDbDwgFiler* filer) const;
  void dwgInFields(AcDbDwgFiler* filer, long version);
  void dxfOutFields(AcDbDxfFiler* filer) const;
  void dxfInFields(AcDbDxfFiler* filer, long version);
  static void describe(vlt::kit::Fields<VLT_CStVarFW>& fields);
};

// One row of the table: its bars and additional bars.
class VLT_CStVarNum {
 public:
  short getNumber() const { return m_Number; }
  void setNumber(short number) { m_Number = number; }
  short getNumAdds() const { return m_NumAdds; }
  void setNumAdds(short adds) { m_NumAdds = adds; }
  void check() const;

  void dwgOutFields(AcDbDwgFiler* filer) const;
  void dwgInFields(AcDbDwgFiler* filer);
  void dxfOutFields(AcDbDxfFiler* filer) const;
  void dxfInFields(AcDbDxfFiler* filer);
  static void describe(vlt::kit::Fields<VLT_CStVarNum>& fields);

 private:
  short m_Number = 1;
  short m_NumAdds = 0;
};

// One column: the varying leg and its length per row (metres), with the
// editor application's input for making the rows.
class VLT_CStVarLeg {
 public:
  enum GROUPMETHOD : int { kByNumber = 0, kByDist = 1 };

  explicit VLT_CStVarLeg(short legsVar = -1, double lenStart = -FLT_MAX, double lenEnd = -FLT_MAX)
      : m_LegsVar(legsVar), m_LenStart(lenStart), m_LenEnd(lenEnd) {}

  short getLegsVar() const { return m_LegsVar; }
  void setLegsVar(short leg) { m_LegsVar = leg; }
  const AcArray<double>& getLeg() const { return m_LegLength; }
  AcArray<double>& getLegNc() { return m_LegLength; }
  // The length of a row; 0 for a row the column does not hold.
  double getLegLength(int row) const;
  void setLeg(int row, double value);
  void setLeg(const AcArray<double>& lengths) { m_LegLength = lengths; }
  // n lengths (none for a negative n); new ones are 0.
  void setLegLength(int n);
  double getMaxLeg() const;
  double getMinLeg() const;
  // |length 0 - length 1|; 0 for a column of fewer than two lengths.
  double getDelta() const;
  // Every real step between rows equals the first within 10^-precision.
  int isShortTableAllowed(unsigned long precision) const;

  double getLenStart() const { return m_LenStart; }
  void setLenStart(double value) { m_LenStart = value; }
  double getLenEnd() const { return m_LenEnd; }
  void setLenEnd(double value) { m_LenEnd = value; }
  short getGroupedBy() const { return m_GroupedBy; }
  void setGroupedBy(short value) { m_GroupedBy = value; }
  double getGroupedDist() const { return m_GroupedDist; }
  void setGroupedDist(double value) { m_GroupedDist = value; }
  int getGroupBegin() const { return m_GroupBegin; }
  void setGroupBegin(int value) { m_GroupBegin = value; }
  int getGroupMin() const { return m_GroupMin; }
  void setGroupMin(int value) { m_GroupMin = value; }
  int getDisplay() const { return m_DisplayColumn; }
  void setDisplayColumn(int value) { m_DisplayColumn = value; }
  int getDisplayLength() const { return m_DisplayLength; }
  void setDisplayLength(int value) { m_DisplayLength = value; }
  int getDisplayRadiusAngle() const { return m_DisplayRadiusAngle; }
  void setDisplayRadiusAngle(int value) { m_DisplayRadiusAngle = value; }
  GROUPMETHOD getGroupMethod() const { return m_GroupMethod; }
  void setGroupMethod(GROUPMETHOD method) { m_GroupMethod = method; }
  VLT_CRcEnums::TYPE_OF_INPUT getTypeOfInput() const { return m_TypeOfInput; }
  void setTypeOfInput(VLT_CRcEnums::TYPE_OF_INPUT type) { m_TypeOfInput = type; }
  const VLT_CStVarFW& getStVarFW() const { return m_StVarFW; }
  void setStVarFW(const VLT_CStVarFW& data) { m_StVarFW = data; }
  void check() const;

  // The readers take the table's stored version.
  void dwgOutFields(AcDbDwgFiler* filer) const;
  void dwgInFields(AcDbDwgFiler* filer, long version);
  void dxfOutFields(AcDbDxfFiler* filer) const;
  void dxfInFields(AcDbDxfFiler* filer, long version);
  static void describe(vlt::kit::Fields<VLT_CStVarLeg>& fields);

 private:
  short m_LegsVar;
  AcArray<double> m_LegLength{0, 8};
  double m_LenStart;
  double m_LenEnd;
  short m_GroupedBy = 1;
  double m_GroupedDist = 0.05;
  int m_GroupBegin = 1;
  int m_GroupMin = 1;
  int m_DisplayColumn = 1;
  int m_DisplayLength = 1;
  int m_DisplayRadiusAngle = 0;
  GROUPMETHOD m_GroupMethod = kByNumber;
  VLT_CRcEnums::TYPE_OF_INPUT m_TypeOfInput = VLT_CRcEnums::kLength4Line;
  VLT_CStVarFW m_StVarFW;
};

class VLT_CRcBMStVar;

// The table's protocol extension, implemented by the editor application;
// each answer is the table's.
class VLT_CRcBMStVar2ARX {
 public:
  virtual ~VLT_CRcBMStVar2ARX() = default;
  virtual Acad::ErrorStatus audit(VLT_CRcBMStVar* table, AcDbAuditInfo* info) = 0;
  virtual Acad::ErrorStatus decomposeForSave(VLT_CRcBMStVar* table, AcDb::AcDbDwgVersion version,
                                             AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                             Adesk::Boolean& exchangeXData) = 0;
  virtual Acad::ErrorStatus erase(VLT_CRcBMStVar* table, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus transformBy(VLT_CRcBMStVar* table, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus getGripPoints(VLT_CRcBMStVar* table, AcDbGripDataPtrArray& grips, double curViewUnitSize,
                                          int gripSize, const AcGeVector3d& curViewDir, int bitflags) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CRcBMStVar* table, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset, int bitflags) = 0;
};

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CRcBMStVar : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcBMStVar);
  static constexpr Adesk::Int32 kVersion = 1200;
  static constexpr Adesk::Int32 kEndMarker = 48664173;

  explicit VLT_CRcBMStVar(const VLT_CBarMark* barMark = nullptr, short rows = 0,
                          const AcGePoint3d& insert = AcGePoint3d(-DBL_MAX, -DBL_MAX, -DBL_MAX));
  ~VLT_CRcBMStVar() override = default;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRcBMStVar>& record);

  // The bar mark opened for read, or null.
  const VLT_CBarMark* getBarMark() const;
  const AcDbObjectId& getBarMarkId() const { return m_BarMarkId; }
  void setBarMarkId(const AcDbObjectId& id) { m_BarMarkId = id; }
  const AcGePoint3d& getPtInsert() const { return m_PtInsert; }
  void setPtInsert(const AcGePoint3d& point) { m_PtInsert = point; }
  double getAngle() const { return m_Angle; }
  // Stored in [0, 2 pi).
  void setAngle(double angle);
  double getAngleBars() const { return m_AngleBars; }
  void setAngleBars(double angle);
  double getNmCorrect() const { return m_nmCorrection; }
  void setNmCorrect(double value) { m_nmCorrection = value; }
  int showTable() const { return m_ShowTable; }
  void setShowTable(int value) { m_ShowTable = value; }
  int shortTable() const { return m_ShortTable; }
  void setShortTable(int value) { m_ShortTable = value; }
  int displaySum() const { return m_DisplaySum; }
  void setDisplaySum(int value) { m_DisplaySum = value; }
  int displayColumnF() const { return m_DisplayColumnF; }
  void setDisplayColumnF(int value) { m_DisplayColumnF = value; }

  const std::vector<VLT_CStVarLeg>& getColumns() const { return m_Columns; }
  std::vector<VLT_CStVarLeg>& getColumnsNc() { return m_Columns; }
  const VLT_CStVarLeg& getColumn(int i) const { return m_Columns.at(static_cast<std::size_t>(i)); }
  VLT_CStVarLeg& getColumnNc(int i) { return m_Columns.at(static_cast<std::size_t>(i)); }
  short getNumColumns() const { return static_cast<short>(m_Columns.size()); }
  // The first column of that leg, -1 when none.
  int getColumn4Sel(int leg) const;
  const std::vector<VLT_CStVarNum>& getNumRows() const { return m_Rows; }
  const VLT_CStVarNum& getNumRow(int i) const { return m_Rows.at(static_cast<std::size_t>(i)); }
  VLT_CStVarNum& getNumRowNc(int i) { return m_Rows.at(static_cast<std::size_t>(i)); }
  long getNumber() const { return static_cast<long>(m_Rows.size()); }
  // Resizes the rows; new rows are default rows.
  void setNumber(long rows);

  // Values (metres unless said).
  int getNumBars() const;
  long getAllAddNumber() const;
  // The multiplier of the bar mark's laying views of the stage (-1: all).
  // Kept while no object of the bar mark's drawing changes and the drawing's
  // coordinate system, the draw scale and its list of multiplied areas stand.
  int getWdMulti(int socId) const;
  // How many times this thread counted the multiplier, not taking one kept
  // (a count for tests).
  static std::size_t rowMultiplierCountsForTests();
  // The total bar length of a row (the table's own columns when null).
  double getSumLength(int row, const std::vector<VLT_CStVarLeg>* columns, bool noBarEnds) const;
  double getSumLengthB3(int row, const std::vector<VLT_CStVarLeg>& columns, bool noBarEnds) const;
  double getSumLengthC(int row, const std::vector<VLT_CStVarLeg>& columns, bool noBarEnds) const;
  // In the style's unit.
  double diagonalLength(int row) const;
  double uprightLength25(int which, int row, VLT_CNBEnums::Units* units) const;
  double getDelta4Column(int i) const;
  // The mean bar length over all bars and additional bars (0 without bars).
  double calcMidLen(const double* step) const;
  int isShortTableAllowed() const;
  void calcSpecialColumnsNeeded(int& diagonal, int& uprightD, int& uprightE, int& firstSide, int& secondSide,
                                VLT_CNBEnums::ShapeForm shape) const;
  int isLegAnArc(int i, const VLT_CStVarLeg* column, AcGeCircArc3d* arc) const;
  double recalcAngle2Len(VLT_CStVarLeg& column, double value, int force) const;
  double recalcLen2Angle(const VLT_CStVarLeg& column, double value, int force) const;
  CString getLabel(int row) const;
  // The labels of the first `rows` rows (getLabel of each).
  std::vector<CString> getLabels(int rows) const;
  CString getClearLabel(int row) const;

  void check() const;

  static VLT_CRcBMStVar2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CRcBMStVar2ARX* protExt) { ms_pProtExt = protExt; }
  double getViewportTBCorrection() const { return m_ViewportTBCorrection; }
  int getLastDimPicked() const { return m_LastDimPicked; }
  void setLastDimPicked(int index) { m_LastDimPicked = index; }

  // Drawing: the caption and the rows as columns of text in the plane and
  // at the angle of the bar mark's main view, in its style (nothing in world
  // drawing). A drawing takes texts and widths kept by alike tables' drawings.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;
  void commonDraw(AcGiCommonDraw* draw);
  void getTableTexts(VLT_CStVarTable& table) const;
  void getTableTextsCaption(VLT_CStVarTableRowText& caption, int uprightD, int uprightE, int isDiagonalShape,
                            int diagonal, int& firstSide, int& secondSide) const;
  void getCaptionTexts(VLT_CStVarTableRowText& caption, int column, int isDiagonalShape, int& firstSide,
                       int& secondSide, int uprightD, int uprightE, VLT_CNBEnums::ShapeForm shape,
                       const CString& format, const CString& unit, const VLT_CRcStyle* style) const;
  CString getCaptionPartStr(const CString& format, int leg, VLT_CNBEnums::ShapeForm shape, CString& extra,
                            const CString& unit, const VLT_CRcStyle* style) const;
  void getTableTextsRows(int row, VLT_CStVarTableRowText& rowText, int uprightD, int uprightE, int isDiagonalShape,
                         int diagonal, int firstSide, int secondSide, int multiplier) const;
  int getTableTextsRowParts(unsigned column, std::vector<CString>& cells, const VLT_CBarMark* barMark, int row,
                            const VLT_CRcStyle* style, int uprightD, int uprightE,
                            const std::vector<double>& corrections) const;
  double calcLengthRowPart(unsigned column, int columnIndex, const VLT_CBarMark* barMark, int row,
                           const VLT_CRcStyle* style, int uprightD, int uprightE,
                           VLT_CRcEnums::TYPE_OF_INPUT typeOfInput) const;
  // The cell of a leg column (and its radius or angle in `extra`), in the
  // precisions of `style`.
  CString getStr4Table(int column, unsigned otherColumn, double value, CString& extra,
                       const VLT_CRcStyle* style) const;
  CString getStrPartTable(int arc) const;
  CString getStrSumTable() const;
  // `value` as the format of getStrPartTable(arc) writes it, without making the format.
  CString tableNumber(double value, int arc) const;
  void addLastLen4ShortTable(CString& sumText, const VLT_CRcStyle* style) const;
  // Column i (the derived columns from the column count on) is shown.
  int getDisplayColumn(int i) const;
  void getTableWidthCaption(AcGiCommonDraw* draw, VLT_CStVarTable& table) const;
  void getTableWidthValues(AcGiCommonDraw* draw, VLT_CStVarTable& table) const;
  void getTableWidth(AcGiCommonDraw* draw, VLT_CStVarTable& table) const;
  void drawTable(AcGiCommonDraw* draw, VLT_CStVarTable& table);
  void drawTableCaption(AcGiCommonDraw* draw, VLT_CStVarTable& table, const VLT_CRcStyle& style,
                        const AcGeVector3d& normal, const AcGeVector3d& direction, double angle);
  void drawTableValues(AcGiCommonDraw* draw, VLT_CStVarTable& table, const VLT_CRcStyle& style,
                       const AcGeVector3d& normal, const AcGeVector3d& direction, double angle);
  void drawTableRow(AcGiCommonDraw* draw, int row, VLT_CStVarTable& table, const VLT_CRcStyle& style,
                    const AcGeVector3d& normal, const AcGeVector3d& direction, const AcGeVector3d& rowDirection,
                    const AcGiTextStyle& textStyle, const AcGePoint3d& position);

  // Editing goes to the extension; without it nothing changes (erase 105,
  // transform 2).
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                     AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) override;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
  void subList() const override;

 private:
  static VLT_CRcBMStVar2ARX* ms_pProtExt;
  // The bar mark's dimension list with the row's lengths of the columns.
  AcArray<double> getRowDimArray(int row, const std::vector<VLT_CStVarLeg>& columns) const;
  // The style of the bar mark's main view, or null.
  const VLT_CRcStyle* tableStyle() const;
  // What the rows of a drawn table share (table_texts.cpp).
  struct TableRows;
  void getTableTextsRow(int row, VLT_CStVarTableRowText& rowText, const TableRows& rows) const;
  // The leg columns and derived columns shown, by index.
  std::vector<int> shownColumns(VLT_CNBEnums::ShapeForm shape, int diagonal, int uprightD, int uprightE) const;
  void drawText(AcGiCommonDraw* draw, const AcGePoint3d& position, const AcGeVector3d& normal,
                const AcGeVector3d& direction, const CString& text, const AcGiTextStyle& textStyle,
                const VLT_CRcStyle& style, bool whateverSize) const;
  AcGeVector3d rowDirection(const AcGeVector3d& normal, double angle) const;
  // The steps of its record.
  struct Filing;

  AcDbObjectId m_BarMarkId;
  AcGePoint3d m_PtInsert;
  double m_Angle = 0.0;
  double m_AngleBars = 0.0;
  double m_nmCorrection = 1.0;
  std::vector<VLT_CStVarLeg> m_Columns;
  std::vector<VLT_CStVarNum> m_Rows;
  int m_ShowTable = 1;
  int m_ShortTable = 0;
  int m_DisplaySum = 1;
  int m_DisplayColumnF = 1;
  VLT_CBinaryChunk<unsigned char> m_Reserved;
  double m_ViewportTBCorrection = 1.0;
  int m_Unused = 0;
  int m_LastDimPicked = -1;
};

// The name of a leg of a shape form; 1 for the shapes with a diagonal.
CString getLegAsStr(int leg, VLT_CNBEnums::ShapeForm shape);
int isACShape(VLT_CNBEnums::ShapeForm shape);
void getSidesBesideDiagonal(VLT_CNBEnums::ShapeForm shape, CString& first, CString& second);
