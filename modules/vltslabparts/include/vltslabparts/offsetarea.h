#pragma once
// What holes and slabs share: an offset outline derived from the border at
// a distance given in metres (outwards for one sign, inwards for the
// other), kept with the object's entity properties and shown in a linetype
// of its own.
#include "vltslabparts/areaobject.h"

namespace vlt::slabparts {

class OffsetOutlineArea : public VLT_CAreaObject {
 public:
  ~OffsetOutlineArea() override;

  // The offset outline (no open-state check).
  const AcDbPolyline& getOffsetPoly() const { return m_offsetPoly; }

  // The border's properties (the area object's), then the offset outline's;
  // the outline always keeps its own linetype when it has one.
  void setPropertiesToSubobjects() override;
  Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLinetype(const ACHAR* name, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight, Adesk::Boolean doSubents = true) override;
  Acad::ErrorStatus setLayer(const ACHAR* layerName, Adesk::Boolean doSubents = true);
  Acad::ErrorStatus setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents = true);

 protected:
  OffsetOutlineArea() = default;
  explicit OffsetOutlineArea(const AcDbPolyline& polyline) : VLT_CAreaObject(polyline) {}

  // The border offset by `distance` metres (in drawing units of the
  // object's drawing): the first curve when it is a polyline, else null;
  // withoutOffset() when the host gives no curve. The caller's to delete.
  AcDbPolyline* offsetCurve(double distance) const;
  // What offsetCurve gives when the host gives no curve: null here.
  virtual AcDbPolyline* withoutOffset() const;
  // Rebuilds the offset outline at `distance` metres: a copy of the border
  // for no distance, else the offset whose width in x shows it on the side
  // the sign asks for (else the other sign's), else a copy of the border.
  void rebuildOffsetOutline(double distance);
  // The linetype of the offset outline applied to it (a valid id only).
  void applyOffsetLinetype();

  AcDbObjectId m_idOffsetLinetype;
  AcDbPolyline m_offsetPoly;

 private:
  template <class Setter>
  Acad::ErrorStatus alsoOnOutline(Acad::ErrorStatus es, Adesk::Boolean doSubents, Setter&& set);
};

}  // namespace vlt::slabparts
