/*
 * Pins the numbers of the Acad::ErrorStatus values and the texts acadErrorStatusText gives for
 * them. Known statuses must yield their name, and unknown ones a null pointer. The tests share no
 * state, and their tables are plain lists to extend.
 */
#include "core/acad_status.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Guards the numeric values, so that renumbering the enumeration fails here. Two names share the
// value 20, which makes them the same status to any caller.
TEST(AcadStatus, FixedValuesCallersCompareAgainst) {
  struct Case {
    Acad::ErrorStatus status;
    int value;
  } cases[] = {
      {Acad::eOk, 0},
      {Acad::eNotImplementedYet, 1},
      {Acad::eNotApplicable, 2},
      {Acad::eInvalidInput, 3},
      {Acad::eBrokenHandle, 12},
      {Acad::eUnknownHandle, 13},
      {Acad::eNullObjectId, 16},
      {Acad::eNullEntityPointer, 20},
      {Acad::eIllegalEntityType, 20},
      {Acad::eKeyNotFound, 22},
      {Acad::eInvalidExtents, 30},
      {Acad::eInvalidDxfCode, 50},
      {Acad::eBadDxfSequence, 52},
      {Acad::eWasErased, 80},
      {Acad::ePermanentlyErased, 81},
      {Acad::eWasOpenForWrite, 83},
      {Acad::eOnLockedLayer, 87},
      {Acad::eCannotBeErasedByCaller, 105},
      {Acad::eFixedAllErrors, 120},
      {Acad::eUnrecoverableErrors, 122},
      {Acad::eNoDatabase, 123},
      {Acad::eDegenerateGeometry, 153},
      {Acad::eCannotExplodeEntity, 159},
      {Acad::eNotTopTransaction, 251},
      {Acad::eMakeMeProxy, 301},
      {Acad::eNoDocument, 330},
  };
  for (const auto& c : cases) EXPECT_EQ(static_cast<int>(c.status), c.value);
}

TEST(AcadStatus, KnownStatusesHaveTheirNameAsText) {
  EXPECT_EQ(std::wstring(acadErrorStatusText(Acad::eOk)), L"eOk");
  EXPECT_EQ(std::wstring(acadErrorStatusText(Acad::eKeyNotFound)), L"eKeyNotFound");
  EXPECT_EQ(std::wstring(acadErrorStatusText(Acad::eMakeMeProxy)), L"eMakeMeProxy");
  // Both names stand for 20, so a lookup by value can return only one text, and that is
  // eNullEntityPointer.
  EXPECT_EQ(std::wstring(acadErrorStatusText(Acad::eIllegalEntityType)), L"eNullEntityPointer");
  // Statuses modules return by number only are known too.
  for (int value : {4, 5, 11, 15, 21, 24, 33, 34, 37, 46, 63, 67, 124, 150, 158, 230, 292, 303, 506})
    EXPECT_NE(acadErrorStatusText(static_cast<Acad::ErrorStatus>(value)), nullptr) << value;
  // The host's own statuses of the database.
  const std::pair<int, const wchar_t*> database[] = {
      {23, L"eDuplicateKey"},   {26, L"eAlreadyInDb"},         {35, L"eWrongDatabase"},
      {45, L"eNotOpenForWrite"}, {48, L"eHandleInUse"},        {76, L"eFileNotFound"},
      {82, L"eWasOpenForRead"}, {95, L"eDuplicateRecordName"}, {97, L"eSelfReference"},
      {100, L"eWasNotOpenForWrite"}, {107, L"eWasNotErased"},
  };
  for (const auto& [value, text] : database) {
    const wchar_t* got = acadErrorStatusText(static_cast<Acad::ErrorStatus>(value));
    // Must be an ASSERT: it leaves the test before a null pointer reaches the std::wstring
    // constructor below.
    ASSERT_NE(got, nullptr) << value;
    EXPECT_EQ(std::wstring(got), text) << value;
  }
}

// The values include negative and very large ones as well as gaps beside known statuses, such as
// 302 between 301 and 303. The answer must be null, not an empty text.
TEST(AcadStatus, UnknownStatusesHaveNoText) {
  for (int value : {-1, 6, 10, 19, 121, 300, 302, 999, 100000})
    EXPECT_EQ(acadErrorStatusText(static_cast<Acad::ErrorStatus>(value)), nullptr) << value;
}
