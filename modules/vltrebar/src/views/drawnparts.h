#pragma once
// What a view's drawing opened, held for that drawing: the bar mark of a
// bar-mark view, a set list or a variable-length table with the bar mark's
// main view, a bar-mark view's or set list's style, a set-of-bars view's
// set list and the set list's style and bar mark (also while an addition
// draws on a view), and the set list another set of bars asked about in
// the drawing names, answered by the getters while the objects still name
// them; and the bending symbol of the main view held and the bar mark's
// variable-length table, which one drawing asks for again and again.
#include "vltrebar/barmark.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/slview.h"

namespace vlt::rebar {

struct DrawnViewParts {
  const AcDbObject* view = nullptr;
  const VLT_CBarMark* mark = nullptr;
  const VLT_CRcStyle* style = nullptr;
  const VLT_CRcSLView* setList = nullptr;
  const VLT_CRcBMView* mainView = nullptr;  // of the bar mark held
  const VLT_CRcBMView* bendingOf = nullptr;  // the view whose bending is held
  const VLT_CRcBending* bending = nullptr;   // that view's, null for none
  const VLT_CRcBMStVar* stVar = nullptr;     // of the bar mark held
  const VLT_CRcSLView* namedSetList = nullptr;  // last opened for a set of bars asked meanwhile
};

// The parts of the view drawing on this thread (none between drawings).
inline thread_local DrawnViewParts drawnViewParts;

// Holds what the drawing of `view` opens (the bar mark given, the rest
// once asked) until the scope ends (on every exit); a drawing within it
// holds its own and sets back the outer one's.
class DrawnViewScope {
 public:
  explicit DrawnViewScope(const AcDbObject& view, const VLT_CBarMark* mark = nullptr) : m_saved(drawnViewParts) {
    drawnViewParts = DrawnViewParts{&view, mark};
  }
  ~DrawnViewScope() { drawnViewParts = m_saved; }
  DrawnViewScope(const DrawnViewScope&) = delete;
  DrawnViewScope& operator=(const DrawnViewScope&) = delete;

 private:
  DrawnViewParts m_saved;
};

// The held object of `view` when it is drawing and the object still has
// the id it names, else null.
template <class T>
const T* heldFor(const AcDbObject& view, const T* held, const AcDbObjectId& id) {
  return drawnViewParts.view == &view && held != nullptr && held->objectId() == id ? held : nullptr;
}

// `opened` kept for the drawing of `view` (in `slot`) when it is drawing.
template <class T>
const T* keptFor(const AcDbObject& view, const T*& slot, const T* opened) {
  if (drawnViewParts.view == &view) slot = opened;
  return opened;
}

}  // namespace vlt::rebar
