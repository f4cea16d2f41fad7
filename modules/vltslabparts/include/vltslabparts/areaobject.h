#pragma once
// The area component: the base of slabs, holes and the carpet module's
// reinforcement area object. A curve entity around a closed border (see
// bordercurve.h) with a visibility list of client names. Its record, and
// the filing convention of every class of the module: the base part, a
// 32-bit version, the fields, in the binary record a 32-bit end marker;
// newer records give 301, DXF records without their subclass marker 52.
#include "vltslabparts/bordercurve.h"
#include "vltmodulekit/filers.h"

class AcGiViewportDraw;

class VLT_CAreaObject : public vlt::slabparts::BorderCurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CAreaObject);

  static constexpr Adesk::Int32 mc_VERSION = 3;
  static constexpr Adesk::Int32 ms_rEvezOdade = -564015991;  // 0xDE61CC89

  VLT_CAreaObject();
  explicit VLT_CAreaObject(const AcDbPolyline& polyline);
  ~VLT_CAreaObject() override;

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CAreaObject>& record);

 protected:
  // A new area object of the caller's class from the polyline (the
  // caller's to delete): projections and splits keep the class.
  virtual VLT_CAreaObject* makeNewObj(const AcDbPolyline& polyline) const;

  using BorderCurve::getObjects;
  // The border through the viewport geometry.
  void subViewportDraw(AcGiViewportDraw* draw) override;

 private:
  AcDbCurve* newOfOwnClass(const AcDbPolyline& polyline) const override { return makeNewObj(polyline); }
  bool closesSplitPieces() const override { return true; }
};
