#pragma once
// What a bar-mark view's drawing opened, held for that drawing: its bar
// mark and its style, answered by the view's getBarMark and getRcStyle
// while the view still names them.
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcstyle.h"

namespace vlt::rebar {

struct DrawnViewParts {
  const VLT_CRcBMView* view = nullptr;
  const VLT_CBarMark* mark = nullptr;
  const VLT_CRcStyle* style = nullptr;
};

// The parts of the view drawing on this thread (none between drawings).
inline thread_local DrawnViewParts drawnViewParts;

// Holds `mark` for the drawing of `view` until the scope ends (on every
// exit); a drawing within it holds its own and sets back the outer one's.
class DrawnBarMarkScope {
 public:
  DrawnBarMarkScope(const VLT_CRcBMView& view, const VLT_CBarMark* mark) : m_saved(drawnViewParts) {
    drawnViewParts = DrawnViewParts{&view, mark, nullptr};
  }
  ~DrawnBarMarkScope() { drawnViewParts = m_saved; }
  DrawnBarMarkScope(const DrawnBarMarkScope&) = delete;
  DrawnBarMarkScope& operator=(const DrawnBarMarkScope&) = delete;

 private:
  DrawnViewParts m_saved;
};

// The held object of `view` when it is drawing and the object still has
// the id it names, else null.
template <class T>
const T* heldFor(const VLT_CRcBMView& view, const T* held, const AcDbObjectId& id) {
  return drawnViewParts.view == &view && held != nullptr && held->objectId() == id ? held : nullptr;
}

}  // namespace vlt::rebar
