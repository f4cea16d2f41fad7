#pragma once
// Archives over the host's DWG filer, for sub-objects filed inside an
// object's DWG filing: the one archive (archive.h) over the DWG item stream,
// each value one filer call (matrices through AcGeDwgIO). The archive
// borrows the filer and has no position (marker() is 0).
//
// No operation returns a status, but the archive keeps the first failing
// status of its host calls in status(). A vlt::Blob or VoidPtrData cannot be
// filed here: nothing is written or read for it, the smart assertion says so,
// and status() becomes eNotImplementedYet unless it already held a failure.
// A failed read leaves the caller's variable as it was.
#include "core/acad_status.h"
#include "vltbase/archive.h"

class AcDbDwgFiler;

namespace vlt::serialization {

// The DWG item stream: each item one call of the filer.
class DwgItemWriter : public vlt::kit::ItemWriter {
 public:
  explicit DwgItemWriter(AcDbDwgFiler& filer) : m_filer(filer) {}
  Acad::ErrorStatus status() const override { return m_status; }

  VLT_KIT_ITEM_WRITER_OVERRIDES;

 private:
  AcDbDwgFiler& m_filer;
  Acad::ErrorStatus m_status = Acad::eOk;
};

class DwgItemReader : public vlt::kit::ItemReader {
 public:
  explicit DwgItemReader(AcDbDwgFiler& filer) : m_filer(filer) {}
  Acad::ErrorStatus status() const override { return m_status; }

  VLT_KIT_ITEM_READER_OVERRIDES;

 private:
  AcDbDwgFiler& m_filer;
  Acad::ErrorStatus m_status = Acad::eOk;
};

struct AcadDWGIOutArchive : detail::ArchiveOver<DwgItemWriter, ItemOutArchive> {
  explicit AcadDWGIOutArchive(AcDbDwgFiler& filer) : ArchiveOver(filer) {}
};

struct AcadDWGIInArchive : detail::ArchiveOver<DwgItemReader, ItemInArchive> {
  explicit AcadDWGIInArchive(AcDbDwgFiler& filer) : ArchiveOver(filer) {}
};

}  // namespace vlt::serialization
