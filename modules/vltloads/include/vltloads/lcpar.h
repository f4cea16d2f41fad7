#pragma once
// VLT_CLcPar: the parameters of one load case (number, title, combination
// coefficients, direction and partial factors), filed in DWG and DXF. The
// editor applications create, keep and read the objects.
#include "core/adesk.h"
#include "db/dbmain.h"
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit

struct LC {
  Adesk::Int32 iNb = 0;
  double dCoeff = 0.0;
  double dPsi0 = 0.0;
  double dPsi1 = 0.0;
  double dPsi2 = 0.0;
  double dXFac = 0.0;
  double dYFac = 0.0;
  double dZFac = 0.0;
  double dFavourFac = 0.0;
  double dUnfavourFac = 0.0;
  // Terminated; the filers carry at most 32 characters.
  wchar_t wszTitle[38] = {};
  Adesk::Int16 sCode = 0;
  Adesk::Int32 bFlag = 0;
  double dPsi12 = 0.0;
  Adesk::Int32 iCode = 0;
  Adesk::Int32 iCode2 = 0;
};
// The record as getData and setData take it (the same layout).
struct LF : LC {};

class VLT_CLcPar : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CLcPar);

  static constexpr Adesk::Int32 kCurrentVersion = 4;
  static constexpr Adesk::Int32 kEndMarker = 0x01CADCBC;
  // The longest title a record carries, and what a longer one keeps.
  static constexpr int kMaxTitle = 32;
  static constexpr int kCutTitle = 31;

  VLT_CLcPar() = default;
  explicit VLT_CLcPar(const LC& record) : m_lcPar(record) {}
  VLT_CLcPar(const VLT_CLcPar& other) : AcDbObject(), m_lcPar(other.m_lcPar) {}
  VLT_CLcPar& operator=(const VLT_CLcPar& other) {
    m_lcPar = other.m_lcPar;
    return *this;
  }
  ~VLT_CLcPar() override = default;

  void getData(LF& out) const;
  void setData(const LF& in);
  // Reports every value outside its range; changes nothing.
  void check() const;
  // Sets the title (at most 32 characters are kept, see the readers).
  static void setTitle(LC& record, const wchar_t* title);

  VLT_KIT_FILERS;
  static void describe(vlt::kit::Record<VLT_CLcPar>& r);

 protected:
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override { return AcDbObject::subOpen(mode); }
  Acad::ErrorStatus subClose() override { return AcDbObject::subClose(); }

 private:
  LC m_lcPar;
};
