// The shared fixture of the module's tests.
#include "fixture.h"

#include "core/dialogs.h"
#include "db/dbsymtb.h"
#include "rx/rxdynlinker.h"

namespace vlt::roadway::test {

// Logs first and throws second, so that a test can still see which call failed. Every extension
// method goes through here before it touches its arguments.
void Calls::note(const std::string& call) {
  log.push_back(call);
  if (throws) throw std::runtime_error("extension failed");
}

// Appends one fixed point and leaves the other two arrays alone. Points already in the caller's
// array stay, so a length check needs an array that was empty before.
Acad::ErrorStatus TestGradExtension::getGradGripPoints(const VLT_CVGrad*, AcGePoint3dArray& points, AcDbIntArray&,
                                                       AcDbIntArray&) {
  calls_.note("getGradGripPoints");
  points.append(AcGePoint3d(1, 2, 3));
  return calls_.answer;
}

Acad::ErrorStatus TestGradExtension::moveGradGripPointsAt(VLT_CVGrad*, const AcDbIntArray&, const AcGeVector3d&) {
  calls_.note("moveGradGripPointsAt");
  return calls_.answer;
}

// Answers an error whatever `calls_.answer` says. A gradient whose erase still returns eOk thereby
// shows that it does not use the answer.
Acad::ErrorStatus TestGradExtension::eraseGrad(VLT_CVGrad*, Adesk::Boolean erasing) {
  calls_.note("eraseGrad " + std::to_string(erasing));
  return Acad::eInvalidInput;
}

// A fixed error here too, independent of the configured answer.
Acad::ErrorStatus TestQnbExtension::eraseQnb(VLT_CVQnb*, Adesk::Boolean erasing) {
  calls_.note("eraseQnb " + std::to_string(erasing));
  return Acad::eInvalidInput;
}

Acad::ErrorStatus TestRegionExtension::transformRegionBy(VLT_CVRegion*, const AcGeMatrix3d&) {
  calls_.note("transformRegionBy");
  return calls_.answer;
}

// Unlike the gradient's and Qnb's, this answer can be set by the test, to let the extension agree
// or refuse.
Acad::ErrorStatus TestRegionExtension::eraseRegion(VLT_CVRegion*, Adesk::Boolean erasing) {
  calls_.note("eraseRegion " + std::to_string(erasing));
  return calls_.answer;
}

// Adds no pieces: only the log and the status tell that the call arrived.
Acad::ErrorStatus TestCrSectExtension::explodeCrSect(const VLT_CV164CrSect*, AcDbVoidPtrArray&) {
  calls_.note("explodeCrSect");
  return calls_.answer;
}

Acad::ErrorStatus TestCrSectExtension::getCrSectGripPoints(const VLT_CV164CrSect*, AcGePoint3dArray& points,
                                                           AcDbIntArray&, AcDbIntArray&) {
  calls_.note("getCrSectGripPoints");
  points.append(AcGePoint3d(4, 5, 6));
  return calls_.answer;
}

Acad::ErrorStatus TestCrSectExtension::moveCrSectGripPointsAt(VLT_CV164CrSect*, const AcDbIntArray&,
                                                              const AcGeVector3d&) {
  calls_.note("moveCrSectGripPointsAt");
  return calls_.answer;
}

Acad::ErrorStatus TestCrSectExtension::transformCrSectBy(VLT_CV164CrSect*, const AcGeMatrix3d&) {
  calls_.note("transformCrSectBy");
  return calls_.answer;
}

Acad::ErrorStatus TestCrSectExtension::eraseCrSect(VLT_CV164CrSect*, Adesk::Boolean erasing) {
  calls_.note("eraseCrSect " + std::to_string(erasing));
  return calls_.answer;
}

void RoadwayTest::SetUp() {
  // The base fixture comes first, as it brings up the modules and the drawing. The dialog settings
  // are host-wide, so they are reset for each test lest one test's dialogs reach the next.
  ModuleTest::SetUp();
  vlt::host::setDialogEcho(false);
  vlt::host::resetDialogs();
}

AcDbObjectId RoadwayTest::append(AcDbEntity* entity) { return vlt::host::testing::addEntityAsIs(*db, entity); }

void RoadwayTest::addLayer(const wchar_t* name) {
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbLayerTableRecord();
  record->setName(name);
  ASSERT_EQ(table->add(record), Acad::eOk);
  // Both objects are closed before returning; left open for write, they would block the next open
  // of the table or the layer. A failed ASSERT leaves only this helper, and the calling test goes
  // on.
  record->close();
  table->close();
}

vlt::host::BinaryDwgFiler RoadwayTest::dwgOf(const AcDbObject& object) {
  vlt::host::BinaryDwgFiler out;
  EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
  // The filled filer is not read directly: a new one is built from its bytes and references and
  // begins at the start of the record.
  return vlt::host::BinaryDwgFiler(out.data(), out.references());
}

std::vector<vlt::host::DxfItem> RoadwayTest::dxfOf(const AcDbObject& object) {
  vlt::host::MemoryDxfFiler out;
  EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk);
  return out.items();
}

Acad::ErrorStatus RoadwayTest::readDxf(AcDbObject& object, std::vector<vlt::host::DxfItem> items) {
  vlt::host::MemoryDxfFiler in;
  in.setItems(std::move(items));
  return object.dxfInFields(&in);
}

std::vector<vlt::display::Primitive> RoadwayTest::drawn(AcDbEntity& entity) {
  // The display lives only as long as this call, so the primitives are returned as a copy.
  vlt::display::Display display(db);
  display.draw(&entity);
  return display.scene().primitives();
}

std::vector<vlt::display::Primitive> RoadwayTest::proxyGraphics(AcDbEntity& entity) {
  vlt::display::Display display(db);
  // Has to be set before the drawing, because the scene records the primitives while the entity
  // draws.
  display.setResolveTraits(false);
  display.drawSaveAs(&entity, AcDb::kR13Save);
  return display.scene().primitives();
}

std::vector<std::wstring> textsOf(const std::vector<vlt::display::Primitive>& primitives) {
  std::vector<std::wstring> out;
  for (const auto& p : primitives) {
    if (p.kind == vlt::display::Kind::kText) out.push_back(p.text());
  }
  return out;
}

const vlt::display::Primitive* textNamed(const std::vector<vlt::display::Primitive>& primitives,
                                         const std::wstring& text) {
  // The first match in drawing order, or null. The pointer leads into the caller's vector, so that
  // vector must be kept in a variable and left unchanged while the pointer is used.
  for (const auto& p : primitives) {
    if (p.kind == vlt::display::Kind::kText && p.text() == text) return &p;
  }
  return nullptr;
}

std::size_t countOf(const std::vector<vlt::display::Primitive>& primitives, vlt::display::Kind kind) {
  std::size_t n = 0;
  for (const auto& p : primitives) n += p.kind == kind ? 1 : 0;
  return n;
}

Pieces::~Pieces() {
  // The array holds void pointers, which have to be cast back to the entity type for the virtual
  // destructor to run. A piece handed to a drawing must therefore not stay in here.
  for (int i = 0; i < pieces_.length(); ++i) delete static_cast<AcDbEntity*>(pieces_.at(i));
}

std::vector<std::wstring> Pieces::classes() const {
  std::vector<std::wstring> out;
  // isA() asks the object for its runtime class, so the names tell texts from polylines although
  // at() returns plain entities.
  for (int i = 0; i < pieces_.length(); ++i) out.emplace_back(at(i)->isA()->name());
  return out;
}

}  // namespace vlt::roadway::test
