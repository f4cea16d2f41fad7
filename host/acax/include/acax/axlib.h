#pragma once
// What the host's automation library offers an object's automation object:
// the document lock around an operation, points in variants, errors with an
// error status, the link manager between objects and their automation
// objects, the making of an entity's automation object, and the entity
// operations automation objects forward to. Those the stand-in's entities
// can answer act on the entity (handle, names, extended data, erase, owner,
// layer, linetype, colour, visibility, transformation, bounding box,
// intersection); the others answer E_NOTIMPL.
#include "acax/acadinterfaces.h"
#include "core/acad_status.h"
#include "ge/point3d.h"

class AcDbDatabase;
class AcDbObject;

// Locks the document of an object's drawing for the object's lifetime:
// eOk for an object of a live drawing, else eNoDatabase (or what a test
// set).
class AcAxDocLock {
 public:
  enum DocLockType { kNormal = 0, kCurDocSwitch = 1 };
  explicit AcAxDocLock(const AcDbObjectId& objectId, DocLockType type = kNormal);
  explicit AcAxDocLock(AcDbDatabase* database, DocLockType type = kNormal);
  ~AcAxDocLock();
  AcAxDocLock(const AcAxDocLock&) = delete;
  AcAxDocLock& operator=(const AcAxDocLock&) = delete;
  Acad::ErrorStatus lockStatus() const { return m_status; }

 private:
  Acad::ErrorStatus m_status;
  bool m_locked = false;
};

// A point in a variant: three doubles (VT_ARRAY | VT_R8, one dimension).
class AcAxPoint3d : public AcGePoint3d {
 public:
  AcAxPoint3d() = default;
  AcAxPoint3d(double x, double y, double z) : AcGePoint3d(x, y, z) {}
  explicit AcAxPoint3d(const AcGePoint3d& p) : AcGePoint3d(p) {}
  // From a variant holding the three doubles (also by reference or as
  // variants); throws std::invalid_argument otherwise.
  explicit AcAxPoint3d(const VARIANT& value);
  // Fills `value` with the point.
  VARIANT* setVariant(VARIANT* value) const;
};

// Sets the error information for the error status and answers the
// HRESULT of it (FACILITY_ITF, the status as code).
HRESULT RaiseArxException(const CLSID& clsid, const IID& iid, Acad::ErrorStatus status);

// The link between drawing objects (and drawings) and their automation
// objects; links hold no reference.
class AcAxOleLinkManager {
 public:
  virtual ~AcAxOleLinkManager() = default;
  virtual IUnknown* GetIUnknown(AcDbObject* object) = 0;
  // A null pointer drops the link.
  virtual bool SetIUnknown(AcDbObject* object, IUnknown* unknown) = 0;
  virtual IDispatch* GetDocIDispatch(AcDbDatabase* database) = 0;
  virtual bool SetDocIDispatch(AcDbDatabase* database, IDispatch* document) = 0;
};
AcAxOleLinkManager* AcAxGetOleLinkManager();

namespace vlt::acax {

// The automation object of an entity (its class id from the entity,
// created, bound through IAcadBaseObject, linked); the linked one again
// while it lives.
HRESULT automationObjectOf(const AcDbObjectId& id, IUnknown** object);
// Makes the next document locks fail with `status` (eOk: they succeed).
void setDocumentLockStatus(Acad::ErrorStatus status);
// How many document locks are held now.
int documentLocksHeld();

}  // namespace vlt::acax

HRESULT AcAxGetHandle(AcDbObjectId& id, BSTR* value);
HRESULT AcAxGetObjectName(AcDbObjectId& id, BSTR* value);
HRESULT AcAxGetXData(AcDbObjectId& id, BSTR appName, VARIANT* types, VARIANT* values);
HRESULT AcAxSetXData(AcDbObjectId& id, VARIANT types, VARIANT values);
HRESULT AcAxErase(AcDbObjectId& id);
HRESULT AcAxGetDatabase(AcDbDatabase* database, IDispatch* application, LPDISPATCH* value);
HRESULT AcAxHasExtensionDictionary(AcDbObjectId& id, VARIANT_BOOL* value);
HRESULT AcAxGetExtensionDictionary(AcDbObjectId& id, IDispatch* self, IDispatch** value);
HRESULT AcAxGetOwnerId(AcDbObjectId& id, LONG_PTR* value);
HRESULT AcAxGetTrueColor(AcDbObjectId& id, IDispatch** value);
HRESULT AcAxPutTrueColor(AcDbObjectId& id, IDispatch* value);
HRESULT AcAxGetLayer(AcDbObjectId& id, BSTR* value);
HRESULT AcAxPutLayer(AcDbObjectId& id, BSTR value);
HRESULT AcAxGetLinetype(AcDbObjectId& id, BSTR* value);
HRESULT AcAxPutLinetype(AcDbObjectId& id, BSTR value);
HRESULT AcAxGetLinetypeScale(AcDbObjectId& id, ACAD_NOUNITS* value);
HRESULT AcAxPutLinetypeScale(AcDbObjectId& id, ACAD_NOUNITS value);
HRESULT AcAxGetVisible(AcDbObjectId& id, VARIANT_BOOL* value);
HRESULT AcAxPutVisible(AcDbObjectId& id, VARIANT_BOOL value);
HRESULT AcAxArrayPolar(AcDbObjectId& id, IDispatch* self, int count, ACAD_ANGLE angle, VARIANT centre,
                       VARIANT* objects);
HRESULT AcAxArrayRectangular(AcDbObjectId& id, IDispatch* self, int rows, int columns, int levels,
                             double rowDistance, double columnDistance, double levelDistance, VARIANT* objects);
HRESULT AcAxHighlight(AcDbObjectId& id, VARIANT_BOOL on);
HRESULT AcAxCopy(AcDbObjectId& id, IDispatch* self, IDispatch** copy, AcDbObjectId ownerId);
HRESULT AcAxMove(AcDbObjectId& id, VARIANT from, VARIANT to);
HRESULT AcAxRotate(AcDbObjectId& id, VARIANT base, ACAD_ANGLE angle);
HRESULT AcAxRotate3D(AcDbObjectId& id, VARIANT first, VARIANT second, ACAD_ANGLE angle);
HRESULT AcAxMirror(AcDbObjectId& id, IDispatch* self, VARIANT first, VARIANT second, IDispatch** mirrored);
HRESULT AcAxMirror3D(AcDbObjectId& id, IDispatch* self, VARIANT first, VARIANT second, VARIANT third,
                     IDispatch** mirrored);
HRESULT AcAxScaleEntity(AcDbObjectId& id, VARIANT base, ACAD_NOUNITS factor);
HRESULT AcAxTransformBy(AcDbObjectId& id, VARIANT matrix);
HRESULT AcAxUpdate(AcDbObjectId& id);
HRESULT AcAxGetBoundingBox(AcDbObjectId& id, VARIANT* minimum, VARIANT* maximum);
HRESULT AcAxIntersectWith(AcDbObjectId& id, IDispatch* other, int extend, VARIANT* points);
HRESULT AcAxGetPlotStyleName(AcDbObjectId& id, BSTR* value);
HRESULT AcAxPutPlotStyleName(AcDbObjectId& id, BSTR value);
HRESULT AcAxGetLineWeight(AcDbObjectId& id, int* value);
HRESULT AcAxPutLineWeight(AcDbObjectId& id, int value);
HRESULT AcAxGetTransparency(AcDbObjectId& id, BSTR* value);
HRESULT AcAxPutTransparency(AcDbObjectId& id, BSTR value);
HRESULT AcAxGetHyperlinks(AcDbObjectId& id, IDispatch* self, IDispatch** value);
HRESULT AcAxGetMaterial(AcDbObjectId& id, BSTR* value);
HRESULT AcAxPutMaterial(AcDbObjectId& id, BSTR value);
HRESULT AcAxGetColor(AcDbObjectId& id, int* value);
HRESULT AcAxPutColor(AcDbObjectId& id, int value);
