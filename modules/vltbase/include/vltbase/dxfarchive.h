#pragma once
// Archives over the host's DXF filer, for sub-objects filed inside an
// object's DXF filing: the one archive (archive.h) over the DXF item stream.
// Each value is one group whose code depends on the
// value type alone (geometry values: the groups AcGeDxfIO writes):
//
//   bool 290; unsigned char, signed char 280; unsigned short, short 70;
//   unsigned int, int 90; 64-bit integers 160; float, double 40;
//   std::string, std::wstring 300; soft pointer id 330; hard pointer id 340.
//
// A reader consumes exactly one group per scalar, text or id value and takes
// the value from the group whatever its code: a number is read by the kind
// of the group's code (an integer of any width, a real) and converted to the
// target, a text or an id is taken only from a group that holds one. A
// group that holds no value of the kind asked for leaves the variable as it
// was and status() becomes eInvalidDxfCode. The archive borrows the filer and has
// no position (marker() is 0).
//
// No operation returns a status, but the archive keeps the first failing
// status of its host calls in status(). A vlt::Blob or VoidPtrData cannot be
// filed here: no group is written or read for it, the smart assertion says
// so, and status() becomes eNotImplementedYet unless it already held a
// failure. A failed read leaves the caller's variable as it was.
#include "core/acad_status.h"
#include "vltbase/archive.h"

class AcDbDxfFiler;

namespace vlt::serialization {

// The DXF item stream: each item one group, its code by the value type.
class DxfItemWriter : public vlt::kit::ItemWriter {
 public:
  explicit DxfItemWriter(AcDbDxfFiler& filer) : m_filer(filer) {}
  Acad::ErrorStatus status() const override { return m_status; }

  VLT_KIT_ITEM_WRITER_OVERRIDES;

 private:
  AcDbDxfFiler& m_filer;
  Acad::ErrorStatus m_status = Acad::eOk;
};

class DxfItemReader : public vlt::kit::ItemReader {
 public:
  explicit DxfItemReader(AcDbDxfFiler& filer) : m_filer(filer) {}
  Acad::ErrorStatus status() const override { return m_status; }

  VLT_KIT_ITEM_READER_OVERRIDES;

 private:
  AcDbDxfFiler& m_filer;
  Acad::ErrorStatus m_status = Acad::eOk;
};

struct AcadDXFIOutArchive : detail::ArchiveOver<DxfItemWriter, ItemOutArchive> {
  explicit AcadDXFIOutArchive(AcDbDxfFiler& filer) : ArchiveOver(filer) {}
};

struct AcadDXFIInArchive : detail::ArchiveOver<DxfItemReader, ItemInArchive> {
  explicit AcadDXFIInArchive(AcDbDxfFiler& filer) : ArchiveOver(filer) {}
};

}  // namespace vlt::serialization
