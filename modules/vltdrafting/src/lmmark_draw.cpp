// The level mark's display: in each viewport, in proxy graphics and as host
// entities when exploded. Five elements in order: the mark point at the
// reference point, the symbol line, the extension line, the symbol block and
// the label. Drawing refreshes the cached sizes, transforms, label position
// and extension points although the mark is open for read.
#include "common.h"
#include "lmmark_style.h"
#include "db/dbannoscale.h"
#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbchanges.h"
#include "db/dbextents.h"
#include "db/dbkeptcopy.h"
#include "db/dbsymtb.h"
#include "db/dbviewport.h"
#include "gi/gidraw.h"
#include "vltbase/commondraw.h"
#include "vltbase/gidraw.h"
#include "vltbase/setupaccess.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltdrafting/lmchain.h"
#include "vltdrafting/lmmark.h"
#include "vltmodulekit/guard.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <optional>
#include <vector>

using vlt::drafting::kHalfPi;
using vlt::drafting::kPi;
using vlt::drafting::kTol;
using vlt::drafting::Scope;

namespace {

constexpr int kRegenExplode = 5;
constexpr int kRegenSaveProxy = 6;
constexpr int kRegenShaded = 4;

// The mark's normal for geometry (a mark without one lies in the XY plane).
AcGeVector3d planeNormal(const AcGeVector3d& n) { return n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal(); }

// The world axes onto the chain's zero direction, n x z0 and n.
AcGeMatrix3d alignmentOf(const AcGeVector3d& zeroDirection, const AcGeVector3d& n) {
  AcGeVector3d x = zeroDirection.isZeroLength() ? AcGeVector3d::kXAxis : zeroDirection.normal();
  AcGeVector3d y = n.crossProduct(x);
  if (y.isZeroLength()) y = n.perpVector();
  y.normalize();
  return AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                     AcGeVector3d::kZAxis, AcGePoint3d::kOrigin, x, y, n);
}

// The same, made once for the last two vectors asked for on this thread (a
// mark's draw asks two or three times, the marks of a chain alike): the
// matrix depends on the vectors alone, held by their bits.
AcGeMatrix3d alignment(const AcGeVector3d& zeroDirection, const AcGeVector3d& n) {
  using Bits = std::array<std::uint64_t, 6>;
  const Bits key = {std::bit_cast<std::uint64_t>(zeroDirection.x), std::bit_cast<std::uint64_t>(zeroDirection.y),
                    std::bit_cast<std::uint64_t>(zeroDirection.z), std::bit_cast<std::uint64_t>(n.x),
                    std::bit_cast<std::uint64_t>(n.y),             std::bit_cast<std::uint64_t>(n.z)};
  struct Last {
    Bits key;
    AcGeMatrix3d matrix;
  };
  thread_local std::optional<Last> last;
  if (!last || last->key != key) last = Last{key, alignmentOf(zeroDirection, n)};
  return last->matrix;
}

// A two-point polyline through the draw's geometry.
void drawSegment(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  draw->rawGeometry()->polyline(2, points);
}

// The annotation scale's factor (paper per drawing units), 1 when unknown.
double factorOf(AcDbAnnotationScale* scale) {
  std::unique_ptr<AcDbAnnotationScale> owned(scale);
  double factor = 1.0;
  if (owned == nullptr) return factor;
  VLT_DRAFTING_CHECK(owned->getScale(factor));
  return factor > 0.0 ? factor : 1.0;
}

// A symbol block's entities as filed, kept between the draws of every mark
// that shows the block: each draw copies them from here instead of filing
// the block's entities out again. A record holds while the block, each of
// its entities and the drawing the marks open them through are unchanged
// (their change stamps); otherwise it is made again.
struct KeptSymbol {
  std::uint64_t scopeDatabase = 0;
  vlt::db::ChangeStamp block;
  struct Item {
    vlt::db::ChangeStamp entity;
    std::optional<vlt::db::KeptCopy> copy;  // none: not drawn (erased, no entity, no copy)
  };
  std::vector<Item> items;  // every entity of the block, in its order

  bool holds(std::uint64_t scopeSerial, AcDbObjectId blockId) const {
    if (scopeDatabase != scopeSerial || !block.holdsFor(blockId)) return false;
    // The block is the one kept, in a live drawing: its entities' ids are too.
    for (const Item& item : items)
      if (!item.entity.holdsFor(item.entity.id)) return false;
    return true;
  }
};

// The few symbol blocks drawn last (a drawing has a handful).
constexpr std::size_t kKeptSymbols = 8;

std::vector<KeptSymbol>& keptSymbols() {
  static std::vector<KeptSymbol> kept;
  return kept;
}

// The symbol block's entities as its marks draw them; null when the block
// does not open (then nothing is kept).
const KeptSymbol* symbolEntities(Scope& scope, AcDbDatabase* scopeDb, AcDbObjectId blockId) {
  if (!scope.active()) return nullptr;
  const std::uint64_t serial = vlt::db::databaseSerial(scopeDb);
  std::vector<KeptSymbol>& kept = keptSymbols();
  for (const KeptSymbol& record : kept)
    if (record.holds(serial, blockId)) return &record;
  auto* symbol = scope.open<AcDbBlockTableRecord>(blockId, AcDb::kForRead);
  if (symbol == nullptr) return nullptr;
  KeptSymbol record;
  record.scopeDatabase = serial;
  record.block = vlt::db::ChangeStamp::of(blockId);
  for (const AcDbObjectId& id : symbol->entityIds()) {
    KeptSymbol::Item item;
    item.entity = vlt::db::ChangeStamp::of(id);
    if (auto* entity = scope.open<AcDbEntity>(id, AcDb::kForRead, false, true)) item.copy = vlt::db::KeptCopy::of(*entity);
    record.items.push_back(std::move(item));
  }
  // The record of the block's earlier state, and the oldest past the few, go.
  std::erase_if(kept, [&](const KeptSymbol& k) { return k.block.database == serial && k.block.id == blockId; });
  if (kept.size() >= kKeptSymbols) kept.erase(kept.begin());
  kept.push_back(std::move(record));
  return &kept.back();
}

}  // namespace

// What the elements of one draw or explode read of the style and the chain:
// both opened once in the draw's scope; with a style, its values and the
// line colour they give the mark.
struct VLT_CHoehenKote::Drawn {
  Scope& scope;
  AcDbDimStyleTableRecord* style = nullptr;
  VLT_CHoehenKotenKette* chain = nullptr;
  vlt::drafting::MarkStyleValues values{};
  Adesk::UInt16 lineColor = 0;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
};

// The display's access to the mark, for its private element routines.
struct LevelMarkDisplay {
  static VLT_CHoehenKotenKette* chainOf(const VLT_CHoehenKote& mark) {
    return mark.m_kotenKettenId.isNull() ? nullptr : mark.getKotenKette();
  }
  // The draw's values of the style the caller opened (or null), no chain yet.
  static VLT_CHoehenKote::Drawn styled(const VLT_CHoehenKote& mark, Scope& scope, AcDbDimStyleTableRecord* style) {
    VLT_CHoehenKote::Drawn drawn{scope, style};
    if (style != nullptr) {
      drawn.values = vlt::drafting::markStyleValues(*style);
      drawn.lineColor = vlt::drafting::styleColorFor(drawn.values.dimclrd, mark.colorIndex());
      drawn.lineWeight = drawn.values.dimlwd;
    }
    return drawn;
  }
  // The same with the chain.
  static VLT_CHoehenKote::Drawn drawnBy(const VLT_CHoehenKote& mark, Scope& scope, AcDbDimStyleTableRecord* style) {
    VLT_CHoehenKote::Drawn drawn = styled(mark, scope, style);
    drawn.chain = chainOf(mark);
    return drawn;
  }
  // The symbol block's transform from the display parameters as they stand.
  static AcGeMatrix3d blockOf(const VLT_CHoehenKote& mark, VLT_CHoehenKotenKette* chain);
};

Adesk::Boolean VLT_CHoehenKote::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CHoehenKote::subViewportDraw(AcGiViewportDraw* vd) { commonDraw(vd); }

void VLT_CHoehenKote::saveAs(AcGiWorldDraw* wd, AcDb::SaveType) {
  if (vlt_getSaveProxy() != 0) commonDraw(wd);
}

void VLT_CHoehenKote::setDisplayParameters(double x) const {
  Scope scope(ownOrWorkingDatabase());
  setDisplayParameters(LevelMarkDisplay::drawnBy(*this, scope, openDimStyle()), x);
}

void VLT_CHoehenKote::setDisplayParameters(const Drawn& drawn, double x) const {
  refreshMassstab();
  if (drawn.style != nullptr) {
    const double f = m_annotative == 1 ? 1.0 : m_viewportScale;
    m_symbolSize = drawn.values.dimtxt * drawn.values.dimscale * f * x;
  }
  if (const VLT_CHoehenKotenKette* chain = drawn.chain) {
    const AcGeVector3d n = planeNormal(m_normal);
    m_symbolTransform = AcGeMatrix3d::rotation(chain->koordinatenZuwachs() - kHalfPi, AcGeVector3d::kZAxis,
                                               m_symbolBasePoint) *
                        alignment(chain->zeroDirection(), n);
  }
}

AcGeMatrix3d LevelMarkDisplay::blockOf(const VLT_CHoehenKote& mark, VLT_CHoehenKotenKette* chain) {
  if (chain == nullptr) return AcGeMatrix3d::kIdentity;
  double w = vlt_wmod(chain->koordinatenZuwachs() - kHalfPi);
  if (mark.m_direction == VLT_CHoehenKote::kOben) w += kPi;
  AcGeMatrix3d block = AcGeMatrix3d::scaling(mark.m_symbolSize) *
                       AcGeMatrix3d::rotation(w, AcGeVector3d::kZAxis, mark.m_symbolBasePoint) *
                       alignment(chain->zeroDirection(), planeNormal(mark.m_normal));
  block.setTranslation(mark.m_symbolBasePoint.asVector());
  return block;
}

void VLT_CHoehenKote::commonDraw(AcGiCommonDraw* draw) const {
  vlt::kit::shieldedVoid([&] {
    const int regen = static_cast<int>(draw->regenType());
    Scope scope(ownOrWorkingDatabase());
    AcDbDimStyleTableRecord* style = openDimStyle();
    Drawn drawn = LevelMarkDisplay::styled(*this, scope, style);
    if (m_annotative == 1 && noDrawForAnnoScale(draw)) return;
    double k = 1.0;
    if (style != nullptr && drawn.values.annotative) k = factorOf(vlt_getAnnoScale(draw));
    drawn.chain = LevelMarkDisplay::chainOf(*this);
    setDisplayParameters(drawn, 1.0 / k);
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    if (style != nullptr) traits.setColor(drawn.lineColor);
    AcDbDatabase* db = ownOrWorkingDatabase();
    if (db != nullptr) {
      auto* linetypes = scope.open<AcDbLinetypeTable>(db->linetypeTableId(), AcDb::kForRead);
      AcDbObjectId continuous;
      if (linetypes != nullptr && linetypes->getAt(L"CONTINUOUS", continuous) == Acad::eOk)
        traits.setLineType(continuous);
    }
    if (regen != kRegenExplode && regen != kRegenSaveProxy && style != nullptr) traits.setLineWeight(drawn.lineWeight);
    AcGeMatrix3d modelToWorld;
    draw->rawGeometry()->getModelToWorldTransform(modelToWorld);
    if (!modelToWorld.isEqualTo(m_blockTransform)) m_blockTransform = modelToWorld;
    traits.setSelectionMarker(0);
    AcDbVoidPtrArray none;
    drawMark(drawn, draw, false, none);
    if (m_zeichneStrich != 0) drawSymbolLine(drawn, draw, false, none);
    drawExtensionLine(drawn, draw, false, none);
    drawSymbol(drawn, draw, false, none);
    drawText(drawn, draw, false, none);
  });
}

void VLT_CHoehenKote::drawMark(const Drawn& drawn, AcGiCommonDraw* draw, bool produce, AcDbVoidPtrArray&) const {
  if (produce) return;
  // The traits hold the style's colour and weight (commonDraw set them).
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  auto* layer = drawn.scope.open<AcDbLayerTableRecord>(traits.layerId(), AcDb::kForRead, false, true);
  if (layer == nullptr || layer->isFrozen() || layer->isOff()) return;
  if (draw->context() != nullptr && draw->context()->isPlotGeneration()) return;
  drawSegment(draw, m_refPoint, m_refPoint);
}

namespace {

// The working drawing's DIMCLRD colour index (by block when it has none).
Adesk::UInt16 drawingDimLineColor() {
  AcDbDatabase* working = vlt::drafting::workingDatabase();
  return working != nullptr ? static_cast<Adesk::UInt16>(working->headerVariables().get<Adesk::Int16>(L"DIMCLRD", 0))
                            : 0;
}

// A line of the mark: its properties, colour and weight from the style
// (`styleColor` and `styleWeight`, the style's line colour for the mark and
// its line weight, taken with a style).
void setUpLine(AcDbLine& line, const VLT_CHoehenKote& mark, const AcDbDimStyleTableRecord* style,
               Adesk::UInt16 styleColor, AcDb::LineWeight styleWeight, bool continuous) {
  line.setPropertiesFrom(&mark);
  if (style != nullptr) {
    line.setColorIndex(styleColor);
    line.setLineWeight(styleWeight);
  }
  line.setLayer(mark.layerId());
  if (continuous && line.database() == nullptr && mark.database() != nullptr)
    line.setLinetype(mark.database()->continuousLinetype());
}

}  // namespace

void VLT_CHoehenKote::drawSymbolLine(const Drawn& drawn, AcGiCommonDraw* draw, bool produce,
                                     AcDbVoidPtrArray& out) const {
  const AcDbDimStyleTableRecord* style = drawn.style;
  const AcGeVector3d half = m_symbolTransform * AcGeVector3d(1.5 * m_symbolSize, 0, 0);
  const AcGePoint3d a = m_symbolBasePoint - half;
  const AcGePoint3d b = m_symbolBasePoint + half;
  const Adesk::UInt16 color = style != nullptr ? drawn.lineColor : drawingDimLineColor();
  if (produce) {
    auto* line = new AcDbLine(a, b);
    setUpLine(*line, *this, style, color, drawn.lineWeight, true);
    if (style == nullptr) line->setColorIndex(color);
    out.append(line);
    return;
  }
  draw->subEntityTraits().setColor(color);
  drawSegment(draw, a, b);
}

void VLT_CHoehenKote::drawExtensionLine(const Drawn& drawn, AcGiCommonDraw* draw, bool produce,
                                        AcDbVoidPtrArray& out) const {
  auto resetPoints = [&] {
    if (m_firstExtensionPointSet == 0) m_firstExtensionPoint = m_refPoint;
    if (m_secondExtensionPointSet == 0) m_secondExtensionPoint = m_refPoint;
  };
  if (m_refPoint.distanceTo(m_symbolBasePoint) <= 0.0) {
    resetPoints();
    return;
  }
  const VLT_CHoehenKotenKette* chain = drawn.chain;
  if (chain == nullptr) return;
  const AcDbDimStyleTableRecord* style = drawn.style;
  const AcGeVector3d n = planeNormal(m_normal);
  const AcGeMatrix3d extension =
      AcGeMatrix3d::rotation(chain->koordinatenZuwachs() - kHalfPi, n, m_refPoint) * alignment(chain->zeroDirection(), n);
  AcGeVector3d yE = extension * AcGeVector3d::kYAxis;
  if (!yE.isZeroLength()) yE.normalize();
  AcGeVector3d xE = yE.crossProduct(n);
  // The distance of a point from the line through the reference point
  // along the level direction.
  auto fromLine = [&](const AcGePoint3d& p) {
    const AcGeVector3d v = p - m_refPoint;
    return (v - yE * v.dotProduct(yE)).length();
  };
  const double d = fromLine(m_symbolBasePoint);
  if (std::fabs(m_refPoint.distanceTo(m_symbolBasePoint) - std::fabs(d)) < kTol) {
    resetPoints();
    return;
  }
  const AcGeVector3d toSymbol = m_symbolBasePoint - m_refPoint;
  const AcGePoint3d foot = m_refPoint + yE * toSymbol.dotProduct(yE);
  const double sigma = (m_symbolBasePoint - foot).dotProduct(xE) >= 0.0 ? 1.0 : -1.0;
  const AcGePoint3d p0 =
      m_zeichneStrich != 0 ? m_symbolBasePoint + m_symbolTransform * AcGeVector3d(-sigma * 1.5 * m_symbolSize, 0, 0)
                           : m_symbolBasePoint;
  AcGePoint3d p1 = p0;
  const AcGePoint3d q = m_refPoint + extension * AcGeVector3d(2.0 * sigma * m_symbolSize, 0, 0);
  const double dp = fromLine(p0);
  const double dq = fromLine(q);
  const Adesk::UInt16 color = style != nullptr ? drawn.lineColor : colorIndex();
  if (std::fabs(dq) < std::fabs(dp) || m_firstExtensionPointSet != 0 || m_secondExtensionPointSet != 0) {
    AcGePoint3d p2 = q;
    if (m_firstExtensionPointSet != 0) {
      p2 = m_firstExtensionPoint;
    } else {
      m_firstExtensionPoint = q;
    }
    if (m_secondExtensionPointSet != 0) {
      p1 = m_secondExtensionPoint;
    } else {
      m_secondExtensionPoint = p1;
    }
    const AcGePoint3d p3 = m_refPoint;
    struct Segment {
      AcGePoint3d a, b;
      bool shown;
    };
    const Segment segments[3] = {{p0, p1, !p0.isEqualTo(p1)}, {p1, p2, true}, {p2, p3, m_showFirstExtensionSegment != 0}};
    for (int i = 0; i < 3; ++i) {
      if (!segments[i].shown) continue;
      if (produce) {
        auto* line = new AcDbLine(segments[i].a, segments[i].b);
        setUpLine(*line, *this, style, color, drawn.lineWeight, true);
        out.append(line);
        continue;
      }
      if (style != nullptr) draw->subEntityTraits().setColor(color);
      drawSegment(draw, segments[i].a, segments[i].b);
    }
    return;
  }
  m_firstExtensionPoint = m_refPoint;
  m_secondExtensionPoint = p0;
  if (produce) {
    auto* line = new AcDbLine(p0, m_refPoint);
    setUpLine(*line, *this, style, color, drawn.lineWeight, false);
    out.append(line);
    return;
  }
  if (style != nullptr) draw->subEntityTraits().setColor(color);
  drawSegment(draw, p0, m_refPoint);
}

void VLT_CHoehenKote::drawSymbol(const Drawn& drawn, AcGiCommonDraw* draw, bool produce, AcDbVoidPtrArray& out) const {
  if (!produce && static_cast<int>(draw->regenType()) == kRegenShaded) return;
  const AcGiFillType fill = (!produce && draw->isDragging()) ? kAcGiFillNever : kAcGiFillAlways;
  Scope& scope = drawn.scope;
  const AcDbDimStyleTableRecord* style = drawn.style;
  ensureBlockId();
  if (!m_symbolBlockId.isValid()) return;
  // The display parameters are those the caller set for this draw (the
  // elements drawn since change none of their inputs).
  const AcGeMatrix3d block = LevelMarkDisplay::blockOf(*this, drawn.chain);
  auto reference = std::make_unique<AcDbBlockReference>(m_symbolBasePoint, m_symbolBlockId);
  reference->setPropertiesFrom(this);
  // As drawn: without a style the drawing's colour and the mark's weight.
  reference->setColorIndex(style != nullptr ? drawn.lineColor : drawingDimLineColor());
  if (produce) {
    reference->setBlockTransform(block);
    if (style != nullptr) reference->setLineWeight(drawn.lineWeight);
    out.append(reference.release());
    return;
  }
  // Drawn, the reference lends its colour to the items of colour by block.
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setFillType(fill);
  const KeptSymbol* symbol = symbolEntities(scope, ownOrWorkingDatabase(), m_symbolBlockId);
  if (symbol == nullptr) return;
  for (const KeptSymbol::Item& item : symbol->items) {
    if (!item.copy) continue;
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(item.copy->make()));
    if (copy == nullptr) continue;
    copy->transformBy(block);
    if (copy->colorIndex() == 0) copy->setColorIndex(reference->colorIndex());
    const ACHAR* layerName = nullptr;
    if (auto* layer = scope.open<AcDbLayerTableRecord>(copy->layerId(), AcDb::kForRead, false, true)) {
      layerName = layer->getName();
      if (layerName != nullptr && std::wcscmp(layerName, L"0") == 0) VLT_DRAFTING_CHECK(copy->setLayer(layerId()));
    }
    drawSymbolItemForProxy(draw, copy.get());
  }
}

void VLT_CHoehenKote::drawText(const Drawn& drawn, AcGiCommonDraw* draw, bool produce, AcDbVoidPtrArray& out) const {
  const AcDbDimStyleTableRecord* style = drawn.style;
  if (style == nullptr) return;
  VLT_CHoehenKotenKette* chain = drawn.chain;
  double height = m_hoehe;
  bool plus = true;
  SuppressSuperScript superscript = kFromSetup;
  if (chain != nullptr) {
    double factor = m_heightScaleFactor;
    if (m_iamInXref == 0 && m_massstab > kTol) factor = -std::fabs(m_heightScaleFactor);
    height = measuresHeight() ? heightShown(chain, style, factor) : m_hoehe;
    if (factor > 0.0) m_heightScaleFactor = factor;
    plus = chain->plusPrefix();
    superscript = chain->superscript() ? kFullSize : kReduced;
  }
  const CString label = m_showHeight != 0
                            ? formatForLMMark(style, height, m_prefixText, m_suffixText, plus, superscript)
                            : m_prefixText + m_suffixText;
  AcGeVector3d x = m_symbolTransform * AcGeVector3d::kXAxis;
  const AcGeVector3d normal = m_symbolTransform * AcGeVector3d::kZAxis;
  bool turned = false;
  if (!produce) {
    bool mirrored = false;
    vlt_arrangeTextDir(normal, x, draw, mirrored, turned);
  }
  if (m_turnText.value() == 1) turned = !turned;
  if (turned) x = m_symbolTransform * AcGeVector3d(-1, 0, 0);
  std::unique_ptr<AcDbMText> made;
  AcDbMText* text = &m_label;
  if (produce) {
    made = std::make_unique<AcDbMText>();
    text = made.get();
  }
  text->setPropertiesFrom(this);
  text->setContents(label.GetString());
  text->setTextStyle(drawn.values.dimtxsty);
  const Adesk::UInt16 color = vlt::drafting::styleColorFor(drawn.values.dimclrt, colorIndex());
  text->setColorIndex(color);
  if (!produce) draw->subEntityTraits().setColor(color);
  const int backgroundFill = drawn.values.dimtfill;
  if (backgroundFill == 2) {
    AcCmColor fillColor;
    fillColor.setColorIndex(drawn.values.dimtfillclr);
    text->setBackgroundFill(true);
    text->setBackgroundFillColor(fillColor);
  } else if (backgroundFill == 1) {
    text->setBackgroundFill(true);
    text->setBackgroundFillColor(getColorForWipeOut(draw, ownOrWorkingDatabase()));
  } else {
    text->setBackgroundFill(false);
  }
  text->setTextHeight(m_symbolSize);
  text->setDirection(x);
  text->setLayer(layerId());
  const AcGePoint3d position = getAndAdjustTextPos(text->actualHeight(), turned);
  text->setAttachment(m_textAttachment);
  text->setLocation(position);
  text->setNormal(normal);
  text->setDirection(x);
  text->setLineWeight(lineWeight());
  if (!produce) {
    draw->rawGeometry()->draw(text);
    return;
  }
  VLT_DRAFTING_CHECK(text->setWidth(2.0 * text->actualWidth()));
  out.append(made.release());
}

AcGePoint3d VLT_CHoehenKote::getAndAdjustTextPos(double textHeight, bool turned) const {
  const double c = m_direction == kOben ? -1.0 : 1.0;
  AcDbMText::AttachmentPoint attachment = AcDbMText::kBottomCenter;
  AcGeVector3d v(0, c * m_symbolSize * 2.25, 0);
  if (m_kind == kBenutzerdefiniert) getAndAdjustTextPosUserDefined(textHeight, c, v, attachment);
  v.y += turned ? 0.5 * textHeight : -0.5 * textHeight;
  const AcGePoint3d position = m_symbolBasePoint + m_symbolTransform * v;
  if (m_textBasePointSet != 0) {
    m_textAttachment = AcDbMText::kBottomCenter;
    return m_textBasePoint;
  }
  m_textBasePoint = position;
  m_textAttachment = attachment;
  return position;
}

void VLT_CHoehenKote::getAndAdjustTextPosUserDefined(double textHeight, double sign, AcGeVector3d& offset,
                                                     AcDbMText::AttachmentPoint& attachment) const {
  attachment = AcDbMText::kBottomCenter;
  ensureBlockId();
  Scope scope(ownOrWorkingDatabase());
  if (auto* symbol = scope.open<AcDbBlockTableRecord>(m_symbolBlockId, AcDb::kForRead, false, true)) {
    for (const AcDbObjectId& id : symbol->entityIds()) {
      auto* definition = scope.open<AcDbAttributeDefinition>(id, AcDb::kForRead, false, true);
      if (definition == nullptr || std::wstring(definition->tagConst()) != kInsertPointTag) continue;
      const AcGePoint3d p = definition->position();
      offset = AcGeVector3d(sign * p.x * m_symbolSize, sign * p.y * m_symbolSize + 0.5 * sign * textHeight,
                            sign * p.z * m_symbolSize);
      const int mode = static_cast<int>(definition->horizontalMode());
      if (mode == 0 || mode == 2) {
        attachment = m_direction != kUnten ? AcDbMText::kBottomRight : AcDbMText::kBottomLeft;
      }
      return;
    }
  }
  // Without an insertion point: above the block's extents.
  AcDbBlockReference reference(AcGePoint3d::kOrigin, m_symbolBlockId);
  AcDbExtents extents;
  double maxY = 0.0;
  if (reference.getGeomExtents(extents) == Acad::eOk) maxY = extents.maxPoint().y;
  offset = AcGeVector3d(0, sign * (textHeight + m_symbolSize * maxY), 0);
}

Acad::ErrorStatus VLT_CHoehenKote::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    Scope scope(ownOrWorkingDatabase());
    AcDbDimStyleTableRecord* style = openDimStyle();
    double k = 1.0;
    if (style != nullptr && vlt_isDimStyleAnnotative(style)) {
      AcDbDatabase* db = ownOrWorkingDatabase();
      const AcDbObjectId viewportId = VLT_CGiViewportDraw::getCurrentViewportId(db);
      if (viewportId.isNull()) {
        k = factorOf(db != nullptr ? db->cannoscale() : nullptr);
      } else if (auto* viewport = scope.open<AcDbObject>(viewportId, AcDb::kForRead)) {
        if (auto* layoutViewport = AcDbViewport::cast(viewport)) {
          k = factorOf(layoutViewport->annotationScale());
        } else if (auto* record = AcDbViewportTableRecord::cast(viewport)) {
          k = factorOf(record->annotationScale());
        }
      }
    }
    // The sizes and orientation of now, also for a mark never drawn.
    const Drawn drawn = LevelMarkDisplay::drawnBy(*this, scope, style);
    setDisplayParameters(drawn, 1.0 / k);
    drawMark(drawn, nullptr, true, entitySet);
    if (m_zeichneStrich != 0) drawSymbolLine(drawn, nullptr, true, entitySet);
    drawExtensionLine(drawn, nullptr, true, entitySet);
    drawSymbol(drawn, nullptr, true, entitySet);
    drawText(drawn, nullptr, true, entitySet);
    return Acad::eOk;
  });
}
