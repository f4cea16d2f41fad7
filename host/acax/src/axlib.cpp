// The automation library stand-in: document locks, variant points, errors,
// the link manager, the making of an entity's automation object, and the
// entity operations that act on the stand-in's entities.
#include "acax/axlib.h"

#include "acad/resbuf.h"
#include "acad/utilities.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "db/dbresitem.h"
#include "db/dbextents.h"
#include "ge/matrix3d.h"
#include "rx/rxclass.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

Acad::ErrorStatus g_lockStatus = Acad::eOk;
int g_locksHeld = 0;

HRESULT fromStatus(Acad::ErrorStatus status) {
  if (status == Acad::eOk) return S_OK;
  return static_cast<HRESULT>(0x80040000u | (static_cast<unsigned>(status) & 0xFFFFu));
}

// Runs `f` on the entity opened in `mode`; the open's failure otherwise.
template <class F>
HRESULT withEntity(const AcDbObjectId& id, AcDb::OpenMode mode, F&& f) {
  AcDbEntity* entity = nullptr;
  const Acad::ErrorStatus es = acdbOpenAcDbEntity(entity, id, mode);
  if (es != Acad::eOk || entity == nullptr) return fromStatus(es != Acad::eOk ? es : Acad::eNullObjectId);
  const HRESULT hr = f(*entity);
  entity->close();
  return hr;
}

BSTR text(const wchar_t* value) { return SysAllocString(value != nullptr ? value : L""); }

HRESULT putText(BSTR* out, const std::wstring& value) {
  if (out == nullptr) return E_POINTER;
  *out = SysAllocString(value.c_str());
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// A one-dimensional safe array of `count` elements of `type` in `out`.
SAFEARRAY* vectorIn(VARIANT* out, VARTYPE type, ULONG count) {
  VariantInit(out);
  SAFEARRAY* array = SafeArrayCreateVector(type, 0, count);
  if (array == nullptr) return nullptr;
  out->vt = static_cast<VARTYPE>(VT_ARRAY | type);
  out->parray = array;
  return array;
}

const VARIANT& deref(const VARIANT& v) { return (v.vt & VT_BYREF) != 0 && v.pvarVal != nullptr ? *v.pvarVal : v; }

// The doubles of a variant array (of doubles or of variants holding them).
std::vector<double> doublesOf(const VARIANT& given) {
  const VARIANT& v = deref(given);
  SAFEARRAY* array = (v.vt & VT_BYREF) != 0 ? (v.pparray != nullptr ? *v.pparray : nullptr) : v.parray;
  if ((v.vt & VT_ARRAY) == 0 || array == nullptr) throw std::invalid_argument("not an array");
  LONG lo = 0;
  LONG hi = -1;
  SafeArrayGetLBound(array, 1, &lo);
  SafeArrayGetUBound(array, 1, &hi);
  std::vector<double> values;
  const VARTYPE type = static_cast<VARTYPE>(v.vt & ~(VT_ARRAY | VT_BYREF));
  for (LONG i = lo; i <= hi; ++i) {
    if (type == VT_R8) {
      double d = 0.0;
      SafeArrayGetElement(array, &i, &d);
      values.push_back(d);
    } else if (type == VT_VARIANT) {
      VARIANT element;
      VariantInit(&element);
      SafeArrayGetElement(array, &i, &element);
      if (element.vt != VT_R8) {
        VariantClear(&element);
        throw std::invalid_argument("not a double");
      }
      values.push_back(element.dblVal);
      VariantClear(&element);
    } else {
      throw std::invalid_argument("not doubles");
    }
  }
  return values;
}

class LinkManager final : public AcAxOleLinkManager {
 public:
  IUnknown* GetIUnknown(AcDbObject* object) override {
    const auto it = m_objects.find(keyOf(object));
    return it != m_objects.end() ? it->second : nullptr;
  }
  bool SetIUnknown(AcDbObject* object, IUnknown* unknown) override {
    if (object == nullptr) return false;
    if (unknown == nullptr) {
      m_objects.erase(keyOf(object));
    } else {
      m_objects[keyOf(object)] = unknown;
    }
    return true;
  }
  IDispatch* GetDocIDispatch(AcDbDatabase* database) override {
    const auto it = m_documents.find(database);
    return it != m_documents.end() ? it->second : nullptr;
  }
  bool SetDocIDispatch(AcDbDatabase* database, IDispatch* document) override {
    if (database == nullptr) return false;
    if (document == nullptr) {
      m_documents.erase(database);
    } else {
      m_documents[database] = document;
    }
    return true;
  }

 private:
  // Objects of a drawing by their id, others by their address.
  static const void* keyOf(AcDbObject* object) {
    if (object == nullptr) return nullptr;
    const AcDbObjectId id = object->objectId();
    return id.isNull() ? static_cast<const void*>(object) : reinterpret_cast<const void*>(id.asOldId());
  }
  std::map<const void*, IUnknown*> m_objects;
  std::map<AcDbDatabase*, IDispatch*> m_documents;
};

}  // namespace

AcAxDocLock::AcAxDocLock(const AcDbObjectId& objectId, DocLockType type)
    : AcAxDocLock(objectId.isNull() ? nullptr : objectId.database(), type) {}

AcAxDocLock::AcAxDocLock(AcDbDatabase* database, DocLockType) {
  m_status = database == nullptr ? Acad::eNoDatabase : g_lockStatus;
  m_locked = m_status == Acad::eOk;
  if (m_locked) ++g_locksHeld;
}

AcAxDocLock::~AcAxDocLock() {
  if (m_locked) --g_locksHeld;
}

AcAxPoint3d::AcAxPoint3d(const VARIANT& value) {
  const std::vector<double> values = doublesOf(value);
  if (values.size() != 3) throw std::invalid_argument("not three doubles");
  set(values[0], values[1], values[2]);
}

VARIANT* AcAxPoint3d::setVariant(VARIANT* value) const {
  if (value == nullptr) return nullptr;
  SAFEARRAY* array = vectorIn(value, VT_R8, 3);
  if (array == nullptr) return value;
  const double xyz[3] = {x, y, z};
  for (LONG i = 0; i < 3; ++i) SafeArrayPutElement(array, &i, const_cast<double*>(&xyz[i]));
  return value;
}

HRESULT RaiseArxException(const CLSID&, const IID& iid, Acad::ErrorStatus status) {
  const HRESULT hr = fromStatus(status);
  ICreateErrorInfo* create = nullptr;
  if (SUCCEEDED(CreateErrorInfo(&create))) {
    create->SetGUID(iid);
    std::wstring description = L"error status " + std::to_wstring(static_cast<int>(status));
    create->SetDescription(description.data());
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
      SetErrorInfo(0, info);
      info->Release();
    }
    create->Release();
  }
  return hr;
}

AcAxOleLinkManager* AcAxGetOleLinkManager() {
  static LinkManager manager;
  return &manager;
}

void vlt::acax::setDocumentLockStatus(Acad::ErrorStatus status) { g_lockStatus = status; }
int vlt::acax::documentLocksHeld() { return g_locksHeld; }

HRESULT vlt::acax::automationObjectOf(const AcDbObjectId& id, IUnknown** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  AcDbObject* opened = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(opened, id, AcDb::kForRead);
  if (es != Acad::eOk) return fromStatus(es);
  if (IUnknown* linked = AcAxGetOleLinkManager()->GetIUnknown(opened)) {
    linked->AddRef();
    *object = linked;
    opened->close();
    return S_OK;
  }
  CLSID clsid{};
  es = opened->getClassID(&clsid);
  opened->close();
  if (es != Acad::eOk) return fromStatus(es);
  IUnknown* made = nullptr;
  HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&made));
  if (FAILED(hr)) return hr;
  IAcadBaseObject* base = nullptr;
  hr = made->QueryInterface(IID_IAcadBaseObject, reinterpret_cast<void**>(&base));
  if (SUCCEEDED(hr)) {
    AcDbObjectId bound = id;
    hr = base->SetObjectId(bound);
    base->Release();
  }
  if (FAILED(hr)) {
    made->Release();
    return hr;
  }
  if (acdbOpenObject(opened, id, AcDb::kForRead) == Acad::eOk) {
    AcAxGetOleLinkManager()->SetIUnknown(opened, made);
    opened->close();
  }
  *object = made;
  return S_OK;
}

HRESULT AcAxGetHandle(AcDbObjectId& id, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  if (id.isNull()) return fromStatus(Acad::eNullObjectId);
  wchar_t buffer[17] = {};
  id.handle().getIntoAsciiBuffer(buffer);
  return putText(value, buffer);
}

HRESULT AcAxGetObjectName(AcDbObjectId& id, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  return withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) { return putText(value, e.isA()->name()); });
}

HRESULT AcAxGetXData(AcDbObjectId& id, BSTR appName, VARIANT* types, VARIANT* values) {
  if (types == nullptr || values == nullptr) return E_POINTER;
  return withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) {
    resbuf* chain = e.xData(appName != nullptr && *appName != L'\0' ? appName : nullptr);
    ULONG count = 0;
    for (resbuf* r = chain; r != nullptr; r = r->rbnext) ++count;
    SAFEARRAY* codes = vectorIn(types, VT_I2, count);
    SAFEARRAY* data = vectorIn(values, VT_VARIANT, count);
    LONG i = 0;
    for (resbuf* r = chain; r != nullptr && codes != nullptr && data != nullptr; r = r->rbnext, ++i) {
      short code = static_cast<short>(r->restype);
      SafeArrayPutElement(codes, &i, &code);
      VARIANT item;
      VariantInit(&item);
      using vlt::db::ItemKind;
      const ItemKind kind = vlt::db::itemKindOf(r->restype);
      if (kind == ItemKind::kText && r->resval.rstring != nullptr) {
        item.vt = VT_BSTR;
        item.bstrVal = text(r->resval.rstring);
      } else if (kind == ItemKind::kReal) {
        item.vt = VT_R8;
        item.dblVal = r->resval.rreal;
      } else if (kind == ItemKind::kInt16) {
        item.vt = VT_I2;
        item.iVal = r->resval.rint;
      } else if (kind == ItemKind::kInt32) {
        item.vt = VT_I4;
        item.lVal = r->resval.rlong;
      } else if (kind == ItemKind::kPoint) {
        AcAxPoint3d(r->resval.rpoint[0], r->resval.rpoint[1], r->resval.rpoint[2]).setVariant(&item);
      }
      SafeArrayPutElement(data, &i, &item);
      VariantClear(&item);
    }
    acutRelRb(chain);
    return S_OK;
  });
}

HRESULT AcAxSetXData(AcDbObjectId& id, VARIANT types, VARIANT values) {
  const VARIANT& t = deref(types);
  const VARIANT& v = deref(values);
  if ((t.vt & VT_ARRAY) == 0 || (v.vt & VT_ARRAY) == 0 || t.parray == nullptr || v.parray == nullptr)
    return E_INVALIDARG;
  LONG lo = 0;
  LONG hi = -1;
  SafeArrayGetLBound(t.parray, 1, &lo);
  SafeArrayGetUBound(t.parray, 1, &hi);
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  HRESULT hr = S_OK;
  for (LONG i = lo; i <= hi && SUCCEEDED(hr); ++i) {
    short code = 0;
    SafeArrayGetElement(t.parray, &i, &code);
    VARIANT item;
    VariantInit(&item);
    if (FAILED(SafeArrayGetElement(v.parray, &i, &item))) {
      hr = E_INVALIDARG;
      break;
    }
    resbuf* r = acutNewRb(code);
    using vlt::db::ItemKind;
    const ItemKind kind = vlt::db::itemKindOf(code);
    if (r == nullptr) {
      hr = E_OUTOFMEMORY;
    } else if (kind == ItemKind::kText && item.vt == VT_BSTR) {
      r->resval.rstring = acutNewString(item.bstrVal != nullptr ? item.bstrVal : L"");
    } else if (kind == ItemKind::kReal && item.vt == VT_R8) {
      r->resval.rreal = item.dblVal;
    } else if (kind == ItemKind::kInt16 && (item.vt == VT_I2 || item.vt == VT_I4)) {
      r->resval.rint = static_cast<short>(item.vt == VT_I2 ? item.iVal : item.lVal);
    } else if (kind == ItemKind::kInt32 && (item.vt == VT_I2 || item.vt == VT_I4)) {
      r->resval.rlong = item.vt == VT_I2 ? item.iVal : item.lVal;
    } else if (kind == ItemKind::kPoint) {
      try {
        const AcAxPoint3d p(item);
        r->resval.rpoint[0] = p.x;
        r->resval.rpoint[1] = p.y;
        r->resval.rpoint[2] = p.z;
      } catch (const std::invalid_argument&) {
        hr = E_INVALIDARG;
      }
    } else {
      hr = E_INVALIDARG;
    }
    VariantClear(&item);
    if (r == nullptr) break;
    (tail != nullptr ? tail->rbnext : head) = r;
    tail = r;
  }
  if (SUCCEEDED(hr)) {
    hr = withEntity(id, AcDb::kForWrite, [&](AcDbEntity& e) { return fromStatus(e.setXData(head)); });
  }
  acutRelRb(head);
  return hr;
}

HRESULT AcAxErase(AcDbObjectId& id) {
  return withEntity(id, AcDb::kForWrite, [](AcDbEntity& e) { return fromStatus(e.erase()); });
}

HRESULT AcAxGetOwnerId(AcDbObjectId& id, LONG_PTR* value) {
  if (value == nullptr) return E_POINTER;
  return withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) {
    *value = static_cast<LONG_PTR>(e.ownerId().asOldId());
    return S_OK;
  });
}

HRESULT AcAxGetLayer(AcDbObjectId& id, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  return withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) {
    ACHAR* name = e.layer();
    const HRESULT hr = putText(value, name != nullptr ? name : L"");
    acutDelString(name);
    return hr;
  });
}

HRESULT AcAxPutLayer(AcDbObjectId& id, BSTR value) {
  return withEntity(id, AcDb::kForWrite, [&](AcDbEntity& e) { return fromStatus(e.setLayer(value)); });
}

HRESULT AcAxGetLinetype(AcDbObjectId& id, BSTR* value) {
  if (value == nullptr) return E_POINTER;
  return withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) {
    ACHAR* name = e.linetype();
    const HRESULT hr = putText(value, name != nullptr ? name : L"");
    acutDelString(name);
    return hr;
  });
}

HRESULT AcAxPutLinetype(AcDbObjectId& id, BSTR value) {
  return withEntity(id, AcDb::kForWrite, [&](AcDbEntity& e) { return fromStatus(e.setLinetype(value)); });
}

HRESULT AcAxGetVisible(AcDbObjectId& id, VARIANT_BOOL* value) {
  if (value == nullptr) return E_POINTER;
  return withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) {
    *value = e.visibility() == AcDb::kVisible ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT AcAxPutVisible(AcDbObjectId& id, VARIANT_BOOL value) {
  return withEntity(id, AcDb::kForWrite, [&](AcDbEntity& e) {
    return fromStatus(e.setVisibility(value != VARIANT_FALSE ? AcDb::kVisible : AcDb::kInvisible));
  });
}

HRESULT AcAxGetColor(AcDbObjectId& id, int* value) {
  if (value == nullptr) return E_POINTER;
  return withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) {
    *value = e.colorIndex();
    return S_OK;
  });
}

HRESULT AcAxPutColor(AcDbObjectId& id, int value) {
  if (value < 0 || value > 257) return E_INVALIDARG;
  return withEntity(id, AcDb::kForWrite,
                    [&](AcDbEntity& e) { return fromStatus(e.setColorIndex(static_cast<Adesk::UInt16>(value))); });
}

HRESULT AcAxTransformBy(AcDbObjectId& id, VARIANT matrix) {
  const VARIANT& m = deref(matrix);
  if (m.vt != (VT_ARRAY | VT_R8) || m.parray == nullptr || SafeArrayGetDim(m.parray) != 2) return E_INVALIDARG;
  AcGeMatrix3d xform;
  for (LONG r = 0; r < 4; ++r) {
    for (LONG c = 0; c < 4; ++c) {
      LONG at[2] = {r, c};
      double value = 0.0;
      if (FAILED(SafeArrayGetElement(m.parray, at, &value))) return E_INVALIDARG;
      xform.entry[r][c] = value;
    }
  }
  return withEntity(id, AcDb::kForWrite, [&](AcDbEntity& e) { return fromStatus(e.transformBy(xform)); });
}

HRESULT AcAxGetBoundingBox(AcDbObjectId& id, VARIANT* minimum, VARIANT* maximum) {
  if (minimum == nullptr || maximum == nullptr) return E_POINTER;
  return withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) {
    AcDbExtents extents;
    const Acad::ErrorStatus es = e.getGeomExtents(extents);
    if (es != Acad::eOk) return fromStatus(es);
    AcAxPoint3d(extents.minPoint()).setVariant(minimum);
    AcAxPoint3d(extents.maxPoint()).setVariant(maximum);
    return S_OK;
  });
}

HRESULT AcAxIntersectWith(AcDbObjectId& id, IDispatch* other, int extend, VARIANT* points) {
  if (other == nullptr || points == nullptr) return E_POINTER;
  IAcadBaseObject* base = nullptr;
  if (FAILED(other->QueryInterface(IID_IAcadBaseObject, reinterpret_cast<void**>(&base)))) return E_INVALIDARG;
  AcDbObjectId otherId;
  base->GetObjectId(&otherId);
  base->Release();
  AcDbEntity* second = nullptr;
  const Acad::ErrorStatus opened = acdbOpenAcDbEntity(second, otherId, AcDb::kForRead);
  if (opened != Acad::eOk) return fromStatus(opened);
  const HRESULT hr = withEntity(id, AcDb::kForRead, [&](AcDbEntity& e) {
    AcGePoint3dArray found;
    const Acad::ErrorStatus es = e.intersectWith(second, static_cast<AcDb::Intersect>(extend), found);
    if (es != Acad::eOk) return fromStatus(es);
    SAFEARRAY* array = vectorIn(points, VT_R8, static_cast<ULONG>(3 * found.length()));
    for (int i = 0; array != nullptr && i < found.length(); ++i) {
      for (int k = 0; k < 3; ++k) {
        LONG at = 3 * i + k;
        double value = found[i][k];
        SafeArrayPutElement(array, &at, &value);
      }
    }
    return S_OK;
  });
  second->close();
  return hr;
}

// What the stand-in's entities cannot answer.
HRESULT AcAxGetDatabase(AcDbDatabase*, IDispatch*, LPDISPATCH* value) {
  if (value != nullptr) *value = nullptr;
  return E_NOTIMPL;
}
HRESULT AcAxHasExtensionDictionary(AcDbObjectId&, VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT AcAxGetExtensionDictionary(AcDbObjectId&, IDispatch*, IDispatch**) { return E_NOTIMPL; }
HRESULT AcAxGetTrueColor(AcDbObjectId&, IDispatch**) { return E_NOTIMPL; }
HRESULT AcAxPutTrueColor(AcDbObjectId&, IDispatch*) { return E_NOTIMPL; }
HRESULT AcAxGetLinetypeScale(AcDbObjectId&, ACAD_NOUNITS*) { return E_NOTIMPL; }
HRESULT AcAxPutLinetypeScale(AcDbObjectId&, ACAD_NOUNITS) { return E_NOTIMPL; }
HRESULT AcAxArrayPolar(AcDbObjectId&, IDispatch*, int, ACAD_ANGLE, VARIANT, VARIANT*) { return E_NOTIMPL; }
HRESULT AcAxArrayRectangular(AcDbObjectId&, IDispatch*, int, int, int, double, double, double, VARIANT*) {
  return E_NOTIMPL;
}
HRESULT AcAxHighlight(AcDbObjectId&, VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT AcAxCopy(AcDbObjectId&, IDispatch*, IDispatch**, AcDbObjectId) { return E_NOTIMPL; }
HRESULT AcAxMove(AcDbObjectId&, VARIANT, VARIANT) { return E_NOTIMPL; }
HRESULT AcAxRotate(AcDbObjectId&, VARIANT, ACAD_ANGLE) { return E_NOTIMPL; }
HRESULT AcAxRotate3D(AcDbObjectId&, VARIANT, VARIANT, ACAD_ANGLE) { return E_NOTIMPL; }
HRESULT AcAxMirror(AcDbObjectId&, IDispatch*, VARIANT, VARIANT, IDispatch**) { return E_NOTIMPL; }
HRESULT AcAxMirror3D(AcDbObjectId&, IDispatch*, VARIANT, VARIANT, VARIANT, IDispatch**) { return E_NOTIMPL; }
HRESULT AcAxScaleEntity(AcDbObjectId&, VARIANT, ACAD_NOUNITS) { return E_NOTIMPL; }
HRESULT AcAxUpdate(AcDbObjectId&) { return E_NOTIMPL; }
HRESULT AcAxGetPlotStyleName(AcDbObjectId&, BSTR*) { return E_NOTIMPL; }
HRESULT AcAxPutPlotStyleName(AcDbObjectId&, BSTR) { return E_NOTIMPL; }
HRESULT AcAxGetLineWeight(AcDbObjectId&, int*) { return E_NOTIMPL; }
HRESULT AcAxPutLineWeight(AcDbObjectId&, int) { return E_NOTIMPL; }
HRESULT AcAxGetTransparency(AcDbObjectId&, BSTR*) { return E_NOTIMPL; }
HRESULT AcAxPutTransparency(AcDbObjectId&, BSTR) { return E_NOTIMPL; }
HRESULT AcAxGetHyperlinks(AcDbObjectId&, IDispatch*, IDispatch**) { return E_NOTIMPL; }
HRESULT AcAxGetMaterial(AcDbObjectId&, BSTR*) { return E_NOTIMPL; }
HRESULT AcAxPutMaterial(AcDbObjectId&, BSTR) { return E_NOTIMPL; }
