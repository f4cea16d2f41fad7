#pragma once
// The number-and-diameter text and the length (or spacing) text of a view's
// text block, made once for one drawing of the block: its layout and its
// drawing both show them, making the first counts the bars of the view's
// whole bar mark and the second works the bar mark's length out.
#include "mfc/cstring.h"

#include <optional>

class AcGiCommonDraw;
class VLT_CViewObject;

namespace vlt::rebar::viewdraw {

class BlockTextsShared;

// While it lives, the text of that view in that draw is made at most once
// for each turn; scopes nest (the block of another view drawn meanwhile has
// its own) and the innermost one holds. Within a BlockTextsShared of the
// view, every draw of the view's block takes the texts that one holds.
class BlockTextOnce {
 public:
  BlockTextOnce(const VLT_CViewObject* view, const AcGiCommonDraw* draw);
  ~BlockTextOnce();
  BlockTextOnce(const BlockTextOnce&) = delete;
  BlockTextOnce& operator=(const BlockTextOnce&) = delete;

  // The number-and-diameter text held for the view, the draw and the turn,
  // or what make gives (held for the next ask while a scope of them lives).
  template <class Make>
  static CString get(const VLT_CViewObject* view, const AcGiCommonDraw* draw, int turn, Make&& make) {
    return held(view, draw, turn != 0 ? kTurned : kNrDiam, make);
  }
  // The same for the length text.
  template <class Make>
  static CString getDist(const VLT_CViewObject* view, const AcGiCommonDraw* draw, Make&& make) {
    return held(view, draw, kDist, make);
  }

 private:
  enum Part { kNrDiam, kTurned, kDist, kParts };
  template <class Make>
  static CString held(const VLT_CViewObject* view, const AcGiCommonDraw* draw, Part part, Make& make) {
    BlockTextOnce* scope = current();
    if (scope == nullptr || scope->m_view != view || scope->m_draw != draw) return make();
    std::optional<CString>& text = scope->m_text[part];
    if (!text) text = make();
    return *text;
  }
  static BlockTextOnce*& current();
  friend class BlockTextsShared;
  const VLT_CViewObject* m_view;
  const AcGiCommonDraw* m_draw;
  std::optional<CString> m_own[kParts];
  std::optional<CString>* m_text;  // m_own, or the texts of a BlockTextsShared of the view
  BlockTextOnce* m_outer;
};

// While it lives, the texts of the view's block are made once for every
// draw of the view within: the texts are made from the view and its
// drawing, never from the draw (a set list draws itself to find where its
// group line crosses its drawing, then draws its block). Only the
// outermost of the view holds.
class BlockTextsShared {
 public:
  explicit BlockTextsShared(const VLT_CViewObject* view);
  ~BlockTextsShared();
  BlockTextsShared(const BlockTextsShared&) = delete;
  BlockTextsShared& operator=(const BlockTextsShared&) = delete;

  // The texts shared for `view`, else null.
  static std::optional<CString>* textsFor(const VLT_CViewObject* view);

 private:
  static BlockTextsShared*& current();
  const VLT_CViewObject* m_view;
  std::optional<CString> m_text[BlockTextOnce::kParts];
  BlockTextsShared* m_outer;
  bool m_holds;
};

}  // namespace vlt::rebar::viewdraw
