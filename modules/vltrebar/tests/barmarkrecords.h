/*
 * Builds the stored form of a bar mark for a chosen version as a list of items that can be played
 * to a DWG or a DXF filer. barMarkRecord goes through the fields in stored order, and the version
 * decides which are present and in what form; dimItems supplies the nested block of dimension
 * additions. The order matters as much as the values, because a DWG reader finds its data by
 * position alone.
 */
#pragma once
// Bar-mark records of any version, item by item in the form each format
// gives them (the sub-records by their own writers), for the readers'
// tests.
#include "recorditems.h"

#include "vltrebar/barmark.h"
#include "vltrebar/legacyobjects.h"

#include <string>
#include <vector>

namespace vlt::rebar::testing {

// What an owner of `version` wrote for dimension additions of the offsets,
// flags and ids, with the record count stored as given.
inline RecordItems dimItems(long version, const std::vector<VLT_CDimValues>& values,
                            const std::vector<AcDbObjectId>& ids, int storedCount) {
  RecordItems r;
  if (version >= 35) {
    // The count is independent of the values, so the two can disagree: a count of 3 with two
    // values writes 3 and then two vectors.
    r.int16(storedCount);
    for (const auto& v : values) r.vector(v.m_PosLegDim.x, v.m_PosLegDim.y, v.m_PosLegDim.z);
    if (version >= 119)
      for (const auto& v : values) r.flag(v.m_ShowDim);
  }
  // Version 34 has the ids but not yet the offsets, and below 34 the list stays empty. The id
  // count is the real one.
  if (version >= 34) {
    r.int16(static_cast<int>(ids.size()));
    for (const AcDbObjectId& id : ids)
      r.sub([id](AcDbDwgFiler* f) { f->writeHardPointerId(id); }, [id](AcDbDxfFiler* f) { f->writeObjectId(340, id); });
  }
  if (version >= 100) r.chunk({0}).int32(12345663);
  return r;
}

// The defaults describe a version 1200 mark. A field that the chosen version does not store is
// ignored, such as shapeText from 700 on.
struct OldBarMark {
  int version = 1200;
  AcDbObjectId view;
  AcDbObjectId table;
  std::wstring label = L"7";
  std::wstring addLabelText = L"extra";
  VLT_CNBEnums::ShapeForm shape = VLT_CNBEnums::kB2;
  double diameter = 10.0;
  std::wstring shapeText = L"B2";
  std::wstring material = L"B500";
  double bendAngle = 1.5;
  // Stored below version 107, where they and two texts take the place of bendAngle.
  double oldDoubles[6] = {1, 2, 3, 4, 5, 6};
  double veCurrentMeter = VLT_CBarMark::kUnset;
  double radius = 0.02;
  double hookRadius = 0.03;
  std::wstring stage;
  std::wstring smType;
  double smLength = 2.0;
  double rotateX = 0.5;
  double rotateY = 0.25;
  VLT_CBarEndDefAcad barEnds;
  VLT_CHookValues hooks;  // of versions 111 to 1199
  std::vector<VLT_CDimValues> dims;
  std::vector<AcDbObjectId> radialDims;
};

inline RecordItems barMarkRecord(const OldBarMark& m) {
  const int v = m.version;
  RecordItems r;
  // The qualified call writes just the entity part of a temporary object. DXF then needs the
  // subclass marker of the bar mark, which DWG does not have.
  r.sub([](AcDbDwgFiler* f) { VLT_CSetList().AcDbEntity::dwgOutFields(f); },
        [](AcDbDxfFiler* f) {
          VLT_CSetList().AcDbEntity::dxfOutFields(f);
          f->writeString(100, L"VLT_CBarMark");
        });
  r.int32(v);
  if (v < 200)
    r.sub([](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbObjectId::kNull); },
          [](AcDbDxfFiler* f) { f->writeObjectId(330, AcDbObjectId::kNull); });
  // The last number is the view count; with a null view it is 0 and no id follows.
  r.int32(0).int32(0).int32(m.view.isNull() ? 0 : 1);
  const AcDbObjectId view = m.view;
  if (!view.isNull())
    r.sub([view](AcDbDwgFiler* f) { f->writeSoftPointerId(view); }, [view](AcDbDxfFiler* f) { f->writeObjectId(330, view); });
  if (v < 200) r.text(L"legacy");
  r.chunk({0}).int32(VLT_CRcBase::kEndMarker);
  r.text(m.label);
  // The text is missing from 1100 to 1103: version 1099 has it, 1103 does not, 1104 has it again.
  if ((v >= 500 && v < 1100) || v >= 1104) r.text(m.addLabelText);
  // The geometry and the dimension additions of that version.
  r.real(m.diameter);
  // One slot with four forms: a number below 33, a vector up to 110, the hook values from 111 to
  // 1199, and nothing from 1200 on, where the shape directly follows the diameter.
  if (v < 33) {
    r.real(0.0);
  } else if (v <= 110) {
    r.vector(0, 0, 0);
  } else if (v < 1200) {
    const VLT_CHookValues& h = m.hooks;
    r.int16(h.m_StartType).flag(h.m_StartFlag).int16(h.m_EndType).flag(h.m_EndFlag).real(h.m_HookLength);
    if (v >= 700) r.real(h.m_Value2);
  }
  r.int32(m.shape);
  if (v >= 100) r.chunk({0}).int32(12345663);
  const RecordItems dims = dimItems(v, m.dims, m.radialDims, static_cast<int>(m.dims.size()));
  // The lambdas hold copies, because the list is written after this function has returned.
  r.sub([dims](AcDbDwgFiler* f) { dims.toDwg(f); }, [dims](AcDbDxfFiler* f) { dims.toDxf(f); });
  const AcDbObjectId table = m.table;
  r.sub([table](AcDbDwgFiler* f) { f->writeSoftPointerId(table); }, [table](AcDbDxfFiler* f) { f->writeObjectId(330, table); });
  r.text(m.material);
  if (v < 700) r.text(m.shapeText);
  r.text(L"comment");
  if (v >= 400) r.flag(1);
  if (v >= 700) r.flag(0);
  r.int16(3);
  if (v >= 107) {
    r.real(m.bendAngle);
  } else {
    r.text(L"a").text(L"b");
    for (double d : m.oldDoubles) r.real(d);
  }
  r.real(m.veCurrentMeter).real(0.7);
  if (v >= 807) r.real(0.3);
  if (v >= 105) r.real(m.radius);
  if (v >= 901) r.real(m.hookRadius);
  if (v > 113) r.flag(0);
  if (v >= 302) r.text(m.stage);
  if (v >= 700) {
    r.text(m.smType).text(L"sm text").flag(1, 290).real(m.smLength);
    // The rotations exist for this shape alone; with another shape the record goes straight on
    // after smLength.
    if (m.shape == VLT_CNBEnums::kX3D) r.real(m.rotateX).real(m.rotateY);
  }
  if (v >= 400 && v < 700) r.flag(1);
  // The first version with bar ends is 1102.
  if (v > 1101) {
    const VLT_CBarEndDefAcad ends = m.barEnds;
    r.sub([ends](AcDbDwgFiler* f) { ends.dwgOutFields(f); }, [ends](AcDbDxfFiler* f) { ends.dxfOutFields(f); });
  }
  r.chunk({1, 0, 0, 0}).int32(VLT_CRcBase::kEndMarker);
  return r;
}

}  // namespace vlt::rebar::testing
