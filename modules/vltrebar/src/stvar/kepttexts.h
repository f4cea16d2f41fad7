#pragma once
// The texts of a drawn variable-length table are kept between drawings
// (table_draw.cpp): tables of one bar mark alike in their columns, rows and
// switches share them while the objects of the bar mark's drawing and of
// the working drawing, the reinforcement parameters, the style drawn and
// the rows' multiplier stand; with them their widths, while the caption's
// and the values' text styles stand.
#include <cstddef>

namespace vlt::rebar {

// How many times this thread made a drawing's texts, not taking them kept
// (a count for tests).
std::size_t stvarTextsMadeForTests();
// How many times this thread measured a drawing's texts.
std::size_t stvarMeasuresForTests();

}  // namespace vlt::rebar
