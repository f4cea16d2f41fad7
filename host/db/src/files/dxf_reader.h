#pragma once
// Reading a whole drawing from DXF, ASCII or binary, as DXF readers do:
// records by handle (handles made up where a file has none), owners by
// position where a record names none that fits (a vertex its polyline, an
// attribute its block reference, an entity its block or model or paper
// space), blocks from their BLOCK records, names in handle groups looked
// up, table records an entity names but the file lacks made, and the
// tables and standard objects a file leaves out (R12) made at the end.
#include "db/dbdatabase.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"
#include "files/drawingfile_internal.h"
#include "files/dxf_survey.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class AcDbObject;
class AcRxClass;

namespace vlt::host {

class DxfReader {
 public:
  // The text is read a record at a time into the filer the objects read
  // from; the reader looks at the same items.
  // `progress`, when given, hears now and then how many bytes of the text
  // are read through.
  DxfReader(AcDbDatabase& db, std::string_view text, unsigned codePage, ReadProgress progress = {},
            DxfReadOptions options = {});
  DrawingFileResult run();

 private:
  enum class Section { kNone, kHeader, kClasses, kTables, kBlocks, kEntities, kObjects, kOther };
  struct ClassInfo {
    std::wstring name, app;
    int flags = 0;
    bool entity = false;
  };
  // The owner a record takes from where it stands in the file.
  struct Position {
    AcDbObjectId owner;
    enum class Fits { kNothing, kTable, kBlock, kPolyline, kReference, kSequenceOwner } fits = Fits::kNothing;
  };
  // The sub-entities that follow their owner: vertices a polyline,
  // attributes a block reference, up to the SEQEND.
  struct Sequence {
    AcDbObjectId owner;
    bool attributes = false;
  };

  DrawingFileResult error(const std::wstring& what);
  // What is known of the file's records: of those read so far, or of the
  // whole file (the rest of the text surveyed the first time it is asked
  // for; the handle seed then passes the file's highest handle).
  const DxfSurvey& surveySoFar() { return surveyed_.survey(); }
  const DxfSurvey& survey();
  // Where the text is malformed further on, the failure a survey first
  // would have refused it with.
  std::optional<DrawingFileResult> textFailure();
  // A refusal that recover mode reads past: in recover mode the mend is
  // noted for the drawing and true returned, else false (and the failure
  // is recoverable).
  bool recovered(const std::wstring& mend);
  // The next record into the items: its handles made ids of the drawing,
  // names in handle groups looked up.
  bool load();
  bool isText(std::size_t i, int code, std::wstring_view value) const;
  bool hasGroup(int code) const;
  // Whether the record holds the subclass marker `name`.
  bool hasSubclass(std::size_t begin, std::size_t end, const std::wstring& name) const;
  std::optional<std::wstring> header(std::size_t begin, std::size_t end);
  std::optional<std::wstring> classRecord();
  std::optional<std::wstring> tableRecord();
  std::optional<std::wstring> entityRecord();
  std::optional<std::wstring> blockBegin();
  std::optional<std::wstring> object(const AcRxClass* cls, const std::wstring& dxf, const Position& position);
  bool fits(AcDbObjectId owner, Position::Fits kind) const;
  AcDbObject* makeProxy(const std::wstring& dxf, bool entity) const;
  void originalClass(AcDbObject* obj, std::size_t begin, std::size_t end) const;
  // The CLASS of a DXF name; of several, the one whose class name the record
  // holds as a subclass marker, else the first. Null when there is none.
  const ClassInfo* classInfoFor(const std::wstring& dxf, std::size_t begin, std::size_t end) const;
  const AcRxClass* classFor(const std::wstring& dxfName);
  // The record's handle (5, 105), or one made up when a table, record or
  // entity has none; nullopt with `error` set when it holds one that is
  // none, or when an object of the OBJECTS section has none.
  std::optional<std::uint64_t> handleOfRecord(const std::wstring& dxf, std::wstring& error);
  std::uint64_t freshHandle();
  // The handle of a group that is no object here (BLOCK, ENDBLK, the SEQEND
  // after attributes) is kept with its owner, so that the drawing written
  // again gives it the same one; its slot stays reserved.
  void keepGroupHandle(const std::wstring& group, AcDbObjectId owner);
  AcDbObjectId recordByName(const std::wstring& dxf, int code, const std::wstring& name);
  void addMissingRecords(const std::wstring& dxf);
  void normalizeEntityRecord(const AcRxClass* cls);
  // Moves the common groups standing before the AcDbEntity marker at
  // `marker` into that part (up to `ownPart`) where it lacks them; returns
  // how many moved.
  std::size_t commonGroupsBeforeMarker(std::size_t marker, std::size_t ownPart);
  // An ELLIPSE whose ratio is above 1 is the same ellipse about its other
  // axis: turned so, and noted.
  void mendEllipse();
  void orderSubclassParts(const AcRxClass* cls);
  bool partsOutOfOrder_ = false;  // of the record being read, left as they are
  std::vector<std::size_t> markers_;  // where its subclass markers stand, kept with their room
  std::vector<std::size_t> ranks_;    // and the rank of each
  // The names of a class and its parents, root first, for each class whose
  // records' parts were ordered (a drawing's records come in few classes,
  // often in turn); dropped when the CLASSES section may have brought new ones.
  struct ClassChain {
    const AcRxClass* cls = nullptr;
    std::vector<std::wstring_view> names;
  };
  std::vector<ClassChain> chains_;
  const std::vector<std::wstring_view>& chainOf(const AcRxClass* cls);
  void tablesNeeded();
  void ownersFromLists();
  // Of the OBJECTS section: each object another lists as its own (350,
  // 360), with the first that does.
  std::unordered_map<AcDbObjectId, AcDbObjectId> listedBy_;
  void joinOwned(AcDbObjectId ownerId, const std::vector<AcDbObjectId>& ids);
  void joinTable();
  void finish();
  void note(AcDbObjectId object, std::wstring text);
  void nameRecord(AcDbObjectId id);
  void layerLinetype();
  void leaveOut(AcDbObject* obj, const Position& position, const std::wstring& why);
  void leaveOutPolyline(AcDbObjectId polyline, const std::wstring& why);
  AcDbObjectId blockOf(AcDbObjectId owner) const;

  AcDbDatabase& db_;
  std::string_view whole_;
  ReadProgress progress_;
  std::size_t reported_ = 0;
  unsigned codePage_;
  DxfSurveyRecords surveyed_;
  bool surveyDone_ = false;
  DxfTextReader text_;
  MemoryDxfFiler filer_;
  std::vector<DxfItem>& items_;
  Section section_ = Section::kNone;
  // CLASS records and registered classes by DXF name, in order: several
  // classes may share one name.
  std::map<std::wstring, std::vector<ClassInfo>> classes_;
  std::map<std::wstring, std::vector<const AcRxClass*>> byDxfName_;
  // The CLASS records in file order: a proxy names its original class by
  // its number among them.
  std::vector<std::pair<std::wstring, ClassInfo>> classOrder_;
  std::vector<std::pair<std::wstring, std::wstring>> namedIds_;  // header variable, record name
  std::uint64_t handseed_ = 0;
  std::map<AcDbObjectId, std::vector<AcDbObjectId>> owned_;
  AcDbObjectId table_;  // the TABLE being read
  std::wstring tableKind_;  // its DXF name
  // The names of its records read so far.
  std::set<std::wstring, DxfSurvey::NoCase> tableNames_;
  AcDbObjectId lastObject_;  // the object the last record was read into
  AcDbObjectId block_;  // the BLOCK being read
  Sequence sequence_;
  bool tablesMade_ = false;
  // The kind (0 group) of the entity being read, and the classes a name
  // may stand for, kept with their room from record to record.
  std::wstring recordKind_;
  std::vector<const AcRxClass*> candidates_;
  // The class of each name whose records need no look at their items to
  // tell it (one class or none for the name, no CLASS record naming it),
  // as first found: a drawing's entities are of a few kinds.
  std::vector<std::pair<std::wstring, const AcRxClass*>> plainClasses_;
  // The layer, linetype and text style names entities named, known to be in
  // their tables (they stay while the file is read), and the one found last
  // of each (most entities name the one before's).
  std::unordered_set<std::wstring> presentRecords_[3];
  std::wstring lastPresent_[3];
  // What a record read into an object of a type needs to know of it, as
  // found for the first object of the type (a drawing's objects are of a
  // few types).
  struct TypeFacts {
    const std::type_info* type = nullptr;
    const AcRxClass* cls = nullptr;
    bool sequenceOwner = false;  // vertices or attributes follow it
    bool reference = false;      // a block reference
    bool owned = false;          // an entity or table record, listed by its owner
    bool proxy = false;
  };
  const TypeFacts& factsOf(AcDbObject* obj);
  std::vector<TypeFacts> typeFacts_;
  std::size_t lastFacts_ = 0;
  std::vector<std::wstring> pendingNotes_;  // of the record being read
  // What recover mode mended in the text of the record being read.
  std::vector<std::wstring> pendingMends_;
  void flushMends();
  DxfReadOptions options_;
  bool recoverable_ = false;
  std::vector<std::wstring> warnings_;
};

}  // namespace vlt::host
