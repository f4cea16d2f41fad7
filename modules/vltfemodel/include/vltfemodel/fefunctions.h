#pragma once
// The free functions the FE classes and the editor application share:
// classification of objects, a node's point, number and fixation by id,
// the connected-element lists of nodes, the module's texts and the texts
// of the direction modes; beside them the per-drawing shade mode.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "ge/point3d.h"
#include "mfc/cstring.h"

class AcDbDatabase;
class AcRxObject;

namespace VLT_FE {

// How the direction of a spring or constraint axis is chosen.
enum NormalMode : int {
  kAutomatic = 0,
  kGlobalX = 1,
  kGlobalY = 2,
  kGlobalZ = 3,
  kManual = 4,
  kGravity = 5,
};

// The object is a node, beam, quad, truss, cable, boundary, spring or
// kinematic constraint (or of a class derived from one); false for null.
bool isFEElement(const AcRxObject* object);
// A node, beam, quad, truss, cable or boundary load.
bool isFELoad(const AcRxObject* object);
bool isFE(const AcRxObject* object);

// The node's point (erased nodes too): 0; 21 when the id names no node
// (the point at the origin); 2 after a caught exception.
Acad::ErrorStatus getNodePoint(const AcDbObjectId& nodeId, AcGePoint3d& point);
// The number and the fixation code of a node that is not erased; 0 when
// there is none.
Adesk::UInt32 getNodeNumber(const AcDbObjectId& nodeId);
Adesk::Int32 getNodeFix(const AcDbObjectId& nodeId);

// Adds the element to the node's connected set (the node opened for
// write, also erased or on a locked layer): 0; 21 when the id names no
// node; 2 after a caught exception.
Acad::ErrorStatus addConnectedElementToNode(const AcDbObjectId& nodeId, const AcDbObjectId& elemId);
// Takes it out; an auto-generated node left without elements is erased.
Acad::ErrorStatus removeConnectedElementFromNode(const AcDbObjectId& nodeId, const AcDbObjectId& elemId);

// Text `id` of the module's string table; `fallback` when it has none.
CString vlt_plfeDbx_str(unsigned id, const CString& fallback);
// The text of a mode; the empty text for any other value (reported).
CString getStringForNormalMode(int mode);
// The mode of a text (as the texts stood when first asked); kManual for a
// text that is none of them.
NormalMode getNormalModeForString(const CString& text);

}  // namespace VLT_FE

namespace vlt {

// The shade mode of a drawing (the working one unless given; 0 or 1, 0 on
// first use), and the working drawing's toggle, which answers the new value.
int getShadeMode(AcDbDatabase* db = nullptr);
int toggleShadeMode();

}  // namespace vlt
