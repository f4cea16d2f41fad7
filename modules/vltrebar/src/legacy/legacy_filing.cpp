// The records of the legacy set lists, sets of bars and single bars. The
// readers convert what they read at once (a set list read from DXF too);
// the writers write the base part and the object's own items with neutral
// values (its data lives in its views), so that a saved object reads back.
#include "vltrebar/legacyobjects.h"

#include "classes/registration.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"

using namespace vlt::rebar::dwg;

VLT_REBAR_DEFINE_MEMBERS(VLT_CSingleBar, AcDbEntity, L"VLT_B_ZOROVO_SINGLEBAR")
VLT_REBAR_DEFINE_MEMBERS(VLT_CSetOfBars, AcDbEntity, L"VLT_B_ZOROVO_SETOFBARS")
VLT_REBAR_DEFINE_MEMBERS(VLT_CSetList, AcDbEntity, L"VLT_B_ZOROVO_SETLIST")

namespace {

constexpr Acad::ErrorStatus kCaught = vlt::kit::kCaughtException;

// The frame of every DWG reader: the base record (301 ends the read), the
// own items, the conversion.
template <class Read>
Acad::ErrorStatus readDwgFrame(VLT_CRcBase& object, AcDbDwgFiler* filer, Read&& readOwn) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    object.assertWriteEnabled(false, false);
    Adesk::Int32 version = 0;
    const Acad::ErrorStatus base = object.dwgInFieldsRc(filer, version);
    if (base == Acad::eMakeMeProxy) return base;
    VLT_ASSERT_STATUS(base);
    readOwn(version);
    return filer->filerStatus();
  });
}

template <class Read>
Acad::ErrorStatus readDxfFrame(VLT_CRcBase& object, AcDbDxfFiler* filer, const wchar_t* subclass, Read&& readOwn) {
  return vlt::kit::shielded(kCaught, [&] {
    object.assertWriteEnabled(false, false);
    Adesk::Int32 version = 0;
    const Acad::ErrorStatus base = object.dxfInFieldsRc(filer, subclass, version);
    if (base != Acad::eOk) return base;
    vlt::rebar::DxfPositionalReader in(filer);
    readOwn(in, version);
    return in.status();
  });
}

// The frame of every writer: the base part, the own items, the reserved
// chunk and the end marker.
template <class T, class Write>
Acad::ErrorStatus writeDwgFrame(const VLT_CRcBase& object, AcDbDwgFiler* filer, const VLT_CBinaryChunk<T>& reserved,
                                Write&& writeOwn) {
  return vlt::kit::shielded(kCaught, [&] {
    object.assertReadEnabled();
    VLT_ASSERT_STATUS(object.dwgOutFieldsRc(filer));
    writeOwn();
    VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(reserved, filer));
    writeInt32(filer, VLT_CRcBase::kEndMarker);
    return filer->filerStatus();
  });
}

template <class T, class Write>
Acad::ErrorStatus writeDxfFrame(const VLT_CRcBase& object, AcDbDxfFiler* filer, const wchar_t* subclass,
                                const VLT_CBinaryChunk<T>& reserved, Write&& writeOwn) {
  return vlt::kit::shielded(kCaught, [&] {
    object.assertReadEnabled();
    VLT_ASSERT_STATUS(object.dxfOutFieldsRc(filer, subclass));
    writeOwn();
    VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(reserved, filer));
    VLT_ASSERT_STATUS(filer->writeInt32(90, VLT_CRcBase::kEndMarker));
    return filer->filerStatus();
  });
}

void eraseConverted(VLT_CRcBase& object) {
  if (object.database() == nullptr || object.isErased()) return;
  VLT_ASSERT_STATUS(object.erase());
}

}  // namespace

// ---------------------------------------------------------------------------
// Set lists.

Acad::ErrorStatus VLT_CSetList::dwgInFields(AcDbDwgFiler* filer) {
  return readDwgFrame(*this, filer, [&](Adesk::Int32 v) {
    double diameter = 0.0;
    Adesk::Int32 multiplier = 1;
    CString material;
    CString label;
    CString text;
    Adesk::Int32 laying = 0;
    Adesk::Int32 drawTextBlock = 1;
    readDouble(filer, diameter);
    readInt32(filer, multiplier);
    readString(filer, material);
    readString(filer, label);
    readString(filer, text);
    readInt32(filer, laying);
    if (v > 104) {
      bool flag = true;
      if (readBool(filer, flag)) drawTextBlock = flag ? 1 : 0;
    }
    if (v > 111) {
      AcDbSoftPointerId dropped;
      VLT_ASSERT_STATUS(filer->readSoftPointerId(&dropped));
    }
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ReservedOwn, filer));
    Adesk::Int32 marker = 0;
    readInt32(filer, marker);
    if (m_ChildIdList.isEmpty() && filer->filerType() == AcDb::kFileFiler) eraseConverted(*this);
    connect2Format15_2(diameter, multiplier, material, label, text, static_cast<VLT_CRcEnums::LayingType>(laying),
                       drawTextBlock);
  });
}

Acad::ErrorStatus VLT_CSetList::dxfInFields(AcDbDxfFiler* filer) {
  return readDxfFrame(*this, filer, L"VLT_CSetList", [&](vlt::rebar::DxfPositionalReader& in, Adesk::Int32 v) {
    double diameter = 0.0;
    Adesk::Int32 multiplier = 1;
    CString material;
    CString label;
    CString text;
    Adesk::Int32 laying = 0;
    Adesk::Int16 drawTextBlock = 1;
    in.real(diameter);
    in.int32(multiplier);
    in.text(material);
    in.text(label);
    in.text(text);
    in.int32(laying);
    if (v > 104) in.int16(drawTextBlock);
    if (v > 111) {
      AcDbObjectId dropped;
      in.id(dropped);
    }
    in.chunk(m_ReservedOwn);
    Adesk::Int32 marker = 0;
    in.int32(marker);
    if (!in.ok()) return;
    connect2Format15_2(diameter, multiplier, material, label, text, static_cast<VLT_CRcEnums::LayingType>(laying),
                       drawTextBlock);
  });
}

Acad::ErrorStatus VLT_CSetList::dwgOutFields(AcDbDwgFiler* filer) const {
  return writeDwgFrame(*this, filer, m_ReservedOwn, [&] {
    writeDouble(filer, 0.0);
    writeInt32(filer, 1);
    for (int i = 0; i < 3; ++i) writeString(filer, CString());
    writeInt32(filer, 0);
    writeBool(filer, true);
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(AcDbObjectId::kNull));
  });
}

Acad::ErrorStatus VLT_CSetList::dxfOutFields(AcDbDxfFiler* filer) const {
  return writeDxfFrame(*this, filer, L"VLT_CSetList", m_ReservedOwn, [&] {
    VLT_ASSERT_STATUS(filer->writeDouble(40, 0.0));
    VLT_ASSERT_STATUS(filer->writeInt32(90, 1));
    for (int i = 0; i < 3; ++i) VLT_ASSERT_STATUS(filer->writeString(1, L""));
    VLT_ASSERT_STATUS(filer->writeInt32(90, 0));
    VLT_ASSERT_STATUS(filer->writeInt16(290, 1));
    VLT_ASSERT_STATUS(filer->writeObjectId(330, AcDbObjectId::kNull));
  });
}

// ---------------------------------------------------------------------------
// Sets of bars.

Acad::ErrorStatus VLT_CSetOfBars::dwgInFields(AcDbDwgFiler* filer) {
  return readDwgFrame(*this, filer, [&](Adesk::Int32) {
    double length = 0.0;
    double distance = 0.0;
    readDouble(filer, length);
    readDouble(filer, distance);
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ReservedOwn, filer));
    Adesk::Int32 marker = 0;
    readInt32(filer, marker);
    connect2Format15_2(length, distance);
  });
}

Acad::ErrorStatus VLT_CSetOfBars::dxfInFields(AcDbDxfFiler* filer) {
  return readDxfFrame(*this, filer, L"VLT_CSetOfBars", [&](vlt::rebar::DxfPositionalReader& in, Adesk::Int32) {
    double length = 0.0;
    double distance = 0.0;
    in.real(length);
    in.real(distance);
    in.chunk(m_ReservedOwn);
    Adesk::Int32 marker = 0;
    in.int32(marker);
    if (!in.ok()) return;
    connect2Format15_2(length, distance);
    eraseConverted(*this);
  });
}

Acad::ErrorStatus VLT_CSetOfBars::dwgOutFields(AcDbDwgFiler* filer) const {
  return writeDwgFrame(*this, filer, m_ReservedOwn, [&] {
    writeDouble(filer, 0.0);
    writeDouble(filer, 0.0);
  });
}

Acad::ErrorStatus VLT_CSetOfBars::dxfOutFields(AcDbDxfFiler* filer) const {
  return writeDxfFrame(*this, filer, L"VLT_CSetOfBars", m_ReservedOwn, [&] {
    VLT_ASSERT_STATUS(filer->writeDouble(40, 0.0));
    VLT_ASSERT_STATUS(filer->writeDouble(40, 0.0));
  });
}

// ---------------------------------------------------------------------------
// Single bars.

Acad::ErrorStatus VLT_CSingleBar::dwgInFields(AcDbDwgFiler* filer) {
  return readDwgFrame(*this, filer, [&](Adesk::Int32) {
    Adesk::Int16 bundles = 0;
    readInt16(filer, bundles);
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_ReservedOwn, filer));
    Adesk::Int32 marker = 0;
    readInt32(filer, marker);
    connect2Format15_2(bundles);
  });
}

Acad::ErrorStatus VLT_CSingleBar::dxfInFields(AcDbDxfFiler* filer) {
  return readDxfFrame(*this, filer, L"VLT_CSingleBar", [&](vlt::rebar::DxfPositionalReader& in, Adesk::Int32) {
    Adesk::Int16 bundles = 0;
    in.int16(bundles);
    in.chunk(m_ReservedOwn);
    Adesk::Int32 marker = 0;
    in.int32(marker);
    if (!in.ok()) return;
    connect2Format15_2(bundles);
    eraseConverted(*this);
  });
}

Acad::ErrorStatus VLT_CSingleBar::dwgOutFields(AcDbDwgFiler* filer) const {
  return writeDwgFrame(*this, filer, m_ReservedOwn, [&] {
    writeInt16(filer, 0);
  });
}

Acad::ErrorStatus VLT_CSingleBar::dxfOutFields(AcDbDxfFiler* filer) const {
  return writeDxfFrame(*this, filer, L"VLT_CSingleBar", m_ReservedOwn, [&] {
    VLT_ASSERT_STATUS(filer->writeInt16(70, 0));
  });
}
