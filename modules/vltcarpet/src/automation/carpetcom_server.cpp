// The carpet automation class as the module's in-process server registers
// and serves it: its registry script (one class id for the ProgIDs and the
// class key), the late-bound members of its interfaces, and the server's
// exported entry points over the module's object map.
#include "automation/carpetcom.h"

#include "atl/registryscript.h"

namespace {

constexpr UINT kRegistryScript = 101;

// The class id stands in three places here, under both ProgIDs and as the class key, and a change
// to one must be made in all three. NoRemove keeps the CLSID key, shared by all registered
// classes, when the module is unregistered, while ForceRemove clears this class's own key before
// it is written afresh.
const vlt::atl::RegistryScript g_script(kRegistryScript, LR"(HKCR
{
  VLT_ROLMAT_Carpet.VLT_ROLMAT_Carpet.1 = s 'VLT_ROLMAT_Carpet Class'
  {
    CLSID = s '{DB0BB5DB-9E78-4943-AE18-9CDC2890AA63}'
  }
  VLT_ROLMAT_Carpet.VLT_ROLMAT_Carpet = s 'VLT_ROLMAT_Carpet Class'
  {
    CLSID = s '{DB0BB5DB-9E78-4943-AE18-9CDC2890AA63}'
    CurVer = s 'VLT_ROLMAT_Carpet.VLT_ROLMAT_Carpet.1'
  }
  NoRemove CLSID
  {
    ForceRemove {DB0BB5DB-9E78-4943-AE18-9CDC2890AA63} = s 'VLT_ROLMAT_Carpet Class'
    {
      ProgID = s 'VLT_ROLMAT_Carpet.VLT_ROLMAT_Carpet.1'
      VersionIndependentProgID = s 'VLT_ROLMAT_Carpet.VLT_ROLMAT_Carpet'
      'Programmable'
      InprocServer32 = s '%MODULE%'
      {
        val ThreadingModel = s 'Apartment'
      }
    }
  }
})");

using Member = vlt::atl::DispatchMember<VLT_CCarpetCOM>;

// DISPPARAMS holds its arguments last first, so `fromLast` 0 gives the caller's first argument:
// with two arguments, 0 reads rgvarg[1] and 1 reads rgvarg[0]. The index must be below cArgs,
// since the unsigned subtraction would wrap; the callers therefore check the count first. A VT_I4
// other than zero counts as true, and each type besides VT_BOOL and VT_I4 as false.
VARIANT_BOOL boolArg(const DISPPARAMS& params, UINT fromLast) {
  const VARIANT& v = params.rgvarg[params.cArgs - 1 - fromLast];
  return v.vt == VT_BOOL ? v.boolVal : (v.vt == VT_I4 && v.lVal != 0 ? VARIANT_TRUE : VARIANT_FALSE);
}

// Takes over `text`: it either moves into the result, whose receiver then frees it, or is freed
// here when there is no result to fill or the call failed. The caller must not touch the string
// afterwards.
HRESULT textResult(VARIANT* result, HRESULT hr, BSTR text) {
  if (result != nullptr && SUCCEEDED(hr)) {
    VariantInit(result);
    result->vt = VT_BSTR;
    result->bstrVal = text;
  } else {
    SysFreeString(text);
  }
  return hr;
}

// A text property read through `get`.
template <HRESULT (STDMETHODCALLTYPE VLT_CCarpetCOM::*get)(BSTR*)>
HRESULT textProperty(VLT_CCarpetCOM& c, DISPPARAMS&, VARIANT* r) {
  BSTR text = nullptr;
  return textResult(r, (c.*get)(&text), text);
}

// Property and method ids of the carpet interface: the host's entity
// operations, then the carpet's own property.
const Member kCarpetMembers[] = {
    {L"Handle", 0x400, DISPATCH_PROPERTYGET,
     &textProperty<&VLT_CCarpetCOM::get_Handle>},
    {L"ObjectName", 0x401, DISPATCH_PROPERTYGET,
     &textProperty<&VLT_CCarpetCOM::get_ObjectName>},
    {L"Delete", 0x404, DISPATCH_METHOD, [](VLT_CCarpetCOM& c, DISPPARAMS&, VARIANT*) { return c.Delete(); }},
    {L"Layer", 0x501, DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT,
     [](VLT_CCarpetCOM& c, DISPPARAMS& p, VARIANT* r) {
       // The handler does not see the invoke flags, so a single string argument is what tells a
       // put from a get.
       if (p.cArgs == 1 && p.rgvarg[0].vt == VT_BSTR) return c.put_Layer(p.rgvarg[0].bstrVal);
       BSTR text = nullptr;
       return textResult(r, c.get_Layer(&text), text);
     }},
    {L"EntityName", 0x520, DISPATCH_PROPERTYGET,
     &textProperty<&VLT_CCarpetCOM::get_EntityName>},
    {L"IsAutomaticLaying", 1, DISPATCH_PROPERTYGET,
     [](VLT_CCarpetCOM& c, DISPPARAMS&, VARIANT* r) {
       VARIANT_BOOL value = VARIANT_FALSE;
       const HRESULT hr = c.get_IsAutomaticLaying(&value);
       // The result is filled only on success and when the caller wants one; a failed call leaves
       // it as it came.
       if (r != nullptr && SUCCEEDED(hr)) {
         VariantInit(r);
         r->vt = VT_BOOL;
         r->boolVal = value;
       }
       return hr;
     }},
};

// The reinforcement interface's members.
const Member kReinforcementMembers[] = {
    {L"PrepareLayer", 1, DISPATCH_METHOD,
     [](VLT_CCarpetCOM& c, DISPPARAMS& p, VARIANT*) {
       return p.cArgs == 1 ? c.PrepareLayer(boolArg(p, 0)) : DISP_E_BADPARAMCOUNT;
     }},
    {L"GetReinforcement", 2, DISPATCH_METHOD,
     [](VLT_CCarpetCOM& c, DISPPARAMS& p, VARIANT*) {
       if (p.cArgs != 5) return DISP_E_BADPARAMCOUNT;
       VARIANT* outs[3];
       for (UINT i = 0; i < 3; ++i) {
         // The three outputs are the caller's third to fifth arguments: i = 0 takes rgvarg[2], the
         // third, and i = 2 takes rgvarg[0], the last. The type must be checked before pvarVal is
         // read, because that union member holds a pointer only under this tag.
         VARIANT& v = p.rgvarg[2 - i];
         if (v.vt != (VT_BYREF | VT_VARIANT)) return DISP_E_TYPEMISMATCH;
         outs[i] = v.pvarVal;
       }
       return c.GetReinforcement(p.rgvarg[4], 0, outs[0], outs[1], outs[2]);
     }},
    {L"PrepareLayer2", 3, DISPATCH_METHOD,
     [](VLT_CCarpetCOM& c, DISPPARAMS& p, VARIANT*) {
       return p.cArgs == 2 ? c.PrepareLayer2(boolArg(p, 0), boolArg(p, 1)) : DISP_E_BADPARAMCOUNT;
     }},
};

}  // namespace

// The two tables use overlapping ids: 1 is IsAutomaticLaying in the carpet's and PrepareLayer in
// the reinforcement's, so an id means something only together with its interface. An interface
// without a table gets an empty span.
std::span<const Member> VLT_CCarpetCOM::dispatchMembers(const IID& iid) {
  if (iid == IID_IVLT_Tessmor_Reinforcement2) return kReinforcementMembers;
  if (iid == IID_IVLT_ROLMAT_Carpet) return kCarpetMembers;
  return {};
}
