#pragma once
// The link actions of the older association graph that bind objects to an
// analysis axis. They keep and file their data and list it; evaluating
// changes nothing, and their link factories make nothing (the network's
// actions maintain such bindings now).
//
// Records (after the graph's type name), each UInt32 version first and its
// magic last; a newer version or another magic answers 301:
//   AxisData_1 (2, 0x12340002): the link action's base record, Double
//     station, soft pointer placement (version 1: a String, dropped), 16
//     Double transform row by row.
//   RefToAxis_BaseXform_1 (2, 0x12340003): the AxisData record whole.
//   RefToAxis_Point_1 (4, 0x12340004): the AxisData record, Bool has
//     cross-section point, String point (when set), String target endpoint,
//     String target transform (from 3), soft pointer reference (from 2).
//   Curve_RefToAxis_1 (2, 0x12340005): the base record, Bool end unlimited,
//     start and end AxisData records, Int32 target sub-entity (from 2).
#include "vltassoc/assocaction.h"

#include "ge/interval.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

#include <boost/function.hpp>
#include <boost/optional.hpp>

#include <memory>
#include <optional>
#include <string>

namespace vlt::kit {
template <class T>
class Fields;
}  // namespace vlt::kit

// The members every axis link action has: a new one by create(), its
// identifier (s_id(), isA()) and its record's description.
#define VLT_AXIS_LINK_ACTION_MEMBERS(Class)                                      \
  static AssocAction* create();                                                  \
  static std::string s_id();                                                     \
  std::string isA() const override;                                              \
  static void describe(vlt::kit::Fields<Class>& f);                              \
  void evaluate(const AcDbObjectId& from, const AcDbObjectId& to) override;      \
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;            \
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override

namespace vlt {

class VLT_TRASAL_Axis;

class AssocAction_AxisData : public AssocAction {
 public:
  static constexpr Adesk::UInt32 kVersion = 2;
  static constexpr Adesk::UInt32 kMagic = 0x12340002;
  static constexpr int kDefaultPriority = 5;

  AssocAction_AxisData();
  ~AssocAction_AxisData() override;

  VLT_AXIS_LINK_ACTION_MEMBERS(AssocAction_AxisData);
  void getDisplayPropertyValues(std::deque<std::pair<std::string, std::string>>& values) const override;

  void setData(double s, const AcDbObjectId& placement, const AcGeMatrix3d& xform);
  void setS(double s) { m_s = s; }
  double getS() const { return m_s; }
  const AcDbObjectId& getPlacement() const { return m_placement; }
  const AcGeMatrix3d& getXform() const { return m_xform; }

 private:
  double m_s = 0.0;
  AcDbObjectId m_placement;
  AcGeMatrix3d m_xform;
};

class AssocAction_RefToAxis_BaseXform : public AssocAction_AxisData {
 public:
  static constexpr Adesk::UInt32 kVersion = 2;
  static constexpr Adesk::UInt32 kMagic = 0x12340003;
  static constexpr int kDefaultPriority = 5;

  AssocAction_RefToAxis_BaseXform();
  ~AssocAction_RefToAxis_BaseXform() override;

  VLT_AXIS_LINK_ACTION_MEMBERS(AssocAction_RefToAxis_BaseXform);

  static std::shared_ptr<AssocAction_RefToAxis_BaseXform> makeOrUpdateLink(const std::string& name,
                                                                           const AcDbObjectId& from,
                                                                           const AcDbObjectId& to, double s,
                                                                           const AcDbObjectId& placement,
                                                                           const AcGeMatrix3d& xform);
};

class AssocAction_RefToAxis_Point : public AssocAction_AxisData {
 public:
  static constexpr Adesk::UInt32 kVersion = 4;
  static constexpr Adesk::UInt32 kMagic = 0x12340004;
  static constexpr int kDefaultPriority = 6;

  using ResolveCsPoint =
      boost::function<boost::optional<AcGePoint3d>(const VLT_TRASAL_Axis&, double, const std::string&)>;
  static const boost::optional<std::string> kNoCrossSectionPoint;
  // Resolves a named cross-section point of an axis at a station; empty
  // unless an editor application sets it (never called here).
  static ResolveCsPoint s_resolveCsPoint;

  AssocAction_RefToAxis_Point();
  ~AssocAction_RefToAxis_Point() override;

  VLT_AXIS_LINK_ACTION_MEMBERS(AssocAction_RefToAxis_Point);
  void getDisplayPropertyValues(std::deque<std::pair<std::string, std::string>>& values) const override;

  const std::string& targetEndpoint() const { return m_targetEndpoint; }
  void setTargetEndpoint(const std::string& name) { m_targetEndpoint = name; }
  const std::string& targetXform() const { return m_targetXform; }
  void setTargetXform(const std::string& name) { m_targetXform = name; }
  boost::optional<std::string> sourceCrossSectionPoint() const { return m_csPoint; }
  void setSourceCrossSectionPoint(const boost::optional<std::string>& point) { m_csPoint = point; }

  static std::shared_ptr<AssocAction_RefToAxis_Point> makeLink(const AcDbObjectId& from, const AcDbObjectId& to,
                                                               const std::string& targetEndpoint,
                                                               const std::string& targetXform,
                                                               const AcDbObjectId& placement,
                                                               const AcGeMatrix3d& xform,
                                                               const boost::optional<std::string>& csPoint);
  static std::shared_ptr<AssocAction_RefToAxis_Point> makeLink(const AcDbObjectId& from, const AcDbObjectId& to,
                                                               const std::string& targetEndpoint,
                                                               const std::string& targetXform, double s,
                                                               const boost::optional<std::string>& csPoint);
  static std::shared_ptr<AssocAction_RefToAxis_Point> makeOrUpdateLink(
      const std::string& name, const AcDbObjectId& from, const AcDbObjectId& to, const std::string& targetEndpoint,
      const std::string& targetXform, double s, const AcDbObjectId& placement,
      const boost::optional<AcGeMatrix3d>& xform, const boost::optional<std::string>& csPoint);

 private:
  boost::optional<std::string> m_csPoint;
  std::string m_targetEndpoint;
  std::string m_targetXform;
  AcDbObjectId m_reference;
};

class AssocAction_Curve_RefToAxis : public AssocAction {
 public:
  static constexpr Adesk::UInt32 kVersion = 2;
  static constexpr Adesk::UInt32 kMagic = 0x12340005;
  static constexpr int kDefaultPriority = 5;

  AssocAction_Curve_RefToAxis();
  ~AssocAction_Curve_RefToAxis() override;

  VLT_AXIS_LINK_ACTION_MEMBERS(AssocAction_Curve_RefToAxis);
  void getDisplayPropertyValues(std::deque<std::pair<std::string, std::string>>& values) const override;

  // Each resets the rest of its end: (s, null, identity), (0, id, identity).
  void setStartS(double s);
  void setStartPlacement(const AcDbObjectId& placement);
  void setEndS(double s);
  void setEndPlacement(const AcDbObjectId& placement);
  void setEndUnlimited(bool unlimited) { m_endUnlimited = unlimited; }
  bool endUnlimited() const { return m_endUnlimited; }
  void setTargetSubEntityId(int id) { m_targetSubEntityId = id; }
  // Empty for a negative stored value.
  std::optional<int> targetSubEntityId() const;
  AcGeInterval getInterval() const;
  const AssocAction_AxisData& startData() const { return m_start; }
  const AssocAction_AxisData& endData() const { return m_end; }

 private:
  bool m_endUnlimited = false;
  AssocAction_AxisData m_start;
  AssocAction_AxisData m_end;
  Adesk::Int32 m_targetSubEntityId = -1;
};

}  // namespace vlt
