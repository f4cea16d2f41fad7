/*
 * Implements the lifetime rules of VARIANT values: initialising, clearing, copying, and copying
 * through a reference. The type tag decides who owns the payload: strings, arrays and interface
 * pointers belong to the variant, while anything flagged VT_BYREF is borrowed and is never freed
 * here. Both copy functions end in copyInto, which builds a complete value on the side, so a
 * failed copy leaves the destination as it was.
 */
#include "com/variant.h"

#include "com/bstr.h"
#include "com/hresult.h"
#include "com/safearray.h"

namespace {

bool isPlainType(VARTYPE vt) {
  switch (vt) {
    case VT_EMPTY: case VT_NULL: case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4:
    case VT_UI4: case VT_I8: case VT_UI8: case VT_INT: case VT_UINT: case VT_R4: case VT_R8:
    case VT_CY: case VT_DATE: case VT_BOOL: case VT_ERROR: case VT_HRESULT:
      return true;
    default:
      return false;
  }
}

bool isKnownType(VARTYPE vt) {
  // Either flag is enough, whatever the base type: VT_ARRAY | VT_BSTR passes here without reaching
  // the list below.
  if (vt & VT_BYREF) return true;
  if (vt & VT_ARRAY) return true;
  return isPlainType(vt) || vt == VT_BSTR || vt == VT_UNKNOWN || vt == VT_DISPATCH;
}

}  // namespace

// Overwrites the tag without releasing anything, so calling it on a variant that still owns a
// string, array or interface leaks that value.
void VariantInit(VARIANT* v) {
  if (v == nullptr) return;
  v->vt = VT_EMPTY;
  v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
}

HRESULT VariantClear(VARIANT* v) {
  if (v == nullptr) return E_INVALIDARG;
  if (!isKnownType(v->vt)) return DISP_E_BADVARTYPE;
  if (!(v->vt & VT_BYREF)) {
    if (v->vt & VT_ARRAY) {
      if (v->parray != nullptr) {
        HRESULT hr = SafeArrayDestroy(v->parray);
        // A locked array cannot be destroyed. Returning before the tag is reset leaves the variant
        // owning the array, so it can be cleared again after unlocking.
        if (FAILED(hr)) return hr;
      }
    } else if (v->vt == VT_BSTR) {
      SysFreeString(v->bstrVal);
    } else if (v->vt == VT_UNKNOWN && v->punkVal != nullptr) {
      v->punkVal->Release();
    } else if (v->vt == VT_DISPATCH && v->pdispVal != nullptr) {
      v->pdispVal->Release();
    }
  }
  v->vt = VT_EMPTY;
  v->llVal = 0;
  return S_OK;
}

namespace {

// Copies `src` into the uninitialised `dest`.
HRESULT copyInto(VARIANT* dest, const VARIANT* src) {
  if (!isKnownType(src->vt)) return DISP_E_BADVARTYPE;
  VARIANT result;
  result.vt = src->vt;
  // This raw copy suffices for plain and by-reference values; the owned kinds below then get their
  // own string, array or reference.
  result.llVal = src->llVal;
  result.rec = src->rec;
  if (!(src->vt & VT_BYREF)) {
    if (src->vt & VT_ARRAY) {
      result.parray = nullptr;
      if (src->parray != nullptr) {
        HRESULT hr = SafeArrayCopy(src->parray, &result.parray);
        if (FAILED(hr)) return hr;
      }
    } else if (src->vt == VT_BSTR) {
      if (src->bstrVal != nullptr) {
        // The length comes from the source's prefix, so embedded zeros survive the copy.
        result.bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
        if (result.bstrVal == nullptr) return E_OUTOFMEMORY;
      }
    } else if (src->vt == VT_UNKNOWN && src->punkVal != nullptr) {
      src->punkVal->AddRef();
    } else if (src->vt == VT_DISPATCH && src->pdispVal != nullptr) {
      src->pdispVal->AddRef();
    }
  }
  *dest = result;
  return S_OK;
}

}  // namespace

HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
  if (dest == nullptr || src == nullptr) return E_INVALIDARG;
  if (dest == src) return S_OK;
  VARIANT copy;
  HRESULT hr = copyInto(&copy, src);
  if (FAILED(hr)) return hr;
  // The copy already exists when the old value is released, so `src` may even live inside
  // something `dest` owns.
  hr = VariantClear(dest);
  if (FAILED(hr)) {
    VariantClear(&copy);
    return hr;
  }
  *dest = copy;
  return S_OK;
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src) {
  if (dest == nullptr || src == nullptr) return E_INVALIDARG;
  if (!(src->vt & VT_BYREF)) return VariantCopy(dest, src);
  if (src->byref == nullptr) return E_INVALIDARG;
  VARIANT value;
  const VARTYPE vt = static_cast<VARTYPE>(src->vt & ~VT_BYREF);
  // A reference to another variant is followed until a value is reached, since the inner variant
  // may itself be by reference.
  if (vt == VT_VARIANT) return VariantCopyInd(dest, src->pvarVal);
  value.vt = vt;
  if (vt & VT_ARRAY) {
    value.parray = *src->pparray;
  } else {
    // Types are grouped by size, and the bits move unconverted: a VT_R4 travels through lVal, a
    // VT_R8 through llVal.
    switch (vt) {
      case VT_I1: case VT_UI1: value.bVal = *static_cast<BYTE*>(src->byref); break;
      case VT_I2: case VT_UI2: case VT_BOOL: value.iVal = *src->piVal; break;
      case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_ERROR: case VT_R4:
      case VT_HRESULT:
        value.lVal = *src->plVal;
        break;
      case VT_I8: case VT_UI8: case VT_R8: case VT_DATE: case VT_CY:
        value.llVal = *static_cast<LONGLONG*>(src->byref);
        break;
      case VT_BSTR: value.bstrVal = *src->pbstrVal; break;
      case VT_UNKNOWN: value.punkVal = *src->ppunkVal; break;
      case VT_DISPATCH: value.pdispVal = *src->ppdispVal; break;
      default: return DISP_E_BADVARTYPE;
    }
  }
  // `value` only borrows what the reference points at. VariantCopy duplicates it, and `value` must
  // not be cleared, as that would free the caller's data.
  return VariantCopy(dest, &value);
}
