#include "vltdocument/loadbase.h"

#include "vlt_assert/report.h"
#include "elem/loads/loadfiling.h"
#include "vltdocument/genericload.h"

namespace vlt::elem {
namespace {

bool inBounds(int i, std::size_t count) { return i >= 0 && i < static_cast<int>(count); }

}  // namespace

LoadBase::LoadBase(AcDbObject& owner) : ElementBase(owner) { m_loadCases.insert(1); }

LoadBase::~LoadBase() = default;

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

const std::wstring& LoadBase::getTextAtEnd() const { return getTextAt(static_cast<int>(m_vertices.size()) - 1); }

void LoadBase::setTextAtEnd(const std::wstring& text) { setTextAt(static_cast<int>(m_vertices.size()) - 1, text); }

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

bool LoadBase::onSave(vlt::serialization::IOutArchive& a) const {
  a & kVersion;
  if (!ElementBase::onSave(a)) return false;
  a & static_cast<unsigned short>(m_type) & static_cast<unsigned short>(m_class) &
      static_cast<unsigned short>(m_category) & static_cast<unsigned short>(m_distribution);
  a & m_udl;
  a & static_cast<unsigned int>(m_vertices.size());
  for (const Vertex& v : m_vertices) loads::writeVertex(a, v, true);
  loads::writeNumbers(a, m_loadCases);
  a & m_unitText;
  a & m_polygonal;
  a & kMagic;
  return true;
}

bool LoadBase::onLoad(vlt::serialization::IInArchive& a, unsigned version) {
  unsigned int v = 0;
  if (!loads::versionGate(a, kVersion, v)) return false;
  if (!ElementBase::onLoad(a, version)) return false;
  m_type = static_cast<int>(loads::readUShort(a));
  m_class = static_cast<LOAD_KIND>(loads::readUShort(a));
  if (v >= 3) {
    m_category = static_cast<LoadTypeCategory>(loads::readUShort(a));
    m_distribution = static_cast<LoadDistribution>(loads::readUShort(a));
  }
  if (v >= 4) {
    a & m_udl;
  } else {
    m_udl = false;
  }
  m_vertices.clear();
  unsigned int count = 0;
  a & count;
  for (unsigned int i = 0; i < count; ++i) m_vertices.push_back(loads::readVertex(a, v >= 8));
  const int last = static_cast<int>(m_vertices.size()) - 1;
  if (v >= 2 && v <= 4) {
    std::wstring first;
    std::wstring end;
    a & first & end;
    setTextAt(0, first);
    setTextAt(last, end);
  }
  m_loadCases.clear();
  if (v >= 5) loads::readNumbers(a, m_loadCases);
  if (v <= 7 && v >= 5) {
    unsigned int texts = 0;
    a & texts;
    for (unsigned int i = 0; i < texts; ++i) {
      VLT_ASSERT(i <= 1)(i)(texts);
      std::wstring text;
      a & text;
      setTextAt(i == 0 ? 0 : last, text);
    }
  }
  if (v >= 6) {
    a & m_unitText;
  } else {
    m_unitText.clear();
  }
  if (v >= 7) {
    a & m_polygonal;
  } else {
    m_polygonal = m_vertices.size() != 4;
  }
  return loads::endCheck(a, kMagic);
}

// ---- key/value form ----

bool LoadBase::onSave(vlt::KeyValueStorage& storage) const {
  FreeLoadBase* free = findPlugin<FreeLoadBase>();
  std::string prefix;
  createSaveString(m_distribution, free != nullptr, prefix);
  const boost::optional<std::wstring> name = getProperties().getValueNotThrow<std::wstring>(30001);
  storage.set(prefix + "name", name.value_or(std::wstring()));
  if (!m_loadCases.empty()) storage.set(prefix + "loadcase", static_cast<int>(*m_loadCases.begin()));
  storage.set(prefix + "kind", static_cast<int>(m_class));
  storage.set(prefix + "type", m_type);
  storage.set(prefix + "uniform_distribution_checked", m_udl);
  for (std::size_t i = 0; i < m_vertices.size(); ++i) storage.set(prefix + "values/" + std::to_string(i), m_vertices[i].value);
  if (free != nullptr) free->save(storage);
  return true;
}

}  // namespace vlt::elem
