// The standard cross section: construction, ownership of its points and
// the lookups.
#include "vltroadway/stcs.h"

// Registers the cross section's class, frees the points it owns and looks single points up by
// index or name. The polylines hold raw owning pointers, and an entry may be null.
ACRX_DXF_DEFINE_MEMBERS(VLT_CV164StCrSect, AcDbObject, 31, 7, 0, L"VLT_V_STANDARDCROSSSECTION", L"DORUZODO_DEZ");

VLT_CV164StCrSect_PE_Impl* VLT_CV164StCrSect::ms_pProtExt = nullptr;

VLT_CV164StCrSect::VLT_CV164StCrSect() = default;

VLT_CV164StCrSect::~VLT_CV164StCrSect() { deleteElements(); }

void VLT_CV164StCrSect::deleteElements() {
  for (ElemVector& polyline : m_polylines) {
    for (VLT_CV164StCrSectElem* element : polyline) delete element;
  }
  // Emptied after the deletes, so a later call, such as the destructor's, meets no dangling
  // pointers.
  m_polylines.clear();
}

void VLT_CV164StCrSect::setBoolHektoOption(Adesk::Boolean value) {
  assertWriteEnabled();
  m_bHektoOption = value;
}

void VLT_CV164StCrSect::setilLeeding0(int value) {
  assertWriteEnabled();
  m_iLeeding0 = value;
}

const VLT_CV164StCrSectElem* VLT_CV164StCrSect::getStCrSectElemPointerByIndexC(int i, int j) const {
  // The caller must pass a valid polyline index; only j is checked.
  const ElemVector& polyline = m_polylines[static_cast<std::size_t>(i)];
  if (j < 0 || static_cast<std::size_t>(j) >= polyline.size()) return nullptr;
  return polyline[static_cast<std::size_t>(j)];
}

int VLT_CV164StCrSect::getStCrSectElemPointerByName(const CString& name, VLT_CV164StCrSectElem*& element) {
  for (ElemVector& polyline : m_polylines) {
    for (VLT_CV164StCrSectElem* candidate : polyline) {
      if (candidate == nullptr) continue;
      const STCSPointNumber& number = candidate->getPointNumberObject();
      // Either name matches, and the first point in polyline order wins; element stays unchanged
      // when 0 is returned.
      if (number.getCompleteElemNameAsCString() == name || number.getExternalElemNameAsCString() == name) {
        element = candidate;
        return 1;
      }
    }
  }
  return 0;
}
