#pragma once
// VLT_CPLElementWithLoads: the base of every model object that element
// loads can be attached to (the FE nodes and elements through VLT_CPLFEBase,
// and the structural-model objects). It keeps the ordered set of the ids of
// the attached loads, passes erase notices to the editor application's
// extension and files the set as the element-load id record, which the
// owning class places in its own record:
//
//   binary: Int32 count, then one soft pointer id per load, in set order;
//   DXF:    Int16 count under the owner's count code, then one object id
//           per load under its id code.
//
// Like VLT_CPLBase it is no host object: a concrete class combines it with a
// host entity and forwards the pure operations to it.
#include "core/acad_status.h"
#include "db/dbid.h"
#include "db/dxffiler.h"
#include "vltloads/plbase.h"
#include "vltmodulekit/fields.h"

#include <algorithm>
#include <set>

class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbDatabase;
class VLT_CPLElementWithLoads;

// What the editor application is told when an element is erased or
// restored; its answers are passed back to the caller.
class VLT_CPLElementWithLoadsPE {
 public:
  virtual ~VLT_CPLElementWithLoadsPE() = default;
  virtual bool onErase(VLT_CPLElementWithLoads* element) = 0;
  virtual bool onUnerase(VLT_CPLElementWithLoads* element) = 0;
};

class VLT_CPLElementWithLoads : public VLT_CPLBase {
 public:
  using LoadIds = std::set<AcDbObjectId>;
  // The most ids the DXF form's 16-bit count holds.
  static constexpr std::size_t kMaxDxfLoadIds = 32767;

  ~VLT_CPLElementWithLoads() override = default;

  static VLT_CPLElementWithLoadsPE* getElementWithLoadsProtExt() { return ms_elementWithLoadsProtExt; }
  static void setElementWithLoadsProtExt(VLT_CPLElementWithLoadsPE* extension) {
    ms_elementWithLoadsProtExt = extension;
  }

  virtual bool acdb_isReadEnabled() const = 0;
  virtual bool acdb_isWriteEnabled() const = 0;
  virtual Acad::ErrorStatus acdb_close() = 0;
  virtual AcDbObjectId acdb_id() const = 0;
  // Called after the element moved; nothing here.
  virtual Acad::ErrorStatus onMoved();
  // The extension's answer; true without one.
  virtual bool onErase();
  virtual bool onUnerase();
  // Brings the attached loads' geometry up to date; nothing here.
  virtual void updateLoadGeometry();

  // The set itself: changes through it bypass the write check and the undo
  // rule of the operations below.
  LoadIds& getElementLoadsRef() { return m_elementLoads; }
  const LoadIds& getElementLoadsRef() const { return m_elementLoads; }
  LoadIds getElementLoads() const { return m_elementLoads; }
  // Inserts the id (also during undo or redo, then without the write check).
  Acad::ErrorStatus addElementLoad(const AcDbObjectId& load);
  // eInvalidInput when the id is not in the set.
  Acad::ErrorStatus removeElementLoad(const AcDbObjectId& load);
  // Empties the set; nothing during undo or redo.
  void removeElementLoads();
  // Marks every attached load that is an entity as graphically modified.
  void recordGraphicsModifiedForLoads();

  // The element-load id record described for an owner's record T (a class
  // derived from this one): the count, the ids; a reader replaces the set
  // and drops null ids. DXF groups: the owner's count and id codes. Answers
  // the list's options (an owner's older binary form of it).
  template <class T>
  static vlt::kit::FieldOptions<T, LoadIds> describeElementLoads(vlt::kit::Fields<T>& f, int since = 0,
                                                                 int countCode = 70, int idCode = 330);
  // The same with DXF read by code in mind: the count (at most 32767) under
  // `countCode` is written and read over, each id group adds one load.
  template <class T>
  static void describeElementLoadSequence(vlt::kit::Fields<T>& f, int since, int countCode, int idCode);

 protected:
  VLT_CPLElementWithLoads() = default;

  // Opens every attached load for write (recorded for undo).
  void assertWriteEnabledForLoads();

  // The element-load id record alone. Writers answer eOk (failed writes are
  // reported; the filer keeps the status), except a DXF set beyond the
  // 16-bit count: eInvalidInput and nothing written. Readers replace the set
  // and answer the filer's status. A null filer: eNullFilerPointer.
  Acad::ErrorStatus _writeElementLoads(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus _readElementLoads(AcDbDwgFiler* filer);
  Acad::ErrorStatus _writeElementLoads(AcDbDxfFiler* filer, Adesk::Int16 countCode, Adesk::Int16 idCode) const;
  Acad::ErrorStatus _readElementLoads(AcDbDxfFiler* filer);

  static VLT_CPLElementWithLoadsPE* ms_elementWithLoadsProtExt;

 private:
  LoadIds m_elementLoads;
};

namespace vlt::fe::detail {
// After a list of ids was read: a null id is no reference.
template <class T, class Set>
struct DropNullIds {
  Set T::*member;

  void dwgIn(T& o, AcDbDwgFiler&, int) const { (o.*member).erase(AcDbObjectId::kNull); }
  bool dxfIn(T& o, AcDbDxfFiler&, int) const {
    (o.*member).erase(AcDbObjectId::kNull);
    return true;
  }
};
template <class T, class Set>
DropNullIds<T, Set> dropNullIds(Set T::*member) {
  return {member};
}

// The count group of the load ids in DXF: written, read over.
template <class T>
struct LoadCountGroup {
  int code;
  void dxfOut(const T& o, AcDbDxfFiler& f) const {
    const std::size_t n = std::min(o.getElementLoadsRef().size(), VLT_CPLElementWithLoads::kMaxDxfLoadIds);
    f.writeInt16(static_cast<Adesk::Int16>(code), static_cast<Adesk::Int16>(n));
  }
  bool dxfIn(T&, AcDbDxfFiler& f, int) const {
    resbuf item{};
    if (f.readResBuf(&item) != Acad::eOk) return false;
    if (item.restype != code) f.pushBackItem();
    return true;
  }
  bool dxfTake(T&, AcDbDxfFiler&, const resbuf&, int) const { return true; }
};
}  // namespace vlt::fe::detail

template <class T>
void VLT_CPLElementWithLoads::describeElementLoadSequence(vlt::kit::Fields<T>& f, int since, int countCode,
                                                          int idCode) {
  using vlt::kit::Item;
  auto member = static_cast<LoadIds T::*>(&VLT_CPLElementWithLoads::m_elementLoads);
  f.custom(L"", vlt::fe::detail::LoadCountGroup<T>{countCode}, since);
  f.sequence(L"element loads", member, {Item::Int32, {countCode, Item::Int16}}, Item::SoftPointer,
             {idCode, Item::SoftPointer})
      .since(since, LoadIds{});
  f.custom(L"", vlt::fe::detail::dropNullIds(member), since);
}

template <class T>
vlt::kit::FieldOptions<T, VLT_CPLElementWithLoads::LoadIds> VLT_CPLElementWithLoads::describeElementLoads(
    vlt::kit::Fields<T>& f, int since, int countCode, int idCode) {
  using vlt::kit::Item;
  auto member = static_cast<LoadIds T::*>(&VLT_CPLElementWithLoads::m_elementLoads);
  auto options = f.list(L"element loads", member, {Item::Int32, {countCode, Item::Int16}}, Item::SoftPointer,
                        {idCode, Item::SoftPointer});
  options.since(since, LoadIds{});
  f.custom(L"", vlt::fe::detail::dropNullIds(member), since);
  return options;
}
