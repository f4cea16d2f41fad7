// The carpet's automation object as a client meets it: registered and
// created by class id and by ProgID, bound to a carpet of a drawing, its
// own property and the reinforcement queries per layer and flag, the
// pointer and lock failures, the refused creation, late-bound calls per
// interface, a few forwarded operations, and the final release.
#include "carpetparts.h"
#include "fixture.h"

#include "acax/axlib.h"
#include "atl/atlcom.h"
#include "db/testing/drawings.h"
#include "vltcarpet/carpetautomation.h"
#include "win/winreg.h"

#include <memory>
#include <string>

// The registration entry points of the COM server, called directly by the fixture so that creation
// by class id and by ProgID finds the class.
extern "C" HRESULT DllRegisterServer();
extern "C" HRESULT DllUnregisterServer();

namespace vlt::carpet::test {
namespace {

// Reads the default value of a key, since the value name is null, and accepts strings only. The
// size is in bytes, as the registry call expects. A missing key gives "(none)", which makes a
// failed comparison readable.
std::wstring classesRoot(const std::wstring& key) {
  wchar_t text[512] = {};
  DWORD size = sizeof text;
  if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
    return L"(none)";
  return text;
}

// QueryInterface adds a reference, so the caller has to release each pointer obtained here, in
// addition to the one it asked through.
template <class I>
I* ask(IUnknown* object) {
  I* p = nullptr;
  EXPECT_EQ(object->QueryInterface(I::kIid, reinterpret_cast<void**>(&p)), S_OK);
  return p;
}

// Holds one registered class and one carpet in the drawing. The tests keep only its id and get at
// the carpet either through the automation object or by opening it for a moment, so that the two
// do not hold it at once.
class Automation : public CarpetTest {
 protected:
  void SetUp() override {
    CarpetTest::SetUp();
    // COM has to be up before any object is created. TearDown goes the other way round:
    // unregister, close COM, then the base fixture.
    CoInitialize(nullptr);
    ASSERT_EQ(DllRegisterServer(), S_OK);
    TestArea area;
    area.setOutline(rectangle(0, 0, 10, 10));
    t.setArea(area);
    t.basic().setErfAs(0.0);
    t.addBar(t.basic(), AcGePoint2d(0, 1), AcGePoint2d(4, 1), 10);
    // A single bar of no diameter at y = 8.
    t.addRealised(0.0, AcGePoint2d(0, 8), AcGePoint2d(4, 8));
    // The database takes the carpet over here. Later changes go through its id and not through the
    // builder.
    id = vlt::host::testing::addEntity(db(), t.release());
  }
  void TearDown() override {
    // The lock status belongs to the host and outlives the fixture, so it is put back for the next
    // test.
    vlt::acax::setDocumentLockStatus(Acad::eOk);
    DllUnregisterServer();
    CoUninitialize();
    CarpetTest::TearDown();
  }
  // The carpet's automation object as the host makes it.
  IUnknown* object() {
    // The caller gets a reference of its own and has to release it.
    IUnknown* made = nullptr;
    EXPECT_EQ(vlt::acax::automationObjectOf(id, &made), S_OK);
    return made;
  }
  // Opens the carpet for writing, runs the function and closes it again before returning, so the
  // next automation call can open it. If the open fails, the function is not run.
  template <class F>
  void change(F&& f) {
    VLT_CROLMAT_Carpet* carpet = nullptr;
    ASSERT_EQ(acdbOpenObject(carpet, id, AcDb::kForWrite), Acad::eOk);
    f(*carpet);
    carpet->close();
  }
  // A point as the interface takes it (by value; the caller keeps the
  // array), freed at the end of the statement that made it.
  class PointVariant {
   public:
    PointVariant(double x, double y) {
      VariantInit(&m_v);
      AcAxPoint3d(x, y, 0).setVariant(&m_v);
    }
    ~PointVariant() { VariantClear(&m_v); }
    // Copying is ruled out because both copies would hold the same array pointer, and each
    // destructor would free it.
    PointVariant(const PointVariant&) = delete;
    PointVariant& operator=(const PointVariant&) = delete;
    // This copies the VARIANT structure but not the array it points to, so the result is good only
    // as long as this object lives. Within one call statement that is long enough.
    operator VARIANT() const { return m_v; }

   private:
    VARIANT m_v;
  };
  static PointVariant point(double x, double y) { return PointVariant(x, y); }
  // Anything but an array of doubles gives an empty vector, so an empty VARIANT can be compared by
  // size. The upper bound starts at -1, so nothing is read if it cannot be fetched. It is meant
  // for one dimension counted from 0; the two-dimensional directions are read element by element
  // in their test.
  static std::vector<double> doubles(const VARIANT& v) {
    std::vector<double> values;
    if (v.vt != (VT_ARRAY | VT_R8)) return values;
    LONG hi = -1;
    SafeArrayGetUBound(v.parray, 1, &hi);
    for (LONG i = 0; i <= hi; ++i) {
      double d = 0;
      SafeArrayGetElement(v.parray, &i, &d);
      values.push_back(d);
    }
    return values;
  }

  FakeApplication app;
  TestCarpet t;
  AcDbObjectId id;
};

TEST_F(Automation, OneClassIdForTheObjectTheCarpetAndBothProgIds) {
  const std::wstring key = L"CLSID\\{DB0BB5DB-9E78-4943-AE18-9CDC2890AA63}";
  EXPECT_EQ(classesRoot(key), L"VLT_ROLMAT_Carpet Class");
  EXPECT_EQ(classesRoot(key + L"\\ProgID"), kCarpetProgId);
  EXPECT_EQ(classesRoot(std::wstring(kCarpetVersionIndependentProgId) + L"\\CurVer"), kCarpetProgId);
  CLSID byProgId{};
  ASSERT_EQ(CLSIDFromProgID(kCarpetProgId, &byProgId), S_OK);
  EXPECT_EQ(byProgId, CLSID_VLT_ROLMAT_Carpet);
  GUID reported{};
  VLT_CROLMAT_Carpet* carpet = nullptr;
  ASSERT_EQ(acdbOpenObject(carpet, id, AcDb::kForRead), Acad::eOk);
  // The carpet itself names the class id too. It has to match the one from the ProgID, or a client
  // creating by name would get a different class from the one the host makes for the entity.
  carpet->getClassID(&reported);
  carpet->close();
  EXPECT_EQ(reported, byProgId);

  // Created by the ProgID's class id, then bound as the host binds it.
  IUnknown* made = nullptr;
  // The new object belongs to no carpet yet. SetObjectId below ties it to one, and only then can
  // the name be asked for.
  ASSERT_EQ(CoCreateInstance(byProgId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&made)),
            S_OK);
  IAcadBaseObject* base = ask<IAcadBaseObject>(made);
  // A local copy is passed, so the fixture's id stays as it is whatever the call does with its
  // argument.
  AcDbObjectId bound = id;
  EXPECT_EQ(base->SetObjectId(bound), S_OK);
  CLSID clsid{};
  base->GetClassID(clsid);
  EXPECT_EQ(clsid, CLSID_VLT_ROLMAT_Carpet);
  IVLT_ROLMAT_Carpet* typed = ask<IVLT_ROLMAT_Carpet>(made);
  BSTR name = nullptr;
  ASSERT_EQ(typed->get_ObjectName(&name), S_OK);
  EXPECT_EQ(std::wstring(name), L"VLT_CROLMAT_Carpet");
  SysFreeString(name);
  typed->Release();
  base->Release();
  made->Release();

  // The host's own making links the object to the carpet.
  IUnknown* first = object();
  IUnknown* again = object();
  // The first reference is still held, so the second request has to find the existing object
  // through the link instead of making another one.
  EXPECT_EQ(first, again);
  again->Release();
  first->Release();
}

TEST_F(Automation, TheCarpetsOwnPropertyUnderTheDocumentLock) {
  IUnknown* made = object();
  IVLT_ROLMAT_Carpet* carpet = ask<IVLT_ROLMAT_Carpet>(made);
  // With the lock refused, a null pointer still gives E_POINTER and not E_FAIL, which shows that
  // the argument is checked before the lock is asked for.
  vlt::acax::setDocumentLockStatus(Acad::eNotApplicable);
  EXPECT_EQ(carpet->get_IsAutomaticLaying(nullptr), E_POINTER) << "before any lock";
  // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so any write by the failing call would
  // be noticed.
  VARIANT_BOOL value = 7;
  EXPECT_EQ(carpet->get_IsAutomaticLaying(&value), E_FAIL);
  EXPECT_EQ(value, 7) << "untouched";
  vlt::acax::setDocumentLockStatus(Acad::eOk);
  ASSERT_EQ(carpet->get_IsAutomaticLaying(&value), S_OK);
  EXPECT_EQ(value, VARIANT_FALSE);
  change([](VLT_CROLMAT_Carpet& c) { c.setAutomaticLaying(true); });
  ASSERT_EQ(carpet->get_IsAutomaticLaying(&value), S_OK);
  EXPECT_EQ(value, VARIANT_TRUE);
  // The refused call and the successful ones must all leave the count at zero; a lock kept by one
  // of them would show here.
  EXPECT_EQ(vlt::acax::documentLocksHeld(), 0);
  // A carpet that does not open: E_FAIL, the lock released.
  change([](VLT_CROLMAT_Carpet& c) { c.erase(); });
  EXPECT_EQ(carpet->get_IsAutomaticLaying(&value), E_FAIL);
  IVLT_Tessmor_Reinforcement2* reinforcement = ask<IVLT_Tessmor_Reinforcement2>(made);
  // The carpet was erased above, and a plain open refuses erased objects. Preparing a layer
  // therefore fails like the property does, instead of reporting success with nothing prepared.
  EXPECT_EQ(reinforcement->PrepareLayer2(VARIANT_TRUE, VARIANT_FALSE), E_FAIL);
  reinforcement->Release();
  EXPECT_EQ(vlt::acax::documentLocksHeld(), 0);
  carpet->Release();
  made->Release();
}

TEST_F(Automation, ALayerIsPreparedOnlyWhereTheCarpetLies) {
  IUnknown* made = object();
  IVLT_Tessmor_Reinforcement2* reinforcement = ask<IVLT_Tessmor_Reinforcement2>(made);
  struct Case {
    bool lower;
    bool ignoring;
    VARIANT_BOOL upper;
    VARIANT_BOOL onlyIgnoring;
    bool prepared;
  };
  // A carpet is taken when its layer is the one asked for and, if only ignoring carpets are
  // wanted, when it ignores existing reinforcement. The last two cases differ in that flag alone:
  // an upper carpet is left out without it and prepared with it.
  const Case cases[] = {
      {false, false, VARIANT_TRUE, VARIANT_FALSE, true},  {false, false, VARIANT_FALSE, VARIANT_FALSE, false},
      {true, false, VARIANT_FALSE, VARIANT_FALSE, true},  {true, false, VARIANT_TRUE, VARIANT_FALSE, false},
      {false, false, VARIANT_TRUE, VARIANT_TRUE, false},  {false, true, VARIANT_TRUE, VARIANT_TRUE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lower << c.ignoring << c.upper << c.onlyIgnoring);
    change([&](VLT_CROLMAT_Carpet& carpet) {
      carpet.setOnLowerLayer(c.lower);
      carpet.ignoreExistingReinf(c.ignoring);
    });
    // Each preparation first drops the previous one.
    ASSERT_EQ(reinforcement->PrepareLayer(c.lower ? VARIANT_FALSE : VARIANT_TRUE), S_OK);
    // The carpet's own layer was prepared just before, so in the cases that expect nothing a
    // leftover would answer the query. S_OK does not tell whether a carpet was found; only the
    // query below does.
    ASSERT_EQ(reinforcement->PrepareLayer2(c.upper, c.onlyIgnoring), S_OK);
    VARIANT as;
    VARIANT directions;
    VARIANT diameters;
    for (VARIANT* v : {&as, &directions, &diameters}) {
      VariantInit(v);
      // Starting from an integer type means that VT_EMPTY afterwards was written by the call and
      // is not left from VariantInit. An integer owns no memory, so overwriting it loses nothing.
      v->vt = VT_I4;
    }
    // (2, 1) lies on the bar added from (0, 1) to (4, 1). The temporary point lives to the end of
    // this statement, which covers the call.
    ASSERT_EQ(reinforcement->GetReinforcement(point(2, 1), 0, &as, &directions, &diameters), S_OK);
    EXPECT_EQ(as.vt != VT_EMPTY, c.prepared);
    EXPECT_EQ(diameters.vt != VT_EMPTY, c.prepared);
    for (VARIANT* v : {&as, &directions, &diameters}) VariantClear(v);
  }
  reinforcement->Release();
  made->Release();
}

TEST_F(Automation, TheReinforcementAtAPointComesInSafeArrays) {
  IUnknown* made = object();
  IVLT_Tessmor_Reinforcement* reinforcement = ask<IVLT_Tessmor_Reinforcement>(made);
  ASSERT_EQ(reinforcement->PrepareLayer(VARIANT_TRUE), S_OK);
  VARIANT as;
  VARIANT directions;
  VARIANT diameters;
  for (VARIANT* v : {&as, &directions, &diameters}) VariantInit(v);
  // On the basic layer's boundary and the single bar of no diameter.
  ASSERT_EQ(reinforcement->GetReinforcement(point(2, 8), 0, &as, &directions, &diameters), S_OK);
  // One entry comes from the basic layer and one from the single bar. The size is asserted because
  // the next line reads the second entry, where the diameter of 0.0 is reported as 28.
  ASSERT_EQ(doubles(diameters).size(), 2u);
  EXPECT_EQ(doubles(diameters)[1], 28.0) << "no diameter known";
  EXPECT_EQ(doubles(as).size(), 2u);
  ASSERT_EQ(directions.vt, VT_ARRAY | VT_R8);
  EXPECT_EQ(SafeArrayGetDim(directions.parray), 2u);
  // Two indices are needed, one per dimension. At (0, 0) this is the first component of the first
  // direction, and a bar from (0, 8) to (4, 8) has the unit vector (1, 0).
  LONG at[2] = {0, 0};
  double x = 0;
  SafeArrayGetElement(directions.parray, at, &x);
  EXPECT_EQ(x, 1.0) << "the bars run along x";
  // The arrays belong to the caller and have to be freed before the same variants go into the next
  // query.
  for (VARIANT* v : {&as, &directions, &diameters}) VariantClear(v);
  // Outside every region: empty.
  ASSERT_EQ(reinforcement->GetReinforcement(point(20, 20), 0, &as, &directions, &diameters), S_OK);
  EXPECT_EQ(as.vt, VT_EMPTY);
  // One missing output is enough for E_POINTER, even though the other two are valid.
  EXPECT_EQ(reinforcement->GetReinforcement(point(2, 8), 0, nullptr, &directions, &diameters), E_POINTER);
  reinforcement->Release();
  made->Release();
}

TEST_F(Automation, CreatingACarpetThroughAutomationIsRefused) {
  IUnknown* made = nullptr;
  ASSERT_EQ(CoCreateInstance(CLSID_VLT_ROLMAT_Carpet, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                             reinterpret_cast<void**>(&made)),
            S_OK);
  IAcadBaseObject* base = ask<IAcadBaseObject>(made);
  // A default-constructed id is null, so this asks the object to bind without an existing carpet.
  AcDbObjectId none;
  EXPECT_EQ(base->SetObjectId(none), E_FAIL);
  IErrorInfo* info = nullptr;
  // The error object is kept per thread, and fetching it also clears it, so it has to be read
  // right after the failing call. The reference obtained is the caller's to release.
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  BSTR text = nullptr;
  info->GetDescription(&text);
  EXPECT_EQ(std::wstring(text), L"Test");
  SysFreeString(text);
  GUID guid{};
  info->GetGUID(&guid);
  EXPECT_EQ(guid, IID_IVLT_ROLMAT_Carpet);
  info->Release();
  ISupportErrorInfo* support = ask<ISupportErrorInfo>(made);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IVLT_ROLMAT_Carpet), S_OK);
  // S_FALSE is a success code, so the exact value is compared; a SUCCEEDED test could not tell the
  // two answers apart.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_IVLT_Tessmor_Reinforcement2), S_FALSE);
  support->Release();
  base->Release();
  made->Release();
}

TEST_F(Automation, LateBoundCallsReachEachInterfacesOwnMembers) {
  IUnknown* made = object();
  IVLT_ROLMAT_Carpet* carpet = ask<IVLT_ROLMAT_Carpet>(made);
  IVLT_Tessmor_Reinforcement2* reinforcement = ask<IVLT_Tessmor_Reinforcement2>(made);
  // The names sit in writable arrays because LPOLESTR is not a pointer to const.
  wchar_t prepare[] = L"PrepareLayer2";
  LPOLESTR names[] = {prepare};
  DISPID dispid = 0;
  // Both pointers belong to one object, yet each interface resolves only its own names. A DISPID
  // must therefore be used on the interface that returned it.
  EXPECT_EQ(carpet->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid), DISP_E_UNKNOWNNAME);
  ASSERT_EQ(reinforcement->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid), S_OK);
  VARIANT args[2];
  for (VARIANT& a : args) {
    VariantInit(&a);
    a.vt = VT_BOOL;
  }
  args[0].boolVal = VARIANT_FALSE;  // the last argument first
  args[1].boolVal = VARIANT_TRUE;
  // Two positional arguments and no named ones. Because of the reversed order this is
  // PrepareLayer2(VARIANT_TRUE, VARIANT_FALSE).
  DISPPARAMS params{args, nullptr, 2, 0};
  ASSERT_EQ(reinforcement->Invoke(dispid, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr), S_OK);
  wchar_t automatic[] = L"IsAutomaticLaying";
  names[0] = automatic;
  ASSERT_EQ(carpet->GetIDsOfNames(IID_NULL, names, 1, 0, &dispid), S_OK);
  VARIANT result;
  VariantInit(&result);
  // The property takes no arguments, so the parameter block may be null here, and the value comes
  // back in the result VARIANT.
  ASSERT_EQ(carpet->Invoke(dispid, IID_NULL, 0, DISPATCH_PROPERTYGET, nullptr, &result, nullptr, nullptr), S_OK);
  EXPECT_EQ(result.vt, VT_BOOL);
  EXPECT_EQ(result.boolVal, VARIANT_FALSE);
  reinforcement->Release();
  carpet->Release();
  made->Release();
}

TEST_F(Automation, TheEntityOperationsGoToTheHost) {
  IUnknown* made = object();
  IVLT_ROLMAT_Carpet* carpet = ask<IVLT_ROLMAT_Carpet>(made);
  BSTR text = nullptr;
  ASSERT_EQ(carpet->get_EntityName(&text), S_OK);
  EXPECT_EQ(std::wstring(text), L"VLT_CROLMAT_Carpet");
  SysFreeString(text);
  long type = 0;
  EXPECT_EQ(carpet->get_EntityType(&type), E_NOTIMPL);
  ASSERT_EQ(carpet->put_color(5), S_OK);
  int colour = 0;
  ASSERT_EQ(carpet->get_color(&colour), S_OK);
  EXPECT_EQ(colour, 5);
  LONG_PTR objectId = 0;
  ASSERT_EQ(carpet->get_ObjectID(&objectId), S_OK);
  // The id is handed out in its old integer form, wide enough for a pointer.
  EXPECT_EQ(objectId, static_cast<LONG_PTR>(id.asOldId()));
  IDispatch* document = nullptr;
  // Any failure code will do here, so only FAILED is tested.
  EXPECT_TRUE(FAILED(carpet->get_Document(&document))) << "no document object for the drawing";
  EXPECT_EQ(carpet->Update(), E_NOTIMPL);
  carpet->Release();
  made->Release();
}

TEST_F(Automation, TheFinalReleaseDropsTheHostsLink) {
  IUnknown* made = object();
  IConnectionPointContainer* container = ask<IConnectionPointContainer>(made);
  IConnectionPoint* events = nullptr;
  EXPECT_EQ(container->FindConnectionPoint(IID_IAcadObjectEvents, &events), S_OK);
  IConnectionPoint* notify = nullptr;
  EXPECT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, &notify), S_OK);
  // Every extra reference has to go before the end of the test, or the release of made would not
  // be the final one.
  notify->Release();
  events->Release();
  container->Release();
  AcDbObject* carpet = nullptr;
  ASSERT_EQ(acdbOpenObject(carpet, id, AcDb::kForRead), Acad::eOk);
  // The returned pointer is not released, because the lookup adds no reference. If the link held
  // one of its own, the object would outlive made->Release() and the second lookup would not give
  // null.
  EXPECT_EQ(AcAxGetOleLinkManager()->GetIUnknown(carpet), made);
  carpet->close();
  made->Release();
  ASSERT_EQ(acdbOpenObject(carpet, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(AcAxGetOleLinkManager()->GetIUnknown(carpet), nullptr);
  carpet->close();
}

TEST_F(Automation, AFailureInsideStopsAtTheObjectWithOneMessagePerOperation) {
  IUnknown* made = object();
  IVLT_Tessmor_Reinforcement2* reinforcement = ask<IVLT_Tessmor_Reinforcement2>(made);
  ASSERT_EQ(reinforcement->PrepareLayer(VARIANT_TRUE), S_OK);
  VARIANT notAPoint;
  VariantInit(&notAPoint);
  // An integer is not a point, so the conversion fails inside the call. The failure has to end at
  // the interface as E_FAIL and not reach the client as an exception.
  notAPoint.vt = VT_I4;
  VARIANT as;
  VARIANT directions;
  VARIANT diameters;
  for (VARIANT* v : {&as, &directions, &diameters}) VariantInit(v);
  EXPECT_EQ(reinforcement->GetReinforcement(notAPoint, 0, &as, &directions, &diameters), E_FAIL);
  // The same failure again: the result is E_FAIL as before, but no second message may appear.
  EXPECT_EQ(reinforcement->GetReinforcement(notAPoint, 0, &as, &directions, &diameters), E_FAIL);
  std::size_t told = 0;
  for (const std::wstring& text : messageTexts()) {
    // The comparison adds 1 for a message with this text and 0 for others, so unrelated messages
    // do not disturb the count.
    told += text.find(L"Kritischer Fehler in VeltCAD, speichern Sie die Zeichnung unter anderem Namen und starten "
                      L"Sie VeltCAD neu") != std::wstring::npos;
  }
  EXPECT_EQ(told, 1u) << "once per operation while the module is loaded";
  // The layer prepared at the start is still usable after the two failures; no new preparation is
  // needed.
  EXPECT_EQ(reinforcement->GetReinforcement(point(2, 1), 0, &as, &directions, &diameters), S_OK);
  for (VARIANT* v : {&as, &directions, &diameters}) VariantClear(v);
  reinforcement->Release();
  made->Release();
}

}  // namespace
}  // namespace vlt::carpet::test
