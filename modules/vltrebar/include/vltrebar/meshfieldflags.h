#pragma once
// The mesh-field flag the position managers ask.
namespace vlt::rebar {
// Whether a block is edited in place in the working drawing.
bool blockEditActive();
}  // namespace vlt::rebar
