// The label-block layout and the drawing-mesh dimension records.
#include "vltrebar/textblockvecs.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/rbutil.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/debugcheck.h"

#include <algorithm>
#include <string>

namespace {

// One flag for all records, handed to the CheckScope in check(), which decides whether that check
// runs.
bool g_textblockvecsCheckRunning = false;

}  // namespace

// Turns a bad index into a warning and -1, so each accessor below can choose a harmless answer:
// setters do nothing, getNeeded gives 0.
int VLT_CTextBlockVecs::part(int i) {
  const bool inRange = i >= 0 && i < kParts;
  VLT_ASSERT(inRange)(i).warning("a label block has six parts");
  return inRange ? i : -1;
}

void VLT_CTextBlockVecs::setNeeded(int i, int value) {
  if (const int p = part(i); p >= 0) m_Needed[p] = value;
}

int VLT_CTextBlockVecs::getNeeded(int i) const {
  const int p = part(i);
  return p >= 0 ? m_Needed[p] : 0;
}

// Counts flags that are not zero, so a value other than 1 counts once too.
int VLT_CTextBlockVecs::numberOfNeededVecs() const {
  int n = 0;
  for (Adesk::Int32 needed : m_Needed) n += needed != 0 ? 1 : 0;
  return n;
}

void VLT_CTextBlockVecs::setVector(int i, const AcGeVector3d& vector) {
  if (const int p = part(i); p >= 0) m_Vector[p] = vector;
}

void VLT_CTextBlockVecs::addVector(int i, const AcGeVector3d& vector) {
  if (const int p = part(i); p >= 0) m_Vector[p] += vector;
}

// A bad index gives the vector of part 0, as a reference must refer to something. Callers cannot
// tell it from a real answer except by the warning.
const AcGeVector3d& VLT_CTextBlockVecs::getVector(int i) const {
  const int p = part(i);
  return m_Vector[p >= 0 ? p : 0];
}

AcGeVector3d& VLT_CTextBlockVecs::getVectorNc(int i) {
  // Out of range a scratch vector takes what the caller writes.
  static AcGeVector3d scratch;
  // Returning part 0 as getVector does would let a bad index overwrite the frame offset. The
  // scratch vector is shared and cleared on the next bad call, so its reference must not be kept.
  const int p = part(i);
  if (p < 0) {
    scratch = AcGeVector3d();
    return scratch;
  }
  return m_Vector[p];
}

void VLT_CTextBlockVecs::check() const {
  vlt::rebar::CheckScope scope(g_textblockvecsCheckRunning);
  if (!scope.run()) return;
  // The flags must be exactly 0 or 1 and the offsets shorter than 1e8. The normal may differ from
  // unit length by about 0.0012.
  for (int i = 0; i < kParts; ++i) {
    VLT_ASSERT(m_Needed[i] == Adesk::kTrue || m_Needed[i] == Adesk::kFalse)(i);
    VLT_ASSERT(vltDBGChk ( m_Vector[i] ))(i);
    VLT_ASSERT(m_Vector[i].length() < 1e8)(i);
  }
  VLT_ASSERT(EQUAL ( m_Normal.length(), 1., 0.0011920928955078125 ));
}

void VLT_CTextBlockVecs::describe(vlt::kit::Fields<VLT_CTextBlockVecs>& f) {
  using V = VLT_CTextBlockVecs;
  using vlt::kit::Item;
  // The six offsets and the normal share group 210, so in DXF the order of the fields below is
  // part of the format.
  const vlt::kit::Group vector{210, Item::Vector3d};
  // Records before 400 hold five parts.
  constexpr int kFiveParts = 400;
  for (int i = 0; i < kParts; ++i) {
    // Part six is skipped when an owner's record older than 400 is read, so its members keep the
    // values they had.
    const int since = i < 5 ? 0 : kFiveParts;
    const std::wstring part = std::to_wstring(i + 1);
    f.field((L"needed " + part).c_str(), [i](V& v) -> Adesk::Int32& { return v.m_Needed[i]; }, Item::Int32, 90)
        .since(since)
        .dxfReadsAs(Item::Int16);
    // Binary records before 602 hold an offset only after a set flag.
    f.heldWhen(
        L"older offset", [i, since](const V& v, int version) { return version >= since && v.m_Needed[i] != 0; },
        [i, &part, vector](vlt::kit::Fields<V>& old) {
          // The condition tests the needed flag just read, so that field has to stay in front of
          // the offset. A record of version 601 with the flag at 0 holds no offset for this part,
          // and reading one would put everything after it out of step.
          old.heldBelow(L"older offset", 602, [i, &part, vector](vlt::kit::Fields<V>& held) {
            held.field((L"offset " + part).c_str(), [i](V& v) -> AcGeVector3d& { return v.m_Vector[i]; },
                       Item::Vector3d, vector)
                .binaryOnly();
          });
        });
    // From 602 on the binary offset is there whatever the flag says. The larger of the two
    // versions makes this bound 602 for part six as well.
    f.field((L"offset " + part).c_str(), [i](V& v) -> AcGeVector3d& { return v.m_Vector[i]; }, Item::Vector3d, vector)
        .since(std::max(since, 602))
        .binaryOnly();
    // DXF carries the offset regardless of the flag, in old versions too, so it needs an entry
    // separate from the two binary ones.
    f.field((L"offset " + part).c_str(), [i](V& v) -> AcGeVector3d& { return v.m_Vector[i]; }, Item::Vector3d, vector)
        .since(since)
        .dxfOnly()
        .unlisted();
  }
  f.field(L"normal", &V::m_Normal, Item::Vector3d, vector).since(800);
}

Acad::ErrorStatus VLT_CTextBlockVecs::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

// The record stores no version of its own; the owner has to pass the version it read, as the field
// list depends on it.
Acad::ErrorStatus VLT_CTextBlockVecs::dwgInFields(AcDbDwgFiler* filer, long ownerVersion) {
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(ownerVersion));
}

Acad::ErrorStatus VLT_CTextBlockVecs::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CTextBlockVecs::dxfInFields(AcDbDxfFiler* filer, long ownerVersion) {
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(ownerVersion), vlt::rebar::kDxfRulesByCode);
}

namespace {

// Shared by the writer and reader below, which must agree on when the kind is in the stream.
bool keepsKind(AcDb::FilerType type) { return type == AcDb::kCopyFiler || type == AcDb::kUndoFiler; }

}  // namespace

Acad::ErrorStatus VLT_CPosZMDim::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Double, m_Dist);
  vlt::kit::writeDwg(*filer, vlt::kit::Item::Vector3d, m_TextOffset);
  // The kind travels through copy and undo but is not saved to a drawing file.
  if (keepsKind(filer->filerType())) vlt::kit::writeDwg(*filer, vlt::kit::Item::Int32, m_Kind);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CPosZMDim::dwgInFields(AcDbDwgFiler* filer, long) {
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Double, m_Dist);
  vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Vector3d, m_TextOffset);
  // With any other filer the kind keeps the value it had before reading.
  if (keepsKind(filer->filerType())) vlt::kit::readDwgKeeping(*filer, vlt::kit::Item::Int32, m_Kind);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CPosZMDim::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_ASSERT_STATUS(filer->writeDouble(40, m_Dist));
  VLT_ASSERT_STATUS(filer->writeVector3d(210, m_TextOffset));
  return filer->filerStatus();
}

// Expects the distance and then the offset, in the order dxfOutFields writes them. The kind is not
// part of the DXF data.
Acad::ErrorStatus VLT_CPosZMDim::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  in.at(40).real(m_Dist);
  in.at(210).vector(m_TextOffset);
  return in.status();
}

// Flags compare exactly, so 1 and 2 differ although both count as needed. Vectors compare within
// the default AcGe tolerance, and offsets count even for parts that are not needed.
bool VLT_CTextBlockVecs::operator==(const VLT_CTextBlockVecs& other) const {
  for (int i = 0; i < kParts; ++i)
    if (m_Needed[i] != other.m_Needed[i] || m_Vector[i] != other.m_Vector[i]) return false;
  return m_Normal == other.m_Normal;
}
