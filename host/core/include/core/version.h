#pragma once
// Version of the stand-in host and its tools.
namespace vlt::host {
inline constexpr const char* kVersion = "0.1.0";
}
