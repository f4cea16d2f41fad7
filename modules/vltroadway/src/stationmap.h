#pragma once
// Maps of owned points keyed by station (vltv_station_real2sword).
#include "vltroadway/station.h"

#include <map>
#include <memory>

namespace vlt::roadway {

// Puts `point` under its station's key; `replaceLater` decides which of two
// points of one key stays (the other is deleted).
template <class P>
void insertByStation(std::map<int, P*>& map, std::unique_ptr<P> point, bool replaceLater) {
  const int key = vltv_station_real2sword(point->getStation());
  auto [at, inserted] = map.emplace(key, nullptr);
  if (inserted || replaceLater) {
    delete at->second;
    at->second = point.release();
  }
}

template <class P>
void deleteAll(std::map<int, P*>& map) {
  for (auto& [key, point] : map) delete point;
  map.clear();
}

}  // namespace vlt::roadway
