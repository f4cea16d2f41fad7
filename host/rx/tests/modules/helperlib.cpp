// A plain library the test module links against. Its static initialiser
// registers a class while the module is being opened.
#include "rx/rx.h"

namespace {

bool registerHelperClass() {
  if (vlt::host::findClass(L"VltTestHelperClass") == nullptr)
    newAcRxClass(L"VltTestHelperClass", L"AcRxObject");
  return true;
}

const bool kRegistered = registerHelperClass();

}  // namespace

extern "C" int vlt_testhelper_ready() { return kRegistered ? 1 : 0; }
