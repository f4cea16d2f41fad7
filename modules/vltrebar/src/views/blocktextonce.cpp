/*
 * Two thread-local chains of stack scopes decide which slots hold a block's texts: a BlockTextOnce
 * takes those of a BlockTextsShared already open for its view, else its own. Destructors put back
 * the scope found at construction, so scopes must end in reverse order.
 */
#include "views/blocktextonce.h"

namespace vlt::rebar::viewdraw {

BlockTextOnce::BlockTextOnce(const VLT_CViewObject* view, const AcGiCommonDraw* draw)
    : m_view(view), m_draw(draw), m_text(m_own), m_outer(current()) {
  if (std::optional<CString>* shared = BlockTextsShared::textsFor(view)) m_text = shared;
  current() = this;
}

BlockTextOnce::~BlockTextOnce() { current() = m_outer; }

BlockTextOnce*& BlockTextOnce::current() {
  thread_local BlockTextOnce* scope = nullptr;
  return scope;
}

BlockTextsShared::BlockTextsShared(const VLT_CViewObject* view)
    : m_view(view), m_outer(current()), m_holds(textsFor(view) == nullptr) {
  // A view already covered adds no link, so ending the inner scope leaves the outer current.
  if (m_holds) current() = this;
}

BlockTextsShared::~BlockTextsShared() {
  if (m_holds) current() = m_outer;
}

std::optional<CString>* BlockTextsShared::textsFor(const VLT_CViewObject* view) {
  for (BlockTextsShared* scope = current(); scope != nullptr; scope = scope->m_outer)
    if (scope->m_view == view) return scope->m_text;
  return nullptr;
}

BlockTextsShared*& BlockTextsShared::current() {
  thread_local BlockTextsShared* scope = nullptr;
  return scope;
}

}  // namespace vlt::rebar::viewdraw
