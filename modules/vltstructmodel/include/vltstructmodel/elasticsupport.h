#pragma once
// VLT_CElasticSupport: the values of one elastic support of a structural
// point in one direction (ten values and four integers the editor
// application fills). A value filed inside the point's binary record, read
// with the point's stored version:
//
//   Double value 1 to 9, Int32 integer 1 (from 103), Int32 integer 2,
//   Int32 integer 3, Double value 10, Int32 integer 4 (from 123).
//
// Records before 123 held 999.0 in values 6 and 7 where later ones hold 0.
// Its own DXF filers file nothing (the point files its fields in its DXF
// record after the listed groups).
#include "core/acad_status.h"
#include "core/adesk.h"

#include <array>

class AcDbDwgFiler;
class AcDbDxfFiler;

namespace vlt::kit {
template <class T>
class Fields;
}  // namespace vlt::kit

class VLT_CElasticSupport {
 public:
  enum ESUPPDIR : Adesk::Int32 { kX = 0, kY = 1, kZ = 2, kConstraint = 3 };

  explicit VLT_CElasticSupport(ESUPPDIR direction = kX) : m_direction(direction) {}
  VLT_CElasticSupport(const VLT_CElasticSupport&) = default;
  VLT_CElasticSupport& operator=(const VLT_CElasticSupport&) = default;
  virtual ~VLT_CElasticSupport() = default;

  // `version`: the owning point's stored format version.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int version);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // File nothing; the filer's status.
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int, int);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer, int, int) const;
  // Prints nothing.
  virtual void InfoList(int) const {}

  ESUPPDIR getDirection() const { return m_direction; }
  // Values 1 to 10 (index 0 to 9).
  double getValue(int index) const { return m_values.at(static_cast<std::size_t>(index)); }
  void setValue(int index, double v) { m_values.at(static_cast<std::size_t>(index)) = v; }
  // Integers 1 to 4 (index 0 to 3).
  Adesk::Int32 getInt(int index) const { return m_ints.at(static_cast<std::size_t>(index)); }
  void setInt(int index, Adesk::Int32 v) { m_ints.at(static_cast<std::size_t>(index)) = v; }

  bool operator==(const VLT_CElasticSupport&) const = default;

  static void describe(vlt::kit::Fields<VLT_CElasticSupport>& f);

 private:
  ESUPPDIR m_direction;
  std::array<double, 10> m_values{};
  std::array<Adesk::Int32, 4> m_ints{0, 0, 0, 1};
};
