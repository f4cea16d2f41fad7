// The segmented curve entity's record in DWG and in DXF.
#include "curveentity/dxfform.h"
#include "filing/loadfiling.h"
#include "segments/statuscheck.h"
#include "vltloads/segmentedcurveentity.h"
#include "vltmodulekit/guard.h"

namespace vlt {

using vlt::loads::kNewerRecord;

Acad::ErrorStatus SegmentedCurveEntity::writeCurveRecord(AcDbDwgFiler& filer) const {
  VLT_SEG_CHECK(vlt::seg::dwgOutSegmentedCurve(filer, curve_));
  VLT_SEG_CHECK(filer.writeBool(usePlane_));
  AcGePoint3d origin;
  AcGeVector3d axis1, axis2;
  plane_.getCoordSystem(origin, axis1, axis2);
  VLT_SEG_CHECK(filer.writePoint3d(origin));
  VLT_SEG_CHECK(filer.writeVector3d(axis1));
  VLT_SEG_CHECK(filer.writeVector3d(axis2));
  VLT_SEG_CHECK(vlt_dwgOutBinaryChunk(reserved_, &filer));
  VLT_SEG_CHECK(filer.writeInt32(kMagic));
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurveEntity::readCurveRecord(AcDbDwgFiler& filer) {
  if (const Acad::ErrorStatus es = vlt::seg::dwgInSegmentedCurve(filer, curve_); es != Acad::eOk) return es;
  bool flag = false;
  AcGePoint3d origin;
  AcGeVector3d axis1, axis2;
  VLT_SEG_READ(filer, readBool(&flag));
  VLT_SEG_READ(filer, readPoint3d(&origin));
  VLT_SEG_READ(filer, readVector3d(&axis1));
  VLT_SEG_READ(filer, readVector3d(&axis2));
  usePlane_ = flag;
  plane_.set(origin, axis1, axis2);
  VLT_SEG_CHECK(vlt_dwgInBinaryChunk(reserved_, &filer));
  Adesk::Int32 magicNo = 0;
  VLT_SEG_READ(filer, readInt32(&magicNo));
  if (magicNo != kMagic) {
    VLT_ASSERT(magicNo == kMagic)(magicNo)(kMagic);
    return kNewerRecord;
  }
  return Acad::eOk;
}

Acad::ErrorStatus SegmentedCurveEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertReadEnabled();
    VLT_SEG_CHECK(filer->writeInt32(kVersion));
    VLT_SEG_CHECK(AcDbEntity::dwgOutFields(filer));
    return writeCurveRecord(*filer);
  });
}

Acad::ErrorStatus SegmentedCurveEntity::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    VLT_ASSERT(filer);
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertWriteEnabled();
    Adesk::Int32 version = 0;
    VLT_SEG_READ(*filer, readInt32(&version));
    if (version > kVersion) return kNewerRecord;
    vlt::loads::warnOnVersion(version, kVersion);
    if (const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    return readCurveRecord(*filer);
  });
}

Acad::ErrorStatus SegmentedCurveEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertReadEnabled();
    if (const Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
    return vlt::loads::writeDxfForm(*filer, L"SegmentedCurveEntity", kVersion,
                                    [&](AcDbDwgFiler& f) { return writeCurveRecord(f); });
  });
}

Acad::ErrorStatus SegmentedCurveEntity::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&]() -> Acad::ErrorStatus {
    if (filer == nullptr) return Acad::eNullFilerPointer;
    assertWriteEnabled();
    if (const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
    return vlt::loads::readDxfForm(
        *filer, L"SegmentedCurveEntity", kVersion, [&](AcDbDwgFiler& f, Adesk::Int32) { return readCurveRecord(f); },
        [&] { becomeEmpty(); });
  });
}

}  // namespace vlt
