#pragma once
// The template over a host entity class that the structural entities
// derive from (VLT_CEntity<AcDbEntity>, VLT_CEntity<AcDbCurve>, ...). It
// adds no data and no virtual operation of its own.
#include "db/dbentity.h"

template <class T>
class VLT_CEntity : public T {
 public:
  VLT_CEntity() = default;
  // Host objects are not copied as values: a copy takes the entity
  // properties (layer, colour, linetype, ...) of the other.
  VLT_CEntity(const VLT_CEntity& other) : T() { this->setPropertiesFrom(&other); }
  VLT_CEntity& operator=(const VLT_CEntity& other) {
    if (this != &other) this->setPropertiesFrom(&other);
    return *this;
  }
  ~VLT_CEntity() override = default;
};
