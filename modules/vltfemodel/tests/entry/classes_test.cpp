// The classes' data beyond the module's class table: which can be made by
// the host, what their class-identifier query answers without and with the
// editor application, and the hook the module exports.
#include "fixture.h"
#include "elements/springquadextensions.h"
#include "linearextension.h"
#include "loadextension.h"

#include "com/guid.h"

#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/bric.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/kinematicconstraint.h"
#include "vltfemodel/module.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/spring.h"
#include "vltfemodel/truss.h"
#include "vltfemodel/trussload.h"

#include <cstring>
#include <functional>

namespace vlt::fe::test {
namespace {

class ClassesTest : public FeTest {};

// A start value that differs from the 0x22 and 0x33 written by the extensions below, so an
// identifier nobody wrote to can be recognised.
GUID untouched() {
  GUID g;
  g.Data1 = 0x11111111;
  return g;
}
GUID marked(DWORD word) {
  GUID g;
  g.Data1 = word;
  return g;
}
bool same(const GUID& a, const GUID& b) { return a == b; }

// Answers a marked identifier and counts the calls.
struct ClassIdCalls {
  int calls = 0;
  // Writes the identifier and still answers eInvalidInput. That status cannot be confused with the
  // eOk given without an extension, so the test sees whether it is passed on unchanged.
  Acad::ErrorStatus mark(GUID* clsid) {
    ++calls;
    *clsid = marked(0x22);
    return Acad::eInvalidInput;
  }
};

template <class Ext>
struct ElementExtension : Ext {
  // Not owned, and has to outlive the extension. Going through a pointer also lets the const
  // getClassID() count its calls.
  ClassIdCalls* calls;
  explicit ElementExtension(ClassIdCalls* c) : calls(c) {}
  Acad::ErrorStatus getClassID(GUID* clsid) const override { return calls->mark(clsid); }
};

struct ClassIdLoadExtension : LoadExtension {
  std::vector<std::string> asked;
  Acad::ErrorStatus ask(const char* which, GUID* clsid) const {
    // The queries are const in the interface, so the cast is needed to record them. It is valid as
    // long as the extension itself is not a const object, as in the test below.
    const_cast<ClassIdLoadExtension*>(this)->asked.push_back(which);
    *clsid = marked(0x33);
    return Acad::eOk;
  }
  // The names recorded by these five overrides are compared with the query column of the test's
  // rows, so both have to be spelled alike.
  Acad::ErrorStatus getNodeLoadClassID(GUID* c) const override { return ask("node", c); }
  Acad::ErrorStatus getBeamLoadClassID(GUID* c) const override { return ask("beam", c); }
  Acad::ErrorStatus getTrussLoadClassID(GUID* c) const override { return ask("truss", c); }
  Acad::ErrorStatus getCableLoadClassID(GUID* c) const override { return ask("cable", c); }
  Acad::ErrorStatus getQuadLoadClassID(GUID* c) const override { return ask("quad", c); }
};

TEST_F(ClassesTest, AbstractBasesCannotBeMadeByTheHost) {
  for (AcRxClass* abstract : {VLT_CPLFELinear::desc(), VLT_CPLFELoad::desc()}) {
    // The descriptor is dereferenced next, so a missing class has to end the test.
    ASSERT_NE(abstract, nullptr);
    EXPECT_EQ(abstract->create(), nullptr) << abstract->name();
    EXPECT_EQ(abstract->dxfName(), nullptr);
  }
  EXPECT_TRUE(VLT_CBeam::desc()->isDerivedFrom(VLT_CPLFELinear::desc()));
  EXPECT_TRUE(VLT_CBeamLoad::desc()->isDerivedFrom(VLT_CPLFELoad::desc()));
  // create() hands over a new object, which the unique_ptr deletes at the end of the test.
  std::unique_ptr<AcRxObject> made(VLT_CPLFETruss::desc()->create());
  EXPECT_NE(VLT_CPLFETruss::cast(made.get()), nullptr);
  // Truss and beam are both line elements, but the cast follows the inheritance chain, so a truss
  // is not taken for its sibling.
  EXPECT_EQ(VLT_CBeam::cast(made.get()), nullptr);
}

TEST_F(ClassesTest, ClassIdentifiersComeFromTheEditorApplication) {
  // One counter serves all the extensions below. Each row therefore compares it with its value
  // just before the call and not with a fixed number.
  ClassIdCalls calls;
  struct Row {
    const char* name;
    std::function<std::unique_ptr<AcDbEntity>()> make;
    std::function<void(bool)> extension;  // installs (true) or removes it
  };
  QuadExtension quad;
  quad.classId = [&](GUID* clsid) { return calls.mark(clsid); };
  // The first query of each row has to run without an extension, so this one is not left
  // installed.
  VLT_CPLQuad::setProtExt(nullptr);
  SpringExtension spring;
  spring.classId = [&](GUID* clsid) { return calls.mark(clsid); };
  VLT_CPLFESpring::setProtExt(nullptr);
  BoundaryExtension boundary;
  boundary.classId = [&](GUID* clsid) { return calls.mark(clsid); };
  // The constructor of BoundaryExtension has already installed it, and it has to be out again
  // until its row is reached. The constraint's extension below works the same way.
  VLT_CPLFEBoundary::setProtExt(nullptr);
  ConstraintExtension constraint;
  constraint.classId = [&](GUID* clsid) { return calls.mark(clsid); };
  VLT_CPLFEKinematicConstraint::setProtExt(nullptr);
  // LinearExtension does not install itself, so these three need no removal here; their rows
  // install them.
  LinearExtension<VLT_CPLFETrussARX> truss;
  LinearExtension<VLT_CPLFECableARX> cable;
  LinearExtension<VLT_CBeamARX> beam;
  truss.classId = [&](GUID* c) { return calls.mark(c); };
  cable.classId = [&](GUID* c) { return calls.mark(c); };
  beam.classId = [&](GUID* c) { return calls.mark(c); };
  // The extension lambdas capture by reference. The extensions are declared before the rows and so
  // outlive them.
  const Row rows[] = {
      {"quad", [] { return std::make_unique<VLT_CPLQuad>(); },
       [&](bool on) { VLT_CPLQuad::setProtExt(on ? &quad : nullptr); }},
      {"spring", [] { return std::make_unique<VLT_CPLFESpring>(); },
       [&](bool on) { VLT_CPLFESpring::setProtExt(on ? &spring : nullptr); }},
      {"boundary", [] { return std::make_unique<VLT_CPLFEBoundary>(); },
       [&](bool on) { VLT_CPLFEBoundary::setProtExt(on ? &boundary : nullptr); }},
      {"constraint", [] { return std::make_unique<VLT_CPLFEKinematicConstraint>(); },
       [&](bool on) { VLT_CPLFEKinematicConstraint::setProtExt(on ? &constraint : nullptr); }},
      {"truss", [] { return std::make_unique<VLT_CPLFETruss>(); },
       [&](bool on) { VLT_CPLFETruss::setProtExt(on ? &truss : nullptr); }},
      {"cable", [] { return std::make_unique<VLT_CPLFECable>(); },
       [&](bool on) { VLT_CPLFECable::setProtExt(on ? &cable : nullptr); }},
      {"beam", [] { return std::make_unique<VLT_CBeam>(); },
       [&](bool on) { VLT_CBeam::setProtExt(on ? &beam : nullptr); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto entity = row.make();
    GUID id = untouched();
    EXPECT_EQ(entity->getClassID(&id), Acad::eOk);
    // The eOk alone would not show whether an identifier was written, so the start value is
    // compared too.
    EXPECT_TRUE(same(id, untouched())) << "without the extension the identifier stays";
    row.extension(true);
    const int before = calls.calls;
    EXPECT_EQ(entity->getClassID(&id), Acad::eInvalidInput) << "the extension's status";
    // Exactly one more call: the query reaches the extension once, and not through a second path.
    EXPECT_EQ(calls.calls, before + 1);
    // Removed before the next row, so no extension stays installed longer than its own turn.
    row.extension(false);
  }
}

TEST_F(ClassesTest, EachLoadAsksItsOwnQueryAndTheBoundaryLoadNone) {
  ClassIdLoadExtension extension;
  // Each row pairs a load class with its own setter and with the one query it is expected to ask.
  // The same extension object fits all the setters because they take the common VLT_CPLFELoadARX.
  const struct {
    std::function<std::unique_ptr<AcDbEntity>()> make;
    std::function<void(VLT_CPLFELoadARX*)> set;
    const char* query;
  } rows[] = {
      {[] { return std::make_unique<VLT_CPLFENodeLoad>(); }, &VLT_CPLFENodeLoad::setProtocolExtension, "node"},
      {[] { return std::make_unique<VLT_CBeamLoad>(); }, &VLT_CBeamLoad::setProtocolExtension, "beam"},
      {[] { return std::make_unique<VLT_CPLFETrussLoad>(); }, &VLT_CPLFETrussLoad::setProtocolExtension, "truss"},
      {[] { return std::make_unique<VLT_CPLFECableLoad>(); }, &VLT_CPLFECableLoad::setProtocolExtension, "cable"},
      {[] { return std::make_unique<VLT_CPLQuadLoad>(); }, &VLT_CPLQuadLoad::setProtocolExtension, "quad"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.query);
    auto load = row.make();
    GUID id = untouched();
    EXPECT_EQ(load->getClassID(&id), Acad::eOk);
    EXPECT_TRUE(same(id, untouched()));
    row.set(&extension);
    EXPECT_EQ(load->getClassID(&id), Acad::eOk);
    // back() on an empty vector is undefined, so the row has to stop here when no query was
    // recorded.
    ASSERT_FALSE(extension.asked.empty());
    // The list grows over the rows and is not cleared. The last entry is the one belonging to this
    // row: in the third row it is "truss", after "node" and "beam".
    EXPECT_EQ(extension.asked.back(), row.query);
    row.set(nullptr);
  }
  // The extension is installed so that the result below cannot be put down to its absence: the
  // boundary load still answers eNotImplementedYet and leaves the identifier as it was.
  VLT_CPLFEBoundaryLoad::setProtocolExtension(&extension);
  VLT_CPLFEBoundaryLoad boundary;
  GUID id = untouched();
  EXPECT_EQ(boundary.getClassID(&id), Acad::eNotImplementedYet);
  EXPECT_TRUE(same(id, untouched()));
  VLT_CPLFEBoundaryLoad::setProtocolExtension(nullptr);
}

// Loading the modules, which the fixture does, must not by itself give the hook a value.
TEST_F(ClassesTest, TheViewportHookStaysEmpty) { EXPECT_EQ(s_getCurVPortId, nullptr); }

}  // namespace
}  // namespace vlt::fe::test
