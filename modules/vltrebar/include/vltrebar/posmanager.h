#pragma once
// The position manager of a drawing's numbered objects: each position label
// (in the order of T::posSort) with the objects that bear it. Under one
// label the extracts come first, then the others, each group in address
// order. No label is empty and no label is kept without objects. The
// manager refers to objects it does not own; an object leaves it before it
// goes.
//
// T gives getLabel(), isExtract(), the static order posSort and the static
// notices objectAddedToPM(const T*), objectDeletedFromPM(const T*) and
// newGreatest().
#include "mfc/cstring.h"
#include "vlt_assert/smartassert.h"
#include "vltrebar/meshfieldflags.h"

#include <functional>
#include <map>
#include <set>

template <class T>
class VLT_CPM {
 public:
  struct LabelLess {
    bool operator()(const CString& a, const CString& b) const { return T::posSort(a, b); }
  };
  struct MemberLess {
    bool operator()(const T* a, const T* b) const {
      if (a->isExtract() != b->isExtract()) return a->isExtract();
      return std::less<const T*>()(a, b);
    }
  };
  using Members = std::set<T*, MemberLess>;
  using Positions = std::map<CString, Members, LabelLess>;

  // Registers the object under its current label: 0 for an empty label, 1
  // otherwise (also while a block is edited in place, when nothing is
  // registered).
  int add(T* object) {
    if (vlt::rebar::blockEditActive()) return 1;
    const CString label = object->getLabel();
    if (label.IsEmpty()) return 0;
    auto it = m_positions.find(label);
    if (it != m_positions.end()) {
      it->second.insert(object);
      return 1;
    }
    const CString greatest = greatestPos();
    m_positions[label].insert(object);
    T::objectAddedToPM(object);
    if (greatestPos() != greatest) T::newGreatest();
    return 1;
  }
  // Removes the object from the set of its current label: 0 for an empty
  // label, 1 otherwise.
  int remove(T* object) {
    const CString label = object->getLabel();
    if (label.IsEmpty()) return 0;
    auto it = m_positions.find(label);
    if (it == m_positions.end()) return 1;
    it->second.erase(object);
    if (it->second.empty()) dropLabel(it, object);
    return 1;
  }
  // Removes the object from whatever label holds it (its label may have
  // changed since it was registered); for objects that go.
  void forget(const T* object) {
    // (Called as the object goes, when it can no longer be asked for its
    // label: every label is looked under.)
    for (auto it = m_positions.begin(); it != m_positions.end();) {
      auto next = std::next(it);
      for (auto m = it->second.begin(); m != it->second.end(); ++m)
        if (*m == object) {
          it->second.erase(m);
          break;
        }
      if (it->second.empty()) dropLabel(it, object);
      it = next;
    }
  }
  // 1 when the object is registered under its current (non-empty) label.
  int contains(const T* object) const {
    const CString label = object->getLabel();
    if (label.IsEmpty()) return 0;
    auto it = m_positions.find(label);
    if (it == m_positions.end()) return 0;
    // Looked up in the ordered set (an object's isExtract never changes).
    return it->second.count(const_cast<T*>(object)) != 0 ? 1 : 0;
  }
  // The last label in label order, "-" when there is none.
  CString greatestPos() const { return m_positions.empty() ? CString(L"-") : m_positions.rbegin()->first; }
  // Every label in plain text order.
  std::set<CString> labels() const {
    std::set<CString> all;
    for (const auto& entry : m_positions) all.insert(entry.first);
    return all;
  }
  // The objects under a label (by label order), null when it is not held.
  const Members* find(const CString& label) const {
    auto it = m_positions.find(label);
    return it == m_positions.end() ? nullptr : &it->second;
  }
  // The first object under a label, null when it is not held.
  T* first(const CString& label) const {
    const Members* members = find(label);
    return members != nullptr && !members->empty() ? *members->begin() : nullptr;
  }
  // The first extract under the object's label, null when none.
  T* findExtract(const T& object) const {
    const Members* members = find(object.getLabel());
    // The extracts come first under a label.
    if (members == nullptr || members->empty() || !(*members->begin())->isExtract()) return nullptr;
    return *members->begin();
  }
  // The number of objects under a label, -1 when it is not held.
  int countAt(const CString& label) const {
    const Members* members = find(label);
    return members != nullptr ? static_cast<int>(members->size()) : -1;
  }
  const Positions& positions() const { return m_positions; }
  bool empty() const { return m_positions.empty(); }

  // The label for `object`, wanted being its own label when none is given:
  // the wanted label when its first object equals the object; else the
  // first label whose first object equals it; else the first whose first
  // object is like it (the object is made like that one); else a wanted
  // label not held; else the first free label. The object's label is not
  // changed. Needs T's equality, likeness, makeLike, firstPos and nextPos.
  CString findPosition(T* object, const CString* wanted = nullptr) const {
    const CString label = wanted != nullptr ? *wanted : object->getLabel();
    if (const T* head = first(label); head != nullptr && *head == *object) return label;
    for (const auto& [candidate, members] : m_positions)
      if (!members.empty() && **members.begin() == *object) return candidate;
    for (const auto& [candidate, members] : m_positions)
      if (!members.empty() && (*members.begin())->like(*object, true)) {
        object->makeLike(**members.begin());
        return candidate;
      }
    if (!label.IsEmpty() && find(label) == nullptr) return label;
    CString free = T::firstPos();
    for (int steps = 0; find(free) != nullptr; ++steps) {
      const CString next = T::nextPos(free);
      if (next == free || steps > kMaxSteps) {
        VLT_ASSERT(next != free)(steps).warning("the position numbering does not advance");
        return CString();
      }
      free = next;
    }
    return free;
  }

  // More labels than a drawing holds: a walk of free labels stops here.
  static constexpr int kMaxSteps = 1000000;

 private:
  void dropLabel(typename Positions::iterator it, const T* object) {
    const CString greatest = greatestPos();
    m_positions.erase(it);
    T::objectDeletedFromPM(object);
    if (greatestPos() != greatest) T::newGreatest();
  }

  Positions m_positions;
};

class AcDbDatabase;
class VLT_CAssvBars;
class VLT_CBarMark;
class VLT_CMeshBarBase;
class VLT_CRcSLView;

// The position manager of the bar marks of db (the working drawing when
// null), made empty on first use.
VLT_CPM<VLT_CBarMark>& vlt_RcEnginePM(const AcDbDatabase* db = nullptr);
// The same when the drawing has one, else null; nothing is made.
VLT_CPM<VLT_CBarMark>* vlt_findRcEnginePM(const AcDbDatabase* db);
// The position manager of the mesh bars (stirrup bar marks and placed
// meshes) of the working drawing (or of db).
VLT_CPM<VLT_CMeshBarBase>& vlt_getPM(const AcDbDatabase* db = nullptr);
VLT_CPM<VLT_CMeshBarBase>* vlt_findPM(const AcDbDatabase* db);
// The position manager of the laying views of the working drawing.
VLT_CPM<VLT_CRcSLView>& vlt_getNSPM(const AcDbDatabase* db = nullptr);
// Takes an object that goes out of every drawing's managers of its kind (a
// bar mark also out of the mesh-bar managers).
void vlt_forgetEverywhere(const VLT_CBarMark* object);
void vlt_forgetEverywhere(const VLT_CMeshBarBase* object);
void vlt_forgetEverywhere(const VLT_CAssvBars* object);
void vlt_forgetEverywhere(const VLT_CRcSLView* object);
