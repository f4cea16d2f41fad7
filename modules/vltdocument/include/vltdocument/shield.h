#pragma once
// The shield of the element framework's fan-outs and copies: the first
// exception ends the operation and is printed on the command line with the
// catching source position ("file@line"); ExceptionButNoOutput ends it
// silently. Also the associativity manager's evaluation step uses it.
#include "vltbase/ostream.h"
#include "vltdocument/exceptions.h"

#include <exception>

namespace vlt::elem::detail {

// True when `body` ran to its end.
template <class Body>
bool shielded(const char* file, int line, Body&& body) {
  try {
    body();
    return true;
  } catch (const vlt::ExceptionButNoOutput&) {
  } catch (const std::exception& e) {
    vltBeep << "Caught Exception: " << e.what() << " " << file << "@" << line << ::endl;
  } catch (const wchar_t* text) {
    vltBeep << L"Caught Exception (tchar): " << text << L" " << file << "@" << line << ::endl;
  } catch (...) {
    vltBeep << "Unhandled Exception: " << file << "@" << line << ::endl;
  }
  return false;
}

}  // namespace vlt::elem::detail

#define VLT_ELEM_SHIELDED(body) ::vlt::elem::detail::shielded(__FILE__, __LINE__, body)
