#pragma once
// The laying view of a set of bars.
#include "vltrebar/layingbase.h"
#include "vltrebar/minimalrecord.h"

#include "ge/vector3d.h"

class VLT_CRcSoBView : public VLT_CLayingBase {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRcSoBView);
  VLT_CRcSoBView() = default;
  ~VLT_CRcSoBView() override = default;

  VLT_REBAR_DECLARE_FILERS();

  // The set list is the parent; the bar mark is the set list's.
  const VLT_CRcSLView* getRcSLView() const override;
  VLT_CRcSLView* getRcSLViewNc() override;
  const VLT_CSpiralData* getSpiralData() const override;
  const VLT_CBarMark* getBarMark() const override;
  // The base line of the laying is drawn.
  int getDrawBaseLine() const { return m_DrawBaseLine; }
  void setDrawBaseLine(int value) { m_DrawBaseLine = value; }
  // The bars of a pointer laying counted with those of detail frames.
  int getNrOfChildren4CPRM(const AcDbObjectIdArray* ids) const;
  // Child view i (single bar or extract) opened for read, or null.
  const VLT_CViewObject* getChildNrView(int i) const;
  // Arrow vector i of the laying.
  AcGeVector3d getVecArrowNr(int i) const;
  // The tangent angles at the laying's start and end.
  double startAngle() const;
  double endAngle() const;
  // 1 when the text block follows the part length.
  int getPartLengthType() const;

  // Each setter asserts write access; a null length leaves the length.
  void initGeoSoB(const double* length);
  double getLength() const { return m_Length; }
  void setMaxDistOfBars(double distance);
  double getMaxDistOfBars() const { return m_MaxDistOfBars; }
  void setTBConnection(VLT_CRcEnums::TBConnection connection);
  VLT_CRcEnums::TBConnection getTBConnection() const { return m_TBConnection; }
  // The bars shown of each of the four kinds (0 to 3); 0 outside.
  int getNrBarsDispl(int i) const { return i >= 0 && i < 4 ? m_NrBarsDispl[i] : 0; }
  void setNrBarsDispl(int i, int count) {
    if (i >= 0 && i < 4) m_NrBarsDispl[i] = count;
  }

 protected:
  Acad::ErrorStatus subGetClassID(GUID* pClsid) const override;

 private:
  double m_Length = 0.0;
  double m_MaxDistOfBars = 0.0;
  VLT_CRcEnums::TBConnection m_TBConnection = VLT_CRcEnums::kFront;
  int m_NrBarsDispl[4] = {0, 0, 0, 0};

 public:
  int m_DrawBaseLine = 1;
};
