// The legend's drawing: the records of its layout's viewports, the carpets
// they show in order of number, a block of four lines per carpet and the
// total line, under the placement. The lists the carpet application hands
// over fill copies the pass draws from; the filed lists stay as they are.
// Texts go through two multiline texts per drawing of the legend, freed
// with that drawing.
#include "vltcarpet/basicparameters.h"

#include "db/dbapserv.h"
#include "db/dblayout.h"
#include "db/dbmtext.h"
#include "db/dbsymtb.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/docdata.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/subentity.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using Def = VLT_CROLMAT_PaperSpaceDefinition::Def;

namespace {

// The shared texts of one drawing: the carpet blocks' and the total line's.
struct LegendTexts {
  // Kept apart from the total line's text, so that setting up one does not alter the contents or
  // location of the other.
  std::shared_ptr<AcDbMText> blocks;
  std::shared_ptr<AcDbMText> total;
};

AcDbMText& mtextOf(std::shared_ptr<AcDbMText>& slot) {
  // Created on first use; later calls get the same object back with the settings of its last use.
  if (!slot) slot = std::make_shared<AcDbMText>();
  return *slot;
}

LegendTexts& textsOf(AcDbDatabase* db) {
  static VLT_CDocData<LegendTexts> texts;
  return texts.get(db);
}

void parameterCheck(Acad::ErrorStatus status) { VLT_ASSERT(status == Acad::eOk)(static_cast<int>(status)); }

std::vector<AcDbObjectId> toVector(const AcDbObjectIdArray& ids) {
  std::vector<AcDbObjectId> out;
  for (int i = 0; i < ids.length(); ++i) out.push_back(ids[i]);
  return out;
}

AcDbObjectIdArray toArray(const std::vector<AcDbObjectId>& ids) {
  AcDbObjectIdArray out;
  for (const AcDbObjectId& id : ids) out.append(id);
  return out;
}

// The block of the active layout of the drawing.
AcDbObjectId activeLayoutBlock(AcDbDatabase* db) {
  AcDbLayoutManager* layouts = acdbHostApplicationServices()->layoutManager();
  AcString name;
  // The true lets model space count as the active layout. Each failure on the way gives a null id.
  if (layouts->getActiveLayoutName(name, true, db) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbLayout* layout = nullptr;
  if (acdbOpenObject(layout, layouts->findLayoutNamed(name.kwszPtr(), db), AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  const AcDbObjectId block = layout->getBlockTableRecordId();
  // The id is read before closing, as the layout may not be used afterwards.
  layout->close();
  return block;
}

// The carpet, open for read while the guard lives; null when it does not open.
struct OpenParameterCarpet {
  explicit OpenParameterCarpet(AcDbObjectId id) {
    // Reset to null on failure, so the destructor closes only what was really opened.
    if (!id.isNull() && acdbOpenObject(carpet, id, AcDb::kForRead) != Acad::eOk) carpet = nullptr;
  }
  ~OpenParameterCarpet() {
    if (carpet != nullptr) carpet->close();
  }
  // A copy would close the same carpet a second time.
  OpenParameterCarpet(const OpenParameterCarpet&) = delete;
  OpenParameterCarpet& operator=(const OpenParameterCarpet&) = delete;
  VLT_CROLMAT_Carpet* carpet = nullptr;
};

}  // namespace

// Collects the definitions that decide which carpets the legend lists. The application gets the
// filed viewports as a starting list and may change it; without the application the filed list is
// used alone.
std::vector<Def> VLT_CROLMAT_BasicParameters::getDefsOfViewports() const {
  AcDbObjectId block = blockId();
  // A legend that does not yet belong to a block is treated as lying on the active layout.
  if (block.isNull()) block = activeLayoutBlock(database());
  std::vector<AcDbObjectId> viewports = m_vecViewportIds;
  if (VLT_CROLMAT_ARX_Interface* application = VLT_CROLMAT_ARX_Interface::instance()) {
    AcDbObjectIdArray listed = toArray(viewports);
    application->viewportsOfLayout(block, listed);
    viewports = toVector(listed);
  }
  std::vector<Def> defs;
  for (const AcDbObjectId& id : viewports) {
    bool fromLayout = false;
    Def def = VLT_CROLMAT_PaperSpaceDefinition::instance().getDefForId(id, fromLayout);
    // Definitions reported as coming from the layout are left out.
    if (!fromLayout) defs.push_back(std::move(def));
  }
  return defs;
}

// A carpet is listed when at least one viewport definition shows it. The total weight is summed in
// the same pass, so it covers exactly the carpets returned.
std::vector<AcDbObjectId> VLT_CROLMAT_BasicParameters::shownCarpets(double& totalWeight) const {
  totalWeight = 0.0;
  const std::vector<Def> defs = getDefsOfViewports();
  std::vector<AcDbObjectId> candidates = m_vecCarpetIds;
  if (VLT_CROLMAT_ARX_Interface* application = VLT_CROLMAT_ARX_Interface::instance()) {
    AcDbObjectIdArray listed = toArray(candidates);
    application->refreshLegendViewports(listed);
    candidates = toVector(listed);
  }
  std::vector<std::pair<int, AcDbObjectId>> shown;
  for (const AcDbObjectId& id : candidates) {
    // An id that occurs twice in the candidates is listed and weighed once.
    if (std::any_of(shown.begin(), shown.end(), [&id](const auto& s) { return s.second == id; })) continue;
    OpenParameterCarpet open(id);
    if (open.carpet == nullptr) continue;
    for (const Def& def : defs) {
      // A fresh copy for each question, so that nothing showMe does to it reaches the list used
      // for the next carpet.
      Def asked = def;
      if (!open.carpet->showMe(asked)) continue;
      shown.emplace_back(open.carpet->carpetNumber(), id);
      totalWeight += open.carpet->getRealisation().carpetWeight();
      // One showing viewport is enough; going on would add the carpet's weight again for each
      // further one.
      break;
    }
  }
  // Stable, so carpets with equal numbers keep the order of the candidates: numbers 3, 1, 3 become
  // 1, 3, 3 with the two threes in their former order.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AcDbObjectId> ids;
  for (const auto& s : shown) ids.push_back(s.second);
  return ids;
}

void VLT_CROLMAT_BasicParameters::subViewportDraw(AcGiViewportDraw* draw) {
  if (draw == nullptr) return;
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    // Set before the texts are prepared, because setUp copies the layer and colour from these
    // traits into them.
    draw->subEntityTraits().setLayer(layerId());
    double totalWeight = 0.0;
    const std::vector<AcDbObjectId> carpets = shownCarpets(totalWeight);
    // Leaves before the transform is pushed, so push and pop stay paired; an empty legend gets no
    // total line either.
    if (carpets.empty()) return;
    draw->geometry().pushModelTransform(m_matPlacement);
    // Starts at the legend's own origin and is handed on by reference: each drawn block moves it
    // down for the next one, and the total line takes it last.
    AcGePoint2d cursor(0.0, 0.0);
    for (const AcDbObjectId& id : carpets) drawCarpetInfo(id, draw, cursor);
    drawSumWeight(totalWeight, draw, cursor);
    draw->geometry().popModelTransform();
  });
}

namespace {

// The whole set-up of a text at the first line of a block and for the
// total line; the further lines change only contents and location.
void setUp(AcDbMText& text, const CString& contents, AcGiViewportDraw* draw, AcDbObjectId style, double height,
           const AcGePoint2d& at) {
  text.setContents(contents.GetString());
  parameterCheck(text.setTextStyle(style));
  parameterCheck(text.setColorIndex(draw->subEntityTraits().color()));
  parameterCheck(text.setTextHeight(height));
  parameterCheck(text.setNormal(AcGeVector3d::kZAxis));
  parameterCheck(text.setLayer(draw->subEntityTraits().layerId()));
  // The location is the upper left corner, so lines run downwards with falling y.
  parameterCheck(text.setAttachment(AcDbMText::kTopLeft));
  parameterCheck(text.setLocation(VLT_CSubEntity::rewritePoint(at)));
}

// Relies on an earlier setUp of the same text for style, height, colour and layer.
void drawLine(AcDbMText& text, const CString& contents, AcGiViewportDraw* draw, const AcGePoint2d& at) {
  text.setContents(contents.GetString());
  parameterCheck(text.setLocation(VLT_CSubEntity::rewritePoint(at)));
  draw->geometry().draw(&text);
}

}  // namespace

void VLT_CROLMAT_BasicParameters::drawCarpetInfo(AcDbObjectId carpetId, AcGiViewportDraw* draw,
                                                 AcGePoint2d& cursor) const {
  OpenParameterCarpet open(carpetId);
  // The cursor has not moved yet, so a carpet that does not open leaves no gap in the legend.
  if (open.carpet == nullptr) return;
  const VLT_CROLMAT_Carpet& carpet = *open.carpet;
  const double h = m_dTextHeight;
  VLT_CROLMAT_Properties& settings = VLT_CROLMAT_Properties::instance(database());
  const VLT_CROLMAT_Properties::InputUnit diameterUnit = settings.inputUnitForDiameters();
  const VLT_CROLMAT_Properties::InputUnit distanceUnit = settings.inputUnitForBarDistances();
  double d = 0.0;
  double s = 0.0;
  carpet.getBasicLayingParameters(d, s);
  const double as = VLT_CROLMAT_Carpet::getAs(d, s);
  // The bar distance to the millimetre in its unit; none below 0 decimals.
  const int p = std::max(0, static_cast<int>(std::ceil(std::log10(1000.0 / distanceUnit.factor) - 1e-9)));

  AcDbMText& text = mtextOf(textsOf(database()).blocks);
  const double x = cursor.x;
  const double y = cursor.y;
  // Needed for each block, since the text is shared and may still carry another legend's style and
  // height.
  setUp(text, carpet.fullName() + L":", draw, m_idTextStyle, h, AcGePoint2d(x, y));
  draw->geometry().draw(&text);
  CString format;
  // The resource text is formatted twice: this first pass puts in the number of decimals and
  // yields the format for the values below.
  format.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1178).GetString(), p);
  CString line;
  // The diameter is divided by 1000 before its unit's factor applies, the distance is not: a
  // diameter of 12 with factor 100 gives 1.2, and a distance of 0.15 with factor 100 gives 15.
  line.Format(format.GetString(), d / 1000.0 * diameterUnit.factor, diameterUnit.unit.GetString(),
              s * distanceUnit.factor, distanceUnit.unit.GetString(), as);
  drawLine(text, line, draw, AcGePoint2d(x + 10.0, y - 1.4 * h));
  line.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1179).GetString(), carpet.getMaxErfAs());
  drawLine(text, line, draw, AcGePoint2d(x + 10.0, y - 2.8 * h));
  CString weight;
  // Made into text with three decimals first, because this resource text takes a string and not a
  // number.
  weight.Format(L"%.3f", carpet.getRealisation().carpetWeight());
  line.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1057).GetString(), weight.GetString());
  drawLine(text, line, draw, AcGePoint2d(x + 10.0, y - 4.2 * h));
  // The lines stand 1.4 text heights apart. With a height of 2.5 they lie 3.5, 7 and 10.5 below
  // the name, and the next block starts 18 below it.
  cursor.y = y - 7.2 * h;
}

void VLT_CROLMAT_BasicParameters::drawSumWeight(double totalWeight, AcGiViewportDraw* draw, AcGePoint2d& cursor) const {
  // Extra space on top of the gap left by the last block: with a height of 2.5 and one carpet, the
  // cursor goes from -18 to -25.5.
  cursor.y -= 3.0 * m_dTextHeight;
  AcDbMText& text = mtextOf(textsOf(database()).total);
  CString line;
  line.Format(VLT_CROLMAT_ARX_Interface::getStringFromResource(1198).GetString(), totalWeight);
  setUp(text, line, draw, m_idTextStyle, m_dTextHeight, cursor);
  draw->geometry().draw(&text);
  cursor.y -= 1.4 * m_dTextHeight;
}
