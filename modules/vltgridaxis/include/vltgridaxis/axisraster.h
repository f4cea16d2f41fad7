#pragma once
// The axis raster: a grid of grid axes in two families, the "along" family
// (index 0) and the "cross" family (index 1). It is itself a grid axis: its
// own straight axis part places and orients the whole raster, its own axis
// settings serve the member axes (normal, text style, linetype, symbol kind
// for both families, its caption switches for the along family), and a
// second set of "cross" settings belongs to the cross family.
//
// The raster owns its member axes: they are not in any database, are filed
// inside the raster's record and drawn, transformed and deleted with it.
// Beside them it keeps for each family its spacing records, generation
// switches and lengths, which the editor application lays the axes out
// from; this module files them and answers their sums.
//
// A raster read from a drawing file keeps the rest of its record after its
// own axis part (its member axes and settings) as the bytes the file holds
// and reads them into its members when something first asks for them:
// every accessor, filer, listing, draw and edit settles it first, so each
// sees the values an eager read gives; reading the record again drops what
// was kept. The bytes are read once.
//
// Run-time class: registered under AcDbEntity, so the host's class tree
// shows a raster neither as a grid axis nor as a curve.
#include "vltgridaxis/axis.h"

#include <memory>
#include <vector>

// One spacing record: `nr` spacings of `dist` (a length, or an angle in
// radians for the rays of a radial raster).
struct VLT_CDistNr {
  Adesk::Int32 nr = 0;
  double dist = 0.0;
};

class VLT_CAxisRaster : public VLT_CAxis {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CAxisRaster);

  enum RasterType : Adesk::Int32 { kCartesian = 0, kRadial = 1 };
  // The corner of the raster at its start point (0 to 3).
  enum InsertCorner : Adesk::Int32 {};

  static constexpr Adesk::UInt16 kCurrentVersion = 102;
  static constexpr int kAlong = 0;
  static constexpr int kCross = 1;

  explicit VLT_CAxisRaster(const AcGePoint3d& start = AcGePoint3d(0.0, 0.0, 0.0),
                           const AcGePoint3d& end = AcGePoint3d(1.0, 0.0, 0.0));
  ~VLT_CAxisRaster() override;

  // ---- Data. Family and end indexes are 0 or 1; another one is reported
  // and the getter answers the value of index 0 (a setter changes nothing). ----
  RasterType rasterType() const {
    settle();
    return m_rasterType;
  }
  void setRasterType(RasterType type);
  InsertCorner insertCorner() const {
    settle();
    return m_insertCorner;
  }
  void setInsertCorner(int corner);
  double dTHmmCross() const {
    settle();
    return m_dTHmmCross;
  }
  Acad::ErrorStatus setDTHmmCross(double height);
  Adesk::UInt16 textColorIndexCross() const {
    settle();
    return m_textColorIndexCross;
  }
  Acad::ErrorStatus setTextColorIndexCross(Adesk::UInt16 color);
  Adesk::UInt16 axisColorIndexCross() const {
    settle();
    return m_axisColorIndexCross;
  }
  // The cross family's line colour, given to every cross axis.
  void setAxisColorIndexCross(Adesk::UInt16 color);
  // The raster's entity colour, given to every along axis.
  void setAxisColorIndexAlong(Adesk::UInt16 color);
  const CString& posNumberCross() const {
    settle();
    return m_strPosNumberCross;
  }
  void setPosNumberCross(const CString& label);
  int captionCross(int i) const;
  Acad::ErrorStatus setCaptionCross(int i, int on);
  int create(int family) const;
  void setCreate(int family, int on);
  double lapLength(int family, int end) const;
  Acad::ErrorStatus setLapLength(int family, int end, double length);
  double summaryLen(int family) const;
  void setSummaryLen(int family, double length);
  const std::vector<VLT_CDistNr>& axisArray(int family) const;
  std::vector<VLT_CDistNr>& axisArrayNc(int family);
  const VLT_CDistNr& distNr(int family, unsigned k) const;
  const std::vector<VLT_CAxis*>& vecAxis(int family) const;
  // The family's axes for the editor application to fill; the raster owns
  // what it puts there (with setAxisRaster(raster)).
  std::vector<VLT_CAxis*>& vecAxisNc(int family);
  void check() const {}
  // Reads what a drawing's record left kept, if anything (see above).
  void settle() const {
    if (m_kept) readKept();
  }
  // Whether the rest of the record is still kept unread (for tests).
  bool keepsRecord() const { return m_kept != nullptr; }

  // ---- Geometry and editing ----
  // The direction of the raster's own axis in [0, 2 pi).
  double angle() const;
  // Moves the whole raster so that its own axis starts at `point`.
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
  // Turns the whole raster about its start point.
  Acad::ErrorStatus setAngle(double angle);
  // Every matrix that does not keep lengths is refused (eNotApplicable)
  // before anything moves.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  double calcSummaryLength(int family) const;
  double getSummaryAngle(int flag) const;
  using VLT_CAxis::getClosestPointTo;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  Adesk::Boolean isPlanar() const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

  // ---- Display: the member axes alone ----
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subViewportDraw(AcGiViewportDraw* vd) override;
  void saveAs(AcGiWorldDraw* wd, AcDb::SaveType st) override;
  void commonDraw(AcGiCommonDraw* draw) override;
  void subList() const override;

  // ---- Filing ----
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
  static void describe(vlt::kit::Record<VLT_CAxisRaster>& record);

 private:
  struct Family;
  struct Kept;
  void* operator new[](std::size_t) noexcept { return nullptr; }
  void operator delete[](void*) noexcept {}

  double calcCartesianSumLength(int family) const;
  double calcRadialSumlength(int family) const;
  // The family's axes deleted and the list emptied.
  void releaseAxes(int family);
  // A new member axis of `family`, appended.
  VLT_CAxis* appendMember(int family);
  // Keeps the rest of a drawing file's record when it may (the own axis
  // part read, the filer at the raster's version); false: read it now.
  bool keepRest(AcDbDwgFiler& filer);
  // Reads what this raster kept, and what every other raster of its
  // drawing kept, in the order they were read.
  void readKept() const;
  void readOwnKept();
  // What was kept goes unread (the record is read again or the raster goes).
  void dropKept();
  // The members and settings the rest of a record gave `from`.
  void takeRest(VLT_CAxisRaster& from);

  std::vector<VLT_CAxis*> m_vecAxis[2];
  RasterType m_rasterType = kCartesian;
  InsertCorner m_insertCorner = static_cast<InsertCorner>(2);
  double m_dTHmmCross = 5.0;
  Adesk::UInt16 m_textColorIndexCross = 256;
  Adesk::UInt16 m_axisColorIndexCross = 256;
  Adesk::Int32 m_bCaptionCross[2] = {1, 0};
  Adesk::Int32 m_bCreate[2] = {1, 1};
  CString m_strPosNumberCross;
  double m_dLapLength[2][2] = {{1.0, 1.0}, {1.0, 1.0}};
  double m_dSummaryLen[2] = {0.0, 0.0};
  std::vector<VLT_CDistNr> m_vecAxisArray[2];
  // What an index outside the families hands out: an empty list, emptied
  // again at every such call and when the raster goes.
  std::vector<VLT_CAxis*> m_vecAxisScratch;
  std::vector<VLT_CDistNr> m_vecAxisArrayScratch;
  mutable std::unique_ptr<Kept> m_kept;
};
