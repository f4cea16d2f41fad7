// The automation library stand-in: document locks, points in variants,
// errors, links, the forwarded operations on a drawing's line, and an
// entity whose class is not registered.
#include "acax/axlib.h"

#include "db/dbents.h"
#include "db/dbmain.h"
#include "db/testing/drawings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class AutomationLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    line = vlt::host::testing::addEntity(drawing.db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 2, 0)));
  }
  void TearDown() override { vlt::acax::setDocumentLockStatus(Acad::eOk); }
  static std::wstring take(BSTR text) {
    std::wstring value = text != nullptr ? text : L"(null)";
    SysFreeString(text);
    return value;
  }
  vlt::host::testing::TestDrawing drawing;
  AcDbObjectId line;
};

TEST_F(AutomationLibrary, DocumentLocksNeedALiveDrawing) {
  {
    AcAxDocLock lock(line);
    EXPECT_EQ(lock.lockStatus(), Acad::eOk);
    EXPECT_EQ(vlt::acax::documentLocksHeld(), 1);
  }
  EXPECT_EQ(vlt::acax::documentLocksHeld(), 0);
  EXPECT_EQ(AcAxDocLock(AcDbObjectId::kNull).lockStatus(), Acad::eNoDatabase);
  vlt::acax::setDocumentLockStatus(Acad::eNotApplicable);
  EXPECT_EQ(AcAxDocLock(line).lockStatus(), Acad::eNotApplicable);
  EXPECT_EQ(vlt::acax::documentLocksHeld(), 0);
}

TEST_F(AutomationLibrary, PointsTravelAsThreeDoubles) {
  VARIANT v;
  AcAxPoint3d(1, 2, 3).setVariant(&v);
  EXPECT_EQ(v.vt, VT_ARRAY | VT_R8);
  EXPECT_EQ(AcAxPoint3d(v), AcGePoint3d(1, 2, 3));
  VariantClear(&v);
  VARIANT number;
  VariantInit(&number);
  number.vt = VT_R8;
  EXPECT_THROW(AcAxPoint3d{number}, std::invalid_argument);
}

TEST_F(AutomationLibrary, AnErrorStatusBecomesAnErrorWithItsInformation) {
  const HRESULT hr = RaiseArxException(CLSID{}, IID_IAcadEntity, Acad::eNoDatabase);
  EXPECT_TRUE(FAILED(hr));
  EXPECT_EQ(hr & 0xFFFF, 123);
  IErrorInfo* info = nullptr;
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  GUID guid{};
  info->GetGUID(&guid);
  EXPECT_EQ(guid, IID_IAcadEntity);
  info->Release();
}

TEST_F(AutomationLibrary, TheLinkManagerKeepsOneObjectPerDrawingObject) {
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, line, AcDb::kForRead), Acad::eOk);
  AcAxOleLinkManager* links = AcAxGetOleLinkManager();
  EXPECT_EQ(links->GetIUnknown(object), nullptr);
  auto* fake = reinterpret_cast<IUnknown*>(0x10);
  links->SetIUnknown(object, fake);
  EXPECT_EQ(links->GetIUnknown(object), fake);
  links->SetIUnknown(object, nullptr);
  EXPECT_EQ(links->GetIUnknown(object), nullptr);
  object->close();
}

TEST_F(AutomationLibrary, TheForwardedOperationsActOnTheEntity) {
  BSTR text = nullptr;
  ASSERT_EQ(AcAxGetObjectName(line, &text), S_OK);
  EXPECT_EQ(take(text), L"AcDbLine");
  ASSERT_EQ(AcAxGetHandle(line, &text), S_OK);
  EXPECT_FALSE(take(text).empty());
  ASSERT_EQ(AcAxGetLayer(line, &text), S_OK);
  EXPECT_EQ(take(text), L"0");
  int colour = -1;
  ASSERT_EQ(AcAxPutColor(line, 3), S_OK);
  ASSERT_EQ(AcAxGetColor(line, &colour), S_OK);
  EXPECT_EQ(colour, 3);
  EXPECT_EQ(AcAxPutColor(line, 300), E_INVALIDARG);
  VARIANT_BOOL visible = VARIANT_FALSE;
  ASSERT_EQ(AcAxPutVisible(line, VARIANT_FALSE), S_OK);
  ASSERT_EQ(AcAxGetVisible(line, &visible), S_OK);
  EXPECT_EQ(visible, VARIANT_FALSE);
  VARIANT low;
  VARIANT high;
  ASSERT_EQ(AcAxGetBoundingBox(line, &low, &high), S_OK);
  EXPECT_EQ(AcAxPoint3d(high), AcGePoint3d(4, 2, 0));
  VariantClear(&low);
  VariantClear(&high);
  LONG_PTR owner = 0;
  ASSERT_EQ(AcAxGetOwnerId(line, &owner), S_OK);
  EXPECT_EQ(owner, static_cast<LONG_PTR>(drawing.db().modelSpaceId().asOldId()));
  EXPECT_EQ(AcAxUpdate(line), E_NOTIMPL);
  EXPECT_EQ(AcAxGetMaterial(line, &text), E_NOTIMPL);
  ASSERT_EQ(AcAxErase(line), S_OK);
  AcDbObjectId none;
  EXPECT_TRUE(FAILED(AcAxGetLayer(none, &text)));
}

TEST_F(AutomationLibrary, AnEntityOfAClassNobodyServesHasNoAutomationObject) {
  CoInitialize(nullptr);
  IUnknown* object = reinterpret_cast<IUnknown*>(0x10);
  EXPECT_TRUE(FAILED(vlt::acax::automationObjectOf(line, &object)));
  EXPECT_EQ(object, nullptr);
  CoUninitialize();
}

}  // namespace
