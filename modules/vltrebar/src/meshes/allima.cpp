// The list-mesh catalogue: its entries, the used standard meshes, and its
// record with the pruning of entries no position of the drawing uses.
#include "vltrebar/allima.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barmark.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/resources.h"
#include "vltrebar/shapes.h"
#include "vltrebar/stlitab.h"

#include <functional>
#include <optional>
#include <vector>
#include <stdexcept>

// One list mesh.

Acad::ErrorStatus VLT_CLimaData::dwgOutFields(AcDbDwgFiler* filer) const {
  // The order of the groups is the record: six reals, three integers, eight reals, two integers,
  // name, standard flag, text, end marker. No item carries a tag in binary, so dwgInFields has to
  // repeat exactly this sequence.
  for (double v : {m_LaengsLaenge, m_LaengsAbstand, m_LaengsDurchmesser, m_LaengsAbstandAnfang, m_LaengsAbstandEnde,
                   m_LaengsRandDurchmesser})
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, v);
  for (Adesk::Int32 v : {m_LaengsAnzahlAnfang, m_LaengsAnzahlEnde, m_LaengsFlags})
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, v);
  for (double v : {m_AbstandKurzerStabAnfang, m_AbstandKurzerStabEnde, m_QuerLaenge, m_QuerAbstand, m_QuerDurchmesser,
                   m_QuerAbstandAnfang, m_QuerAbstandEnde, m_QuerRandDurchmesser})
    vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, v);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_QuerAnzahlAnfang);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_QuerAnzahlEnde);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::String, m_Name);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Bool, m_IsStdMesh);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::String, m_Text);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CLimaData::dwgInFields(AcDbDwgFiler* filer) {
  // Mirrors dwgOutFields item by item, with pointers so that the loops fill the members in place.
  for (double* v : {&m_LaengsLaenge, &m_LaengsAbstand, &m_LaengsDurchmesser, &m_LaengsAbstandAnfang,
                    &m_LaengsAbstandEnde, &m_LaengsRandDurchmesser})
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, *v);
  for (Adesk::Int32* v : {&m_LaengsAnzahlAnfang, &m_LaengsAnzahlEnde, &m_LaengsFlags})
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, *v);
  for (double* v : {&m_AbstandKurzerStabAnfang, &m_AbstandKurzerStabEnde, &m_QuerLaenge, &m_QuerAbstand,
                    &m_QuerDurchmesser, &m_QuerAbstandAnfang, &m_QuerAbstandEnde, &m_QuerRandDurchmesser})
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, *v);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_QuerAnzahlAnfang);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_QuerAnzahlEnde);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::String, m_Name);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Bool, m_IsStdMesh);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::String, m_Text);
  Adesk::Int32 marker = 0;
  // Reading the marker moves the filer past it, so the next mesh of the catalogue starts at its
  // first item.
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, marker);
  // The results of the single reads are not looked at; the filer's status reports a failure for
  // all of them, and readCatalogue stores the mesh only if it is eOk.
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CLimaData::dxfOutFields(AcDbDxfFiler* filer) const {
  // Same sequence as the binary record. The codes 40, 90 and 1 are shared by many values, so the
  // order carries the meaning here too.
  for (double v : {m_LaengsLaenge, m_LaengsAbstand, m_LaengsDurchmesser, m_LaengsAbstandAnfang, m_LaengsAbstandEnde,
                   m_LaengsRandDurchmesser}) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, v));
  }
  for (Adesk::Int32 v : {m_LaengsAnzahlAnfang, m_LaengsAnzahlEnde, m_LaengsFlags}) {
    VLT_ASSERT_STATUS(filer->writeInt32(90, v));
  }
  for (double v : {m_AbstandKurzerStabAnfang, m_AbstandKurzerStabEnde, m_QuerLaenge, m_QuerAbstand, m_QuerDurchmesser,
                   m_QuerAbstandAnfang, m_QuerAbstandEnde, m_QuerRandDurchmesser}) {
    VLT_ASSERT_STATUS(filer->writeDouble(40, v));
  }
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_QuerAnzahlAnfang));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_QuerAnzahlEnde));
  VLT_ASSERT_STATUS(filer->writeString(1, m_Name.GetString()));
  VLT_ASSERT_STATUS(filer->writeInt16(290, m_IsStdMesh ? 1 : 0));
  VLT_ASSERT_STATUS(filer->writeString(1, m_Text.GetString()));
  VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CLimaData::dxfInFields(AcDbDxfFiler* filer) {
  // Takes the items by position, each with its expected code: 40 for reals, 90 for integers, 1 for
  // texts and 290 for the flag.
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  for (double* v : {&m_LaengsLaenge, &m_LaengsAbstand, &m_LaengsDurchmesser, &m_LaengsAbstandAnfang,
                    &m_LaengsAbstandEnde, &m_LaengsRandDurchmesser})
    in.at(40).real(*v);
  for (Adesk::Int32* v : {&m_LaengsAnzahlAnfang, &m_LaengsAnzahlEnde, &m_LaengsFlags}) in.at(90).int32(*v);
  for (double* v : {&m_AbstandKurzerStabAnfang, &m_AbstandKurzerStabEnde, &m_QuerLaenge, &m_QuerAbstand,
                    &m_QuerDurchmesser, &m_QuerAbstandAnfang, &m_QuerAbstandEnde, &m_QuerRandDurchmesser})
    in.at(40).real(*v);
  in.at(90).int32(m_QuerAnzahlAnfang);
  in.at(90).int32(m_QuerAnzahlEnde);
  in.at(1).text(m_Name);
  Adesk::Int16 standard = 0;
  // Goes through a 16-bit value because the flag is filed as 0 or 1; if the read fails, the member
  // keeps what it had.
  if (in.at(290).int16(standard)) m_IsStdMesh = standard != 0;
  in.at(1).text(m_Text);
  Adesk::Int32 marker = 0;
  in.at(90).int32(marker);
  return in.status();
}

// The catalogue.

VLT_CAllLima::VLT_CAllLima(const VLT_CAllLima& other) { *this = other; }

VLT_CAllLima& VLT_CAllLima::operator=(const VLT_CAllLima& other) {
  // Needed: without it, clearing m_Zeimas below would destroy the very meshes that are about to be
  // copied.
  if (this == &other) return *this;
  m_Limas = other.m_Limas;
  m_Zeimas.clear();
  // The map owns its meshes through unique pointers, so each is copied into a new object and the
  // two catalogues share none.
  for (const auto& [name, mesh] : other.m_Zeimas) m_Zeimas[name] = std::make_unique<VLT_CDrawingMesh>(*mesh);
  m_UsedStdMeshes = other.m_UsedStdMeshes;
  // The project data stays with the catalogue the application made it for.
  return *this;
}

// The project data was made by the application's extension and goes back to it; without an
// extension nothing is released here.
VLT_CAllLima::~VLT_CAllLima() {
  if (m_pProjectData != nullptr)
    if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt()) app->releaseLimaProjectData(&m_pProjectData);
}

// Created on first request, hence the const_cast in a const getter. The extension gets the
// catalogue itself and the result is read from the member, so this returns null when no extension
// is registered.
VLT_CProjectData* VLT_CAllLima::getProjectData() const {
  if (m_pProjectData == nullptr)
    if (VLT_CMeshField2ARX* app = VLT_CAcMeshField::getProtExt())
      app->createLimaProjectData(const_cast<VLT_CAllLima*>(this));
  return m_pProjectData;
}

// Appends in the map's order and does not empty the array first, so a caller can collect several
// lists in it.
void VLT_CAllLima::getLimaNames(CStringArray& names) const {
  for (const auto& entry : m_Limas) names.Add(entry.first);
}

void VLT_CAllLima::getZeimaNames(CStringArray& names) const {
  for (const auto& entry : m_Zeimas) names.Add(entry.first);
}

// Copies the entry and returns 1; for an unknown name returns 0 and leaves data as it was.
int VLT_CAllLima::getLimaData(const CString& name, VLT_CLimaData& data) const {
  const auto it = m_Limas.find(name);
  if (it == m_Limas.end()) return 0;
  data = it->second;
  return 1;
}

// The caller gets a copy assigned into its own mesh, not access to the stored one; an unknown name
// returns 0 and changes nothing.
int VLT_CAllLima::getZeimaData(const CString& name, VLT_CDrawingMesh& mesh) const {
  const auto it = m_Zeimas.find(name);
  if (it == m_Zeimas.end()) return 0;
  mesh = *it->second;
  return 1;
}

void VLT_CAllLima::setZeima(const VLT_CDrawingMesh& mesh) {
  auto copy = std::make_unique<VLT_CDrawingMesh>(mesh);
  // The catalogue's copy must not point to the field the mesh came from, as it can outlive that
  // field.
  copy->setMeshField(nullptr);
  // The mesh's own name is the key, so setting a second mesh of that name replaces the first.
  m_Zeimas[mesh.getName()] = std::move(copy);
}

void VLT_CAllLima::addUsedStdMesh(const CString& name) {
  // A name ending in -B or -BT is a stirrup mesh and is reduced to its bare type first; others are
  // kept as given. The set swallows repeats, so a mesh counts once however often it is used.
  m_UsedStdMeshes.insert(vlt_bmbuma(name) != 0 ? makeNakedSMType(name) : name);
}

namespace {

// The mesh types of the mesh fields and stirrup bar marks of a drawing, in
// every block; nothing when the drawing cannot be walked.
std::optional<std::set<CString>> usedTypes(AcDbDatabase* db) {
  // No value and an empty set mean opposite things to the caller: without a value nothing is
  // pruned, with an empty set everything is.
  if (db == nullptr) return std::nullopt;
  std::set<CString> used;
  try {
    VLT_DOZTransactionManager manager(db);
    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return std::nullopt;
    AcDbSymbolTableIterator* blocks = nullptr;
    const Acad::ErrorStatus es = table->newIterator(blocks);
    // Closed before the iterator's status is tested, so the table is closed on the failing path as
    // well.
    table->close();
    if (es != Acad::eOk || blocks == nullptr) return std::nullopt;
    bool complete = true;
    for (; !blocks->done() && complete; blocks->step()) {
      AcDbObjectId blockId;
      AcDbObject* object = nullptr;
      if (blocks->getRecordId(blockId) != Acad::eOk || manager.getObject(object, blockId, AcDb::kForRead) != Acad::eOk) {
        // A block that cannot be opened may hold the only use of a mesh, so the whole result is
        // given up rather than returned incomplete.
        complete = false;
        break;
      }
      auto* block = AcDbBlockTableRecord::cast(object);
      AcDbBlockTableRecordIterator* it = nullptr;
      if (block == nullptr || block->newIterator(it) != Acad::eOk || it == nullptr) {
        complete = false;
        break;
      }
      // Iterates over every entity of the block; only mesh fields and stirrup marks add names, the
      // rest pass by.
      for (; !it->done(); it->step()) {
        AcDbObjectId id;
        AcDbObject* entity = nullptr;
        if (it->getEntityId(id) != Acad::eOk || manager.getObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (const auto* field = VLT_CAcMeshField::cast(entity)) {
          // The field's own mesh type counts even when no placed mesh has it; the loops below add
          // the type of each placed mesh, row by row.
          used.insert(field->getMesh()->getType());
          for (int r = 0; r < field->rowCount(); ++r)
            for (const VLT_CMeshPlaced* placed : (*field)[r].getMeshPlacedArray()) used.insert(placed->getMeshType());
        } else if (const auto* mark = VLT_CBarMark::cast(entity); mark != nullptr && mark->isAStirrup()) {
          // The stirrup-mesh type (the bar mark's getMeshType gives its material).
          used.insert(mark->getSMType());
        }
      }
      delete it;
    }
    delete blocks;
    // Tested only after both iterators are deleted, because the breaks above lead here.
    if (!complete) return std::nullopt;
  } catch (const std::runtime_error&) {
    // An exception from the transaction manager is treated like an unreadable block: use unknown,
    // nothing pruned.
    return std::nullopt;
  }
  return used;
}

}  // namespace

// Collects what a record is to contain, for both writers. The maps hold pointers into this
// catalogue, so they are valid only while it is unchanged. The members themselves are not pruned:
// the session keeps all its entries, only the saved file goes without the unused ones.
void VLT_CAllLima::written(AcDbDatabase* db, AcDb::FilerType type, std::map<CString, const VLT_CLimaData*>& limas,
                           std::map<CString, const VLT_CDrawingMesh*>& zeimas) const {
  for (const auto& [name, data] : m_Limas) limas[name] = &data;
  for (const auto& [name, mesh] : m_Zeimas) zeimas[name] = mesh.get();
  // Filers other than the file one, such as undo, get the full catalogue, as they have to restore
  // the state exactly. Without list meshes the drawing is not walked either, and the zeimas stay
  // complete.
  if (type != AcDb::kFileFiler || limas.empty()) return;
  // Opens the entities of every block in the drawing, so this is the expensive part of a save.
  const std::optional<std::set<CString>> used = usedTypes(db);
  if (!used) return;
  // With the entries A, B and C and the used types A and C, B is left out.
  std::erase_if(limas, [&](const auto& entry) { return used->count(entry.first) == 0; });
  std::erase_if(zeimas, [&](const auto& entry) { return used->count(entry.first) == 0; });
}

namespace {

// The steel-list records of the used names the steel list knows.
std::vector<const VLT_MeshInfo*> knownStdMeshes(const std::set<CString>& names) {
  // Names the steel list does not know are dropped, so the result can be shorter than the set;
  // without a steel list it is empty.
  std::vector<const VLT_MeshInfo*> known;
  const VLT_CStliTab* table = VLT_CStliTab::instance();
  if (table == nullptr) return known;
  for (const CString& name : names)
    if (const int i = table->findMesh(name); i >= 0)
      if (const VLT_MeshInfo* info = table->getMeshInfo(i)) known.push_back(info);
  return known;
}

}  // namespace

// Files three lists, each as a count followed by its entries, then the end marker. readCatalogue
// relies on this order.
Acad::ErrorStatus VLT_CAllLima::dwgOutFields(AcDbDwgFiler* filer) const {
  std::map<CString, const VLT_CLimaData*> limas;
  std::map<CString, const VLT_CDrawingMesh*> zeimas;
  // Has to run before the first count is written, since the count must match the pruned map and
  // not m_Limas.
  written(filer->database(), filer->filerType(), limas, zeimas);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, static_cast<Adesk::Int32>(limas.size()));
  for (const auto& entry : limas) VLT_ASSERT_STATUS(entry.second->dwgOutFields(filer));
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, static_cast<Adesk::Int32>(zeimas.size()));
  for (const auto& entry : zeimas) VLT_ASSERT_STATUS(entry.second->dwgOutFields(filer));
  const auto known = knownStdMeshes(m_UsedStdMeshes);
  // The count is that of the records found, not of m_UsedStdMeshes. With five names of which four
  // are known, 4 is written and four records follow.
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, static_cast<Adesk::Int32>(known.size()));
  for (const VLT_MeshInfo* info : known) VLT_ASSERT_STATUS(info->dwgOutFields(filer));
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, VLT_CLimaData::kEndMarker);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAllLima::dxfOutFields(AcDbDxfFiler* filer) const {
  std::map<CString, const VLT_CLimaData*> limas;
  std::map<CString, const VLT_CDrawingMesh*> zeimas;
  // Applies the same pruning as for the binary record, so both formats hold the same entries.
  written(filer->database(), filer->filerType(), limas, zeimas);
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(limas.size())));
  for (const auto& entry : limas) VLT_ASSERT_STATUS(entry.second->dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(zeimas.size())));
  for (const auto& entry : zeimas) VLT_ASSERT_STATUS(entry.second->dxfOutFields(filer));
  const auto known = knownStdMeshes(m_UsedStdMeshes);
  VLT_ASSERT_STATUS(filer->writeInt32(90, static_cast<Adesk::Int32>(known.size())));
  for (const VLT_MeshInfo* info : known) VLT_ASSERT_STATUS(info->dxfOutFields(filer));
  VLT_ASSERT_STATUS(filer->writeInt32(90, VLT_CLimaData::kEndMarker));
  return filer->filerStatus();
}

namespace {

// A count read as a DWG item; a negative one fails the record.
bool countOf(AcDbDwgFiler* filer, Adesk::Int32& count) {
  if (!vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, count)) return false;
  if (count >= 0) return true;
  // The status stops more than this list: the checks in readCatalogue then skip the remaining ones
  // too. A count of 0 is valid and reads no entries.
  filer->setFilerStatus(Acad::eInvalidInput);
  return false;
}

// The DXF counterpart, reading group 90; a negative count sets eInvalidDxfCode instead of
// eInvalidInput.
bool countOf(AcDbDxfFiler* filer, Adesk::Int32& count) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  if (!in.at(90).int32(count)) return false;
  if (count >= 0) return true;
  filer->setFilerStatus(Acad::eInvalidDxfCode);
  return false;
}

// The reading sequence shared by both formats; the callers pass in how one entry of each kind is
// read. Each step depends on the filer's status, so after the first failure nothing more is read
// or stored.
template <class Filer, class ReadLima, class ReadZeima, class ReadInfo>
Acad::ErrorStatus readCatalogue(Filer* filer, std::map<CString, VLT_CLimaData>& limas,
                                std::map<CString, std::unique_ptr<VLT_CDrawingMesh>>& zeimas, ReadLima&& readLima,
                                ReadZeima&& readZeima, const std::function<void()>& beforeInfos, ReadInfo&& readInfo) {
  // Undo must still read the mesh infos to get past them, but does not add them to the steel list,
  // which lies outside this catalogue.
  const bool undo = filer->filerType() == AcDb::kUndoFiler;
  // The old entries go before anything is read, so a failed read leaves the entries read so far
  // and not the former catalogue. If the second of three fails, only the first is there.
  limas.clear();
  zeimas.clear();
  const auto ok = [&] { return filer->filerStatus() == Acad::eOk; };
  Adesk::Int32 count = 0;
  if (countOf(filer, count))
    for (Adesk::Int32 i = 0; i < count && ok(); ++i) {
      VLT_CLimaData data;
      VLT_ASSERT_STATUS(readLima(data));
      // Keyed by the name just read; a repeated name replaces the earlier entry. The status is
      // tested first so that a half-read mesh never gets in.
      if (ok()) limas[data.m_Name] = data;
    }
  if (ok() && countOf(filer, count))
    for (Adesk::Int32 i = 0; i < count && ok(); ++i) {
      // Made without a mesh field, in line with setZeima, which clears the field of its copies.
      auto mesh = std::make_unique<VLT_CDrawingMesh>(nullptr);
      VLT_ASSERT_STATUS(readZeima(*mesh));
      if (ok()) zeimas[mesh->getName()] = std::move(mesh);
    }
  // Placed between the lists on purpose: the caller's step has to take effect before the first
  // info reaches the steel list.
  if (ok()) beforeInfos();
  if (ok() && countOf(filer, count))
    for (Adesk::Int32 i = 0; i < count && ok(); ++i) {
      VLT_MeshInfo info;
      VLT_ASSERT_STATUS(readInfo(info));
      if (ok() && !undo)
        if (VLT_CStliTab* table = VLT_CStliTab::instance()) table->addMeshInfo(info);
    }
  return filer->filerStatus();
}

}  // namespace

Acad::ErrorStatus VLT_CAllLima::dwgInFields(AcDbDwgFiler* filer, Adesk::Int32 version, AcDbDatabase* db) {
  // The returned status is not needed, because the filer keeps it and is asked below.
  readCatalogue(
      filer, m_Limas, m_Zeimas, [&](VLT_CLimaData& data) { return data.dwgInFields(filer); },
      [&](VLT_CDrawingMesh& mesh) { return mesh.dwgInFields(filer, version); },
      [&] {
        // The steel list's load mark is reset only when the working drawing itself is read.
        // Reading another drawing in the background or undoing a step leaves it alone.
        if (db == acdbHostApplicationServices()->workingDatabase() && filer->filerType() != AcDb::kUndoFiler)
          if (VLT_CStliTab* table = VLT_CStliTab::instance()) table->setLoadMark(0.0);
      },
      [&](VLT_MeshInfo& info) { return info.dwgInFields(filer, version); });
  // After a failure the filer's position is no longer known, so the marker is read only behind a
  // complete catalogue.
  if (filer->filerStatus() == Acad::eOk) {
    Adesk::Int32 marker = 0;
    vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, marker);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CAllLima::dxfInFields(AcDbDxfFiler* filer, Adesk::Int32 version) {
  // The step before the infos is empty here: a DXF read does not touch the load mark.
  readCatalogue(
      filer, m_Limas, m_Zeimas, [&](VLT_CLimaData& data) { return data.dxfInFields(filer); },
      [&](VLT_CDrawingMesh& mesh) { return mesh.dxfInFields(filer, version); }, [] {},
      [&](VLT_MeshInfo& info) { return info.dxfInFields(filer, version); });
  if (filer->filerStatus() == Acad::eOk) {
    vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
    Adesk::Int32 marker = 0;
    in.at(90).int32(marker);
  }
  return filer->filerStatus();
}

// Fills a list-mesh entry from the steel list's mesh of that name and returns 1. An unknown name
// or a missing steel list returns 0 before anything is written to data.
int vlt_limaDataFromStdMesh(VLT_CLimaData& data, const CString& name) {
  const VLT_CStliTab* table = VLT_CStliTab::instance();
  // -1 stands for both a missing table and an unknown mesh, which lets the next line handle the
  // two alike.
  const int i = table != nullptr ? table->findMesh(name) : -1;
  const VLT_MeshInfo* info = i >= 0 ? table->getMeshInfo(i) : nullptr;
  if (info == nullptr) return 0;
  const bool standard = info->m_KindOfMesh == VLT_MeshInfo::kStandardMesh;
  data.m_LaengsLaenge = table->getMeshLength(i);
  // For spacing, diameter and overhang the first argument picks the direction: 0 for the
  // lengthwise bars here, 1 for the cross bars below.
  data.m_LaengsAbstand = table->getMeshBarSpacing(0, i);
  data.m_LaengsDurchmesser = table->getMeshBarDiameter(0, i);
  data.m_LaengsAbstandAnfang = table->getMeshOverhang(0, i);
  // A standard mesh gets a fixed overhang of 0.025 at the end, other kinds repeat the one at the
  // start. With 0.1 at the start the end is 0.025 or 0.1.
  data.m_LaengsAbstandEnde = standard ? 0.025 : data.m_LaengsAbstandAnfang;
  data.m_LaengsRandDurchmesser = table->getMeshEdgeBarDiameter(i);
  // Here the first argument picks the side instead: 0 is the start, 1 the end.
  data.m_LaengsAnzahlAnfang = table->getMeshEdgeBars(0, i);
  data.m_LaengsAnzahlEnde = table->getMeshEdgeBars(1, i);
  data.m_LaengsFlags = 0;
  data.m_AbstandKurzerStabAnfang = table->getMeshExtraValue(0, i);
  data.m_AbstandKurzerStabEnde = table->getMeshExtraValue(1, i);
  data.m_QuerLaenge = table->getMeshWidth(i);
  data.m_QuerAbstand = table->getMeshBarSpacing(1, i);
  data.m_QuerDurchmesser = table->getMeshBarDiameter(1, i);
  data.m_QuerAbstandAnfang = table->getMeshOverhang(1, i);
  data.m_QuerAbstandEnde = standard ? 0.025 : data.m_QuerAbstandAnfang;
  // The cross direction is given no edge bars, so their diameter and both counts are set to zero;
  // this also overwrites old values when data is reused.
  data.m_QuerRandDurchmesser = 0.0;
  data.m_QuerAnzahlAnfang = 0;
  data.m_QuerAnzahlEnde = 0;
  // The name searched for, which serves as the key once the entry is put into a catalogue. m_Text
  // is not set and keeps the caller's value.
  data.m_Name = name;
  data.m_IsStdMesh = true;
  return 1;
}
