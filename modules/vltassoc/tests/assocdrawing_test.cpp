// A drawing with a network (a stock action between two lines) and a global
// reactor with a link, through the binary format, DXF (ezdxf's audit) and a
// wblock clone; and the module's classes.
#include "drawingfixture.h"
#include "vltassoc/globalgraphs.h"
#include "vltassoc/networkaccess.h"
#include "vltassoc/stockactions.h"

#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbidmap.h"
#include "db/testing/drawings.h"
#include "db/testing/ezdxf.h"
#include "rx/rxclass.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"

#include <cstdio>
#include <cstdlib>

namespace vlt::assoc::test {
namespace {

using namespace vlt::assoc::arx;
using vlt::host::testing::idOfHandle;

// Gives the tests a drawing in which two lines, a and b, are tied in two ways: through an erase
// action in the network, which reads a and writes b, and through a link in the global graph's
// reactor. The ids and the action's uid are kept for expectSameContent.
class AssocDrawing : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    a = addLine(0);
    b = addLine(20);
    VLT_DOZTransactionManager tm(&db(), false);
    AccessNetwork access(tm, AcDb::kForWrite);
    auto erase = std::make_shared<EraseDependentObject>();
    erase->m_tags = {"demo"};
    // get_or_create_node answers a boost::any, which must hold an object id here, or the cast
    // throws.
    readsErased(erase, boost::any_cast<AcDbObjectId>(access.get_or_create_node(a)));
    writes(erase, boost::any_cast<AcDbObjectId>(access.get_or_create_node(b)));
    access.action(erase);
    netId = access.reactorId();
    uid = erase->uid();
    const auto g = openGlobalAssocGraphAndObjectId(&db(), kGlobalAssocGraph, AcDb::kForWrite, true);
    reactorId = g.second;
    VLT_DOZTransactionManager inner(&db(), false);
    auto* r = vltGetObject<VLT_AssocObjectReactor>(inner, reactorId, AcDb::kForWrite);
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can rely on
    // the reactor.
    ASSERT_NE(r, nullptr);
    vlt::test::addLink(r->refGraph(), a, b, vlt::test::link(4, "follow"));
    vlt::acad::addPersistentReactorIfNotExists(a, reactorId);
  }

  // The network and the link as the drawing `in` holds them.
  void expectSameContent(AcDbDatabase& in) {
    // Ids belong to one database, while handles are stored with the drawing, so the expected ids
    // are looked up again by handle. An ASSERT macro returns from this function and not from the
    // calling test, which is also why the function has to return void.
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, idOfHandle(in, netId.handle()), AcDb::kForRead), Acad::eOk);
    const auto* net = VLT_AssocNetwork::cast(obj);
    ASSERT_NE(net, nullptr);
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_EQ(net->mgr().topLevelNetwork.actions().size(), 1u);
    const ActionPtr& action = net->mgr().topLevelNetwork.actions().front();
    EXPECT_EQ(action->isA(), EraseDependentObject::desc());
    EXPECT_EQ(action->uid(), uid);
    EXPECT_EQ(action->m_tags, std::set<std::string>{"demo"});
    ASSERT_EQ(action->m_readDependencies.size(), 1u);
    ASSERT_EQ(action->m_writeDependencies.size(), 1u);
    EXPECT_EQ(action->m_readDependencies.front()->isA(), DependsOnErasedObject::ID);
    const auto read = boost::any_cast<AcDbObjectId>(action->m_readDependencies.front()->m_dependentOn);
    const auto written = boost::any_cast<AcDbObjectId>(action->m_writeDependencies.front()->m_dependentOn);
    EXPECT_EQ(read, idOfHandle(in, a.handle()));
    EXPECT_EQ(written, idOfHandle(in, b.handle()));
    // The object was opened without a transaction and has to be closed by hand.
    obj->close();
    ASSERT_EQ(acdbOpenAcDbObject(obj, idOfHandle(in, reactorId.handle()), AcDb::kForRead), Acad::eOk);
    const auto* r = VLT_AssocObjectReactor::cast(obj);
    ASSERT_NE(r, nullptr);
    // Finding the link takes both end objects and its name, so the references inside the graph
    // must have become ids of this drawing.
    const auto link = r->refGraph().get_link_action(idOfHandle(in, a.handle()), idOfHandle(in, b.handle()), "follow");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getPriority(), 4);
    obj->close();
    EXPECT_EQ(getGlobalAssocGraphObjectId(&in, kGlobalAssocGraph, AcDb::kForRead, false),
              idOfHandle(in, reactorId.handle()));
    EXPECT_EQ(getNetworkId(&in, L"global", AcDb::kForRead, false), idOfHandle(in, netId.handle()));
  }

  AcDbObjectId a, b, netId, reactorId;
  std::string uid;
};

TEST_F(AssocDrawing, TheBinaryFormatKeepsTheNetworkAndTheGraph) {
  auto back = vlt::host::testing::saveAndReopen(db());
  ASSERT_NE(back, nullptr);
  expectSameContent(*back);
}

TEST_F(AssocDrawing, DxfKeepsThemWithACleanAudit) {
  std::string dxf;
  auto back = vlt::host::testing::dxfOutAndIn(db(), &dxf);
  ASSERT_NE(back, nullptr);
  expectSameContent(*back);
  EXPECT_NE(dxf.find("VLT_ASSOCNETWORK"), std::string::npos);
  EXPECT_NE(dxf.find("VLT_ASSOCOBJECTREACTOR1"), std::string::npos);
  // The script runs in ezdxf on the written text; its asserts require one object under each DXF
  // name.
  EXPECT_TRUE(vlt::host::testing::ezdxfAcceptsText(
      dxf, "assert len(doc.objects.query('VLT_ASSOCNETWORK')) == 1\n"
           "assert len(doc.objects.query('VLT_ASSOCOBJECTREACTOR1')) == 1\n"));
  // And again: the second DXF is the first.
  std::string again;
  auto twice = vlt::host::testing::dxfOutAndIn(*back, &again);
  ASSERT_NE(twice, nullptr);
  // Only the two records are compared, so differences elsewhere in the files do not count.
  EXPECT_EQ(vlt::host::testing::dxfRecordOf(again, netId.handle()),
            vlt::host::testing::dxfRecordOf(dxf, netId.handle()));
  EXPECT_EQ(vlt::host::testing::dxfRecordOf(again, reactorId.handle()),
            vlt::host::testing::dxfRecordOf(dxf, reactorId.handle()));
}

// The graph's link action belongs to a module not loaded (its type not
// registered): both formats open, the reactor a proxy beside the network,
// and the drawing is written back as it was read; read again with the type
// registered, the graph is whole.
TEST_F(AssocDrawing, AGraphWithAnActionOfAModuleNotLoadedOpensAndIsKeptAsStored) {
  using vlt::host::testing::Format;
  for (const Format format : {Format::kBinary, Format::kDxf}) {
    SCOPED_TRACE(vlt::host::testing::nameOf(format));
    std::vector<std::uint8_t> bytes;
    std::string dxf;
    if (format == Format::kBinary) {
      bytes = vlt::host::testing::drawingBytes(db());
    } else {
      ASSERT_TRUE(vlt::host::writeDxf(db(), dxf).ok());
    }
    // The drawing is already written at this point. Without its type the link action cannot be
    // created while reading, and the reactor becomes a proxy.
    AssocActionRegistry::instance().remove("test.link");
    // Made without default contents, as a database that a drawing is read into has to be.
    auto back = std::make_unique<AcDbDatabase>(false, true);
    const auto read = format == Format::kBinary ? vlt::host::readDrawing(*back, bytes) : vlt::host::readDxf(*back, dxf);
    // Registered again right after the read, before an ASSERT can leave the test: the registry is
    // shared, and later reads need the type.
    AssocActionRegistry::instance().add("test.link", [] { return new vlt::test::TestLink(); });
    ASSERT_TRUE(read.ok()) << std::string(read.message.begin(), read.message.end());
    // At least one and not exactly one, since the recorder goes on counting over both formats.
    EXPECT_GE(asserts.count("action.get()"), 1u);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, idOfHandle(*back, reactorId.handle()), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(obj->isAProxy());
    obj->close();
    ASSERT_EQ(acdbOpenAcDbObject(obj, idOfHandle(*back, netId.handle()), AcDb::kForRead), Acad::eOk);
    EXPECT_NE(VLT_AssocNetwork::cast(obj), nullptr);
    obj->close();

    std::unique_ptr<AcDbDatabase> whole;
    if (format == Format::kBinary) {
      const std::vector<std::uint8_t> again = vlt::host::testing::drawingBytes(*back);
      // The binary files must agree byte for byte, which covers the proxy's stored data.
      vlt::host::testing::expectSameBytes(bytes, again);
      whole = std::make_unique<AcDbDatabase>(false, true);
      ASSERT_TRUE(vlt::host::readDrawing(*whole, again).ok());
    } else {
      std::string again;
      ASSERT_TRUE(vlt::host::writeDxf(*back, again).ok());
      EXPECT_EQ(vlt::host::testing::dxfRecordOf(again, reactorId.handle()),
                vlt::host::testing::dxfRecordOf(dxf, reactorId.handle()));
      whole = readDxfText(again);
      ASSERT_NE(whole, nullptr);
    }
    // This read ran with the type registered, so the stored data must yield the real reactor and
    // its link again.
    expectSameContent(*whole);
  }
}

TEST_F(AssocDrawing, AWblockCloneTakesTheOwningDictionaryAlong) {
  // The records name their owner under the wblock filer: each copy stands
  // in the copy of "AssocGraphs", where the drawing's lookups find it.
  struct Case {
    const char* what;
    std::vector<AcDbObjectId> ids;
  };
  // Cloned alone and together: a single copy must bring the dictionary along, and two copies must
  // share one.
  for (const Case& c : {Case{"the network", {netId}}, Case{"the reactor", {reactorId}},
                        Case{"both", {netId, reactorId}}}) {
    SCOPED_TRACE(c.what);
    // Built with default contents, so that it has a named objects dictionary to give as the owner.
    AcDbDatabase target(true, false);
    AcDbIdMapping map;
    AcDbObjectIdArray ids;
    for (const AcDbObjectId& id : c.ids) ids.append(id);
    ASSERT_EQ(db().wblockCloneObjects(ids, target.namedObjectsDictionaryId(), map, AcDb::kDrcIgnore), Acad::eOk);
    AcDbObjectId graphs;
    for (const AcDbObjectId& id : c.ids) {
      // compute looks the pair up by its key, the source id, and fills in the value, the id of the
      // copy.
      AcDbIdPair clone(id, AcDbObjectId(), false);
      ASSERT_TRUE(map.compute(clone));
      EXPECT_TRUE(clone.isCloned());
      EXPECT_EQ(clone.value().database(), &target);
      AcDbObject* obj = nullptr;
      ASSERT_EQ(acdbOpenAcDbObject(obj, clone.value(), AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(obj->isA(), id == netId ? arx::VLT_AssocNetwork::desc() : VLT_AssocObjectReactor::desc());
      // The first copy sets the owner and a second one is compared with it; with a single id the
      // check holds by itself.
      if (graphs.isNull()) graphs = obj->ownerId();
      EXPECT_EQ(obj->ownerId(), graphs) << "one copy of the dictionary holds both";
      obj->close();
      const AcDbObjectId found = id == netId ? getNetworkId(&target, L"global", AcDb::kForRead, false)
                                             : getGlobalAssocGraphObjectId(&target, kGlobalAssocGraph, AcDb::kForRead, false);
      EXPECT_EQ(found, clone.value());
    }
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, graphs, AcDb::kForRead), Acad::eOk);
    // With one id cloned the copied dictionary has 1 entry, with both it has 2, though the source
    // holds both objects in each case.
    EXPECT_EQ(dict->numEntries(), c.ids.size()) << "what was not cloned stays behind";
    dict->close();
  }
}

TEST(AssocModule, TheClassesInTheirOrder) {
  ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltassoc.dbx", false)) << vlt::host::lastModuleError();
  const auto modules = vlt::host::loadedModules();
  // The app id is found through the module's name; the check against end() guards the dereference.
  const auto self = std::find_if(modules.begin(), modules.end(), [](const auto& m) { return m.name == L"vltassoc"; });
  ASSERT_NE(self, modules.end());
  const std::vector<AcRxClass*> classes = vlt::host::classesOfModule(self->appId);
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_STREQ(classes[0]->name(), L"VLT_AssocObjectReactor");
  EXPECT_STREQ(classes[0]->dxfName(), L"VLT_ASSOCOBJECTREACTOR1");
  EXPECT_STREQ(classes[0]->appName(), L"VLT_OE_LOADER_191");
  ASSERT_NE(classes[0]->appNameCallbackPtr(), nullptr);
  ACHAR* saved = nullptr;
  // The callback allocates the string it gives back, so acutDelBuffer has to free it. The name
  // differs from what appName() answers for the same class.
  classes[0]->appNameCallbackPtr()(classes[0], saved, 0);
  ASSERT_NE(saved, nullptr);
  EXPECT_STREQ(saved, L"VLT_ASSOC_DBX") << "drawings name this module for the reactor";
  acutDelBuffer(saved);
  EXPECT_STREQ(classes[1]->name(), L"VLT_AssocNetwork");
  EXPECT_STREQ(classes[1]->dxfName(), L"VLT_ASSOCNETWORK");
  EXPECT_STREQ(classes[1]->appName(), L"VLT_ASSOC_DBX");
  for (const AcRxClass* cls : classes) {
    EXPECT_STREQ(cls->parentName(), L"AcDbObject");
    EXPECT_EQ(cls->dwgVersion(), 31);
  }
  // Loading the module must have loaded these two as well.
  EXPECT_TRUE(acrxAppIsLoaded(L"vltbase.dbx"));
  EXPECT_TRUE(acrxAppIsLoaded(L"vltdocument.dbx"));
}

// Unloading removes both classes, and the modules it loaded go with it:
// their own unloading asks for this module's once more. In a child process,
// so that the other tests keep the module.
TEST(AssocModule, UnloadingRemovesBothClasses) {
  // The threadsafe style starts the test program anew for the child instead of just forking, so
  // the child runs this test from its beginning.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code tells where the child failed: 2 for loading, 3 for unloading, 1 for a class or
  // the module still there. The expected text is matched against stderr, so the child writes it
  // there.
  EXPECT_EXIT(
      {
        if (!acrxDynamicLinker->loadModule(L"vltassoc.dbx", false)) std::exit(2);
        // Earlier loads count down first.
        for (int i = 0; i < 8 && acrxAppIsLoaded(L"vltassoc.dbx"); ++i)
          if (!acrxDynamicLinker->unloadModule(L"vltassoc.dbx", false)) std::exit(3);
        const bool gone = vlt::host::findClass(L"VLT_AssocObjectReactor") == nullptr &&
                          vlt::host::findClass(L"VLT_AssocNetwork") == nullptr && !acrxAppIsLoaded(L"vltassoc.dbx");
        std::fputs(gone ? "classes removed" : "classes kept", stderr);
        std::exit(gone ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "classes removed");
}

// Loaded again after it was unloaded, the module registers both classes
// anew, and unloads again.
TEST(AssocModule, LoadedAgainAfterUnloadingRegistersBothClasses) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit codes: 2 for a failed load, 1 for a class or the module missing after it, 3 for a failed
  // unload, 4 for the network class still registered after unloading.
  EXPECT_EXIT(
      {
        const auto registered = [] {
          return vlt::host::findClass(L"VLT_AssocObjectReactor") != nullptr &&
                 vlt::host::findClass(L"VLT_AssocNetwork") != nullptr && acrxAppIsLoaded(L"vltassoc.dbx");
        };
        for (int round = 0; round < 2; ++round) {
          // The second round is the one under test: it loads what the first has unloaded.
          if (!acrxDynamicLinker->loadModule(L"vltassoc.dbx", false)) std::exit(2);
          if (!registered()) {
            std::fprintf(stderr, "round %d: classes missing", round);
            std::exit(1);
          }
          // Several loads may need several unloads; the bound of 8 ends the loop if the module
          // stays loaded.
          for (int i = 0; i < 8 && acrxAppIsLoaded(L"vltassoc.dbx"); ++i)
            if (!acrxDynamicLinker->unloadModule(L"vltassoc.dbx", false)) std::exit(3);
          if (vlt::host::findClass(L"VLT_AssocNetwork") != nullptr) std::exit(4);
        }
        std::fputs("registered twice", stderr);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "registered twice");
}

}  // namespace
}  // namespace vlt::assoc::test
