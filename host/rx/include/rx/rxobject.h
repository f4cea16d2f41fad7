#pragma once
// The root of the run-time class tree.
#include "core/acad_status.h"
#include "core/adesk.h"

class AcRxClass;

namespace AcRx {
enum Ordering { kLessThan = -1, kEqual = 0, kGreaterThan = 1, kNotOrderable = 2 };
enum DictIterType { kDictSorted = 0, kDictCollated = 1 };

// Messages the host sends to a module's entry point acrxEntryPoint. Of a
// fixed type: a newer host sends codes not listed here, which an entry point
// ignores.
enum AppMsgCode : int {
  kNullMsg = 0,
  kInitAppMsg = 1,
  kUnloadAppMsg = 2,
  kLoadDwgMsg = 3,
  kUnloadDwgMsg = 4,
  kInvkSubrMsg = 5,
  kCfgMsg = 6,
  kEndMsg = 7,
  kQuitMsg = 8,
  kSaveMsg = 9,
  kDependencyMsg = 10,
  kNoDependencyMsg = 11,
  kOleUnloadAppMsg = 12,
  kPreQuitMsg = 13,
  kInitDialogMsg = 14,
  kEndDialogMsg = 15,
  kSuspendMsg = 16,
};

// The entry point's answer.
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace AcRx

class AcRxObject {
 public:
  AcRxObject() = default;
  AcRxObject(const AcRxObject&) = default;
  AcRxObject& operator=(const AcRxObject&) = default;
  virtual ~AcRxObject();

  // The descriptor of AcRxObject itself.
  static AcRxClass* desc();
  static AcRxObject* cast(const AcRxObject* object) { return const_cast<AcRxObject*>(object); }

  // The descriptor of the object's class (null while its class is not registered).
  virtual AcRxClass* isA() const;
  // True when the object's class is `cls` or derives from it.
  bool isKindOf(const AcRxClass* cls) const;

  // The protocol extension object attached for `protocolClass` to the
  // object's class or the nearest base class that has one; null when none.
  virtual AcRxObject* queryX(const AcRxClass* protocolClass) const;
  AcRxObject* x(const AcRxClass* protocolClass) const;

  // A new object of the same class (made by the class's pseudo-constructor)
  // filled by copyFrom; null when the class has no constructor or the copy fails.
  virtual AcRxObject* clone() const;
  // eNotApplicable unless a class knows how to copy itself.
  virtual Acad::ErrorStatus copyFrom(const AcRxObject* other);
  virtual bool isEqualTo(const AcRxObject* other) const;
  virtual AcRx::Ordering comparedTo(const AcRxObject* other) const;
};
