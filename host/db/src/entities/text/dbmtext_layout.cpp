// Multiline text layout: format codes, word wrapping, line spacing and
// attachment, measured with the host's font metric.
#include "entities/text/dbmtext_layout.h"

#include "gi/textmetric.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cwchar>
#include <numbers>

namespace vlt::db::mtext {
namespace {

// Turns contents with format codes into placed lines of runs. Parser splits the string into
// paragraphs of pieces, each with one look; units cuts the pieces into words with their blanks;
// layout fills lines with those through addUnit, then sets baselines and shifts everything to suit
// the attachment. Widths come from the host's font metric through runAdvance. plainText uses the
// parser alone and collects the characters on the way. Apart from the counter of layouts made, no
// state outlives a call.
constexpr double kStackScale = 0.7;  // stacked parts are drawn at 70 % of the height
// Both rises are fractions of the full height. The lower part reaches from -0.3 to -0.3 + 0.7 =
// 0.4, where the upper part begins; that one ends at 1.1.
constexpr double kStackTopRise = 0.4;
constexpr double kStackBottomRise = -0.3;
constexpr double kPitch = 5.0 / 3.0;  // baseline distance per height at spacing factor 1

// Decides whether addUnit may join a unit to the run before it. A field added to Style must be
// compared here too, or text with a different look would be merged into that run and lose it.
bool sameLook(const Style& a, const Style& b) {
  return a.height == b.height && a.widthFactor == b.widthFactor && a.oblique == b.oblique &&
         a.tracking == b.tracking && a.colorIndex == b.colorIndex && a.hasTrueColor == b.hasTrueColor &&
         a.trueColor == b.trueColor && a.underline == b.underline && a.overline == b.overline &&
         a.strike == b.strike && a.font == b.font;
}

// The no-break space is left out, so a word holding one stays in one piece.
bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

struct TextPiece {
  std::wstring text;
  Style style;
  bool stacked = false;
  std::wstring bottom;  // the lower part of a stack
};

struct Paragraph {
  std::vector<TextPiece> pieces;
  // Height of the line a paragraph without text still takes up, from the look in force where the
  // paragraph ended.
  double emptyHeight = 0.2;
};

// A number in a format code; relative when it ends with x.
bool parseValue(const std::wstring& arg, double& value, bool& relative) {
  // Example: 1.5x gives 1.5 and relative, 1.5 alone gives an absolute value, and a bare x fails
  // because no digits remain.
  relative = !arg.empty() && (arg.back() == L'x' || arg.back() == L'X');
  const std::wstring digits = relative ? arg.substr(0, arg.size() - 1) : arg;
  if (digits.empty()) return false;
  wchar_t* end = nullptr;
  value = std::wcstod(digits.c_str(), &end);
  // The whole argument has to be a number: 2abc fails. wcstod also reads words such as inf and
  // nan, which the last test turns away.
  return end != nullptr && *end == 0 && std::isfinite(value);
}

// Good for one run: the result is moved out at the end. It keeps a reference to the contents,
// which must outlive it. Characters gather in a buffer and get their look when flushed, so each
// change of look has to flush first.
class Parser {
 public:
  Parser(const std::wstring& s, const Style& base) : s_(s), cur_(base) {}

  std::vector<Paragraph> run(std::wstring* plain) {
    plain_ = plain;
    const std::size_t n = s_.size();
    std::size_t i = 0;
    while (i < n) {
      const wchar_t c = s_[i];
      // A backslash as the very last character has no code after it and ends up as an ordinary
      // character in the last branch.
      if (c == L'\\' && i + 1 < n) {
        const wchar_t d = s_[i + 1];
        // Moved past the code letter first, because code() reads its argument from i and moves i
        // on past it.
        i += 2;
        code(d, i);
      } else if (c == L'{') {
        flush();
        // A group saves the whole look, so height, colour, font and the rest come back together at
        // its closing brace.
        saved_.push_back(cur_);
        ++i;
      } else if (c == L'}') {
        flush();
        // A closing brace without an opening one is dropped and the look stays.
        if (!saved_.empty()) {
          cur_ = saved_.back();
          saved_.pop_back();
        }
        ++i;
      } else if (c == L'\n') {
        endParagraph();
        ++i;
      } else if (c == L'\r') {
        // Dropped, so that a carriage return with a line feed ends one paragraph and not two.
        ++i;
      } else if (c == L'^' && i + 1 < n && (s_[i + 1] == L'I' || s_[i + 1] == L'J' || s_[i + 1] == L'M')) {
        if (s_[i + 1] == L'I') put(L'\t');
        else if (s_[i + 1] == L'J') endParagraph();
        i += 2;
      } else {
        put(c);
        ++i;
      }
    }
    flush();
    para_.emptyHeight = cur_.height;
    // Text that ends in a paragraph break gets an empty last paragraph: a\P makes two. Empty
    // contents, or codes alone such as \H2;, make none, and so no lines.
    if (!para_.pieces.empty() || !paras_.empty() || sawAnything_) paras_.push_back(std::move(para_));
    return std::move(paras_);
  }

 private:
  void put(wchar_t c) {
    buf_ += c;
    // The plain text gets an ordinary space for a no-break one; the layout keeps the original,
    // since wrapping depends on it.
    if (plain_ != nullptr) *plain_ += (c == 0xA0 ? L' ' : c);
    sawAnything_ = true;
  }
  void flush() {
    // Codes that follow each other without text between them leave no empty pieces.
    if (buf_.empty()) return;
    para_.pieces.push_back({buf_, cur_, false, {}});
    buf_.clear();
  }
  void endParagraph() {
    flush();
    para_.emptyHeight = cur_.height;
    paras_.push_back(std::move(para_));
    // The old paragraph was moved from, so a new one is put in its place.
    para_ = Paragraph();
    if (plain_ != nullptr) *plain_ += L"\r\n";
    sawAnything_ = true;
  }
  // The argument of a code, up to its ';' (or the end).
  std::wstring argument(std::size_t& i) {
    std::wstring arg;
    while (i < s_.size() && s_[i] != L';') arg += s_[i++];
    // Steps over the semicolon. Where it is missing, the rest of the contents has been taken as
    // the argument.
    if (i < s_.size()) ++i;
    return arg;
  }
  void code(wchar_t d, std::size_t& i) {
    double v = 0.0;
    bool rel = false;
    // A value that cannot be used is ignored, but its argument has been consumed by then and does
    // not show up as text.
    switch (d) {
      case L'P':
      case L'N':
      case L'X':
        endParagraph();
        break;
      case L'~':
        put(0xA0);
        break;
      case L'\\':
      case L'{':
      case L'}':
        put(d);
        break;
      case L'H':
        flush();
        // Relative values build on the current look: at height 2, \H1.5x; gives 3, and a second
        // one gives 4.5.
        if (parseValue(argument(i), v, rel) && v > 0.0) cur_.height = rel ? cur_.height * v : v;
        break;
      case L'W':
        flush();
        if (parseValue(argument(i), v, rel) && v > 0.0) cur_.widthFactor = rel ? cur_.widthFactor * v : v;
        break;
      case L'T':
        flush();
        if (parseValue(argument(i), v, rel) && v > 0.0) cur_.tracking = rel ? cur_.tracking * v : v;
        break;
      case L'Q':
        flush();
        // The code holds degrees and the look radians. Zero and negative slants are allowed,
        // unlike for height, width and tracking.
        if (parseValue(argument(i), v, rel)) cur_.oblique = v * std::numbers::pi / 180.0;
        break;
      case L'C':
        flush();
        if (parseValue(argument(i), v, rel) && v >= 0.0 && v <= 256.0) {
          cur_.colorIndex = static_cast<Adesk::UInt16>(v);
          // The true colour has to go, because drawing prefers it to the index.
          cur_.hasTrueColor = false;
        }
        break;
      case L'c':
        flush();
        if (parseValue(argument(i), v, rel) && v >= 0.0 && v <= 16777215.0) {
          const auto word = static_cast<Adesk::UInt32>(v);
          cur_.hasTrueColor = true;
          // Red is in the lowest byte: 255 is pure red, and 16711680 pure blue.
          cur_.trueColor.setRGB(static_cast<Adesk::UInt8>(word & 0xFF), static_cast<Adesk::UInt8>((word >> 8) & 0xFF),
                                static_cast<Adesk::UInt8>((word >> 16) & 0xFF));
        }
        break;
      case L'F':
      case L'f': {
        flush();
        const std::wstring arg = argument(i);
        // Takes the name before the first bar and leaves the remaining fields out; without a bar
        // it is the whole argument.
        cur_.font = arg.substr(0, arg.find(L'|'));
        break;
      }
      case L'A':
      case L'p':
        // Has no effect on the layout, but its argument must be read or it would appear in the
        // text.
        argument(i);
        break;
      case L'L': flush(); cur_.underline = true; break;
      case L'l': flush(); cur_.underline = false; break;
      case L'O': flush(); cur_.overline = true; break;
      case L'o': flush(); cur_.overline = false; break;
      case L'K': flush(); cur_.strike = true; break;
      case L'k': flush(); cur_.strike = false; break;
      case L'S': stack(i); break;
      default:
        // An unknown code stays visible, backslash included.
        put(L'\\');
        put(d);
        break;
    }
  }
  // \Stop^bottom; (also / and #), with \ escaping the next character.
  void stack(std::size_t& i) {
    flush();
    std::wstring top, bottom;
    wchar_t separator = 0;
    while (i < s_.size() && s_[i] != L';') {
      wchar_t c = s_[i++];
      // An escaped character is taken as it stands, so it neither ends the stack nor divides it.
      if (c == L'\\' && i < s_.size()) c = s_[i++];
      else if (separator == 0 && (c == L'^' || c == L'/' || c == L'#')) {
        separator = c;
        continue;
      }
      (separator == 0 ? top : bottom) += c;
    }
    if (i < s_.size()) ++i;
    if (plain_ != nullptr) {
      *plain_ += top;
      if (separator != 0) *plain_ += separator;
      *plain_ += bottom;
    }
    sawAnything_ = true;
    if (separator == 0) {  // nothing to stack: plain text
      para_.pieces.push_back({top, cur_, false, {}});
      return;
    }
    para_.pieces.push_back({top, cur_, true, bottom});
  }

  const std::wstring& s_;
  Style cur_;
  std::vector<Style> saved_;
  std::wstring buf_;
  Paragraph para_;
  std::vector<Paragraph> paras_;
  std::wstring* plain_ = nullptr;
  bool sawAnything_ = false;
};

double runAdvance(const std::wstring& text, const Style& style, double scale = 1.0) {
  if (text.empty()) return 0.0;
  return vlt::gi::textExtents(text.c_str(), -1, false, true, style.height * scale, style.widthFactor, style.tracking).x;
}

// A word with the blanks after it: lines break only after blanks.
struct Unit {
  TextPiece piece;
  double width = 0.0;     // advance of everything
  double trailing = 0.0;  // advance of the blanks at its end
};

std::vector<Unit> units(const Paragraph& para) {
  std::vector<Unit> out;
  for (const TextPiece& piece : para.pieces) {
    if (piece.stacked) {
      // A stack is one unit that wrapping cannot split, as wide as its wider part at the reduced
      // height.
      Unit u{piece, std::max(runAdvance(piece.text, piece.style, kStackScale), runAdvance(piece.bottom, piece.style, kStackScale)),
             0.0};
      out.push_back(std::move(u));
      continue;
    }
    std::size_t start = 0;
    const std::wstring& t = piece.text;
    // Cuts "ab  cd" into "ab  " and "cd". Blanks at the start of a piece form a unit of their own
    // whose whole width is trailing. Each pass takes at least one character, so the loop ends.
    while (start < t.size()) {
      std::size_t end = start;
      while (end < t.size() && !isBlank(t[end])) ++end;
      std::size_t wordEnd = end;
      while (end < t.size() && isBlank(t[end])) ++end;
      TextPiece part{t.substr(start, end - start), piece.style, false, {}};
      Unit u{part, runAdvance(part.text, part.style), runAdvance(t.substr(wordEnd, end - wordEnd), part.style)};
      out.push_back(std::move(u));
      start = end;
    }
  }
  return out;
}

void addUnit(Line& line, double& pen, const Unit& u) {
  if (u.piece.stacked) {
    Style small = u.piece.style;
    small.height *= kStackScale;
    const double h = u.piece.style.height;
    const double topWidth = runAdvance(u.piece.text, u.piece.style, kStackScale);
    const double bottomWidth = runAdvance(u.piece.bottom, u.piece.style, kStackScale);
    // Each part is centred in the stack: parts 3 and 5 wide put the upper one 1 to the right of
    // the lower. The runs carry the reduced height, while the line counts the full one.
    line.runs.push_back({u.piece.text, small, pen + (u.width - topWidth) / 2, topWidth, kStackTopRise * h, 1});
    line.runs.push_back({u.piece.bottom, small, pen + (u.width - bottomWidth) / 2, bottomWidth, kStackBottomRise * h, 2});
    line.height = std::max(line.height, h);
  } else if (!line.runs.empty() && line.runs.back().stack == 0 && sameLook(line.runs.back().style, u.piece.style)) {
    line.runs.back().text += u.piece.text;
    line.runs.back().width += u.width;
    line.height = std::max(line.height, u.piece.style.height);
  } else {
    line.runs.push_back({u.piece.text, u.piece.style, pen, u.width, 0.0, 0});
    line.height = std::max(line.height, u.piece.style.height);
  }
  pen += u.width;
}

}  // namespace

namespace {
// Atomic because layouts may be made on several threads; relaxed order is enough for a mere count.
// A layout handed out again by layoutOf does not raise it.
std::atomic<std::size_t> g_layoutsMade{0};
}  // namespace

std::size_t layoutsMade() { return g_layoutsMade.load(std::memory_order_relaxed); }

Layout layout(const std::wstring& contents, const Params& params) {
  g_layoutsMade.fetch_add(1, std::memory_order_relaxed);
  Style base;
  base.height = params.textHeight;
  base.widthFactor = params.widthFactor;
  base.oblique = params.oblique;
  const std::vector<Paragraph> paras = Parser(contents, base).run(nullptr);

  Layout out;
  for (const Paragraph& para : paras) {
    const std::vector<Unit> us = units(para);
    Line line;
    double pen = 0.0, trailing = 0.0;
    for (const Unit& u : us) {
      // A width of 0 switches wrapping off. A line without runs always takes the next unit, so a
      // word wider than the defined width gets a line to itself and no empty line appears before
      // it. The small tolerance keeps rounding from breaking a line that just fits.
      if (params.width > 0.0 && !line.runs.empty() && pen - trailing + (u.width - u.trailing) > params.width + 1e-9) {
        line.width = pen - trailing;
        out.lines.push_back(std::move(line));
        line = Line();
        pen = trailing = 0.0;
      }
      addUnit(line, pen, u);
      trailing = u.trailing;
    }
    line.width = pen - trailing;
    // Happens for an empty paragraph, which still yields a line and takes up space.
    if (line.runs.empty()) line.height = para.emptyHeight;
    out.lines.push_back(std::move(line));
  }

  // Baselines from the top of the first line.
  double y = 0.0;
  for (std::size_t i = 0; i < out.lines.size(); ++i) {
    Line& line = out.lines[i];
    if (i == 0) {
      y = -line.height;
    } else {
      // With text height 3 and factor 1 the step is 5. A line of height 6 makes it 10 in the
      // at-least style and leaves it at 5 in the exact one.
      const double h = params.spacingStyle == 2 ? params.textHeight : std::max(params.textHeight, line.height);
      y -= kPitch * params.spacingFactor * h;
    }
    line.baseline = y;
    out.actualWidth = std::max(out.actualWidth, line.width);
  }
  // Three lines of height 3 have baselines at -3, -8 and -13, so the height is 13.
  out.actualHeight = out.lines.empty() ? 0.0 : -y;

  const int a = params.attachment >= 1 && params.attachment <= 9 ? params.attachment : 1;
  // Columns run left, centre, right and rows top, middle, bottom: 6 gives column 2 and row 1, the
  // middle right. Values outside 1 to 9 count as 1.
  const int col = (a - 1) % 3, row = (a - 1) / 3;
  const double frame = params.width > 0.0 ? params.width : out.actualWidth;
  const double frameLeft = col == 0 ? 0.0 : col == 1 ? -frame / 2 : -frame;
  const double top = row == 0 ? 0.0 : row == 1 ? out.actualHeight / 2 : out.actualHeight;
  // Starts with the frame and is widened below where a line sticks out, as one overlong word does.
  double minX = frameLeft, maxX = frameLeft + frame;
  for (Line& line : out.lines) {
    line.left = frameLeft + (col == 0 ? 0.0 : col == 1 ? (frame - line.width) / 2 : frame - line.width);
    // Moves the baselines from the top of the text to the location: with height 13 and middle
    // attachment, -3, -8 and -13 become 3.5, -1.5 and -6.5.
    line.baseline += top;
    minX = std::min(minX, line.left);
    maxX = std::max(maxX, line.left + line.width);
  }
  out.boxMin = AcGePoint2d(minX, top - out.actualHeight);
  out.boxMax = AcGePoint2d(maxX, top);
  return out;
}

std::wstring plainText(const std::wstring& contents) {
  std::wstring plain;
  // The default look will do, since the paragraphs are thrown away and only the collected
  // characters count.
  Parser(contents, Style()).run(&plain);
  return plain;
}

}  // namespace vlt::db::mtext
