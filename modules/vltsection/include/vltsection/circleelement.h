#pragma once
// What the section circle and the circular reinforcement share: a
// single-segment curve wrapping one host circle, with the analysis-database
// record of the element (a blob) and its construction stages of birth and
// death. The circle record `addBlob` builds from the circle and a kind text,
// the centre and radius of the wrapped circle, the shaded display and the
// fields of the record (`describeFrame`, circleelement_record.h).
#include "mfc/cstring.h"
#include "vltadbaccess/blob.h"
#include "vltgeometry/geomcurve.h"

class AcDbCircle;
class AcGiWorldDraw;

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::ck {

class SectionCircleElement : public vlt::geom::VLT_GeomCurve {
 public:
  // The word that ends the records.
  static constexpr Adesk::Int32 kTestValue = 123456789;
  // The size of the circle record `addBlob` builds.
  static constexpr std::uint32_t kCircleRecordSize = 36;

  ~SectionCircleElement() override;
  SectionCircleElement(const SectionCircleElement&) = delete;
  SectionCircleElement& operator=(const SectionCircleElement&) = delete;

  // A copy of the record (read check).
  vlt::Blob getBlob() const;
  // Copies the bytes (write check); the record itself passed changes nothing.
  void setBlob(const vlt::Blob& record);
  // The record becomes the circle record of the wrapped circle: 102, 1,
  // 1 for the kind "KreisQuerschnitt" (else 0), 0, the centre's x and y
  // negated and the radius (negated unless of that kind) as floats, 0, 0.
  // Without a circle the record stays, with a report.
  void addBlob(const CString& kind);
  // The wrapped circle's centre and radius (read check); the origin and 0,
  // with a report, without one.
  AcGePoint3d center() const;
  double radius() const;
  int getConstructionStageBirth() const;
  void setConstructionStageBirth(const int& stage);
  int getConstructionStageDeath() const;
  void setConstructionStageDeath(const int& stage);
  void check() const {}

 protected:
  // No curve.
  SectionCircleElement();
  // Wraps a new circle, takes the stages and a copy of the record.
  SectionCircleElement(const vlt::Blob& record, const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                       int birth, int death);

  // The wrapped circle; null, reported, without one.
  const AcDbCircle* circle() const;
  // The outline, in hide, shade and render regenerations the region of the
  // circle with the material of that name (the circle when no region can be
  // made); false.
  Adesk::Boolean drawCircle(AcGiWorldDraw* wd, const wchar_t* shadedMaterial);

  // The fields both file after the curve's record: the record (its size,
  // then its bytes), the stages of birth and death; then the compared test
  // value. Defined in circleelement_record.h.
  template <class T>
  static void describeFrame(vlt::kit::Record<T>& record);

  vlt::Blob m_ckBlob;
  Adesk::Int32 m_nConstructionStageBirth = 0;
  Adesk::Int32 m_nConstructionStageDeath = 0;
};

}  // namespace vlt::ck
