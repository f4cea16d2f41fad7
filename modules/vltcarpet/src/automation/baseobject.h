/*
 * Two base templates carry the state an automation object shares with its host: the id of the
 * database object it stands for, and a counted reference to the application. The class passes
 * itself as T, so SetObjectId can call its CreateNewObject without a virtual function. Neither
 * template has a destructor that lets the application go, so the derived class must call
 * releaseApplication in its final release.
 */
#pragma once
// The shared machinery of the module's automation objects: binding to an
// object id through the host's base-object interface (a null id asks the
// class to create its object), and holding the host's application object.
#include "acax/acadinterfaces.h"

template <class T, const CLSID* pclsid>
class IVLT_AcadBaseObjectImpl : public IAcadBaseObject {
 public:
  HRESULT STDMETHODCALLTYPE SetObjectId(AcDbObjectId& id, AcDbObjectId ownerId, wchar_t* keyName) override {
    if (id.isNull()) {
      // The new id comes back through the reference. On failure m_objId keeps its former value.
      const HRESULT hr = static_cast<T*>(this)->CreateNewObject(id, ownerId, keyName);
      if (FAILED(hr)) return hr;
    }
    m_objId = id;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetObjectId(AcDbObjectId* id) override {
    if (id == nullptr) return E_POINTER;
    *id = m_objId;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(AcDbObjectId, LPUNKNOWN* clone) override {
    if (clone != nullptr) *clone = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID& clsid) override {
    clsid = *pclsid;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE NullObjectCreated() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnModified() override { return S_OK; }

 protected:
  AcDbObjectId m_objId;
};

template <class T>
class IRetrieveApplicationImpl : public IRetrieveApplication {
 public:
  HRESULT STDMETHODCALLTYPE SetApplicationObject(IDispatch* application) override {
    // AddRef comes before the release, so setting the application already held can't destroy it in
    // between.
    if (application != nullptr) application->AddRef();
    releaseApplication();
    m_application = application;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetApplicationObject(IDispatch** application) override {
    if (application == nullptr) return E_POINTER;
    *application = m_application;
    // The caller receives a reference of its own and must release it.
    if (m_application != nullptr) m_application->AddRef();
    return S_OK;
  }

 protected:
  void releaseApplication() {
    // The member is cleared before Release, so a call that comes back in during it finds null, not
    // a dying object.
    IDispatch* held = m_application;
    m_application = nullptr;
    if (held != nullptr) held->Release();
  }
  IDispatch* m_application = nullptr;
};
