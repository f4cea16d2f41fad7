#include "vltgeometry/drawhelpers.h"

#include "db/dbapserv.h"
#include "db/dbchanges.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "mfc/cstring.h"
#include "vlt_assert/report.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"

#include <array>
#include <cwchar>

namespace vlt {
namespace {

// Colour index, layer, linetype, fill type, thickness, true colour, line
// weight, linetype scale, in that order (the true colour last of the two
// colours, so that it counts).
void copyTraits(const AcGiSubEntityTraits& from, AcGiSubEntityTraits& to) {
  to.setColor(from.color());
  to.setLayer(from.layerId());
  to.setLineType(from.lineTypeId());
  to.setFillType(from.fillType());
  to.setThickness(from.thickness());
  to.setTrueColor(from.trueColor());
  to.setLineWeight(from.lineWeight());
  to.setLineTypeScale(from.lineTypeScale());
}

}  // namespace

SaveEntityTraits::SaveEntityTraits(AcGiSubEntityTraits& traits) : m_traits(traits) { copyTraits(m_traits, m_saved); }

SaveEntityTraits::~SaveEntityTraits() { copyTraits(m_saved, m_traits); }

PushModelTransform::PushModelTransform(AcGiGeometry& geometry, const AcGeMatrix3d& matrix) : m_geometry(geometry) {
  m_geometry.pushModelTransform(matrix);
}

PushModelTransform::~PushModelTransform() { m_geometry.popModelTransform(); }

AcDbObjectId getMaterialId(const wchar_t* name, AcDbDatabase* db) {
  VLT_ASSERT(name);
  VLT_ASSERT(db);
  if (name == nullptr || db == nullptr) return AcDbObjectId();
  VLT_DOZTransactionManager tm(db, false);
  AcDbDictionary* nod = nullptr;
  if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk || nod == nullptr) return AcDbObjectId();
  AcDbObjectId found;
  AcDbObjectId materialsId;
  if (nod->getAt(L"ACAD_MATERIAL", materialsId) == Acad::eOk) {
    AcDbObject* object = nullptr;
    if (tm.getObject(object, materialsId, AcDb::kForWrite, false) == Acad::eOk && object != nullptr &&
        !object->isAProxy()) {
      if (const AcDbDictionary* materials = AcDbDictionary::cast(object)) {
        AcDbObjectId id;
        if (materials->getAt(name, id) == Acad::eOk) found = id;
      }
    }
  }
  if (nod->close() != Acad::eOk) VLT_REPORT("nod->close()");
  return found;
}

}  // namespace vlt

Acad::ErrorStatus vltg_getLinetypeIdFromString(const std::wstring& name, AcDbObjectId& id) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return Acad::eNoDatabase;
  AcDbLinetypeTable* table = nullptr;
  const Acad::ErrorStatus opened = db->getLinetypeTable(table, AcDb::kForRead);
  if (opened != Acad::eOk) return opened;
  AcDbObjectId found;
  const Acad::ErrorStatus es = table->getAt(name.c_str(), found, true);
  table->close();
  if (es == Acad::eOk) id = found;
  return es;
}

Acad::ErrorStatus vltg_getAnyLinetypeIdFromString(const std::wstring& name, AcDbObjectId& id) {
  return vltg_getAnyLinetypeIdFromString(name, id, nullptr);
}

namespace {

// The linetypes found by vltg_getAnyLinetypeIdFromString, kept per thread:
// draw code asks for its linetypes by name at every draw, and each lookup
// opened the table and tried up to four names. An answer is taken while the
// drawing's linetype table has not changed since (its count rises with
// every change of its records, with records added or erased, undo and redo;
// a table open for write never matches). Names are held in place, so that a
// lookup allocates nothing; a longer name is not kept.
class KeptLinetypes {
 public:
  static constexpr std::size_t kNameChars = 32;

  const AcDbObjectId* find(const vlt::db::ChangeStamp& table, const std::wstring& name) const {
    if (name.size() >= kNameChars) return nullptr;
    for (const Entry& entry : m_entries) {
      if (entry.table == table && entry.length == name.size() &&
          std::wmemcmp(entry.name.data(), name.data(), name.size()) == 0) {
        return &entry.id;
      }
    }
    return nullptr;
  }

  void keep(const vlt::db::ChangeStamp& table, const std::wstring& name, AcDbObjectId id) {
    if (name.size() >= kNameChars || table.id.isNull()) return;
    Entry& entry = m_entries[m_next];
    m_next = (m_next + 1) % m_entries.size();
    entry.table = table;
    entry.length = name.size();
    std::wmemcpy(entry.name.data(), name.data(), name.size());
    entry.id = id;
  }

 private:
  struct Entry {
    vlt::db::ChangeStamp table;
    std::array<wchar_t, kNameChars> name{};
    std::size_t length = 0;
    AcDbObjectId id;
  };
  std::array<Entry, 8> m_entries{};
  std::size_t m_next = 0;
};

thread_local KeptLinetypes keptLinetypes;

Acad::ErrorStatus lookUpAnyLinetype(const std::wstring& name, AcDbObjectId& id, AcDbDatabase* db);

}  // namespace

Acad::ErrorStatus vltg_getAnyLinetypeIdFromString(const std::wstring& name, AcDbObjectId& id, AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return Acad::eNoDatabase;
  const vlt::db::ChangeStamp before = vlt::db::ChangeStamp::of(db->linetypeTableId());
  if (const AcDbObjectId* kept = keptLinetypes.find(before, name)) {
    id = *kept;
    return Acad::eOk;
  }
  const Acad::ErrorStatus es = lookUpAnyLinetype(name, id, db);
  // Kept only when the lookup left the table as it found it.
  if (es == Acad::eOk && vlt::db::ChangeStamp::of(db->linetypeTableId()) == before) {
    keptLinetypes.keep(before, name, id);
  }
  return es;
}

namespace {

Acad::ErrorStatus lookUpAnyLinetype(const std::wstring& name, AcDbObjectId& id, AcDbDatabase* db) {
  AcDbLinetypeTable* table = nullptr;
  const Acad::ErrorStatus opened = db->getLinetypeTable(table, AcDb::kForRead);
  if (opened != Acad::eOk) return opened;
  AcDbObjectId found;
  Acad::ErrorStatus es = table->getAt(name.c_str(), found, true);
  // Then the standard name, the localised one (loaded only when needed)
  // and the continuous line.
  // The product's own keys, asked at every draw, map without a copy.
  if (es != Acad::eOk) {
    if (const wchar_t* key = vlt_standardLinetypeOfKey(name.c_str())) {
      es = table->getAt(key, found, true);
    } else {
      const CString standard = vlt_getStandardLinetype(CString(name.c_str()));
      if (!standard.IsEmpty()) es = table->getAt(standard.GetString(), found, true);
    }
  }
  if (es != Acad::eOk) {
    CString standard, localised, product;
    vlt_getLocalizedLinetype(CString(name.c_str()), standard, localised, product);
    const std::array<CString, 2> candidates{localised, CString(L"CONTINUOUS")};
    for (const CString& candidate : candidates) {
      if (candidate.IsEmpty()) continue;
      es = table->getAt(candidate.GetString(), found, true);
      if (es == Acad::eOk) break;
    }
  }
  table->close();
  if (es == Acad::eOk) id = found;
  return es;
}

}  // namespace

int vlt_MapColorGlibAcad(int glib_color) {
  static constexpr std::array<int, 16> kTable{0, 7, 1, 3, 5, 2, 6, 4, 1, 1, 1, 1, 1, 1, 1, 1};
  VLT_ASSERT(0 <= glib_color && glib_color <= 15)(glib_color);
  if (glib_color < 0 || glib_color > 15) return kTable[0];
  return kTable[static_cast<std::size_t>(glib_color)];
}
