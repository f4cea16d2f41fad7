#include "com/safearray.h"

#include "com/bstr.h"
#include "com/hresult.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

// An array is one allocation: an 8-byte header whose first two bytes hold
// the element VARTYPE, the descriptor with its cDims bounds, and a separate
// data block.
namespace {

constexpr std::size_t kHeader = 8;

VARTYPE& storedType(SAFEARRAY* psa) {
  return *reinterpret_cast<VARTYPE*>(reinterpret_cast<char*>(psa) - kHeader);
}

ULONG elementSize(VARTYPE vt) {
  switch (vt) {
    case VT_I1: case VT_UI1: return 1;
    case VT_I2: case VT_UI2: case VT_BOOL: return 2;
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4: case VT_ERROR: return 4;
    case VT_I8: case VT_UI8: case VT_R8: case VT_DATE: case VT_CY: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_UNKNOWN: case VT_DISPATCH: return sizeof(void*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
  }
}

USHORT featuresOf(VARTYPE vt) {
  USHORT f = FADF_HAVEVARTYPE;
  if (vt == VT_BSTR) f |= FADF_BSTR;
  if (vt == VT_VARIANT) f |= FADF_VARIANT;
  if (vt == VT_UNKNOWN) f |= FADF_UNKNOWN;
  if (vt == VT_DISPATCH) f |= FADF_DISPATCH;
  return f;
}

// Number of elements, or false when it does not fit in memory.
bool elementCount(const SAFEARRAY* psa, std::size_t& count) {
  count = 1;
  for (USHORT i = 0; i < psa->cDims; ++i) {
    const std::size_t n = psa->rgsabound[i].cElements;
    if (n != 0 && count > std::numeric_limits<std::size_t>::max() / n) return false;
    count *= n;
  }
  return count <= std::numeric_limits<std::size_t>::max() / (psa->cbElements ? psa->cbElements : 1);
}

SAFEARRAY* allocateDescriptor(VARTYPE vt, UINT cDims) {
  const std::size_t bytes =
      kHeader + sizeof(SAFEARRAY) + (cDims > 1 ? cDims - 1 : 0) * sizeof(SAFEARRAYBOUND);
  char* block = static_cast<char*>(std::calloc(1, bytes));
  if (block == nullptr) return nullptr;
  SAFEARRAY* psa = reinterpret_cast<SAFEARRAY*>(block + kHeader);
  storedType(psa) = vt;
  psa->cDims = static_cast<USHORT>(cDims);
  psa->fFeatures = featuresOf(vt);
  psa->cbElements = elementSize(vt);
  return psa;
}

void freeDescriptor(SAFEARRAY* psa) { std::free(reinterpret_cast<char*>(psa) - kHeader); }

void clearElements(SAFEARRAY* psa, std::size_t count) {
  if (psa->pvData == nullptr) return;
  const VARTYPE vt = storedType(psa);
  for (std::size_t i = 0; i < count; ++i) {
    void* p = static_cast<char*>(psa->pvData) + i * psa->cbElements;
    if (vt == VT_BSTR) {
      SysFreeString(*static_cast<BSTR*>(p));
      *static_cast<BSTR*>(p) = nullptr;
    } else if (vt == VT_VARIANT) {
      VariantClear(static_cast<VARIANT*>(p));
    } else if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
      IUnknown*& unk = *static_cast<IUnknown**>(p);
      if (unk) unk->Release();
      unk = nullptr;
    }
  }
}

// The address of the element at rgIndices, or null when out of bounds.
void* elementAt(SAFEARRAY* psa, const LONG* rgIndices) {
  std::size_t offset = 0;
  std::size_t stride = 1;
  for (USHORT i = 0; i < psa->cDims; ++i) {
    const SAFEARRAYBOUND& b = psa->rgsabound[i];
    const long long rel = static_cast<long long>(rgIndices[i]) - b.lLbound;
    if (rel < 0 || rel >= static_cast<long long>(b.cElements)) return nullptr;
    offset += static_cast<std::size_t>(rel) * stride;
    stride *= b.cElements;
  }
  return static_cast<char*>(psa->pvData) + offset * psa->cbElements;
}

}  // namespace

SAFEARRAY* SafeArrayCreate(VARTYPE vt, UINT cDims, SAFEARRAYBOUND* rgsabound) {
  if (cDims == 0 || cDims > 0xFFFF || rgsabound == nullptr || elementSize(vt) == 0) return nullptr;
  SAFEARRAY* psa = allocateDescriptor(vt, cDims);
  if (psa == nullptr) return nullptr;
  for (UINT i = 0; i < cDims; ++i) psa->rgsabound[i] = rgsabound[cDims - 1 - i];
  std::size_t count = 0;
  if (!elementCount(psa, count)) {
    freeDescriptor(psa);
    return nullptr;
  }
  if (count > 0) {
    psa->pvData = std::calloc(count, psa->cbElements);
    if (psa->pvData == nullptr) {
      freeDescriptor(psa);
      return nullptr;
    }
  }
  return psa;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
  SAFEARRAYBOUND bound{cElements, lLbound};
  return SafeArrayCreate(vt, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
  if (psa == nullptr) return S_OK;
  if (psa->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  std::size_t count = 0;
  elementCount(psa, count);
  clearElements(psa, count);
  std::free(psa->pvData);
  freeDescriptor(psa);
  return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut) {
  if (ppsaOut == nullptr) return E_INVALIDARG;
  *ppsaOut = nullptr;
  if (psa == nullptr) return S_OK;
  const VARTYPE vt = storedType(psa);
  SAFEARRAY* copy = allocateDescriptor(vt, psa->cDims);
  if (copy == nullptr) return E_OUTOFMEMORY;
  for (USHORT i = 0; i < psa->cDims; ++i) copy->rgsabound[i] = psa->rgsabound[i];
  std::size_t count = 0;
  elementCount(psa, count);
  if (count > 0 && psa->pvData != nullptr) {
    copy->pvData = std::calloc(count, copy->cbElements);
    if (copy->pvData == nullptr) {
      freeDescriptor(copy);
      return E_OUTOFMEMORY;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const char* from = static_cast<const char*>(psa->pvData) + i * psa->cbElements;
      char* to = static_cast<char*>(copy->pvData) + i * copy->cbElements;
      if (vt == VT_BSTR) {
        BSTR s = *reinterpret_cast<const BSTR*>(from);
        if (s != nullptr) {
          *reinterpret_cast<BSTR*>(to) = SysAllocStringLen(s, SysStringLen(s));
          if (*reinterpret_cast<BSTR*>(to) == nullptr) {
            SafeArrayDestroy(copy);
            return E_OUTOFMEMORY;
          }
        }
      } else if (vt == VT_VARIANT) {
        VariantInit(reinterpret_cast<VARIANT*>(to));
        HRESULT hr = VariantCopy(reinterpret_cast<VARIANT*>(to),
                                 reinterpret_cast<const VARIANT*>(from));
        if (FAILED(hr)) {
          SafeArrayDestroy(copy);
          return hr;
        }
      } else if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
        IUnknown* unk = *reinterpret_cast<IUnknown* const*>(from);
        if (unk) unk->AddRef();
        *reinterpret_cast<IUnknown**>(to) = unk;
      } else {
        std::memcpy(to, from, psa->cbElements);
      }
    }
  }
  *ppsaOut = copy;
  return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) { return psa == nullptr ? 0 : psa->cDims; }

UINT SafeArrayGetElemsize(SAFEARRAY* psa) { return psa == nullptr ? 0 : psa->cbElements; }

HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt) {
  if (psa == nullptr || pvt == nullptr) return E_INVALIDARG;
  *pvt = storedType(psa);
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
  if (psa == nullptr || plLbound == nullptr) return E_INVALIDARG;
  if (nDim == 0 || nDim > psa->cDims) return DISP_E_BADINDEX;
  *plLbound = psa->rgsabound[psa->cDims - nDim].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
  if (psa == nullptr || plUbound == nullptr) return E_INVALIDARG;
  if (nDim == 0 || nDim > psa->cDims) return DISP_E_BADINDEX;
  const SAFEARRAYBOUND& b = psa->rgsabound[psa->cDims - nDim];
  *plUbound = static_cast<LONG>(static_cast<long long>(b.lLbound) + b.cElements - 1);
  return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* psa, LONG* rgIndices, void* pv) {
  if (psa == nullptr || rgIndices == nullptr || pv == nullptr) return E_INVALIDARG;
  void* p = elementAt(psa, rgIndices);
  if (p == nullptr) return DISP_E_BADINDEX;
  const VARTYPE vt = storedType(psa);
  if (vt == VT_BSTR) {
    BSTR s = *static_cast<BSTR*>(p);
    BSTR copy = nullptr;
    if (s != nullptr) {
      copy = SysAllocStringLen(s, SysStringLen(s));
      if (copy == nullptr) return E_OUTOFMEMORY;
    }
    *static_cast<BSTR*>(pv) = copy;
  } else if (vt == VT_VARIANT) {
    VARIANT* out = static_cast<VARIANT*>(pv);
    VariantInit(out);
    return VariantCopy(out, static_cast<VARIANT*>(p));
  } else if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
    IUnknown* unk = *static_cast<IUnknown**>(p);
    if (unk) unk->AddRef();
    *static_cast<IUnknown**>(pv) = unk;
  } else {
    std::memcpy(pv, p, psa->cbElements);
  }
  return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* psa, LONG* rgIndices, void* pv) {
  if (psa == nullptr || rgIndices == nullptr) return E_INVALIDARG;
  void* p = elementAt(psa, rgIndices);
  if (p == nullptr) return DISP_E_BADINDEX;
  const VARTYPE vt = storedType(psa);
  if (vt == VT_BSTR) {
    BSTR s = static_cast<BSTR>(pv);
    BSTR copy = nullptr;
    if (s != nullptr) {
      copy = SysAllocStringLen(s, SysStringLen(s));
      if (copy == nullptr) return E_OUTOFMEMORY;
    }
    SysFreeString(*static_cast<BSTR*>(p));
    *static_cast<BSTR*>(p) = copy;
  } else if (vt == VT_VARIANT) {
    if (pv == nullptr) return E_INVALIDARG;
    return VariantCopy(static_cast<VARIANT*>(p), static_cast<VARIANT*>(pv));
  } else if (vt == VT_UNKNOWN || vt == VT_DISPATCH) {
    IUnknown* unk = static_cast<IUnknown*>(pv);
    if (unk) unk->AddRef();
    IUnknown*& slot = *static_cast<IUnknown**>(p);
    if (slot) slot->Release();
    slot = unk;
  } else {
    if (pv == nullptr) return E_INVALIDARG;
    std::memcpy(p, pv, psa->cbElements);
  }
  return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* psa) {
  if (psa == nullptr) return E_INVALIDARG;
  ++psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* psa) {
  if (psa == nullptr) return E_INVALIDARG;
  if (psa->cLocks == 0) return E_UNEXPECTED;
  --psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** ppvData) {
  if (psa == nullptr || ppvData == nullptr) return E_INVALIDARG;
  ++psa->cLocks;
  *ppvData = psa->pvData;
  return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) { return SafeArrayUnlock(psa); }
