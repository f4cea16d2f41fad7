// DXF of a whole drawing read back: the sections, the header and the
// classes, and what is done once every record is read.
#include "files/dxf_reader.h"

#include <algorithm>
#include <cwchar>

#include "core/quoted.h"
#include "core/textcodec.h"
#include "database/dbinternal.h"
#include "database/standardobjects.h"
#include "db/dbreadfindings.h"
#include "db/dbproxy.h"
#include "db/dbscale.h"
#include "db/dbsymtb.h"
#include "files/drawingfile_internal.h"
#include "files/dxf_common.h"
#include "rx/rxclass.h"

namespace vlt::host {

using namespace std::string_view_literals;

using dxffile::dxfFailure;
using dxffile::handleOf;
using dxffile::kNamedHeaderIds;

DxfReader::DxfReader(AcDbDatabase& db, std::string_view text, unsigned codePage, ReadProgress progress,
                     DxfReadOptions options)
    : db_(db), whole_(text), progress_(std::move(progress)), codePage_(codePage), text_(text),
      items_(filer_.items()), options_(options) {
  text_.setCodePage(codePage);
  text_.setRecover(options_.recover);
}

const DxfSurvey& DxfReader::survey() {
  DxfSurvey& survey = surveyed_.survey();
  if (surveyDone_) return survey;
  surveyDone_ = true;
  db_.impl().beforePlacing = nullptr;
  if (text_.nextRecordStart() < whole_.data() + whole_.size()) countRestSurvey();
  // The quick pass over the rest of ASCII text, else the full one from
  // where the reading stands.
  DxfSurvey quick = survey;
  const std::size_t restStart = static_cast<std::size_t>(text_.nextRecordStart() - whole_.data());
  if (!text_.isBinary() && skimDxf(whole_.substr(restStart), codePage_, quick, surveyed_.place())) {
    survey = std::move(quick);
  } else {
    DxfTextReader rest = text_;
    rest.setTextFilter(surveyDecodes);
    std::vector<DxfItem> items;
    while (rest.nextRecord(items)) surveyed_.add(items);
    if (rest.failed()) {
      survey.failed = true;
      survey.recoverable = rest.recoverable();
      survey.message = rest.message();
    }
  }
  // Handles made up for records without one come after every handle of
  // the file.
  if (survey.highestHandle != 0 && survey.highestHandle + 1 > db_.handseed().value())
    db_.setHandseed(AcDbHandle(survey.highestHandle + 1));
  return survey;
}

std::optional<DrawingFileResult> DxfReader::textFailure() {
  if (text_.failed()) {
    DrawingFileResult failed = dxfFailure(DrawingFileError::kCorrupted, text_.message());
    failed.recoverable = text_.recoverable();
    return rememberDrawingFileResult(std::move(failed));
  }
  const DxfSurvey& s = survey();
  if (!s.failed) return std::nullopt;
  DrawingFileResult failed = dxfFailure(DrawingFileError::kCorrupted, s.message);
  failed.recoverable = s.recoverable;
  return rememberDrawingFileResult(std::move(failed));
}

DrawingFileResult DxfReader::error(const std::wstring& what) {
  if (auto failed = textFailure()) return *failed;
  DrawingFileResult result = dxfFailure(DrawingFileError::kCorrupted, L"the DXF file is damaged: " + what);
  result.recoverable = std::exchange(recoverable_, false);
  return rememberDrawingFileResult(std::move(result));
}

bool DxfReader::recovered(const std::wstring& mend) {
  if (!options_.recover) {
    recoverable_ = true;
    return false;
  }
  note(AcDbObjectId::kNull, mend);
  return true;
}

// Mends of the text that no object took (those of a header, a section, a
// table's end) are the drawing's.
void DxfReader::flushMends() {
  for (std::wstring& mend : pendingMends_) note(AcDbObjectId::kNull, std::move(mend));
  pendingMends_.clear();
}

bool DxfReader::isText(std::size_t i, int code, std::wstring_view value) const {
  return i < items_.size() && items_[i].code == code && items_[i].kind == DxfValue::kText && items_[i].text == value;
}

bool DxfReader::hasGroup(int code) const {
  return std::any_of(items_.begin() + (items_.empty() ? 0 : 1), items_.end(),
                     [&](const DxfItem& item) { return item.code == code; });
}

bool DxfReader::hasSubclass(std::size_t begin, std::size_t end, const std::wstring& name) const {
  for (std::size_t k = begin; k < end && k < items_.size(); ++k)
    if (isText(k, AcDb::kDxfSubclass, name)) return true;
  return false;
}

bool DxfReader::load() {
  flushMends();
  if (!text_.nextRecord(items_)) return false;
  if (!surveyDone_) surveyed_.add(items_);
  if (options_.recover) pendingMends_ = text_.takeMends();
  if (progress_) {
    constexpr std::size_t kProgressStep = std::size_t{1} << 20;
    const auto done = static_cast<std::size_t>(text_.readThrough() - whole_.data());
    if (done - reported_ >= kProgressStep) progress_(reported_ = done);
  }
  pendingNotes_.clear();
  static const std::wstring kNoKind;
  const std::wstring& dxf = !items_.empty() && items_[0].kind == DxfValue::kText ? items_[0].text : kNoKind;
  for (DxfItem& item : items_) {
    if (item.kind != DxfValue::kObjectId) continue;
    if (item.handle != 0) {
      db_.getAcDbObjectId(item.id, true, AcDbHandle(item.handle));
    } else if (!item.text.empty()) {
      // A name where a handle belongs (older writers): the record of that
      // name, else no reference, noted for the audit.
      item.id = recordByName(dxf, item.code, item.text);
      if (item.id.isNull())
        pendingNotes_.push_back(L"group " + std::to_wstring(item.code) + L" names \"" + item.text +
                                L"\", which the drawing does not hold: the reference is dropped");
    }
  }
  filer_.setReadWindow(0, items_.size());
  return true;
}

std::optional<std::wstring> DxfReader::header(std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end;) {
    if (items_[i].code != 9 || items_[i].kind != DxfValue::kText || items_[i].text.size() < 2 || items_[i].text[0] != L'$')
      return L"a header variable name was expected at item " + std::to_wstring(i);
    const std::wstring name = items_[i].text.substr(1);
    ++i;
    if (i >= end || items_[i].code == 9) {
      // The next variable's name where the value belongs.
      const std::wstring what = L"header variable " + quotedName(L"$" + name) + L" has no value";
      if (!recovered(what + L": passed over")) return what;
      continue;
    }
    const DxfItem& v = items_[i];
    ++i;
    while (i < end && items_[i].code != 9) ++i;  // further groups of one variable are passed over
    if (name == L"ACADVER"sv || name == L"DWGCODEPAGE"sv) continue;
    if (name == L"HANDSEED"sv) {
      if (!handleOf(v, handseed_)) return L"the handle seed " + quotedName(v.text) + L" is not a handle";
      continue;
    }
    if (kNamedHeaderIds.count(name) != 0 && v.kind == DxfValue::kText) {
      namedIds_.emplace_back(name, v.text);
      continue;
    }
    const vlt::db::HeaderValue* known = db_.headerVariables().find(name);
    vlt::db::HeaderValue value;
    switch (v.kind) {
      case DxfValue::kInteger:
        if (known != nullptr && std::holds_alternative<bool>(*known)) value = v.integer != 0;
        else if (known != nullptr && std::holds_alternative<Adesk::Int32>(*known)) value = static_cast<Adesk::Int32>(v.integer);
        else if (known != nullptr && std::holds_alternative<double>(*known)) value = static_cast<double>(v.integer);
        else if (v.code >= 90 && v.code < 100) value = static_cast<Adesk::Int32>(v.integer);
        else value = static_cast<Adesk::Int16>(v.integer);
        break;
      case DxfValue::kReal:
        value = v.real[0];
        break;
      case DxfValue::kPoint:
        if (known != nullptr && std::holds_alternative<AcGeVector3d>(*known)) value = AcGeVector3d(v.real[0], v.real[1], v.real[2]);
        else value = AcGePoint3d(v.real[0], v.real[1], v.real[2]);
        break;
      case DxfValue::kText:
        if (v.code == 5) {
          std::uint64_t handle = 0;
          if (!handleOf(v, handle) || isLastHandle(handle))
            return L"header variable " + quotedName(L"$" + name) + L" holds no handle: " + quotedName(v.text);
          AcDbObjectId id;
          db_.getAcDbObjectId(id, true, AcDbHandle(handle));
          value = id;
        } else {
          value = v.text;
        }
        break;
      case DxfValue::kObjectId:
        value = v.id;
        break;
      default:
        continue;
    }
    db_.headerVariables().set(name, value);
  }
  return std::nullopt;
}

std::optional<std::wstring> DxfReader::classRecord() {
  if (!isText(0, 0, L"CLASS"sv)) return L"a CLASS was expected in the CLASSES section";
  std::wstring dxf;
  ClassInfo info;
  for (std::size_t k = 1; k < items_.size(); ++k) {
    const DxfItem& it = items_[k];
    if (it.code == 1) dxf = it.text;
    else if (it.code == 2) info.name = it.text;
    else if (it.code == 3) info.app = it.text;
    else if (it.code == 90) info.flags = static_cast<int>(it.integer);
    else if (it.code == 281) info.entity = it.integer != 0;
  }
  if (dxf.empty() || info.name.empty()) return L"a CLASS lacks its names";
  std::vector<ClassInfo>& named = classes_[dxf];
  plainClasses_.clear();
  auto same = std::find_if(named.begin(), named.end(), [&](const ClassInfo& c) { return c.name == info.name; });
  if (same != named.end()) {
    *same = info;
  } else {
    named.push_back(info);
  }
  classOrder_.emplace_back(dxf, info);
  return std::nullopt;
}

const DxfReader::ClassInfo* DxfReader::classInfoFor(const std::wstring& dxf, std::size_t begin, std::size_t end) const {
  auto c = classes_.find(dxf);
  if (c == classes_.end() || c->second.empty()) return nullptr;
  if (c->second.size() > 1)
    for (const ClassInfo& info : c->second)
      if (hasSubclass(begin, end, info.name)) return &info;
  return &c->second.front();
}

const AcRxClass* DxfReader::classFor(const std::wstring& dxfName) {
  const std::size_t begin = 1, end = items_.size();
  if (dxfName == L"TABLE"sv) {
    for (std::size_t k = begin; k < end; ++k) {
      if (items_[k].code != 2) continue;
      const std::wstring& t = items_[k].text;
      if (t == L"BLOCK_RECORD"sv) return AcDbBlockTable::desc();
      if (t == L"LAYER"sv) return AcDbLayerTable::desc();
      if (t == L"STYLE"sv) return AcDbTextStyleTable::desc();
      if (t == L"LTYPE"sv) return AcDbLinetypeTable::desc();
      if (t == L"VIEW"sv) return AcDbViewTable::desc();
      if (t == L"UCS"sv) return AcDbUCSTable::desc();
      if (t == L"VPORT"sv) return AcDbViewportTable::desc();
      if (t == L"APPID"sv) return AcDbRegAppTable::desc();
      if (t == L"DIMSTYLE"sv) return AcDbDimStyleTable::desc();
      return nullptr;
    }
    return nullptr;
  }
  // The latest names first: the tables' records come before the entities.
  for (auto plain = plainClasses_.rbegin(); plain != plainClasses_.rend(); ++plain)
    if (plain->first == dxfName) return plain->second;
  // The classes of the name: those the CLASSES section names, then the
  // registered ones. Of several, the record's subclass marker tells which.
  if (byDxfName_.empty())
    for (AcRxClass* cls : registeredClasses())
      if (cls->dxfName() != nullptr) byDxfName_[cls->dxfName()].push_back(cls);
  std::vector<const AcRxClass*>& candidates = candidates_;
  candidates.clear();
  auto add = [&](const AcRxClass* cls) {
    if (cls != nullptr && std::find(candidates.begin(), candidates.end(), cls) == candidates.end())
      candidates.push_back(cls);
  };
  if (auto c = classes_.find(dxfName); c != classes_.end())
    for (const ClassInfo& info : c->second) add(findClass(info.name.c_str()));
  if (auto r = byDxfName_.find(dxfName); r != byDxfName_.end())
    for (const AcRxClass* cls : r->second) add(cls);
  if (candidates.size() > 1) {
    // Of the classes whose markers the record holds, the most derived (a
    // rotated dimension holds its parent's marker too).
    const AcRxClass* found = nullptr;
    for (const AcRxClass* cls : candidates)
      if (hasSubclass(begin, end, cls->name()) && (found == nullptr || cls->isDerivedFrom(found))) found = cls;
    if (found != nullptr) return found;
  }
  // A record marked as a class the CLASSES section names for its DXF name
  // but the host does not have, and as none it has, belongs to that absent
  // class: it stays a proxy rather than being read by a class sharing the name.
  if (auto c = classes_.find(dxfName); c != classes_.end()) {
    const bool absentMarked = std::any_of(c->second.begin(), c->second.end(), [&](const ClassInfo& info) {
      return findClass(info.name.c_str()) == nullptr && hasSubclass(begin, end, info.name);
    });
    const bool presentMarked = std::any_of(candidates.begin(), candidates.end(),
                                           [&](const AcRxClass* cls) { return hasSubclass(begin, end, cls->name()); });
    if (absentMarked && !presentMarked) return nullptr;
  }
  if (dxfName == L"DIMENSION"sv) {
    // Without markers (R12) the type in group 70 tells the kind.
    int type = 0;
    for (std::size_t k = begin; k < end; ++k)
      if (items_[k].code == 70 && items_[k].kind == DxfValue::kInteger) type = static_cast<int>(items_[k].integer) & 15;
    static const wchar_t* const kKinds[] = {L"AcDbRotatedDimension",       L"AcDbAlignedDimension",
                                            L"AcDb2LineAngularDimension",  L"AcDbDiametricDimension",
                                            L"AcDbRadialDimension",        L"AcDb3PointAngularDimension",
                                            L"AcDbOrdinateDimension"};
    if (type < 7) return findClass(kKinds[type]);
  }
  if (dxfName == L"POLYLINE"sv || dxfName == L"VERTEX"sv) {
    // The host's own classes of these names tell themselves apart by their
    // flags where the marker is missing.
    int flags = 0;
    for (std::size_t k = begin; k < end; ++k)
      if (items_[k].code == 70 && items_[k].kind == DxfValue::kInteger) flags = static_cast<int>(items_[k].integer);
    const wchar_t* name = dxfName == L"POLYLINE"sv
                              ? ((flags & 16) ? L"AcDbPolygonMesh" : (flags & 8) ? L"AcDb3dPolyline" : L"AcDb2dPolyline")
                              : ((flags & 64) ? L"AcDbPolygonMeshVertex"
                                 : (flags & 32) ? L"AcDb3dPolylineVertex" : L"AcDb2dVertex");
    return findClass(name);
  }
  const AcRxClass* cls = candidates.empty() ? nullptr : candidates.front();
  if (candidates.size() <= 1 && classes_.count(dxfName) == 0 && dxfName != L"DIMENSION"sv && plainClasses_.size() < 64)
    plainClasses_.emplace_back(dxfName, cls);
  return cls;
}

// A proxy in its proxy form (ACAD_PROXY_OBJECT, ACAD_PROXY_ENTITY) names its
// original class by its number in the CLASSES section (91 after 90): the
// proxy takes that class's names, application and flags.
void DxfReader::originalClass(AcDbObject* obj, std::size_t begin, std::size_t end) const {
  auto* object = AcDbProxyObject::cast(obj);
  auto* entity = AcDbProxyEntity::cast(obj);
  if (object == nullptr && entity == nullptr) return;
  vlt::db::ProxyData data = object != nullptr ? object->proxyData() : entity->proxyData();
  if (!data.className.empty()) return;
  for (std::size_t k = begin; k + 2 < end; ++k) {
    if (!isText(k, AcDb::kDxfSubclass, L"AcDbProxyObject"sv) && !isText(k, AcDb::kDxfSubclass, L"AcDbProxyEntity"sv)) continue;
    const DxfItem& number = items_[k + 2];
    if (items_[k + 1].code != 90 || number.code != 91 || number.kind != DxfValue::kInteger) return;
    if (number.integer < 500 || number.integer - 500 >= static_cast<std::int64_t>(classOrder_.size())) return;
    const auto& [dxf, info] = classOrder_[static_cast<std::size_t>(number.integer - 500)];
    data.className = info.name;
    data.dxfName = dxf;
    data.appName = info.app;
    data.proxyFlags = info.flags;
    if (object != nullptr) object->setProxyData(std::move(data));
    else entity->setProxyData(std::move(data));
    return;
  }
}

DrawingFileResult DxfReader::run() {
  // Reading is no step to undo.
  struct NoUndo {
    AcDbDatabase& db;
    bool was;
    explicit NoUndo(AcDbDatabase& d) : db(d), was(!d.undoRecording()) { d.disableUndoRecording(true); }
    ~NoUndo() { db.disableUndoRecording(was); }
  } noUndo(db_);
  filer_.setDatabase(&db_);
  // An object made while the file is read (a table or record it lacks, what
  // a module's reader adds) takes a handle past every handle of the file:
  // the first one has the rest of the file surveyed.
  struct SurveyBeforePlacing {
    vlt::db::DatabaseImpl& db;
    SurveyBeforePlacing(vlt::db::DatabaseImpl& d, DxfReader& reader) : db(d) {
      db.beforePlacing = [&reader] { reader.survey(); };
    }
    ~SurveyBeforePlacing() { db.beforePlacing = nullptr; }
    SurveyBeforePlacing(const SurveyBeforePlacing&) = delete;
    SurveyBeforePlacing& operator=(const SurveyBeforePlacing&) = delete;
  } surveyBeforePlacing(db_.impl(), *this);
  bool sawEof = false, sawEntities = false;
  std::size_t records = 0;
  while (load()) {
    ++records;
    if (isText(0, 0, L"EOF"sv)) {
      sawEof = true;
      break;
    }
    if (isText(0, 0, L"ENDSEC"sv) &&
        recovered(L"record " + std::to_wstring(records) + L": a section is closed twice (ENDSEC repeated): passed over"))
      continue;
    if (!isText(0, 0, L"SECTION"sv) || items_.size() < 2 || items_[1].code != 2)
      return error(L"a SECTION was expected at record " + std::to_wstring(records) +
                   (isText(0, 0, L"ENDSEC"sv) ? L" (a section closed twice)" : L""));
    const std::wstring name = items_[1].text;
    section_ = name == L"HEADER"sv     ? Section::kHeader
               : name == L"CLASSES"sv  ? Section::kClasses
               : name == L"TABLES"sv   ? Section::kTables
               : name == L"BLOCKS"sv   ? Section::kBlocks
               : name == L"ENTITIES"sv ? Section::kEntities
               : name == L"OBJECTS"sv  ? Section::kObjects
                                     : Section::kOther;
    sawEntities = sawEntities || section_ == Section::kEntities;
    std::optional<std::wstring> e;
    if (section_ == Section::kHeader) e = header(2, items_.size());
    if (e) return error(*e);
    bool ended = false;
    while (load()) {
      ++records;
      if (isText(0, 0, L"ENDSEC"sv)) {
        ended = true;
        break;
      }
      if (items_.empty() || items_[0].code != 0 || items_[0].kind != DxfValue::kText) return error(L"an object was expected");
      switch (section_) {
        case Section::kClasses: e = classRecord(); break;
        case Section::kTables: e = tableRecord(); break;
        case Section::kBlocks:
        case Section::kEntities: e = entityRecord(); break;
        case Section::kObjects: e = object(classFor(items_[0].text), items_[0].text, {}); break;
        default: break;
      }
      if (e) return error(*e);
    }
    if (text_.failed()) break;
    if (!ended) return error(L"section " + quotedName(name) + L" has no end");
    if (section_ == Section::kTables) joinTable();
    if (section_ == Section::kClasses) {
      std::vector<std::wstring> apps;
      apps.reserve(classOrder_.size());
      for (const auto& [dxf, info] : classOrder_) apps.push_back(info.app);
      announceClassApplications(apps);
      byDxfName_.clear();  // classes the applications' modules registered
      chains_.clear();
    }
    section_ = Section::kNone;
  }
  flushMends();
  // The text after the end of file is looked at as a survey first did.
  if (auto failed = textFailure()) return *failed;
  if (!sawEof) return error(L"the end of file (0 EOF) is missing");
  if (!sawEntities) return error(L"the ENTITIES section is missing");
  finish();
  if (db_.resolveStandardObjects() != Acad::eOk || db_.modelSpaceId().isNull())
    return error(L"the block table, its model space or the named-object dictionary is missing");
  DrawingFileResult result;
  result.warnings = std::move(warnings_);
  return rememberDrawingFileResult(std::move(result));
}

// Once every record is read: the records and entities join their tables
// and blocks, the tables and standard objects the file left out are made,
// the header's named records are looked up.
void DxfReader::finish() {
  for (const auto& [ownerId, ids] : owned_) joinOwned(ownerId, ids);
  owned_.clear();
  tablesNeeded();
  if (handseed_ != 0) db_.setHandseed(AcDbHandle(handseed_));
  db_.resolveStandardObjects();
  ownersFromLists();
  for (const auto& [variable, recordName] : namedIds_) {
    AcDbObjectId tableId = variable == L"CLAYER"sv ? db_.layerTableId()
                           : variable == L"CELTYPE"sv ? db_.linetypeTableId()
                           : variable == L"TEXTSTYLE"sv ? db_.textStyleTableId()
                           : variable == L"DIMSTYLE"sv ? db_.dimStyleTableId()
                                                     : AcDbObjectId::kNull;
    AcDbSymbolTable* table = nullptr;
    if (tableId.isNull() || acdbOpenObject(table, tableId, AcDb::kForRead) != Acad::eOk) continue;
    AcDbObjectId record;
    if (table->getAt(recordName.c_str(), record) == Acad::eOk) db_.headerVariables().set(variable, record);
    table->close();
  }
  vlt::db::addMissingObjects(db_);
}

// An object of the OBJECTS section whose 330 names nothing (dxflib writes
// none) belongs to the object that lists it as its own (350, 360: a
// dictionary its entries), as an entity belongs where it stands.
void DxfReader::ownersFromLists() {
  const AcDbObjectId root = db_.namedObjectsDictionaryId();
  for (const auto& [id, owner] : listedBy_) {
    if (id == root) continue;
    AcDbObject* entry = nullptr;
    if (acdbOpenAcDbObject(entry, id, AcDb::kForWrite, false) != Acad::eOk) continue;
    if (entry->ownerId().isNull() || !entry->ownerId().isValid()) entry->setOwnerId(owner);
    entry->close();
  }
  listedBy_.clear();
}

void DxfReader::note(AcDbObjectId object, std::wstring text) {
  warnings_.push_back(text);
  vlt::db::addReadFinding(db_, object, std::move(text));
}

DrawingFileResult readDxf(AcDbDatabase& db, std::string_view text) { return readDxf(db, text, ReadProgress()); }

DrawingFileResult readDxf(AcDbDatabase& db, std::string_view text, const DxfReadOptions& options) {
  return readDxf(db, text, ReadProgress(), options);
}

DrawingFileResult readDxf(AcDbDatabase& db, std::string_view text, const ReadProgress& progress,
                          const DxfReadOptions& options) {
  if (db.approxNumObjects() != 0)
    return dxfFailure(DrawingFileError::kNotEmpty, L"a DXF file is read only into a database made without the default drawing");
  if (text.empty()) return dxfFailure(DrawingFileError::kCorrupted, L"the DXF file is empty");
  // One pass: malformed text is refused where the reading meets it, with
  // the records before it read into the drawing (as a binary drawing's are).
  return DxfReader(db, text, dxfCodePage(text), progress, options).run();
}

}  // namespace vlt::host
