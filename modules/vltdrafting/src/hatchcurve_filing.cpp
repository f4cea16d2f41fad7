// The hatch-curve reactor's record, version 3 (version 1 ends after the
// reserved chunk, version 2 before the numbering). A binary record whose
// curve, symbol definition or a symbol cannot be read erases the reactor.
// The head (base part, marker, version) is the kit's hand-record head.
#include "chunks.h"
#include "common.h"
#include "core/acstring.h"
#include "vltmodulekit/handrecord.h"
#include "vltdrafting/hatchcurve.h"
#include "vltmodulekit/guard.h"

namespace {

const vlt::kit::HandRecordHead& head() {
  static const vlt::kit::HandRecordHead kHead =
      vlt::kit::HandRecordHead(L"VELThatchCurveReactor", VELThatchCurveReactor::kCurrentVersion, nullptr,
                               vlt::kit::Item::UInt16, {70, vlt::kit::Item::Int16})
          .missingSubclass(Acad::eBadDxfSequence)
          .expectedText(L"\nError: expected group code %d");
  return kHead;
}

}  // namespace

Acad::ErrorStatus VELThatchCurveReactor::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = head().dwgOut(*filer, [&] { return AcDbObject::dwgOutFields(filer); });
    if (es != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(filer->writeSoftPointerId(m_curveId));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_hatchType));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_flag));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_boDirNormal));
    VLT_DRAFTING_CHECK(filer->writeSoftPointerId(m_blkRecId));
    VLT_DRAFTING_CHECK(filer->writeBoolean(m_boFromStartCurve != 0));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_dInsDist));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_dScalefact));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_dStartWidth));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_dEndWidth));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_insFlag));
    VLT_DRAFTING_CHECK(filer->writeVector3d(m_offvec));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_startParam));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_endParam));
    VLT_DRAFTING_CHECK(filer->writeInt32(m_symbIds.length()));
    for (const AcDbObjectId& id : m_symbIds) VLT_DRAFTING_CHECK(filer->writeSoftPointerId(AcDbSoftPointerId(id)));
    VLT_DRAFTING_CHECK(vlt::drafting::dwgOutChunk(filer, m_reserved));
    VLT_DRAFTING_CHECK(filer->writeDouble(m_dAng));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_boFixAnz));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_boFixDist));
    VLT_DRAFTING_CHECK(filer->writeInt16(m_boNumbering));
    VLT_DRAFTING_CHECK(filer->writeString(m_strNumberingPraefix.GetString()));
    VLT_DRAFTING_CHECK(filer->writeString(m_strNumberingPosition.GetString()));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VELThatchCurveReactor::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    int version = 0;
    Acad::ErrorStatus es = head().dwgIn(*filer, [&] { return AcDbObject::dwgInFields(filer); }, version);
    if (es != Acad::eOk) return es;
    const AcDb::FilerType type = filer->filerType();
    // A reference that does not read leaves the reactor without its curve.
    auto broken = [&] {
      erase();
      return Acad::eMakeMeProxy;
    };
    if (filer->readSoftPointerId(&m_curveId) != Acad::eOk) return broken();
    VLT_DRAFTING_CHECK(filer->readInt16(&m_hatchType));
    VLT_DRAFTING_CHECK(filer->readInt16(&m_flag));
    VLT_DRAFTING_CHECK(filer->readInt16(&m_boDirNormal));
    if (filer->readSoftPointerId(&m_blkRecId) != Acad::eOk) return broken();
    Adesk::Boolean fromStart = 1;
    VLT_DRAFTING_CHECK(filer->readBoolean(&fromStart));
    m_boFromStartCurve = fromStart ? 1 : 0;
    VLT_DRAFTING_CHECK(filer->readDouble(&m_dInsDist));
    VLT_DRAFTING_CHECK(filer->readDouble(&m_dScalefact));
    VLT_DRAFTING_CHECK(filer->readDouble(&m_dStartWidth));
    VLT_DRAFTING_CHECK(filer->readDouble(&m_dEndWidth));
    VLT_DRAFTING_CHECK(filer->readInt16(&m_insFlag));
    VLT_DRAFTING_CHECK(filer->readVector3d(&m_offvec));
    VLT_DRAFTING_CHECK(filer->readDouble(&m_startParam));
    VLT_DRAFTING_CHECK(filer->readDouble(&m_endParam));
    Adesk::Int32 count = 0;
    VLT_DRAFTING_CHECK(filer->readInt32(&count));
    m_iAnzSymb = count;
    // The ids that read and name something, in order; the count is bounded
    // by what the record holds.
    m_symbIds.removeAll();
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      AcDbSoftPointerId id;
      es = filer->readSoftPointerId(&id);
      if (es == Acad::eBrokenHandle) return broken();
      if (es == Acad::eOk && vlt::drafting::usableId(id, type)) m_symbIds.append(id);
    }
    VLT_DRAFTING_CHECK(vlt::drafting::dwgInChunk(filer, m_reserved));
    if (version >= 2) {
      VLT_DRAFTING_CHECK(filer->readDouble(&m_dAng));
      VLT_DRAFTING_CHECK(filer->readInt16(&m_boFixAnz));
      VLT_DRAFTING_CHECK(filer->readInt16(&m_boFixDist));
    }
    if (version >= 3) {
      VLT_DRAFTING_CHECK(filer->readInt16(&m_boNumbering));
      AcString text;
      VLT_DRAFTING_CHECK(filer->readString(text));
      m_strNumberingPraefix = text.kwszPtr();
      VLT_DRAFTING_CHECK(filer->readString(text));
      m_strNumberingPosition = text.kwszPtr();
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VELThatchCurveReactor::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = head().dxfOut(*filer, [&] { return AcDbObject::dxfOutFields(filer); });
    if (es != Acad::eOk) return es;
    VLT_DRAFTING_CHECK(filer->writeObjectId(330, m_curveId));
    VLT_DRAFTING_CHECK(filer->writeInt16(71, m_hatchType));
    VLT_DRAFTING_CHECK(filer->writeInt16(72, m_flag));
    VLT_DRAFTING_CHECK(filer->writeInt16(73, m_boDirNormal));
    VLT_DRAFTING_CHECK(filer->writeObjectId(331, m_blkRecId));
    VLT_DRAFTING_CHECK(filer->writeBool(290, m_boFromStartCurve != 0));
    VLT_DRAFTING_CHECK(filer->writeDouble(40, m_dInsDist));
    VLT_DRAFTING_CHECK(filer->writeDouble(41, m_dScalefact));
    VLT_DRAFTING_CHECK(filer->writeDouble(42, m_dStartWidth));
    VLT_DRAFTING_CHECK(filer->writeDouble(43, m_dEndWidth));
    VLT_DRAFTING_CHECK(filer->writeInt16(74, m_insFlag));
    VLT_DRAFTING_CHECK(filer->writeVector3d(10, m_offvec));
    VLT_DRAFTING_CHECK(filer->writeDouble(44, m_startParam));
    VLT_DRAFTING_CHECK(filer->writeDouble(45, m_endParam));
    VLT_DRAFTING_CHECK(filer->writeInt32(90, m_symbIds.length()));
    for (const AcDbObjectId& id : m_symbIds) VLT_DRAFTING_CHECK(filer->writeObjectId(330, id));
    VLT_DRAFTING_CHECK(vlt::drafting::dxfOutChunk(filer, m_reserved));
    VLT_DRAFTING_CHECK(filer->writeDouble(46, m_dAng));
    VLT_DRAFTING_CHECK(filer->writeInt16(75, m_boFixAnz));
    VLT_DRAFTING_CHECK(filer->writeInt16(76, m_boFixDist));
    VLT_DRAFTING_CHECK(filer->writeInt16(77, m_boNumbering));
    VLT_DRAFTING_CHECK(filer->writeString(1, m_strNumberingPraefix.GetString()));
    VLT_DRAFTING_CHECK(filer->writeString(1, m_strNumberingPosition.GetString()));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VELThatchCurveReactor::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    int version = 0;
    const Acad::ErrorStatus es = head().dxfIn(*filer, [&] { return AcDbObject::dxfInFields(filer); }, version);
    if (es != Acad::eOk) return filer->filerStatus() != Acad::eOk ? filer->filerStatus() : es;
    vlt::kit::CodedDxfItems items(*filer);
    const auto stop = [&] { return filer->filerStatus(); };
    if (!items.expect({330})) return stop();
    m_curveId = items.id();
    if (!items.expect({71})) return stop();
    m_hatchType = items.int16();
    if (!items.expect({72})) return stop();
    m_flag = items.int16();
    if (!items.expect({73})) return stop();
    m_boDirNormal = items.int16();
    if (!items.expect({331})) return stop();
    m_blkRecId = items.id();
    if (!items.expect({290})) return stop();
    m_boFromStartCurve = items.int16();
    const std::pair<int, double*> reals[] = {{40, &m_dInsDist}, {41, &m_dScalefact}, {42, &m_dStartWidth}, {43, &m_dEndWidth}};
    for (const auto& [code, member] : reals) {
      if (!items.expect({code})) return stop();
      *member = items.real();
    }
    if (!items.expect({74})) return stop();
    m_insFlag = items.int16();
    if (!items.expect({10})) return stop();
    m_offvec = items.vector();
    if (!items.expect({44})) return stop();
    m_startParam = items.real();
    if (!items.expect({45})) return stop();
    m_endParam = items.real();
    if (!items.expect({90})) return stop();
    const Adesk::Int32 count = items.int32();
    m_iAnzSymb = count;
    m_symbIds.removeAll();
    for (Adesk::Int32 i = 0; i < count; ++i) {
      if (!items.expect({330})) return stop();
      m_symbIds.append(items.id());
    }
    if (!items.expect({310})) return stop();
    vlt::drafting::takeChunk(items.item().resval.rbinary, m_reserved);
    if (version >= 2) {
      if (!items.expect({46})) return stop();
      m_dAng = items.real();
      if (!items.expect({75})) return stop();
      m_boFixAnz = items.int16();
      if (!items.expect({76})) return stop();
      m_boFixDist = items.int16();
    }
    if (version >= 3) {
      if (!items.expect({77})) return stop();
      m_boNumbering = items.int16();
      if (!items.expect({1})) return stop();
      m_strNumberingPraefix = items.text();
      if (!items.expect({1})) return stop();
      m_strNumberingPosition = items.text();
    }
    return filer->filerStatus();
  });
}
