#pragma once
// The associative framework's network of a drawing: actions that depend on
// drawing objects through dependencies, held by a network object stored in
// the named-object dictionary. The host keeps and files them; it evaluates
// nothing (the modules' own association managers do that).
//
// Records. AcDbAssocAction: the owning network (soft pointer), the count of
// dependencies and each as a Bool (owned) and a hard ownership id (owned)
// or soft pointer id. AcDbAssocVariable: the action's record, then the name.
// AcDbAssocNetwork: the action's record, then the count of actions and each
// as the dependencies are. DXF: subclass "AcDbAssocAction" with the network
// (330), the count (90), owned dependencies (360) and others (331); then
// "AcDbAssocVariable" with the name (1), or "AcDbAssocNetwork" with the
// count (90), owned actions (360) and others (331).
#include "core/acad_status.h"
#include "db/dbidar.h"
#include "db/dbmain.h"

#include <string>
#include <vector>

class AcDbDatabase;

// Something of the network that depends on objects through dependencies.
class AcDbAssocAction : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAssocAction);
  AcDbAssocAction();
  ~AcDbAssocAction() override;

  AcDbObjectId owningNetwork() const;
  // The network the action belongs to; with alsoSetAsDatabaseOwner the
  // network also owns it in the drawing.
  Acad::ErrorStatus setOwningNetwork(const AcDbObjectId& network, bool alsoSetAsDatabaseOwner);

  // The dependencies that read and/or write their object (both false: none).
  Acad::ErrorStatus getDependencies(bool readDependencies, bool writeDependencies, AcDbObjectIdArray& ids) const;
  // Adds a dependency (an AcDbAssocDependency in the drawing) and makes this
  // action its owning action; with owned, also its owner in the drawing.
  // eInvalidInput for a null id or one that is no dependency, eAlreadyInDb
  // for one already added.
  Acad::ErrorStatus addDependency(const AcDbObjectId& dependency, bool owned = true);
  // eKeyNotFound for a dependency the action does not hold.
  Acad::ErrorStatus removeDependency(const AcDbObjectId& dependency, bool alsoEraseIt);
  Acad::ErrorStatus removeAllDependencies(bool alsoEraseThem);

  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // An id held by an action or network, with whether it owns the object.
  struct Member {
    AcDbObjectId id;
    bool owned = true;
  };

 private:
  AcDbObjectId mNetwork;
  std::vector<Member> mDependencies;
};

// A named variable of the network.
class AcDbAssocVariable : public AcDbAssocAction {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAssocVariable);
  AcDbAssocVariable();
  ~AcDbAssocVariable() override;

  const std::wstring& name() const;
  // updateReferencingExpressions: there are no expressions here to update.
  Acad::ErrorStatus setName(const ACHAR* newName, bool updateReferencingExpressions);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring mName;
};

// The actions of a drawing.
class AcDbAssocNetwork : public AcDbAssocAction {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAssocNetwork);
  AcDbAssocNetwork();
  ~AcDbAssocNetwork() override;

  // The drawing's network stored under "ACAD_ASSOCNETWORK" -> dictionaryKey
  // ("ACAD_ASSOCNETWORK" when empty) of the named-object dictionary, made
  // with the dictionaries above it when missing and createIfDoesNotExist is
  // set; null otherwise or on failure.
  static AcDbObjectId getInstanceFromDatabase(AcDbDatabase* db, bool createIfDoesNotExist,
                                              const ACHAR* dictionaryKey = L"");

  const std::vector<Member>& actions() const;
  // Adds an action of the drawing and makes this its owning network; with
  // owned, also its owner. eInvalidInput for a null id, the network itself
  // or an object that is no action; eAlreadyInDb for one added before.
  Acad::ErrorStatus addAction(const AcDbObjectId& action, bool owned);
  // eKeyNotFound for an action the network does not hold.
  Acad::ErrorStatus removeAction(const AcDbObjectId& action, bool alsoEraseIt);

  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::vector<Member> mActions;
};
