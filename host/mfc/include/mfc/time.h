#pragma once
// The framework's time value: seconds since 1970 (UTC), read in local
// time. The current time comes from the system clock unless a test fixes
// it (`vlt::mfc::setCurrentTime`).
#include "mfc/cstring.h"

#include <ctime>
#include <optional>

class CTime {
 public:
  CTime() = default;
  explicit CTime(std::time_t time) : m_time(time) {}

  static CTime GetCurrentTime();
  std::time_t GetTime() const { return m_time; }
  // The time in local time into `tm`; null (and `tm` untouched) when the
  // time cannot be converted.
  struct tm* GetLocalTm(struct tm* tm) const;
  // Each converts the time to local time anew; 0 when it cannot be.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  // The local time formatted with wcsftime; empty when it cannot be
  // converted.
  CString Format(const wchar_t* format) const;

 private:
  std::time_t m_time = 0;
};

namespace vlt::mfc {
// Fixes the current time (none: the system clock again).
void setCurrentTime(std::optional<std::time_t> time);
}  // namespace vlt::mfc
