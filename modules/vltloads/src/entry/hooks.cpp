// The editor hook table: the 29 pointers in one contiguous block of the
// module's data, in the table's order. The block is a section of its own and
// this source is compiled without reordering of top-level definitions
// (CMakeLists.txt), so the order below is the order in memory.
#include "vltloads/hooks.h"

// clang's AddressSanitizer pads each global with a guard zone, which would
// part the pointers; GCC's leaves globals of a section of their own alone.
#if defined(__clang__)
#define VLT_LOADS_HOOK_UNPADDED __attribute__((no_sanitize("address")))
#else
#define VLT_LOADS_HOOK_UNPADDED
#endif
#define VLT_LOADS_HOOK \
  __attribute__((section(".data.vltloads_hooks"), used, aligned(sizeof(void*)))) VLT_LOADS_HOOK_UNPADDED

extern "C" {
VLT_LOADS_HOOK int (*g_getStPointNb)(AcDbEntity*) = nullptr;
VLT_LOADS_HOOK int (*g_getStLineNb)(AcDbEntity*) = nullptr;
VLT_LOADS_HOOK int (*g_getStAreaNb)(AcDbEntity*) = nullptr;
VLT_LOADS_HOOK int (*g_getStElemNb)(AcDbEntity*) = nullptr;
VLT_LOADS_HOOK AcGePoint3d (*g_getStPointCo)(AcDbEntity*) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_linkLoadToStElem)(const AcDbObjectId&, const AcDbObjectId&) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_unlinkLoadFromStElem)(const AcDbObjectId&, const AcDbObjectId&) = nullptr;
VLT_LOADS_HOOK AcDbObjectId (*g_getStPointIdFromNo)(long) = nullptr;
VLT_LOADS_HOOK AcDbObjectId (*g_getStLineIdFromNo)(long) = nullptr;
VLT_LOADS_HOOK AcDbObjectId (*g_getStAreaIdFromNo)(long) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_getAllStAreaNumbers)(std::set<long>&) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_getAllStAreaNumbersAndNames)(std::map<long, std::wstring>&) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_getAllStPointNumbers)(std::set<long>&) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_createStLineLoad)(AcDbObjectId, VLT_CFreeLineLoad*&) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_createStAreaLoad)(AcDbObjectId, VLT_CFreeAreaLoad*&) = nullptr;
VLT_LOADS_HOOK AcDbEntity* (*g_getStLineCurve)(AcDbObjectId) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_updateStLineLoadGeometry)(AcDbObjectId, VLT_CFreeLineLoad&) = nullptr;
VLT_LOADS_HOOK Acad::ErrorStatus (*g_updateStAreaLoadGeometry)(AcDbObjectId, VLT_CFreeAreaLoad&) = nullptr;
VLT_LOADS_HOOK void (*g_plfe_showCoordinateSystems)(const AcDbObjectIdArray&, bool) = nullptr;
VLT_LOADS_HOOK void (*g_plfe_showCoordinateSystemsForSet)(const std::set<AcDbObjectId>&, bool) = nullptr;
VLT_LOADS_HOOK bool (*g_plfe_errorMark)(const AcDbEntity&, Adesk::UInt16) = nullptr;
VLT_LOADS_HOOK bool (*g_plum_errorMark)(const AcDbEntity&, Adesk::UInt16) = nullptr;
VLT_LOADS_HOOK unsigned (*g_plum_getMaxKn)() = nullptr;
VLT_LOADS_HOOK unsigned (*g_plum_getCountKn)() = nullptr;
VLT_LOADS_HOOK unsigned (*g_getAllStructuralLineCurvePointers)(std::set<AcDbCurve*>&, bool) = nullptr;
VLT_LOADS_HOOK unsigned (*g_getAllStructuralPointPositions)(AcGePoint3dArray&, bool, bool) = nullptr;
VLT_LOADS_HOOK double (*g_scaleAdbToDwg)(double) = nullptr;
VLT_LOADS_HOOK double (*g_scaleDwgToAdb)(double) = nullptr;
VLT_LOADS_HOOK void (*g_resolveEdgeMidNodeCache)() = nullptr;
}
