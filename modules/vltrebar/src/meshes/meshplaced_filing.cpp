// The record of a placed mesh in both formats, with the readers of every
// older version of its row, and the list-mesh warning of saves without the
// editor application.
#include "vltrebar/meshplaced.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/items.h"
#include "filing/dxfrules.h"
#include "meshes/labelmaps.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/gl.h"
#include "vltbase/ostream.h"
#include "vltmodulekit/filing.h"
#include "vltrebar/mesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/resources.h"

#include <cmath>

namespace {

constexpr double kDegree = 0.017453292519943295;

// Keeps -1 as it is, as a special value and not an angle; everything else is converted, so 90
// becomes 1.5708.
double fromDegrees(double angle) { return std::fabs(angle + 1.0) <= GL_EPS ? angle : angle * kDegree; }

// Per drawing and format: the warning was shown.
VLT_CDocData<int>& warned(bool dxf) {
  static VLT_CDocData<int> dwg(0);
  static VLT_CDocData<int> dxfForm(0);
  return dxf ? dxfForm : dwg;
}

}  // namespace

// Only a save to a file warns; copies and undo records pass through the same fields with other
// filer types and stay silent. The flag is set before the message is shown, so a field of 40
// list-mesh sheets brings up a single box.
void VLT_CMeshPlaced::warnListMesh(AcDb::FilerType type, bool dxf) const {
  const VLT_CMesh* mesh = getMesh();
  if (mesh == nullptr || mesh->kindOfMesh() != VLT_MeshInfo::kListMesh || VLT_CAcMeshField::getProtExt() != nullptr ||
      type != AcDb::kFileFiler)
    return;
  int& once = warned(dxf).get();
  if (once != 0) return;
  once = 1;
  CString a;
  CString b;
  CString c;
  vltBeep << vlt_loadResString(a, 40192,
                               L"Die Bewehrung wurde nicht geladen, somit werden die Listenmatten nicht in der DWG/DXF "
                               L"gespeichert.")
          << L"\n"
          << vlt_loadResString(b, 40193, L"Laden Sie die Bewehrung in dem Sie einen Bewehrungsbefehl aufrufen.") << L" "
          << vlt_loadResString(c, 40194, L"Beim Speichern in DWG/DXF werden dann die Listenmatten in der DWG/DXF gespeichert")
          << kVltWarningBox;
}

// One description serves the writing and reading of both formats. The order of the calls is the
// order of the values in the record, so a call that is moved, or one added without its version,
// makes existing drawings unreadable. The steps held below a version only take in older rows.
void VLT_CMeshPlaced::describe(vlt::kit::Fields<VLT_CMeshPlaced>& f) {
  using P = VLT_CMeshPlaced;
  using vlt::kit::Item;
  const vlt::kit::Group real{40, Item::Double};
  const vlt::kit::Group text{1, Item::String};
  const vlt::kit::Group word{90, Item::Int32};
  const auto reading = [](const AcDbDwgFiler& filer) { return filer.filerStatus() == Acad::eOk; };
  // The reader of one group under `code`.
  const auto positional = [](AcDbDxfFiler& filer, int code) {
    vlt::kit::PositionalDxfReader in(filer, vlt::rebar::kDxfRulesByCode);
    in.at(code);
    return in;
  };

  // A save of list meshes without the editor application warns.
  vlt::kit::Step<P> warning;
  // Writes no value, so reading needs no counterpart. It is the first step, so the message comes
  // before any value of the sheet is written.
  warning.dwgOut = [](const P& p, AcDbDwgFiler& filer) { p.warnListMesh(filer.filerType(), false); };
  warning.dxfOut = [](const P& p, AcDbDxfFiler& filer) { p.warnListMesh(filer.filerType(), true); };
  f.custom(L"list-mesh warning", warning);

  // The displacement: a plane vector (DXF a vector) from 700, before that
  // a distance in x.
  vlt::kit::Step<P> displacement;
  displacement.dwgOut = [](const P& p, AcDbDwgFiler& filer) { VLT_ASSERT_STATUS(filer.writeVector2d(p.m_Displacement)); };
  displacement.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    AcGeVector2d read;
    // Read into a local first: after a failed read the sheet keeps the displacement it had.
    const Acad::ErrorStatus es = filer.readVector2d(&read);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) p.m_Displacement = read;
  };
  displacement.dxfOut = [](const P& p, AcDbDxfFiler& filer) {
    // DXF gets a vector with z = 0, as the plane vector of the DWG has no z; the reader drops z
    // again.
    VLT_ASSERT_STATUS(filer.writeVector3d(210, AcGeVector3d(p.m_Displacement.x, p.m_Displacement.y, 0.0)));
  };
  displacement.dxfIn = [positional](P& p, AcDbDxfFiler& filer, int) {
    AcGeVector3d read;
    if (!positional(filer, 210).vector(read)) return false;
    p.m_Displacement.set(read.x, read.y);
    return true;
  };
  f.custom(L"displacement", displacement, 700);
  vlt::kit::Step<P> distance;
  distance.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    double x = 0.0;
    // A distance of 250 becomes the displacement (250, 0), the form all later code works with.
    if (vlt::kit::readDwgKeeping(filer, Item::Double, x)) p.m_Displacement.set(x, 0.0);
  };
  distance.dxfIn = [positional](P& p, AcDbDxfFiler& filer, int) {
    AcGeVector3d read;
    // In DXF the older distance also stands in a vector under 210, of which only x counts.
    if (!positional(filer, 210).vector(read)) return false;
    p.m_Displacement.set(read.x, 0.0);
    return true;
  };
  f.heldBelow(L"older displacement", 700, [&](vlt::kit::Fields<P>& old) { old.custom(L"distance", distance); });

  f.field(L"real length", &P::m_RealLength, Item::Double, real);
  f.field(L"real width", &P::m_RealWidth, Item::Double, real);
  f.field(L"label", &P::m_Label, Item::String, text);
  // The value is read and dropped, to bring the reader to the multiplier.
  f.heldIn(L"old text", 500, 1100, [text](vlt::kit::Fields<P>& old) { old.readOver(L"text", Item::String, text); });
  f.field(L"multiplier", &P::m_Multiplicator, Item::Int32, word);
  f.field(L"text", &P::m_Text, Item::String, text);

  // The maps are read anew; records before 800 hold one placement of the
  // label among the values.
  vlt::rebar::meshes::describeMapsAnew<P>(f, &P::m_PlData, &P::m_TextBlockVecs);
  // Placements before 800 were not kept per view, so all of them go into the one entry under the
  // null id. The maps are described before this, so that starting them anew can't remove what is
  // read here.
  const auto older = [](P& p) -> VLT_CMeshRwPlData& { return p.m_PlData.get(AcDbObjectId::kNull); };
  // Stands apart from the other older placement values because the bars flag lies between them in
  // the record.
  f.heldBelow(L"older label view", 800, [&](vlt::kit::Fields<P>& old) {
    old.field(L"label view", [older](P& p) -> VLT_CNBEnums::MBView& { return older(p).m_MBView; }, Item::Int32, word);
  });
  f.field(L"bars drawn", &P::m_DrawBars, Item::Int32, word).dxfReadsAs(Item::Int16);
  f.heldBelow(L"older label placement", 800, [&](vlt::kit::Fields<P>& old) {
    old.field(L"location", [older](P& p) -> double& { return older(p).m_LocationMB; }, Item::Double, real);
    // Within the records before 800 this value and the angle exist only from 109: a record of
    // version 100 holds the location and then the label distance directly.
    old.field(L"location distance", [older](P& p) -> double& { return older(p).m_LocationDist; }, Item::Double, real)
        .since(109);
    old.field(L"location angle", [older](P& p) -> double& { return older(p).m_LocationAngle; }, Item::Double, real)
        .since(109);
    old.field(L"label distance", [older](P& p) -> double& { return older(p).m_DistLabel; }, Item::Double, real);
  });

  // The shown angle: in degrees before 700.
  f.field(L"shown angle", &P::m_ShownAngle, Item::Double, real).since(23);
  vlt::kit::Step<P> degrees;
  degrees.dwgIn = [reading](P& p, AcDbDwgFiler& filer, int) {
    // Converts the angle the field above has just read, taking nothing from the record itself, so
    // it must follow that field. If the read failed, the member still holds its former angle,
    // which must not be converted.
    if (reading(filer)) p.m_ShownAngle = fromDegrees(p.m_ShownAngle);
  };
  degrees.dxfIn = [](P& p, AcDbDxfFiler&, int) {
    p.m_ShownAngle = fromDegrees(p.m_ShownAngle);
    return true;
  };
  f.heldIn(L"older shown angle", 23, 700, [&](vlt::kit::Fields<P>& old) { old.custom(L"degrees", degrees); });
  // The shown index: from 700 one, before that a counted list whose first
  // counts.
  f.field(L"shown index", &P::m_ShownIndex, Item::Int16, 70).since(700);
  vlt::kit::Step<P> indices;
  indices.dwgIn = [reading](P& p, AcDbDwgFiler& filer, int) {
    Adesk::Int16 count = 0;
    if (!vlt::kit::readDwgKeeping(filer, Item::Int16, count)) return;
    // A negative count marks the record as invalid; the loop then doesn't run and the shown index
    // stays as it was.
    if (count < 0) filer.setFilerStatus(Acad::eInvalidInput);
    // All indices are read though only the first is kept, or the shown length would be read from
    // the middle of the list: the count 3 with 2, 5, 7 gives the index 2. The status check ends
    // the loop when the data run out before the count is reached.
    for (Adesk::Int16 i = 0; i < count && reading(filer); ++i) {
      Adesk::Int16 index = 0;
      // A negative index is taken as 0.
      if (vlt::kit::readDwgKeeping(filer, Item::Int16, index) && i == 0) p.m_ShownIndex = index < 0 ? 0 : index;
    }
  };
  indices.dxfIn = [positional](P& p, AcDbDxfFiler& filer, int) {
    vlt::kit::PositionalDxfReader in = positional(filer, 70);
    Adesk::Int16 count = 0;
    if (in.int16(count)) {
      if (count < 0) filer.setFilerStatus(Acad::eInvalidDxfCode);
      for (Adesk::Int16 i = 0; i < count && in.ok() && filer.filerStatus() == Acad::eOk; ++i) {
        Adesk::Int16 index = 0;
        if (positional(filer, 70).int16(index) && i == 0) p.m_ShownIndex = index < 0 ? 0 : index;
      }
    }
    // Each index has its own reader, so a failure there shows in the filer's status and not in the
    // reader of the count.
    return in.ok() && filer.filerStatus() == Acad::eOk;
  };
  f.heldIn(L"older shown indices", 23, 700, [&](vlt::kit::Fields<P>& old) { old.custom(L"indices", indices); });
  f.field(L"shown length", &P::m_ShownLength, Item::Double, real).since(24);

  // The own mesh type: a flag, then its record.
  vlt::kit::Step<P> own;
  own.dwgOut = [](const P& p, AcDbDwgFiler& filer) {
    vlt::kit::writeDwg(filer, Item::Int32, p.m_pOwnMesh != nullptr ? 1 : 0);
    if (p.m_pOwnMesh != nullptr) {
      VLT_ASSERT_STATUS(p.m_pOwnMesh->dwgOutFields(&filer));
    }
  };
  own.dwgIn = [](P& p, AcDbDwgFiler& filer, int v) {
    Adesk::Int32 held = 0;
    if (!vlt::kit::readDwgKeeping(filer, Item::Int32, held)) return;
    if (held == 0) {
      // The sheet may already have an own type, as when an undo record is read into it; the flag 0
      // has to remove it.
      p.setOwnMesh(nullptr);
      return;
    }
    // An own type already there is read over in place, and a new one is made only if there is
    // none.
    if (p.m_pOwnMesh == nullptr) p.m_pOwnMesh = new VLT_CMesh();
    VLT_ASSERT_STATUS(p.m_pOwnMesh->dwgInFields(&filer, v));
  };
  own.dxfOut = [](const P& p, AcDbDxfFiler& filer) {
    VLT_ASSERT_STATUS(filer.writeInt32(90, p.m_pOwnMesh != nullptr ? 1 : 0));
    if (p.m_pOwnMesh != nullptr) {
      VLT_ASSERT_STATUS(p.m_pOwnMesh->dxfOutFields(&filer));
    }
  };
  own.dxfIn = [positional](P& p, AcDbDxfFiler& filer, int v) {
    Adesk::Int16 held = 0;
    if (!positional(filer, 90).int16(held)) return false;
    if (held == 0) {
      p.setOwnMesh(nullptr);
      return true;
    }
    if (p.m_pOwnMesh == nullptr) p.m_pOwnMesh = new VLT_CMesh();
    VLT_ASSERT_STATUS(p.m_pOwnMesh->dxfInFields(&filer, v));
    return filer.filerStatus() == Acad::eOk;
  };
  f.custom(L"own mesh", own, 100);

  // Writes and reads the placements of the label per view; the function passed along names the
  // field as the entity they belong to.
  vlt::rebar::meshes::describeLabelMaps<P>(f, &P::m_PlData, &P::m_TextBlockVecs,
                                           [](const P& p) -> const AcDbEntity* { return p.getMeshField(); });
  f.field(L"reserved", &P::m_Reserved, Item::BinaryChunk, 310).since(100);
  // Copies and undo records say whether this is the field's sheet under
  // edit.
  vlt::kit::Step<P> underEdit;
  underEdit.dwgOut = [](const P& p, AcDbDwgFiler& filer) {
    // The same condition as in the reader below: if only one of them changed, the value would be
    // written but not read, or read where there is none. A drawing file never holds it.
    if (filer.filerType() != AcDb::kCopyFiler && filer.filerType() != AcDb::kUndoFiler) return;
    const VLT_CAcMeshField* field = p.getMeshField();
    vlt::kit::writeDwg(filer, Item::Int32, field != nullptr && field->getMesh4Edit() == &p ? 1 : 0);
  };
  // Only the value 1 acts on the field; 0 leaves its sheet under edit as it is.
  underEdit.dwgIn = [](P& p, AcDbDwgFiler& filer, int) {
    if (filer.filerType() != AcDb::kCopyFiler && filer.filerType() != AcDb::kUndoFiler) return;
    Adesk::Int32 edited = 0;
    if (vlt::kit::readDwgKeeping(filer, Item::Int32, edited) && edited == 1)
      if (VLT_CAcMeshField* field = p.m_pMeshRow != nullptr ? p.m_pMeshRow->getMeshField() : nullptr)
        field->setMesh4Edit(&p);
  };
  f.custom(L"under edit", underEdit);
  // Must remain the last call, so that the marker closes the record.
  vlt::rebar::meshes::describeEndMarker(f, kEndMarker);
}

Acad::ErrorStatus VLT_CMeshPlaced::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CMeshPlaced::dwgInFields(AcDbDwgFiler* filer, VLT_CMeshRow* row, long& version) {
  // Set before reading, as the last step of a copy or undo record reaches the field through the
  // row to make this its sheet under edit.
  m_pMeshRow = row;
  return vlt::kit::readPartDwg(*this, *filer, static_cast<int>(version));
}

Acad::ErrorStatus VLT_CMeshPlaced::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::writePartDxf(*this, *filer);
}

Acad::ErrorStatus VLT_CMeshPlaced::dxfInFields(AcDbDxfFiler* filer, VLT_CMeshRow* row, long& version) {
  m_pMeshRow = row;
  // Takes the same rules by group code as the single readers in describe, so both treat the groups
  // alike.
  return vlt::kit::readPartDxf(*this, *filer, static_cast<int>(version), vlt::rebar::kDxfRulesByCode);
}
