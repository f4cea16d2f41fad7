#include "core/formatlength.h"

namespace vlt::host {

const wchar_t* readFormatLength(const wchar_t* p, FormatLength& length) {
  switch (*p) {
    case L'h':
      if (p[1] == L'h') {
        length = FormatLength::hh;
        return p + 2;
      }
      length = FormatLength::h;
      return p + 1;
    case L'l':
      if (p[1] == L'l') {
        length = FormatLength::ll;
        return p + 2;
      }
      length = FormatLength::l;
      return p + 1;
    case L'L':
      length = FormatLength::L;
      return p + 1;
    case L'w':
      length = FormatLength::w;
      return p + 1;
    case L'q':
    case L'j':
      length = FormatLength::ll;
      return p + 1;
    case L'z':
    case L't':
      length = FormatLength::I;
      return p + 1;
    case L'I':
      if (p[1] == L'6' && p[2] == L'4') {
        length = FormatLength::I64;
        return p + 3;
      }
      if (p[1] == L'3' && p[2] == L'2') {
        length = FormatLength::I32;
        return p + 3;
      }
      length = FormatLength::I;
      return p + 1;
    default:
      length = FormatLength::None;
      return p;
  }
}

}  // namespace vlt::host
