#pragma once
// Status codes of the host's object model. Callers compare them as numbers,
// so each keeps its fixed value.
namespace Acad {

enum ErrorStatus : int {
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eNullEntityPointer = 10,
  eNullObjectId = 16,
  eKeyNotFound = 22,
  eInvalidExtents = 30,
  eInvalidDxfCode = 50,
  eBadDxfSequence = 52,
  eWasOpenForWrite = 83,
  eOnLockedLayer = 87,
  eCannotBeErasedByCaller = 105,
  eDegenerateGeometry = 153,
  eCannotExplodeEntity = 159,
  eNotTopTransaction = 251,
  eMakeMeProxy = 301,
};

}  // namespace Acad

// The host's text for a status; null for a status the host does not know.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus status);
