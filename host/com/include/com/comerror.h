#pragma once
// The exception that wraps a failing HRESULT for code that works with
// exceptions instead of return codes.
#include "com/hresult.h"

#include <exception>
#include <string>

class _com_error : public std::exception {
 public:
  explicit _com_error(HRESULT hr) noexcept : hr_(hr) {}
  HRESULT Error() const noexcept { return hr_; }
  // A short text for the code ("E_POINTER", ...) or its hex value.
  std::wstring ErrorMessage() const;
  const char* what() const noexcept override { return "_com_error"; }

 private:
  HRESULT hr_;
};

namespace vlt::com {
// The symbolic name of a code the host knows ("E_FAIL"), else "0x8000FFFF".
std::wstring hresultName(HRESULT hr);
}  // namespace vlt::com
