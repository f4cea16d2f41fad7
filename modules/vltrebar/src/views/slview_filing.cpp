// The set-list view's record (1200; every binary version read, DXF from
// 200): the view and laying blocks, the leader-line offsets, the block angle
// per viewport (one angle before 800), the bar's values, switches and ids of
// each version, the extension chunk and, in copies, the copied points; the
// conversions of older records (old laying types, stage names, alignment),
// and the follow-up work a file read enters (first-bar distances, diameter
// and steel-grade pairs, childless views).
#include "vltrebar/slview.h"

#include "vltmodulekit/olderdxfformat.h"
#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/addedtext.h"
#include "filing/dxfrules.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/meshparam.h"
#include "views/stagenames.h"
#include "views/view_record.h"

#include <stdexcept>

namespace {

using vlt::kit::Item;
using vlt::rebar::views::kMostEntries;
using vlt::rebar::views::malformedEnds;
using vlt::rebar::views::perViewport;

}  // namespace

// The per-viewport block angle.

void VLT_CSLSoBData::check() const {
  // One flag serves the whole class, so a check entered while another record is being checked
  // meets the same flag through its CheckScope.
  static bool running = false;
  vlt::rebar::CheckScope scope(running);
  if (!scope.run()) return;
  // The angle is in radians and stays within one full turn. The 1e-10 on top lets a value through
  // that rounding has pushed just past 2 pi.
  VLT_ASSERT(m_Angle4Block >= 0.0 && m_Angle4Block <= 2.0 * 3.14159265358979323846 + 1.0e-10)(m_Angle4Block);
}

Acad::ErrorStatus VLT_CSLSoBData::dwgOutFields(AcDbDwgFiler* filer) const {
  vlt::kit::writeDwg(*filer, Item::Double, m_Angle4Block);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSLSoBData::dwgInFields(AcDbDwgFiler* filer, long) {
  double angle = 0.0;
  // The value goes through a local first, so a read that fails leaves the member as it was. The
  // failure reaches the caller through the filer's status.
  if (vlt::kit::readDwgKeeping(*filer, Item::Double, angle)) m_Angle4Block = vlt_wmod(angle);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSLSoBData::dxfOutFields(AcDbDxfFiler* filer) const {
  vlt::kit::writeDxf(*filer, {40, Item::Double}, m_Angle4Block);
  return filer->filerStatus();
}

Acad::ErrorStatus VLT_CSLSoBData::dxfInFields(AcDbDxfFiler* filer, long) {
  vlt::kit::PositionalDxfReader in(*filer, vlt::rebar::kDxfRules);
  in.real(m_Angle4Block);
  return in.status();
}

// Conversions.

void VLT_CRcSLView::takeOldBlockAngle(double angle) {
  // Older records have one angle for the whole view, so the records held so far are dropped and
  // one takes their place. It is filed under the current viewport where angles are kept per
  // viewport, otherwise under the null id.
  m_SLSoBData.clear();
  m_SLSoBData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull).m_Angle4Block = angle;
}

// Replaces the type numbers 4, 6 and 8 of older records by today's types and leaves other numbers
// alone. The view's check() accepts none of the three, so a record that skipped this step would
// fail there. A stored 6, for example, becomes kLT_S1 with the S2 conversion pending.
void VLT_CRcSLView::convertOldLayingType() {
  switch (static_cast<int>(m_LayingType)) {
    case 4:
      m_LayingType = VLT_CRcEnums::kLT_BV1;
      m_bDoubleShearStillUndefined = 1;
      break;
    case 6:
      m_LayingType = VLT_CRcEnums::kLT_S1;
      // The conversion is only noted here, since the work list belongs to a drawing and this
      // method has no database at hand. afterRead turns the note into an entry in
      // ms_ConvertS2ToS1.
      m_ConvertS2Pending = true;
      break;
    case 8:
      m_LayingType = VLT_CRcEnums::kLT_S1S;
      m_ConvertS2Pending = true;
      break;
    default:
      break;
  }
}

void VLT_CRcSLView::afterRead(AcDbDatabase* db, bool fileFiler) {
  // This entry is made for every kind of filer, so it has to stand before the return below. The
  // flag is dropped at once, so a later read of the same object does not enter it again.
  if (m_ConvertS2Pending) ms_ConvertS2ToS1.get(db).insert(this);
  m_ConvertS2Pending = false;
  if (!fileFiler) return;
  // A harp read from a file goes straight into the set, without the working-database test of
  // addCalcDistTo1stBar, because the drawing being read need not be the working one.
  if (m_LayingType == VLT_CRcEnums::kLT_Harp) ms_CalcDistTo1stBar.get(db).insert(this);
  VLT_CDblStr pair;
  // The diameter and material of the bar are offered as a pair, so that the drawing's list can
  // take up a combination it lacks.
  pair.m_Double = getDiameter();
  pair.m_String = m_Material;
  addMissingDBR(pair, db);
}

// The record.

void VLT_CRcSLView::describe(vlt::kit::Record<VLT_CRcSLView>& r) {
  using F = VLT_CRcSLView;
  using vlt::kit::Step;
  // The DXF groups shared by the fields below. A field names its binary type first and its DXF
  // group second, and the two may differ: most switches are 32 bits wide in binary but go out as a
  // 16-bit group 70.
  const vlt::kit::Group word{90, Item::Int32};
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group text{1, Item::String};
  const vlt::kit::Group flag290{290, Item::Bool};
  // Values are found by their position, so the order of the calls from here on is the layout of
  // the record. A new value needs its own version limit, and moving a call makes existing drawings
  // unreadable.
  describeLaying(r, L"VLT_CRcSLView", false);

  // The leader-line offsets: a count beyond the bound or an offset that
  // does not read makes the record malformed (67) and ends it.
  struct Offsets {
    void dwgOut(const F& f, AcDbDwgFiler& filer) const {
      vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(f.m_LLOffset.size()));
      for (const AcGeVector3d& v : f.m_LLOffset) vlt::kit::writeDwg(filer, Item::Vector3d, v);
    }
    bool dwgIn(F& f, AcDbDwgFiler& filer, int) const {
      Adesk::Int32 n = 0;
      if (!vlt::kit::readDwgKeeping(filer, Item::Int32, n)) return false;
      // The count is tested before the loop, so a damaged one cannot drive it. Zero is valid and
      // gives an empty list; kMostEntries itself is already refused.
      if (n < 0 || n >= kMostEntries) return malformedEnds(filer);
      // The offsets gather in a local vector and replace the member only when the last one has
      // been read. A record that breaks off halfway leaves the view's former offsets in place.
      std::vector<AcGeVector3d> read;
      for (Adesk::Int32 i = 0; i < n; ++i) {
        AcGeVector3d v;
        if (!vlt::kit::readDwgKeeping(filer, Item::Vector3d, v)) return malformedEnds(filer);
        read.push_back(v);
      }
      f.m_LLOffset = std::move(read);
      return true;
    }
    void dxfOut(const F& f, AcDbDxfFiler& filer) const {
      vlt::kit::writeDxf(filer, {90, Item::Int32}, static_cast<Adesk::Int32>(f.m_LLOffset.size()));
      for (const AcGeVector3d& v : f.m_LLOffset) vlt::kit::writeDxf(filer, {10, Item::Vector3d}, v);
    }
    bool dxfIn(F& f, AcDbDxfFiler& filer, int) const {
      vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
      Adesk::Int32 n = 0;
      if (!in.int32(n)) return false;
      if (n < 0 || n >= kMostEntries) return malformedEnds(filer);
      std::vector<AcGeVector3d> read;
      for (Adesk::Int32 i = 0; i < n; ++i) {
        AcGeVector3d v;
        if (!in.vector(v)) return false;
        read.push_back(v);
      }
      f.m_LLOffset = std::move(read);
      return true;
    }
    // The listing shows the count alone, for example "3 offsets".
    std::wstring text(const F& f) const {
      return vlt::kit::listingTextOf(static_cast<int>(f.m_LLOffset.size())) + L" offsets";
    }
  };
  r.custom(L"leader-line offsets", Offsets{});

  // The block angle per viewport; records before 800 hold one angle.
  Step<F> angles;
  angles.dwgOut = [](const F& f, AcDbDwgFiler& filer) { f.m_SLSoBData.dwgOutFields(&filer, &f); };
  angles.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    // From 800 on the map reads its own records. Older records have a bare double at this place,
    // which must be consumed here or the fields that follow would be read from the wrong position.
    if (v >= 800) {
      f.m_SLSoBData.dwgInFields(&filer, v);
      return;
    }
    double angle = 0.0;
    // A failed read counts as angle 0, so the view still ends up with one angle record. This step
    // returns nothing; the failure stays in the filer's status.
    if (!vlt::kit::readDwgKeeping(filer, Item::Double, angle)) angle = 0.0;
    f.takeOldBlockAngle(angle);
  };
  angles.dxfOut = [](const F& f, AcDbDxfFiler& filer) { f.m_SLSoBData.dxfOutFields(&filer); };
  angles.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    if (v >= 800) {
      f.m_SLSoBData.dxfInFields(&filer, v);
      return filer.filerStatus() == Acad::eOk;
    }
    double angle = 0.0;
    // Unlike the binary reader, this one ends the step when the angle is missing, and the existing
    // angle records stay untouched.
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).real(angle)) return false;
    f.takeOldBlockAngle(angle);
    return true;
  };
  r.custom(L"block angles", angles);

  // since(200) ties the value to records of version 200 or later; in an older record nothing is
  // read for it and the member keeps its value.
  r.field(L"diameter", [](F& f) -> double& { return f.m_Diameter; }, Item::Double, real).since(200);
  r.field(L"multiplier", &F::m_Multiplier, Item::Int32, word).since(200);
  r.field(L"material", &F::m_Material, Item::String, text).since(200);
  r.field(L"label", &F::m_Label, Item::String, text).since(200);
  r.custom(L"added label text", vlt::rebar::addedLabelText(&F::m_AddLabelText), 200);
  r.field(L"text", &F::m_Text, Item::String, text).since(200);
  r.field(L"laying type", [](F& f) -> VLT_CRcEnums::LayingType& { return f.m_LayingType; }, Item::Int32, word)
      .since(200);
  // Records from 200 below 400 name the laying types of old.
  Step<F> oldLaying;
  // The step reads no data and has no writing side; it only works on the laying type taken in just
  // before, so it must follow that field directly. A record of version 301 holding 8 leaves here
  // as kLT_S1S, while one of version 400 is not touched.
  oldLaying.dwgIn = [](F& f, AcDbDwgFiler&, int) { f.convertOldLayingType(); };
  oldLaying.dxfIn = [](F& f, AcDbDxfFiler&, int) {
    f.convertOldLayingType();
    return true;
  };
  r.custom(L"old laying type", oldLaying, 200).before(400);
  r.field(L"text block", &F::m_DrawTextBlock, Item::Int32, integer).since(200);
  r.field(L"as extract", &F::m_DrawAsExtract, Item::Int32, integer).since(300);
  r.field(L"extract type", &F::m_DrawAsExtractType, Item::Int32, integer).since(1200);
  r.field(L"formwork view direction", &F::m_ExInFwViewDir, Item::Vector3d, 10).since(300);
  r.field(L"single-bar laying", &F::m_AsSingleBarLay, Item::Int32, integer).since(400);
  r.field(L"connected to", &F::m_ConnectedTo, Item::SoftPointer, 330).since(200);
  r.field(L"style", [](F& f) -> AcDbObjectId& { return f.m_RcStyleId; }, Item::HardPointer, 340)
      .since(200);
  r.field(L"formwork", &F::m_FrameWorkId, Item::SoftPointer, 330).since(300);
  r.field(L"lap length", &F::m_LapLength, Item::Double, real).since(300);
  r.field(L"alignment", &F::m_Alignment, Item::Int32, integer).since(300);
  r.custom(L"stage", stageStep<F>(), 300);
  r.field(L"distance to the first bar", &F::m_DistTo1stBar, Item::Double, real).since(301);
  r.field(L"harp lengthwise", &F::m_HarpLong, Item::Int32, integer).since(400);
  // An element of an array cannot be named by a member pointer, hence the lambda that returns a
  // reference to it.
  r.field(L"bending symbol 1", [](F& f) -> BendingSymbol& { return f.m_BendingSymbol[0]; }, Item::Int16, integer)
      .since(400);
  r.field(L"bending symbol 2", [](F& f) -> BendingSymbol& { return f.m_BendingSymbol[1]; }, Item::Int16, integer)
      .since(400);
  r.field(L"double shear", &F::m_bDoubleShear, Item::Int32, integer).since(400);
  r.field(L"part length dimension", &F::m_bDrawPartLenDim, Item::Int32, flag290).since(701);
  r.field(L"group line", &F::m_bDrawGroupLine, Item::Int32, flag290).since(701);
  r.field(L"number of bars", &F::m_bDrawNrOfBars, Item::Int32, flag290).since(802);
  r.field(L"bar-mark length", &F::m_bDrawLenOfBM, Item::Int32, flag290).since(900);
  r.field(L"length from vertex", &F::m_LenFromVertex, Item::Int16, integer).since(600);
  // Records before 1104 have no mode, so it is derived from the length read just above: a length
  // of 0 or more gives mode 2, a length of -1 gives mode 0. The length field must therefore stay
  // ahead of this one.
  r.field(L"length from vertex mode", &F::m_LenFromVertexMode, Item::Int32, integer)
      .sinceDerived(1104, [](const F& f) { return f.m_LenFromVertex >= 0 ? 2 : 0; });
  r.field(L"created by version", &F::m_CreateVersion, Item::Int32, word).since(700);
  r.field(L"variable-length alignment", &F::m_StVarAlign, Item::Int32, integer).since(900);
  r.field(L"extension", &F::m_ExtData, Item::BinaryChunk, 310);
  // Records before 700 were created by their own version; before 900 the
  // alignment stands in the extension chunk.
  r.older(700, [](F& f, int v) { f.m_CreateVersion = v; });
  // Takes the alignment out of the extension chunk, so it has to come after the chunk has been
  // read.
  r.older(900, [](F& f, int) { f.m_StVarAlign = static_cast<STVARALIGN>(f.m_ExtData.value().m_StVarMidFw); });

  // A copy carries the copied points (binary, from 400); a count beyond the
  // bound or a point that does not read ends the record (67).
  struct Copied {
    void dwgOut(const F& f, AcDbDwgFiler& filer) const {
      // Only a copy filer gets the points. The reader tests the same filer type, and the two tests
      // must stay alike, or the reader would look for a count that was not written.
      if (filer.filerType() != AcDb::kCopyFiler) return;
      vlt::kit::writeDwg(filer, Item::Int32, static_cast<Adesk::Int32>(f.m_CopyPts.size()));
      for (const AcGePoint3d& p : f.m_CopyPts) vlt::kit::writeDwg(filer, Item::Point3d, p);
    }
    bool dwgIn(F& f, AcDbDwgFiler& filer, int v) const {
      // Clearing comes before the tests, so a read from a file, or of a record below 400, leaves
      // no points of an earlier copy behind.
      f.m_CopyPts.clear();
      if (filer.filerType() != AcDb::kCopyFiler || v < 400) return true;
      Adesk::Int32 count = 0;
      if (!vlt::kit::readDwgKeeping(filer, Item::Int32, count)) return false;
      if (count < 0 || count >= kMostEntries) return malformedEnds(filer);
      for (Adesk::Int32 i = 0; i < count; ++i) {
        AcGePoint3d p;
        if (!vlt::kit::readDwgKeeping(filer, Item::Point3d, p)) return malformedEnds(filer);
        f.m_CopyPts.push_back(p);
      }
      return true;
    }
  };
  r.custom(L"copied points", Copied{});
  r.word(L"end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});

  // A purge keeps what the view references.
  r.custom(L"purge", vlt::rebar::views::purgeStep<F>());

  // A whole record enters its follow-up work; a set list of a binary file
  // record without sets of bars goes.
  Step<F> read;
  read.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    // A record that did not read to its end gets no follow-up work.
    if (filer.filerStatus() != Acad::eOk) return;
    AcDbDatabase* db = vlt::rebar::recordDatabase(f, filer.database());
    f.afterRead(db, filer.filerType() == AcDb::kFileFiler);
    f.m_ConvertS2Pending = false;
    // The set list is erased only when it comes from a drawing file, has version 200 or later and
    // has no first child, either because the list is empty or because its first id is null. Copies
    // and other filers keep it, and so does a session without the view extension.
    if (getProtExt() == nullptr || filer.filerType() != AcDb::kFileFiler || v < 200 ||
        !(f.m_ChildIdList.isEmpty() || f.m_ChildIdList[0].isNull()))
      return;
    try {
      VLT_DOZTransactionManager manager(db);
      const Acad::ErrorStatus es = f.erase(Adesk::kTrue);
      VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es)).warning("a set list without sets of bars stays");
    } catch (const std::runtime_error&) {
      VLT_ASSERT(!"no transaction to erase a set list without sets of bars");
    }
  };
  // The DXF side enters the same work but does not erase childless set lists.
  read.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    if (filer.filerStatus() == Acad::eOk)
      f.afterRead(vlt::rebar::recordDatabase(f, filer.database()), filer.filerType() == AcDb::kFileFiler);
    return true;
  };
  r.custom(L"follow-up", read);
  // Runs whatever the status is, so a read that broke off between the conversion and the follow-up
  // step leaves no pending flag for the next read.
  r.afterRead([](F& f, Acad::ErrorStatus) { f.m_ConvertS2Pending = false; });
}

Acad::ErrorStatus VLT_CRcSLView::dwgOutFields(AcDbDwgFiler* filer) const {
  // The polyline's own fields are handed over as a callback, so the helper decides when the base
  // class writes and whether it does.
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbPolyline::dwgOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcSLView::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbPolyline::dwgInFields(filer); });
}
Acad::ErrorStatus VLT_CRcSLView::dxfOutFields(AcDbDxfFiler* filer) const {
  // For such an older DXF the method reports success without writing the polyline's or the view's
  // groups. The null test guards the dereference; a null filer goes on to writeDxfFields.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbPolyline::dxfOutFields(filer); });
}
Acad::ErrorStatus VLT_CRcSLView::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] { return AcDbPolyline::dxfInFields(filer); });
}
