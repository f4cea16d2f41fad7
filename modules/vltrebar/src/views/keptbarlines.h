#pragma once
// The line that stands for a bar where a cut line crosses it: a bar-mark
// view's outline (or its simple real line), a single bar's own polyline.
// Every set of bars that marks the bar crosses the same line, and every
// addition on a bar-mark view takes its points from the same outline, so
// they are kept for the bar view while nothing they are made from changes.
#include "db/dbpl.h"
#include "vltrebar/enums.h"
#include "vltrebar/meshgeometry.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class VLT_CRcBMView;
class VLT_CViewObject;

namespace vlt::rebar::viewdraw {

// The stand-in line of `view` drawn as `display`, made afresh unless kept
// (never for a view outside a drawing, nor while an object of the drawing
// is open for write or changes as the line is made). It stays valid until
// the next call on this thread.
const AcDbPolyline& barStandInLine(const VLT_CViewObject& view, VLT_CNBEnums::ExtractDisplay display);

// The outline of `bar` (as getOutLinePoly makes it from the view's own
// polyline, without stirrup rule) copied into the fresh polyline `out`,
// kept like the stand-in lines; false, with `out` untouched, when the copy
// could not be made to the bit.
bool copyBarOutline(const VLT_CRcBMView& bar, AcDbPolyline& out);

// How many stand-in lines were made (not taken from those kept) on this
// thread.
std::size_t barStandInLinesMade();

// The directions of a cut mark where a cut line crosses a bar, as
// vlt_calcCutMarkDir (the bisector into `turned` when asked) and then, when
// `turn`, vlt_turnCutMarkDir (into `turned`) give them. `dir` goes in as the
// direction so far and comes out as the cut's.
struct CutMarkDirs {
  int answer = 2;
  AcGeVector3d dir;
  AcGeVector3d dirUcs{0, 0, 0};
  int inUcs = 0;
  AcGeVector3d turned{0, 0, 0};
};

// What the directions at every crossing of one cut line take from the
// line and the draw alone: the working drawing's coordinate system, the
// draw scale and the line's bits, read once where it is made. It is made
// for the cut line object `line` and stands for it only while neither the
// line nor those change: for the crossings of one draw of one cut line.
class CutLineDirsKey {
 public:
  explicit CutLineDirsKey(const AcDbPolyline& line);
  // The same where `lineBits` are what addCutLineBits gives for `line`, as
  // a draw has made them already.
  CutLineDirsKey(const AcDbPolyline& line, const std::vector<std::uint64_t>& lineBits);
  const AcDbPolyline& line() const { return m_line; }
  const std::vector<std::uint64_t>& bits() const { return m_bits; }

 private:
  const AcDbPolyline& m_line;
  std::vector<std::uint64_t> m_bits;
};

// The directions at `point`, taken from those kept for the bar, a view of
// a drawing: every set of bars cutting the bar along one line at one point
// gets the same. Besides the drawing, the bar and what is handed in (to the
// bit), they follow the working drawing's coordinate system and the draw
// scale. `along`, when made for `cutLine` itself, gives what they take from
// the line and the draw; else those are read here.
CutMarkDirs cutMarkDirs(const AcGePoint3d& point, const AcDbPolyline& cutLine, const AcDbPolyline& bar,
                        const AcGeVector3d& normal, bool bisector, bool turn, const VLT_CBarDerivAtPoint& barAt,
                        const AcGeVector3d& dir, const CutLineDirsKey* along = nullptr);

// How many directions were worked out (not taken from those kept) on this
// thread.
std::size_t cutMarkDirsMade();

// Every bit of a cut line that what is worked out along it depends on, added
// to `bits`: its plane, whether closed, and its vertices with their bulges.
void addCutLineBits(std::vector<std::uint64_t>& bits, const AcDbPolyline& line);

// A hash of such bits, to tell kept values apart (the bits themselves decide).
std::uint64_t hashOfBits(const std::vector<std::uint64_t>& bits);

}  // namespace vlt::rebar::viewdraw
