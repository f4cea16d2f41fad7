// Editing a level mark: transformation, stretching and grips (the chain
// following when the mark controls it), the symbol of a kind and the
// user-defined block, the dimension style's name.
#include "acad/commandline.h"
#include "common.h"
#include "db/dbsymtb.h"
#include "mfc/resources.h"
#include "module.h"
#include "vltbase/doclock.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"
#include "vltmodulekit/guard.h"

using vlt::drafting::Scope;
using vlt::kit::shielded;

namespace {

// Prints "Block '%s' existiert nicht" on the command line.
void reportMissingBlock(const CString& name) {
  CString text;
  // The module text itself serves as the format string, so it must hold one string placeholder for
  // the name. The result is then printed through a fixed format, so a percent sign in a block name
  // comes out as it is.
  text.Format(vlt::drafting::moduleText(vlt::drafting::kTextBlockMissing).GetString(), name.GetString());
  acutPrintf(L"%s\n", text.GetString());
}

}  // namespace

// Changes only the cached m_symbolBlockId. Kinds from kRoh to kDraufsicht go by a fixed block
// name. For the user-defined kind, a name found in the block table replaces the id, a name not
// found leaves a valid id standing, and an exception prints the message and clears the id. Other
// values change nothing.
void VLT_CHoehenKote::resolveKind(int kind) const {
  if (kind >= kRoh && kind <= kDraufsicht) {
    kindInternal(blockNameOfKind(kind));
    return;
  }
  if (kind != kBenutzerdefiniert) return;
  AcDbDatabase* db = ownOrWorkingDatabase();
  try {
    Scope scope(db);
    auto* table = db != nullptr ? scope.open<AcDbBlockTable>(db->blockTableId(), AcDb::kForRead) : nullptr;
    AcDbObjectId found;
    if (table != nullptr && table->getAt(m_userDefinedBlock.GetString(), found) == Acad::eOk) {
      m_symbolBlockId = found;
    } else if (!m_symbolBlockId.isValid()) {
      m_symbolBlockId = AcDbObjectId::kNull;
    }
  } catch (...) {
    reportMissingBlock(m_userDefinedBlock);
    m_symbolBlockId = AcDbObjectId::kNull;
  }
}

// Resolves the block at once, where ensureBlockId waits until the id is needed. The object must be
// open for write before m_kind changes.
void VLT_CHoehenKote::kind(KotenArt kind) {
  vlt::mfc::ResourceOverride resources(vlt::drafting::moduleInstance());
  Scope scope(ownOrWorkingDatabase());
  assertWriteEnabled();
  m_kind = kind;
  resolveKind(kind);
  // Marks the block record as referenced; a kind whose block was not found has a null id and is
  // left out.
  if (m_symbolBlockId.isValid()) VLT_DRAFTING_CHECK(acdbSetReferenced(m_symbolBlockId));
}

// The name is stored first because resolveKind, reached through kind(), looks up
// m_userDefinedBlock. Under another kind the name is only kept and takes effect once the mark
// becomes user-defined.
void VLT_CHoehenKote::userDefinedBlock(const CString& name) {
  assertWriteEnabled();
  m_userDefinedBlock = name;
  if (m_kind == kBenutzerdefiniert) kind(kBenutzerdefiniert);
}

// Fills in a missing id and returns at once for a valid one. For the user-defined kind a missing
// table or name leaves the id as it was, without a message, so callers still have to reckon with a
// null id.
void VLT_CHoehenKote::ensureBlockId() const {
  if (m_symbolBlockId.isValid()) return;
  if (m_kind == kBenutzerdefiniert) {
    AcDbDatabase* db = ownOrWorkingDatabase();
    Scope scope(db);
    auto* table = db != nullptr ? scope.open<AcDbBlockTable>(db->blockTableId(), AcDb::kForRead) : nullptr;
    if (table == nullptr) return;
    AcDbObjectId found;
    if (table->getAt(m_userDefinedBlock.GetString(), found) != Acad::eOk) return;
    m_symbolBlockId = found;
    return;
  }
  resolveKind(m_kind);
}

CString VLT_CHoehenKote::getDimStyleName() const {
  assertReadEnabled();
  Scope scope(ownOrWorkingDatabase());
  AcDbDimStyleTableRecord* style = openDimStyle();
  if (style == nullptr) return CString();
  const ACHAR* name = nullptr;
  VLT_DRAFTING_CHECK(style->getName(name));
  return CString(name != nullptr ? name : L"");
}

Acad::ErrorStatus VLT_CHoehenKote::subTransformBy(const AcGeMatrix3d& xform) {
  return shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    // Runs from the label to the symbol and must be taken before the points are transformed. With
    // the symbol at (0,0,0), the label at (0,5,0) and a scaling by 2, the offset (0,-5,0) becomes
    // (0,-10,0), is cut back by 5/10, and the label ends at (0,5,0) again.
    AcGeVector3d offset = m_symbolBasePoint - m_textBasePoint;
    m_refPoint.transformBy(xform);
    m_symbolBasePoint.transformBy(xform);
    // The label keeps its distance from the symbol and turns and mirrors
    // with it; a label on the symbol point stays there.
    const double before = offset.length();
    offset.transformBy(xform);
    const double after = offset.length();
    if (before > 0.0 && after > 0.0) offset *= before / after;
    m_textBasePoint = m_symbolBasePoint - offset;
    m_firstExtensionPoint.transformBy(xform);
    m_secondExtensionPoint.transformBy(xform);
    if (isNewObject()) return Acad::eOk;
    Scope scope(ownOrWorkingDatabase());
    VLT_CHoehenKotenKette* chain = getKotenKette();
    if (chain == nullptr) return Acad::eOk;
    if (!chain->allKotenSelected() && m_renormalizeRequested == 0) return Acad::eOk;
    // Only the controlling mark passes the change on; otherwise a chain with all its marks
    // selected would be transformed once for each of them.
    if (chain->isControllingKote(*this)) {
      if (VLT_CHoehenKotenKette* writable = getKotenKetteForWrite()) {
        // A requested renormalization sets the chain's reference point and base height from this
        // mark instead of applying the matrix to the chain.
        if (m_renormalizeRequested != 0) {
          writable->referenzPunkt(m_blockTransform * m_refPoint);
          writable->basisHoehe(m_lastChainHeight);
        } else {
          writable->transformBy2(xform, *this);
        }
      }
    }
    m_renormalizeRequested = 0;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CHoehenKote::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    const AcGePoint3d oldRef = m_refPoint;
    bool moved = false;
    for (const int index : indices) {
      if (index == 0) {
        m_symbolBasePoint += offset;
        m_textBasePoint += offset;
        moved = true;
      } else if (index == 1) {
        m_refPoint += offset;
        moved = true;
      }
    }
    if (!isNewObject()) {
      Scope scope(ownOrWorkingDatabase());
      VLT_CHoehenKotenKette* chain = getKotenKette();
      if (chain != nullptr && chain->allKotenSelected() && chain->isControllingKote(*this)) {
        // The chain gets the difference of the two transformed reference points, so the
        // translation in m_blockTransform cancels out. If only index 0 was stretched, that
        // difference is zero.
        if (VLT_CHoehenKotenKette* writable = getKotenKetteForWrite())
          writable->moveReferenzPunkt(m_blockTransform * m_refPoint - m_blockTransform * oldRef);
      }
    }
    if (moved) recordGraphicsModified(true);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CHoehenKote::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    setDisplayParameters(1.0);
    const AcGeVector3d v = m_symbolTransform * AcGeVector3d(1.5 * m_symbolSize, 0, 0);
    // The grips as they were listed.
    const bool first = !m_firstExtensionPoint.isEqualTo(m_refPoint) || m_firstExtensionPointSet != 0;
    const bool second = !m_secondExtensionPoint.isEqualTo(m_refPoint) || m_secondExtensionPointSet != 0;
    const bool separate = !m_refPoint.isEqualTo(m_symbolBasePoint);
    const bool lineEnds = !separate && m_zeichneStrich != 0;
    // Grips 0 and 1 are fixed and the optional ones close up behind them. With only the second
    // extension point and a separate reference point, secondGrip is 2, refGrip 3 and the others
    // -1. The numbers are settled before the loop because moving a point can change the conditions
    // they rest on.
    const int firstGrip = first ? 2 : -1;
    const int secondGrip = second ? 2 + (first ? 1 : 0) : -1;
    const int refGrip = separate || lineEnds ? 2 + (first ? 1 : 0) + (second ? 1 : 0) : -1;
    const int otherEnd = lineEnds ? refGrip + 1 : -1;
    bool moved = false;
    for (const int g : indices) {
      // Absent grips are numbered -1, so a negative index would otherwise match one of them.
      if (g < 0) continue;
      if (g == 0) {
        m_symbolBasePoint += offset;
        m_textBasePoint += offset;
      } else if (g == 1) {
        m_textBasePoint += offset;
        m_textBasePointSet = 1;
      } else if (g == firstGrip) {
        m_firstExtensionPoint += offset;
        m_firstExtensionPointSet = m_firstExtensionPoint.isEqualTo(m_refPoint) ? 0 : 1;
      } else if (g == secondGrip) {
        m_secondExtensionPoint += offset;
        m_secondExtensionPointSet = m_secondExtensionPoint.isEqualTo(m_refPoint) ? 0 : 1;
      } else if (g == refGrip || g == otherEnd) {
        // A reference point on the symbol point leaves from the end grabbed.
        if (m_refPoint.isEqualTo(m_symbolBasePoint)) m_refPoint = g == refGrip ? m_symbolBasePoint - v : m_symbolBasePoint + v;
        m_refPoint += offset;
        // A reference point dropped on either end of the line falls back onto the symbol point,
        // which also undoes the split after a drag of no length.
        if (!isNewObject() &&
            (m_refPoint.isEqualTo(m_symbolBasePoint + v) || m_refPoint.isEqualTo(m_symbolBasePoint - v)))
          m_refPoint = m_symbolBasePoint;
      } else {
        continue;
      }
      moved = true;
    }
    if (moved) recordGraphicsModified(true);
    return Acad::eOk;
  });
}
