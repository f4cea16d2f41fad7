// The proxy-graphics encoding (docs/proxy-graphics.md) and its replay.
#include "display/proxygraphics.h"

#include "db/dbentity.h"
#include "display/display.h"
#include "gi/gi.h"
#include "proxygraphics_dxf.h"
#include "proxygraphics_tables.h"

#if __has_include("db/dbcolor.h")
#include "db/dbcolor.h"
// Set only where the colour header is there. drawProxyGraphics asks for it before it builds a true
// colour; without it a primitive is replayed with its colour index alone.
#define VLT_PROXY_HAS_COLOR 1
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace vlt::display {

namespace {

constexpr std::uint8_t kMagic[4] = {'V', 'P', 'G', '1'};
// The same, each primitive with its layer and linetype by their place in
// the drawing's tables.
constexpr std::uint8_t kMagicWithTables[4] = {'V', 'P', 'G', '2'};

// The size is tested first, so that a buffer shorter than four bytes is never compared.
bool isHostForm(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() >= 4 &&
         (std::memcmp(bytes.data(), kMagic, 4) == 0 || std::memcmp(bytes.data(), kMagicWithTables, 4) == 0);
}

// Appends the fields of a record with no padding between them. The order and widths of the puts
// are the format itself: Reader takes the same fields back blindly, so a change here needs the
// same change in decodeProxyGraphics.
class Writer {
 public:
  std::vector<std::uint8_t> bytes;
  // The type of the argument decides how many bytes are written, which is why callers cast: a
  // colour index put as uint16_t takes two bytes, put as an int it would shift all that follows.
  template <class T>
  void put(T v) {
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    bytes.insert(bytes.end(), b, b + sizeof(T));  // little-endian hosts only
  }
  void point(const AcGePoint3d& p) { put(p.x), put(p.y), put(p.z); }
  void vector(const AcGeVector3d& v) { put(v.x), put(v.y), put(v.z); }
};

// A read past the end clears ok, and from then on each get answers a zero value without moving. A
// caller may thus read many fields and test ok once, but must test it before trusting a count to
// size anything. The bytes are held by reference and must outlive the reader.
class Reader {
 public:
  explicit Reader(const std::vector<std::uint8_t>& b) : bytes(b) {}
  const std::vector<std::uint8_t>& bytes;
  size_t at = 0;
  bool ok = true;
  // Cannot wrap as long as at stays within the bytes: get moves it only after testing what is
  // left, and decodeProxyGraphics sets it to 4 only once eight bytes are known to be there.
  size_t left() const { return bytes.size() - at; }
  template <class T>
  T get() {
    T v{};
    if (!ok || left() < sizeof(T)) {
      ok = false;
      return v;
    }
    // Copied rather than read through a cast pointer, as fields of mixed widths fall on odd
    // offsets.
    std::memcpy(&v, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return v;
  }
  AcGePoint3d point() {
    // Separate locals fix the order of the three reads; as arguments of one call they could be
    // evaluated in any order.
    const double x = get<double>(), y = get<double>(), z = get<double>();
    return AcGePoint3d(x, y, z);
  }
  AcGeVector3d vector() {
    const double x = get<double>(), y = get<double>(), z = get<double>();
    return AcGeVector3d(x, y, z);
  }
};

// Compares bits, not values: a NaN equals itself, and -0.0 differs from 0.0. keepParts needs this,
// since a -0.0 taken for the default would come back as 0.0 when written again.
bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(const AcGePoint3d& a, const AcGePoint3d& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }
bool same(const AcGeVector3d& a, const AcGeVector3d& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }

// The record keeps the curve and the label of every primitive: each is
// kept where the kind has it or where it holds more than the defaults,
// so that a record read and written again is what it was. A text's
// position and normal are its label's.
void keepParts(Primitive& p, Curve curve, Label label) {
  const Curve none;
  const Label blank;
  if (p.kind == Kind::kText) {
    label.position = curve.center;
    label.normal = curve.normal;
    p.makeLabel() = std::move(label);
    // The centre and normal are left out of this test because the label has just taken them; a
    // text gets a curve only for what a label has no room for.
    if (!same(curve.radius, none.radius) || !same(curve.startVector, none.startVector) || !same(curve.sweep, none.sweep))
      p.makeCurve() = curve;
    return;
  }
  const bool plain = same(curve.center, none.center) && same(curve.normal, none.normal) &&
                     same(curve.radius, none.radius) && same(curve.startVector, none.startVector) &&
                     same(curve.sweep, none.sweep);
  // Circles and arcs get their curve even when all its values are the defaults; other kinds only
  // when some value differs.
  if (p.kind == Kind::kCircle || p.kind == Kind::kArc || !plain) p.makeCurve() = curve;
  if (!label.text.empty() || !same(label.direction, blank.direction) || !same(label.height, blank.height) ||
      !same(label.widthFactor, blank.widthFactor) || !same(label.oblique, blank.oblique)) {
    // The record has one point and one normal for curve and label together, so a label kept beside
    // a curve takes the same two.
    label.position = curve.center;
    label.normal = curve.normal;
    p.makeLabel() = std::move(label);
  }
}

// Segments of a stored tessellation: some five degrees each.
int storedSegments(double sweep) {
  // A quarter turn gives 0.25 * 72 = 18 segments, a full turn 72, and a very small sweep the
  // least, 4. A sweep that is not finite counts as one turn, and larger ones are cut to one, which
  // also keeps the cast to int in range.
  const double turns = std::isfinite(sweep) ? std::abs(sweep) / (2 * std::numbers::pi) : 1.0;
  return std::max(4, static_cast<int>(std::ceil(std::min(turns, 1.0) * 72.0)));
}

}  // namespace

// Writes four magic bytes, a 32-bit count and one record for each primitive, in the field order
// decodeProxyGraphics reads. With null tables the form without layers and linetypes is written,
// and those ids are dropped.
std::vector<std::uint8_t> encodeProxyGraphics(const Scene& scene, AcDbDatabase* tables) {
  ProxyTables places(tables);
  const bool withTables = tables != nullptr;
  Writer w;
  w.bytes.assign(withTables ? kMagicWithTables : kMagic, (withTables ? kMagicWithTables : kMagic) + 4);
  w.put(static_cast<std::uint32_t>(scene.primitives().size()));
  for (const Primitive& p : scene.primitives()) {
    w.put(static_cast<std::uint8_t>(p.kind));
    w.put(static_cast<std::uint16_t>(p.traits.colorIndex));
    w.put(static_cast<std::uint8_t>(p.traits.hasTrueColor ? 1 : 0));
    w.put(static_cast<std::uint32_t>(p.traits.rgb));
    w.put(static_cast<std::int32_t>(p.traits.lineWeight));
    w.put(static_cast<std::uint8_t>(p.traits.fillType));
    w.put(static_cast<std::int64_t>(p.traits.marker));
    w.put(p.traits.linetypeScale);
    w.put(p.traits.thickness);
    if (withTables) {
      // The width of these two fields is that of the type the calls return; the reader takes an
      // int32_t for each.
      w.put(places.layerIndex(p.traits.layerId));
      w.put(places.linetypeIndex(p.traits.linetypeId));
    }
    if (const Tessellation* t = p.points.deferred()) {
      // A curve drawn anew: its points only stand beside the curve it
      // records (every reader draws the curve itself), so a coarse
      // tessellation does, however fine the drawing's was.
      Tessellation coarse = *t;
      // The smaller count wins, so the stored points are never finer than the drawing's: a full
      // circle of 400 segments is stored with 72, one of 30 keeps 30. Only the copy is changed,
      // not the scene's tessellation.
      coarse.segments = std::min(t->segments, storedSegments(t->sweep));
      std::vector<AcGePoint3d> points;
      coarse.make(points);
      w.put(static_cast<std::uint32_t>(points.size()));
      for (const AcGePoint3d& q : points) w.point(q);
    } else {
      w.put(static_cast<std::uint32_t>(p.points.size()));
      for (const AcGePoint3d& q : p.points) w.point(q);
    }
    // From here on the fields are written for every kind, so the reader needs no choice by kind. A
    // record without points or text therefore takes 181 bytes, or 189 with the two table places.
    w.point(p.center());
    w.vector(p.normal());
    w.put(p.radius());
    w.vector(p.startVector());
    w.put(p.sweep());
    w.put(static_cast<std::uint32_t>(p.text().size()));
    // Each wchar_t takes four bytes whatever its width on the host, and the length before it
    // counts wchar_t units, not bytes.
    for (wchar_t c : p.text()) w.put(static_cast<std::uint32_t>(c));
    w.vector(p.direction());
    w.put(p.height());
    w.put(p.widthFactor());
    w.put(p.oblique());
  }
  return w.bytes;
}

// Answers true only when the whole of the bytes was understood; on failure the scene is left
// empty, never half filled.
bool decodeProxyGraphics(const std::vector<std::uint8_t>& bytes, Scene& scene, AcDbDatabase* tables) {
  scene.clear();
  // The magic is tested first because the DXF form is known only by a size in its first four
  // bytes. Read as a size, "VPG1" is 826757206, so both tests could hold only for data of that
  // length.
  if (!isHostForm(bytes) && isDxfProxyGraphics(bytes)) return decodeDxfProxyGraphics(bytes, scene, tables);
  if (bytes.size() < 8 || !isHostForm(bytes)) return false;
  const bool withTables = std::memcmp(bytes.data(), kMagicWithTables, 4) == 0;
  ProxyTables places(tables);
  Reader r(bytes);
  r.at = 4;
  const std::uint32_t count = r.get<std::uint32_t>();
  // The smallest primitive record is far above 64 bytes: a count the data
  // cannot hold is refused before anything is reserved.
  if (count > r.left() / 64) return false;
  for (std::uint32_t i = 0; i < count && r.ok; ++i) {
    Primitive p;
    const std::uint8_t kind = r.get<std::uint8_t>();
    // kRay serves as the highest kind, so a kind numbered after it is refused until this bound is
    // moved.
    if (kind > static_cast<std::uint8_t>(Kind::kRay)) return scene.clear(), false;
    p.kind = static_cast<Kind>(kind);
    p.traits.colorIndex = r.get<std::uint16_t>();
    p.traits.hasTrueColor = r.get<std::uint8_t>() != 0;
    p.traits.rgb = r.get<std::uint32_t>();
    p.traits.lineWeight = static_cast<AcDb::LineWeight>(r.get<std::int32_t>());
    const std::uint8_t fill = r.get<std::uint8_t>();
    p.traits.fillType = fill == kAcGiFillAlways ? kAcGiFillAlways : kAcGiFillNever;
    p.traits.marker = static_cast<Adesk::LongPtr>(r.get<std::int64_t>());
    p.traits.linetypeScale = r.get<double>();
    p.traits.thickness = r.get<double>();
    if (withTables) {
      p.traits.layerId = places.layerAt(r.get<std::int32_t>());
      p.traits.linetypeId = places.linetypeAt(r.get<std::int32_t>());
    }
    const std::uint32_t n = r.get<std::uint32_t>();
    // A point takes 24 bytes, so 100 bytes left allow at most 4. Dividing what is left, rather
    // than multiplying n, cannot overflow, and the test stands before reserve so that a damaged
    // count asks for no memory.
    if (!r.ok || n > r.left() / 24) return scene.clear(), false;
    p.points.reserve(n);
    for (std::uint32_t k = 0; k < n; ++k) p.points.push_back(r.point());
    Curve curve;
    curve.center = r.point();
    curve.normal = r.vector();
    curve.radius = r.get<double>();
    curve.startVector = r.vector();
    curve.sweep = r.get<double>();
    Label label;
    const std::uint32_t len = r.get<std::uint32_t>();
    if (!r.ok || len > r.left() / 4) return scene.clear(), false;
    label.text.reserve(len);
    for (std::uint32_t k = 0; k < len; ++k) label.text += static_cast<wchar_t>(r.get<std::uint32_t>());
    label.direction = r.vector();
    label.height = r.get<double>();
    label.widthFactor = r.get<double>();
    label.oblique = r.get<double>();
    if (!r.ok) break;
    // The curve and the label are read in full for each kind before it is decided which of them
    // the primitive keeps.
    keepParts(p, std::move(curve), std::move(label));
    scene.primitives().push_back(std::move(p));
  }
  // Bytes left over after the last record are a failure just as missing ones are.
  if (!r.ok || r.left() != 0) {
    scene.clear();
    return false;
  }
  return true;
}

std::vector<std::uint8_t> dxfProxyGraphics(const std::vector<std::uint8_t>& bytes, AcDbDatabase* tables) {
  // Data already in DXF form are returned unchanged, byte for byte, once a trial decode succeeds.
  // The trial scene is thrown away, so it needs no tables. Undecodable data give an empty result.
  if (isDxfProxyGraphics(bytes) && !isHostForm(bytes)) {
    Scene check;
    return decodeDxfProxyGraphics(bytes, check, nullptr) ? bytes : std::vector<std::uint8_t>();
  }
  Scene scene;
  if (!decodeProxyGraphics(bytes, scene, tables)) return {};
  return encodeDxfProxyGraphics(scene, tables);
}

std::vector<std::uint8_t> makeProxyGraphics(AcGiDrawable* drawable, AcDbDatabase* database) {
  Display display(database);
  display.setRegenType(kAcGiSaveWorldDrawForProxy);
  display.setResolveTraits(false);
  // Entities keep what their saveAs draws, as on the platform.
  AcDbEntity* entity = AcDbEntity::cast(drawable);
  if (entity == nullptr) {
    display.draw(drawable);
    return encodeProxyGraphics(display.scene());
  }
  display.drawSaveAs(entity, AcDb::kR13Save);
  // Primitives on the entity's own layer and linetype take the proxy's;
  // where any has its own, every one keeps what it was drawn with.
  const AcDbObjectId layer = entity->layerId();
  const AcDbObjectId linetype = entity->linetypeId();
  const std::vector<Primitive>& drawn = display.scene().primitives();
  // A null id counts as the entity's own. If an entity on layer A draws one primitive on layer B,
  // all are stored with their places, those on A too. With nothing drawn the test holds, and the
  // form without tables is written.
  const bool own = std::all_of(drawn.begin(), drawn.end(), [&](const Primitive& p) {
    return (p.traits.layerId.isNull() || p.traits.layerId == layer) &&
           (p.traits.linetypeId.isNull() || p.traits.linetypeId == linetype);
  });
  return encodeProxyGraphics(display.scene(), own ? nullptr : database);
}

bool drawProxyGraphics(const std::vector<std::uint8_t>& bytes, AcGiWorldDraw* wd) {
  Scene scene;
  if (wd == nullptr) return false;
  // The drawing is needed to turn stored places into ids, and a world draw without a context
  // leaves it null. Nothing is drawn or set before the decoding has succeeded.
  AcDbDatabase* drawing = wd->context() != nullptr ? wd->context()->database() : nullptr;
  if (!decodeProxyGraphics(bytes, scene, drawing)) return false;
  AcGiSubEntityTraits& t = wd->subEntityTraits();
  AcGiWorldGeometry& g = wd->geometry();
  // Primitives without a layer or linetype of their own take the proxy's.
  const AcDbObjectId ownLayer = t.layerId();
  const AcDbObjectId ownLinetype = t.lineTypeId();
  for (const Primitive& p : scene.primitives()) {
    // Traits hold from one primitive to the next, so each is set anew every time. The index goes
    // first, leaving a true colour, where there is one, as the last set: an rgb of 0xFF8000 gives
    // red 255, green 128 and blue 0.
    t.setColor(p.traits.colorIndex);
#ifdef VLT_PROXY_HAS_COLOR
    if (p.traits.hasTrueColor) {
      t.setTrueColor(AcCmEntityColor(static_cast<Adesk::UInt8>(p.traits.rgb >> 16),
                                     static_cast<Adesk::UInt8>(p.traits.rgb >> 8),
                                     static_cast<Adesk::UInt8>(p.traits.rgb)));
    }
#endif
    t.setLineWeight(p.traits.lineWeight);
    t.setFillType(p.traits.fillType);
    t.setSelectionMarker(p.traits.marker);
    t.setLineTypeScale(p.traits.linetypeScale);
    t.setThickness(p.traits.thickness);
    t.setLayer(p.traits.layerId.isNull() ? ownLayer : p.traits.layerId);
    t.setLineType(p.traits.linetypeId.isNull() ? ownLinetype : p.traits.linetypeId);
    const auto n = static_cast<Adesk::UInt32>(p.points.size());
    switch (p.kind) {
      case Kind::kPolyline: g.polyline(n, p.points.data()); break;
      case Kind::kPolygon: g.polygon(n, p.points.data()); break;
      case Kind::kCircle: g.circle(p.center(), p.radius(), p.normal()); break;
      case Kind::kArc:
        g.circularArc(p.center(), p.radius(), p.normal(), p.startVector(), p.sweep());
        break;
      case Kind::kText:
        g.text(p.center(), p.normal(), p.direction(), p.height(), p.widthFactor(), p.oblique(), p.text().c_str());
        break;
      case Kind::kPoint: g.polypoint(n, p.points.data()); break;
      case Kind::kXline:
        // Needs exactly two points; with another number the primitive is passed over and the rest
        // are still drawn.
        if (n == 2) g.xline(p.points[0], p.points[1]);
        break;
      case Kind::kRay:
        if (n == 2) g.ray(p.points[0], p.points[1]);
        break;
    }
  }
  return true;
}

}  // namespace vlt::display

namespace {
// The database reaches these through the graphics interface's hook.
const bool hooked = (vlt::gi::setProxyGraphicsHandlers(&vlt::display::makeProxyGraphics,
                                                       &vlt::display::drawProxyGraphics),
                     vlt::gi::setDxfProxyGraphicsConverter(&vlt::display::dxfProxyGraphics), true);
}  // namespace
