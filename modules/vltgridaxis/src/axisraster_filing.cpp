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
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"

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
    std::size_t i = 0;
    for (auto* axis : raster.m_vecAxis[family]) {
      if (axis != nullptr) vlt::kit::recordOf<VLT_CAxis>().referencesOf(*axis, out, name + L" " + std::to_wstring(i++));
    }
  }

  // The member axes' fields, then the spacing records.
  std::vector<vlt::kit::ListedField> listed(const VLT_CAxisRaster& raster) const {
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
  r.field(L"raster type", &T::m_rasterType, Item::Int16, {70, Item::Int16});
  // The insert corner came with version 101; older records keep the raster's.
  r.field(L"insert corner", &T::m_insertCorner, Item::Int16, {70, Item::Int16}).since(101);
  r.field(L"cross text height", &T::m_dTHmmCross, Item::Double, {40, Item::Double});
  r.field(L"cross text colour", &T::m_textColorIndexCross, Item::UInt16, {90, Item::UInt16});
  r.field(L"cross axis colour", &T::m_axisColorIndexCross, Item::UInt16, {90, Item::UInt16});
  for (int family : {kAlong, kCross}) {
    // Boolean words kept whole in binary, 16-bit in DXF.
    r.field(L"cross caption", [family](T& o) -> Adesk::Int32& { return o.m_bCaptionCross[family]; }, Item::Int32,
            {290, Item::Int16});
    r.field(L"create", [family](T& o) -> Adesk::Int32& { return o.m_bCreate[family]; }, Item::Int32,
            {290, Item::Int16});
    r.field(L"lap start", [family](T& o) -> double& { return o.m_dLapLength[family][0]; }, Item::Double,
            {40, Item::Double});
    r.field(L"lap end", [family](T& o) -> double& { return o.m_dLapLength[family][1]; }, Item::Double,
            {40, Item::Double});
    r.field(L"summary length", [family](T& o) -> double& { return o.m_dSummaryLen[family]; }, Item::Double,
            {40, Item::Double});
  }
  r.field(L"cross label", &T::m_strPosNumberCross, Item::String, {1, Item::String});
  r.field(L"reserved", [](T& o) -> VLT_CBinaryChunk<char>& { return o.m_binReserved; }, Item::BinaryChunk,
          {310, Item::BinaryChunk});
  r.endWord({kEndMarker, Item::UInt32, vlt::kit::EndCheck::Skip, false, 0, 90});
}

Acad::ErrorStatus VLT_CAxisRaster::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return VLT_CAxis::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CAxisRaster::dwgInFields(AcDbDwgFiler* filer) {
  // An own axis part that cannot be read (a newer one among them) ends the
  // read: what follows would be read out of place.
  return vlt::kit::readDwgFields(*this, filer, [&] { return VLT_CAxis::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CAxisRaster::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writeDxfFields(*this, filer, [&] { return VLT_CAxis::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CAxisRaster::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return VLT_CAxis::dxfInFields(filer); });
}
