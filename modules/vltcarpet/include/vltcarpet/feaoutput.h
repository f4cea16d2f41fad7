#pragma once
// The FE export sink: what a carpet hands to FE analysis (holes, regions of
// the basic and of additional layers, single bars), each in the carpet's
// plane. Concrete sinks write the exchange file, draw or keep the items.
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

#include <cstddef>
#include <vector>

class VLT_CROLMAT_FEA_Output {
 public:
  VLT_CROLMAT_FEA_Output(const CString& steelMaterial, const CString& concreteMaterial, bool upperLayer,
                         const AcGeVector2d& barDirection, const AcGeMatrix3d& transform)
      : m_strSteelMaterial(steelMaterial),
        m_strConcreteMaterial(concreteMaterial),
        m_bUpperLayer(upperLayer),
        m_barDirection(barDirection),
        m_matTransform(transform) {}
  virtual ~VLT_CROLMAT_FEA_Output() = default;

  // A hole of the area: its corners, one bulge per corner.
  virtual void addHole(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) = 0;
  // A region of the basic layer: diameter (mm), spacing (m), anchorage (m).
  virtual void addBoundary(double diameter, double spacing, double anchorage, const std::vector<AcGePoint2d>& points,
                           const std::vector<double>& bulges) = 0;
  // A region of an additional layer.
  virtual void addArea(double diameter, double spacing, double anchorage, const std::vector<AcGePoint2d>& points,
                       const std::vector<double>& bulges) = 0;
  // A bar no region covers: its ends, the width it stands for, a unit
  // vector across it.
  virtual void addSingleBar(double diameter, double width, double anchorage, const AcGePoint2d& start,
                            const AcGePoint2d& end, const AcGeVector2d& offset) = 0;

 protected:
  const CString& steelMaterial() const { return m_strSteelMaterial; }
  const CString& concreteMaterial() const { return m_strConcreteMaterial; }
  bool isUpperLayer() const { return m_bUpperLayer; }
  const AcGeVector2d& barDirection() const { return m_barDirection; }
  const AcGeMatrix3d& transform() const { return m_matTransform; }
  AcGePoint3d to3D(const AcGePoint2d& p) const { return m_matTransform * AcGePoint3d(p.x, p.y, 0.0); }
  AcGeVector3d to3D(const AcGeVector2d& v) const { return m_matTransform * AcGeVector3d(v.x, v.y, 0.0); }
  // The corners of a bar's strip: start + h, start - h, end - h, end + h,
  // h being half the width along `offset`.
  static std::vector<AcGePoint2d> stripCorners(const AcGePoint2d& start, const AcGePoint2d& end, double width,
                                               const AcGeVector2d& offset) {
    const AcGeVector2d h = offset * (width / 2.0);
    return {start + h, start - h, end - h, end + h};
  }
  // The bulge of the segment from point i; 0 where the caller gave fewer
  // bulges than points.
  static double bulgeAt(const std::vector<double>& bulges, std::size_t i) {
    return i < bulges.size() ? bulges[i] : 0.0;
  }

 private:
  CString m_strSteelMaterial;
  CString m_strConcreteMaterial;
  bool m_bUpperLayer = true;
  AcGeVector2d m_barDirection;
  AcGeMatrix3d m_matTransform;
};
