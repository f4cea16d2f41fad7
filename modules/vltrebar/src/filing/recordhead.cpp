/*
 * Opens the reading of a record: passes on a failure of the base part, takes the version word and
 * puts it through one range check for both DWG and DXF. An empty result tells the calling reader
 * to go on; a status is its final answer.
 */
#include "filing/recordhead.h"

#include "db/dxffiler.h"
#include "filing/dwgitems.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltrebar/vltrebar.h"

namespace vlt::rebar {

namespace {

std::optional<Acad::ErrorStatus> checkVersion(Adesk::Int32 current, Adesk::Int32 v, Adesk::Int32 oldest) {
  // Comes before the warning, so a refused version gives none: with oldest 1 and current 5,
  // version 6 ends here.
  if (v < oldest || v > current) return Acad::eMakeMeProxy;
  vlt_warnOnNewVersion(v, current, kRecordAppName);
  return std::nullopt;
}

}  // namespace

std::optional<Acad::ErrorStatus> readDwgHead(AcDbDwgFiler* filer, Acad::ErrorStatus base, Adesk::Int32 current,
                                             Adesk::Int32& v, Adesk::Int32 oldest) {
  VLT_ASSERT_STATUS(base);
  if (base != Acad::eOk) return base;
  if (!dwg::readInt32(filer, v)) return filer->filerStatus();
  return checkVersion(current, v, oldest);
}

std::optional<Acad::ErrorStatus> readDxfHead(DxfPositionalReader& in, Acad::ErrorStatus base, const wchar_t* subclass,
                                             Adesk::Int32 current, Adesk::Int32& v, Adesk::Int32 oldest) {
  VLT_ASSERT_STATUS(base);
  if (base != Acad::eOk) return base;
  // The marker stands ahead of the version group, which int32() takes as the next group.
  if (!in.filer()->atSubclassData(subclass)) return Acad::eBadDxfSequence;
  if (!in.int32(v)) return in.status();
  return checkVersion(current, v, oldest);
}

}  // namespace vlt::rebar
