/*
 * Escapes text character by character for two places in DOT output: html for HTML-like labels and
 * quoted for double-quoted strings.
 */
#include "picture/escape.h"

namespace vlt::assoc::dot {

std::string html(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // One pass over the input keeps the & of a new entity from being escaped again: a<b gives
    // a&lt;b.
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string quoted(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace vlt::assoc::dot
