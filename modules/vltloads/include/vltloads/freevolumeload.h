#pragma once
// VLT_CPLFreeVolumeLoad: the free load on a volume: a value at a reference
// point with an increment along an axis of the drawing's analysis system
// (or gravity), acting on the elements of a reference list. The module
// registers it and it answers the free-load interface; its own record and
// drawing are not built yet: its readers refuse the record, so drawings
// keep such loads as proxies and write them back unchanged.
#include "vltloads/freeload.h"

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

  ReferenceType getRefType() const { return static_cast<ReferenceType>(VLT_CFreeLoad::getRefType()); }
  void setRefType(ReferenceType type) { VLT_CFreeLoad::setRefType(type); }
  const AcGePoint3d& getReferencePoint() const { return m_ptReference; }
  double getLoadValueAtReferencePoint() const { return m_dLoadValueAtReferencePoint; }
  double getIncrementValue() const { return m_dIncrementValue; }
  IncrementDirection getIncrementDirection() const { return m_eIncrementDirection; }
  const std::vector<Adesk::Int32>& getRefList() const { return m_vecRefList; }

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

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* clsid) const override;

 private:
  AcGePoint3d m_ptReference;
  double m_dLoadValueAtReferencePoint = 0.0;
  double m_dIncrementValue = 0.0;
  IncrementDirection m_eIncrementDirection = kGravity;
  std::vector<Adesk::Int32> m_vecRefList;
  VLT_CBinaryChunk<Adesk::UInt8> m_reserve;
};
