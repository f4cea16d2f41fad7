#pragma once
// The base of every entity: an object of a block (model space, paper space
// or a block definition) with a layer. The drawing properties (colour,
// linetype, line weight, visibility, ...) and the geometry protocol join
// this class with the host's standard entities.
#include "db/dbmain.h"

class AcDbEntity : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbEntity);
  AcDbEntity();
  ~AcDbEntity() override;

  // The block that holds the entity (its owner).
  AcDbObjectId blockId() const;

  // The layer. The name form looks the layer up in the entity's database
  // (the working database while the entity is in none); eKeyNotFound when
  // there is no such layer.
  AcDbObjectId layerId() const;
  Acad::ErrorStatus setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents = true,
                             bool allowHiddenLayer = false);
  Acad::ErrorStatus setLayer(const ACHAR* layerName, Adesk::Boolean doSubents = true,
                             bool allowHiddenLayer = false);
  // The layer's name in a new buffer the caller frees (delete[] or
  // acutDelBuffer); null when the layer is not known.
  ACHAR* layer() const;

  // Layer "0" of the database (the working database when null), unless a
  // layer is set already.
  virtual void setDatabaseDefaults();
  virtual void setDatabaseDefaults(AcDbDatabase* db);
  // Takes the properties of another entity.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents = true);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcDbObjectId mLayerId;
};
