#pragma once
// Texts from drawings and other modules inside DOT files: escaped for the
// HTML-like labels (& < > " as entities) and for quoted DOT strings (a
// double quote or a backslash gets a backslash before it).
#include <string>

namespace vlt::assoc::dot {

std::string html(const std::string& text);
std::string quoted(const std::string& text);

}  // namespace vlt::assoc::dot
