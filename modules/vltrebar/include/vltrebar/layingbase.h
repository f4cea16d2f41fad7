#pragma once
// The base of laying views (not registered with the host): the bar mark
// they lay out (their parent), their child views, diameter and laying
// type. How many bars a laying holds and which bar views it shows is the
// laying code's, answered through the module's interim services.
#include "core/acarray.h"
#include "db/dbid.h"
#include "vltrebar/enums.h"
#include "vltrebar/viewobject.h"

#include <set>
#include <vector>

class AcDbExtents;

class VLT_CLayingBase : public VLT_CViewObject {
 public:
  VLT_CLayingBase() = default;
  ~VLT_CLayingBase() override = default;

  // The laying's parent bar mark.
  void setParentIdDBX(const AcDbObjectId& id) { m_ParentId = id; }
  const AcDbObjectId& getParentId() const { return m_ParentId; }
  AcArray<AcDbObjectId>& getChildIdsNc() { return m_ChildIds; }
  const AcArray<AcDbObjectId>& getChildIds() const { return m_ChildIds; }
  int getNrOfChildren() const { return m_ChildIds.length(); }
  // Millimetres.
  double getDiameter() const { return m_Diameter; }
  void setDiameter(double diameter) { m_Diameter = diameter; }
  virtual VLT_CRcEnums::LayingType getLayingType() const { return m_LayingType; }
  void setLayingType(VLT_CRcEnums::LayingType type) { m_LayingType = type; }

  // The number of bars of the laying.
  virtual double getRealNumberOfBars(int first, int second, const CString& label, int flag) const;
  // The plain multiplicity.
  double getRealMulti(int, int) const { return m_RealMulti; }
  void setRealMulti(double value) { m_RealMulti = value; }
  // Adds the laying's bar views to `views`.
  void getAllBV1SB(std::set<const VLT_CViewObject*>& views) const;
  // Appends the bar views that lie within the extents.
  void barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const;
  // Reports the failed invariants of the laying.
  void check() const;

 protected:
  AcDbObjectId m_ParentId;
  AcArray<AcDbObjectId> m_ChildIds;
  double m_Diameter = 0.0;
  double m_RealMulti = 1.0;
  VLT_CRcEnums::LayingType m_LayingType = VLT_CRcEnums::kLT_BV1;
};
