// The message stream: pieces formatted into a scratch buffer and collected
// until the message ends.
#include "vltbase/ostream.h"

#include "acad/commandline.h"
#include "core/textcodec.h"
#include "core/wformat.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "streamformat.h"
#include "vlt_assert/smartassert.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>
#include <string>
#include <utility>

// One stream for the whole program: pieces from different callers join the same message until
// endl, kVltOut or an ErrorLevel ends it.
VLT_COStream vltBeep;

namespace {

using vlt::base::FormatArgKind;

// Text pieces contribute at most this many characters.
constexpr std::size_t kMaxTextPiece = 500;
// Capacity given to each formatting call. Index 501 is the last slot, which add() sets to a
// terminator, so m_szBuf needs at least this many characters.
constexpr std::size_t kBufferSize = 502;
// The part of a collected text an ErrorLevel shows.
constexpr std::size_t kMaxLevelMessage = 660;

// A printf-style call cannot take an array, so the index pack spreads it into separate arguments:
// with three indices the call receives values[0], values[1], values[2].
template <std::size_t... I>
void formatReals(wchar_t* buffer, const wchar_t* format, const double* values,
                 std::index_sequence<I...>) {
  vlt::host::formatWideTo(buffer, kBufferSize, format, values[I]...);
}

}  // namespace

// A null m_pStr means that no message is under way; print() and the ErrorLevel operator test for
// exactly that.
VLT_COStream::VLT_COStream() : m_szBuf{}, m_pStr(nullptr), m_pFormat(nullptr), m_nLen(0) {}

// Keeps a private copy of the format for the next piece only, since add() releases it. A null
// argument leaves an earlier pending format in place.
void VLT_COStream::setFormat(const wchar_t* format) {
  if (format == nullptr) return;
  const std::size_t length = std::wcslen(format);
  auto* copy = new (std::nothrow) wchar_t[length + 1];
  // The old format is freed only after the copy has succeeded, so on failure the earlier one is
  // still pending.
  if (copy == nullptr) {
    vlt::smartassert::SmartAssert("m_pFormat").setFileContext(__FILE__, __LINE__);
    return;
  }
  std::wmemcpy(copy, format, length + 1);
  delete[] m_pFormat;
  m_pFormat = copy;
}

// Appends the scratch buffer to the collected text and uses up the pending format. Every formatted
// piece ends here. An empty piece still allocates, so m_pStr becomes non-null and the message
// counts as begun.
void VLT_COStream::add() {
  // Keeps wcslen inside the buffer even when formatting filled it to the last slot.
  m_szBuf[kBufferSize - 1] = L'\0';
  const std::size_t n = std::wcslen(m_szBuf);
  const std::size_t total = static_cast<std::size_t>(m_nLen) + n;
  // With m_pStr null this acts as malloc. With 5 characters collected and a piece of 3, room for 9
  // is requested: the piece lands at index 5 and the terminator at index 8.
  auto* grown = static_cast<wchar_t*>(std::realloc(m_pStr, (total + 1) * sizeof(wchar_t)));
  if (grown != nullptr) {
    if (m_pStr == nullptr) grown[0] = L'\0';
    std::wmemcpy(grown + m_nLen, m_szBuf, n + 1);
    m_pStr = grown;
    m_nLen = static_cast<std::uint32_t>(total);
  }
  // Out of memory: the piece is dropped and the collected text stays.
  delete[] m_pFormat;
  // Done even when the piece was dropped: a format belongs to one piece and must not reach the
  // next one.
  m_pFormat = nullptr;
}

// Null counts as empty text. The zero-filled copy ends after at most 500 characters and stays
// terminated. A pending format is used only when it takes exactly one wide text; otherwise "%s" is
// used and add() discards the pending one.
void VLT_COStream::outstr(const wchar_t* text) {
  wchar_t copy[kBufferSize] = {};
  if (text != nullptr) {
    for (std::size_t i = 0; i < kMaxTextPiece && text[i] != L'\0'; ++i) copy[i] = text[i];
  }
  const wchar_t* format =
      vlt::base::formatTakes(m_pFormat, FormatArgKind::WideText, 1) ? m_pFormat : L"%s";
  // Emptied first, so that a formatting call that writes nothing adds an empty piece and not the
  // text of the previous one.
  m_szBuf[0] = L'\0';
  vlt::host::formatWideTo(m_szBuf, kBufferSize, format, copy);
  add();
}

// All integers arrive as long long, and isUnsigned tells how to read them back. A variadic call
// must pass the very type its conversion reads, so the value is cast to the width found in the
// pending format. Without a fitting format the full 64 bits are printed.
void VLT_COStream::outInteger(long long value, bool isUnsigned) {
  m_szBuf[0] = L'\0';
  const auto args = vlt::base::formatArguments(m_pFormat);
  if (args && args->size() == 1 && args->front().kind == FormatArgKind::Integer) {
    using vlt::base::IntegerWidth;
    switch (args->front().width) {
      case IntegerWidth::Int:
        if (isUnsigned)
          vlt::host::formatWideTo(m_szBuf, kBufferSize, m_pFormat, static_cast<unsigned int>(value));
        else
          vlt::host::formatWideTo(m_szBuf, kBufferSize, m_pFormat, static_cast<int>(value));
        break;
      case IntegerWidth::Long:
        vlt::host::formatWideTo(m_szBuf, kBufferSize, m_pFormat, static_cast<long>(value));
        break;
      case IntegerWidth::LongLong:
        vlt::host::formatWideTo(m_szBuf, kBufferSize, m_pFormat, value);
        break;
      case IntegerWidth::PtrDiff:
        vlt::host::formatWideTo(m_szBuf, kBufferSize, m_pFormat, static_cast<std::ptrdiff_t>(value));
        break;
    }
  } else if (isUnsigned) {
    // Casting back restores large values: 18446744073709551615 arrives here as -1 and prints as
    // the original number.
    vlt::host::formatWideTo(m_szBuf, kBufferSize, L"%llu", static_cast<unsigned long long>(value));
  } else {
    vlt::host::formatWideTo(m_szBuf, kBufferSize, L"%lld", value);
  }
  add();
}

// The pending format must take exactly `count` reals, or the default is used. A pending "%.2f"
// fits a double, but for a 3D point it asks for one value instead of three, so the point prints in
// its default form.
void VLT_COStream::outReals(const wchar_t* defaultFormat, const double* values, int count) {
  const wchar_t* format = vlt::base::formatTakes(m_pFormat, FormatArgKind::Real, static_cast<std::size_t>(count))
                              ? m_pFormat
                              : defaultFormat;
  m_szBuf[0] = L'\0';
  // The number of variadic arguments is fixed at compile time, so each supported count needs its
  // own case. A new count without a case would add an empty piece and still use up the format.
  switch (count) {
    case 1:
      formatReals(m_szBuf, format, values, std::make_index_sequence<1>());
      break;
    case 2:
      formatReals(m_szBuf, format, values, std::make_index_sequence<2>());
      break;
    case 3:
      formatReals(m_szBuf, format, values, std::make_index_sequence<3>());
      break;
    case 9:
      formatReals(m_szBuf, format, values, std::make_index_sequence<9>());
      break;
    case 16:
      formatReals(m_szBuf, format, values, std::make_index_sequence<16>());
      break;
    default:
      break;
  }
  add();
}

VLT_COStream& VLT_COStream::operator<<(const wchar_t* text) {
  outstr(text);
  return *this;
}

VLT_COStream& VLT_COStream::operator<<(const char* text) {
  if (text == nullptr) {
    outstr(nullptr);
    return *this;
  }
  // Only the characters that can reach the piece are converted.
  const std::string_view narrow(text, ::strnlen(text, kMaxTextPiece));
  const std::wstring wide = vlt::host::ansiToWide(narrow);
  // outstr copies the characters, so the converted string may end with this call.
  outstr(wide.c_str());
  return *this;
}

VLT_COStream& VLT_COStream::operator<<(const CString& text) {
  outstr(text.GetString());
  return *this;
}

VLT_COStream& VLT_COStream::operator<<(wchar_t ch) {
  const wchar_t* format =
      vlt::base::formatTakes(m_pFormat, FormatArgKind::WideChar, 1) ? m_pFormat : L"%c";
  m_szBuf[0] = L'\0';
  // A character passed through variadic arguments travels as an int.
  vlt::host::formatWideTo(m_szBuf, kBufferSize, format, static_cast<int>(ch));
  add();
  return *this;
}

// Signed types take the path through long; outInteger later narrows the value to whatever the
// pending format reads.
VLT_COStream& VLT_COStream::operator<<(short value) { return *this << static_cast<long>(value); }
VLT_COStream& VLT_COStream::operator<<(int value) { return *this << static_cast<long>(value); }
VLT_COStream& VLT_COStream::operator<<(long value) {
  outInteger(value, false);
  return *this;
}
VLT_COStream& VLT_COStream::operator<<(unsigned int value) {
  return *this << static_cast<unsigned long>(value);
}
VLT_COStream& VLT_COStream::operator<<(unsigned long value) {
  outInteger(static_cast<long long>(value), true);
  return *this;
}
VLT_COStream& VLT_COStream::operator<<(unsigned long long value) {
  outInteger(static_cast<long long>(value), true);
  return *this;
}

// The real conversions accepted by formatTakes read a double, so the other floating types are
// converted first.
VLT_COStream& VLT_COStream::operator<<(float value) { return *this << static_cast<double>(value); }
VLT_COStream& VLT_COStream::operator<<(long double value) { return *this << static_cast<double>(value); }
VLT_COStream& VLT_COStream::operator<<(double value) {
  outReals(L"%f", &value, 1);
  return *this;
}

VLT_COStream& VLT_COStream::operator<<(const void* address) {
  const wchar_t* format =
      vlt::base::formatTakes(m_pFormat, FormatArgKind::Pointer, 1) ? m_pFormat : L"0x%p";
  m_szBuf[0] = L'\0';
  vlt::host::formatWideTo(m_szBuf, kBufferSize, format, address);
  add();
  return *this;
}

// The three coordinates form one piece, so one pending format must cover them all: "(%.1f, %.1f,
// %.1f)" turns the point 1, 2, 3 into "(1.0, 2.0, 3.0)".
VLT_COStream& VLT_COStream::operator<<(const AcGePoint3d& point) {
  const double v[3] = {point.x, point.y, point.z};
  outReals(L"X: %f Y: %f Z: %f", v, 3);
  return *this;
}
VLT_COStream& VLT_COStream::operator<<(const AcGeVector3d& vector) {
  const double v[3] = {vector.x, vector.y, vector.z};
  outReals(L"X: %f Y: %f Z: %f", v, 3);
  return *this;
}
VLT_COStream& VLT_COStream::operator<<(const AcGePoint2d& point) {
  const double v[2] = {point.x, point.y};
  outReals(L"X: %f Y: %f", v, 2);
  return *this;
}
VLT_COStream& VLT_COStream::operator<<(const AcGeVector2d& vector) {
  const double v[2] = {vector.x, vector.y};
  outReals(L"X: %f Y: %f", v, 2);
  return *this;
}
// Rows are laid out one after another, so entry[1][2] becomes v[5] and prints after "Ty:". The
// translation column is thus the last value of each row.
VLT_COStream& VLT_COStream::operator<<(const AcGeMatrix2d& matrix) {
  double v[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) v[r * 3 + c] = matrix.entry[r][c];
  outReals(L"%f %f Tx: %f\n%f %f Ty: %f\n%f %f     %f\n", v, 9);
  return *this;
}
// Same layout with four columns: entry[1][3] becomes v[7], the value after "Ty:".
VLT_COStream& VLT_COStream::operator<<(const AcGeMatrix3d& matrix) {
  double v[16];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) v[r * 4 + c] = matrix.entry[r][c];
  outReals(L"%f %f %f Tx: %f\n%f %f %f Ty: %f\n%f %f %f Tz: %f\n%f %f %f     %f\n", v, 16);
  return *this;
}

// Lets functions such as endl and kVltOut stand in a chain: `stream << endl` calls endl(stream).
VLT_COStream& VLT_COStream::operator<<(VLT_COStream& (*manipulator)(VLT_COStream&)) {
  return manipulator(*this);
}

// Ends the message by reporting the collected text with this level instead of printing it. With
// nothing collected there is no report. A pending format is left as it is.
VLT_COStream& VLT_COStream::operator<<(ErrorLevel level) {
  if (m_pStr == nullptr) return *this;
  // Of 700 collected characters the first 660 are shown and the other 40 are discarded with the
  // buffer.
  const std::size_t shown = m_nLen < kMaxLevelMessage ? m_nLen : kMaxLevelMessage;
  const CString message(m_pStr, static_cast<int>(shown));
  // `message` holds its own copy, so the stream is emptied before the report; a piece streamed
  // during that call begins a new message.
  std::free(m_pStr);
  m_pStr = nullptr;
  m_nLen = 0;
  vlt_beepDBX(message, static_cast<std::uint16_t>(level));
  return *this;
}

// Discards the collected text and the pending format without showing either. The format comes from
// new[] and the text from realloc, so each needs its own release.
void VLT_COStream::del() {
  delete[] m_pFormat;
  m_pFormat = nullptr;
  std::free(m_pStr);
  m_pStr = nullptr;
  m_nLen = 0;
}

void VLT_COStream::print() {
  if (m_pStr == nullptr) return;
  // The text is passed as an argument, not as the format, so a percent sign in a message is
  // printed as it stands.
  acutPrintf(L"%s", m_pStr);
  std::free(m_pStr);
  m_pStr = nullptr;
  m_nLen = 0;
}

// The line break is a piece like any other: it uses up a pending format, and is itself formatted
// by one that takes a single wide text.
VLT_COStream& endl(VLT_COStream& stream) {
  stream.outstr(L"\n");
  stream.print();
  return stream;
}

// Ends the message without adding a line break.
VLT_COStream& kVltOut(VLT_COStream& stream) {
  stream.print();
  return stream;
}
