#pragma once
// The load plug-ins' bases: vlt::elem::ILoad, the plug-in interface of every
// load, and vlt::elem::GenericLoad, a load bound to an element (or free,
// with no element) with its type, class, category, distribution, load cases
// and vertices. Its graphics are rebuilt before the next drawing when asked
// to (any change asks). Abstract: the concrete loads give the plug-in id,
// the interpolation of their values and their own geometry.
//
// Archive record (inside the plug-in frame), version 3: UInt32 version;
// UInt16 type, class, category, distribution; soft pointer element; UInt32
// count and the vertices (UInt8 position source, UInt32 source number,
// point, value, UInt32 parameter index, UInt8 parameter mode, parameter,
// text); UInt32 count and the load cases; UInt32 0x57C5D8C1. Version 1 holds
// only the version and the end word, version 2 no element.
#include "vltdocument/elementbase.h"
#include "vltdocument/loadtypes.h"

#include "db/dbmtext.h"

#include <boost/function.hpp>
#include <boost/optional.hpp>

#include <deque>
#include <memory>
#include <set>
#include <string>

namespace vlt::kit {
template <class P>
class PluginRecord;
}  // namespace vlt::kit

namespace vlt::geom {
class VLT_SegmentedCurve;
}

namespace vlt::elem {

namespace detail {
struct LoadVisualizationData;
}

class ILoad : public ElementBase::IPlugin {
 public:
  ~ILoad() override = default;

 protected:
  ILoad() = default;
  void onErase(bool) override {}
};

class GenericLoad : public ILoad {
 public:
  using Vertex = LoadVertex;
  using VertexList = std::deque<Vertex>;
  using LoadCaseSet = std::set<unsigned int>;
  using AttachmentCallback = boost::function<AcDbMText::AttachmentPoint(const AcGeVector3d&)>;

  static constexpr unsigned int kVersion = 3;
  static constexpr unsigned int kMagic = 0x57C5D8C1u;

  ~GenericLoad() override;

  // The element the load is bound to; null for a free load. Binding also
  // switches off the owner's geometry editing (30004) and base geometry
  // (1012) and tells onElementChanged.
  AcDbObjectId getElement() const;
  void setElement(const AcDbObjectId& id);

  int getType() const;
  void setType(int type);
  LOAD_KIND getClass() const;
  void setClass(LOAD_KIND kind);
  LoadTypeCategory getCategory() const;
  void setCategory(LoadTypeCategory category);
  LoadDistribution getDistribution() const;
  void setDistribution(LoadDistribution distribution);

  const LoadCaseSet& getLoadCases() const;
  void setLoadCase(unsigned int loadCase);
  void setLoadCases(const LoadCaseSet& loadCases);

  const VertexList& getVertices() const;
  unsigned int numVertices() const;
  VertexList& getVerticesForWrite();
  void setVertices(const VertexList& vertices);

  // Indexed access; an index outside the vertices is reported
  // ("indexInBounds") and changes nothing.
  const std::wstring& getTextAt(int i) const;
  void setTextAt(int i, const std::wstring& text);
  void getPointAt(int i, AcGePoint3d& out) const;
  // Empty (no report) outside the vertices.
  boost::optional<double> getValueAt(int i) const;
  void setValueAt(int i, double value);
  // The coordinate system of the element of a local load (its general
  // plug-in's); empty otherwise.
  boost::optional<AcGeMatrix3d> getElementXform() const;

  // The load as vertices with values sampled along its curve (line and area
  // loads; empty for the others).
  VertexList getVerticesForExport() const;
  // The part of the element's curve a projected line load covers; null
  // when the load is not one or the element is no segmented curve.
  std::unique_ptr<vlt::geom::VLT_SegmentedCurve> getExportCurveForProjectedLoad() const;

  // No open-state check.
  bool refreshGraphics() const { return m_refreshGraphics; }
  void requestRefreshGraphics() { m_refreshGraphics = true; }

  // The text attachment of line-load texts for a load direction; empty
  // until the editor application sets one.
  static void setAttachmentCallback(const AttachmentCallback& callback);
  static const AttachmentCallback& attachmentCallback() { return s_fnAttachmentCallback; }

  // The load's own curve (filed by the legacy load entity only).
  const std::shared_ptr<vlt::geom::VLT_SegmentedCurve>& visCurve() const { return m_visCurve; }
  void setVisCurve(std::shared_ptr<vlt::geom::VLT_SegmentedCurve> curve) { m_visCurve = std::move(curve); }
  // The drawing's samples; empty before the first drawing of a line or
  // area load.
  const std::shared_ptr<detail::LoadVisualizationData>& visualizationData() const { return m_vis; }

  // Rebuilds the load's own geometry for drawing.
  virtual bool onUpdateVisualisationGeometry() = 0;
  virtual void onGeometryModified() {}
  // Binds the interpolation functions of `data` to the load's values.
  virtual bool configureLoadInterpolation(const vlt::System& system, detail::LoadVisualizationData& data) const = 0;
  // May add samples after sampling.
  virtual void postprocessInterpolationData(detail::LoadVisualizationData& data) const;

  // The archive record (genericload.cpp).
  static void describe(vlt::kit::PluginRecord<GenericLoad>& r);

 protected:
  GenericLoad();
  // The steps of the archive record.
  struct Steps;

  void onPostTransform(const AcGeMatrix3d& xform) override;
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onPreViewportDraw(const AcDbEntity& entity, AcGiViewportDraw& vd) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onErase(bool erasing) override;
  bool canElementBeCloned(const ElementCloneContext& context) const override;
  void onMoved() override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

  virtual void onValuesChanged() {}
  virtual void onElementChanged() {}
  virtual void onLoadTypeChanged() {}

  // The value text of vertex i at a distance along the curve of a line
  // load, and at a point of an area load.
  void _draw_lineload_text_at(vlt::AcadViewportDraw& draw, const vlt::System& system, double dist, unsigned int i);
  void _draw_areaload_text_at(vlt::AcadViewportDraw& draw, const vlt::System& system, const AcGePoint3d& pt,
                              unsigned int i, const std::wstring& prefix);

  // A load is drawn in full unless it is local and bound to no element.
  bool isDrawable() const;
  // "<name>:" from the plug-in's property 30001, or empty.
  std::wstring namePrefix() const;

 private:
  // What both value texts begin with: the vertex index checked, the load
  // direction, the text height set on the draw, the text with both
  // prefixes; false when there is nothing to draw.
  bool beginValueText(vlt::AcadViewportDraw& draw, const vlt::System& system, unsigned int vertexIndex,
                      const std::wstring& prefix, AcGeVector3d& d, double& h, std::wstring& text);

 protected:

  AcDbObjectId m_element;
  std::shared_ptr<vlt::geom::VLT_SegmentedCurve> m_visCurve;
  int m_type = 10;
  LOAD_KIND m_class = LK_DEFAULT;
  LoadTypeCategory m_category = LTC_DEFAULT;
  LoadDistribution m_distribution = LD_POINT;
  LoadCaseSet m_loadCases;
  VertexList m_vertices;
  std::shared_ptr<detail::LoadVisualizationData> m_vis;
  bool m_refreshGraphics = false;

  static AttachmentCallback s_fnAttachmentCallback;
};

// A load placed freely in space that may name the elements it acts on.
//
// Archive record, version 4: UInt32 version; the GenericLoad record; UInt32
// free-load type, projection; double depth; UInt32 reference type; UInt32
// count and the affected numbers; UInt32 0x81A7A7C1. Versions 1 to 3 hold no
// GenericLoad record, version 1 no projection, depth or reference type.
class FreeLoadBase : public GenericLoad {
 public:
  static constexpr unsigned int REFERENCE_ANY = 0xFFFFFFFFu;
  static constexpr unsigned int kVersion = 4;
  static constexpr unsigned int kMagic = 0x81A7A7C1u;

  ~FreeLoadBase() override;

  FreeLoadReference::Type getReferenceType() const;
  void setReferenceType(FreeLoadReference::Type type);
  FreeLoadProjection::Type getProjectionType() const;
  void setProjectionType(FreeLoadProjection::Type type);
  LoadNature getFreeLoadType() const;
  double getDepth() const;
  void setDepth(double depth);
  const std::set<unsigned int>& getAffectedNos() const;
  void setAffectedNos(const std::set<unsigned int>& numbers);

  bool save(vlt::KeyValueStorage& storage) const { return onSave(storage); }

  static void describe(vlt::kit::PluginRecord<FreeLoadBase>& r);

 protected:
  FreeLoadBase();
  void setFreeLoadType(LoadNature type);

  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

  FreeLoadReference::Type m_referenceType = FreeLoadReference::FLR_OTHER;
  double m_depth = 0.0;
  FreeLoadProjection::Type m_projectionType = FreeLoadProjection::FLP_DEFAULT;
  std::set<unsigned int> m_affectedNos;
  LoadNature m_freeLoadType = LN_DEFAULT;

};

// A load bound to one structural element. Its element is its own (beside
// GenericLoad's): getElement and setElement here touch only this one.
//
// Archive record: the GenericLoad record; UInt32 version (2); soft pointer
// element (version 2); UInt32 0x81A7A7C1.
class ElementLoad : public GenericLoad {
 public:
  static constexpr unsigned int kVersion = 2;
  static constexpr unsigned int kMagic = 0x81A7A7C1u;

  ~ElementLoad() override;

  AcDbObjectId getElement() const;
  // Neither refreshes nor notifies.
  void setElement(const AcDbObjectId& id);

  static void describe(vlt::kit::PluginRecord<ElementLoad>& r);

 protected:
  ElementLoad();
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;

  AcDbObjectId m_element;
};

}  // namespace vlt::elem
