// Title blocks and project data of the settings' drawing, and the
// directory of the machine-control files.
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/properties.h"

#include "db/dbattr.h"
#include "db/dbblockref.h"
#include "db/dbdatabase.h"
#include "db/dbseqend.h"
#include "db/dbsymtb.h"
#include "vlt_assert/status_check.h"
#include "win/crt.h"
#include "win/fileapi.h"

#include <memory>

namespace {

// Opens a space block of `db` for read; null (reported) when it cannot.
AcDbBlockTableRecord* openSpace(AcDbDatabase* db, const wchar_t* name) {
  if (db == nullptr) return nullptr;
  AcDbBlockTable* table = nullptr;
  Acad::ErrorStatus es = db->getBlockTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || table == nullptr) return nullptr;
  AcDbBlockTableRecord* space = nullptr;
  es = table->getAt(name, space, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  // The table is closed whether or not the record was found. The record itself stays open, and the
  // caller has to close it.
  VLT_ASSERT_STATUS(table->close());
  return es == Acad::eOk ? space : nullptr;
}

// Objects resident in a drawing belong to its database and must be closed, not deleted, which is
// what a plain unique_ptr would do.
struct CloseObject {
  void operator()(AcDbObject* object) const {
    if (object != nullptr) {
      VLT_ASSERT_STATUS(object->close());
    }
  }
};
template <class T>
using OpenedObject = std::unique_ptr<T, CloseObject>;

// Walks the attributes of a block reference, each opened for read.
template <class Visit>
void forEachAttribute(AcDbBlockReference& reference, Visit&& visit) {
  // The caller owns the iterator that attributeIterator returns, so it is deleted here when the
  // walk ends.
  std::unique_ptr<AcDbObjectIterator> it(reference.attributeIterator());
  for (it->start(); !it->done(); it->step()) {
    AcDbAttribute* attribute = nullptr;
    if (acdbOpenObject(attribute, it->objectId(), AcDb::kForRead) != Acad::eOk || attribute == nullptr) continue;
    // Closes the attribute at the end of each round, and also when the visitor returns false and
    // ends the walk early.
    OpenedObject<AcDbAttribute> open(attribute);
    if (!visit(*attribute)) return;
  }
}

// The host's file system separates folders with "/" (it takes "\" too).
CString normalisedSeparators(CString path) {
  path.Replace(L'\\', L'/');
  return path;
}

// Expects separators already turned to "/". "nc/out" and an empty path are relative; "/nc" and
// "C:/nc" are not, and anything with a colon in second place counts as having a drive.
bool isRelative(const CString& path) {
  if (path.IsEmpty()) return true;
  if (path[0] == L'/') return false;
  return !(path.GetLength() >= 2 && path[1] == L':');
}

}  // namespace

AcDbObjectId VLT_CROLMAT_Properties::findTitleBlock(AcDbBlockTableRecord* space, bool flag) const {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  return app != nullptr ? app->findTitleBlock(space, titleBlockName(), flag) : AcDbObjectId::kNull;
}

// Model space is searched first, and paper space is opened only if that gives no valid id. The id
// stays usable after both records are closed on return.
AcDbObjectId VLT_CROLMAT_Properties::findMasterTitleBlock() const {
  OpenedObject<AcDbBlockTableRecord> model(openSpace(m_db, L"*Model_Space"));
  const AcDbObjectId found = findTitleBlock(model.get(), false);
  if (found.isValid()) return found;
  OpenedObject<AcDbBlockTableRecord> paper(openSpace(m_db, L"*Paper_Space"));
  return findTitleBlock(paper.get(), false);
}

// Takes the first attribute whose tag matches exactly. An empty result can mean an unopened
// reference, a missing tag or an empty text; callers cannot tell these apart.
CString VLT_CROLMAT_Properties::getAttributeValue(AcDbObjectId blockReference, const CString& tag) const {
  AcDbBlockReference* reference = nullptr;
  if (acdbOpenObject(reference, blockReference, AcDb::kForRead) != Acad::eOk || reference == nullptr) return {};
  OpenedObject<AcDbBlockReference> open(reference);
  CString value;
  forEachAttribute(*reference, [&](AcDbAttribute& attribute) {
    if (tag != attribute.tagConst()) return true;
    value = attribute.textStringConst();
    return false;
  });
  return value;
}

// "0" stands for a drawing without a title block. A title block that lacks the attribute gives an
// empty text instead.
CString VLT_CROLMAT_Properties::projectNr() {
  const AcDbObjectId master = findMasterTitleBlock();
  return master.isValid() ? getAttributeValue(master, titleBlockAttribute_ProjectNr()) : CString(L"0");
}

CString VLT_CROLMAT_Properties::buildingProject() {
  const AcDbObjectId master = findMasterTitleBlock();
  return master.isValid() ? getAttributeValue(master, titleBlockAttribute_BuildingProject()) : CString(L"Nothing");
}

std::set<CString> VLT_CROLMAT_Properties::titleBlockAttributesToBeCopied() const {
  return {L"BAUH", L"BAUV", L"DATNAM", L"ERST", L"PROJ"};
}

// With `overwrite` false, an attribute reading "A" keeps its text and an empty one takes the value
// given for its tag. Tags absent from `values` are left alone in both cases.
void VLT_CROLMAT_Properties::copyAttributesToTitleBlock(AcDbBlockTableRecord* space,
                                                        const std::map<CString, CString>& values,
                                                        bool overwrite) const {
  const AcDbObjectId titleBlock = findTitleBlock(space, false);
  if (!titleBlock.isValid()) return;
  AcDbBlockReference* reference = nullptr;
  const Acad::ErrorStatus es = acdbOpenObject(reference, titleBlock, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || reference == nullptr) return;
  OpenedObject<AcDbBlockReference> open(reference);
  forEachAttribute(*reference, [&](AcDbAttribute& attribute) {
    const auto it = values.find(CString(attribute.tagConst()));
    if (it == values.end()) return true;
    const CString current = attribute.textStringConst();
    if (current.IsEmpty() || overwrite) {
      // The walk opens attributes for read, and setting the text needs write access. Upgrading
      // here leaves the untouched attributes unmodified; if it fails, that attribute is skipped
      // and the walk goes on.
      const Acad::ErrorStatus up = attribute.upgradeOpen();
      VLT_ASSERT_STATUS(up);
      if (up == Acad::eOk) {
        VLT_ASSERT_STATUS(attribute.setTextString(it->second.GetString()));
      }
    }
    return true;
  });
}

// For the drawing C:\jobs\plan.dwg and the path "nc\", the folder is "C:/jobs/" and the base
// "plan". The path becomes "C:/jobs/nc/", loses its last slash and ends as "C:/jobs/nc/plan".
// Passing that result in again leaves it unchanged.
void VLT_CROLMAT_Properties::setMachineControlFilesDirectoryFromPath(const CString& path) {
  // The drawing's folder and name.
  const ACHAR* fileName = nullptr;
  if (m_db != nullptr) {
    VLT_ASSERT_STATUS(m_db->getFilename(fileName));
  }
  const CString drawing = normalisedSeparators(fileName != nullptr ? fileName : L"");
  wchar_t drive[_MAX_DRIVE] = {};
  wchar_t dir[_MAX_DIR] = {};
  wchar_t base[_MAX_FNAME] = {};
  // The text is cut to fit the fixed buffers, which hold the terminator as well.
  _wsplitpath(drawing.Left(_MAX_PATH - 1).GetString(), drive, dir, base, nullptr);
  const CString drawingFolder = CString(drive) + dir;
  const CString drawingBase = base;

  // The chosen directory, relative ones (and none) taken in the drawing's
  // folder, never in the process's current one.
  CString directory = normalisedSeparators(path);
  if (isRelative(directory) && !drawingFolder.IsEmpty()) directory = drawingFolder + directory;
  // The length test stops at one character, so the root "/" is not trimmed away to nothing.
  while (directory.GetLength() > 1 && directory[directory.GetLength() - 1] == L'/')
    directory = directory.Left(directory.GetLength() - 1);
  // Stored before the early returns below, which leave the directory without a subdirectory.
  m_machineControlFilesDirectory = directory;
  // Without a drawing name there is no subdirectory to make.
  if (drawingBase.IsEmpty() || directory.IsEmpty()) return;

  // A directory already named after the drawing stays; any other gets the
  // drawing's subdirectory.
  wchar_t last[_MAX_FNAME] = {};
  _wsplitpath(directory.Left(_MAX_PATH - 1).GetString(), nullptr, nullptr, last, nullptr);
  if (drawingBase == last) return;
  // The root is replaced by an empty text, so the result is "/plan" and not "//plan".
  const CString sub = (directory == L"/" ? CString() : directory) + L"/" + drawingBase;
  // Makes the last level only. A folder that already exists is no obstacle, as the member is set
  // whatever the call returns.
  CreateDirectoryW(sub.GetString(), nullptr);
  m_machineControlFilesDirectory = sub;
}
