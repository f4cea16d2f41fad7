#pragma once
// The system registry: the runtime's top dictionary, holding the class
// dictionary, the service dictionary, the event object and the dynamic linker
// under the names below.
#include "rx/rxdictionary.h"

#define ACRX_CLASS_DICTIONARY L"ClassDictionary"
#define ACRX_SERVICE_DICTIONARY L"ServiceDictionary"
#define ACRX_DYNAMIC_LINKER L"DynamicLinker"
#define ACRX_EVENT_OBJ L"AcRxEvent"

AcRxDictionary* acrxSysRegistry();

namespace vlt::host {
AcRxDictionary* classDictionary();
AcRxDictionary* serviceDictionary();
}  // namespace vlt::host

#define acrxClassDictionary (vlt::host::classDictionary())
#define acrxServiceDictionary (vlt::host::serviceDictionary())
