#pragma once
// VLT_CPLQuadLoad: the load on a quad element, with four load values (the
// first follows the start value and sets all four). The editor application
// draws it.
#include "vltfemodel/classmembers.h"
#include "vltfemodel/feload.h"

#include <array>

class VLT_CPLQuadLoad : public VLT_CPLFELoad {
  ACRX_DECLARE_MEMBERS(VLT_CPLQuadLoad);
  VLT_FE_LOAD_MEMBERS(VLT_CPLQuadLoad)
  static constexpr const wchar_t* kDXFNAME = L"VLT_CPLQUADLOAD";
  static constexpr Adesk::UInt16 kCurrentVersion = 3;
  static void describe(vlt::kit::Record<VLT_CPLQuadLoad>& r);

  // Read checks.
  double loadValue1() const;
  double loadValue2() const;
  double loadValue3() const;
  double loadValue4() const;
  // Each store does nothing during undo or redo; the first sets all four.
  Acad::ErrorStatus setLoadValue1(double value);
  Acad::ErrorStatus setLoadValue2(double value);
  Acad::ErrorStatus setLoadValue3(double value);
  Acad::ErrorStatus setLoadValue4(double value);
  // A point load whatever distribution is stored.
  vlt::elem::LoadDistribution getLtDistribution() const override;
  // The FE load's properties, and the four values of another quad load.
  void copyPropertiesFrom(const VLT_CPLLoadBase* other) override;

 private:
  struct FeLoadRecord;
  // The older layouts' readers: versions 0 and 1, and 2 (with the load case).
  static Acad::ErrorStatus readOlderDwg(VLT_CPLQuadLoad& q, AcDbDwgFiler& f, int version);
  static Acad::ErrorStatus readVersion2Dwg(VLT_CPLQuadLoad& q, AcDbDwgFiler& f, int version);
  static void readOlderValues(VLT_CPLQuadLoad& q, AcDbDwgFiler& f);
  static Acad::ErrorStatus readOlderTail(VLT_CPLQuadLoad& q, AcDbDwgFiler& f);
  double value(int i) const;
  Acad::ErrorStatus setValue(int i, double value);

  std::array<double, 4> m_values{10.0, 10.0, 10.0, 10.0};
  VLT_CBinaryChunk<Adesk::UInt8> m_reserved;
};
