#pragma once
// Framework exceptions: thrown as pointers, freed by the catcher with
// Delete(), as on the platform.
#include "core/wintypes.h"

class CException {
 public:
  virtual ~CException() = default;
  void Delete() { delete this; }
  virtual BOOL GetErrorMessage(wchar_t* buffer, UINT size, UINT* helpContext = nullptr) const;
};

class CSimpleException : public CException {};
class CInvalidArgException : public CSimpleException {
 public:
  BOOL GetErrorMessage(wchar_t* buffer, UINT size, UINT* helpContext = nullptr) const override;
};
class CMemoryException : public CSimpleException {};
// Ends a data exchange that failed validation (the user was told).
class CUserException : public CSimpleException {};

[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowUserException();
