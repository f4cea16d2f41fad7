#pragma once
// Status codes of the host's object model. Callers compare them as numbers,
// so each keeps its fixed value. The one list below makes both the
// enumeration and the status texts.

// X(name, value)
#define VLT_ACAD_STATUS_LIST(X)        \
  X(eOk, 0)                            \
  X(eNotImplementedYet, 1)             \
  X(eNotApplicable, 2)                 \
  X(eInvalidInput, 3)                  \
  X(eReadFailed, 4)                    \
  X(eWriteFailed, 5)                   \
  X(eNoWorkingDatabase, 11)            \
  X(eBrokenHandle, 12)                 \
  X(eUnknownHandle, 13)                \
  X(eNullFilerPointer, 15)             \
  X(eNullObjectId, 16)                 \
  X(eNullEntityPointer, 20)            \
  X(eNotThatKindOfEntity, 21)          \
  X(eKeyNotFound, 22)                  \
  X(eDuplicateKey, 23)                 \
  X(eInvalidSubentIndex, 24)           \
  X(eAlreadyInDb, 26)                  \
  X(eInvalidExtents, 30)               \
  X(eInvalidRecordTag, 33)             \
  X(eUnknownValueType, 34)             \
  X(eWrongDatabase, 35)                \
  X(eVersionTooOld, 37)                \
  X(eNotOpenForWrite, 45)              \
  X(eNotThatKindOfClass, 46)           \
  X(eHandleInUse, 48)                  \
  X(eInvalidDxfCode, 50)               \
  X(eBadDxfSequence, 52)               \
  X(eDxfReadFailed, 63)                \
  X(eDwgReadFailed, 67)                \
  X(eFileNotFound, 76)                 \
  X(eWasErased, 80)                    \
  X(ePermanentlyErased, 81)            \
  X(eWasOpenForRead, 82)               \
  X(eWasOpenForWrite, 83)              \
  X(eOnLockedLayer, 87)                \
  X(eDuplicateRecordName, 95)          \
  X(eSelfReference, 97)                \
  X(eWasNotOpenForWrite, 100)          \
  X(eCannotBeErasedByCaller, 105)      \
  X(eWasNotErased, 107)                \
  X(eFixedAllErrors, 120)              \
  X(eUnrecoverableErrors, 122)         \
  X(eNoDatabase, 123)                  \
  X(eDatabaseUnavailable, 124)         \
  X(eGeneralModelingFailure, 140)      \
  X(eEmptyGeometry, 150)               \
  X(eDegenerateGeometry, 153)          \
  X(eNonPlanarEntity, 158)             \
  X(eCannotExplodeEntity, 159)         \
  X(eWrongSubentityType, 230)          \
  X(eNotTopTransaction, 251)           \
  X(eUnsupportedAlignment, 292)        \
  X(eMakeMeProxy, 301)                 \
  X(eNoProtocolExtension, 303)         \
  X(eNoDocument, 330)                  \
  X(eNullPtr, 506)

namespace Acad {

enum ErrorStatus : int {
#define VLT_ACAD_STATUS_ENUM(name, value) name = value,
  VLT_ACAD_STATUS_LIST(VLT_ACAD_STATUS_ENUM)
#undef VLT_ACAD_STATUS_ENUM
  // Another name callers use for the same status.
  eIllegalEntityType = eNullEntityPointer,
};

}  // namespace Acad

// The host's text for a status; null for a status the host does not know.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus status);
