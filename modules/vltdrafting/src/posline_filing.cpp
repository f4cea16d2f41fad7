// The line symbol's part of its record, after the base part: version 101
// (version 1 lacks the arrow and free switches; up to 100 no end word).
#include "chunks.h"
#include "common.h"
#include "vltmodulekit/handrecord.h"
#include "poskinds_filing.h"
#include "vltdrafting/posline.h"
#include "vltmodulekit/guard.h"

namespace {

constexpr const wchar_t* kSubclass = L"VLT_CPosLine";

}  // namespace

Acad::ErrorStatus VLT_CPosLine::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Acad::ErrorStatus es = VLT_CPosSymbol::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(filer->writePoint3d(m_StartPoint));
    VLT_DRAFTING_CHECK(filer->writePoint3d(m_EndPoint));
    VLT_DRAFTING_CHECK(filer->writeBoolean(m_moveSymbol != 0));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_SymbolDist));
    VLT_DRAFTING_CHECK(filer->writeBoolean(m_bArrow != 0));
    VLT_DRAFTING_CHECK(filer->writeBoolean(m_moveSymbolFree != 0));
    VLT_DRAFTING_CHECK(vlt::drafting::dwgOutChunk(filer, m_reserved));
    VLT_DRAFTING_CHECK(filer->writeInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPosLine::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Adesk::UInt32 version = 0;
    Acad::ErrorStatus es = vlt::drafting::readKindHeader(*this, filer, version);
    if (es != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(filer->readPoint3d(&m_StartPoint));
    VLT_DRAFTING_CHECK(filer->readPoint3d(&m_EndPoint));
    m_moveSymbol = vlt::drafting::readFlag(filer);
    VLT_DRAFTING_CHECK(filer->readDouble(&m_SymbolDist));
    if (version < 2) {
      m_bArrow = 1;
      m_moveSymbolFree = 0;
    } else {
      m_bArrow = vlt::drafting::readFlag(filer);
      m_moveSymbolFree = vlt::drafting::readFlag(filer);
    }
    VLT_DRAFTING_CHECK(vlt::drafting::dwgInChunk(filer, m_reserved));
    vlt::drafting::readEndWord(filer, version);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPosLine::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Acad::ErrorStatus es = VLT_CPosSymbol::dxfOutFields(filer);
    const auto put = [&](Acad::ErrorStatus written) {
      if (es == Acad::eOk) es = written;
    };
    put(filer->writeString(AcDb::kDxfSubclass, kSubclass));
    put(filer->writeUInt32(90, kCurrentVersionNumber));
    put(filer->writePoint3d(10, m_StartPoint));
    put(filer->writePoint3d(10, m_EndPoint));
    put(filer->writeBool(290, m_moveSymbol != 0));
    put(filer->writeDouble(40, m_SymbolDist));
    put(filer->writeBool(290, m_bArrow != 0));
    put(filer->writeBool(290, m_moveSymbolFree != 0));
    if (es != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(vlt::drafting::dxfOutChunk(filer, m_reserved));
    VLT_DRAFTING_CHECK(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPosLine::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Adesk::UInt32 version = 0;
    vlt::kit::CodedDxfItems items(*filer);
    Acad::ErrorStatus es = vlt::drafting::readKindHeader(*this, filer, kSubclass, items, version);
    if (es != Acad::eOk) return es;
    const auto stop = [&] { return filer->filerStatus(); };
    if (!items.expect({10})) return stop();
    m_StartPoint = items.point();
    if (!items.expect({10})) return stop();
    m_EndPoint = items.point();
    if (!items.expect({290})) return stop();
    m_moveSymbol = items.int16() != 0 ? 1 : 0;
    if (!items.expect({40})) return stop();
    m_SymbolDist = items.real();
    if (version < 2) {
      m_bArrow = 1;
      m_moveSymbolFree = 0;
    } else {
      if (!items.expect({290})) return stop();
      m_bArrow = items.int16() != 0 ? 1 : 0;
      if (!items.expect({290})) return stop();
      m_moveSymbolFree = items.int16() != 0 ? 1 : 0;
    }
    return vlt::drafting::readKindTail(items, version, m_reserved);
  });
}
