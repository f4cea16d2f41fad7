// Angle normalisation, rounding and number-to-text formatting.
#include "acad/rescodes.h"
#include "core/wformat.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "vltbase/utilities.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <string>

namespace {

constexpr double kTol = 2.220446049250313e-10;
constexpr double kPi = 3.141592653589793;

// Copies text with its terminator when it fits into size characters;
// otherwise writes an empty text (where there is room) and fails.
bool copyOut(const std::wstring& text, wchar_t* buffer, std::size_t size) {
  // The +1 counts the terminator: "12.5" needs a size of at least 5.
  if (text.size() + 1 > size) {
    if (size > 0) buffer[0] = L'\0';
    return false;
  }
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

// Room for any fixed-point value of the given decimals: sign, the 309 digits
// of the largest double, the point and the decimals.
std::size_t roomFor(int decimals) { return 312 + static_cast<std::size_t>(decimals < 0 ? 0 : decimals); }

std::wstring fixed(double value, int decimals) {
  return vlt::host::formatWide(L"%.*f", decimals < 0 ? 0 : decimals, value);
}

// Linear display precision of the working database, or 4 when there is no host service or no
// database.
int workingLuprec() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* db = services ? services->workingDatabase() : nullptr;
  return db ? db->luprec() : 4;
}

}  // namespace

double vlt_wmod(double angle) {
  // The quotient is truncated in double precision so that any finite angle
  // is brought into range.
  double k = std::trunc(angle / (2.0 * kPi));
  // Truncation goes towards zero, so a negative angle needs one more turn: -pi/2 gives k = 0, then
  // -1, and the result 3*pi/2. Angles less than kTol below zero stay as they are instead of
  // jumping to nearly 2*pi.
  if (angle < -kTol) k -= 1.0;
  return angle - (2.0 * k) * kPi;
}

double vlt_round(double value, int decimals) {
  long double f = 1.0L;
  long double base = 10.0L;
  // Builds the power of ten by repeated squaring: for 3 decimals f goes 1, 10, 1000 while base
  // goes 10, 100, 10000. A negative count rounds before the point: 1234 with -2 gives f = 0.01 and
  // the result 1200.
  for (unsigned n = static_cast<unsigned>(decimals < 0 ? -static_cast<long>(decimals) : decimals); n; n >>= 1) {
    if (n & 1u) f *= base;
    base *= base;
  }
  if (decimals < 0) f = 1.0L / f;
  const long double v = static_cast<long double>(value) * f;
  // Rounds the magnitude and restores the sign afterwards, so halves go away from zero: -2.5
  // becomes -3.
  const long double r = std::floor(std::fabs(v) + 0.5L);
  return static_cast<double>((v < 0 ? -r : r) / f);
}

double vlt_round1(double value, double step) {
  // Written as a negated test so that a NaN step also returns the value unrounded, as a zero or
  // negative step does.
  if (!(step > kTol)) return value;
  // The added kTol pushes values at or just below a half upwards: with step 5, 7.5 becomes 10 and
  // -7.5 becomes -5.
  return std::round((value + kTol) / step) * step;
}

int vlt_rtos1(double value, int decimals, wchar_t* buffer, std::size_t size) {
  if (buffer == nullptr) return RTERROR;
  if (decimals < 0) decimals = workingLuprec();
  return copyOut(fixed(value, decimals), buffer, size) ? RTNORM : RTERROR;
}

int vlt_rtos1(double value, int decimals, wchar_t* buffer) {
  if (buffer == nullptr) return RTERROR;
  // Resolved before the call because roomFor needs the real number of decimals.
  if (decimals < 0) decimals = workingLuprec();
  // roomFor is only an upper bound, not the buffer's true size. The caller must provide enough
  // room: 12.5 with 2 decimals takes 6 characters including the terminator.
  return vlt_rtos1(value, decimals, buffer, roomFor(decimals));
}

// Prints with the given decimals, then strips trailing zeros down to the minimum: 2.5 with 3
// decimals gives "2.5" for minimum 0 and "2.50" for minimum 2.
wchar_t* vlt_ftos(double value, short minimum, short decimals, wchar_t* buffer, std::size_t size) {
  if (buffer == nullptr) return nullptr;
  std::wstring text = fixed(value, decimals);
  const std::size_t point = text.find(L'.');
  // Without a point there is nothing to strip, which protects the zeros of a whole number such as
  // "100".
  if (point != std::wstring::npos) {
    const std::size_t keep = point + 1 + static_cast<std::size_t>(minimum < 0 ? 0 : minimum);
    while (text.size() > keep && text.back() == L'0') text.pop_back();
    // With minimum 0, "3.000" has shrunk to "3." by now, so the point goes too.
    if (text.size() == point + 1) text.pop_back();
  }
  return copyOut(text, buffer, size) ? buffer : nullptr;
}

wchar_t* vlt_ftos(double value, short minimum, short decimals, wchar_t* buffer) {
  return vlt_ftos(value, minimum, decimals, buffer, roomFor(decimals));
}

// Cuts trailing spaces in place; tabs and leading spaces stay.
wchar_t* vlt_strim(wchar_t* text) {
  if (text == nullptr) return text;
  std::size_t n = std::wcslen(text);
  while (n > 0 && text[n - 1] == L' ') --n;
  text[n] = L'\0';
  return text;
}

// Bulge of the counterclockwise arc from a to b around centre c; note that the centre is the
// middle argument. k is the centre's signed distance to the left of the chord, divided by the
// chord length. For a = (1, 0), b = (0, 1), c = (0, 0), k = 0.5 and the bulge is 0.414, the
// tangent of a quarter of 90 degrees. A semicircle has k = 0 and bulge 1. The points a and b must
// differ.
double vlt_gl_get_bulge(const double* a, const double* c, const double* b) {
  double k;
  // For a level chord the x form would divide by nearly zero, so k comes from the y coordinates.
  if (std::fabs(a[1] - b[1]) <= kTol)
    k = (c[1] - (a[1] + b[1]) / 2.0) / (b[0] - a[0]);
  else
    k = (c[0] - (a[0] + b[0]) / 2.0) / (a[1] - b[1]);
  return std::sqrt(4.0 * k * k + 1.0) - 2.0 * k;
}

// Linear interpolation: t = 0 gives p1, t = 1 gives p2, and values outside that range extend the
// line.
void vlt_pzzpRX(const AcGePoint3d& p1, const AcGePoint3d& p2, double t, AcGePoint3d& result) {
  result.set((p2.x - p1.x) * t + p1.x, (p2.y - p1.y) * t + p1.y, (p2.z - p1.z) * t + p1.z);
}

// Unit normal of the current user coordinate system, or the world Z axis without a working
// database.
void vlt_get_nvec(double result[3]) {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* db = services ? services->workingDatabase() : nullptr;
  AcGeVector3d n = AcGeVector3d::kZAxis;
  if (db) n = db->ucsxdir().crossProduct(db->ucsydir()).normal();
  result[0] = n.x;
  result[1] = n.y;
  result[2] = n.z;
}
