// The maximal steel-bar length, from the reinforcement-detailing
// application's automation server for automatically laid carpets.
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/detailingapplication.h"
#include "vltcarpet/properties.h"

#include "com/activeobject.h"
#include "com/comptr.h"
#include "com/objbase.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"

#include <cmath>

namespace {

using vlt::com::ComPtr;

// The runtime for the scope of one connection.
class ComScope {
 public:
  ComScope() : initialised_(SUCCEEDED(CoInitialize(nullptr))) {}
  ~ComScope() {
    if (initialised_) CoUninitialize();
  }
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;

 private:
  bool initialised_;
};

// The running application's interface, else one of a new object of its
// program id.
HRESULT connect(ComPtr<IVeltCADBApplication>& server) {
  ComPtr<IUnknown> object;
  HRESULT res = GetActiveObject(CLSID_VeltCADBApplication, nullptr, object.put());
  if (SUCCEEDED(res)) res = object->QueryInterface(IID_IVeltCADBApplication, server.putVoid());
  if (SUCCEEDED(res)) return res;
  CLSID clsid{};
  res = CLSIDFromProgID(kVeltCADBApplicationProgId, &clsid);
  if (SUCCEEDED(res))
    res = CoCreateInstance(clsid, nullptr,
                           CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
                           IID_IUnknown, object.putVoid());
  if (SUCCEEDED(res)) res = OleRun(object.get());
  if (SUCCEEDED(res)) res = object->QueryInterface(IID_IVeltCADBApplication, server.putVoid());
  return res;
}

// The server's length; a failure is told once per process.
bool askServer(double& length) {
  static bool told = false;
  HRESULT res = E_FAIL;
  try {
    const ComScope runtime;
    ComPtr<IVeltCADBApplication> server;
    res = connect(server);
    if (SUCCEEDED(res)) res = server->get_MaxSteelbarLength(&length);
  } catch (...) {
    res = E_UNEXPECTED;
  }
  if (SUCCEEDED(res)) return true;
  if (!told) {
    told = true;
    VLT_ASSERT(SUCCEEDED(res))(static_cast<long>(res));
  }
  return false;
}

}  // namespace

double VLT_CROLMAT_Properties::maxSteelbarLength(bool ask) const {
  if (!ask || VLT_CROLMAT_ARX_Interface::instance() == nullptr) return m_maxSteelbarLength;
  double length = 0.0;
  if (!askServer(length)) return m_maxSteelbarLength;
  if (std::fabs(length - m_maxSteelbarLength) > GL_EPS) {
    m_maxSteelbarLength = length;
    markAsChanged(m_db);
  }
  return length;
}
