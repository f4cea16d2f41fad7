#pragma once
// VLT_CPLFELoad: the base of the loads on FE nodes and elements, an entity
// with the drawing side of the element loads. Abstract: it cannot be
// created by the host and never stands in a file under its own name.
#include "db/dbentity.h"
#include "vltgeometry/colour.h"
#include "vltgeometry/entity.h"
#include "vltloads/loadrepresentation.h"

class AcGiWorldDraw;
namespace vlt {
class UseSystem;
}

// The editor application's extension of the FE loads, one for every load
// class; of its operations the classes call the class-identifier queries
// here, one per load class (the others come with the loads' drawing).
class VLT_CPLFELoadARX {
 public:
  virtual ~VLT_CPLFELoadARX() = default;
  virtual Acad::ErrorStatus getNodeLoadClassID(GUID* clsid) const = 0;
  virtual Acad::ErrorStatus getBeamLoadClassID(GUID* clsid) const = 0;
  virtual Acad::ErrorStatus getTrussLoadClassID(GUID* clsid) const = 0;
  virtual Acad::ErrorStatus getCableLoadClassID(GUID* clsid) const = 0;
  virtual Acad::ErrorStatus getQuadLoadClassID(GUID* clsid) const = 0;
};

class VLT_CPLFELoad : public VLT_CEntity<AcDbEntity>, public VLT_CLoadRepresentation {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CPLFELoad);

  ~VLT_CPLFELoad() override;

  ACHAR* layer() const override { return AcDbEntity::layer(); }
  void acdb_assertReadEnabled() const override { assertReadEnabled(); }
  void acdb_assertWriteEnabled() override { assertWriteEnabled(); }

  // The colour the load is drawn in.
  virtual vlt::ColourRGBA get_vis_color(vlt::UseSystem& system) const = 0;
  // The class's extension (null until the editor application sets one).
  virtual VLT_CPLFELoadARX* getProtocolExtension() const = 0;
  // Nothing here.
  virtual void drawBoundaryLoad(AcGiWorldDraw* draw) const;

 protected:
  VLT_CPLFELoad();
  // Not built yet: the world axes at the origin.
  void getLocalElementCS(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) const override;
};
