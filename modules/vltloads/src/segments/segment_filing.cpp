// The segment records: the interface's header (its version, the kind's
// version and class id), the kind's points and its end marker.
#include "filing/loadfiling.h"
#include "segments/statuscheck.h"
#include "vltgeometry/arcmidpoint.h"
#include "vltloads/segments.h"

#include "acad/utilities.h"

namespace vlt::seg {
namespace {

using vlt::loads::kNewerRecord;

// Writes the header; a failed write is reported and the record goes on.
void writeHeader(AcDbDwgFiler& filer, Adesk::Int32 kindVersion, const std::wstring& classId) {
  VLT_ASSERT_STATUS(filer.writeInt32(ISegment::kVersion));
  VLT_ASSERT_STATUS(filer.writeInt32(kindVersion));
  VLT_ASSERT_STATUS(filer.writeString(classId.c_str()));
}

// Reads a version that may be at most 1; a newer one is 301.
Acad::ErrorStatus readVersion(AcDbDwgFiler& filer, Adesk::Int32& version) {
  VLT_SEG_READ(filer, readInt32(&version));
  if (version > 1) return kNewerRecord;
  vlt::loads::warnOnVersion(version, 1);
  return Acad::eOk;
}

// The header of a segment of `classId`, its points when the kind's version
// holds them, and its end marker.
template <class Points>
Acad::ErrorStatus readSegment(AcDbDwgFiler& filer, const std::wstring& classId, Adesk::Int32 magic,
                              const Points& readPoints) {
  Adesk::Int32 header = 0, kind = 0;
  if (const Acad::ErrorStatus es = readVersion(filer, header); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = readVersion(filer, kind); es != Acad::eOk) return es;
  ACHAR* stored = nullptr;
  filer.readString(&stored);
  if (stored != nullptr) {
    const std::wstring t = stored;
    acutDelString(stored);
    if (t != classId) {
      VLT_LOADS_REPORT("this->isA() == vlt::string(t)").addValue(classId, "isA").addValue(t, "t").debug(
          "class name mismatch");
      return kNewerRecord;
    }
  }
  if (kind > 0) {
    if (const Acad::ErrorStatus es = readPoints(); es != Acad::eOk) return es;
  }
  Adesk::Int32 magicno = 0;
  VLT_SEG_READ(filer, readInt32(&magicno));
  if (magicno != magic) {
    VLT_LOADS_REPORT("magicno == DerivedType::kMagic").addValue(magicno, "magicno").addValue(magic, "kMagic");
    return kNewerRecord;
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus SegmentedCurve::ISegment::dwgIn(AcDbDwgFiler& filer) {
  const Acad::ErrorStatus es = onDwgIn(filer);
  VLT_ASSERT_STATUS(es);
  return es;
}

Acad::ErrorStatus SegmentedCurve::ISegment::dwgOut(AcDbDwgFiler& filer) const {
  const Acad::ErrorStatus es = onDwgOut(filer);
  VLT_ASSERT_STATUS(es);
  return es;
}

Acad::ErrorStatus LineSegment::onDwgOut(AcDbDwgFiler& filer) const {
  writeHeader(filer, kVersion, getClassId());
  VLT_SEG_CHECK(filer.writePoint3d(start_));
  VLT_SEG_CHECK(filer.writePoint3d(end_));
  VLT_ASSERT_STATUS(filer.writeInt32(kMagic));
  return filer.filerStatus();
}

Acad::ErrorStatus LineSegment::onDwgIn(AcDbDwgFiler& filer) {
  return readSegment(filer, getClassId(), kMagic, [&]() -> Acad::ErrorStatus {
    AcGePoint3d start, end;
    VLT_SEG_READ(filer, readPoint3d(&start));
    VLT_SEG_READ(filer, readPoint3d(&end));
    start_ = start;
    end_ = end;
    return Acad::eOk;
  });
}

Acad::ErrorStatus ArcSegment::onDwgOut(AcDbDwgFiler& filer) const {
  writeHeader(filer, kVersion, getClassId());
  VLT_SEG_CHECK(filer.writePoint3d(arc_.center()));
  VLT_SEG_CHECK(filer.writePoint3d(arc_.startPoint()));
  VLT_SEG_CHECK(filer.writePoint3d(arc_.endPoint()));
  VLT_ASSERT_STATUS(filer.writeInt32(kMagic));
  return filer.filerStatus();
}

Acad::ErrorStatus ArcSegment::onDwgIn(AcDbDwgFiler& filer) {
  return readSegment(filer, getClassId(), kMagic, [&]() -> Acad::ErrorStatus {
    AcGePoint3d center, start, end;
    VLT_SEG_READ(filer, readPoint3d(&center));
    VLT_SEG_READ(filer, readPoint3d(&start));
    VLT_SEG_READ(filer, readPoint3d(&end));
    // Start and end on one line through the centre give no minor arc.
    if (!fromCenterAndTwoPoints(center, start, end)) return kNewerRecord;
    return Acad::eOk;
  });
}

}  // namespace vlt::seg
