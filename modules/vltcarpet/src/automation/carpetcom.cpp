// The carpet's automation object: its own operations under the document
// lock, the host's entity operations forwarded with the carpet's id, the
// refused creation and the final release.
#include "automation/carpetcom.h"

#include "acax/axlib.h"
#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/ostream.h"
#include "vltcarpet/carpet.h"

#include <array>
#include <exception>
#include <vector>

namespace {

// The operations that report their first failure.
enum Operation { kIsAutomaticLaying, kPrepareLayer, kGetReinforcement, kPrepareLayer2, kOperations };

// Runs `body`; any exception gives E_FAIL and, the first time for the
// operation while the module is loaded, the critical-error message.
template <class Body>
HRESULT guarded(Operation operation, Body&& body) {
  // The array is static per instantiation, and each lambda has a type of its own, so every calling
  // method keeps its own flags for as long as the module is loaded.
  static std::array<bool, kOperations> told{};
  try {
    return body();
  } catch (...) {
    if (!told[operation]) {
      // Set before the message goes out, so a second failure of the operation while it is shown
      // stays silent.
      told[operation] = true;
      vltBeep << L"Kritischer Fehler in VeltCAD, speichern Sie die Zeichnung unter anderem Namen und starten Sie "
                 L"VeltCAD neu"
              << kVltErrorBox;
    }
    return E_FAIL;
  }
}

// The carpet opened for read while it lives; a failing open is reported.
class OpenCarpet {
 public:
  // On failure, for instance when the id belongs to an object of another class, m_carpet stays
  // null. The constructor can't return the error, so callers must test the object before using the
  // arrow.
  explicit OpenCarpet(const AcDbObjectId& id) {
    const Acad::ErrorStatus es = acdbOpenObject(m_carpet, id, AcDb::kForRead);
    VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  }
  ~OpenCarpet() {
    // An object left open for read would make later attempts to open it for write fail. Callers
    // declare the lock before the carpet, so the carpet is closed first and the document unlocked
    // afterwards.
    if (m_carpet != nullptr) m_carpet->close();
  }
  OpenCarpet(const OpenCarpet&) = delete;
  OpenCarpet& operator=(const OpenCarpet&) = delete;
  VLT_CROLMAT_Carpet* operator->() const { return m_carpet; }
  explicit operator bool() const { return m_carpet != nullptr; }

 private:
  VLT_CROLMAT_Carpet* m_carpet = nullptr;
};

// Whether the lock holds; a failing one is reported.
bool locked(const AcAxDocLock& lock) {
  const Acad::ErrorStatus es = lock.lockStatus();
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  return es == Acad::eOk;
}

// Builds a zero-based array of doubles, or returns null when it can't be allocated. The caller
// owns the result; in this file it goes straight to copyOut, which destroys it.
SAFEARRAY* vectorOf(const std::vector<double>& values) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(values.size()));
  // The null test sits in the loop condition, so a failed allocation skips the filling.
  // SafeArrayPutElement copies the value and only reads through the pointer, hence the const_cast.
  for (LONG i = 0; array != nullptr && i < static_cast<LONG>(values.size()); ++i)
    SafeArrayPutElement(array, &i, const_cast<double*>(&values[static_cast<std::size_t>(i)]));
  return array;
}

// Takes over `array`: wrapped in a local variant, it is destroyed by the VariantClear at the end
// whether the copy succeeds or not.
void copyOut(VARIANT* out, SAFEARRAY* array, const char* what) {
  VARIANT local;
  VariantInit(&local);
  local.vt = VT_ARRAY | VT_R8;
  local.parray = array;
  // VariantCopy frees what `out` held before and makes a deep copy, so the caller's variant must
  // be initialised and doesn't depend on the local array. A failure is only reported, not
  // returned.
  const HRESULT hr = out != nullptr ? VariantCopy(out, &local) : E_POINTER;
  VLT_ASSERT(hr == S_OK)(std::string(what));
  VariantClear(&local);
}

}  // namespace

// Runs when the last reference is gone. The carpet in the drawing may live on, so the host's link
// to this object has to be cut, or the host could hand out a pointer to a destroyed object.
void VLT_CCarpetCOM::FinalRelease() {
  m_pExport.reset();
  AcDbObject* carpet = nullptr;
  // The last argument also admits an erased carpet, whose link must be dropped as well. If the
  // open fails, the sinks and the application are still released below.
  if (acdbOpenObject(carpet, m_objId, AcDb::kForRead, true) == Acad::eOk) {
    AcAxGetOleLinkManager()->SetIUnknown(carpet, nullptr);
    carpet->close();
  }
  m_objectEvents.releaseSinks();
  m_propertyNotify.releaseSinks();
  releaseApplication();
}

// SetObjectId comes here for a null id and passes the failure on, so this object can only be bound
// to a carpet that already exists.
HRESULT VLT_CCarpetCOM::CreateNewObject(AcDbObjectId&, AcDbObjectId, wchar_t*) {
  return Error(L"Test", IID_IVLT_ROLMAT_Carpet, E_FAIL);
}

HRESULT VLT_CCarpetCOM::get_IsAutomaticLaying(VARIANT_BOOL* value) {
  return guarded(kIsAutomaticLaying, [&]() -> HRESULT {
    if (value == nullptr) return E_POINTER;
    // Automation calls can arrive outside a command of the document, so the document owning the
    // carpet is locked before the carpet is opened.
    AcAxDocLock lock(m_objId);
    if (!locked(lock)) return E_FAIL;
    OpenCarpet carpet(m_objId);
    if (!carpet) return E_FAIL;
    *value = carpet->isAutomaticLaying() ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT VLT_CCarpetCOM::PrepareLayer(VARIANT_BOOL upper) {
  // The older call is the newer one without the restriction on existing reinforcement.
  // PrepareLayer2 has a guard of its own, so an exception in its body arrives here as E_FAIL and
  // is told only once.
  return guarded(kPrepareLayer, [&] { return PrepareLayer2(upper, VARIANT_FALSE); });
}

HRESULT VLT_CCarpetCOM::PrepareLayer2(VARIANT_BOOL upper, VARIANT_BOOL onlyIgnoringExisting) {
  return guarded(kPrepareLayer2, [&]() -> HRESULT {
    AcAxDocLock lock(m_objId);
    if (!locked(lock)) return E_FAIL;
    OpenCarpet carpet(m_objId);
    if (!carpet) return E_FAIL;
    // Dropped before the layer is checked: if the carpet doesn't apply, GetReinforcement must find
    // nothing instead of the layer prepared earlier. A failed lock or open returns above this line
    // and leaves the former export in place.
    m_pExport.reset();
    // True when the requested layer is the carpet's own. With upper false the left side is true
    // and the carpet must be on the lower layer; with upper true it is false and the carpet must
    // not be. Comparing with VARIANT_FALSE lets any nonzero value count as true.
    const bool inLayer = (upper == VARIANT_FALSE) == carpet->onLowerLayer();
    // Without the restriction the layer alone decides; with it, only a carpet that ignores
    // existing reinforcement is exported. A carpet that doesn't qualify is no error: the result is
    // still S_OK, with no export.
    if (inLayer && (onlyIgnoringExisting == VARIANT_FALSE || carpet->ignoreExistingReinf()))
      m_pExport = carpet->exportADB();
    return S_OK;
  });
}

HRESULT VLT_CCarpetCOM::GetReinforcement(VARIANT point, LONGLONG, VARIANT* as, VARIANT* directions,
                                         VARIANT* maxDiameters) {
  return guarded(kGetReinforcement, [&]() -> HRESULT {
    if (as == nullptr || directions == nullptr || maxDiameters == nullptr) return E_POINTER;
    // Nothing to report is a success: the three variants become empty and the caller gets S_OK.
    // VariantClear frees their former contents, so they must come in initialised.
    const auto clearAll = [&] {
      VariantClear(as);
      VariantClear(directions);
      VariantClear(maxDiameters);
      return S_OK;
    };
    // Neither lock nor open carpet is needed from here on, as the answer comes from the prepared
    // export alone. Without a successful PrepareLayer or PrepareLayer2 beforehand the results are
    // empty.
    if (m_pExport == nullptr) return clearAll();
    // Should the conversion of the caller's variant throw, the guard turns that into E_FAIL and
    // the three results stay untouched.
    const AcAxPoint3d at(point);
    std::vector<double> areas;
    std::vector<double> diameters;
    std::vector<AcGeVector3d> bars;
    m_pExport->getAsAtPt(at, areas, diameters, bars);
    if (areas.empty()) return clearAll();
    // A diameter of practically zero is replaced by 28.0, so the viewer never gets zero as a
    // maximum: {0.0, 12.0} becomes {28.0, 12.0}. The areas are left as they are.
    for (double& d : diameters) {
      if (d < 2.220446049250313e-10) d = 28.0;
    }
    // One row per bar and three columns for x, y and z, both counted from 0. Two bars give a 2 by
    // 3 array, with the y of the second bar at index {1, 1}.
    SAFEARRAYBOUND bounds[2] = {{static_cast<ULONG>(bars.size()), 0}, {3, 0}};
    SAFEARRAY* dirArr = SafeArrayCreate(VT_R8, 2, bounds);
    for (LONG i = 0; dirArr != nullptr && i < static_cast<LONG>(bars.size()); ++i) {
      for (LONG j = 0; j < 3; ++j) {
        LONG index[2] = {i, j};
        double value = bars[static_cast<std::size_t>(i)][static_cast<unsigned>(j)];
        SafeArrayPutElement(dirArr, index, &value);
      }
    }
    // Each call consumes its array, so none may be used afterwards. The three copies are
    // independent: one that fails is reported and the others still go out.
    copyOut(as, vectorOf(areas), "VariantCopy(as, asArr) == S_OK");
    copyOut(directions, dirArr, "VariantCopy(directions, dirArr) == S_OK");
    copyOut(maxDiameters, vectorOf(diameters), "VariantCopy(maxDiameters, maxDiamArr) == S_OK");
    return S_OK;
  });
}

// --- The host's operations ---------------------------------------------------

HRESULT VLT_CCarpetCOM::get_Handle(BSTR* handle) { return AcAxGetHandle(m_objId, handle); }
// The forwarders take no document lock of their own and run outside `guarded`: they hand over
// m_objId and return the library's result unchanged.
HRESULT VLT_CCarpetCOM::get_ObjectName(BSTR* name) { return AcAxGetObjectName(m_objId, name); }
HRESULT VLT_CCarpetCOM::GetXData(BSTR appName, VARIANT* types, VARIANT* values) {
  return AcAxGetXData(m_objId, appName, types, values);
}
HRESULT VLT_CCarpetCOM::SetXData(VARIANT types, VARIANT values) { return AcAxSetXData(m_objId, types, values); }
HRESULT VLT_CCarpetCOM::Delete() { return AcAxErase(m_objId); }
// The id is valid only while the drawing is loaded in this session; what must outlast it should be
// kept by its handle instead.
HRESULT VLT_CCarpetCOM::get_ObjectID(LONG_PTR* id) {
  if (id == nullptr) return E_POINTER;
  *id = static_cast<LONG_PTR>(m_objId.asOldId());
  return S_OK;
}
HRESULT VLT_CCarpetCOM::get_Application(IDispatch** application) { return GetApplicationObject(application); }
HRESULT VLT_CCarpetCOM::get_Database(IDispatch** database) {
  if (database == nullptr) return E_POINTER;
  *database = nullptr;
  // A null id belongs to no database and is sorted out first, so an unbound object answers with
  // eNoDatabase.
  AcDbDatabase* db = m_objId.isNull() ? nullptr : m_objId.database();
  if (db == nullptr) return RaiseArxException(CLSID_VLT_ROLMAT_Carpet, IID_IVLT_ROLMAT_Carpet, Acad::eNoDatabase);
  IDispatch* object = nullptr;
  const HRESULT hr = AcAxGetDatabase(db, m_application, &object);
  if (FAILED(hr) || object == nullptr) return hr;
  // The query gives the caller a reference of its own; the one obtained from AcAxGetDatabase is
  // then released, whether or not the interface was found.
  const HRESULT asked = object->QueryInterface(IID_IAcadDatabase, reinterpret_cast<void**>(database));
  object->Release();
  return asked;
}
HRESULT VLT_CCarpetCOM::get_HasExtensionDictionary(VARIANT_BOOL* has) {
  return AcAxHasExtensionDictionary(m_objId, has);
}
HRESULT VLT_CCarpetCOM::GetExtensionDictionary(IDispatch** dictionary) {
  return AcAxGetExtensionDictionary(m_objId, self(), dictionary);
}
HRESULT VLT_CCarpetCOM::get_OwnerID(LONG_PTR* id) { return AcAxGetOwnerId(m_objId, id); }
HRESULT VLT_CCarpetCOM::get_Document(IDispatch** document) {
  if (document == nullptr) return E_POINTER;
  *document = nullptr;
  AcDbDatabase* db = m_objId.isNull() ? nullptr : m_objId.database();
  if (db == nullptr) return RaiseArxException(CLSID_VLT_ROLMAT_Carpet, IID_IVLT_ROLMAT_Carpet, Acad::eNoDatabase);
  IDispatch* found = AcAxGetOleLinkManager()->GetDocIDispatch(db);
  if (found == nullptr)
    return RaiseArxException(CLSID_VLT_ROLMAT_Carpet, IID_IVLT_ROLMAT_Carpet, static_cast<Acad::ErrorStatus>(330));
  // The caller will release what it receives, so the document is counted once more before it is
  // handed out.
  found->AddRef();
  *document = found;
  return S_OK;
}
HRESULT VLT_CCarpetCOM::Erase() { return Delete(); }
HRESULT VLT_CCarpetCOM::get_TrueColor(IDispatch** color) { return AcAxGetTrueColor(m_objId, color); }
HRESULT VLT_CCarpetCOM::put_TrueColor(IDispatch* color) { return AcAxPutTrueColor(m_objId, color); }
HRESULT VLT_CCarpetCOM::get_Layer(BSTR* layer) { return AcAxGetLayer(m_objId, layer); }
HRESULT VLT_CCarpetCOM::put_Layer(BSTR layer) { return AcAxPutLayer(m_objId, layer); }
HRESULT VLT_CCarpetCOM::get_Linetype(BSTR* linetype) { return AcAxGetLinetype(m_objId, linetype); }
HRESULT VLT_CCarpetCOM::put_Linetype(BSTR linetype) { return AcAxPutLinetype(m_objId, linetype); }
HRESULT VLT_CCarpetCOM::get_LinetypeScale(ACAD_NOUNITS* scale) { return AcAxGetLinetypeScale(m_objId, scale); }
HRESULT VLT_CCarpetCOM::put_LinetypeScale(ACAD_NOUNITS scale) { return AcAxPutLinetypeScale(m_objId, scale); }
HRESULT VLT_CCarpetCOM::get_Visible(VARIANT_BOOL* visible) { return AcAxGetVisible(m_objId, visible); }
HRESULT VLT_CCarpetCOM::put_Visible(VARIANT_BOOL visible) { return AcAxPutVisible(m_objId, visible); }
HRESULT VLT_CCarpetCOM::ArrayPolar(int count, ACAD_ANGLE angle, VARIANT centre, VARIANT* objects) {
  return AcAxArrayPolar(m_objId, self(), count, angle, centre, objects);
}
HRESULT VLT_CCarpetCOM::ArrayRectangular(int rows, int columns, int levels, double rowDistance,
                                         double columnDistance, double levelDistance, VARIANT* objects) {
  return AcAxArrayRectangular(m_objId, self(), rows, columns, levels, rowDistance, columnDistance, levelDistance,
                              objects);
}
HRESULT VLT_CCarpetCOM::Highlight(VARIANT_BOOL on) { return AcAxHighlight(m_objId, on); }
HRESULT VLT_CCarpetCOM::Copy(IDispatch** copy) { return AcAxCopy(m_objId, self(), copy, AcDbObjectId::kNull); }
HRESULT VLT_CCarpetCOM::Move(VARIANT from, VARIANT to) { return AcAxMove(m_objId, from, to); }
HRESULT VLT_CCarpetCOM::Rotate(VARIANT base, ACAD_ANGLE angle) { return AcAxRotate(m_objId, base, angle); }
HRESULT VLT_CCarpetCOM::Rotate3D(VARIANT first, VARIANT second, ACAD_ANGLE angle) {
  return AcAxRotate3D(m_objId, first, second, angle);
}
HRESULT VLT_CCarpetCOM::Mirror(VARIANT first, VARIANT second, IDispatch** mirrored) {
  return AcAxMirror(m_objId, self(), first, second, mirrored);
}
HRESULT VLT_CCarpetCOM::Mirror3D(VARIANT first, VARIANT second, VARIANT third, IDispatch** mirrored) {
  return AcAxMirror3D(m_objId, self(), first, second, third, mirrored);
}
HRESULT VLT_CCarpetCOM::ScaleEntity(VARIANT base, ACAD_NOUNITS factor) {
  return AcAxScaleEntity(m_objId, base, factor);
}
HRESULT VLT_CCarpetCOM::TransformBy(VARIANT matrix) { return AcAxTransformBy(m_objId, matrix); }
HRESULT VLT_CCarpetCOM::Update() { return AcAxUpdate(m_objId); }
HRESULT VLT_CCarpetCOM::GetBoundingBox(VARIANT* minimum, VARIANT* maximum) {
  return AcAxGetBoundingBox(m_objId, minimum, maximum);
}
HRESULT VLT_CCarpetCOM::IntersectWith(IDispatch* other, int extend, VARIANT* points) {
  return AcAxIntersectWith(m_objId, other, extend, points);
}
HRESULT VLT_CCarpetCOM::get_PlotStyleName(BSTR* name) { return AcAxGetPlotStyleName(m_objId, name); }
HRESULT VLT_CCarpetCOM::put_PlotStyleName(BSTR name) { return AcAxPutPlotStyleName(m_objId, name); }
HRESULT VLT_CCarpetCOM::get_Lineweight(int* weight) { return AcAxGetLineWeight(m_objId, weight); }
HRESULT VLT_CCarpetCOM::put_Lineweight(int weight) { return AcAxPutLineWeight(m_objId, weight); }
HRESULT VLT_CCarpetCOM::get_EntityTransparency(BSTR* transparency) {
  return AcAxGetTransparency(m_objId, transparency);
}
HRESULT VLT_CCarpetCOM::put_EntityTransparency(BSTR transparency) {
  return AcAxPutTransparency(m_objId, transparency);
}
HRESULT VLT_CCarpetCOM::get_Hyperlinks(IDispatch** hyperlinks) {
  return AcAxGetHyperlinks(m_objId, self(), hyperlinks);
}
HRESULT VLT_CCarpetCOM::get_Material(BSTR* material) { return AcAxGetMaterial(m_objId, material); }
HRESULT VLT_CCarpetCOM::put_Material(BSTR material) { return AcAxPutMaterial(m_objId, material); }
HRESULT VLT_CCarpetCOM::get_EntityName(BSTR* name) { return AcAxGetObjectName(m_objId, name); }
// Refused without touching the output; callers can tell the kind of entity by get_EntityName,
// which gives the same answer as get_ObjectName.
HRESULT VLT_CCarpetCOM::get_EntityType(long*) { return E_NOTIMPL; }
HRESULT VLT_CCarpetCOM::get_color(int* color) { return AcAxGetColor(m_objId, color); }
HRESULT VLT_CCarpetCOM::put_color(int color) { return AcAxPutColor(m_objId, color); }
