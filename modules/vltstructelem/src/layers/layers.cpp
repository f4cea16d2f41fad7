// The element, load and symbol layers: their names, the layer callback and
// putting entities on them.
#include "vltstructelem/layers.h"

#include "acad/resbuf.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbsymtb.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltdocument/genericload.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/settings.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/bebase.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/loads/legacyloads.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/constraintlink.h"
#include "vltstructelem/plugins/elasticlink.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/openingdata.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <boost/regex.hpp>

#include <iomanip>
#include <memory>
#include <sstream>

namespace vlt {

// One callback serves all callers. Until setCallback has stored one, layer() returns the null id
// and creates nothing.
CreateOrUpdateLayer::Function CreateOrUpdateLayer::s_fn;

void CreateOrUpdateLayer::setCallback(Function fn) { s_fn = std::move(fn); }

AcDbObjectId CreateOrUpdateLayer::layer(const std::wstring& name, const vlt::ColourRGBA& colour, UpdateMode mode) {
  return s_fn ? s_fn(name, colour, mode) : AcDbObjectId::kNull;
}

}  // namespace vlt

namespace vlt::be {
namespace {

constexpr unsigned int kGroupProperty = 30003;
constexpr unsigned int kLoadLayerColour = 151;

// Zero-filled to `width`, longer numbers in full.
std::wstring padded(unsigned long long value, int width) {
  std::wostringstream out;
  out << std::setw(width) << std::setfill(L'0') << value;
  return out.str();
}

// The sign takes the place of one digit, so groups 5 and -5 give the equally long starts X005 and
// X-05.
std::wstring symbolLayerName(int group, const wchar_t* kind, const std::wstring& baseName) {
  std::wostringstream out;
  out << L"X";
  if (group < 0) {
    // The group is widened before it is negated, because the negative of the smallest int does not
    // fit in an int.
    out << L"-" << padded(static_cast<unsigned long long>(-static_cast<long long>(group)), 2);
  } else {
    out << padded(static_cast<unsigned long long>(group), 3);
  }
  out << kind << baseName;
  return out.str();
}

std::wstring layerNameOf(const AcDbEntity& entity) {
  // A host buffer from the C heap: freed with acutDelBuffer, not delete[].
  ACHAR* name = entity.layer();
  // The text is copied before the buffer is released. A null name becomes an empty string, which
  // setElementLayer treats as a layer it may replace.
  std::wstring text = name != nullptr ? std::wstring(name) : std::wstring();
  acutDelBuffer(name);
  return text;
}

// Asks the callback for the layer and puts the entity on it by name; a name
// no layer can carry is reported and nothing is done with it.
void toLayer(AcDbEntity& entity, const std::wstring& name, const vlt::ColourRGBA& colour,
             vlt::CreateOrUpdateLayer::UpdateMode mode) {
  if (acdbSNValid(name.c_str(), false) != Acad::eOk) {
    VLT_ASSERT(acdbSNValid(name.c_str(), false) == Acad::eOk)(name).error("invalid layer name");
    return;
  }
  // The callback runs first so that the layer can be there when setLayer looks it up by name.
  vlt::CreateOrUpdateLayer::layer(name, colour, mode);
  entity.setLayer(name.c_str(), true, false);
}

// The group property is tried as unsigned, then as int, and only then is the constraint link
// asked. A negative int ends the search: a property of -1 gives no group even if the link has
// group 5.
boost::optional<unsigned int> groupOf(const BEBase& elem) {
  const vlt::AcadObjectProperties& properties = elem.getProperties();
  if (const auto group = properties.getValueNotThrow<unsigned int>(kGroupProperty)) return *group;
  if (const auto group = properties.getValueNotThrow<int>(kGroupProperty)) {
    if (*group >= 0) return static_cast<unsigned int>(*group);
    return boost::none;
  }
  if (const auto* link = elem.findPlugin<BEPlugin_ConstraintLink>()) return link->getConstraintInfo().group;
  return boost::none;
}

struct Kind {
  const wchar_t* part = nullptr;
  unsigned int colour = 0;
};

// Classes are compared exactly, so an entity of a derived class gets the empty part and colour 0.
// For curves and areas the first plugin found decides, which makes the order of the tests matter
// when an element carries several. IXXX_ marks a curve or area with none of them.
Kind kindOf(const AcDbEntity& entity, const BEBase& elem) {
  AcRxClass* cls = entity.isA();
  if (cls == VLT_BEPoint::desc()) return {L"ISPT_", 101};
  if (cls == VLT_BECurve::desc()) {
    if (elem.findPlugin<BEPlugin_General>() != nullptr) return {L"ISEG_", 102};
    if (elem.findPlugin<BEPlugin_ElasticLink>() != nullptr) return {L"ISPR_", 107};
    if (elem.findPlugin<BEPlugin_ConstraintLink>() != nullptr) return {L"ICON_", 108};
    return {L"IXXX_", 102};
  }
  if (cls == VLT_BEArea::desc()) {
    if (elem.findPlugin<BEPlugin_StructuralAreaData>() != nullptr) return {L"ISAR_", 103};
    if (elem.findPlugin<BEPlugin_StructuralOpeningData>() != nullptr) return {L"ISHO_", 104};
    if (elem.findPlugin<BEPlugin_AttributeAreaData>() != nullptr) return {L"IATT_", 105};
    return {L"IXXX_", 103};
  }
  return {L"", 0};
}

}  // namespace

// Only builds the name and overwrites out; no layer is made. Group 12 with the base name ABC gives
// X012ISPR_ABC.
void createLayerNameForSpring(int group, const std::wstring& baseName, std::wstring& out) {
  out = symbolLayerName(group, L"ISPR_", baseName);
}

void createLayerNameForConstraint(int group, const std::wstring& baseName, std::wstring& out) {
  out = symbolLayerName(group, L"ICON_", baseName);
}

// The whole name has to match: X012ISEG_ABC and X___ISAR_ABC do. X-05ISPR_ABC fails on its sign,
// X___L000012_ABC is a load layer, and a base name with a digit or small letter fails too.
bool isElementLayerName(const std::wstring& name) {
  // Built once; \u is an upper-case letter in Perl syntax.
  static const boost::wregex pattern(L"X(___|\\d{3})\\u{4}_\\u+", boost::regex::perl);
  return boost::regex_match(name, pattern);
}

void setElementLayer(BEBase& elem, vlt::CreateOrUpdateLayer::UpdateMode mode, bool force) {
  auto* entity = dynamic_cast<AcDbEntity*>(&elem.owner());
  if (entity == nullptr) {
    VLT_ASSERT(dynamic_cast<AcDbEntity*>(&elem) != 0);
    return;
  }
  // Without force, an entity is moved only from no layer, from layer 0 or from a layer whose name
  // has the element pattern. A layer with another name is taken as chosen on purpose and kept.
  if (!force) {
    const std::wstring current = layerNameOf(*entity);
    if (!current.empty() && current != L"0" && !isElementLayerName(current)) return;
  }
  vlt::UseSystem system(entity);
  // The group mode and the colours come from the system, so without one the entity stays on its
  // layer.
  if (!system) return;

  std::wstring name = L"X";
  const boost::optional<unsigned int> group = groupOf(elem);
  // The limit keeps the number at three digits, the form isElementLayerName accepts. Group 12
  // gives X012; group 1000, no group or another layer mode gives X___. A four-digit number would
  // not be recognised at the next unforced call, and the entity would then stay there.
  if (system->getGroupLayerMode() == 1 && group && *group < 1000) {
    name += padded(*group, 3);
  } else {
    name += L"___";
  }
  const Kind kind = kindOf(*entity, elem);
  name += kind.part;
  name += elem.getNodDatabaseName();
  toLayer(*entity, name, system->visSettings().getColour(kind.colour), mode);
}

void setLoadLayer(AcDbEntity& entity, vlt::CreateOrUpdateLayer::UpdateMode mode) {
  auto* load = dynamic_cast<vlt::elem::ElementBase*>(&entity);
  if (load == nullptr) {
    VLT_ASSERT(load);
    return;
  }
  const vlt::elem::ElementBase* elem = load;
  // Legacy loads are tested before free ones, so the legacy plugin decides if an entity has both.
  // Both families use the same letters for point, line and area, and thus share layers.
  wchar_t letter = 0;
  if (elem->findPlugin<legacy::SEPointLoad>() != nullptr) {
    letter = L'E';
  } else if (elem->findPlugin<legacy::SELineLoad>() != nullptr) {
    letter = L'L';
  } else if (elem->findPlugin<legacy::SEAreaLoad>() != nullptr) {
    letter = L'B';
  } else if (elem->findPlugin<vlt::elem::FreePointLoad>() != nullptr) {
    letter = L'E';
  } else if (elem->findPlugin<vlt::elem::FreeLineLoad>() != nullptr) {
    letter = L'L';
  } else if (elem->findPlugin<vlt::elem::FreeAreaLoad>() != nullptr) {
    letter = L'B';
  } else if (elem->findPlugin<vlt::elem::FreeVolumeLoad>() != nullptr) {
    letter = L'V';
  }
  // None of the known load plugins was found, so the entity keeps its layer.
  if (letter == 0) {
    VLT_ASSERT(0);
    return;
  }
  setLoadLayer(entity, letter, mode);
}

void setLoadLayer(AcDbEntity& entity, wchar_t letter, vlt::CreateOrUpdateLayer::UpdateMode mode) {
  if (letter == 0) {
    VLT_ASSERT(letter != 0).error("cannot update layer: unknown load entity type");
    return;
  }
  auto* elem = dynamic_cast<vlt::elem::ElementBase*>(&entity);
  if (elem == nullptr) {
    VLT_ASSERT(elem);
    return;
  }
  const auto* load = elem->findPlugin<vlt::elem::GenericLoad>();
  if (load == nullptr) {
    VLT_ASSERT(load);
    return;
  }
  std::wstring name = L"X___";
  name += letter;
  const vlt::elem::GenericLoad::LoadCaseSet& cases = load->getLoadCases();
  // Exactly one load case puts its number in the name: case 12 of a line load gives X___L000012_
  // and the base name. With none or several it is X___L____ and the base name. The size test also
  // keeps begin() from being read on an empty set.
  name += cases.size() == 1 ? padded(*cases.begin(), 6) + L"_" : std::wstring(L"____");
  name += elem->getNodDatabaseName();

  vlt::UseSystem system(&entity);
  vlt::ColourRGBA colour;
  // Unlike in setElementLayer, a missing system does not stop the work, since only the colour
  // depends on it. Red at nine tenths, alpha included, stands in.
  if (system) {
    colour = system->visSettings().getColour(kLoadLayerColour);
  } else {
    const vlt::ColourRGBA red = vlt::Colours::Red;
    colour = {red.r * 0.9, red.g * 0.9, red.b * 0.9, red.a * 0.9};
  }
  toLayer(entity, name, colour, mode);
}

// Returns the null id for a null database, a table that cannot be opened and a name that is not in
// the table, so callers cannot tell these cases apart by the result.
AcDbObjectId getLayerIdFromName(AcDbDatabase* db, const std::wstring& name) {
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbLayerTable* table = nullptr;
  Acad::ErrorStatus stat = db->getSymbolTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(stat);
  if (stat != Acad::eOk || table == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id;
  // An absent name is an ordinary answer. Asking has() first keeps it from tripping the status
  // assertion after getAt.
  if (table->has(name.c_str())) {
    stat = table->getAt(name.c_str(), id);
    VLT_ASSERT_STATUS(stat);
  }
  // The table has to be closed on each path that opened it, also when getAt failed; left open for
  // read, it would block a later open for write.
  stat = table->close();
  VLT_ASSERT_STATUS(stat);
  return id;
}

}  // namespace vlt::be
