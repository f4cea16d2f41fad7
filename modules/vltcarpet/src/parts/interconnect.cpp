// The belt: mirroring, drawing, extents and its record.
#include "vltcarpet/interconnect.h"

#include "classes/recordsteps.h"
#include "db/dbextents.h"
#include "ge/matrix3d.h"
#include "gi/gidraw.h"
#include "vltcarpet/carpetdefinition.h"
#include "vltmodulekit/filing.h"

// Mirrors the belt at the line x = 0 of its own coordinates; a second call restores it.
void VLT_CROLMAT_Interconnect::mirrorXDirections() {
  m_startPoint.x = -m_startPoint.x;
  m_endPoint.x = -m_endPoint.x;
}

bool VLT_CROLMAT_Interconnect::worldDraw(AcGiViewportDraw* draw, bool, double,
                                         const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) {
  const bool dragging = draw->isDragging();
  // Without an owner there is no carpet definition to ask, so the belt is drawn unshifted. The
  // offset affects the drawing alone; the stored points stay as they are.
  const AcGeVector2d offset = isOwned() ? carpetDefinition().visualBarOffsetVector() : AcGeVector2d();
  const AcGePoint3d line[2] = {rewritePoint(m_startPoint + offset), rewritePoint(m_endPoint + offset)};
  // The polyline call must stand first: with the operands swapped, && would skip the drawing
  // whenever nothing is being dragged. The result is true only for a successful call during a
  // drag.
  return draw->geometry().polyline(2, line) && dragging;
}

void VLT_CROLMAT_Interconnect::getGeomExtents(AcDbExtents& extents, const AcGeMatrix3d& matrix,
                                              const VLT_CROLMAT_PaperSpaceDefinition::Def&, double) const {
  extents.addPoint(rewritePoint(m_startPoint).transformBy(matrix));
  extents.addPoint(rewritePoint(m_endPoint).transformBy(matrix));
}

// Names the belt's two stored points for its record; both share one text form.
void VLT_CROLMAT_Interconnect::describe(vlt::kit::Fields<VLT_CROLMAT_Interconnect>& f) {
  using T = VLT_CROLMAT_Interconnect;
  const auto text = [](const AcGePoint2d& p) { return vlt::kit::listingTextOf(p); };
  f.custom(L"start", vlt::carpet::geometryValue<T, AcGePoint2d>(&T::m_startPoint, text));
  f.custom(L"end", vlt::carpet::geometryValue<T, AcGePoint2d>(&T::m_endPoint, text));
}

Acad::ErrorStatus VLT_CROLMAT_Interconnect::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}
Acad::ErrorStatus VLT_CROLMAT_Interconnect::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}
// DXF items are read by position, so their order must stay the one in which they were written.
Acad::ErrorStatus VLT_CROLMAT_Interconnect::dxfInFields(AcDbDxfFiler* filer, int version) {
  return vlt::kit::readPartDxf(*this, *filer, version, vlt::kit::DxfForm::ByPosition);
}
Acad::ErrorStatus VLT_CROLMAT_Interconnect::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}
