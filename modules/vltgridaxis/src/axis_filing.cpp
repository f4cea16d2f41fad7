// The records of a grid axis. Binary: the entity's part, the version (102),
// the straight part, the arc part (from 102), the four switches (from 2),
// the entity colour for wblock and id-translation copies, the reserved byte
// and the end marker (from 2). DXF: the same values (no colour, no end
// marker), read by position because group codes repeat. A member axis of a
// raster writes its DXF items without entity part and subclass marker,
// right after the items before it in its raster's record, its entity
// properties after them.
#include "vltgridaxis/axis.h"

#include "db/dbsymtb.h"
#include "common.h"
#include "memberproperties.h"
#include "vlt_assert/status_check.h"
#include "vltgridaxis/axisraster.h"
#include "vltmodulekit/filing.h"

namespace {

bool filesColour(AcDb::FilerType type) { return type == AcDb::kWblockCloneFiler || type == AcDb::kIdXlateFiler; }

// Wblock and id-translation copies carry the entity colour (binary only).
struct CopyColour {
  void dwgOut(const VLT_CAxis& axis, AcDbDwgFiler& filer) const {
    if (filesColour(filer.filerType())) filer.writeUInt16(axis.colorIndex());
  }
  void dwgIn(VLT_CAxis& axis, AcDbDwgFiler& filer, int) const {
    if (!filesColour(filer.filerType())) return;
    Adesk::UInt16 colour = 0;
    filer.readUInt16(&colour);
    if (filer.filerStatus() == Acad::eOk) axis.setColorIndex(colour, true);
  }
  void dxfOut(const VLT_CAxis&, AcDbDxfFiler&) const {}
  bool dxfIn(VLT_CAxis&, AcDbDxfFiler&, int) const { return true; }
};

// A member axis's entity properties follow its items in DXF.
struct MemberProperties {
  void dwgOut(const VLT_CAxis&, AcDbDwgFiler&) const {}
  void dwgIn(VLT_CAxis&, AcDbDwgFiler&, int) const {}
  void dxfOut(const VLT_CAxis& axis, AcDbDxfFiler& filer) const {
    if (axis.getAxisRaster() != nullptr) vlt::gridaxis::writeMemberProperties(filer, axis);
  }
  bool dxfIn(VLT_CAxis& axis, AcDbDxfFiler& filer, int) const {
    if (axis.getAxisRaster() == nullptr) return true;
    vlt::kit::PositionalDxfReader in(filer, vlt::gridaxis::kDxfRules);
    return vlt::gridaxis::readMemberProperties(in, axis);
  }
  std::vector<vlt::kit::ListedField> listed(const VLT_CAxis& axis) const {
    if (axis.getAxisRaster() == nullptr) return {};
    return vlt::gridaxis::listMemberProperties(axis);
  }
};

}  // namespace

void VLT_CAxis::describe(vlt::kit::Record<VLT_CAxis>& r) {
  using vlt::kit::Item;
  using T = VLT_CAxis;
  r.subclassBy([](const T& axis) { return axis.isRasterObject() ? L"VLT_AXISRASTER" : L"VLT_AXIS"; })
      .embeddedWhen([](const T& axis) { return axis.m_pAxisRaster != nullptr; })
      .missingSubclass(Acad::eBadDxfSequence);
  r.version(Item::UInt16, kCurrentVersion, {70, Item::UInt16}).warnAs(vlt::gridaxis::kVersionApp);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::gridaxis::kDxfRules);
  r.field(L"start", &T::m_startPoint, Item::Point3d, 10);
  r.field(L"end", &T::m_endPoint, Item::Point3d, 11);
  r.field(L"normal", &T::m_normal, Item::Vector3d, 210);
  r.field(L"text height", &T::m_dTHmm, Item::Double, 40);
  r.field(L"label", &T::m_strPosNumber, Item::String, 1);
  r.field(L"text style", &T::m_textStyleId, Item::HardPointer, 340)
      .takes<AcDbTextStyleTableRecord>();
  r.field(L"text colour", &T::m_textColorIndex, Item::UInt16, 71);
  r.field(L"symbol", &T::m_symbolType, Item::UInt16, 72);
  // The arc part came with version 102: an older record is a straight axis.
  r.field(L"type", &T::m_axisType, Item::Int16, 70).since(102, kLine);
  r.field(L"radius", &T::m_dRadius, Item::Double, 40).since(102, 0.0);
  r.field(L"start angle", &T::m_dStartAng, Item::Double, 40).since(102, 0.0);
  r.field(L"end angle", &T::m_dEndAng, Item::Double, 40).since(102, 0.0);
  r.field(L"centre", &T::m_centerPoint, Item::Point3d, 10).since(102, AcGePoint3d::kOrigin);
  // The switches: Boolean words kept whole in binary, 16-bit in DXF.
  r.field(L"caption start", &T::m_bCaptionStart, Item::Int32, {290, Item::Int16}).since(2, 1);
  r.field(L"caption end", &T::m_bCaptionEnd, Item::Int32, {291, Item::Int16}).since(2, 0);
  r.field(L"angle zero", &T::m_bAngleZero, Item::Int32, {292, Item::Int16}).since(2, 0);
  r.field(L"circle size", &T::m_bCircleSize, Item::Int32, {293, Item::Int16}).since(2, 0);
  r.custom(L"copy colour", CopyColour{});
  r.field(L"reserved", &T::m_binReserved, Item::BinaryChunk, 310);
  r.custom(L"member properties", MemberProperties{});
  r.endWord({.value = kEndMarker, .item = Item::UInt32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true, .since = 2});
}

Acad::ErrorStatus VLT_CAxis::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbCurve::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CAxis::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbCurve::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CAxis::dxfOutFields(AcDbDxfFiler* filer) const {
  // A member axis has no entity part of its own.
  return vlt::kit::writeDxfFields(*this, filer,
                                  [&] { return m_pAxisRaster != nullptr ? Acad::eOk : AcDbCurve::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CAxis::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] {
    if (m_pAxisRaster == nullptr) return AcDbCurve::dxfInFields(filer);
    // A member axis takes its raster's entity properties unless its own
    // follow its axis groups.
    VLT_ASSERT_STATUS(setPropertiesFrom(m_pAxisRaster, true));
    return Acad::eOk;
  });
}
