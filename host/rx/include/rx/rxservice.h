#pragma once
// Services: named objects in the service dictionary ("ServiceDictionary" of
// the system registry) by which modules announce themselves.
#include "rx/rxregistry.h"

class AcRxService : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcRxService);
  AcRxService() = default;
  ~AcRxService() override;
  AcRxService(const AcRxService&) = delete;
  AcRxService& operator=(const AcRxService&) = delete;
  // An object the registering module may hang on its service (owned by the service).
  AcRxObject* getSysInfo() const { return sysInfo_; }
  void setSysInfo(AcRxObject* info);

 private:
  AcRxObject* sysInfo_ = nullptr;
};

// Registers a service object under serviceName and returns it; when the name
// is registered already, returns the object registered (null for a null name).
// The service stays in the dictionary until its owner removes it
// (acrxServiceDictionary->remove(name)) and deletes it.
AcRxObject* acrxRegisterService(const ACHAR* serviceName);
bool acrxServiceIsRegistered(const ACHAR* serviceName);
