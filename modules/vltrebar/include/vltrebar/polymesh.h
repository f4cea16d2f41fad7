#pragma once
// What a polygonal mesh field keeps beside its outline: the holes cut out
// of its area (closed polylines owned here, never in a drawing), whether
// the parts of its sheets outside the outline or inside a hole are drawn,
// the smallest sheet piece and the raster of piece sizes. Filed inside the
// field's record with the field's version.
#include "core/acad_status.h"
#include "ge/point2d.h"
#include "vltbase/binarychunk.h"

#include <memory>
#include <vector>

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbPolyline;

namespace VLT_CNBEnums {
// The raster of allowed piece sizes (the editor application decides what
// each allows).
enum MinSizeRaster : int { kAnySize = 0, kOnlyQuarter = 1, kLOnlyThird = 2, kLOnlyHalf = 3 };
}  // namespace VLT_CNBEnums

namespace vlt::kit {
template <class T>
class Fields;
}

class VLT_CPolyMesh {
 public:
  VLT_CPolyMesh();
  VLT_CPolyMesh(const VLT_CPolyMesh&) = delete;
  VLT_CPolyMesh& operator=(const VLT_CPolyMesh&) = delete;
  virtual ~VLT_CPolyMesh();

  const AcDbPolyline& getaHole(int i) const { return *m_vecOfHoles[static_cast<std::size_t>(i)]; }
  unsigned getNrOfHoles() const { return static_cast<unsigned>(m_vecOfHoles.size()); }
  const AcGePoint2d& getMinimalSize() const { return m_MinimalSize; }
  VLT_CNBEnums::MinSizeRaster getMinSizeRaster() const { return m_MinSizeRaster; }
  int getDrawExcess() const { return m_DrawExcess; }

  // For the editor application. A hole added is owned here; it must not be
  // in a drawing.
  void addHole(std::unique_ptr<AcDbPolyline> hole);
  void removeHole(int i);
  void clearHoles();
  void setDrawExcess(int value) { m_DrawExcess = value; }
  void setMinimalSize(const AcGePoint2d& size) { m_MinimalSize = size; }
  void setMinSizeRaster(VLT_CNBEnums::MinSizeRaster raster) { m_MinSizeRaster = raster; }

  void check() const;

  // Holes are filed by the polyline's own filers; an id-translation filer
  // files no holes (DWG). DXF below owner version 900 has the holes after
  // the flag, from 900 after the end marker, each as an embedded object.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, int ownerVersion);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, int ownerVersion);
  // The record, filed with the owner's version (src/meshes/polymesh.cpp).
  static void describe(vlt::kit::Fields<VLT_CPolyMesh>& f);

 private:
  Adesk::Int32 m_DrawExcess = 1;
  std::vector<std::shared_ptr<AcDbPolyline>> m_vecOfHoles;
  AcGePoint2d m_MinimalSize{-1.0, -1.0};
  VLT_CNBEnums::MinSizeRaster m_MinSizeRaster = VLT_CNBEnums::kAnySize;
  VLT_CBinaryChunk<char> m_Reserved;
};
