// The base part of every positioning symbol's record, version 101 (version
// 100 holds the alignment as a Boolean and no end word, older ones no
// alignment; version 0 is the version word alone). Reading applies the
// style at once where it is read already; otherwise drawing or the audit
// applies it once the drawing is complete.
#include "chunks.h"
#include "common.h"
#include "core/acstring.h"
#include "vltmodulekit/handrecord.h"
#include "vltdrafting/possymbol.h"
#include "vltmodulekit/guard.h"

namespace {

constexpr const wchar_t* kSubclass = L"VLT_CPosSymbol";

}  // namespace

Acad::ErrorStatus VLT_CPosSymbol::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(filer->writeHardPointerId(m_PosDictId));
    VLT_DRAFTING_CHECK(filer->writeVector3d(m_Normal));
    VLT_DRAFTING_CHECK(filer->writePoint3d(m_Position));
    VLT_DRAFTING_CHECK(filer->writeVector3d(m_Xdir));
    for (const CString* text : {&m_strLabel, &m_strSubLabel, &m_strTxtTop, &m_strTxtDown})
      VLT_DRAFTING_CHECK(filer->writeString(text->GetString()));
    for (const AcGeVector3d* v : {&m_vecLabel, &m_vecSubLabel, &m_vecTxtTop, &m_vecTxtDown})
      VLT_DRAFTING_CHECK(filer->writeVector3d(*v));
    VLT_DRAFTING_CHECK(filer->writeInt32(static_cast<Adesk::Int32>(m_TextAlignment)));
    VLT_DRAFTING_CHECK(vlt::drafting::dwgOutChunk(filer, m_bCorrectText));
    VLT_DRAFTING_CHECK(filer->writeInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPosSymbol::readBase(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if ((es = filer->readUInt32(&version)) != Acad::eOk) return es;
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  AcDbHardPointerId style;
  es = filer->readHardPointerId(&style);
  if (es != Acad::eOk && es != Acad::eUnknownHandle) VLT_DRAFTING_CHECK(es);
  m_PosDictId = style;
  VLT_DRAFTING_CHECK(filer->readVector3d(&m_Normal));
  VLT_DRAFTING_CHECK(filer->readPoint3d(&m_Position));
  VLT_DRAFTING_CHECK(filer->readVector3d(&m_Xdir));
  for (CString* text : {&m_strLabel, &m_strSubLabel, &m_strTxtTop, &m_strTxtDown}) {
    AcString read;
    VLT_DRAFTING_CHECK(filer->readString(read));
    *text = read.kwszPtr();
  }
  for (AcGeVector3d* v : {&m_vecLabel, &m_vecSubLabel, &m_vecTxtTop, &m_vecTxtDown}) VLT_DRAFTING_CHECK(filer->readVector3d(v));
  if (version == 100) {
    Adesk::Boolean alignment = 0;
    VLT_DRAFTING_CHECK(filer->readBoolean(&alignment));
    m_TextAlignment = static_cast<AcDb::TextHorzMode>(alignment ? 1 : 0);
  } else if (version == 101) {
    Adesk::Int32 alignment = 0;
    VLT_DRAFTING_CHECK(filer->readInt32(&alignment));
    m_TextAlignment = static_cast<AcDb::TextHorzMode>(alignment);
  }
  m_bCorrectText = 1;
  VLT_DRAFTING_CHECK(vlt::drafting::dwgInChunk(filer, m_bCorrectText));
  m_bStyleApplied = 0;  // the style may stand later in the file
  initFromStyle(m_PosDictId);
  if (version > 100) {
    Adesk::Int32 endWord = 0;
    VLT_DRAFTING_CHECK(filer->readInt32(&endWord));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CPosSymbol::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readBase(filer); });
}

Acad::ErrorStatus VLT_CPosSymbol::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
    const auto put = [&](Acad::ErrorStatus written) {
      if (es == Acad::eOk) es = written;
    };
    put(filer->writeString(AcDb::kDxfSubclass, kSubclass));
    put(filer->writeUInt32(90, kCurrentVersionNumber));
    put(filer->writeObjectId(340, m_PosDictId));
    put(filer->writeVector3d(210, m_Normal));
    put(filer->writePoint3d(10, m_Position));
    put(filer->writeVector3d(210, m_Xdir));
    for (const CString* text : {&m_strLabel, &m_strSubLabel, &m_strTxtTop, &m_strTxtDown}) put(filer->writeString(1, text->GetString()));
    for (const AcGeVector3d* v : {&m_vecLabel, &m_vecSubLabel, &m_vecTxtTop, &m_vecTxtDown}) put(filer->writeVector3d(210, *v));
    put(filer->writeInt32(90, static_cast<Adesk::Int32>(m_TextAlignment)));
    if (es != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(vlt::drafting::dxfOutChunk(filer, m_bCorrectText));
    VLT_DRAFTING_CHECK(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CPosSymbol::readBase(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  if (!filer->atSubclassData(kSubclass)) return Acad::eBadDxfSequence;
  vlt::kit::CodedDxfItems items(*filer);
  const auto stop = [&] { return filer->filerStatus(); };
  if (!items.take({90})) {
    filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d (version #)", 90);
    return stop();
  }
  const Adesk::UInt32 version = static_cast<Adesk::UInt32>(items.int32());
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (!items.expect({340})) return stop();
  m_PosDictId = items.id();
  if (!items.expect({210})) return stop();
  m_Normal = items.vector();
  if (!items.expect({10})) return stop();
  m_Position = items.point();
  if (!items.expect({210})) return stop();
  m_Xdir = items.vector();
  for (CString* text : {&m_strLabel, &m_strSubLabel, &m_strTxtTop, &m_strTxtDown}) {
    if (!items.expect({1})) return stop();
    *text = items.text();
  }
  for (AcGeVector3d* v : {&m_vecLabel, &m_vecSubLabel, &m_vecTxtTop, &m_vecTxtDown}) {
    if (!items.expect({210})) return stop();
    *v = items.vector();
  }
  if (version >= 100) {
    if (!items.expect({90})) return stop();
    m_TextAlignment = static_cast<AcDb::TextHorzMode>(items.int16());
  }
  m_bStyleApplied = 0;  // the style may stand later in the file
  initFromStyle(m_PosDictId);
  m_bCorrectText = 1;
  if (!items.expect({310})) return stop();
  vlt::drafting::takeChunk(items.item().resval.rbinary, m_bCorrectText);
  if (version > 100 && !items.expect({90})) return stop();
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CPosSymbol::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return readBase(filer); });
}
