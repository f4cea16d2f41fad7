// The level mark: construction, members, the chain and dimension-style
// references, the symbol block of a kind, the attribute set-up and the host
// operations that are neither filing, drawing nor editing.
#include "vltdrafting/lmmark.h"

#include "com/guid.h"
#include "common.h"
#include "db/dbface.h"
#include "db/dbattr.h"
#include "db/dbsymtb.h"
#include "gi/gidraw.h"
#include "mfc/messagebox.h"
#include "module.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawqueries.h"
#include "vltdrafting/infodialog.h"
#include "vltdrafting/lmchain.h"
#include "vltmodulekit/guard.h"

#include <cwctype>

// Stores one level mark: its points, label text, switches and scales, plus the ids of its chain,
// dimension style and symbol block. The height datum belongs to the chain, which the mark reaches
// by id and which lists the mark in turn, so joining or leaving a chain concerns both objects. The
// symbol comes from a block whose name follows from the kind and whose id kindInternal() looks up
// and keeps. Extents and grips are worked out from the stored points, the symbol size and the
// symbol transform, without reading that block.
ACRX_DXF_DEFINE_MEMBERS(VLT_CHoehenKote, AcDbEntity, 31, 7, 0x49, L"VLT_HOEHENKOTE", L"VELTCAD_DBX")

using vlt::drafting::Scope;
using vlt::kit::shielded;

VLT_CHoehenKote::VLT_CHoehenKote(VLT_CHoehenKotenKette* chain) {
  // Only the id is kept, and the chain's list is not touched, so add() still has to be called once
  // the mark has an object id. A chain not yet in a drawing has a null id here.
  if (chain != nullptr) m_kotenKettenId = chain->objectId();
}

VLT_CHoehenKote::~VLT_CHoehenKote() = default;

// Assigns only the mark's own members, including the chain id, while the chain's list and the
// AcDbEntity part such as the layer stay as they are. A member added to the class has to be added
// here too, or assignment loses it.
VLT_CHoehenKote& VLT_CHoehenKote::operator=(const VLT_CHoehenKote& other) {
  if (this == &other) return *this;
  m_kotenKettenId = other.m_kotenKettenId;
  m_normal = other.m_normal;
  m_symbolBasePoint = other.m_symbolBasePoint;
  m_refPoint = other.m_refPoint;
  m_textBasePoint = other.m_textBasePoint;
  m_textBasePointSet = other.m_textBasePointSet;
  m_prefixText = other.m_prefixText;
  m_suffixText = other.m_suffixText;
  m_showHeight = other.m_showHeight;
  m_direction = other.m_direction;
  m_kind = other.m_kind;
  m_userDefinedBlock = other.m_userDefinedBlock;
  m_massstab = other.m_massstab;
  m_heightScaleFactor = other.m_heightScaleFactor;
  m_dimStyle = other.m_dimStyle;
  m_zeichneStrich = other.m_zeichneStrich;
  m_showFirstExtensionSegment = other.m_showFirstExtensionSegment;
  m_firstExtensionPoint = other.m_firstExtensionPoint;
  m_firstExtensionPointSet = other.m_firstExtensionPointSet;
  m_secondExtensionPoint = other.m_secondExtensionPoint;
  m_secondExtensionPointSet = other.m_secondExtensionPointSet;
  m_hoeheAbsolut = other.m_hoeheAbsolut;
  m_hoehe = other.m_hoehe;
  m_lastChainHeight = other.m_lastChainHeight;
  m_viewportScale = other.m_viewportScale;
  m_annotative = other.m_annotative;
  m_symbolSize = other.m_symbolSize;
  m_textAttachment = other.m_textAttachment;
  m_symbolTransform = other.m_symbolTransform;
  m_blockTransform = other.m_blockTransform;
  m_symbolBlockId = other.m_symbolBlockId;
  m_renormalizeRequested = other.m_renormalizeRequested;
  m_iamInXref = other.m_iamInXref;
  m_lastSeenAnnoScale = other.m_lastSeenAnnoScale;
  m_annoScales = other.m_annoScales;
  m_clonedAnnoScales = other.m_clonedAnnoScales;
  m_turnText = other.m_turnText;
  return *this;
}

AcDbDatabase* VLT_CHoehenKote::ownOrWorkingDatabase() const { return vlt::drafting::drawingOf(*this); }

// ---------------------------------------------------------------------------
// Members.

AcGeVector3d VLT_CHoehenKote::normal() const {
  assertReadEnabled();
  return m_normal;
}
void VLT_CHoehenKote::normal(const AcGeVector3d& normal) {
  assertWriteEnabled();
  m_normal = normal;
  // The chain turns its direction about this vector, so it is kept at unit length; a zero vector
  // is stored unchanged.
  if (!m_normal.isZeroLength()) m_normal.normalize();
}
AcGePoint3d VLT_CHoehenKote::symbolBasePoint() const {
  assertReadEnabled();
  return m_symbolBasePoint;
}
void VLT_CHoehenKote::symbolBasePoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_symbolBasePoint = point;
}
AcGePoint3d VLT_CHoehenKote::refPoint() const {
  assertReadEnabled();
  return m_refPoint;
}
void VLT_CHoehenKote::refPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_refPoint = point;
}
AcGePoint3d VLT_CHoehenKote::textBasePoint() const {
  assertReadEnabled();
  return m_textBasePoint;
}
void VLT_CHoehenKote::textBasePoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_textBasePoint = point;
  // From here on the extents use this point instead of a place derived from the symbol size.
  m_textBasePointSet = 1;
}
bool VLT_CHoehenKote::textBasePointSet() const {
  assertReadEnabled();
  return m_textBasePointSet != 0;
}
VLT_CHoehenKote::Richtung VLT_CHoehenKote::direction() const {
  assertReadEnabled();
  return m_direction;
}
void VLT_CHoehenKote::direction(Richtung direction) {
  assertWriteEnabled();
  m_direction = direction;
}
CString VLT_CHoehenKote::prefixText() const {
  assertReadEnabled();
  return m_prefixText;
}
void VLT_CHoehenKote::prefixText(const CString& text) {
  assertWriteEnabled();
  m_prefixText = text;
}
CString VLT_CHoehenKote::suffixText() const {
  assertReadEnabled();
  return m_suffixText;
}
void VLT_CHoehenKote::suffixText(const CString& text) {
  assertWriteEnabled();
  m_suffixText = text;
}
double VLT_CHoehenKote::viewportScale() const {
  assertReadEnabled();
  return m_viewportScale;
}
void VLT_CHoehenKote::viewportScale(double scale) {
  assertWriteEnabled();
  m_viewportScale = scale;
}
bool VLT_CHoehenKote::showHeight() const {
  assertReadEnabled();
  return m_showHeight != 0;
}
void VLT_CHoehenKote::showHeight(bool show) {
  assertWriteEnabled();
  m_showHeight = show ? 1 : 0;
}
bool VLT_CHoehenKote::zeichneStrich() const {
  assertReadEnabled();
  return m_zeichneStrich != 0;
}
void VLT_CHoehenKote::zeichneStrich(bool draw) {
  assertWriteEnabled();
  m_zeichneStrich = draw ? 1 : 0;
}
bool VLT_CHoehenKote::showFirstExtensionSegment() const {
  assertReadEnabled();
  return m_showFirstExtensionSegment != 0;
}
void VLT_CHoehenKote::showFirstExtensionSegment(bool show) {
  assertWriteEnabled();
  m_showFirstExtensionSegment = show ? 1 : 0;
}
AcGePoint3d VLT_CHoehenKote::firstExtensionPoint() const {
  assertReadEnabled();
  return m_firstExtensionPoint;
}
bool VLT_CHoehenKote::firstExtensionPointSet() const {
  assertReadEnabled();
  return m_firstExtensionPointSet != 0;
}
AcGePoint3d VLT_CHoehenKote::secondExtensionPoint() const {
  assertReadEnabled();
  return m_secondExtensionPoint;
}
bool VLT_CHoehenKote::secondExtensionPointSet() const {
  assertReadEnabled();
  return m_secondExtensionPointSet != 0;
}
bool VLT_CHoehenKote::annotative() const {
  assertReadEnabled();
  // Only the value 1 means annotative, unlike the switches above, where any non-zero value counts.
  return m_annotative == 1;
}
void VLT_CHoehenKote::annotative(bool annotative) {
  assertWriteEnabled();
  m_annotative = annotative ? 1 : 0;
}
bool VLT_CHoehenKote::turnText() const {
  assertReadEnabled();
  return m_turnText.value() == 1;
}
void VLT_CHoehenKote::turnText(bool turn) {
  assertWriteEnabled();
  m_turnText.value() = turn ? 1 : 0;
}
bool VLT_CHoehenKote::hoeheAbsolut() const {
  assertReadEnabled();
  return m_hoeheAbsolut != 0;
}
void VLT_CHoehenKote::hoeheAbsolut(bool absolute, double height) {
  assertWriteEnabled();
  m_hoeheAbsolut = absolute ? 1 : 0;
  // Switching the absolute height off ignores the argument and keeps the stored value: (true, 3.2)
  // followed by (false, 0) leaves hoehe() at 3.2.
  if (absolute) m_hoehe = height;
}
double VLT_CHoehenKote::hoehe() const {
  assertReadEnabled();
  return m_hoehe;
}
double VLT_CHoehenKote::lastChainHeight() const {
  assertReadEnabled();
  return m_lastChainHeight;
}
double VLT_CHoehenKote::heightScaleFactor() const {
  assertReadEnabled();
  return m_heightScaleFactor;
}
void VLT_CHoehenKote::heightScaleFactor(double factor) {
  assertWriteEnabled();
  m_heightScaleFactor = factor;
}
double VLT_CHoehenKote::massstab() const {
  assertReadEnabled();
  return m_massstab;
}
void VLT_CHoehenKote::massstab(double scale) {
  assertWriteEnabled();
  m_massstab = scale;
}
double VLT_CHoehenKote::symbolSize() const {
  assertReadEnabled();
  return m_symbolSize;
}
VLT_CHoehenKote::KotenArt VLT_CHoehenKote::kind() const {
  assertReadEnabled();
  return m_kind;
}
CString VLT_CHoehenKote::userDefinedBlock() const {
  assertReadEnabled();
  return m_userDefinedBlock;
}
AcDbObjectId VLT_CHoehenKote::symbolBlockId() const {
  assertReadEnabled();
  return m_symbolBlockId;
}
AcDbObjectId VLT_CHoehenKote::dimStyle() const {
  assertReadEnabled();
  return m_dimStyle;
}
void VLT_CHoehenKote::dimStyle(AcDbObjectId id) {
  assertWriteEnabled();
  m_dimStyle = id;
}
void VLT_CHoehenKote::setIamInXref() {
  assertWriteEnabled();
  m_iamInXref = 1;
}

void VLT_CHoehenKote::move(const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Symbol, text and reference point shift together, so they keep their places relative to each
  // other; the extension points stay where they are. The chain's positionMarkAt() uses this to
  // bring a mark to a height.
  m_refPoint += offset;
  m_symbolBasePoint += offset;
  m_textBasePoint += offset;
  recordGraphicsModified(true);
}

// ---------------------------------------------------------------------------
// The chain and the dimension style.

AcDbObjectId VLT_CHoehenKote::getKotenKettenId() const {
  assertReadEnabled();
  return m_kotenKettenId;
}

void VLT_CHoehenKote::setKotenKette(AcDbObjectId chainId) {
  assertWriteEnabled();
  // Sets only the mark's side of the link. The new chain has to list the mark as well through
  // add(), and an entry left in the old chain's list counts as an error in its audit().
  m_kotenKettenId = chainId;
}

VLT_CHoehenKotenKette* VLT_CHoehenKote::getKotenKette() const {
  Scope scope(vlt::drafting::drawingOf(*this));
  Acad::ErrorStatus es = Acad::eOk;
  VLT_CHoehenKotenKette* chain = scope.open<VLT_CHoehenKotenKette>(m_kotenKettenId, AcDb::kForRead, false, false, &es);
  // Returns at once when the chain opened, when it failed for a reason other than being erased,
  // and when this mark is itself erased, so an erased mark does not revive its chain.
  if (chain != nullptr || !vlt::drafting::erasedStatus(es) || isErased()) return chain;
  // A live mark brings its erased chain back.
  chain = scope.open<VLT_CHoehenKotenKette>(m_kotenKettenId, AcDb::kForWrite, true);
  // Clears the erased flag, a change to the drawing made from a const getter. The chain is then
  // handed back open for write, not for read as in the normal case.
  if (chain != nullptr) VLT_DRAFTING_CHECK(chain->erase(false));
  return chain;
}

VLT_CHoehenKotenKette* VLT_CHoehenKote::getKotenKetteForWrite() const {
  Scope scope(vlt::drafting::drawingOf(*this));
  return scope.open<VLT_CHoehenKotenKette>(m_kotenKettenId, AcDb::kForWrite);
}

AcDbDimStyleTableRecord* VLT_CHoehenKote::openDimStyle() const {
  // A null result is a normal case: the chain then measures with a unit factor of 1.0.
  if (!m_dimStyle.isValid()) return nullptr;
  Scope scope(m_dimStyle.database());
  return scope.open<AcDbDimStyleTableRecord>(m_dimStyle, AcDb::kForRead);
}

// ---------------------------------------------------------------------------
// The symbol block of a kind.

CString VLT_CHoehenKote::blockNameOfKind(int kind) {
  switch (kind) {
    case kRoh: return L"VLT_LevelMark_Raw";
    case kFertig: return L"VLT_LevelMark_Finished";
    case kHalbhalb: return L"VLT_LevelMark_Half";
    case kDraufsicht: return L"VLT_LevelMark_TopView";
    // The user-defined kind has no fixed name and ends here too; kindToBlockname() deals with it
    // before calling.
    default: return L"";
  }
}

CString VLT_CHoehenKote::kindToBlockname(int) const {
  // The argument is ignored and the stored kind decides.
  return m_kind == kBenutzerdefiniert ? m_userDefinedBlock : blockNameOfKind(m_kind);
}

namespace {

bool endsWithNoCase(const std::wstring& text, const std::wstring& tail) {
  if (tail.size() > text.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (std::towlower(text[text.size() - tail.size() + i]) != std::towlower(tail[i])) return false;
  }
  return true;
}

}  // namespace

// Looks for the symbol block in three steps, by the exact name, by the name bound to the external
// reference, then by a record name ending in it, and stores the first hit in m_symbolBlockId
// although the method is const. If no step succeeds, an id that is still valid is kept, so the
// mark holds on to its earlier block; an invalid one becomes null.
void VLT_CHoehenKote::kindInternal(const CString& name) const {
  AcDbDatabase* db = ownOrWorkingDatabase();
  Scope scope(db);
  AcDbBlockTable* table = db != nullptr ? scope.open<AcDbBlockTable>(db->blockTableId(), AcDb::kForRead) : nullptr;
  if (table == nullptr) {
    if (!m_symbolBlockId.isValid()) m_symbolBlockId = AcDbObjectId::kNull;
    return;
  }
  AcDbObjectId found;
  if (table->getAt(name.GetString(), found) == Acad::eOk) {
    m_symbolBlockId = found;
    return;
  }
  if (!m_symbolBlockId.isValid()) m_symbolBlockId = AcDbObjectId::kNull;
  // In a drawing read as an external reference: the name bound to it.
  if (db->xrefBlockId().isValid()) {
    if (auto* xref = scope.open<AcDbBlockTableRecord>(db->xrefBlockId(), AcDb::kForRead)) {
      if (xref->isFromExternalReference()) {
        // For a reference named PlanA the name looked up is, for example, PlanA|VLT_LevelMark_Raw.
        const CString bound = CString(xref->getName()) + L"|" + name;
        if (table->getAt(bound.GetString(), found) == Acad::eOk) {
          m_symbolBlockId = found;
          return;
        }
      }
    }
  }
  // A block bound in with a longer name that ends with the name.
  for (const AcDbObjectId& id : table->recordIds()) {
    if (id.isErased()) continue;
    auto* record = scope.open<AcDbBlockTableRecord>(id, AcDb::kForRead);
    if (record == nullptr) continue;
    const ACHAR* recordName = nullptr;
    VLT_DRAFTING_CHECK(record->getName(recordName));
    // Binding renames a block to the form PlanA$0$VLT_LevelMark_Raw, which this match accepts
    // whatever the case. With several candidates the first in table order is taken.
    if (recordName != nullptr && endsWithNoCase(recordName, name.GetString())) {
      m_symbolBlockId = id;
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Attributes.

bool VLT_CHoehenKote::initializeAttributes(bool& changed, bool flag) {
  assertWriteEnabled();
  AcDbDatabase* working = vlt::drafting::workingDatabase();
  // Color and layer are taken from the working drawing before the dialog is asked for, so they
  // stay set even when there is no editor or the dialog is not accepted.
  if (working != nullptr) {
    VLT_DRAFTING_CHECK(setColorIndex(working->cecolorIndex()));
    VLT_DRAFTING_CHECK(setLayer(working->clayer()));
  }
  Scope scope(ownOrWorkingDatabase());
  VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance();
  if (editor == nullptr) return false;
  VLT_CLevelMarkAttributeDialog* dialog = editor->levelMarkAttributeDialog(this);
  if (dialog == nullptr) return false;
  if (flag) {
    dialog->setUpFirst(false);
    dialog->setUpSecond(true);
  } else {
    dialog->setUpFirst(true);
  }
  dialog->setUpThird(flag);
  const bool accepted = dialog->run();
  if (accepted) {
    // Write access may have been lost while the dialog ran, and transferValues() needs it to
    // change the mark.
    if (!isWriteEnabled()) VLT_DRAFTING_CHECK(upgradeOpen());
    dialog->transferValues(changed, flag);
  }
  // The dialog belongs to this method once the editor has handed it out, whether it was accepted
  // or not.
  delete dialog;
  return accepted;
}

// Takes over look and label settings but not the points, the chain or the stored height: the
// absolute switch is copied while m_hoehe stays the mark's own. Style, block and layer are copied
// as ids, which hold only within one drawing, so both marks have to be in the same one.
void VLT_CHoehenKote::initializeAttributesFrom(const VLT_CHoehenKote& other) {
  assertWriteEnabled();
  m_prefixText = other.m_prefixText;
  m_suffixText = other.m_suffixText;
  m_showHeight = other.m_showHeight;
  m_direction = other.m_direction;
  m_userDefinedBlock = other.m_userDefinedBlock;
  m_dimStyle = other.m_dimStyle;
  m_zeichneStrich = other.m_zeichneStrich;
  m_hoeheAbsolut = other.m_hoeheAbsolut;
  m_kind = other.m_kind;
  m_symbolBlockId = other.m_symbolBlockId;
  m_viewportScale = other.m_viewportScale;
  m_annotative = other.m_annotative;
  m_annoScales = other.m_annoScales;
  m_clonedAnnoScales = other.m_clonedAnnoScales;
  m_turnText = other.m_turnText;
  VLT_DRAFTING_CHECK(setLayer(other.layerId()));
}

int VLT_CHoehenKote::infoEditMultiEnabled(const AcArray<AcDbObjectId>& ids) {
  Scope scope(vlt::drafting::workingDatabase());
  for (const AcDbObjectId& id : ids) {
    Scope own(id.database());
    auto* mark = own.open<VLT_CHoehenKote>(id, AcDb::kForRead);
    // One id that does not open as a mark blocks the multiple edit, as does one mark on a frozen,
    // locked or switched-off layer; an empty list is allowed.
    if (mark == nullptr) return false;
    auto* layer = own.open<AcDbLayerTableRecord>(mark->layerId(), AcDb::kForRead);
    if (layer == nullptr) continue;
    if (layer->isFrozen() || layer->isLocked() || layer->isOff()) return false;
  }
  return true;
}

void VLT_CHoehenKote::moveObjectToLayerForDamagedObjects() {
  AcDbDatabase* db = ownOrWorkingDatabase();
  if (db == nullptr) return;
  Scope scope(db);
  auto* layers = scope.open<AcDbLayerTable>(db->layerTableId(), AcDb::kForWrite);
  if (layers == nullptr) return;
  if (!layers->has(kDamagedLayer)) {
    auto* layer = new AcDbLayerTableRecord();
    VLT_DRAFTING_CHECK(layer->setName(kDamagedLayer));
    const Acad::ErrorStatus es = layers->add(layer);
    VLT_DRAFTING_CHECK(es);
    // Once added, the record belongs to the database and is only closed; a record the table
    // refused still belongs to this method and has to be deleted.
    if (es == Acad::eOk) {
      VLT_DRAFTING_CHECK(layer->close());
    } else {
      delete layer;
    }
  }
  AcDbObjectId damaged;
  VLT_DRAFTING_CHECK(layers->getAt(kDamagedLayer, damaged));
  if (!damaged.isNull()) VLT_DRAFTING_CHECK(setLayer(damaged, true));
}

void VLT_CHoehenKote::drawSymbolItemForProxy(AcGiCommonDraw* draw, AcDbEntity* item) const {
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(item->colorIndex());
  traits.setLayer(item->layerId());
  traits.setLineType(item->linetypeId());
  {
    Scope scope(item->layerId().database());
    auto* layer = scope.open<AcDbLayerTableRecord>(traits.layerId(), AcDb::kForRead);
    // The layer was just set on the traits from the item, so this tests the item's own layer;
    // items inside a symbol can lie on another layer than the mark.
    if (layer != nullptr && (layer->isFrozen() || layer->isOff())) return;
  }
  if (auto* line = AcDbLine::cast(item)) {
    const AcGePoint3d points[2] = {line->startPoint(), line->endPoint()};
    draw->rawGeometry()->polyline(2, points);
  } else if (auto* solid = AcDbSolid::cast(item)) {
    AcGePoint3d corners[4];
    for (Adesk::UInt16 i = 0; i < 4; ++i) VLT_DRAFTING_CHECK(solid->getPointAt(i, corners[i]));
    vlt_CommonDrawPolygon(draw, 4, corners, false);
  } else if (auto* circle = AcDbCircle::cast(item)) {
    // The fill type is put back after the circle, since the same traits serve the items drawn
    // next.
    const AcGiFillType before = traits.fillType();
    traits.setFillType(kAcGiFillNever);
    vlt_CommonDrawCircle(draw, circle->center(), circle->radius(), circle->normal());
    traits.setFillType(before);
  } else if (auto* polyline = AcDbPolyline::cast(item)) {
    vlt_CommonDrawPline(draw, *polyline, -1, false, 0.0);
  } else {
    auto* definition = AcDbAttributeDefinition::cast(item);
    // An attribute definition with this tag is passed over silently and does not use up the single
    // message below.
    if (definition != nullptr && std::wstring(definition->tagConst()) == kInsertPointTag) return;
    // Static, so the message appears once per loaded module and not for each item on each redraw.
    static bool told = false;
    if (!told) {
      told = true;
      AfxMessageBox(vlt::drafting::moduleText(vlt::drafting::kTextProxySymbol), MB_OK);
    }
  }
}

// ---------------------------------------------------------------------------
// Host operations.

Acad::ErrorStatus VLT_CHoehenKote::subGetGeomExtents(AcDbExtents& extents) const {
  return shielded(Acad::eNotApplicable, [&] {
    const double s = m_symbolSize;
    extents.addPoint(m_symbolBasePoint);
    extents.addPoint(m_refPoint);
    const AcGePoint3d corners[] = {AcGePoint3d(-1.5 * s, 0, 0), AcGePoint3d(1.5 * s, 0, 0), AcGePoint3d(0, s, 0)};
    // The corners go through the transform as vectors, which drops its translation, and the base
    // point supplies the position. With a size of 2 and no rotation they lie at (-3,0), (3,0) and
    // (0,2) from it.
    for (const AcGePoint3d& c : corners) extents.addPoint(m_symbolBasePoint + m_symbolTransform * c.asVector());
    // Without a text point of its own the label is assumed 2.25 sizes above the base point, and
    // its top one size higher: for size 2 at 4.5 and 6.5. The width of the text is not counted.
    const AcGePoint3d label =
        m_textBasePointSet != 0 ? m_textBasePoint
                                : m_symbolBasePoint + m_symbolTransform * AcGeVector3d(0, 2.25 * s, 0);
    extents.addPoint(label);
    extents.addPoint(label + m_symbolTransform * AcGeVector3d(0, s, 0));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CHoehenKote::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                    AcDbIntArray&) const {
  return shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    // The number of grips varies with the tests below, so an index above 1 has no fixed meaning,
    // and code that handles a grip by index has to repeat the same tests in this order.
    gripPoints.append(m_symbolBasePoint);
    gripPoints.append(m_textBasePoint);
    if (!m_firstExtensionPoint.isEqualTo(m_refPoint) || m_firstExtensionPointSet != 0)
      gripPoints.append(m_firstExtensionPoint);
    if (!m_secondExtensionPoint.isEqualTo(m_refPoint) || m_secondExtensionPointSet != 0)
      gripPoints.append(m_secondExtensionPoint);
    // A reference point that coincides with the symbol needs no grip of its own. With
    // m_zeichneStrich on, two grips take its place, 1.5 symbol sizes to each side of the base
    // point, so 3 units for a size of 2.
    if (!m_refPoint.isEqualTo(m_symbolBasePoint)) {
      gripPoints.append(m_refPoint);
    } else if (m_zeichneStrich != 0) {
      const AcGeVector3d v = m_symbolTransform * AcGeVector3d(1.5 * m_symbolSize, 0, 0);
      gripPoints.append(m_symbolBasePoint - v);
      gripPoints.append(m_symbolBasePoint + v);
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CHoehenKote::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  stretchPoints.append(m_symbolBasePoint);
  stretchPoints.append(m_refPoint);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CHoehenKote::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray& geomIds) const {
  return shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                              snapPoints, geomIds);
  });
}

Acad::ErrorStatus VLT_CHoehenKote::subHighlight(const AcDbFullSubentPath& subId,
                                                const Adesk::Boolean highlightAll) const {
  if (VLT_CInfoDialogBase* editor = VLT_CInfoDialogBase::instance())
    const_cast<VLT_CHoehenKote*>(this)->m_lastSeenAnnoScale = editor->currentAnnoScaleName();
  return AcDbEntity::subHighlight(subId, highlightAll);
}

// Reporting success without points tells the host that other entities do not cross the mark.
Acad::ErrorStatus VLT_CHoehenKote::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                    Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CHoehenKote::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                    AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CHoehenKote::subErase(Adesk::Boolean erasing) {
  return shielded(Acad::eNotApplicable, [&] {
    const Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
    if (es != Acad::eOk) return es;
    // Unerasing does not enter the mark in the list again, and during undo or redo the list is
    // left to the chain's own undo record.
    if (!erasing || VLT_DOZTransactionManager::getUndoRedoActive()) return Acad::eOk;
    Scope scope(ownOrWorkingDatabase());
    // The chain is opened even if it is erased already, so that a chain brought back later does
    // not list this mark.
    if (auto* chain = scope.open<VLT_CHoehenKotenKette>(m_kotenKettenId, AcDb::kForWrite, true)) chain->remove(*this);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CHoehenKote::subGetClassID(GUID* pClsid) const {
  // The mark's own class id is given out only while an editor is registered; otherwise, and for a
  // null pointer, the base class answers.
  if (VLT_CInfoDialogBase::instance() == nullptr || pClsid == nullptr) return AcDbEntity::subGetClassID(pClsid);
  // {B5176366-6A16-40E8-BF5D-C6DABC4B962B}
  *pClsid = GUID{0xB5176366, 0x6A16, 0x40E8, {0xBF, 0x5D, 0xC6, 0xDA, 0xBC, 0x4B, 0x96, 0x2B}};
  return Acad::eOk;
}
