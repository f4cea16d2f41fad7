/*
 * Supplies the message text of the exception classes and the helpers that throw them as heap
 * objects by pointer, so a handler catches a pointer and releases it with Delete.
 */
#include "mfc/exceptions.h"

#include <cwchar>

namespace {
BOOL copyMessage(const wchar_t* text, wchar_t* buffer, UINT size, UINT* helpContext) {
  if (helpContext != nullptr) *helpContext = 0;
  if (buffer == nullptr || size == 0) return FALSE;
  // wcsncpy writes no terminator when the text fills all size - 1 places, so the last element is
  // set by hand; a longer text is cut and still gives TRUE.
  std::wcsncpy(buffer, text, size - 1);
  buffer[size - 1] = L'\0';
  return TRUE;
}
}  // namespace

BOOL CException::GetErrorMessage(wchar_t* buffer, UINT size, UINT* helpContext) const {
  if (buffer != nullptr && size > 0) buffer[0] = L'\0';
  if (helpContext != nullptr) *helpContext = 0;
  return FALSE;
}

BOOL CInvalidArgException::GetErrorMessage(wchar_t* buffer, UINT size, UINT* helpContext) const {
  return copyMessage(L"Invalid argument.", buffer, size, helpContext);
}

void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowUserException() { throw new CUserException; }
