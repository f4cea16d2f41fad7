#pragma once
// What the host's display keeps of a drawing: every primitive drawn, in
// world coordinates (model transforms applied), with the traits it was
// drawn with, and the questions answered from them.
#include "db/dbid.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "gi/gienums.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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
};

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

// What a text writes, and where and how.
struct Label {
  std::wstring text;
  AcGePoint3d position;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGeVector3d direction = AcGeVector3d::kXAxis;
  double height = 0.0;
  double widthFactor = 1.0;
  double oblique = 0.0;
};

// A part a primitive has only when it needs it, copied with it.
template <class T>
class PrimitivePart {
 public:
  PrimitivePart() = default;
  PrimitivePart(const PrimitivePart& other) : part_(other.part_ ? std::make_unique<T>(*other.part_) : nullptr) {}
  PrimitivePart& operator=(const PrimitivePart& other) {
    if (this != &other) part_ = other.part_ ? std::make_unique<T>(*other.part_) : nullptr;
    return *this;
  }
  PrimitivePart(PrimitivePart&&) noexcept = default;
  PrimitivePart& operator=(PrimitivePart&&) noexcept = default;
  ~PrimitivePart() = default;

  const T* get() const { return part_.get(); }
  T& make() {
    if (!part_) part_ = std::make_unique<T>();
    return *part_;
  }

 private:
  std::unique_ptr<T> part_;
};

// One primitive drawn. Circles and arcs keep their curve, texts their
// label, in parts of their own: lines, the most of a drawing, carry
// neither. What a primitive lacks reads as the defaults of Curve and Label.
struct Primitive {
  Kind kind = Kind::kPolyline;
  Traits traits;
  AcDbObjectId entityId;  // the entity being drawn (null for a loose drawable)
  std::vector<AcGePoint3d> points;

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

  // The outline (world XY) the primitive is clipped to, as a layout
  // viewport clips the model it shows; empty: not clipped. Primitives
  // drawn through one viewport share it.
  const std::vector<AcGePoint3d>& clip() const;
  const std::shared_ptr<const std::vector<AcGePoint3d>>& sharedClip() const { return clip_; }
  void setClip(std::shared_ptr<const std::vector<AcGePoint3d>> clip) { clip_ = std::move(clip); }

 private:
  PrimitivePart<Curve> curve_;
  PrimitivePart<Label> label_;
  std::shared_ptr<const std::vector<AcGePoint3d>> clip_;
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
