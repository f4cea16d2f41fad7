#pragma once
// The editor hook table: 29 exported function pointers, null until an editor
// application assigns them (and set back to null before it unloads). Callers
// test a pointer before each call. Inside the module only the erase of free
// loads calls g_unlinkLoadFromStElem and g_linkLoadToStElem (both must be
// set); the segment extension of the tendon curves reads g_scaleAdbToDwg.
// The pointers lie in one contiguous block of the module's data, in this
// order, one pointer each. "St": the structural model; "Kn": nodes.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/arrays.h"
#include "ge/point3d.h"

#include <map>
#include <set>
#include <string>

class AcDbCurve;
class AcDbEntity;
class VLT_CFreeAreaLoad;
class VLT_CFreeLineLoad;

extern "C" {
extern int (*g_getStPointNb)(AcDbEntity*);
extern int (*g_getStLineNb)(AcDbEntity*);
extern int (*g_getStAreaNb)(AcDbEntity*);
extern int (*g_getStElemNb)(AcDbEntity*);
extern AcGePoint3d (*g_getStPointCo)(AcDbEntity*);
extern Acad::ErrorStatus (*g_linkLoadToStElem)(const AcDbObjectId& element, const AcDbObjectId& load);
extern Acad::ErrorStatus (*g_unlinkLoadFromStElem)(const AcDbObjectId& element, const AcDbObjectId& load);
extern AcDbObjectId (*g_getStPointIdFromNo)(long);
extern AcDbObjectId (*g_getStLineIdFromNo)(long);
extern AcDbObjectId (*g_getStAreaIdFromNo)(long);
extern Acad::ErrorStatus (*g_getAllStAreaNumbers)(std::set<long>&);
extern Acad::ErrorStatus (*g_getAllStAreaNumbersAndNames)(std::map<long, std::wstring>&);
extern Acad::ErrorStatus (*g_getAllStPointNumbers)(std::set<long>&);
extern Acad::ErrorStatus (*g_createStLineLoad)(AcDbObjectId, VLT_CFreeLineLoad*&);
extern Acad::ErrorStatus (*g_createStAreaLoad)(AcDbObjectId, VLT_CFreeAreaLoad*&);
extern AcDbEntity* (*g_getStLineCurve)(AcDbObjectId);
extern Acad::ErrorStatus (*g_updateStLineLoadGeometry)(AcDbObjectId, VLT_CFreeLineLoad&);
extern Acad::ErrorStatus (*g_updateStAreaLoadGeometry)(AcDbObjectId, VLT_CFreeAreaLoad&);
extern void (*g_plfe_showCoordinateSystems)(const AcDbObjectIdArray&, bool);
extern void (*g_plfe_showCoordinateSystemsForSet)(const std::set<AcDbObjectId>&, bool);
extern bool (*g_plfe_errorMark)(const AcDbEntity&, Adesk::UInt16);
extern bool (*g_plum_errorMark)(const AcDbEntity&, Adesk::UInt16);
extern unsigned (*g_plum_getMaxKn)();
extern unsigned (*g_plum_getCountKn)();
extern unsigned (*g_getAllStructuralLineCurvePointers)(std::set<AcDbCurve*>&, bool);
extern unsigned (*g_getAllStructuralPointPositions)(AcGePoint3dArray&, bool, bool);
extern double (*g_scaleAdbToDwg)(double);
extern double (*g_scaleDwgToAdb)(double);
extern void (*g_resolveEdgeMidNodeCache)();
}
