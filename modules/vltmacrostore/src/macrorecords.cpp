// The macro input records' descriptions: each one's fields in file order.
// Integer members are filed in 16 bits, unsigned ones read back
// zero-extended, signed ones sign-extended; in DXF each item is one group
// (16-bit integers 70, reals 40, flags 290, texts 1).
#include "vltmacrostore/macrorecords.h"

#include "vltmodulekit/fields.h"
#include "vltmodulekit/fields/collection.h"

#include <cstddef>
#include <utility>
#include <vector>

using namespace VLT_Cadinp;
using vlt::kit::Item;

namespace {

// A list of records: its count (UInt32, DXF 90) and the records; a reader
// empties it and takes the records one by one while the data lasts, each
// one read whole.
template <class Block, class R>
vlt::kit::Collection<Block, R> listOf(std::vector<R> Block::*list) {
  // The lambdas capture the member pointer by value, so the collection stays valid after this
  // function returns and serves any block object handed to it.
  vlt::kit::Collection<Block, R> c;
  // The return type is deduced without a reference, so each call yields a copy of the whole
  // vector.
  c.entries = [list](const Block& b) { return b.*list; };
  c.clear = [list](Block& b) { (b.*list).clear(); };
  c.add = [list](Block& b, R&& r) { (b.*list).push_back(std::move(r)); };
  c.countItem = Item::UInt32;
  c.dxfRules = &vlt::macrostore::kMacroDxfRules;
  return c;
}

// The first `count` values of vecValues (reals, DXF 40): a writer files 0
// past the end of a shorter list, a reader makes it at least
// kMacroValueCount long.
template <class Block>
void values(vlt::kit::Fields<Block>& f, std::size_t count) {
  // Each pass describes one item, with i captured by value so that every accessor keeps its own
  // index. count must not exceed kMacroValueCount, because the reader guarantees only that many
  // elements before it indexes.
  for (std::size_t i = 0; i < count; ++i) {
    f.template property<double>(
        L"value",
        [i](const Block& b) { return i < b.vecValues.size() ? b.vecValues[i] : 0.0; },
        [i](Block& b, const double& v) {
          // Must come before the assignment: an emptied vector grows to six zeros on the first
          // value read, and the later values find it long enough. A longer vector is not cut, so
          // its elements past the filed ones keep their old values.
          if (b.vecValues.size() < kMacroValueCount) b.vecValues.resize(kMacroValueCount, 0.0);
          b.vecValues[i] = v;
        },
        Item::Double, 40);
  }
}

}  // namespace

// In DXF the groups run 1, 70, 290, 1, 1. The three texts share a code, so only their position
// tells strVal2, strVal3 and strVal4 apart. iVal5 is signed: 40000 would come back as -25536.
void vlt::kit::PartDescription<ciGeneral>::describe(Fields<ciGeneral>& f) {
  using R = ciGeneral;
  f.field(L"strVal2", &R::strVal2, Item::String, 1);
  f.field(L"iVal5", &R::iVal5, Item::Int16, 70);
  f.field(L"bVal1", &R::bVal1, Item::Bool, 290);
  f.field(L"strVal3", &R::strVal3, Item::String, 1);
  f.field(L"strVal4", &R::strVal4, Item::String, 1);
}

// Nine items, with bVal9 ahead of bVal8. The six reals share code 40, so swapping two of these
// lines would still pass the DXF code check and silently exchange the values of stored records.
// Reading leaves iVal4, dVal11 and dVal12 as they were in the target.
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

// The real comes first, against the declaration order. iVal1 is unsigned, so -1 comes back as
// 65535.
void vlt::kit::PartDescription<ciHook>::describe(Fields<ciHook>& f) {
  using R = ciHook;
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"iVal1", &R::iVal1, Item::UInt16, 70);
}

// iVal3 is signed here, so -1 survives a round trip, unlike the unsigned integers of the other
// three list records.
void vlt::kit::PartDescription<ciWDI>::describe(Fields<ciWDI>& f) {
  using R = ciWDI;
  f.field(L"dVal1", &R::dVal1, Item::Double, 40);
  f.field(L"dVal2", &R::dVal2, Item::Double, 40);
  f.field(L"iVal3", &R::iVal3, Item::Int16, 70);
}

// The two integers enclose the three reals (70, 40, 40, 40, 70), and both are unsigned: 65541
// comes back as 5.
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

// Eight items for each list entry; the two flags share code 290 and are told apart by position
// alone.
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

// After iVal1 come nine reals in the order 5, 9, 3, 2, 8, 4, 6, 7, 10. All are filed under 40, so
// no code check would notice a changed order.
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

// Both integers lead and the flag closes the record, although bVal1 is declared first.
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

// Seven reals before the flag, one more than ciShaftGeo, which the shaft block files directly
// before this record.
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

// Both integers are signed, so negative values down to -32768 survive.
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

// With four empty lists the block takes 49 items: 3 for geo, 4 counts, 27 for three sets, 5 for
// general, 2 flags, 6 values and 2 for the hook.
void vlt::kit::PartDescription<ciGeoInput>::describe(Fields<ciGeoInput>& f) {
  using B = ciGeoInput;
  f.part(L"geo", &B::geo);
  // The lists are filed as wab, waus, wdi, whoe, not as declared. Each count precedes its own
  // records, so a reader knows where one list ends and the next begins.
  f.custom(L"wab list", listOf(&B::wabList));
  f.custom(L"waus list", listOf(&B::wausList));
  f.custom(L"wdi list", listOf(&B::wdiList));
  f.custom(L"whoe list", listOf(&B::whoeList));
  f.part(L"reinf1", &B::reinf1);
  f.part(L"reinf2", &B::reinf2);
  f.part(L"reinf3", &B::reinf3);
  f.part(L"general", &B::general);
  f.field(L"bFlag1", &B::bFlag1, Item::Bool, 290);
  f.field(L"bFlag2", &B::bFlag2, Item::Bool, 290);
  values(f, kMacroValueCount);
  f.part(L"hook", &B::hook);
}

// A fixed 84 items: 5 for general, 2 flags, 6 values, 10 for stairGeo, 7 for stairConnec and 54
// for six sets. With no lists, every item has a constant position.
void vlt::kit::PartDescription<ciStairInput>::describe(Fields<ciStairInput>& f) {
  using B = ciStairInput;
  f.part(L"general", &B::general);
  f.field(L"bFlag1", &B::bFlag1, Item::Bool, 290);
  f.field(L"bFlag2", &B::bFlag2, Item::Bool, 290);
  values(f, kMacroValueCount);
  f.part(L"stairGeo", &B::stairGeo);
  f.part(L"stairConnec", &B::stairConnec);
  f.part(L"reinf1", &B::reinf1);
  f.part(L"reinf2", &B::reinf2);
  f.part(L"reinf3", &B::reinf3);
  f.part(L"reinf4", &B::reinf4);
  f.part(L"reinf5", &B::reinf5);
  f.part(L"reinf6", &B::reinf6);
}

// A fixed 64 items: 5 + 2 + 6 + 7 + 8 and four sets of 9. Describing a further set would move the
// end of the block, and existing records would run out of data there.
void vlt::kit::PartDescription<ciShaftInput>::describe(Fields<ciShaftInput>& f) {
  using B = ciShaftInput;
  f.part(L"general", &B::general);
  f.field(L"bFlag1", &B::bFlag1, Item::Bool, 290);
  f.field(L"bFlag2", &B::bFlag2, Item::Bool, 290);
  values(f, kMacroValueCount);
  f.part(L"shaftGeo", &B::shaftGeo);
  f.part(L"shaftGeoPump", &B::shaftGeoPump);
  f.part(L"reinf1", &B::reinf1);
  f.part(L"reinf2", &B::reinf2);
  f.part(L"reinf3", &B::reinf3);
  f.part(L"reinf4", &B::reinf4);
}

void vlt::kit::PartDescription<ciColumnInput>::describe(Fields<ciColumnInput>& f) {
  using B = ciColumnInput;
  f.part(L"general", &B::general);
  f.field(L"bFlag1", &B::bFlag1, Item::Bool, 290);
  // Reading sets element 0 only, yet still brings a shorter vector up to six elements.
  values(f, 1);
  f.part(L"columnGeo", &B::columnGeo);
  f.part(L"reinf1", &B::reinf1);
  // The set's two values its own record does not file.
  f.field(L"reinf1 dVal11", [](B& b) -> double& { return b.reinf1.dVal11; }, Item::Double, 40);
  // These two follow the nine items of the set, bringing the block to 25. They are described here
  // because adding them to ciReinf would lengthen every set of the other blocks too.
  f.field(L"reinf1 dVal12", [](B& b) -> double& { return b.reinf1.dVal12; }, Item::Double, 40);
}
