// The associative framework's network of a drawing: the network found and
// made, a variable with a geometry dependency on a face, their records in
// both formats, removal and erasure, malformed records.
#include "db/binarydwgfiler.h"
#include "db/dbassocdependency.h"
#include "db/dbassocnetwork.h"
#include "db/dbassocpersubentid.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "dbfixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vlt::db::test {
namespace {

using vlt::host::testing::Format;

// Tests the associative network of a drawing: found or made under a key, filled, saved and
// reopened, taken apart, and read from malformed records. addReference builds a chain from the
// network through a variable and its dependency to an object. look follows that chain back into a
// Seen and stops at the first link it cannot open, so the drawing in memory and a reopened one can
// be held to the same expectations. Objects are passed on by id, and each step closes what it
// opened so that the next can open it again.
class AssocNetworkTest : public DbTest {
 protected:
  // A variable named "V" in the drawing's network with a geometry
  // dependency on face 4 of a line, all closed; the variable's id.
  AcDbObjectId addReference(const AcDbObjectId& object) {
    // With true the network is made if the drawing has none yet, so this works on a new drawing.
    const AcDbObjectId networkId = AcDbAssocNetwork::getInstanceFromDatabase(db.get(), true);
    AcDbAssocNetwork* network = nullptr;
    EXPECT_EQ(acdbOpenObject(network, networkId, AcDb::kForWrite), Acad::eOk);
    auto* variable = new AcDbAssocVariable();
    variable->setName(L"V", false);
    AcDbObjectId variableId;
    EXPECT_EQ(db->addAcDbObject(variableId, variable), Acad::eOk);
    // addAction takes an id, so the variable has to be in the database first. look later expects
    // the network to be its owner.
    EXPECT_EQ(network->addAction(variableId, true), Acad::eOk);
    auto* dependency = new AcDbAssocGeomDependency();
    AcDbObjectId dependencyId;
    EXPECT_EQ(db->addAcDbObject(dependencyId, dependency), Acad::eOk);
    // The same order one level down: the dependency enters the database, is listed by the
    // variable, and only then is attached to the object.
    EXPECT_EQ(variable->addDependency(dependencyId, true), Acad::eOk);
    EXPECT_EQ(dependency->attachToObject(AcDbCompoundObjectId(object, db.get())), Acad::eOk);
    // A line has no face 4; the dependency records the sub-entity's kind and index without asking
    // the object for it.
    EXPECT_EQ(dependency->setSubentity(AcDbSubentId(AcDb::kFaceSubentType, 4)), Acad::eOk);
    dependency->close();
    variable->close();
    network->close();
    return variableId;
  }

  AcDbObjectId addLine(AcDbDatabase& in) {
    return vlt::host::testing::addEntity(in, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  }
};

// What the drawing holds of a reference made by addReference.
struct Seen {
  // The defaults remain for whatever look could not reach, so a broken chain shows as an empty
  // name, no actions or no sub-entities.
  std::wstring name;
  int actions = 0;
  AcDbObjectId object;
  AcArray<AcDbSubentId> subents;
  // True only if the variable is both the dependency's owner and its owning action.
  bool ownedByVariable = false;
};

Seen look(AcDbDatabase& in) {
  Seen seen;
  // Asked with false, since making a network here would hide that the drawing had lost its own.
  const AcDbObjectId networkId = AcDbAssocNetwork::getInstanceFromDatabase(&in, false);
  AcDbAssocNetwork* network = nullptr;
  if (acdbOpenObject(network, networkId, AcDb::kForRead) != Acad::eOk) return seen;
  seen.actions = static_cast<int>(network->actions().size());
  // The id is copied while the network is open, as the list belongs to the network.
  const AcDbObjectId variableId = seen.actions > 0 ? network->actions()[0].id : AcDbObjectId::kNull;
  network->close();
  AcDbAssocVariable* variable = nullptr;
  if (acdbOpenObject(variable, variableId, AcDb::kForRead) != Acad::eOk) return seen;
  seen.name = variable->name();
  AcDbObjectIdArray deps;
  variable->getDependencies(true, true, deps);
  // A wrong owner fails the calling test right here and is not recorded in Seen.
  EXPECT_EQ(variable->owningNetwork(), networkId);
  EXPECT_EQ(variable->ownerId(), networkId);
  variable->close();
  // addReference adds exactly one dependency. With any other count the object and its sub-entities
  // stay unset, and the caller's checks on them fail.
  if (deps.length() != 1) return seen;
  AcDbAssocGeomDependency* dep = nullptr;
  if (acdbOpenObject(dep, deps[0], AcDb::kForRead) != Acad::eOk) return seen;
  seen.object = dep->dependentOnObject();
  dep->getTransientSubentIds(seen.subents);
  seen.ownedByVariable = dep->ownerId() == variableId && dep->owningAction() == variableId;
  dep->close();
  return seen;
}

TEST_F(AssocNetworkTest, IsFoundUnderItsKeyAndMadeOnlyWhenAskedTo) {
  EXPECT_TRUE(AcDbAssocNetwork::getInstanceFromDatabase(db.get(), false).isNull());
  // Without a database there is nowhere to make a network, so even true gives null.
  EXPECT_TRUE(AcDbAssocNetwork::getInstanceFromDatabase(nullptr, true).isNull());
  const AcDbObjectId made = AcDbAssocNetwork::getInstanceFromDatabase(db.get(), true);
  ASSERT_FALSE(made.isNull());
  EXPECT_EQ(AcDbAssocNetwork::getInstanceFromDatabase(db.get(), false), made);
  // Naming this key gives the same network as leaving the key out.
  EXPECT_EQ(AcDbAssocNetwork::getInstanceFromDatabase(db.get(), false, L"ACAD_ASSOCNETWORK"), made);
  const AcDbObjectId other = AcDbAssocNetwork::getInstanceFromDatabase(db.get(), true, L"OTHER");
  EXPECT_FALSE(other.isNull());
  EXPECT_NE(other, made);

  // Something else under a key is no network.
  AcDbDictionary* holder = nullptr;
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  AcDbObjectId holderId;
  // This entry of the named objects dictionary is itself a dictionary, and the key given to
  // getInstanceFromDatabase names an entry inside it. That is why the xrecord below is put into
  // the holder to stand under the key XR.
  ASSERT_EQ(named->getAt(L"ACAD_ASSOCNETWORK", holderId), Acad::eOk);
  named->close();
  ASSERT_EQ(acdbOpenObject(holder, holderId, AcDb::kForWrite), Acad::eOk);
  auto* xrecord = new AcDbXrecord();
  ASSERT_EQ(holder->setAt(L"XR", xrecord), Acad::eOk);
  xrecord->close();
  holder->close();
  // Null is expected although true was passed: neither the xrecord's id nor a new network in its
  // place.
  EXPECT_TRUE(AcDbAssocNetwork::getInstanceFromDatabase(db.get(), true, L"XR").isNull());
}

TEST_F(AssocNetworkTest, KeepsAVariableWithItsFaceDependencyInBothFormats) {
  const AcDbObjectId line = addLine(*db);
  addReference(line);
  // The drawing in memory is checked first, so a failure in the loop below points to saving or
  // reopening.
  const Seen here = look(*db);
  EXPECT_EQ(here.name, L"V");
  EXPECT_EQ(here.actions, 1);
  EXPECT_EQ(here.object, line);
  ASSERT_EQ(here.subents.length(), 1);
  EXPECT_EQ(here.subents[0], AcDbSubentId(AcDb::kFaceSubentType, 4));
  EXPECT_TRUE(here.ownedByVariable);

  for (const Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    std::string dxf;
    auto back = vlt::host::testing::reopened(*db, format, &dxf);
    ASSERT_NE(back, nullptr);
    const Seen there = look(*back);
    EXPECT_EQ(there.name, L"V");
    EXPECT_EQ(there.actions, 1);
    // The reopened drawing has ids of its own, so the line is looked up there by its handle, which
    // stays the same through the save.
    EXPECT_EQ(there.object, vlt::host::testing::idOfHandle(*back, line.handle()));
    ASSERT_EQ(there.subents.length(), 1);
    EXPECT_EQ(there.subents[0], AcDbSubentId(AcDb::kFaceSubentType, 4));
    EXPECT_TRUE(there.ownedByVariable);
    // Only this format yields text for ezdxf. Besides passing the audit, the text must list all
    // three kinds of object in its objects section.
    if (format == Format::kDxf) {
      EXPECT_TRUE(vlt::host::testing::ezdxfAcceptsText(
          dxf, "names = [o.dxftype() for o in doc.objects]\n"
               "for n in ('ACDBASSOCNETWORK', 'ACDBASSOCVARIABLE', 'ACDBASSOCGEOMDEPENDENCY'):\n"
               "    assert n in names, (n, names)\n"));
    }
  }
}

TEST_F(AssocNetworkTest, AddsAndRemovesOnlyWhatFits) {
  const AcDbObjectId line = addLine(*db);
  const AcDbObjectId variableId = addReference(line);
  const AcDbObjectId networkId = AcDbAssocNetwork::getInstanceFromDatabase(db.get(), false);
  AcDbAssocNetwork* network = nullptr;
  ASSERT_EQ(acdbOpenObject(network, networkId, AcDb::kForWrite), Acad::eOk);
  // The variable is a member already and gets a status of its own. The next three are invalid
  // input: a line is no action, a network cannot be its own member, and a null id names nothing.
  EXPECT_EQ(network->addAction(variableId, true), Acad::eAlreadyInDb);
  EXPECT_EQ(network->addAction(line, true), Acad::eInvalidInput);
  EXPECT_EQ(network->addAction(networkId, true), Acad::eInvalidInput);
  EXPECT_EQ(network->addAction(AcDbObjectId::kNull, true), Acad::eInvalidInput);
  EXPECT_EQ(network->removeAction(line, true), Acad::eKeyNotFound);
  network->close();

  AcDbAssocVariable* variable = nullptr;
  ASSERT_EQ(acdbOpenObject(variable, variableId, AcDb::kForWrite), Acad::eOk);
  AcDbObjectIdArray deps;
  EXPECT_EQ(variable->getDependencies(false, true, deps), Acad::eOk);
  EXPECT_EQ(deps.length(), 0);  // a read dependency only
  EXPECT_EQ(variable->getDependencies(true, false, deps), Acad::eOk);
  ASSERT_EQ(deps.length(), 1);
  // Kept aside because deps is filled again below, while the erasure is checked through this id at
  // the end.
  const AcDbObjectId dependencyId = deps[0];
  EXPECT_EQ(variable->addDependency(line, true), Acad::eInvalidInput);
  // With true the dependency is erased as well as taken off the list.
  EXPECT_EQ(variable->removeAllDependencies(true), Acad::eOk);
  // deps still held one id, so a length of 0 also shows that the call replaces the array's
  // contents and does not append to them.
  EXPECT_EQ(variable->getDependencies(true, true, deps), Acad::eOk);
  EXPECT_EQ(deps.length(), 0);
  variable->close();
  EXPECT_TRUE(dependencyId.isErased());

  ASSERT_EQ(acdbOpenObject(network, networkId, AcDb::kForWrite), Acad::eOk);
  // As with the dependency, true erases the variable besides unlisting it.
  EXPECT_EQ(network->removeAction(variableId, true), Acad::eOk);
  EXPECT_TRUE(network->actions().empty());
  network->close();
  EXPECT_TRUE(variableId.isErased());
}

TEST_F(AssocNetworkTest, ErasingTheNetworkErasesWhatItOwns) {
  const AcDbObjectId variableId = addReference(addLine(*db));
  const AcDbObjectId networkId = AcDbAssocNetwork::getInstanceFromDatabase(db.get(), false);
  AcDbAssocVariable* variable = nullptr;
  ASSERT_EQ(acdbOpenObject(variable, variableId, AcDb::kForRead), Acad::eOk);
  AcDbObjectIdArray deps;
  // The ids are gathered before the erasure, because an erased variable can no longer be opened
  // this way to ask for them.
  variable->getDependencies(true, true, deps);
  variable->close();
  ASSERT_EQ(deps.length(), 1);
  AcDbObject* network = nullptr;
  ASSERT_EQ(acdbOpenObject(network, networkId, AcDb::kForWrite), Acad::eOk);
  // Only the network is erased by hand; the variable and, one level further down, the dependency
  // have to follow.
  EXPECT_EQ(network->erase(), Acad::eOk);
  network->close();
  EXPECT_TRUE(variableId.isErased());
  EXPECT_TRUE(deps[0].isErased());
}

TEST_F(AssocNetworkTest, RefusesSubentitiesThatAreNoGeometry) {
  // The dependency is in no database here: the calls below are judged by their arguments alone.
  AcDbAssocGeomDependency dep;
  EXPECT_EQ(dep.setSubentity(AcDbSubentId(AcDb::kClassSubentType, 1)), Acad::eInvalidInput);
  EXPECT_EQ(dep.setSubentity(kNullSubent), Acad::eInvalidInput);
  EXPECT_EQ(dep.setSubentity(AcDbSubentId(AcDb::kEdgeSubentType, 2)), Acad::eOk);
  EXPECT_EQ(dep.attachToObject(AcDbCompoundObjectId()), Acad::eInvalidInput);
  AcArray<AcDbSubentId> got;
  dep.getTransientSubentIds(got);
  // Only the edge is listed, so the two refused calls before it left nothing behind.
  ASSERT_EQ(got.length(), 1);
  EXPECT_EQ(got[0].type(), AcDb::kEdgeSubentType);
}

// A geometry dependency's binary record with its count and kind changed.
std::vector<std::uint8_t> geomRecord(vlt::host::BinaryDwgFiler& out, Adesk::UInt32 count, Adesk::Int16 kind) {
  // Appends to what the filer already holds. One sub-entity is written whatever the count says:
  // its kind, then the index 9. A count above 1 therefore promises more than the data has.
  out.writeUInt32(count);
  out.writeInt16(kind);
  out.writeInt64(9);
  return out.data();
}

TEST_F(AssocNetworkTest, MalformedRecordsFailCleanly) {
  // Binary: the dependency's part written, then the sub-entities.
  for (const auto& [count, kind, ok] : {std::tuple<Adesk::UInt32, Adesk::Int16, bool>{1, 1, true},
                                        {1, 7, false}, {0xFFFFFFFFu, 1, false}, {1, -1, false}}) {
    // The first case is a sound record. Kinds 7 and -1 are refused, and the count 0xFFFFFFFF runs
    // far past the single sub-entity written.
    SCOPED_TRACE(testing::Message() << count << " " << kind);
    AcDbAssocGeomDependency written;
    vlt::host::BinaryDwgFiler out(AcDb::kFileFiler, db.get());
    // The qualified call writes the base class's part alone, so that geomRecord can supply the
    // rest by hand.
    ASSERT_EQ(written.AcDbAssocDependency::dwgOutFields(&out), Acad::eOk);
    const std::vector<std::uint8_t> bytes = geomRecord(out, count, kind);
    vlt::host::BinaryDwgFiler in(bytes, out.references(), AcDb::kFileFiler, db.get());
    AcDbAssocGeomDependency read;
    EXPECT_EQ(read.dwgInFields(&in) == Acad::eOk, ok);
    AcArray<AcDbSubentId> got;
    read.getTransientSubentIds(got);
    // With the huge count, the one sub-entity present is read and kept before the data runs out,
    // so 1 remains although the read failed. A refused kind is not kept and leaves 0.
    EXPECT_EQ(got.length(), ok ? 1 : (count == 0xFFFFFFFFu ? 1 : 0));
  }

  // DXF: a kind that is no geometry fails the record.
  AcDbAssocGeomDependency written;
  written.setSubentity(AcDbSubentId(AcDb::kFaceSubentType, 3));
  vlt::host::MemoryDxfFiler out(AcDb::kFileFiler, db.get());
  ASSERT_EQ(written.dxfOutFields(&out), Acad::eOk);
  for (vlt::host::DxfItem& item : out.items()) {
    // The items are changed in memory, between writing and reading, so no DXF text has to be
    // edited.
    if (item.code == 70) item.integer = 5;
  }
  // The same filer is read from next, so it has to go back to its first item.
  out.rewindFiler();
  AcDbAssocGeomDependency read;
  EXPECT_NE(read.dxfInFields(&out), Acad::eOk);

  // A member list whose count runs past the data.
  AcDbAssocNetwork network;
  vlt::host::BinaryDwgFiler netOut(AcDb::kFileFiler, db.get());
  ASSERT_EQ(network.AcDbAssocAction::dwgOutFields(&netOut), Acad::eOk);
  // A count of 100 million with no member after it. The read has to fail and leave the list of
  // actions empty.
  netOut.writeUInt32(100000000u);
  vlt::host::BinaryDwgFiler netIn(netOut.data(), netOut.references(), AcDb::kFileFiler, db.get());
  AcDbAssocNetwork back;
  EXPECT_NE(back.dwgInFields(&netIn), Acad::eOk);
  EXPECT_TRUE(back.actions().empty());
}

TEST(AssocPersSubentIdRecord, IsCreatedFromItsClassNameAndData) {
  const AcDbAssocSimplePersSubentId written(AcDbSubentId(AcDb::kFaceSubentType, 12));
  vlt::host::BinaryDwgFiler out;
  ASSERT_EQ(written.dwgOutFields(&out), Acad::eOk);
  {
    vlt::host::BinaryDwgFiler in(out.data(), out.references());
    AcDbAssocPersSubentId* made = nullptr;
    // The record begins with a class name, and that name decides which class of object is made.
    ASSERT_EQ(AcDbAssocPersSubentId::createObjectAndDwgInFields(nullptr, &in, made), Acad::eOk);
    // The caller owns the object made. It is held before the assertions, so one that returns early
    // does not leak it.
    std::unique_ptr<AcDbAssocPersSubentId> held(made);
    auto* simple = AcDbAssocSimplePersSubentId::cast(made);
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->subentId(), AcDbSubentId(AcDb::kFaceSubentType, 12));
    EXPECT_FALSE(simple->isNull());
  }
  // A name that is no persistent-id class, and a cut record.
  for (const wchar_t* name : {L"AcDbLine", L"NoSuchClass", L"AcDbAssocPersSubentId"}) {
    // AcDbLine is a class of another family, NoSuchClass is not known at all, and the last is the
    // base class itself; all three fail alike.
    vlt::host::BinaryDwgFiler other;
    other.writeString(name);
    other.writeInt16(1);
    other.writeInt64(1);
    vlt::host::BinaryDwgFiler in(other.data(), other.references());
    // Starts as a non-null value, so that the null expected below proves the call set the pointer
    // on failure.
    AcDbAssocPersSubentId* made = reinterpret_cast<AcDbAssocPersSubentId*>(&other);
    EXPECT_EQ(AcDbAssocPersSubentId::createObjectAndDwgInFields(nullptr, &in, made), Acad::eDwgReadFailed) << name;
    EXPECT_EQ(made, nullptr);
    // The filer keeps the failure too, so whoever goes on reading from it can tell.
    EXPECT_NE(in.filerStatus(), Acad::eOk);
  }
  std::vector<std::uint8_t> cut = out.data();
  // Three bytes short, the record ends before its last value is complete, and no half-read object
  // may be handed out.
  cut.resize(cut.size() - 3);
  vlt::host::BinaryDwgFiler in(cut, out.references());
  AcDbAssocPersSubentId* made = nullptr;
  EXPECT_NE(AcDbAssocPersSubentId::createObjectAndDwgInFields(nullptr, &in, made), Acad::eOk);
  EXPECT_EQ(made, nullptr);
}

}  // namespace
}  // namespace vlt::db::test
