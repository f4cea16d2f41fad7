#pragma once
// The position manager of a drawing's numbered objects: each position label
// with the objects that bear it.
#include "mfc/cstring.h"

#include <map>
#include <set>

template <class T>
class VLT_CPM {
 public:
  using Members = std::set<T*>;
  using Positions = std::map<CString, Members>;

  // Registers the object under the label (and under no other).
  void add(const CString& label, T* object) {
    remove(object);
    m_positions[label].insert(object);
  }
  // Forgets the object; a label left without objects goes.
  void remove(T* object) {
    for (auto it = m_positions.begin(); it != m_positions.end();) {
      it->second.erase(object);
      it = it->second.empty() ? m_positions.erase(it) : std::next(it);
    }
  }
  const Positions& positions() const { return m_positions; }
  bool empty() const { return m_positions.empty(); }

 private:
  Positions m_positions;
};

class VLT_CBarMark;

class AcDbDatabase;

// The position manager of the bar marks of db (the working drawing when
// null), made empty on first use.
VLT_CPM<VLT_CBarMark>& vlt_RcEnginePM(AcDbDatabase* db = nullptr);
