// The assoc variable that remembers the face of an external surface, and
// the two type names of the action network.
#include "vltstructelem/refexternalsurface.h"

#include "db/dbassocdependency.h"
#include "db/dbassocnetwork.h"
#include "db/dbcompoundobjectid.h"
#include "db/dbdatabase.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"

#include <exception>
#include <new>

namespace vlt::assoc::arx {
namespace {

// Each variable made here gets this same name, so the returned id, not the name, tells them apart.
constexpr const ACHAR* kVariableName = L"VLT_RefToExternalSurface";

}  // namespace

// Builds the chain network, variable, geometry dependency, face, and returns the variable's id for
// the link action to keep. The id is null when there is no network or the variable could not be
// added. When only the dependency could not be added, the id of a variable without dependencies
// comes back.
AcDbObjectId makeReferenceViaAcDbVariable(const AcDbObjectId& object, const AcDbSubentId& face) {
  try {
    VLT_DOZTransactionManager tm(object.database(), false);
    AcDbDatabase* db = tm.db();
    // The true asks for the network to be created when the drawing has none yet.
    const AcDbObjectId idNetwork = AcDbAssocNetwork::getInstanceFromDatabase(db, true, L"");
    if (idNetwork.isNull()) {
      VLT_ASSERT(!idNetwork.isNull());
      return AcDbObjectId::kNull;
    }
    AcDbObject* opened = nullptr;
    tm.getObject(opened, idNetwork, AcDb::kForWrite);
    auto* network = AcDbAssocNetwork::cast(opened);
    if (network == nullptr) {
      VLT_ASSERT(network);
      return AcDbObjectId::kNull;
    }

    // Until addAcDbObject succeeds the new object belongs to this function and is deleted on
    // failure; afterwards the database owns it and it may only be closed.
    auto* assocVar = new AcDbAssocVariable();
    Acad::ErrorStatus es = assocVar->setName(kVariableName, false);
    VLT_ASSERT_MSG(es == Acad::eOk, "assocVar->setName(\"VLT_RefToExternalSurface\", false)")(es);
    AcDbObjectId assocVarId;
    es = network->database()->addAcDbObject(assocVarId, assocVar);
    VLT_ASSERT_MSG(es == Acad::eOk, "database->addAcDbObject(assocVarId, assocVar)")(es);
    if (es != Acad::eOk) {
      delete assocVar;
      return AcDbObjectId::kNull;
    }
    // The true also makes the network the owner of the variable.
    es = network->addAction(assocVarId, true);
    VLT_ASSERT_MSG(es == Acad::eOk, "network->addAction(assocVarId, true)")(es);

    auto* dependency = new AcDbAssocGeomDependency();
    AcDbObjectId dependencyId;
    es = network->database()->addAcDbObject(dependencyId, dependency);
    VLT_ASSERT_MSG(es == Acad::eOk, "database->addAcDbObject(dependencyId, dependency)")(es);
    if (es != Acad::eOk) {
      delete dependency;
      // The variable is already in the database here, so it is closed and not deleted.
      assocVar->close();
      return assocVarId;
    }
    es = assocVar->addDependency(dependencyId, true);
    VLT_ASSERT_MSG(es == Acad::eOk, "assocVar->addDependency(dependencyId, true)")(es);
    // Attaching comes before setSubentity because the face is identified on the object the
    // dependency is attached to.
    es = dependency->attachToObject(AcDbCompoundObjectId(object, object.database()));
    VLT_ASSERT_MSG(es == Acad::eOk, "dependency->attachToObject(compoundObjectId)")(es);
    // Only the index of the given id is used; the type is set to face whatever the caller passed.
    es = dependency->setSubentity(AcDbSubentId(AcDb::kFaceSubentType, face.index()));
    VLT_ASSERT_MSG(es == Acad::eOk, "dependency->setSubentity(faceSubentId)")(es);
    dependency->close();
    assocVar->close();
    return assocVarId;
  } catch (const std::exception&) {
    // No drawing to make the variable in.
    VLT_ASSERT(!"db");
    return AcDbObjectId::kNull;
  }
}

Action_ReferenceToSurface::Action_ReferenceToSurface() = default;
Action_ReferenceToSurface::~Action_ReferenceToSurface() = default;

const std::string& Action_ReferenceToSurface::desc() {
  static const std::string name = "Action_ReferenceToSurface";
  return name;
}

const std::string& Action_ReferenceToSurface::isA() const { return desc(); }

// With nothrow a failed allocation gives null instead of an exception, so the result needs a
// check.
Action* Action_ReferenceToSurface::create() { return new (std::nothrow) Action_ReferenceToSurface(); }

Action_RemoveReferenceToSurface::Action_RemoveReferenceToSurface() = default;
Action_RemoveReferenceToSurface::~Action_RemoveReferenceToSurface() = default;

const std::string& Action_RemoveReferenceToSurface::desc() {
  static const std::string name = "Action_RemoveReferenceToSurface";
  return name;
}

const std::string& Action_RemoveReferenceToSurface::isA() const { return desc(); }

Action* Action_RemoveReferenceToSurface::create() { return new (std::nothrow) Action_RemoveReferenceToSurface(); }

}  // namespace vlt::assoc::arx
