#pragma once
// Endpoints: points and transforms of an entity named by id, so that other
// objects read and move them without knowing the entity's class. An entity
// class offers its table through the protocol extension
// VLT_EndpointInterface_Rx, whose default has no endpoints.
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "rx/rxclass.h"

#include <boost/function.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>

class AcDbEntity;

namespace vlt::geom {

struct EndpointHandlers {
  boost::function<AcGePoint3d()> getter_pos;
  boost::function<void(const AcGePoint3d&)> setter_pos;
  boost::function<AcGeMatrix3d()> getter_xform;
  boost::function<void(const AcGeMatrix3d&)> setter_xform;
};

// Endpoint ids are compared byte by byte (case matters). A table holds
// copies of the callbacks, bound to the object that registered them: it is
// valid while that object lives.
class EndpointInterface {
 public:
  EndpointInterface() = default;
  ~EndpointInterface() = default;

  // Registers a point (transform) endpoint; a getter is required, a setter
  // optional. A second registration of an id replaces its entry whole.
  void addPointHandler(const std::string& id, const boost::function<AcGePoint3d()>& getter,
                       const boost::function<void(const AcGePoint3d&)>& setter);
  void addXformHandler(const std::string& id, const boost::function<AcGeMatrix3d()>& getter,
                       const boost::function<void(const AcGeMatrix3d&)>& setter);

  // An unknown id or an endpoint without getter is reported and answers the
  // origin (the identity).
  AcGePoint3d getPoint(const std::string& id) const;
  AcGeMatrix3d getXform(const std::string& id) const;
  // An unknown id or an endpoint without setter is reported and changes
  // nothing.
  void setPoint(const std::string& id, const AcGePoint3d& point) const;
  void setXform(const std::string& id, const AcGeMatrix3d& xform) const;

  // The ids of the endpoints with a getter (and, with includeSetters, those
  // with a setter).
  std::set<std::string> getPointIds(bool includeSetters) const;
  std::set<std::string> getXformIds(bool includeSetters) const;

 private:
  std::map<std::string, EndpointHandlers> m_endpoints;
};

class VLT_EndpointInterface_Rx : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_EndpointInterface_Rx);
  VLT_EndpointInterface_Rx() = default;
  VLT_EndpointInterface_Rx(const VLT_EndpointInterface_Rx&) {}
  VLT_EndpointInterface_Rx& operator=(const VLT_EndpointInterface_Rx&) { return *this; }
  ~VLT_EndpointInterface_Rx() override = default;

  // The entity's endpoints; the default has none (an empty pointer).
  virtual std::shared_ptr<EndpointInterface> getEndpointInterface(const AcDbEntity& entity);
};

}  // namespace vlt::geom
