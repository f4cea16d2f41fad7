#pragma once
// Enumerations of the graphics interface: regen types, deviations, fill
// and arc types, transform behaviours and the selection marker type.
#include "core/adesk.h"
#include "db/dbenums.h"  // AcDb::LineWeight (header only)

// Why a drawable is drawn. The type is int-backed: values the host does not
// name (the system's own 11, 12, 13, 15, ...) travel through regenType()
// unchanged.
enum AcGiRegenType : int {
  eAcGiRegenTypeInvalid = 0,
  kAcGiStandardDisplay = 2,
  kAcGiHideOrShadeCommand = 3,
  kAcGiRenderCommand = 4,
  kAcGiShadedDisplay = kAcGiRenderCommand,
  kAcGiForExplode = 5,
  kAcGiSaveWorldDrawForProxy = 6,
};

// The deviation a draw context allows for the tessellation of a kind of
// geometry (deviation(type, point)).
enum AcGiDeviationType : int {
  kAcGiMaxDevForCircle = 0,
  kAcGiMaxDevForCurve = 1,
  kAcGiMaxDevForBoundary = 2,
  kAcGiMaxDevForIsoline = 3,
  kAcGiMaxDevForFacet = 4,
};

// Whether closed primitives (polygons, circles, shells) are filled.
enum AcGiFillType : int {
  kAcGiFillAlways = 1,
  kAcGiFillNever = 2,
};

// What closes a circular or elliptical arc.
enum AcGiArcType : int {
  kAcGiArcSimple = 0,  // the arc only
  kAcGiArcSector = 1,  // the arc and the two radii to its ends
  kAcGiArcChord = 2,   // the arc and the chord between its ends
};

enum AcGiVisibility : int {
  kAcGiInvisible = 0,
  kAcGiVisible = 1,
  kAcGiSilhouette = 2,
};

enum AcGiPositionTransformBehavior : int {
  kAcGiWorldPosition = 0,
  kAcGiViewportPosition = 1,
  kAcGiScreenPosition = 2,
  kAcGiScreenLocalOriginPosition = 3,
  kAcGiWorldWithScreenOffsetPosition = 4,
};

enum AcGiScaleTransformBehavior : int {
  kAcGiWorldScale = 0,
  kAcGiViewportScale = 1,
  kAcGiScreenScale = 2,
  kAcGiViewportLocalOriginScale = 3,
  kAcGiScreenLocalOriginScale = 4,
};

enum AcGiOrientationTransformBehavior : int {
  kAcGiWorldOrientation = 0,
  kAcGiScreenOrientation = 1,
  kAcGiZAxisOrientation = 2,
};

// Image memory layouts of the raster primitives.
enum AcGiImageOrg : int {
  kAcGiBitonal = 0,
  kAcGiPalette = 1,
  kAcGiGray = 2,
  kAcGiRGBA = 3,
  kAcGiBGRA = 4,
  kAcGiARGB = 5,
  kAcGiABGR = 6,
  kAcGiBGR = 7,
  kAcGiRGB = 8,
};

// Line types of the outlines of polyPolygon.
enum AcGiLineType : int {
  kLineTypeSolid = 0,
  kLineTypeDashed = 1,
  kLineTypeDotted = 2,
  kLineTypeDashDot = 3,
};

// Selection markers: the number a drawable sets on its traits before the
// primitives of one sub-entity; 0 means none.
using AcGiSelectionMarker = Adesk::GsMarker;
constexpr Adesk::GsMarker kAcGiNoSelectionMarker = 0;
