// The chain's record, version 2 (version 1 lacks useNormalAsDir). The binary
// form lists every entry of the mark ids; the DXF form only the entries that
// are set, and its reader takes the groups in any order.
#include "common.h"
#include "vltmodulekit/handrecord.h"
#include "filerboundary.h"
#include "module.h"
#include "vltbase/setupaccess.h"
#include "vltbase/versionwarning.h"
#include "vltdrafting/infodialog.h"
#include "vltdrafting/lmchain.h"


namespace {

constexpr const wchar_t* kSubclass = L"VLT_CHoehenKotenKette";

void warnVersion(int stored) { vlt_warnOnNewVersion(stored, VLT_CHoehenKotenKette::kCurrentVersion, vlt::drafting::kRecordApp); }

const vlt::kit::HandRecordHead kHead{kSubclass, VLT_CHoehenKotenKette::kCurrentVersion, vlt::drafting::kRecordApp,
                                     vlt::kit::Item::Int32, {90, vlt::kit::Item::Int32}};

}  // namespace

Acad::ErrorStatus VLT_CHoehenKotenKette::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::drafting::dwgOut(*this, filer, kHead, [&] {
    const AcDb::FilerType type = filer->filerType();
    filer->writeVector3d(m_zeroDirection);
    filer->writeDouble(m_koordinatenZuwachs);
    filer->writeDouble(m_basisHoehe);
    filer->writePoint3d(m_referenzPunkt);
    filer->writeBool(m_plusPrefix);
    filer->writeInt32(m_markIds.length());
    for (const AcDbObjectId& id : m_markIds) filer->writeSoftPointerId(AcDbSoftPointerId(id));
    filer->writeBool(m_useNormalAsDir);
    // The superscript choice comes from the drawing's setup on every filer
    // (undo and copies too); only a file asks the editor application.
    bool fullSize = !vlt_getSmallMmFromSetup(workingOrOwnDatabase());
    if (type == AcDb::kFileFiler) {
      if (VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance()) {
        try {
          editor->getSuperscript(fullSize);
        } catch (...) {
        }
      }
    }
    m_options.value().superscript = fullSize ? 1 : 0;
    vlt_dwgOutBinaryChunk(m_options, filer);
    filer->writeInt32(ms_rEvezOdade);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CHoehenKotenKette::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::drafting::dwgIn(*this, filer, kHead, [&](int version) {
    const AcDb::FilerType type = filer->filerType();
    filer->readVector3d(&m_zeroDirection);
    filer->readDouble(&m_koordinatenZuwachs);
    filer->readDouble(&m_basisHoehe);
    filer->readPoint3d(&m_referenzPunkt);
    filer->readBool(&m_plusPrefix);
    Adesk::Int32 count = 0;
    filer->readInt32(&count);
    // The entries that read and are set, in order; the count is bounded by
    // what the record holds.
    m_markIds.removeAll();
    for (Adesk::Int32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      AcDbSoftPointerId id;
      if (filer->readSoftPointerId(&id) == Acad::eOk && vlt::drafting::usableId(id, type)) m_markIds.append(id);
    }
    m_useNormalAsDir = false;
    if (version > 1) filer->readBool(&m_useNormalAsDir);
    vlt_dwgInBinaryChunk(m_options, filer);
    if (type == AcDb::kFileFiler) {
      if (VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance()) editor->setSuperscript(superscript());
    }
    Adesk::Int32 endWord = 0;
    filer->readInt32(&endWord);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CHoehenKotenKette::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::drafting::dxfOut(*this, filer, kHead, [&] {
    filer->writeVector3d(10, m_zeroDirection);
    filer->writeDouble(40, m_koordinatenZuwachs);
    filer->writeDouble(41, m_basisHoehe);
    filer->writePoint3d(11, m_referenzPunkt);
    filer->writeInt16(70, m_plusPrefix ? 1 : 0);
    Adesk::Int32 set = 0;
    for (const AcDbObjectId& id : m_markIds) set += id.isNull() ? 0 : 1;
    filer->writeInt32(91, set);
    for (const AcDbObjectId& id : m_markIds) {
      if (!id.isNull()) filer->writeObjectId(AcDb::kDxfSoftPointerId, id);
    }
    filer->writeInt16(71, m_useNormalAsDir ? 1 : 0);
    vlt_dxfOutBinaryChunk(m_options, filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CHoehenKotenKette::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::drafting::dxfIn(*this, filer, [&] {
    if (!filer->atSubclassData(kSubclass)) return Acad::eBadDxfSequence;
    m_koordinatenZuwachs = kHalfPi;
    m_basisHoehe = 0.0;
    m_referenzPunkt = AcGePoint3d(0.0, 0.0, 0.0);
    m_useNormalAsDir = false;
    vlt::kit::CodedDxfItems items(*filer);
    while (items.take({10, 11, 40, 41, 70, 71, 90, 91})) {
      switch (items.code()) {
        case 10: m_zeroDirection = items.vector(); break;
        case 11: m_referenzPunkt = items.point(); break;
        case 40: m_koordinatenZuwachs = items.real(); break;
        case 41: m_basisHoehe = items.real(); break;
        case 70: m_plusPrefix = items.int16() != 0; break;
        case 71: m_useNormalAsDir = items.int16() != 0; break;
        case 90: {
          const int version = items.int16();
          if (version > kCurrentVersion) return Acad::eMakeMeProxy;
          warnVersion(version);
          break;
        }
        case 91: {
          // As many references as counted; an item of another code ends
          // the list and is left to the loop.
          const int count = items.int16();
          m_markIds.removeAll();
          for (int i = 0; i < count && items.take({AcDb::kDxfSoftPointerId}); ++i) {
            const AcDbObjectId id = items.id();
            if (!id.isNull()) m_markIds.append(id);
          }
          break;
        }
        default: break;
      }
    }
    if (items.more()) vlt_dxfInBinaryChunk(m_options, filer);
    return filer->filerStatus();
  });
}
