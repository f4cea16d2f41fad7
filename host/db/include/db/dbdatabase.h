#pragma once
// The drawing database: the object table, the symbol tables, the
// named-object dictionary, the header variables, transactions, undo,
// cloning between databases and (db/dbfiles) drawing files.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dbenums.h"
#include "db/dbheadervar.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "db/dwgfiler.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/rxclass.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AcDbObject;
class AcDbDictionary;
class AcDbSymbolTable;
class AcDbBlockTable;
class AcDbLayerTable;
class AcDbTextStyleTable;
class AcDbLinetypeTable;
class AcDbViewTable;
class AcDbUCSTable;
class AcDbViewportTable;
class AcDbRegAppTable;
class AcDbDimStyleTable;
class AcDbTransactionManager;
class AcDbDatabaseReactor;
class AcDbIdMapping;
class AcDbAnnotationScale;
class AcDbObjectContextManager;

namespace vlt::db {
class DatabaseImpl;
}

class AcDbDatabase : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDatabase);

  // A new drawing. With buildDefaultDrawing it holds the standard tables
  // and records ("*Model_Space", "*Paper_Space", layer "0", the linetypes
  // "ByBlock", "ByLayer" and "Continuous", text style "Standard", dimension
  // style "Standard", viewport "*Active", application "ACAD") and the
  // named-object dictionary; without it the database is empty, for reading
  // a drawing file into it.
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;
  // Fires databaseToBeDestroyed (database reactors and the AcRxEvent
  // reactors) and deletes every object of the drawing.
  ~AcDbDatabase() override;

  // Adding objects. The database takes the object, gives it the next handle
  // and an id; the object stays open for write until the caller closes it.
  Acad::ErrorStatus addAcDbObject(AcDbObject* obj);
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);
  // The id of a handle. With createIfNotFound an id without object is made
  // for a handle not in use (a forward reference while reading).
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                    Adesk::UInt32 xRefId = 0);
  AcDbHandle handseed() const;
  Acad::ErrorStatus setHandseed(const AcDbHandle& handle);
  Adesk::Int32 approxNumObjects() const;

  // Symbol tables and the named-object dictionary.
  Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbViewTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbUCSTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbViewportTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getUCSTable(AcDbUCSTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
  AcDbObjectId blockTableId() const;
  AcDbObjectId layerTableId() const;
  AcDbObjectId textStyleTableId() const;
  AcDbObjectId linetypeTableId() const;
  AcDbObjectId viewTableId() const;
  AcDbObjectId UCSTableId() const;
  AcDbObjectId viewportTableId() const;
  AcDbObjectId regAppTableId() const;
  AcDbObjectId dimStyleTableId() const;
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead);
  AcDbObjectId namedObjectsDictionaryId() const;

  // Standard records.
  AcDbObjectId layerZero() const;
  AcDbObjectId byLayerLinetype() const;
  AcDbObjectId byBlockLinetype() const;
  AcDbObjectId continuousLinetype() const;
  AcDbObjectId modelSpaceId() const;
  AcDbObjectId paperSpaceId() const;
  // The block of the current space: model space while tilemode is on.
  AcDbObjectId currentSpaceId() const;

  // Header variables the modules read or set.
  AcDb::UnitsValue insunits() const;
  Acad::ErrorStatus setInsunits(const AcDb::UnitsValue units);
  bool tilemode() const;
  Acad::ErrorStatus setTilemode(bool mode);
  Adesk::Int16 luprec() const;
  Acad::ErrorStatus setLuprec(Adesk::Int16 prec);
  Adesk::Int16 lunits() const;
  Acad::ErrorStatus setLunits(Adesk::Int16 units);
  Adesk::Int16 aunits() const;
  Acad::ErrorStatus setAunits(Adesk::Int16 units);
  Adesk::Int16 auprec() const;
  Acad::ErrorStatus setAuprec(Adesk::Int16 prec);
  AcGePoint3d ucsorg() const;
  AcGeVector3d ucsxdir() const;
  AcGeVector3d ucsydir() const;
  AcGePoint3d pucsorg() const;
  AcGeVector3d pucsxdir() const;
  AcGeVector3d pucsydir() const;
  // Sets the model-space user coordinate system (origin and axes).
  Acad::ErrorStatus setUcs(const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir);
  Acad::ErrorStatus setPucs(const AcGePoint3d& origin, const AcGeVector3d& xDir, const AcGeVector3d& yDir);
  Adesk::Int16 saveproxygraphics() const;
  Acad::ErrorStatus setSaveproxygraphics(Adesk::Int16 saveImage);
  AcDbObjectId clayer() const;
  Acad::ErrorStatus setClayer(AcDbObjectId layerId);
  AcDbObjectId celtype() const;
  Acad::ErrorStatus setCeltype(AcDbObjectId linetypeId);
  AcDbObjectId textstyle() const;
  Acad::ErrorStatus setTextstyle(AcDbObjectId styleId);
  AcDbObjectId dimstyle() const;
  Acad::ErrorStatus setDimstyle(AcDbObjectId styleId);
  // The current colour as a colour index (256 = by layer).
  Adesk::UInt16 cecolorIndex() const;
  Acad::ErrorStatus setCecolorIndex(Adesk::UInt16 index);
  AcDb::LineWeight celweight() const;
  Acad::ErrorStatus setCelweight(AcDb::LineWeight weight);
  double celtscale() const;
  Acad::ErrorStatus setCeltscale(double scale);
  double ltscale() const;
  Acad::ErrorStatus setLtscale(double scale);
  double textsize() const;
  Acad::ErrorStatus setTextsize(double size);
  double dimscale() const;
  Acad::ErrorStatus setDimscale(double scale);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  bool annoAllVisible() const;
  Acad::ErrorStatus setAnnoAllVisible(bool allVisible);
  Adesk::Int16 measurement() const;
  Acad::ErrorStatus setMeasurement(Adesk::Int16 type);
  // The current annotation scale: a new object the caller deletes; null
  // when the scale list holds none.
  AcDbAnnotationScale* cannoscale() const;
  Acad::ErrorStatus setCannoscale(AcDbAnnotationScale* scale);
  // The block (in the drawing that attaches it) of the external reference
  // this drawing was read as; null for a plain drawing (see
  // vlt::db::readExternalReference).
  AcDbObjectId xrefBlockId() const;
  void vltSetXrefBlockId(AcDbObjectId blockId);
  // The preview image of the drawing: set while a save makes it (and by
  // tests standing for one); null otherwise. Not owned.
  void* thumbnailBitmap() const;
  void vltSetThumbnailBitmap(void* bitmap);
  // Every header variable by name (for drawing files and listings).
  vlt::db::HeaderVariables& headerVariables();
  const vlt::db::HeaderVariables& headerVariables() const;

  // Annotation scales (the context collection acdbAnnotationScaleCollectionName).
  AcDbObjectContextManager* objectContextManager() const;

  // Transactions.
  AcDbTransactionManager* transactionManager() const;

  // Undo. A step groups the changes of one command; undo() restores the
  // states recorded in the last finished step, redo() reapplies it.
  bool undoRecording() const;
  void disableUndoRecording(bool disable);
  void beginUndoStep();
  void endUndoStep();
  bool isUndoStepOpen() const;
  Acad::ErrorStatus undo();
  Acad::ErrorStatus redo();
  int numUndoSteps() const;
  int numRedoSteps() const;
  // True while undo() or redo() runs.
  bool isUndoing() const;

  // Reactors.
  void addReactor(AcDbDatabaseReactor* reactor) const;
  void removeReactor(AcDbDatabaseReactor* reactor) const;

  // Cloning. deepCloneObjects copies the objects (and what they own) into
  // this database under `owner`; wblockCloneObjects copies them into the
  // database of `owner`, with what they reference by hard pointer, and
  // translates the references of every clone.
  Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                     AcDbIdMapping& idMap, bool deferXlation = false);
  Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                       AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                       bool deferXlation = false);
  // A new database holding the given entities (and what they need) in its
  // model space, or the whole drawing.
  Acad::ErrorStatus wblock(AcDbDatabase*& outputDb, const AcDbObjectIdArray& outObjIds,
                           const AcGePoint3d& basePoint);
  Acad::ErrorStatus wblock(AcDbDatabase*& outputDb);
  // Copies the model space of `source` (with what its entities need) into
  // this drawing's model space, transformed by `xform`: a clone of the
  // context kDcInsert with its events. The source stays as it is.
  Acad::ErrorStatus insert(const AcGeMatrix3d& xform, AcDbDatabase* source, bool preserveSourceDatabase = true);
  void abortDeepClone(AcDbIdMapping& idMap);

  // Drawing files (the stand-in's binary format ".vdwg" and ASCII DXF).
  Acad::ErrorStatus saveAs(const ACHAR* fileName, const void* pSecParams = nullptr);
  Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shareMode = 0, bool allowCPConversion = false,
                                const wchar_t* password = nullptr);
  Acad::ErrorStatus dxfOut(const ACHAR* fileName, int precision = 16,
                           AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT, bool saveThumbnailImage = false);
  Acad::ErrorStatus dxfIn(const ACHAR* dxfFilename, const ACHAR* logFilename = nullptr);
  Acad::ErrorStatus getFilename(const ACHAR*& fileName) const;
  const ACHAR* originalFileName() const;
  // Set by the drawing files after reading or saving.
  void setFilename(const std::wstring& fileName);
  void setOriginalFileName(const std::wstring& fileName);

  // The objects of the drawing in handle order (erased ones included) for
  // the drawing files, audits and listings.
  void forEachObjectId(const std::function<void(AcDbObjectId)>& visit) const;
  // Places an object read from a drawing under its handle: the id made for
  // a forward reference is used when there is one. The object is added
  // closed; eHandleInUse (48) when the handle holds an object already.
  Acad::ErrorStatus addObjectWithHandle(AcDbObjectId& id, AcDbObject* obj, const AcDbHandle& handle);
  // Sets the standard table and dictionary ids after a drawing was read.
  Acad::ErrorStatus resolveStandardObjects();

  vlt::db::DatabaseImpl& impl() const { return *mImpl; }

 private:
  std::unique_ptr<vlt::db::DatabaseImpl> mImpl;
};

