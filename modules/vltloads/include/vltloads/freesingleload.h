#pragma once
// VLT_CFreeSingleLoad: the free point load, one value at one point. Its
// position moves with grips and transformations only while the load is
// free. It draws nothing.
#include "vltloads/freeload.h"
#include "vltmodulekit/filers.h"

class VLT_CFreeSingleLoad : public VLT_CFreeLoad {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CFreeSingleLoad);

  static constexpr Adesk::Int32 kCurrentVersion = 3;

  VLT_CFreeSingleLoad();
  ~VLT_CFreeSingleLoad() override;

  double getLoadValue() const { return m_LoadPnt.m_dLoadValue; }
  AcGePoint3d getLoadPnt() const { return m_LoadPnt.m_ptPosition; }
  // Position and value, without the write check.
  void setLoadPnt(const VLT_CLoadPnt& point) { m_LoadPnt = point; }
  using VLT_CFreeLoad::setColor;
  void setColor(int colourIndex);

  void check() const override;
  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;
  void info() const override {}
  int getIsUdl() const override { return 1; }
  std::vector<VLT_CLoadPnt> getLoadPntVec() const override { return {m_LoadPnt}; }
  void setIsUdl(int) override {}
  // Takes the first point; an empty list changes nothing.
  void setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) override;
  CString getLayerNamePrefix() const override { return L"E"; }
  LoadNature getLoadNature() const override { return kSingleLoad; }
  virtual int veltExplodeEnabled() const { return 0; }

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CFreeSingleLoad>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  // Retired drawing helpers: report and draw nothing.
  AcGeVector3d calcDirVec(double value) const;
  void worldDraw4Loads(AcGiWorldDraw* draw, const AcGeVector3d& direction, int kind) const;
  void worldDraw4Moments(AcGiWorldDraw* draw, const AcGeVector3d& direction, int kind) const;
  // Brings the values and the reference type of a record older than
  // version 3 to the current meaning.
  void convertOlder(int version);

  VLT_CBinaryChunk<Adesk::UInt8> m_reserve;
  VLT_CLoadPnt m_LoadPnt;
};
