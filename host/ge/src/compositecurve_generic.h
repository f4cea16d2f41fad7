/*
 * Lays member curves end to end on one parameter axis and answers curve queries by asking the
 * members. relayout stores where each member starts, and globalToLocal and localToGlobal convert
 * between the two scales with those stored values, as do length and splitting. Code that replaces,
 * reorders or alters members must therefore run relayout afterwards, as setCurves, reverse and
 * transform do. The templates use the member curves without a null check, which is why setCurves
 * skips null entries.
 */
#pragma once
// The member logic of the plane and space composite curves. `Members` is a
// composite's vector of members (the owned curve, its local interval lo..hi
// and the global parameter at lo); C is the member curve class, P its point
// class.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "core/acarray.h"
#include "ge/interval.h"
#include "ge/tol.h"

namespace vlt::ge::detail::composite {

// Copies of every member curve with their parameters.
template <class C, class Members>
Members copies(const Members& members) {
  Members out;
  out.reserve(members.size());
  for (const auto& m : members) {
    typename Members::value_type copy;
    copy.curve.reset(static_cast<C*>(m.curve->copy()));
    copy.lo = m.lo;
    copy.hi = m.hi;
    copy.global = m.global;
    out.push_back(std::move(copy));
  }
  return out;
}

// Each member's interval and where it starts in the composite's parameter.
template <class Members>
void relayout(Members& members) {
  // Members with intervals [2, 5] and [0, 4] get the global starts 0 and 3, and the composite runs
  // from 0 to 7.
  double g = 0.0;
  for (auto& m : members) {
    AcGeInterval iv;
    m.curve->getInterval(iv);
    m.lo = iv.isBoundedBelow() ? iv.lowerBound() : 0.0;
    m.hi = iv.isBoundedAbove() ? iv.upperBound() : m.lo;
    // A member without both bounds gets zero width. Without this line one bounded only above at 5
    // would count as 0..5.
    if (!iv.isBounded()) m.hi = m.lo;
    m.global = g;
    g += m.hi - m.lo;
  }
}

// The curves of `curveList` as members: those flagged in `isOwnerOfCurves`
// taken, the others copied; null entries left out.
template <class C, class Members>
void setCurves(Members& members, const AcArray<void*>& curveList, const AcArray<int>& isOwnerOfCurves) {
  // The old members are destroyed before the list is read, so curveList must not hold pointers to
  // curves that this composite owns.
  members.clear();
  for (int i = 0; i < curveList.length(); ++i) {
    auto* c = static_cast<C*>(curveList[i]);
    if (!c) continue;
    // Flags go by position in the list, so a skipped null entry does not shift them, and missing
    // flags count as 0. A pointer flagged as owned may appear only once, or two members would own
    // the same curve.
    const bool owned = i < isOwnerOfCurves.length() && isOwnerOfCurves[i] != 0;
    typename Members::value_type m;
    m.curve.reset(owned ? c : static_cast<C*>(c->copy()));
    members.push_back(std::move(m));
  }
  relayout(members);
}

template <class Members>
double globalToLocal(const Members& members, double param, int& segNum) {
  segNum = 0;
  if (members.empty()) return param;
  // A parameter on a joint goes to the later member. With [2, 5] and [0, 4], 2 gives member 0 at
  // local 4, and 3 gives member 1 at local 0. Nothing is clamped: -1 gives member 0 at local 1,
  // outside its interval.
  std::size_t i = 0;
  while (i + 1 < members.size() && param >= members[i + 1].global) ++i;
  segNum = static_cast<int>(i);
  const auto& m = members[i];
  return m.lo + (param - m.global);
}

template <class Members>
double localToGlobal(const Members& members, double param, int segNum) {
  // An index that names no member returns the parameter unchanged.
  if (segNum < 0 || static_cast<std::size_t>(segNum) >= members.size()) return param;
  const auto& m = members[static_cast<std::size_t>(segNum)];
  return m.global + (param - m.lo);
}

template <class Members>
void interval(const Members& members, AcGeInterval& iv) {
  if (members.empty()) {
    iv.set(0.0, 0.0);
    return;
  }
  const auto& last = members.back();
  iv.set(0.0, last.global + (last.hi - last.lo));
}

// The composite's parameter of the member point nearest p.
template <class Members, class P>
double paramOf(const Members& members, const P& p, const AcGeTol& tol) {
  // The negative distance marks that no member has been tried yet. On a tie the earlier member
  // stays, and an empty composite gives 0.
  double best = 0.0, bestDist = -1.0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const double t = members[i].curve->paramOf(p, tol);
    const double dist = members[i].curve->evalPoint(t).distanceTo(p);
    if (bestDist < 0.0 || dist < bestDist) {
      bestDist = dist;
      best = localToGlobal(members, t, static_cast<int>(i));
    }
  }
  return best;
}

template <class Members, class P>
bool isOn(const Members& members, const P& p, const AcGeTol& tol) {
  for (const auto& m : members)
    if (m.curve->isOn(p, tol)) return true;
  return false;
}

template <class Members>
double length(const Members& members, double from, double to, double tol) {
  if (from > to) std::swap(from, to);
  double total = 0.0;
  for (const auto& m : members) {
    // The range is clipped to each member. With [2, 5] and [0, 4], the length from 1 to 5 adds
    // local 3..5 of the first and 0..2 of the second; anything beyond the ends adds nothing.
    const double a = std::max(from, m.global), b = std::min(to, m.global + (m.hi - m.lo));
    if (b > a) total += m.curve->length(m.lo + (a - m.global), m.lo + (b - m.global), tol);
  }
  return total;
}

template <class Members>
void reverse(Members& members) {
  // Both the order and each curve's direction must turn round, or the members would no longer join
  // end to start. The starts are then rebuilt, since the first member is now a different one.
  std::reverse(members.begin(), members.end());
  for (auto& m : members) m.curve->reverseParam();
  relayout(members);
}

// Two composites: the members before param (the one holding it split) and
// those after; null where param is not inside the range.
template <class Composite, class C, class Members>
void split(const Members& members, double param, C*& piece1, C*& piece2) {
  piece1 = piece2 = nullptr;
  AcGeInterval iv;
  interval(members, iv);
  const double eps = 1e-12 * (1.0 + iv.length());
  // The negated test also turns away a NaN parameter. A parameter within eps of either end is
  // refused, so no piece is left with practically no range.
  if (members.empty() || !(param > iv.lowerBound() + eps && param < iv.upperBound() - eps)) return;
  int seg;
  const double local = globalToLocal(members, param, seg);
  AcArray<void*> first, second;
  AcArray<int> own1, own2;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto& m = members[i];
    const int index = static_cast<int>(i);
    if (index < seg) {
      first.append(m.curve->copy());
      own1.append(1);
    } else if (index > seg) {
      second.append(m.curve->copy());
      own2.append(1);
    } else if (local <= m.lo + eps) {
      // The parameter lies on the start of this member, so the whole member goes to the second
      // piece rather than leaving a sliver in the first.
      second.append(m.curve->copy());
      own2.append(1);
    } else if (local >= m.hi - eps) {
      first.append(m.curve->copy());
      own1.append(1);
    } else {
      C* a = nullptr;
      C* b = nullptr;
      m.curve->getSplitCurves(local, a, b);
      // Until the composites are built nothing else owns the copies, so they are freed here, and
      // both results stay null.
      if (!a || !b) {
        delete a;
        delete b;
        for (void* c : first) delete static_cast<C*>(c);
        for (void* c : second) delete static_cast<C*>(c);
        return;
      }
      first.append(a);
      own1.append(1);
      second.append(b);
      own2.append(1);
    }
  }
  // The flags pass the copies to the new composites, and the caller owns those two. Each starts
  // again at 0: splitting 0..7 at 5 gives 0..5 and 0..2.
  piece1 = new Composite(first, own1);
  piece2 = new Composite(second, own2);
}

// Copies of the member curves, all new.
template <class Members>
bool explode(const Members& members, AcArray<void*>& curves, AcArray<int>& newCurve) {
  // Entries are appended without clearing the arrays, and the caller has to delete the new curves.
  for (const auto& m : members) {
    curves.append(m.curve->copy());
    newCurve.append(1);
  }
  return !members.empty();
}

template <class P, class Members>
bool isClosed(const Members& members, const AcGeTol& tol) {
  if (members.empty()) return false;
  P s, e;
  // Only the two outer ends are compared; the joints between members play no part.
  return members.front().curve->hasStartPoint(s) && members.back().curve->hasEndPoint(e) && s.isEqualTo(e, tol);
}

template <class Box, class Members>
Box boundBlock(const Members& members) {
  Box box;
  for (const auto& m : members) box.extend(m.curve->boundBlock());
  return box;
}

template <class Members>
bool sameCurves(const Members& a, const Members& b, const AcGeTol& tol) {
  if (a.size() != b.size()) return false;
  // Members are compared pairwise in order, so the same curves in another order are not equal,
  // while two empty composites are.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!a[i].curve->isEqualTo(*b[i].curve, tol)) return false;
  return true;
}

template <class Members, class M>
void transform(Members& members, const M& matrix) {
  for (auto& c : members) c.curve->transformBy(matrix);
  // A transformation may change a member's parameter interval, so the stored bounds and starts are
  // read again.
  relayout(members);
}

}  // namespace vlt::ge::detail::composite
