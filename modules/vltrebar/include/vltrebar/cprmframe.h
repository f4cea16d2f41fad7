#pragma once
// Detail frames and their layings.
#include "db/dbpl.h"
#include "vltbase/docdata.h"
#include "vltrebar/cprmframe2arx.h"
#include "vltrebar/minimalrecord.h"

#include <set>

class VLT_CCPRMFrame : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CCPRMFrame);
  VLT_CCPRMFrame() = default;
  ~VLT_CCPRMFrame() override;

  VLT_REBAR_DECLARE_FILERS();

  static VLT_CCPRMFrame2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CCPRMFrame2ARX* protExt) { ms_pProtExt = protExt; }

  // Every detail frame of a drawing.
  static VLT_CDocData<std::set<VLT_CCPRMFrame*>> ms_AllCPRMFramesMDI;

  // The sum of the lengths of the frame's layings, each rounded to 2
  // decimals.
  double getLengthOfAllLayings() const;

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  static VLT_CCPRMFrame2ARX* ms_pProtExt;
};

// The detail frame of the working drawing whose outline holds the point,
// null when none.
VLT_CCPRMFrame* getCPRMFrame4Pt(const AcGePoint3d& point);

class VLT_CCPRMLaying : public AcDbPolyline {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CCPRMLaying);
  VLT_CCPRMLaying() = default;
  ~VLT_CCPRMLaying() override = default;

  VLT_REBAR_DECLARE_FILERS();

  static VLT_CCPRMLaying2ARX* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CCPRMLaying2ARX* protExt) { ms_pProtExt = protExt; }

  double getLayingWidth() const { return m_LayingWidth; }
  void setLayingWidth(double width) { m_LayingWidth = width; }

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  double m_LayingWidth = 0.0;
  static VLT_CCPRMLaying2ARX* ms_pProtExt;
};
