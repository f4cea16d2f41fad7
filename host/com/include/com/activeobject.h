#pragma once
// The running-object table of the process: servers register the objects
// they have running under their class id, clients find them there instead of
// creating new ones. OleRun puts an object into its running state.
//
// Registrations are process-wide; a strong registration keeps a reference
// on the object until it is revoked, a weak one does not. The calling
// thread must have initialised the runtime (CO_E_NOTINITIALIZED otherwise).
#include "com/guid.h"
#include "com/unknown.h"

inline constexpr DWORD ACTIVEOBJECT_STRONG = 0x0;
inline constexpr DWORD ACTIVEOBJECT_WEAK = 0x1;

// Registers `punk` under `rclsid`; *pdwRegister receives the token for
// RevokeActiveObject (never 0). E_INVALIDARG for a null object or token.
HRESULT RegisterActiveObject(IUnknown* punk, REFCLSID rclsid, DWORD dwFlags, DWORD* pdwRegister);
// Ends a registration; E_INVALIDARG for a token that is not registered.
HRESULT RevokeActiveObject(DWORD dwRegister, void* pvReserved);
// The object registered first (and not revoked) under `rclsid`, with a new
// reference; MK_E_UNAVAILABLE when there is none (*ppunk null).
HRESULT GetActiveObject(REFCLSID rclsid, void* pvReserved, IUnknown** ppunk);

// Runs an object. In-process objects run from the moment they exist: S_OK
// for any object, E_INVALIDARG for null.
HRESULT OleRun(IUnknown* pUnknown);
