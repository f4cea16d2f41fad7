#pragma once
// Where a call was made, taken as a defaulted argument: the file and line
// the reports and the once-per-place checks name. Built on the compilers'
// own built-ins, which GCC and clang both have, so that it does not depend
// on the standard library's vlt::kit::SourceLocation (which needs a built-in
// some compilers lack).
#include <cstdint>

namespace vlt::kit {

class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          std::uint_least32_t line = __builtin_LINE()) noexcept {
    return SourceLocation(file, line);
  }
  constexpr SourceLocation() noexcept = default;
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr std::uint_least32_t line() const noexcept { return line_; }

 private:
  constexpr SourceLocation(const char* file, std::uint_least32_t line) noexcept : file_(file), line_(line) {}
  const char* file_ = "";
  std::uint_least32_t line_ = 0;
};

}  // namespace vlt::kit
