// The host's recording display: draw contexts, geometry and traits that
// keep what drawables draw.
#include "display/display.h"
#include "display/primitivebatch.h"
#include "core/recentslots.h"

#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "db/dbpl.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "db/dbsymtb.h"
#include "gi/curvedeviation.h"
#include "gi/gi.h"
#include "gi/shownbox.h"

#if __has_include("db/dbcolor.h")
#include "db/dbcolor.h"
#define VLT_DISPLAY_HAS_COLOR 1
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#ifndef VLT_DISPLAY_HAS_COLOR
// Until the database's colour type is there: the part of it traits need.
class AcCmEntityColor {
 public:
  Adesk::UInt32 value = 0;
};
#endif

namespace vlt::display {

namespace {

Adesk::UInt32 rgbOf(const AcCmEntityColor& color) {
#ifdef VLT_DISPLAY_HAS_COLOR
  return color.rgb();
#else
  return color.value;
#endif
}

AcCmEntityColor colorOf(Adesk::UInt32 rgb) {
#ifdef VLT_DISPLAY_HAS_COLOR
  return AcCmEntityColor(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                         static_cast<Adesk::UInt8>(rgb));
#else
  AcCmEntityColor c;
  c.value = rgb;
  return c;
#endif
}

// t = from, field by field: most traits have no pattern, and an empty
// pattern is not assigned to an empty one (the same traits either way).
void copyTraits(Traits& t, const Traits& from) {
  // A field added to the traits is copied here too.
  static_assert(sizeof(Traits) == 88, "copyTraits copies every field of Traits");
  t.colorIndex = from.colorIndex;
  t.hasTrueColor = from.hasTrueColor;
  t.rgb = from.rgb;
  t.layerId = from.layerId;
  t.linetypeId = from.linetypeId;
  t.linetypeScale = from.linetypeScale;
  if (!(t.dashes.empty() && from.dashes.empty())) t.dashes = from.dashes;
  t.lineWeight = from.lineWeight;
  t.fillType = from.fillType;
  t.marker = from.marker;
  t.thickness = from.thickness;
  t.materialId = from.materialId;
}

// The traits every drawable starts from.
const Traits kDefaultTraits{};

// The traits being drawn with. Every change of them but the selection
// marker's (which resolving them leaves as it is) is counted, so that
// traits resolved under one count are known to stand while it does.
class TraitsImp : public AcGiDrawableTraits {
  Traits t_;
  std::uint64_t setting_ = 1;

 public:
  const Traits& t = t_;  // read here, changed only through the members below
  std::uint64_t setting() const { return setting_; }
  void set(const Traits& traits) { copyTraits(edit(), traits); }
  void setMarker(Adesk::LongPtr marker) { t_.marker = marker; }

  // A setter that leaves the traits as they were (a drawable setting its
  // traits again before each primitive) does not count as a change.
  void setColor(const Adesk::UInt16 color) override {
    if (t_.colorIndex == color && !t_.hasTrueColor) return;
    edit().colorIndex = color;
    edit().hasTrueColor = false;
  }
  Adesk::UInt16 color() const override { return t.colorIndex; }
  // A colour of the index kinds (by layer, by block, an index) sets the
  // index, as setColor does; only a colour of its own red, green and blue
  // is drawn as such. The colour answered is the one set, so that traits
  // saved and set again draw as before.
  void setTrueColor(const AcCmEntityColor& color) override {
#ifdef VLT_DISPLAY_HAS_COLOR
    if (color.isByACI() || color.isByPen() || color.isByLayer() || color.isByBlock()) {
      setColor(static_cast<Adesk::UInt16>(color.colorIndex()));
      return;
    }
#endif
    const Adesk::UInt32 rgb = rgbOf(color);
    if (t_.hasTrueColor && t_.rgb == rgb) return;
    edit().rgb = rgb;
    edit().hasTrueColor = true;
  }
  AcCmEntityColor trueColor() const override {
#ifdef VLT_DISPLAY_HAS_COLOR
    if (!t.hasTrueColor) {
      AcCmEntityColor index;
      index.setColorIndex(static_cast<Adesk::Int16>(t.colorIndex));
      return index;
    }
#endif
    return colorOf(t.rgb);
  }
  void setLayer(const AcDbObjectId id) override { change(t_.layerId, id); }
  AcDbObjectId layerId() const override { return t.layerId; }
  void setLineType(const AcDbObjectId id) override { change(t_.linetypeId, id); }
  AcDbObjectId lineTypeId() const override { return t.linetypeId; }
  void setSelectionMarker(const Adesk::LongPtr marker) override { setMarker(marker); }
  void setFillType(const AcGiFillType fill) override { change(t_.fillType, fill); }
  AcGiFillType fillType() const override { return t.fillType; }
  void setLineWeight(const AcDb::LineWeight lw) override { change(t_.lineWeight, lw); }
  AcDb::LineWeight lineWeight() const override { return t.lineWeight; }
  void setLineTypeScale(double scale) override { change(t_.linetypeScale, scale); }
  double lineTypeScale() const override { return t.linetypeScale; }
  void setThickness(double thickness) override { change(t_.thickness, thickness); }
  double thickness() const override { return t.thickness; }
  void setMaterial(const AcDbObjectId id) override { change(t_.materialId, id); }
  AcDbObjectId materialId() const override { return t.materialId; }

 private:
  Traits& edit() {
    ++setting_;
    return t_;
  }
  // Sets a field, counted unless it holds these bits already (a number's
  // sign of zero and what is no number count as a change).
  template <class T>
  void change(T& field, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::memcmp(&field, &value, sizeof value) == 0) return;
    } else {
      if (field == value) return;
    }
    edit();
    field = value;
  }
};

class ContextImp : public AcGiContext {
 public:
  AcDbDatabase* db = nullptr;
  bool plotting = false;
  Adesk::Boolean isPsOut() const override { return false; }
  Adesk::Boolean isPlotGeneration() const override { return plotting; }
  AcDbDatabase* database() const override { return db; }
  bool isBoundaryClipping() const override { return false; }
};

std::atomic<std::size_t> g_eyeFramesMade{0};
std::atomic<std::size_t> g_curveStepsMade{0};
std::atomic<std::size_t> g_traitsResolved{0};
std::atomic<std::size_t> g_textFramesMade{0};

// The viewport of the viewport draw: the display's view, the world being
// the display's (what the model transforms lead to).
class ViewportImp : public AcGiViewport {
 public:
  AcDbObjectId viewportObject;
  Display::View view;
  std::function<AcGeMatrix3d()> modelToWorld = [] { return AcGeMatrix3d::kIdentity; };

  // Eye coordinates: the target at the origin, the viewer on +Z, up on +Y.
  // Both transforms are made once for a view and kept while the view's
  // target, direction and up stay exactly what they were made for (drawables
  // ask for them at every draw).
  struct EyeFrame {
    bool made = false;
    AcGePoint3d target;
    AcGeVector3d direction, up;
    AcGeMatrix3d toWorld, toEye;
  };
  const EyeFrame& eyeFrame() const {
    auto same = [](const auto& a, const auto& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    if (frame_.made && same(frame_.target, view.target) && same(frame_.direction, view.direction) &&
        same(frame_.up, view.up)) {
      return frame_;
    }
    const AcGeVector3d z = view.direction.isZeroLength() ? AcGeVector3d::kZAxis : view.direction.normal();
    AcGeVector3d y = view.up - z * view.up.dotProduct(z);
    if (y.isZeroLength()) y = z.perpVector();
    y.normalize();
    const AcGeVector3d x = y.crossProduct(z);
    frame_.made = false;
    frame_.toWorld = AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                                 AcGeVector3d::kZAxis, view.target, x, y, z);
    frame_.toEye = frame_.toWorld.inverse();
    frame_.target = view.target;
    frame_.direction = view.direction;
    frame_.up = view.up;
    frame_.made = true;
    g_eyeFramesMade.fetch_add(1, std::memory_order_relaxed);
    return frame_;
  }
  const AcGeMatrix3d& eyeToWorld() const { return eyeFrame().toWorld; }
  const AcGeMatrix3d& worldToEye() const { return eyeFrame().toEye; }
  double pixelsPerUnit() const { return view.height > 0.0 ? view.heightPixels / view.height : 1.0; }

  void getModelToEyeTransform(AcGeMatrix3d& m) const override { m = worldToEye() * modelToWorld(); }
  void getEyeToModelTransform(AcGeMatrix3d& m) const override { m = (worldToEye() * modelToWorld()).inverse(); }
  void getWorldToEyeTransform(AcGeMatrix3d& m) const override { m = worldToEye(); }
  void getEyeToWorldTransform(AcGeMatrix3d& m) const override { m = eyeToWorld(); }
  Adesk::Boolean isPerspective() const override { return false; }
  Adesk::Boolean doPerspective(AcGePoint3d&) const override { return false; }
  Adesk::Boolean doInversePerspective(AcGePoint3d&) const override { return false; }
  void getNumPixelsInUnitSquare(const AcGePoint3d&, AcGePoint2d& area, bool) const override {
    area.set(pixelsPerUnit(), pixelsPerUnit());
  }
  void getCameraLocation(AcGePoint3d& p) const override { p = eyeToWorld() * AcGePoint3d(0.0, 0.0, 1.0); }
  void getCameraTarget(AcGePoint3d& p) const override { p = view.target; }
  void getCameraUpVector(AcGeVector3d& v) const override { v = eyeToWorld() * AcGeVector3d::kYAxis; }
  Adesk::ULongPtr viewportId() const override {
    return static_cast<Adesk::ULongPtr>(viewportObject.asOldId());
  }
  Adesk::Int16 acadWindowId() const override { return 0; }
  // The device's pixels, counted from its lower left corner.
  void getViewportDcCorners(AcGePoint2d& ll, AcGePoint2d& ur) const override {
    ll.set(0.0, 0.0);
    ur.set(view.widthPixels, view.heightPixels);
  }
  Adesk::Boolean getFrontAndBackClipValues(Adesk::Boolean& cf, Adesk::Boolean& cb, double& f,
                                           double& b) const override {
    cf = cb = false;
    f = b = 0.0;
    return false;
  }
  double linetypeScaleMultiplier() const override { return 1.0; }
  double linetypeGenerationCriteria() const override { return 1.0; }
  Adesk::Boolean layerVisible(const AcDbObjectId&) const override { return true; }

 private:
  mutable EyeFrame frame_;
};

}  // namespace

// The state both draw contexts share: what is recorded, with which traits,
// under which model transform.
namespace {

// What the display needs of a layer.
struct LayerInfo {
  bool known = false;
  bool shown = true;  // neither off nor frozen
  bool isLayerZero = false;
  Adesk::UInt16 colorIndex = 7;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
  AcDbObjectId linetypeId;
};

class Recorder {
 public:
  Scene* scene = nullptr;
  TraitsImp* traits = nullptr;
  double deviation = 0.01;
  AcDbObjectId entityId;
  std::vector<AcGeMatrix3d> stack;  // cumulative transforms
  AcGiWorldDraw* world = nullptr;
  AcGiViewportDraw* viewport = nullptr;
  int nesting = 0;
  // Whether by-layer and by-block traits are replaced by what they stand
  // for when a primitive is kept (not for proxy graphics, which keep them
  // for the drawing that shows them).
  bool resolve = true;
  // The resolved traits of the block reference being drawn (what by-block
  // stands for); at the top the foreground colour and default weight. Set
  // only through setByBlock, which counts each setting.
  Traits byBlock;
  std::uint64_t byBlockSettings = 0;
  void setByBlock(const Traits& t) {
    copyTraits(byBlock, t);
    ++byBlockSettings;
    byBlockIsDefault = false;
  }
  // The same to the default traits, which each drawable at the top starts
  // from: a setting to them that stands (none other since) is not made
  // again, so that what was found to fit under it still fits uncompared.
  bool byBlockIsDefault = false;
  void setByBlockToDefault() {
    if (byBlockIsDefault) return;
    setByBlock(kDefaultTraits);
    byBlockIsDefault = true;
  }
  std::map<AcDbObjectId, LayerInfo> layers;
  // Whether the layers and linetypes looked up and the drawing's linetype
  // scale stay known from one drawable to the next (while a block is
  // drawn, nothing changes them).
  bool keepLookups = false;
  void lookUpAgain(AcDbDatabase* db) {
    for (Resolution& r : resolutions) r.valid = false;
    layers.clear();
    lastLayer = nullptr;
    linetypes.clear();
    globalLinetypeScale = db != nullptr && db->ltscale() > 0.0 ? db->ltscale() : 1.0;
  }

  // The layer looked up last (most drawables in a row share theirs): an
  // entry of `layers`, which stays where it is until they are cleared.
  AcDbObjectId lastLayerId;
  const LayerInfo* lastLayer = nullptr;
  const LayerInfo& layer(AcDbObjectId id) {
    if (lastLayer != nullptr && id == lastLayerId) return *lastLayer;
    auto found = layers.find(id);
    if (found == layers.end()) found = layers.emplace(id, lookedUp(id)).first;
    lastLayerId = id;
    lastLayer = &found->second;
    return found->second;
  }
  LayerInfo lookedUp(AcDbObjectId id) {
    LayerInfo info;
    AcDbLayerTableRecord* record = nullptr;
    if (!id.isNull() && acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk) {
      info.known = true;
      info.shown = !record->isOff() && !record->isFrozen();
      const ACHAR* name = nullptr;
      info.isLayerZero = record->getName(name) == Acad::eOk && name != nullptr && std::wstring(name) == L"0";
      info.colorIndex = record->colorIndex();
      info.lineWeight = record->lineWeight();
      info.linetypeId = record->linetypeObjectId();
      record->close();
    }
    return info;
  }

  // Entities on layer 0 inside a block take the layer of the reference.
  AcDbObjectId effectiveLayer(AcDbObjectId id) {
    if (nesting > 0 && (id.isNull() || layer(id).isLayerZero)) return byBlock.layerId;
    return id;
  }

  // Whether a drawable with these traits shows at all (its layer off or
  // frozen hides it).
  bool shows(const Traits& t) {
    const AcDbObjectId id = effectiveLayer(t.layerId);
    if (std::find(frozenHere.begin(), frozenHere.end(), id) != frozenHere.end()) return false;
    return id.isNull() || layer(id).shown;
  }

  // The last few traits resolved, with what they were resolved under
  // (what they resolve to follows from these alone while the layers and
  // linetypes looked up are kept): the primitives of an entity, and most
  // entities in a row, share them, and an entity drawing others inside it
  // (a block, an entity of parts) moves between a few of them (the
  // selection marker, passed through, aside).
  struct Resolution {
    bool valid = false;
    Traits raw;
    int nesting = 0;
    Traits byBlock;
    // The setting of by block's traits this was last found to fit (while it
    // stands, they are the ones above).
    std::uint64_t byBlockSetting = 0;
    // The setting of the drawn traits this was last found to fit (0: none).
    std::uint64_t rawSetting = 0;
    Traits result;
  };
  vlt::host::RecentSlots<Resolution, 16> resolutions;
  // Whether two traits resolve alike; a true colour's value counts only
  // where the traits have a true colour (an index set after one leaves its
  // value behind, passed through as it was drawn).
  static bool same(const Traits& a, const Traits& b) {
    return a.hasTrueColor == b.hasTrueColor && (!a.hasTrueColor || a.rgb == b.rgb) &&
           a.colorIndex == b.colorIndex && a.layerId == b.layerId && a.linetypeId == b.linetypeId && a.lineWeight == b.lineWeight &&
           a.fillType == b.fillType && a.materialId == b.materialId && a.dashes.size() == b.dashes.size() &&
           std::memcmp(&a.linetypeScale, &b.linetypeScale, sizeof(double)) == 0 &&
           std::memcmp(&a.thickness, &b.thickness, sizeof(double)) == 0 &&
           (a.dashes.empty() || std::memcmp(a.dashes.data(), b.dashes.data(), a.dashes.size() * sizeof(double)) == 0);
  }

  Traits resolved(const Traits& raw) {
    Traits t;
    resolveInto(t, raw);
    return t;
  }
  // The same into `t` (neither `raw` nor byBlock), which keeps the room its
  // pattern took. `rawSetting`, when not 0, is the setting of the drawn
  // traits `raw` is: a resolution found to fit them under it fits again
  // without comparing them.
  void resolveInto(Traits& t, const Traits& raw, std::uint64_t rawSetting = 0) {
    if (!resolve) {
      t = raw;
      return;
    }
    auto fits = [&](Resolution& r) {
      if (!(r.valid && r.nesting == nesting)) return false;
      if (rawSetting == 0 || r.rawSetting != rawSetting) {
        if (!same(r.raw, raw)) return false;
        r.rawSetting = rawSetting;
      }
      if (r.byBlockSetting == byBlockSettings) return true;
      if (!same(r.byBlock, byBlock)) return false;
      r.byBlockSetting = byBlockSettings;
      return true;
    };
    if (const Resolution* kept = resolutions.find(fits)) {
      copyTraits(t, kept->result);
      t.marker = raw.marker;
      // The colour value passed through: the one drawn with, or by
      // block's for a colour by block.
      t.rgb = !raw.hasTrueColor && raw.colorIndex == 0 ? byBlock.rgb : raw.rgb;
      return;
    }
    g_traitsResolved.fetch_add(1, std::memory_order_relaxed);
    Resolution& r = resolutions.replace();
    r.valid = false;
    r.result = resolvedAnew(raw);
    r.raw = raw;
    r.nesting = nesting;
    r.byBlock = byBlock;
    r.byBlockSetting = byBlockSettings;
    r.rawSetting = rawSetting;
    r.valid = true;
    copyTraits(t, r.result);
  }

  Traits resolvedAnew(const Traits& raw) {
    Traits t = raw;
    t.layerId = effectiveLayer(raw.layerId);
    const LayerInfo& info = layer(t.layerId);
    if (!t.hasTrueColor && t.colorIndex == 256) {
      t.colorIndex = info.known ? info.colorIndex : 7;
    } else if (!t.hasTrueColor && t.colorIndex == 0) {
      t.colorIndex = byBlock.colorIndex;
      t.hasTrueColor = byBlock.hasTrueColor;
      t.rgb = byBlock.rgb;
    }
    if (t.lineWeight == AcDb::kLnWtByLayer) t.lineWeight = info.known ? info.lineWeight : AcDb::kLnWtByLwDefault;
    else if (t.lineWeight == AcDb::kLnWtByBlock) t.lineWeight = byBlock.lineWeight;
    if (t.lineWeight == AcDb::kLnWtByLayer || t.lineWeight == AcDb::kLnWtByBlock)
      t.lineWeight = AcDb::kLnWtByLwDefault;
    if (t.linetypeId.isNull() && info.known) t.linetypeId = info.linetypeId;
    const LinetypeInfo* lt = &linetype(t.linetypeId);
    if (lt->byLayer && info.known) {
      t.linetypeId = info.linetypeId;
      lt = &linetype(t.linetypeId);
    } else if (lt->byBlock) {
      t.linetypeId = byBlock.linetypeId;
      lt = &linetype(t.linetypeId);
    }
    t.dashes.clear();
    if (!lt->byLayer && !lt->byBlock) {
      const double scale = t.linetypeScale * globalLinetypeScale;
      for (double d : lt->dashes) t.dashes.push_back(d * scale);
    }
    return t;
  }

  struct LinetypeInfo {
    bool byLayer = false;
    bool byBlock = false;
    std::vector<double> dashes;
  };
  std::map<AcDbObjectId, LinetypeInfo> linetypes;
  double globalLinetypeScale = 1.0;

  const LinetypeInfo& linetype(AcDbObjectId id) {
    auto found = linetypes.find(id);
    if (found != linetypes.end()) return found->second;
    LinetypeInfo info;
    AcDbLinetypeTableRecord* record = nullptr;
    if (!id.isNull() && acdbOpenObject(record, id, AcDb::kForRead) == Acad::eOk) {
      const ACHAR* name = nullptr;
      record->getName(name);
      const std::wstring n = name != nullptr ? name : L"";
      info.byLayer = n == L"ByLayer" || n == L"BYLAYER";
      info.byBlock = n == L"ByBlock" || n == L"BYBLOCK";
      const int count = record->numDashes();
      bool anyGap = false;
      for (int i = 0; i < count && i < 64; ++i) {
        info.dashes.push_back(record->dashLengthAt(i));
        anyGap = anyGap || record->dashLengthAt(i) <= 0.0;
      }
      if (!anyGap) info.dashes.clear();  // all ink: continuous
      record->close();
    }
    return linetypes.emplace(id, info).first->second;
  }

  // Under every model transform: model space to paper space while drawing
  // through a layout viewport, else the identity.
  AcGeMatrix3d base;
  // The outline kept primitives are clipped to, and layers frozen in the
  // viewport drawn through.
  std::shared_ptr<const std::vector<AcGePoint3d>> clip;
  std::vector<AcDbObjectId> frozenHere;

  const AcGeMatrix3d& current() const { return stack.empty() ? base : stack.back(); }
  void push(const AcGeMatrix3d& m) { stack.push_back(current() * m); }
  void pop() {
    if (!stack.empty()) stack.pop_back();
  }

  // Primitives handed over and let go, kept to be drawn into again with
  // the room they took (only while primitives are handed over as drawn).
  std::vector<Primitive> slots;
  bool reuseSlots = false;
  static constexpr std::size_t kSlotsKept = 1024;
  static constexpr std::size_t kPointsKept = 256;
  // The primitives handed over, let go into the slots kept, the first on
  // top: the next drawable's first primitive takes the room of this one's
  // first (drawables in a row mostly draw alike).
  void letGo(std::vector<Primitive>& drawn) {
    for (auto p = drawn.rbegin(); p != drawn.rend() && slots.size() < kSlotsKept; ++p)
      if (p->points.capacity() <= kPointsKept) slots.push_back(std::move(*p));
    drawn.clear();
  }

  // The batch of a taker primitives are drawn straight into (none: they
  // go into the scene).
  PrimitiveBatch* into = nullptr;

  // Each of the kind, traits and entity is set here in full (over what a
  // primitive let go left in the room).
  Primitive& add(Kind kind) {
    Primitive& p = into != nullptr ? into->nextToOverwrite() : addToScene();
    p.kind = kind;
    resolveInto(p.traits, traits->t, traits->setting());
    p.entityId = entityId;
    if (clip) p.setClip(clip);
    return p;
  }
  Primitive& addToScene() {
    std::vector<Primitive>& drawn = scene->primitives();
    Primitive* made = nullptr;
    if (!slots.empty()) {
      made = &drawn.emplace_back(std::move(slots.back()));
      slots.pop_back();
      made->reuseToOverwrite();
    } else {
      made = &drawn.emplace_back();
    }
    return *made;
  }

  // A matrix's product with a point, without a call for each point.
  static AcGePoint3d times(const AcGeMatrix3d& m, const AcGePoint3d& p) { return vlt::host::productOf(m, p); }
  AcGePoint3d xf(const AcGePoint3d& p) const { return times(current(), p); }
  // Whether a transform is the identity, to the bit.
  static bool isIdentity(const AcGeMatrix3d& m) {
    return std::memcmp(&m, &AcGeMatrix3d::kIdentity, sizeof m) == 0;
  }
  // A point under the current transform, said to be the identity or not:
  // the product with the identity gives a finite point back with its zeros
  // made +0, so that is what it is spared.
  AcGePoint3d xf(const AcGePoint3d& p, bool identity) const {
    if (identity && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
      return AcGePoint3d(p.x + 0.0, p.y + 0.0, p.z + 0.0);
    return times(current(), p);
  }

  // Whether every tessellation waits until it is looked at.
  bool deferTessellations = false;

  // The current transform for primitives to keep (none for the identity),
  // one for the many drawn under it.
  std::shared_ptr<const AcGeMatrix3d> kept;
  std::shared_ptr<const AcGeMatrix3d> sharedTransform() {
    // Entry by entry, exactly: the points must come out as they would.
    auto same = [](const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          if (!(a.entry[i][j] == b.entry[i][j])) return false;
      return true;
    };
    const AcGeMatrix3d& m = current();
    // The one kept, to the bit (never one equal to the identity).
    if (kept && std::memcmp(kept.get(), &m, sizeof m) == 0) return kept;
    if (same(m, AcGeMatrix3d::kIdentity)) return nullptr;
    if (!kept || !same(*kept, m)) kept = std::make_shared<const AcGeMatrix3d>(m);
    return kept;
  }
  AcGeVector3d xf(const AcGeVector3d& v) const { return current() * v; }
  // The product of the identity and a vector, made term by term as the
  // product makes it (the same bits, the signs of zeros and what is no
  // number included), without the matrix.
  static AcGeVector3d identityTimes(const AcGeVector3d& v) {
    return AcGeVector3d(v.x + 0.0 * v.y + 0.0 * v.z, 0.0 * v.x + v.y + 0.0 * v.z, 0.0 * v.x + 0.0 * v.y + v.z);
  }

  bool points(Kind kind, Adesk::UInt32 n, const AcGePoint3d* pts) {
    if (pts == nullptr || n == 0) return false;
    Primitive& p = add(kind);
    p.points.reserve(n);
    const bool identity = isIdentity(current());
    for (Adesk::UInt32 i = 0; i < n; ++i) p.points.push_back(xf(pts[i], identity));
    return false;
  }

  int segmentsFor(double radius, double sweep) const {
    const double dev = vlt::gi::curveDeviation(deviation, radius);
    // A drawing draws curves of a few sizes over and over: the steps of the
    // radii met are kept, by radius, in a small table (a step is a pure
    // function of radius and deviation, so none goes stale).
    Step& known = steps[stepSlot(radius)];
    if (!(radius == known.radius && dev == known.deviation)) {
      g_curveStepsMade.fetch_add(1, std::memory_order_relaxed);
      double step = (radius > dev) ? 2.0 * std::acos(1.0 - dev / radius) : std::numbers::pi / 2;
      if (!(step > 0.0)) step = std::numbers::pi / 2;
      known = {radius, dev, step};
    }
    const int n = static_cast<int>(std::ceil(std::abs(sweep) / known.step));
    return std::clamp(n, 4, 4096);
  }
  struct Step {
    double radius = std::numeric_limits<double>::quiet_NaN();  // matches none
    double deviation = -1.0;
    double step = 0.0;
  };
  static constexpr std::size_t kStepSlots = 64;
  static std::size_t stepSlot(double radius) {
    return static_cast<std::size_t>((std::bit_cast<std::uint64_t>(radius) * 0x9E3779B97F4A7C15u) >> 58);
  }
  mutable std::array<Step, kStepSlots> steps{};

  // The unit normal of the last arc's normal (the arcs of a drawable mostly
  // share one), with whether it is of zero length, under the tolerance it
  // was judged with.
  struct UnitNormal {
    bool made = false;
    AcGeVector3d given;
    double tolerance = 0.0;
    bool zero = false;
    AcGeVector3d unit;
  } unitNormal;
  const UnitNormal& unitNormalOf(const AcGeVector3d& normal) {
    UnitNormal& u = unitNormal;
    const double tolerance = AcGeContext::gTol.equalVector();
    if (u.made && sameBits(&u.given, &normal, sizeof normal) && sameBits(&u.tolerance, &tolerance, sizeof tolerance))
      return u;
    u.given = normal;
    u.tolerance = tolerance;
    if (normal.x == 0.0 && normal.y == 0.0 && std::fabs(normal.z) == 1.0 && !(1.0 <= tolerance)) {
      // Up or down the world's z axis, with zeros of either sign (what a
      // plan arc through three points carries): of length 1 exactly, its
      // own unit vector, every zero keeping its sign.
      u.zero = false;
      u.unit = normal;
    } else {
      u.zero = normal.isZeroLength();
      u.unit = u.zero ? AcGeVector3d() : normal.normal();
    }
    u.made = true;
    return u;
  }

  // The geometry library's vector operations an arc takes, made here in its
  // order (the same bits) without a call each: the length, a zero length
  // under a tolerance, the unit vector (the vector itself where its length
  // is zero or not finite), the cross product and a matrix's product.
  static double lengthOf(const AcGeVector3d& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
  static bool zeroLength(const AcGeVector3d& v, double tolerance) { return lengthOf(v) <= tolerance; }
  static AcGeVector3d unitOf(const AcGeVector3d& v, double tolerance) {
    const double length = lengthOf(v);
    if (!(length > tolerance) || !std::isfinite(length)) return v;
    return AcGeVector3d(v.x / length, v.y / length, v.z / length);
  }
  static AcGeVector3d cross(const AcGeVector3d& a, const AcGeVector3d& b) {
    return AcGeVector3d(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
  }
  static AcGeVector3d times(const AcGeMatrix3d& m, const AcGeVector3d& v) {
    return AcGeVector3d(m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z,
                        m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z,
                        m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z);
  }

  // An arc in the model: tessellated and kept exact, both in world terms.
  bool arc(const AcGePoint3d& c, double r, const AcGeVector3d& normal, const AcGeVector3d& start,
           double sweep, AcGiArcType type, bool full) {
    if (!(r > 0.0)) return false;
    const UnitNormal& unit = unitNormalOf(normal);
    const double tolerance = AcGeContext::gTol.equalVector();
    if (unit.zero || zeroLength(start, tolerance)) return false;
    const AcGeVector3d n = unit.unit;
    AcGeVector3d x = (start - n * start.dotProduct(n));
    if (zeroLength(x, tolerance)) return false;
    x = unitOf(x, tolerance);
    const AcGeVector3d y = cross(n, x);
    Primitive& p = add(full ? Kind::kCircle : Kind::kArc);
    const bool identity = isIdentity(current());
    const double turn = full ? 2 * std::numbers::pi : sweep;
    const int segments = segmentsFor(r, turn);
    const Tessellation::Closing closing = full                       ? Tessellation::Closing::kNone
                                          : type == kAcGiArcSector ? Tessellation::Closing::kSector
                                          : type == kAcGiArcChord  ? Tessellation::Closing::kChord
                                                                   : Tessellation::Closing::kNone;
    // Every field of the curve and of the tessellation is set (their room
    // is drawn into again as it was left).
    const auto tessellate = [&](Tessellation& t) {
      t.transform = identity ? nullptr : sharedTransform();
      t.center = c;
      t.x = x;
      t.y = y;
      t.radius = r;
      t.segments = segments;
      t.sweep = turn;
      t.closing = closing;
    };
    // Points that take more room than the way to make them wait until they
    // are looked at, and all of them where the primitives are handed over
    // as drawn (a picture draws a plan arc whole, needing only the few
    // points that can reach its box).
    const bool later =
        deferTessellations || Tessellation::countOf(segments, closing) * sizeof(AcGePoint3d) > sizeof(Tessellation) + 16;
    if (later) tessellate(p.points.deferToOverwrite());
    Curve& curve = p.makeCurveToOverwrite();
    curve.center = xf(c, identity);
    const AcGeVector3d wx = identity ? identityTimes(x * r) : times(current(), x * r);
    const AcGeVector3d wy = identity ? identityTimes(y * r) : times(current(), y * r);
    curve.radius = lengthOf(wx);
    curve.normal = unitOf(cross(wx, wy), AcGeContext::gTol.equalVector());
    curve.startVector = wx;
    curve.sweep = turn;
    if (!later) {
      Tessellation t;
      tessellate(t);
      std::vector<AcGePoint3d> points;
      t.make(points);
      p.points = std::move(points);
    }
    return false;
  }

  // A text's axes in the model and its direction, normal and height in the
  // world: the texts of a drawable mostly share a few of them (the same
  // normal, direction, height and transform, to the bit, judged under the
  // same tolerance), so the last few are kept.
  struct TextFrame {
    bool made = false;
    AcGeVector3d normal, dir;
    double height = 0.0;
    AcGeMatrix3d transform;
    double tolerance = 0.0;
    bool identity = false;            // the transform
    AcGeVector3d x, y;                // in the model
    AcGeVector3d direction, upright;  // in the world: the label's direction and normal
    double worldHeight = 0.0;
  };
  vlt::host::RecentSlots<TextFrame, 8> textFrames;
  static bool sameBits(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }
  const TextFrame& textFrameFor(const AcGeVector3d& normal, const AcGeVector3d& dir, double height) {
    const AcGeMatrix3d& m = current();
    const double tolerance = AcGeContext::gTol.equalVector();
    auto fits = [&](const TextFrame& f) {
      return f.made && sameBits(&f.normal, &normal, sizeof normal) && sameBits(&f.dir, &dir, sizeof dir) &&
             sameBits(&f.height, &height, sizeof height) && sameBits(&f.transform, &m, sizeof m) &&
             sameBits(&f.tolerance, &tolerance, sizeof tolerance);
    };
    if (const TextFrame* kept = textFrames.find(fits)) return *kept;
    g_textFramesMade.fetch_add(1, std::memory_order_relaxed);
    TextFrame& f = textFrames.replace();
    f.made = false;
    AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    AcGeVector3d x = dir - n * dir.dotProduct(n);
    x = x.isZeroLength() ? n.perpVector().normal() : x.normal();
    f.x = x;
    f.y = n.crossProduct(x);
    f.direction = xf(x);
    f.worldHeight = xf(f.y * height).length();
    f.direction = f.direction.isZeroLength() ? AcGeVector3d::kXAxis : f.direction.normal();
    f.upright = xf(n).isZeroLength() ? AcGeVector3d::kZAxis : xf(n).normal();
    f.normal = normal;
    f.dir = dir;
    f.height = height;
    f.transform = m;
    f.tolerance = tolerance;
    f.identity = isIdentity(m);
    f.made = true;
    return f;
  }

  // What the text being drawn shows (its room kept from one text to the next).
  std::wstring shown;

  bool text(const AcGePoint3d& pos, const AcGeVector3d& normal, const AcGeVector3d& dir,
            std::wstring& shownText, double height, double widthFactor, double oblique,
            const AcGePoint2d& min, const AcGePoint2d& max) {
    const TextFrame& f = textFrameFor(normal, dir, height);
    Primitive& p = add(Kind::kText);
    // Every field is set below, so a label drawn into before is written over.
    Label& label = p.makeLabelToOverwrite();
    // Copied into the room of a label drawn into again, else handed over.
    if (label.text.capacity() >= shownText.size()) label.text.assign(shownText);
    else label.text.swap(shownText);
    label.position = xf(pos, f.identity);
    label.direction = f.direction;
    label.height = f.worldHeight;
    label.normal = f.upright;
    label.widthFactor = widthFactor;
    label.oblique = oblique;
    // The box's corners, put in at once.
    AcGePoint3d corners[4];
    if (sameBits(&min, &max, sizeof min)) {
      // A box of no size (an empty text's): its four corners are made of
      // the same numbers, so they are one point, made once.
      const AcGePoint3d corner = xf(pos + f.x * min.x + f.y * min.y, f.identity);
      for (AcGePoint3d& c : corners) c = corner;
    } else {
      const double xs[4] = {min.x, max.x, max.x, min.x};
      const double ys[4] = {min.y, min.y, max.y, max.y};
      for (int i = 0; i < 4; ++i) corners[i] = xf(pos + f.x * xs[i] + f.y * ys[i], f.identity);
    }
    p.points.assign(corners, corners + 4);
    return false;
  }

  // A drawable inside another (the entities of a block): drawn with its
  // own traits; what it leaves by block takes the traits of the one
  // drawing it.
  bool nested(AcGiDrawable* drawable) {
    if (drawable == nullptr || nesting > 64) return false;
    const Traits saved = traits->t;
    const Traits savedByBlock = byBlock;
    setByBlock(resolve ? resolved(saved) : saved);
    ++nesting;
    const Adesk::UInt32 flags = drawable->setAttributes(traits);
    if ((flags & AcGiDrawable::kDrawableIsInvisible) == 0 && shows(traits->t)) {
      const bool done = drawable->worldDraw(world);
      if (!done && viewport != nullptr) drawable->viewportDraw(viewport);
    }
    --nesting;
    setByBlock(savedByBlock);
    traits->set(saved);
    return false;
  }
};

// Every primitive of AcGiGeometry, recorded; Base is the world or the
// viewport geometry interface.
template <class Base>
class GeometryImp : public Base {
 public:
  explicit GeometryImp(Recorder& r) : rec(r) {}
  Recorder& rec;

  void getModelToWorldTransform(AcGeMatrix3d& m) const override { m = rec.current(); }
  void getWorldToModelTransform(AcGeMatrix3d& m) const override { m = rec.current().inverse(); }
  Adesk::Boolean pushModelTransform(const AcGeVector3d& normal) override {
    rec.push(normal.isZeroLength() ? AcGeMatrix3d::kIdentity : AcGeMatrix3d::planeToWorld(normal));
    return false;
  }
  Adesk::Boolean pushModelTransform(const AcGeMatrix3d& m) override {
    rec.push(m);
    return false;
  }
  Adesk::Boolean popModelTransform() override {
    rec.pop();
    return false;
  }
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior b,
                                     const AcGePoint3d& offset) override {
    const AcGeMatrix3d m = b == kAcGiWorldPosition
                               ? AcGeMatrix3d::translation(offset - AcGePoint3d::kOrigin)
                               : AcGeMatrix3d::kIdentity;
    rec.push(m);
    return m;
  }
  AcGeMatrix3d pushPositionTransform(AcGiPositionTransformBehavior b,
                                     const AcGePoint2d& offset) override {
    return pushPositionTransform(b, AcGePoint3d(offset.x, offset.y, 0.0));
  }
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior b, const AcGePoint3d& e) override {
    AcGeMatrix3d m;
    if (b == kAcGiWorldScale) {
      m.setToIdentity();
      m.entry[0][0] = e.x;
      m.entry[1][1] = e.y;
      m.entry[2][2] = e.z;
    }
    rec.push(m);
    return m;
  }
  AcGeMatrix3d pushScaleTransform(AcGiScaleTransformBehavior b, const AcGePoint2d& e) override {
    return pushScaleTransform(b, AcGePoint3d(e.x, e.y, 1.0));
  }
  AcGeMatrix3d pushOrientationTransform(AcGiOrientationTransformBehavior) override {
    rec.push(AcGeMatrix3d::kIdentity);
    return AcGeMatrix3d::kIdentity;
  }

  Adesk::Boolean circle(const AcGePoint3d& c, const double r, const AcGeVector3d& n) const override {
    const AcGeVector3d nn = n.isZeroLength() ? AcGeVector3d::kZAxis : n;
    return rec.arc(c, r, nn, nn.perpVector(), 2 * std::numbers::pi, kAcGiArcSimple, true);
  }
  Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2,
                        const AcGePoint3d& p3) const override {
    AcGePoint3d c;
    AcGeVector3d n;
    if (!circumcircle(p1, p2, p3, c, n)) return false;
    return rec.arc(c, (p1 - c).length(), n, p1 - c, 2 * std::numbers::pi, kAcGiArcSimple, true);
  }
  Adesk::Boolean circularArc(const AcGePoint3d& c, const double r, const AcGeVector3d& n,
                             const AcGeVector3d& start, const double sweep,
                             const AcGiArcType type) const override {
    if (std::abs(sweep) < 1e-12) return false;
    if (sweep < 0) {
      // A clockwise sweep is the counter-clockwise arc about the reversed normal.
      return rec.arc(c, r, -n, start, -sweep, type, false);
    }
    return rec.arc(c, r, n, start, sweep, type, false);
  }
  Adesk::Boolean circularArc(const AcGePoint3d& s, const AcGePoint3d& m, const AcGePoint3d& e,
                             const AcGiArcType type) const override {
    AcGePoint3d c;
    AcGeVector3d n;
    if (!circumcircle(s, m, e, c, n)) {
      const AcGePoint3d pts[2] = {s, e};
      return rec.points(Kind::kPolyline, 2, pts);
    }
    const AcGeVector3d vs = s - c;
    const AcGeVector3d ve = e - c;
    double sweep = vs.angleTo(ve, n);
    if (sweep <= 0.0) sweep += 2 * std::numbers::pi;
    return rec.arc(c, vs.length(), n, vs, sweep, type, false);
  }
  Adesk::Boolean polyline(const Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*,
                          Adesk::LongPtr) const override {
    if (n == 1) return rec.points(Kind::kPoint, 1, pts);
    return rec.points(Kind::kPolyline, n, pts);
  }
  Adesk::Boolean polypoint(const Adesk::UInt32 n, const AcGePoint3d* pts, const AcGeVector3d*,
                           const Adesk::LongPtr* markers) const override {
    if (pts == nullptr) return false;
    const Adesk::LongPtr marker = rec.traits->t.marker;
    for (Adesk::UInt32 i = 0; i < n; ++i) {
      if (markers != nullptr) rec.traits->setMarker(markers[i]);
      rec.points(Kind::kPoint, 1, pts + i);
    }
    rec.traits->setMarker(marker);
    return false;
  }
  Adesk::Boolean polyline(const AcGiPolyline& pl) const override {
    const Adesk::LongPtr* markers = pl.subEntMarkerList();
    if (markers == nullptr || pl.points() < 2 || pl.vertexList() == nullptr)
      return polyline(pl.points(), pl.vertexList(), pl.normal(), pl.baseSubEntMarker());
    // One primitive per segment, each under its own marker.
    const Adesk::LongPtr marker = rec.traits->t.marker;
    for (Adesk::UInt32 i = 0; i + 1 < pl.points(); ++i) {
      rec.traits->setMarker(markers[i]);
      rec.points(Kind::kPolyline, 2, pl.vertexList() + i);
    }
    rec.traits->setMarker(marker);
    return false;
  }
  Adesk::Boolean polyPolyline(Adesk::UInt32 count, const AcGiPolyline* pls) const override {
    for (Adesk::UInt32 i = 0; pls != nullptr && i < count; ++i) polyline(pls[i]);
    return false;
  }
  Adesk::Boolean polygon(const Adesk::UInt32 n, const AcGePoint3d* pts) const override {
    return rec.points(Kind::kPolygon, n, pts);
  }
  Adesk::Boolean polyPolygon(const Adesk::UInt32 numIndices, const Adesk::UInt32* numPositions,
                             const AcGePoint3d* positions, const Adesk::UInt32* numPoints,
                             const AcGePoint3d* points, const AcCmEntityColor*,
                             const AcGiLineType*, const AcCmEntityColor*,
                             const AcCmTransparency*) const override {
    if (numPositions == nullptr || numPoints == nullptr || points == nullptr) return false;
    // Polygon i is drawn at each of its numPositions[i] positions (offsets
    // from the origin), which follow one another in the positions list.
    Adesk::UInt32 pointAt = 0;
    Adesk::UInt32 positionAt = 0;
    for (Adesk::UInt32 i = 0; i < numIndices; ++i) {
      for (Adesk::UInt32 k = 0; k < numPositions[i]; ++k, ++positionAt) {
        const AcGeVector3d offset =
            positions ? positions[positionAt] - AcGePoint3d::kOrigin : AcGeVector3d(0, 0, 0);
        std::vector<AcGePoint3d> moved;
        for (Adesk::UInt32 j = 0; j < numPoints[i]; ++j) moved.push_back(points[pointAt + j] + offset);
        rec.points(Kind::kPolygon, static_cast<Adesk::UInt32>(moved.size()), moved.data());
      }
      pointAt += numPoints[i];
    }
    return false;
  }
  Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 cols, const AcGePoint3d* v,
                      const AcGiEdgeData*, const AcGiFaceData*, const AcGiVertexData*,
                      const bool) const override {
    if (v == nullptr || rows < 2 || cols < 2) return false;
    for (Adesk::UInt32 r = 0; r + 1 < rows; ++r) {
      for (Adesk::UInt32 c = 0; c + 1 < cols; ++c) {
        const AcGePoint3d q[4] = {v[r * cols + c], v[r * cols + c + 1], v[(r + 1) * cols + c + 1],
                                  v[(r + 1) * cols + c]};
        rec.points(Kind::kPolygon, 4, q);
      }
    }
    return false;
  }
  Adesk::Boolean shell(const Adesk::UInt32 nv, const AcGePoint3d* v, const Adesk::UInt32 size,
                       const Adesk::Int32* faces, const AcGiEdgeData*, const AcGiFaceData*,
                       const AcGiVertexData*, const struct resbuf*, const bool) const override {
    if (v == nullptr || faces == nullptr) return false;
    Adesk::UInt32 at = 0;
    while (at < size) {
      const Adesk::Int32 count = faces[at];
      const Adesk::UInt32 n = static_cast<Adesk::UInt32>(count < 0 ? -count : count);
      if (n == 0 || at + 1 + n > size) break;
      std::vector<AcGePoint3d> face;
      for (Adesk::UInt32 k = 0; k < n; ++k) {
        const Adesk::Int32 index = faces[at + 1 + k];
        if (index >= 0 && static_cast<Adesk::UInt32>(index) < nv) face.push_back(v[index]);
      }
      rec.points(Kind::kPolygon, static_cast<Adesk::UInt32>(face.size()), face.data());
      at += n + 1;
    }
    return false;
  }
  Adesk::Boolean text(const AcGePoint3d& pos, const AcGeVector3d& n, const AcGeVector3d& dir,
                      const double height, const double width, const double oblique,
                      const ACHAR* msg) const override {
    vlt::gi::displayTextInto(rec.shown, msg, -1, false);
    AcGePoint2d min;
    AcGePoint2d max;
    vlt::gi::textBox(msg, -1, false, true, height, width, 1.0, min, max);
    return rec.text(pos, n, dir, rec.shown, height, width, oblique, min, max);
  }
  Adesk::Boolean text(const AcGePoint3d& pos, const AcGeVector3d& n, const AcGeVector3d& dir,
                      const ACHAR* msg, const Adesk::Int32 length, const Adesk::Boolean raw,
                      const AcGiTextStyle& style) const override {
    std::wstring& shown = rec.shown;
    AcGePoint2d min;
    AcGePoint2d max;
    if (msg != nullptr && length < 0 && msg[0] == L'\0') {
      // Nothing shown, and a box of no size at the start, in either
      // direction of writing (as the style measures it).
      shown.clear();
      min.set(0.0, 0.0);
      max.set(0.0, 0.0);
      return rec.text(pos, n, dir, shown, style.textSize(), style.xScale(), style.obliquingAngle(), min, max);
    }
    if (!style.isVertical()) {
      // The text shown and its box made together: the box the style gives
      // the characters shown, without going over them again.
      vlt::gi::displayTextAndPenBox(shown, msg, length, raw, style.textSize(), style.xScale(),
                                    style.trackingPercent(), min, max);
      return rec.text(pos, n, dir, shown, style.textSize(), style.xScale(), style.obliquingAngle(), min, max);
    }
    vlt::gi::displayTextInto(shown, msg, length, raw);
    // Measured from the text shown, as it is (unless a code in it stands
    // for a null character, which would end it there).
    if (shown.find(L'\0') == std::wstring::npos)
      style.extentsBox(shown.c_str(), true, -1, true, min, max);
    else
      style.extentsBox(msg, true, length, raw, min, max);
    return rec.text(pos, n, dir, shown, style.textSize(), style.xScale(), style.obliquingAngle(), min, max);
  }
  Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const override {
    const AcGePoint3d pts[2] = {p1, p2};
    return rec.points(Kind::kXline, 2, pts);
  }
  Adesk::Boolean ray(const AcGePoint3d& p1, const AcGePoint3d& p2) const override {
    const AcGePoint3d pts[2] = {p1, p2};
    return rec.points(Kind::kRay, 2, pts);
  }
  // Segments of a lightweight polyline, each under its marker (index + 1):
  // lines and arcs along the centre line (widths are left to the
  // polyline's own drawing).
  Adesk::Boolean pline(const AcDbPolyline& pl, Adesk::UInt32 fromIndex, Adesk::UInt32 numSegs) const override {
    const unsigned n = pl.numVerts();
    if (n == 0) return false;
    const unsigned segments = pl.isClosed() ? n : n - 1;
    if (n == 1) {
      AcGePoint3d p;
      if (pl.getPointAt(0, p) == Acad::eOk) rec.points(Kind::kPoint, 1, &p);
      return false;
    }
    const unsigned last = numSegs == 0 ? segments : std::min<unsigned>(segments, fromIndex + numSegs);
    const Adesk::LongPtr marker = rec.traits->t.marker;
    for (unsigned i = fromIndex; i < last; ++i) {
      rec.traits->setMarker(static_cast<Adesk::LongPtr>(i) + 1);
      const AcDbPolyline::SegType type = pl.segType(i);
      if (type == AcDbPolyline::kArc) {
        AcGeCircArc3d arc;
        if (pl.getArcSegAt(i, arc) != Acad::eOk) continue;
        AcGeVector3d start = arc.refVec();
        start.rotateBy(arc.startAng(), arc.normal());
        circularArc(arc.center(), arc.radius(), arc.normal(), start, arc.endAng() - arc.startAng(),
                    kAcGiArcSimple);
      } else if (type == AcDbPolyline::kLine) {
        AcGeLineSeg3d line;
        if (pl.getLineSegAt(i, line) != Acad::eOk) continue;
        const AcGePoint3d pts[2] = {line.startPoint(), line.endPoint()};
        rec.points(Kind::kPolyline, 2, pts);
      }
    }
    rec.traits->setMarker(marker);
    return false;
  }
  Adesk::Boolean draw(AcGiDrawable* drawable) const override { return rec.nested(drawable); }
  Adesk::Boolean image(const AcGiImageBGRA32&, const AcGePoint3d&, const AcGeVector3d&,
                       const AcGeVector3d&, AcGiGeometry::TransparencyMode) const override {
    return false;
  }
  Adesk::Boolean rowOfDots(int count, const AcGePoint3d& start,
                           const AcGeVector3d& step) const override {
    for (int i = 0; i < count && i < 100000; ++i) {
      const AcGePoint3d p = start + step * i;
      rec.points(Kind::kPoint, 1, &p);
    }
    return false;
  }
  Adesk::Boolean ellipticalArc(const AcGePoint3d& c, const AcGeVector3d& normal, double major,
                               double minor, double start, double end, double tilt,
                               AcGiArcType type) const override {
    const AcGeVector3d n = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal();
    const AcGeVector3d x0 = n.perpVector().normal();
    AcGeVector3d x = x0;
    x.rotateBy(tilt, n);
    const AcGeVector3d y = n.crossProduct(x);
    double sweep = end - start;
    if (sweep <= 0.0) sweep += 2 * std::numbers::pi;
    const int segs = rec.segmentsFor(std::max(major, minor), sweep);
    std::vector<AcGePoint3d> pts;
    for (int i = 0; i <= segs; ++i) {
      const double a = start + sweep * i / segs;
      pts.push_back(c + x * (major * std::cos(a)) + y * (minor * std::sin(a)));
    }
    if (type == kAcGiArcSector) pts.push_back(c);
    if (type != kAcGiArcSimple) pts.push_back(pts.front());
    return rec.points(Kind::kPolyline, static_cast<Adesk::UInt32>(pts.size()), pts.data());
  }
  Adesk::Boolean pushClipBoundary(AcGiClipBoundary*) override { return false; }
  void popClipBoundary() override {}
  Adesk::Boolean worldLine(const AcGePoint3d pts[2]) override {
    Primitive& p = rec.add(Kind::kPolyline);
    p.points = {pts[0], pts[1]};
    return false;
  }

 private:
  static bool circumcircle(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                           AcGePoint3d& center, AcGeVector3d& normal) {
    const AcGeVector3d ab = b - a;
    const AcGeVector3d ac = c - a;
    const AcGeVector3d n = ab.crossProduct(ac);
    const double n2 = n.dotProduct(n);
    if (n2 < 1e-24) return false;
    const AcGeVector3d toCenter =
        (n.crossProduct(ab) * ac.dotProduct(ac) + ac.crossProduct(n) * ab.dotProduct(ab)) /
        (2.0 * n2);
    center = a + toCenter;
    normal = n.normal();
    return true;
  }
};

class WorldGeometryImp : public GeometryImp<AcGiWorldGeometry> {
 public:
  using GeometryImp::GeometryImp;
  void setExtents(AcGePoint3d*) const override {}
};

class ViewportGeometryImp : public GeometryImp<AcGiViewportGeometry> {
 public:
  using GeometryImp::GeometryImp;
  // Eye coordinates are world coordinates in the host's plan view.
  Adesk::Boolean polylineEye(const Adesk::UInt32 n, const AcGePoint3d* p) const override {
    return rec.points(Kind::kPolyline, n, p);
  }
  Adesk::Boolean polygonEye(const Adesk::UInt32 n, const AcGePoint3d* p) const override {
    return rec.points(Kind::kPolygon, n, p);
  }
  // Display coordinates have no place in a world picture: not kept.
  Adesk::Boolean polylineDc(const Adesk::UInt32, const AcGePoint3d*) const override { return false; }
  Adesk::Boolean polygonDc(const Adesk::UInt32, const AcGePoint3d*) const override { return false; }
  Adesk::Boolean rasterImageDc(const AcGePoint3d&, const AcGeVector3d&, const AcGeVector3d&,
                               const AcGeMatrix2d&, AcDbObjectId, AcGiImageOrg, Adesk::UInt32,
                               Adesk::UInt32, Adesk::Int16, Adesk::Boolean) const override {
    return false;
  }
  Adesk::Boolean ownerDrawDc(Adesk::LongPtr, long, long, long, long,
                             const OwnerDraw*) const override {
    return false;
  }
  Adesk::Boolean ownerDrawDc(Adesk::LongPtr, long, long, long, long,
                             const GdiDrawObject*) const override {
    return false;
  }
};

// What both draw contexts answer.
struct Common {
  Recorder* rec = nullptr;
  ContextImp* context = nullptr;
  int regenType = kAcGiStandardDisplay;
};

}  // namespace

class AcGiWorldDrawImp : public AcGiWorldDraw {
 public:
  ACRX_DECLARE_MEMBERS(AcGiWorldDrawImp);
  AcGiWorldDrawImp(Recorder& r, ContextImp& c, int& regen, bool& dragging)
      : geom(r), rec(r), ctx(c), regen(regen), dragging(dragging) {}
  WorldGeometryImp geom;
  Recorder& rec;
  ContextImp& ctx;
  int& regen;
  bool& dragging;

  AcGiRegenType regenType() const override { return static_cast<AcGiRegenType>(regen); }
  Adesk::Boolean regenAbort() const override { return false; }
  AcGiSubEntityTraits& subEntityTraits() const override { return *rec.traits; }
  AcGiGeometry* rawGeometry() const override { return const_cast<WorldGeometryImp*>(&geom); }
  Adesk::Boolean isDragging() const override { return dragging; }
  AcGiContext* context() override { return &ctx; }
  double deviation(const AcGiDeviationType, const AcGePoint3d&) const override { return rec.deviation; }
  Adesk::UInt32 numberOfIsolines() const override { return 4; }
  AcGiWorldGeometry& geometry() const override { return const_cast<WorldGeometryImp&>(geom); }
};

class AcGiViewportDrawImp : public AcGiViewportDraw {
 public:
  ACRX_DECLARE_MEMBERS(AcGiViewportDrawImp);
  AcGiViewportDrawImp(Recorder& r, ContextImp& c, int& regen, bool& dragging)
      : geom(r), rec(r), ctx(c), regen(regen), dragging(dragging) {
    vp.modelToWorld = [this] { return rec.current(); };
  }
  ViewportGeometryImp geom;
  ViewportImp vp;
  Recorder& rec;
  ContextImp& ctx;
  int& regen;
  bool& dragging;

  AcGiRegenType regenType() const override { return static_cast<AcGiRegenType>(regen); }
  Adesk::Boolean regenAbort() const override { return false; }
  AcGiSubEntityTraits& subEntityTraits() const override { return *rec.traits; }
  AcGiGeometry* rawGeometry() const override { return const_cast<ViewportGeometryImp*>(&geom); }
  Adesk::Boolean isDragging() const override { return dragging; }
  AcGiContext* context() override { return &ctx; }
  double deviation(const AcGiDeviationType, const AcGePoint3d&) const override { return rec.deviation; }
  Adesk::UInt32 numberOfIsolines() const override { return 4; }
  AcGiViewportGeometry& geometry() const override { return const_cast<ViewportGeometryImp&>(geom); }
  AcGiViewport& viewport() const override { return const_cast<ViewportImp&>(vp); }
  Adesk::UInt32 sequenceNumber() const override { return 0; }
  Adesk::Boolean isValidId(const Adesk::ULongPtr) const override { return true; }
  AcDbObjectId viewportObjectId() const override { return vp.viewportObject; }
};

ACRX_NO_CONS_DEFINE_MEMBERS(AcGiWorldDrawImp, AcGiWorldDraw)
ACRX_NO_CONS_DEFINE_MEMBERS(AcGiViewportDrawImp, AcGiViewportDraw)

void registerClasses() {
  static const bool once = [] {
    AcGiWorldDrawImp::rxInit();
    AcGiViewportDrawImp::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)once;
}

namespace {
const bool registered = (registerClasses(), true);
}  // namespace

struct Display::Impl {
  Scene scene;
  TraitsImp traits;
  ContextImp context;
  Recorder rec;
  int regen = kAcGiStandardDisplay;
  bool dragging = false;
  AcGiWorldDrawImp world{rec, context, regen, dragging};
  AcGiViewportDrawImp viewport{rec, context, regen, dragging};
  std::function<void(std::vector<Primitive>&)> handOver;
  PrimitiveTaker* taker = nullptr;
};

std::size_t eyeFramesMade() { return g_eyeFramesMade.load(std::memory_order_relaxed); }
std::size_t curveStepsMade() { return g_curveStepsMade.load(std::memory_order_relaxed); }
std::size_t traitsResolved() { return g_traitsResolved.load(std::memory_order_relaxed); }
std::size_t textFramesMade() { return g_textFramesMade.load(std::memory_order_relaxed); }

Display::Display(AcDbDatabase* database) : mImpl(std::make_unique<Impl>()) {
  mImpl->context.db = database;
  mImpl->rec.scene = &mImpl->scene;
  mImpl->rec.traits = &mImpl->traits;
  mImpl->rec.world = &mImpl->world;
  mImpl->rec.viewport = &mImpl->viewport;
}

Display::~Display() = default;

void Display::setRegenType(int regenType) { mImpl->regen = regenType; }
int Display::regenType() const { return mImpl->regen; }
void Display::setDeviation(double deviation) { mImpl->rec.deviation = deviation; }
double Display::deviation() const { return mImpl->rec.deviation; }
void Display::setResolveTraits(bool resolve) { mImpl->rec.resolve = resolve; }
bool Display::resolvesTraits() const { return mImpl->rec.resolve; }
void Display::setViewportObjectId(AcDbObjectId viewportId) { mImpl->viewport.vp.viewportObject = viewportId; }
void Display::setView(const View& view) { mImpl->viewport.vp.view = view; }
const Display::View& Display::view() const { return mImpl->viewport.vp.view; }
void Display::setDragging(bool dragging) { mImpl->dragging = dragging; }
void Display::setPlotGeneration(bool plotting) { mImpl->context.plotting = plotting; }
AcGiWorldDraw& Display::worldDraw() { return mImpl->world; }
AcGiViewportDraw& Display::viewportDraw() { return mImpl->viewport; }
Scene& Display::scene() { return mImpl->scene; }
const Scene& Display::scene() const { return mImpl->scene; }
void Display::handPrimitivesTo(std::function<void(std::vector<Primitive>&)> take) {
  mImpl->taker = nullptr;
  mImpl->rec.into = nullptr;
  mImpl->handOver = std::move(take);
  mImpl->rec.deferTessellations = static_cast<bool>(mImpl->handOver);
  mImpl->rec.reuseSlots = static_cast<bool>(mImpl->handOver);
  if (!mImpl->rec.reuseSlots) mImpl->rec.slots.clear();
}

void Display::drawInto(PrimitiveTaker* taker) {
  mImpl->handOver = nullptr;
  mImpl->rec.reuseSlots = false;
  mImpl->rec.slots.clear();
  mImpl->taker = taker;
  mImpl->rec.into = taker != nullptr ? &taker->batch() : nullptr;
  mImpl->rec.deferTessellations = taker != nullptr;
}

void Display::draw(AcGiDrawable* drawable, AcDbObjectId entityId) {
  drawWith(drawable, entityId, [this](AcGiDrawable* d) {
    if (!d->worldDraw(&mImpl->world)) d->viewportDraw(&mImpl->viewport);
  });
}

void Display::drawSaveAs(AcDbEntity* entity, AcDb::SaveType saveType) {
  drawWith(entity, AcDbObjectId(), [this, entity, saveType](AcGiDrawable*) { entity->saveAs(&mImpl->world, saveType); });
}

void Display::drawWith(AcGiDrawable* drawable, AcDbObjectId entityId, const std::function<void(AcGiDrawable*)>& body) {
  if (drawable == nullptr) return;
  const std::size_t drawnBefore = mImpl->rec.into != nullptr ? mImpl->rec.into->size() : 0;
  // Each drawable starts from the default traits and no model transform.
  mImpl->traits.set(kDefaultTraits);
  mImpl->rec.stack.clear();
  mImpl->rec.entityId = entityId;
  mImpl->rec.nesting = 0;
  mImpl->rec.setByBlockToDefault();
  if (!mImpl->rec.keepLookups) mImpl->rec.lookUpAgain(mImpl->context.db);
  const Adesk::UInt32 flags = drawable->setAttributes(&mImpl->traits);
  const bool hidden = (flags & AcGiDrawable::kDrawableIsInvisible) != 0 ||
                      (mImpl->rec.resolve && !mImpl->rec.shows(mImpl->traits.t));
  if (!hidden) body(drawable);
  if (mImpl->taker != nullptr && mImpl->rec.into->size() != drawnBefore) {
    mImpl->taker->drawn();
    mImpl->rec.into = &mImpl->taker->batch();
  }
  if (mImpl->handOver && !mImpl->scene.primitives().empty()) {
    mImpl->handOver(mImpl->scene.primitives());
    // Let go, their room kept for the next drawable's primitives.
    if (mImpl->rec.reuseSlots) mImpl->rec.letGo(mImpl->scene.primitives());
    else mImpl->scene.clear();
  }
  mImpl->rec.stack.clear();
  mImpl->rec.entityId = AcDbObjectId();
}

Acad::ErrorStatus Display::drawBlockThrough(AcDbObjectId blockId, const ViewportView& view) {
  Recorder& rec = mImpl->rec;
  const AcDbObjectId savedViewport = mImpl->viewport.vp.viewportObject;
  rec.base = view.modelToPaper;
  if (!view.clip.empty()) rec.clip = std::make_shared<const std::vector<AcGePoint3d>>(view.clip);
  rec.frozenHere = view.frozenLayers;
  mImpl->viewport.vp.viewportObject = view.viewportId;
  const Acad::ErrorStatus es = drawBlock(blockId);
  rec.base = AcGeMatrix3d::kIdentity;
  rec.clip.reset();
  rec.frozenHere.clear();
  mImpl->viewport.vp.viewportObject = savedViewport;
  return es;
}

Acad::ErrorStatus Display::drawBlock(AcDbObjectId blockId) {
  AcDbBlockTableRecord* block = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(block, blockId, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  const std::vector<AcDbObjectId> ids = block->entityIds();
  block->close();
  // Room for a few primitives an entity, reserved at once rather than grown
  // through copies: what is not used is never touched.
  std::vector<Primitive>& primitives = scene().primitives();
  if (!mImpl->handOver && mImpl->taker == nullptr) primitives.reserve(primitives.size() + 2 * ids.size() + 16);
  Recorder& rec = mImpl->rec;
  if (!rec.keepLookups) rec.lookUpAgain(mImpl->context.db);
  // Kept for the entities of this block, given up after it, also when a
  // drawable throws.
  struct KeepLookups {
    bool& flag;
    const bool was;
    ~KeepLookups() { flag = was; }
  } keep{rec.keepLookups, rec.keepLookups};
  rec.keepLookups = true;
  for (const AcDbObjectId& id : ids) {
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    if (auto* drawable = dynamic_cast<AcGiDrawable*>(object)) draw(drawable, id);
    object->close();
  }
  return Acad::eOk;
}

}  // namespace vlt::display
