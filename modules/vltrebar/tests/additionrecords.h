#pragma once
// An addition that files the part every addition files alone, and that
// part as a drawing of a version holds it, in both formats, for the
// readers' tests.
#include "additions/additions_record.h"
#include "vltmodulekit/olderdxfformat.h"
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/additions.h"
#include "vltrebar/barhelpers.h"

namespace vlt::rebar::testing {

// An addition that files its base part alone.
class TestAddition : public VLT_CAdditions {
 public:
  using VLT_CAdditions::VLT_CAdditions;
  void getFactors(double& a, double& b, double, const VLT_CViewObject*) const override { a = b = 1.0; }
  void getFactorsOutl(double& a, double& b) const override { a = b = 1.0; }
  void getVectors(double, double, AcGeVector3d& dir, AcGeVector3d& perp) const override {
    dir = AcGeVector3d::kXAxis;
    perp = AcGeVector3d::kYAxis;
  }
  void setAdditionLine(AcGiCommonDraw*, const VLT_CViewObject*) const override {}
  static void describe(vlt::kit::Record<TestAddition>& r) { describeBase(r, L"VLT_CRcCoupling"); }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
    if (vlt::kit::objectOnlyInOlderDxf(*this, *filer, AcDb::kDHL_1012)) return Acad::eOk;
    return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
    return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbPolyline::dxfInFields(filer); });
  }
  void setShowLine(int value) { m_ShowLine = value; }
  void setAngle(double angle) { m_Angle = angle; }
  void setVertex(short vertex) { m_Vertex = vertex; }
};

// The base part of an addition's binary record as a drawing of `version`
// holds it (no show-line flag before 103).
inline void writeBasePart(vlt::host::BinaryDwgFiler& filer, const VLT_CAdditions& addition, Adesk::Int32 version) {
  addition.AcDbPolyline::dwgOutFields(&filer);
  filer.writeInt32(version);
  filer.writeSoftPointerId(AcDbObjectId::kNull);
  filer.writeInt16(2);
  filer.writePoint3d(AcGePoint3d(1, 2, 0));
  filer.writeDouble(0.5);
  filer.writeString(L"");
  filer.writeString(L"");
  if (version >= 103) filer.writeBoolean(Adesk::kFalse);
  double pair[2] = {1.0, 1.0};
  ads_binary scale{16, reinterpret_cast<char*>(pair)};
  filer.writeBChunk(scale);
  filer.writeInt32(VLT_CAdditions::kEndMarker);
}

// The same in DXF under the class's subclass marker.
inline void writeBasePart(vlt::host::MemoryDxfFiler& filer, const VLT_CAdditions& addition, const wchar_t* subclass,
                   Adesk::Int32 version) {
  addition.AcDbPolyline::dxfOutFields(&filer);
  filer.writeString(100, subclass);
  filer.writeInt32(90, version);
  filer.writeObjectId(330, AcDbObjectId::kNull);
  filer.writeInt16(70, 2);
  filer.writePoint3d(10, AcGePoint3d(1, 2, 0));
  filer.writeDouble(50, 0.5);
  filer.writeString(1, L"");
  filer.writeString(1, L"");
  if (version >= 103) filer.writeInt32(90, 0);
  double pair[2] = {1.0, 1.0};
  ads_binary scale{16, reinterpret_cast<char*>(pair)};
  filer.writeBChunk(310, scale);
  filer.writeInt32(90, VLT_CAdditions::kEndMarker);
}

}  // namespace vlt::rebar::testing
