// The records of an axis raster: its own axis part (a whole grid-axis
// record), the version (102), for each family the records of its member
// axes and its spacing records, the cross settings, the reserved byte and
// the end marker; the same values in the same order in both formats (DXF
// by position, no subclass marker of its own). The readers rebuild the
// member axes and give each the raster as its owner.
//
// Counts come from the record: the readers stop at the first value the
// filer cannot give, so a count larger than the data builds no more than
// the data holds.
#include "vltgridaxis/axisraster.h"

#include "common.h"
#include "rasterkept.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/guard.h"

#include <mutex>
#include <span>
#include <unordered_map>

// A family's member axes (each its own axis record; an empty slot files
// nothing) and its spacing records (number, distance).
struct VLT_CAxisRaster::Family {
  int family = 0;

  std::vector<const VLT_CAxis*> members(const VLT_CAxisRaster& raster) const {
    std::vector<const VLT_CAxis*> filed;
    for (const VLT_CAxis* axis : raster.m_vecAxis[family]) {
      if (axis != nullptr) filed.push_back(axis);
    }
    return filed;
  }

  void dwgOut(const VLT_CAxisRaster& raster, AcDbDwgFiler& filer) const {
    const std::vector<const VLT_CAxis*> filed = members(raster);
    VLT_ASSERT_STATUS(filer.writeUInt32(static_cast<Adesk::UInt32>(filed.size())));
    for (const VLT_CAxis* axis : filed) VLT_ASSERT_STATUS(axis->dwgOutFields(&filer));
    VLT_ASSERT_STATUS(filer.writeUInt32(static_cast<Adesk::UInt32>(raster.m_vecAxisArray[family].size())));
    for (const VLT_CDistNr& record : raster.m_vecAxisArray[family]) {
      VLT_ASSERT_STATUS(filer.writeUInt32(static_cast<Adesk::UInt32>(record.nr)));
      VLT_ASSERT_STATUS(filer.writeDouble(record.dist));
    }
  }

  // A member axis that cannot be read (a newer one among them) ends the
  // read with its status.
  bool dwgIn(VLT_CAxisRaster& raster, AcDbDwgFiler& filer, int) const {
    Adesk::UInt32 count = 0;
    VLT_ASSERT_STATUS(filer.readUInt32(&count));
    raster.releaseAxes(family);
    for (Adesk::UInt32 k = 0; k < count && filer.filerStatus() == Acad::eOk; ++k) {
      const Acad::ErrorStatus es = raster.appendMember(family)->dwgInFields(&filer);
      if (es != Acad::eOk) return ended(filer, es);
    }
    VLT_ASSERT_STATUS(filer.readUInt32(&count));
    raster.m_vecAxisArray[family].clear();
    for (Adesk::UInt32 k = 0; k < count && filer.filerStatus() == Acad::eOk; ++k) {
      Adesk::UInt32 nr = 0;
      VLT_CDistNr record;
      VLT_ASSERT_STATUS(filer.readUInt32(&nr));
      VLT_ASSERT_STATUS(filer.readDouble(&record.dist));
      record.nr = static_cast<Adesk::Int32>(nr);
      if (filer.filerStatus() == Acad::eOk) raster.m_vecAxisArray[family].push_back(record);
    }
    return true;
  }

  void dxfOut(const VLT_CAxisRaster& raster, AcDbDxfFiler& filer) const {
    const std::vector<const VLT_CAxis*> filed = members(raster);
    VLT_ASSERT_STATUS(filer.writeUInt32(90, static_cast<Adesk::UInt32>(filed.size())));
    for (const VLT_CAxis* axis : filed) VLT_ASSERT_STATUS(axis->dxfOutFields(&filer));
    VLT_ASSERT_STATUS(filer.writeUInt32(90, static_cast<Adesk::UInt32>(raster.m_vecAxisArray[family].size())));
    for (const VLT_CDistNr& record : raster.m_vecAxisArray[family]) {
      VLT_ASSERT_STATUS(filer.writeUInt32(90, static_cast<Adesk::UInt32>(record.nr)));
      VLT_ASSERT_STATUS(filer.writeDouble(40, record.dist));
    }
  }

  bool dxfIn(VLT_CAxisRaster& raster, AcDbDxfFiler& filer, int) const {
    vlt::kit::PositionalDxfReader in(filer, vlt::gridaxis::kDxfRules);
    Adesk::UInt32 count = 0;
    in.uint32(count);
    raster.releaseAxes(family);
    for (Adesk::UInt32 k = 0; k < count && in.ok(); ++k) {
      const Acad::ErrorStatus es = raster.appendMember(family)->dxfInFields(&filer);
      if (es != Acad::eOk) return ended(filer, es);
    }
    count = 0;
    in.uint32(count);
    raster.m_vecAxisArray[family].clear();
    for (Adesk::UInt32 k = 0; k < count && in.ok(); ++k) {
      VLT_CDistNr record;
      if (in.int32(record.nr) && in.real(record.dist)) raster.m_vecAxisArray[family].push_back(record);
    }
    return in.ok();
  }

  // The member axes' references (their text styles), by family and place,
  // for the audit.
  void references(VLT_CAxisRaster& raster, std::vector<vlt::host::FieldReference>& out, const std::wstring& name) const {
    raster.settle();
    std::size_t i = 0;
    for (auto* axis : raster.m_vecAxis[family]) {
      if (axis != nullptr) vlt::kit::recordOf<VLT_CAxis>().referencesOf(*axis, out, name + L" " + std::to_wstring(i++));
    }
  }

  // The member axes' fields, then the spacing records.
  std::vector<vlt::kit::ListedField> listed(const VLT_CAxisRaster& raster) const {
    raster.settle();
    const std::wstring name = family == kAlong ? L"along" : L"cross";
    const std::vector<const VLT_CAxis*> filed = members(raster);
    std::vector<vlt::kit::ListedField> out{{name + L" axes", std::to_wstring(filed.size())}};
    for (const VLT_CAxis* axis : filed) {
      for (vlt::kit::ListedField& f : vlt::kit::recordOf<VLT_CAxis>().list(*axis)) out.push_back(std::move(f));
    }
    for (const VLT_CDistNr& record : raster.m_vecAxisArray[family]) {
      out.push_back({name + L" spacing", vlt::kit::listingText(record.nr) + L" x " + vlt::kit::listingReal(record.dist)});
    }
    return out;
  }

  template <class Filer>
  static bool ended(Filer& filer, Acad::ErrorStatus es) {
    if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    return false;
  }
};

void VLT_CAxisRaster::describe(vlt::kit::Record<VLT_CAxisRaster>& r) {
  using vlt::kit::Item;
  using T = VLT_CAxisRaster;
  r.withoutSubclass().version(Item::UInt16, kCurrentVersion, {70, Item::UInt16}).warnAs(vlt::gridaxis::kVersionApp);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::gridaxis::kDxfRules);
  r.custom(L"along", Family{kAlong});
  r.custom(L"cross", Family{kCross});
  r.field(L"raster type", &T::m_rasterType, Item::Int16, 70);
  // The insert corner came with version 101; older records keep the raster's.
  r.field(L"insert corner", &T::m_insertCorner, Item::Int16, 70).since(101);
  r.field(L"cross text height", &T::m_dTHmmCross, Item::Double, 40);
  r.field(L"cross text colour", &T::m_textColorIndexCross, Item::UInt16, 90);
  r.field(L"cross axis colour", &T::m_axisColorIndexCross, Item::UInt16, 90);
  for (int family : {kAlong, kCross}) {
    // Boolean words kept whole in binary, 16-bit in DXF.
    r.field(L"cross caption", [family](T& o) -> Adesk::Int32& { return o.m_bCaptionCross[family]; }, Item::Int32,
            {290, Item::Int16});
    r.field(L"create", [family](T& o) -> Adesk::Int32& { return o.m_bCreate[family]; }, Item::Int32,
            {290, Item::Int16});
    r.field(L"lap start", [family](T& o) -> double& { return o.m_dLapLength[family][0]; }, Item::Double, 40);
    r.field(L"lap end", [family](T& o) -> double& { return o.m_dLapLength[family][1]; }, Item::Double, 40);
    r.field(L"summary length", [family](T& o) -> double& { return o.m_dSummaryLen[family]; }, Item::Double, 40);
  }
  r.field(L"cross label", &T::m_strPosNumberCross, Item::String, 1);
  r.field(L"reserved", [](T& o) -> VLT_CBinaryChunk<char>& { return o.m_binReserved; }, Item::BinaryChunk, 310);
  r.endWord({.value = kEndMarker, .item = Item::UInt32, .check = vlt::kit::EndCheck::Skip});
}

Acad::ErrorStatus VLT_CAxisRaster::dwgOutFields(AcDbDwgFiler* filer) const {
  settle();
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_CAxis::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CAxisRaster::dwgInFields(AcDbDwgFiler* filer) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  // The record read now replaces whatever an earlier read kept.
  dropKept();
  // An own axis part that cannot be read (a newer one among them) ends the
  // read: what follows would be read out of place.
  const Acad::ErrorStatus own = VLT_CAxis::dwgInFields(filer);
  if (own != Acad::eOk) return own;
  if (vlt::kit::shielded(false, [&] { return keepRest(*filer); })) return Acad::eOk;
  return vlt::kit::readDwgFields(*this, filer, [] { return Acad::eOk; });
}

bool VLT_CAxisRaster::keepRest(AcDbDwgFiler& filer) {
  // Only the record of a raster in a drawing, read from the drawing's file
  // at the raster's own version: any other (older, newer, an undo or a copy)
  // is read at once, with its notices and refusals.
  auto* record = dynamic_cast<vlt::host::BinaryDwgFiler*>(&filer);
  if (record == nullptr || filer.filerType() != AcDb::kFileFiler || objectId().isNull() ||
      filer.filerStatus() != Acad::eOk || record->bytesLeft() == 0)
    return false;
  const Adesk::Int64 at = record->tell();
  Adesk::UInt16 version = 0;
  record->readUInt16(&version);
  const bool current = record->filerStatus() == Acad::eOk && version == kCurrentVersion;
  if (record->seek(at, 0) != Acad::eOk) return false;
  record->resetFilerStatus();
  if (!current) return false;
  auto kept = std::make_unique<Kept>();
  const std::span<const std::uint8_t> bytes = record->bytes();
  kept->bytes.assign(bytes.begin() + at, bytes.end());
  kept->references = record->references();
  kept->encoding = record->encoding();
  kept->formatVersion = record->formatVersion();
  record->dwgVersion(kept->dwgVersion, kept->maintenance);
  kept->database = record->database();
  kept->slot = vlt::gridaxis::KeptRasters::add(kept->database, this);
  m_kept = std::move(kept);
  record->seek(0, 2);
  return true;
}

void VLT_CAxisRaster::readKept() const {
  auto* self = const_cast<VLT_CAxisRaster*>(this);
  const std::vector<VLT_CAxisRaster*> taken = vlt::gridaxis::KeptRasters::take(m_kept->database);
  // Out of the list now, whatever happens next.
  for (VLT_CAxisRaster* raster : taken) raster->m_kept->slot = vlt::gridaxis::KeptRasters::kNone;
  for (VLT_CAxisRaster* raster : taken) {
    if (raster->m_kept) raster->readOwnKept();
  }
  if (m_kept) self->readOwnKept();
}

void VLT_CAxisRaster::dropKept() {
  if (!m_kept) return;
  vlt::gridaxis::KeptRasters::remove(m_kept->database, m_kept->slot);
  m_kept.reset();
}

void VLT_CAxisRaster::readOwnKept() {
  // Taken first, so that nothing the read asks for reads it again.
  const std::unique_ptr<Kept> kept = std::move(m_kept);
  vlt::host::BinaryDwgFiler filer(std::move(kept->bytes), std::move(kept->references), AcDb::kFileFiler,
                                  kept->database);
  filer.setDwgVersion(kept->dwgVersion, kept->maintenance);
  filer.setFormatVersion(kept->formatVersion);
  filer.setEncoding(kept->encoding);
  // Read into a raster of no drawing (this one may be open for read only),
  // whose members and settings then move over: the bytes are read once.
  VLT_CAxisRaster rest;
  vlt::kit::readDwgFields(rest, &filer, [] { return Acad::eOk; });
  takeRest(rest);
}

void VLT_CAxisRaster::takeRest(VLT_CAxisRaster& from) {
  for (int family : {kAlong, kCross}) {
    releaseAxes(family);
    m_vecAxis[family].swap(from.m_vecAxis[family]);
    for (VLT_CAxis* axis : m_vecAxis[family]) {
      if (axis != nullptr) axis->setAxisRaster(this);
    }
    m_vecAxisArray[family].swap(from.m_vecAxisArray[family]);
    m_bCaptionCross[family] = from.m_bCaptionCross[family];
    m_bCreate[family] = from.m_bCreate[family];
    m_dLapLength[family][0] = from.m_dLapLength[family][0];
    m_dLapLength[family][1] = from.m_dLapLength[family][1];
    m_dSummaryLen[family] = from.m_dSummaryLen[family];
  }
  m_rasterType = from.m_rasterType;
  m_insertCorner = from.m_insertCorner;
  m_dTHmmCross = from.m_dTHmmCross;
  m_textColorIndexCross = from.m_textColorIndexCross;
  m_axisColorIndexCross = from.m_axisColorIndexCross;
  m_strPosNumberCross = from.m_strPosNumberCross;
  m_binReserved = from.m_binReserved;
}

Acad::ErrorStatus VLT_CAxisRaster::dxfOutFields(AcDbDxfFiler* filer) const {
  settle();
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CAxis::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CAxisRaster::dxfInFields(AcDbDxfFiler* filer) {
  dropKept();
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CAxis::dxfInFields(filer); });
}

namespace vlt::gridaxis {
namespace {

struct Lists {
  std::mutex mutex;
  // Per drawing: the rasters (null where one left) and how many are left.
  struct List {
    std::vector<VLT_CAxisRaster*> rasters;
    std::size_t live = 0;
  };
  std::unordered_map<AcDbDatabase*, List> of;
};

Lists& lists() {
  // Never destroyed: rasters may outlive the static objects of the module.
  static auto* all = new Lists();
  return *all;
}

}  // namespace

std::size_t KeptRasters::add(AcDbDatabase* db, VLT_CAxisRaster* raster) {
  Lists& all = lists();
  const std::lock_guard lock(all.mutex);
  Lists::List& list = all.of[db];
  list.rasters.push_back(raster);
  ++list.live;
  return list.rasters.size() - 1;
}

void KeptRasters::remove(AcDbDatabase* db, std::size_t slot) {
  if (slot == kNone) return;
  Lists& all = lists();
  const std::lock_guard lock(all.mutex);
  const auto it = all.of.find(db);
  if (it == all.of.end() || slot >= it->second.rasters.size() || it->second.rasters[slot] == nullptr) return;
  it->second.rasters[slot] = nullptr;
  if (--it->second.live == 0) all.of.erase(it);
}

std::vector<VLT_CAxisRaster*> KeptRasters::take(AcDbDatabase* db) {
  Lists& all = lists();
  const std::lock_guard lock(all.mutex);
  const auto it = all.of.find(db);
  if (it == all.of.end()) return {};
  std::vector<VLT_CAxisRaster*> rasters = std::move(it->second.rasters);
  all.of.erase(it);
  std::erase(rasters, nullptr);
  return rasters;
}

}  // namespace vlt::gridaxis
