#pragma once
// Layout of multiline text contents: the format codes resolved into runs
// of one look, the runs wrapped into lines and placed in the text's plane
// (x along the direction, y up, the origin at the location).
#include "core/adesk.h"
#include "db/dbcolor.h"
#include "ge/point2d.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vlt::db::mtext {

struct Style {
  double height = 0.2;
  double widthFactor = 1.0;
  double oblique = 0.0;  // radians
  double tracking = 1.0;
  Adesk::UInt16 colorIndex = 256;  // 256: the entity's own colour
  bool hasTrueColor = false;
  AcCmEntityColor trueColor;
  bool underline = false;
  bool overline = false;
  bool strike = false;
  std::wstring font;
};

struct Run {
  std::wstring text;  // shown characters (%% sequences kept for the metric)
  Style style;
  double x = 0.0;      // start on the line, from the line's left end
  double width = 0.0;  // advance width
  double rise = 0.0;   // above the line's baseline (stacked parts)
  int stack = 0;       // 0 plain, 1 top of a stack, 2 bottom
};

struct Line {
  std::vector<Run> runs;
  double width = 0.0;   // without trailing blanks
  double height = 0.0;  // the largest run height (the current height for an empty line)
  double left = 0.0;    // x of the line's left end
  double baseline = 0.0;
};

struct Params {
  double textHeight = 0.2;
  double widthFactor = 1.0;  // of the text style
  double oblique = 0.0;      // of the text style
  double width = 0.0;        // defined width, 0 for none
  int attachment = 1;        // 1..9: top/middle/bottom x left/centre/right
  int spacingStyle = 1;      // 1 at least, 2 exactly
  double spacingFactor = 1.0;

  bool operator==(const Params&) const = default;
};

struct Layout {
  std::vector<Line> lines;
  double actualWidth = 0.0;
  double actualHeight = 0.0;
  // The box of the text, from the location.
  AcGePoint2d boxMin, boxMax;
};

Layout layout(const std::wstring& contents, const Params& params);
// How many layouts `layout` has made in this process: for tests and
// benchmarks of what measuring and drawing texts costs.
std::size_t layoutsMade();
// The contents without format codes; paragraphs end with "\r\n".
std::wstring plainText(const std::wstring& contents);

}  // namespace vlt::db::mtext
