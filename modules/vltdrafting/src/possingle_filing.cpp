// The single symbol's part of its record, after the base part: version 101
// (up to 100 without the end word). The arrow count is bounded by what the
// record holds.
#include "poskinds_filing.h"
#include "vltdrafting/possingle.h"
#include "vltmodulekit/guard.h"

namespace {

constexpr const wchar_t* kSubclass = L"VLT_CPosSingle";

}  // namespace

Acad::ErrorStatus VLT_CPosSingle::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Acad::ErrorStatus es = VLT_CPosSymbol::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(filer->writeInt32(m_pointAr.length()));
    for (const AcGePoint3d& p : m_pointAr) VLT_DRAFTING_CHECK(filer->writePoint3d(p));
    VLT_DRAFTING_CHECK(vlt::drafting::dwgOutChunk(filer, m_reserved));
    VLT_DRAFTING_CHECK(filer->writeInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPosSingle::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Adesk::UInt32 version = 0;
    Acad::ErrorStatus es = vlt::drafting::readKindHeader(*this, filer, version);
    if (es != Acad::eOk) return es;
    Adesk::Int32 count = 0;
    VLT_DRAFTING_CHECK(filer->readInt32(&count));
    m_pointAr.removeAll();
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      AcGePoint3d p;
      if (filer->readPoint3d(&p) == Acad::eOk) m_pointAr.append(p);
    }
    VLT_DRAFTING_CHECK(vlt::drafting::dwgInChunk(filer, m_reserved));
    vlt::drafting::readEndWord(filer, version);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPosSingle::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Acad::ErrorStatus es = VLT_CPosSymbol::dxfOutFields(filer);
    if (es != Acad::eOk) return es;
    if ((es = filer->writeString(AcDb::kDxfSubclass, kSubclass)) != Acad::eOk) return es;
    if ((es = filer->writeUInt32(90, kCurrentVersionNumber)) != Acad::eOk) return es;
    if ((es = filer->writeInt32(90, m_pointAr.length())) != Acad::eOk) return es;
    for (const AcGePoint3d& p : m_pointAr)
      if ((es = filer->writePoint3d(10, p)) != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(vlt::drafting::dxfOutChunk(filer, m_reserved));
    VLT_DRAFTING_CHECK(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPosSingle::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Adesk::UInt32 version = 0;
    vlt::kit::CodedDxfItems items(*filer);
    Acad::ErrorStatus es = vlt::drafting::readKindHeader(*this, filer, kSubclass, items, version);
    if (es != Acad::eOk) return es;
    if (!items.expect({90})) return filer->filerStatus();
    const int count = items.int16();
    m_pointAr.removeAll();
    for (int i = 0; i < count; ++i) {
      if (!items.expect({10})) return filer->filerStatus();
      m_pointAr.append(items.point());
    }
    return vlt::drafting::readKindTail(items, version, m_reserved);
  });
}
