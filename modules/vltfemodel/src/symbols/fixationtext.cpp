// The fixation code of a support as text at the node: the held axes of
// each part of the mask by the code tables, placed by the option bits.
#include "vltfemodel/supportsymbol.h"

#include "symbols/symbolgeometry.h"

#include <string>

namespace {

using vlt::fe::symbols::P3;

// Index: the three bits of one part of the mask (first, second, third
// axis); index 0 adds nothing.
constexpr const char* kFirstTranslations[8] = {"", "PXX", "PYY", "ZZP", "PZZ", "YYP", "XXP", "PP"};
constexpr const char* kFirstRotations[8] = {"", "MXX", "MYY", "ZZM", "MZZ", "YYM", "XXM", "MM"};
constexpr const char* kSecondTranslations[8] = {"", "PX", "PY", "ZP", "PZ", "YP", "XP", "PP"};
constexpr const char* kSecondRotations[8] = {"", "MX", "MY", "ZM", "MZ", "YM", "XM", "MM"};

}  // namespace

// The text grows as it needs: the longest code ("ZZP,ZZM,ZP,ZM") is longer
// than the fixed buffer it was said to fit.
std::string fixationCode(int mask) {
  if ((mask & 0x1F80) == 0x1F80) return "F ";
  std::string text;
  const char* const* tables[4] = {kFirstTranslations, kFirstRotations, kSecondTranslations, kSecondRotations};
  const int shifts[4] = {0, 3, 7, 10};
  for (int part = 0; part < 4; ++part) {
    const int index = (mask >> shifts[part]) & 7;
    if (index == 0) continue;
    if (!text.empty()) text += ',';
    text += tables[part][index];
  }
  return text.empty() ? "?" : text;
}

int buildFixationText(CVltBaseDraw* draw, int mask, tagLager* record) {
  if (draw == nullptr || record == nullptr) return 0;
  const tagLager& rec = *record;
  if ((rec.flags & kSupportExtentsMode) != 0) return 0;
  const std::string text = fixationCode(mask);
  P3 at = rec.position;
  if ((rec.options & kSupportCallerTraits) == 0) {
    draw->setTextColor(rec.colour);
    draw->setLineColor(rec.colour);
    draw->setTextHeight(rec.size);
    int horizontal = 2;
    int vertical = 3;
    const float half = 0.5f * rec.size;
    if ((rec.options & kSupportTextRight) != 0) at.x += half, horizontal = 1;
    if ((rec.options & kSupportTextLeft) != 0) at.x -= half, horizontal = 3;
    if ((rec.options & kSupportTextBelow) != 0) at.y -= half, vertical = 2;
    if ((rec.options & kSupportTextAbove) != 0) at.y += half, vertical = 4;
    draw->setTextAlignment(horizontal, vertical);
  }
  draw->Text(at, text.c_str());
  if ((rec.options & kSupportTextStar) != 0) {
    const P3 p = rec.position;
    const float h = 0.4f * rec.size;
    const float g = 0.7f * h;
    P3 lines[4][2] = {{{p.x + h, p.y, p.z}, {p.x - h, p.y, p.z}},
                      {{p.x, p.y + h, p.z}, {p.x, p.y - h, p.z}},
                      {{p.x + g, p.y + g, p.z}, {p.x - g, p.y - g, p.z}},
                      {{p.x + g, p.y - g, p.z}, {p.x - g, p.y + g, p.z}}};
    for (auto& line : lines) draw->Polyline(2, line);
  }
  return 0;
}
