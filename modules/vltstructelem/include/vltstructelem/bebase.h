#pragma once
// vlt::be::BEBase: the element part of every structural entity of the
// module (point, line, area). It is the element framework's ElementBase
// (plug-ins, element properties, element block) with an enabled flag, the
// draw-base-geometry switch (element property 1012) and a protocol-extension
// hook for the editor application, which the module only keeps.
//
// Its own record, inside the element block's archive (block version 5 and
// later): UInt32 version 3, Bool enabled, UInt32 0x736456af (read, not
// compared). Versions 1 and 2 held the draw-base-geometry switch as a Bool
// after the flag; a false one becomes property 1012. A newer record is
// refused after the version notice (the element block fails, and with it
// the entity's record).
#include "vltdocument/elementbase.h"

class AcDbIdMapping;

namespace vlt::kit {
template <class P>
class PluginRecord;
}  // namespace vlt::kit

// The host-object access of the element part, which each entity class
// forwards to its own entity (element/forwarding.h defines them).
#define VLT_BE_HOST_ACCESS_OVERRIDES                          \
  void acdb_assertWriteEnabled() override;                   \
  void acdb_assertReadEnabled() const override;              \
  AcRxClass* acdb_isA() const override;                      \
  Adesk::Boolean acdb_isNewObject() const override;          \
  AcDbObjectId acdb_id() const override

namespace vlt::be {

// Defined by the editor application; the module only keeps it.
class BEBasePE;

class BEBase : public vlt::elem::ElementBase {
 public:
  // The element part's own record inside the element block (element/bebase.cpp).
  static void describe(vlt::kit::PluginRecord<BEBase>& record);
  static constexpr unsigned int kVersion = 3;
  static constexpr unsigned int kMagic = 0x736456afu;
  // Element property: whether the base geometry is drawn (absent: true).
  static constexpr unsigned int kDrawBaseGeometryProperty = 1012;

  ~BEBase() override;

  bool isEnabled() const;
  // Refused (reported) while the host undoes or redoes.
  void setEnabled(bool enabled);
  bool drawBaseGeometry() const;
  void drawBaseGeometry(bool draw);

  static BEBasePE* getProtExt() { return s_protExt; }
  static void setProtExt(BEBasePE* ext) { s_protExt = ext; }

 protected:
  explicit BEBase(AcDbObject& host);

  // The guarded member assignment of the element setters: refused (with the
  // report "!VLT_DOZTransactionManager::getUndoRedoActive()") while the host
  // undoes or redoes, else the host opened for write and the value set.
  // Answers whether it assigned.
  template <class M, class V>
  bool assignGuarded(M& member, V&& value) {
    if (!mayAssign()) return false;
    acdb_assertWriteEnabled();
    member = std::forward<V>(value);
    return true;
  }
  bool mayAssign() const;

  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  virtual bool canBeClonedImpl(AcDbIdMapping* mapping) const;

 private:
  friend struct BEBaseRecord;

  bool m_enabled = true;

  static BEBasePE* s_protExt;
};

}  // namespace vlt::be
