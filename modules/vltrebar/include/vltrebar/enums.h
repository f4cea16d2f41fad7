#pragma once
// The enumerations of the reinforcement objects that the drawing-wide
// settings store. Each is a 32-bit enumeration; values not named here are
// valid stored values all the same.

namespace VLT_CNBEnums {
// Length unit of bar marks and styles.
enum Units : int { kM = 0, kMM = 1, kInch = 2, kCM = 3, kMeter = 4 };
// Bending-shape form of a bar (0 to 40).
enum ShapeForm : int { kB1 = 0 };
// Kind of hook at a bar end.
enum HookType : int { kNoHook = 0, kStandardHook = 1, kAngleHook = 2, k180Hook = 3, kParallelHook = 4 };
}  // namespace VLT_CNBEnums

namespace VLT_CRcEnums {
// Laying type of a laying view.
enum LayingType : int { kLT_BV1 = 0, kLT_BV2 = 1, kLT_Spiral = 9, kLT_VE = 11 };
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
}  // namespace VLT_CMSEnums

namespace VLT_CParamEnums {
// Numbering mode of position numbers.
enum CountMode : int { kCountMode0 = 0, kCountMode1 = 1 };
// Standard of the bending-shape catalogue.
enum Norm4Shape : int { kNorm4Shape0 = 0 };
}  // namespace VLT_CParamEnums
