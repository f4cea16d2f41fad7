#pragma once
// The formatter behind acutPrintf: Windows wide printf conventions.
#include <cstdarg>
#include <string>

namespace vlt::acad::detail {

std::wstring vformatWide(const wchar_t* format, va_list args);

}  // namespace vlt::acad::detail
