// The bar mark's record (version 1200; every binary version read, DXF ones
// from 200) and its four filers: the entity's part, the version, the
// reinforcement head (children and views), then the bar mark's items; DXF
// holds them in the same order, read by position. The readers correct old
// records and register what the drawing keeps of a bar mark.
#include "vltrebar/barmark.h"

#include "vltmodulekit/olderdxfformat.h"
#include "barmark/docvalues.h"
#include "barmark/recordparts.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filing/addedtext.h"
#include "filing/dxfrules.h"
#include "rcbase/rcbase_record.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/shapes.h"
#include "vltrebar/spiraldata.h"
#include "vltrebar/vltrebar.h"

#include <limits>

namespace {

using vlt::kit::Item;

// Declares the record once, as an ordered list of items, and lets the four filers at the end hand
// that list to the shared filing functions. The order of the calls on r is the order of the items
// in both formats. Plain members are fields with a version range; anything that depends on another
// member, has side effects or differs between binary and DXF is a step made of small lambdas.
// Steps communicate through the object being filled and through the filer's status: a binary step
// that cannot read its part sets the status, and later steps test it before they change the
// drawing.
const wchar_t kSubclass[] = L"VLT_CBarMark";

bool reading(const AcDbDwgFiler& filer) { return filer.filerStatus() == Acad::eOk; }

// A binary part that does not read ends the record with its status (301
// for a proxy's): the rest reads nothing and registers nothing.
void refuse(AcDbDwgFiler& filer, Acad::ErrorStatus es) { filer.setFilerStatus(es); }
// Narrower than a failed read: it is true for the proxy status alone, which the table step sets
// when its id cannot be read.
bool refused(const AcDbDwgFiler& filer) { return filer.filerStatus() == Acad::eMakeMeProxy; }

}  // namespace

// Builds the description item by item. A new item needs its own version bound and must stand at
// the same place for writing and reading. A step may leave out lambdas: one with just readers,
// such as the shape name, adds nothing to a written record. The DXF readers answer whether their
// item could be read.
void VLT_CBarMark::describe(vlt::kit::Record<VLT_CBarMark>& r) {
  using F = VLT_CBarMark;
  using vlt::kit::Step;
  // Each group pairs a DXF code with a value type; a binary item has its type given separately, so
  // the two may differ.
  const vlt::kit::Group word{90, Item::Int32};
  const vlt::kit::Group integer{70, Item::Int16};
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group text{1, Item::String};

  r.subclass(kSubclass).version(Item::Int32, kVersion, word).warnAs(vlt::rebar::kRecordAppName);
  // The binary side has no lower version limit, as the smallest int lets any number pass, while
  // DXF starts at 200. This is why the corrections for records before 107 and 106 below exist for
  // binary alone.
  r.oldestRead(std::numeric_limits<int>::min(), 200).lenient().missingSubclass(Acad::eBadDxfSequence);
  r.dxfForm(vlt::kit::DxfForm::ByPosition, vlt::rebar::kDxfRules);
  // Gives binary reading the status eDwgReadFailed for a caught exception.
  r.caughtDwgReadStatus(Acad::eDwgReadFailed);

  // The drawing keeps the version read; then the children and views.
  Step<F> version;
  // The version is put into the document values before the head and the bar mark's own items are
  // read, so it is there even if one of them fails.
  version.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    vlt::rebar::barMarkValues(vlt::rebar::recordDatabase(f, filer.database())).dwgVersion = v;
  };
  version.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    vlt::rebar::barMarkValues(vlt::rebar::recordDatabase(f, filer.database())).dwgVersion = v;
    return true;
  };
  r.custom(L"version read", version);
  // Stands between version and label because the children and views lie there in the record; the
  // registration step at the end relies on the view list filled here.
  describeHead(r);

  // An undo that changes the label tells the editor.
  Step<F> label;
  label.dwgOut = [](const F& f, AcDbDwgFiler& filer) { vlt::kit::writeDwg(filer, Item::String, f.m_Label); };
  label.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    // The old text has to be copied before the read overwrites it, since the comparison below
    // decides whether the label really changed.
    const CString before = f.m_Label;
    vlt::kit::readDwgKeeping(filer, Item::String, f.m_Label);
    // Limited to the undo filer: opening or copying a drawing also fills the label but is no edit
    // to report. Without a registered extension the pointer is null and nothing is called.
    if (filer.filerType() == AcDb::kUndoFiler && before != f.m_Label && ms_pProtExt != nullptr)
      ms_pProtExt->onUndoLabelChange(&f, 0, 1);
  };
  // The group is captured by value, so the lambda stays valid after describe has returned and its
  // locals are gone.
  label.dxfOut = [text](const F& f, AcDbDxfFiler& filer) { vlt::kit::writeDxf(filer, text, f.m_Label); };
  label.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    return vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(f.m_Label);
  };
  label.text = [](const F& f) { return std::wstring(f.m_Label.GetString()); };
  r.custom(L"label", label);

  r.custom(L"added label text", vlt::rebar::addedLabelText(&F::m_AddLabelText));

  // The geometry and dimension additions, read with the record's version.
  Step<F> additions;
  additions.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    VLT_ASSERT_STATUS(f.m_GeoData.dwgOutFields(&filer));
    VLT_ASSERT_STATUS(f.m_DimData.dwgOutFields(&filer));
  };
  // Geometry comes first because its result is used further on: the shape decides about bend angle
  // and rotations, the diameter goes into the material pair, and old hook values are taken from
  // it.
  additions.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    const long version = v;
    VLT_ASSERT_STATUS(f.m_GeoData.dwgInFields(&filer, version));
    VLT_ASSERT_STATUS(f.m_DimData.dwgInFields(&filer, version));
  };
  additions.dxfOut = [](const F& f, AcDbDxfFiler& filer) {
    VLT_ASSERT_STATUS(f.m_GeoData.dxfOutFields(&filer));
    VLT_ASSERT_STATUS(f.m_DimData.dxfOutFields(&filer));
  };
  additions.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    const long version = v;
    VLT_ASSERT_STATUS(f.m_GeoData.dxfInFields(&filer, version));
    // The dimension part reads from the same filer, so it is left alone once the geometry has
    // failed, and the step answers false.
    if (filer.filerStatus() == Acad::eOk) {
      VLT_ASSERT_STATUS(f.m_DimData.dxfInFields(&filer, version));
    }
    return filer.filerStatus() == Acad::eOk;
  };
  additions.text = [](const F& f) { return std::wstring(f.getShapeAsStr().GetString()); };
  r.custom(L"geometry", additions);
  // Records before 1102 keep the hook values in the geometry.
  r.older(1102, [](F& f, int) { f.setHookValues(f.m_GeoData.getHookValues()); });

  // The variable-length table: a binary record whose id does not read is a
  // proxy's. Old E2 tables must be made again.
  Step<F> table;
  table.dwgOut = [](const F& f, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(filer.writeSoftPointerId(f.m_StVarId)); };
  // The id goes into a local first, so a failed read leaves m_StVarId unchanged. The refusal sets
  // the filer's status, by which the material, stage and bar-end steps know to do nothing.
  table.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    AcDbSoftPointerId id;
    if (filer.readSoftPointerId(&id) != Acad::eOk || !reading(filer)) {
      refuse(filer, Acad::eMakeMeProxy);
      return;
    }
    f.m_StVarId = id;
    vlt::rebar::BarMarkDocValues& values = vlt::rebar::barMarkValues(vlt::rebar::recordDatabase(f, filer.database()));
    // Four things must hold besides the flag: a table exists, the source is a file, the record is
    // older than 712, and the shape is E2. A 711 record qualifies, a 712 one does not.
    if (!f.m_StVarId.isNull() && values.e2NoticeDwg && filer.filerType() == AcDb::kFileFiler && v < 712 &&
        f.getShape() == VLT_CNBEnums::kE2) {
      vlt::rebar::tellE2Change();
      // One message stands for all such bar marks read while the flag remains false.
      values.e2NoticeDwg = false;
    }
  };
  table.dxfOut = [](const F& f, AcDbDxfFiler& filer) { vlt::kit::writeDxf(filer, {330, Item::SoftPointer}, f.m_StVarId); };
  table.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    // Leaving here skips the notice, which would otherwise judge a table id that was not read.
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).id(f.m_StVarId)) return false;
    vlt::rebar::BarMarkDocValues& values = vlt::rebar::barMarkValues(vlt::rebar::recordDatabase(f, filer.database()));
    if (!f.m_StVarId.isNull() && values.e2NoticeDxf && v < 712 && f.getShape() == VLT_CNBEnums::kE2) {
      vlt::rebar::tellE2Change();
      values.e2NoticeDxf = false;
    }
    return true;
  };
  table.text = [](const F& f) { return vlt::kit::listingTextOf(f.m_StVarId); };
  r.custom(L"table", table);

  // A file read keeps the (diameter, grade) pair for the bending rolls.
  Step<F> material;
  material.dwgOut = [](const F& f, AcDbDwgFiler& filer) { vlt::kit::writeDwg(filer, Item::String, f.m_Material); };
  material.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    // Without this a record about to become a proxy would still add its diameter and material to
    // the drawing's list.
    if (refused(filer)) return;
    vlt::kit::readDwgKeeping(filer, Item::String, f.m_Material);
    // The pair needs the diameter from the geometry step, so material cannot move ahead of it.
    // Undo and copy filers add nothing.
    if (filer.filerType() == AcDb::kFileFiler)
      vlt::rebar::addMissingDBR(vlt::rebar::recordDatabase(f, filer.database()),
                                VLT_CDblStr{f.m_GeoData.getDiameter(), f.m_Material});
  };
  material.dxfOut = [text](const F& f, AcDbDxfFiler& filer) { vlt::kit::writeDxf(filer, text, f.m_Material); };
  material.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    const bool read = vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(f.m_Material);
    if (filer.filerType() == AcDb::kFileFiler)
      vlt::rebar::addMissingDBR(vlt::rebar::recordDatabase(f, filer.database()),
                                VLT_CDblStr{f.m_GeoData.getDiameter(), f.m_Material});
    return read;
  };
  material.text = [](const F& f) { return std::wstring(f.m_Material.GetString()); };
  r.custom(L"material", material);

  // Records before 700 name the shape (binary: a D3 name keeps the shape).
  Step<F> shapeName;
  shapeName.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    CString name;
    // The version is tested first, so for 700 and later the filer is not touched and no text is
    // taken from the next item.
    if (v >= 700 || !vlt::kit::readDwgKeeping(filer, Item::String, name)) return;
    const VLT_CNBEnums::ShapeForm form = vltGetStrAsShape(name);
    if (form != VLT_CNBEnums::kD3) f.m_GeoData.setShape(form);
  };
  shapeName.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    CString name;
    // Nothing to read counts as success; false would report a failed item for a record that never
    // had one.
    if (v >= 700) return true;
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(name)) return false;
    // DXF applies whatever shape the name gives, kD3 included.
    f.m_GeoData.setShape(vltGetStrAsShape(name));
    return true;
  };
  r.custom(L"shape name", shapeName);

  r.field(L"comment", &F::m_Comment, Item::String, text);
  // An int member with two outer forms: 32 bits in binary, a 16-bit group 70 in DXF.
  r.field(L"comment shown", &F::m_DisplayComment, Item::Int32, integer).since(400);
  r.field(L"in the bending list", &F::m_ShowInBendinglist, Item::Int32, integer).since(700);
  r.field(L"added number", &F::m_AddNumber, Item::Int16, integer);
  // Records before 107 hold six old values, the bend angle among them.
  r.field(L"bend angle", &F::m_BendAngle, Item::Double, real).olderDwg(107, [](F& f, AcDbDwgFiler& filer, int) {
    // The two texts are read just to move past them; their content is not kept.
    CString dropped;
    vlt::kit::readDwgKeeping(filer, Item::String, dropped);
    vlt::kit::readDwgKeeping(filer, Item::String, dropped);
    double old[6] = {0, 0, 0, 0, 0, 0};
    for (double& value : old) vlt::kit::readDwgKeeping(filer, Item::Double, value);
    // Worked example: a 106 record with the values 0, 0, 45, 0, 0, 0 gives a B2 bar the bend angle
    // 45, and a B4 bar 0 from the fifth place. Other shapes keep the angle they had. The shape
    // must be settled by now, so the shape name precedes this field.
    if (f.getShape() == VLT_CNBEnums::kB2) f.m_BendAngle = old[2];
    if (f.getShape() == VLT_CNBEnums::kB4) f.m_BendAngle = old[4];
  });
  r.field(L"current metre", &F::m_VECurrentMeter, Item::Double, real);
  r.field(L"lap length", &F::m_VELapLength, Item::Double, real);
  r.field(L"frame addition", &F::m_VECPRMAddition, Item::Double, real).since(807);
  r.field(L"bending radius", &F::m_BendingRadius, Item::Double, real).since(105);
  // From 901 the value is stored; for an 850 record it is derived from the bending radius, which
  // is why that field is listed first.
  r.field(L"hook bending radius", &F::m_BendingRadiusHook, Item::Double, real)
      .sinceDerived(901, [](const F& f) { return f.m_BendingRadius; });

  // The spiral data: a flag, then its record.
  Step<F> spiral;
  spiral.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Int32, f.m_pSpiralData != nullptr ? 1 : 0);
    if (f.m_pSpiralData != nullptr) {
      VLT_ASSERT_STATUS(f.m_pSpiralData->dwgOutFields(&filer));
    }
  };
  spiral.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    int has = 0;
    vlt::kit::readDwgKeeping(filer, Item::Int32, has);
    if (has == 0) {
      // A zero flag also removes spiral data the object already had, as when an undo returns to a
      // state without it.
      f.m_pSpiralData.reset();
      return;
    }
    // Existing data is refilled in place; a new one is created with this bar mark as its owner
    // argument.
    if (f.m_pSpiralData == nullptr) f.m_pSpiralData = std::make_unique<VLT_CSpiralData>(&f);
    VLT_ASSERT_STATUS(f.m_pSpiralData->dwgInFields(&filer, v));
  };
  spiral.dxfOut = [integer](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, integer, f.m_pSpiralData != nullptr ? 1 : 0);
    if (f.m_pSpiralData != nullptr) {
      VLT_ASSERT_STATUS(f.m_pSpiralData->dxfOutFields(&filer));
    }
  };
  spiral.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    int has = 0;
    // An unreadable flag leaves the spiral data as it is, since zero here would mean deleting it.
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).int16Into(has)) return false;
    if (has == 0) {
      f.m_pSpiralData.reset();
      return true;
    }
    if (f.m_pSpiralData == nullptr) f.m_pSpiralData = std::make_unique<VLT_CSpiralData>(&f);
    VLT_ASSERT_STATUS(f.m_pSpiralData->dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  spiral.text = [](const F& f) { return std::wstring(f.m_pSpiralData != nullptr ? L"1" : L"0"); };
  // With 114 as the first version, an older record has no flag, and the value after the bending
  // radii is not mistaken for one.
  r.custom(L"spiral", spiral, 114);

  // The stage by name: a name the drawing lacks is added (binary: for a bar
  // mark whose current metre is set).
  Step<F> stage;
  // The name is looked up at the moment of writing, with the database of the filer, because the
  // object itself holds the stage as an id.
  stage.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::String, vlt::rebar::stageName(f, filer.database()));
  };
  stage.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    // A proxy's record must not add a stage to the drawing.
    if (refused(filer)) return;
    CString name;
    vlt::kit::readDwgKeeping(filer, Item::String, name);
    // The last argument depends on the current metre, an earlier field. Values down to -GL_EPS
    // count as set, so a zero with a small rounding error still does.
    vlt::rebar::takeStage(f, vlt::rebar::recordDatabase(f, filer.database()), name, f.m_VECurrentMeter >= -GL_EPS);
  };
  stage.dxfOut = [text](const F& f, AcDbDxfFiler& filer) {
    vlt::kit::writeDxf(filer, text, vlt::rebar::stageName(f, filer.database()));
  };
  stage.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    CString name;
    if (!vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).text(name)) return false;
    vlt::rebar::takeStage(f, vlt::rebar::recordDatabase(f, filer.database()), name, true);
    return true;
  };
  stage.text = [](const F& f) { return vlt::kit::listingTextOf(f.m_SoCId); };
  r.custom(L"stage", stage, 302);

  r.field(L"stirrup-mesh type", &F::m_SMType, Item::String, text).since(700);
  r.field(L"stirrup-mesh text", &F::m_SMText, Item::String, text).since(700);
  // The same int is a 32-bit value in binary and a boolean group 290 in DXF.
  r.field(L"stirrup-mesh long", &F::m_SMLong, Item::Int32, {290, Item::Bool}).since(700);
  // A binary length below the tolerance is none.
  Step<F> length;
  length.dwgOut = [](const F& f, AcDbDwgFiler& filer) { vlt::kit::writeDwg(filer, Item::Double, f.m_SMLength); };
  length.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    vlt::kit::readDwgKeeping(filer, Item::Double, f.m_SMLength);
    // A stored 0.0 becomes kUnset, so later code has one value to test for "no length". DXF takes
    // the number as read.
    if (f.m_SMLength < GL_EPS && f.m_SMLength != kUnset) f.m_SMLength = kUnset;
  };
  length.dxfOut = [real](const F& f, AcDbDxfFiler& filer) { vlt::kit::writeDxf(filer, real, f.m_SMLength); };
  length.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    return vlt::kit::PositionalDxfReader(filer, vlt::rebar::kDxfRules).real(f.m_SMLength);
  };
  length.text = [](const F& f) { return vlt::kit::listingTextOf(f.m_SMLength); };
  r.custom(L"stirrup-mesh length", length, 700);
  // A 3D bar's rotations about the X and Y axes.
  Step<F> rotations;
  rotations.dwgOut = [](const F& f, AcDbDwgFiler& filer) {
    // Writer and reader ask the same question of the shape. As the geometry is filed earlier, the
    // reader already knows whether the two angles follow.
    if (f.getShape() != VLT_CNBEnums::kX3D) return;
    vlt::kit::writeDwg(filer, Item::Double, f.m_RotateXAxis);
    vlt::kit::writeDwg(filer, Item::Double, f.m_RotateYAxis);
  };
  rotations.dwgIn = [](F& f, AcDbDwgFiler& filer, int) {
    if (f.getShape() != VLT_CNBEnums::kX3D) return;
    vlt::kit::readDwgKeeping(filer, Item::Double, f.m_RotateXAxis);
    vlt::kit::readDwgKeeping(filer, Item::Double, f.m_RotateYAxis);
  };
  rotations.dxfOut = [real](const F& f, AcDbDxfFiler& filer) {
    if (f.getShape() != VLT_CNBEnums::kX3D) return;
    vlt::kit::writeDxf(filer, real, f.m_RotateXAxis);
    vlt::kit::writeDxf(filer, real, f.m_RotateYAxis);
  };
  rotations.dxfIn = [](F& f, AcDbDxfFiler& filer, int) {
    if (f.getShape() != VLT_CNBEnums::kX3D) return true;
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRules);
    // The second angle is not attempted when the first one fails.
    return in.real(f.m_RotateXAxis) && in.real(f.m_RotateYAxis);
  };
  rotations.text = [](const F& f) {
    return vlt::kit::listingTextOf(f.m_RotateXAxis) + L"," + vlt::kit::listingTextOf(f.m_RotateYAxis);
  };
  r.custom(L"3D rotations", rotations, 700);
  // Present from 400 up to 699: a 650 record has this value and it is read and discarded, a 700
  // record does not have it.
  r.dropped(L"old flag", Item::Int32, integer, 700, 400);

  // The bar ends: ends that do not read leave the rest of the record unread.
  Step<F> ends;
  ends.dwgOut = [](const F& f, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(f.m_BarEndDef.dwgOutFields(&filer)); };
  ends.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    // After a proxy refusal the status stays eMakeMeProxy instead of being replaced by one from
    // the bar ends.
    if (refused(filer)) return;
    const Acad::ErrorStatus es = f.m_BarEndDef.dwgInFields(&filer, v);
    VLT_ASSERT_STATUS(es);
    // The failure is put on the filer because a binary step returns nothing; the registration step
    // sees it there and registers nothing.
    if (es != Acad::eOk) refuse(filer, es);
  };
  ends.dxfOut = [](const F& f, AcDbDxfFiler& filer) { VLT_ASSERT_STATUS(f.m_BarEndDef.dxfOutFields(&filer)); };
  ends.dxfIn = [](F& f, AcDbDxfFiler& filer, int v) {
    const Acad::ErrorStatus es = f.m_BarEndDef.dxfInFields(&filer, v);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) return true;
    filer.setFilerStatus(es);
    return false;
  };
  // Bar ends are stored from 1102 on, the version from which hook values no longer come out of the
  // geometry.
  r.custom(L"bar ends", ends, 1102);
  r.field(L"locked", &F::m_IsLocked, Item::BinaryChunk, 310);
  r.word(L"end marker", {static_cast<std::uint32_t>(kEndMarker), Item::Int32});

  // What a whole binary record registers: the coupler descriptions of its
  // ends; read from a file, a bar mark without views goes, and an old one
  // is among the stirrups to correct.
  Step<F> registration;
  // Has no item in the record and comes last on purpose: it acts on the bar ends and the view
  // list, and the status it tests covers everything read before.
  registration.dwgIn = [](F& f, AcDbDwgFiler& filer, int v) {
    if (!reading(filer)) return;
    AcDbDatabase* db = vlt::rebar::recordDatabase(f, filer.database());
    if (v >= 1200) {
      // Both ends are looked at separately, so a bar with couplers at start and end adds two
      // descriptions.
      for (bool start : {true, false}) {
        const VLT_CBarEnd& end = start ? f.m_BarEndDef.getStart() : f.m_BarEndDef.getEnd();
        if (end.isCoupler())
          VLT_CouplerData::instance(db).addDescription(VLT_CBarEndDefAcad::getCouplerData(f.m_BarEndDef, start));
      }
    }
    // The steps below change or collect bar marks of an opened drawing; undo and copy reads stop
    // here.
    if (filer.filerType() != AcDb::kFileFiler) return;
    // The list is tested for being empty before its first id is used, and a mark already erased is
    // not erased again.
    if ((f.m_ViewIdList.isEmpty() || f.m_ViewIdList[0].isNull()) && !f.isErased()) {
      VLT_ASSERT_STATUS(f.erase());
    }
    // A 105 record qualifies, a 106 one does not. A mark erased just above is still inserted.
    if (v < 106) vlt::rebar::barMarkValues(db).stirrup105.insert(&f);
  };
  r.custom(L"registration", registration);
}

Acad::ErrorStatus VLT_CBarMark::dwgOutFields(AcDbDwgFiler* filer) const {
  // The entity's own part is passed as a callback, so the shared function decides when it is
  // written relative to the record's items.
  return vlt::kit::writeDwgFields(*this, filer, [&] { return AcDbEntity::dwgOutFields(filer); });
}

Acad::ErrorStatus VLT_CBarMark::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::readDwgFields(*this, filer, [&] { return AcDbEntity::dwgInFields(filer); });
}

Acad::ErrorStatus VLT_CBarMark::dxfOutFields(AcDbDxfFiler* filer) const {
  // The null test protects the dereference after it. For the older DXF forms the call reports eOk
  // without writing anything, so the export goes on.
  if (filer != nullptr && vlt::kit::objectOnlyInOlderDxf(*this, *filer, vlt::rebar::kLastObjectOnlyDxf)) return Acad::eOk;
  return vlt::kit::writeDxfFields(*this, filer, [&] { return AcDbEntity::dxfOutFields(filer); });
}

Acad::ErrorStatus VLT_CBarMark::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::readDxfFields(*this, filer, [&] {
    // The entity's status is asserted here and also returned, leaving it to the shared reader to
    // act on a failure.
    const Acad::ErrorStatus base = AcDbEntity::dxfInFields(filer);
    VLT_ASSERT_STATUS(base);
    return base;
  });
}
