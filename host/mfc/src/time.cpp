/*
 * Takes the current time from a mutex-guarded override if one is set, otherwise from the system
 * clock, and splits times into local calendar fields. A failed conversion shows as 0 or an empty
 * string.
 */
#include "mfc/time.h"

#include <cwchar>
#include <mutex>

namespace {

struct Clock {
  std::mutex mutex;
  std::optional<std::time_t> fixed;
};

Clock& fixedClock() {
  static Clock instance;
  return instance;
}

}  // namespace

void vlt::mfc::setCurrentTime(std::optional<std::time_t> time) {
  Clock& c = fixedClock();
  std::lock_guard lock(c.mutex);
  c.fixed = time;
}

CTime CTime::GetCurrentTime() {
  Clock& c = fixedClock();
  std::lock_guard lock(c.mutex);
  return CTime(c.fixed ? *c.fixed : std::time(nullptr));
}

struct tm* CTime::GetLocalTm(struct tm* tm) const {
  struct tm local {};
  // The conversion fills a local first, so the caller's struct stays untouched on failure.
  if (tm == nullptr || localtime_r(&m_time, &local) == nullptr) return nullptr;
  *tm = local;
  return tm;
}

int CTime::GetYear() const {
  struct tm local {};
  // tm_year counts from 1900, so 124 means 2024; tm_mon below counts from 0.
  return GetLocalTm(&local) != nullptr ? local.tm_year + 1900 : 0;
}

int CTime::GetMonth() const {
  struct tm local {};
  return GetLocalTm(&local) != nullptr ? local.tm_mon + 1 : 0;
}

int CTime::GetDay() const {
  struct tm local {};
  return GetLocalTm(&local) != nullptr ? local.tm_mday : 0;
}

CString CTime::Format(const wchar_t* format) const {
  struct tm local {};
  if (format == nullptr || GetLocalTm(&local) == nullptr) return CString();
  wchar_t text[256];
  // wcsftime returns 0 when the result and its terminator exceed 256 characters, which gives an
  // empty string.
  const std::size_t n = std::wcsftime(text, sizeof text / sizeof text[0], format, &local);
  return CString(std::wstring(text, n).c_str());
}
