// The positioning symbol's audit (a missing style, an outline no shape
// answers to) and its clones, which take the style dictionary along: a
// deep clone finds the styles by name in the destination and clones the
// missing ones, a wblock clone copies the whole dictionary.
#include "common.h"
#include "db/dbaudit.h"
#include "db/dbdict.h"
#include "db/dbidmap.h"
#include "module.h"
#include "vltbase/binarychunk.h"
#include "vltdrafting/possymbol.h"

#include <memory>

namespace {

using vlt::drafting::Scope;

}  // namespace

Acad::ErrorStatus VLT_CPosSymbol::audit(AcDbAuditInfo* info) {
  AcDbDatabase* db = vlt::drafting::drawingOf(*this);
  // A symbol read before its style (a DXF file lists the styles after the
  // entities) takes the style now that the drawing is complete, as drawing
  // it does: its settings are no damage.
  if (m_bStyleApplied == 0 && !m_PosDictId.isNull()) {
    const bool upgraded = !isWriteEnabled() && upgradeOpen() == Acad::eOk;
    if (isWriteEnabled()) initFromStyle(m_PosDictId);
    if (upgraded) downgradeOpen();
  }
  AcDbObjectId dictId;
  if (m_PosDictId.isNull() && db != nullptr && vlt_getPosStyleDictId(db, vlt::drafting::kPosStyleDict, dictId) == Acad::eOk) {
    info->errorsFound(1);
    info->errorsFixed(1);
    assertWriteEnabled();
    Scope scope(db);
    if (auto* dict = scope.open<AcDbDictionary>(dictId, AcDb::kForWrite)) {
      AcDbObjectId standard;
      if (dict->getAt(GetDefaultPOSIName().GetString(), standard) != Acad::eOk) {
        auto* style = new VLTCPositioningStyle(VLTCPositioningStyle::kStandard);
        const Acad::ErrorStatus es = dict->setAt(GetDefaultPOSIName().GetString(), style, standard);
        VLT_DRAFTING_CHECK(es);
        if (es == Acad::eOk) {
          VLT_DRAFTING_CHECK(style->close());
        } else {
          delete style;
        }
      }
      m_PosDictId = standard;
      initFromStyle(m_PosDictId);
    }
  }
  if (m_Shape < VLTCPositioningStyle::kCircle || m_Shape > VLTCPositioningStyle::kDecagon) {
    info->errorsFound(1);
    if (info->fixErrors()) {
      assertWriteEnabled();
      m_Shape = VLTCPositioningStyle::kCircle;
      info->errorsFixed(1);
    }
  }
  return AcDbEntity::audit(info);
}

Acad::ErrorStatus VLT_CPosSymbol::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const {
  assertReadEnabled();
  AcDbDatabase* to = nullptr;
  AcDbDatabase* from = nullptr;
  VLT_DRAFTING_CHECK(idMap.destDb(to));
  idMap.origDb(from);
  if (from == nullptr) from = to;
  AcDbObjectId fromDict;
  AcDbObjectId toDict;
  if (from != nullptr && to != nullptr && vlt_getPosStyleDictId(from, vlt::drafting::kPosStyleDict, fromDict) == Acad::eOk &&
      (vlt_getPosStyleDictId(to, vlt::drafting::kPosStyleDict, toDict) == Acad::eOk ||
       vlt_getPosStyleDictId(to, vlt::drafting::kPosStyleDict, toDict) == Acad::eOk)) {
    AcDbDictionary* source = nullptr;
    AcDbDictionary* target = nullptr;
    VLT_DRAFTING_CHECK(vlt_guardedOpenObject(source, fromDict, AcDb::kForRead));
    if (fromDict != toDict) vlt_guardedOpenObject(target, toDict, AcDb::kForWrite);
    AcDbDictionary* destination = target != nullptr ? target : source;
    if (source != nullptr) {
      for (const auto& [name, id] : source->entries()) {
        AcDbObject* style = nullptr;
        if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbObjectId existing;
        if (destination->getAt(name.c_str(), existing) == Acad::eKeyNotFound) {
          AcDbObject* copy = nullptr;
          style->deepClone(destination, copy, idMap, true);
          if (copy != nullptr) {
            AcDbObjectId added;
            VLT_DRAFTING_CHECK(destination->setAt(name.c_str(), copy, added));
            VLT_DRAFTING_CHECK(copy->close());
          }
        } else {
          idMap.assign(AcDbIdPair(id, existing, true));
        }
        VLT_DRAFTING_CHECK(style->close());
      }
      VLT_DRAFTING_CHECK(source->close());
    }
    if (target != nullptr) VLT_DRAFTING_CHECK(target->close());
  }
  return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus VLT_CPosSymbol::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const {
  assertReadEnabled();
  AcDbDatabase* to = nullptr;
  AcDbDatabase* from = nullptr;
  VLT_DRAFTING_CHECK(idMap.destDb(to));
  idMap.origDb(from);
  if (from == nullptr) from = to;
  if (from != nullptr && to != nullptr) {
    AcDbObjectId dictId;
    Acad::ErrorStatus es = Acad::eOk;
    {
      AcDbDictionary* named = nullptr;
      es = from->getNamedObjectsDictionary(named, AcDb::kForRead);
      VLT_DRAFTING_CHECK(es);
      if (es == Acad::eOk) {
        es = named->getAt(vlt::drafting::kPosStyleDict, dictId);
        named->close();
      }
    }
    if (es == Acad::eKeyNotFound) {
      // The source drawing gets its dictionary with the default styles.
      init_PosiStyle(from);
      es = vlt_getPosStyleDictId(from, vlt::drafting::kPosStyleDict, dictId);
    }
    if (es == Acad::eOk) {
      VLT_CObjectOpener<AcDbDictionary> dict(dictId, AcDb::kForRead, false, false, true);
      if (dict && dict->upgradeOpen() == Acad::eOk) {
        dict->setTreatElementsAsHard(true);
        AcDbObject* copy = nullptr;
        es = dict->wblockClone(to, copy, idMap, false);
        VLT_ASSERT(es == Acad::eOk || es == Acad::eWasOpenForWrite);
        if (copy != nullptr) copy->close();
      }
    }
  }
  const Acad::ErrorStatus result = AcDbEntity::subWblockClone(owner, clone, idMap, isPrimary);
  CString name;
  if (!getPosStyleName(m_PosDictId, name, from) && clone != nullptr) {
    AcDbObjectId current;
    VLT_DRAFTING_CHECK(get_actualPosiStyle(current, from));
    if (!current.isNull()) {
      if (auto* symbol = VLT_CPosSymbol::cast(clone)) symbol->put_PosDictId(current);
    }
  }
  return result;
}
