/*
 * Maps points, vectors, normals and 2D sizes between world and database coordinates, using a
 * matrix and a separate scale factor. prepare() has to run first, because the other methods only
 * read the two matrices and two factors it stores.
 */
#include "vltdocument/system.h"

#include <cmath>

namespace vlt {
namespace {

constexpr double kZeroEntry = 2.220446049250313e-10;

}  // namespace

void Converter::prepare(const AcGeMatrix3d& wcs2adb, double wcs2adbScale) {
  m_wcs2adb = wcs2adb;
  m_adb2wcs = wcs2adb.inverse();
  // Inverting can leave rounding residue where a zero belongs; clearing it keeps large coordinates
  // from picking up small offsets.
  for (auto& row : m_adb2wcs.entry)
    for (double& value : row)
      if (std::fabs(value) < kZeroEntry) value = 0.0;
  m_wcs2adbScale = wcs2adbScale;
  // The scale must not be zero: 0.001 gives 1000 here.
  m_adb2wcsScale = 1.0 / wcs2adbScale;
}

AcGePoint3d Converter::toAdb(const AcGePoint3d& p) const { return (m_wcs2adb * p) * m_wcs2adbScale; }

AcGePoint3d Converter::fromAdb(const AcGePoint3d& p) const { return (m_adb2wcs * p) * m_adb2wcsScale; }

AcGeVector3d Converter::toAdb(const AcGeVector3d& v) const {
  AcGeVector3d out = v;
  return out.transformBy(m_wcs2adb) * m_wcs2adbScale;
}

AcGeVector3d Converter::fromAdb(const AcGeVector3d& v) const {
  AcGeVector3d out = v;
  return out.transformBy(m_adb2wcs) * m_adb2wcsScale;
}

AcGeVector3d Converter::normalToAdb(const AcGeVector3d& n) const {
  AcGeVector3d out = n;
  // No scale factor is applied, as normal() would cancel it.
  return out.transformBy(m_wcs2adb).normal();
}

AcGeVector3d Converter::normalFromAdb(const AcGeVector3d& n) const {
  AcGeVector3d out = n;
  return out.transformBy(m_adb2wcs).normal();
}

AcGeVector2d Converter::scaleToAdb(const AcGeVector2d& v) const {
  return AcGeVector2d(m_wcs2adbScale * v.x, m_wcs2adbScale * v.y);
}

AcGeVector2d Converter::scaleFromAdb(const AcGeVector2d& v) const {
  return AcGeVector2d(m_adb2wcsScale * v.x, m_adb2wcsScale * v.y);
}

}  // namespace vlt
