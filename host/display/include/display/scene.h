#pragma once
// What the host's display keeps of a drawing: every primitive drawn, in
// world coordinates (model transforms applied), with the traits it was
// drawn with, and the questions answered from them.
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "ge/matrix3d.h"
#include "gi/gienums.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vlt::display {

// The traits a primitive was drawn with.
struct Traits {
  Adesk::UInt16 colorIndex = 7;
  bool hasTrueColor = false;
  Adesk::UInt32 rgb = 0;  // 0xRRGGBB of a true colour
  AcDbObjectId layerId;
  AcDbObjectId linetypeId;
  double linetypeScale = 1.0;
  // The linetype's pattern once resolved, in drawing units (linetype scale
  // applied): dashes positive, gaps negative, dots 0; empty: continuous.
  std::vector<double> dashes;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
  AcGiFillType fillType = kAcGiFillNever;
  Adesk::LongPtr marker = 0;
  double thickness = 0.0;
  AcDbObjectId materialId;  // the render material (null: none given)
};

// Swaps every field of two traits (what a primitive's swap uses: nothing
// moved through a third).
inline void swap(Traits& a, Traits& b) noexcept {
  using std::swap;
  swap(a.colorIndex, b.colorIndex);
  swap(a.hasTrueColor, b.hasTrueColor);
  swap(a.rgb, b.rgb);
  swap(a.layerId, b.layerId);
  swap(a.linetypeId, b.linetypeId);
  swap(a.linetypeScale, b.linetypeScale);
  a.dashes.swap(b.dashes);
  swap(a.lineWeight, b.lineWeight);
  swap(a.fillType, b.fillType);
  swap(a.marker, b.marker);
  swap(a.thickness, b.thickness);
  swap(a.materialId, b.materialId);
}

enum class Kind : std::uint8_t {
  kPolyline,  // open chain of points
  kPolygon,   // closed outline, filled when the fill type says so
  kCircle,    // centre, radius, normal; points: its tessellation
  kArc,       // centre, radius, normal, start vector, sweep; points: tessellation
  kText,      // position, direction, normal, height, width factor; points: box corners
  kPoint,     // one point
  kXline,     // infinite line through points[0], points[1] (not in the extents)
  kRay,       // from points[0] through points[1] (only its base in the extents)
};

// The exact curve of a circle or an arc, besides its tessellation.
struct Curve {
  AcGePoint3d center;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  double radius = 0.0;
  AcGeVector3d startVector = AcGeVector3d::kXAxis;
  double sweep = 0.0;
};

// What a text writes, and where and how. (The recorder's text sets every
// field of a label it draws into again: a field added is set there too.)
struct Label {
  std::wstring text;
  AcGePoint3d position;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  double height = 0.0;
  double widthFactor = 1.0;
  double oblique = 0.0;
};

// A part's contents made as new, keeping the room its text took.
template <class T>
void clearKeepingRoom(T& part) {
  part = T{};
}
inline void clearKeepingRoom(Label& label) {
  std::wstring text = std::move(label.text);
  text.clear();
  label = Label{};
  label.text = std::move(text);
}

// A part a primitive has only when it needs it, copied with it. Dropped,
// it keeps its room for the next one made in the same primitive.
template <class T>
class PrimitivePart {
 public:
  PrimitivePart() = default;
  PrimitivePart(const PrimitivePart& other) : part_(other.get() ? std::make_unique<T>(*other.part_) : nullptr) {}
  PrimitivePart& operator=(const PrimitivePart& other) {
    if (this != &other) part_ = other.get() ? std::make_unique<T>(*other.part_) : nullptr;
    return *this;
  }
  PrimitivePart(PrimitivePart&& other) noexcept
      : part_(std::move(other.part_)), dropped_(std::exchange(other.dropped_, false)) {}
  PrimitivePart& operator=(PrimitivePart&& other) noexcept {
    part_ = std::move(other.part_);
    dropped_ = std::exchange(other.dropped_, false);
    return *this;
  }
  ~PrimitivePart() = default;
  void swap(PrimitivePart& other) noexcept {
    part_.swap(other.part_);
    std::swap(dropped_, other.dropped_);
  }

  const T* get() const { return dropped_ ? nullptr : part_.get(); }
  T& make() {
    if (!part_) {
      part_ = std::make_unique<T>();
    } else if (dropped_) {
      clearKeepingRoom(*part_);
    }
    dropped_ = false;
    return *part_;
  }
  // The part for a caller that sets every field of it: as make(), but a
  // part dropped comes back as it was left, not made as new first.
  T& makeToOverwrite() {
    if (!part_) part_ = std::make_unique<T>();
    dropped_ = false;
    return *part_;
  }
  void drop() { dropped_ = part_ != nullptr; }
  void prefetch() const noexcept {
    if (part_) __builtin_prefetch(part_.get(), 1);
  }

 private:
  std::unique_ptr<T> part_;
  bool dropped_ = false;
};

// How the display tessellates a circle or an arc: the points of the curve
// (0 to `segments`), then none, the first again (a chord) or the centre
// and the first (a sector), each in world terms.
struct Tessellation {
  // Model to world; none: the identity. Primitives drawn under one
  // transform share it.
  std::shared_ptr<const AcGeMatrix3d> transform;
  AcGePoint3d center;  // in the model
  AcGeVector3d x, y;   // unit vectors of the curve's plane, in the model
  double radius = 0.0;
  double sweep = 0.0;
  int segments = 0;
  enum class Closing : std::uint8_t { kNone, kChord, kSector } closing = Closing::kNone;

  std::size_t count() const { return countOf(segments, closing); }
  static std::size_t countOf(int segments, Closing closing) {
    return static_cast<std::size_t>(segments) + 1 + static_cast<std::size_t>(closing);
  }
  // Point i of count().
  AcGePoint3d point(std::size_t i) const;
  // Every point, after what `out` holds.
  void make(std::vector<AcGePoint3d>& out) const;
  // The indices, in order, of the points that can be the least or the
  // greatest in x, y or z (the first always among them): the box of these
  // points is the box of them all, found without making each point. With
  // a box (min, max) given: those that can reach onto or past it, the box
  // taking them being the box taking every point.
  void extremes(std::vector<std::size_t>& out, const AcGePoint3d* min = nullptr,
                const AcGePoint3d* max = nullptr) const;
  // Whether every point lies within the box (min, max) by its centre and
  // radius alone, without a transform; false also where that is not plain.
  bool within(const AcGePoint3d& min, const AcGePoint3d& max) const;
};

// The points of a primitive, used as a vector of them. A long tessellation
// may be kept as how it is made and made when its points are first looked
// at: a picture draws circles and arcs from their curve and needs only the
// box of their points. The points are the same either way. (Looking at them
// changes the list within, so a list is not shared between threads.)
class PointList {
 public:
  using value_type = AcGePoint3d;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = AcGePoint3d&;
  using const_reference = const AcGePoint3d&;
  using iterator = std::vector<AcGePoint3d>::iterator;
  using const_iterator = std::vector<AcGePoint3d>::const_iterator;

  PointList() = default;
  PointList(std::initializer_list<AcGePoint3d> points) : points_(points) {}
  PointList(std::vector<AcGePoint3d> points) : points_(std::move(points)) {}  // NOLINT: used as the vector
  PointList(const PointList& other)
      : points_(other.points_), later_(other.later_ ? std::make_unique<Tessellation>(*other.later_) : nullptr) {}
  PointList& operator=(const PointList& other) {
    if (this != &other) *this = PointList(other);
    return *this;
  }
  PointList(PointList&&) noexcept = default;
  PointList& operator=(PointList&&) noexcept = default;
  ~PointList() = default;
  void swap(PointList& other) noexcept {
    points_.swap(other.points_);
    later_.swap(other.later_);
    spare_.swap(other.spare_);
  }

  std::size_t size() const { return later_ ? later_->count() : points_.size(); }
  bool empty() const { return size() == 0; }
  const std::vector<AcGePoint3d>& vector() const { return made(); }
  operator const std::vector<AcGePoint3d>&() const { return made(); }  // NOLINT: used as the vector

  const AcGePoint3d& operator[](std::size_t i) const { return made()[i]; }
  AcGePoint3d& operator[](std::size_t i) { return made()[i]; }
  const AcGePoint3d& at(std::size_t i) const { return made().at(i); }
  AcGePoint3d& at(std::size_t i) { return made().at(i); }
  const AcGePoint3d& front() const { return made().front(); }
  AcGePoint3d& front() { return made().front(); }
  const AcGePoint3d& back() const { return made().back(); }
  AcGePoint3d& back() { return made().back(); }
  const AcGePoint3d* data() const { return made().data(); }
  AcGePoint3d* data() { return made().data(); }
  const_iterator begin() const { return made().begin(); }
  const_iterator end() const { return made().end(); }
  const_iterator cbegin() const { return made().cbegin(); }
  const_iterator cend() const { return made().cend(); }
  iterator begin() { return made().begin(); }
  iterator end() { return made().end(); }

  void push_back(const AcGePoint3d& p) { made().push_back(p); }
  template <class... Args>
  AcGePoint3d& emplace_back(Args&&... args) {
    return made().emplace_back(std::forward<Args>(args)...);
  }
  void pop_back() { made().pop_back(); }
  void reserve(std::size_t n) { made().reserve(n); }
  void resize(std::size_t n) { made().resize(n); }
  void clear() {
    later_.reset();
    points_.clear();
  }
  // Empty, keeping the room its points and its tessellation took for the
  // next points or tessellation.
  void clearKeepingRoom() {
    if (later_) spare_ = std::move(later_);
    points_.clear();
  }
  // The points it has room for without growing.
  std::size_t capacity() const { return points_.capacity(); }
  template <class It>
  void assign(It first, It last) {
    later_.reset();
    points_.assign(first, last);
  }
  template <class It>
  iterator insert(const_iterator at, It first, It last) {
    return made().insert(at, first, last);
  }
  iterator insert(const_iterator at, const AcGePoint3d& p) { return made().insert(at, p); }
  iterator erase(const_iterator at) { return made().erase(at); }
  iterator erase(const_iterator first, const_iterator last) { return made().erase(first, last); }

  friend bool operator==(const PointList& a, const PointList& b) { return a.made() == b.made(); }
  friend bool operator==(const PointList& a, const std::vector<AcGePoint3d>& b) { return a.made() == b; }

  // The points become those of `t`, made when first looked at.
  void defer(Tessellation t);
  // The same, of the tessellation handed back, which the caller sets in
  // every field (it is the room of one deferred before, as it was left).
  Tessellation& deferToOverwrite();
  // Asks for the room of the points and of a tessellation ahead of drawing
  // into them (nothing changes).
  void prefetchRoom() const noexcept {
    if (points_.capacity() > 0) __builtin_prefetch(points_.data(), 1);
    if (spare_) __builtin_prefetch(spare_.get(), 1);
    if (later_) __builtin_prefetch(later_.get(), 1);
  }
  // The tessellation still to be made, or null.
  const Tessellation* deferred() const { return later_.get(); }

 private:
  std::vector<AcGePoint3d>& made() const {
    if (later_) make();
    return points_;
  }
  void make() const;

  mutable std::vector<AcGePoint3d> points_;
  mutable std::unique_ptr<Tessellation> later_;
  std::unique_ptr<Tessellation> spare_;  // room for the next tessellation deferred
};

// One primitive drawn. Circles and arcs keep their curve, texts their
// label, in parts of their own: lines, the most of a drawing, carry
// neither. What a primitive lacks reads as the defaults of Curve and Label.
struct Primitive {
  Kind kind = Kind::kPolyline;
  Traits traits;
  AcDbObjectId entityId;  // the entity being drawn (null for a loose drawable)
  PointList points;

  // The centre of a circle or arc, the position of a text.
  const AcGePoint3d& center() const;
  const AcGeVector3d& normal() const;
  double radius() const { return curve().radius; }
  const AcGeVector3d& startVector() const { return curve().startVector; }
  double sweep() const { return curve().sweep; }
  const std::wstring& text() const { return label().text; }
  const AcGeVector3d& direction() const { return label().direction; }
  double height() const { return label().height; }
  double widthFactor() const { return label().widthFactor; }
  double oblique() const { return label().oblique; }

  const Curve& curve() const;
  const Label& label() const;
  bool hasCurve() const { return curve_.get() != nullptr; }
  bool hasLabel() const { return label_.get() != nullptr; }
  // The part to fill, made when the primitive has none yet.
  Curve& makeCurve() { return curve_.make(); }
  Label& makeLabel() { return label_.make(); }
  // The label, its fields as a text drawn before may have left them (for
  // a caller that sets every one).
  Label& makeLabelToOverwrite() { return label_.makeToOverwrite(); }
  Curve& makeCurveToOverwrite() { return curve_.makeToOverwrite(); }

  // The outline (world XY) the primitive is clipped to, as a layout
  // viewport clips the model it shows; empty: not clipped. Primitives
  // drawn through one viewport share it.
  const std::vector<AcGePoint3d>& clip() const;
  const std::shared_ptr<const std::vector<AcGePoint3d>>& sharedClip() const { return clip_; }
  void setClip(std::shared_ptr<const std::vector<AcGePoint3d>> clip) { clip_ = std::move(clip); }

  // Made a primitive as new, to be drawn again: the room its points, its
  // linetype's pattern and its parts took is kept for what comes next.
  void reuse();
  // The same but for its kind, traits and entity, left as they were for a
  // caller that sets each of them in full.
  void reuseToOverwrite();
  // Asks for the memory a primitive let go keeps (its points, tessellation
  // and parts) ahead of drawing into it again (nothing changes).
  void prefetchRoom() const noexcept {
    points.prefetchRoom();
    curve_.prefetch();
    label_.prefetch();
  }
  // Swaps two primitives part by part (their room goes with them).
  void swap(Primitive& other) noexcept {
    std::swap(kind, other.kind);
    vlt::display::swap(traits, other.traits);
    std::swap(entityId, other.entityId);
    points.swap(other.points);
    curve_.swap(other.curve_);
    label_.swap(other.label_);
    clip_.swap(other.clip_);
  }

 private:
  PrimitivePart<Curve> curve_;
  PrimitivePart<Label> label_;
  std::shared_ptr<const std::vector<AcGePoint3d>> clip_;
};

// The box of the points drawn, taken a primitive at a time in the order
// drawn: infinite lines left out, a ray by its base, clipped primitives
// within their clip's box.
//
// A circle or an arc kept as its tessellation that may reach past the box
// taken so far waits (a copy of how it is made), and most are found within
// the box of what came after them, their points never looked at; the box
// is the same as taking every point at once (the least and the greatest
// of the same points, in any order).
class SceneBox {
 public:
  void take(const Primitive& p);
  // False when nothing was taken.
  bool get(AcGePoint3d& min, AcGePoint3d& max) const;

 private:
  // Curves waiting at most; when that many wait, those within the box go
  // and the oldest of the others are taken until half of them are left.
  static constexpr std::size_t kWaiting = 4096;
  void take(const AcGePoint3d& q) const;
  // Takes the points of `t` that can reach the box.
  void takeCurve(const Tessellation& t) const;
  // Leaves at most `room` curves waiting.
  void settle(std::size_t room) const;
  // (Settled when the box is asked for.)
  mutable bool any_ = false;
  mutable AcGePoint3d min_;
  mutable AcGePoint3d max_;
  mutable std::vector<std::size_t> extremes_;
  mutable std::vector<Tessellation> waiting_;
};

class Scene {
 public:
  std::vector<Primitive>& primitives() { return mPrimitives; }
  const std::vector<Primitive>& primitives() const { return mPrimitives; }
  void clear() { mPrimitives.clear(); }

  // The box of every point drawn (infinite lines left out, clipped
  // primitives within their clip's box); false when nothing was drawn.
  bool extents(AcGePoint3d& min, AcGePoint3d& max) const;
  // The primitive nearest to a point (in the XY plane of the world), only
  // among those of one selection marker when one is given; null when none.
  const Primitive* pick(const AcGePoint3d& point,
                        std::optional<Adesk::LongPtr> marker = std::nullopt) const;
  // The primitives drawn under a selection marker.
  std::vector<const Primitive*> withMarker(Adesk::LongPtr marker) const;

 private:
  std::vector<Primitive> mPrimitives;
};

}  // namespace vlt::display
