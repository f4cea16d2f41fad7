#pragma once
// The host application services: the working database, the product and
// file search.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbid.h"

#include <string>

class AcDbDatabase;

namespace AcDbHostApplicationServicesFindFile {
enum FindFileHint {
  kDefault = 0,
  kFontFile,
  kCompiledShapeFile,
  kTrueTypeFontFile,
  kEmbeddedImageFile,
  kXRefDrawing,
  kPatternFile,
  kARXApplication,
  kFontMapFile,
  kUnderlayFile,
};
}

class AcDbHostApplicationServices {
 public:
  enum ProductIdCode { kFullHostProduct = 0, kObjectEnablerProduct = 4 };
  using FindFileHint = AcDbHostApplicationServicesFindFile::FindFileHint;

  AcDbHostApplicationServices() = default;
  virtual ~AcDbHostApplicationServices() = default;

  // The database the host works on: null until one is set. A database that
  // is destroyed stops being the working database.
  AcDbDatabase* workingDatabase() const;
  void setWorkingDatabase(AcDbDatabase* db);

  // The product name: the setting PRODUCT, else "VeltCAD".
  virtual const ACHAR* product() const;
  // The product code: the setting PRODUCT_CODE (4: a database-only host),
  // else 0.
  virtual ProductIdCode prodcode() const;
  virtual const ACHAR* companyName() const;
  virtual const ACHAR* getRegistryProductRootKey() const;
  // The release as major and minor version (setting RELEASE, "19.1").
  int releaseMajorVersion() const;
  int releaseMinorVersion() const;

  // Looks a file up: an absolute or relative name that exists, else the
  // folders of the setting SUPPORT_PATH (separated by ':' or ';'), else the
  // folder of the working database's file. eFileNotFound (76) when missing.
  virtual Acad::ErrorStatus findFile(ACHAR* fileOut, int nBufferLength, const ACHAR* fileName,
                                     AcDbDatabase* db = nullptr, FindFileHint hint = AcDbHostApplicationServicesFindFile::kDefault);
  Acad::ErrorStatus findFile(std::wstring& found, const ACHAR* fileName, AcDbDatabase* db = nullptr);

  // The block of the active layout of the working database (model space
  // while tilemode is on).
  AcDbObjectId activeLayoutBlockTableRecordId() const;
  // The layouts of the drawings (never null).
  class AcDbLayoutManager* layoutManager() const;

 private:
  AcDbDatabase* mWorking = nullptr;
  mutable std::wstring mProduct;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
// Replaces the services (null restores the host's own).
Acad::ErrorStatus acdbSetHostApplicationServices(AcDbHostApplicationServices* services);
// The working database.
AcDbDatabase* acdbCurDwg();
