#pragma once
// VLT_CPLFreeVolumeLoad: the free load on a volume: a value at a reference
// point with an increment along an axis of the drawing's analysis system
// (or gravity), acting on the elements of a reference list. It draws a cone
// from the reference point along the increment direction with an arrow
// head; the reference point is its only grip.
#include "vltloads/freeload.h"
#include "vltmodulekit/filers.h"

namespace vlt {
class System;
}

class VLT_CPLFreeVolumeLoad : public VLT_CFreeLoad {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFreeVolumeLoad);

  static constexpr Adesk::Int32 kFILER_VERSION_NUMBER = 2;
  static constexpr Adesk::Int32 rEvezOdade = 40087356;
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLFREEVOLUMELOAD";

  // Along gravity (0), the system's +x, -x, +y, -y, +z, -z (1 to 6); any
  // other value: world +Z.
  enum IncrementDirection : Adesk::Int32 {
    kGravity = 0,
    kPlusX = 1,
    kMinusX = 2,
    kPlusY = 3,
    kMinusY = 4,
    kPlusZ = 5,
    kMinusZ = 6,
  };
  // The values the editor application stores; the module gives them none.
  enum ReferenceType : Adesk::Int32 {};

  VLT_CPLFreeVolumeLoad();
  ~VLT_CPLFreeVolumeLoad() override;

  // Getters make the read check; setters do nothing during undo or redo and
  // make the write check otherwise.
  ReferenceType getRefType() const { return static_cast<ReferenceType>(VLT_CFreeLoad::getRefType()); }
  void setRefType(ReferenceType type) { VLT_CFreeLoad::setRefType(type); }
  AcGePoint3d getReferencePoint() const;
  void setReferencePoint(const AcGePoint3d& point);
  double getLoadValueAtReferencePoint() const;
  void setLoadValueAtReferencePoint(double value);
  double getIncrementValue() const;
  void setIncrementValue(double value);
  IncrementDirection getIncrementDirection() const;
  // Stored as given (no range check).
  void setIncrementDirection(IncrementDirection direction);
  std::vector<Adesk::Int32> getRefList() const;
  void setRefList(const std::vector<Adesk::Int32>& list);
  // The unit vector of the increment direction in drawing coordinates (world
  // +Z without an analysis system).
  AcGeVector3d getIncrementDirectionVector() const;

  void check() const override;
  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;
  void info() const override {}
  int getIsUdl() const override { return 0; }
  // The reference point with the value there.
  std::vector<VLT_CLoadPnt> getLoadPntVec() const override;
  void setIsUdl(int) override {}
  // Takes the first point; an empty list changes nothing.
  void setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) override;
  CString getLayerNamePrefix() const override { return L"V"; }
  LoadNature getLoadNature() const override { return kVolumeLoad; }
  virtual int veltExplodeEnabled() const { return 0; }
  // Empties the reference list.
  virtual void reset();

  Acad::ErrorStatus audit(AcDbAuditInfo*) override { return Acad::eOk; }
  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CPLFreeVolumeLoad>& r);

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& points,
                                      AcDbIntArray& geomIds) const override;
  // Moves the reference point only (the direction is an axis code).
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& modes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double viewUnitSize, const int gripSize,
                                     const AcGeVector3d& viewDir, const int bitflags) const override;
  // Exactly one index (of any value) moves the reference point; any other
  // number answers status 2.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  // The far point of the symbol: the symbol's length (10 analysis units, or
  // 10 drawing units without a system) along the increment direction.
  AcGePoint3d getTargetPoint() const;
  AcGePoint3d m_ptReference;
  double m_dLoadValueAtReferencePoint = 0.0;
  double m_dIncrementValue = 0.0;
  IncrementDirection m_eIncrementDirection = kGravity;
  std::vector<Adesk::Int32> m_vecRefList;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserve;
};
