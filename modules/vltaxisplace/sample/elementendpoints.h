#pragma once
// The editor application's endpoints of an element, as the sample and the
// tests attach them to the structural point: every plug-in offers its own
// (the axis label its "label.target_point").
#include "vltdocument/elementbase.h"
#include "vltgeometry/endpointinterface.h"

#include "db/dbentity.h"

#include <memory>

namespace vlt::axis::sample {

class ElementEndpoints : public vlt::geom::VLT_EndpointInterface_Rx {
 public:
  std::shared_ptr<vlt::geom::EndpointInterface> getEndpointInterface(const AcDbEntity& entity) override {
    const auto* element = dynamic_cast<const vlt::elem::ElementBase*>(&entity);
    if (element == nullptr) return {};
    auto endpoints = std::make_shared<vlt::geom::EndpointInterface>();
    for (const auto& plugin : element->getConstPluginIterator()) plugin->onQueryEndpointInterface(*endpoints);
    return endpoints;
  }
};

}  // namespace vlt::axis::sample
