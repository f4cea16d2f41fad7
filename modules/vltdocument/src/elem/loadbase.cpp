/*
 * Keeps a load's data (kinds, element id, load cases, vertices with a value and a text each, unit
 * text) and writes it in two forms. Getters assert that the owner is open for read, setters that
 * it is open for write, and the references handed out point straight at the members. The binary
 * form follows the field list in describe(), whose order is the order in the record. Readers of
 * older versions fill the vertex texts through setTextAt, so the vertices have to be read before
 * them. The key/value form is written by onSave under a prefix from createSaveString.
 */
#include "vltdocument/loadbase.h"

#include "common/appname.h"
#include "vlt_assert/report.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/archive.h"
#include "vltbase/kithooks.h"
#include "vltdocument/genericload.h"
#include "vltmodulekit/fields/itemlist.h"
#include "vltmodulekit/pluginfilers.h"

#include <cstring>

namespace vlt::elem {
namespace {

// The size is cast to int so that a negative index compares as negative: with 3 vertices 0 to 2
// pass, while -1 and 3 fail. With no vertices every index fails.
bool inBounds(int i, std::size_t count) { return i >= 0 && i < static_cast<int>(count); }

}  // namespace

LoadBase::LoadBase(AcDbObject& owner) : ElementBase(owner) { m_loadCases.insert(1); }

LoadBase::~LoadBase() = default;

// Returns to load case 1, as the constructor sets it, not to an empty set. Unlike the setters this
// makes no write check, so the caller has to have the object open for write.
void LoadBase::resetLoadData() {
  m_element = AcDbObjectId();
  m_udl = false;
  m_type = 10;
  m_class = LK_DEFAULT;
  m_category = LTC_DEFAULT;
  m_distribution = LD_POINT;
  m_loadCases = {1};
  m_vertices.clear();
  m_unitText.clear();
  m_polygonal = false;
}

int LoadBase::getType() const {
  acdb_assertReadEnabled();
  return m_type;
}

void LoadBase::setType(int type) {
  acdb_assertWriteEnabled();
  m_type = type;
}

LOAD_KIND LoadBase::getClass() const {
  acdb_assertReadEnabled();
  return m_class;
}

void LoadBase::setClass(LOAD_KIND kind) {
  acdb_assertWriteEnabled();
  m_class = kind;
}

LoadTypeCategory LoadBase::getCategory() const {
  acdb_assertReadEnabled();
  return m_category;
}

void LoadBase::setCategory(LoadTypeCategory category) {
  acdb_assertWriteEnabled();
  m_category = category;
}

LoadDistribution LoadBase::getDistribution() const {
  acdb_assertReadEnabled();
  return m_distribution;
}

void LoadBase::setDistribution(LoadDistribution distribution) {
  acdb_assertWriteEnabled();
  m_distribution = distribution;
}

bool LoadBase::isUDL() const {
  acdb_assertReadEnabled();
  return m_udl;
}

void LoadBase::setUDL(bool udl) {
  acdb_assertWriteEnabled();
  m_udl = udl;
}

AcDbObjectId LoadBase::getElement() const {
  acdb_assertReadEnabled();
  return m_element;
}

void LoadBase::setElement(const AcDbObjectId& id) {
  acdb_assertWriteEnabled();
  m_element = id;
}

const LoadBase::LoadCaseSet& LoadBase::getLoadCases() const {
  acdb_assertReadEnabled();
  return m_loadCases;
}

// Replaces the whole set by this one case; setLoadCases is the way to hold several.
void LoadBase::setLoadCase(unsigned int loadCase) {
  acdb_assertWriteEnabled();
  m_loadCases.clear();
  m_loadCases.insert(loadCase);
}

void LoadBase::setLoadCases(const LoadCaseSet& loadCases) {
  acdb_assertWriteEnabled();
  if (&loadCases != &m_loadCases) m_loadCases = loadCases;
}

const LoadBase::VertexList& LoadBase::getVertices() const {
  acdb_assertReadEnabled();
  return m_vertices;
}

// A non-const load picks this overload even for plain reading, so it then has to be open for
// write. Changes made through the reference skip the levelling that setVertices does for uniform
// loads.
LoadBase::VertexList& LoadBase::getVertices() {
  acdb_assertWriteEnabled();
  return m_vertices;
}

unsigned int LoadBase::numVertices() const {
  acdb_assertReadEnabled();
  return static_cast<unsigned int>(m_vertices.size());
}

void LoadBase::appendVertex(const Vertex& vertex) {
  acdb_assertWriteEnabled();
  m_vertices.push_back(vertex);
}

// For a uniform load the first vertex's value is copied to the others: 5, 7, 9 becomes 5, 5, 5,
// while points and texts stay. The flag is looked at only here, so setUDL(true) has to come before
// this call to have that effect. Passing the load's own list skips the copy but still levels the
// values.
void LoadBase::setVertices(const VertexList& vertices) {
  acdb_assertWriteEnabled();
  if (&vertices != &m_vertices) m_vertices = vertices;
  if (m_udl && !m_vertices.empty()) {
    const double first = m_vertices.front().value;
    for (std::size_t i = 1; i < m_vertices.size(); ++i) m_vertices[i].value = first;
  }
}

const std::wstring& LoadBase::getUnitText() const {
  acdb_assertReadEnabled();
  return m_unitText;
}

void LoadBase::setUnitText(const std::wstring& text) {
  acdb_assertWriteEnabled();
  m_unitText = text;
}

// A bad index is reported and gives a reference to a static empty string, which outlives the call.
// A good one gives a reference into the vertex list, valid only until that list changes.
const std::wstring& LoadBase::getTextAt(int i) const {
  static const std::wstring kEmpty;
  acdb_assertReadEnabled();
  const bool indexInBounds = inBounds(i, m_vertices.size());
  VLT_REPORT_IF(indexInBounds, "indexInBounds")(i)(m_vertices.size());
  return indexInBounds ? m_vertices[static_cast<std::size_t>(i)].text : kEmpty;
}

void LoadBase::setTextAt(int i, const std::wstring& text) {
  acdb_assertWriteEnabled();
  const bool indexInBounds = inBounds(i, m_vertices.size());
  VLT_REPORT_IF(indexInBounds, "indexInBounds")(i)(m_vertices.size());
  if (indexInBounds) m_vertices[static_cast<std::size_t>(i)].text = text;
}

// Without vertices the index becomes -1, which getTextAt reports and answers with the empty text.
const std::wstring& LoadBase::getTextAtEnd() const { return getTextAt(static_cast<int>(m_vertices.size()) - 1); }

void LoadBase::setTextAtEnd(const std::wstring& text) { setTextAt(static_cast<int>(m_vertices.size()) - 1, text); }

// Replaces `out` and ends it with a slash, so that key names can be appended directly: a line load
// that is not free gives "load/line/element_based/". A distribution outside the four is reported
// but still yields a usable prefix.
void LoadBase::createSaveString(LoadDistribution distribution, bool free, std::string& out) {
  out = "load/";
  switch (distribution) {
    case LD_POINT: out += "point/"; break;
    case LD_LINE: out += "line/"; break;
    case LD_AREA: out += "area/"; break;
    case LD_VOLUME: out += "volume/"; break;
    default:
      VLT_REPORT("0")(static_cast<int>(distribution));
      out += "unknown/";
      break;
  }
  out += free ? "free/" : "element_based/";
}

// ---- archive form ----

namespace {

// The load base states its checks with the names of its own values.
void reportCheck(const char* condition, const char* note, std::int64_t found, std::int64_t expected) {
  const bool version = std::strcmp(condition, "version <= kVersion") == 0;
  vlt::smartassert::SmartAssert report(condition);
  report.setFileContext(__FILE__, __LINE__);
  if (note != nullptr) report.level(vlt::smartassert::kDefaultLevel, note);
  report.addValue(found, version ? "version" : "magic").addValue(expected, version ? "kVersion" : "kMagic");
}

vlt::kit::Hooks loadReports() {
  vlt::kit::Hooks hooks = vlt::kit::baseHooks();
  hooks.recordCheck = &reportCheck;
  return hooks;
}

}  // namespace

// Records of versions 2 to 4 hold the first and the last vertex's texts
// after the vertices.
struct LoadBase::EndTexts {
  // Both texts are read before either is stored, so the record position is right whatever the
  // vertex count. With one vertex the second text replaces the first; with none both are reported
  // by setTextAt and dropped.
  bool itemIn(LoadBase& load, vlt::kit::ItemReader& in, int) const {
    std::wstring first;
    std::wstring end;
    in.read(first);
    in.read(end);
    load.setTextAt(0, first);
    load.setTextAt(static_cast<int>(load.m_vertices.size()) - 1, end);
    return true;
  }
};

// Records of versions 5 to 7 hold a count of texts after the load cases:
// the first vertex's, then the last one's (a third is reported and taken as
// the last one's).
struct LoadBase::CountedTexts {
  bool itemIn(LoadBase& load, vlt::kit::ItemReader& in, int) const {
    const int last = static_cast<int>(load.m_vertices.size()) - 1;
    unsigned int texts = 0;
    in.read(texts);
    // The status test ends the loop at the first failed read, so a wrong count cannot keep it
    // running past the data.
    for (unsigned int i = 0; i < texts && in.status() == Acad::eOk; ++i) {
      VLT_ASSERT(i <= 1)(i)(texts);
      std::wstring text;
      in.read(text);
      load.setTextAt(i == 0 ? 0 : last, text);
    }
    return true;
  }
};

// Each entry's place is its place in the record, and since/before bound the versions that hold it.
// Moving an entry, or changing a bound, makes existing records unreadable.
void LoadBase::describe(vlt::kit::PluginRecord<LoadBase>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(vlt::doc::kAppName).reports(loadReports());
  r.field(L"type", &LoadBase::m_type, Item::UInt16);
  r.field(L"class", &LoadBase::m_class, Item::UInt16);
  r.field(L"category", &LoadBase::m_category, Item::UInt16).since(3);
  r.field(L"distribution", &LoadBase::m_distribution, Item::UInt16).since(3);
  r.field(L"uniform", &LoadBase::m_udl, Item::Bool).since(4, false);
  r.custom(L"vertices", vlt::kit::itemList(&LoadBase::m_vertices));
  r.custom(L"end texts", EndTexts{}).since(2).before(5);
  // Records before version 5 hold no cases; clearing here keeps the constructor's case 1 from
  // passing for a value that was read.
  r.custom(L"load cases", vlt::kit::itemList(&LoadBase::m_loadCases, Item::UInt32))
      .since(5)
      .olderSets([](LoadBase& load) { load.m_loadCases.clear(); });
  r.custom(L"texts", CountedTexts{}).since(5).before(8);
  r.field(L"unit text", &LoadBase::m_unitText, Item::String).since(6, std::wstring());
  // Records before version 7 derive the flag from the vertices read above: four vertices give
  // false, three or five give true. The entry therefore has to stay after the vertices.
  r.field(L"polygonal", &LoadBase::m_polygonal, Item::Bool).sinceDerived(7, [](const LoadBase& load) {
    return load.m_vertices.size() != 4;
  });
}

VLT_KIT_DEFINE_PLUGIN_FILERS_VERSION_FIRST(LoadBase, ElementBase);

// ---- key/value form ----

bool LoadBase::onSave(vlt::KeyValueStorage& storage) const {
  FreeLoadBase* free = findPlugin<FreeLoadBase>();
  std::string prefix;
  createSaveString(m_distribution, free != nullptr, prefix);
  const boost::optional<std::wstring> name = getProperties().getValueNotThrow<std::wstring>(30001);
  storage.set(prefix + "name", name.value_or(std::wstring()));
  // Only the first case of the set is written, and the key is left out altogether when the set is
  // empty.
  if (!m_loadCases.empty()) storage.set(prefix + "loadcase", static_cast<int>(*m_loadCases.begin()));
  storage.set(prefix + "kind", static_cast<int>(m_class));
  storage.set(prefix + "type", m_type);
  storage.set(prefix + "uniform_distribution_checked", m_udl);
  for (std::size_t i = 0; i < m_vertices.size(); ++i) storage.set(prefix + "values/" + std::to_string(i), m_vertices[i].value);
  if (free != nullptr) free->save(storage);
  return true;
}

}  // namespace vlt::elem
