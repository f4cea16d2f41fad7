// SVG pictures of a display's scene.
#include "display/svg.h"

#include "display/svgnumber.h"
#include "inorder.h"


#if __has_include("db/dbcolor.h")
#include "db/dbcolor.h"
#define VLT_SVG_HAS_COLOR 1
#endif

#include <cmath>
#include <algorithm>
#include <optional>
#include <limits>
#include <cstdio>
#include <numbers>
#include <charconv>
#include <string_view>
#include <type_traits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vlt::display {

namespace {

std::string hex(Adesk::UInt32 rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFFu));
  return buf;
}

// A number of the picture, as "%.6g" prints it (what is nearer 0 than 1e-9
// is 0), written where it goes.
struct Num {
  double v;
};

// A number of the picture as the records keep it: its six digits where
// they say its text (sixDigitsOf), or the number itself.
struct Shown {
  std::uint32_t six;
  double v;
};
// The word of a number shown as 0 (what is nearer 0 than 1e-9).
constexpr std::uint32_t kShownZero = 0xFFFFFFFEu;

char* writeNum(char* out, double v) { return writeNumber6(out, std::abs(v) < 1e-9 ? 0.0 : v); }

std::string num(double v) {
  char buf[32];
  return std::string(buf, writeNum(buf, v));
}

// The text as UTF-8 with XML's escapes, into `utf8` (what it held replaced,
// its room kept for the next text).
void escapeInto(std::string& utf8, const std::wstring& text) {
  utf8.clear();
  for (wchar_t c : text) {
    switch (c) {
      case L'&': utf8 += "&amp;"; break;
      case L'<': utf8 += "&lt;"; break;
      case L'>': utf8 += "&gt;"; break;
      case L'"': utf8 += "&quot;"; break;
      default: {
        const auto u = static_cast<unsigned>(c);
        if (u < 0x20) break;  // control characters have no place in XML
        if (u < 0x80) {
          utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
          utf8 += static_cast<char>(0xC0 | (u >> 6));
          utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
          if (u >= 0xD800 && u <= 0xDFFF) break;
          utf8 += static_cast<char>(0xE0 | (u >> 12));
          utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
          utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x110000) {
          utf8 += static_cast<char>(0xF0 | (u >> 18));
          utf8 += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
          utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
          utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
      }
    }
  }
}

// A primitive's colour and stroke as the picture writes them.
struct Look {
  Adesk::UInt32 rgb = 0;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
  std::vector<double> dashes;

  bool sameAs(Adesk::UInt32 otherRgb, const Traits& t) const {
    return rgb == otherRgb && lineWeight == t.lineWeight && dashes.size() == t.dashes.size() &&
           (dashes.empty() || std::memcmp(dashes.data(), t.dashes.data(), dashes.size() * sizeof(double)) == 0);
  }
  // Its bits, to find it again.
  static std::string key(Adesk::UInt32 rgb, const Traits& t) {
    std::string key(sizeof rgb + sizeof t.lineWeight + t.dashes.size() * sizeof(double), '\0');
    std::memcpy(key.data(), &rgb, sizeof rgb);
    std::memcpy(key.data() + sizeof rgb, &t.lineWeight, sizeof t.lineWeight);
    if (!t.dashes.empty())
      std::memcpy(key.data() + sizeof rgb + sizeof t.lineWeight, t.dashes.data(), t.dashes.size() * sizeof(double));
    return key;
  }
};

// The stroke attributes of a primitive: its colour, its line weight in
// pixels of the picture (at 96 per inch, at least one) given in world
// units (every renderer scales them with the view), and its linetype's
// pattern in world units.
std::string strokeOf(const std::string& color, const Look& look, double pixelsPerUnit) {
  const double mm = look.lineWeight >= 0 ? static_cast<int>(look.lineWeight) / 100.0 : 0.25;
  std::string stroke = "stroke=\"" + color + "\" stroke-width=\"" +
                       num(std::max(1.0, mm * 96.0 / 25.4) / pixelsPerUnit) + "\"";
  if (!look.dashes.empty()) {
    // A pattern opening with a gap starts with an empty dash, dots are
    // short dashes with round caps.
    const double dot = 0.01 / pixelsPerUnit;
    std::string dashes;
    if (look.dashes.front() < 0.0) dashes = "0";
    bool visible = false;
    for (double d : look.dashes) {
      const double len = d == 0.0 ? dot : std::abs(d);
      if (!std::isfinite(len)) continue;
      visible = visible || (d >= 0.0);
      if (!dashes.empty()) dashes += ' ';
      dashes += num(std::max(len, dot));
    }
    if (visible) stroke += " stroke-dasharray=\"" + dashes + "\"";
  }
  return stroke;
}

bool isPlan(const AcGeVector3d& n) { return std::abs(std::abs(n.z) - 1.0) < 1e-9; }

// The picture's text, gathered in a buffer: handed to a sink in pieces
// whenever it fills (the picture never held whole), or kept whole in a
// buffer of the caller's (a part of the picture made apart, handed on in
// its turn; the buffer holds it once finished).
class SvgText {
 public:
  struct Buffer {
    std::unique_ptr<char[]> bytes;
    std::size_t room = 0;
    std::size_t used = 0;
    std::string_view text() const { return {bytes.get(), used}; }
  };
  explicit SvgText(const SvgSink& sink) : sink_(&sink), keep_(&own_) { grow(kPiece + kMargin); }
  // What `keep` held is replaced.
  explicit SvgText(Buffer& keep) : keep_(&keep), at_(keep.bytes.get()), end_(at_ + keep.room) {
    if (keep.room < kPiece + kMargin) grow(kPiece + kMargin);
  }
  SvgText& operator<<(std::string_view part) {
    // Most fit in the margin kept free after every part.
    if (part.size() <= kMargin) put(part.data(), part.size());
    else putLong(part);
    return *this;
  }
  // A literal: its length known where it is written, its bytes copied
  // there (the picture's markup is mostly literals).
  template <std::size_t N>
  SvgText& operator<<(const char (&part)[N]) {
    static_assert(N - 1 <= kMargin, "a literal fits in the margin");
    put(part, N - 1);
    return *this;
  }
  SvgText& operator<<(char c) {
    *at_++ = c;
    filled();
    return *this;
  }
  SvgText& operator<<(Num n) {
    at_ = writeNum(at_, n.v);
    filled();
    return *this;
  }
  SvgText& operator<<(Shown n) {
    if (n.six == kShownZero) *at_++ = '0';
    else if (n.six == kNoDigits) at_ = writeNumber6(at_, n.v);
    else at_ = writeSixDigits(at_, n.six);
    filled();
    return *this;
  }
  template <class Integer>
    requires std::is_integral_v<Integer>
  SvgText& operator<<(Integer value) {
    at_ = std::to_chars(at_, end_, value).ptr;
    filled();
    return *this;
  }
  // Hands what is left to the sink, or leaves the whole text in the buffer
  // kept; false when the sink refused a piece.
  bool finish() {
    if (sink_ != nullptr) flush();
    else keep_->used = used();
    return ok_;
  }
  // False once the sink refused a piece.
  bool ok() const { return ok_; }

 private:
  // Pieces of kPiece bytes or a little more for a sink; beyond what is
  // held, room for any number or short part.
  static constexpr std::size_t kPiece = 1 << 16;
  static constexpr std::size_t kMargin = 4096;
  std::size_t used() const { return static_cast<std::size_t>(at_ - keep_->bytes.get()); }
  // After each part: a full piece goes to the sink, a kept text gets more
  // room before its margin runs short.
  [[gnu::always_inline]] void filled() {
    if (sink_ != nullptr) {
      if (used() >= kPiece) flush();
    } else if (static_cast<std::size_t>(end_ - at_) < kMargin) {
      grow(2 * keep_->room);
    }
  }
  // A part of at most kMargin bytes (written where it is, a literal's
  // bytes copied as the few words they are).
  [[gnu::always_inline]] void put(const char* bytes, std::size_t size) {
    std::memcpy(at_, bytes, size);
    at_ += size;
    filled();
  }
  // A longer part: straight to the sink, or into more room.
  void putLong(std::string_view part) {
    if (sink_ != nullptr) {
      flush();
      if (ok_) ok_ = (*sink_)(part);
    } else {
      grow(used() + part.size() + kMargin);
      std::memcpy(at_, part.data(), part.size());
      at_ += part.size();
    }
  }
  void grow(std::size_t room) {
    if (room <= keep_->room) return;
    const std::size_t held = used();
    auto bytes = std::make_unique_for_overwrite<char[]>(room);
    if (held > 0) std::memcpy(bytes.get(), keep_->bytes.get(), held);
    keep_->bytes = std::move(bytes);
    keep_->room = room;
    at_ = keep_->bytes.get() + held;
    end_ = keep_->bytes.get() + room;
  }
  void flush() {
    if (ok_ && used() > 0) ok_ = (*sink_)(std::string_view(keep_->bytes.get(), used()));
    at_ = keep_->bytes.get();
  }
  const SvgSink* sink_ = nullptr;
  Buffer own_;
  // Where the text goes (the buffer is written through at_ alone until it
  // is finished: threads writing buffers side by side share no line of
  // memory meanwhile).
  Buffer* keep_;
  char* at_ = nullptr;
  char* end_ = nullptr;
  bool ok_ = true;
};

// The picture of c + u cos t + v sin t, t from 0 to sweep (a circle or an
// arc in the plane of u and v, seen from above).
struct Ellipse {
  double cx, cy, ux, uy, vx, vy, sweep;
  double x(double t) const { return cx + ux * std::cos(t) + vx * std::sin(t); }
  double y(double t) const { return cy + uy * std::cos(t) + vy * std::sin(t); }
};

// Opens the element that draws `e` with its closing (none, a chord or a
// sector), its points or path attribute left open for the stroke: a path
// of elliptical arcs, or, seen edge on, the line it covers.
void writeEllipse(SvgText& out, const Ellipse& e, Tessellation::Closing closing) {
  const double uu = e.ux * e.ux + e.uy * e.uy, vv = e.vx * e.vx + e.vy * e.vy, uv = e.ux * e.vx + e.uy * e.vy;
  const double cross = e.ux * e.vy - e.uy * e.vx;
  const double sweep =
      std::isfinite(e.sweep) ? std::clamp(e.sweep, -2 * std::numbers::pi, 2 * std::numbers::pi) : 0.0;
  auto at = [&](double t) { out << Num{e.x(t)} << ',' << Num{e.y(t)}; };
  if (!(std::abs(cross) > 1e-12 * (uu + vv))) {
    // Edge on: the ends of the sweep and the turns between them, where
    // the point along the line stops and comes back.
    const bool alongU = uu >= vv;
    const double a = alongU ? 1.0 : uv / vv, b = alongU ? (uu > 0.0 ? uv / uu : 0.0) : 1.0;
    const double phase = std::atan2(b, a);
    std::vector<double> turns{0.0};
    const double lo = std::min(0.0, sweep), hi = std::max(0.0, sweep);
    for (double t = phase + std::ceil((lo - phase) / std::numbers::pi) * std::numbers::pi; t < hi;
         t += std::numbers::pi)
      if (t > lo) turns.push_back(t);
    if (sweep < 0.0) std::sort(turns.begin() + 1, turns.end(), std::greater<double>());
    turns.push_back(sweep);
    out << "<polyline points=\"";
    for (std::size_t i = 0; i < turns.size(); ++i) {
      if (i) out << ' ';
      at(turns[i]);
    }
    if (closing == Tessellation::Closing::kSector) out << ' ' << Num{e.cx} << ',' << Num{e.cy};
    if (closing != Tessellation::Closing::kNone) {
      out << ' ';
      at(0.0);
    }
    return;
  }
  // The principal axes: where the distance from the centre is greatest,
  // and a quarter turn on.
  const double t0 = 0.5 * std::atan2(2.0 * uv, uu - vv);
  const double ax = e.ux * std::cos(t0) + e.vx * std::sin(t0), ay = e.uy * std::cos(t0) + e.vy * std::sin(t0);
  const double bx = -e.ux * std::sin(t0) + e.vx * std::cos(t0), by = -e.uy * std::sin(t0) + e.vy * std::cos(t0);
  const double rx = std::hypot(ax, ay), ry = std::hypot(bx, by);
  const double rotation = std::atan2(ay, ax) * 180.0 / std::numbers::pi;
  const int positive = (cross > 0.0) == (sweep >= 0.0) ? 1 : 0;
  // In pieces of at most half a turn, so that no piece ends where it starts.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / std::numbers::pi - 1e-12)));
  out << "<path d=\"M ";
  out << Num{e.x(0.0)} << ' ' << Num{e.y(0.0)};
  for (int i = 1; i <= pieces; ++i) {
    const double t = sweep * i / pieces;
    out << " A " << Num{rx} << ' ' << Num{ry} << ' ' << Num{rotation} << " 0 " << positive << ' '
        << Num{e.x(t)} << ' ' << Num{e.y(t)};
  }
  if (closing == Tessellation::Closing::kSector) out << " L " << Num{e.cx} << ' ' << Num{e.cy};
  if (closing != Tessellation::Closing::kNone || std::abs(sweep) >= 2 * std::numbers::pi) out << " Z";
}

}  // namespace

Adesk::UInt32 aciToRgb(int index, bool blackBackground) {
  const Adesk::UInt32 foreground = blackBackground ? 0xFFFFFFu : 0x000000u;
  if (index <= 0 || index == 7 || index >= 256) return foreground;
  // Yellow is drawn darker on white, as plotters draw it, so that its texts read.
  constexpr Adesk::UInt32 kYellowOnWhite = 0xC0A000u;
  if (index == 2 && !blackBackground) return kYellowOnWhite;
#ifdef VLT_SVG_HAS_COLOR
  return AcCmEntityColor::lookUpRGB(static_cast<Adesk::UInt8>(index));
#else
  static const Adesk::UInt32 base[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                         0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  if (index < 10) return base[index];
  return 0x808080u;
#endif
}

namespace {

// A picture's records, appended in blocks that never move (a growing array
// would copy them, holding its memory twice meanwhile) and read back in
// order. A record lies within one block.
class Records {
 public:
  // Writes the values of one record, one after the other.
  // The record ends where its writer left off once the writer is gone
  // (room for it was made beforehand).
  class Writer {
   public:
    Writer(unsigned char* at, unsigned char* base, std::size_t& used) : at_(at), base_(base), used_(&used) {}
    Writer(Writer&& other) noexcept
        : at_(other.at_), base_(other.base_), used_(std::exchange(other.used_, nullptr)) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    Writer& operator=(Writer&&) = delete;
    ~Writer() {
      if (used_ != nullptr) *used_ = static_cast<std::size_t>(at_ - base_);
    }
    template <class T>
    Writer& operator<<(const T& value) {
      std::memcpy(at_, &value, sizeof value);
      at_ += sizeof value;
      return *this;
    }
    // A number the picture writes as it is: the word of its six digits
    // (kNumberRoom at most), the number itself only where they do not say
    // its text.
    Writer& number(double v) {
      if (std::abs(v) < 1e-9) return *this << kShownZero;
      const std::uint32_t six = sixDigitsOf(v);
      *this << six;
      if (six == kNoDigits) *this << v;
      return *this;
    }
    // The same for a number whose word was worked out before (wordOf).
    Writer& number(const Shown& n) {
      *this << n.six;
      if (n.six == kNoDigits) *this << n.v;
      return *this;
    }
    static Shown wordOf(double v) { return {std::abs(v) < 1e-9 ? kShownZero : sixDigitsOf(v), v}; }
    Writer& bytes(std::string_view text) {
      std::memcpy(at_, text.data(), text.size());
      at_ += text.size();
      return *this;
    }

   private:
    unsigned char* at_;
    unsigned char* base_;
    std::size_t* used_;
  };
  static constexpr std::size_t kNumberRoom = sizeof(std::uint32_t) + sizeof(double);
  // Reads them back.
  class Reader {
   public:
    Reader(const unsigned char* at, const unsigned char* end) : at_(at), end_(end) {}
    bool done() const { return at_ == end_; }
    template <class T>
    T get() {
      T value;
      std::memcpy(&value, at_, sizeof value);
      at_ += sizeof value;
      return value;
    }
    // A number written by Writer::number.
    Shown number() {
      const auto six = get<std::uint32_t>();
      return {six, six == kNoDigits ? get<double>() : 0.0};
    }
    std::string_view bytes(std::size_t n) {
      const std::string_view text(reinterpret_cast<const char*>(at_), n);
      at_ += n;
      return text;
    }

   private:
    const unsigned char* at_;
    const unsigned char* end_;
  };

  // A record of at most `size` bytes at the end.
  Writer append(std::size_t size) {
    if (startsBlock(size)) {
      const std::size_t room = std::max(size, kBlock);
      blocks_.push_back({std::make_unique_for_overwrite<unsigned char[]>(room), room, 0});
    }
    Block& block = blocks_.back();
    return Writer(block.bytes.get() + block.used, block.bytes.get(), block.used);
  }
  // Whether a record of `size` bytes opens a block of its own.
  bool startsBlock(std::size_t size) const {
    return blocks_.empty() || blocks_.back().size - blocks_.back().used < size;
  }
  std::size_t blockCount() const { return blocks_.size(); }
  std::size_t bytes() const {
    std::size_t used = 0;
    for (const Block& block : blocks_) used += block.used;
    return used;
  }
  // The records of one block, in order.
  template <class Read>
  void readBlock(std::size_t index, Read&& read) const {
    const Block& block = blocks_[index];
    Reader reader(block.bytes.get(), block.bytes.get() + block.used);
    while (!reader.done()) read(reader);
  }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  struct Block {
    std::unique_ptr<unsigned char[]> bytes;
    std::size_t size = 0;
    std::size_t used = 0;
  };
  std::vector<Block> blocks_;
};

// What a record holds, after its first byte (numbers as Writer::number
// writes them, but for those marked raw).
enum class Op : std::uint8_t {
  kClipPath,  // u32 clip: its outline, defined where first used
  kGroup,     // i32 clip the following primitives are drawn in (-1: none)
  kLook,      // u32 look of the following primitives
  kCircle,    // u8 filled; cx, cy, r
  kArc,       // sx, sy, r, ex, ey; u8 large, u8 counter-clockwise
  kPoly,      // u8 closed, u8 filled, u32 n; n times x, y
  kDot,       // x, y
  kText,      // x, y, angle, width factor, font size; u32 n; n bytes of text
  kLine,      // u8 both ways; raw base x, y, z; raw unit direction x, y, z
  kEllipse,   // u8 closing, u8 filled; raw cx, cy, ux, uy, vx, vy, sweep: c + u cos t + v sin t, t from 0 to sweep
};


// The corners of the world a window shows in a picture of that size: the
// window widened on its shorter side to the picture's proportions.
struct WorldFrame {
  double x0, y0, x1, y1;
};
WorldFrame framed(WorldFrame f, int width, int height) {
  if (f.x1 - f.x0 < 1e-12) f.x1 = f.x0 + 1.0;
  if (f.y1 - f.y0 < 1e-12) f.y1 = f.y0 + 1.0;
  const double aspect = double(width) / double(height);
  if ((f.x1 - f.x0) / (f.y1 - f.y0) < aspect) {
    const double grow = (f.y1 - f.y0) * aspect - (f.x1 - f.x0);
    f.x0 -= grow / 2, f.x1 += grow / 2;
  } else {
    const double grow = (f.x1 - f.x0) / aspect - (f.y1 - f.y0);
    f.y0 -= grow / 2, f.y1 += grow / 2;
  }
  return f;
}
int pictureWidth(const SvgOptions& o) { return o.width > 0 ? o.width : 800; }
int pictureHeight(const SvgOptions& o) { return o.height > 0 ? o.height : 600; }

}  // namespace

struct SvgPicture::Impl {
  SvgOptions options;
  Records records;
  std::size_t count = 0;
  SceneBox box;
  // The world a window shows, once known: texts wholly outside it are left
  // out (a renderer makes the font of every text, seen or not, at the
  // picture's scale).
  std::optional<WorldFrame> shown;
  // The clip outlines met, in that order, each once.
  std::vector<std::shared_ptr<const std::vector<AcGePoint3d>>> clips;
  int clip = -1;
  std::vector<Look> looks;
  std::unordered_map<std::string, std::uint32_t> lookIndex;
  std::uint32_t look = 0;          // of the last primitive
  std::int64_t lookWritten = -1;   // the last in the records
  // What the records of each block start under: the look and the clip
  // group of the records before (so that blocks are written apart).
  struct BlockStart {
    std::int64_t look = -1;
    int clip = -1;
  };
  std::vector<BlockStart> blockStarts;
  // The last text's characters as the picture writes them (room kept).
  std::string escaped;
  // The last text's angle, width factor and size as the records hold them,
  // with the bits of the direction, width factor and height they come
  // from: the texts of one style and direction share them.
  struct TextLook {
    bool made = false;
    double from[4] = {};  // direction x, y, width factor, height
    bool finite = false;
    Shown words[3] = {};
  };
  TextLook textLook;
  const TextLook& textLookOf(const Primitive& p) {
    const double from[4] = {p.direction().x, p.direction().y, p.widthFactor(), p.height()};
    if (textLook.made && std::memcmp(textLook.from, from, sizeof from) == 0) return textLook;
    const double angle = std::atan2(from[1], from[0]) * 180.0 / std::numbers::pi;
    const double place[3] = {angle, from[2], from[3] / 0.7};
    std::memcpy(textLook.from, from, sizeof from);
    textLook.finite = std::all_of(std::begin(place), std::end(place), [](double v) { return std::isfinite(v); });
    for (int i = 0; i < 3; ++i) textLook.words[i] = Records::Writer::wordOf(place[i]);
    textLook.made = true;
    return textLook;
  }

  // A record of `size` bytes at the end.
  Records::Writer append(std::size_t size) {
    if (records.startsBlock(size)) blockStarts.push_back({lookWritten, clip});
    return records.append(size);
  }

  std::uint32_t lookOf(Adesk::UInt32 rgb, const Traits& t) {
    if (!looks.empty() && looks[look].sameAs(rgb, t)) return look;
    const auto [at, added] = lookIndex.try_emplace(Look::key(rgb, t), static_cast<std::uint32_t>(looks.size()));
    if (added) looks.push_back({rgb, t.lineWeight, t.dashes});
    return at->second;
  }

  // Opens a record of a primitive drawn, after the look it is drawn with.
  Records::Writer open(Op op, std::size_t size) {
    if (lookWritten != look) {
      append(1 + sizeof(std::uint32_t)) << Op::kLook << look;
      lookWritten = look;
    }
    Records::Writer w = append(1 + size);
    w << op;
    return w;
  }

  void poly(const Primitive& p, bool closed) {
    const std::vector<AcGePoint3d>& points = p.points;
    const auto n = static_cast<std::uint32_t>(points.size());
    Records::Writer w = open(Op::kPoly, 2 + sizeof n + 2 * Records::kNumberRoom * n);
    w << static_cast<std::uint8_t>(closed) << static_cast<std::uint8_t>(closed && p.traits.fillType == kAcGiFillAlways)
      << n;
    for (const AcGePoint3d& q : points) w.number(q.x).number(q.y);
  }

  // How an arc ends: open, or closed by a chord or through its centre.
  static Tessellation::Closing closingOf(const Primitive& p) {
    if (p.kind == Kind::kCircle) return Tessellation::Closing::kNone;
    if (const Tessellation* t = p.points.deferred()) return t->closing;
    const std::vector<AcGePoint3d>& points = p.points;
    const std::size_t n = points.size();
    if (n < 3 || !points.front().isEqualTo(points.back())) return Tessellation::Closing::kNone;
    return n >= 4 && points[n - 2].isEqualTo(p.center()) ? Tessellation::Closing::kSector
                                                          : Tessellation::Closing::kChord;
  }

  // False, with nothing written, for a curve beyond the numbers (its
  // tessellation is drawn instead).
  bool ellipse(const Primitive& p) {
    if (p.startVector().isZeroLength() || p.normal().isZeroLength()) return false;
    const AcGeVector3d u = p.startVector().normal() * p.radius();
    const AcGeVector3d v = p.normal().normal().crossProduct(u);
    const bool full = p.kind == Kind::kCircle;
    const double sweep = full ? 2 * std::numbers::pi : p.sweep();
    const double numbers[] = {p.center().x, p.center().y, u.x, u.y, v.x, v.y, sweep,
                              u.x * u.x + u.y * u.y + v.x * v.x + v.y * v.y};
    if (!std::all_of(std::begin(numbers), std::end(numbers), [](double n) { return std::isfinite(n); })) return false;
    const Tessellation::Closing closing = closingOf(p);
    const bool filled =
        p.traits.fillType == kAcGiFillAlways && (full || closing != Tessellation::Closing::kNone);
    open(Op::kEllipse, 2 + 7 * sizeof(double))
        << static_cast<std::uint8_t>(closing) << static_cast<std::uint8_t>(filled) << p.center().x << p.center().y
        << u.x << u.y << v.x << v.y << sweep;
    return true;
  }

  void add(const Primitive& p);
  bool write(const SvgSink& sink) const;

  // Threads writing blocks of records, and the room of a block's text
  // (records of lines and arcs take some two and a half times their size).
  static constexpr unsigned kWriters = 3;
  static constexpr std::size_t kBlockText = std::size_t{1} << 18;
  // Where the picture lies: the corners of the world shown, and its width
  // in pixels.
  struct Frame {
    double x0, y0, x1, y1;
    int width;
  };
  void writeBlock(std::size_t block, const Frame& frame, const std::vector<std::string>& colors,
                  const std::vector<std::string>& strokes, SvgText& out) const;
};

void SvgPicture::Impl::add(const Primitive& p) {
  if (shown && p.kind == Kind::kText && !p.points.empty()) {
    const WorldFrame& f = *shown;
    const auto beyond = [&](auto side) { return std::all_of(p.points.begin(), p.points.end(), side); };
    if (beyond([&](const AcGePoint3d& q) { return q.x < f.x0; }) ||
        beyond([&](const AcGePoint3d& q) { return q.x > f.x1; }) ||
        beyond([&](const AcGePoint3d& q) { return q.y < f.y0; }) ||
        beyond([&](const AcGePoint3d& q) { return q.y > f.y1; }))
      return;
  }
  ++count;
  if (!options.view) box.take(p);
  int wanted = -1;
  if (const std::vector<AcGePoint3d>& outline = p.clip(); outline.size() >= 3) {
    for (std::size_t i = 0; i < clips.size() && wanted < 0; ++i)
      if (clips[i].get() == &outline || *clips[i] == outline) wanted = static_cast<int>(i);
    if (wanted < 0) {
      wanted = static_cast<int>(clips.size());
      clips.push_back(p.sharedClip());
      append(1 + sizeof(std::uint32_t)) << Op::kClipPath << static_cast<std::uint32_t>(wanted);
    }
  }
  if (wanted != clip) {
    append(1 + sizeof(std::int32_t)) << Op::kGroup << static_cast<std::int32_t>(wanted);
    clip = wanted;
  }
  const Adesk::UInt32 rgb = p.traits.hasTrueColor ? p.traits.rgb : aciToRgb(p.traits.colorIndex, options.blackBackground);
  look = lookOf(rgb, p.traits);
  switch (p.kind) {
    case Kind::kCircle:
      if (isPlan(p.normal())) {
        (open(Op::kCircle, 1 + 3 * Records::kNumberRoom)
         << static_cast<std::uint8_t>(p.traits.fillType == kAcGiFillAlways))
            .number(p.center().x)
            .number(p.center().y)
            .number(p.radius());
        break;
      }
      [[fallthrough]];
    case Kind::kArc:
      if (p.kind == Kind::kArc && isPlan(p.normal()) && p.points.size() >= 2) {
        const AcGePoint3d s = p.center() + p.startVector();
        AcGeVector3d e = p.startVector();
        e.rotateBy(p.sweep(), p.normal());
        const AcGePoint3d end = p.center() + e;
        open(Op::kArc, 5 * Records::kNumberRoom + 2)
                .number(s.x)
                .number(s.y)
                .number(p.radius())
                .number(end.x)
                .number(end.y)
            << static_cast<std::uint8_t>(p.sweep() > std::numbers::pi) << static_cast<std::uint8_t>(p.normal().z > 0);
        break;
      }
      // A circle or an arc seen at a slant is the ellipse it projects to,
      // exact at every size, rather than its tessellation, which is made
      // fine enough for the drawing's smallest detail.
      if (p.hasCurve() && ellipse(p)) break;
      [[fallthrough]];
    case Kind::kPolyline:
    case Kind::kPolygon:
      if (!p.points.empty()) poly(p, p.kind == Kind::kPolygon || p.kind == Kind::kCircle);
      break;
    case Kind::kPoint:
      if (!p.points.empty()) open(Op::kDot, 2 * Records::kNumberRoom).number(p.points[0].x).number(p.points[0].y);
      break;
    case Kind::kText: {
      const TextLook& look = textLookOf(p);
      // A text placed or sized at no number (laid out from sizes near the
      // largest numbers) is left out rather than spoiling the picture.
      const AcGePoint3d& at = p.center();
      if (!(std::isfinite(at.x) && std::isfinite(at.y) && look.finite)) break;
      escapeInto(escaped, p.text());
      const auto n = static_cast<std::uint32_t>(escaped.size());
      Records::Writer w = open(Op::kText, 5 * Records::kNumberRoom + sizeof n + escaped.size());
      w.number(at.x).number(at.y);
      for (const Shown& word : look.words) w.number(word);
      w << n;
      w.bytes(escaped);
      break;
    }
    case Kind::kXline:
    case Kind::kRay:
      if (p.points.size() == 2) {
        const AcGeVector3d d = p.points[1] - p.points[0];
        if (d.isZeroLength()) break;
        const AcGeVector3d unit = d.normal();
        const AcGePoint3d& base = p.points[0];
        open(Op::kLine, 1 + 6 * sizeof(double))
            << static_cast<std::uint8_t>(p.kind == Kind::kXline) << base.x << base.y << base.z << unit.x << unit.y
            << unit.z;
      }
      break;
  }
}

bool SvgPicture::Impl::write(const SvgSink& sink) const {
  const int width = pictureWidth(options);
  const int height = pictureHeight(options);
  WorldFrame f{0.0, 0.0, 1.0, 1.0};
  if (options.view) {
    f = *shown;
  } else {
    AcGePoint3d min;
    AcGePoint3d max;
    if (box.get(min, max)) f = {min.x, min.y, max.x, max.y};
    // Drawings reaching to the largest numbers are shown within 1e290 of
    // the origin, so that the view's size, margin and widening stay numbers.
    constexpr double kFar = 1e290;
    for (double* low : {&f.x0, &f.y0}) *low = *low >= -kFar ? std::min(*low, kFar) : -kFar;
    for (double* high : {&f.x1, &f.y1}) *high = *high <= kFar ? std::max(*high, -kFar) : kFar;
    const double margin = 0.05 * std::max({f.x1 - f.x0, f.y1 - f.y0, 1e-9});
    f.x0 -= margin, f.y0 -= margin, f.x1 += margin, f.y1 += margin;
    f = framed(f, width, height);
  }
  const double x0 = f.x0, y0 = f.y0, x1 = f.x1, y1 = f.y1;

  const bool black = options.blackBackground;
  const double pixelsPerUnit = width / (x1 - x0);
  SvgText out(sink);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"" << Num{x0} << ' ' << Num{-y1} << ' ' << Num{x1 - x0} << ' '
      << Num{y1 - y0} << "\">\n";
  out << "<rect x=\"" << Num{x0} << "\" y=\"" << Num{-y1} << "\" width=\"" << Num{x1 - x0}
      << "\" height=\"" << Num{y1 - y0} << "\" fill=\"" << (black ? "#000000" : "#ffffff")
      << "\"/>\n";
  out << "<g transform=\"scale(1,-1)\" fill=\"none\" stroke-linecap=\"round\" "
         "stroke-linejoin=\"round\">\n";

  // Colour and stroke are made once for each look.
  std::vector<std::string> colors(looks.size());
  std::vector<std::string> strokes(looks.size());
  for (std::size_t i = 0; i < looks.size(); ++i) {
    colors[i] = hex(looks[i].rgb);
    strokes[i] = strokeOf(colors[i], looks[i], pixelsPerUnit);
  }
  const Frame frame{x0, y0, x1, y1, width};
  // The blocks of records are written apart, a few at a time on threads of
  // their own while those before go to the sink; the text is the same.
  std::vector<SvgText::Buffer> buffers(records.blockCount() > 1 ? kWriters + 1 : 0);
  for (SvgText::Buffer& buffer : buffers) {
    buffer.room = kBlockText;
    buffer.bytes = std::make_unique_for_overwrite<char[]>(buffer.room);
  }
  if (buffers.empty()) {
    for (std::size_t i = 0; i < records.blockCount(); ++i) writeBlock(i, frame, colors, strokes, out);
  } else {
    makeInOrder(
        records.blockCount(), kWriters, buffers,
        [&](std::size_t i, SvgText::Buffer& buffer) {
          SvgText text(buffer);
          writeBlock(i, frame, colors, strokes, text);
          text.finish();
        },
        [&](const SvgText::Buffer& buffer) { return (out << buffer.text()).ok(); });
  }
  if (clip >= 0) out << "</g>\n";
  out << "</g>\n</svg>\n";
  return out.finish();
}

void SvgPicture::Impl::writeBlock(std::size_t block, const Frame& frame, const std::vector<std::string>& colors,
                                  const std::vector<std::string>& strokes, SvgText& out) const {
  // Clipped primitives (the model seen through a layout viewport) go into
  // groups clipped to their outline; one clip path per outline.
  const double x0 = frame.x0, x1 = frame.x1, y0 = frame.y0, y1 = frame.y1;
  const int width = frame.width;
  const BlockStart start = blockStarts[block];
  int openClip = start.clip;
  const std::string* color = start.look >= 0 ? &colors[static_cast<std::size_t>(start.look)] : nullptr;
  const std::string* stroke = start.look >= 0 ? &strokes[static_cast<std::size_t>(start.look)] : nullptr;
  records.readBlock(block, [&](Records::Reader& r) {
    switch (r.get<Op>()) {
      case Op::kClipPath: {
        const auto index = r.get<std::uint32_t>();
        const std::vector<AcGePoint3d>& clip = *clips[index];
        out << "<clipPath id=\"clip" << index << "\"><polygon points=\"";
        for (size_t i = 0; i < clip.size(); ++i) out << (i ? " " : "") << Num{clip[i].x} << ',' << Num{clip[i].y};
        out << "\"/></clipPath>\n";
        break;
      }
      case Op::kGroup: {
        const auto wanted = r.get<std::int32_t>();
        if (openClip >= 0) out << "</g>\n";
        if (wanted >= 0) out << "<g clip-path=\"url(#clip" << wanted << ")\">\n";
        openClip = wanted;
        break;
      }
      case Op::kLook: {
        const auto look = r.get<std::uint32_t>();
        color = &colors[look];
        stroke = &strokes[look];
        break;
      }
      case Op::kCircle: {
        const bool filled = r.get<std::uint8_t>() != 0;
        const Shown cx = r.number(), cy = r.number(), radius = r.number();
        out << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"" << radius << "\" " << *stroke;
        if (filled) out << " fill=\"" << *color << "\"";
        out << "/>\n";
        break;
      }
      case Op::kArc: {
        const Shown sx = r.number(), sy = r.number(), radius = r.number(), ex = r.number(), ey = r.number();
        const int large = r.get<std::uint8_t>();
        const int counterClockwise = r.get<std::uint8_t>();
        out << "<path d=\"M " << sx << ' ' << sy << " A " << radius << ' ' << radius << " 0 " << large << ' '
            << counterClockwise << ' ' << ex << ' ' << ey << "\" " << *stroke << "/>\n";
        break;
      }
      case Op::kPoly: {
        const bool closed = r.get<std::uint8_t>() != 0;
        const bool filled = r.get<std::uint8_t>() != 0;
        const auto n = r.get<std::uint32_t>();
        out << '<' << (closed ? "polygon" : "polyline") << " points=\"";
        for (std::uint32_t i = 0; i < n; ++i) {
          const Shown x = r.number();
          const Shown y = r.number();
          out << (i ? " " : "") << x << ',' << y;
        }
        out << "\" " << *stroke;
        if (filled) out << " fill=\"" << *color << "\"";
        out << "/>\n";
        break;
      }
      case Op::kDot: {
        const Shown x = r.number(), y = r.number();
        out << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"" << Num{(x1 - x0) / width}
            << "\" fill=\"" << *color << "\"/>\n";
        break;
      }
      case Op::kText: {
        const Shown x = r.number(), y = r.number(), angle = r.number(), widthFactor = r.number(),
                    size = r.number();
        const std::string_view text = r.bytes(r.get<std::uint32_t>());
        out << "<text transform=\"translate(" << x << ',' << y << ") rotate(" << angle << ") scale(" << widthFactor
            << ",-1)\" font-size=\"" << size
            << "\" font-family=\"sans-serif\" fill=\"" << *color << "\" stroke=\"none\">" << text << "</text>\n";
        break;
      }
      case Op::kEllipse: {
        const auto closing = static_cast<Tessellation::Closing>(r.get<std::uint8_t>());
        const bool filled = r.get<std::uint8_t>() != 0;
        const auto cx = r.get<double>(), cy = r.get<double>(), ux = r.get<double>(), uy = r.get<double>(),
                   vx = r.get<double>(), vy = r.get<double>(), sweep = r.get<double>();
        writeEllipse(out, {cx, cy, ux, uy, vx, vy, sweep}, closing);
        out << "\" " << *stroke;
        if (filled) out << " fill=\"" << *color << "\"";
        out << "/>\n";
        break;
      }
      case Op::kLine: {
        const bool bothWays = r.get<std::uint8_t>() != 0;
        const AcGePoint3d base{r.get<double>(), r.get<double>(), r.get<double>()};  // braces: read in order
        const AcGeVector3d unit{r.get<double>(), r.get<double>(), r.get<double>()};
        // Long enough to cross the whole view, and short enough that no end
        // leaves the numbers: in a view of the widest numbers the reach
        // itself overflows, and an infinite reach times a zero is no number.
        double reach = std::min(4.0 * ((x1 - x0) + (y1 - y0)), std::numeric_limits<double>::max());
        const double room[3][2] = {{base.x, unit.x}, {base.y, unit.y}, {base.z, unit.z}};
        for (const auto& [at, along] : room) {
          if (along != 0.0) {
            reach = std::min(reach, 0.999 * (std::numeric_limits<double>::max() - std::fabs(at)) / std::fabs(along));
          }
        }
        const AcGeVector3d d = unit * reach;
        const AcGePoint3d a = bothWays ? base - d : base;
        const AcGePoint3d b = base + d;
        out << "<line x1=\"" << Num{a.x} << "\" y1=\"" << Num{a.y} << "\" x2=\"" << Num{b.x} << "\" y2=\"" << Num{b.y}
            << "\" " << *stroke << "/>\n";
        break;
      }
    }
  });
}

std::optional<std::pair<AcGePoint2d, AcGePoint2d>> shownWorld(const SvgOptions& options) {
  if (!options.view) return std::nullopt;
  const auto& [a, b] = *options.view;
  const WorldFrame f = framed({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)},
                              pictureWidth(options), pictureHeight(options));
  return std::make_pair(AcGePoint2d(f.x0, f.y0), AcGePoint2d(f.x1, f.y1));
}

SvgPicture::SvgPicture(const SvgOptions& options) : impl_(std::make_unique<Impl>()) {
  impl_->options = options;
  if (const auto world = shownWorld(options))
    impl_->shown = WorldFrame{world->first.x, world->first.y, world->second.x, world->second.y};
}
SvgPicture::~SvgPicture() = default;
void SvgPicture::add(const Primitive& primitive) { impl_->add(primitive); }
std::size_t SvgPicture::size() const { return impl_->count; }
std::size_t SvgPicture::bytesHeld() const { return impl_->records.bytes(); }
bool SvgPicture::write(const SvgSink& sink) const { return impl_->write(sink); }

std::string toSvg(const Scene& scene, const SvgOptions& options) {
  std::string text;
  // About a hundred bytes a primitive.
  text.reserve(1024 + 128 * scene.primitives().size());
  writeSvg(scene, options, [&text](std::string_view piece) {
    text.append(piece);
    return true;
  });
  return text;
}

bool writeSvg(const Scene& scene, const SvgOptions& options, const SvgSink& sink) {
  SvgPicture picture(options);
  for (const Primitive& p : scene.primitives()) picture.add(p);
  return picture.write(sink);
}

}  // namespace vlt::display
