#pragma once
// The table of a staggered or variable bar mark.
#include "db/dbentity.h"
#include "vltrebar/minimalrecord.h"

class VLT_CRcBMStVar : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcBMStVar);
  VLT_CRcBMStVar() = default;
  ~VLT_CRcBMStVar() override = default;

  VLT_REBAR_DECLARE_FILERS();

  // The mean length of the table's bars (metres), rounded with the step
  // when one is given.
  double calcMidLen(const double* step) const;
  // The add numbers of the table's rows.
  long getAllAddNumber() const;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;
};
