#include "rx/rxservice.h"

ACRX_CONS_DEFINE_MEMBERS(AcRxService, AcRxObject)

AcRxService::~AcRxService() { delete sysInfo_; }

void AcRxService::setSysInfo(AcRxObject* info) {
  if (info == sysInfo_) return;
  delete sysInfo_;
  sysInfo_ = info;
}

AcRxObject* acrxRegisterService(const ACHAR* serviceName) {
  if (serviceName == nullptr || *serviceName == L'\0') return nullptr;
  AcRxDictionary* services = acrxServiceDictionary;
  if (AcRxObject* existing = services->at(serviceName)) return existing;
  auto* service = new AcRxService();
  services->atPut(serviceName, service);
  return service;
}

bool acrxServiceIsRegistered(const ACHAR* serviceName) {
  return serviceName != nullptr && acrxServiceDictionary->has(serviceName);
}
