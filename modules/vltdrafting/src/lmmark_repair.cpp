// The repair of level marks (the audit, the emergency chain of a mark that
// lost its own) and their listing.
#include "acad/commandline.h"
#include "common.h"
#include "db/dbaudit.h"
#include "db/dbsymtb.h"
#include "mfc/messagebox.h"
#include "mfc/resources.h"
#include "module.h"
#include "vltbase/doclock.h"
#include "vltdrafting/infodialog.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"
#include "vltmodulekit/guard.h"

using vlt::drafting::moduleText;
using vlt::drafting::Scope;
using vlt::kit::shielded;

// Audits level marks, gives a mark without a usable chain a new one, and lists a mark's
// properties. audit first counts the faults and reports them, and starts the counted repairs only
// if the audit info asks for fixes. For a missing chain it calls createEmergencyChainObject, which
// puts a new chain into the mark's own block and stores its id in m_kotenKettenId, where audit
// then looks for it. subList prints the state and repairs nothing, so it has a text for undefined
// values too.
void VLT_CHoehenKote::createEmergencyChainObject() {
  AcDbDatabase* db = ownOrWorkingDatabase();
  if (db == nullptr) return;
  Scope scope(db);
  // The X axis comes from the model space UCS while the model tab is active, otherwise from the
  // paper space UCS.
  const AcGeVector3d zeroDirection = db->tilemode() ? db->ucsxdir() : db->pucsxdir();
  auto* chain = new VLT_CHoehenKotenKette(zeroDirection, AcGePoint3d(0.0, 0.0, 0.0), vlt::drafting::kHalfPi, 0.0);
  AcDbObjectId chainId;
  const int added = vlt_AddToDatabaseDbx(chain, chainId, ownerId());
  VLT_ASSERT(added == 1)(added);
  if (added != 1) {
    // Once the chain is in a database it belongs to that database, so it is deleted only if it
    // never got there.
    if (chain->database() == nullptr) delete chain;
    return;
  }
  m_kotenKettenId = chainId;
  // The link has two sides, the mark's id and the chain's list of marks, and audit checks both.
  if (auto* writable = scope.open<VLT_CHoehenKotenKette>(chainId, AcDb::kForWrite)) writable->add(*this);
  moveObjectToLayerForDamagedObjects();
  vlt::mfc::ResourceOverride resources(vlt::drafting::moduleInstance());
  AfxMessageBox(moduleText(vlt::drafting::kTextDamagedMark), MB_OK);
}

Acad::ErrorStatus VLT_CHoehenKote::audit(AcDbAuditInfo* info) {
  return shielded(Acad::eNoDatabase, [&] {
    AcDbDatabase* db = ownOrWorkingDatabase();
    Scope scope(db);
    int errors = 0;
    bool noChain = false;
    bool notInChain = false;
    VLT_CHoehenKotenKette* chain =
        m_kotenKettenId.isValid() ? scope.open<VLT_CHoehenKotenKette>(m_kotenKettenId, AcDb::kForRead, false, true)
                                  : nullptr;
    if (chain == nullptr) {
      noChain = true;
      ++errors;
    } else {
      const AcDbObjectIdArray& ids = chain->getMarkIds();
      // Tested only when the chain opens, so a lost chain counts as one error and not two.
      if (std::find(ids.begin(), ids.end(), objectId()) == ids.end()) {
        notInChain = true;
        ++errors;
      }
    }
    const bool noStyle =
        !m_dimStyle.isValid() || scope.open<AcDbDimStyleTableRecord>(m_dimStyle, AcDb::kForRead, false, true) == nullptr;
    if (noStyle) ++errors;
    const bool badDirection = m_direction != kUnten && m_direction != kOben;
    if (badDirection) ++errors;
    // The range test relies on kRoh being the lowest and kBenutzerdefiniert the highest value of
    // the kinds.
    const bool badKind = m_kind < kRoh || m_kind > kBenutzerdefiniert;
    if (badKind) ++errors;
    // True only if the name is in the block table and its record also opens; without a database it
    // is false.
    auto blockOpens = [&](const CString& name) {
      auto* table = db != nullptr ? scope.open<AcDbBlockTable>(db->blockTableId(), AcDb::kForRead) : nullptr;
      AcDbObjectId id;
      return table != nullptr && table->getAt(name.GetString(), id) == Acad::eOk &&
             scope.open<AcDbBlockTableRecord>(id, AcDb::kForRead, false, true) != nullptr;
    };
    CString blockName = kindToBlockname();
    if (db != nullptr && db->xrefBlockId().isValid()) {
      Scope xrefScope(db->xrefBlockId().database());
      auto* xref = xrefScope.open<AcDbBlockTableRecord>(db->xrefBlockId(), AcDb::kForRead);
      // For an attached drawing the symbol is looked up under the dependent name: block "A" of a
      // reference "Plan" becomes "Plan|A".
      if (xref != nullptr && xref->isFromExternalReference()) blockName = CString(xref->getName()) + L"|" + blockName;
    }
    const bool noBlock = !blockOpens(blockName);
    if (noBlock) ++errors;
    const bool badAnno = !auditAnno();
    if (badAnno) ++errors;
    // Reported before the decision about fixing, so an audit that only checks gets the count as
    // well.
    info->errorsFound(errors);
    if (!m_symbolBlockId.isNull() && scope.open<AcDbBlockTableRecord>(m_symbolBlockId, AcDb::kForRead, false, true) == nullptr)
      m_symbolBlockId = AcDbObjectId::kNull;
    if (errors == 0) return Acad::eOk;
    if (!info->fixErrors()) return Acad::eUnrecoverableErrors;
    assertWriteEnabled();
    int fixed = 0;
    if (badDirection) {
      m_direction = kUnten;
      ++fixed;
    }
    if (badKind) {
      m_kind = kRoh;
      ++fixed;
    }
    if (noStyle && db != nullptr) {
      // The replacement is the drawing's current dimension style.
      m_dimStyle = db->dimstyle();
      ++fixed;
    }
    // Must come before the next step, which opens whatever m_kotenKettenId holds by then.
    if (noChain) {
      createEmergencyChainObject();
      ++fixed;
    }
    if (noChain || notInChain) {
      // Nothing to add the mark to: no fix.
      if (auto* writable = scope.open<VLT_CHoehenKotenKette>(m_kotenKettenId, AcDb::kForWrite)) {
        writable->add(*this);
        ++fixed;
      }
    }
    if (noBlock) {
      // A missing user-defined block has no replacement, so the mark falls back to kRoh. That
      // changes the result of kindToBlockname, which is why it is called again below. The repair
      // counts only if the block opens afterwards.
      if (m_kind == kBenutzerdefiniert) m_kind = kRoh;
      if (VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance()) {
        editor->createLevelMarkBlocks();
        if (blockOpens(kindToBlockname())) ++fixed;
      }
    }
    // The mark changes layer and the message is printed only if at least one repair was counted.
    if (fixed > 0) {
      moveObjectToLayerForDamagedObjects();
      acutPrintf(L"%s\n", moduleText(vlt::drafting::kTextDamagedMark).GetString());
    }
    if (badAnno) m_annotative = 0;
    info->errorsFixed(fixed);
    return Acad::eFixedAllErrors;
  });
}

void VLT_CHoehenKote::subList() const {
  vlt::kit::shieldedVoid([&] {
    vlt::mfc::ResourceOverride resources(vlt::drafting::moduleInstance());
    AcDbEntity::subList();
    using namespace vlt::drafting;
    CString kindName;
    switch (m_kind) {
      case kRoh: kindName = moduleText(kTextRoh); break;
      case kFertig: kindName = moduleText(kTextFertig); break;
      case kHalbhalb: kindName = moduleText(kTextHalbhalb); break;
      case kDraufsicht: kindName = moduleText(kTextDraufsicht); break;
      // The name of the user's block is added, as the kind alone does not tell which symbol is
      // drawn.
      case kBenutzerdefiniert: kindName = moduleText(kTextUserBlock) + L": " + m_userDefinedBlock; break;
      // Reached for values outside the known kinds, which a fixing audit would set to kRoh.
      default: kindName = moduleText(kTextUndefined); break;
    }
    acutPrintf(L"%s %s\n", moduleText(kTextKindOfMark).GetString(), kindName.GetString());
    const CString direction = m_direction == kUnten ? moduleText(kTextUnten)
                              : m_direction == kOben ? moduleText(kTextOben)
                                                     : moduleText(kTextUndefined);
    acutPrintf(L"%s: %s\n", moduleText(kTextDirection).GetString(), direction.GetString());
    auto point = [](UINT text, const AcGePoint3d& p) {
      acutPrintf(L"%s: X = %f, Y = %f, Z = %f\n", moduleText(text).GetString(), p.x, p.y, p.z);
    };
    point(kTextRefPoint, m_refPoint);
    point(kTextSymbolPoint, m_symbolBasePoint);
    // The label tells whether the text point was set by the user or is the default position.
    point(m_textBasePointSet != 0 ? kTextUserTextPos : kTextDefaultTextPos, m_textBasePoint);
    if (!m_prefixText.IsEmpty()) acutPrintf(L"%s: %s\n", moduleText(kTextPrefix).GetString(), m_prefixText.GetString());
    if (!m_suffixText.IsEmpty()) acutPrintf(L"%s: %s\n", moduleText(kTextSuffix).GetString(), m_suffixText.GetString());
    // A mark with m_hoeheAbsolut set keeps its stored height whatever the chain measures, so it is
    // listed as not associative.
    acutPrintf(L"%s\n", moduleText(m_hoeheAbsolut != 0 ? kTextNotAssociative : kTextAssociative).GetString());
    acutPrintf(L"%s %s\n", moduleText(kTextDimStyle).GetString(), getDimStyleName().GetString());
  });
}
