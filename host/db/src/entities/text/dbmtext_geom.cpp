// Multiline texts: measuring, fragments, drawing, grips, snaps,
// transformation, extents and explosion.
#include "acad/commandline.h"
#include "db/dbmtext.h"
#include "db/dbtext.h"
#include "entities/text/dbmtext_layout.h"
#include "entities/text/dbtextutil.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <memory>

namespace {

// Carries a multiline text from its laid-out form into world space: its bounds, strokes, snaps and
// the single-line texts it explodes into. layoutOf supplies lines and runs in the text's own
// plane, measured from the location, and Frame turns those u, v pairs into points.
// explodeFragments hands out one fragment per run and is what subExplode is built on, while
// subWorldDraw walks the same lines and runs itself. Layouts are shared and read-only, kept per
// thread. Grip moves and transformations change the entity's fields; a changed height or width
// gives other parameters, so the next layoutOf call finds or makes another layout.
struct Frame {
  AcGePoint3d origin;
  AcGeVector3d x, y, n;
  AcGePoint3d at(double u, double v) const { return origin + x * u + y * v; }
};

// The direction is used as given and only the y axis is normalised, so u distances are true only
// while the direction has unit length; subTransformBy leaves it so. With normal Z and direction X,
// y is Z cross X, which is Y.
Frame frameOf(const AcGePoint3d& location, const AcGeVector3d& normal, const AcGeVector3d& direction) {
  Frame f;
  f.origin = location;
  f.n = normal;
  f.x = direction;
  f.y = normal.crossProduct(direction).normal();
  return f;
}

}  // namespace

namespace vlt::db {

// The laid-out text of an entity (read enabled by the caller). A layout
// depends on the contents and the parameters alone: the last sixteen made on
// this thread are kept with them and handed out again while both are the
// same (a text measured, then drawn; texts of one label drawn in turn; the
// text a label's frame is measured by, drawn between labels).
std::shared_ptr<const mtext::Layout> layoutOf(const AcDbMText& text) {
  // Location, normal and direction are not among the parameters, so a text that is moved or turned
  // keeps its layout and gets another Frame. A new property that affects wrapping or size has to
  // go into Params, or the lookup below would hand out a layout made without it.
  mtext::Params p;
  p.textHeight = text.textHeight();
  textStyleLook(text.textStyle(), p.widthFactor, p.oblique);
  p.width = text.width();
  p.attachment = text.attachment();
  p.spacingStyle = text.lineSpacingStyle();
  p.spacingFactor = text.lineSpacingFactor();
  struct Kept {
    // An owned copy, because the entity's own string can change while the entry is still kept.
    std::wstring contents;
    mtext::Params params;
    std::shared_ptr<const mtext::Layout> layout;
    std::uint64_t used = 0;  // when last handed out
  };
  struct Recent {
    std::array<Kept, 16> kept;
    std::uint64_t clock = 0;
  };
  // One set per thread, so the search and the replacement need no lock.
  thread_local Recent recent;
  const ACHAR* contents = text.contentsConst();
  if (contents == nullptr) contents = L"";
  // Counted up before the search, so the first stamp is 1 and slots never used, still at 0, are
  // the first to be filled.
  ++recent.clock;
  for (Kept& k : recent.kept) {
    // The null test matters: an unused slot holds an empty string and default parameters, which
    // could equal those of an empty text.
    if (k.layout != nullptr && k.params == p && k.contents == contents) {
      k.used = recent.clock;
      return k.layout;
    }
  }
  // The one handed out longest ago makes room.
  Kept& slot = *std::min_element(recent.kept.begin(), recent.kept.end(),
                                 [](const Kept& a, const Kept& b) { return a.used < b.used; });
  slot.used = recent.clock;
  // Emptied before the new key is written: if a copy or the layout throws, the slot has no layout
  // and cannot match later. Callers that still hold the old layout keep it alive through their own
  // shared_ptr.
  slot.layout = nullptr;
  slot.contents = contents;
  slot.params = p;
  slot.layout = std::make_shared<const mtext::Layout>(mtext::layout(slot.contents, p));
  return slot.layout;
}

}  // namespace vlt::db

using vlt::db::layoutOf;

Acad::ErrorStatus AcDbMText::text(AcString& text) const {
  assertReadEnabled();
  // Goes through the parser alone, without wrapping, so a wrapped line leaves no break in the
  // result and the end of a paragraph does.
  text = vlt::db::mtext::plainText(mContents).c_str();
  return Acad::eOk;
}

// Measured from the top of the first line to the baseline of the last, so parts of letters below
// that baseline do not count.
double AcDbMText::actualHeight(AcGiWorldDraw*) const { return layoutOf(*this)->actualHeight; }
double AcDbMText::actualWidth() const { return layoutOf(*this)->actualWidth; }
// Wrapped lines and empty paragraphs both count: a\P has two lines. Empty contents have none.
int AcDbMText::numLines() const { return static_cast<int>(layoutOf(*this)->lines.size()); }

void AcDbMText::getBoundingPoints(AcGePoint3dArray& points) const {
  // Held in a local for the whole method: the reference below points into this object, and the
  // slot it came from may be refilled by a later call.
  const std::shared_ptr<const vlt::db::mtext::Layout> kept = layoutOf(*this);
  const vlt::db::mtext::Layout& l = *kept;
  const Frame f = frameOf(mLocation, mNormal, mDirection);
  points.setLogicalLength(0);
  // The corners go by rows: top left, top right, bottom left, bottom right. They do not run around
  // the box, so a polygon needs another order. Without lines the box has no height, but four
  // points are still returned.
  points.append(f.at(l.boxMin.x, l.boxMax.y));
  points.append(f.at(l.boxMax.x, l.boxMax.y));
  points.append(f.at(l.boxMin.x, l.boxMin.y));
  points.append(f.at(l.boxMax.x, l.boxMin.y));
}

// Calls the enumerator once per run, line by line. The fragment is a local of the loop, so its
// address is good only during the call; whoever wants to keep something must copy it.
void AcDbMText::explodeFragments(AcDbMTextEnum enumerator, void* param, AcGiWorldDraw*) const {
  if (enumerator == nullptr) return;
  const std::shared_ptr<const vlt::db::mtext::Layout> kept = layoutOf(*this);
  const vlt::db::mtext::Layout& l = *kept;
  const Frame f = frameOf(mLocation, mNormal, mDirection);
  for (const auto& line : l.lines) {
    for (const auto& run : line.runs) {
      AcDbMTextFragment frag;
      // A run's x counts from the left end of its line and its rise from the baseline, so both are
      // added to the line's place to get plane coordinates.
      const double u = line.left + run.x, v = line.baseline + run.rise;
      frag.location = f.at(u, v);
      frag.normal = mNormal;
      frag.direction = mDirection;
      frag.text = run.text.c_str();
      frag.font = run.style.font.c_str();
      frag.extents = AcGePoint2d(run.width, run.style.height);
      frag.capsHeight = run.style.height;
      frag.widthFactor = run.style.widthFactor;
      frag.obliqueAngle = run.style.oblique;
      frag.trackingFactor = run.style.tracking;
      frag.colorIndex = run.style.colorIndex;
      frag.hasTrueColor = run.style.hasTrueColor;
      frag.trueColor = run.style.trueColor;
      frag.underlined = run.style.underline;
      frag.overlined = run.style.overline;
      frag.strikethrough = run.style.strike;
      frag.stackTop = run.stack == 1;
      frag.stackBottom = run.stack == 2;
      // Both rules depend on the run's own height: at height 2 the underline lies 0.3 below the
      // run's baseline and the overline 2.3 above it. subWorldDraw uses the same factors, so
      // change them together.
      const double under = v - 0.15 * run.style.height, over = v + 1.15 * run.style.height;
      frag.underPoints[0] = f.at(u, under);
      frag.underPoints[1] = f.at(u + run.width, under);
      frag.overPoints[0] = f.at(u, over);
      frag.overPoints[1] = f.at(u + run.width, over);
      // A return of 0 ends the whole walk, not just the current line.
      if (enumerator(&frag, param) == 0) return;
    }
  }
}

Adesk::Boolean AcDbMText::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  const std::shared_ptr<const vlt::db::mtext::Layout> kept = layoutOf(*this);
  const vlt::db::mtext::Layout& l = *kept;
  const Frame f = frameOf(mLocation, mNormal, mDirection);
  AcGiSubEntityTraits& traits = wd->subEntityTraits();
  // Read before anything is drawn, since the background and the runs change these traits and each
  // has to leave them as it found them.
  const Adesk::UInt16 ownColor = traits.color();
  const AcCmEntityColor ownTrue = traits.trueColor();
  const AcGiFillType ownFill = traits.fillType();
  // The index goes back first and an RGB colour after it, so that an entity with a true colour
  // ends on that colour and not on the index.
  auto restoreColor = [&] {
    traits.setColor(ownColor);
    if (ownTrue.isByColor()) traits.setTrueColor(ownTrue);
  };
  // Drawn before the runs, so that the fill lies under the letters.
  if (mBackgroundFill && !l.lines.empty()) {
    // The scale counts in text heights: 1.5 at height 2 gives a margin of 1 on each side, and 1.0
    // gives none.
    const double margin = (mBackgroundScale - 1.0) * mTextHeight;
    const AcGePoint3d box[4] = {f.at(l.boxMin.x - margin, l.boxMin.y - margin), f.at(l.boxMax.x + margin, l.boxMin.y - margin),
                                f.at(l.boxMax.x + margin, l.boxMax.y + margin), f.at(l.boxMin.x - margin, l.boxMax.y + margin)};
    if (!mUseBackgroundColor) {
      if (mBackgroundColor.isByColor()) traits.setTrueColor(mBackgroundColor.entityColor());
      else traits.setColor(mBackgroundColor.colorIndex());
    } else {
      traits.setColor(0);
    }
    traits.setFillType(kAcGiFillAlways);
    wd->geometry().polygon(4, box);
    // Put back at once; otherwise whatever is drawn after the background would still be drawn with
    // the fill switched on.
    traits.setFillType(ownFill);
    restoreColor();
  }
  for (const auto& line : l.lines) {
    for (const auto& run : line.runs) {
      // A stack with one part left out still yields two runs, one of them empty.
      if (run.text.empty()) continue;
      // Index 256 stands for the entity's own colour, so such a run without a true colour leaves
      // the traits alone and needs no restoring. A true colour wins over an index.
      const bool ownLook = run.style.hasTrueColor || run.style.colorIndex != 256;
      if (run.style.hasTrueColor) traits.setTrueColor(run.style.trueColor);
      else if (run.style.colorIndex != 256) traits.setColor(run.style.colorIndex);
      const double u = line.left + run.x, v = line.baseline + run.rise;
      // A true result ends the drawing early, and the colour is put back on this way out too.
      if (wd->geometry().text(f.at(u, v), mNormal, mDirection, run.style.height, run.style.widthFactor,
                              run.style.oblique, run.text.c_str())) {
        restoreColor();
        return Adesk::kTrue;
      }
      // A stroke along the whole advance of the run at a height above its baseline, in the run's
      // colour because the traits are restored after it.
      auto rule = [&](double dv) {
        const AcGePoint3d pts[2] = {f.at(u, v + dv), f.at(u + run.width, v + dv)};
        wd->geometry().polyline(2, pts);
      };
      if (run.style.underline) rule(-0.15 * run.style.height);
      if (run.style.overline) rule(1.15 * run.style.height);
      if (run.style.strike) rule(0.5 * run.style.height);
      if (ownLook) restoreColor();
    }
  }
  return Adesk::kTrue;
}

void AcDbMText::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  Location: X=%10.4f  Y=%10.4f  Z=%10.4f", mLocation.x, mLocation.y, mLocation.z);
  acutPrintf(L"\n                  Width: %10.4f", mWidth);
  acutPrintf(L"\n                  Normal: X=%10.4f  Y=%10.4f  Z=%10.4f", mNormal.x, mNormal.y, mNormal.z);
  // rotation() is in radians; the listing shows degrees.
  acutPrintf(L"\n                  Rotation: %10.4f", rotation() * 180.0 / 3.14159265358979323846);
  acutPrintf(L"\n                  Text style: \"%s\"", vlt::db::textStyleName(mStyle).c_str());
  acutPrintf(L"\n                  Text height: %10.4f", mTextHeight);
  acutPrintf(L"\n                  Attachment: %d", static_cast<int>(mAttachment));
  acutPrintf(L"\n                  Contents: %s", mContents.c_str());
  acutPrintf(L"\n");
}

// The location is the one grip, so 0 is the one index subMoveGripPointsAt accepts.
Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(mLocation);
  return Acad::eOk;
}

// The indices are checked before the entity is opened for change, so a wrong one leaves the text
// where it was. The offset is added once, however often 0 is repeated.
Acad::ErrorStatus AcDbMText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0) return Acad::eOk;
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] != 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLocation += offset;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  assertReadEnabled();
  stretchPoints.append(mLocation);
  return Acad::eOk;
}

// Works because the stretch points are the same single point as the grips, with the same index 0.
Acad::ErrorStatus AcDbMText::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbMText::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pick,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                               AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeIns) {
    snaps.append(mLocation);
  } else if (mode == AcDb::kOsModeNode || mode == AcDb::kOsModeEnd || mode == AcDb::kOsModeNear) {
    // The corners of the box; the nearest for near.
    AcGePoint3dArray corners;
    getBoundingPoints(corners);
    // Gives the corner closest to the pick, not a point along an edge; at equal distance the
    // earlier corner stays.
    if (mode == AcDb::kOsModeNear) {
      int best = 0;
      for (int i = 1; i < corners.length(); ++i)
        if (corners[i].distanceTo(pick) < corners[best].distanceTo(pick)) best = i;
      if (corners.length() > 0) snaps.append(corners[best]);
    } else if (mode == AcDb::kOsModeNode) {
      snaps.append(mLocation);
    } else {
      for (int i = 0; i < corners.length(); ++i) snaps.append(corners[i]);
    }
  }
  return Acad::eOk;
}

// Works on copies of the axes until the checks are passed, so a matrix that flattens the text
// returns an error and leaves the fields as they were.
Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& xform) {
  const Frame f = frameOf(mLocation, mNormal, mDirection);
  AcGeVector3d x = f.x, y = f.y, n = f.n;
  x.transformBy(xform);
  y.transformBy(xform);
  n.transformBy(xform);
  // The lengths of the transformed axes are the scales along and across the reading direction: a
  // factor of 2 along x and 3 along y on an unturned text doubles the width and triples the
  // heights.
  const double sx = x.length(), sy = y.length();
  if (sx < 1e-12 || sy < 1e-12 || n.length() < 1e-12) return Acad::eDegenerateGeometry;
  AcGeVector3d newNormal = x.crossProduct(y);
  if (newNormal.length() < 1e-12) return Acad::eDegenerateGeometry;
  AcGeVector3d dir = x.normal();
  // The axes and the normal are transformed separately. Under a plain rotation the cross product
  // still points along the image of the normal; a reflection turns the two against each other.
  const bool mirrored = newNormal.dotProduct(n) < 0.0;
  if (mirrored) {
    // Mirrored texts stay readable: the plane keeps the image of the normal
    // and the reading direction the sense closest to the old one.
    newNormal = n;
    if (dir.dotProduct(mDirection) < 0.0) dir = -dir;
  }
  assertWriteEnabled();
  mLocation = xform * mLocation;
  mNormal = newNormal.normal();
  // The image of the normal need not be perpendicular to the direction once the matrix shears, so
  // the part along the normal is taken out. If nothing is left, the default x axis for that normal
  // steps in.
  const AcGeVector3d inPlane = dir - mNormal * dir.dotProduct(mNormal);
  mDirection = inPlane.length() > 1e-12 ? inPlane.normal() : vlt::db::ecsXAxis(mNormal);
  mTextHeight *= sy;
  mWidth *= sx;
  mHeight *= sy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcGePoint3dArray corners;
  getBoundingPoints(corners);
  // Starts from empty extents, so what the caller passed in does not take part. The box includes
  // the defined width, even where the lines are shorter.
  extents = AcDbExtents();
  for (int i = 0; i < corners.length(); ++i) extents.addPoint(corners[i]);
  return Acad::eOk;
}

// Each run becomes its own AcDbText. The new objects are appended as raw pointers and this method
// keeps no hold on them, so the caller has to take them over.
Acad::ErrorStatus AcDbMText::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // The enumerator is a plain function pointer and its lambda can capture nothing, so the source
  // text and the result set travel through param.
  struct Out {
    const AcDbMText* self;
    AcDbVoidPtrArray* set;
  } out{this, &entitySet};
  explodeFragments(
      [](AcDbMTextFragment* frag, void* param) -> int {
        auto* o = static_cast<Out*>(param);
        auto* t = new AcDbText();
        // Comes before the colour calls below, which replace the copied colour for runs that have
        // their own.
        t->setPropertiesFrom(o->self);
        t->setNormal(frag->normal);
        t->setPosition(frag->location);
        t->setTextString(frag->text.kwszPtr());
        // setHeight and setWidthFactor refuse zero and negative values, so those are not even
        // tried and the new text keeps its default.
        if (frag->capsHeight > 0.0) t->setHeight(frag->capsHeight);
        if (frag->widthFactor > 0.0) t->setWidthFactor(frag->widthFactor);
        t->setOblique(frag->obliqueAngle);
        t->setRotation(o->self->rotation());
        // Stores just the style's id, so the height, width factor and slant set above stay as they
        // are.
        t->setTextStyle(o->self->textStyle());
        if (frag->hasTrueColor) {
          AcCmColor c;
          c.setRGB(frag->trueColor.red(), frag->trueColor.green(), frag->trueColor.blue());
          t->setColor(c);
        } else if (frag->colorIndex != 256) {
          t->setColorIndex(frag->colorIndex);
        }
        o->set->append(t);
        return 1;
      },
      &out);
  return Acad::eOk;
}
