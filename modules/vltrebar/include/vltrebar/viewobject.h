#pragma once
// The polyline base of all reinforcement views (not registered with the
// host: each derived class names AcDbPolyline as its parent): its view
// type, insertion point, angle, scale correction, stage, style, 3D bar data
// and the additions attached to it.
#include "core/acarray.h"
#include "db/dbid.h"
#include "db/dbpl.h"
#include "db/dwgfiler.h"
#include "vlt_assert/status_check.h"
#include "ge/point3d.h"
#include "ge/polyline3d.h"
#include "vltbase/docdata.h"
#include "vltrebar/enums.h"
#include "vltrebar/viewobject2arx.h"

#include <map>

class AcDbExtents;
class AcGiCommonDraw;
class VLT_CAdditions;
class VLT_CBarMark;
class VLT_CRcBending;
class VLT_CRcStyle;

class VLT_CViewObject : public AcDbPolyline {
 public:
  // The kind of view; 3 and 13 are distribution-bar (VE) views.
  enum ViewType : int {
    kOrig_BM = 0, kFormwork_BM = 1, kCopy_BM = 2, kVE_BM = 3, kOrig_SL = 4, kOrig_SB = 8, kSpiral = 10,
    kUndefined = 11, kSoC_BM = 12, kVE_BMSoC = 13
  };

  VLT_CViewObject() = default;
  ~VLT_CViewObject() override = default;

  static VLT_CViewObject2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CViewObject2ARX* protExt) { ms_pProtExt = protExt; }

  ViewType getViewType() const { return m_ViewType; }
  void setViewType(ViewType type) { m_ViewType = type; }
  // View types 3 and 13.
  bool isVEBar() const { return m_ViewType == kVE_BM || m_ViewType == kVE_BMSoC; }

  // The view's bar-mark style; a view without a style id takes the view
  // extension's current style. Null when the id names no style.
  virtual const VLT_CRcStyle* getRcStyle() const;
  AcDbObjectId getRcStyleId() const { return m_RcStyleId; }
  // The view must be open for write.
  virtual void setRcStyleId(const AcDbObjectId& id);

  virtual double getScaleFactor() const { return m_ScaleFactor; }
  // The outline mode of the next drawing; the plain view draws no outline.
  virtual VLT_CNBEnums::ExtractDisplay isToDrawOutline(AcGiCommonDraw* draw, int flag) const;
  // The bar mark the view shows, or null.
  virtual const VLT_CBarMark* getBarMark() const { return nullptr; }
  // The stage of construction.
  virtual int getSoCId() const { return m_SoCId; }
  void setSoCId(int id) { m_SoCId = id; }

  // 3D bars: the bar's control points instead of the polyline's vertices.
  virtual int isA3DBar() const { return m_Is3DBar ? 1 : 0; }
  virtual const AcGePolyline3d& get3DBarData() const { return m_3DBar; }
  void set3DBarData(const AcGePolyline3d& bar) { m_3DBar = bar; m_Is3DBar = true; }

  // The scale correction of the drawn view (greater than 0).
  double getNmCorrect() const { return m_nmCorrection; }
  void setNmCorrect(double value) { m_nmCorrection = value; }
  double getAngle() const { return m_Angle; }
  double getAngle4Object() const { return m_Angle; }
  const AcGePoint3d& getPtInsert() const { return m_PtInsert; }
  // Null arguments leave their value unchanged.
  void initGeoVO(const AcGePoint3d* insert, const double* angle = nullptr, const double* scaleFactor = nullptr);

  // The additions attached to the view, by id.
  const AcArray<AcDbObjectId>& getAdditionIds() const { return m_AdditionIds; }
  void addAdditionId(const AcDbObjectId& id) { m_AdditionIds.append(id); }
  int getNrOfAdditions() const { return m_AdditionIds.length(); }
  // Addition i opened for read, null when it is missing.
  const VLT_CAdditions* getAddNr(int i) const;
  // The first bending-symbol addition, null when none.
  const VLT_CRcBending* getAdditionBendSym() const;

  // The control point of a 3D bar, else the vertex.
  Acad::ErrorStatus getPointAt(int i, AcGePoint3d& point) const;
  // Whether the view lies within the extents.
  bool isInExtents(const AcDbExtents& extents) const;

  // 1 when the block that owns the view is neither model nor paper space,
  // 0 when it is one of them; kept in the view (an owner whose name cannot
  // be found leaves the kept value).
  VLT_CNBEnums::KindOfBlock calcKindOfBlock() const;

  // Whether a layout export runs in the working drawing (views draw nothing
  // then).
  static bool getExportLayoutIsActive();
  static void setExportLayoutIsActive(bool active);

 protected:
  ViewType m_ViewType = kOrig_BM;
  AcDbObjectId m_RcStyleId;
  AcGePoint3d m_PtInsert;
  double m_Angle = 0.0;
  double m_nmCorrection = 1.0;
  double m_ScaleFactor = 1.0;
  int m_SoCId = -1;
  bool m_Is3DBar = false;
  AcGePolyline3d m_3DBar;
  AcArray<AcDbObjectId> m_AdditionIds;
  mutable VLT_CNBEnums::KindOfBlock m_KindOfBlock = VLT_CNBEnums::kNoBlock;

 private:
  static VLT_CViewObject2ARX* ms_pProtExt;
};

// The id per-viewport data of a draw context is kept under: the viewport a
// viewport draw draws in (else the current viewport) while the mesh
// parameters keep text blocks per viewport, else the null id.
AcDbObjectId vlt_vpDepDataKey(const AcGiCommonDraw* draw);

// Per-viewport data of a view: one record per viewport id. A lookup of an
// id it does not hold first inserts a copy of its first record (that of
// the smallest id), or a new record when it holds none. Filed as a count,
// then per record the viewport id (soft pointer) and the record (T's
// dwgOutFields(filer) / dwgInFields(filer, version) and the DXF pair).
template <class T>
class VLT_CVpDepData {
 public:
  T& get(const AcGiCommonDraw* draw) { return get(vlt_vpDepDataKey(draw)); }
  T& get(const AcDbObjectId& viewportId) {
    auto it = m_Data.find(viewportId);
    if (it != m_Data.end()) return it->second;
    const T seed = m_Data.empty() ? T() : m_Data.begin()->second;
    return m_Data.emplace(viewportId, seed).first->second;
  }
  const std::map<AcDbObjectId, T>& records() const { return m_Data; }
  std::map<AcDbObjectId, T>& records() { return m_Data; }
  std::size_t size() const { return m_Data.size(); }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const {
    VLT_ASSERT_STATUS(filer->writeInt32(static_cast<Adesk::Int32>(m_Data.size())));
    for (const auto& [id, record] : m_Data) {
      VLT_ASSERT_STATUS(filer->writeSoftPointerId(id));
      VLT_ASSERT_STATUS(record.dwgOutFields(filer));
    }
    return filer->filerStatus();
  }
  // A count beyond what the filer holds ends the read when the items run
  // out; records read replace those held.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long version) {
    m_Data.clear();
    Adesk::Int32 count = 0;
    VLT_ASSERT_STATUS(filer->readInt32(&count));
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      AcDbSoftPointerId id;
      VLT_ASSERT_STATUS(filer->readSoftPointerId(&id));
      T record;
      VLT_ASSERT_STATUS(record.dwgInFields(filer, version));
      if (filer->filerStatus() == Acad::eOk) m_Data[id] = record;
    }
    return filer->filerStatus();
  }

 private:
  std::map<AcDbObjectId, T> m_Data;
};
