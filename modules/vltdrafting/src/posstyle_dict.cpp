// The style dictionary of a drawing: its default styles, the current style,
// new and changed styles and style names. Every walk passes over entries
// that are not styles (a style of a newer module stays in the dictionary as
// a proxy, so that it is saved again).
#include "acad/commandline.h"
#include "common.h"
#include "module.h"
#include "db/dbdict.h"
#include "vltdrafting/posstyle.h"

#include <memory>

namespace {

using vlt::drafting::Scope;

AcDbDatabase* orWorking(AcDbDatabase* db) { return db != nullptr ? db : vlt::drafting::workingDatabase(); }

// Undo recording of a drawing is off for the scope.
class UndoPause {
 public:
  explicit UndoPause(AcDbDatabase* db) : db_(db), was_(db != nullptr && db->undoRecording()) {
    if (db_ != nullptr) db_->disableUndoRecording(true);
  }
  ~UndoPause() {
    if (db_ != nullptr) db_->disableUndoRecording(!was_);
  }
  UndoPause(const UndoPause&) = delete;
  UndoPause& operator=(const UndoPause&) = delete;

 private:
  AcDbDatabase* db_;
  bool was_;
};

// The style dictionary of db opened through the scope in `mode`; with
// `make` it is added to the named-object dictionary when missing.
AcDbDictionary* openStyleDict(Scope& scope, AcDbDatabase* db, AcDb::OpenMode mode, bool make,
                              Acad::ErrorStatus* status = nullptr) {
  auto* named = scope.open<AcDbDictionary>(db->namedObjectsDictionaryId(), make ? AcDb::kForWrite : AcDb::kForRead,
                                           false, false, status);
  if (named == nullptr) return nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = named->getAt(vlt::drafting::kPosStyleDict, id);
  if (es == Acad::eKeyNotFound && make) {
    auto* dict = new AcDbDictionary();
    es = named->setAt(vlt::drafting::kPosStyleDict, dict, id);
    VLT_DRAFTING_CHECK(es);
    if (es == Acad::eOk) {
      dict->close();
    } else {
      delete dict;
    }
  }
  if (status != nullptr) *status = es;
  if (es != Acad::eOk) return nullptr;
  return scope.open<AcDbDictionary>(id, mode, false, false, status);
}

// Calls `visit` with each style of the dictionary, opened in `mode`, in the
// dictionary's order, until it answers false.
template <class Visit>
void forEachStyle(Scope& scope, const AcDbDictionary& dict, AcDb::OpenMode mode, Visit&& visit) {
  for (const auto& [name, id] : dict.entries()) {
    auto* style = scope.open<VLTCPositioningStyle>(id, mode, false, true);
    if (style != nullptr && !visit(name, id, *style)) return;
  }
}

// Adds a new style of `type` under `name`, current when asked.
void addStyle(AcDbDictionary& dict, const wchar_t* name, VLTCPositioningStyle::StyleType type, bool current) {
  auto* style = new VLTCPositioningStyle(type);
  if (current) style->put_isActual(1);
  AcDbObjectId id;
  const Acad::ErrorStatus es = dict.setAt(name, style, id);
  VLT_DRAFTING_CHECK(es);
  if (es == Acad::eOk) {
    VLT_DRAFTING_CHECK(style->close());
  } else {
    delete style;
  }
}

// The settings both copies take, in their order; `withLength` adds the
// label length.
void copySettings(VLTCPositioningStyle& to, const VLTCPositioningStyle& from, bool withLength) {
  to.put_Shape(from.get_Shape());
  to.put_ColSymbol(from.get_ColSymbol());
  to.put_ColIndexLabel(from.get_ColIndexLabel());
  to.put_ColTextLine(from.get_ColTextLine());
  to.put_ThLabel(from.get_ThLabel());
  to.put_ThTextLine(from.get_ThTextLine());
  to.put_LabelTextStyleId(from.get_LabelTextStyleId());
  to.put_TextLineTextStyleId(from.get_TextLineTextStyleId());
  if (withLength) to.put_TextLenToEllipse(from.get_TextLenToEllipse());
  to.put_FillBackground(from.get_FillBackground());
  to.put_ShowText(from.get_ShowText());
}

}  // namespace

CString GetDefaultPOSIName() { return CString(L"Standard"); }

void init_PosiStyle(AcDbDatabase* db) {
  db = orWorking(db);
  if (db == nullptr) return;
  const UndoPause pause(db);
  Scope scope(db);
  AcDbDictionary* dict = openStyleDict(scope, db, AcDb::kForWrite, true);
  if (dict == nullptr) return;
  if (dict->numEntries() == 0) {
    addStyle(*dict, L"Standard", VLTCPositioningStyle::kStandard, true);
    addStyle(*dict, L"VELT18", VLTCPositioningStyle::kVelt18, false);
    addStyle(*dict, L"VELT25", VLTCPositioningStyle::kVelt25, false);
    addStyle(*dict, L"VELT35", VLTCPositioningStyle::kVelt35, false);
    addStyle(*dict, L"VELT50", VLTCPositioningStyle::kVelt50, false);
    addStyle(*dict, L"VELT70", VLTCPositioningStyle::kVelt70, false);
    return;
  }
  if (dict->has(GetDefaultPOSIName().GetString())) return;
  // "Standard" is made again; current only when no other style is.
  bool anyCurrent = false;
  forEachStyle(scope, *dict, AcDb::kForRead, [&](const std::wstring&, AcDbObjectId, VLTCPositioningStyle& style) {
    anyCurrent = style.get_isActual() == 1;
    return !anyCurrent;
  });
  addStyle(*dict, L"Standard", VLTCPositioningStyle::kStandard, !anyCurrent);
}

Acad::ErrorStatus get_actualPosiStyle(AcDbObjectId& id, AcDbDatabase* db) {
  db = orWorking(db);
  if (db == nullptr) return Acad::eNoDatabase;
  init_PosiStyle(db);
  Scope scope(db);
  Acad::ErrorStatus es = Acad::eOk;
  AcDbDictionary* dict = openStyleDict(scope, db, AcDb::kForRead, false, &es);
  if (dict == nullptr) {
    acutPrintf(L"\nUnable to access PositioningStyle dictionary");
    return es != Acad::eOk ? es : Acad::eNotThatKindOfClass;
  }
  forEachStyle(scope, *dict, AcDb::kForRead, [&](const std::wstring&, AcDbObjectId styleId, VLTCPositioningStyle& style) {
    if (style.get_isActual() != 1) return true;
    id = styleId;
    return false;
  });
  return Acad::eOk;
}

bool setPosiStyleActual(const AcDbObjectId& id, AcDbDatabase* db) {
  db = orWorking(db);
  if (db == nullptr) return false;
  Scope scope(db);
  if (scope.open<AcDbDictionary>(db->namedObjectsDictionaryId(), AcDb::kForRead) == nullptr) return false;
  if (AcDbDictionary* dict = openStyleDict(scope, db, AcDb::kForRead, false)) {
    forEachStyle(scope, *dict, AcDb::kForWrite, [&](const std::wstring&, AcDbObjectId styleId, VLTCPositioningStyle& style) {
      style.put_isActual(styleId == id ? 1 : 0);
      return true;
    });
  }
  return true;
}

bool changePosiStyle(const AcDbObjectId& id, const VLTCPositioningStyle& source, AcDbDatabase* db) {
  db = orWorking(db);
  if (db == nullptr) return false;
  Scope scope(db);
  if (auto* style = scope.open<VLTCPositioningStyle>(id, AcDb::kForWrite, false, true)) copySettings(*style, source, true);
  return true;
}

bool createNewPosiStyle(const CString& name, const VLTCPositioningStyle& source, AcDbDatabase* db) {
  db = orWorking(db);
  if (db == nullptr) return false;
  Scope scope(db);
  AcDbDictionary* dict = openStyleDict(scope, db, AcDb::kForWrite, true);
  if (dict == nullptr) return false;
  auto* style = new VLTCPositioningStyle(VLTCPositioningStyle::kStandard);
  copySettings(*style, source, false);
  AcDbObjectId id;
  const Acad::ErrorStatus es = dict->setAt(name.GetString(), style, id);
  VLT_DRAFTING_CHECK(es);
  if (es != Acad::eOk) {
    delete style;
    return false;
  }
  VLT_DRAFTING_CHECK(style->close());
  return true;
}

bool getPosStyleName(const AcDbObjectId& id, CString& name, AcDbDatabase* db) {
  db = orWorking(db);
  if (db == nullptr || id.isNull()) return false;
  Scope scope(db);
  if (scope.open<AcDbDictionary>(db->namedObjectsDictionaryId(), AcDb::kForRead) == nullptr) return false;
  AcDbDictionary* dict = openStyleDict(scope, db, AcDb::kForRead, false);
  if (dict == nullptr) return false;
  bool found = false;
  forEachStyle(scope, *dict, AcDb::kForRead, [&](const std::wstring& key, AcDbObjectId styleId, VLTCPositioningStyle&) {
    if (styleId != id) return true;
    name = key.c_str();
    found = true;
    return false;
  });
  return found;
}

Acad::ErrorStatus vlt_getPosStyleDictId(AcDbDatabase* db, const CString& key, AcDbObjectId& id) {
  if (db == nullptr) return Acad::eNoDatabase;
  Scope scope(db);
  Acad::ErrorStatus es = Acad::eOk;
  auto* named = scope.open<AcDbDictionary>(db->namedObjectsDictionaryId(), AcDb::kForWrite, false, false, &es);
  if (named == nullptr) return es;
  es = named->getAt(key.GetString(), id);
  if (es == Acad::eKeyNotFound) {
    auto* dict = new AcDbDictionary();
    es = named->setAt(vlt::drafting::kPosStyleDict, dict, id);
    VLT_DRAFTING_CHECK(es);
    if (es == Acad::eOk) {
      dict->close();
    } else {
      delete dict;
    }
  }
  return es;
}
