#pragma once
// The label plug-ins of structural points.
//
// vlt::Plugin_Label_Base ("vlt.label_base.1"): labels by index (text,
// offset from the point, text attachment; two optional values carried with
// a label but neither filed nor drawn), an identifier and whether the
// labels were made automatically. Draws nothing. Block: UInt32 version 1,
// UInt32 count, per label (ascending index) Int32 index, wide String text,
// Vector3d offset, Int32 attachment, then Bool auto-created, String
// identifier, UInt32 0xAFFE5342.
//
// vlt::Plugin_Label_RefToAxis ("vlt.label_reftoaxis.1"): the same and a
// target point, offered as the endpoint "label.target_point". Draws each
// label beside the point and a leader with an arrow head from the point to
// the target. Block: UInt32 version 1, the whole base block, Point3d target,
// UInt32 0xAFFE5343.
//
// Newer blocks are refused.
#include "vltdocument/describedplugin.h"

#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <boost/noncopyable.hpp>
#include <boost/optional.hpp>

#include <map>
#include <string>

namespace vlt {

class AcadCommonDraw;

class Plugin_Label_Base : public vlt::elem::DescribedPlugin<Plugin_Label_Base>, private boost::noncopyable {
 public:
  struct Label {
    std::wstring text;
    AcGeVector3d offset;
    boost::optional<double> first;
    boost::optional<double> second;
    int attachment = 1;  // AcDbMText::kTopLeft
  };

  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xAFFE5342u;

  ~Plugin_Label_Base() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // The label at index (made when missing) takes text and offset; its
  // attachment and optional values stay.
  void setLabel(int index, const std::wstring& text, const AcGeVector3d& offset);
  void setLabel(int index, const Label& label);
  boost::optional<Label> label(int index) const;
  const std::string& getId() const;
  void setId(const std::string& id);
  bool autoCreated() const;
  void setAutoCreated(bool autoCreated);
  bool userDefined() const;

  static void describe(vlt::kit::PluginRecord<Plugin_Label_Base>& record);

 protected:
  Plugin_Label_Base();
  const std::map<int, Label>& labels() const;

 private:
  struct Filing;

  std::map<int, Label> m_labels;
  bool m_autoCreated = true;
  std::string m_id;
};

class Plugin_Label_RefToAxis : public Plugin_Label_Base {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0xAFFE5343u;
  static constexpr const char* kTargetEndpoint = "label.target_point";

  Plugin_Label_RefToAxis();
  ~Plugin_Label_RefToAxis() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  const AcGePoint3d& getTargetPoint() const;
  void setTargetPoint(const AcGePoint3d& point);

  void onQueryEndpointInterface(vlt::geom::EndpointInterface& endpoints) const override;

  // The block of this class: the base block inside its own frame.
  static const vlt::kit::PluginRecord<Plugin_Label_RefToAxis>& record();
  static void describe(vlt::kit::PluginRecord<Plugin_Label_RefToAxis>& record);

 protected:
  void onViewportDraw(vlt::AcadViewportDraw& vd, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  void onAppendElementInfo(vlt::ElementInfoContext& context) const override;
  using Plugin_Label_Base::onLoad;
  using Plugin_Label_Base::onSave;

 private:
  void drawLabels(vlt::AcadCommonDraw& draw, vlt::System& system);

  AcGePoint3d m_target;
};

}  // namespace vlt

extern template class vlt::elem::DescribedPlugin<vlt::Plugin_Label_Base>;
