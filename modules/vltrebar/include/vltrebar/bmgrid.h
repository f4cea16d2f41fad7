#pragma once
// The bar-mark grid: lays out the extracts of a drawing (the drawn bending
// shapes of bar marks, one cell each) in rows of equal cells. A drawing
// keeps at most one grid per type and stage of construction in a registry,
// through which views, additions and bar marks find their grid. Editing
// goes to the editor application's extension.
#include "db/dbentity.h"
#include "db/dbid.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/bmgrid2arx.h"
#include "vltmodulekit/filers.h"
#include "vltrebar/styleentries.h"

#include <map>
#include <set>

class AcGiCommonDraw;
class VLT_CBarMark;
namespace vlt::kit {
template <class T>
class Record;
}
class VLT_CRcBMView;
class VLT_CBMGridContextMenu;

class VLT_CBMGrid : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CBMGrid);
  static constexpr Adesk::Int32 kVersion = 1200;
  static constexpr Adesk::Int32 kEndMarker = 48664173;

  enum GRID_TYPE : int { kGridRC = 0, kGridSM = 1 };
  using GridMap = std::map<int, VLT_CBMGrid*>;

  // A registered grid enters the registry of the working drawing and gets
  // its row length from the number of extracts; directions come from the
  // viewport (the working drawing's UCS for an invalid id).
  VLT_CBMGrid(GRID_TYPE type, int socId, const AcGePoint3d& insertion, int registerGrid,
              AcDbObjectId viewportId);
  VLT_CBMGrid() : VLT_CBMGrid(kGridRC, -1, AcGePoint3d(0, 0, 0), 0, AcDbObjectId::kNull) {}
  // A grid leaves every registry and set that holds it.
  ~VLT_CBMGrid() override;

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CBMGrid>& record);

  const AcGePoint3d& getPtInsert() const { return m_ptInsert; }
  void setPtInsert(const AcGePoint3d& point) { m_ptInsert = point; }
  int getNrInOneRow() const { return m_NrInOneRow; }
  void setNrInOneRow(int cells) { m_NrInOneRow = static_cast<Adesk::Int16>(cells); }
  GRID_TYPE getGridType() const { return m_GridType; }
  int getSoCId() const { return m_SoCId; }
  const VLT_CStyleText& getStyleText() const { return m_StyleText; }
  void setStyleText(const VLT_CStyleText& text) { m_StyleText = text; }
  const AcGePoint2d& getBMGridCell() const { return m_BMGridCell; }
  void setBMGridCell(const AcGePoint2d& cell) { m_BMGridCell = cell; }
  const AcGeVector3d& getVecToBlock() const { return m_vecToBlock; }
  void setVecToBlock(const AcGeVector3d& vector) { m_vecToBlock = vector; }
  const AcGeVector3d& getXDir() const { return m_XDir; }
  const AcGeVector3d& getYDir() const { return m_YDir; }
  // Stores both as unit vectors.
  void setXYDir(AcGeVector3d x, AcGeVector3d y);
  int isInABlock() const { return m_InABlock; }
  // 1 when the owning block is neither model nor paper space; unchanged
  // when the owner has no name.
  int calcIsInABlock();
  const AcDbObjectId& getIdLastDrawnViewport() const { return m_idLastDrawnViewport; }
  const AcGeVector3d& getColStep() const { return m_ColStep; }
  const AcGeVector3d& getRowStep() const { return m_RowStep; }

  // Complete rows and the cells of the last row (0 extracts count as one);
  // a grid not laid out (0 or fewer cells in a row) has neither.
  void getNrOfExtents(int& rows, int& rest) const;
  // Lower-left and upper-right corners of cell n, along the world axes;
  // false (corners at the insertion point) for a grid not laid out.
  bool getCoordinatesCellNr(int n, AcGePoint3d corners[2]) const;

  // The registry of the working drawing: a lookup enters an empty entry
  // for a stage without one; erased grids are dropped by the lookups.
  static const GridMap& getAllBMGridsRC();
  static GridMap& getAllBMGridsRCNc();
  static const GridMap& getAllBMGridsSM();
  static GridMap& getAllBMGridsSMNc();
  static VLT_CBMGrid* getBMGridRC(int socId);
  static VLT_CBMGrid* getBMGridSM(int socId);
  // As above, opened for write (null when that fails).
  static VLT_CBMGrid* getBMGridRCNc(int socId);
  static VLT_CBMGrid* getBMGridSMNc(int socId);
  static void setBMGridRC(int socId, VLT_CBMGrid* grid);
  static void setBMGridSM(int socId, VLT_CBMGrid* grid);
  // The grid a bar mark's extract lies in (SM bars in the SM grid).
  static VLT_CBMGrid* getBMGrid(int socId, const VLT_CBarMark* mark);
  static VLT_CBMGrid* getBMGrid(const VLT_CRcBMView* view);

  // The grids of a drawing read without their directions.
  static VLT_CDocData<std::set<VLT_CBMGrid*>> ms_GridsWithoutCalculatedDirs;
  static std::set<VLT_CBMGrid*>& getGridsWithoutCalculatedDirs();
  // Gives the grids recorded for db (the working drawing when null) the
  // directions of their first extract and empties the set.
  static void calculateGridsWithoutDirs(AcDbDatabase* db = nullptr);

  static VLT_CBMGrid2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CBMGrid2ARX* protExt) { ms_pProtExt = protExt; }
  // The factor text heights of captions and bar-mark styles are divided by.
  static double getVPCorrect() { return ms_VPCorrect; }
  static void setVPCorrect(double factor) { ms_VPCorrect = factor; }

  void check() const;

  // Drawing: lines of the cells row by row, the stage caption.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;
  void commonDraw(AcGiCommonDraw* draw);
  void setLineValues(AcGiCommonDraw* draw) const;
  void cDrawCompleteRow(AcGiCommonDraw* draw, int rows, const AcGeVector3d& colStep, const AcGeVector3d& rowStep);
  void cDrawLastRow(AcGiCommonDraw* draw, int rows, int rest, const AcGeVector3d& colStep,
                    const AcGeVector3d& rowStep);
  void cDrawSoCCaption(AcGiCommonDraw* draw);

  Acad::ErrorStatus decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                     AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) override;
  Adesk::Boolean isPlanar() const override { return Adesk::kTrue; }
  Acad::ErrorStatus getPlane(AcGePlane&, AcDb::Planarity&) const override { return Acad::eNotApplicable; }
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& given, AcGePoint3d& closest, int extend) const;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
  void subList() const override {}
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const override {
    return Acad::eOk;
  }
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;

 private:
  // The stage of a stored name in the drawing's list (added when unknown),
  // and the grid's set for computing directions.
  void takeStageName(AcDbDatabase* db, const CString& name);
  void awaitDirections();
  // False when a duplicate of the registered grid is not to be drawn.
  bool settleRegistration(AcGiCommonDraw* draw);
  void drawLine(AcGiCommonDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to) const;
  void tellPointDrawn(AcGiCommonDraw* draw, const AcGePoint3d& point);

  AcGePoint3d m_ptInsert;
  Adesk::Int16 m_NrInOneRow = -1;
  GRID_TYPE m_GridType = kGridRC;
  Adesk::Int32 m_SoCId = -1;
  VLT_CStyleText m_StyleText;
  AcGeVector3d m_vecToBlock;
  AcGePoint2d m_BMGridCell;
  VLT_CBinaryChunk<unsigned char> m_Reserved;
  AcGeVector3d m_XDir{0.0, 0.0, 0.0};
  AcGeVector3d m_YDir{0.0, 0.0, 0.0};
  Adesk::Int32 m_InABlock = 0;
  AcGeVector3d m_ColStep{0.0, 0.0, 0.0};
  AcGeVector3d m_RowStep{0.0, 0.0, 0.0};
  AcGeVector3d m_VecText4Plotting{0.0, 0.0, 0.0};
  AcDbObjectId m_idLastDrawnViewport;

  static VLT_CBMGrid2ARX* ms_pProtExt;
  static double ms_VPCorrect;
  static VLT_CBMGridContextMenu* ms_pBMGridContextMenu;
};

// The number of extracts (cells) a grid of that type and stage holds in
// the working drawing.
int getNrOfExtracts(VLT_CBMGrid::GRID_TYPE type, int socId);
