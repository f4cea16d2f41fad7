// The network object: its record in both filers, the DXF form, the
// modified set its notifications fill, and the evaluation step.
#include "drawingfixture.h"

#include "network/treevalues.h"

#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "vltbase/property_tree.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vlt::assoc::test::assocnetwork_test {
namespace {

using arx::VLT_AssocNetwork;

// A network with an action reading a and writing b, tagged, and one
// modified node.
std::unique_ptr<VLT_AssocNetwork> sampleNetwork(const AcDbObjectId& a, const AcDbObjectId& b) {
  // The two actions differ on purpose. The first has a uid, tags, a property and one dependency of
  // each kind, while the second has no dependencies, so a record holds both filled and empty
  // lists. The null journal is allowed because the action checks it before writing.
  auto net = std::make_unique<VLT_AssocNetwork>();
  auto action = std::make_shared<JournalAction>("read", nullptr);
  action->assign_uid();
  // Given out of order, so that the record test can tell sorted tags from tags in the order of
  // entry.
  action->m_tags = {"zeta", "alpha", "mid"};
  tree::put(action->properties(), "s", 2.5);
  auto read = arx::DependsOnModifedObject::create(action, boost::any(a));
  tree::put(read->properties(), "p", std::string("x"));
  action->add_read_dependency(read);
  action->add_write_dependency(WriteDependency::create(action, boost::any(b)));
  net->mgr().topLevelNetwork.add(action);
  net->mgr().topLevelNetwork.add(std::make_shared<JournalAction>("plain", nullptr));
  net->addModified(boost::any(a));
  return net;
}

// Strings are stored as a 32-bit length followed by that many bytes, with no terminator. A zero
// length is followed by nothing, hence the guarded read.
std::string counted(BinaryDwgFiler& f) {
  Adesk::UInt32 n = 0;
  f.readUInt32(&n);
  std::string text(n, '\0');
  if (n > 0) f.readBytes(text.data(), n);
  return text;
}

// Walks both action lists in step, which is valid only because the sizes are asserted equal first.
// Read dependencies are compared by type, node handle and owner, write dependencies and modified
// nodes by number alone. A failed ASSERT leaves this helper and not the calling test, which goes
// on.
void expectSameNetwork(const VLT_AssocNetwork& want, const VLT_AssocNetwork& got) {
  const auto& w = want.mgr().topLevelNetwork.actions();
  const auto& g = got.mgr().topLevelNetwork.actions();
  ASSERT_EQ(g.size(), w.size());
  for (auto wi = w.begin(), gi = g.begin(); wi != w.end(); ++wi, ++gi) {
    EXPECT_EQ((*gi)->isA(), (*wi)->isA());
    EXPECT_EQ((*gi)->uid(), (*wi)->uid());
    EXPECT_EQ((*gi)->m_tags, (*wi)->m_tags);
    ASSERT_EQ((*gi)->m_readDependencies.size(), (*wi)->m_readDependencies.size());
    ASSERT_EQ((*gi)->m_writeDependencies.size(), (*wi)->m_writeDependencies.size());
    for (auto wd = (*wi)->m_readDependencies.begin(), gd = (*gi)->m_readDependencies.begin();
         wd != (*wi)->m_readDependencies.end(); ++wd, ++gd) {
      EXPECT_EQ((*gd)->isA(), (*wd)->isA());
      // Nodes are ids; a drawing read back holds them under the same handles.
      EXPECT_EQ(boost::any_cast<AcDbObjectId>((*gd)->m_dependentOn).handle(),
                boost::any_cast<AcDbObjectId>((*wd)->m_dependentOn).handle());
      EXPECT_EQ((*gd)->owner(), *gi) << "the dependency observes its new action";
    }
  }
  EXPECT_EQ(got.modifiedNodes().size(), want.modifiedNodes().size());
}

using NetworkRecord = DrawingTest;

TEST_F(NetworkRecord, TheRecordInItsOrderAndBack) {
  const AcDbObjectId a = addLine(0), b = addLine(20);
  const auto net = sampleNetwork(a, b);
  auto f = recordOf(*net);
  Adesk::UInt32 version = 0;
  f->readUInt32(&version);
  EXPECT_EQ(version, 1u);
  // The base object's fields sit between the version and the network's own data. The qualified
  // call bypasses the network's override and reads just that part, which brings the filer to the
  // action count.
  VLT_AssocNetwork scratch;
  ASSERT_EQ(scratch.AcDbObject::dwgInFields(f.get()), Acad::eOk);
  Adesk::Int32 actions = 0;
  f->readInt32(&actions);
  EXPECT_EQ(actions, 2);
  // Each action is written as its type name, its read dependencies, its write dependencies, its
  // property tree and its tags. A dependency is its type name, its node and its own tree. The
  // reads below follow that order, so a change to the writer shows up at the first field that
  // moved.
  EXPECT_EQ(counted(*f), "JournalAction");
  Adesk::Int32 reads = 0;
  f->readInt32(&reads);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(counted(*f), "DependsOnModifedObject");
  boost::any node;
  ASSERT_EQ(vlt::property_tree::dwgInValue(*f, node), Acad::eOk);
  EXPECT_EQ(boost::any_cast<AcDbObjectId>(node), a);
  vlt::property_tree::ptree props;
  ASSERT_EQ(vlt::property_tree::dwgIn(*f, props), Acad::eOk);
  EXPECT_EQ(tree::get<std::string>(props, "p"), "x");
  Adesk::Int32 writes = 0;
  f->readInt32(&writes);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(counted(*f), "WriteDependency");
  ASSERT_EQ(vlt::property_tree::dwgInValue(*f, node), Acad::eOk);
  // Two trees follow each other: the first belongs to the write dependency, the second to the
  // action itself, and the uid is looked up in the second.
  ASSERT_EQ(vlt::property_tree::dwgIn(*f, props), Acad::eOk);
  ASSERT_EQ(vlt::property_tree::dwgIn(*f, props), Acad::eOk);
  EXPECT_FALSE(tree::get<std::string>(props, "uid").value_or("").empty()) << "the uid travels in the action's tree";
  Adesk::Int32 tags = 0;
  f->readInt32(&tags);
  ASSERT_EQ(tags, 3);
  EXPECT_EQ(counted(*f), "alpha") << "tags in ascending byte order";
  EXPECT_EQ(counted(*f), "mid");
  EXPECT_EQ(counted(*f), "zeta");

  // And read back whole.
  auto back = recordOf(*net);
  VLT_AssocNetwork got;
  ASSERT_EQ(got.dwgInFields(back.get()), Acad::eOk);
  expectSameNetwork(*net, got);
  EXPECT_EQ(tree::get<double>(got.mgr().topLevelNetwork.actions().front()->properties(), "s"), 2.5);
}

TEST_F(NetworkRecord, AnEmptyNetworkAndTheOwnerUnderTheWblockFiler) {
  // An owned network, so that there is an owner to write.
  const AcDbObjectId emptyId = drawing.add(new VLT_AssocNetwork, L"EMPTY");
  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(opened, emptyId, AcDb::kForRead), Acad::eOk);
  // Closes the object when the test ends, also when an ASSERT returns early from inside the loop.
  const std::unique_ptr<AcDbObject, void (*)(AcDbObject*)> closer(opened, [](AcDbObject* o) { o->close(); });
  const VLT_AssocNetwork& empty = *VLT_AssocNetwork::cast(opened);
  for (AcDb::FilerType type : {AcDb::kFileFiler, AcDb::kCopyFiler, AcDb::kUndoFiler, AcDb::kWblockCloneFiler}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto f = recordOf(empty, type);
    const std::size_t size = f->data().size();
    // The network is empty, so it has no nodes that could add references. The one hard pointer
    // seen under the wblock clone filer is the owner; the other three filers write none.
    const std::size_t hard = std::count_if(f->references().begin(), f->references().end(), [](const auto& r) {
      return r.kind == vlt::host::ReferenceKind::kHardPointer;
    });
    EXPECT_EQ(hard, type == AcDb::kWblockCloneFiler ? 1u : 0u);
    // The end word closes the record, whatever the filer.
    Adesk::UInt32 last = 0;
    // The end word is the last four bytes. They are copied out because a byte buffer gives no
    // promise of alignment for a 32-bit read.
    std::memcpy(&last, f->data().data() + size - 4, 4);
    EXPECT_EQ(last, VLT_AssocNetwork::kMagic);
    VLT_AssocNetwork got;
    // Puts a node into the set before reading, so that an empty set afterwards proves it was
    // cleared.
    got.addModified(boost::any(addLine()));
    ASSERT_EQ(got.dwgInFields(f.get()), Acad::eOk);
    EXPECT_TRUE(got.mgr().topLevelNetwork.empty());
    EXPECT_TRUE(got.modifiedNodes().empty()) << "the reader clears what it fills";
    // The reader must use up exactly what the writer produced; leftover bytes or references would
    // mean the two have drifted apart.
    EXPECT_TRUE(f->atEnd());
  }
}

// Patches the version word of a written record.
void setVersion(BinaryDwgFiler& f, Adesk::UInt32 version) {
  // The version is the first word of the record. The bytes are changed in a copy and put back with
  // the same references, since the ids in the record depend on them.
  auto data = f.data();
  std::memcpy(data.data(), &version, 4);
  f.reset(data, f.references());
}

TEST_F(NetworkRecord, VersionsZeroAndOneReadTwoIsRefused) {
  const auto net = sampleNetwork(addLine(0), addLine(20));
  // The largest value checks that the version is compared as unsigned: read as a signed number it
  // would be -1 and pass a test for at most 1.
  for (Adesk::UInt32 version : {0u, 1u, 2u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(version);
    auto f = recordOf(*net);
    setVersion(*f, version);
    VLT_AssocNetwork got;
    const Acad::ErrorStatus es = got.dwgInFields(f.get());
    if (version <= 1) {
      EXPECT_EQ(es, Acad::eOk);
      EXPECT_EQ(got.mgr().topLevelNetwork.actions().size(), 2u);
    } else {
      // A newer version is refused before any action is taken in, so the network stays empty.
      EXPECT_EQ(es, Acad::eMakeMeProxy);
      EXPECT_TRUE(got.mgr().topLevelNetwork.empty());
    }
  }
}

TEST_F(NetworkRecord, AnUnknownTypeAWrongEndWordAndCountsBeyondTheData) {
  const auto net = sampleNetwork(addLine(0), addLine(20));
  {
    // The second action's type is unknown: the first is kept.
    auto f = recordOf(*net);
    // JournalAction has no default constructor, so the factory is given a creator that supplies a
    // name and a null journal. An entry already held under that type name is removed first.
    Action::factory().remove(JournalAction::desc());
    Action::factory().add(JournalAction::desc(), [] { return new JournalAction("read", nullptr); });
    auto data = f->data();
    const std::string from = "JournalAction";
    // The inner search finds the first action's type name, and starting one byte later makes the
    // outer search find the second. Overwriting a single letter keeps the length, so only the name
    // is wrong and the rest of the record still lines up.
    const auto second = std::search(std::search(data.begin(), data.end(), from.begin(), from.end()) + 1, data.end(),
                                    from.begin(), from.end());
    ASSERT_NE(second, data.end());
    *second = 'X';
    f->reset(data, f->references());
    VLT_AssocNetwork got;
    EXPECT_EQ(got.dwgInFields(f.get()), Acad::eMakeMeProxy);
    EXPECT_EQ(got.mgr().topLevelNetwork.actions().size(), 1u);
    EXPECT_EQ(asserts.count("action"), 1);
  }
  {
    auto f = recordOf(*net);
    auto data = f->data();
    // Flipping every bit of the last byte is sure to change the end word, whatever it holds, while
    // all fields before it stay intact.
    data[data.size() - 1] ^= 0xFF;
    f->reset(data, f->references());
    VLT_AssocNetwork got;
    EXPECT_EQ(got.dwgInFields(f.get()), Acad::eMakeMeProxy);
    EXPECT_EQ(asserts.count("magic == kMagic"), 1);
  }
  // A huge action count or string length ends with the first failing read.
  for (std::size_t cut : {4u, 9u, 20u, 40u}) {
    auto f = recordOf(*net);
    auto data = f->data();
    ASSERT_GT(data.size(), cut + 4);
    const Adesk::UInt32 huge = 0x7FFFFFF0u;
    // Overwrites the four bytes that end cut bytes before the end of the record; with a cut of 4
    // that is the word just before the end word. The value is positive as a signed number too, so
    // a check for negative counts would not stop it. The test asks for a failure, not for a
    // particular status.
    std::memcpy(data.data() + data.size() - cut - 4, &huge, 4);
    f->reset(data, f->references());
    VLT_AssocNetwork got;
    EXPECT_NE(got.dwgInFields(f.get()), Acad::eOk) << cut;
  }
}

TEST_F(NetworkRecord, TheDxfFormKeepsTheWholeRecordAndOldDxfReadsEmpty) {
  const AcDbObjectId a = addLine(0), b = addLine(20);
  // The drawing takes the object over, so the unique_ptr has to let go of it or it would be
  // deleted twice.
  auto* net = sampleNetwork(a, b).release();
  const AcDbObjectId id = drawing.add(net, L"NETWORK");
  std::string dxf;
  auto back = vlt::host::testing::dxfOutAndIn(db(), &dxf);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(dxf.find("VLT_AssocNetwork"), std::string::npos);
  EXPECT_TRUE(vlt::host::testing::ezdxfAcceptsText(dxf));
  AcDbObject* original = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(original, id, AcDb::kForRead), Acad::eOk);
  AcDbObject* read = nullptr;
  // The text is read into a second database where ids differ but handles are kept, so the network
  // is looked up there by its handle.
  ASSERT_EQ(acdbOpenAcDbObject(read, vlt::host::testing::idOfHandle(*back, id.handle()), AcDb::kForRead), Acad::eOk);
  const auto* got = VLT_AssocNetwork::cast(read);
  ASSERT_NE(got, nullptr);
  expectSameNetwork(*VLT_AssocNetwork::cast(original), *got);
  const auto& action = got->mgr().topLevelNetwork.actions().front();
  EXPECT_EQ(boost::any_cast<AcDbObjectId>(action->m_readDependencies.front()->m_dependentOn).handle(), a.handle());
  // Nodes read back must belong to the new database; an id still pointing into the source drawing
  // would pass the handle check above but fail here.
  EXPECT_EQ(boost::any_cast<AcDbObjectId>(action->m_readDependencies.front()->m_dependentOn).database(), back.get());
  read->close();
  original->close();

  // DXF written before the form: the base groups only.
  const auto marker = dxf.find("100\nVLT_AssocNetwork");
  ASSERT_NE(marker, std::string::npos);
  const auto end = dxf.find("\n  0\n", marker);
  // Cuts from the network's subclass marker up to the next object's "  0" group. The +1 skips the
  // line break that ends the removed part, so the next group code starts on a line of its own and
  // the group pairs stay intact.
  std::string old = dxf.substr(0, marker) + dxf.substr(end + 1);
  auto plain = readDxfText(old);
  ASSERT_NE(plain, nullptr);
  ASSERT_EQ(acdbOpenAcDbObject(read, vlt::host::testing::idOfHandle(*plain, id.handle()), AcDb::kForRead), Acad::eOk);
  ASSERT_NE(VLT_AssocNetwork::cast(read), nullptr);
  EXPECT_TRUE(VLT_AssocNetwork::cast(read)->mgr().topLevelNetwork.empty());
  read->close();
}

using NetworkNotifications = DrawingTest;

TEST_F(NetworkNotifications, ModificationsAndErasuresJoinTheSetOnce) {
  const AcDbObjectId line = addLine();
  auto* net = new VLT_AssocNetwork();
  const AcDbObjectId netId = drawing.add(net, L"NETWORK");
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, line, AcDb::kForWrite), Acad::eOk);
    // Makes the network a persistent reactor of the line, so changes to the line are notified to
    // it. The tests above filled the set by hand instead.
    obj->addPersistentReactor(netId);
    obj->close();
  }
  eraseObject(line);
  {
    AcDbObject* obj = nullptr;
    // The last argument allows opening an erased object; without it the open fails and the line
    // cannot be restored.
    ASSERT_EQ(acdbOpenAcDbObject(obj, line, AcDb::kForWrite, true), Acad::eOk);
    obj->erase(false);
    obj->close();
  }
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, netId, AcDb::kForRead), Acad::eOk);
  // This is a reference into the open network, so it is used up before the close below. Erasing
  // and restoring both notify, yet the line appears once.
  const auto& set = VLT_AssocNetwork::cast(obj)->modifiedNodes();
  ASSERT_EQ(set.size(), 1u) << "one entry per id";
  EXPECT_EQ(boost::any_cast<AcDbObjectId>(*set.begin()), line);
  obj->close();
}

TEST_F(NetworkNotifications, AStepRunsOnTheSetAndTellsWhetherAnotherIsDue) {
  const AcDbObjectId a = addLine(0), b = addLine(20);
  auto* net = new VLT_AssocNetwork();
  // The test keeps its own pointer to the action after adding it, which lets it replace the body
  // between steps.
  auto action = journal("a->b");
  reads(action, a);
  writes(action, b);
  net->mgr().topLevelNetwork.add(action);
  const AcDbObjectId netId = drawing.add(net, L"NETWORK");
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, netId, AcDb::kForWrite), Acad::eOk);
  auto* open = VLT_AssocNetwork::cast(obj);
  EXPECT_FALSE(open->_step()) << "an empty set still steps, and nothing is due";
  EXPECT_TRUE(journalLines.empty());
  open->addModified(boost::any(a));
  // The action reads a, so having a in the set makes it run. The step also empties the set, and as
  // the action adds nothing to it, no further step is due.
  EXPECT_FALSE(open->_step());
  EXPECT_EQ(journalLines, std::vector<std::string>{"a->b"});
  EXPECT_TRUE(open->modifiedNodes().empty());
  // An action that changes a node the network watches makes another step due.
  action->dirty(true);
  // Sends a notification while the step is still running, with the network itself as the changed
  // object. That node must survive the step's clearing of the set, and it is what makes the result
  // true.
  action->m_body = [&](Action&, EvalContext&) { open->modified(obj); };
  open->addModified(boost::any(a));
  EXPECT_TRUE(open->_step());
  // What an action throws is reported and ends the step.
  action->m_body = [](Action&, EvalContext&) { throw std::runtime_error("broken action"); };
  // Drops the node left by the previous step, so that this one starts from a alone.
  open->clearModified();
  open->addModified(boost::any(a));
  // The exception must not leave _step, as it would fail the test here. The false result means
  // that a failed step does not ask for another one.
  EXPECT_FALSE(open->_step());
  obj->close();
}

}  // namespace
}  // namespace vlt::assoc::test::assocnetwork_test
