/*
 * Keeps the data of a load (its kind, load cases, vertices and the element it sits on) and saves
 * it as a versioned archive record or as key/value pairs. Setters check for write access, change
 * the member and raise m_refreshGraphics; some then call a hook such as onValuesChanged, so that
 * dependent data can follow. The steps of the archive record write the members directly, raise the
 * same flag and call none of these hooks. Whether a load can be drawn or has a coordinate system
 * depends on its type and element together.
 */
#include "vltdocument/genericload.h"

#include "vlt_assert/report.h"
#include "elem/loads/loadelement.h"
#include "vltmodulekit/fields/itemlist.h"
#include "entry/statics.h"
#include "vltdocument/loadbase.h"
#include "vltdocument/loadvisualization.h"
#include "vltgeometry/segmentedcurve.h"
#include "common/appname.h"
#include "vltmodulekit/pluginfilers.h"

#include <cmath>

namespace vlt::elem {

// One callback shared by all loads; it starts empty and is emptied again by
// releaseLoadAttachmentCallback.
GenericLoad::AttachmentCallback GenericLoad::s_fnAttachmentCallback;

GenericLoad::GenericLoad() = default;

GenericLoad::~GenericLoad() {
  // The explicit resets let the curve go before m_vis, whatever order the members are declared in.
  m_visCurve.reset();
  m_vis.reset();
}

AcDbObjectId GenericLoad::getElement() const {
  assertReadEnabled();
  return m_element;
}

void GenericLoad::setElement(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  m_element = id;
  // A load without an owner skips the property changes but still runs the hook below.
  if (ElementBase* element = owner()) {
    element->setProperties().set<bool>(30004, false);
    element->setProperties().set<bool>(1012, false);
  }
  // Comes last, so the hook sees the new element and the owner's changed properties.
  onElementChanged();
}

int GenericLoad::getType() const {
  assertReadEnabled();
  return m_type;
}

void GenericLoad::setType(int type) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  m_type = type;
  // Called after the assignment, so the hook reads the new type from m_type.
  onLoadTypeChanged();
}

LOAD_KIND GenericLoad::getClass() const {
  assertReadEnabled();
  return m_class;
}

void GenericLoad::setClass(LOAD_KIND kind) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  m_class = kind;
}

LoadTypeCategory GenericLoad::getCategory() const {
  assertReadEnabled();
  return m_category;
}

void GenericLoad::setCategory(LoadTypeCategory category) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  m_category = category;
}

LoadDistribution GenericLoad::getDistribution() const {
  assertReadEnabled();
  return m_distribution;
}

void GenericLoad::setDistribution(LoadDistribution distribution) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  m_distribution = distribution;
}

const GenericLoad::LoadCaseSet& GenericLoad::getLoadCases() const {
  assertReadEnabled();
  return m_loadCases;
}

void GenericLoad::setLoadCase(unsigned int loadCase) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  // Replaces the whole set instead of adding to it: {1, 2} followed by setLoadCase(5) leaves {5}.
  m_loadCases.clear();
  m_loadCases.insert(loadCase);
}

void GenericLoad::setLoadCases(const LoadCaseSet& loadCases) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  if (&loadCases != &m_loadCases) m_loadCases = loadCases;
}

const GenericLoad::VertexList& GenericLoad::getVertices() const {
  assertReadEnabled();
  return m_vertices;
}

unsigned int GenericLoad::numVertices() const {
  assertReadEnabled();
  return static_cast<unsigned int>(m_vertices.size());
}

// The graphics are marked when the list is handed out, before the caller changes it. Edits made
// through the reference do not call onValuesChanged; passing the list to setVertices afterwards
// does.
GenericLoad::VertexList& GenericLoad::getVerticesForWrite() {
  assertWriteEnabled();
  m_refreshGraphics = true;
  return m_vertices;
}

void GenericLoad::setVertices(const VertexList& vertices) {
  assertWriteEnabled();
  m_refreshGraphics = true;
  // The list may be this load's own, edited through getVerticesForWrite. The copy is skipped then,
  // but the hook still runs.
  if (&vertices != &m_vertices) m_vertices = vertices;
  // An emptied list has no values to work on, so the hook is left out.
  if (!m_vertices.empty()) onValuesChanged();
}

const std::wstring& GenericLoad::getTextAt(int i) const {
  // Static, because the method returns a reference and an out-of-range index still needs a string
  // that outlives the call.
  static const std::wstring kEmpty;
  assertReadEnabled();
  const bool indexInBounds = i >= 0 && i < static_cast<int>(m_vertices.size());
  VLT_REPORT_IF(indexInBounds, "indexInBounds")(i)(m_vertices.size());
  return indexInBounds ? m_vertices[static_cast<std::size_t>(i)].text : kEmpty;
}

void GenericLoad::setTextAt(int i, const std::wstring& text) {
  assertWriteEnabled();
  const bool indexInBounds = i >= 0 && i < static_cast<int>(m_vertices.size());
  VLT_REPORT_IF(indexInBounds, "indexInBounds")(i)(m_vertices.size());
  if (!indexInBounds) return;
  m_vertices[static_cast<std::size_t>(i)].text = text;
  m_refreshGraphics = true;
}

// With an index out of range, out keeps what the caller put there, so give it a value before the
// call.
void GenericLoad::getPointAt(int i, AcGePoint3d& out) const {
  assertReadEnabled();
  const bool indexInBounds = i >= 0 && i < static_cast<int>(m_vertices.size());
  VLT_REPORT_IF(indexInBounds, "indexInBounds")(i)(m_vertices.size());
  if (indexInBounds) out = m_vertices[static_cast<std::size_t>(i)].pt;
}

// An index out of range is an ordinary answer here: it gives none and is not reported, unlike in
// the other indexed accessors.
boost::optional<double> GenericLoad::getValueAt(int i) const {
  if (i < 0 || i >= static_cast<int>(m_vertices.size())) return boost::none;
  return m_vertices[static_cast<std::size_t>(i)].value;
}

void GenericLoad::setValueAt(int i, double value) {
  assertWriteEnabled();
  const bool indexInBounds = i >= 0 && i < static_cast<int>(m_vertices.size());
  VLT_REPORT_IF(indexInBounds, "indexInBounds")(i)(m_vertices.size());
  if (!indexInBounds) return;
  m_vertices[static_cast<std::size_t>(i)].value = value;
  onValuesChanged();
  m_refreshGraphics = true;
}

boost::optional<AcGeMatrix3d> GenericLoad::getElementXform() const {
  assertReadEnabled();
  // Only a local load takes its axes from an element; any other type, or a load with no element,
  // has no transform to give.
  if (!isLocal(m_type) || m_element.isNull()) return boost::none;
  return loads::coordinateSystemOfElement(m_element);
}

void GenericLoad::postprocessInterpolationData(detail::LoadVisualizationData&) const {}

void GenericLoad::setAttachmentCallback(const AttachmentCallback& callback) { s_fnAttachmentCallback = callback; }

void GenericLoad::onMoved() {
  assertWriteEnabled();
  m_refreshGraphics = true;
}

// A local load without an element has no coordinate system to be drawn in. Loads of other types
// can be drawn with or without an element.
bool GenericLoad::isDrawable() const { return !(isLocal(m_type) && m_element.isNull()); }

std::wstring GenericLoad::namePrefix() const {
  const boost::optional<std::wstring> name = getProperties().getValueNotThrow<std::wstring>(30001);
  // A missing name and an empty one both give an empty prefix, never a lone colon; the name "Wind"
  // gives "Wind:".
  return name && !name->empty() ? *name + L":" : std::wstring();
}

// ---- archive form ----

// The record's steps: what a read sets, the load's kind, the element as
// version 2 leaves it and the vertices with their texts.
struct GenericLoad::Steps {
  // Every record read makes the graphics anew.
  struct Refresh {
    // Takes nothing from the reader and has no counterpart for writing, so it adds nothing to the
    // record.
    bool itemIn(GenericLoad& load, vlt::kit::ItemReader&, int) const {
      load.m_refreshGraphics = true;
      return true;
    }
  };
  // Type, class, category and distribution, 16 bits each; the curve drawn
  // for the old kind is dropped.
  struct Kind {
    // The order of these four must match the order of word[0] to word[3] in itemIn. The type keeps
    // its value through a save only within 0 to 65535.
    void itemOut(const GenericLoad& load, vlt::kit::ItemWriter& out) const {
      out.write(static_cast<unsigned short>(load.m_type));
      out.write(static_cast<unsigned short>(load.m_class));
      out.write(static_cast<unsigned short>(load.m_category));
      out.write(static_cast<unsigned short>(load.m_distribution));
    }
    bool itemIn(GenericLoad& load, vlt::kit::ItemReader& in, int) const {
      unsigned short word[4] = {};
      for (unsigned short& w : word) in.read(w);
      load.m_type = word[0];
      load.m_class = static_cast<LOAD_KIND>(word[1]);
      load.m_category = static_cast<LoadTypeCategory>(word[2]);
      load.m_distribution = static_cast<LoadDistribution>(word[3]);
      load.m_visCurve.reset();
      return true;
    }
  };
  // Version 2 records name no element: it is none.
  struct NoElement {
    bool itemIn(GenericLoad& load, vlt::kit::ItemReader&, int) const {
      load.m_element = AcDbObjectId::kNull;
      return true;
    }
  };
  // A count, then each vertex: its position source (8 bits), source number,
  // point, value, parameter index, mode (8 bits), position and text.
  struct Vertices {
    void itemOut(const GenericLoad& load, vlt::kit::ItemWriter& out) const {
      out.write(static_cast<unsigned int>(load.m_vertices.size()));
      for (const Vertex& v : load.m_vertices) {
        out.write(static_cast<unsigned char>(v.posSource));
        out.write(v.sourceNo);
        out.write(v.pt);
        out.write(v.value);
        out.write(v.param.index);
        out.write(static_cast<unsigned char>(v.param.mode));
        out.write(v.param.s);
        out.write(v.text);
      }
    }
    bool itemIn(GenericLoad& load, vlt::kit::ItemReader& in, int) const {
      // The load may already hold vertices, and the loop below only appends.
      load.m_vertices.clear();
      unsigned int count = 0;
      in.read(count);
      // The status is tested before each vertex, so a damaged count ends the loop once a read has
      // failed instead of running on to the full count.
      for (unsigned int i = 0; i < count && in.status() == Acad::eOk; ++i) {
        Vertex v;
        unsigned char source = 0;
        unsigned char mode = 0;
        in.read(source);
        in.read(v.sourceNo);
        in.read(v.pt);
        in.read(v.value);
        in.read(v.param.index);
        in.read(mode);
        in.read(v.param.s);
        in.read(v.text);
        v.posSource = static_cast<LoadVertex::PosSource>(source);
        v.param.mode = mode;
        load.m_vertices.push_back(std::move(v));
      }
      return true;
    }
  };
};

// Records before version 2 hold no kind, vertices nor load cases: they read
// as a load without vertices and cases.
void GenericLoad::describe(vlt::kit::PluginRecord<GenericLoad>& r) {
  using vlt::kit::Item;
  r.version(kVersion).endWord(kMagic).appName(vlt::doc::kAppName);
  r.custom(L"refresh", Steps::Refresh{});
  r.custom(L"kind", Steps::Kind{}, 2);
  // Applies to version 2 alone. Without it, a load that already had an element would keep that id
  // after reading such a record.
  r.custom(L"no element", Steps::NoElement{}, 2).before(3);
  r.field(L"element", &GenericLoad::m_element, Item::SoftPointer).since(3);
  // For a version 1 record nothing is read here, so the old vertices have to be cleared
  // explicitly; the load cases below follow the same rule.
  r.custom(L"vertices", Steps::Vertices{}, 2).olderSets([](GenericLoad& load) { load.m_vertices.clear(); });
  r.custom(L"load cases", vlt::kit::itemList(&GenericLoad::m_loadCases, Item::UInt32), 2)
      .olderSets([](GenericLoad& load) { load.m_loadCases.clear(); });
}

bool GenericLoad::onSave(vlt::serialization::IOutArchive& a) const {
  return vlt::kit::savePluginRecord(*this, vlt::serialization::itemsOf(a));
}

bool GenericLoad::onLoad(vlt::serialization::IInArchive& a, unsigned) {
  return vlt::kit::loadPluginRecord(*this, vlt::serialization::itemsOf(a));
}

// ---- key/value form ----

bool GenericLoad::onSave(vlt::KeyValueStorage& storage) const {
  std::string prefix;
  // The prefix depends on the distribution and on whether the load has an element, so changing
  // either one can move all the keys.
  LoadBase::createSaveString(m_distribution, m_element.isNull(), prefix);
  const boost::optional<std::wstring> name =
      owner() != nullptr ? owner()->getProperties().getValueNotThrow<std::wstring>(30001) : boost::none;
  // The name key is written even when there is no owner or no name; it is empty then.
  storage.set(prefix + "name", name.value_or(std::wstring()));
  // This form holds a single load case, the lowest in the set: {4, 2} writes 2, and an empty set
  // writes no key.
  if (!m_loadCases.empty()) storage.set(prefix + "loadcase", static_cast<int>(*m_loadCases.begin()));
  storage.set(prefix + "kind", static_cast<int>(m_class));
  storage.set(prefix + "type", m_type);
  for (std::size_t i = 0; i < m_vertices.size(); ++i) storage.set(prefix + "values/" + std::to_string(i), m_vertices[i].value);
  // The distances need a first and a last vertex; with fewer than two, none of these keys is
  // written.
  if (m_vertices.size() >= 2) {
    const double a = m_vertices.front().param.s;
    const double c = std::fabs(1.0 - m_vertices.back().param.s);
    storage.set(prefix + "relative", m_vertices.front().param.mode == 0);
    storage.set(prefix + "a", a);
    // a and c are the gaps before the first and after the last vertex, and b is the stretch
    // between them, as parts of a length of 1. With first s = 0.2 and last s = 0.7, a is 0.2, c is
    // 0.3 and b is 0.5.
    storage.set(prefix + "b", std::fabs(1.0 - a - c));
    storage.set(prefix + "c", c);
  }
  return true;
}

}  // namespace vlt::elem

namespace vlt::doc::statics {
void keepLoadAttachmentCallback() {}
// Assigning an empty callback lets go of whatever the stored one held.
void releaseLoadAttachmentCallback() { vlt::elem::GenericLoad::setAttachmentCallback({}); }
}  // namespace vlt::doc::statics
