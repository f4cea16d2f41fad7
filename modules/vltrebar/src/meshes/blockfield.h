#pragma once
// What the drawing of placed meshes and their label block asks of the
// mesh field beyond its geometry and style: whether it draws for its
// polygonal-mesh dialog, frames and excess parts, the viewport's text-block
// correction, the block size it keeps for its mesh-position view, the
// arrows and count of that view, the labels shown, the stirrup field's
// drawing type and default grade. Answers the field cannot give yet are
// neutral: no dialog drawing, frames drawn, excess parts drawn with the
// outline, correction 1, no arrows, every label shown, drawing type -1.
#include "db/dbapserv.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "meshes/fieldwrite.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshstyle.h"

#include <set>

namespace vlt::rebar::meshes::block {

inline int draw4PolymeshDlg(const VLT_CAcMeshField&) { return 0; }
inline double tbCorrection(const VLT_CAcMeshField&) { return 1.0; }
// Keeps the frame's half extents of the block in the field.
inline void storeBlockSize(const VLT_CAcMeshField&, const AcGePoint2d&) {}
inline int mposArrowCount(const VLT_CAcMeshField&) { return 0; }
inline AcGePoint3d mposEndPoint(const VLT_CAcMeshField& field, int) { return field.getPtInsert(); }
inline int hasMPOSMeshline(const VLT_CAcMeshField&) { return 0; }
inline int drawingType(const VLT_CAcMeshField&) { return -1; }
// The split stirrup field's own length and width; false while it has none.
inline bool stirrupSplitSizes(const VLT_CAcMeshField&, double&, double&) { return false; }
// The grade meshes have unless their type names another: none known yet.
inline CString defaultGrade(AcDbDatabase*) { return CString(); }

inline int drawFrame(const VLT_CAcMeshField&) { return 1; }
inline int excessSeparately(const VLT_CAcMeshField&) { return 0; }
// The field's own drawing of excess parts: the points as a polyline.
inline void drawExcessParts(const VLT_CAcMeshField&, AcGiCommonDraw* draw, int segments, const AcGePoint3d* points,
                            int) {
  draw->rawGeometry()->polyline(static_cast<Adesk::UInt32>(segments + 1), points);
}
// The labels the field shows alone; empty: all.
inline const std::set<CString>& visibleLabels() {
  static const std::set<CString> all;
  return all;
}
// The line between both sides of a side view; false while the field
// cannot give its corner points.
inline bool bothSidesLine(const VLT_CAcMeshField&, AcGePoint3d[2]) { return false; }
// The direction of the field's length side: its first sheet's.
inline AcGeVector3d lengthDirection(const VLT_CAcMeshField& field) {
  if (field.rowCount() == 0 || field[0].getSize() == 0) return AcGeVector3d::kYAxis;
  const VLT_CMeshPlaced& first = field[0][0];
  return first.getCornerPt(VLT_CNBEnums::kCorner1) - first.getCornerPt(VLT_CNBEnums::kCorner0);
}
inline double mposCount(const VLT_CAcMeshField& field) { return field.getNrMPOS(); }
// A standard mesh shown in the field's drawing is recorded in its catalogue.
inline void addUsedStdMesh(const VLT_CAcMeshField& field, const CString& type) {
  if (VLT_CMeshParam* params = VLT_CMeshParam::instanceNc(field.database())) params->getAllLimaNc().addUsedStdMesh(type);
}

// A lap-label position out of range becomes 10 % in the style, when the
// style may be written now.
inline void repairLapPosition(const VLT_CMeshStyle& style, int entry) {
  VLT_CStyleText text = style.getMSText(entry);
  text.m_Width = 10.0;
  whileFieldWritable(&style, [&] { const_cast<VLT_CMeshStyle&>(style).setMSText(entry, text); });
}

}  // namespace vlt::rebar::meshes::block
