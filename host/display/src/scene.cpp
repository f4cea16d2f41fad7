// Extents and picking over the primitives a display kept.
#include "display/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vlt::display {

// A field added to the traits or a primitive is swapped by their swap too
// (these sizes then change).
static_assert(sizeof(void*) != 8 || (sizeof(Traits) == 88 && sizeof(Primitive) == 192),
              "swap(Traits&, Traits&) and Primitive::swap swap every field");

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
  // In the world: the product with the identity (no transform) gives a
  // finite point back with its zeros made +0, so that is what it is spared.
  auto world = [this](const AcGePoint3d& p) {
    if (!transform && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
      return AcGePoint3d(p.x + 0.0, p.y + 0.0, p.z + 0.0);
    return (transform ? *transform : AcGeMatrix3d::kIdentity) * p;
  };
  const auto last = static_cast<std::size_t>(segments);
  if (i > last) return i == last + 1 && closing == Closing::kSector ? world(center) : point(0);
  const double a = sweep * static_cast<int>(i) / segments;
  return world(center + x * (radius * std::cos(a)) + y * (radius * std::sin(a)));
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
  if (spare_) {
    *spare_ = std::move(t);
    later_ = std::move(spare_);
  } else {
    later_ = std::make_unique<Tessellation>(std::move(t));
  }
}

Tessellation& PointList::deferToOverwrite() {
  points_.clear();
  if (spare_) later_ = std::move(spare_);
  else later_ = std::make_unique<Tessellation>();
  return *later_;
}

void PointList::make() const {
  const std::unique_ptr<Tessellation> t = std::move(later_);
  points_.clear();
  t->make(points_);
}

void Primitive::reuse() {
  kind = Kind::kPolyline;
  std::vector<double> dashes = std::move(traits.dashes);
  dashes.clear();
  traits = Traits{};
  traits.dashes = std::move(dashes);
  entityId = AcDbObjectId();
  reuseToOverwrite();
}

void Primitive::reuseToOverwrite() {
  points.clearKeepingRoom();
  curve_.drop();
  label_.drop();
  clip_.reset();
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

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;

// The greatest whole number not above v (of a few million at most).
double wholeBelow(double v) {
  const auto whole = static_cast<double>(static_cast<std::int64_t>(v));
  return whole > v ? whole - 1.0 : whole;
}

}  // namespace

void Tessellation::extremes(std::vector<std::size_t>& out, const AcGePoint3d* min, const AcGePoint3d* max) const {
  out.clear();
  const std::size_t n = count();
  const AcGeMatrix3d& m = transform ? *transform : AcGeMatrix3d::kIdentity;
  // Any value not finite makes their sum not finite (or a finite sum too
  // large to add up makes it so): every point then.
  double sum = radius + sweep;
  for (unsigned j = 0; j < 3; ++j) sum += std::abs(center[j]) + std::abs(x[j]) + std::abs(y[j]);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) sum += std::abs(m.entry[i][j]);
  const bool affine = m.entry[3][0] == 0.0 && m.entry[3][1] == 0.0 && m.entry[3][2] == 0.0 && m.entry[3][3] == 1.0;
  // Past some turns or very many segments the rounding of the angles could
  // outgrow the margin below: every point then.
  if (!std::isfinite(sum) || !affine || segments <= 0 || segments > 100000 || !(sweep > 0.0 && sweep <= 64.0)) {
    for (std::size_t i = 0; i < n; ++i) out.push_back(i);
    return;
  }
  // A coordinate of a point is, within a margin of 1e-9 of the sizes
  // involved (far more than the roundings of either), c + R cos(a - phi)
  // at the angle a of the point: those that can be the greatest lie within
  // an angle D of phi (the least of phi + pi), D found from the nearest
  // point's angle d by 1 - cos x = 2 sin^2(x/2) and sin x >= x - x^3/6. A
  // coordinate the curve does not reach into (each term of it from the
  // plane vectors multiplied by zero, or zero) is the same for every point.
  // No point lies farther than R and the margin from c: a side within the
  // box given needs none.
  const double step = sweep / segments;
  const std::size_t last = static_cast<std::size_t>(segments);
  if (min == nullptr || max == nullptr) out.push_back(0);
  for (int i = 0; i < 3; ++i) {
    double c = m.entry[i][3];
    double u = 0.0;
    double v = 0.0;
    double size = std::abs(m.entry[i][3]);
    bool flat = true;
    for (unsigned j = 0; j < 3; ++j) {
      const double e = m.entry[i][j];
      c += e * center[j];
      u += e * x[j];
      v += e * y[j];
      size += std::abs(e) * (std::abs(center[j]) + radius * (std::abs(x[j]) + std::abs(y[j])));
      flat = flat && (e == 0.0 || (x[j] == 0.0 && y[j] == 0.0));
    }
    u *= radius;
    v *= radius;
    const double reach = flat ? 0.0 : std::sqrt(u * u + v * v);
    const double apart = 2.0 * (1e-9 * size + 1e-300);
    const auto k = static_cast<unsigned>(i);
    const bool low = min == nullptr || !(c - reach - apart >= (*min)[k]);
    const bool high = max == nullptr || !(c + reach + apart <= (*max)[k]);
    if (flat || !(low || high)) {
      if (flat && (low || high)) out.push_back(0);
      continue;
    }
    const double margin = apart / reach;
    if (!(margin < 0.25) || !std::isfinite(reach)) {
      out.clear();
      for (std::size_t q = 0; q < n; ++q) out.push_back(q);
      return;
    }
    const double phi = std::atan2(v, u);
    for (int side = 0; side < 2; ++side) {
      if (!(side == 0 ? high : low)) continue;
      const double toward = side == 0 ? phi : phi + std::numbers::pi;
      // Its turns from one before the first point to one after the last,
      // in steps of the points (the point of index k at k).
      const double turns = wholeBelow(toward / kTurn);
      const double first = (toward - kTurn * turns - kTurn) / step;
      const double turn = kTurn / step;
      const double end = (sweep + std::numbers::pi) / step;
      double nearest = std::numbers::pi;
      for (double t = first; t <= end; t += turn) {
        const double rounded = wholeBelow(std::clamp(t, 0.0, static_cast<double>(last)) + 0.5);
        nearest = std::min(nearest, std::abs(rounded - t) * step);
      }
      const double half = std::sqrt(nearest * nearest / 4.0 + margin / 2.0);
      double within = 2.0 * half * (1.0 + half * half / 5.0) + 1e-9;
      if (half > 0.5) {
        // Far from the nearest point (an arc turned away): the angle itself.
        const double cosine = std::cos(nearest) - margin;
        within = cosine > -1.0 ? std::acos(cosine) + 1e-9 : kTurn;
        if (within > std::numbers::pi - 1e-6) within = kTurn;
      }
      within /= step;
      for (double t = first; t <= end; t += turn) {
        const double from = std::clamp(t - within, -1.0, static_cast<double>(last) + 1.0);
        const double to = std::clamp(t + within, -1.0, static_cast<double>(last) + 1.0);
        const double lowest = std::max(0.0, -wholeBelow(-from));
        const double highest = std::min(static_cast<double>(last), wholeBelow(to));
        for (double q = lowest; q <= highest; ++q) out.push_back(static_cast<std::size_t>(q));
      }
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  // A sector's centre (within R of c); a chord's last point is the first again.
  if (closing == Closing::kSector && (min == nullptr || max == nullptr || !out.empty())) out.push_back(last + 1);
}

bool Tessellation::within(const AcGePoint3d& min, const AcGePoint3d& max) const {
  if (transform) return false;
  for (unsigned k = 0; k < 3; ++k) {
    // A point's coordinate is c + r (x cos a + y sin a): within r (|x| + |y|)
    // of c, made with roundings far below the slack (as is the test), or c
    // itself where the curve does not reach into it.
    const double reach = radius * (std::abs(x[k]) + std::abs(y[k]));
    const double slack = reach > 0.0 ? 1e-9 * (std::abs(center[k]) + reach) : 0.0;
    if (!(center[k] - reach - slack >= min[k] && center[k] + reach + slack <= max[k])) return false;
  }
  return true;
}

void SceneBox::take(const AcGePoint3d& q) const {
  if (!any_) {
    min_ = max_ = q;
    any_ = true;
    return;
  }
  min_.set(std::min(min_.x, q.x), std::min(min_.y, q.y), std::min(min_.z, q.z));
  max_.set(std::max(max_.x, q.x), std::max(max_.y, q.y), std::max(max_.z, q.z));
}

void SceneBox::take(const Primitive& p) {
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
    return;
  }
  if (p.kind == Kind::kXline) return;
  if (p.kind == Kind::kRay) {
    if (!p.points.empty()) take(p.points.front());
    return;
  }
  if (const Tessellation* t = p.points.deferred()) {
    // None of its points when the curve lies plainly inside the box;
    // otherwise it waits for the box of what comes after it. The first
    // points of all are taken at once: a coordinate that is no number
    // there stays in the box, as it does only there.
    if (!any_) {
      takeCurve(*t);
      return;
    }
    if (t->within(min_, max_)) return;
    waiting_.push_back(*t);
    if (waiting_.size() >= kWaiting) settle(kWaiting / 2);
    return;
  }
  for (const AcGePoint3d& q : p.points) take(q);
}

void SceneBox::takeCurve(const Tessellation& t) const {
  // The points that can reach the box, not kept.
  if (any_) t.extremes(extremes_, &min_, &max_);
  else t.extremes(extremes_);
  for (std::size_t i : extremes_) take(t.point(i));
}

void SceneBox::settle(std::size_t room) const {
  if (waiting_.empty()) return;
  std::erase_if(waiting_, [this](const Tessellation& t) { return any_ && t.within(min_, max_); });
  if (waiting_.size() <= room) return;
  const std::size_t taken = waiting_.size() - room;
  for (std::size_t i = 0; i < taken; ++i) {
    if (!(any_ && waiting_[i].within(min_, max_))) takeCurve(waiting_[i]);
  }
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(taken));
}

bool SceneBox::get(AcGePoint3d& min, AcGePoint3d& max) const {
  settle(0);
  if (!any_) return false;
  min = min_;
  max = max_;
  return true;
}

bool Scene::extents(AcGePoint3d& min, AcGePoint3d& max) const {
  SceneBox box;
  for (const Primitive& p : mPrimitives) box.take(p);
  return box.get(min, max);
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
