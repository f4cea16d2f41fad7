// The external-surface link action: its registrations, the record of
// versions 1 to 3, evaluation through the assoc variable's geometry
// dependency (a transfer function keeping an area on its source's surface),
// unlinking through the host's network, and the variable made for a face.
#include "entry/actions.h"
#include "fixture.h"
#include "grouper/selectors.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/begrouper.h"
#include "vltassoc/action.h"
#include "vltassoc/assocaction.h"
#include "vltstructelem/refexternalsurface.h"
#include "vltmodulekit/guard.h"
#include "surfacerecord.h"

#include "acad/commandline.h"
#include "db/dbapserv.h"
#include "db/dbassocdependency.h"
#include "db/dbassocnetwork.h"
#include "db/dbents.h"
#include "db/dbface.h"
#include "ge/knotvector.h"
#include "ge/nurbsurface.h"
#include "db/testing/drawings.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace vlt::be::test {
namespace {

using vlt::AssocAction_RefToExternalSurface;
using Action = AssocAction_RefToExternalSurface;
using surfacerecord::Parts;
using surfacerecord::writeRecord;

// Goes through the registry instead of a constructor, so the action's registration must be in
// place. The cast yields null if the registry answers with nothing or with another class; the
// registration test checks for that, while read() and other callers dereference the result at
// once.
std::shared_ptr<Action> newAction() {
  return std::dynamic_pointer_cast<Action>(vlt::AssocActionRegistry::instance().create(Action::s_id()));
}

class RefToExternalSurfaceTest : public StructElemTest {
 protected:
  // Lines at different y are separate entities that do not overlap, so a test can tell a source
  // from a target by id and by place.
  AcDbObjectId addLine(double y = 0) {
    return vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0)));
  }

  // An action read from the record of `parts`; its read status in `status`.
  std::shared_ptr<Action> read(const Parts& parts, Acad::ErrorStatus* status = nullptr) {
    // The record goes through real filer bytes instead of setters, so versions, classes and end
    // words that the action itself does not write can be tried.
    auto in = recordOf(db, [&](BinaryDwgFiler& out) { writeRecord(out, parts); });
    std::shared_ptr<Action> action = newAction();
    const Acad::ErrorStatus es = action->dwgInFields(in.get());
    // A failed read still returns the action, and a caller that passes no `status` does not learn
    // of the failure.
    if (status != nullptr) *status = es;
    return action;
  }

  // An action bound to a new variable on face `face` of a new line; the
  // line in `source`.
  std::shared_ptr<Action> linked(AcDbObjectId& source, Adesk::GsMarker face = 7) {
    // The line and the variable have to exist in the drawing before the record is written, because
    // the record refers to both by id. `face` goes to the variable's dependency alone; the face
    // stored in the record itself stays at the default of Parts.
    source = addLine();
    Parts parts;
    parts.source = source;
    parts.assocVar = vlt::assoc::arx::makeReferenceViaAcDbVariable(source, AcDbSubentId(AcDb::kFaceSubentType, face));
    EXPECT_FALSE(parts.assocVar.isNull());
    return read(parts);
  }
};

TEST_F(RefToExternalSurfaceTest, IsRegisteredWithTheNetworkTypesAndAnsweringModificationsOfItsSource) {
  const std::shared_ptr<Action> action = newAction();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->isA(), "RefToExternalSurface_1");
  EXPECT_EQ(action->flags(), 2u);
  EXPECT_TRUE(action->assocVarId().isNull());
  EXPECT_TRUE(action->sourceId().isNull());
  EXPECT_EQ(action->persSubentId(), nullptr);
  std::deque<std::pair<std::string, std::string>> shown;
  action->getDisplayPropertyValues(shown);
  EXPECT_EQ(shown.front(), (std::pair<std::string, std::string>("priority", "5")));

  // This factory is a second registry beside AssocActionRegistry: it makes the two actions that
  // set and remove a reference, while the link action itself comes from the other one.
  auto& factory = vlt::assoc::Action::factory();
  for (const char* name : {"Action_ReferenceToSurface", "Action_RemoveReferenceToSurface"}) {
    ASSERT_TRUE(factory.contains(name)) << name;
    EXPECT_EQ(factory.create(name)->isA(), name);
  }

  // Naming a source this way on a fresh action is refused with one failed assertion on the literal
  // 0, and the source id stays null instead of being half set.
  action->setSourcePersSubentId(addLine(), AcDbSubentId(AcDb::kFaceSubentType, 1));
  EXPECT_EQ(asserts.count("0"), 1u);
  EXPECT_TRUE(action->sourceId().isNull());
}

// What unload takes out: the actions, the rectangle selector, the
// transfer function.
TEST_F(RefToExternalSurfaceTest, UnloadTakesTheRegistrationsOutAndEmptiesTheTransferFunction) {
  // Set directly on the static member and not through SetTransferGeometryFn, so that unregistering
  // has something to empty and no guard object empties it instead.
  Action::s_transferGeometryFn = [](const AcDbObjectId&, const AcDbObjectId&, const boost::optional<AcDbSubentId>&) {
    return Acad::eOk;
  };
  vlt::be::entry::unregisterActions();
  EXPECT_FALSE(Action::s_transferGeometryFn);
  EXPECT_FALSE(vlt::assoc::Action::factory().contains("Action_ReferenceToSurface"));
  EXPECT_FALSE(vlt::assoc::Action::factory().contains("Action_RemoveReferenceToSurface"));
  EXPECT_FALSE(vlt::assoc::Action::factory().contains("CoordinateSystemAlignmentAssocAction"));
  EXPECT_EQ(vlt::AssocActionRegistry::instance().m_actions.count(Action::s_id()), 0u);
  // The registries are shared by the whole process, so what was taken out has to go back in;
  // otherwise newAction() in a later test would get no action.
  vlt::be::entry::registerActions();
  EXPECT_EQ(vlt::AssocActionRegistry::instance().m_actions.count(Action::s_id()), 1u);

  // Selectors have a factory of their own, keyed by number. While key 1 is unregistered, create
  // answers null instead of failing; once registered it makes the axis-aligned rectangle.
  auto& selectors = VLT_BEGrouper::SelectorFactory::instance();
  vlt::be::entry::unregisterSelectors();
  EXPECT_EQ(selectors.create(1), nullptr);
  vlt::be::entry::registerSelectors();
  std::unique_ptr<VLT_BEGrouper::ISelector> rectangle(selectors.create(1));
  EXPECT_NE(dynamic_cast<VLT_BEGrouper::AxisAlignedRectangle*>(rectangle.get()), nullptr);
  // Taking the selectors out and putting them back leaves the actions registered above untouched.
  EXPECT_TRUE(vlt::assoc::Action::factory().contains("Action_ReferenceToSurface"));
}

TEST_F(RefToExternalSurfaceTest, ReadsRecordsOfEachVersionAndWritesTheCurrentOne) {
  const AcDbObjectId line = addLine();
  const AcDbObjectId var = vlt::assoc::arx::makeReferenceViaAcDbVariable(line, AcDbSubentId(AcDb::kFaceSubentType, 3));
  struct Case {
    Adesk::UInt32 version;
    bool withFace;
    bool keepsVar;
  };
  // Version 3 keeps the variable with or without a face, version 2 has the face but no variable,
  // and version 1 has neither. For Case{2, true, false} the read action therefore has the line as
  // source and a null variable id, although `parts` names a variable.
  for (const Case c : {Case{3, true, true}, Case{3, false, true}, Case{2, true, false}, Case{1, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "version " << c.version << (c.withFace ? " with" : " without") << " face");
    Parts parts;
    parts.version = c.version;
    parts.withFace = c.withFace;
    parts.source = line;
    parts.assocVar = var;
    // Starts as a status other than eOk, so the check below cannot pass unless the read has set
    // it.
    Acad::ErrorStatus es = Acad::eNotImplementedYet;
    const std::shared_ptr<Action> action = read(parts, &es);
    EXPECT_EQ(es, Acad::eOk);
    EXPECT_EQ(action->getName(), "surface");
    EXPECT_EQ(action->assocVarId(), c.keepsVar ? var : AcDbObjectId::kNull);
    // The source is known through the face record alone: without a face the source id is null even
    // though parts.source is set.
    EXPECT_EQ(action->sourceId(), c.withFace ? line : AcDbObjectId::kNull);
    const auto* face = AcDbAssocSimplePersSubentId::cast(action->persSubentId());
    ASSERT_EQ(face != nullptr, c.withFace);
    if (face != nullptr) {
      EXPECT_EQ(face->subentId(), parts.face);
    }

    // Written again: the current version, the same fields.
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    ASSERT_EQ(action->dwgOutFields(&out), Acad::eOk);
    // The bytes alone are not enough to read the ids back; the references gathered while writing
    // are handed over with them.
    BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
    const std::shared_ptr<Action> back = newAction();
    ASSERT_EQ(back->dwgInFields(&in), Acad::eOk);
    EXPECT_EQ(back->assocVarId(), action->assocVarId());
    EXPECT_EQ(back->sourceId(), action->sourceId());
    EXPECT_EQ(back->persSubentId() != nullptr, c.withFace);
    // Only a version 3 record can match byte for byte. Older ones are written again as the current
    // version, so their bytes differ from what was read, and the field checks above cover them.
    if (c.version == 3) {
      Parts same = parts;
      auto want = recordOf(db, [&](BinaryDwgFiler& o) { writeRecord(o, same); });
      EXPECT_EQ(out.data(), want->data());
    }
    // A record read replaces the face held before.
    Parts without = parts;
    without.withFace = false;
    auto next = recordOf(db, [&](BinaryDwgFiler& o) { writeRecord(o, without); });
    // `back` already holds a face in the cases with one, so this second read shows that the old
    // face and its source are dropped and not left over from the first read.
    ASSERT_EQ(back->dwgInFields(next.get()), Acad::eOk);
    EXPECT_EQ(back->persSubentId(), nullptr);
    EXPECT_TRUE(back->sourceId().isNull());
  }
  // Nothing is reported, also for the writes of actions without a source.
  EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(RefToExternalSurfaceTest, RefusesNewerRecordsOtherEndWordsAndCutRecords) {
  Parts newer;
  // One above the current version 3, hence the lowest version the reader must refuse. It answers
  // eMakeMeProxy.
  newer.version = 4;
  Acad::ErrorStatus es = Acad::eOk;
  read(newer, &es);
  EXPECT_EQ(es, Acad::eMakeMeProxy);
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);

  Parts other;
  other.source = addLine();
  // The rest of the record is current and complete, so the refusal can come from the end word
  // alone.
  other.magic = 0x12340011u;
  read(other, &es);
  EXPECT_EQ(es, Acad::eMakeMeProxy);
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);

  // A face record of no known class, and the record cut at every length.
  Parts whole;
  whole.source = other.source;
  auto full = recordOf(db, [&](BinaryDwgFiler& o) { writeRecord(o, whole); });
  const std::vector<std::uint8_t> bytes = full->data();
  // Runs from the empty record up to one byte short of the full one. The reference list stays
  // complete, so it is the missing bytes that make the read fail. A field added to the record is
  // covered without changing this loop.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    BinaryDwgFiler in(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + length), full->references(),
                      AcDb::kFileFiler, db);
    EXPECT_NE(newAction()->dwgInFields(&in), Acad::eOk) << length;
  }
  Parts unknown = whole;
  unknown.faceClass = L"NoSuchSubentClass";
  // The shortened records may have raised assertions of their own; clearing them lets the count
  // below belong to the unknown class alone.
  asserts.clear();
  read(unknown, &es);
  EXPECT_NE(es, Acad::eOk);
  EXPECT_EQ(asserts.count("m_subentId"), 1u);
}

// The record needs no drawing: an action without a source writes the same
// record with and without a working drawing, and reports nothing.
TEST_F(RefToExternalSurfaceTest, WritesItsRecordWithoutADrawing) {
  const std::shared_ptr<Action> action = newAction();
  // Version, base record, false, the variable and the end word.
  Parts empty;
  // A fresh action has no face and no name, while Parts would fill in both, so they are emptied to
  // describe the same record.
  empty.withFace = false;
  empty.name = L"";
  auto want = recordOf(db, [&](BinaryDwgFiler& o) { writeRecord(o, empty); });
  for (bool working : {true, false}) {
    SCOPED_TRACE(working ? "with a working drawing" : "without one");
    AcDbDatabase* was = acdbHostApplicationServices()->workingDatabase();
    // Just the application's working drawing is taken away. The filer is still given `db`, so a
    // difference in the bytes would mean that the writer asked the application for its drawing.
    if (!working) acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    const Acad::ErrorStatus es = action->dwgOutFields(&out);
    // Put back before the checks, since the working drawing is application-wide and later code
    // relies on it.
    acdbHostApplicationServices()->setWorkingDatabase(was);
    EXPECT_EQ(es, Acad::eOk);
    EXPECT_EQ(out.data(), want->data());
  }
  EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(RefToExternalSurfaceTest, EvaluationHandsTheFaceToTheTransferFunction) {
  AcDbObjectId source;
  const std::shared_ptr<Action> action = linked(source, 7);
  const AcDbObjectId target = addLine(5);
  std::vector<std::tuple<AcDbObjectId, AcDbObjectId, boost::optional<AcDbSubentId>>> calls;

  // Without a function installed, evaluation reports the lack and returns; it does not call an
  // empty function.
  action->evaluate(source, target);
  EXPECT_EQ(asserts.count("s_transferGeometryFn"), 1u) << "no transfer function yet";

  // The function stays installed for the lifetime of this object, and its destructor empties the
  // static member again.
  Action::SetTransferGeometryFn installed(
      [&](const AcDbObjectId& s, const AcDbObjectId& t, const boost::optional<AcDbSubentId>& face) {
        calls.emplace_back(s, t, face);
        return Acad::eInvalidInput;  // not looked at
      });
  action->evaluate(source, target);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::get<0>(calls[0]), source);
  EXPECT_EQ(std::get<1>(calls[0]), target);
  // The face comes from the geometry dependency of the variable that linked() made for face 7.
  EXPECT_TRUE(std::get<2>(calls[0]) == AcDbSubentId(AcDb::kFaceSubentType, 7));

  // A second dependency: reported with the count, the first used.
  {
    AcDbAssocVariable* var = nullptr;
    ASSERT_EQ(acdbOpenObject(var, action->assocVarId(), AcDb::kForWrite), Acad::eOk);
    // The new dependency must be added to the drawing before the variable can take it by id. From
    // then on the drawing owns it, and it is closed here, not deleted.
    auto* second = new AcDbAssocGeomDependency();
    AcDbObjectId secondId;
    ASSERT_EQ(db->addAcDbObject(secondId, second), Acad::eOk);
    second->setSubentity(AcDbSubentId(AcDb::kFaceSubentType, 9));
    EXPECT_EQ(var->addDependency(secondId, true), Acad::eOk);
    second->close();
    // Both objects are closed before evaluate runs, because an object still open for write could
    // not be opened again there.
    var->close();
  }
  asserts.clear();
  action->evaluate(source, target);
  EXPECT_EQ(asserts.count("dependencyIds.length() == 1"), 1u);
  ASSERT_EQ(calls.size(), 2u);
  // Face 7 of the first dependency is handed on again; face 9 of the added one is ignored apart
  // from the assertion about the count.
  EXPECT_TRUE(std::get<2>(calls[1]) == AcDbSubentId(AcDb::kFaceSubentType, 7));

  // Without a variable (an older record) nothing is handed on.
  Parts older;
  // A version 2 record leaves the variable id null, so evaluation stops at the `assocVar`
  // assertion and the number of calls stays at 2.
  older.version = 2;
  older.source = source;
  const std::shared_ptr<Action> without = read(older);
  asserts.clear();
  without->evaluate(source, target);
  EXPECT_EQ(asserts.count("assocVar"), 1u);
  EXPECT_EQ(calls.size(), 2u);

  // A second function is reported and replaces the first.
  int second = 0;
  {
    // Installing over a function that is still set raises an assertion but goes through: the next
    // evaluation reaches `second` and not `calls`.
    Action::SetTransferGeometryFn again([&](const AcDbObjectId&, const AcDbObjectId&,
                                            const boost::optional<AcDbSubentId>&) {
      ++second;
      return Acad::eOk;
    });
    EXPECT_EQ(asserts.count("!AssocAction_RefToExternalSurface::s_transferGeometryFn"), 1u);
    action->evaluate(source, target);
  }
  EXPECT_EQ(second, 1);
  EXPECT_EQ(calls.size(), 2u);
  // The end of the inner registration empties the member and does not bring back the outer
  // function. From here on nothing is installed, although `installed` is still alive.
  EXPECT_FALSE(Action::s_transferGeometryFn) << "emptied when the registration ends";
}

TEST_F(RefToExternalSurfaceTest, AnExceptionWhileEvaluatingStopsAtTheShieldAndIsToldOnce) {
  AcDbObjectId source;
  const std::shared_ptr<Action> action = linked(source, 7);
  const AcDbObjectId target = addLine(5);
  int calls = 0;
  // The return type is spelled out because a body that does nothing but throw would be deduced as
  // void, which does not fit a function returning a status.
  Action::SetTransferGeometryFn throwing(
      [&](const AcDbObjectId&, const AcDbObjectId&, const boost::optional<AcDbSubentId>&) -> Acad::ErrorStatus {
        ++calls;
        throw std::runtime_error("the editing application failed");
      });
  vlt::host::CommandLineCapture capture;
  // Two rounds are needed: both must reach the function, as `calls` shows, while the message may
  // appear for the first one only.
  for (int i = 0; i < 2; ++i) EXPECT_NO_THROW(action->evaluate(source, target));
  EXPECT_EQ(calls, 2);
  const std::wstring text = capture.text();
  const std::size_t at = text.find(L"Kritischer Fehler in VeltCAD");
  ASSERT_NE(at, std::wstring::npos) << "the module's critical-error message";
  // The search starts one character past the first hit, so it can find nothing but a second
  // message.
  EXPECT_EQ(text.find(L"Kritischer Fehler", at + 1), std::wstring::npos) << "once for the place";
}

TEST_F(RefToExternalSurfaceTest, EvaluationReportsAVariableWithoutFaces) {
  AcDbObjectId source;
  const std::shared_ptr<Action> action = linked(source);
  int called = 0;
  Action::SetTransferGeometryFn installed(
      [&](const AcDbObjectId&, const AcDbObjectId&, const boost::optional<AcDbSubentId>&) {
        ++called;
        return Acad::eOk;
      });
  AcDbAssocVariable* var = nullptr;
  ASSERT_EQ(acdbOpenObject(var, action->assocVarId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectIdArray deps;
  var->getDependencies(true, true, deps);
  ASSERT_EQ(deps.length(), 1);
  AcDbAssocGeomDependency* dep = nullptr;
  ASSERT_EQ(acdbOpenObject(dep, deps[0], AcDb::kForWrite), Acad::eOk);
  // The dependency stays attached to the variable but names no subentity, which separates this
  // case from the one below, where the dependency itself is gone.
  dep->setSubentities(AcArray<AcDbSubentId>());
  dep->close();
  var->close();
  action->evaluate(source, addLine(3));
  EXPECT_EQ(asserts.count("!subentIds.isEmpty()"), 1u);

  // Second stage, on the same variable: with its dependencies removed, evaluation must stop one
  // step earlier, at the assertion about dependencies and not at the one about faces.
  ASSERT_EQ(acdbOpenObject(var, action->assocVarId(), AcDb::kForWrite), Acad::eOk);
  var->removeAllDependencies(true);
  var->close();
  action->evaluate(source, addLine(3));
  EXPECT_EQ(asserts.count("!dependencyIds.isEmpty()"), 1u);
  // Neither stage may call the function; a missing face is not passed on as an empty optional.
  EXPECT_EQ(called, 0);
}

TEST_F(RefToExternalSurfaceTest, UnlinkingErasesTheVariableOnce) {
  AcDbObjectId source;
  const std::shared_ptr<Action> action = linked(source);
  const AcDbObjectId var = action->assocVarId();
  AcDbAssocVariable* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, var, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(opened->name(), L"VLT_RefToExternalSurface");
  AcDbObjectIdArray deps;
  // The dependency ids are fetched before unlinking, since the variable is erased afterwards and
  // could not be asked for them.
  opened->getDependencies(true, true, deps);
  opened->close();
  ASSERT_EQ(deps.length(), 1);

  action->unlink(source, addLine(2));
  EXPECT_TRUE(action->assocVarId().isNull());
  EXPECT_TRUE(var.isErased());
  EXPECT_TRUE(deps[0].isErased());
  AcDbAssocNetwork* network = nullptr;
  // With false no network is created on demand, so opening it succeeds only if linking had made
  // one. The variable was an action of this network and must be gone from its list.
  ASSERT_EQ(acdbOpenObject(network, AcDbAssocNetwork::getInstanceFromDatabase(db, false), AcDb::kForRead),
            Acad::eOk);
  EXPECT_TRUE(network->actions().empty());
  network->close();
  // The variable id is null by now, so a second unlink has nothing to erase and must pass without
  // an assertion.
  action->unlink(source, addLine(2));
  // asserts.last() is evaluated only when the check fails, that is when there is an assertion to
  // show.
  EXPECT_TRUE(asserts.empty()) << asserts.last().expression();
}

TEST_F(RefToExternalSurfaceTest, TheVariableNamesTheFaceOfTheObject) {
  const AcDbObjectId line = addLine();
  // An edge is asked for on purpose: the type is dropped and the index 4 kept, so the dependency
  // ends up naming face 4.
  const AcDbObjectId var = vlt::assoc::arx::makeReferenceViaAcDbVariable(line, AcDbSubentId(AcDb::kEdgeSubentType, 4));
  ASSERT_FALSE(var.isNull());
  AcDbAssocVariable* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, var, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(opened->owningNetwork(), AcDbAssocNetwork::getInstanceFromDatabase(db, false));
  AcDbObjectIdArray deps;
  opened->getDependencies(true, true, deps);
  opened->close();
  ASSERT_EQ(deps.length(), 1);
  AcDbAssocGeomDependency* dep = nullptr;
  ASSERT_EQ(acdbOpenObject(dep, deps[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(dep->dependentOnObject(), line);
  AcArray<AcDbSubentId> faces;
  dep->getTransientSubentIds(faces);
  dep->close();
  ASSERT_EQ(faces.length(), 1);
  EXPECT_EQ(faces[0], AcDbSubentId(AcDb::kFaceSubentType, 4)) << "always a face, of the index given";
  EXPECT_TRUE(asserts.empty()) << asserts.last().expression();
}

// The editing application's side, as a transfer function may play it: the
// face's plane handed to the area as its surface, then the source named.
TEST_F(RefToExternalSurfaceTest, ATransferFunctionKeepsAnAreaOnItsSourcesSurface) {
  // The face is tilted, z = 1 along y = 0 and z = 2 along y = 4, while the area starts flat at z =
  // 0. A surface that was really handed over can thus be told from the area's own plane.
  const AcDbObjectId face = vlt::host::testing::addEntity(
      *db, new AcDbFace(AcGePoint3d(0, 0, 1), AcGePoint3d(4, 0, 1), AcGePoint3d(4, 4, 2), AcGePoint3d(0, 4, 2)));
  auto* made = new VLT_BEArea();
  const AcGePoint3d corners[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  for (int i = 0; i < 4; ++i)
    made->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(corners[i], corners[(i + 1) % 4])));
  const AcDbObjectId area = vlt::host::testing::addEntity(*db, made);
  Parts parts;
  parts.source = face;
  parts.assocVar = vlt::assoc::arx::makeReferenceViaAcDbVariable(face, AcDbSubentId(AcDb::kFaceSubentType, 1));
  const std::shared_ptr<Action> action = read(parts);

  Action::SetTransferGeometryFn installed(
      [](const AcDbObjectId& source, const AcDbObjectId& target, const boost::optional<AcDbSubentId>&) {
        AcDbFace* from = nullptr;
        if (acdbOpenObject(from, source, AcDb::kForRead) != Acad::eOk) return Acad::eInvalidInput;
        AcGePoint3d v[4];
        for (Adesk::UInt16 i = 0; i < 4; ++i) from->getVertexAt(i, v[i]);
        // The vertices are copied out first, so the source can be closed before the target is
        // opened and neither stays open if that second open fails.
        from->close();
        AcGePoint3dArray points;
        // Face vertices run round the border, but the surface wants its control points row by row
        // with the second parameter running fastest. Hence v0, v3, v1, v2: parameter (0, 1) is v3
        // and (1, 1) is v2. Passing them in border order would twist the surface.
        for (const AcGePoint3d& p : {v[0], v[3], v[1], v[2]}) points.append(p);
        // Degree 1 with two control points needs 2 + 1 + 1 = 4 knots; doubled at the ends, they
        // make the surface start and end at its corner points over the range 0 to 1.
        const double k[] = {0, 0, 1, 1};
        const AcGeNurbSurface plane(1, 1, 0, 0, 2, 2, points, AcGeDoubleArray(), AcGeKnotVector(4, k),
                                    AcGeKnotVector(4, k));
        VLT_BEArea* to = nullptr;
        if (acdbOpenObject(to, target, AcDb::kForWrite) != Acad::eOk) return Acad::eInvalidInput;
        to->setGeometry(plane);
        to->setExternalGeometry(source);
        to->close();
        return Acad::eOk;
      });
  action->evaluate(face, area);
  VLT_BEArea* followed = nullptr;
  ASSERT_EQ(acdbOpenObject(followed, area, AcDb::kForRead), Acad::eOk);
  // Naming the source turns the type into an external surface, yet the area keeps the surface it
  // was given and can evaluate it without opening the source.
  EXPECT_EQ(followed->getSurfaceType(), VLT_BEArea::ST_EXTERNAL_SURFACE);
  EXPECT_EQ(followed->getExternalSurfaceId(), face);
  ASSERT_TRUE(followed->hasNurbSurface());
  // Parameter (1, 1) is the far corner, vertex v2 of the face at (4, 4, 2); the z of 2 shows that
  // the tilt was taken over.
  EXPECT_TRUE(followed->getNurbSurface().evalPoint(AcGePoint2d(1, 1)).isEqualTo(AcGePoint3d(4, 4, 2)));
  followed->close();
  EXPECT_TRUE(asserts.empty()) << asserts.last().expression();
}

// The host's extension, counting what the reader asks of it.
class CountingPE : public AcDbAssocPersSubentIdPE {
 public:
  Acad::ErrorStatus getTransientSubentIds(const AcDbEntity* entity, const AcDbAssocPersSubentId* id,
                                          AcArray<AcDbSubentId>& subents) const override {
    ++asked;
    // Hands on to the base class, so that counting does not change what the reader gets.
    return AcDbAssocPersSubentIdPE::getTransientSubentIds(entity, id, subents);
  }
  // Mutable because the overridden method is const.
  mutable int asked = 0;
};

TEST_F(RefToExternalSurfaceTest, ReadingLooksAtTheSourceOpenedForReadOnly) {
  CountingPE pe;
  // The extension is attached to the line class, not to one object, so it answers for all lines
  // until delX.
  AcDbLine::desc()->addX(AcDbAssocPersSubentIdPE::desc(), &pe);
  Parts parts;
  parts.source = addLine();
  // The source held open for read: a reader that asked for write access
  // would not get it.
  AcDbEntity* held = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(held, parts.source, AcDb::kForRead), Acad::eOk);
  Acad::ErrorStatus es = Acad::eNotImplementedYet;
  read(parts, &es);
  held->close();
  // `pe` lives on the stack and the class keeps just a pointer to it, so it has to be taken off
  // before the test ends.
  AcDbLine::desc()->delX(AcDbAssocPersSubentIdPE::desc());
  EXPECT_EQ(es, Acad::eOk);
  EXPECT_EQ(pe.asked, 1);
}

// An extension that throws while the reader looks at the source: the
// exception stops at the reader, which answers the kit's caught status, and
// the source is closed again.
class ThrowingPE : public AcDbAssocPersSubentIdPE {
 public:
  Acad::ErrorStatus getTransientSubentIds(const AcDbEntity*, const AcDbAssocPersSubentId*,
                                          AcArray<AcDbSubentId>&) const override {
    throw std::runtime_error("extension failed");
  }
};

TEST_F(RefToExternalSurfaceTest, AnExceptionWhileReadingStopsAtTheReader) {
  ThrowingPE pe;
  AcDbLine::desc()->addX(AcDbAssocPersSubentIdPE::desc(), &pe);
  Parts parts;
  parts.source = addLine();
  // Starts as eOk, so the caught status checked below must come from the read.
  Acad::ErrorStatus es = Acad::eOk;
  EXPECT_NO_THROW(read(parts, &es));
  AcDbLine::desc()->delX(AcDbAssocPersSubentIdPE::desc());
  EXPECT_EQ(es, vlt::kit::kCaughtException);
  AcDbEntity* line = nullptr;
  // Opening for write fails while anyone still has the line open, even for read, so success here
  // shows that the reader closed it on the way out of the exception.
  ASSERT_EQ(acdbOpenAcDbEntity(line, parts.source, AcDb::kForWrite), Acad::eOk) << "the source was left open";
  line->close();
}

}  // namespace
}  // namespace vlt::be::test
