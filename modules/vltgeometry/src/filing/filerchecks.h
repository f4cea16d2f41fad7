#pragma once
// The records of the module's curves and axis end at their first failing
// filer call: check() throws its status and untilFailure() answers it. The
// DXF readers take their groups in the order written: expect...() reads the
// next group, which must have the code and hold a value of the kind;
// otherwise (and for a real or point that is not finite) the group is left
// to be read again, the filer fails with eInvalidDxfCode and the read ends.
#include "acad/resbuf.h"
#include "core/acad_status.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "vlt_assert/smartassert.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/sourcelocation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vlt::geom::filing {

struct FilerFailure {
  Acad::ErrorStatus status;
};

inline void check(Acad::ErrorStatus es) {
  if (es != Acad::eOk) throw FilerFailure{es};
}

template <class Body>
Acad::ErrorStatus untilFailure(Body&& body) {
  try {
    return body();
  } catch (const FilerFailure& failure) {
    return failure.status;
  }
}

// The filer boundary of a hand-written record: a null filer is reported
// and refused; an exception ends the call with the kit's status and its
// once-per-site message, the site being the caller's.
template <class Filer, class Body>
Acad::ErrorStatus atFilerBoundary(Filer* filer, Body&& body,
                                  const vlt::kit::SourceLocation where = vlt::kit::SourceLocation::current()) {
  VLT_ASSERT(filer);
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return body(*filer); }, where);
}

bool expect(AcDbDxfFiler& filer, resbuf& item, int code, vlt::host::ResbufValue kind);
void expectOrThrow(AcDbDxfFiler& filer, resbuf& item, int code, vlt::host::ResbufValue kind);
std::int64_t expectInteger(AcDbDxfFiler& filer, int code, vlt::host::ResbufValue kind);
double expectReal(AcDbDxfFiler& filer, int code);
AcGePoint3d expectPoint(AcDbDxfFiler& filer, int code);
AcGeVector3d expectVector(AcDbDxfFiler& filer, int code);
std::wstring expectText(AcDbDxfFiler& filer, int code);

// A block of bytes in DXF: its byte count under `countCode`, then the bytes
// in 310 chunks of at most 127. Reading, the count is bounded by the chunks
// that follow: a count they do not fill, or overfill, fails.
void writeByteChunks(AcDbDxfFiler& filer, int countCode, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readByteChunks(AcDbDxfFiler& filer, int countCode);

}  // namespace vlt::geom::filing
