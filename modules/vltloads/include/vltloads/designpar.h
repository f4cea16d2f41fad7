#pragma once
// VLT_CObjDesignPar: one record of design parameters of a group (a group
// number, three switches and twenty-six values) that the editor
// applications fill and interpret; the module files it.
#include "core/adesk.h"
#include "db/dbmain.h"

namespace vlt::kit {
template <class T>
class Record;
}  // namespace vlt::kit
#include "vltbase/binarychunk.h"

struct VLT_DESIGN_PAR {
  Adesk::Int32 bOption1 = 0, bOption2 = 0, bOption3 = 0;
  double dValue1 = 0, dValue2 = 0, dValue3 = 0, dValue4 = 0, dValue5 = 0, dValue6 = 0, dValue7 = 0,
         dValue8 = 0, dValue9 = 0, dValue10 = 0;
  double dValue11 = 0, dValue12 = 0, dValue13 = 0, dValue14 = 0;
  double dValue15 = 0, dValue16 = 0, dValue17 = 0, dValue18 = 0, dValue19 = 0, dValue20 = 0, dValue21 = 0,
         dValue22 = 0, dValue23 = 0, dValue24 = 0, dValue25 = 0, dValue26 = 0;
};

class VLT_CObjDesignPar : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CObjDesignPar);

  static const Adesk::Int16 m_Version;

  VLT_CObjDesignPar() = default;
  // The group number keeps its low 16 bits.
  VLT_CObjDesignPar(long group, const VLT_DESIGN_PAR& record);
  ~VLT_CObjDesignPar() override = default;

  void getDesignPar(VLT_DESIGN_PAR& out) const;
  void setDesignPar(const VLT_DESIGN_PAR& in);
  Adesk::Int16 getGnr() const { return m_sGnr; }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // The record after the host object's groups: 100 marker, 70 version,
  // 70 group, 90 per switch, 40 per value, 310 chunk. A DXF object without
  // it reads as the constructor leaves it.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  static void describe(vlt::kit::Record<VLT_CObjDesignPar>& r);

  // The record's switches and values in record order.
  static Adesk::Int32 VLT_DESIGN_PAR::* const kSwitches[3];
  static double VLT_DESIGN_PAR::* const kValues[26];

 protected:
  Acad::ErrorStatus subOpen(AcDb::OpenMode mode) override { return AcDbObject::subOpen(mode); }
  Acad::ErrorStatus subClose() override { return AcDbObject::subClose(); }

 private:
  Adesk::Int16 m_sGnr = 0;
  VLT_DESIGN_PAR m_designPar;
  VLT_CBinaryChunk<Adesk::UInt8> m_chunk;
};
