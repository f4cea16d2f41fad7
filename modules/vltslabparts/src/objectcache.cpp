// The per-drawing lists of construction components.
#include "vltslabparts/objectcache.h"

// Keeps lists of object ids under names, with a number that goes up by one at each list set.
// Assigning another cache copies nothing from it: this one is emptied and its number goes back to
// 0.
VLT_CConstrCompObjectCache& VLT_CConstrCompObjectCache::operator=(const VLT_CConstrCompObjectCache&) {
  m_lists.clear();
  m_sequenceNumber = 0;
  return *this;
}

VLT_CConstrCompObjectCache::~VLT_CConstrCompObjectCache() = default;

bool VLT_CConstrCompObjectCache::hasList(const CString& name) const { return m_lists.count(name) != 0; }

const std::vector<AcDbObjectId>& VLT_CConstrCompObjectCache::listOfObjects(const CString& name) const {
  // Names without a list share this one empty vector, so the reference handed out outlives the
  // call.
  static const std::vector<AcDbObjectId> kNone;
  const auto it = m_lists.find(name);
  return it != m_lists.end() ? it->second : kNone;
}

void VLT_CConstrCompObjectCache::setListOfObject(const CString& name, const std::vector<AcDbObjectId>& ids) {
  m_lists[name] = ids;
  ++m_sequenceNumber;
}

void VLT_CConstrCompObjectCache::clear() { m_lists.clear(); }
