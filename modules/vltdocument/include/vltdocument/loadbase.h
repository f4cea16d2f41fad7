#pragma once
// vlt::elem::LoadBase: the load data of the legacy load entity kept as the
// element's own data (type, class, category, distribution, load cases,
// vertices, unit text), beside the plug-ins the element may carry. The
// entity supplies the five host object operations.
//
// Its archive record (the element's own block of the element record),
// version 8: UInt32 version; the element base's own fields; UInt16 type,
// class, category (3+), distribution (3+); Bool uniform (4+); UInt32 count
// and the vertices (texts from 8 on); [2..4: the first and last texts];
// UInt32 count and the load cases (5+); [5..7: UInt32 count and the
// texts]; the unit text (6+); Bool polygonal (7+); UInt32 0xFD7E6A4D.
#include "vltdocument/elementbase.h"
#include "vltdocument/loadtypes.h"

#include <deque>
#include <set>
#include <string>

namespace vlt::kit {
template <class P>
class PluginRecord;
}

namespace vlt::elem {

class LoadBase : public ElementBase {
 public:
  using Vertex = LoadVertex;
  using VertexList = std::deque<Vertex>;
  using LoadCaseSet = std::set<unsigned int>;
  static constexpr unsigned int kVersion = 8;
  static constexpr unsigned int kMagic = 0xFD7E6A4Du;

  ~LoadBase() override;

  int getType() const;
  void setType(int type);
  LOAD_KIND getClass() const;
  void setClass(LOAD_KIND kind);
  LoadTypeCategory getCategory() const;
  void setCategory(LoadTypeCategory category);
  LoadDistribution getDistribution() const;
  void setDistribution(LoadDistribution distribution);
  // Setting the flag leaves the vertices as they are.
  bool isUDL() const;
  void setUDL(bool udl);
  AcDbObjectId getElement() const;
  void setElement(const AcDbObjectId& id);

  const LoadCaseSet& getLoadCases() const;
  void setLoadCase(unsigned int loadCase);
  void setLoadCases(const LoadCaseSet& loadCases);

  const VertexList& getVertices() const;
  VertexList& getVertices();
  unsigned int numVertices() const;
  // Appends without the uniform rule.
  void appendVertex(const Vertex& vertex);
  // With the uniform flag every later vertex takes the value of the first.
  void setVertices(const VertexList& vertices);

  const std::wstring& getUnitText() const;
  void setUnitText(const std::wstring& text);
  // An index outside the vertices is reported ("indexInBounds") and changes
  // nothing.
  const std::wstring& getTextAt(int i) const;
  void setTextAt(int i, const std::wstring& text);
  const std::wstring& getTextAtStart() const { return getTextAt(0); }
  void setTextAtStart(const std::wstring& text) { setTextAt(0, text); }
  const std::wstring& getTextAtEnd() const;
  void setTextAtEnd(const std::wstring& text);
  // No open-state check.
  bool isPolygonal() const { return m_polygonal; }
  void setPolygonal(bool polygonal) { m_polygonal = polygonal; }

  // The key/value prefix: "load/", the distribution word ("point/",
  // "line/", "area/", "volume/", "unknown/") and "free/" or
  // "element_based/".
  static void createSaveString(LoadDistribution distribution, bool free, std::string& out);

  // The archive form: the version, the element's part, the fields, the end
  // word.
  static void describe(vlt::kit::PluginRecord<LoadBase>& record);

 protected:
  explicit LoadBase(AcDbObject& owner);

  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  bool onLoad(const vlt::KeyValueStorage&) override { return true; }
  // Back to the values of a new load (load case 1, no vertices).
  void resetLoadData();

  struct EndTexts;
  struct CountedTexts;

  AcDbObjectId m_element;
  bool m_udl = false;
  int m_type = 10;
  LOAD_KIND m_class = LK_DEFAULT;
  LoadTypeCategory m_category = LTC_DEFAULT;
  LoadDistribution m_distribution = LD_POINT;
  LoadCaseSet m_loadCases;
  VertexList m_vertices;
  std::wstring m_unitText;
  bool m_polygonal = false;
};

}  // namespace vlt::elem
