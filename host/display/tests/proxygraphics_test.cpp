// Proxy graphics: a drawable's save-for-proxy drawing encoded, decoded and
// drawn again; malformed bytes refused.
#include "display/display.h"
#include "display/proxygraphics.h"
#include "core/textcodec.h"
#include "db/dbentity.h"
#include "gi/gi.h"
#include "gi/proxygraphicshook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Records five primitives in a fixed order: polyline, polygon, circle, arc and text. Other tests
// rely on that count and order, on colour 1 and on the line weight, so a change here has to be
// carried through to them.
class Custom : public AcGiDrawable {
 public:
  int regenSeen = -1;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    // Kept so that a test can tell a drawing made for saving from one made for the display; -1
    // means not drawn yet.
    regenSeen = wd->regenType();
    AcGiWorldGeometry& g = wd->geometry();
    // Traits hold from here until they are set again, so these three apply to all five primitives.
    wd->subEntityTraits().setColor(1);
    wd->subEntityTraits().setSelectionMarker(3);
    wd->subEntityTraits().setLineWeight(AcDb::kLnWt035);
    const AcGePoint3d pts[3] = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};
    g.polyline(3, pts);
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    g.polygon(3, pts);
    // Switched off again at once, so that the polygon is the one primitive recorded with the fill
    // on.
    wd->subEntityTraits().setFillType(kAcGiFillNever);
    // What follows until the pop is moved up by 10: the circle given at (1, 1, 0) ends at (1, 11,
    // 0). The push and the pop have to stay paired.
    g.pushModelTransform(AcGeMatrix3d::translation(AcGeVector3d(0, 10, 0)));
    g.circle(AcGePoint3d(1, 1, 0), 2.0, AcGeVector3d::kZAxis);
    g.circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis,
                  std::numbers::pi / 3);
    g.text(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.8, 0.0,
           L"Pos 1");
    g.popModelTransform();
    return true;
  }
};

TEST(ProxyGraphics, SavedDrawingReplaysTheSamePrimitives) {
  Custom custom;
  const std::vector<std::uint8_t> bytes = vlt::display::makeProxyGraphics(&custom);
  // Has to be checked before the drawable is drawn again below, as each drawing overwrites
  // regenSeen.
  EXPECT_EQ(custom.regenSeen, kAcGiSaveWorldDrawForProxy);

  vlt::display::Display original;
  original.draw(&custom);
  vlt::display::Display replay;
  ASSERT_TRUE(vlt::display::drawProxyGraphics(bytes, &replay.worldDraw()));
  const auto& a = original.scene().primitives();
  const auto& b = replay.scene().primitives();
  // An assertion that stops the test, because the loop indexes both lists by the size of the
  // first.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    EXPECT_EQ(a[i].traits.colorIndex, b[i].traits.colorIndex) << i;
    EXPECT_EQ(a[i].traits.marker, b[i].traits.marker) << i;
    EXPECT_EQ(a[i].traits.lineWeight, b[i].traits.lineWeight) << i;
    EXPECT_EQ(a[i].traits.fillType, b[i].traits.fillType) << i;
    EXPECT_EQ(a[i].text(), b[i].text()) << i;
    // Stops here on a difference for the same reason: the inner loop reads b's points up to a's
    // count.
    ASSERT_EQ(a[i].points.size(), b[i].points.size()) << i;
    for (size_t k = 0; k < a[i].points.size(); ++k) {
      EXPECT_LT(a[i].points[k].distanceTo(b[i].points[k]), 1e-9) << i << ' ' << k;
    }
  }
  AcGePoint3d min1, max1, min2, max2;
  ASSERT_TRUE(original.scene().extents(min1, max1));
  ASSERT_TRUE(replay.scene().extents(min2, max2));
  EXPECT_LT(min1.distanceTo(min2), 1e-9);
  EXPECT_LT(max1.distanceTo(max2), 1e-9);

  // Read and written again, the record is what it was, also where a
  // primitive holds curve or text values its kind does not use.
  vlt::display::Scene decoded;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, decoded));
  // Compared byte for byte, which is stricter than comparing the primitives: the encoder must
  // write the same record for the same scene.
  EXPECT_EQ(vlt::display::encodeProxyGraphics(decoded), bytes);
  vlt::display::Primitive& line = decoded.primitives().front();
  ASSERT_EQ(line.kind, vlt::display::Kind::kPolyline);
  // A polyline needs neither a radius nor a text. Given both, it shows that the record stores what
  // a primitive holds and does not choose by its kind, so encoding stays the exact reverse of
  // decoding.
  line.makeCurve().radius = 5.0;
  line.makeLabel().text = L"odd";
  const std::vector<std::uint8_t> odd = vlt::display::encodeProxyGraphics(decoded);
  vlt::display::Scene again;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(odd, again));
  EXPECT_EQ(vlt::display::encodeProxyGraphics(again), odd);
  EXPECT_EQ(again.primitives().front().radius(), 5.0);
  EXPECT_EQ(again.primitives().front().text(), L"odd");
}

// A large curve keeps few points beside it, however fine the display
// draws it, and replays as the same curve.
TEST(ProxyGraphics, ALargeCurveIsStoredAsItsCurveWithFewPoints) {
  // A full circle and a quarter sector of radius 10000, sizes at which a finely divided curve
  // would need a great many points.
  class Large : public AcGiDrawable {
   public:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
      wd->geometry().circle(AcGePoint3d(5, 0, 0), 10000.0, AcGeVector3d::kYAxis);
      wd->geometry().circularArc(AcGePoint3d(0, 0, 0), 10000.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis,
                                 std::numbers::pi / 2, kAcGiArcSector);
      return true;
    }
    void subViewportDraw(AcGiViewportDraw*) override {}
  } large;
  const std::vector<std::uint8_t> bytes = vlt::display::makeProxyGraphics(&large);
  // A point takes three doubles, 24 bytes, so 4096 bytes have room for at most 170 points between
  // the two curves, even before their other values are counted.
  EXPECT_LT(bytes.size(), 4096u);
  vlt::display::Display original;
  original.draw(&large);
  vlt::display::Display replay;
  ASSERT_TRUE(vlt::display::drawProxyGraphics(bytes, &replay.worldDraw()));
  const auto& a = original.scene().primitives();
  const auto& b = replay.scene().primitives();
  ASSERT_EQ(b.size(), 2u);
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind);
    EXPECT_LT(a[i].center().distanceTo(b[i].center()), 1e-9);
    // The radius has to agree to the last few bits, so it must be stored as a value of the curve
    // and not worked out from the few points beside it.
    EXPECT_DOUBLE_EQ(a[i].radius(), b[i].radius());
    EXPECT_TRUE(a[i].normal().isParallelTo(b[i].normal()));
  }
  AcGePoint3d min1, max1, min2, max2;
  ASSERT_TRUE(original.scene().extents(min1, max1));
  ASSERT_TRUE(replay.scene().extents(min2, max2));
  // The tolerance is wider than for the small drawing above, as these coordinates run to 10000 and
  // more.
  EXPECT_LT(min1.distanceTo(min2), 1e-6);
  EXPECT_LT(max1.distanceTo(max2), 1e-6);
  // The stored points still hold the sector's closing through the centre.
  vlt::display::Scene decoded;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, decoded));
  const auto& sector = decoded.primitives()[1].points;
  ASSERT_GE(sector.size(), 3u);
  // The last two points close the outline: first to the centre, which is the origin for this
  // sector, then back to the start of the arc. The size check above keeps the index size() - 2
  // within the list.
  EXPECT_LT(sector[sector.size() - 2].distanceTo(AcGePoint3d::kOrigin), 1e-9);
  EXPECT_LT(sector.back().distanceTo(sector.front()), 1e-9);
}

TEST(ProxyGraphics, ReachableThroughTheGraphicsInterfaceHook) {
  Custom custom;
  // The hook is called with no drawing, and its bytes must be the same as those from the display's
  // own function.
  const std::vector<std::uint8_t> bytes = vlt::gi::makeProxyGraphics(&custom, nullptr);
  EXPECT_EQ(bytes, vlt::display::makeProxyGraphics(&custom));
  vlt::display::Display replay;
  ASSERT_TRUE(vlt::gi::drawProxyGraphics(bytes, &replay.worldDraw()));
  // Five, one for each primitive that Custom draws.
  EXPECT_EQ(replay.scene().primitives().size(), 5u);
}

TEST(ProxyGraphics, MalformedBytesAreRefused) {
  Custom custom;
  const std::vector<std::uint8_t> bytes = vlt::display::makeProxyGraphics(&custom);
  vlt::display::Scene scene;
  // This successful decoding also fills the scene, so the first truncation below has something to
  // clear.
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(bytes, scene));
  // Every truncation fails cleanly and leaves nothing behind.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + n);
    EXPECT_FALSE(vlt::display::decodeProxyGraphics(cut, scene)) << n;
    // The same scene is used throughout, so this shows that a failed decoding empties its target
    // and does not leave earlier primitives or a half-read list.
    EXPECT_TRUE(scene.primitives().empty());
  }
  // A huge count and a wrong magic.
  std::vector<std::uint8_t> huge = bytes;
  // The four bytes after the magic hold the number of primitives, here turned into 4294967295. The
  // reader has to refuse such a count by the data left and not try to make room for it.
  huge[4] = huge[5] = huge[6] = huge[7] = 0xFF;
  EXPECT_FALSE(vlt::display::decodeProxyGraphics(huge, scene));
  std::vector<std::uint8_t> wrong = bytes;
  // Bytes without the host's magic could still be the DXF form, which opens with its own length,
  // so both readings have to fail. Drawing must then leave the display untouched.
  wrong[0] = 'X';
  vlt::display::Display display;
  EXPECT_FALSE(vlt::display::drawProxyGraphics(wrong, &display.worldDraw()));
  EXPECT_TRUE(display.scene().primitives().empty());
}

// The primitives two scenes hold agree in what a replay shows.
void expectSamePrimitives(const vlt::display::Scene& want, const vlt::display::Scene& got) {
  const auto& a = want.primitives();
  const auto& b = got.primitives();
  // A failed assertion leaves this helper but not the test that called it. It still has to come
  // before the loop, which indexes both lists by a's size.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].kind, b[i].kind);
    EXPECT_EQ(a[i].traits.colorIndex, b[i].traits.colorIndex);
    EXPECT_EQ(a[i].traits.marker, b[i].traits.marker);
    EXPECT_EQ(a[i].traits.lineWeight, b[i].traits.lineWeight);
    EXPECT_EQ(a[i].traits.fillType, b[i].traits.fillType);
    EXPECT_EQ(a[i].text(), b[i].text());
    // Centre, radius and height are asked of every kind, polylines and texts included, so the
    // accessors must also answer where a primitive has no curve or label.
    EXPECT_LT(a[i].center().distanceTo(b[i].center()), 1e-9);
    EXPECT_NEAR(a[i].radius(), b[i].radius(), 1e-9);
    EXPECT_NEAR(a[i].height(), b[i].height(), 1e-9);
    ASSERT_EQ(a[i].points.size(), b[i].points.size());
    for (size_t k = 0; k < a[i].points.size(); ++k) EXPECT_LT(a[i].points[k].distanceTo(b[i].points[k]), 1e-9) << k;
  }
}

TEST(ProxyGraphics, DxfFormReplaysTheSamePrimitives) {
  Custom custom;
  const std::vector<std::uint8_t> hostForm = vlt::display::makeProxyGraphics(&custom);
  const std::vector<std::uint8_t> dxfForm = vlt::display::dxfProxyGraphics(hostForm);
  // Eight bytes is the smallest record there can be: a 32-bit length and a 32-bit count of
  // commands.
  ASSERT_GE(dxfForm.size(), 8u);
  std::uint32_t length = 0;
  std::memcpy(&length, dxfForm.data(), 4);
  // The length counts the whole record, its own four bytes included.
  EXPECT_EQ(length, dxfForm.size());
  EXPECT_EQ(dxfForm.size() % 4, 0u);
  // Converting again leaves the DXF form as it is; the hook gives the same.
  EXPECT_EQ(vlt::display::dxfProxyGraphics(dxfForm), dxfForm);
  EXPECT_EQ(vlt::gi::dxfProxyGraphics(hostForm, nullptr), dxfForm);

  vlt::display::Display fromHost, fromDxf;
  // The two stored forms are compared with each other by replaying both, which leaves out what the
  // first encoding may have changed against a direct drawing.
  ASSERT_TRUE(vlt::display::drawProxyGraphics(hostForm, &fromHost.worldDraw()));
  ASSERT_TRUE(vlt::display::drawProxyGraphics(dxfForm, &fromDxf.worldDraw()));
  expectSamePrimitives(fromHost.scene(), fromDxf.scene());
}

// Filled circles and arcs: the fill holds for every primitive that takes
// it, in the DXF form as in the host's.
class FilledCurves : public AcGiDrawable {
 public:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    AcGiWorldGeometry& g = wd->geometry();
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    g.circle(AcGePoint3d(1, 1, 0), 2.0, AcGeVector3d::kZAxis);
    g.circularArc(AcGePoint3d(0, 0, 0), 1.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, std::numbers::pi / 2,
                  kAcGiArcSector);
    // The fill goes on, on, off and on again. A converter that wrote the state once at the start
    // would bring the third primitive back filled, and one that missed the return would lose it on
    // the fourth.
    wd->subEntityTraits().setFillType(kAcGiFillNever);
    g.circle(AcGePoint3d(5, 1, 0), 1.0, AcGeVector3d::kZAxis);
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    g.circle(AcGePoint3d(9, 1, 0), 1.0, AcGeVector3d::kZAxis);
    return true;
  }
};

TEST(ProxyGraphics, DxfFormKeepsTheFillOfEveryPrimitive) {
  FilledCurves filled;
  const std::vector<std::uint8_t> hostForm = vlt::display::makeProxyGraphics(&filled);
  vlt::display::Display fromHost, fromDxf;
  ASSERT_TRUE(vlt::display::drawProxyGraphics(hostForm, &fromHost.worldDraw()));
  ASSERT_TRUE(vlt::display::drawProxyGraphics(vlt::display::dxfProxyGraphics(hostForm), &fromDxf.worldDraw()));
  const auto& drawn = fromDxf.scene().primitives();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(drawn[1].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(drawn[2].traits.fillType, kAcGiFillNever);
  EXPECT_EQ(drawn[3].traits.fillType, kAcGiFillAlways);
  expectSamePrimitives(fromHost.scene(), fromDxf.scene());
}

TEST(ProxyGraphics, DxfFormOfOtherWritersIsRead) {
  // What other programs write: a three-point circle, an ASCII text, a
  // transform around a polygon, a command the display has no primitive for.
  std::vector<std::uint8_t> b(8, 0);
  // Writes the low byte first whatever the machine; the copies into the header and size words
  // further down use the machine's own order and agree with it on a little-endian one.
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i))); };
  auto putReal = [&](double v) {
    std::uint8_t raw[8];
    std::memcpy(raw, &v, 8);
    b.insert(b.end(), raw, raw + 8);
  };
  auto point = [&](double x, double y, double z) { putReal(x), putReal(y), putReal(z); };
  std::uint32_t commands = 0;
  // Builds one command as a size word, a type word, the body and zeros up to a multiple of four.
  // The size covers all of these. The text below has 8 bytes of header, twelve doubles and five
  // characters with the end mark, 109 in all, so it is padded to 112.
  auto command = [&](std::uint32_t type, auto&& body) {
    // An index and not a pointer, since the vector may move its storage while the body is added.
    const std::size_t start = b.size();
    put32(0);
    put32(type);
    body();
    while (b.size() % 4 != 0) b.push_back(0);
    const auto size = std::uint32_t(b.size() - start);
    // The size is known only after the body and its padding, so the zero written first is replaced
    // here.
    std::memcpy(b.data() + start, &size, 4);
    ++commands;
  };
  command(14, [&] { put32(3); });                                              // colour 3
  // The points lie on the unit circle about the origin, hence the centre (0, 0, 0) and radius 1
  // expected below.
  command(3, [&] { point(1, 0, 0), point(0, 1, 0), point(-1, 0, 0); });        // circle through three points
  command(16, [&] { put32(0); });                                              // a layer index: passed over
  command(10, [&] {                                                            // an 8-bit text
    point(5, 5, 0), point(0, 0, 1), point(1, 0, 0), putReal(2.5), putReal(1.0), putReal(0.0);
    for (char c : std::string("Wand")) b.push_back(std::uint8_t(c));
    b.push_back(0);
  });
  command(29, [&] {  // translation by (10, 0, 0), rows of the matrix in turn
    // The offset stands in the last column, so read by rows the 10 is the fourth number. Taken by
    // columns it would land in the bottom row, and the polygon would not move.
    const double m[16] = {1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (double v : m) putReal(v);
  });
  command(20, [&] { put32(1); });
  command(7, [&] { put32(3), point(0, 0, 0), point(1, 0, 0), point(0, 1, 0); });
  // A command without a body is its size and type alone, 8 bytes.
  command(31, [] {});
  // The reader can step over a type it does not know because the size word tells where the next
  // command starts.
  command(99, [&] { put32(7); });  // unknown
  // The header is filled in last, when the length and the number of commands are final; the first
  // eight bytes were kept free for it.
  const auto total = std::uint32_t(b.size());
  std::memcpy(b.data(), &total, 4);
  std::memcpy(b.data() + 4, &commands, 4);

  vlt::display::Scene scene;
  ASSERT_TRUE(vlt::display::decodeProxyGraphics(b, scene));
  const auto& p = scene.primitives();
  // Nine commands leave three primitives: the others set state, change the transform or are passed
  // over.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].kind, vlt::display::Kind::kCircle);
  EXPECT_EQ(p[0].traits.colorIndex, 3);
  EXPECT_LT(p[0].center().distanceTo(AcGePoint3d(0, 0, 0)), 1e-12);
  EXPECT_NEAR(p[0].radius(), 1.0, 1e-12);
  EXPECT_EQ(p[1].kind, vlt::display::Kind::kText);
  EXPECT_EQ(p[1].text(), L"Wand");
  EXPECT_NEAR(p[1].height(), 2.5, 1e-12);
  EXPECT_EQ(p[2].kind, vlt::display::Kind::kPolygon);
  EXPECT_EQ(p[2].traits.fillType, kAcGiFillAlways);
  ASSERT_EQ(p[2].points.size(), 3u);
  // The polygon's second corner (1, 0, 0) moved by the translation of 10.
  EXPECT_LT(p[2].points[1].distanceTo(AcGePoint3d(11, 0, 0)), 1e-12);

  // Every truncation, a wrong length, a command longer than the data and a
  // count the data cannot hold fail cleanly.
  for (size_t n = 0; n < b.size(); ++n) {
    std::vector<std::uint8_t> cut(b.begin(), b.begin() + n);
    // This also covers cuts that fall exactly between two commands, as the length in the header
    // then no longer matches the data.
    EXPECT_FALSE(vlt::display::decodeProxyGraphics(cut, scene)) << n;
    EXPECT_TRUE(scene.primitives().empty());
  }
  std::vector<std::uint8_t> longer = b;
  std::uint32_t huge = 0xFFFFFF00u;
  // Offset 8 is the size word of the first command, just behind the header. The value is a
  // multiple of four, so its alignment gives no ground to refuse it; its length must.
  std::memcpy(longer.data() + 8, &huge, 4);
  EXPECT_FALSE(vlt::display::decodeProxyGraphics(longer, scene));
  std::vector<std::uint8_t> many = b;
  std::memcpy(many.data() + 4, &huge, 4);
  EXPECT_FALSE(vlt::display::decodeProxyGraphics(many, scene));
  // Conversion has no status to return, so an empty result stands for input that cannot be read.
  EXPECT_TRUE(vlt::display::dxfProxyGraphics(many).empty());
}

TEST(ProxyGraphics, ExplodeIntoEntitiesWithTheirTraits) {
  Custom custom;
  for (const auto& bytes : {vlt::display::makeProxyGraphics(&custom),
                            vlt::display::dxfProxyGraphics(vlt::display::makeProxyGraphics(&custom))}) {
    // The parts come back as plain pointers that belong to the caller, so the loop deletes each
    // one after its class name and traits have been read.
    std::vector<AcGiDrawable*> parts;
    ASSERT_TRUE(vlt::gi::explodeProxyGraphics(bytes, parts));
    std::vector<std::string> kinds;
    for (AcGiDrawable* d : parts) {
      kinds.push_back(vlt::host::wideToUtf8(d->isA()->name()));
      auto* e = AcDbEntity::cast(d);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->colorIndex(), 1);
      EXPECT_EQ(e->lineWeight(), AcDb::kLnWt035);
      delete d;
    }
    // One entity for each primitive, in drawing order. The three-cornered polygon becomes a solid,
    // and both stored forms must give the same list.
    EXPECT_EQ(kinds, (std::vector<std::string>{"AcDb3dPolyline", "AcDbSolid", "AcDbCircle", "AcDbArc", "AcDbText"}));
  }
  std::vector<AcGiDrawable*> none;
  // Three bytes are too few for the header of either form; the call fails and adds nothing to the
  // list.
  EXPECT_FALSE(vlt::gi::explodeProxyGraphics({1, 2, 3}, none));
  EXPECT_TRUE(none.empty());
}

}  // namespace
