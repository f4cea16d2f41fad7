// The elastic support record: ten values and four integers, the later ones
// from the owner's versions 103 and 123 on, 999.0 of older records in
// values 6 and 7 read as 0.
#include "vltstructmodel/elasticsupport.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/filing.h"

namespace {

using S = VLT_CElasticSupport;

// Records before 123 hold 999.0 where later ones hold 0 (exactly that value).
struct Legacy999 {
  // Counted from zero: index 5 is the field labelled "value 6".
  int index;
  void dwgIn(S& s, AcDbDwgFiler&, int) const {
    if (s.getValue(index) == 999.0) s.setValue(index, 0.0);
  }
};

}  // namespace

// The order of the calls is the order of the items in the binary record, and both reading and
// writing go through this one table. Moving a line changes the layout of stored drawings. A record
// of version 102 holds nine values and no integer, one of 103 adds the first integer, and one of
// 123 holds all fourteen items.
void VLT_CElasticSupport::describe(vlt::kit::Fields<VLT_CElasticSupport>& f) {
  using vlt::kit::Item;
  static constexpr const wchar_t* kValues[] = {L"value 1", L"value 2", L"value 3", L"value 4", L"value 5",
                                               L"value 6", L"value 7", L"value 8", L"value 9", L"value 10"};
  static constexpr const wchar_t* kInts[] = {L"integer 1", L"integer 2", L"integer 3", L"integer 4"};
  auto value = [&](int i) {
    // The accessor captures the index by value, so it stays right after the loop below has moved
    // on.
    f.field(kValues[i], [i](S& s) -> double& { return s.m_values[static_cast<std::size_t>(i)]; }, Item::Double,
            {i == 0 ? 464 : 465, Item::Double});
  };
  auto integer = [&](int i, int since) {
    f.field(kInts[i], [i](S& s) -> Adesk::Int32& { return s.m_ints[static_cast<std::size_t>(i)]; }, Item::Int32, 95)
        .since(since);
  };
  for (int i = 0; i < 6; ++i) value(i);
  // Must directly follow value 6, since it corrects what has just been read. From version 123 on,
  // a stored 999.0 is kept as a real value.
  f.custom(L"", Legacy999{5}).before(123);
  value(6);
  f.custom(L"", Legacy999{6}).before(123);
  value(7);
  value(8);
  integer(0, 103);
  integer(1, 123);
  integer(2, 123);
  // The tenth value is listed apart from the others because it lies between the third and fourth
  // integers in the record.
  f.field(kValues[9], [](S& s) -> double& { return s.m_values[9]; }, Item::Double, 465).since(123);
  integer(3, 123);
}

Acad::ErrorStatus VLT_CElasticSupport::dwgOutFields(AcDbDwgFiler* filer) const {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return vlt::kit::writePartDwg(*this, *filer);
}

// The part stores no version of its own, so the caller passes the version it read from its own
// record.
Acad::ErrorStatus VLT_CElasticSupport::dwgInFields(AcDbDwgFiler* filer, int version) {
  if (filer == nullptr) return Acad::eNullFilerPointer;
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CElasticSupport::dxfOutFields(AcDbDxfFiler* filer, int, int) const {
  return filer != nullptr ? filer->filerStatus() : Acad::eNullFilerPointer;
}

Acad::ErrorStatus VLT_CElasticSupport::dxfInFields(AcDbDxfFiler* filer, int, int) {
  return filer != nullptr ? filer->filerStatus() : Acad::eNullFilerPointer;
}
