#include "core/acad_status.h"

const wchar_t* acadErrorStatusText(Acad::ErrorStatus status) {
  switch (status) {
#define VLT_STATUS_TEXT(name) \
  case Acad::name:            \
    return L## #name;
    VLT_STATUS_TEXT(eOk)
    VLT_STATUS_TEXT(eNotImplementedYet)
    VLT_STATUS_TEXT(eNotApplicable)
    VLT_STATUS_TEXT(eInvalidInput)
    VLT_STATUS_TEXT(eNullEntityPointer)
    VLT_STATUS_TEXT(eNullObjectId)
    VLT_STATUS_TEXT(eKeyNotFound)
    VLT_STATUS_TEXT(eInvalidExtents)
    VLT_STATUS_TEXT(eInvalidDxfCode)
    VLT_STATUS_TEXT(eBadDxfSequence)
    VLT_STATUS_TEXT(eWasOpenForWrite)
    VLT_STATUS_TEXT(eOnLockedLayer)
    VLT_STATUS_TEXT(eCannotBeErasedByCaller)
    VLT_STATUS_TEXT(eDegenerateGeometry)
    VLT_STATUS_TEXT(eCannotExplodeEntity)
    VLT_STATUS_TEXT(eNotTopTransaction)
    VLT_STATUS_TEXT(eMakeMeProxy)
#undef VLT_STATUS_TEXT
  }
  return nullptr;
}
