#include "rx/rxobject.h"

#include "rx/rxclass.h"
#include "rx_internal.h"

AcRxObject::~AcRxObject() = default;

AcRxClass* AcRxObject::desc() {
  vlt::host::rx::ensureRootClasses();
  return vlt::host::rx::rootDescriptor();
}

AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }

bool AcRxObject::isKindOf(const AcRxClass* cls) const {
  const AcRxClass* mine = isA();
  return mine != nullptr && cls != nullptr && mine->isDerivedFrom(cls);
}

AcRxObject* AcRxObject::queryX(const AcRxClass* protocolClass) const {
  const AcRxClass* mine = isA();
  return mine == nullptr ? nullptr : mine->queryX(protocolClass);
}

AcRxObject* AcRxObject::x(const AcRxClass* protocolClass) const { return queryX(protocolClass); }

AcRxObject* AcRxObject::clone() const {
  const AcRxClass* mine = isA();
  if (mine == nullptr) return nullptr;
  AcRxObject* copy = mine->create();
  if (copy == nullptr) return nullptr;
  if (copy->copyFrom(this) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

Acad::ErrorStatus AcRxObject::copyFrom(const AcRxObject*) { return Acad::eNotApplicable; }

bool AcRxObject::isEqualTo(const AcRxObject* other) const { return other == this; }

AcRx::Ordering AcRxObject::comparedTo(const AcRxObject*) const { return AcRx::kNotOrderable; }
