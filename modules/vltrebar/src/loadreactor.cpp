// The work after a drawing is read.
#include "vltrebar/loadreactor.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/resources.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/stylekeys.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

// The drawing the host opened last, for the drawing-loaded step that
// follows; forgotten when the drawing goes.
class LastOpened final : public VLT_CDocDataBase {
 public:
  // Attaching here is what brings the databaseToBeDestroyed calls; the destructor detaches, so
  // both must stay paired.
  LastOpened() { vlt_getMDIDataManager()->attach(this); }
  ~LastOpened() { vlt_getMDIDataManager()->detach(this); }
  void databaseToBeDestroyed(AcDbDatabase* db) override {
    // Another drawing may close between the open and the loaded step, so only the remembered one
    // resets the pointer.
    if (db == drawing) drawing = nullptr;
  }
  // Borrowed, not owned; null means that no drawing is remembered, and onDrawingLoaded then takes
  // the working database.
  AcDbDatabase* drawing = nullptr;
};

// The function-local static delays the attach to the first use, so nothing touches the data
// manager while the program is still loading its statics.
LastOpened& lastOpened() {
  static LastOpened last;
  return last;
}

// A null drawing stands for the working one. The result can still be null when no drawing is
// current, which is why some callers test it again.
AcDbDatabase* loadreactorDrawingOf(AcDbDatabase* db) {
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

void showNote(int id, const wchar_t* fallback) {
  CString text;
  vlt_loadResString(text, id, fallback);
  vltBeep << text << kVltHintBox;
}

}  // namespace

void VLT_CLoadReactor::initialDwgFileOpenComplete(AcDbDatabase* db) {
  // Only the spiral correction needs a drawing of its own; the steps after it accept null and fall
  // back to the working database.
  if (db != nullptr) {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    if (services->prodcode() == AcDbHostApplicationServices::kObjectEnablerProduct) {
      // Under the object enabler the correction runs with the opened drawing as the working
      // database, and the previous one is put back afterwards. A null previous one is not put
      // back.
      AcDbDatabase* previous = services->workingDatabase();
      services->setWorkingDatabase(db);
      VLT_CRcSBView::correctOldSpirals(db);
      if (previous != nullptr) services->setWorkingDatabase(previous);
    } else {
      VLT_CRcSBView::correctOldSpirals(db);
    }
  }
  convertS2LayingStyles(db);
  checkFadedOutBarMarks(db);
  // Set last, for onDrawingLoaded to pick up; a null value is valid there.
  lastOpened().drawing = db;
}

// Unlike the DWG path, this one neither corrects spirals nor converts S2 layings.
void VLT_CLoadReactor::dxfInComplete(AcDbDatabase* db) {
  checkFadedOutBarMarks(db);
  lastOpened().drawing = db;
}

void VLT_CLoadReactor::checkFadedOutBarMarks(AcDbDatabase* db) {
  db = loadreactorDrawingOf(db);
  if (!VLT_CBarMark::getFadedOutObjtsExist(db)) return;
  showNote(323, L"In der Zeichnung existieren eine oder mehrere ausgeblendete Stabstahlpositionen");
  // Clearing the flag keeps the note from showing again for the same drawing until something sets
  // it anew.
  VLT_CBarMark::setFadedOutObjtsExist(false, db);
}

CString makeS2StyleName(AcDbDictionary* styles, const AcDbObjectId& oldStyleId) {
  std::wstring name;
  const Acad::ErrorStatus es = styles->nameAt(oldStyleId, name);
  VLT_ASSERT_STATUS(es);
  // A name that cannot be found is asserted but does not stop the conversion: the new style is
  // then simply called "_S2".
  if (es != Acad::eOk) name.clear();
  // The suffix is added until the name is free: "A" gives "A_S2", and if that is taken, "A_S2_S2".
  // Without the loop, setAt could replace a style that is already there.
  CString free = CString(name.c_str()) + L"_S2";
  while (styles->has(free.GetString())) free += L"_S2";
  return free;
}

// Clones the old style, moves its S2 line and radius into the ordinary settings and files the copy
// in the style dictionary. Returns null when any step fails. The added style is already closed on
// return, so the caller takes just its object id.
VLT_CRcStyle* createS2Style(const VLT_CRcStyle& oldStyle) {
  // The pointer owns the clone until the dictionary has accepted it, so that each early return
  // deletes it.
  std::unique_ptr<VLT_CRcStyle> copy(VLT_CRcStyle::cast(oldStyle.clone()));
  VLT_ASSERT(copy != nullptr).warning("a style that cannot be copied is not converted");
  if (copy == nullptr) return nullptr;
  copy->setRcLine(VLT_CRcEnums::kCutLine, oldStyle.getLineOldS2());
  // The minimum diameter is 0.4 of the old radius but at least 0.6: a radius of 5 gives 2.0, a
  // radius of 1 would give 0.4 and is raised to 0.6.
  copy->setMinDiameter(std::max(0.6, vlt_round(oldStyle.getRadiusOldS2() * 0.4, 1)));

  AcDbDatabase* db = loadreactorDrawingOf(oldStyle.database());
  if (db == nullptr) return nullptr;
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(nod, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || nod == nullptr) return nullptr;
  AcDbObject* entry = nullptr;
  // Opened for write because setAt below changes the dictionary; it has to be closed on each way
  // out.
  es = nod->getAt(vlt::rebar::kStyleDictionary, entry, AcDb::kForWrite);
  VLT_ASSERT_STATUS(es);
  VLT_ASSERT_STATUS(nod->close());
  auto* styles = es == Acad::eOk ? AcDbDictionary::cast(entry) : nullptr;
  if (styles == nullptr) {
    // No style dictionary to add the copy to: the copy goes.
    if (entry != nullptr) {
      // An entry that was opened but is no dictionary must be closed here, since the cast result
      // no longer leads to it.
      VLT_ASSERT_STATUS(entry->close());
    }
    return nullptr;
  }
  const CString name = makeS2StyleName(styles, oldStyle.objectId());
  es = styles->setAt(name.GetString(), copy.get());
  VLT_ASSERT_STATUS(es);
  // After a successful setAt the database owns the object, so the smart pointer lets go; after a
  // failure it keeps the copy and deletes it.
  VLT_CRcStyle* added = es == Acad::eOk ? copy.release() : nullptr;
  if (added != nullptr) {
    VLT_ASSERT_STATUS(added->close());
  }
  VLT_ASSERT_STATUS(styles->close());
  return added;
}

void convertS2LayingStyles(AcDbDatabase* db) {
  db = loadreactorDrawingOf(db);
  if (db == nullptr) return;
  const std::set<VLT_CRcSLView*> views = VLT_CRcSLView::getConvertS2ToS1(db);
  if (!views.empty()) {
    try {
      VLT_DOZTransactionManager manager(db);
      // One new style for each old one, however many layings share it. Ten layings with two styles
      // lead to two calls of createS2Style.
      std::map<const VLT_CRcStyle*, AcDbObjectId> converted;
      for (VLT_CRcSLView* view : views) {
        const VLT_CRcStyle* style = view->getRcStyle();
        VLT_ASSERT(style != nullptr).warning("an S2 laying without a style keeps its style");
        if (style == nullptr) continue;
        auto found = converted.find(style);
        if (found == converted.end()) {
          AcDbObject* open = nullptr;
          const Acad::ErrorStatus es = manager.getObject(open, style->objectId(), AcDb::kForRead);
          VLT_ASSERT_STATUS(es);
          const VLT_CRcStyle* old = es == Acad::eOk ? VLT_CRcStyle::cast(open) : nullptr;
          const VLT_CRcStyle* made = old != nullptr ? createS2Style(*old) : nullptr;
          // A failed conversion is stored as a null id, so the next laying with that style skips
          // it instead of trying and asserting again.
          found = converted.emplace(style, made != nullptr ? made->objectId() : AcDbObjectId::kNull).first;
        }
        if (found->second.isNull()) continue;
        AcDbObject* object = nullptr;
        const Acad::ErrorStatus es = manager.getObject(object, view->objectId(), AcDb::kForWrite, false, true);
        VLT_ASSERT_STATUS(es);
        auto* open = es == Acad::eOk ? VLT_CRcSLView::cast(object) : nullptr;
        VLT_ASSERT(open != nullptr).warning("an S2 laying that cannot be opened keeps its style");
        if (open != nullptr) open->setRcStyleId(found->second);
      }
    } catch (const std::runtime_error&) {
      // No access to the drawing: the layings keep their styles.
    }
    showNote(41304,
             L"In der Zeichnung befanden sich S2 Verlegungen, diese wurde in S1 Typen umgewandelt. Neu "
             L"generierte Stile mit Endung '_S2' erzeugen das alte Aussehen");
  }
  // Runs with or without layings and after a caught error too, so the drawing's list is not worked
  // through a second time.
  VLT_CRcSLView::clearConvertS2ToS1(db);
}

void warnChangedVELayings(AcDbDatabase* db) {
  for (const auto& [label, marks] : vlt_RcEnginePM(db).positions()) {
    if (marks.empty()) continue;
    // The first mark stands for its whole position; the others are not looked at.
    const VLT_CRcBMView* view = (*marks.begin())->getBMOrig();
    if (view != nullptr && view->getViewType() == VLT_CViewObject::kVE_BM) {
      showNote(40196,
               L"Die Berechnung der Verteilereisen im Detailrahmen wurde ge\u00e4ndert, bitte VE Verlegungen "
               L"kontrollieren");
      // One note is enough for the drawing, so the search ends at the first hit.
      return;
    }
  }
}

// Runs after one of the two open notifications has remembered the drawing.
void onDrawingLoaded() {
  AcDbDatabase* db = loadreactorDrawingOf(lastOpened().drawing);
  // Taken once and forgotten at once, so that a later call without a new open works on the working
  // database and not on a stale drawing.
  lastOpened().drawing = nullptr;
  vlt_convertSingleBarFields(db);
  VLT_CAcMeshField::redrawObject2Redraw(db);
  if (VLT_CRcParam::instance(db)->getVEOptimizeNew() == 0 && !VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get(db).empty())
    warnChangedVELayings(db);
  // Must come after the test above, which reads the old setting to decide whether the user is
  // warned.
  VLT_CRcParam::instanceNc(db)->setVEOptimizeNew();
  VLT_CBMGrid::calculateGridsWithoutDirs(db);
}
