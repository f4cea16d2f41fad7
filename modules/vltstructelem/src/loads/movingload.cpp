// The path side of a moving load: its settings and record, the copies it
// keeps and the layers they stand on, and their drawing with the labels.
#include "vltbase/archive.h"
#include "vltmodulekit/pluginfilers.h"
#include "vltstructelem/bebase.h"
#include "vltstructelem/loads/movingload.h"

#include "db/dbentity.h"
#include "gi/gigeometry.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/system.h"
#include "vltgeometry/acaddraw.h"
#include "vltgeometry/settings.h"

#include <vector>

namespace vlt {
namespace {

// Keeps copies of template loads along a path element and draws them with load-case labels. The
// base class's id list serves two ends: it names the template elements, and it also takes the
// layer ids of the copies. calculateLoads therefore runs in a fixed order: clearLoads takes the
// old layers out while the old copies still name them, the overload fills the new copies and
// labels, and then the new layers are added. The setters do not recalculate, so a changed setting
// shows only after the next calculateLoads.
constexpr unsigned kLabelSize = 4;
constexpr unsigned kLabelColour = 151;

// "LC " and the numbers joined with ",", ascending.
std::wstring labelText(const std::set<unsigned int>& loadCases) {
  // An empty set leaves "LC " with no number.
  std::wstring text = L"LC ";
  bool first = true;
  for (unsigned int c : loadCases) {
    if (!first) text += L",";
    text += std::to_wstring(c);
    first = false;
  }
  return text;
}

}  // namespace

BEPlugin_MovingLoad::BEPlugin_MovingLoad() : Plugin_ConnectedElements(HardPointers) {
  setBehaviour(kMarkGraphicsOnTransform);
}

BEPlugin_MovingLoad::~BEPlugin_MovingLoad() = default;

vlt::elem::ElementBase::PluginPtr BEPlugin_MovingLoad::createPlugin() { return std::make_shared<BEPlugin_MovingLoad>(); }

const std::string& BEPlugin_MovingLoad::static_pluginId() {
  static const std::string id = "vlt.se.movingload.1";
  return id;
}

const std::string& BEPlugin_MovingLoad::pluginId() const { return static_pluginId(); }

// Only the four settings are fields here. Copies and labels are not, since calculateLoads derives
// them from the settings, the path and the templates.
void BEPlugin_MovingLoad::describe(vlt::kit::PluginRecord<BEPlugin_MovingLoad>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic, Item::UInt32, vlt::kit::EndCheck::Report).appName(L"VOZODUR.AVA");
  // The path adds no lines to its element's information.
  r.field(L"generator", &BEPlugin_MovingLoad::m_generator, Item::UInt32).unlisted();
  r.field(L"segment count", &BEPlugin_MovingLoad::m_segmentCount, Item::UInt32).unlisted();
  r.field(L"segment length", &BEPlugin_MovingLoad::m_segmentLength, Item::Double).unlisted();
  r.field(L"load-case delta", &BEPlugin_MovingLoad::m_loadCaseDelta, Item::Int32).unlisted();
}

BEPlugin_MovingLoad::Generator BEPlugin_MovingLoad::getGenerator() const {
  assertReadEnabled();
  // The cast does not check the number. The calculation treats any value other than
  // GEN_SEGMENT_LENGTH as going by count.
  return static_cast<Generator>(m_generator);
}

void BEPlugin_MovingLoad::setGenerator(Generator generator) {
  assertWriteEnabled();
  m_generator = generator;
}

unsigned int BEPlugin_MovingLoad::getSegmentCount() const {
  assertReadEnabled();
  return m_segmentCount;
}

// Used when the generator goes by count: 4 gives positions at 0.25, 0.5, 0.75 and 1 of the path,
// and 0 gives none.
void BEPlugin_MovingLoad::setSegmentCount(unsigned int count) {
  assertWriteEnabled();
  m_segmentCount = count;
}

double BEPlugin_MovingLoad::getSegmentLength() const {
  assertReadEnabled();
  return m_segmentLength;
}

// Used when the generator goes by length. Position i lies at i * length / path length, so 4 on a
// path of 10 puts the first at 0.4. Zero or a negative length gives no positions.
void BEPlugin_MovingLoad::setSegmentLength(double length) {
  assertWriteEnabled();
  m_segmentLength = length;
}

int BEPlugin_MovingLoad::getLoadCaseDelta() const {
  assertReadEnabled();
  return m_loadCaseDelta;
}

// Multiplied by the position's index, counted from 1: case 5 with delta 10 becomes 15, 25, 35.
// With delta -3 it becomes 2, and from the second position on the case is dropped, as it would
// fall below 0.
void BEPlugin_MovingLoad::setLoadCaseDelta(int delta) {
  assertWriteEnabled();
  m_loadCaseDelta = delta;
}

// Replaces the stored copies. `fn` receives each load case with its shifted number and may be
// empty.
void BEPlugin_MovingLoad::calculateLoads(const LoadCaseFn& fn) {
  assertWriteEnabled();
  clearLoads();
  calculateLoads(m_loads, m_labels, fn);
  createReferenceForEachLoadLayer();
  if (owner() == nullptr) {
    VLT_ASSERT(!"elem");
    return;
  }
  // The copies are drawn as part of the path, so the path must be marked for them to be redrawn.
  if (auto* path = AcDbEntity::cast(&owner()->owner())) path->recordGraphicsModified(true);
}

// Fills the caller's list and throws the labels away; the stored copies and the layer ids in the
// list stay untouched.
void BEPlugin_MovingLoad::calculateLoads(Loads& loads, const LoadCaseFn& fn) const {
  Labels labels;
  calculateLoads(loads, labels, fn);
}

// The layers of the copies leave the list, and with them every id that no
// longer opens as an element: layer ids a drawing read back kept among the
// templates, which no copy names any more.
void BEPlugin_MovingLoad::clearLoads() {
  assertWriteEnabled();
  for (const auto& load : m_loads) {
    // Must come before m_loads is cleared, because the copies are what tells which layers were
    // added.
    if (const auto* entity = dynamic_cast<const AcDbEntity*>(load.get())) remove(entity->layerId());
  }
  m_loads.clear();
  m_labels.clear();
  // Collected first and removed afterwards, so the list does not change while it is being
  // iterated.
  std::vector<AcDbObjectId> stale;
  for (const AcDbObjectId& id : *this) {
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
    if (es == Acad::eOk) {
      if (dynamic_cast<vlt::elem::ElementBase*>(object) == nullptr) stale.push_back(id);
      // Opened without a transaction, so each object that opened has to be closed here, element or
      // not.
      object->close();
    } else if (es != Acad::eWasOpenForWrite) {
      stale.push_back(id);  // gone (an object held open is still there)
    }
  }
  for (const AcDbObjectId& id : stale) remove(id);
}

void BEPlugin_MovingLoad::createReferenceForEachLoadLayer() {
  assertWriteEnabled();
  for (const auto& load : m_loads) {
    if (const auto* entity = dynamic_cast<const AcDbEntity*>(load.get())) {
      // These ids join the templates in one list. That does no harm to the calculation, which
      // skips objects that are not elements.
      if (!entity->layerId().isNull()) add(entity->layerId());
    }
  }
}

// The matrix is not applied to the copies; their places come from the path and are set only in
// calculateLoads.
void BEPlugin_MovingLoad::onPostTransform(const AcGeMatrix3d&) { assertWriteEnabled(); }

void BEPlugin_MovingLoad::onOwnerChanged(vlt::elem::ElementBase&, unsigned int) {
  assertWriteEnabled();
  // The empty function means that no load-case pair is reported during this recalculation.
  calculateLoads(LoadCaseFn());
}

void BEPlugin_MovingLoad::onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) {
  assertReadEnabled();
  if (owner() == nullptr) {
    VLT_ASSERT(!"elem");
    return;
  }
  const auto* path = AcDbEntity::cast(&owner()->owner());
  for (const auto& loadPtr : m_loads) {
    if (loadPtr == nullptr) {
      VLT_ASSERT(loadPtr);
      continue;
    }
    // The copies stand in no drawing of their own, so they are given the owner's database id and
    // name before they draw.
    loadPtr->setNodDatabaseId(owner()->getNodDatabaseId(), owner()->getNodDatabaseName());
    if (auto* drawable = dynamic_cast<AcGiDrawable*>(loadPtr.get())) draw.geometry().draw(drawable);
  }
  const vlt::settings::Settings& settings = system.visSettings();
  // Size, colour and layer are set after the copies have drawn, so they apply to the labels, which
  // go on the path's layer.
  draw.textSize(settings.getSize(kLabelSize));
  draw.color(settings.getColour(kLabelColour));
  if (path != nullptr) draw.subEntityTraits().setLayer(path->layerId());
  for (const Label& label : m_labels) draw.text(label.first, labelText(label.second));
}

VLT_KIT_DEFINE_PLUGIN_FILERS(BEPlugin_MovingLoad, Plugin_ConnectedElements);

}  // namespace vlt
