// The position list's record inside the carpet's: the count, then per
// position its number, diameter, length, bar pairs (segments from version
// 32 on), its label (from 28 on) and, in versions 28 to 49, a text read and
// dropped. Counts read are bounded by the data left; the first failing read
// ends the list with the filer's status. The writers take the labels the
// registrations show first.
#include "vltcarpet/positionmanagement.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/positionaldxf.h"

#include <string>
#include <utility>

namespace {

using PM = VLT_CROLMAT_PositionManagement;

bool managementOk(AcDbDwgFiler& f, Acad::ErrorStatus es) {
  VLT_ASSERT_STATUS(es);
  return es == Acad::eOk && f.filerStatus() == Acad::eOk;
}

void writeDwg(const PM::PositionMap& positions, AcDbDwgFiler& f) {
  VLT_ASSERT_STATUS(f.writeUInt32(static_cast<Adesk::UInt32>(positions.size())));
  for (const auto& [number, p] : positions) {
    VLT_ASSERT_STATUS(f.writeInt32(p.m_nNumber));
    VLT_ASSERT_STATUS(f.writeDouble(p.m_dDiameter));
    VLT_ASSERT_STATUS(f.writeDouble(p.m_dLength));
    VLT_ASSERT_STATUS(f.writeUInt32(static_cast<Adesk::UInt32>(p.m_setOfBars.size())));
    for (const auto& [descriptor, segment] : p.m_setOfBars) {
      VLT_ASSERT_STATUS(f.writeUInt32(descriptor));
      VLT_ASSERT_STATUS(f.writeUInt32(segment));
    }
    VLT_ASSERT_STATUS(f.writeString(p.m_strBLabel.GetString()));
  }
}

void readDwg(PM::PositionMap& positions, AcDbDwgFiler& f, int version) {
  positions.clear();
  Adesk::UInt32 count = 0;
  if (!managementOk(f, f.readUInt32(&count))) return;
  const std::uint64_t pairBytes = version > 31 ? 8 : 4;
  if (!vlt::kit::mayHold(f, count, 24)) {
    f.setFilerStatus(Acad::eInvalidInput);
    return;
  }
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    PM::Position p;
    Adesk::Int32 number = -1;
    Adesk::UInt32 bars = 0;
    if (!managementOk(f, f.readInt32(&number)) || !managementOk(f, f.readDouble(&p.m_dDiameter)) ||
        !managementOk(f, f.readDouble(&p.m_dLength)) || !managementOk(f, f.readUInt32(&bars))) {
      return;
    }
    if (!vlt::kit::mayHold(f, bars, pairBytes)) {
      f.setFilerStatus(Acad::eInvalidInput);
      return;
    }
    p.m_nNumber = number;
    for (Adesk::UInt32 k = 0; k < bars; ++k) {
      Adesk::UInt32 descriptor = 0, segment = 0;
      if (!managementOk(f, f.readUInt32(&descriptor)) || (version > 31 && !managementOk(f, f.readUInt32(&segment))))
        return;
      p.m_setOfBars.insert({descriptor, segment});
    }
    if (version > 27) {
      AcString label;
      if (!managementOk(f, f.readString(label))) return;
      p.m_strBLabel = CString(label.kwszPtr());
    }
    if (version >= 28 && version <= 49) {
      AcString dropped;
      if (!managementOk(f, f.readString(dropped))) return;
    }
    positions.insert_or_assign(number, std::move(p));
  }
}

void writeDxf(const PM::PositionMap& positions, AcDbDxfFiler& f) {
  f.writeInt32(90, static_cast<Adesk::Int32>(positions.size()));
  for (const auto& [number, p] : positions) {
    f.writeInt32(90, p.m_nNumber);
    f.writeDouble(140, p.m_dDiameter);
    f.writeDouble(140, p.m_dLength);
    f.writeUInt32(90, static_cast<Adesk::UInt32>(p.m_setOfBars.size()));
    for (const auto& [descriptor, segment] : p.m_setOfBars) {
      f.writeUInt32(90, descriptor);
      f.writeUInt32(90, segment);
    }
    f.writeString(300, p.m_strBLabel.GetString());
  }
}

bool readDxf(PM::PositionMap& positions, AcDbDxfFiler& f, int version) {
  positions.clear();
  vlt::kit::PositionalDxfReader in(f, {false, Acad::eInvalidDxfCode, true, false});
  Adesk::Int32 count = 0;
  if (!in.int32(count)) return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    PM::Position p;
    Adesk::Int32 number = -1;
    Adesk::UInt32 bars = 0;
    if (!in.int32(number) || !in.real(p.m_dDiameter) || !in.real(p.m_dLength) || !in.uint32(bars)) return false;
    p.m_nNumber = number;
    for (Adesk::UInt32 k = 0; k < bars; ++k) {
      Adesk::UInt32 descriptor = 0, segment = 0;
      if (!in.uint32(descriptor) || (version > 31 && !in.uint32(segment))) return false;
      p.m_setOfBars.insert({descriptor, segment});
    }
    if (version > 27 && !in.text(p.m_strBLabel)) return false;
    CString dropped;
    if (version >= 28 && version <= 49 && !in.text(dropped)) return false;
    positions.insert_or_assign(number, std::move(p));
  }
  return true;
}

}  // namespace

void VLT_CROLMAT_PositionManagement::describe(vlt::kit::Fields<VLT_CROLMAT_PositionManagement>& f) {
  vlt::kit::Step<PM> positions;
  positions.dwgOut = [](const PM& o, AcDbDwgFiler& filer) { writeDwg(o.m_mapOfPositions, filer); };
  positions.dwgIn = [](PM& o, AcDbDwgFiler& filer, int version) { readDwg(o.m_mapOfPositions, filer, version); };
  positions.dxfOut = [](const PM& o, AcDbDxfFiler& filer) { writeDxf(o.m_mapOfPositions, filer); };
  positions.dxfIn = [](PM& o, AcDbDxfFiler& filer, int version) {
    return readDxf(o.m_mapOfPositions, filer, version);
  };
  positions.text = [](const PM& o) { return std::to_wstring(o.m_mapOfPositions.size()) + L" positions"; };
  f.custom(L"positions", positions);
}

Acad::ErrorStatus VLT_CROLMAT_PositionManagement::dwgInFields(AcDbDwgFiler* filer, int version) {
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_PositionManagement::dwgOutFields(AcDbDwgFiler* filer) const {
  syncPosToBPos();
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_PositionManagement::dxfInFields(AcDbDxfFiler* filer, int version) {
  return vlt::kit::readPartDxf(*this, *filer, version, vlt::kit::DxfForm::ByPosition);
}

Acad::ErrorStatus VLT_CROLMAT_PositionManagement::dxfOutFields(AcDbDxfFiler* filer) const {
  syncPosToBPos();
  return vlt::kit::writePartDxf(*this, *filer);
}
