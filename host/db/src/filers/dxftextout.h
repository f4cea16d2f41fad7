#pragma once
// ASCII DXF text written group by group: each group straight into a buffer
// as bytes, the buffer going to the text in large pieces.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/memorydxffiler.h"

namespace vlt::host {

class DxfTextOut {
 public:
  DxfTextOut(std::string& out, DxfTextEncoding encoding);
  ~DxfTextOut() { flush(); }
  DxfTextOut(const DxfTextOut&) = delete;
  DxfTextOut& operator=(const DxfTextOut&) = delete;

  // What is buffered goes to the text.
  void flush();

  void none(int code);
  void text(int code, std::wstring_view value);
  // The same for a text ended by a null character (null: empty).
  void text(int code, const wchar_t* value);
  void integer(int code, std::int64_t value);
  // `digits` significant digits when 1 to 16, else the shortest text that
  // reads back to the same double.
  void real(int code, double value, int digits);
  // The x group, then y (code + 10) and z (code + 20) for three dimensions.
  void point(int code, const double* xyz, int dimensions, int digits);
  void binary(int code, const std::uint8_t* data, std::size_t size);
  void handle(int code, std::uint64_t handle);
  void item(const DxfItem& item);

 private:
  static constexpr std::size_t kBuffer = std::size_t{1} << 16;
  // The longest group of a number: a code, a value and two line ends.
  static constexpr std::size_t kNumberGroup = 64;

  // Room for `size` more bytes at `at_`.
  void room(std::size_t size) {
    if (kBuffer - used_ < size) flush();
  }
  void code(int code) {
    if (code >= 0 && code < 1000) {
      std::memcpy(buffer_.get() + used_, &kCodeLines[4 * static_cast<std::size_t>(code)], 4);
      used_ += 4;
    } else {
      otherCode(code);
    }
  }
  void otherCode(int code);
  void bytes(std::string_view value);
  // The lines of the group codes below 1000 ("%3d\n"), four bytes each.
  static constexpr std::array<char, 4000> kCodeLines = [] {
    std::array<char, 4000> lines{};
    for (int c = 0; c < 1000; ++c) {
      lines[4 * c] = c >= 100 ? static_cast<char>('0' + c / 100) : ' ';
      lines[4 * c + 1] = c >= 10 ? static_cast<char>('0' + c / 10 % 10) : ' ';
      lines[4 * c + 2] = static_cast<char>('0' + c % 10);
      lines[4 * c + 3] = '\n';
    }
    return lines;
  }();

  std::string& out_;
  DxfTextEncoding encoding_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

}  // namespace vlt::host
