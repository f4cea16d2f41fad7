// The level mark's annotation scales: the set of scales it supports, the
// names carried by clones and files, the annotation protocol extensions, the
// viewport test of the display and the consistency test of the audit.
#include "common.h"
#include "db/dbannoscale.h"
#include "db/dblayout.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "lmmark_state.h"
#include "vltbase/docdata.h"
#include "vltbase/textorient.h"
#include "vltdrafting/lmanno.h"
#include "vltdrafting/lmmark.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using vlt::drafting::Scope;

namespace {

// The scales of a drawing by name (copies the map owns).
struct Scales {
  // Takes ownership of the scale objects the list hands over, so they are deleted with this
  // struct; pointers taken from `owned` must not outlive it.
  explicit Scales(AcDbDatabase* db) {
    for (AcDbAnnotationScale* scale : vlt_getAllAnnoScales(db)) owned.emplace_back(scale);
  }
  // Builds a fresh map on each call. Should two scales share a name, the later one in the list
  // wins. The identifier is narrowed to long here as everywhere the mark's set is filled or
  // searched, so the values stay comparable.
  std::map<CString, long> byName() const {
    std::map<CString, long> map;
    for (const auto& scale : owned) {
      std::wstring name;
      VLT_DRAFTING_CHECK(scale->getName(name));
      map[CString(name.c_str())] = static_cast<long>(scale->uniqueIdentifier());
    }
    return map;
  }
  std::vector<std::unique_ptr<AcDbAnnotationScale>> owned;
};

// Per drawing, the marks read from files whose names wait.
VLT_CDocData<std::vector<AcDbObjectId>>& pendingMarks() {
  static VLT_CDocData<std::vector<AcDbObjectId>> marks;
  return marks;
}

// A mark's recorded names into scales of its drawing: in place of its set
// (clones), or added to it (after a file was read).
void attachNames(VLT_CHoehenKote& mark, std::set<long>& scales, std::set<CString>& names, bool replace) {
  // This return comes before the set is cleared: a mark without recorded names keeps its scales
  // even when `replace` is true.
  if (names.empty()) return;
  const std::map<CString, long> byName = Scales(vlt::drafting::drawingOf(mark)).byName();
  // With a set of {3, 7} and one recorded name whose scale has id 12 here, replacing gives {12}
  // and adding gives {3, 7, 12}.
  if (replace) scales.clear();
  for (const CString& name : names) {
    const auto it = byName.find(name);
    // Names the drawing has no scale for are dropped silently, so a replaced set can end up empty.
    if (it != byName.end()) scales.insert(it->second);
  }
  // Both arguments are the mark's own fields. Emptying the names, found or not, makes a second
  // call do nothing.
  names.clear();
}

}  // namespace

namespace vlt::drafting {

// Queues only the id; handleAnnoScalesForDXF opens the mark later. A mark queued twice is kept
// once.
void addPendingScales(AcDbObjectId mark, AcDbDatabase* db) {
  std::vector<AcDbObjectId>& marks = pendingMarks().get(db);
  if (std::find(marks.begin(), marks.end(), mark) == marks.end()) marks.push_back(mark);
}

}  // namespace vlt::drafting

void VLT_CHoehenKote::addContext(long id) {
  // Records undo but, through the second argument, does not flag the mark as modified. The context
  // extension below uses the defaults and also asks for a redraw.
  assertWriteEnabled(true, false);
  m_annoScales.insert(id);
}

void VLT_CHoehenKote::removeContext(long id) {
  assertWriteEnabled(true, false);
  m_annoScales.erase(id);
}

// Asks the scale about each held id instead of looking its identifier up in the set, so
// matchScaleId decides what counts as the same scale.
bool VLT_CHoehenKote::hasContext(const AcDbAnnotationScale* scale) const {
  assertReadEnabled();
  if (scale == nullptr) return false;
  for (const long id : m_annoScales) {
    if (scale->matchScaleId(id)) return true;
  }
  return false;
}

// Hands out the live set, not a copy: later changes to the mark show through the reference.
const std::set<long>& VLT_CHoehenKote::getAnnoScales() const {
  assertReadEnabled();
  return m_annoScales;
}

void VLT_CHoehenKote::setAnnoScales(const std::set<long>& scales) {
  assertWriteEnabled(true, false);
  m_annoScales = scales;
}

// Replaces names recorded earlier. They have no effect on the scale set until they are attached.
void VLT_CHoehenKote::recordClonedAnnoScales(const std::set<CString>& names) {
  assertWriteEnabled();
  m_clonedAnnoScales = names;
}

void VLT_CHoehenKote::attachClonedAnnoScales() {
  assertWriteEnabled();
  attachNames(*this, m_annoScales, m_clonedAnnoScales, true);
}

void VLT_CHoehenKote::handleAnnoScalesForDXF() { handleAnnoScalesForDXF(vlt::drafting::workingDatabase()); }

void VLT_CHoehenKote::handleAnnoScalesForDXF(AcDbDatabase* db) {
  if (db == nullptr) return;
  std::vector<AcDbObjectId>* marks = pendingMarks().find(db);
  if (marks == nullptr) return;
  // The queue is emptied before any mark is opened, so a mark queued during the loop waits for the
  // next call instead of disturbing the iteration.
  const std::vector<AcDbObjectId> waiting = std::move(*marks);
  marks->clear();
  Scope scope(db);
  for (const AcDbObjectId& id : waiting) {
    // Marks that went meanwhile are passed over.
    VLT_CHoehenKote* mark = scope.open<VLT_CHoehenKote>(id, AcDb::kForWrite, false, true);
    if (mark == nullptr) continue;
    // After a read the names are the scales the reader did not find: they
    // join those it did.
    attachNames(*mark, mark->m_annoScales, mark->m_clonedAnnoScales, false);
  }
}

// True means consistent. An annotative mark needs the context extension registered on its class
// and at least one held scale that its drawing still has: with {12, 40} held, finding 12 is
// enough, while an empty set fails.
bool VLT_CHoehenKote::auditAnno() const {
  if (m_annotative != 1) return true;
  AcRxObject* extension = VLT_CHoehenKote::desc()->queryX(AcDbObjectContextInterface::desc());
  if (dynamic_cast<VLT_CLevelMarkContext*>(extension) == nullptr) return false;
  Scales scales(ownOrWorkingDatabase());
  for (const auto& scale : scales.owned) {
    if (m_annoScales.count(static_cast<long>(scale->uniqueIdentifier())) != 0) return true;
  }
  return false;
}

// True means the mark is left out of this viewport. New marks and draws that are not viewport
// draws, such as the world draw of saveAs, are not suppressed.
bool VLT_CHoehenKote::noDrawForAnnoScale(AcGiCommonDraw* draw) const {
  auto* viewportDraw = AcGiViewportDraw::cast(draw);
  if (isNewObject() || viewportDraw == nullptr) return false;
  AcDbDatabase* db = ownOrWorkingDatabase();
  const AcDbObjectId viewportId = viewportDraw->viewportObjectId();
  // The viewport may belong to another drawing than the mark, so its own database is opened when
  // there is one.
  Scope scope(viewportId.isValid() ? viewportId.database() : db);
  if (viewportId.isValid()) {
    AcDbObject* viewport = scope.open<AcDbObject>(viewportId, AcDb::kForRead);
    if (AcDbViewport::cast(viewport) != nullptr) {
      // A layout viewport follows the "all visible" setting of its layout; a viewport table
      // record, or a draw without a viewport id, follows that of the mark's drawing.
      const AcDbObjectId layoutId = vlt::db::layoutOfBlock(viewportId.database(), viewport->ownerId());
      auto* layout = scope.open<AcDbLayout>(layoutId, AcDb::kForRead);
      if (layout != nullptr && layout->annoAllVisible()) return false;
    } else if (AcDbViewportTableRecord::cast(viewport) != nullptr) {
      if (db != nullptr && db->annoAllVisible()) return false;
    }
  } else if (db != nullptr && db->annoAllVisible()) {
    return false;
  }
  // The returned scale is owned here and freed on every path. Without a current scale the mark is
  // hidden.
  std::unique_ptr<AcDbAnnotationScale> current(vlt_getAnnoScale(draw));
  if (current == nullptr) return true;
  auto* context = dynamic_cast<VLT_CLevelMarkContext*>(VLT_CHoehenKote::desc()->queryX(AcDbObjectContextInterface::desc()));
  return context == nullptr || !context->hasContext(this, *current);
}

// ---------------------------------------------------------------------------
// The annotative-object extension.

bool VLT_CLevelMarkAnno::annotative(AcDbObject* object) const {
  const VLT_CHoehenKote* mark = VLT_CHoehenKote::cast(object);
  return mark != nullptr && mark->annotative();
}

Acad::ErrorStatus VLT_CLevelMarkAnno::setAnnotative(AcDbObject* object, const bool annotative) {
  if (VLT_CHoehenKote::cast(object) == nullptr) return Acad::eInvalidInput;
  Scope scope(vlt::drafting::drawingOf(*object));
  VLT_CHoehenKote* mark = VLT_CHoehenKote::cast(object);
  if (!mark->isWriteEnabled()) scope.open<VLT_CHoehenKote>(object->objectId(), AcDb::kForWrite);
  mark->m_annotative = annotative ? 1 : 0;
  return Acad::eOk;
}

// Reports success but leaves the caller's flag as it was.
Acad::ErrorStatus VLT_CLevelMarkAnno::setFromStyle(AcDbObject*, bool&) { return Acad::eOk; }

bool VLT_CLevelMarkAnno::forceAnnoAllVisible(AcDbObject*) const { return false; }

Acad::ErrorStatus VLT_CLevelMarkAnno::setForceAnnoAllVisible(AcDbObject*, bool) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus VLT_CLevelMarkAnno::resetScaleDependentProperties(AcDbObject*) { return Acad::eNotImplementedYet; }

// ---------------------------------------------------------------------------
// The object-context interface.

namespace {

// The mark and the scale when the object is a mark and the context exactly
// an annotation scale.
const AcDbAnnotationScale* scaleOf(const AcDbObject* object, const AcDbObjectContext& context) {
  if (VLT_CHoehenKote::cast(object) == nullptr) return nullptr;
  // Compares the exact class, so derived contexts are refused too; the cast below relies on this.
  if (context.isA() != AcDbAnnotationScale::desc()) return nullptr;
  return static_cast<const AcDbAnnotationScale*>(&context);
}

}  // namespace

bool VLT_CLevelMarkContext::supportsCollection(const AcDbObject*, const AcString&) const { return false; }

bool VLT_CLevelMarkContext::hasContext(const AcDbObject* object, const AcDbObjectContext& context) const {
  const AcDbAnnotationScale* scale = scaleOf(object, context);
  if (scale == nullptr) return false;
  Scope scope(vlt::drafting::drawingOf(*object));
  return VLT_CHoehenKote::cast(object)->hasContext(scale);
}

Acad::ErrorStatus VLT_CLevelMarkContext::addContext(AcDbObject* object, const AcDbObjectContext& context) const {
  const AcDbAnnotationScale* scale = scaleOf(object, context);
  if (scale == nullptr) return Acad::eInvalidInput;
  Scope scope(vlt::drafting::drawingOf(*object));
  auto* mark = VLT_CHoehenKote::cast(object);
  mark->assertWriteEnabled();
  // Adding a scale already held leaves the set unchanged, yet still succeeds and marks the
  // graphics as modified.
  mark->m_annoScales.insert(static_cast<long>(scale->uniqueIdentifier()));
  mark->recordGraphicsModified(true);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CLevelMarkContext::removeContext(AcDbObject* object, const AcDbObjectContext& context) const {
  const AcDbAnnotationScale* scale = scaleOf(object, context);
  if (scale == nullptr) return Acad::eInvalidInput;
  Scope scope(vlt::drafting::drawingOf(*object));
  auto* mark = VLT_CHoehenKote::cast(object);
  mark->assertWriteEnabled();
  // Removing a scale not held also succeeds. Taking the last one away does not turn the annotative
  // flag off: auditAnno then reports such a mark as inconsistent.
  mark->m_annoScales.erase(static_cast<long>(scale->uniqueIdentifier()));
  mark->recordGraphicsModified(true);
  return Acad::eOk;
}
