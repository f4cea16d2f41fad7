#pragma once
// What the label block asks of a placed mesh's field beyond its geometry
// and style: whether it draws for its polygonal-mesh dialog, the viewport's
// text-block correction, the block size it keeps for its mesh-position
// view, the arrows of that view and the stirrup field's drawing type and
// default grade. Answers the field cannot give yet are neutral: no dialog
// drawing, correction 1, no arrows, drawing type -1.
#include "db/dbapserv.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"
#include "vltrebar/meshfield.h"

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

}  // namespace vlt::rebar::meshes::block
