// The macro input records' descriptions: each one's fields in file order.
// Integer members are filed in 16 bits, unsigned ones read back
// zero-extended, signed ones sign-extended; in DXF each item is one group
// (16-bit integers 70, reals 40, flags 290, texts 1).
#include "vltmacrostore/macrorecords.h"

#include "vltmodulekit/fields.h"

using namespace VLT_Cadinp;
using vlt::kit::Item;

void vlt::kit::PartDescription<ciGeneral>::describe(Fields<ciGeneral>& f) {
  using R = ciGeneral;
  f.field(L"strVal2", &R::strVal2, Item::String, 1);
  f.field(L"iVal5", &R::iVal5, Item::Int16, 70);
  f.field(L"bVal1", &R::bVal1, Item::Bool, 290);
  f.field(L"strVal3", &R::strVal3, Item::String, 1);
  f.field(L"strVal4", &R::strVal4, Item::String, 1);
}

void vlt::kit::PartDescription<ciReinf>::describe(Fields<ciReinf>& f) {
  using R = ciReinf;
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal7", &R::dVal7, Item::Double, 40);
  f.field(L"dVal1", &R::dVal1, Item::Double, 40);
  f.field(L"dVal5", &R::dVal5, Item::Double, 40);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal6", &R::dVal6, Item::Double, 40);
  f.field(L"bVal9", &R::bVal9, Item::Bool, 290);
  f.field(L"bVal8", &R::bVal8, Item::Bool, 290);
  f.field(L"strVal10", &R::strVal10, Item::String, 1);
}

void vlt::kit::PartDescription<ciGEO>::describe(Fields<ciGEO>& f) {
  using R = ciGEO;
  f.field(L"dVal1", &R::dVal1, Item::Double, 40);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
}

void vlt::kit::PartDescription<ciHook>::describe(Fields<ciHook>& f) {
  using R = ciHook;
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"iVal1", &R::iVal1, Item::UInt16, 70);
}

void vlt::kit::PartDescription<ciWDI>::describe(Fields<ciWDI>& f) {
  using R = ciWDI;
  f.field(L"dVal1", &R::dVal1, Item::Double, 40);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"iVal3", &R::iVal3, Item::Int16, 70);
}

void vlt::kit::PartDescription<ciWAB>::describe(Fields<ciWAB>& f) {
  using R = ciWAB;
  f.field(L"iVal1", &R::iVal1, Item::UInt16, 70);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal4", &R::dVal4, Item::Double, 40);
  f.field(L"iVal5", &R::iVal5, Item::UInt16, 70);
}

void vlt::kit::PartDescription<ciWHOE>::describe(Fields<ciWHOE>& f) {
  using R = ciWHOE;
  f.field(L"iVal1", &R::iVal1, Item::UInt16, 70);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal4", &R::dVal4, Item::Double, 40);
  f.field(L"bVal5", &R::bVal5, Item::Bool, 290);
}

void vlt::kit::PartDescription<ciWAUS>::describe(Fields<ciWAUS>& f) {
  using R = ciWAUS;
  f.field(L"iVal1", &R::iVal1, Item::UInt16, 70);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal4", &R::dVal4, Item::Double, 40);
  f.field(L"dVal5", &R::dVal5, Item::Double, 40);
  f.field(L"dVal6", &R::dVal6, Item::Double, 40);
  f.field(L"bVal7", &R::bVal7, Item::Bool, 290);
  f.field(L"bVal8", &R::bVal8, Item::Bool, 290);
}

void vlt::kit::PartDescription<ciStairGeo>::describe(Fields<ciStairGeo>& f) {
  using R = ciStairGeo;
  f.field(L"iVal1", &R::iVal1, Item::UInt16, 70);
  f.field(L"dVal5", &R::dVal5, Item::Double, 40);
  f.field(L"dVal9", &R::dVal9, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal8", &R::dVal8, Item::Double, 40);
  f.field(L"dVal4", &R::dVal4, Item::Double, 40);
  f.field(L"dVal6", &R::dVal6, Item::Double, 40);
  f.field(L"dVal7", &R::dVal7, Item::Double, 40);
  f.field(L"dVal10", &R::dVal10, Item::Double, 40);
}

void vlt::kit::PartDescription<ciStairConnec>::describe(Fields<ciStairConnec>& f) {
  using R = ciStairConnec;
  f.field(L"iVal4", &R::iVal4, Item::UInt16, 70);
  f.field(L"iVal5", &R::iVal5, Item::UInt16, 70);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal6", &R::dVal6, Item::Double, 40);
  f.field(L"dVal7", &R::dVal7, Item::Double, 40);
  f.field(L"bVal1", &R::bVal1, Item::Bool, 290);
}

void vlt::kit::PartDescription<ciShaftGeo>::describe(Fields<ciShaftGeo>& f) {
  using R = ciShaftGeo;
  f.field(L"dVal1", &R::dVal1, Item::Double, 40);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal4", &R::dVal4, Item::Double, 40);
  f.field(L"dVal5", &R::dVal5, Item::Double, 40);
  f.field(L"dVal6", &R::dVal6, Item::Double, 40);
  f.field(L"bVal7", &R::bVal7, Item::Bool, 290);
}

void vlt::kit::PartDescription<ciShaftGeoPump>::describe(Fields<ciShaftGeoPump>& f) {
  using R = ciShaftGeoPump;
  f.field(L"dVal1", &R::dVal1, Item::Double, 40);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal4", &R::dVal4, Item::Double, 40);
  f.field(L"dVal5", &R::dVal5, Item::Double, 40);
  f.field(L"dVal6", &R::dVal6, Item::Double, 40);
  f.field(L"dVal7", &R::dVal7, Item::Double, 40);
  f.field(L"bVal8", &R::bVal8, Item::Bool, 290);
}

void vlt::kit::PartDescription<ciColumnGeo>::describe(Fields<ciColumnGeo>& f) {
  using R = ciColumnGeo;
  f.field(L"dVal1", &R::dVal1, Item::Double, 40);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"dVal3", &R::dVal3, Item::Double, 40);
  f.field(L"dVal4", &R::dVal4, Item::Double, 40);
  f.field(L"dVal5", &R::dVal5, Item::Double, 40);
  f.field(L"iVal6", &R::iVal6, Item::Int16, 70);
  f.field(L"iVal7", &R::iVal7, Item::Int16, 70);
}
