// The picture keeps the last text's angle, width and size as it writes
// them: a text after one of another direction, width factor or height is
// written with its own, as it is in a picture of its own.
#include "display/scene.h"
#include "display/svg.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

struct TextLook {
  AcGeVector3d direction;
  double height;
  double widthFactor;
};

Primitive textOf(const TextLook& look) {
  Primitive p;
  p.kind = Kind::kText;
  vlt::display::Label& label = p.makeLabel();
  label.text = L"A-12";
  label.position = AcGePoint3d(10, 20, 0);
  label.direction = look.direction;
  label.height = look.height;
  label.widthFactor = look.widthFactor;
  p.points = {AcGePoint3d(10, 20, 0), AcGePoint3d(12, 20, 0), AcGePoint3d(12, 21, 0), AcGePoint3d(10, 21, 0)};
  return p;
}

// The last text element of a picture (in a window of its own, so that
// the texts before do not move it) of `looks` drawn in turn.
std::string lastTextOf(std::initializer_list<TextLook> looks) {
  vlt::display::SvgOptions options;
  options.view = std::make_pair(AcGePoint2d(0, 0), AcGePoint2d(100, 100));
  vlt::display::SvgPicture picture(options);
  for (const TextLook& look : looks) picture.add(textOf(look));
  std::string svg;
  EXPECT_TRUE(picture.write([&](std::string_view piece) {
    svg.append(piece);
    return true;
  }));
  const std::size_t at = svg.rfind("<text");
  if (at == std::string::npos) return {};
  return svg.substr(at, svg.find("</text>", at) - at);
}

TEST(SvgTextLook, EachChangeOfWhatItComesFromIsWrittenAnew) {
  constexpr double kNoNumber = std::numeric_limits<double>::infinity();
  const TextLook first{AcGeVector3d(1, 0, 0), 2.5, 1.0};
  const struct {
    const char* change;
    TextLook next;
  } cases[] = {
      {"direction", {AcGeVector3d(0, 1, 0), 2.5, 1.0}},
      {"direction's x alone", {AcGeVector3d(0.6, 0, 0), 2.5, 1.0}},
      {"direction's sign of zero", {AcGeVector3d(-1, -0.0, 0), 2.5, 1.0}},
      {"height", {AcGeVector3d(1, 0, 0), 3.5, 1.0}},
      {"width factor", {AcGeVector3d(1, 0, 0), 2.5, 0.8}},
      {"nothing", first},
  };
  for (const auto& c : cases) {
    const std::string alone = lastTextOf({c.next});
    EXPECT_EQ(lastTextOf({first, c.next}), alone) << c.change;
    EXPECT_EQ(lastTextOf({c.next, first}), lastTextOf({first})) << c.change << ", back";
    // After a text that is left out, the next is written with its own look.
    EXPECT_EQ(lastTextOf({c.next, TextLook{AcGeVector3d(1, 0, 0), kNoNumber, 1.0}, first}),
              lastTextOf({first}))
        << c.change << ", after a text left out";
  }
  EXPECT_NE(lastTextOf({first}), lastTextOf({cases[0].next}));
  EXPECT_NE(lastTextOf({first}), lastTextOf({cases[3].next}));
  EXPECT_NE(lastTextOf({first}), lastTextOf({cases[4].next}));
}

}  // namespace
