#pragma once
// Symbol tables and their records: named records (names compared without
// case) owned by their table. Erased records keep their name but are not
// found unless asked for.
#include "core/acarray.h"
#include "db/dbidar.h"
#include "db/dbmain.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

#include <map>
#include <string>
#include <vector>

class AcDbSymbolTableRecord;
class AcDbSymbolTableIterator;
class AcDbEntity;
class AcDbBlockTableRecordIterator;
class AcDbAnnotationScale;
class AcString;

class AcDbSymbolTable : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTable);
  AcDbSymbolTable();
  ~AcDbSymbolTable() override;

  // eKeyNotFound (22) when no record of that name is found.
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbObjectId& recordId, bool getErasedRecord = false) const;
  Acad::ErrorStatus getAt(const ACHAR* entryName, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                          bool openErasedRec = false) const;
  bool has(const ACHAR* name) const;
  bool has(AcDbObjectId id) const;
  // Adds a record (outside the database, with a name); the table becomes
  // its owner. A duplicate name (of a record that is not erased) is refused.
  Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
  Acad::ErrorStatus add(AcDbObjectId& recordId, AcDbSymbolTableRecord* record);
  // Records in the order they were added; the caller deletes the iterator.
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // The record ids in order (erased ones too).
  std::vector<AcDbObjectId> recordIds() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // The class the table's records must be of.
  virtual AcRxClass* recordClass() const = 0;
  // Keeps the name index up to date when a record is renamed.
  void recordRenamed(AcDbObjectId recordId);

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  std::vector<AcDbObjectId> mRecords;
};

class AcDbSymbolTableIterator {
 public:
  virtual ~AcDbSymbolTableIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                              bool openErasedRec = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);

 private:
  friend class AcDbSymbolTable;
  explicit AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids, bool atBeginning, bool skipDeleted);
  void skip(bool forward, bool skipDeleted);
  std::vector<AcDbObjectId> mIds;
  long mPos = 0;
};

class AcDbSymbolTableRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord);
  AcDbSymbolTableRecord();
  ~AcDbSymbolTableRecord() override;

  // The buffer form hands out a copy the caller frees (delete[] or acutDelBuffer).
  Acad::ErrorStatus getName(ACHAR*& name) const;
  Acad::ErrorStatus getName(const ACHAR*& name) const;
  const ACHAR* getName() const;
  Acad::ErrorStatus getName(AcString& name) const;
  Acad::ErrorStatus setName(const ACHAR* name);
  // A name as a drawing file holds it: kept whatever characters it has
  // (setName refuses some that other programs write); not empty.
  Acad::ErrorStatus vltSetNameAsRead(const ACHAR* name);
  // Names holding "|" come from an external reference.
  bool isDependent() const;
  bool isResolved() const { return true; }
  bool isRenamable() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;

 private:
  std::wstring mName;
};

// Compares record names the way the tables do (without case).
bool acdbSymbolNameEqual(const ACHAR* a, const ACHAR* b);
// eOk when `name` can name a table record: not empty, at most 255
// characters, no control character and none of <>/\":;?*,=` (nor | unless
// pipeAllowed); eInvalidInput otherwise.
Acad::ErrorStatus acdbSNValid(const ACHAR* name, bool pipeAllowed);

#define VLT_DB_DECLARE_TABLE(TABLE, RECORD)                   \
  class RECORD;                                               \
  class TABLE : public AcDbSymbolTable {                      \
   public:                                                    \
    ACRX_DECLARE_MEMBERS(TABLE);                              \
    using AcDbSymbolTable::getAt;                             \
    Acad::ErrorStatus getAt(const ACHAR* entryName, RECORD*& rec, AcDb::OpenMode mode, \
                            bool openErasedRec = false) const;                         \
    AcRxClass* recordClass() const override;                  \
  }

VLT_DB_DECLARE_TABLE(AcDbBlockTable, AcDbBlockTableRecord);
VLT_DB_DECLARE_TABLE(AcDbLayerTable, AcDbLayerTableRecord);
VLT_DB_DECLARE_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord);
VLT_DB_DECLARE_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord);
VLT_DB_DECLARE_TABLE(AcDbViewTable, AcDbViewTableRecord);
VLT_DB_DECLARE_TABLE(AcDbUCSTable, AcDbUCSTableRecord);
VLT_DB_DECLARE_TABLE(AcDbViewportTable, AcDbViewportTableRecord);
VLT_DB_DECLARE_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord);
VLT_DB_DECLARE_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord);
#undef VLT_DB_DECLARE_TABLE

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

// A block: model space, paper space or a block definition. It owns its entities.
class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord);
  AcDbBlockTableRecord();
  ~AcDbBlockTableRecord() override;

  // Adds the entity (outside the database) to the block's database and
  // makes the block its owner; the entity stays open for write.
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  // The caller deletes the iterator.
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                bool skipDeleted = true) const;
  // The entity ids in order (erased ones too).
  std::vector<AcDbObjectId> entityIds() const;
  Acad::ErrorStatus getBlockReferenceIds(AcDbObjectIdArray& ids, bool directOnly = true,
                                         bool forceValidity = false) const;

  AcGePoint3d origin() const;
  Acad::ErrorStatus setOrigin(const AcGePoint3d& origin);
  bool isLayout() const;
  AcDbObjectId getLayoutId() const;
  Acad::ErrorStatus setLayoutId(AcDbObjectId layoutId);
  // The file of an external reference the block stands for (empty for a
  // block of the drawing's own); kept while the drawing is open, not filed.
  Acad::ErrorStatus pathName(const ACHAR*& path) const;
  Acad::ErrorStatus setPathName(const ACHAR* path);
  bool isFromExternalReference() const;
  bool isAnonymous() const;
  // True when the block holds an attribute definition that is not erased.
  bool hasAttributeDefinitions() const;
  Acad::ErrorStatus comments(ACHAR*& text) const;
  Acad::ErrorStatus setComments(const ACHAR* text);

  // Moves an entity out of the block's list (when its owner changes).
  void removeEntity(AcDbObjectId id);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

 private:
  std::vector<AcDbObjectId> mEntities;
  AcGePoint3d mOrigin;
  AcDbObjectId mLayoutId;
  std::wstring mComments;
  std::wstring mPathName;
};

class AcDbBlockTableRecordIterator {
 public:
  virtual ~AcDbBlockTableRecordIterator() = default;
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode, bool openErasedEntity = false) const;
  Acad::ErrorStatus seek(AcDbObjectId id);
  AcDbBlockTableRecord* blockTableRecord() const { return mBlock; }

 private:
  friend class AcDbBlockTableRecord;
  AcDbBlockTableRecordIterator(AcDbBlockTableRecord* block, std::vector<AcDbObjectId> ids, bool atBeginning,
                               bool skipDeleted);
  void skip(bool forward, bool skipDeleted);
  AcDbBlockTableRecord* mBlock;
  std::vector<AcDbObjectId> mIds;
  long mPos = 0;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);
  AcDbLayerTableRecord();

  bool isFrozen() const;
  Acad::ErrorStatus setIsFrozen(bool frozen);
  bool isOff() const;
  void setIsOff(bool off);
  bool isLocked() const;
  void setIsLocked(bool locked);
  bool isPlottable() const;
  Acad::ErrorStatus setIsPlottable(bool plottable);
  bool isHidden() const;
  Acad::ErrorStatus setIsHidden(bool hidden);
  bool VPDFLT() const { return false; }
  AcDbObjectId linetypeObjectId() const;
  Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);
  // The colour as a colour index (1..255).
  Adesk::UInt16 colorIndex() const;
  void setColorIndex(Adesk::UInt16 index);
  AcDb::LineWeight lineWeight() const;
  // eInvalidInput for a weight there is not.
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
  AcDbObjectId materialId() const;
  Acad::ErrorStatus setMaterialId(AcDbObjectId id);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  bool mFrozen = false;
  bool mOff = false;
  bool mLocked = false;
  bool mPlottable = true;
  bool mHidden = false;
  AcDbObjectId mLinetype;
  Adesk::UInt16 mColor = 7;
  AcDb::LineWeight mLineWeight = AcDb::kLnWtByLwDefault;
  AcDbObjectId mMaterial;
};

class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);
  AcDbTextStyleTableRecord();

  double textSize() const;
  Acad::ErrorStatus setTextSize(double size);
  double xScale() const;
  Acad::ErrorStatus setXScale(double scale);
  double obliquingAngle() const;
  Acad::ErrorStatus setObliquingAngle(double angle);
  double priorSize() const;
  Acad::ErrorStatus setPriorSize(double size);
  Adesk::UInt8 flagBits() const;
  void setFlagBits(Adesk::UInt8 flags);
  bool isShapeFile() const;
  void setIsShapeFile(bool shape);
  bool isVertical() const;
  void setIsVertical(bool vertical);
  Acad::ErrorStatus fileName(const ACHAR*& name) const;
  Acad::ErrorStatus setFileName(const ACHAR* name);
  Acad::ErrorStatus bigFontFileName(const ACHAR*& name) const;
  Acad::ErrorStatus setBigFontFileName(const ACHAR* name);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  double mTextSize = 0.0;
  double mXScale = 1.0;
  double mOblique = 0.0;
  double mPriorSize = 2.5;
  Adesk::UInt8 mFlagBits = 0;
  bool mShape = false;
  bool mVertical = false;
  std::wstring mFileName = L"txt";
  std::wstring mBigFont;
};

class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);
  AcDbLinetypeTableRecord();

  Acad::ErrorStatus comments(const ACHAR*& text) const;
  Acad::ErrorStatus setComments(const ACHAR* text);
  double patternLength() const;
  Acad::ErrorStatus setPatternLength(double length);
  int numDashes() const;
  double dashLengthAt(int index) const;
  Acad::ErrorStatus setNumDashes(int count);
  Acad::ErrorStatus setDashLengthAt(int index, double length);
  bool isScaledToFit() const { return false; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring mComments;
  double mPatternLength = 0.0;
  std::vector<double> mDashes;
};

// The records of the view-like tables share a view description.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);
  AcGePoint2d centerPoint() const { return mCenter; }
  void setCenterPoint(const AcGePoint2d& p) { assertWriteEnabled(); mCenter = p; }
  double height() const { return mHeight; }
  void setHeight(double h) { assertWriteEnabled(); mHeight = h; }
  double width() const { return mWidth; }
  void setWidth(double w) { assertWriteEnabled(); mWidth = w; }
  AcGePoint3d target() const { return mTarget; }
  void setTarget(const AcGePoint3d& p) { assertWriteEnabled(); mTarget = p; }
  AcGeVector3d viewDirection() const { return mDirection; }
  void setViewDirection(const AcGeVector3d& v) { assertWriteEnabled(); mDirection = v; }
  double viewTwist() const { return mTwist; }
  void setViewTwist(double a) { assertWriteEnabled(); mTwist = a; }
  double lensLength() const { return mLens; }
  void setLensLength(double l) { assertWriteEnabled(); mLens = l; }
  bool perspectiveEnabled() const { return mPerspective; }
  void setPerspectiveEnabled(bool on) { assertWriteEnabled(); mPerspective = on; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint2d mCenter;
  double mHeight = 1.0;
  double mWidth = 1.0;
  AcGePoint3d mTarget;
  AcGeVector3d mDirection{0.0, 0.0, 1.0};
  double mTwist = 0.0;
  double mLens = 50.0;
  bool mPerspective = false;
};

class AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbViewTableRecord);
};

class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbViewportTableRecord);
  Adesk::Int16 number() const { return 1; }
  AcGePoint2d lowerLeftCorner() const { return mLowerLeft; }
  AcGePoint2d upperRightCorner() const { return mUpperRight; }
  void setLowerLeftCorner(const AcGePoint2d& p) { assertWriteEnabled(); mLowerLeft = p; }
  void setUpperRightCorner(const AcGePoint2d& p) { assertWriteEnabled(); mUpperRight = p; }
  // The viewport's annotation scale: a new object the caller deletes, null
  // when none is set.
  AcDbAnnotationScale* annotationScale() const;
  Acad::ErrorStatus setAnnotationScale(const AcDbAnnotationScale* scale);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  friend class AcDbAbstractViewTableRecord;
  // The annotation scale's name, or that of the SCALE object a DXF file
  // names (read after the tables).
  std::wstring annotationScaleName() const;
  AcGePoint2d mLowerLeft;
  AcGePoint2d mUpperRight{1.0, 1.0};
  std::wstring mAnnoScaleName;
  AcDbObjectId mAnnoScaleRef;
};

class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbUCSTableRecord);
  AcGePoint3d origin() const { return mOrigin; }
  void setOrigin(const AcGePoint3d& p) { assertWriteEnabled(); mOrigin = p; }
  AcGeVector3d xAxis() const { return mX; }
  void setXAxis(const AcGeVector3d& v) { assertWriteEnabled(); mX = v; }
  AcGeVector3d yAxis() const { return mY; }
  void setYAxis(const AcGeVector3d& v) { assertWriteEnabled(); mY = v; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint3d mOrigin;
  AcGeVector3d mX{1.0, 0.0, 0.0};
  AcGeVector3d mY{0.0, 1.0, 0.0};
};

class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRegAppTableRecord);

  // DXF: the name (group 2) and the flags (70).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// A dimension style. The dimension variables are kept by name (upper case,
// "DIMDEC", "DIMTXT", ...); the members below read and set the common ones.
// DXF: each variable the style keeps under its standard group (DIMPOST 3
// ... DIMLWE 372; the arrow blocks as 341-344 handles, in R12 as names
// under 5, 6 and 7; groups a version lacks left out), then any variable of
// another name as 300 name, 460 value.
class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);
  AcDbDimStyleTableRecord();

  int dimdec() const;
  Acad::ErrorStatus setDimdec(int v);
  wchar_t dimdsep() const;
  Acad::ErrorStatus setDimdsep(wchar_t v);
  double dimlfac() const;
  Acad::ErrorStatus setDimlfac(double v);
  double dimrnd() const;
  Acad::ErrorStatus setDimrnd(double v);
  int dimaltd() const;
  Acad::ErrorStatus setDimaltd(int v);
  AcDb::LineWeight dimlwd() const;
  Acad::ErrorStatus setDimlwd(AcDb::LineWeight v);
  double dimtxt() const;
  Acad::ErrorStatus setDimtxt(double v);
  double dimscale() const;
  Acad::ErrorStatus setDimscale(double v);
  double dimasz() const;
  Acad::ErrorStatus setDimasz(double v);
  AcDbObjectId dimtxsty() const;
  Acad::ErrorStatus setDimtxsty(AcDbObjectId v);
  int dimtfill() const;
  Acad::ErrorStatus setDimtfill(int v);
  // Colours as colour indices (0 by block, 256 by layer).
  Adesk::UInt16 dimclrdIndex() const;
  Acad::ErrorStatus setDimclrdIndex(Adesk::UInt16 v);
  Adesk::UInt16 dimclrtIndex() const;
  Acad::ErrorStatus setDimclrtIndex(Adesk::UInt16 v);
  Adesk::UInt16 dimtfillclrIndex() const;
  Acad::ErrorStatus setDimtfillclrIndex(Adesk::UInt16 v);

  // Any numeric variable by name; false when the style does not keep it.
  bool getVariable(const ACHAR* name, double& value) const;
  Acad::ErrorStatus setVariable(const ACHAR* name, double value);
  // The texts (DIMPOST, DIMAPOST) by name. A style read from R12 also
  // keeps its arrow blocks' names here (DIMBLK, DIMBLK1, DIMBLK2) until
  // they are set as records.
  bool getTextVariable(const ACHAR* name, std::wstring& value) const;
  Acad::ErrorStatus setTextVariable(const ACHAR* name, const ACHAR* value);
  // The records by name: the blocks DIMBLK, DIMBLK1, DIMBLK2, DIMLDRBLK and
  // the linetypes DIMLTYPE, DIMLTEX1, DIMLTEX2 (a null id takes it away).
  // An arrow kept by its name gives the block of that name in the style's
  // drawing; false when there is none.
  bool getIdVariable(const ACHAR* name, AcDbObjectId& value) const;
  Acad::ErrorStatus setIdVariable(const ACHAR* name, AcDbObjectId value);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // Keyed by upper-case names; looked up by any text without a copy.
  std::map<std::wstring, double, std::less<>> mVars;
  std::map<std::wstring, std::wstring, std::less<>> mTexts;
  std::map<std::wstring, AcDbObjectId, std::less<>> mIds;
  AcDbObjectId mTextStyle;
};
