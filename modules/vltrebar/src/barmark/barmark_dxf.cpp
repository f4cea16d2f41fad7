// The bar mark's DXF record: the items of the binary record in the same
// order under fixed group codes, read by position.
#include "vltrebar/barmark.h"

#include "barmark/docvalues.h"
#include "barmark/recordparts.h"
#include "db/dxffiler.h"
#include "filing/dxfpositional.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/shapes.h"
#include "vltrebar/spiraldata.h"

namespace {
// Files the bar mark as DXF groups whose codes repeat: texts share code 1, reals 40 and small
// integers 70, so a value is recognised by its place in the sequence and not by its code. The
// writer emits one form; the reader gets the version from the base part and leaves out the items
// an older form lacks. Simple items go through one positional reader, while geometry, dimensions,
// spiral and bar ends read from the same filer themselves, so both advance one shared position.
const wchar_t kSubclass[] = L"VLT_CBarMark";
}  // namespace

Acad::ErrorStatus VLT_CBarMark::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    // A nonzero answer ends the call with eOk before a single field of the bar mark is written.
    if (avoidR12DXFOUT(this, filer) != 0) return Acad::eOk;
    VLT_ASSERT_STATUS(dxfOutFieldsRc(filer, kSubclass));
    VLT_ASSERT_STATUS(filer->writeString(1, m_Label.GetString()));
    VLT_ASSERT_STATUS(filer->writeString(1, m_AddLabelText.GetString()));
    VLT_ASSERT_STATUS(m_GeoData.dxfOutFields(filer));
    VLT_ASSERT_STATUS(m_DimData.dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeObjectId(330, m_StVarId));
    VLT_ASSERT_STATUS(filer->writeString(1, m_Material.GetString()));
    VLT_ASSERT_STATUS(filer->writeString(1, m_Comment.GetString()));
    // The flags are int members, while group 70 carries 16-bit integers, hence the casts.
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_DisplayComment)));
    VLT_ASSERT_STATUS(filer->writeInt16(70, static_cast<Adesk::Int16>(m_ShowInBendinglist)));
    VLT_ASSERT_STATUS(filer->writeInt16(70, m_AddNumber));
    // Six reals under the same code 40: their order here is the only thing that tells them apart.
    for (double value : {m_BendAngle, m_VECurrentMeter, m_VELapLength, m_VECPRMAddition, m_BendingRadius,
                         m_BendingRadiusHook})
      VLT_ASSERT_STATUS(filer->writeDouble(40, value));
    VLT_ASSERT_STATUS(filer->writeInt16(70, m_pSpiralData != nullptr ? 1 : 0));
    if (m_pSpiralData != nullptr) {
      VLT_ASSERT_STATUS(m_pSpiralData->dxfOutFields(filer));
    }
    VLT_ASSERT_STATUS(filer->writeString(1, vlt::rebar::stageName(*this, filer->database()).GetString()));
    VLT_ASSERT_STATUS(filer->writeString(1, m_SMType.GetString()));
    VLT_ASSERT_STATUS(filer->writeString(1, m_SMText.GetString()));
    VLT_ASSERT_STATUS(filer->writeBool(290, m_SMLong != 0));
    VLT_ASSERT_STATUS(filer->writeDouble(40, m_SMLength));
    if (getShape() == VLT_CNBEnums::kX3D) {
      VLT_ASSERT_STATUS(filer->writeDouble(40, m_RotateXAxis));
      VLT_ASSERT_STATUS(filer->writeDouble(40, m_RotateYAxis));
    }
    VLT_ASSERT_STATUS(m_BarEndDef.dxfOutFields(filer));
    VLT_ASSERT_STATUS(vlt_dxfOutBinaryChunk(m_IsLocked, filer));
    VLT_ASSERT_STATUS(filer->writeInt32(90, kEndMarker));
    return filer->filerStatus();
  });
}

// Unlike the binary reader, this one returns on any bad base status. After that a failed item does
// not end the function at once: the positional reader carries the failure in its state, ok()
// guards the geometry, dimension and bar-end parts, and status() reports the result at the end.
Acad::ErrorStatus VLT_CBarMark::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled(false, false);
    AcDbDatabase* db = vlt::rebar::recordDatabase(*this, filer->database());
    vlt::rebar::BarMarkDocValues& values = vlt::rebar::barMarkValues(db);
    Adesk::Int32 v = 0;
    const Acad::ErrorStatus base = dxfInFieldsRc(filer, kSubclass, v);
    values.dwgVersion = v;
    if (base != Acad::eOk) return base;
    const long version = v;
    vlt::rebar::DxfPositionalReader in(filer);
    in.text(m_Label);
    if ((v >= 500 && v < 1100) || v >= 1104) in.text(m_AddLabelText);
    if (in.ok()) {
      VLT_ASSERT_STATUS(m_GeoData.dxfInFields(filer, version));
    }
    if (in.ok()) {
      VLT_ASSERT_STATUS(m_DimData.dxfInFields(filer, version));
    }
    // Needs the geometry already read, since records before 1102 have their hook values there.
    if (v < 1102) setHookValues(m_GeoData.getHookValues());
    in.id(m_StVarId);
    // The DXF notice has a flag of its own, so a message shown for a binary read does not silence
    // this one.
    if (in.ok() && !m_StVarId.isNull() && values.e2NoticeDxf && v < 712 && getShape() == VLT_CNBEnums::kE2) {
      vlt::rebar::tellE2Change();
      values.e2NoticeDxf = false;
    }
    in.text(m_Material);
    if (filer->filerType() == AcDb::kFileFiler)
      vlt::rebar::addMissingDBR(db, VLT_CDblStr{m_GeoData.getDiameter(), m_Material});
    if (v < 700) {
      CString shapeText;
      // The shape changes when the text was really read; an unread name would otherwise be
      // resolved from an empty string.
      if (in.text(shapeText)) m_GeoData.setShape(vltGetStrAsShape(shapeText));
    }
    in.text(m_Comment);
    if (v >= 400) in.int16Into(m_DisplayComment);
    if (v >= 700) in.int16Into(m_ShowInBendinglist);
    in.int16(m_AddNumber);
    in.real(m_BendAngle);
    in.real(m_VECurrentMeter);
    in.real(m_VELapLength);
    if (v >= 807) in.real(m_VECPRMAddition);
    in.real(m_BendingRadius);
    // An 850 record has no hook radius and gets the bending radius just read, so these two reads
    // cannot change places.
    if (v >= 901)
      in.real(m_BendingRadiusHook);
    else
      m_BendingRadiusHook = m_BendingRadius;
    int spiral = 0;
    // If the flag itself does not read, existing spiral data is neither filled nor discarded.
    if (in.int16Into(spiral)) {
      if (spiral != 0) {
        if (m_pSpiralData == nullptr) m_pSpiralData = std::make_unique<VLT_CSpiralData>(this);
        VLT_ASSERT_STATUS(m_pSpiralData->dxfInFields(filer, version));
      } else {
        m_pSpiralData.reset();
      }
    }
    if (v >= 302) {
      CString stage;
      // Passing true makes the current metre irrelevant here, whereas the binary reader derives
      // this argument from it.
      if (in.text(stage)) vlt::rebar::takeStage(*this, db, stage, true);
    }
    if (v >= 700) {
      in.text(m_SMType);
      in.text(m_SMText);
      in.int16Into(m_SMLong);
      in.real(m_SMLength);
      if (getShape() == VLT_CNBEnums::kX3D) {
        in.real(m_RotateXAxis);
        in.real(m_RotateYAxis);
      }
    }
    // Records from 400 to 699 hold one more value here. It is passed over so that the locked chunk
    // is found in its place.
    if (v >= 400 && v < 700) in.skip();
    if (v > 1101 && in.ok()) {
      const Acad::ErrorStatus ends = m_BarEndDef.dxfInFields(filer, v);
      VLT_ASSERT_STATUS(ends);
      if (ends != Acad::eOk) return ends;
    }
    in.chunk(m_IsLocked);
    Adesk::Int32 marker = 0;
    in.int32(marker);
    return in.status();
  });
}
