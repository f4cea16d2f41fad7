#include "rx/rxclass.h"

#include "acad/resbuf.h"
#include "rx/rxabort.h"
#include "rx/rxregistry.h"
#include "rx_internal.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxClass, AcRxObject)

namespace vlt::host {

// Creation, deletion and the parent links of class descriptors.
class ClassRegistry {
 public:
  static AcRxClass* create(const ACHAR* name, const ACHAR* parentName, int dwgVer, int maintVer,
                           int proxyFlags, AcRxPseudoConstructor constructor,
                           const ACHAR* dxfName, const ACHAR* appName,
                           AppNameChangeFuncPtr appNameFunc, const void* evidence) {
    if (name == nullptr || *name == L'\0') acrx_abort(L"Class without a name");
    AcRxDictionary* classes = rx::classDictionaryRaw();
    if (classes->has(name)) acrx_abort(L"Class mismatch");
    std::unique_ptr<AcRxClass> cls(new AcRxClass());
    cls->name_ = name;
    cls->parentName_ = parentName != nullptr ? parentName : L"";
    cls->dxfName_ = dxfName != nullptr ? dxfName : L"";
    cls->appName_ = appName != nullptr ? appName : L"";
    cls->dwgVersion_ = dwgVer;
    cls->maintVersion_ = maintVer;
    cls->proxyFlags_ = proxyFlags;
    cls->constructor_ = constructor;
    cls->appNameFunc_ = appNameFunc;
    cls->owner_ = rx::ownerFor(evidence);
    cls->parent_ = resolve(*cls);
    if (cls->parent_ == nullptr && !cls->parentName_.empty()) waiting().push_back(cls.get());
    classes->atPut(name, cls.get());
    return cls.release();
  }

  static AcRxClass* resolve(const AcRxClass& cls) {
    if (cls.parentName_.empty()) return nullptr;
    auto* parent = static_cast<AcRxClass*>(rx::classDictionaryRaw()->at(cls.parentName_.c_str()));
    // A parent chain that would lead back to the class is refused.
    for (const AcRxClass* p = parent; p != nullptr; p = p->parent_)
      if (p == &cls) return nullptr;
    return parent;
  }

  // Every module registers its classes and then builds the hierarchy (a
  // library once per source): only the classes registered before their
  // parents are looked at, in the order of their names.
  static void buildHierarchy() {
    std::vector<AcRxClass*>& classes = waiting();
    if (classes.empty()) return;
    std::sort(classes.begin(), classes.end(),
              [](const AcRxClass* a, const AcRxClass* b) { return a->name_ < b->name_; });
    std::erase_if(classes, [](AcRxClass* cls) {
      if (cls->parent_ == nullptr) cls->parent_ = resolve(*cls);
      return cls->parent_ != nullptr;
    });
  }

  static std::vector<AcRxClass*> allClasses() {
    std::vector<AcRxClass*> out;
    std::unique_ptr<AcRxDictionaryIterator> it(rx::classDictionaryRaw()->newIterator());
    for (; !it->done(); it->next()) out.push_back(static_cast<AcRxClass*>(it->object()));
    return out;
  }

  static void unlink(AcRxClass& cls) {
    AcRxDictionary* classes = rx::classDictionaryRaw();
    if (classes->at(cls.name_.c_str()) == &cls) classes->remove(cls.name_.c_str());
    std::erase(waiting(), &cls);
    for (AcRxClass* other : allClasses()) {
      if (other->parent_ == &cls) {
        other->parent_ = nullptr;
        waiting().push_back(other);
      }
      auto& ext = other->extensions_;
      ext.erase(std::remove_if(ext.begin(), ext.end(),
                               [&](const auto& e) { return e.first == &cls; }),
                ext.end());
    }
    if (cls.descriptorSlot_ != nullptr && *cls.descriptorSlot_ == &cls)
      *cls.descriptorSlot_ = nullptr;
    cls.descriptorSlot_ = nullptr;
  }

  static void setSlot(AcRxClass& cls, AcRxClass** slot) { cls.descriptorSlot_ = slot; }
  static const void* owner(const AcRxClass& cls) { return cls.owner_; }

 private:
  // The classes without their parent (not registered yet, or gone). Never
  // destroyed, like the registry: classes may go in static destructors.
  static std::vector<AcRxClass*>& waiting() {
    static auto* classes = new std::vector<AcRxClass*>();
    return *classes;
  }
};

AcRxClass* findClass(const ACHAR* name) {
  if (name == nullptr) return nullptr;
  rx::ensureRootClasses();
  return static_cast<AcRxClass*>(rx::classDictionaryRaw()->at(name));
}

void initClass(AcRxClass*& descriptor, const ACHAR* name, const ACHAR* parentName, int dwgVer,
               int maintVer, int proxyFlags, AcRxPseudoConstructor constructor,
               const ACHAR* dxfName, const ACHAR* appName, AppNameChangeFuncPtr appNameFunc) {
  if (descriptor != nullptr) {
    if (AcRxClass* registered = findClass(name); registered != nullptr) {
      if (registered == descriptor) return;
      acrx_abort(L"Class mismatch");
    }
  }
  // The descriptor lies in the registering module's data.
  rx::ensureRootClasses();
  descriptor = ClassRegistry::create(name, parentName, dwgVer, maintVer, proxyFlags, constructor,
                                     dxfName, appName, appNameFunc, &descriptor);
  ClassRegistry::setSlot(*descriptor, &descriptor);
}

std::vector<AcRxClass*> registeredClasses() {
  rx::ensureRootClasses();
  return ClassRegistry::allClasses();
}

const void* classOwner(const AcRxClass* cls) {
  return cls == nullptr ? nullptr : ClassRegistry::owner(*cls);
}

}  // namespace vlt::host

AcRxClass::~AcRxClass() { vlt::host::ClassRegistry::unlink(*this); }

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  if (other == nullptr) return false;
  for (const AcRxClass* c = this; c != nullptr; c = c->parent_)
    if (c == other) return true;
  return false;
}

AcRxObject* AcRxClass::create() const { return constructor_ != nullptr ? constructor_() : nullptr; }

std::wstring AcRxClass::userAppName(int saveVersion) const {
  if (appNameFunc_ != nullptr) {
    ACHAR* answer = nullptr;
    appNameFunc_(this, answer, saveVersion);
    if (answer != nullptr) {
      std::wstring name(answer);
      acdbFree(answer);  // the callback allocates it with acutNewString
      return name;
    }
  }
  return appName_;
}

AcRxObject* AcRxClass::addX(AcRxClass* protocolClass, AcRxObject* extension) {
  if (protocolClass == nullptr) return nullptr;
  for (auto& e : extensions_) {
    if (e.first == protocolClass) {
      AcRxObject* previous = e.second;
      if (extension != nullptr)
        e.second = extension;
      else
        delX(protocolClass);
      return previous;
    }
  }
  if (extension != nullptr) extensions_.emplace_back(protocolClass, extension);
  return nullptr;
}

AcRxObject* AcRxClass::getX(const AcRxClass* protocolClass) const {
  for (const auto& e : extensions_)
    if (e.first == protocolClass) return e.second;
  return nullptr;
}

AcRxObject* AcRxClass::delX(AcRxClass* protocolClass) {
  for (auto it = extensions_.begin(); it != extensions_.end(); ++it) {
    if (it->first == protocolClass) {
      AcRxObject* removed = it->second;
      extensions_.erase(it);
      return removed;
    }
  }
  return nullptr;
}

AcRxObject* AcRxClass::queryX(const AcRxClass* protocolClass) const {
  if (protocolClass == nullptr) return nullptr;
  for (const AcRxClass* c = this; c != nullptr; c = c->parent_)
    if (AcRxObject* found = c->getX(protocolClass)) return found;
  return nullptr;
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const ACHAR* dxfName,
                        const ACHAR* appName) {
  vlt::host::rx::ensureRootClasses();
  return vlt::host::ClassRegistry::create(className, parentClassName, 0, 0, proxyFlags,
                                          pseudoConstructor, dxfName, appName, nullptr,
                                          __builtin_return_address(0));
}

AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVer,
                        int maintVer, int proxyFlags, AcRxPseudoConstructor pseudoConstructor,
                        const ACHAR* dxfName, const ACHAR* appName,
                        AppNameChangeFuncPtr appNameChangeFunc) {
  vlt::host::rx::ensureRootClasses();
  return vlt::host::ClassRegistry::create(className, parentClassName, dwgVer, maintVer,
                                          proxyFlags, pseudoConstructor, dxfName, appName,
                                          appNameChangeFunc, __builtin_return_address(0));
}

void deleteAcRxClass(AcRxClass* cls) { delete cls; }

void acrxBuildClassHierarchy() {
  vlt::host::rx::ensureRootClasses();
  vlt::host::ClassRegistry::buildHierarchy();
}
