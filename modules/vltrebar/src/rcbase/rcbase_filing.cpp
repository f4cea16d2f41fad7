// Filed by hand: the children and views, lists padded to a stored length and cleaned by the record's class, a view id that does not read making the record a proxy.
// The base part of every reinforcement record: version, children, views,
// the reserved byte and the end marker, described once on the kit
// (rcbase/rcbase_record.h); the children and views are the head's step: id
// lists padded to a stored length and cleaned by the record's class, a
// view that does not read making the record a proxy.
#include "vltrebar/rcbase.h"

#include "db/dbid.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/handrecord.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "rcbase/rcbase_record.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/barmark.h"
#include "vltrebar/vltrebar.h"

#include <climits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// More ids than a record holds: a count beyond it is a malformed record.
constexpr Adesk::Int32 kMostIds = 100000;

// A list this long compares each id with those after it; a longer one
// marks the ids met from the end in a set, so that a record's child count
// alone (up to kMostIds nulls) costs no more than the list's length.
constexpr int kShortList = 16;

// Of duplicate child ids the last stays; null ids go. The list is cleaned
// in place and, when nothing goes, left as it is.
void cleanChildren(AcArray<AcDbObjectId>& ids, bool dropDuplicates) {
  const int n = ids.length();
  std::vector<bool> stays;
  if (dropDuplicates && n > kShortList) {
    stays.assign(static_cast<std::size_t>(n), false);
    std::unordered_set<AcDbObjectId> seen;
    for (int i = n - 1; i >= 0; --i) stays[static_cast<std::size_t>(i)] = !ids[i].isNull() && seen.insert(ids[i]).second;
  }
  const auto laterAgain = [&](int i) {
    for (int j = i + 1; j < n; ++j)
      if (ids[j] == ids[i]) return true;
    return false;
  };
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const bool keep = !stays.empty() ? static_cast<bool>(stays[static_cast<std::size_t>(i)])
                                     : !ids[i].isNull() && !(dropDuplicates && laterAgain(i));
    if (!keep) continue;
    if (kept != i) ids[kept] = ids[i];
    ++kept;
  }
  if (kept != n) ids.setLogicalLength(kept);
}

// The binary record's version (a 32-bit word after the base part), a newer
// one refused with eMakeMeProxy.
const vlt::kit::HandRecordHead& dwgHead() {
  static const vlt::kit::HandRecordHead kHead =
      vlt::kit::HandRecordHead(L"", VLT_CRcBase::kVersion, vlt::rebar::kRecordAppName, vlt::kit::Item::Int32,
                               {90, vlt::kit::Item::Int32}, vlt::kit::DxfForm::ByPosition, Acad::eMakeMeProxy)
          .givesRefusedVersion();
  return kHead;
}

// The DXF record's head: the class's marker, the version by position under
// the module's rules; records below the legacy version and newer ones are
// refused with eMakeMeProxy, the version handed back.
vlt::kit::HandRecordHead dxfHead(const wchar_t* subclass) {
  return vlt::kit::HandRecordHead(subclass, VLT_CRcBase::kVersion, vlt::rebar::kRecordAppName, vlt::kit::Item::Int32,
                                  {90, vlt::kit::Item::Int32}, vlt::kit::DxfForm::ByPosition, Acad::eMakeMeProxy)
      .missingSubclass(Acad::eBadDxfSequence)
      .dxfRules(vlt::rebar::kDxfRules)
      .oldestRead(INT_MIN, VLT_CRcBase::kLegacyVersion)
      .givesRefusedVersion();
}

Acad::ErrorStatus malformed(AcDbDwgFiler* filer) {
  if (filer->filerStatus() == Acad::eOk) filer->setFilerStatus(Acad::eInvalidInput);
  return filer->filerStatus();
}

}  // namespace

void VLT_CRcBase::describe(vlt::kit::Fields<VLT_CRcBase>& f) { describeHead(f); }

Acad::ErrorStatus VLT_CRcBase::dwgOutFieldsRc(AcDbDwgFiler* filer) const {
  // A failing base part is asserted and the record written on.
  dwgHead().dwgOut(*filer, [&] {
    VLT_ASSERT_STATUS(AcDbEntity::dwgOutFields(filer));
    return Acad::eOk;
  });
  return vlt::kit::writePartDwg(*this, *filer);
}

void VLT_CRcBase::writeHeadDwg(AcDbDwgFiler& f) const {
  AcDbDwgFiler* filer = &f;
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_ChildIdList.length());
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_ChildIdList.length());
  for (const AcDbObjectId& id : m_ChildIdList) {
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(id));
  }
  // The null view ids are left out, also of the object's own list.
  auto& views = const_cast<AcArray<AcDbObjectId>&>(m_ViewIdList);
  for (int i = views.length() - 1; i >= 0; --i)
    if (views[i].isNull()) views.removeAt(i);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, views.length());
  for (const AcDbObjectId& id : views) {
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(id));
  }
}

Acad::ErrorStatus VLT_CRcBase::dwgInFieldsRc(AcDbDwgFiler* filer, Adesk::Int32& version) {
  return readDwgRc(filer, version);
}

Acad::ErrorStatus VLT_CRcBase::readDwgRc(AcDbDwgFiler* filer, Adesk::Int32& version) {
  // A failing base part is asserted and the record read on; `version` keeps
  // what was stored, a refused one too.
  int read = version;
  const Acad::ErrorStatus es = dwgHead().dwgIn(
      *filer,
      [&] {
        VLT_ASSERT_STATUS(AcDbEntity::dwgInFields(filer));
        return Acad::eOk;
      },
      read);
  version = read;
  if (es != Acad::eOk) return es;
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CRcBase::readHeadDwg(AcDbDwgFiler& f, Adesk::Int32) {
  AcDbDwgFiler* filer = &f;
  Adesk::Int32 length = 0;
  Adesk::Int32 stored = 0;
  if (!vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, length) ||
      !vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, stored))
    return filer->filerStatus();
  if (length < 0 || stored < 0 || stored > length || length > kMostIds) return malformed(filer);
  // The lists are read at their length and moved into the object.
  AcArray<AcDbObjectId> children(length, 8);
  for (Adesk::Int32 i = 0; i < stored; ++i) {
    AcDbSoftPointerId id;
    VLT_ASSERT_STATUS(filer->readSoftPointerId(&id));
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    children.append(id);
  }
  while (children.length() < length) children.append(AcDbObjectId::kNull);
  if (VLT_CBarMark::cast(this) != nullptr) cleanChildren(children, true);
  m_ChildIdList = std::move(children);
  Adesk::Int32 viewCount = 0;
  if (!vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, viewCount)) return filer->filerStatus();
  if (viewCount < 0 || viewCount > kMostIds) return malformed(filer);
  AcArray<AcDbObjectId> views(viewCount, 8);
  for (Adesk::Int32 i = 0; i < viewCount; ++i) {
    AcDbSoftPointerId id;
    const Acad::ErrorStatus es = filer->readSoftPointerId(&id);
    if (es != Acad::eOk || filer->filerStatus() != Acad::eOk) return Acad::eMakeMeProxy;
    views.append(id);
  }
  m_ViewIdList = std::move(views);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CRcBase::dxfOutFieldsRc(AcDbDxfFiler* filer, const wchar_t* subclass) const {
  dxfHead(subclass).dxfOut(*filer, [&] {
    VLT_ASSERT_STATUS(AcDbEntity::dxfOutFields(filer));
    return Acad::eOk;
  });
  return vlt::kit::writePartDxf(*this, *filer);
}

void VLT_CRcBase::writeHeadDxf(AcDbDxfFiler& f) const {
  AcDbDxfFiler* filer = &f;
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ChildIdList.length()));
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ChildIdList.length()));
  for (const AcDbObjectId& id : m_ChildIdList) {
    VLT_ASSERT_STATUS(filer->writeObjectId(330, id));
  }
  VLT_ASSERT_STATUS(filer->writeInt32(90, m_ViewIdList.length()));
  for (const AcDbObjectId& id : m_ViewIdList) {
    VLT_ASSERT_STATUS(filer->writeObjectId(330, id));
  }
}

Acad::ErrorStatus VLT_CRcBase::dxfInFieldsRc(AcDbDxfFiler* filer, const wchar_t* subclass, Adesk::Int32& version) {
  return readDxfRc(filer, subclass, version);
}

Acad::ErrorStatus VLT_CRcBase::readDxfRc(AcDbDxfFiler* filer, const wchar_t* subclass, Adesk::Int32& version) {
  int read = version;
  const Acad::ErrorStatus es = dxfHead(subclass).dxfIn(
      *filer,
      [&] {
        const Acad::ErrorStatus base = AcDbEntity::dxfInFields(filer);
        VLT_ASSERT_STATUS(base);
        return base;
      },
      read);
  version = read;
  if (es != Acad::eOk) return es;
  return vlt::kit::readPartDxf(*this, *filer, version, vlt::rebar::kDxfRules);
}

Acad::ErrorStatus VLT_CRcBase::readHeadDxf(AcDbDxfFiler& f, Adesk::Int32) {
  AcDbDxfFiler* filer = &f;
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  Adesk::Int32 length = 0;
  Adesk::Int32 stored = 0;
  if (!in.int32(length) || !in.int32(stored)) return in.status();
  if (length < 0 || stored < 0 || stored > length || length > kMostIds) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  AcArray<AcDbObjectId> children(0, 8);
  for (Adesk::Int32 i = 0; i < stored; ++i) {
    AcDbObjectId id;
    if (!in.id(id)) return in.status();
    children.append(id);
  }
  while (children.length() < length) children.append(AcDbObjectId::kNull);
  if (VLT_CBarMark::cast(this) != nullptr) cleanChildren(children, false);
  m_ChildIdList = children;
  Adesk::Int32 viewCount = 0;
  if (!in.int32(viewCount)) return in.status();
  if (viewCount < 0 || viewCount > kMostIds) {
    filer->setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  AcArray<AcDbObjectId> views(0, 8);
  for (Adesk::Int32 i = 0; i < viewCount; ++i) {
    AcDbObjectId id;
    if (!in.id(id)) return in.status();
    views.append(id);
  }
  m_ViewIdList = views;
  return in.status();
}
