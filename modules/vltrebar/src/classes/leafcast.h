#pragma once
// Casts to the reinforcement views and additions answered from an object's
// registered class. The views (bar-mark view, set-of-bars view, set list,
// single bar) and the additions (coupling box, thread, nut, bending) are
// leaves of the module's class tree: none derives from another, and a
// class deriving from one without a registered class of its own answers
// that one's. An object whose registered class is one of them is therefore
// exactly that class and none of the others; any other object (of a class
// registered apart, or not registered at all) goes through dynamic_cast.
#include "vltrebar/additions.h"
#include "vltrebar/bmview.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <cstddef>
#include <type_traits>

namespace vlt::rebar {

template <class... Leaves>
struct LeafFamily {
  template <class T>
  static constexpr bool holds = (std::is_same_v<T, Leaves> || ...);
  // Whether `cls` (an object's own class, so cached by asking it) is the
  // registered class of one of the leaves; a descriptor not cached yet is
  // another class's.
  static bool registers(const AcRxClass* cls) { return ((cls == Leaves::gpDesc) || ...); }
};

// The views and the additions: no view is an addition, so one family.
using RebarLeaves = LeafFamily<VLT_CRcBMView, VLT_CRcSoBView, VLT_CRcSLView, VLT_CRcSBView, VLT_CRcCoupling,
                               VLT_CRcThread, VLT_CRcNut, VLT_CRcBending>;

namespace detail {
template <class A, class... Rest>
constexpr bool noneDerives() {
  return ((!std::is_base_of_v<A, Rest> && !std::is_base_of_v<Rest, A>) && ...);
}
template <class A, class... Rest>
constexpr bool pairwiseUnrelated() {
  if constexpr (sizeof...(Rest) == 0) {
    return true;
  } else {
    return noneDerives<A, Rest...>() && pairwiseUnrelated<Rest...>();
  }
}
static_assert(pairwiseUnrelated<VLT_CRcBMView, VLT_CRcSoBView, VLT_CRcSLView, VLT_CRcSBView, VLT_CRcCoupling,
                                VLT_CRcThread, VLT_CRcNut, VLT_CRcBending>(),
              "the leaves derive from none of each other");
}  // namespace detail

// Casts that went through dynamic_cast on this thread so far (a count for
// tests).
inline thread_local std::size_t leafCastsByHierarchy = 0;

// `object` as a T (a view or an addition class), or null, as dynamic_cast
// answers it.
template <class T, class From>
auto leafCast(From* object) -> std::conditional_t<std::is_const_v<From>, const T*, T*> {
  static_assert(RebarLeaves::holds<T>);
  using Result = std::conditional_t<std::is_const_v<From>, const T*, T*>;
  if (object == nullptr) return nullptr;
  const AcRxClass* mine = object->isA();
  if (mine != nullptr && RebarLeaves::registers(mine)) {
    using Base = std::conditional_t<std::is_const_v<From>, const AcRxObject*, AcRxObject*>;
    return mine == T::gpDesc ? static_cast<Result>(static_cast<Base>(object)) : nullptr;
  }
  ++leafCastsByHierarchy;
  return dynamic_cast<Result>(object);
}

// `view` as a laying (a set list, a set of bars or a single bar), or null,
// as dynamic_cast answers it.
inline const VLT_CLayingBase* layingCast(const VLT_CViewObject* view) {
  if (view == nullptr) return nullptr;
  const AcRxClass* mine = view->isA();
  if (mine != nullptr && RebarLeaves::registers(mine)) {
    if (mine == VLT_CRcSLView::gpDesc) return static_cast<const VLT_CRcSLView*>(view);
    if (mine == VLT_CRcSoBView::gpDesc) return static_cast<const VLT_CRcSoBView*>(view);
    if (mine == VLT_CRcSBView::gpDesc) return static_cast<const VLT_CRcSBView*>(view);
    return nullptr;
  }
  ++leafCastsByHierarchy;
  return dynamic_cast<const VLT_CLayingBase*>(view);
}

}  // namespace vlt::rebar
