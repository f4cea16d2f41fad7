// The draw wrappers: construction, the view frame, texts, multiline texts,
// colours and linetypes.
#include "vltgeometry/acaddraw.h"

#include "db/dbapserv.h"
#include "db/dbchanges.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "gi/gsview.h"
#include "vlt_assert/report.h"

#include <cstring>

namespace vlt {

// Wraps an AcGi draw object so that entities can draw lines, texts and multiline texts with a
// current style, size, attachment, colour and linetype. Colours and linetypes go to the subentity
// traits at once. What a multiline text needs is also noted in m_pending and reaches mtext_ when
// the next one is drawn. Single-line texts use textStyle_ directly, and a missing style is
// replaced by "Standard" on first use. Texts without a direction of their own follow the view
// frame that initView works out.
AcadCommonDraw::AcadCommonDraw(AcGiCommonDraw& draw)
    : m_savedTraits(draw.subEntityTraits()), m_geometry(draw.rawGeometry()), m_draw(&draw) {
  colorIndex_ = draw.subEntityTraits().color();
}

AcadCommonDraw::AcadCommonDraw(AcGiCommonDraw& draw, AcDbEntity& entity)
    : m_savedTraits(draw.subEntityTraits()), m_entity(&entity), m_geometry(draw.rawGeometry()), m_draw(&draw) {
  colorIndex_ = draw.subEntityTraits().color();
}

// The text objects go before the saved traits put the traits back.
AcadCommonDraw::~AcadCommonDraw() = default;

void AcadCommonDraw::initView() const {
  viewKnown_ = true;
  viewDir_ = viewUp_ = viewRight_ = AcGeVector3d();
  if (AcGiViewportDraw* vd = AcGiViewportDraw::cast(m_draw)) {
    if (AcGsView* view = getGsView(vd)) {
      // The direction runs from the target to the camera, so it points at the viewer and can serve
      // as a text normal.
      viewDir_ = (view->position() - view->target()).normal();
      viewUp_ = view->upVector().normal();
    } else {
      AcGeVector3d up;
      vd->viewport().getCameraUpVector(up);
      viewDir_ = vd->viewport().viewDir().normal();
      viewUp_ = up.normal();
    }
  } else {
    // Without a viewport there is no camera, so the frame is that of a plan view of the world XY
    // plane.
    viewDir_ = AcGeVector3d::kZAxis;
    viewUp_ = AcGeVector3d::kYAxis;
  }
  // Up cross direction gives right in a right-handed frame: Y cross Z is X in the plan view.
  viewRight_ = viewUp_.crossProduct(viewDir_).normal();
}

AcDbDatabase* AcadCommonDraw::database() const {
  // An entity that is not in a database yet has none to offer; the draw context and then the
  // working database stand in.
  if (m_entity != nullptr && m_entity->database() != nullptr) return m_entity->database();
  if (AcGiContext* context = m_draw->context()) {
    if (AcDbDatabase* db = context->database()) return db;
  }
  return acdbHostApplicationServices()->workingDatabase();
}

bool AcadCommonDraw::line(const AcGePoint3d& from, const AcGePoint3d& to) {
  const AcGePoint3d points[2] = {from, to};
  // The result is that of the geometry call, where true asks the caller to stop drawing.
  return m_geometry->polyline(2, points, nullptr, -1);
}

// ---- text styles ----

namespace {

// What the first text style set on a draw wrapper made, kept per thread from
// one wrapper to the next: a wrapper is made for each draw of an entity, and
// looking the style up (the table, its record, the record's fields) was most
// of what an element's label cost. It is taken while the drawing's text style
// table has not changed since (the table's count rises with every change of
// its records, undo and redo included) and the name and the text size are the
// same; a style whose lookup reported anything is not kept.
struct KeptTextStyle {
  vlt::db::ChangeStamp table;
  std::wstring name;
  double size = 0.0;
  AcDbObjectId id;
  AcGiTextStyle style;
  bool held = false;
};

thread_local KeptTextStyle keptTextStyle;

// Comparing bits lets a NaN size match itself and keeps 0.0 apart from -0.0, so a kept style is
// reused only for exactly the same size.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void AcadCommonDraw::textStyle(const std::wstring& name) {
  AcDbDatabase* db = database();
  // Only the first style of a wrapper starts from the same state (a later one
  // keeps what the record it reads leaves unset).
  const bool first = !m_styleSet;
  m_styleSet = true;
  vlt::db::ChangeStamp table;
  if (first && db != nullptr) {
    // The stamp is taken before the table is read, so a change made after this point makes the
    // kept entry out of date instead of hiding behind a newer stamp.
    table = vlt::db::ChangeStamp::of(db->textStyleTableId());
    const KeptTextStyle& kept = keptTextStyle;
    if (kept.held && kept.table == table && kept.name == name && sameBits(kept.size, textSize_)) {
      textStyle_ = kept.style;
      textStyleId_ = kept.id;
      // The style of mtext_ is still the old one even when the kept entry is used, so the change
      // has to be marked here as well.
      m_pending |= kTextStyle;
      return;
    }
  }
  bool clean = true;
  if (fromAcDbTextStyle(textStyle_, name.c_str(), db) != Acad::eOk) {
    VLT_REPORT("fromAcDbTextStyle( textStyle_, name.c_str() )");
    clean = false;
  }
  // The size chosen on the wrapper overrides the one read from the record, so this must follow the
  // reading.
  textStyle_.setTextSize(textSize_);
  // The font is fixed here whatever font the named record has.
  textStyle_.setFont(L"geniso.shx", Adesk::kFalse, Adesk::kFalse, 1, 0);
  AcDbTextStyleTable* pTextStyleTable = nullptr;
  if (db == nullptr || db->getTextStyleTable(pTextStyleTable, AcDb::kForRead) != Acad::eOk) {
    VLT_REPORT("acdbCurDwg()->getTextStyleTable(pTextStyleTable, AcDb::kForRead)");
    clean = false;
  } else {
    if (pTextStyleTable->getAt(name.c_str(), textStyleId_) != Acad::eOk) {
      VLT_REPORT("pTextStyleTable->getAt(name.c_str(), textStyleId_)");
      clean = false;
    }
    // The table was opened for read and has to be closed again on this path, even when the name
    // was not found.
    if (pTextStyleTable->close() != Acad::eOk) {
      VLT_REPORT("pTextStyleTable->close()");
      clean = false;
    }
  }
  // Loaded once size and font are final, since the loaded data depends on both.
  textStyle_.loadStyleRec();
  m_pending |= kTextStyle;
  // A later style of the same wrapper can contain leftovers from the one before it, and a failed
  // lookup may be incomplete, so neither is kept for other wrappers.
  if (first && clean) keptTextStyle = KeptTextStyle{table, name, textSize_, textStyleId_, textStyle_, true};
}

void AcadCommonDraw::ensureTextStyle() {
  // A null id means that no style has been set, or that the lookup found none; in the second case
  // the next call tries again.
  if (!textStyleId_.isNull()) return;
  textStyle(L"Standard");
  VLT_ASSERT(!textStyleId_.isNull()).debug("could not set text style");
}

double AcadCommonDraw::textSize() {
  ensureTextStyle();
  return textStyle_.textSize();
}

void AcadCommonDraw::textSize(double size) {
  // Stored twice: textStyle_ serves the single-line texts now, while textSize_ is applied again by
  // textStyle and handed to mtext_. A size of 2.5 therefore survives a later change of style.
  textSize_ = size;
  textStyle_.setTextSize(size);
  m_pending |= kTextHeight;
}

void AcadCommonDraw::textAttachment(int attachment) {
  textAttach_ = attachment;
  m_pending |= kAttachment;
}

AcGePoint2d AcadCommonDraw::textExtents(const std::wstring& text) {
  ensureTextStyle();
  // Changes of size do not load the style by themselves, so it is loaded here before measuring.
  textStyle_.loadStyleRec();
  return textStyle_.extents(text.c_str(), Adesk::kFalse, -1, Adesk::kTrue, nullptr);
}

// ---- texts ----

bool AcadCommonDraw::text(const AcGePoint3d& position, const std::wstring& text, const AcGeVector3d& direction,
                          const AcGeVector3d& normal) {
  const AcGePoint2d extents = textExtents(text);
  // Callers that have already measured the text can use the other overload and save a second
  // measurement.
  return this->text(position, text, direction, normal, extents);
}

bool AcadCommonDraw::text(const AcGePoint3d& position, const std::wstring& text, const AcGeVector3d& direction,
                          const AcGeVector3d& normal, const AcGePoint2d& extents) {
  ensureTextStyle();
  // Normal cross direction points to the top of the letters, provided both are unit vectors at
  // right angles; the shifts below rely on that.
  const AcGeVector3d up = normal.crossProduct(direction);
  const double w = extents.x, h = extents.y;
  AcGePoint3d p = position;
  // The geometry call places a text by its lower left corner, so the attachment point is converted
  // into that corner. With w = 10, h = 2, direction X and normal Z, kMiddleCenter at the origin
  // starts the text at (-5,-1,0). An attachment not listed is reported and drawn at the position
  // itself.
  switch (textAttach_) {
    case AcDbMText::kTopLeft:
      p = position - up * h;
      break;
    case AcDbMText::kTopCenter:
      p = position - up * h - direction * (w / 2);
      break;
    case AcDbMText::kMiddleLeft:
      p = position - up * (h / 2);
      break;
    case AcDbMText::kMiddleCenter:
      p = position - direction * (w / 2) - up * (h / 2);
      break;
    case AcDbMText::kMiddleRight:
      p = position - direction * w - up * (h / 2);
      break;
    default:
      VLT_REPORT("0").debug("unsupported attachment point");
      break;
  }
  return m_geometry->text(p, normal, direction, text.c_str(), -1, Adesk::kFalse, textStyle_);
}

bool AcadCommonDraw::text(const AcGePoint3d& position, const std::wstring& text) {
  ensureTextStyle();
  AcGePoint3d p = position;
  if (textAttach_ == AcDbMText::kMiddleCenter) {
    const AcGePoint2d extents = textExtents(text);
    // The same shift to the centre, made along the axes of the view so that the text stays centred
    // on the screen.
    p = position - viewUp() * (extents.y / 2) - viewRight() * (extents.x / 2);
  } else if (textAttach_ != AcDbMText::kTopLeft) {
    VLT_REPORT("0").debug("unsupported attachment point");
  }
  return m_geometry->text(p, viewDir(), viewRight(), text.c_str(), -1, Adesk::kFalse, textStyle_);
}

// ---- multiline texts ----

namespace {

void reportFailure(Acad::ErrorStatus es, const char* call) {
  // A failure is reported and the remaining settings are still applied.
  if (es != Acad::eOk) VLT_REPORT(call).addValue(static_cast<int>(es), "es");
}

}  // namespace

void AcadCommonDraw::applyPendingMText() {
  // With kAll pending the whole state is written, including the view frame and the layer, which
  // the single steps below leave alone.
  if ((m_pending & kAll) != 0) {
    reportFailure(mtext_.setTextStyle(textStyleId_), "mtext_.setTextStyle(textStyleId_)");
    reportFailure(mtext_.setTextHeight(textSize_), "mtext_.setTextHeight(textSize_)");
    reportFailure(mtext_.setColorIndex(colorIndex_), "mtext_.setColorIndex(colorIndex_)");
    reportFailure(mtext_.setNormal(viewDir()), "mtext_.setNormal(viewDir_)");
    reportFailure(mtext_.setDirection(viewRight()), "mtext_.setDirection(viewRight_)");
    reportFailure(mtext_.setAttachment(static_cast<AcDbMText::AttachmentPoint>(textAttach_)),
                  "mtext_.setAttachment(textAttach_)");
    reportFailure(mtext_.setColor(colorRGB_.toAcCmColor()), "mtext_.setColor(colorRGB_)");
    const AcDbObjectId layer = subEntityTraits().layerId();
    // The layer is passed on only when the traits have a valid one; otherwise mtext_ keeps its
    // own.
    if (layer.isValid()) reportFailure(mtext_.setLayer(layer), "mtext_.setLayer(layer)");
  } else {
    if ((m_pending & kTextStyle) != 0) {
      reportFailure(mtext_.setTextStyle(textStyleId_), "mtext_.setTextStyle(textStyleId_)");
    }
    if ((m_pending & kTextHeight) != 0) {
      reportFailure(mtext_.setTextHeight(textSize_), "mtext_.setTextHeight(textSize_)");
    }
    if ((m_pending & kColourIndex) != 0) {
      reportFailure(mtext_.setColorIndex(colorIndex_), "mtext_.setColorIndex(colorIndex_)");
    }
    if ((m_pending & kTrueColour) != 0) {
      reportFailure(mtext_.setColor(colorRGB_.toAcCmColor()), "mtext_.setColor(colorRGB_)");
    }
    // The colour steps all write the one colour of mtext_, so their order matters: the colour from
    // mtextColor comes last and takes precedence over the others.
    if ((m_pending & kMTextColour) != 0) reportFailure(mtext_.setColor(colorAcCm_), "mtext_.setColor(colorAcCm_)");
    if ((m_pending & kAttachment) != 0) {
      reportFailure(mtext_.setAttachment(static_cast<AcDbMText::AttachmentPoint>(textAttach_)),
                    "mtext_.setAttachment(textAttach_)");
    }
  }
  // Cleared even after a reported failure, so a setting that was refused is not tried again until
  // it is set anew.
  m_pending = 0;
}

bool AcadCommonDraw::mtext(const AcGePoint3d& position, const std::wstring& text) {
  // This has to come before the pending changes are applied, as it may set the default style and
  // mark it pending.
  ensureTextStyle();
  applyPendingMText();
  mtext_.setLocation(position);
  mtext_.setContents(text.c_str());
  return m_geometry->draw(&mtext_);
}

bool AcadCommonDraw::mtext(const AcGePoint3d& position, const std::wstring& text, const AcGeVector3d& direction,
                           const AcGeVector3d& normal) {
  ensureTextStyle();
  applyPendingMText();
  mtext_.setNormal(normal);
  mtext_.setDirection(direction);
  mtext_.setLocation(position);
  mtext_.setTextHeight(textSize_);
  mtext_.setContents(text.c_str());
  const bool stop = m_geometry->draw(&mtext_);
  // mtext_ is shared by both overloads, and the one without a direction does not set the frame
  // itself. Without this step its next text would take over the direction used here.
  mtext_.setNormal(viewDir());
  mtext_.setDirection(viewRight());
  return stop;
}

// ---- colours, linetypes ----

void AcadCommonDraw::color(unsigned short index) {
  colorIndex_ = index;
  m_pending |= kColourIndex;
  // The traits take effect on what is drawn from now on, while mtext_ gets the index when the
  // pending changes are applied.
  subEntityTraits().setColor(index);
}

void AcadCommonDraw::glibColor(int number) { color(static_cast<unsigned short>(vlt_MapColorGlibAcad(number))); }

void AcadCommonDraw::color(const ColourRGBA& colour) {
  colorRGB_ = colour;
  m_pending |= kTrueColour;
  subEntityTraits().setTrueColor(colour.toEntityColor());
}

void AcadCommonDraw::mtextColor(const AcCmColor& colour) {
  // Affects multiline texts only; the traits, and so lines and single-line texts, keep their
  // colour.
  colorAcCm_ = colour;
  m_pending |= kMTextColour;
}

bool AcadCommonDraw::lineType(const std::wstring& name) {
  AcDbObjectId id;
  // The linetype is looked up in the entity's own database, without the fallbacks of database().
  // If that fails, the current linetype stays in force.
  if (vltg_getAnyLinetypeIdFromString(name, id, m_entity != nullptr ? m_entity->database() : nullptr) == Acad::eOk) {
    lineTypeId_ = id;
    subEntityTraits().setLineType(id);
    return true;
  }
  VLT_REPORT("0").addValue(name, "name").debug("failed to load line type");
  return false;
}

void AcadCommonDraw::lineTypeScale(double scale) { subEntityTraits().setLineTypeScale(scale); }

// ---- the typed wrappers ----

AcadWorldDraw::AcadWorldDraw(AcGiWorldDraw& draw) : AcadCommonDraw(draw), m_wd(&draw) {}
AcadWorldDraw::AcadWorldDraw(AcGiWorldDraw& draw, AcDbEntity& entity) : AcadCommonDraw(draw, entity), m_wd(&draw) {}

// The typed pointer is kept beside the base's common one because the camera query below needs the
// viewport interface.
AcadViewportDraw::AcadViewportDraw(AcGiViewportDraw& draw) : AcadCommonDraw(draw), m_vd(&draw) {}
AcadViewportDraw::AcadViewportDraw(AcGiViewportDraw& draw, AcDbEntity& entity)
    : AcadCommonDraw(draw, entity), m_vd(&draw) {}

AcGePoint3d AcadViewportDraw::cameraLocation() const {
  AcGePoint3d location;
  m_vd->viewport().getCameraLocation(location);
  return location;
}

}  // namespace vlt
