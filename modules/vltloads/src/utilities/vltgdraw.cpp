// Lines and texts of the load and tendon entities.
#include "db/dbgitextstyle.h"
#include "db/dbmtext.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "utilities/symbols.h"
#include "vlt_assert/status_check.h"
#include "vltbase/printednumber.h"
#include "vltloads/utilities.h"

#include <string>

// Draws lines and texts straight into a host draw context; on a null context the drawing functions
// do nothing. The single-text viewport form wraps its text in a one-element array and hands it to
// the array form, which prepares style, direction and colour once for all its texts. The world
// form instead fills a temporary AcDbMText from the context's current colour and layer and lets
// the host draw that.
void vltg_line(const AcGiWorldDraw* draw, const AcGePoint3d& start, const AcGePoint3d& end) {
  if (draw == nullptr) return;
  const AcGePoint3d points[2] = {start, end};
  draw->geometry().polyline(2, points);
}

// Pads on the left to at least four characters, so a three-character number gets one leading space
// and longer ones stay as they are.
std::wstring vltg_valueText(double value) {
  std::wstring digits = vlt::printedNumber(vlt::NumberForm::fixed(2), value);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), L' ');
  return digits;
}

void vltg_text(AcGiViewportDraw* draw, const std::wstring& text, const AcGePoint3d& position, double height,
               const std::wstring& style, Adesk::UInt16 colour) {
  const VltgText one[1] = {{text, position}};
  vltg_texts(draw, one, height, style, colour);
}

void vltg_texts(AcGiViewportDraw* draw, std::span<const VltgText> texts, double height, const std::wstring& style,
                Adesk::UInt16 colour) {
  if (draw == nullptr || texts.empty()) return;
  const AcGeVector3d normal = draw->viewport().viewDir();
  AcGeVector3d up;
  draw->viewport().getCameraUpVector(up);
  // Up cross normal gives the screen's rightward axis: in a plan view with up (0,1,0) and normal
  // (0,0,1) the texts run along (1,0,0).
  const AcGeVector3d direction = up.crossProduct(normal);
  AcGiTextStyle textStyle;
  VLT_ASSERT_STATUS(fromAcDbTextStyle(textStyle, style.c_str(), vlt::loads::databaseOf(draw)));
  textStyle.setTextSize(height);
  textStyle.setFont(L"simplexd.shx", false, false, 1, 0);
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const Adesk::UInt16 before = traits.color();
  if (before != colour) traits.setColor(colour);
  for (const VltgText& t : texts)
    draw->geometry().text(t.position, normal, direction, t.text.c_str(), -1, Adesk::kFalse, textStyle);
  // Puts the caller's colour back, so that what it draws next does not take the texts' colour.
  if (before != colour) traits.setColor(before);
}

void vltg_text(AcGiWorldDraw* draw, const CString& text, const AcGePoint3d& position, const AcGeVector3d& direction,
               const AcGeVector3d& normal, double height) {
  if (draw == nullptr) return;
  AcDbMText mtext;
  mtext.setContents(static_cast<const wchar_t*>(text));
  const AcDbObjectId style = vlt::loads::textStyleId(vlt::loads::databaseOf(draw), L"Standard");
  if (!style.isNull()) {
    VLT_ASSERT_STATUS(mtext.setTextStyle(style));
  }
  // The temporary text is an entity with properties of its own, so the context's current colour is
  // handed over explicitly, and its layer below when the id is valid.
  VLT_ASSERT_STATUS(mtext.setColorIndex(draw->subEntityTraits().color()));
  VLT_ASSERT_STATUS(mtext.setTextHeight(height));
  VLT_ASSERT_STATUS(mtext.setDirection(direction));
  VLT_ASSERT_STATUS(mtext.setNormal(normal));
  const AcDbObjectId layer = draw->subEntityTraits().layerId();
  if (layer.isValid()) {
    VLT_ASSERT_STATUS(mtext.setLayer(layer));
  }
  VLT_ASSERT_STATUS(mtext.setLocation(position));
  // With this attachment the location is the lower left corner of the text.
  VLT_ASSERT_STATUS(mtext.setAttachment(AcDbMText::kBottomLeft));
  draw->geometry().draw(&mtext);
}
