#pragma once
// The additions attached to views at one vertex of the drawn bar:
// couplings, threads, nuts and bendings. Their base (not registered with
// the host) holds the owning view, the vertex, the text with its place and
// angle, the material, the leader-line switch and the scale pair, files
// them as the first part of each addition's record, hands editing to the
// editor application's extension and answers the queries itself. The
// polyline the base derives from is the leader line.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dbpl.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"
#include "vltbase/binarychunk.h"
#include "vltbase/docdata.h"
#include "vltrebar/enums.h"
#include "vltmodulekit/filers.h"

#include <cstddef>
#include <set>

class AcDbSpline;
class AcGiCommonDraw;
class AcGiViewportDraw;
class AcGiWorldDraw;
class VLT_CAdditions;
class VLT_COStream;
class VLT_CRcBMView;
class VLT_DOZTransactionManager;
class VLT_CViewObject;
namespace vlt::kit {
template <class T>
class Record;
}

// The additions' protocol extension, implemented by the editor
// application; each answer is the addition's.
class VLT_CAddition2ARX {
 public:
  virtual ~VLT_CAddition2ARX() = default;
  virtual Acad::ErrorStatus audit(VLT_CAdditions* addition, AcDbAuditInfo* info) = 0;
  virtual Acad::ErrorStatus decomposeForSave(VLT_CAdditions* addition, AcDb::AcDbDwgVersion version,
                                             AcDbObject*& replaceObj, AcDbObjectId& replaceId,
                                             Adesk::Boolean& exchangeXData) = 0;
  virtual Acad::ErrorStatus subErase(VLT_CAdditions* addition, Adesk::Boolean erasing) = 0;
  virtual Acad::ErrorStatus getStretchPoints(VLT_CAdditions* addition, AcGePoint3dArray& points) = 0;
  virtual Acad::ErrorStatus moveStretchPointsAt(VLT_CAdditions* addition, const AcDbIntArray& indices,
                                                const AcGeVector3d& offset) = 0;
  virtual Acad::ErrorStatus transformBy(VLT_CAdditions* addition, const AcGeMatrix3d& xform) = 0;
  virtual Acad::ErrorStatus getGripPoints(VLT_CAdditions* addition, AcDbGripDataPtrArray& grips,
                                          double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                          int bitflags) = 0;
  virtual Acad::ErrorStatus moveGripPointsAt(VLT_CAdditions* addition, const AcDbIntArray& indices,
                                             const AcGeVector3d& offset, int bitflags) = 0;
};

class VLT_CAdditions : public AcDbPolyline {
 public:
  // The references it holds, for the audit (filing/references.cpp).
  friend struct VLT_CRebarReferences;
  // The format version of the base part and its end marker.
  static constexpr Adesk::Int32 kVersion = 1200;
  static constexpr Adesk::Int32 kEndMarker = 48664173;

  VLT_CAdditions(const AcDbObjectId& viewObjId = AcDbObjectId::kNull, short vertex = 0,
                 const AcGePoint3d& ptInsert = AcGePoint3d::kOrigin, double angle = 0.0, const CString& text = L"",
                 const CString& material = L"", int showLine = 1);
  ~VLT_CAdditions() override;

  static VLT_CAddition2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CAddition2ARX* protExt) { ms_pProtExt = protExt; }

  const AcDbObjectId& getViewObjId() const { return m_ViewObjId; }
  void setViewObjId(const AcDbObjectId& id) { m_ViewObjId = id; }
  // The view opened for read (erased included), null when it is missing,
  // a proxy or no view.
  const VLT_CViewObject* getViewObj() const;
  short getVertex() const { return m_Vertex; }
  // Adds delta (cut to 16 bits).
  void moveVertexPos(int delta) { m_Vertex = static_cast<short>(m_Vertex + delta); }
  const AcGePoint3d& getPtInsert() const { return m_PtInsert; }
  double getAngle() const { return m_Angle; }
  const CString& getText() const { return m_Text; }
  const CString& getMaterial() const { return m_Material; }
  int getShowLine() const { return m_ShowLine; }
  int getTransYourselfFlag() const { return m_TransformYourself; }
  void setTransYourselfFlag() { m_TransformYourself = 0; }
  void deleteTransYourselfFlag() { m_TransformYourself = 1; }
  // x for 0, y for any other value.
  double getScaleXY(int which) const { return which == 0 ? m_ScaleXY.value().x : m_ScaleXY.value().y; }
  void setScaleXY(double x, double y) { m_ScaleXY.value() = {x, y}; }
  double getViewportTBCorrection() const { return m_ViewportTBCorrection; }
  int getWorldDrawActive() const { return m_WorldDrawActive; }
  int veltMachEnabled() const { return 1; }
  // The bar diameter of the view (a laying's own, a bar-mark view's bar
  // mark's); 0 when the view does not open.
  double getDiameter() const;
  // A coupling, thread or nut.
  bool isACouplingElement() const;

  // The first part of every addition's record, described for the record of
  // T under its subclass marker (src/additions/additions_record.h).
  template <class T>
  static void describeBase(vlt::kit::Record<T>& record, const wchar_t* subclass);

  // The additions read from a drawing (couplings, threads, nuts).
  static std::set<VLT_CAdditions*>& getOldAdditions(AcDbDatabase* db = nullptr);
  // Into the set of its own drawing.
  static void addOldAddition(VLT_CAdditions* addition);
  static int getNrOfOldAdditions(AcDbDatabase* db = nullptr);

  void check() const;
  friend VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CAdditions& addition);

  // The drawing: on every view the addition shows on, the concrete class's
  // symbol at the bar's point of the vertex, then the text and the leader
  // line.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  void subViewportDraw(AcGiViewportDraw* draw) override;
  void saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) override;
  virtual void commonDraw(AcGiCommonDraw* draw);
  void commonDrawPerView(AcGiCommonDraw* draw, const VLT_CViewObject* view);
  // How often a bar view's bar and outline were made for its additions
  // (not taken from those kept) on this thread.
  static std::size_t barsMadeForAdditions();
  // The outline of the bar end on the addition's side.
  void getOutlinePolyCapped(AcGiCommonDraw* draw, const VLT_CRcBMView* view, AcDbPolyline& out,
                            VLT_CNBEnums::ExtractDisplay mode) const;
  // Always 0.
  int cDrawTextAndLine(AcGiCommonDraw* draw, const AcGePoint3d& pt, double lineFactor, const AcGeVector3d& dir,
                       const VLT_CViewObject* view);
  int getRedrawPending() const { return m_RedrawPending; }
  const AcGeVector3d& getTextDir() const { return m_TextDir; }
  virtual void getFactors(double& f1, double& f2, double scaleFactor, const VLT_CViewObject* view) const = 0;
  virtual void getFactorsOutl(double& f1, double& f2) const = 0;
  virtual void getVectors(double f1, double f2, AcGeVector3d& dir, AcGeVector3d& perp) const = 0;
  virtual void setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const = 0;
  virtual int cDrawSymbol(AcGiCommonDraw*, const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&, double) {
    return 1;
  }

  // Editing goes to the extension; without it nothing changes (erase 105).
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  Acad::ErrorStatus decomposeForSave(AcDb::AcDbDwgVersion version, AcDbObject*& replaceObj,
                                     AcDbObjectId& replaceId, Adesk::Boolean& exchangeXData) override;
  Adesk::Boolean isPlanar() const override { return Adesk::kTrue; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = Adesk::kFalse) const override;
  Acad::ErrorStatus getSpline(AcDbSpline*&) const override { return Acad::eNotApplicable; }

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                 Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  using AcDbPolyline::subMoveGripPointsAt;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& path) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;

  AcDbObjectId m_ViewObjId;
  short m_Vertex = 0;
  AcGePoint3d m_PtInsert;
  double m_Angle = 0.0;
  CString m_Text;
  CString m_Material;
  int m_ShowLine = 1;
  int m_TransformYourself = 1;
  struct ScalePair {
    double x = 1.0;
    double y = 1.0;
  };
  VLT_CBinaryChunk<ScalePair> m_ScaleXY{ScalePair{}};
  double m_ViewportTBCorrection = 1.0;
  int m_WorldDrawActive = 0;
  int m_RedrawPending = 0;
  AcGeVector3d m_TextDir;

 private:
  // Moves the leader line's first vertex to the target on the bar (an
  // addition in the drawing, outside undo, orbit and layout control).
  void keepLineOnBar(VLT_DOZTransactionManager& manager, const AcGePoint3d& target);

  static VLT_CAddition2ARX* ms_pProtExt;
};

// The connecting elements: a coupling box (a filled box along the bar), a
// thread (a cross over the bar) and an anchor nut (a narrow box across the
// bar), each at the addition's vertex, with the text and leader line of the
// base. Their records add a reserved byte to the base part.
class VLT_CRcCoupling : public VLT_CAdditions {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcCoupling);
  VLT_CRcCoupling(const AcDbObjectId& viewObjId = AcDbObjectId::kNull, short vertex = 0,
                  const AcGePoint3d& ptInsert = AcGePoint3d::kOrigin, double angle = 0.0, const CString& text = L"",
                  const CString& material = L"");
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRcCoupling>& record);
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  void subList() const override;
  void check() const;
  // Box length a = 0.12 c s, half width b = 0.025 c s (c the view's scale
  // correction, s the scale passed); on an outline b = 0.1 d b and a = 6 b.
  void getFactors(double& f1, double& f2, double scaleFactor, const VLT_CViewObject* view) const override;
  void getFactorsOutl(double& f1, double& f2) const override;
  void getVectors(double f1, double f2, AcGeVector3d& dir, AcGeVector3d& perp) const override;
  void setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const override;
  int cDrawSymbol(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& dir, const AcGeVector3d& perp,
                  double f1) override;

 private:
  VLT_CBinaryChunk<unsigned char> m_ReservedByte;
};

class VLT_CRcThread : public VLT_CAdditions {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcThread);
  VLT_CRcThread(const AcDbObjectId& viewObjId = AcDbObjectId::kNull, short vertex = 0,
                const AcGePoint3d& ptInsert = AcGePoint3d::kOrigin, double angle = 0.0, const CString& text = L"",
                const CString& material = L"");
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRcThread>& record);
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  void subList() const override;
  void check() const;
  // Half the cross's side: a = b = 0.025 c s; nothing changes on an outline.
  void getFactors(double& f1, double& f2, double scaleFactor, const VLT_CViewObject* view) const override;
  void getFactorsOutl(double& f1, double& f2) const override;
  void getVectors(double f1, double f2, AcGeVector3d& dir, AcGeVector3d& perp) const override;
  void setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const override;
  int cDrawSymbol(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& dir, const AcGeVector3d& perp,
                  double f1) override;

 private:
  VLT_CBinaryChunk<unsigned char> m_ReservedByte;
};

class VLT_CRcNut : public VLT_CAdditions {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcNut);
  VLT_CRcNut(const AcDbObjectId& viewObjId = AcDbObjectId::kNull, short vertex = 0,
             const AcGePoint3d& ptInsert = AcGePoint3d::kOrigin, double angle = 0.0, const CString& text = L"",
             const CString& material = L"");
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRcNut>& record);
  Acad::ErrorStatus audit(AcDbAuditInfo* info) override;
  void subList() const override;
  void check() const;
  // a = b = 0.025 c s, the box 0.5 a long and 2 a wide; on an outline
  // a = 0.075 d a.
  void getFactors(double& f1, double& f2, double scaleFactor, const VLT_CViewObject* view) const override;
  void getFactorsOutl(double& f1, double& f2) const override;
  void getVectors(double f1, double f2, AcGeVector3d& dir, AcGeVector3d& perp) const override;
  void setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const override;
  int cDrawSymbol(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& dir, const AcGeVector3d& perp,
                  double f1) override;

 private:
  VLT_CBinaryChunk<unsigned char> m_ReservedByte;
};

// The bending mark: its roll factor (the mandrel diameter as a multiple of
// the bar diameter), drawn on every plain and stage view of the bar mark as
// the mandrel circle at the bend of the addition's vertex, a diameter with
// an arrowhead at each end, and the factor as text ("4ds"). No leader line.
// Its polyline holds two vertices at the origin, for its plane and normal.
class VLT_CRcBending : public VLT_CAdditions {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcBending);
  // The factor's "not set".
  static constexpr double kNoFactor = -3.4028234663852886e38;

  VLT_CRcBending(const AcDbObjectId& viewObjId = AcDbObjectId::kNull, short vertex = 0,
                 const AcGePoint3d& ptInsert = AcGePoint3d::kOrigin, double angle = 0.0, double factor = kNoFactor);
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CRcBending>& record);
  void subList() const override;
  void check() const;
  double getFactor() const { return m_Factor; }
  void setFactor(double factor) {
    assertWriteEnabled();
    m_Factor = factor;
  }

  void subViewportDraw(AcGiViewportDraw* draw) override;
  void commonDraw(AcGiCommonDraw* draw) override;
  // No size factors or vectors of its own: the symbol is drawn by
  // commonDraw.
  void getFactors(double&, double&, double, const VLT_CViewObject*) const override {}
  void getFactorsOutl(double&, double&) const override {}
  void getVectors(double, double, AcGeVector3d&, AcGeVector3d&) const override {}
  void setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const override;

  // The centre of the mandrel circle at the bend of the vertex on the view
  // (the addition's own when null), the bend vertex in `vertexPoint`. The
  // vertex is taken at most at the last but one of the view's polyline, for
  // this draw only. `drawable` (when given) tells whether the bend has a
  // mandrel: a vertex with legs on both sides, an angle and a factor above 0.
  AcGePoint3d getPtMiddle(AcGiCommonDraw* draw, AcGePoint3d& vertexPoint, const VLT_CViewObject* view,
                          bool* drawable = nullptr) const;
  // The same on the 3D bar of a bar-mark view, with the bend plane's normal.
  AcGePoint3d getPtMiddle3D(AcGiCommonDraw* draw, AcGePoint3d& vertexPoint, AcGeVector3d& normal,
                            const VLT_CRcBMView* view, bool* drawable = nullptr) const;
  // The circle, its diameter at 45 degrees to the current X axis and the
  // two arrowheads; 0.
  int cDrawBendingSym(AcGiCommonDraw* draw, const AcGePoint3d& centre, const AcGeVector3d& normal,
                      const VLT_CViewObject* view) const;
  // One arrowhead at a, opening towards b; 0.
  int cDrawArrow(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b, const AcGeVector3d& normal) const;
  // The factor's text; 1.
  int cDrawText(AcGiCommonDraw* draw, const AcGePoint3d& vertexPoint, const VLT_CViewObject* view);

 private:
  double m_Factor = kNoFactor;
  VLT_CBinaryChunk<unsigned char> m_ReservedByte;
};
