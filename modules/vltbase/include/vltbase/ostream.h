#pragma once
// The message stream. Modules stream pieces (texts, numbers, points,
// matrices) into the one exported instance `vltBeep` and end the message:
//
//   vltBeep << L"Bar " << 12 << L" has no shape" << endl;        // command line
//   vltBeep << L"Saved " << count << L" marks" << kVltWarningBox; // message box
//
// `endl` prints the collected text as a line on the command line, `kVltOut`
// prints it without a line break, and an ErrorLevel hands it to vlt_beepDBX,
// which shows it with a title: levels below 10 on the command line, from 10
// on in a message box; the units digit picks the title.
//
// vlt_setStreamFormat(vltBeep, L"%.2f") << value sets a printf-style format
// for the next piece only. The format must take what the piece's default
// format takes (one double for a double, three for a point, one text for a
// text...); a format that does not fit the piece is not used and the piece
// gets its default format. Every piece is formatted into a buffer of 501
// characters and cut there.
#include "mfc/cstring.h"

#include <cstdint>

class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;
class AcGeMatrix2d;
class AcGeMatrix3d;
class AcDbLine;
class AcGeLineSeg3d;
class AcGeLinearEnt3d;
class AcGeCircArc3d;
class AcDbCurve;
class AcDbCircle;
class AcGePlanarEnt;
class AcDbRegion;
class AcDbPolyline;
class AcDbSpline;
class AcGiViewport;
struct resbuf;

// The level of a message: the units digit selects the title (1 note,
// 2 warning, 3 error, 4 severe error, 5 program error), 10 and above a
// message box. Severe and program errors end the running operation after
// the message is shown.
enum ErrorLevel : std::uint16_t {
  kVltHint = 1,
  kVltWarning = 2,
  kVltError = 3,
  kVltSevereError = 4,
  kVltProgramError = 5,
  kVltHintBox = 11,
  kVltWarningBox = 12,
  kVltErrorBox = 13,
  kVltSevereErrorBox = 14,
  kVltProgramErrorBox = 15,
};

class VLT_COStream {
 public:
  VLT_COStream();

  VLT_COStream& operator<<(const wchar_t* text);
  VLT_COStream& operator<<(const char* text);  // Windows-1252
  VLT_COStream& operator<<(const CString& text);
  VLT_COStream& operator<<(wchar_t ch);
  VLT_COStream& operator<<(short value);
  VLT_COStream& operator<<(int value);
  VLT_COStream& operator<<(long value);
  VLT_COStream& operator<<(unsigned int value);
  VLT_COStream& operator<<(unsigned long value);
  VLT_COStream& operator<<(unsigned long long value);
  VLT_COStream& operator<<(float value);
  VLT_COStream& operator<<(double value);
  VLT_COStream& operator<<(long double value);
  VLT_COStream& operator<<(const void* address);
  VLT_COStream& operator<<(const AcGePoint3d& point);
  VLT_COStream& operator<<(const AcGeVector3d& vector);
  VLT_COStream& operator<<(const AcGePoint2d& point);
  VLT_COStream& operator<<(const AcGeVector2d& vector);
  VLT_COStream& operator<<(const AcGeMatrix2d& matrix);
  VLT_COStream& operator<<(const AcGeMatrix3d& matrix);

  // Manipulators (endl, kVltOut).
  // Readable dumps of host objects (labels and formats fixed).
  VLT_COStream& operator<<(const AcDbLine& line);
  VLT_COStream& operator<<(const AcGeLineSeg3d& segment);
  VLT_COStream& operator<<(const AcGeLinearEnt3d& line);
  VLT_COStream& operator<<(const AcGeCircArc3d& arc);
  VLT_COStream& operator<<(const AcDbCurve& curve);
  VLT_COStream& operator<<(const AcDbCircle& circle);
  VLT_COStream& operator<<(const AcGePlanarEnt& plane);
  VLT_COStream& operator<<(const AcDbRegion& region);
  VLT_COStream& operator<<(const AcDbPolyline& polyline);
  VLT_COStream& operator<<(const AcDbSpline& spline);
  VLT_COStream& operator<<(const AcGiViewport& viewport);
  // A result-buffer list from this element on.
  VLT_COStream& operator<<(const resbuf* list);

  VLT_COStream& operator<<(VLT_COStream& (*manipulator)(VLT_COStream&));
  // Ends the message with that level (nothing happens while nothing is
  // collected).
  VLT_COStream& operator<<(ErrorLevel level);

  // The pending format, or null.
  const wchar_t* format() const { return m_pFormat; }
  // The length of the collected text in characters.
  std::uint32_t len() const { return m_nLen; }
  // The collected text, or null while nothing is collected.
  const wchar_t* getStr() const { return m_pStr; }
  // Forgets the collected text and the pending format; prints nothing.
  void del();

 private:
  VLT_COStream(const VLT_COStream&);
  VLT_COStream& operator=(const VLT_COStream&);

  friend VLT_COStream& vlt_setStreamFormat(VLT_COStream& stream, const wchar_t* format);
  friend VLT_COStream& endl(VLT_COStream& stream);
  friend VLT_COStream& kVltOut(VLT_COStream& stream);

  // Prints the collected text on the command line and empties the stream.
  void print();

  void setFormat(const wchar_t* format);
  // Appends the piece in m_szBuf and drops the pending format.
  void add();
  // A piece formatted with its own format (a pending format is dropped).
  void addFixed(const wchar_t* format, ...);
  // Result-buffer elements: a list, a drawing-format group, a host value.
  void printrb(const resbuf* list);
  void printdxf(const resbuf* element);
  void printresvals(const resbuf* element);
  // Formats a text piece (its first 500 characters).
  void outstr(const wchar_t* text);
  // Formats an integer piece.
  void outInteger(long long value, bool isUnsigned);
  // Formats `count` doubles with `defaultFormat` or the pending format.
  void outReals(const wchar_t* defaultFormat, const double* values, int count);

  wchar_t m_szBuf[502];
  wchar_t* m_pStr;
  wchar_t* m_pFormat;
  std::uint32_t m_nLen;
};

// The module's message stream.
extern VLT_COStream vltBeep;

// Prints the collected text as a line on the command line.
VLT_COStream& endl(VLT_COStream& stream);
// Prints the collected text without a line break (nothing when empty).
VLT_COStream& kVltOut(VLT_COStream& stream);

// Shows `message` with the title of `level` (see ErrorLevel); returns 0. A
// units digit outside 1 to 5 throws the framework's invalid-argument
// exception and shows nothing; 4 and 5 end the running operation after
// showing the message (vlt_moduleEvent(1)).
int vlt_beepDBX(const CString& message, std::uint16_t level);

// Sets the format of the next piece; the chain goes on from the result.
inline VLT_COStream& vlt_setStreamFormat(VLT_COStream& stream, const wchar_t* format) {
  stream.setFormat(format);
  return stream;
}
