// The drawing's mesh style dictionary: made with its five default styles on
// first need, styles found by name, the current style, and the linetypes and
// text styles a style names.
#include "vltrebar/meshstyle.h"

#include "acad/commandline.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbsymtb.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/doclock.h"
#include "vltbase/ostream.h"
#include "vltbase/vltbase.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/stylekeys.h"

#include <set>
#include <string>

namespace {

using vlt::rebar::kMeshStyleDictionary;

// Whether the drawing's styles are still to be checked for a newer
// module's data (1 until the check ran).
VLT_CDocData<int>& proxyCheckPending() {
  // Built on the first call and kept for the whole session. The value is fetched per database with
  // get(db), so checking one drawing does not use up the check of another.
  static VLT_CDocData<int> pending(1);
  return pending;
}

// A "STANDARD" read as a proxy holds a newer module's styles: every entry
// stays, to be saved back unchanged, and the drawing is told so once.
void checkForNewerStyles(const AcDbDictionary& styles) {
  AcDbObject* standard = nullptr;
  // A drawing without an entry under the default name ends the check here, without a notice.
  if (styles.getAt(GetDefaultName().GetString(), standard, AcDb::kForRead) != Acad::eOk || standard == nullptr)
    return;
  // The answer is kept in a local so that the object is closed again before the message is shown.
  const bool proxy = standard->isAProxy();
  VLT_ASSERT_STATUS(standard->close());
  if (!proxy) return;
  const CString text = vlt_loadBaseString(
      50, CString(L"Die Zeichnung wurde mit einer neueren Version erstellt. Somit werden die "
                  L"Zeichnungselemente als Proxies mit Standardeinstellungen aus den VeltCAD-Optionen "
                  L"geladen."));
  vltBeep << text << kVltHintBox;
}

// Needs the dictionary open for write. init_MeshStyle calls it on an empty dictionary only, so no
// existing style is replaced.
void addDefaultStyles(AcDbDictionary& styles) {
  const struct {
    const wchar_t* name;
    VLT_CMeshStyle::StyleType type;
  } defaults[] = {{L"STANDARD", VLT_CMeshStyle::kStandard},
                  {L"VELT18", VLT_CMeshStyle::kVelt18},
                  {L"VELT25", VLT_CMeshStyle::kVelt25},
                  {L"VELT35", VLT_CMeshStyle::kVelt35},
                  {L"VELT50", VLT_CMeshStyle::kVelt50}};
  for (const auto& d : defaults) {
    auto* style = new VLT_CMeshStyle(d.type);
    // Exactly one of the five starts as the current style. get_actualMeshStyle searches for this
    // flag, so a new dictionary answers STANDARD.
    if (d.type == VLT_CMeshStyle::kStandard) style->setIsActual(1);
    const Acad::ErrorStatus es = styles.setAt(d.name, style);
    VLT_ASSERT_STATUS(es);
    // After a successful setAt the database owns the style and it may only be closed. After a
    // failure it still belongs to this function and has to be deleted.
    if (es == Acad::eOk) {
      VLT_ASSERT_STATUS(style->close());
    } else {
      delete style;
    }
  }
}

// The style dictionary of db opened for read; null (and the notice) when
// it cannot be had.
AcDbDictionary* openStyles(AcDbDatabase* db) {
  // The caller has to close the dictionary it gets. The named objects dictionary is closed here on
  // both outcomes, before the result of the lookup is looked at.
  AcDbDictionary* nod = nullptr;
  if (db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk || nod == nullptr) return nullptr;
  AcDbObject* entry = nullptr;
  const Acad::ErrorStatus es = nod->getAt(kMeshStyleDictionary, entry, AcDb::kForRead);
  VLT_ASSERT_STATUS(nod->close());
  // An entry of another class under this key makes the cast null. It was opened all the same, so
  // it is closed below before null is returned.
  auto* styles = es == Acad::eOk ? AcDbDictionary::cast(entry) : nullptr;
  if (styles == nullptr) {
    if (entry != nullptr) {
      VLT_ASSERT_STATUS(entry->close());
    }
    acutPrintf(L"\nUnable to access MeshStyle dictionary");
  }
  return styles;
}

}  // namespace

// The lookups in this file call this first. Once the dictionary exists and has entries, a call
// merely opens and closes it, apart from the proxy check that is still pending.
void init_MeshStyle(AcDbDatabase* db) {
  if (db == nullptr || acdbHostApplicationServices()->workingDatabase() == nullptr) return;
  // Lives until the function returns, so it spans both the making of the dictionary and the adding
  // of the default styles.
  VLT_CDisableUndoRecording noUndo(true);
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(nod, AcDb::kForRead);
  if (es != Acad::eOk || nod == nullptr) return;
  AcDbObject* entry = nullptr;
  es = nod->getAt(kMeshStyleDictionary, entry, AcDb::kForRead);
  // Only a missing key leads to a new dictionary. With any other error entry stays null and the
  // function ends below. While an undo or redo is running nothing is created either.
  if (es == Acad::eKeyNotFound && !VLT_DOZTransactionManager::getUndoRedoActive()) {
    // The read access must end before the same dictionary can be opened for write. Setting nod to
    // null keeps the common close below from closing it twice when the second opening fails.
    VLT_ASSERT_STATUS(nod->close());
    nod = nullptr;
    VLT_CSimpleDocLockDBX lock(db);
    if (db->getNamedObjectsDictionary(nod, AcDb::kForWrite) == Acad::eOk && nod != nullptr) {
      auto* made = new AcDbDictionary();
      const Acad::ErrorStatus added = nod->setAt(kMeshStyleDictionary, made);
      VLT_ASSERT_STATUS(added);
      if (added == Acad::eOk) {
        // A newly added dictionary stays open for write, so the defaults can go in below without
        // upgradeOpen.
        entry = made;
      } else {
        delete made;
      }
    }
  }
  // Closes whichever opening is still active: the one for read when the entry was found, or the
  // one for write after the dictionary was made.
  if (nod != nullptr) {
    VLT_ASSERT_STATUS(nod->close());
  }
  auto* styles = entry != nullptr ? AcDbDictionary::cast(entry) : nullptr;
  if (styles == nullptr) {
    if (entry != nullptr) {
      VLT_ASSERT_STATUS(entry->close());
    }
    return;
  }
  // A reference into the drawing's own data, so the 0 set below is remembered for later calls.
  int& pending = proxyCheckPending().get(db);
  // A dictionary just made is empty and is not checked, so the value stays 1 and the check happens
  // on a later call, when there are entries. It also stays 1 as long as getProtExt answers null.
  if (pending == 1 && styles->numEntries() > 0 && VLT_CAcMeshField::getProtExt() != nullptr) {
    checkForNewerStyles(*styles);
    pending = 0;
  }
  // Also true for a dictionary that existed but had lost all its entries; it gets the five
  // defaults again.
  if (styles->numEntries() == 0) {
    // A dictionary found in the drawing was opened for read and must be upgraded first; one made
    // above is already open for write.
    if (!styles->isWriteEnabled()) {
      VLT_CSimpleDocLockDBX lock(db);
      VLT_ASSERT_STATUS(styles->upgradeOpen());
    }
    // If the upgrade failed, the dictionary stays empty and is only closed. The next call tries
    // again.
    if (styles->isWriteEnabled()) addDefaultStyles(*styles);
  }
  VLT_ASSERT_STATUS(styles->close());
}

AcDbObjectId get_MeshStyleObj(const CString& name, AcDbDatabase* db, const VLT_CMeshStyle** style) {
  // Cleared before anything can fail, so every early return leaves the caller with null and not
  // with an old pointer.
  if (style != nullptr) *style = nullptr;
  if (db == nullptr) return AcDbObjectId::kNull;
  VLT_CSimpleDocLockDBX lock;
  init_MeshStyle(db);
  AcDbDictionary* styles = openStyles(db);
  if (styles == nullptr) return AcDbObjectId::kNull;
  AcDbObject* entry = nullptr;
  const Acad::ErrorStatus es = styles->getAt(name.GetString(), entry, AcDb::kForRead);
  VLT_ASSERT_STATUS(styles->close());
  if (es != Acad::eOk || entry == nullptr) return AcDbObjectId::kNull;
  // An entry that is not a mesh style, a proxy for example, gives null here. The answer is then
  // the null id, the same as for an unknown name.
  const VLT_CMeshStyle* found = VLT_CMeshStyle::cast(entry);
  const AcDbObjectId id = found != nullptr ? entry->objectId() : AcDbObjectId::kNull;
  VLT_ASSERT_STATUS(entry->close());
  if (style != nullptr) *style = found;
  return id;
}

// Works in two steps, first the name of the current style, then the entry of that name in the
// working database. With no style marked as current, the default name is looked up.
AcDbObjectId get_MeshStyleObj(const VLT_CMeshStyle** style) {
  CString name;
  get_actualMeshStyle(name);
  return get_MeshStyleObj(name, acdbHostApplicationServices()->workingDatabase(), style);
}

Acad::ErrorStatus get_actualMeshStyle(CString& name, AcDbDatabase* db) {
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  // Set before the first failure return, so the caller has a usable name even when the status is
  // an error.
  name = GetDefaultName();
  if (db == nullptr) return Acad::eNoDatabase;
  init_MeshStyle(db);
  AcDbDictionary* nod = nullptr;
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(nod, AcDb::kForRead);
  if (es != Acad::eOk || nod == nullptr) return es;
  VLT_ASSERT_STATUS(nod->close());
  AcDbDictionary* styles = openStyles(db);
  if (styles == nullptr) return Acad::eKeyNotFound;
  // The first entry marked with 1 ends the search; a second marked one would not be seen. With
  // none marked, name keeps the default and the answer is still eOk.
  for (const auto& [key, id] : styles->entries()) {
    AcDbObject* entry = nullptr;
    // An entry that cannot be opened is passed over and does not end the search.
    if (acdbOpenAcDbObject(entry, id, AcDb::kForRead) != Acad::eOk || entry == nullptr) continue;
    const VLT_CMeshStyle* style = VLT_CMeshStyle::cast(entry);
    const bool actual = style != nullptr && style->getIsActual() == 1;
    VLT_ASSERT_STATUS(entry->close());
    if (actual) {
      name = key.c_str();
      break;
    }
  }
  VLT_ASSERT_STATUS(styles->close());
  return Acad::eOk;
}

namespace {

// The two member pointers choose the symbol table and the name field, so linetypes and text styles
// share one body. N is deduced, so entries must be passed as a real array and not as a pointer.
template <class Table, class Entry, std::size_t N>
void appendIds(AcDbDatabase* db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode),
               const Entry (&entries)[N], CString Entry::*name, AcDbObjectIdArray& ids) {
  if (db == nullptr) return;
  // The set names each style once and sorts them. Entries holding "B", "A", "B" append the ids of
  // "A" and then "B".
  std::set<std::wstring> names;
  for (const Entry& e : entries) names.insert((e.*name).GetString());
  Table* table = nullptr;
  if ((db->*get)(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return;
  for (const std::wstring& n : names) {
    AcDbObjectId id;
    // Empty names and names the table does not hold are left out, so there can be fewer ids than
    // names. The ids are appended; what the array held before stays.
    if (!n.empty() && table->getAt(n.c_str(), id) == Acad::eOk) ids.append(id);
  }
  VLT_ASSERT_STATUS(table->close());
}

}  // namespace

// A style that belongs to no database yet adds nothing, since database() is then null.
void VLT_CMeshStyle::getAllLinetypes(AcDbObjectIdArray& ids) const {
  appendIds(database(), &AcDbDatabase::getLinetypeTable, m_MSLines, &VLT_CStyleLine::m_Linetype, ids);
}

void VLT_CMeshStyle::getAllTextstyles(AcDbObjectIdArray& ids) const {
  appendIds(database(), &AcDbDatabase::getTextStyleTable, m_MSTexts, &VLT_CStyleText::m_TextStyle, ids);
}
