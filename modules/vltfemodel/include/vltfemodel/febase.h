#pragma once
// VLT_CPLFEBase: the common base of the FE node and of every FE element. On
// top of the element with loads it keeps the FE number, the group number
// and the switch that shows the element's coordinate system; it declares how
// an element follows a moved node and replaces a node reference, registers
// the element with the nodes it uses, and holds the module-wide pieces the
// editor application works with: the FE-element extension, the per-drawing
// list of moved elements and two per-drawing display switches.
#include "vltbase/docdata.h"
#include "vltfemodel/elementwithloads.h"

#include <list>

class AcRxClass;
class AcGePoint3d;
class VLT_CPLFEBase;

// The editor application's numbering and erase notices.
class VLT_CPLFEBasePE {
 public:
  virtual ~VLT_CPLFEBasePE() = default;
  virtual Acad::ErrorStatus setNumber(VLT_CPLFEBase* element, AcRxClass* type, Adesk::UInt32 number) = 0;
  virtual bool onRenumberAfterClone(VLT_CPLFEBase* element) = 0;
  virtual bool onErase(VLT_CPLFEBase* element) = 0;
  virtual bool onUnerase(VLT_CPLFEBase* element) = 0;
};

class VLT_CPLFEBase : public VLT_CPLElementWithLoads {
 public:
  ~VLT_CPLFEBase() override = default;

  static VLT_CPLFEBasePE* getFEBaseProtExt() { return ms_pFEBaseProtExt; }
  static void setFEBaseProtExt(VLT_CPLFEBasePE* extension) { ms_pFEBaseProtExt = extension; }

  Acad::ErrorStatus onMoved() override;
  // The element-with-loads notice first (its answer unused), then the
  // FE-element extension's answer; true without one.
  bool onErase() override;
  bool onUnerase() override;

  virtual AcDbDatabase* acdb_database() const = 0;
  virtual AcRxClass* acrx_isA() const = 0;
  virtual Acad::ErrorStatus acdb_erase(bool erasing = true) = 0;
  virtual bool acdb_isNewObject() const = 0;
  // Nothing here; elements that reference nodes override it.
  virtual void onReplaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode);
  // The extension numbers the element and answers its status; without one
  // the number stays (reported) and eOk is answered.
  virtual Acad::ErrorStatus setNumber(Adesk::UInt32 number);
  virtual Adesk::Int16 getGroupNumber() const;
  // No undo or redo test.
  virtual void setGroupNumber(Adesk::Int16 group);
  // Takes the other element's analysis-database element id and name (the
  // flags are the editor application's); nothing during undo or redo.
  virtual Acad::ErrorStatus copyPropertiesFrom(const VLT_CPLFEBase& other, Adesk::Int32 flags);
  // How the element follows a node that moved to `position`.
  virtual Acad::ErrorStatus fixOnMovedNode(const AcDbObjectId& node, const AcGePoint3d& position) = 0;

  Adesk::UInt32 getNumber() const;
  bool showCoordinateSystem() const;
  // Nothing during undo or redo.
  void showCoordinateSystem(bool show);
  void replaceReferencesToNode(const AcDbObjectId& oldNode, const AcDbObjectId& newNode) {
    onReplaceReferencesToNode(oldNode, newNode);
  }

  // The moved-element list of the working drawing: in the order of
  // addition, duplicates kept; a null or invalid id is not added.
  static void addMovedElement(const AcDbObjectId& id);
  static void clearMovedElements();
  static std::list<AcDbObjectId> getMovedElementsCopy();
  // Switches of the working drawing for the editor application.
  static void visualizeNumbers(bool on);
  static void visualizeGroupNumbers(bool on);

  static VLT_CDocData<std::list<AcDbObjectId>> ms_movedElements;
  static VLT_CDocData<bool> ms_visualizeNumbers;
  static VLT_CDocData<bool> ms_visualizeGroupNumbers;

 protected:
  VLT_CPLFEBase() = default;

  // The extension's answer; true without one.
  virtual bool onRenumberAfterClone();
  // Registers this element with the node, or takes it out (a null node id
  // does nothing; the status is not used).
  void addSelfToNode(const AcDbHardPointerId& node);
  void removeSelfFromNode(const AcDbHardPointerId& node);

  // The number (UInt32, DXF 90) and the group (Int16, DXF 70) as fields of
  // a derived class's record, both stored as read, from `since` on.
  template <class T>
  static void describeNumberAndGroup(vlt::kit::Fields<T>& f, int since);

  // For the records of derived classes: the number as filed, and the
  // database element header.
  Adesk::UInt32& numberField() { return m_elementNumber; }
  Adesk::Int16& groupField() { return m_groupNumber; }
  bool& showCoordinateSystemField() { return m_showCoordinateSystem; }
  Acad::ErrorStatus writeDatabaseElement(AcDbDwgFiler& filer) const;
  Acad::ErrorStatus readDatabaseElement(AcDbDwgFiler& filer);
  // A number read from a drawing: through setNumber when the extension is
  // set and the element already lives in a drawing and is not new, else
  // stored as it stands.
  void takeNumberRead(Adesk::UInt32 number);

  static VLT_CPLFEBasePE* ms_pFEBaseProtExt;

 private:
  Adesk::UInt32 m_elementNumber = 0;
  Adesk::Int16 m_groupNumber = 0;
  bool m_showCoordinateSystem = false;
};

template <class T>
void VLT_CPLFEBase::describeNumberAndGroup(vlt::kit::Fields<T>& f, int since) {
  using vlt::kit::Item;
  f.field(L"number", [](T& e) -> Adesk::UInt32& { return static_cast<VLT_CPLFEBase&>(e).m_elementNumber; }, Item::UInt32, {90, Item::Int32})
      .since(since);
  f.field(L"group", [](T& e) -> Adesk::Int16& { return static_cast<VLT_CPLFEBase&>(e).m_groupNumber; }, Item::Int16, 70)
      .since(since);
}
