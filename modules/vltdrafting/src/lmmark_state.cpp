// The level marks' per-drawing lists and flags.
#include "lmmark_state.h"

#include "common.h"
#include "vltbase/docdata.h"
#include "vltdrafting/lmmark.h"

#include <algorithm>
#include <vector>

namespace {

// Keeps the list of user-defined symbol blocks and the damaged-mark flag separately for each
// drawing. Both stores are function statics, built on first use and reached by database; the class
// methods pass the working drawing.
VLT_CDocData<std::vector<CString>>& userBlocks() {
  static VLT_CDocData<std::vector<CString>> blocks;
  return blocks;
}

VLT_CDocData<bool>& damagedShown() {
  static VLT_CDocData<bool> shown(false);
  return shown;
}

}  // namespace

namespace vlt::drafting {

bool addUserDefinedBlock(const CString& name, AcDbDatabase* db) {
  if (name.IsEmpty()) return false;
  std::vector<CString>& names = userBlocks().get(db);
  if (std::find(names.begin(), names.end(), name) != names.end()) return false;
  names.push_back(name);
  return true;
}

bool& damagedMessageShown(AcDbDatabase* db) { return damagedShown().get(db); }

}  // namespace vlt::drafting

bool VLT_CHoehenKote::addUserDefinedBlock(const CString& name) {
  return vlt::drafting::addUserDefinedBlock(name, vlt::drafting::workingDatabase());
}

// Hands out the live list, so names a caller appends directly bypass the checks for empty and
// duplicate names.
std::vector<CString>& VLT_CHoehenKote::userDefinedBlocks() { return userBlocks().get(vlt::drafting::workingDatabase()); }
