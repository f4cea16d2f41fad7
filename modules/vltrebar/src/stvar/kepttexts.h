#pragma once
// The texts of a drawn variable-length table are kept between drawings
// (table_draw.cpp): tables of one bar mark alike in their columns, rows and
// switches share them while the objects of the bar mark's drawing and of
// the working drawing, the reinforcement parameters, the style drawn and
// the rows' multiplier stand.
#include <cstddef>

namespace vlt::rebar {

// How many times this thread made a drawing's texts, not taking them kept
// (a count for tests).
std::size_t stvarTextsMadeForTests();

}  // namespace vlt::rebar
