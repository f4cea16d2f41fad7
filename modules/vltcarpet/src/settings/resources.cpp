// The drawing resources the settings name: layers, linetypes, the text
// style, colours, input units per scale, and the carpets recorded for a
// redraw after loading. Lookups are made in the settings' own drawing.
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/properties.h"

#include "db/dbapserv.h"
#include "db/dbchanges.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"

#include <cmath>

namespace {

const wchar_t kFallbackLayer[] = L"VLT_ROLMAT";

// The cast keeps the low 16 bits of the index: 257 passes as it is, while -1 would arrive as
// 65535.
AcCmColor colorOfIndex(int index) {
  AcCmColor color;
  color.setColorIndex(static_cast<Adesk::UInt16>(index));
  return color;
}

// The id of a record of `db`'s table T, or null (with `found` false).
template <class Table>
AcDbObjectId recordOf(AcDbDatabase* db, const wchar_t* name, bool& found) {
  // Callers use one flag for several lookups in a row, so a hit from an earlier name must not
  // survive into this one.
  found = false;
  if (db == nullptr) return AcDbObjectId::kNull;
  Table* table = nullptr;
  const Acad::ErrorStatus es = db->getSymbolTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || table == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // A missing name is an ordinary outcome and raises no assertion, since getLineType tries several
  // names in turn. The id outlives the table, which is closed before returning.
  found = table->getAt(name, id) == Acad::eOk;
  VLT_ASSERT_STATUS(table->close());
  return found ? id : AcDbObjectId::kNull;
}

}  // namespace

// The slot picks the kept entry. A hit is returned without comparing the name, so a slot belongs
// to one configured name for as long as its entry stands.
AcDbObjectId VLT_CROLMAT_Properties::getLayerId(const CString& name, std::size_t slot) const {
  // The layer found is kept while the layer table stands unchanged: a layer
  // erased, renamed or added, or an undo, has the name looked up again.
  KeptRecord& kept = m_keptLayers[slot];
  const vlt::db::ChangeStamp table =
      vlt::db::ChangeStamp::of(m_db != nullptr ? m_db->layerTableId() : AcDbObjectId::kNull);
  // The id is tested for null first, so an emptied slot never counts as a hit, even if its stamp
  // happened to equal the present one.
  if (!kept.id.isNull() && kept.table == table && !kept.id.isErased()) return kept.id;
  bool found = false;
  const AcDbObjectId id = recordOf<AcDbLayerTable>(m_db, name.GetString(), found);
  if (found) {
    kept = KeptRecord{table, id};
    return id;
  }
  // Emptying the slot makes the next call search for the configured name again, so the layer is
  // picked up once it has been added.
  kept = KeptRecord{};
  // Until the configured layer exists: the module's own layer, not cached.
  const AcDbObjectId fallback = recordOf<AcDbLayerTable>(m_db, kFallbackLayer, found);
  // The flag now tells of the second lookup. If the fallback is missing too, the assertion reports
  // it and the caller gets a null id.
  VLT_ASSERT(found)(std::wstring(kFallbackLayer));
  return fallback;
}

// The numbers 0 to 5 index m_keptLayers and must stay distinct: two layers sharing a slot would be
// handed each other's id. A further layer needs its own number and room in the array.
AcDbObjectId VLT_CROLMAT_Properties::boundaryLayer() { return getLayerId(m_boundaryLayerName, 0); }
AcDbObjectId VLT_CROLMAT_Properties::boundaryHoleLayer() { return getLayerId(m_boundaryHoleLayerName, 1); }
AcDbObjectId VLT_CROLMAT_Properties::boundaryAreaLayer() { return getLayerId(m_boundaryAreaLayerName, 2); }
AcDbObjectId VLT_CROLMAT_Properties::definitionTextLayer() { return getLayerId(m_definitionTextLayerName, 3); }
AcDbObjectId VLT_CROLMAT_Properties::interconnectsLayer() { return getLayerId(m_interconnectsLayerName, 4); }
AcDbObjectId VLT_CROLMAT_Properties::labelLayer() { return getLayerId(m_labelLayerName, 5); }

// Names that resolve to the same record collapse in the set. When none of the six configured
// layers exists, all six calls return the fallback and the set holds one id.
std::set<AcDbObjectId> VLT_CROLMAT_Properties::allLayers() {
  return {boundaryLayer(), boundaryHoleLayer(),   boundaryAreaLayer(),
          definitionTextLayer(), interconnectsLayer(), labelLayer()};
}

AcDbObjectId VLT_CROLMAT_Properties::getLineType(LinetypeNames names) const {
  // Each pair of names tries the German name, the English one, then
  // CONTINUOUS: what one drawing lacks says nothing about another. The
  // record found is kept while the drawing's linetype table stands
  // unchanged (a record added, erased, renamed, an undo all change it).
  static constexpr const wchar_t* kNames[kLinetypeNames][2] = {
      {L"STRICHPUNKT", L"DASHDOT"}, {L"STRICHLINIE", L"DASHED"}, {L"AUSGEZOGEN", L"CONTINUOUS"}};
  // The same value indexes kNames and the kept entries, so the enumerators must stay in the order
  // of the rows above.
  KeptRecord& kept = m_keptLinetypes[names];
  const vlt::db::ChangeStamp table =
      vlt::db::ChangeStamp::of(m_db != nullptr ? m_db->linetypeTableId() : AcDbObjectId::kNull);
  // The database test keeps a stamp taken without a drawing from matching an entry that was never
  // filled, whose id would be null.
  if (table.database != 0 && kept.table == table) return kept.id;
  bool found = false;
  // With DASHDOT present but STRICHPUNKT missing, the first row fails once, finds DASHDOT on the
  // second try and keeps it, so later calls skip both lookups until the table changes.
  for (const wchar_t* name : {kNames[names][0], kNames[names][1], L"CONTINUOUS"}) {
    const AcDbObjectId id = recordOf<AcDbLinetypeTable>(m_db, name, found);
    if (found) {
      kept = KeptRecord{table, id};
      return id;
    }
  }
  // Reached after three misses, when `found` is false. Nothing is kept, so the next call searches
  // again.
  VLT_ASSERT(found)(std::wstring(L"CONTINUOUS"));
  return AcDbObjectId::kNull;
}

AcDbObjectId VLT_CROLMAT_Properties::boundaryLinetype() const { return getLineType(kDashDotNames); }
AcDbObjectId VLT_CROLMAT_Properties::boundaryHoleLinetype() const { return getLineType(kDashedNames); }
AcDbObjectId VLT_CROLMAT_Properties::boundaryInnerLinetype() const { return getLineType(kDashedNames); }
AcDbObjectId VLT_CROLMAT_Properties::definitionLinetype() const { return getLineType(kDashedNames); }
AcDbObjectId VLT_CROLMAT_Properties::defectiveSteelbarLinetype() const { return getLineType(kDashedNames); }
AcDbObjectId VLT_CROLMAT_Properties::steelbarLinetype() const { return getLineType(kContinuousNames); }
AcDbObjectId VLT_CROLMAT_Properties::interconnectsLinetype() const { return getLineType(kContinuousNames); }

AcDbObjectId VLT_CROLMAT_Properties::standardTextStyle() const {
  // Kept while the drawing's text style table stands unchanged.
  const vlt::db::ChangeStamp table =
      vlt::db::ChangeStamp::of(m_db != nullptr ? m_db->textStyleTableId() : AcDbObjectId::kNull);
  if (table.database != 0 && m_keptTextStyle.table == table) return m_keptTextStyle.id;
  bool found = false;
  const AcDbObjectId id = recordOf<AcDbTextStyleTable>(m_db, L"Standard", found);
  VLT_ASSERT(found)(std::wstring(L"Standard"));
  // A failed lookup is not kept: `id` is null then, and the style is searched for again on the
  // next call.
  if (found) m_keptTextStyle = KeptRecord{table, id};
  return id;
}

AcDbObjectId VLT_CROLMAT_Properties::boundaryTextStyle() const { return standardTextStyle(); }
AcDbObjectId VLT_CROLMAT_Properties::definitionTextStyle() const { return standardTextStyle(); }
AcDbObjectId VLT_CROLMAT_Properties::labelTextStyle() const { return standardTextStyle(); }
AcDbObjectId VLT_CROLMAT_Properties::steelListTextStyle() const { return standardTextStyle(); }

AcCmColor VLT_CROLMAT_Properties::boundaryColor() const { return colorOfIndex(m_boundaryColor); }
AcCmColor VLT_CROLMAT_Properties::boundaryHoleColor() const { return colorOfIndex(m_boundaryHoleColor); }
AcCmColor VLT_CROLMAT_Properties::definitionColor() const { return colorOfIndex(m_definitionColor); }
AcCmColor VLT_CROLMAT_Properties::definitionTextColor() const { return colorOfIndex(m_definitionTextColor); }
AcCmColor VLT_CROLMAT_Properties::interconnectsColor() const { return colorOfIndex(m_interconnectsColor); }
AcCmColor VLT_CROLMAT_Properties::labelColor() const { return colorOfIndex(m_labelColor); }
AcCmColor VLT_CROLMAT_Properties::steelbarColor() const { return colorOfIndex(m_steelbarColor); }
AcCmColor VLT_CROLMAT_Properties::incorrectSteelbarColor() const { return colorOfIndex(m_incorrectSteelbarColor); }
AcCmColor VLT_CROLMAT_Properties::nonExistingDiameterColor() const {
  return colorOfIndex(m_nonExistingDiameterColor);
}
AcCmColor VLT_CROLMAT_Properties::steelListColor() const { return colorOfIndex(m_steelListColor); }

// Answers from m_colorPerDiameter first and asks the application once per diameter. The key is
// compared as an exact double, so 12.0 and 12.0000001 are two entries.
AcCmColor VLT_CROLMAT_Properties::barColorForDiameter(double diameter) {
  const auto it = m_colorPerDiameter.find(diameter);
  if (it != m_colorPerDiameter.end()) return colorOfIndex(it->second);
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  // Index 0 is returned without being stored, so the application is still asked once it is
  // available.
  if (app == nullptr) return colorOfIndex(0);
  const int index = app->barColorIndex(diameter);
  m_colorPerDiameter[diameter] = index;
  return colorOfIndex(index);
}

// With the application present, the map is built anew from its allowed diameters, and the colours
// kept by barColorForDiameter are neither used nor changed. Without it, those kept colours are the
// answer, which may be an empty map.
std::map<double, int> VLT_CROLMAT_Properties::getColorPerDiameter() const {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return m_colorPerDiameter;
  std::map<double, int> colors;
  for (double diameter : app->allowedDiameters()) colors[diameter] = app->barColorIndex(diameter);
  return colors;
}

// Set 0 serves scales that match no entry; a match at position i selects set i + 1. A scale of
// 1000.0 is found at position 2 and gives set 3, while 25.4 gives set 0. The order of `known` and
// of m_inputUnitSets must therefore change together.
const VLT_CROLMAT_Properties::InputUnitSet& VLT_CROLMAT_Properties::selectInputUnitForScale() {
  const double s = internalScale();
  const double known[] = {1.0, 100.0, 1000.0, 39.37007874015748, 3.280839895013124};
  for (std::size_t i = 0; i < std::size(known); ++i) {
    // The comparison allows a tolerance because a computed scale need not equal the written
    // decimals to the last bit.
    if (std::fabs(s - known[i]) < GL_EPS) return m_inputUnitSets[i + 1];
  }
  return m_inputUnitSets[0];
}

// The list is chosen by the database the id belongs to, not by the drawing that is current at the
// time of the call.
void VLT_CROLMAT_Properties::recordCarpet(const AcDbObjectId& carpetId) {
  ms_recordedCarpets.get(carpetId.database()).push_back(carpetId);
}

void VLT_CROLMAT_Properties::redrawRecordedCarpets() {
  std::vector<AcDbObjectId>& recorded = ms_recordedCarpets.get();
  // The list is taken over before any entity is opened, so a carpet recorded during the loop
  // cannot disturb the iteration; it waits for the next call.
  const std::vector<AcDbObjectId> carpets = std::move(recorded);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  recorded.clear();
  for (const AcDbObjectId& id : carpets) {
    AcDbEntity* entity = nullptr;
    // A carpet that cannot be opened for write, for example one erased since, is passed over and
    // not recorded again.
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk || entity == nullptr) continue;
    entity->recordGraphicsModified(true);
    entity->close();
  }
}
