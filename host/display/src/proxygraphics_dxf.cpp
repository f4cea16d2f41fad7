// Proxy graphics in the form DXF files carry them (docs/proxy-graphics.md,
// "DXF form"): a command stream that other programs read and write.
#include "proxygraphics_dxf.h"
#include "proxygraphics_tables.h"

#include "core/textcodec.h"
#include "ge/matrix3d.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace vlt::display {

using vlt::host::ansiToWide;
using vlt::host::utf16LeBytesToWide;
using vlt::host::wideToUtf16LeBytes;

namespace {

// Command types of the DXF form.
enum Command : std::uint32_t {
  // These values are the numbers in the stream itself and cannot be renumbered. Types in the gaps
  // reach the default of Player::command, which passes over them.
  kCircle = 2,
  kCircle3p = 3,
  kArc = 4,
  kArc3p = 5,
  kPolyline = 6,
  kPolygon = 7,
  kText = 10,
  kText2 = 11,
  kXline = 12,
  kRay = 13,
  kColor = 14,
  kLayer = 16,
  kLinetype = 18,
  kMarker = 19,
  kFill = 20,
  kTrueColor = 22,
  kLineWeight = 23,
  kLinetypeScale = 24,
  kThickness = 25,
  kPushMatrix = 29,
  kPushMatrix2 = 30,
  kPopMatrix = 31,
  kPolylineWithNormals = 32,
  kUnicodeText = 36,
  kUnicodeText2 = 38,
};

// Where no colour has been set, or an index above 256 is read, the colour falls back to this one.
constexpr std::uint32_t kByLayerColor = 256;
// The high byte marks the low 24 bits as an RGB value: 0xFF8000 is written as 0xC2FF8000, and
// Player::command splits it again the same way.
constexpr std::uint32_t kTrueColorMethod = 0xC2000000u;
// Commands nest no deeper than this many matrices.
constexpr std::size_t kMaxMatrices = 64;

// Builds a stream of an 8-byte header, total size and command count, followed by commands that
// each start with their own size and type. The calls go begin, puts, end for each command, and
// finish once at the last. Commands cannot be nested, as only one start is remembered.
class CommandWriter {
 public:
  // Room for the header, which finish fills in when the size and count are known.
  CommandWriter() { bytes_.resize(8); }

  void begin(std::uint32_t type) {
    start_ = bytes_.size();
    // Holds the place of the size until end knows it.
    put<std::uint32_t>(0);
    put(type);
  }
  // Pads to four bytes before the size is taken, so the size counts the padding and a reader can
  // step by it. A Unicode text of two UTF-16 units takes 8 bytes of head, 96 of numbers and 6 of
  // text, 110 in all, and is padded to 112.
  void end() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
    patch(start_, static_cast<std::uint32_t>(bytes_.size() - start_));
    ++count_;
  }
  template <class T>
  void put(T v) {
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    bytes_.insert(bytes_.end(), b, b + sizeof(T));  // little-endian hosts only
  }
  void point(const AcGePoint3d& p) { put(p.x), put(p.y), put(p.z); }
  void vector(const AcGeVector3d& v) { put(v.x), put(v.y), put(v.z); }
  // A UTF-16 text ended by a zero unit (the command's end pads it).
  void unicode(const std::wstring& text) {
    const std::string units = wideToUtf16LeBytes(text);
    bytes_.insert(bytes_.end(), units.begin(), units.end());
    put<std::uint16_t>(0);
  }
  // The two overloads differ in the width they write: a command of 12 bytes here, of 16 for a
  // double. Callers cast to uint32_t because a plain int would fit both equally and not compile.
  void attribute(std::uint32_t type, std::uint32_t value) {
    begin(type);
    put(value);
    end();
  }
  void attribute(std::uint32_t type, double value) {
    begin(type);
    put(value);
    end();
  }
  // The total includes the header, as isDxfProxyGraphics compares it with the length of the whole
  // data. The bytes are moved out, so the writer is spent afterwards.
  std::vector<std::uint8_t> finish() {
    patch(0, static_cast<std::uint32_t>(bytes_.size()));
    patch(4, count_);
    return std::move(bytes_);
  }

 private:
  void patch(std::size_t at, std::uint32_t v) { std::memcpy(bytes_.data() + at, &v, sizeof v); }
  std::vector<std::uint8_t> bytes_;
  // An offset, not a pointer, since the bytes may move as they grow.
  std::size_t start_ = 0;
  std::uint32_t count_ = 0;
};

// The traits a primitive is drawn with, as the command stream sets them.
struct StreamTraits {
  Adesk::UInt16 colorIndex = kByLayerColor;
  bool hasTrueColor = false;
  Adesk::UInt32 rgb = 0;
  std::int32_t lineWeight = AcDb::kLnWtByLwDefault;
  std::int32_t marker = 0;
  double linetypeScale = 1.0;
  double thickness = 0.0;
  bool fill = false;
  // By their place in the drawing's tables; -1 until set.
  std::int32_t layer = -1;
  std::int32_t linetype = -1;
};

// Writes the traits that differ from what the stream holds. Readers differ
// on whether a fill holds for one primitive or until changed: a filled
// primitive always sets it, and the next unfilled one clears it.
void writeTraits(CommandWriter& w, StreamTraits& now, const Traits& t, bool first, ProxyTables& tables) {
  // The RGB value counts only while a true colour is in use. It is masked to 24 bits as the
  // remembered one is; otherwise stray high bits would make every primitive look changed.
  const bool colorChanged = first || now.colorIndex != t.colorIndex || now.hasTrueColor != t.hasTrueColor ||
                            (t.hasTrueColor && now.rgb != (t.rgb & 0xFFFFFFu));
  if (colorChanged) {
    // The index must come before the true colour, because reading kColor ends any true colour. For
    // the same reason the index alone is enough to go back from a true colour to an indexed one.
    w.attribute(kColor, static_cast<std::uint32_t>(t.colorIndex));
    if (t.hasTrueColor) w.attribute(kTrueColor, kTrueColorMethod | (t.rgb & 0xFFFFFFu));
    now.colorIndex = t.colorIndex;
    now.hasTrueColor = t.hasTrueColor;
    now.rgb = t.rgb & 0xFFFFFFu;
  }
  // For the first primitive these traits are written even when they equal the defaults, so that
  // the result does not rest on what a reader starts with.
  if (first || now.lineWeight != static_cast<std::int32_t>(t.lineWeight)) {
    now.lineWeight = static_cast<std::int32_t>(t.lineWeight);
    // A negative weight keeps its bits through the cast: -1 is stored as 0xFFFFFFFF and read back
    // as an int32_t of -1.
    w.attribute(kLineWeight, static_cast<std::uint32_t>(now.lineWeight));
  }
  if (first || now.linetypeScale != t.linetypeScale) {
    now.linetypeScale = t.linetypeScale;
    w.attribute(kLinetypeScale, now.linetypeScale);
  }
  if (first || now.thickness != t.thickness) {
    now.thickness = t.thickness;
    w.attribute(kThickness, now.thickness);
  }
  // The stream holds markers in 32 bits, so the narrowed value is the one compared and remembered.
  const auto marker = static_cast<std::int32_t>(t.marker);
  if (first || now.marker != marker) {
    now.marker = marker;
    w.attribute(kMarker, static_cast<std::uint32_t>(marker));
  }
  // A layer or linetype the drawing's tables do not hold stays as it was.
  if (const std::int32_t layer = tables.layerIndex(t.layerId); layer >= 0 && layer != now.layer) {
    now.layer = layer;
    w.attribute(kLayer, static_cast<std::uint32_t>(layer));
  }
  if (const std::int32_t linetype = tables.linetypeIndex(t.linetypeId); linetype >= 0 && linetype != now.linetype) {
    now.linetype = linetype;
    w.attribute(kLinetype, static_cast<std::uint32_t>(linetype));
  }
  const bool fill = t.fillType == kAcGiFillAlways;
  // Two filled primitives followed by two unfilled ones write 1, 1, 0 and then nothing.
  if (fill || now.fill) {
    now.fill = fill;
    w.attribute(kFill, static_cast<std::uint32_t>(fill ? 1 : 0));
  }
}

// A count and then 24 bytes a point, the layout Player::points reads.
void writePoints(CommandWriter& w, std::uint32_t type, const std::vector<AcGePoint3d>& points) {
  w.begin(type);
  w.put(static_cast<std::uint32_t>(points.size()));
  for (const AcGePoint3d& p : points) w.point(p);
  w.end();
}

void writePrimitive(CommandWriter& w, const Primitive& p) {
  switch (p.kind) {
    case Kind::kPolyline:
      // One vertex means a point in this form, so shorter polylines are not written. Their traits
      // already are, which does no harm: the stream and what writeTraits remembers still agree.
      if (p.points.size() >= 2) writePoints(w, kPolyline, p.points);
      break;
    case Kind::kPolygon:
      if (!p.points.empty()) writePoints(w, kPolygon, p.points);
      break;
    case Kind::kPoint:
      // A point is a polyline of one vertex.
      for (const AcGePoint3d& q : p.points) writePoints(w, kPolyline, {q});
      break;
    case Kind::kCircle:
      w.begin(kCircle);
      w.point(p.center());
      w.put(p.radius());
      w.vector(p.normal());
      w.end();
      break;
    case Kind::kArc:
      w.begin(kArc);
      w.point(p.center());
      w.put(p.radius());
      w.vector(p.normal());
      // Only the direction is written, as the radius carries the length; Player::arc multiplies
      // the two again. A zero vector has no direction, and the X axis stands in for it.
      w.vector(p.startVector().isZeroLength() ? AcGeVector3d::kXAxis : p.startVector().normal());
      w.put(p.sweep());
      w.put<std::uint32_t>(0);  // a simple arc
      w.end();
      break;
    case Kind::kText:
      // The fields follow the order of the first branch in Player::text, with the string last.
      w.begin(kUnicodeText);
      w.point(p.center());
      w.vector(p.normal());
      w.vector(p.direction());
      w.put(p.height());
      w.put(p.widthFactor());
      w.put(p.oblique());
      w.unicode(p.text());
      w.end();
      break;
    case Kind::kXline:
    case Kind::kRay:
      if (p.points.size() != 2) break;
      w.begin(p.kind == Kind::kXline ? kXline : kRay);
      w.point(p.points[0]);
      w.point(p.points[1]);
      w.end();
      break;
  }
}

// Reads one command's data; every read is bounded by it.
class DataReader {
 public:
  // The data are neither copied nor owned. The size leaves out the command's own 8-byte head, so
  // offsets count from the first byte after it.
  DataReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool ok() const { return ok_; }
  std::size_t left() const { return size_ - at_; }
  template <class T>
  T get() {
    T v{};
    if (!ok_ || left() < sizeof(T)) {
      ok_ = false;
      return v;
    }
    std::memcpy(&v, data_ + at_, sizeof(T));
    at_ += sizeof(T);
    return v;
  }
  // A NaN or an infinity fails the command, and with it the whole decoding, so the geometry built
  // by Player starts from finite numbers.
  double real() {
    const double v = get<double>();
    if (!std::isfinite(v)) ok_ = false;
    return v;
  }
  AcGePoint3d point() {
    const double x = real(), y = real(), z = real();
    return {x, y, z};
  }
  AcGeVector3d vector() {
    const double x = real(), y = real(), z = real();
    return {x, y, z};
  }
  // Rounds up to a multiple of four: offset 5 becomes 8, and 8 stays. The limit keeps the offset
  // within the data, without which left() would wrap.
  void align() { at_ = std::min(size_, (at_ + 3) / 4 * 4); }
  // A zero-ended text of 8-bit characters (the drawing's code page).
  std::wstring narrow() {
    std::string s;
    while (ok_ && left() > 0 && data_[at_] != 0) s += static_cast<char>(data_[at_++]);
    // Running out of data before the zero is a failure; otherwise the zero itself is stepped over
    // before aligning.
    if (left() == 0) ok_ = false;
    else ++at_;
    align();
    return ansiToWide(s);
  }
  // A zero-ended UTF-16 text.
  std::wstring unicode() {
    std::string units;
    // Both bytes of a unit must be zero to end the text: "A" is stored as 41 00, and its second
    // byte alone must not stop the loop.
    while (ok_ && left() >= 2 && (data_[at_] != 0 || data_[at_ + 1] != 0)) {
      units.push_back(static_cast<char>(data_[at_]));
      units.push_back(static_cast<char>(data_[at_ + 1]));
      at_ += 2;
    }
    if (left() < 2) ok_ = false;
    else at_ += 2;
    align();
    return utf16LeBytesToWide(units);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool ok_ = true;
};

// Replays a stream into the scene. State commands change the traits or the matrices, and a drawing
// command adds a primitive with the state of that moment, so the order of the commands matters.
// One player serves one stream; the scene and tables are referred to and must outlive it.
struct Player {
  Scene& scene;
  ProxyTables& tables;
  StreamTraits traits;
  // Each entry is already the product of all matrices pushed up to it, so only the last is applied
  // and a pop restores the one before.
  std::vector<AcGeMatrix3d> matrices;

  AcGePoint3d xf(const AcGePoint3d& p) const { return matrices.empty() ? p : matrices.back() * p; }
  AcGeVector3d xf(const AcGeVector3d& v) const { return matrices.empty() ? v : matrices.back() * v; }

  // The reference points into the scene's vector and holds only until the next add. Callers add
  // once their data are read in full, so a failed command leaves no half-made primitive.
  Primitive& add(Kind kind) {
    Primitive& p = scene.primitives().emplace_back();
    p.kind = kind;
    p.traits.colorIndex = traits.colorIndex;
    p.traits.hasTrueColor = traits.hasTrueColor;
    p.traits.rgb = traits.rgb;
    p.traits.lineWeight = static_cast<AcDb::LineWeight>(traits.lineWeight);
    p.traits.marker = traits.marker;
    p.traits.linetypeScale = traits.linetypeScale;
    p.traits.thickness = traits.thickness;
    p.traits.layerId = tables.layerAt(traits.layer);
    p.traits.linetypeId = tables.linetypeAt(traits.linetype);
    // The fill state holds for every primitive, as each one's own in the binary form.
    p.traits.fillType = traits.fill ? kAcGiFillAlways : kAcGiFillNever;
    return p;
  }

  bool points(DataReader& r, Kind kind) {
    const std::uint32_t n = r.get<std::uint32_t>();
    // A point takes 24 bytes; a count the command cannot hold is refused before memory is reserved
    // for it.
    if (!r.ok() || n > r.left() / 24) return false;
    std::vector<AcGePoint3d> pts;
    pts.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) pts.push_back(xf(r.point()));
    if (!r.ok()) return false;
    // An empty list draws nothing but is no error.
    if (n == 0) return true;
    // The reverse of writePrimitive, which writes a point as a polyline of one vertex.
    if (kind == Kind::kPolyline && n == 1) kind = Kind::kPoint;
    Primitive& p = add(kind);
    p.points = std::move(pts);
    return true;
  }

  void arc(const AcGePoint3d& c, double radius, AcGeVector3d n, AcGeVector3d start, double sweep, bool full) {
    // The normal is settled before the start vector, since a start vector of no length is replaced
    // by one square to the normal.
    n = xf(n);
    n = n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal();
    start = xf(start);
    if (start.isZeroLength()) start = n.perpVector();
    Primitive& p = add(full ? Kind::kCircle : Kind::kArc);
    Curve& curve = p.makeCurve();
    curve.center = xf(c);
    // With no matrix the radius is kept exactly as read. Under one it is the length of a
    // transformed vector as long as the radius: scaling by 2 turns 3 into 6. Text heights are
    // handled alike.
    curve.radius = matrices.empty() ? radius : (xf(start.normal() * radius)).length();
    curve.normal = n;
    curve.startVector = start.normal() * curve.radius;
    curve.sweep = full ? 0.0 : sweep;
  }

  // The circle through three points; false when they are on one line.
  static bool circleThrough(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, AcGePoint3d& centre,
                            AcGeVector3d& normal) {
    const AcGeVector3d u = b - a, v = c - a;
    const AcGeVector3d n = u.crossProduct(v);
    // The squared length of the cross product: below 1e-24 the points are taken to be on one line,
    // which also keeps the division from a vanishing divisor. For (1,0,0), (0,1,0) and (-1,0,0)
    // the product is (0,0,2), nn is 4, the step from a is (-1,0,0) and the centre is the origin.
    const double nn = n.dotProduct(n);
    if (nn < 1e-24) return false;
    const AcGeVector3d toCentre =
        (n.crossProduct(u) * v.dotProduct(v) + v.crossProduct(n) * u.dotProduct(u)) / (2.0 * nn);
    centre = a + toCentre;
    normal = n.normal();
    return true;
  }

  bool text(DataReader& r, std::uint32_t type) {
    const AcGePoint3d position = r.point();
    const AcGeVector3d normal = r.vector();
    const AcGeVector3d direction = r.vector();
    double height = 0.0, width = 1.0, oblique = 0.0;
    std::wstring shown;
    // There are two layouts: these types have the three numbers before the string, the others the
    // string first and then two integers before the numbers.
    if (type == kText || type == kUnicodeText) {
      height = r.real();
      width = r.real();
      oblique = r.real();
      shown = type == kText ? r.narrow() : r.unicode();
    } else {
      shown = type == kText2 ? r.narrow() : r.unicode();
      // Read only to step over it, as the height comes after both integers.
      r.get<std::int32_t>();  // the text's length
      r.get<std::int32_t>();  // raw flag
      height = r.real();
      width = r.real();
      oblique = r.real();
      // Tracking, the style flags and the font names are not shown.
    }
    if (!r.ok()) return false;
    Primitive& p = add(Kind::kText);
    Label& label = p.makeLabel();
    label.text = shown;
    label.position = xf(position);
    const AcGeVector3d n = xf(normal);
    label.normal = n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal();
    const AcGeVector3d d = xf(direction);
    label.direction = d.isZeroLength() ? AcGeVector3d::kXAxis : d.normal();
    label.height = matrices.empty() ? height : xf(label.normal.crossProduct(label.direction) * height).length();
    label.widthFactor = width;
    label.oblique = oblique;
    return true;
  }

  // False means that the data could not be read or the matrices nest too deep, and the caller then
  // drops the whole scene. Unknown types and shapes that cannot be drawn answer true, so the rest
  // of the stream is still played.
  bool command(std::uint32_t type, DataReader& r) {
    switch (type) {
      case kCircle: {
        const AcGePoint3d c = r.point();
        const double radius = r.real();
        const AcGeVector3d n = r.vector();
        if (!r.ok()) return false;
        const AcGeVector3d nn = n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal();
        // This command holds no start vector, and for a full circle one direction square to the
        // normal does as well as another.
        arc(c, radius, nn, nn.perpVector(), 0.0, true);
        return true;
      }
      case kCircle3p: {
        const AcGePoint3d a = r.point(), b = r.point(), c = r.point();
        if (!r.ok()) return false;
        AcGePoint3d centre;
        AcGeVector3d n;
        if (circleThrough(a, b, c, centre, n)) arc(centre, centre.distanceTo(a), n, a - centre, 0.0, true);
        return true;
      }
      case kArc: {
        const AcGePoint3d c = r.point();
        const double radius = r.real();
        const AcGeVector3d n = r.vector();
        const AcGeVector3d start = r.vector();
        const double sweep = r.real();
        if (!r.ok()) return false;
        arc(c, radius, n, start, sweep, false);
        return true;
      }
      case kArc3p: {
        const AcGePoint3d a = r.point(), b = r.point(), c = r.point();
        if (!r.ok()) return false;
        AcGePoint3d centre;
        AcGeVector3d n;
        if (!circleThrough(a, b, c, centre, n)) return true;
        const AcGeVector3d s = a - centre;
        const AcGeVector3d e = c - centre;
        double sweep = s.angleTo(e, n);
        // The normal follows the order a, b, c, so the sweep must be positive to pass through b.
        // With points at 0, 90 and 270 degrees it is 270; an angle given as -90 would gain a full
        // turn and come to the same.
        if (sweep <= 0.0) sweep += 2.0 * std::numbers::pi;
        arc(centre, s.length(), n, s, sweep, false);
        return true;
      }
      case kPolyline:
        return points(r, Kind::kPolyline);
      case kPolygon:
        return points(r, Kind::kPolygon);
      // The normals after the points are left unread; decodeDxfProxyGraphics steps on by the
      // command's size.
      case kPolylineWithNormals:
        return points(r, Kind::kPolyline);
      case kText:
      case kText2:
      case kUnicodeText:
      case kUnicodeText2:
        return text(r, type);
      case kXline:
      case kRay: {
        const AcGePoint3d a = xf(r.point()), b = xf(r.point());
        if (!r.ok()) return false;
        Primitive& p = add(type == kXline ? Kind::kXline : Kind::kRay);
        p.points = {a, b};
        return true;
      }
      case kColor: {
        const std::uint32_t index = r.get<std::uint32_t>();
        // An index of 257 or more becomes kByLayerColor before the cast, which would otherwise cut
        // it to 16 bits.
        traits.colorIndex = static_cast<Adesk::UInt16>(index <= 256 ? index : kByLayerColor);
        traits.hasTrueColor = false;
        return r.ok();
      }
      case kTrueColor: {
        const std::uint32_t raw = r.get<std::uint32_t>();
        // The high byte chooses how the rest is read: 0xC2FF8000 sets the RGB value 0xFF8000,
        // 0xC3000005 the index 5. An unknown one leaves the colour as it was.
        switch (raw >> 24) {
          case 0xC0: traits.colorIndex = 256, traits.hasTrueColor = false; break;
          case 0xC1: traits.colorIndex = 0, traits.hasTrueColor = false; break;
          case 0xC2: traits.hasTrueColor = true, traits.rgb = raw & 0xFFFFFFu; break;
          case 0xC3: traits.colorIndex = static_cast<Adesk::UInt16>(raw & 0xFF), traits.hasTrueColor = false; break;
          default: break;
        }
        return r.ok();
      }
      case kLineWeight: {
        const auto weight = r.get<std::int32_t>();
        // A weight outside -3 to 211, such as 300, becomes the default before add casts it to the
        // enumeration.
        traits.lineWeight = weight >= -3 && weight <= 211 ? weight : static_cast<std::int32_t>(AcDb::kLnWtByLwDefault);
        return r.ok();
      }
      case kLayer:
        // Clearing the top bit keeps the place from being negative, so that a stream cannot give
        // -1, which stands for not set.
        traits.layer = static_cast<std::int32_t>(r.get<std::uint32_t>() & 0x7FFFFFFFu);
        return r.ok();
      case kLinetype:
        traits.linetype = static_cast<std::int32_t>(r.get<std::uint32_t>() & 0x7FFFFFFFu);
        return r.ok();
      case kMarker:
        traits.marker = r.get<std::int32_t>();
        return r.ok();
      case kFill:
        traits.fill = r.get<std::uint32_t>() != 0;
        return r.ok();
      case kLinetypeScale:
        traits.linetypeScale = r.real();
        return r.ok();
      case kThickness:
        traits.thickness = r.real();
        return r.ok();
      case kPushMatrix:
      case kPushMatrix2: {
        AcGeMatrix3d m;
        for (int i = 0; i < 4; ++i)
          for (int j = 0; j < 4; ++j) m.entry[i][j] = r.real();
        // A matrix that would be the 65th nested is refused, so the stack stays bounded whatever
        // the stream holds.
        if (!r.ok() || matrices.size() >= kMaxMatrices) return false;
        // The inner matrix acts first. With a move by (10,0,0) pushed and then a scaling by 2, the
        // point (1,0,0) goes to (2,0,0) and on to (12,0,0).
        matrices.push_back(matrices.empty() ? m : matrices.back() * m);
        return true;
      }
      case kPopMatrix:
        // A pop with nothing pushed is passed over.
        if (!matrices.empty()) matrices.pop_back();
        return true;
      default:
        // Meshes, shells, clips and the like are passed over.
        return true;
    }
  }
};

// The caller makes sure that four bytes are there. The bytes are copied because the offset may not
// suit an aligned read.
std::uint32_t u32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}

}  // namespace

// The traits go before each primitive, since they hold for what follows them. An empty scene gives
// just the 8-byte header with a count of 0, which decodes to an empty scene again.
std::vector<std::uint8_t> encodeDxfProxyGraphics(const Scene& scene, AcDbDatabase* tables) {
  CommandWriter w;
  StreamTraits now;
  ProxyTables places(tables);
  bool first = true;
  for (const Primitive& p : scene.primitives()) {
    writeTraits(w, now, p.traits, first, places);
    first = false;
    writePrimitive(w, p);
  }
  return w.finish();
}

// Tests only that the first four bytes give the length of the data; whether the commands can be
// read is known after decoding.
bool isDxfProxyGraphics(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 8 && u32At(bytes, 0) == bytes.size();
}

bool decodeDxfProxyGraphics(const std::vector<std::uint8_t>& bytes, Scene& scene, AcDbDatabase* tables) {
  scene.clear();
  if (!isDxfProxyGraphics(bytes)) return false;
  // Bounded by the smallest command: 40 bytes hold at most (40 - 8) / 8 = 4.
  const std::uint32_t count = u32At(bytes, 4);
  // Every command takes at least its size and type.
  if (count > (bytes.size() - 8) / 8) return false;
  ProxyTables places(tables);
  Player player{scene, places, {}, {}};
  std::size_t at = 8;
  for (std::uint32_t i = 0; i < count; ++i) {
    // The offset never passes the end, because each size is checked against what is left before it
    // is added; the subtraction therefore cannot wrap.
    if (bytes.size() - at < 8) return scene.clear(), false;
    const std::uint32_t size = u32At(bytes, at);
    const std::uint32_t type = u32At(bytes, at + 4);
    // A size below 8 would make the size - 8 given to the reader wrap to a huge value.
    if (size < 8 || size > bytes.size() - at) return scene.clear(), false;
    DataReader r(bytes.data() + at + 8, size - 8);
    if (!player.command(type, r)) return scene.clear(), false;
    // Moves by the size the command states, not by what was read of it, so padding, unread fields
    // and unknown commands are all stepped over.
    at += size;
  }
  // The commands must fill the data to the last byte; a count too small for them is a failure too.
  if (at != bytes.size()) return scene.clear(), false;
  return true;
}

}  // namespace vlt::display
