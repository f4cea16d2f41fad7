#pragma once
// The filed form of each macro input record, described on the module kit
// from outside (the records are plain structs of the editor application's
// header): each record's fields in its fixed file order (several records
// are filed in an order other than their declaration order; that order is
// the format). A failing read gives the filer's zero and the record's other
// fields are still read; readers read every format version alike. Filed
// through vlt::kit::writePart/readPart.
#include "vltmacrostore/macroinput.h"

#include "vltmodulekit/fields/partdescription.h"
#include "vltmodulekit/positionaldxf.h"

namespace vlt::macrostore {
using namespace VLT_Cadinp;

// The DXF items: each under its writer's code, in order; a group of another
// code is pushed back and fails the record with eInvalidDxfCode, a record
// that ends keeps the filer's status.
inline constexpr vlt::kit::PositionalRules kMacroDxfRules{
    .wrongKind = Acad::eInvalidDxfCode,
    .kindByCode = true,
    .codesChecked = true,
    .wrongCodeText = L"Error: expected group code %d"};
}  // namespace vlt::macrostore

#define VLT_MACROSTORE_DESCRIBED(R)                         \
  template <>                                               \
  struct vlt::kit::PartDescription<VLT_Cadinp::R> {         \
    static void describe(Fields<VLT_Cadinp::R>& f);         \
  }

VLT_MACROSTORE_DESCRIBED(ciGeneral);
VLT_MACROSTORE_DESCRIBED(ciReinf);
VLT_MACROSTORE_DESCRIBED(ciGEO);
VLT_MACROSTORE_DESCRIBED(ciHook);
VLT_MACROSTORE_DESCRIBED(ciWDI);
VLT_MACROSTORE_DESCRIBED(ciWAB);
VLT_MACROSTORE_DESCRIBED(ciWHOE);
VLT_MACROSTORE_DESCRIBED(ciWAUS);
VLT_MACROSTORE_DESCRIBED(ciStairGeo);
VLT_MACROSTORE_DESCRIBED(ciStairConnec);
VLT_MACROSTORE_DESCRIBED(ciShaftGeo);
VLT_MACROSTORE_DESCRIBED(ciShaftGeoPump);
VLT_MACROSTORE_DESCRIBED(ciColumnGeo);
// The four input blocks.
VLT_MACROSTORE_DESCRIBED(ciGeoInput);
VLT_MACROSTORE_DESCRIBED(ciStairInput);
VLT_MACROSTORE_DESCRIBED(ciShaftInput);
VLT_MACROSTORE_DESCRIBED(ciColumnInput);

#undef VLT_MACROSTORE_DESCRIBED
