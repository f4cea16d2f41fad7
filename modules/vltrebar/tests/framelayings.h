#pragma once
// Detail frames with their layings for the tests of any module part: a
// frame around a point, the layings it holds given to it as the editor
// application does (through its record), and distribution-bar layings of a
// bar mark whose detail-frame lengths the tests choose.
#include "recorditems.h"

#include "vltmodulekit/testing/roundtrip.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/cprmpolyline.h"
#include "vltrebar/rcbase.h"
#include "vltrebar/slview.h"
#include "vltrebar/sbview.h"
#include "vltrebar/sobview.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace vlt::rebar::testing {

// Gives the frame these layings.
inline void giveLayingsToFrame(AcDbObjectId frameId, std::initializer_list<AcDbObjectId> layings) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, frameId, AcDb::kForWrite), Acad::eOk);
  auto* frame = VLT_CCPRMFrame::cast(object);
  ASSERT_NE(frame, nullptr);
  RecordItems items;
  items.sub([&](AcDbDwgFiler* f) { frame->AcDbPolyline::dwgOutFields(f); }, nullptr)
      .int32(VLT_CCPRMFrame::kVersion)
      .text(frame->getStrDetail().GetString())
      .int16(static_cast<int>(layings.size()));
  for (const AcDbObjectId& id : layings)
    items.sub([id](AcDbDwgFiler* f) { f->writeSoftPointerId(AcDbSoftPointerId(id)); }, nullptr);
  const VLT_CStyleText text = frame->getStyleText();
  const AcGeVector3d vec = frame->getVecToBlock();
  items.sub([text](AcDbDwgFiler* f) { text.dwgOutFields(f); }, nullptr)
      .vector(vec.x, vec.y, vec.z)
      .real(frame->getAngle4Block())
      .chunk({0})
      .int32(VLT_CCPRMFrame::kEndMarker);
  vlt::host::BinaryDwgFiler in(AcDb::kUndoFiler, frame->database());
  items.toDwg(&in);
  in.rewind();
  EXPECT_EQ(frame->dwgInFields(&in), Acad::eOk);
  frame->close();
}

// A registered frame, a square of side 1 around `at`, holding one straight
// laying of `length`.
inline AcDbObjectId addFrameAround(AcDbDatabase& db, const AcGePoint2d& at, double length) {
  VLT_CCPRMFrame::rxInit();
  VLT_CCPRMLaying::rxInit();
  AcDbPolyline shape;
  shape.addVertexAt(0, AcGePoint2d(at.x - 0.5, at.y - 0.5));
  shape.addVertexAt(1, AcGePoint2d(at.x + 0.5, at.y - 0.5));
  shape.addVertexAt(2, AcGePoint2d(at.x + 0.5, at.y + 0.5));
  shape.addVertexAt(3, AcGePoint2d(at.x - 0.5, at.y + 0.5));
  shape.setClosed(true);
  const AcDbObjectId frameId = vlt::kit::testing::addEntity(db, new VLT_CCPRMFrame(shape, L"F"));
  {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, frameId, AcDb::kForRead), Acad::eOk);
    if (auto* frame = VLT_CCPRMFrame::cast(object)) VLT_CCPRMFrame::addToFrameList(frame);
    if (object != nullptr) object->close();
  }
  auto* laying = new VLT_CCPRMLaying(frameId, 0, 0.0);
  laying->addVertexAt(0, AcGePoint2d(at.x, at.y));
  laying->addVertexAt(1, AcGePoint2d(at.x + length, at.y));
  giveLayingsToFrame(frameId, {vlt::kit::testing::addEntity(db, laying)});
  return frameId;
}

// A laying of the bar mark's distribution bars at `at` (one set of bars of
// one dummy bar) in a frame of its own: its detail-frame length is `length`
// times the multiplier.
inline AcDbObjectId addVELaying(AcDbDatabase& db, const AcDbObjectId& markId, const AcGePoint2d& at, double length,
                                long multiplier = 1) {
  VLT_CRcSLView::rxInit();
  VLT_CRcSoBView::rxInit();
  VLT_CRcSBView::rxInit();
  acrxBuildClassHierarchy();
  addFrameAround(db, at, length);
  auto* setOfBars = new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(at.x, at.y, 0), 0.0, 0.0, nullptr,
                                       1, 0, 1, 1, nullptr, VLT_CNBEnums::kNoBlock, 0.0, 0.0, 0.0);
  setOfBars->getChildIdsNc().append(AcDbObjectId::kNull);
  const AcDbObjectId setOfBarsId = vlt::kit::testing::addEntity(db, setOfBars);
  auto* setList = new VLT_CRcSLView();
  setList->setLayingType(VLT_CRcEnums::kLT_BV1);
  setList->setMultiplier(multiplier);
  setList->getChildIdsNc().append(setOfBarsId);
  setList->setParentIdDBX(markId);
  const AcDbObjectId setListId = vlt::kit::testing::addEntity(db, setList);
  AcDbObject* object = nullptr;
  EXPECT_EQ(acdbOpenAcDbObject(object, setOfBarsId, AcDb::kForWrite), Acad::eOk);
  if (auto* sob = VLT_CRcSoBView::cast(object)) sob->setParentIdDBX(setListId);
  if (object != nullptr) object->close();
  if (!markId.isNull()) {
    EXPECT_EQ(acdbOpenAcDbObject(object, markId, AcDb::kForWrite), Acad::eOk);
    if (auto* mark = dynamic_cast<VLT_CRcBase*>(object)) mark->getChildIdsNc().append(setListId);
    if (object != nullptr) object->close();
  }
  return setListId;
}

}  // namespace vlt::rebar::testing
