// SVG pictures of a display's scene.
#include "display/svg.h"

#include "display/svgnumber.h"


#if __has_include("db/dbcolor.h")
#include "db/dbcolor.h"
#define VLT_SVG_HAS_COLOR 1
#endif

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <numbers>
#include <charconv>
#include <string_view>
#include <type_traits>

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

char* writeNum(char* out, double v) { return writeNumber6(out, std::abs(v) < 1e-9 ? 0.0 : v); }

std::string num(double v) {
  char buf[32];
  return std::string(buf, writeNum(buf, v));
}

std::string escape(const std::wstring& text) {
  std::string utf8;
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
  return utf8;
}

// The stroke attributes of a primitive: its colour, its line weight in
// pixels of the picture (at 96 per inch, at least one) given in world
// units (every renderer scales them with the view), and its linetype's
// pattern in world units.
std::string strokeOf(const std::string& color, const Traits& traits, double pixelsPerUnit) {
  const double mm = traits.lineWeight >= 0 ? static_cast<int>(traits.lineWeight) / 100.0 : 0.25;
  std::string stroke = "stroke=\"" + color + "\" stroke-width=\"" +
                       num(std::max(1.0, mm * 96.0 / 25.4) / pixelsPerUnit) + "\"";
  if (!traits.dashes.empty()) {
    // A pattern opening with a gap starts with an empty dash, dots are
    // short dashes with round caps.
    const double dot = 0.01 / pixelsPerUnit;
    std::string dashes;
    if (traits.dashes.front() < 0.0) dashes = "0";
    bool visible = false;
    for (double d : traits.dashes) {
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

// The picture's text, gathered in a buffer that is handed to the sink
// whenever it fills (the picture never held whole).
class SvgText {
 public:
  explicit SvgText(const SvgSink& sink) : sink_(sink) { text_.reserve(kPiece + kPiece / 4); }
  SvgText& operator<<(std::string_view part) {
    text_.append(part);
    if (text_.size() >= kPiece) flush();
    return *this;
  }
  SvgText& operator<<(const char* part) { return *this << std::string_view(part); }
  SvgText& operator<<(const std::string& part) { return *this << std::string_view(part); }
  SvgText& operator<<(char c) {
    text_ += c;
    return *this;
  }
  SvgText& operator<<(Num n) {
    char buffer[32];
    text_.append(buffer, writeNum(buffer, n.v));
    return *this;
  }
  template <class Integer>
    requires std::is_integral_v<Integer>
  SvgText& operator<<(Integer value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
    return *this;
  }
  // Hands what is left to the sink; false when the sink refused a piece.
  bool finish() {
    flush();
    return ok_;
  }

 private:
  static constexpr std::size_t kPiece = 1 << 16;
  void flush() {
    if (ok_ && !text_.empty()) ok_ = sink_(text_);
    text_.clear();
  }
  const SvgSink& sink_;
  std::string text_;
  bool ok_ = true;
};

}  // namespace

Adesk::UInt32 aciToRgb(int index, bool blackBackground) {
  const Adesk::UInt32 foreground = blackBackground ? 0xFFFFFFu : 0x000000u;
  if (index <= 0 || index == 7 || index >= 256) return foreground;
#ifdef VLT_SVG_HAS_COLOR
  return AcCmEntityColor::lookUpRGB(static_cast<Adesk::UInt8>(index));
#else
  static const Adesk::UInt32 base[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                         0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
  if (index < 10) return base[index];
  return 0x808080u;
#endif
}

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
  const int width = options.width > 0 ? options.width : 800;
  const int height = options.height > 0 ? options.height : 600;
  double x0 = 0.0, y0 = 0.0, x1 = 1.0, y1 = 1.0;
  if (options.view) {
    x0 = std::min(options.view->first.x, options.view->second.x);
    y0 = std::min(options.view->first.y, options.view->second.y);
    x1 = std::max(options.view->first.x, options.view->second.x);
    y1 = std::max(options.view->first.y, options.view->second.y);
  } else {
    AcGePoint3d min;
    AcGePoint3d max;
    if (scene.extents(min, max)) {
      x0 = min.x, y0 = min.y, x1 = max.x, y1 = max.y;
    }
    const double margin = 0.05 * std::max({x1 - x0, y1 - y0, 1e-9});
    x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
  }
  if (x1 - x0 < 1e-12) x1 = x0 + 1.0;
  if (y1 - y0 < 1e-12) y1 = y0 + 1.0;
  // Widen the shorter side so that the picture keeps the world's proportions.
  const double aspect = double(width) / double(height);
  if ((x1 - x0) / (y1 - y0) < aspect) {
    const double grow = (y1 - y0) * aspect - (x1 - x0);
    x0 -= grow / 2, x1 += grow / 2;
  } else {
    const double grow = (x1 - x0) / aspect - (y1 - y0);
    y0 -= grow / 2, y1 += grow / 2;
  }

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

  // Clipped primitives (the model seen through a layout viewport) go into
  // groups clipped to their outline; one clip path per outline.
  std::vector<const std::vector<AcGePoint3d>*> clips;
  int openClip = -1;
  auto clipIndex = [&](const std::vector<AcGePoint3d>& clip) {
    for (size_t i = 0; i < clips.size(); ++i)
      if (clips[i] == &clip || *clips[i] == clip) return static_cast<int>(i);
    clips.push_back(&clip);
    out << "<clipPath id=\"clip" << clips.size() - 1 << "\"><polygon points=\"";
    for (size_t i = 0; i < clip.size(); ++i) out << (i ? " " : "") << Num{clip[i].x} << ',' << Num{clip[i].y};
    out << "\"/></clipPath>\n";
    return static_cast<int>(clips.size() - 1);
  };

  bool haveLook = false;
  Adesk::UInt32 lookRgb = 0;
  AcDb::LineWeight lookWeight = AcDb::kLnWtByLwDefault;
  std::vector<double> lookDashes;
  std::string color;
  std::string stroke;
  for (const Primitive& p : scene.primitives()) {
    const int wanted = p.clip().size() >= 3 ? clipIndex(p.clip()) : -1;
    if (wanted != openClip) {
      if (openClip >= 0) out << "</g>\n";
      if (wanted >= 0) out << "<g clip-path=\"url(#clip" << wanted << ")\">\n";
      openClip = wanted;
    }
    // Primitives in a row mostly share their look: colour and stroke are
    // made again only when it changes.
    const Adesk::UInt32 rgb = p.traits.hasTrueColor ? p.traits.rgb : aciToRgb(p.traits.colorIndex, black);
    if (!haveLook || rgb != lookRgb || p.traits.lineWeight != lookWeight || p.traits.dashes != lookDashes) {
      haveLook = true;
      lookRgb = rgb;
      lookWeight = p.traits.lineWeight;
      lookDashes = p.traits.dashes;
      color = hex(rgb);
      stroke = strokeOf(color, p.traits, pixelsPerUnit);
    }
    switch (p.kind) {
      case Kind::kCircle:
        if (isPlan(p.normal())) {
          out << "<circle cx=\"" << Num{p.center().x} << "\" cy=\"" << Num{p.center().y} << "\" r=\""
              << Num{p.radius()} << "\" " << stroke;
          if (p.traits.fillType == kAcGiFillAlways) out << " fill=\"" << color << "\"";
          out << "/>\n";
          break;
        }
        [[fallthrough]];
      case Kind::kArc:
        if (p.kind == Kind::kArc && isPlan(p.normal()) && p.points.size() >= 2) {
          const AcGePoint3d s = p.center() + p.startVector();
          AcGeVector3d e = p.startVector();
          e.rotateBy(p.sweep(), p.normal());
          const AcGePoint3d end = p.center() + e;
          out << "<path d=\"M " << Num{s.x} << ' ' << Num{s.y} << " A " << Num{p.radius()} << ' '
              << Num{p.radius()} << " 0 " << (p.sweep() > std::numbers::pi ? 1 : 0) << ' '
              << (p.normal().z > 0 ? 1 : 0) << ' ' << Num{end.x} << ' ' << Num{end.y} << "\" "
              << stroke << "/>\n";
          break;
        }
        [[fallthrough]];
      case Kind::kPolyline:
      case Kind::kPolygon: {
        if (p.points.empty()) break;
        const bool closed = p.kind == Kind::kPolygon || p.kind == Kind::kCircle;
        out << '<' << (closed ? "polygon" : "polyline") << " points=\"";
        for (size_t i = 0; i < p.points.size(); ++i) {
          out << (i ? " " : "") << Num{p.points[i].x} << ',' << Num{p.points[i].y};
        }
        out << "\" " << stroke;
        if (closed && p.traits.fillType == kAcGiFillAlways) out << " fill=\"" << color << "\"";
        out << "/>\n";
        break;
      }
      case Kind::kPoint:
        if (!p.points.empty()) {
          out << "<circle cx=\"" << Num{p.points[0].x} << "\" cy=\"" << Num{p.points[0].y}
              << "\" r=\"" << Num{(x1 - x0) / width} << "\" fill=\"" << color << "\"/>\n";
        }
        break;
      case Kind::kText: {
        const double angle = std::atan2(p.direction().y, p.direction().x) * 180.0 / std::numbers::pi;
        out << "<text transform=\"translate(" << Num{p.center().x} << ',' << Num{p.center().y}
            << ") rotate(" << Num{angle} << ") scale(" << Num{p.widthFactor()} << ",-1)\" font-size=\""
            << Num{p.height() / 0.7} << "\" font-family=\"sans-serif\" fill=\"" << color
            << "\" stroke=\"none\">" << escape(p.text()) << "</text>\n";
        break;
      }
      case Kind::kXline:
      case Kind::kRay:
        if (p.points.size() == 2) {
          // Long enough to cross the whole view.
          const double reach = 4.0 * ((x1 - x0) + (y1 - y0));
          AcGeVector3d d = p.points[1] - p.points[0];
          if (d.isZeroLength()) break;
          d = d.normal() * reach;
          const AcGePoint3d a = p.kind == Kind::kXline ? p.points[0] - d : p.points[0];
          const AcGePoint3d b = p.points[0] + d;
          out << "<line x1=\"" << Num{a.x} << "\" y1=\"" << Num{a.y} << "\" x2=\"" << Num{b.x}
              << "\" y2=\"" << Num{b.y} << "\" " << stroke << "/>\n";
        }
        break;
    }
  }
  if (openClip >= 0) out << "</g>\n";
  out << "</g>\n</svg>\n";
  return out.finish();
}

}  // namespace vlt::display
