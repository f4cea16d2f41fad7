#include "views/blocktextonce.h"

namespace vlt::rebar::viewdraw {

BlockTextOnce::BlockTextOnce(const VLT_CViewObject* view, const AcGiCommonDraw* draw)
    : m_view(view), m_draw(draw), m_outer(current()) {
  current() = this;
}

BlockTextOnce::~BlockTextOnce() { current() = m_outer; }

BlockTextOnce*& BlockTextOnce::current() {
  thread_local BlockTextOnce* scope = nullptr;
  return scope;
}

}  // namespace vlt::rebar::viewdraw
