#pragma once
// One belt (interconnect) of a carpet: a straight piece across the bars
// between two points of the carpet's plane. The realisation part of the
// module completes its record and drawing.
#include "ge/point2d.h"
#include "vltcarpet/subentity.h"

class VLT_CROLMAT_Interconnect : public VLT_CSubEntity {
 public:
  VLT_CROLMAT_Interconnect() = default;
  VLT_CROLMAT_Interconnect(const AcGePoint2d& a, const AcGePoint2d& b) : m_startPoint(a), m_endPoint(b) {}
  VLT_CROLMAT_Interconnect(const VLT_CROLMAT_Interconnect&) = default;
  VLT_CROLMAT_Interconnect& operator=(const VLT_CROLMAT_Interconnect&) = default;
  ~VLT_CROLMAT_Interconnect() override = default;

  double length() const { return m_startPoint.distanceTo(m_endPoint); }
  void getPoints(AcGePoint2d& a, AcGePoint2d& b) const {
    a = m_startPoint;
    b = m_endPoint;
  }

 private:
  AcGePoint2d m_startPoint;
  AcGePoint2d m_endPoint;
};
