#pragma once
// Per-viewport data of an entity: one record per viewport id (the null id
// stands for no particular viewport and comes first). Whether a drawing
// keeps data per viewport is the mesh parameters' switch getTbPerVp: while
// it is off every access goes to the null id's record.
//
// T is copyable and default-constructible with dwgOutFields(filer),
// dwgInFields(filer, version), dxfOutFields(filer) and
// dxfInFields(filer, version).
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"

#include <map>

class AcDbEntity;
class AcGiCommonDraw;

namespace vlt::rebar::vpdep {

// The viewport id a draw context's record is kept under: the null id while
// the working drawing keeps no data per viewport; else the viewport a
// viewport draw draws into, or the current viewport.
AcDbObjectId drawKey(const AcGiCommonDraw* draw);
// The id copy-actual-to-all copies from: the current viewport's while data
// are kept per viewport, else the null id.
AcDbObjectId actualKey();
// Filed entries: the null id and viewports that exist and are not erased.
bool isFiled(const AcDbObjectId& viewport);
// Whether a DWG record written for `owner` keeps one entry only (written
// into another drawing than the working one).
bool writesFirstOnly(const AcDbEntity* owner);

// Counts of entries read from a record: at most this many.
inline constexpr Adesk::Int32 kMostEntries = 100000;
// Marks the filer failing (a malformed record) and answers its status.
Acad::ErrorStatus malformed(AcDbDwgFiler* filer);
Acad::ErrorStatus malformed(AcDbDxfFiler* filer);

// The checked items the filing uses.
Acad::ErrorStatus writeCount(AcDbDwgFiler* filer, Adesk::Int32 count);
Acad::ErrorStatus writeId(AcDbDwgFiler* filer, const AcDbObjectId& id);
bool readCount(AcDbDwgFiler* filer, Adesk::Int32& count);
// False when the id item does not read.
bool readId(AcDbDwgFiler* filer, AcDbObjectId& id);
Acad::ErrorStatus writeCount(AcDbDxfFiler* filer, Adesk::Int32 count);
Acad::ErrorStatus writeId(AcDbDxfFiler* filer, const AcDbObjectId& id);
// Positional items: a failed read or a value of another kind ends the
// record (the filer is left failing).
bool readCount(AcDbDxfFiler* filer, Adesk::Int32& count);
bool readId(AcDbDxfFiler* filer, AcDbObjectId& id);

}  // namespace vlt::rebar::vpdep

template <class T>
class VLT_CVpDepData {
 public:
  using Map = std::map<AcDbObjectId, T>;

  // The entry of a viewport id; an id without entry first gets a copy of
  // the first entry in id order (a default record when there is none).
  T& getById(const AcDbObjectId& viewportId) {
    auto it = m_Data.find(viewportId);
    if (it != m_Data.end()) return it->second;
    const T seed = m_Data.empty() ? T() : m_Data.begin()->second;
    return m_Data.emplace(viewportId, seed).first->second;
  }
  // The entry for a draw context (may be null).
  T& getForDraw(const AcGiCommonDraw* draw) { return getById(vlt::rebar::vpdep::drawKey(draw)); }
  // The actual entry over every other one; no entry is added but the
  // actual one.
  void cpyActual2All() {
    const AcDbObjectId actual = vlt::rebar::vpdep::actualKey();
    const T record = getById(actual);
    for (auto& [id, entry] : m_Data)
      if (id != actual) entry = record;
  }

  // Short forms of the two lookups.
  T& get(const AcGiCommonDraw* draw) { return getForDraw(draw); }
  T& get(const AcDbObjectId& viewportId) { return getById(viewportId); }

  const Map& records() const { return m_Data; }
  Map& records() { return m_Data; }
  std::size_t size() const { return m_Data.size(); }
  bool contains(const AcDbObjectId& viewportId) const { return m_Data.count(viewportId) != 0; }
  void clear() { m_Data.clear(); }

  // The null id's and valid viewports' entries; one only when written for
  // an owner into another drawing than the working one.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer, const AcDbEntity* owner = nullptr) const {
    namespace vp = vlt::rebar::vpdep;
    Adesk::Int32 n = filedCount();
    if (n > 1 && vp::writesFirstOnly(owner)) n = 1;
    vp::writeCount(filer, n);
    Adesk::Int32 written = 0;
    for (const auto& [id, record] : m_Data) {
      if (written == n) break;
      if (!vp::isFiled(id)) continue;
      vp::writeId(filer, id);
      record.dwgOutFields(filer);
      ++written;
    }
    return filer->filerStatus();
  }
  // The map is emptied first. A count below 0 or of kMostEntries or more
  // fails the read; an entry whose id does not read is consumed and not
  // stored.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer, long version) {
    namespace vp = vlt::rebar::vpdep;
    m_Data.clear();
    Adesk::Int32 n = 0;
    if (!vp::readCount(filer, n)) return filer->filerStatus();
    if (n < 0 || n >= vp::kMostEntries) return vp::malformed(filer);
    for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
      AcDbObjectId id;
      const bool idRead = vp::readId(filer, id);
      T record;
      record.dwgInFields(filer, version);
      if (idRead && filer->filerStatus() == Acad::eOk) m_Data[id] = record;
    }
    return filer->filerStatus();
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const {
    namespace vp = vlt::rebar::vpdep;
    vp::writeCount(filer, filedCount());
    for (const auto& [id, record] : m_Data) {
      if (!vp::isFiled(id)) continue;
      vp::writeId(filer, id);
      record.dxfOutFields(filer);
    }
    return filer->filerStatus();
  }
  // Items by position; an entry is stored only when its id item reads (a
  // written null id reads as the null id). The map is emptied first.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer, long version) {
    namespace vp = vlt::rebar::vpdep;
    m_Data.clear();
    Adesk::Int32 n = 0;
    if (!vp::readCount(filer, n)) return filer->filerStatus();
    if (n < 0 || n >= vp::kMostEntries) return vp::malformed(filer);
    for (Adesk::Int32 i = 0; i < n; ++i) {
      AcDbObjectId id;
      if (!vp::readId(filer, id)) break;
      T record;
      record.dxfInFields(filer, version);
      if (filer->filerStatus() != Acad::eOk) break;
      m_Data[id] = record;
    }
    return filer->filerStatus();
  }

 private:
  Adesk::Int32 filedCount() const {
    Adesk::Int32 n = 0;
    for (const auto& entry : m_Data)
      if (vlt::rebar::vpdep::isFiled(entry.first)) ++n;
    return n;
  }

  Map m_Data;
};
