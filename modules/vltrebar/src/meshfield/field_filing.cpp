// The mesh field's record (version 1200; binary records from 22 and DXF
// ones from 700 read) and its four filers. The base part is the outline's
// (the entity's alone in undo records); DXF holds the binary record's items
// in its order, read by position, and the outline's data after the end
// marker.
#include "vltrebar/meshfield.h"

#include "vltmodulekit/olderdxfformat.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/dxfrules.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/drawingmesh.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/vltrebar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

using vlt::kit::Item;

const wchar_t kSubclass[] = L"VLT_CAcMeshField";
// Upper limit for reserving rows ahead of reading. A stored count of 10000 reserves 256 and the
// vector grows from there, so a wrong count cannot demand a huge allocation.
constexpr std::size_t kRowsReserved = 256;

// The text form of DXF need not give back the bits of -FLT_MAX: a value
// within single precision of it stands for "not set".
bool unsetAsText(double value) {
  constexpr double kTol = 1.1920928955078125e-3;
  // The tolerance is relative, about 1.19e-5 of the value. The text -3.40282e38 differs from
  // -FLT_MAX by about 3.5e32, within the allowed 4.1e33, and counts as unset; -3.4e38 differs by
  // about 2.8e35 and does not.
  const double d = std::fabs(value - (-FLT_MAX));
  return d <= kTol || (value != 0.0 && d <= std::fabs(value) * kTol * 0.01);
}

// A count of the record read as `item`: a negative one is no record of this
// class and fails it. Lists grow as their items read, so a count beyond the
// data ends at the data's end.
Adesk::Int32 countOf(AcDbDwgFiler& filer, Item item) {
  Adesk::Int32 count = 0;
  if (!vlt::kit::readDwgKeeping(filer, item, count) || count >= 0) return count;
  // Setting the filer's status makes the failure visible to the loops and steps that follow, which
  // test it before reading on; the count returned is 0, so no item is read.
  filer.setFilerStatus(Acad::eInvalidInput);
  return 0;
}
Adesk::Int32 countOf(vlt::kit::PositionalDxfReader& in, Item item) {
  Adesk::Int32 count = 0;
  // A 16-bit group is read into its own type and then widened, because DXF items are read by
  // position and type. The position dimensions store their count this way.
  if (item == Item::Int16) {
    Adesk::Int16 stored = 0;
    if (!in.int16(stored)) return 0;
    count = stored;
  } else if (!in.int32(count)) {
    return 0;
  }
  if (count >= 0) return count;
  in.filer().setFilerStatus(Acad::eInvalidInput);
  return 0;
}

// Loops test this before each item, so a damaged or short record stops at its first failed read,
// however large its count.
bool reading(const AcDbDwgFiler& filer) { return filer.filerStatus() == Acad::eOk; }

}  // namespace

// Both values use group 40, so in DXF only their order tells length from angle.
void VLT_CMPOSArrow::describe(vlt::kit::Fields<VLT_CMPOSArrow>& f) {
  f.field(L"length", &VLT_CMPOSArrow::m_Length, Item::Double, 40);
  f.field(L"angle", &VLT_CMPOSArrow::m_Angle, Item::Double, 40);
}

// One description serves reading and writing in both formats, so the order of the calls is the
// order of the items in the record. Moving an item, or adding one without a version bound, would
// shift everything after it and make existing drawings unreadable.
void VLT_CAcMeshField::describe(vlt::kit::Record<VLT_CAcMeshField>& r) {
  using F = VLT_CAcMeshField;
  using vlt::kit::Step;
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group word{90, Item::Int32};
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group flag{290, Item::Bool};

  r.subclass(kSubclass).version(Item::Int32, kRecordVersion, word).warnAs(vlt::rebar::kRecordAppName);
  r.oldestRead(kOldestDwgVersion, kOldestDxfVersion).lenient().missingSubclass(Acad::eBadDxfSequence);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  // In a binary read an exception answers with eMakeMeProxy, which asks the host to keep the
  // object as a proxy instead of losing it.
  r.caughtStatus(Acad::eReadFailed, Acad::eWriteFailed).caughtDwgReadStatus(Acad::eMakeMeProxy);

  r.field(L"insertion point", &F::m_PtInsert, Item::Point3d, 10);
  r.field(L"angle", &F::m_Angle, Item::Double, 50);
  r.field(L"width", &F::m_Width, Item::Double, real);
  r.field(L"length", &F::m_Length, Item::Double, real);
  // Items with a version bound are present only in records from that version on; an older record
  // goes straight from the length to the mesh.
  r.field(L"bending radius", &F::m_Radius, Item::Double, real).since(1000);

  // A custom step brings its own functions for each filer and a text for listings. A function left
  // out means the item has no part in that direction, which the steps further down use on purpose.
  Step<F> mesh;
  // The filing call stands inside the assertion macro here and in the steps below, so the macro
  // must evaluate its argument in every build.
  mesh.dwgOut = [](const F& f, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(f.m_Mesh.dwgOutFields(&filer)); };
  mesh.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) { VLT_ASSERT_STATUS(f.m_Mesh.dwgInFields(&filer, v)); };
  mesh.dxfOut = [](const F& f, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(f.m_Mesh.dxfOutFields(&filer)); };
  mesh.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS(f.m_Mesh.dxfInFields(&filer, v));
    // The result of a DXF step says whether reading may go on; here it comes from the filer's
    // status, since the mesh reads its own groups.
    return filer.filerStatus() == Acad::eOk;
  };
  mesh.text = [](const F& f) { return std::wstring(f.m_Mesh.getType().GetString()); };
  r.custom(L"mesh", mesh);

  // The index is captured by value because the lambdas are used after the loop has ended.
  for (int i : {0, 1}) {
    r.property<double>(
        i == 0 ? L"least lap length 1" : L"least lap length 2", [i](const F& f) { return f.m_MinLapLength[i]; },
        [i](F& f, const double& value) { f.m_MinLapLength[i] = value; }, Item::Double, real);
  }
  // A separate loop, because the record holds both lap lengths first and both layouts after them;
  // joining the loops would interleave the four items.
  for (int i : {0, 1}) {
    r.property<Adesk::Int32>(
        i == 0 ? L"layout 1" : L"layout 2", [i](const F& f) { return f.m_Layout[i]; },
        [i](F& f, const Adesk::Int32& value) { f.m_Layout[i] = value; }, Item::Int32, word);
  }
  // Records before 600 flag a second layer displaced in X.
  r.field(L"second layer displaced", &F::m_Displace2nd, Item::Int32, word)
      .olderDwg(600, [](F& f, AcDbDwgFiler& filer, int) {
        // A stored 0 gives kInY and any other value kInX. If the read fails, the field keeps the
        // value it had.
        Adesk::Int32 inY = 0;
        if (vlt::kit::readDwgKeeping(filer, Item::Int32, inY))
          f.m_Displace2nd = inY == 0 ? VLT_CNBEnums::kInY : VLT_CNBEnums::kInX;
      });
  r.field(L"view", &F::m_MeshView, Item::Int32, word);
  // Records before 800 flag the width shown.
  r.field(L"side view", &F::m_SideView, Item::Int16, word).olderDwg(800, [](F& f, AcDbDwgFiler& filer, int) {
    // Starts at 1 so that width is shown unless a 0 is read; 0 selects the length.
    Adesk::Int32 width = 1;
    vlt::kit::readDwgKeeping(filer, Item::Int32, width);
    f.m_SideView = width != 0 ? VLT_CNBEnums::kShowWidth : VLT_CNBEnums::kShowLength;
  });
  r.field(L"rectangular", &F::m_Rectangular, Item::Int32, word);

  // The multiplier stored is the one of its day: the drawing's multiplied
  // area at the insertion point gives it anew.
  Step<F> multiplier;
  multiplier.dwgOut = [](const F& f, AcDbDwgFiler& filer) { vlt::kit::writeDwg(filer, Item::Int16, f.m_MultArea); };
  multiplier.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    // The stored number must be read although it is dropped, or the next item would be read from
    // its place. The insertion point is the first item of the record, so it is already there when
    // takeMultArea needs it.
    Adesk::Int16 stored = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int16, stored);
    f.takeMultArea();
  };
  multiplier.dxfOut = [integer](const F& f, AcDbDxfFiler& filer) { vlt::kit::writeDxf(filer, integer, f.m_MultArea); };
  multiplier.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int16 stored = 0;
    const bool read = in.int16(stored);
    // The multiplier is taken anew even if the group could not be read; the failure is still
    // returned afterwards.
    f.takeMultArea();
    return read;
  };
  multiplier.text = [](const F& f) { return vlt::kit::listingTextOf(f.m_MultArea); };
  r.custom(L"area multiplier", multiplier);

  r.field(L"correction", &F::m_nmCorrection, Item::Double, real);
  r.field(L"MFDT", &F::m_MFDT, Item::Int16, integer);
  r.field(L"position symbols", &F::m_NrMPOS, Item::Int16, integer);
  // DXF as text may not give back the bits of the unset value.
  Step<F> barRadius;
  barRadius.dwgOut = [](const F& f, AcDbDwgFiler& filer) { vlt::kit::writeDwg(filer, Item::Double, f.m_BSdbr); };
  // Binary records give back the exact bits, so no test for the unset value is needed here, unlike
  // in the DXF function.
  barRadius.dwgIn = [](F& f, AcDbDwgFiler& filer, int) { vlt::kit::readDwgKeeping(filer, Item::Double, f.m_BSdbr); };
  barRadius.dxfOut = [real](const F& f, AcDbDxfFiler& filer) { vlt::kit::writeDxf(filer, real, f.m_BSdbr); };
  barRadius.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    double value = 0.0;
    if (!in.real(value)) return false;
    // Restores the exact -FLT_MAX, so that code comparing with it still recognises an unset radius
    // after a round trip through text.
    f.m_BSdbr = unsetAsText(value) ? -FLT_MAX : value;
    return true;
  };
  barRadius.text = [](const F& f) { return vlt::kit::listingTextOf(f.m_BSdbr); };
  r.custom(L"single bar radius", barRadius, 111);

  r.list(L"position arrows", &F::m_Arrows4MPOS, {Item::Int32, word});

  // The cut marks of each row: the rows' count, then each row's count and
  // marks (binary: the flag as a 32-bit word; DXF: as a 16-bit group).
  Step<F> cutMarks;
  cutMarks.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    // A row without marks is still written, as a count of 0, so rows keep their index. Two rows
    // with two marks and none give 2, 2, flag, point, flag, point, 0.
    vlt::kit::writeDwg(filer, Item::Int32, f.m_CutMarks.size());
    for (const std::vector<BV3CutMark>& row : f.m_CutMarks) {
      vlt::kit::writeDwg(filer, Item::Int32, row.size());
      for (const BV3CutMark& mark : row) {
        vlt::kit::writeDwg(filer, Item::Int32, mark.m_DrawCut);
        vlt::kit::writeDwg(filer, Item::Point3d, mark.m_PtCut);
      }
    }
  };
  cutMarks.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    // Emptied first, because the same object can be read into again and the rows would otherwise
    // add up.
    f.m_CutMarks.clear();
    const Adesk::Int32 rows = countOf(filer, Item::Int32);
    for (Adesk::Int32 r = 0; r < rows && reading(filer); ++r) {
      // The reference stays valid while the marks are read, since the outer vector does not grow
      // again until the next row.
      std::vector<BV3CutMark>& row = f.m_CutMarks.emplace_back();
      const Adesk::Int32 marks = countOf(filer, Item::Int32);
      for (Adesk::Int32 k = 0; k < marks && reading(filer); ++k) {
        BV3CutMark mark;
        // A mark is kept only if both its flag and its point were read, so a record that breaks
        // off leaves no half mark.
        if (vlt::kit::readDwgKeeping(filer, Item::Int32, mark.m_DrawCut) &&
            vlt::kit::readDwgKeeping(filer, Item::Point3d, mark.m_PtCut))
          row.push_back(mark);
      }
    }
  };
  cutMarks.dxfOut = [word, integer](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, word, f.m_CutMarks.size());
    for (const std::vector<BV3CutMark>& row : f.m_CutMarks) {
      vlt::kit::writeDxf(filer, word, row.size());
      for (const BV3CutMark& mark : row) {
        vlt::kit::writeDxf(filer, integer, mark.m_DrawCut);
        vlt::kit::writeDxf(filer, {10, Item::Point3d}, mark.m_PtCut);
      }
    }
  };
  cutMarks.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    // Reading goes on only while both are in order: the positional reader, which tracks its own
    // state, and the filer beneath it, whose status countOf sets for a negative count.
    const auto live = [&] { return in.ok() && filer.filerStatus() == Acad::eOk; };
    f.m_CutMarks.clear();
    const Adesk::Int32 rows = countOf(in, Item::Int32);
    for (Adesk::Int32 r = 0; r < rows && live(); ++r) {
      std::vector<BV3CutMark>& row = f.m_CutMarks.emplace_back();
      const Adesk::Int32 marks = countOf(in, Item::Int32);
      for (Adesk::Int32 k = 0; k < marks && live(); ++k) {
        BV3CutMark mark;
        // The flag is a 16-bit group here but a 32-bit word in binary records, so the two readers
        // cannot share their code.
        if (in.int16Into(mark.m_DrawCut) && in.point(mark.m_PtCut)) row.push_back(mark);
      }
    }
    return live();
  };
  cutMarks.text = [](const F& f) { return vlt::kit::listingTextOf(static_cast<Adesk::Int32>(f.m_CutMarks.size())); };
  r.custom(L"cut marks", cutMarks, 700);

  r.list(L"lap moves", &F::m_LapLengthVecs, {Item::Int32, word}, Item::Vector3d, 210).since(100);

  // Records before 900 name the style; an id translation does not look the
  // name up. DXF records of them keep the name.
  r.field(L"style", &F::m_MeshStyleId, Item::HardPointer, 340)
      .olderDwg(900, [](F& f, AcDbDwgFiler& filer, int) {
        CString name;
        // The second argument tells takeStyleName whether it may look the name up, and is false
        // for an id translation filer.
        if (vlt::kit::readDwgKeeping(filer, Item::String, name))
          f.takeStyleName(name, filer.filerType() != AcDb::kIdXlateFiler, f.recordDatabase(filer.database()));
      })
      .binaryOnly();
  // The field above serves binary records only; this step has only the DXF functions. Together
  // they fill one place in the record.
  Step<F> style;
  style.dxfOut = [](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, {340, Item::HardPointer}, f.m_MeshStyleId);
  };
  style.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    // From version 900 the item is a pointer, before that a name. Either way it is one item, so
    // the position of the next one does not depend on which was read.
    return v >= 900 ? in.id(f.m_MeshStyleId) : in.text(f.m_MeshStyleName);
  };
  r.custom(L"style", style);
  // Records before 800 hold one pair of label distances, for every viewport.
  Step<F> labels;
  // Read only: the step has no output functions, so current records do not contain the pair. From
  // version 800 it returns before touching the filer, and the distances come from the later step
  // for the viewports.
  labels.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    if (v >= 800) return;
    f.m_MeshFieldData.clear();
    // The cast chooses the overload that takes a draw, as a bare nullptr would not say which one
    // is meant. The DXF function reaches its entry through a null object id.
    VLT_CMeshFieldData& data = f.m_MeshFieldData.get(static_cast<const AcGiCommonDraw*>(nullptr));
    vlt::kit::readDwgKeeping(filer, Item::Double, data.m_DistLabelMem[0]);
    vlt::kit::readDwgKeeping(filer, Item::Double, data.m_DistLabelMem[1]);
  };
  labels.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    // Returning true without reading means that the item is absent, not that it failed.
    if (v >= 800) return true;
    f.m_MeshFieldData.clear();
    VLT_CMeshFieldData& data = f.m_MeshFieldData.get(AcDbObjectId::kNull);
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    return in.real(data.m_DistLabelMem[0]) && in.real(data.m_DistLabelMem[1]);
  };
  r.custom(L"old label distances", labels);
  r.field(L"distance on both sides", &F::m_DistBothSides, Item::Double, real).since(23);
  r.field(L"distance label", &F::m_ActualDistLabel, Item::Int16, integer);
  // The position symbol's size: a point in binary records, two reals in DXF.
  Step<F> size;
  size.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Point2d, AcGePoint2d(f.m_SizeMBMPOS[0], f.m_SizeMBMPOS[1]));
  };
  size.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    // Starts from the present size and hands both numbers to setSizeMBMPOS only when the point was
    // read, so a failed read changes nothing.
    AcGePoint2d read(f.m_SizeMBMPOS[0], f.m_SizeMBMPOS[1]);
    if (vlt::kit::readDwgKeeping(filer, Item::Point2d, read)) f.setSizeMBMPOS(read.x, read.y);
  };
  size.dxfOut = [real](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, real, f.m_SizeMBMPOS[0]);
    vlt::kit::writeDxf(filer, real, f.m_SizeMBMPOS[1]);
  };
  size.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    // The order matches the output, first element 0 and then 1; if the first cannot be read, the
    // second is not tried.
    return in.real(f.m_SizeMBMPOS[0]) && in.real(f.m_SizeMBMPOS[1]);
  };
  size.text = [](const F& f) {
    return vlt::kit::listingTextOf(AcGePoint2d(f.m_SizeMBMPOS[0], f.m_SizeMBMPOS[1]));
  };
  r.custom(L"position symbol size", size);

  Step<F> rows;
  rows.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Int32, f.m_MeshRowArray.size());
    for (const VLT_CMeshRow& row : f.m_MeshRowArray) VLT_ASSERT_STATUS(row.dwgOutFields(&filer));
  };
  rows.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    // Rows are rebuilt from nothing. Each is created in place with this field as its owner and
    // then reads its own data.
    f.m_MeshRowArray.clear();
    const Adesk::Int32 count = countOf(filer, Item::Int32);
    // Rows that move copy their sheets: room for the usual counts at once.
    f.m_MeshRowArray.reserve(std::min(static_cast<std::size_t>(count), kRowsReserved));
    for (Adesk::Int32 i = 0; i < count && reading(filer); ++i) {
      // Each row gets a fresh copy of the record's version as a long, so nothing done to it while
      // reading one row carries over to the next.
      long version = v;
      VLT_ASSERT_STATUS(f.m_MeshRowArray.emplace_back(&f).dwgInFields(&filer, &f, version));
    }
    // The vector may have moved its rows while it grew, so the owner is set again on each of them
    // once the count is final.
    for (VLT_CMeshRow& row : f.m_MeshRowArray) row.setMeshField(&f);
  };
  rows.dxfOut = [word](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, word, f.m_MeshRowArray.size());
    for (const VLT_CMeshRow& row : f.m_MeshRowArray) VLT_ASSERT_STATUS(row.dxfOutFields(&filer));
  };
  rows.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    const auto live = [&] { return in.ok() && filer.filerStatus() == Acad::eOk; };
    f.m_MeshRowArray.clear();
    const Adesk::Int32 count = countOf(in, Item::Int32);
    f.m_MeshRowArray.reserve(std::min(static_cast<std::size_t>(count), kRowsReserved));
    for (Adesk::Int32 i = 0; i < count && live(); ++i) {
      long version = v;
      VLT_ASSERT_STATUS(f.m_MeshRowArray.emplace_back(&f).dxfInFields(&filer, &f, version));
    }
    // As in the binary function, the owner is set after the last row has been added, also when
    // reading stopped early.
    for (VLT_CMeshRow& row : f.m_MeshRowArray) row.setMeshField(&f);
    return live();
  };
  rows.text = [](const F& f) { return vlt::kit::listingTextOf(static_cast<Adesk::Int32>(f.m_MeshRowArray.size())); };
  r.custom(L"rows", rows);
  r.field(L"stirrup", &F::m_IsAStirrup, Item::Int32, word);

  // A single-bars field's extract additions (an old stirrup's before 29).
  Step<F> extract;
  extract.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    VLT_CExtractAdds empty;
    VLT_ASSERT_STATUS(f.extractAddsToWrite(empty).dwgOutFields(&filer));
  };
  extract.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    // Tested first so that a record which has already failed does not replace the field's
    // additions with new ones.
    if (!reading(filer)) return;
    VLT_ASSERT_STATUS(f.newExtractAdds().dwgInFields(&filer, v));
    // Must follow the reading of the additions, as it deals with what they lacked; the filer's
    // type is passed because the kind of read matters to it.
    f.noteMissingRoll(filer.filerType());
  };
  extract.dxfOut = [](const F& f, AcDbDxfFiler& filer) {
    VLT_CExtractAdds empty;
    VLT_ASSERT_STATUS(f.extractAddsToWrite(empty).dxfOutFields(&filer));
  };
  extract.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS(f.newExtractAdds().dxfInFields(&filer, v));
    f.noteMissingRoll(filer.filerType());
    return filer.filerStatus() == Acad::eOk;
  };
  // The condition is asked of the field itself, so the items it depends on, the view and the
  // stirrup flag, have to stand earlier in the record. Writing and reading must come to the same
  // answer, or the items after it shift.
  r.custom(L"extract additions", extract).heldWhen([](const F& f, int v) { return f.hasExtractAdds(v); });

  // The stage of construction by name (a stage the drawing lacks is added).
  Step<F> stage;
  stage.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    // The name is found through the database given by recordDatabase, and reading uses the same
    // call, so name and stage belong to the same drawing.
    vlt::kit::writeDwg(filer, Item::String, f.stageName(f.recordDatabase(filer.database())));
  };
  stage.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    CString name;
    // The name is handed on only after a successful read, so a failed one adds no stage to the
    // drawing.
    if (vlt::kit::readDwgKeeping(filer, Item::String, name)) f.takeStageName(name, f.recordDatabase(filer.database()));
  };
  stage.dxfOut = [](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, {1, Item::String}, f.stageName(f.recordDatabase(filer.database())));
  };
  stage.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    CString name;
    if (!in.text(name)) return false;
    f.takeStageName(name, f.recordDatabase(filer.database()));
    return true;
  };
  stage.text = [](const F& f) { return vlt::kit::listingTextOf(f.m_SoCId); };
  r.custom(L"stage", stage, 300);
  r.field(L"total length", &F::m_UseTotalLength, Item::Bool, flag).since(1104);

  // The drawing mesh: a flag, then its record.
  Step<F> drawingMesh;
  drawingMesh.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    // The flag is a 32-bit word here and a 16-bit group in DXF. It is written even when there is
    // no drawing mesh, since the reader needs it to know whether a record follows.
    vlt::kit::writeDwg(filer, Item::Int32, f.m_pDrawingMesh != nullptr ? 1 : 0);
    if (f.m_pDrawingMesh != nullptr) {
      VLT_ASSERT_STATUS(f.m_pDrawingMesh->dwgOutFields(&filer));
    }
  };
  drawingMesh.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    Adesk::Int32 has = 0;
    if (!vlt::kit::readDwgKeeping(filer, Item::Int32, has)) return;
    if (has == 0) {
      // A stored 0 also removes a drawing mesh the field already had, so that an object read a
      // second time matches its record.
      f.setDrawingMesh(nullptr);
      return;
    }
    // A drawing mesh that exists is read into and not replaced; a new one is made only when there
    // is none, with this field as its owner.
    if (f.m_pDrawingMesh == nullptr) f.m_pDrawingMesh = new VLT_CDrawingMesh(&f);
    VLT_ASSERT_STATUS(f.m_pDrawingMesh->dwgInFields(&filer, v));
  };
  drawingMesh.dxfOut = [integer](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, integer, f.m_pDrawingMesh != nullptr ? 1 : 0);
    if (f.m_pDrawingMesh != nullptr) {
      VLT_ASSERT_STATUS(f.m_pDrawingMesh->dxfOutFields(&filer));
    }
  };
  drawingMesh.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    Adesk::Int16 has = 0;
    if (!in.int16(has)) return false;
    if (has == 0) {
      f.setDrawingMesh(nullptr);
      return true;
    }
    if (f.m_pDrawingMesh == nullptr) f.m_pDrawingMesh = new VLT_CDrawingMesh(&f);
    VLT_ASSERT_STATUS(f.m_pDrawingMesh->dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  drawingMesh.text = [](const F& f) {
    return f.m_pDrawingMesh != nullptr ? std::wstring(f.m_pDrawingMesh->getName().GetString()) : std::wstring();
  };
  r.custom(L"drawing mesh", drawingMesh, 600);
  // Stored as a 32-bit word in binary records but as group 290 in DXF; the next item is handled
  // the same way.
  r.field(L"frame drawn", &F::m_DrawFrame, Item::Int32, flag).since(600);
  r.field(L"position dimensions drawn", &F::m_DrawZMDim, Item::Int32, flag).since(600);

  Step<F> dims;
  dims.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    // This count is 16 bits wide, unlike those of the rows and cut marks. The reader has to ask
    // for Int16 as well, since a wider read would take the first bytes of the first dimension.
    vlt::kit::writeDwg(filer, Item::Int16, f.m_VecPosZMDim.size());
    for (const VLT_CPosZMDim& dim : f.m_VecPosZMDim) VLT_ASSERT_STATUS(dim.dwgOutFields(&filer));
  };
  dims.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    f.m_VecPosZMDim.clear();
    const Adesk::Int32 count = countOf(filer, Item::Int16);
    for (Adesk::Int32 i = 0; i < count && reading(filer); ++i)
      VLT_ASSERT_STATUS(f.m_VecPosZMDim.emplace_back().dwgInFields(&filer, v));
  };
  dims.dxfOut = [integer](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, integer, f.m_VecPosZMDim.size());
    for (const VLT_CPosZMDim& dim : f.m_VecPosZMDim) VLT_ASSERT_STATUS(dim.dxfOutFields(&filer));
  };
  dims.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    // The same double test as for the cut marks and rows: a dimension reads straight from the
    // filer, so its failure shows in the filer's status and not in the reader.
    const auto live = [&] { return in.ok() && filer.filerStatus() == Acad::eOk; };
    f.m_VecPosZMDim.clear();
    const Adesk::Int32 count = countOf(in, Item::Int16);
    for (Adesk::Int32 i = 0; i < count && live(); ++i)
      VLT_ASSERT_STATUS(f.m_VecPosZMDim.emplace_back().dxfInFields(&filer, v));
    return live();
  };
  dims.text = [](const F& f) { return vlt::kit::listingTextOf(static_cast<Adesk::Int32>(f.m_VecPosZMDim.size())); };
  r.custom(L"position dimensions", dims, 600);

  // The outline's data: here in binary records from 700 and in DXF records
  // from 700 to 899; after the end marker in later DXF records.
  Step<F> outline;
  outline.dwgOut = [](const F& f, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(f.m_PolyMesh.dwgOutFields(&filer)); };
  outline.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    // After a failed item the outline is left as it was instead of being filled from a wrong
    // position.
    if (reading(filer)) {
      VLT_ASSERT_STATUS(f.m_PolyMesh.dwgInFields(&filer, v));
    }
  };
  Step<F> dxfOutline;
  dxfOutline.dxfOut = [](const F& f, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(f.m_PolyMesh.dxfOutFields(&filer)); };
  dxfOutline.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS(f.m_PolyMesh.dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  // Has only a DXF reading function, shared with the current step, so the older place is
  // understood but not written any more.
  Step<F> olderOutline;
  olderOutline.dxfIn = dxfOutline.dxfIn;
  r.custom(L"outline", outline, 700);
  // The bounds of the two DXF steps meet at 900. A record of version 850 has its outline read
  // here, while one of version 1200 skips this and reads it after the end marker, so it is not
  // read twice.
  r.custom(L"older outline", olderOutline, 700).before(900);

  r.list(L"position lines", &F::m_MPOSMeshlines, {Item::Int32, word}, Item::SoftPointer, 330)
      .since(806, {});
  Step<F> viewports;
  viewports.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    VLT_ASSERT_STATUS(f.m_MeshFieldData.dwgOutFields(&filer, &f));
  };
  // Takes over from the old label distances at version 800: below it that step fills
  // m_MeshFieldData, from it on this one does.
  viewports.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    if (reading(filer)) {
      VLT_ASSERT_STATUS(f.m_MeshFieldData.dwgInFields(&filer, v));
    }
  };
  viewports.dxfOut = [](const F& f, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(f.m_MeshFieldData.dxfOutFields(&filer)); };
  viewports.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    VLT_ASSERT_STATUS(f.m_MeshFieldData.dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  r.custom(L"label distances", viewports, 800);
  r.field(L"old block", &F::m_OldBlock, Item::BinaryChunk, 310).since(100);
  // Binary records from 100 end with the marker; DXF has the outline after it.
  r.word(L"end marker", {.value = static_cast<std::uint32_t>(kEndMarker), .item = Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .since = 100});
  // Has to stay behind the end marker in the description, since the order of the calls fixes the
  // place in the record.
  r.custom(L"outline", dxfOutline, 900);

  // A single-bars field of an old record gets its corrected dimension; one
  // read from a file becomes a bar mark once its drawing has loaded.
  r.older(113, [](F& f, int) {
    // Needs the view, which is read long before; fields in other views are left alone.
    if (f.m_MeshView == VLT_CNBEnums::kSingleBars) addMeshCorrDim(&f);
  });
  // Takes nothing from the record: it only notes the object's id and database for later work. The
  // step stands last, after the items it depends on.
  Step<F> singleBars;
  singleBars.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    // Only a read from a file counts. Undo, copying and id translation also run through this
    // function with other filer types and must not queue the field again.
    if (f.m_MeshView == VLT_CNBEnums::kSingleBars && filer.filerType() == AcDb::kFileFiler)
      addSingleBars2Convert(f.objectId(), f.database());
  };
  r.custom(L"single bars", singleBars);
}

Acad::ErrorStatus VLT_CAcMeshField::dwgOutFields(AcDbDwgFiler* filer) const {
  const Acad::ErrorStatus es = vlt::kit::writeDwgFields(*this, filer, [&] {
    // An undo record holds only the entity's part in front of the field's items. dwgInFields must
    // choose by the same test, or it would look for polyline data that was not written.
    return filer->filerType() == AcDb::kUndoFiler ? AcDbEntity::dwgOutFields(filer) : AcDbPolyline::dwgOutFields(filer);
  });
  // A purge keeps what the style uses, named after the record.
  if (es != Acad::eOk || filer->filerType() != AcDb::kPurgeFiler) return es;
  // Runs only after the record was written without error, and its status becomes the result of the
  // purge.
  return dwgOutFieldsPurge(filer);
}

Acad::ErrorStatus VLT_CAcMeshField::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] {
    // Mirrors the choice made in dwgOutFields; the two tests have to change together.
    return filer->filerType() == AcDb::kUndoFiler ? AcDbEntity::dwgInFields(filer) : AcDbPolyline::dwgInFields(filer);
  });
}

Acad::ErrorStatus VLT_CAcMeshField::dxfOutFields(AcDbDxfFiler* filer) const {
  // For DXF formats in which the field is kept only as an object, nothing is written and eOk is
  // returned. A null filer skips this test, as it must not be dereferenced, and goes on to the
  // general writer.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] {
    // A bag of the field's items starts with its insertion point.
    if (filer->filerType() == AcDb::kBagFiler) {
      // This point is extra to the one among the field's own items and goes before the polyline's
      // data; dxfInFields drops it again for the same filer type.
      VLT_ASSERT_STATUS(filer->writePoint3d(10, m_PtInsert));
    }
    return AcDbPolyline::dxfOutFields(filer);
  });
}

Acad::ErrorStatus VLT_CAcMeshField::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] {
    // Passes over the extra point written for a bag, whose value is not needed because the
    // insertion point is read again as the record's first item. If nothing can be skipped, the
    // filer's status is returned and the polyline is not read.
    if (filer->filerType() == AcDb::kBagFiler && !vlt::kit::PositionalDxfReader(*filer, vlt::rebar::kDxfRules).skip())
      return filer->filerStatus();
    const Acad::ErrorStatus base = AcDbPolyline::dxfInFields(filer);
    // An error in the polyline's part ends the reading before the linetype is touched.
    if (base != Acad::eOk) return base;
    // The outline is drawn continuous whatever the record says.
    const Acad::ErrorStatus lined = setLinetype(L"CONTINUOUS");
    // A linetype name is looked up in a database, so for a field that belongs to none the call may
    // fail without meaning anything. Its status is asserted only when there is a database and
    // never becomes the result.
    if (database() != nullptr) {
      VLT_ASSERT_STATUS(lined);
    }
    return Acad::eOk;
  });
}
