#pragma once
// Drawing files: the host's own binary drawing format (".vdwg") and ASCII
// DXF, in memory and on disk. AcDbDatabase::saveAs/readDwgFile and
// dxfOut/dxfIn are built on these.
//
// A .vdwg file is, all numbers little-endian:
//   magic "VLTDWG\r\n" (8 bytes), UInt32 format version, UInt32 drawing
//   version and UInt32 maintenance version of the objects' records, UInt64
//   body length, the body, UInt32 CRC-32 of everything before it.
// The body is a row of sections, each a UInt32 tag, a UInt64 length and
// its bytes: "CLAS" the class table, "HEAD" the handle seed, the header
// variables and the handles DXF gave groups that are no objects (BLOCK,
// ENDBLK, SEQEND; older drawings end before them), "TABL" the symbol tables, "OBJS" one record per object
// (handle, class, owner, the filer bytes of dwgOutFields, the references
// of those bytes as kind and handle, proxy graphics; the frame's layout by
// format in files/drawingrecord.h).
#include "core/acad_status.h"
#include "core/filereplace.h"
#include "db/dwgfiler.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AcDbDatabase;

namespace vlt::host {

// 2: proxies keep their class's versions and the items of records read
// from DXF. 3: each object record says where the host's base part begins
// in it (for proxies of classes that file a field before it). 4: the
// sections' values in the binary filer's compact encoding, the object
// records in frames of variable-length numbers. 5: graphics packed
// (deflate) where that makes them smaller. Formats 1 to 4 are still read.
inline constexpr std::uint32_t kDrawingFormatVersion = 5;

// Why a drawing could not be read or written.
enum class DrawingFileError {
  kNone,
  kCannotOpen,       // the file cannot be opened or read
  kCannotWrite,      // the file (or its temporary) cannot be written
  kNotADrawing,      // wrong magic: not a file of this format
  kNewerFormat,      // written by a newer version of the format
  kTruncated,        // the data ends early
  kChecksum,         // the data was changed after it was written
  kCorrupted,        // a count, length, index or value is impossible
  kNotEmpty,         // reading into a database that holds objects
  kObjectAccess,     // an object could not be opened or filed
};

struct DrawingFileResult {
  Acad::ErrorStatus status = Acad::eOk;
  DrawingFileError error = DrawingFileError::kNone;
  std::wstring message;  // empty on success
  // What a reader mended on its way, each a sentence (a DXF name that
  // names nothing, a table record made for a name the file uses).
  std::vector<std::wstring> warnings;
  // A DXF read refused for what a read in recover mode mends.
  bool recoverable = false;
  bool ok() const { return status == Acad::eOk; }
};

// How DXF is read. Strict by default: malformed text refuses the file. In
// recover mode the reader reads on where the intent is plain (a section
// closed twice, a header variable without its value, the coordinate groups
// of a point apart from it within its record, a real number with a decimal
// comma, an entity's subclass parts out of order), each mend noted as the
// reader's other mends are.
struct DxfReadOptions {
  bool recover = false;
};

// The outcome of the last drawing-file operation of this thread.
const DrawingFileResult& lastDrawingFileResult();

// The applications a drawing file's classes name, handed over by the
// readers once the file's class section (binary) or CLASSES section (DXF)
// is read and before any object of it is: a host may load the modules that
// serve them, so that their objects are read as objects of their classes
// at once rather than as proxies first. Names come from the file: they are
// names, not paths, only where the host makes sure of it.
using ClassApplicationsHook = std::function<void(const std::vector<std::wstring>& apps)>;
// Sets the hook of the reads of this thread (null: none) and answers the
// one it replaces.
ClassApplicationsHook setClassApplicationsHook(ClassApplicationsHook hook);

// The binary format in memory.
DrawingFileResult writeDrawing(AcDbDatabase& db, std::vector<std::uint8_t>& bytes);
// Reads into a database made without the default drawing
// (AcDbDatabase(false, ...)); `bytes` may be anything.
DrawingFileResult readDrawing(AcDbDatabase& db, std::span<const std::uint8_t> bytes);

// ASCII DXF in memory.
DrawingFileResult writeDxf(AcDbDatabase& db, std::string& text, AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT);
DrawingFileResult readDxf(AcDbDatabase& db, std::string_view text);
DrawingFileResult readDxf(AcDbDatabase& db, std::string_view text, const DxfReadOptions& options);
// AcDbDatabase::dxfIn with the options.
Acad::ErrorStatus dxfInWith(AcDbDatabase& db, const ACHAR* fileName, const DxfReadOptions& options);

// CRC-32 (the ISO-HDLC polynomial) of bytes.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

// Writes bytes to `path` as replaceFileWhole does (core/filereplace.h): a
// temporary beside it (saveTemporaryOf) replaces the file only when it is
// completely written and synced; mode, owner and symbolic links are kept, a
// read-only file is refused ("read-only"), and temporaries that killed saves
// left in the folder are removed. Failures give the reason the system gives.
DrawingFileResult writeFileAtomically(const std::wstring& path, std::span<const std::uint8_t> bytes);
// The same for content made piece by piece, without holding it whole.
DrawingFileResult writeFileAtomically(const std::wstring& path,
                                      const std::function<bool(const FilePieceWriter& put)>& produce,
                                      FileSync sync = FileSync::kToDisk);

}  // namespace vlt::host
