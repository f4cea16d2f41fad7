#pragma once
// The enumerations of the reinforcement objects that the drawing-wide
// settings store. Each is a 32-bit enumeration; values not named here are
// valid stored values all the same.

namespace VLT_CNBEnums {
// Length unit of bar marks and styles.
enum Units : int { kM = 0, kMM = 1, kInch = 2, kCM = 3, kMeter = 4 };
// Bending-shape form of a bar (0 to 40); the names are the German shape
// codes (vltGetShapeAsStr gives the texts of both norms).
enum ShapeForm : int {
  kB1 = 0, kB2 = 1, kB3 = 2, kC1 = 3, kC2 = 4, kC3 = 5, kD1 = 6, kE2 = 7, kX1 = 8, kNoCode = 10,
  kD2 = 11, kE1 = 12, kE3 = 13, kB4 = 14, kD3 = 15, kD3a = 16, kA1 = 17, kA2 = 18, kA3 = 19, kA4 = 20,
  kVE = 21, k00 = 22, k11 = 23, k12 = 24, k12a = 25, k13 = 26, k15 = 27, k21 = 28, k25 = 29, k26 = 30,
  k31 = 31, k33 = 32, k41 = 33, k44 = 34, k46 = 35, k31B2 = 36, k67 = 37, k77 = 38, k99 = 39, kX3D = 40
};
// Kind of hook at a bar end.
enum HookType : int { kNoHook = 0, kStandardHook = 1, kAngleHook = 2, kParallelHook = 3, k180Hook = 4 };
// Where an object lies: model or paper space, or any other block.
enum KindOfBlock : int { kNoBlock = 0, kStdBlock = 1 };
// What the label block of a mesh bar shows.
enum MBView : int { kPosTypeSize = 0, kPosType = 1, kOnlyPos = 2, kUndefined = 3 };
// How a view draws its bar: as a line (0), as its outline (1) or as the
// bar axis with its real bends (2).
enum ExtractDisplay : int { kNoOutline = 0, kOutline = 1, kSimpleRealPoly = 2 };
}  // namespace VLT_CNBEnums

namespace VLT_CRcEnums {
// Laying type of a laying view.
// 4, 6 and 8 occur only in old set-list records.
enum LayingType : int {
  kLT_BV1 = 0, kLT_BV2 = 1, kLT_BV3 = 2, kLT_Harp = 3, kLT_S1 = 5, kLT_S1S = 7, kLT_Spiral = 9,
  kUndefined = 10, kLT_VE = 11, kCutLin = 12
};
// Where the text block of a set of bars joins its laying.
enum TBConnection : int { kFront = 0, kMid = 1, kEnd = 2 };
// How the text block of a set list is placed: 1 aligned with the laying.
enum TBAlignment : int { kTBStandard = 0, kTBAligned = 1 };
// How a laying drawn as an extract is shown.
enum DrawAsExtractType : int { kETNone = 0, kETOpened = 1, kETOpenedInverse = 2 };
// The laying line of a set of bars: a linear laying starting with a line
// (0) or an arc (1), or any other laying (2).
enum PartLengthType : int { kPLStraight = 0, kPLArc = 1, kPLOther = 2 };
// Drawing style of bar marks.
enum DrawStyle : int { kDrawStyle0 = 0 };
// Line entries of a bar-mark style.
enum LineName : int { kFirstLine = 0, kCutLine = 14, kLastLine = 30 };
inline constexpr int kLineCount = 31;
// Text entries of a bar-mark style.
enum TextName : int { kFirstText = 0, kLastText = 27 };
inline constexpr int kTextCount = 28;
// Dimensioning at the bar extract.
enum DimAtExtract : int { kNoDimAtExtract = 0 };
// Alternating marking of variable lengths in set-of-bars views.
enum StVarAlternatingMarking : int { kNoMarking = 0, kMarkEveryBar = 1, kMarkFirstAndLast = 2 };
// Display mode of layings.
enum LayingDisplay : int { kLayingDisplay0 = 0, kKeepOutline = 1 };
}  // namespace VLT_CRcEnums

namespace VLT_CMSEnums {
// Intersection display (shared with mesh styles).
enum Intersec : int { kIntersec2 = 2 };
// Form of the frame around a label (shared with mesh styles).
enum FrameForm : int { kFrameForm3 = 3 };
// The line entries of a mesh style; the digit is the mesh view (0, 1 plan
// views, 2 side view) where an entry serves one view.
enum LineName : int {
  kMeshLine0 = 0, kDiagonal0 = 1, kLapMark0 = 2, kFrame0 = 3, kBars = 4, kDimensionLine = 5, kExcess0 = 6,
  kFieldOutline = 7, kMeshLine1 = 8, kDiagonal1 = 9, kLapMark1 = 10, kFrame1 = 11, kExcess1 = 12,
  kMeshLine2 = 13, kDiagonal2 = 14, kArrow = 15, kFrame2 = 16, kViewBars1 = 17, kViewBars = 18, kFrame4 = 19,
  kBendingSymbolLine = 20, kEndMarkerLine = 21, kFrame3 = 22, kMPosBlockLine = 23, kCutMarker = 24,
  kLineCount = 25
};
// The text entries of a mesh style; the digit is the view (3 the MPOS view,
// 4 single bars and bar-mark views).
enum TextName : int {
  kPosition0 = 0, kMultiplier0 = 1, kLabel0 = 2, kMeshType0 = 3, kMeshSize0 = 4, kLapLength0 = 5,
  kLapLength0b = 6, kDimensionText = 7, kPosition1 = 8, kMultiplier1 = 9, kLabel1 = 10, kMeshType1 = 11,
  kMeshSize1 = 12, kLapLength1 = 13, kLapLength1b = 14, kPosition2 = 15, kMultiplier2 = 16, kLabel2 = 17,
  kMeshType2 = 18, kMeshSize2 = 19, kLapLength2 = 20, kLayingDirection = 21, kPosition4 = 22, kLabel4 = 23,
  kMeshType4 = 24, kMeshSize4 = 25, kBendingNote = 26, kViewDimension = 27, kBendingSymbolText = 28,
  kEndMarkerText = 29, kPosition3 = 30, kMultiplier3 = 31, kLabel3 = 32, kMeshType3 = 33, kMeshSize3 = 34,
  kTextCount = 35
};
}  // namespace VLT_CMSEnums

namespace VLT_CParamEnums {
// Numbering mode of position numbers.
enum CountMode : int { kCountMode0 = 0, kCountMode1 = 1 };
// Standard of the bending-shape catalogue.
enum Norm4Shape : int { kNorm4Shape0 = 0 };
}  // namespace VLT_CParamEnums
