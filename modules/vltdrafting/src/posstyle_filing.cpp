// The positioning style's record, version 4 (version 1 holds the shape as a
// Boolean and no end word, 2 has no label length, 3 no text switch). The
// DXF form has no end word; its reader takes each group under the code the
// writer puts at its place.
#include "chunks.h"
#include "common.h"
#include "vltmodulekit/handrecord.h"
#include "vltdrafting/posstyle.h"
#include "vltmodulekit/guard.h"

namespace {

constexpr const wchar_t* kSubclass = L"VLTCPositioningStyle";

}  // namespace

Acad::ErrorStatus VLTCPositioningStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    es = filer->writeUInt32(kCurrentVersionNumber);
    if (es != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(filer->writeDouble(m_ThLabel));
    VLT_DRAFTING_CHECK(filer->writeUInt16(m_ColIndexLabel));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_ThSubLabel));
    VLT_DRAFTING_CHECK(filer->writeUInt16(m_ColIndexSubLabel));
    VLT_DRAFTING_CHECK(filer->writeInt8(static_cast<Adesk::Int8>(m_Shape)));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_ThTextLine));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_ColTextLine));
    VLT_DRAFTING_CHECK(filer->writeHardPointerId(m_LabelTextStyleId));
    VLT_DRAFTING_CHECK(filer->writeHardPointerId(m_SubLabelTextStyleId));
    VLT_DRAFTING_CHECK(filer->writeHardPointerId(m_TextLineTextStyleId));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_ColSymbol));
    VLT_DRAFTING_CHECK(filer->writeHardPointerId(m_SymbolLinetype));
    VLT_DRAFTING_CHECK(filer->writeInt32(static_cast<Adesk::Int32>(m_SymbolLineweight)));
    VLT_DRAFTING_CHECK(filer->writeBoolean(m_isActual != 0));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_TextLenToEllipse));
    VLT_DRAFTING_CHECK(filer->writeBoolean(m_ShowText != 0));
    VLT_DRAFTING_CHECK(vlt::drafting::dwgOutChunk(filer, m_FillBackground));
    VLT_DRAFTING_CHECK(filer->writeInt32(ms_rEvezOdade));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLTCPositioningStyle::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::UInt32 version = 0;
    es = filer->readUInt32(&version);
    if (es != Acad::eOk) return es;
    if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
    if (version == 0) return filer->filerStatus();
    VLT_DRAFTING_CHECK(filer->readDouble(&m_ThLabel));
    VLT_DRAFTING_CHECK(filer->readUInt16(&m_ColIndexLabel));
    VLT_DRAFTING_CHECK(filer->readDouble(&m_ThSubLabel));
    VLT_DRAFTING_CHECK(filer->readUInt16(&m_ColIndexSubLabel));
    if (version == 1) {
      Adesk::Boolean shape = 0;
      VLT_DRAFTING_CHECK(filer->readBoolean(&shape));
      m_Shape = static_cast<Shape>(shape);
    } else {
      Adesk::Int8 shape = 0;
      VLT_DRAFTING_CHECK(filer->readInt8(&shape));
      m_Shape = static_cast<Shape>(shape);
    }
    VLT_DRAFTING_CHECK(filer->readDouble(&m_ThTextLine));
    VLT_DRAFTING_CHECK(filer->readInt16(&m_ColTextLine));
    AcDbHardPointerId id;
    VLT_DRAFTING_CHECK(filer->readHardPointerId(&id));
    m_LabelTextStyleId = id;
    VLT_DRAFTING_CHECK(filer->readHardPointerId(&id));
    m_SubLabelTextStyleId = id;
    VLT_DRAFTING_CHECK(filer->readHardPointerId(&id));
    m_TextLineTextStyleId = id;
    VLT_DRAFTING_CHECK(filer->readInt16(&m_ColSymbol));
    VLT_DRAFTING_CHECK(filer->readHardPointerId(&id));
    m_SymbolLinetype = id;
    Adesk::Int32 lineweight = m_SymbolLineweight;
    VLT_DRAFTING_CHECK(filer->readInt32(&lineweight));
    m_SymbolLineweight = static_cast<AcDb::LineWeight>(lineweight);
    Adesk::Boolean flag = 0;
    VLT_DRAFTING_CHECK(filer->readBoolean(&flag));
    m_isActual = flag ? 1 : 0;
    if (version > 2) VLT_DRAFTING_CHECK(filer->readInt16(&m_TextLenToEllipse));
    if (version > 3) {
      VLT_DRAFTING_CHECK(filer->readBoolean(&flag));
      m_ShowText = flag ? 1 : 0;
    }
    VLT_DRAFTING_CHECK(vlt::drafting::dwgInChunk(filer, m_FillBackground));
    if (version > 1) {
      Adesk::Int32 endWord = 0;
      VLT_DRAFTING_CHECK(filer->readInt32(&endWord));
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLTCPositioningStyle::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
    const auto put = [&](Acad::ErrorStatus written) {
      if (es == Acad::eOk) es = written;
    };
    put(filer->writeString(AcDb::kDxfSubclass, kSubclass));
    put(filer->writeUInt32(90, kCurrentVersionNumber));
    put(filer->writeDouble(40, m_ThLabel));
    put(filer->writeUInt16(70, m_ColIndexLabel));
    put(filer->writeDouble(40, m_ThSubLabel));
    put(filer->writeUInt16(70, m_ColIndexSubLabel));
    put(filer->writeInt16(70, static_cast<Adesk::Int16>(m_Shape)));
    put(filer->writeDouble(40, m_ThTextLine));
    put(filer->writeInt16(70, m_ColTextLine));
    put(filer->writeObjectId(340, m_LabelTextStyleId));
    put(filer->writeObjectId(340, m_SubLabelTextStyleId));
    put(filer->writeObjectId(340, m_TextLineTextStyleId));
    put(filer->writeInt16(70, m_ColSymbol));
    put(filer->writeObjectId(340, m_SymbolLinetype));
    put(filer->writeInt16(370, static_cast<Adesk::Int16>(m_SymbolLineweight)));
    put(filer->writeBool(290, m_isActual != 0));
    put(filer->writeInt16(70, m_TextLenToEllipse));
    put(filer->writeBool(290, m_ShowText != 0));
    if (es != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(vlt::drafting::dxfOutChunk(filer, m_FillBackground));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLTCPositioningStyle::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    const Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk) return es;
    if (!filer->atSubclassData(kSubclass)) return Acad::eBadDxfSequence;
    vlt::kit::CodedDxfItems items(*filer);
    if (!items.expect({90})) return filer->filerStatus();
    const Adesk::UInt32 version = static_cast<Adesk::UInt32>(items.int32());
    if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
    if (!items.expect({40})) return filer->filerStatus();
    m_ThLabel = items.real();
    if (!items.expect({70})) return filer->filerStatus();
    m_ColIndexLabel = static_cast<unsigned short>(items.int16());
    if (!items.expect({40})) return filer->filerStatus();
    m_ThSubLabel = items.real();
    if (!items.expect({70})) return filer->filerStatus();
    m_ColIndexSubLabel = static_cast<unsigned short>(items.int16());
    if (!items.expect({70})) return filer->filerStatus();
    m_Shape = static_cast<Shape>(items.int16());
    if (!items.expect({40})) return filer->filerStatus();
    m_ThTextLine = items.real();
    if (!items.expect({70})) return filer->filerStatus();
    m_ColTextLine = items.int16();
    if (!items.expect({340})) return filer->filerStatus();
    m_LabelTextStyleId = items.id();
    if (!items.expect({340})) return filer->filerStatus();
    m_SubLabelTextStyleId = items.id();
    if (!items.expect({340})) return filer->filerStatus();
    m_TextLineTextStyleId = items.id();
    if (!items.expect({70})) return filer->filerStatus();
    m_ColSymbol = items.int16();
    if (!items.expect({340})) return filer->filerStatus();
    m_SymbolLinetype = items.id();
    if (!items.expect({370})) return filer->filerStatus();
    m_SymbolLineweight = static_cast<AcDb::LineWeight>(items.int16());
    if (!items.expect({290})) return filer->filerStatus();
    m_isActual = items.int16() != 0 ? 1 : 0;
    if (version > 2) {
      if (!items.expect({70})) return filer->filerStatus();
      m_TextLenToEllipse = items.int16();
    }
    if (version > 3) {
      if (!items.expect({290})) return filer->filerStatus();
      m_ShowText = items.int16() != 0 ? 1 : 0;
    }
    if (!items.expect({310})) return filer->filerStatus();
    vlt::drafting::takeChunk(items.item().resval.rbinary, m_FillBackground);
    return filer->filerStatus();
  });
}
