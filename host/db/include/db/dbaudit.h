#pragma once
// What an audit found and fixed.
#include "core/adesk.h"
#include "db/dbid.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class AcDbAuditInfo {
 public:
  enum AuditPass { PASS1 = 1, PASS2 = 2 };

  explicit AcDbAuditInfo(bool fixErrors = false) : mFixErrors(fixErrors) {}
  virtual ~AcDbAuditInfo() = default;

  bool fixErrors() const { return mFixErrors; }
  void setFixErrors(bool fix) { mFixErrors = fix; }
  int numErrors() const { return mErrors; }
  int numFixes() const { return mFixes; }
  void errorsFound(int count) { mErrors += count; }
  void errorsFixed(int count) { mFixes += count; }
  AuditPass auditPass() const { return mPass; }
  void setAuditPass(AuditPass pass) { mPass = pass; }
  void requestRegen() { mRegen = true; }
  bool regenRequested() const { return mRegen; }
  void resetNumEntities() {}
  void incNumEntities() {}
  // Records a line of the audit report: what was wrong, its value, the
  // valid value and what was done.
  void printError(const ACHAR* name, const ACHAR* value, const ACHAR* validation, const ACHAR* defaultValue);
  const std::vector<std::wstring>& report() const { return mReport; }

  // The host's own: the ids each owner lists (a block its entities, a block
  // reference its attributes, a polyline its vertices), gathered once per
  // audit by the entities that ask about their owner.
  using OwnedLists = std::unordered_map<AcDbObjectId, std::unordered_set<AcDbObjectId>>;
  OwnedLists& ownedLists() { return mOwned; }

 private:
  bool mFixErrors;
  int mErrors = 0;
  int mFixes = 0;
  AuditPass mPass = PASS1;
  bool mRegen = false;
  std::vector<std::wstring> mReport;
  OwnedLists mOwned;
};
