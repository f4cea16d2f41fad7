#pragma once
// vlt::elem::FreeAreaLoad ("vlt.load.freeareaload.1"): a distributed load
// over the outline of its owner (a segmented curve element), free or bound
// to a structural area whose outline the owner then takes over.
//
// Uniform (distribution 0) vertex 0's value holds everywhere; linear (1)
// the values of vertices 0, 1 and 2 span a plane of values over the polygon
// and every further vertex takes the plane's value at its point (its text's
// first number replaced by it). Any other distribution is filed unchanged
// and drawn as uniform.
//
// A load bound to an area may be written as one line of text (display
// switch 115, colour 106): the load-case abbreviation of the module's text
// 102 ("LC"), the load cases, vertex 0's text (and those of vertices 1 and
// 2 after " - " when linear) at the place its area's load list gives it;
// that place is display data, never filed.
//
// Record (after the free-load part): UInt32 2, Int32 distribution (version
// 2; older records read as uniform), UInt32 0x81A7A7C1. Key/value: the
// free-load keys, then the distribution under
// "load/area/{free,element_based}/area_load_distribution_type".
#include "vltdocument/genericload.h"
#include "vltdocument/loadvisualization.h"
#include "vltmodulekit/plugin.h"

#include "db/dbmtext.h"
#include "ge/plane.h"

#include <boost/optional.hpp>

#include <string>

namespace vlt::geom {
class VLT_SegmentedCurve;
}

namespace vlt::elem {

class FreeAreaLoad : public FreeLoadBase {
 public:
  enum AreaLoadDistribution : int { ALD_UNIFORM = 0, ALD_LINEAR = 1 };

  struct DrawAsTextData {
    AcGePoint3d position;
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double textSize = 0.0;
    AcDbMText::AttachmentPoint attachment = AcDbMText::kTopLeft;
  };

  static constexpr unsigned int kVersion = 2;
  static constexpr unsigned int kMagic = 0x81A7A7C1u;

  FreeAreaLoad();
  ~FreeAreaLoad() override;

  static ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  AreaLoadDistribution getAreaLoadDistribution() const;
  void setAreaLoadDistribution(AreaLoadDistribution distribution);

  // Stores the text placement and marks the owner's graphics modified;
  // nothing without an entity owner. There is no clearing it.
  void setDrawAsTextData(const DrawAsTextData& data);
  const boost::optional<DrawAsTextData>& getDrawAsTextData() const { return m_drawAsText; }
  // The same as display data of a load opened for read (no write access,
  // no modification mark): true when the placement changed.
  bool showAsText(const DrawAsTextData& data);

  // The geometry plane through vertex 0 and the first two vertices apart
  // from it, and the plane of their values above it (scaled for display
  // when asked); false when no plane can be built.
  static bool setupValuePlane(const vlt::System& system, int type, const VertexList& vertices, AcGePlane& geomPlane,
                              AcGePlane& valuePlane, bool scaleValues);
  // The values (and texts) of the vertices from `first` on, from the plane
  // of the first three; unchanged without a plane. Returns 0.
  static int calcLoadValues(const vlt::System& system, int type, VertexList& vertices, unsigned int first);

  bool onUpdateVisualisationGeometry() override;
  void onGeometryModified() override {}
  bool configureLoadInterpolation(const vlt::System& system, detail::LoadVisualizationData& data) const override;
  // A sample at the end of every segment of the curve.
  void postprocessInterpolationData(detail::LoadVisualizationData& data) const override;

  static void describe(vlt::kit::PluginRecord<FreeAreaLoad>& r);

 protected:
  void onPreWorldDraw(const AcDbEntity& entity, AcGiWorldDraw& wd) override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  void onMoved() override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onSave(vlt::KeyValueStorage& storage) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  void onElementChanged() override { updateDrawBaseCurve(); }
  void onLoadTypeChanged() override { updateDrawBaseCurve(); }

 private:
  bool inTextMode(const vlt::System& system) const;
  void updateDrawBaseCurve();
  void updateAreaLoadVertexGeometry(const vlt::geom::VLT_SegmentedCurve& curve);

  int m_areaLoadDistribution = ALD_UNIFORM;
  boost::optional<DrawAsTextData> m_drawAsText;
};

// A sample put in order of its distance along the curve; one at the
// distance of a sample there is dropped, handing its arrow flag on.
void insertVisVertexByDistance(detail::LoadVisualizationData& data,
                               const detail::LoadVisualizationData::VisVertex& vertex);
// The first number of the vertex text replaced by the vertex value (six
// significant digits).
void updateVertexValueText(LoadVertex& vertex);

}  // namespace vlt::elem
