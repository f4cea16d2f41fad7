// Extents and picking over the primitives a display kept.
#include "display/scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vlt::display {

namespace {

// Distance in the XY plane from p to the segment a-b.
double segmentDistance(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double qx = a.x + t * dx - p.x;
  const double qy = a.y + t * dy - p.y;
  return std::sqrt(qx * qx + qy * qy);
}

double distanceTo(const Primitive& prim, const AcGePoint3d& p) {
  const auto& pts = prim.points;
  if (pts.empty()) return std::numeric_limits<double>::infinity();
  if (pts.size() == 1) return segmentDistance(p, pts[0], pts[0]);
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i + 1 < pts.size(); ++i) best = std::min(best, segmentDistance(p, pts[i], pts[i + 1]));
  const bool closed = prim.kind == Kind::kPolygon || prim.kind == Kind::kText;
  if (closed) best = std::min(best, segmentDistance(p, pts.back(), pts.front()));
  return best;
}

// What a primitive without a part reads (made on first use: their
// defaults come from constants of another library).
const Curve& noCurve() {
  static const Curve none;
  return none;
}
const Label& noLabel() {
  static const Label none;
  return none;
}

}  // namespace

AcGePoint3d Tessellation::point(std::size_t i) const {
  const AcGeMatrix3d& m = transform ? *transform : AcGeMatrix3d::kIdentity;
  const auto last = static_cast<std::size_t>(segments);
  if (i > last) return i == last + 1 && closing == Closing::kSector ? m * center : point(0);
  const double a = sweep * static_cast<int>(i) / segments;
  return m * (center + x * (radius * std::cos(a)) + y * (radius * std::sin(a)));
}

void Tessellation::make(std::vector<AcGePoint3d>& out) const {
  out.reserve(out.size() + count());
  const std::size_t first = out.size();
  for (int i = 0; i <= segments; ++i) out.push_back(point(static_cast<std::size_t>(i)));
  if (closing == Closing::kSector) out.push_back(point(static_cast<std::size_t>(segments) + 1));
  if (closing != Closing::kNone) out.push_back(out[first]);
}

void PointList::defer(Tessellation t) {
  points_.clear();
  points_.shrink_to_fit();
  later_ = std::make_unique<Tessellation>(std::move(t));
}

void PointList::make() const {
  const std::unique_ptr<Tessellation> t = std::move(later_);
  points_.clear();
  t->make(points_);
}

const Curve& Primitive::curve() const { return curve_.get() ? *curve_.get() : noCurve(); }
const Label& Primitive::label() const { return label_.get() ? *label_.get() : noLabel(); }
const std::vector<AcGePoint3d>& Primitive::clip() const {
  static const std::vector<AcGePoint3d> none;
  return clip_ ? *clip_ : none;
}

const AcGePoint3d& Primitive::center() const {
  if (const Curve* c = curve_.get()) return c->center;
  if (const Label* l = label_.get()) return l->position;
  return noCurve().center;
}

const AcGeVector3d& Primitive::normal() const {
  if (const Curve* c = curve_.get()) return c->normal;
  if (const Label* l = label_.get()) return l->normal;
  return noCurve().normal;
}

bool Scene::extents(AcGePoint3d& min, AcGePoint3d& max) const {
  bool any = false;
  auto take = [&](const AcGePoint3d& q) {
    if (!any) {
      min = max = q;
      any = true;
      return;
    }
    min.set(std::min(min.x, q.x), std::min(min.y, q.y), std::min(min.z, q.z));
    max.set(std::max(max.x, q.x), std::max(max.y, q.y), std::max(max.z, q.z));
  };
  for (const Primitive& p : mPrimitives) {
    if (const std::vector<AcGePoint3d>& clip = p.clip(); !clip.empty()) {
      // Within the clip's box: what is drawn there, or the whole outline
      // for lines crossing it.
      AcGePoint3d cmin = clip.front();
      AcGePoint3d cmax = clip.front();
      for (const AcGePoint3d& q : clip) {
        cmin.set(std::min(cmin.x, q.x), std::min(cmin.y, q.y), std::min(cmin.z, q.z));
        cmax.set(std::max(cmax.x, q.x), std::max(cmax.y, q.y), std::max(cmax.z, q.z));
      }
      const bool unbounded = p.kind == Kind::kXline || p.kind == Kind::kRay;
      bool inside = false;
      for (const AcGePoint3d& q : p.points) {
        if (unbounded || (q.x >= cmin.x && q.x <= cmax.x && q.y >= cmin.y && q.y <= cmax.y)) {
          if (!unbounded) take(q);
          inside = true;
        }
      }
      if (unbounded && inside) {
        take(cmin);
        take(cmax);
      }
      continue;
    }
    if (p.kind == Kind::kXline) continue;
    if (p.kind == Kind::kRay) {
      if (!p.points.empty()) take(p.points.front());
      continue;
    }
    if (const Tessellation* t = p.points.deferred()) {
      // Its points one by one, not kept.
      for (std::size_t i = 0; i < t->count(); ++i) take(t->point(i));
      continue;
    }
    for (const AcGePoint3d& q : p.points) take(q);
  }
  return any;
}

const Primitive* Scene::pick(const AcGePoint3d& point, std::optional<Adesk::LongPtr> marker) const {
  const Primitive* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const Primitive& p : mPrimitives) {
    if (marker && p.traits.marker != *marker) continue;
    const double d = distanceTo(p, point);
    if (d < bestDistance) {
      bestDistance = d;
      best = &p;
    }
  }
  return best;
}

std::vector<const Primitive*> Scene::withMarker(Adesk::LongPtr marker) const {
  std::vector<const Primitive*> out;
  for (const Primitive& p : mPrimitives) {
    if (p.traits.marker == marker) out.push_back(&p);
  }
  return out;
}

}  // namespace vlt::display
