#include "entities/dbcurvepieces.h"

#include "db/dbpl.h"
#include "ge/arc3d.h"
#include "ge/boundblock.h"
#include "ge/compositecurve3d.h"
#include "ge/context.h"
#include "ge/line3d.h"
#include "ge/polyline3d.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace vlt::db {
namespace {

constexpr int kSamples = 128;

// Pairs of pieces handed to the exact intersection on this thread.
thread_local std::size_t pairsIntersected = 0;

// A polygon through points of the curve at even parameter steps.
void sampled(const AcDbCurve* curve, CurvePieces& pieces) {
  double s = 0.0, e = 0.0;
  if (curve->getStartParam(s) != Acad::eOk || curve->getEndParam(e) != Acad::eOk) return;
  AcGePoint3d prev;
  if (curve->getPointAtParam(s, prev) != Acad::eOk) return;
  for (int i = 1; i <= kSamples; ++i) {
    AcGePoint3d p;
    if (curve->getPointAtParam(s + (e - s) * i / kSamples, p) != Acad::eOk) return;
    if (!p.isEqualTo(prev)) pieces.push_back(std::make_unique<AcGeLineSeg3d>(prev, p));
    prev = p;
  }
}

void sampled(const AcGeCurve3d& curve, CurvePieces& pieces) {
  AcGePoint3dArray pts;
  curve.getSamplePoints(kSamples + 1, pts);
  for (int i = 1; i < pts.length(); ++i)
    if (!pts[i].isEqualTo(pts[i - 1])) pieces.push_back(std::make_unique<AcGeLineSeg3d>(pts[i - 1], pts[i]));
}

bool isLinear(const AcGeCurve3d& c) { return c.isKindOf(AcGe::kLinearEnt3d); }
bool isArc(const AcGeCurve3d& c) { return c.type() == AcGe::kCircArc3d; }

void addPiece(const AcGeCurve3d& c, CurvePieces& pieces) {
  if (isLinear(c) || isArc(c)) {
    pieces.emplace_back(static_cast<AcGeCurve3d*>(c.copy()));
  } else if (c.type() == AcGe::kCompositeCrv3d) {
    const auto& composite = static_cast<const AcGeCompositeCurve3d&>(c);
    for (int i = 0; i < composite.numCurves(); ++i) addPiece(*composite.curveAt(i), pieces);
  } else if (c.type() == AcGe::kPolyline3d) {
    // A chain of straight pieces is exact as its segments.
    const AcGePoint3dArray& pts = static_cast<const AcGePolyline3d&>(c).points();
    for (int i = 1; i < pts.length(); ++i)
      if (!pts[i].isEqualTo(pts[i - 1])) pieces.push_back(std::make_unique<AcGeLineSeg3d>(pts[i - 1], pts[i]));
    if (pieces.empty() && !pts.isEmpty()) pieces.push_back(std::make_unique<AcGeLineSeg3d>(pts[0], pts[0]));
  } else {
    sampled(c, pieces);
  }
}

// Points checked against a piece on this thread.
thread_local std::size_t pointChecks = 0;

bool onPiece(const AcGeCurve3d& c, const AcGePoint3d& p) {
  ++pointChecks;
  const AcGeTol tol(1e-9, 1e-7);
  return c.closestPointTo(p).distanceTo(p) <= 1e-7 * (1.0 + std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z)) ||
         c.isOn(p, tol);
}

void addUnique(AcGePoint3dArray& points, const AcGePoint3d& p) {
  for (int i = 0; i < points.length(); ++i)
    if (points[i].distanceTo(p) <= 1e-7) return;
  points.append(p);
}

void intersectPieces(const AcGeCurve3d& a, const AcGeCurve3d& b, AcGePoint3dArray& out) {
  ++pairsIntersected;
  AcGePoint3d p1, p2;
  int n = 0;
  if (isLinear(a) && isLinear(b)) {
    if (static_cast<const AcGeLinearEnt3d&>(a).intersectWith(static_cast<const AcGeLinearEnt3d&>(b), p1)) {
      if (onPiece(a, p1) && onPiece(b, p1)) out.append(p1);
    }
    return;
  }
  if (isArc(a) && isLinear(b)) {
    static_cast<const AcGeCircArc3d&>(a).intersectWith(static_cast<const AcGeLinearEnt3d&>(b), n, p1, p2);
  } else if (isLinear(a) && isArc(b)) {
    static_cast<const AcGeCircArc3d&>(b).intersectWith(static_cast<const AcGeLinearEnt3d&>(a), n, p1, p2);
  } else if (isArc(a) && isArc(b)) {
    static_cast<const AcGeCircArc3d&>(a).intersectWith(static_cast<const AcGeCircArc3d&>(b), n, p1, p2);
  } else {
    return;
  }
  // An arc's intersections are the points within the context's tolerance of
  // both pieces (their closest points, as onPiece takes them): while that
  // tolerance is no wider than onPiece's, they are on both pieces already.
  const bool checked = AcGeContext::gTol.equalPoint() <= 1e-7;
  if (n >= 1 && (checked || (onPiece(a, p1) && onPiece(b, p1)))) out.append(p1);
  if (n >= 2 && (checked || (onPiece(a, p2) && onPiece(b, p2)))) out.append(p2);
}

// The projection of a piece onto a plane along its normal.
void project(const CurvePieces& in, const AcGePlane& plane, CurvePieces& out) {
  AcGeMatrix3d m;
  m.setToProjection(plane, plane.normal());
  for (const auto& c : in) {
    if (isArc(*c) && !static_cast<const AcGeCircArc3d&>(*c).normal().isParallelTo(plane.normal())) {
      CurvePieces fine;
      sampled(*c, fine);
      for (auto& f : fine) out.emplace_back(static_cast<AcGeCurve3d*>(f->copy()))->transformBy(m);
      continue;
    }
    out.emplace_back(static_cast<AcGeCurve3d*>(c->copy()))->transformBy(m);
  }
}

// A box around a bounded piece (a segment, or an arc's whole circle), grown
// by more than the distance at which a point still counts as on a piece;
// unbounded pieces and other curves get an empty box and meet every piece.
AcGeBoundBlock3d boxOf(const AcGeCurve3d& c) {
  AcGeBoundBlock3d box;
  if (c.type() == AcGe::kLineSeg3d) {
    const auto& s = static_cast<const AcGeLineSeg3d&>(c);
    box.set(s.startPoint(), s.endPoint());
  } else if (isArc(c)) {
    const auto& arc = static_cast<const AcGeCircArc3d&>(c);
    const AcGeVector3d r(1.0, 1.0, 1.0);
    box.set(arc.center() - std::fabs(arc.radius()) * r, arc.center() + std::fabs(arc.radius()) * r);
  } else {
    return box;
  }
  const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  double size = 1.0;
  for (int k = 0; k < 3; ++k) size = std::max({size, std::fabs(lo[k]), std::fabs(hi[k])});
  return box.swell(1e-6 * size + 1e3 * AcGeContext::gTol.equalPoint());
}

// The boxes of pieces; those of a few pieces (most curves met in a drawing)
// held in place.
class PieceBoxes {
 public:
  // With `kept`, the boxes made of these pieces before.
  explicit PieceBoxes(const CurvePieces& pieces, const std::vector<AcGeBoundBlock3d>* kept = nullptr)
      : mKept(kept) {
    if (mKept != nullptr) return;
    if (pieces.size() > kInPlace) mMore.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (pieces.size() <= kInPlace)
        mFew[i] = boxOf(*pieces[i]);
      else
        mMore.push_back(boxOf(*pieces[i]));
    }
  }
  const AcGeBoundBlock3d& operator[](std::size_t i) const {
    return mKept != nullptr ? (*mKept)[i] : mMore.empty() ? mFew[i] : mMore[i];
  }

 private:
  static constexpr std::size_t kInPlace = 8;
  const std::vector<AcGeBoundBlock3d>* mKept;
  std::array<AcGeBoundBlock3d, kInPlace> mFew{};
  std::vector<AcGeBoundBlock3d> mMore;
};

// Pieces whose boxes do not overlap share no point; a piece without a box
// meets every piece.
bool apart(const AcGeBoundBlock3d& a, const AcGeBoundBlock3d& b) {
  return !a.isEmpty() && !b.isEmpty() && a.isDisjoint(b);
}

}  // namespace

std::unique_ptr<AcGeCurve3d> extended(const AcGeCurve3d& piece) {
  if (piece.type() == AcGe::kLineSeg3d) {
    const auto& s = static_cast<const AcGeLineSeg3d&>(piece);
    return std::make_unique<AcGeLine3d>(s.startPoint(), s.endPoint());
  }
  if (isArc(piece)) {
    auto arc = std::make_unique<AcGeCircArc3d>(static_cast<const AcGeCircArc3d&>(piece));
    arc->setAngles(0.0, AcGe::k2Pi);
    return arc;
  }
  return std::unique_ptr<AcGeCurve3d>(static_cast<AcGeCurve3d*>(piece.copy()));
}

namespace {

// Polyline pieces made on this thread.
thread_local std::size_t polylinesMade = 0;

bool polylinePieces(const AcDbPolyline* pl, CurvePieces& pieces, bool extend) {
  ++polylinesMade;
  const unsigned n = pl->numVerts();
  const unsigned segs = pl->isClosed() ? n : (n == 0 ? 0 : n - 1);
  for (unsigned i = 0; i < segs; ++i) {
    const AcDbPolyline::SegType t = pl->segType(i);
    if (t == AcDbPolyline::kLine) {
      AcGeLineSeg3d seg;
      pl->getLineSegAt(i, seg);
      pieces.push_back(std::make_unique<AcGeLineSeg3d>(seg));
    } else if (t == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      pl->getArcSegAt(i, arc);
      pieces.push_back(std::make_unique<AcGeCircArc3d>(arc));
    }
  }
  if (pieces.empty() && n > 0) {
    AcGePoint3d p;
    pl->getPointAt(0, p);
    pieces.push_back(std::make_unique<AcGeLineSeg3d>(p, p));
  }
  if (extend && !pieces.empty() && !pl->isClosed()) {
    pieces.front() = extended(*pieces.front());
    if (pieces.size() > 1) pieces.back() = extended(*pieces.back());
  }
  return !pieces.empty();
}

// Every bit a polyline's pieces are made from: the geometry's tolerance,
// the plane, whether closed (as asked and by its own flag) and each vertex
// with its bulge.
void polylineBits(const AcDbPolyline& pl, std::vector<std::uint64_t>& bits) {
  bits.clear();
  bits.reserve(8 + 3 * static_cast<std::size_t>(pl.numVerts()));
  const auto add = [&](double v) { bits.push_back(std::bit_cast<std::uint64_t>(v)); };
  add(AcGeContext::gTol.equalPoint());
  add(AcGeContext::gTol.equalVector());
  const AcGeVector3d normal = pl.normal();
  add(normal.x);
  add(normal.y);
  add(normal.z);
  add(pl.elevation());
  // A derived class may answer closedness its own way; the segments follow
  // the polyline's own flag.
  bits.push_back((pl.isClosed() ? 1 : 0) | (pl.AcDbPolyline::isClosed() ? 2 : 0));
  const unsigned n = pl.numVerts();
  bits.push_back(n);
  for (unsigned i = 0; i < n; ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, bulge);
    add(p.x);
    add(p.y);
    add(bulge);
  }
}

// Whether `bits` are those polylineBits gives for the polyline as it is now,
// read without writing them anew and given up at the first that differs.
bool sameBits(const AcDbPolyline& pl, const std::vector<std::uint64_t>& bits) {
  const unsigned n = pl.numVerts();
  if (bits.size() != 8 + 3 * static_cast<std::size_t>(n)) return false;
  const std::uint64_t* at = bits.data();
  const auto same = [&](double v) { return *at++ == std::bit_cast<std::uint64_t>(v); };
  if (!same(AcGeContext::gTol.equalPoint()) || !same(AcGeContext::gTol.equalVector())) return false;
  const AcGeVector3d normal = pl.normal();
  if (!same(normal.x) || !same(normal.y) || !same(normal.z) || !same(pl.elevation())) return false;
  if (*at++ != static_cast<std::uint64_t>((pl.isClosed() ? 1 : 0) | (pl.AcDbPolyline::isClosed() ? 2 : 0)))
    return false;
  if (*at++ != n) return false;
  for (unsigned i = 0; i < n; ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, bulge);
    if (!same(p.x) || !same(p.y) || !same(bulge)) return false;
  }
  return true;
}

// The pieces of the last few polylines met on this thread, each with the
// bits it was made from and the boxes of its pieces; a polyline is looked
// for by its address and taken only while its bits are the same.
struct KeptPolyline {
  const AcDbPolyline* polyline = nullptr;
  bool extend = false;
  std::vector<std::uint64_t> bits;
  std::shared_ptr<const CurvePieces> pieces;
  // The boxes of the pieces, made when they are first intersected (the
  // geometry's tolerance they are made with is among the bits).
  std::vector<AcGeBoundBlock3d> boxes;
  bool boxed = false;
  // The pieces projected onto the last plane asked for, with their boxes,
  // and the bits of that plane (a point on it and its normal).
  std::vector<std::uint64_t> planeBits;
  CurvePieces projected;
  std::vector<AcGeBoundBlock3d> projectedBoxes;
  bool projectedMade = false;
};

struct KeptPolylines {
  static constexpr std::size_t kKept = 8;
  std::array<KeptPolyline, kKept> kept{};
  std::size_t next = 0;
  std::vector<std::uint64_t> bits;  // the bits of the polyline asked for
};

thread_local KeptPolylines keptPolylines;

// The boxes of pieces kept on this thread, else null.
const std::vector<AcGeBoundBlock3d>* keptBoxesOf(const CurvePieces& pieces) {
  for (KeptPolyline& k : keptPolylines.kept) {
    if (k.pieces.get() != &pieces) continue;
    if (!k.boxed) {
      k.boxes.clear();
      k.boxes.reserve(pieces.size());
      for (const auto& piece : pieces) k.boxes.push_back(boxOf(*piece));
      k.boxed = true;
    }
    return &k.boxes;
  }
  return nullptr;
}

// The projection of pieces kept on this thread onto `plane` with its
// boxes (kept for the last plane asked for), else null.
const CurvePieces* keptProjection(const CurvePieces& pieces, const AcGePlane& plane,
                                  const std::vector<AcGeBoundBlock3d>*& boxes) {
  boxes = nullptr;
  for (KeptPolyline& k : keptPolylines.kept) {
    if (k.pieces.get() != &pieces) continue;
    std::vector<std::uint64_t> bits;
    const AcGePoint3d origin = plane.pointOnPlane();
    const AcGeVector3d normal = plane.normal();
    for (double v : {origin.x, origin.y, origin.z, normal.x, normal.y, normal.z})
      bits.push_back(std::bit_cast<std::uint64_t>(v));
    if (!k.projectedMade || k.planeBits != bits) {
      k.projected.clear();
      project(pieces, plane, k.projected);
      k.projectedBoxes.clear();
      k.projectedBoxes.reserve(k.projected.size());
      for (const auto& piece : k.projected) k.projectedBoxes.push_back(boxOf(*piece));
      k.planeBits = std::move(bits);
      k.projectedMade = true;
    }
    boxes = &k.projectedBoxes;
    return &k.projected;
  }
  return nullptr;
}

}  // namespace

std::size_t polylinePiecesMade() { return polylinesMade; }

const CurvePieces* curvePieces(const AcDbCurve* curve, bool extend, CurvePieces& own,
                               std::shared_ptr<const CurvePieces>& held) {
  held.reset();
  const auto* pl = AcDbPolyline::cast(curve);
  if (pl == nullptr) return curvePieces(curve, own, extend) ? &own : nullptr;
  KeptPolylines& table = keptPolylines;
  for (KeptPolyline& k : table.kept) {
    if (k.polyline == pl && k.extend == extend && k.pieces != nullptr && sameBits(*pl, k.bits)) {
      held = k.pieces;
      return held->empty() ? nullptr : held.get();
    }
  }
  polylineBits(*pl, table.bits);
  auto made = std::make_shared<CurvePieces>();
  polylinePieces(pl, *made, extend);
  KeptPolyline& slot = table.kept[table.next];
  table.next = (table.next + 1) % KeptPolylines::kKept;
  slot.polyline = pl;
  slot.extend = extend;
  slot.bits.swap(table.bits);
  slot.pieces = made;
  slot.boxed = false;
  slot.projectedMade = false;
  held = std::move(made);
  return held->empty() ? nullptr : held.get();
}

bool curvePieces(const AcDbCurve* curve, CurvePieces& pieces, bool extend) {
  pieces.clear();
  if (const auto* pl = AcDbPolyline::cast(curve)) return polylinePieces(pl, pieces, extend);
  AcGeCurve3d* ge = nullptr;
  if (curve->getAcGeCurve(ge) == Acad::eOk && ge != nullptr) {
    std::unique_ptr<AcGeCurve3d> owned(ge);
    if (extend) owned = extended(*owned);
    // A line or an arc is its own piece: kept, not copied.
    if (isLinear(*owned) || isArc(*owned))
      pieces.push_back(std::move(owned));
    else
      addPiece(*owned, pieces);
    return !pieces.empty();
  }
  sampled(curve, pieces);
  return !pieces.empty();
}

bool closestPoint(const CurvePieces& pieces, const AcGePoint3d& p, AcGePoint3d& out) {
  double best = -1.0;
  for (const auto& c : pieces) {
    const AcGePoint3d q = c->closestPointTo(p);
    const double d = q.distanceTo(p);
    if (best < 0.0 || d < best) {
      best = d;
      out = q;
    }
  }
  return best >= 0.0;
}

bool closestPointAlong(const CurvePieces& pieces, const AcGePoint3d& p, const AcGeVector3d& dir, AcGePoint3d& out) {
  const AcGePlane plane(p, dir);
  double best = -1.0;
  for (const auto& c : pieces) {
    const AcGePoint3d q = c->projClosestPointTo(p, dir);
    const double d = plane.closestPointTo(q).distanceTo(p);
    if (best < 0.0 || d < best) {
      best = d;
      out = q;
    }
  }
  return best >= 0.0;
}

void intersect(const CurvePieces& a, const CurvePieces& b, const AcGePlane* plane, AcGePoint3dArray& points) {
  if (plane == nullptr) {
    const PieceBoxes boxesA(a, keptBoxesOf(a)), boxesB(b, keptBoxesOf(b));
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < b.size(); ++j) {
        if (apart(boxesA[i], boxesB[j])) continue;
        AcGePoint3dArray found;
        intersectPieces(*a[i], *b[j], found);
        for (int k = 0; k < found.length(); ++k) addUnique(points, found[k]);
      }
    return;
  }
  // A kept polyline's projection is kept for the plane too.
  CurvePieces ownA, ownB;
  const std::vector<AcGeBoundBlock3d>* keptA = nullptr;
  const std::vector<AcGeBoundBlock3d>* keptB = nullptr;
  const CurvePieces* pa = keptProjection(a, *plane, keptA);
  if (pa == nullptr) {
    project(a, *plane, ownA);
    pa = &ownA;
  }
  const CurvePieces* pb = keptProjection(b, *plane, keptB);
  if (pb == nullptr) {
    project(b, *plane, ownB);
    pb = &ownB;
  }
  const PieceBoxes boxesA(*pa, keptA), boxesB(*pb, keptB);
  for (std::size_t i = 0; i < pa->size(); ++i)
    for (std::size_t j = 0; j < pb->size(); ++j) {
      if (apart(boxesA[i], boxesB[j])) continue;
      AcGePoint3dArray found;
      intersectPieces(*(*pa)[i], *(*pb)[j], found);
      for (int k = 0; k < found.length(); ++k) {
        // Back onto the first curve along the plane's normal.
        AcGePoint3d onA = found[k];
        closestPointAlong(a, found[k], plane->normal(), onA);
        addUnique(points, onA);
      }
    }
}

std::size_t piecePairsIntersected() { return pairsIntersected; }

std::size_t piecePointChecks() { return pointChecks; }

}  // namespace vlt::db
