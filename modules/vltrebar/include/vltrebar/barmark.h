#pragma once
// The bar mark.
#include "db/dbmain.h"
#include "vltrebar/barmark2arx.h"
#include "vltrebar/meshbarbase.h"
#include "vltrebar/minimalrecord.h"
#include "vltrebar/rcbase.h"

class AcDbDatabase;
class VLT_CRcBMView;

class VLT_CBarMark : public VLT_CRcBase, public VLT_CMeshBarBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CBarMark);
  VLT_CBarMark() = default;
  ~VLT_CBarMark() override;

  VLT_REBAR_DECLARE_FILERS();

  static VLT_CBarMark2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CBarMark2ARX* protExt) { ms_pProtExt = protExt; }

  // Whether faded-out bar marks were met while the drawing (the working one
  // when null) was read.
  static bool getFadedOutObjtsExist(const AcDbDatabase* db = nullptr);
  static void setFadedOutObjtsExist(bool value, AcDbDatabase* db = nullptr);

  // The primary view: of the views in the order of their ids, the first of
  // view type 0 or 3; null when there is none.
  const VLT_CRcBMView* getBMOrig() const;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  static VLT_CBarMark2ARX* ms_pProtExt;
};
