// Filed by hand: reads that follow the filer's type (ids kept or resolved per filer, a lost chain made anew) and DXF flag groups chosen by the drawing's format version.
// The level mark's record, version 9. The binary and the DXF form carry the
// same fields in different orders; the DXF form names the dimension style,
// repeats the version before its extension part (group 76) and writes the
// fields it once dropped (the secondary-scale factor, the symbol block and
// the names recorded for clones) after the scale names. Its reader takes
// each item only under the code the writer puts at that place.
#include "common.h"
#include "vltmodulekit/handrecord.h"
#include "lmmark_state.h"
#include "mfc/messagebox.h"
#include "module.h"
#include "vltbase/textorient.h"
#include "vltbase/versionwarning.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"

#include "db/dbannoscale.h"
#include "db/dbsymtb.h"

#include <map>
#include <memory>
#include <optional>
#include <string>


namespace {

constexpr const wchar_t* kSubclass = L"VLT_CHoehenKote";

const vlt::kit::HandRecordHead& head() {
  static const vlt::kit::HandRecordHead kHead =
      vlt::kit::HandRecordHead(kSubclass, VLT_CHoehenKote::kCurrentVersion, vlt::drafting::kRecordApp,
                               vlt::kit::Item::Int32, {90, vlt::kit::Item::Int32})
          .missingSubclass(Acad::eBadDxfSequence)
          .missingVersion(Acad::eBadDxfSequence)
          .expectedText(L"\nError: expected group code %d");
  return kHead;
}

// The names of the scales a drawing has, by unique identifier and by name.
struct DrawingScales {
  explicit DrawingScales(AcDbDatabase* db) {
    for (AcDbAnnotationScale* scale : vlt_getAllAnnoScales(db)) {
      std::unique_ptr<AcDbAnnotationScale> owned(scale);
      std::wstring name;
      VLT_DRAFTING_CHECK(owned->getName(name));
      names[static_cast<long>(owned->uniqueIdentifier())] = CString(name.c_str());
      ids[CString(name.c_str())] = static_cast<long>(owned->uniqueIdentifier());
    }
  }
  CString nameOf(long id) const {
    const auto it = names.find(id);
    return it != names.end() ? it->second : CString();
  }
  std::map<long, CString> names;
  std::map<CString, long> ids;
};

CString readText(AcDbDwgFiler* filer) {
  ACHAR* text = nullptr;
  filer->readString(&text);
  CString value(text != nullptr ? text : L"");
  acutDelBuffer(text);
  return value;
}

Adesk::Int32 readFlag(AcDbDwgFiler* filer) {
  Adesk::Boolean value = 0;
  filer->readBoolean(&value);
  return value != 0 ? 1 : 0;
}

}  // namespace

// Each filer: the open mode asserted, the entity's part and the record's
// head (a failure or a newer version answered at once), then the fields of
// the version read, on the kit's hand-filer boundary.
Acad::ErrorStatus VLT_CHoehenKote::dwgOutFields(AcDbDwgFiler* out) const {
  return vlt::kit::handFiler(out, [this](AcDbDwgFiler& f) {
    AcDbDwgFiler* filer = &f;
    assertReadEnabled();
    if (const auto es = head().dwgOut(f, [&] { return AcDbEntity::dwgOutFields(filer); }); es != Acad::eOk) return es;
    const AcDb::FilerType type = filer->filerType();
    filer->writeVector3d(m_normal);
    filer->writePoint3d(m_symbolBasePoint);
    filer->writePoint3d(m_refPoint);
    filer->writePoint3d(m_textBasePoint);
    filer->writeBoolean(m_textBasePointSet != 0);
    filer->writeInt16(static_cast<Adesk::Int16>(m_direction));
    filer->writeInt16(static_cast<Adesk::Int16>(m_kind));
    filer->writeString(m_userDefinedBlock.GetString());
    filer->writeHardPointerId(AcDbHardPointerId(m_symbolBlockId));
    filer->writeHardPointerId(AcDbHardPointerId(m_kotenKettenId));
    filer->writeDouble(m_massstab);
    filer->writeDouble(m_heightScaleFactor);
    filer->writeHardPointerId(AcDbHardPointerId(m_dimStyle));
    filer->writeString(m_prefixText.GetString());
    filer->writeString(m_suffixText.GetString());
    filer->writeBoolean(m_showHeight != 0);
    filer->writeBoolean(m_zeichneStrich != 0);
    filer->writeBoolean(m_showFirstExtensionSegment != 0);
    filer->writePoint3d(m_firstExtensionPoint);
    filer->writeBoolean(m_firstExtensionPointSet != 0);
    filer->writePoint3d(m_secondExtensionPoint);
    filer->writeBoolean(m_secondExtensionPointSet != 0);
    filer->writeDouble(m_viewportScale);
    filer->writeBoolean(m_hoeheAbsolut != 0);
    filer->writeDouble(m_hoehe);
    filer->writeDouble(m_lastChainHeight);
    filer->writeBoolean(m_annotative != 0);
    if (type == AcDb::kIdXlateFiler) {
      filer->writeUInt32(0);
    } else {
      // By name; a scale the drawing no longer has gives an empty name.
      filer->writeUInt32(static_cast<Adesk::UInt32>(m_annoScales.size()));
      // The drawing's scales only for a mark that names some.
      if (!m_annoScales.empty()) {
        const DrawingScales scales(ownOrWorkingDatabase());
        for (const long id : m_annoScales) filer->writeString(scales.nameOf(id).GetString());
      }
    }
    filer->writeUInt32(static_cast<Adesk::UInt32>(m_clonedAnnoScales.size()));
    for (const CString& name : m_clonedAnnoScales) filer->writeString(name.GetString());
    vlt_dwgOutBinaryChunk(m_turnText, filer);
    filer->writeInt32(static_cast<Adesk::Int32>(ms_rEvezOdade));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CHoehenKote::dwgInFields(AcDbDwgFiler* in) {
  return vlt::kit::handFiler(in, [this](AcDbDwgFiler& f) {
    AcDbDwgFiler* filer = &f;
    assertWriteEnabled();
    int version = 0;
    if (const auto es = head().dwgIn(f, [&] { return AcDbEntity::dwgInFields(filer); }, version); es != Acad::eOk)
      return es;
    const AcDb::FilerType type = filer->filerType();
    // The drawing the mark is read into (a copy names the one it joins).
    AcDbDatabase* db = database() != nullptr ? database() : filer->database();
    if (db == nullptr) db = vlt::drafting::workingDatabase();
    filer->readVector3d(&m_normal);
    filer->readPoint3d(&m_symbolBasePoint);
    filer->readPoint3d(&m_refPoint);
    filer->readPoint3d(&m_textBasePoint);
    m_textBasePointSet = readFlag(filer);
    Adesk::Int16 direction = 0;
    Adesk::Int16 storedKind = 0;
    filer->readInt16(&direction);
    filer->readInt16(&storedKind);
    m_direction = static_cast<Richtung>(direction);
    m_userDefinedBlock = readText(filer);
    if (type == AcDb::kFileFiler) vlt::drafting::addUserDefinedBlock(m_userDefinedBlock, db);
    if (version >= 4) {
      AcDbHardPointerId block;
      filer->readHardPointerId(&block);
      if (vlt::drafting::usableId(block, type)) m_symbolBlockId = block;
    }
    if (type == AcDb::kFileFiler || type == AcDb::kIdXlateFiler || type == AcDb::kDeepCloneFiler) {
      m_kind = static_cast<KotenArt>(storedKind);
    } else {
      // A restored copy resolves its symbol block again.
      kind(static_cast<KotenArt>(storedKind));
    }
    AcDbHardPointerId chain;
    const Acad::ErrorStatus chainRead = filer->readHardPointerId(&chain);
    if (type == AcDb::kIdXlateFiler || type == AcDb::kIdFiler) {
      if (chain.isValid()) m_kotenKettenId = chain;
    } else if (chainRead == Acad::eOk && vlt::drafting::usableId(chain, type)) {
      m_kotenKettenId = chain;
    } else if (type == AcDb::kFileFiler && m_kotenKettenId.isNull() && chain.isNull()) {
      // A mark that lost its chain gets one of its own.
      createEmergencyChainObject();
    }
    filer->readDouble(&m_massstab);
    if (version >= 2) {
      filer->readDouble(&m_heightScaleFactor);
    } else {
      m_heightScaleFactor = 0.0;
    }
    AcDbHardPointerId style;
    if (filer->readHardPointerId(&style) != Acad::eOk) {
      moveObjectToLayerForDamagedObjects();
      bool& shown = vlt::drafting::damagedMessageShown(db);
      if (!shown) {
        AfxMessageBox(vlt::drafting::moduleText(vlt::drafting::kTextDamagedMark), MB_OK);
        shown = true;
      }
    } else {
      m_dimStyle = style;
    }
    m_prefixText = readText(filer);
    m_suffixText = readText(filer);
    m_showHeight = readFlag(filer);
    m_zeichneStrich = readFlag(filer);
    if (version >= 5) {
      m_showFirstExtensionSegment = readFlag(filer);
      filer->readPoint3d(&m_firstExtensionPoint);
      m_firstExtensionPointSet = readFlag(filer);
      filer->readPoint3d(&m_secondExtensionPoint);
      m_secondExtensionPointSet = readFlag(filer);
    } else {
      m_showFirstExtensionSegment = 1;
      m_firstExtensionPointSet = 0;
      m_secondExtensionPointSet = 0;
    }
    if (version >= 6) {
      filer->readDouble(&m_viewportScale);
    } else {
      m_viewportScale = 1.0;
    }
    m_hoeheAbsolut = readFlag(filer);
    filer->readDouble(&m_hoehe);
    if (version >= 3) filer->readDouble(&m_lastChainHeight);
    m_annotative = version >= 7 ? readFlag(filer) : 0;
    if (version >= 8) {
      Adesk::UInt32 count = 0;
      filer->readUInt32(&count);
      m_clonedAnnoScales.clear();
      if (type != AcDb::kIdXlateFiler) {
        std::optional<DrawingScales> known;  // looked up at the first name
        const auto scaleIds = [&]() -> const std::map<CString, long>& {
          if (!known) known.emplace(db);
          return known->ids;
        };
        const bool xref = db != nullptr && db->xrefBlockId().isValid();
        m_annoScales.clear();
        // As many names as counted and held by the record.
        for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
          const CString name = readText(filer);
          if (filer->filerStatus() != Acad::eOk) break;
          const std::map<CString, long>& ids = scaleIds();
          auto found = ids.find(name);
          if (found != ids.end()) {
            m_annoScales.insert(found->second);
          } else if (xref) {
            const CString suffixed = name + L"_XREF";
            found = ids.find(suffixed);
            if (found != ids.end()) {
              m_annoScales.insert(found->second);
            } else {
              m_clonedAnnoScales.insert(suffixed);
            }
          } else {
            m_clonedAnnoScales.insert(name);
          }
        }
      }
      Adesk::UInt32 recorded = 0;
      filer->readUInt32(&recorded);
      for (Adesk::UInt32 i = 0; i < recorded && filer->filerStatus() == Acad::eOk; ++i) {
        const CString name = readText(filer);
        if (filer->filerStatus() == Acad::eOk) m_clonedAnnoScales.insert(name);
      }
      if (!m_clonedAnnoScales.empty() && type == AcDb::kFileFiler) vlt::drafting::addPendingScales(objectId(), db);
    }
    vlt_dwgInBinaryChunk(m_turnText, filer);
    Adesk::Int32 endWord = 0;
    filer->readInt32(&endWord);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CHoehenKote::dxfOutFields(AcDbDxfFiler* out) const {
  return vlt::kit::handFiler(out, [this](AcDbDxfFiler& f) {
    AcDbDxfFiler* filer = &f;
    assertReadEnabled();
    if (const auto es = head().dxfOut(f, [&] { return AcDbEntity::dxfOutFields(filer); }); es != Acad::eOk) return es;
    AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
    AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
    filer->dwgVersion(version, maintenance);
    // Flags under the 290 family from the 2000 format on, else under 70...
    const bool modern = version >= AcDb::kDHL_1015;
    auto flag = [&](int newer, int older, Adesk::Int32 value) {
      if (modern) {
        filer->writeBool(newer, value != 0);
      } else {
        filer->writeInt16(older, static_cast<Adesk::Int16>(value != 0 ? 1 : 0));
      }
    };
    filer->writeVector3d(210, m_normal);
    filer->writePoint3d(10, m_symbolBasePoint);
    filer->writePoint3d(11, m_refPoint);
    filer->writePoint3d(12, m_textBasePoint);
    flag(290, 70, m_textBasePointSet);
    filer->writeInt16(71, static_cast<Adesk::Int16>(m_direction));
    filer->writeInt16(72, static_cast<Adesk::Int16>(m_kind));
    filer->writeString(2, m_userDefinedBlock.GetString());
    filer->writeObjectId(330, m_kotenKettenId);
    filer->writeDouble(40, m_massstab);
    {
      vlt::drafting::Scope scope(ownOrWorkingDatabase());
      filer->writeString(3, getDimStyleName().GetString());
    }
    filer->writeString(300, m_prefixText.GetString());
    filer->writeString(301, m_suffixText.GetString());
    flag(291, 73, m_showHeight);
    flag(292, 74, m_zeichneStrich);
    flag(293, 75, m_hoeheAbsolut);
    filer->writeDouble(41, m_hoehe);
    filer->writeDouble(42, m_lastChainHeight);
    vlt_dxfOutBinaryChunk(m_turnText, filer);
    filer->writeInt32(76, kCurrentVersion);
    flag(294, 77, m_showFirstExtensionSegment);
    flag(294, 77, m_firstExtensionPointSet);
    filer->writePoint3d(13, m_firstExtensionPoint);
    flag(294, 77, m_secondExtensionPointSet);
    filer->writePoint3d(13, m_secondExtensionPoint);
    filer->writeDouble(43, m_viewportScale);
    filer->writeBool(295, m_annotative != 0);
    filer->writeUInt32(90, static_cast<Adesk::UInt32>(m_annoScales.size()));
    if (!m_annoScales.empty()) {
      const DrawingScales scales(ownOrWorkingDatabase());
      for (const long id : m_annoScales) filer->writeString(300, scales.nameOf(id).GetString());
    }
    // ...and after the listed groups what the form once dropped.
    filer->writeDouble(44, m_heightScaleFactor);
    filer->writeObjectId(340, m_symbolBlockId);
    filer->writeUInt32(92, static_cast<Adesk::UInt32>(m_clonedAnnoScales.size()));
    for (const CString& name : m_clonedAnnoScales) filer->writeString(302, name.GetString());
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CHoehenKote::dxfInFields(AcDbDxfFiler* in) {
  return vlt::kit::handFiler(in, [this](AcDbDxfFiler& f) {
    AcDbDxfFiler* filer = &f;
    assertWriteEnabled();
    int version = 0;
    if (const auto es = head().dxfIn(f, [&] { return AcDbEntity::dxfInFields(filer); }, version); es != Acad::eOk)
      return es;
    const AcDb::FilerType type = filer->filerType();
    AcDbDatabase* db = database() != nullptr ? database() : filer->database();
    if (db == nullptr) db = vlt::drafting::workingDatabase();
    m_symbolBasePoint = AcGePoint3d(0.0, 0.0, 0.0);
    m_refPoint = AcGePoint3d(0.0, 0.0, 0.0);
    m_prefixText.Empty();
    m_suffixText.Empty();
    m_showHeight = 1;
    m_zeichneStrich = 1;
    // Each read takes the next item under the codes of its place, else the
    // record ends (eBadDxfSequence).
    vlt::kit::CodedDxfItems items(*filer, Acad::eBadDxfSequence);
    const Acad::ErrorStatus broken = Acad::eBadDxfSequence;
    if (!items.expect({210})) return broken;
    m_normal = items.vector();
    if (!items.expect({10})) return broken;
    m_symbolBasePoint = items.point();
    if (!items.expect({11})) return broken;
    m_refPoint = items.point();
    if (!items.expect({12})) return broken;
    m_textBasePoint = items.point();
    if (!items.expect({290, 70})) return broken;
    m_textBasePointSet = items.int16();
    if (!items.expect({71})) return broken;
    m_direction = static_cast<Richtung>(items.int16());
    if (!items.expect({72})) return broken;
    m_kind = static_cast<KotenArt>(items.int16());
    if (!items.expect({2})) return broken;
    m_userDefinedBlock = items.text();
    if (type == AcDb::kFileFiler) vlt::drafting::addUserDefinedBlock(m_userDefinedBlock, db);
    if (!items.expect({330})) return broken;
    m_kotenKettenId = items.id();
    if (!items.expect({40})) return broken;
    m_massstab = items.real();
    if (!items.expect({3})) return broken;
    {
      const CString styleName = items.text();
      vlt::drafting::Scope scope(db);
      auto* styles = db != nullptr ? scope.open<AcDbDimStyleTable>(db->dimStyleTableId(), AcDb::kForRead) : nullptr;
      AcDbObjectId style;
      if (styles != nullptr) VLT_DRAFTING_CHECK(styles->getAt(styleName.GetString(), style));
      m_dimStyle = style;
    }
    if (!items.expect({300})) return broken;
    m_prefixText = items.text();
    if (!items.expect({301})) return broken;
    m_suffixText = items.text();
    if (!items.expect({291, 73})) return broken;
    m_showHeight = items.int16() != 0 ? 1 : 0;
    if (!items.expect({292, 74})) return broken;
    m_zeichneStrich = items.int16() != 0 ? 1 : 0;
    if (!items.expect({293, 75})) return broken;
    m_hoeheAbsolut = items.int16() != 0 ? 1 : 0;
    if (!items.expect({41})) return broken;
    m_hoehe = items.real();
    if (!items.expect({42})) return broken;
    m_lastChainHeight = items.real();
    if (!items.expect({310})) return broken;
    m_turnText.assign(items.item().resval.rbinary);
    // A record of an older writer ends here.
    if (!items.take({76})) return filer->filerStatus();
    const int extension = items.int16();
    if (extension >= 5) {
      if (!items.expect({294, 77})) return broken;
      m_showFirstExtensionSegment = items.int16() != 0 ? 1 : 0;
      if (!items.expect({294, 77})) return broken;
      m_firstExtensionPointSet = items.int16() != 0 ? 1 : 0;
      if (!items.expect({13})) return broken;
      m_firstExtensionPoint = items.point();
      if (!items.expect({294, 77})) return broken;
      m_secondExtensionPointSet = items.int16() != 0 ? 1 : 0;
      if (!items.expect({13})) return broken;
      m_secondExtensionPoint = items.point();
    } else {
      m_showFirstExtensionSegment = 1;
    }
    if (extension >= 6) {
      if (!items.expect({43})) return broken;
      m_viewportScale = items.real();
    } else {
      m_viewportScale = 1.0;
    }
    if (extension >= 7) {
      if (!items.expect({295})) return broken;
      m_annotative = items.int16() != 0 ? 1 : 0;
    } else {
      m_annotative = 0;
    }
    if (extension >= 9) {
      if (!items.expect({90})) return broken;
      const int count = items.int16();
      m_annoScales.clear();
      m_clonedAnnoScales.clear();
      for (int i = 0; i < count; ++i) {
        if (!items.expect({300})) return broken;
        m_clonedAnnoScales.insert(items.text());
      }
      // The fields the form once dropped, when the record has them.
      if (items.take({44})) m_heightScaleFactor = items.real();
      if (items.take({340})) {
        const AcDbObjectId block = items.id();
        if (block.isValid()) m_symbolBlockId = block;
      }
      if (items.take({92})) {
        const int recorded = items.int32();
        for (int i = 0; i < recorded; ++i) {
          if (!items.expect({302})) return broken;
          m_clonedAnnoScales.insert(items.text());
        }
      }
      if (!m_clonedAnnoScales.empty() && type == AcDb::kFileFiler) vlt::drafting::addPendingScales(objectId(), db);
    }
    return filer->filerStatus();
  });
}
