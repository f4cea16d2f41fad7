/*
 * Keeps a table of named endpoints whose positions or matrices are read and written through
 * callbacks. An owner registers handlers under an id, and the get and set methods then look up
 * that id and call the matching handler. Points and matrices share one table, so an id must be
 * unique across both kinds. A failed lookup asserts, then falls back to the origin, the identity
 * or no action.
 */
#include "vltgeometry/endpointinterface.h"

#include "vlt_assert/smartassert.h"

ACRX_DEFINE_MEMBERS_EX(vlt::geom::VLT_EndpointInterface_Rx, L"VLT_EndpointInterface_Rx", L"AcRxObject", 0, 0, 0,
                       nullptr, nullptr, nullptr)

namespace vlt::geom {
namespace {

template <class M>
bool map_contains(const M& map, const typename M::key_type& key) {
  return map.find(key) != map.end();
}

}  // namespace

void EndpointInterface::addPointHandler(const std::string& id, const boost::function<AcGePoint3d()>& getter,
                                        const boost::function<void(const AcGePoint3d&)>& setter) {
  VLT_ASSERT(!map_contains(m_endpoints,id))(id).debug("id already in use");
  VLT_ASSERT(getter).debug("a getter is required - a setter is optional");
  EndpointHandlers handlers;
  handlers.getter_pos = getter;
  handlers.setter_pos = setter;
  // Assigning replaces the whole entry: if execution goes on after the assertion, a repeated id
  // keeps just the newest handlers, and matrix handlers under that id are gone.
  m_endpoints[id] = handlers;
}

void EndpointInterface::addXformHandler(const std::string& id, const boost::function<AcGeMatrix3d()>& getter,
                                        const boost::function<void(const AcGeMatrix3d&)>& setter) {
  VLT_ASSERT(!map_contains(m_endpoints,id))(id).debug("id already in use");
  VLT_ASSERT(getter).debug("a getter is required - a setter is optional");
  EndpointHandlers handlers;
  handlers.getter_xform = getter;
  handlers.setter_xform = setter;
  m_endpoints[id] = handlers;
}

AcGePoint3d EndpointInterface::getPoint(const std::string& id) const {
  auto it = m_endpoints.find(id);
  VLT_ASSERT(it != m_endpoints.end())(id).debug("id not found");
  if (it == m_endpoints.end()) return AcGePoint3d::kOrigin;
  VLT_ASSERT(it->second.getter_pos);
  // An id registered for a matrix is found but has no point getter. The test matters because
  // calling an empty boost::function throws.
  if (it->second.getter_pos.empty()) return AcGePoint3d::kOrigin;
  return it->second.getter_pos();
}

AcGeMatrix3d EndpointInterface::getXform(const std::string& id) const {
  auto it = m_endpoints.find(id);
  VLT_ASSERT(it != m_endpoints.end())(id).debug("id not found");
  if (it == m_endpoints.end()) return AcGeMatrix3d::kIdentity;
  VLT_ASSERT(it->second.getter_xform);
  if (it->second.getter_xform.empty()) return AcGeMatrix3d::kIdentity;
  return it->second.getter_xform();
}

// Can be const because the table stays unchanged; whatever the setter changes lies behind the
// callback.
void EndpointInterface::setPoint(const std::string& id, const AcGePoint3d& point) const {
  auto it = m_endpoints.find(id);
  VLT_ASSERT(it != m_endpoints.end())(id).debug("id not found");
  if (it == m_endpoints.end()) return;
  VLT_ASSERT(it->second.setter_pos).debug("attempting to set point but no setter is available");
  if (!it->second.setter_pos.empty()) it->second.setter_pos(point);
}

void EndpointInterface::setXform(const std::string& id, const AcGeMatrix3d& xform) const {
  auto it = m_endpoints.find(id);
  VLT_ASSERT(it != m_endpoints.end())(id).debug("id not found");
  if (it == m_endpoints.end()) return;
  VLT_ASSERT(it->second.setter_xform).debug("attempting to set point but no setter is available");
  // The setter is optional at registration, so an endpoint without one is left as it is.
  if (!it->second.setter_xform.empty()) it->second.setter_xform(xform);
}

// An id with a point getter is listed either way; includeSetters adds those that have just a
// setter. Ids registered through addXformHandler do not appear, as both of their point handlers
// are empty.
std::set<std::string> EndpointInterface::getPointIds(bool includeSetters) const {
  std::set<std::string> ids;
  for (const auto& [id, handlers] : m_endpoints) {
    if (!handlers.getter_pos.empty() || (includeSetters && !handlers.setter_pos.empty())) ids.insert(id);
  }
  return ids;
}

std::set<std::string> EndpointInterface::getXformIds(bool includeSetters) const {
  std::set<std::string> ids;
  for (const auto& [id, handlers] : m_endpoints) {
    if (!handlers.getter_xform.empty() || (includeSetters && !handlers.setter_xform.empty())) ids.insert(id);
  }
  return ids;
}

// Gives an empty pointer for whatever entity is passed, so callers must test the result before
// using it.
std::shared_ptr<EndpointInterface> VLT_EndpointInterface_Rx::getEndpointInterface(const AcDbEntity&) { return {}; }

}  // namespace vlt::geom
