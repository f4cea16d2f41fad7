// The style values, texts and entities the dimension kinds show themselves with.
#include "entities/dimensions/dimpicture.h"

#include "acad/resbuf.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbface.h"
#include "db/dbsymtb.h"
#include "db/dimvars.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <numbers>
#include <string>

namespace vlt::db::dim {

namespace {

// Looked up by the variables' names without a copy of them.
using Overrides = std::map<std::wstring, double, std::less<>>;

// The numeric variables a dimension sets for itself: the "ACAD" extended
// data's DSTYLE list, pairs of a 1070 group code and its value.
Overrides overridesOf(const AcDbDimension& dimension) {
  // Walks the extended data to the DSTYLE string, then reads code and value nodes two at a time.
  // Without the string, or without an opening brace after it, the map stays empty.
  Overrides out;
  vlt::host::ResbufPtr data(dimension.xData(L"ACAD"));
  const resbuf* rb = data.get();
  while (rb != nullptr && !(rb->restype == 1000 && rb->resval.rstring != nullptr &&
                            std::wcscmp(rb->resval.rstring, L"DSTYLE") == 0))
    rb = rb->rbnext;
  // The node after DSTYLE has to be the opening brace, group 1002. The closing brace is a 1002
  // too, so it ends the loop below, which goes on only at a 1070.
  if (rb == nullptr || (rb = rb->rbnext) == nullptr || rb->restype != 1002) return out;
  for (rb = rb->rbnext; rb != nullptr && rb->restype == 1070 && rb->rbnext != nullptr; rb = rb->rbnext->rbnext) {
    const vlt::db::dimvars::Variable* v = vlt::db::dimvars::byCode(rb->resval.rint);
    const resbuf* value = rb->rbnext;
    // A code that is unknown or not numeric is passed over with its value, since the loop's step
    // still moves past both nodes.
    if (v == nullptr || !vlt::db::dimvars::numeric(v->kind)) continue;
    if (value->restype == 1040) out[v->name] = value->resval.rreal;
    else if (value->restype == 1070) out[v->name] = value->resval.rint;
    else if (value->restype == 1071) out[v->name] = value->resval.rlong;
  }
  return out;
}

// Reads one variable at a time: the dimension's own override wins, then the style, then the
// caller's fallback. The style is neither opened nor closed here, so it must stay open for as long
// as values are read.
class Variables {
 public:
  Variables(const AcDbDimStyleTableRecord* style, Overrides overrides)
      : style_(style), overrides_(std::move(overrides)) {}
  double operator()(const ACHAR* name, double fallback) const {
    double v = fallback;
    if (auto it = overrides_.find(std::wstring_view(name)); it != overrides_.end()) v = it->second;
    else if (style_ == nullptr || !style_->getVariable(name, v)) v = fallback;
    // An infinite value or a NaN from either source gives way to the fallback, so callers can
    // clamp and cast the result without testing it again.
    return std::isfinite(v) ? v : fallback;
  }

 private:
  const AcDbDimStyleTableRecord* style_;
  Overrides overrides_;
};

// A zero normal stands for the world's Z axis, so the helpers below get a unit vector even from a
// degenerate dimension.
AcGeVector3d unitNormal(const AcGeVector3d& n) { return n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal(); }

}  // namespace

StyleValues StyleValues::of(const AcDbDimension& dimension) {
  StyleValues values;
  AcDbObjectId styleId = dimension.dimensionStyle();
  AcDbDatabase* db = dimension.database() != nullptr ? dimension.database() : acdbHostApplicationServices()->workingDatabase();
  if (styleId.isNull() && db != nullptr) styleId = db->dimstyle();
  AcDbDimStyleTableRecord* style = nullptr;
  // A style that can't be opened counts as no style. The overrides still apply and the rest comes
  // from the fallbacks.
  if (styleId.isNull() || acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk) style = nullptr;
  const Variables variable(style, overridesOf(dimension));
  double scale = variable(L"DIMSCALE", 1.0);
  // A scale of zero or less becomes 1, because as a factor it would make every size below vanish
  // or turn negative.
  if (!(scale > 0.0)) scale = 1.0;
  AcDbDimension::Sizes& s = values.sizes;
  // The fallback is the size's own default, and it is scaled like a value that was found: a
  // DIMSCALE of 2 and a DIMASZ of 3 give arrows of 6.
  s.arrow = scale * variable(L"DIMASZ", s.arrow);
  s.text = scale * variable(L"DIMTXT", s.text);
  // DIMGAP may be negative, which asks for a frame around the text. Only its magnitude is a
  // distance.
  s.gap = scale * std::fabs(variable(L"DIMGAP", s.gap));
  s.extensionOffset = scale * variable(L"DIMEXO", s.extensionOffset);
  s.extensionBeyond = scale * variable(L"DIMEXE", s.extensionBeyond);
  if (!(s.text > 0.0)) s.text = 2.5 * scale;
  values.lengthFactor = variable(L"DIMLFAC", 1.0);
  values.rounding = variable(L"DIMRND", 0.0);
  // Clamped while still a double, so that the cast to int can't overflow: 12 becomes 8 and -1
  // becomes 0.
  values.decimals = static_cast<int>(std::clamp(variable(L"DIMDEC", 2.0), 0.0, 8.0));
  values.angleDecimals = static_cast<int>(std::clamp(variable(L"DIMADEC", 0.0), 0.0, 8.0));
  const double separator = variable(L"DIMDSEP", L'.');
  // The separator is stored as a character code, 44 for a comma. Control characters and codes past
  // 16 bits fall back to the point.
  values.separator = separator >= 32 && separator < 0x10000 ? static_cast<wchar_t>(separator) : L'.';
  // Closed only after the last read, as the reader above holds the bare pointer.
  if (style != nullptr) style->close();
  return values;
}

namespace {

std::wstring formatNumber(double v, double rounding, int decimals, wchar_t separator) {
  if (!std::isfinite(v)) return L"";
  // Rounds to the nearest multiple before the decimals are cut: 12.37 with a rounding of 0.25 is
  // 49.48 steps, so 49, and gives 12.25.
  if (rounding > 0.0) v = std::round(v / rounding) * rounding;
  wchar_t buffer[64];
  std::swprintf(buffer, 64, L"%.*f", decimals, v);
  std::wstring text = buffer;
  // A small negative value prints as "-0.00", and the sign is dropped when nothing but zeros
  // follows it. This has to come before the separator is replaced, because the test looks for the
  // point.
  if (text.find_first_not_of(L"-0.") == std::wstring::npos && text[0] == L'-') text.erase(0, 1);
  for (wchar_t& c : text)
    if (c == L'.') c = separator;
  return text;
}

}  // namespace

std::wstring formatLength(double value, const StyleValues& style) {
  // The factor comes before the rounding, so DIMRND counts in the units shown: 2 with a factor of
  // 25.4 is rounded as 50.8.
  return formatNumber(value * style.lengthFactor, style.rounding, style.decimals, style.separator);
}

std::wstring formatAngle(double radians, const StyleValues& style) {
  // Lengths alone follow DIMRND; the zero switches it off for angles.
  return formatNumber(radians * 180.0 / std::numbers::pi, 0.0, style.angleDecimals, style.separator) + L"\u00b0";
}

AcGeVector3d planeDirection(const AcGeVector3d& normal, double angle) {
  return AcGeMatrix3d::planeToWorld(unitNormal(normal)) * AcGeVector3d(std::cos(angle), std::sin(angle), 0.0);
}

// Undoes planeDirection, with a result from -pi to pi. The part of the vector along the normal is
// ignored, and its length doesn't matter.
double planeAngle(const AcGeVector3d& normal, const AcGeVector3d& v) {
  const AcGeVector3d local = AcGeMatrix3d::worldToPlane(unitNormal(normal)) * v;
  return std::atan2(local.y, local.x);
}

// The end is raised by whole turns until it exceeds the start: from 3 to 1 becomes 3 to about
// 7.28, and equal angles make a full circle.
void addArc(AcDbDimension::Picture& picture, const AcGeVector3d& normal, const AcGePoint3d& center, double radius,
            double start, double end) {
  while (end <= start) end += 2.0 * std::numbers::pi;
  picture.arcs.push_back({center, radius, start, end});
  const AcGeVector3d n = unitNormal(normal);
  const AcGeVector3d atStart = planeDirection(n, start);
  const AcGeVector3d atEnd = planeDirection(n, end);
  // Tangents pointing out of the arc at its ends.
  picture.arrows.push_back({center + atStart * radius, atStart.crossProduct(n)});
  picture.arrows.push_back({center + atEnd * radius, n.crossProduct(atEnd)});
}

double readableAngle(const AcGeVector3d& normal, const AcGeVector3d& along) {
  double a = planeAngle(normal, along);
  // Brings the angle into the half turn above -90 and up to 90 degrees: 135 becomes -45, and -90
  // becomes 90, so vertical text reads upwards. The tolerance keeps a direction that is vertical
  // but for rounding noise from flipping.
  if (a > std::numbers::pi / 2 + 1e-9) a -= std::numbers::pi;
  if (a <= -std::numbers::pi / 2 + 1e-9) a += std::numbers::pi;
  return a;
}

AcGeVector3d above(const AcGeVector3d& normal, const AcGeVector3d& along) {
  const AcGeVector3d n = unitNormal(normal);
  // Built on the readable angle, so a direction and its opposite give the same side.
  return n.crossProduct(planeDirection(n, readableAngle(n, along)));
}

double sweepBetween(double from, double to) {
  double s = std::fmod(to - from, 2.0 * std::numbers::pi);
  // The remainder has the sign of its dividend, so a negative one gains a turn: from 3 to 1 is -2,
  // then about 4.28. Equal angles give a full turn, not zero.
  if (s <= 1e-12) s += 2.0 * std::numbers::pi;
  return s;
}

void arcThrough(const AcGeVector3d& normal, const AcGeVector3d& a, const AcGeVector3d& b, const AcGeVector3d& p,
                double& start, double& end) {
  const double aa = planeAngle(normal, a), ab = planeAngle(normal, b), ap = planeAngle(normal, p);
  // If p is met before b when turning counter-clockwise from a, the arc runs from a to b,
  // otherwise from b to a. With a at 0, b at 90 and p at 180 degrees it runs from 90 to 360. The
  // end is left above the start, even past a full turn.
  if (sweepBetween(aa, ap) <= sweepBetween(aa, ab)) {
    start = aa;
    end = aa + sweepBetween(aa, ab);
  } else {
    start = ab;
    end = ab + sweepBetween(ab, aa);
  }
}

void addRadialExtension(AcDbDimension::Picture& picture, const AcDbDimension::Sizes& sizes, const AcGePoint3d& center,
                        const AcGePoint3d& point, const AcGeVector3d& direction, double radius) {
  // The point's distance along the ray. With 4 here, an offset of 1, a radius of 10 and 2 beyond,
  // the line runs from 5 to 12.
  const double at = (point - center).dotProduct(direction);
  if (radius <= at + sizes.extensionOffset) return;
  picture.lines.push_back({center + direction * (at + sizes.extensionOffset),
                           center + direction * (radius + sizes.extensionBeyond)});
}

void placeArcText(AcDbDimension::Picture& picture, const AcGeVector3d& normal, const AcDbDimension::Sizes& sizes,
                  const AcGePoint3d& center, double radius, double start, double end) {
  // Needs an end that was not wrapped back below the start, or the middle would fall on the
  // opposite side of the circle.
  const double middle = (start + end) / 2.0;
  const AcGeVector3d out = planeDirection(normal, middle);
  // Half the text height is added so that a text centred on this point clears the arc by the gap.
  picture.textPosition = center + out * (radius + sizes.gap + sizes.text / 2.0);
  picture.textAngle = readableAngle(normal, unitNormal(normal).crossProduct(out));
}

std::vector<std::unique_ptr<AcDbEntity>> pictureEntities(const AcDbDimension& dimension,
                                                         const AcDbDimension::Picture& picture, bool inBlock) {
  const AcGeVector3d normal = unitNormal(dimension.normal());
  const AcGeMatrix3d toTarget = inBlock ? dimension.blockTransform().inverse() : AcGeMatrix3d::kIdentity;
  const AcGeVector3d targetNormal = inBlock ? AcGeVector3d::kZAxis : normal;
  const StyleValues style = StyleValues::of(dimension);
  std::vector<std::unique_ptr<AcDbEntity>> out;
  // Takes ownership of the entity. Colour 0 is by block, so in a block the entity follows the
  // reference that shows it.
  auto keep = [&](AcDbEntity* e) {
    if (inBlock) {
      e->setColorIndex(0);
      e->setLineWeight(AcDb::kLnWtByBlock);
    } else {
      e->setPropertiesFrom(&dimension);
    }
    out.emplace_back(e);
  };
  for (const auto& line : picture.lines) {
    if (line.from.distanceTo(line.to) < 1e-12) continue;
    keep(new AcDbLine(toTarget * line.from, toTarget * line.to));
  }
  for (const auto& arc : picture.arcs) {
    if (!(arc.radius > 1e-12)) continue;
    keep(new AcDbArc(toTarget * arc.center, targetNormal, arc.radius, arc.start, arc.end));
  }
  const double size = style.sizes.arrow;
  for (const auto& arrow : picture.arrows) {
    if (!(size > 0.0) || arrow.direction.isZeroLength()) continue;
    const AcGeVector3d d = arrow.direction.normal();
    // The base is a third of the arrow's length, a sixth to each side: 3 long gives 1 wide.
    const AcGeVector3d side = normal.crossProduct(d) * (size / 6.0);
    const AcGePoint3d base = arrow.tip - d * size;
    auto* solid = new AcDbSolid(toTarget * arrow.tip, toTarget * (base + side), toTarget * (base - side));
    solid->setNormal(targetNormal);
    keep(solid);
  }
  const std::wstring text = dimension.formattedText();
  if (!text.empty()) {
    auto* mtext = new AcDbMText();
    mtext->setNormal(targetNormal);
    mtext->setLocation(toTarget * picture.textPosition);
    mtext->setDirection(toTarget * planeDirection(normal, picture.textAngle + dimension.textRotation()));
    mtext->setTextHeight(style.sizes.text);
    mtext->setAttachment(dimension.textAttachment());
    mtext->setContents(text.c_str());
    keep(mtext);
  }
  return out;
}

Acad::ErrorStatus writeBlock(const AcDbDimension& dimension, const AcDbDimension::Picture& picture, AcDbDatabase* db,
                             AcDbObjectId reuse, AcDbObjectId& blockId) {
  AcDbBlockTableRecord* block = nullptr;
  // A block that is null, erased or can't be opened is no error: a new one is made instead.
  if (!reuse.isNull() && !reuse.isErased() && acdbOpenObject(block, reuse, AcDb::kForWrite) == Acad::eOk) {
    for (const AcDbObjectId& id : block->entityIds()) {
      AcDbEntity* e = nullptr;
      if (id.isErased() || acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) continue;
      e->erase();
      e->close();
    }
    blockId = reuse;
  } else {
    AcDbSymbolTable* table = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(table, db->blockTableId(), AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    std::wstring name;
    // Takes the first free number: with *D1 and *D2 present the name is *D3.
    for (int n = 1;; ++n) {
      name = L"*D" + std::to_wstring(n);
      if (!table->has(name.c_str())) break;
    }
    block = new AcDbBlockTableRecord();
    block->setName(name.c_str());
    es = table->add(blockId, block);
    table->close();
    if (es != Acad::eOk) {
      // The table did not take the block, so it still belongs to this function.
      delete block;
      return es;
    }
  }
  AcDbObjectId layer0;
  AcDbSymbolTable* layers = nullptr;
  if (acdbOpenObject(layers, db->layerTableId(), AcDb::kForRead) == Acad::eOk) {
    layers->getAt(L"0", layer0);
    layers->close();
  }
  for (auto& e : pictureEntities(dimension, picture, true)) {
    if (!layer0.isNull()) e->setLayer(layer0);
    // An appended entity belongs to the database and is closed, never deleted. One that was
    // refused is deleted here, and the rest of the picture still goes in.
    AcDbEntity* entity = e.release();
    if (block->appendAcDbEntity(entity) != Acad::eOk) {
      delete entity;
      continue;
    }
    entity->close();
  }
  block->close();
  return Acad::eOk;
}

}  // namespace vlt::db::dim
