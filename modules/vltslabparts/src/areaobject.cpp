// The area object: construction, new objects of its class, drawing.
#include "vltslabparts/areaobject.h"

#include "gi/gi.h"
#include "vltmodulekit/guard.h"

// Makes the plain outline component known to the host and lets it produce further objects of its
// class.
ACRX_DXF_DEFINE_MEMBERS(VLT_CAreaObject, AcDbCurve, 31, 7, 0, L"VLT_AREA_OBJECT", L"VLT_SLAB_ELEMENTS_DBX")

VLT_CAreaObject::VLT_CAreaObject() = default;

VLT_CAreaObject::VLT_CAreaObject(const AcDbPolyline& polyline) : BorderCurve(polyline) {}

VLT_CAreaObject::~VLT_CAreaObject() = default;

VLT_CAreaObject* VLT_CAreaObject::makeNewObj(const AcDbPolyline& polyline) const {
  return new VLT_CAreaObject(polyline);
}

// The host calls this only after a world draw that returned false; BorderCurve's returns true.
void VLT_CAreaObject::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] { draw->geometry().draw(&m_border); });
}
