#pragma once
// The standard cross section of a road: a named drawing object that holds
// the section's shape as polylines of points, a table of named stress
// points, a few points and values the editor application keeps with it and
// the drawing's station display options (of the entry "0001"). The editor
// application keeps them under "DARADAVU" / "STCS" of the named objects.
#include "db/dbmain.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltroadway/protext.h"
#include "vltroadway/stcselem.h"

#include <map>
#include <vector>
#include "vltmodulekit/filers.h"

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CV164StCrSect : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CV164StCrSect);

  static constexpr Adesk::Int32 kCurrentVersion = 105;

  // Each polyline a sequence of points the object owns.
  using ElemVector = std::vector<VLT_CV164StCrSectElem*>;
  using PolylineVector = std::vector<ElemVector>;
  using StressPointMap = std::map<CString, AcGePoint2d>;

  VLT_CV164StCrSect();
  ~VLT_CV164StCrSect() override;
  VLT_CV164StCrSect(const VLT_CV164StCrSect&) = delete;
  VLT_CV164StCrSect& operator=(const VLT_CV164StCrSect&) = delete;

  static VLT_CV164StCrSect_PE_Impl* getProtExt() { return ms_pProtExt; }
  static void setProtExt(VLT_CV164StCrSect_PE_Impl* extension) { ms_pProtExt = extension; }

  CString getStcsName() const { return m_strName; }
  void setStcsName(CString name) { m_strName = name; }
  // Points put into a polyline become the object's.
  PolylineVector& getStcsElemVector() { return m_polylines; }
  const PolylineVector& getStcsElemVector() const { return m_polylines; }
  StressPointMap& getStressPointMap() { return m_stressPoints; }
  const StressPointMap& getStressPointMap() const { return m_stressPoints; }

  double getQuerDefLinks() const { return m_dQuerDefLinks; }
  void setQuerDefLinks(double value) { m_dQuerDefLinks = value; }
  double getQuerDefRechts() const { return m_dQuerDefRechts; }
  void setQuerDefRechts(double value) { m_dQuerDefRechts = value; }
  AcGePoint3d getPointInsert() const { return m_ptInsert; }
  void setPointInsert(const AcGePoint3d& point) { m_ptInsert = point; }
  AcGePoint3d getPointMaxForAnim() const { return m_ptMaxForAnim; }
  void setPointMaxForAnim(const AcGePoint3d& point) { m_ptMaxForAnim = point; }
  AcGePoint3d getPointMinForAnim() const { return m_ptMinForAnim; }
  void setPointMinForAnim(const AcGePoint3d& point) { m_ptMinForAnim = point; }
  AcGePoint3d getPointMaxWithStrPointForAnim() const { return m_ptMaxWithStrPoint; }
  void setPointMaxWithStrPointForAnim(const AcGePoint3d& point) { m_ptMaxWithStrPoint = point; }
  AcGePoint3d getPointMinWithStrPointForAnim() const { return m_ptMinWithStrPoint; }
  void setPointMinWithStrPointForAnim(const AcGePoint3d& point) { m_ptMinWithStrPoint = point; }

  // Stations shown as hectometre and metre.
  Adesk::Boolean getBoolHektoOption() const { return m_bHektoOption; }
  void setBoolHektoOption(Adesk::Boolean value);
  // 1: the metre part of station texts has leading zeros. Held in memory
  // only.
  int getiLeeding0() const { return m_iLeeding0; }
  void setilLeeding0(int value);

  int getNumberOfPolylines() const { return static_cast<int>(m_polylines.size()); }
  // i must be a valid polyline index.
  int getNumberOfPolylineVertices(int i) const { return static_cast<int>(m_polylines[i].size()); }
  unsigned getStCrSectVectorLength(unsigned i) const { return static_cast<unsigned>(m_polylines[i].size()); }
  // Both indices must be valid.
  VLT_CV164StCrSectElem* getStCrSectElemPointerByIndex(unsigned i, unsigned j) { return m_polylines[i][j]; }
  // Null when j is no element of polyline i (which must be valid).
  const VLT_CV164StCrSectElem* getStCrSectElemPointerByIndexC(int i, int j) const;
  // 1 and the first element whose complete or external name is `name`
  // (polylines in order, their elements in order); 0, element unchanged,
  // when none bears it.
  int getStCrSectElemPointerByName(const CString& name, VLT_CV164StCrSectElem*& element);

  void check() const {}

  VLT_KIT_FILERS;
  // The record, described once (src/stcs_filing.cpp).
  static void describe(vlt::kit::Record<VLT_CV164StCrSect>& r);

 private:
  struct PolylinesRecord;
  struct StressPointsRecord;
  void deleteElements();

  static VLT_CV164StCrSect_PE_Impl* ms_pProtExt;

  CString m_strName;
  PolylineVector m_polylines;
  StressPointMap m_stressPoints;
  double m_dQuerDefLinks = 0.0;
  double m_dQuerDefRechts = 0.0;
  AcGePoint3d m_ptInsert;
  AcGePoint3d m_ptMaxForAnim;
  AcGePoint3d m_ptMinForAnim;
  AcGePoint3d m_ptMaxWithStrPoint;
  AcGePoint3d m_ptMinWithStrPoint;
  char m_cReserved = 0;
  Adesk::Boolean m_bHektoOption = 0;
  int m_iLeeding0 = 0;
};
