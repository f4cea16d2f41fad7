#pragma once
// The drawing's keeper of its reinforcement parameters: the entry
// "VLT_RCPARAMETERS" of the dictionary "VLT_RCPARAMDICT". It has no data of
// its own; its records are those of the parameters of the drawing it
// belongs to (or, for a copy read before it joins a drawing, of the
// drawing it joins, else of a set of its own).
#include "db/dbmain.h"

#include <memory>

class VLT_CRcParam;
namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CDictRcParam : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CDictRcParam);
  VLT_CDictRcParam();
  ~VLT_CDictRcParam() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 // The parameters the object's records file: those of its drawing, or
  // its own for a copy in none.
  const VLT_CRcParam* parameters() const { return writeSource(); }

  static void describe(vlt::kit::Record<VLT_CDictRcParam>& record);

 private:
  struct Parameters;

  // The parameters the records write (the filers read into those of the
  // same drawing).
  const VLT_CRcParam* writeSource() const;

  std::unique_ptr<VLT_CRcParam> m_scratch;
};
