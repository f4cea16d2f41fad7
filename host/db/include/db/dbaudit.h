#pragma once
// What an audit found and fixed.
#include "core/acad_status.h"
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
  void setAuditPass(AuditPass pass) {
    mPass = pass;
    mBaseAudited.clear();
  }
  void requestRegen() { mRegen = true; }
  bool regenRequested() const { return mRegen; }
  void resetNumEntities() {}
  void incNumEntities() {}
  // Records a line of the audit report: what was wrong, its value, the
  // valid value and what was done.
  void printError(const ACHAR* name, const ACHAR* value, const ACHAR* validation, const ACHAR* defaultValue);
  const std::vector<std::wstring>& report() const { return mReport; }

  // The host's own: what the drawing's reader mended to read the file (a
  // record made, a reference dropped), one line each. Kept apart from the
  // errors: the drawing as read holds it mended. Accepted (no longer
  // listed with the drawing) when fixing.
  void noteReadMend(const ACHAR* text) { mReadMends.emplace_back(text == nullptr ? L"" : text); }
  const std::vector<std::wstring>& readMends() const { return mReadMends; }

  // The host's own: the ids each owner lists (a block its entities, a block
  // reference its attributes, a polyline its vertices), gathered once per
  // audit by the entities that ask about their owner.
  using OwnedLists = std::unordered_map<AcDbObjectId, std::unordered_set<AcDbObjectId>>;
  OwnedLists& ownedLists() { return mOwned; }

  // The host's own: the objects whose audit reached the host's part of it
  // (AcDbObject::audit) in this pass, so that auditObject runs that part
  // for an object whose class's audit does not.
  void noteBaseAudit(const AcDbObjectId& id) { mBaseAudited.insert(id); }
  bool baseAudited(const AcDbObjectId& id) const { return mBaseAudited.count(id) != 0; }

 private:
  bool mFixErrors;
  int mErrors = 0;
  int mFixes = 0;
  AuditPass mPass = PASS1;
  bool mRegen = false;
  std::vector<std::wstring> mReport;
  std::vector<std::wstring> mReadMends;
  OwnedLists mOwned;
  std::unordered_set<AcDbObjectId> mBaseAudited;
};

class AcDbObject;

namespace vlt::db {

// Audits one object in the info's pass: its class's audit, then the host's
// part (owner, layer, references) where the class's audit did not reach it,
// so that no object is left unchecked by a class that audits only its own
// data.
Acad::ErrorStatus auditObject(AcDbObject* object, AcDbAuditInfo* info);

}  // namespace vlt::db
