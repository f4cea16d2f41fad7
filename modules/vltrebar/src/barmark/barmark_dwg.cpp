// The bar mark's binary record: the current form (1200) and the readers of
// every older version, with what they correct and register while reading.
#include "vltrebar/barmark.h"

#include "barmark/docvalues.h"
#include "barmark/recordparts.h"
#include "db/dwgfiler.h"
#include "filing/dwgitems.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/shapes.h"
#include "vltrebar/spiraldata.h"

#include <stdexcept>

using namespace vlt::rebar::dwg;

// Stores the bar mark as an unlabelled run of binary values, so the sequence of calls is the
// format itself: an item added, moved or left out on one side shifts what the other side reads
// after it. The writer knows one form, while the reader takes the version v from the shared base
// part and compares it wherever older forms differ. Shape, current metre and bending radius are
// read before the items that depend on them. The coupler descriptions and the clean-up after a
// file read wait until the whole record has been read with a good status.
Acad::ErrorStatus VLT_CBarMark::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    VLT_ASSERT_STATUS(dwgOutFieldsRc(filer));
    writeString(filer, m_Label);
    writeString(filer, m_AddLabelText);
    VLT_ASSERT_STATUS(m_GeoData.dwgOutFields(filer));
    VLT_ASSERT_STATUS(m_DimData.dwgOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeSoftPointerId(m_StVarId));
    writeString(filer, m_Material);
    writeString(filer, m_Comment);
    writeFlag(filer, m_DisplayComment);
    writeFlag(filer, m_ShowInBendinglist);
    writeInt16(filer, m_AddNumber);
    for (double value : {m_BendAngle, m_VECurrentMeter, m_VELapLength, m_VECPRMAddition, m_BendingRadius,
                         m_BendingRadiusHook})
      writeDouble(filer, value);
    writeFlag(filer, m_pSpiralData != nullptr ? 1 : 0);
    if (m_pSpiralData != nullptr) {
      VLT_ASSERT_STATUS(m_pSpiralData->dwgOutFields(filer));
    }
    // The stage goes out by name, not by id; takeStage turns the name back into a stage of the
    // reading drawing.
    writeString(filer, vlt::rebar::stageName(*this, filer->database()));
    writeString(filer, m_SMType);
    writeString(filer, m_SMText);
    writeFlag(filer, m_SMLong);
    writeDouble(filer, m_SMLength);
    if (getShape() == VLT_CNBEnums::kX3D) {
      writeDouble(filer, m_RotateXAxis);
      writeDouble(filer, m_RotateYAxis);
    }
    VLT_ASSERT_STATUS(m_BarEndDef.dwgOutFields(filer));
    VLT_ASSERT_STATUS(vlt_dwgOutBinaryChunk(m_IsLocked, filer));
    writeInt32(filer, kEndMarker);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CBarMark::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    // Both arguments are false: filling the object from a filer neither starts automatic undo
    // recording nor marks it as modified.
    assertWriteEnabled(false, false);
    AcDbDatabase* db = vlt::rebar::recordDatabase(*this, filer->database());
    vlt::rebar::BarMarkDocValues& values = vlt::rebar::barMarkValues(db);
    const bool fromFile = filer->filerType() == AcDb::kFileFiler;
    Adesk::Int32 v = 0;
    const Acad::ErrorStatus base = dwgInFieldsRc(filer, v);
    // Stored before the status is looked at, so the document values hold v even when the base part
    // ends the read.
    values.dwgVersion = v;
    if (base == Acad::eMakeMeProxy) return base;
    VLT_ASSERT_STATUS(base);

    const CString before = m_Label;
    readString(filer, m_Label);
    if (filer->filerType() == AcDb::kUndoFiler && before != m_Label && ms_pProtExt != nullptr)
      ms_pProtExt->onUndoLabelChange(this, 0, 1);
    // Two ranges hold this text: 500 to 1099, and 1104 onwards. A 1102 record goes from the label
    // straight to the geometry, and the member keeps its value.
    if ((v >= 500 && v < 1100) || v >= 1104) readString(filer, m_AddLabelText);
    const long version = v;
    VLT_ASSERT_STATUS(m_GeoData.dwgInFields(filer, version));
    VLT_ASSERT_STATUS(m_DimData.dwgInFields(filer, version));
    if (v < 1102) setHookValues(m_GeoData.getHookValues());
    AcDbSoftPointerId table;
    const Acad::ErrorStatus tableRead = filer->readSoftPointerId(&table);
    // Returning here leaves m_StVarId as it was; eMakeMeProxy has the database keep the object as
    // a proxy.
    if (tableRead != Acad::eOk || filer->filerStatus() != Acad::eOk) return Acad::eMakeMeProxy;
    m_StVarId = table;
    // Clearing the flag after the message keeps further old E2 marks quiet instead of raising one
    // message per mark.
    if (!m_StVarId.isNull() && values.e2NoticeDwg && fromFile && v < 712 && getShape() == VLT_CNBEnums::kE2) {
      vlt::rebar::tellE2Change();
      values.e2NoticeDwg = false;
    }

    readString(filer, m_Material);
    if (fromFile) vlt::rebar::addMissingDBR(db, VLT_CDblStr{m_GeoData.getDiameter(), m_Material});
    if (v < 700) {
      CString shapeText;
      readString(filer, shapeText);
      const VLT_CNBEnums::ShapeForm form = vltGetStrAsShape(shapeText);
      // A name that resolves to kD3 leaves the shape the geometry has already read.
      if (form != VLT_CNBEnums::kD3) m_GeoData.setShape(form);
    }
    readString(filer, m_Comment);
    if (v >= 400) readFlagInto(filer, m_DisplayComment);
    if (v >= 700) readFlagInto(filer, m_ShowInBendinglist);
    readInt16(filer, m_AddNumber);
    if (v >= 107) {
      readDouble(filer, m_BendAngle);
    } else {
      CString dropped;
      readString(filer, dropped);
      readString(filer, dropped);
      // Six doubles must be consumed whatever the shape, or the current metre would start at the
      // wrong place. In a 106 record a B2 bar takes the third value and a B4 bar the fifth; other
      // shapes keep their bend angle.
      double old[6] = {0, 0, 0, 0, 0, 0};
      for (double& value : old) readDouble(filer, value);
      if (getShape() == VLT_CNBEnums::kB2) m_BendAngle = old[2];
      if (getShape() == VLT_CNBEnums::kB4) m_BendAngle = old[4];
    }
    readDouble(filer, m_VECurrentMeter);
    readDouble(filer, m_VELapLength);
    if (v >= 807) readDouble(filer, m_VECPRMAddition);
    if (v >= 105) readDouble(filer, m_BendingRadius);
    if (v >= 901)
      readDouble(filer, m_BendingRadiusHook);
    else
      m_BendingRadiusHook = m_BendingRadius;
    // The flag exists from 114 on. For a 113 record nothing is read and existing spiral data
    // stays.
    if (v > 113) {
      int spiral = 0;
      readFlagInto(filer, spiral);
      if (spiral != 0) {
        if (m_pSpiralData == nullptr) m_pSpiralData = std::make_unique<VLT_CSpiralData>(this);
        VLT_ASSERT_STATUS(m_pSpiralData->dwgInFields(filer, version));
      } else {
        m_pSpiralData.reset();
      }
    }
    if (v >= 302) {
      CString stage;
      readString(filer, stage);
      // The tolerance lets a current metre of zero, or one a rounding error below it, count as
      // set. The metre therefore has to be read before the stage.
      vlt::rebar::takeStage(*this, db, stage, m_VECurrentMeter >= -GL_EPS);
    }
    if (v >= 700) {
      readString(filer, m_SMType);
      readString(filer, m_SMText);
      readFlagInto(filer, m_SMLong);
      readDouble(filer, m_SMLength);
      if (m_SMLength < GL_EPS && m_SMLength != kUnset) m_SMLength = kUnset;
      // Presence depends on the shape, which the writer tests in the same way; a differing shape
      // would shift the rest by two doubles.
      if (getShape() == VLT_CNBEnums::kX3D) {
        readDouble(filer, m_RotateXAxis);
        readDouble(filer, m_RotateYAxis);
      }
    }
    if (v >= 400 && v < 700) {
      int dropped = 0;
      readFlagInto(filer, dropped);
    }
    if (v > 1101) {
      // Bar ends that do not read leave the rest of the record unread.
      const Acad::ErrorStatus ends = m_BarEndDef.dwgInFields(filer, v);
      VLT_ASSERT_STATUS(ends);
      if (ends != Acad::eOk) return ends;
    }
    VLT_ASSERT_STATUS(vlt_dwgInBinaryChunk(m_IsLocked, filer));
    Adesk::Int32 marker = 0;
    readInt32(filer, marker);

    if (v >= 1200 && filer->filerStatus() == Acad::eOk) {
      for (bool start : {true, false}) {
        const VLT_CBarEnd& end = start ? m_BarEndDef.getStart() : m_BarEndDef.getEnd();
        if (end.isCoupler())
          VLT_CouplerData::instance(db).addDescription(VLT_CBarEndDefAcad::getCouplerData(m_BarEndDef, start));
      }
    }
    if (fromFile && filer->filerStatus() == Acad::eOk) {
      // The empty test comes first, so element 0 is not touched in an empty list.
      if (m_ViewIdList.isEmpty() || m_ViewIdList[0].isNull()) {
        if (!isErased()) {
          VLT_ASSERT_STATUS(erase());
        }
      }
      if (v < 106) values.stirrup105.insert(this);
    }
    return filer->filerStatus();
  });
}
