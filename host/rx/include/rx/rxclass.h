#pragma once
// Run-time class descriptors, their registration and the registration macros.
//
// A class is registered under a unique, case-sensitive name in the class
// dictionary ("ClassDictionary" of the system registry) with the name of its
// parent. A parent registered later is joined by acrxBuildClassHierarchy().
#include "rx/rxobject.h"

#include <string>
#include <utility>
#include <vector>

// Called when a drawing is saved: may replace the application name written
// for the class (the new text is allocated by the callback).
using AppNameChangeFuncPtr = void (*)(const AcRxClass* classObj, ACHAR*& newAppName, int saveVer);
using AcRxPseudoConstructor = AcRxObject* (*)();

namespace vlt::host {
class ClassRegistry;
}

// Declares the run-time class members of a class derived from AcRxObject:
// the descriptor gpDesc, desc(), cast(), isA() and the two forms of rxInit().
#define ACRX_DECLARE_MEMBERS(CLASS_NAME)                                                \
 public:                                                                                \
  static AcRxClass* gpDesc;                                                             \
  static AcRxClass* desc();                                                             \
  static CLASS_NAME* cast(const AcRxObject* inPtr) {                                    \
    return (inPtr == nullptr || !inPtr->isKindOf(CLASS_NAME::desc()))                   \
               ? nullptr                                                                \
               : const_cast<CLASS_NAME*>(static_cast<const CLASS_NAME*>(inPtr));        \
  }                                                                                     \
  AcRxClass* isA() const override;                                                      \
  static void rxInit();                                                                 \
  static void rxInit(AppNameChangeFuncPtr appNameChangeFunc)

// Defines the members of ACRX_DECLARE_MEMBERS.
// - desc() returns the cached descriptor; while none is cached it looks the
//   class name up in the class dictionary and caches what it finds.
// - rxInit(): when the descriptor is set and the dictionary holds a class of
//   that name, nothing happens if it is the same descriptor, and
//   acrx_abort("Class mismatch") if it is another; otherwise the class is
//   created with newAcRxClass and the descriptor stored.
// NAME and PARENT_NAME are wide texts; CTOR, DXF and APP may be nullptr.
#define ACRX_DEFINE_MEMBERS_EX(CLASS_NAME, NAME, PARENT_NAME, DWG_VER, MAINT_VER, PROXY_FLAGS, \
                               CTOR, DXF_NAME, APP_NAME)                                      \
  AcRxClass* CLASS_NAME::gpDesc = nullptr;                                                    \
  AcRxClass* CLASS_NAME::desc() {                                                             \
    if (CLASS_NAME::gpDesc == nullptr) CLASS_NAME::gpDesc = vlt::host::findClass(NAME);        \
    return CLASS_NAME::gpDesc;                                                                \
  }                                                                                           \
  AcRxClass* CLASS_NAME::isA() const { return CLASS_NAME::desc(); }                           \
  void CLASS_NAME::rxInit() { CLASS_NAME::rxInit(nullptr); }                                  \
  void CLASS_NAME::rxInit(AppNameChangeFuncPtr appNameChangeFunc) {                           \
    vlt::host::initClass(CLASS_NAME::gpDesc, NAME, PARENT_NAME, DWG_VER, MAINT_VER,            \
                         PROXY_FLAGS, CTOR, DXF_NAME, APP_NAME, appNameChangeFunc);           \
  }

#define VLT_RX_WIDE_NAME(X) L"" #X

// A run-time class without constructor, versions or DXF name.
#define ACRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS)                                 \
  ACRX_DEFINE_MEMBERS_EX(CLASS_NAME, VLT_RX_WIDE_NAME(CLASS_NAME), VLT_RX_WIDE_NAME(PARENT_CLASS), \
                         0, 0, 0, nullptr, nullptr, nullptr)

// A run-time class with a default-constructing pseudo-constructor.
#define ACRX_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS)                                    \
  ACRX_DEFINE_MEMBERS_EX(CLASS_NAME, VLT_RX_WIDE_NAME(CLASS_NAME), VLT_RX_WIDE_NAME(PARENT_CLASS), \
                         0, 0, 0, vlt::host::pseudoConstructorOf<CLASS_NAME>, nullptr, nullptr)

// A class filed in drawings: versions, proxy flags, DXF and application name
// (wide texts).
#define ACRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DWG_VER, MAINT_VER, PROXY_FLAGS,     \
                                DXF_NAME, APP_NAME)                                           \
  ACRX_DEFINE_MEMBERS_EX(CLASS_NAME, VLT_RX_WIDE_NAME(CLASS_NAME), VLT_RX_WIDE_NAME(PARENT_CLASS), \
                         DWG_VER, MAINT_VER, PROXY_FLAGS,                                     \
                         vlt::host::pseudoConstructorOf<CLASS_NAME>, DXF_NAME, APP_NAME)

class AcRxClass : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcRxClass);
  ~AcRxClass() override;
  AcRxClass(const AcRxClass&) = delete;
  AcRxClass& operator=(const AcRxClass&) = delete;

  const ACHAR* name() const { return name_.c_str(); }
  // Null when the class was registered without one.
  const ACHAR* dxfName() const { return dxfName_.empty() ? nullptr : dxfName_.c_str(); }
  const ACHAR* appName() const { return appName_.empty() ? nullptr : appName_.c_str(); }
  // The parent's name as registered, also while the parent is not resolved.
  const ACHAR* parentName() const { return parentName_.c_str(); }
  AcRxClass* myParent() const { return parent_; }
  // True for the class itself and for every class it derives from.
  bool isDerivedFrom(const AcRxClass* other) const;

  // A new default object of the class; null for a class without pseudo-constructor.
  AcRxObject* create() const;
  AcRxPseudoConstructor constructor() const { return constructor_; }

  int dwgVersion() const { return dwgVersion_; }
  int maintenanceVersion() const { return maintVersion_; }
  int dwgVersion(int& maintVersion) const {
    maintVersion = maintVersion_;
    return dwgVersion_;
  }
  int proxyFlags() const { return proxyFlags_; }
  AppNameChangeFuncPtr appNameCallbackPtr() const { return appNameFunc_; }
  // The application name written for a drawing of `saveVersion`: the
  // callback's answer when it gives one (a text it allocated with
  // acutNewString, freed here), else appName() (empty when none).
  std::wstring userAppName(int saveVersion) const;

  // Protocol extensions attached to this class. addX returns the extension
  // it replaces (or null); getX looks at this class only; queryX also at
  // the base classes; delX detaches and returns the extension (null when
  // none was attached). The caller keeps ownership of extension objects.
  AcRxObject* addX(AcRxClass* protocolClass, AcRxObject* extension);
  AcRxObject* getX(const AcRxClass* protocolClass) const;
  AcRxObject* delX(AcRxClass* protocolClass);
  AcRxObject* queryX(const AcRxClass* protocolClass) const override;
  // The extensions attached to this class, in the order they were attached.
  const std::vector<std::pair<const AcRxClass*, AcRxObject*>>& extensions() const {
    return extensions_;
  }

 private:
  friend class vlt::host::ClassRegistry;
  AcRxClass() = default;

  std::wstring name_;
  std::wstring parentName_;
  std::wstring dxfName_;
  std::wstring appName_;
  AcRxClass* parent_ = nullptr;
  int dwgVersion_ = 0;
  int maintVersion_ = 0;
  int proxyFlags_ = 0;
  AcRxPseudoConstructor constructor_ = nullptr;
  AppNameChangeFuncPtr appNameFunc_ = nullptr;
  std::vector<std::pair<const AcRxClass*, AcRxObject*>> extensions_;
  AcRxClass** descriptorSlot_ = nullptr;  // the class's gpDesc, cleared on delete
  const void* owner_ = nullptr;           // the module that registered the class
};

// Creates and registers a run-time class. A parent that is not registered yet
// is joined later by acrxBuildClassHierarchy(). A name that is registered
// already calls acrx_abort("Class mismatch").
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int proxyFlags = 0,
                        AcRxPseudoConstructor pseudoConstructor = nullptr,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr);
AcRxClass* newAcRxClass(const ACHAR* className, const ACHAR* parentClassName, int dwgVer,
                        int maintVer, int proxyFlags = 0,
                        AcRxPseudoConstructor pseudoConstructor = nullptr,
                        const ACHAR* dxfName = nullptr, const ACHAR* appName = nullptr,
                        AppNameChangeFuncPtr appNameChangeFunc = nullptr);

// Removes the class from the class dictionary and deletes it. Its child
// classes lose their parent until it is registered again and the hierarchy
// rebuilt; the descriptor of a class registered through rxInit() is cleared.
void deleteAcRxClass(AcRxClass* cls);

// Joins every class whose parent was registered after it.
void acrxBuildClassHierarchy();

namespace vlt::host {

// The class registered under `name`; null when none (or name is null).
AcRxClass* findClass(const ACHAR* name);

// The registration step of rxInit(); see ACRX_DEFINE_MEMBERS_EX.
void initClass(AcRxClass*& descriptor, const ACHAR* name, const ACHAR* parentName, int dwgVer,
               int maintVer, int proxyFlags, AcRxPseudoConstructor constructor,
               const ACHAR* dxfName, const ACHAR* appName, AppNameChangeFuncPtr appNameFunc);

// Every registered class, in name order.
std::vector<AcRxClass*> registeredClasses();

// The module (its dynamic-linker application id) that registered a class:
// a class created by a module's own code while the module is being loaded or
// runs its entry point belongs to it; host classes to nobody (null).
const void* classOwner(const AcRxClass* cls);

template <class T>
AcRxObject* pseudoConstructorOf() {
  return new T();
}

}  // namespace vlt::host
