#pragma once
// The length modifiers of printf-style conversions in the conventions of the
// platform the modules are written for: hh h l ll L w, q and j as ll, z and t
// as I, I32, I64 and a lone I (pointer-sized).

namespace vlt::host {

enum class FormatLength { None, hh, h, l, ll, L, w, I, I32, I64 };

// Reads the length modifier at `p` into `length` (None where there is none)
// and returns where the conversion goes on.
const wchar_t* readFormatLength(const wchar_t* p, FormatLength& length);

}  // namespace vlt::host
