/*
 * Presents one carpet of the drawing to automation clients through two dispatch interfaces, one
 * for the entity and one for reinforcement queries. Both work on the id kept by the base template:
 * the host binds it with SetObjectId, and the methods pass it on or open the carpet for the length
 * of one call. The queries need an order of calls: PrepareLayer or PrepareLayer2 selects a layer
 * and keeps its export, then GetReinforcement reads that export point by point. FinalRelease
 * undoes the ties to the host.
 */
#pragma once
// The automation object of a carpet: the host's entity operations
// forwarded to the host's automation library, whether the carpet is laid
// automatically, and the FE result viewer's reinforcement queries over the
// carpet's export kept in memory for the layer prepared.
#include "atl/atlcom.h"
#include "automation/baseobject.h"
#include "vltcarpet/carpetautomation.h"
#include "vltcarpet/feaadbexport.h"

#include <memory>
#include <span>

// IDispatch is inherited along two branches, one per IDispatchImpl, so a plain conversion to it is
// ambiguous; the interface map and self() both settle on the branch of IVLT_ROLMAT_Carpet. The
// single-thread model counts references without interlocking, so the object must stay in the
// apartment that created it.
class VLT_CCarpetCOM : public CComObjectRootEx<CComSingleThreadModel>,
                       public CComCoClass<VLT_CCarpetCOM, &CLSID_VLT_ROLMAT_Carpet>,
                       public ISupportErrorInfoImpl<&IID_IVLT_ROLMAT_Carpet>,
                       public IRetrieveApplicationImpl<VLT_CCarpetCOM>,
                       public IDispatchImpl<VLT_CCarpetCOM, IVLT_ROLMAT_Carpet, &IID_IVLT_ROLMAT_Carpet,
                                            &LIBID_FE_Interface_COMLib, 1, 0>,
                       public IVLT_AcadBaseObjectImpl<VLT_CCarpetCOM, &CLSID_VLT_ROLMAT_Carpet>,
                       public IConnectionPointContainerImpl<VLT_CCarpetCOM>,
                       public IDispatchImpl<VLT_CCarpetCOM, IVLT_Tessmor_Reinforcement2,
                                            &IID_IVLT_Tessmor_Reinforcement2, &LIBID_FE_Interface_COMLib, 1, 0> {
 public:
  // The two-argument entries name the branch through which a base interface is reached. A query
  // for IDispatch leads to the carpet's members, so a late-bound client that wants the
  // reinforcement calls must ask for their interface by its id. Clients of the older reinforcement
  // interface are served by the newer one, which derives from it.
  BEGIN_COM_MAP(VLT_CCarpetCOM)
  COM_INTERFACE_ENTRY(IVLT_ROLMAT_Carpet)
  COM_INTERFACE_ENTRY2(IDispatch, IVLT_ROLMAT_Carpet)
  COM_INTERFACE_ENTRY2(IAcadEntity, IVLT_ROLMAT_Carpet)
  COM_INTERFACE_ENTRY2(IAcadObject, IVLT_ROLMAT_Carpet)
  COM_INTERFACE_ENTRY(ISupportErrorInfo)
  COM_INTERFACE_ENTRY(IRetrieveApplication)
  COM_INTERFACE_ENTRY(IAcadBaseObject)
  COM_INTERFACE_ENTRY(IConnectionPointContainer)
  COM_INTERFACE_ENTRY(IVLT_Tessmor_Reinforcement2)
  COM_INTERFACE_ENTRY2(IVLT_Tessmor_Reinforcement, IVLT_Tessmor_Reinforcement2)
  END_COM_MAP()

  // The registry script of the class (resource 101).
  static HRESULT UpdateRegistry(BOOL bRegister);
  // The final release: the prepared export deleted, the host's link to
  // this object dropped, the sinks and the application let go.
  void FinalRelease();
  // Carpets are created by the carpet application only: refused with the
  // error information "Test".
  HRESULT CreateNewObject(AcDbObjectId& id, AcDbObjectId ownerId, wchar_t* keyName);

  // The late-bound members of each interface.
  static std::span<const vlt::atl::DispatchMember<VLT_CCarpetCOM>> dispatchMembers(const IID& iid);
  // The span refers to the array inside this object and is valid only as long as the object lives.
  std::span<vlt::atl::ConnectionPoint* const> connectionPoints() { return m_points; }

  // IAcadObject
  HRESULT STDMETHODCALLTYPE get_Handle(BSTR* handle) override;
  HRESULT STDMETHODCALLTYPE get_ObjectName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE GetXData(BSTR appName, VARIANT* types, VARIANT* values) override;
  HRESULT STDMETHODCALLTYPE SetXData(VARIANT types, VARIANT values) override;
  // Erases the carpet in the drawing, not this object, which lives until its last reference is
  // released. Erase does the same by calling it.
  HRESULT STDMETHODCALLTYPE Delete() override;
  HRESULT STDMETHODCALLTYPE get_ObjectID(LONG_PTR* id) override;
  // Gives out the application set by the host through SetApplicationObject, with a reference for
  // the caller; null if none was set.
  HRESULT STDMETHODCALLTYPE get_Application(IDispatch** application) override;
  HRESULT STDMETHODCALLTYPE get_Database(IDispatch** database) override;
  HRESULT STDMETHODCALLTYPE get_HasExtensionDictionary(VARIANT_BOOL* has) override;
  HRESULT STDMETHODCALLTYPE GetExtensionDictionary(IDispatch** dictionary) override;
  HRESULT STDMETHODCALLTYPE get_OwnerID(LONG_PTR* id) override;
  HRESULT STDMETHODCALLTYPE get_Document(IDispatch** document) override;
  HRESULT STDMETHODCALLTYPE Erase() override;
  // IAcadEntity
  HRESULT STDMETHODCALLTYPE get_TrueColor(IDispatch** color) override;
  HRESULT STDMETHODCALLTYPE put_TrueColor(IDispatch* color) override;
  HRESULT STDMETHODCALLTYPE get_Layer(BSTR* layer) override;
  HRESULT STDMETHODCALLTYPE put_Layer(BSTR layer) override;
  HRESULT STDMETHODCALLTYPE get_Linetype(BSTR* linetype) override;
  HRESULT STDMETHODCALLTYPE put_Linetype(BSTR linetype) override;
  HRESULT STDMETHODCALLTYPE get_LinetypeScale(ACAD_NOUNITS* scale) override;
  HRESULT STDMETHODCALLTYPE put_LinetypeScale(ACAD_NOUNITS scale) override;
  HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) override;
  HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) override;
  // The array, copy and mirror operations hand results back as objects and pass self() to the host
  // library beside the id. Those that change the carpet in place, from Move to Rotate3D and from
  // ScaleEntity to TransformBy, need the id alone.
  HRESULT STDMETHODCALLTYPE ArrayPolar(int count, ACAD_ANGLE angle, VARIANT centre, VARIANT* objects) override;
  HRESULT STDMETHODCALLTYPE ArrayRectangular(int rows, int columns, int levels, double rowDistance,
                                             double columnDistance, double levelDistance, VARIANT* objects) override;
  HRESULT STDMETHODCALLTYPE Highlight(VARIANT_BOOL on) override;
  HRESULT STDMETHODCALLTYPE Copy(IDispatch** copy) override;
  HRESULT STDMETHODCALLTYPE Move(VARIANT from, VARIANT to) override;
  HRESULT STDMETHODCALLTYPE Rotate(VARIANT base, ACAD_ANGLE angle) override;
  HRESULT STDMETHODCALLTYPE Rotate3D(VARIANT first, VARIANT second, ACAD_ANGLE angle) override;
  HRESULT STDMETHODCALLTYPE Mirror(VARIANT first, VARIANT second, IDispatch** mirrored) override;
  HRESULT STDMETHODCALLTYPE Mirror3D(VARIANT first, VARIANT second, VARIANT third, IDispatch** mirrored) override;
  HRESULT STDMETHODCALLTYPE ScaleEntity(VARIANT base, ACAD_NOUNITS factor) override;
  HRESULT STDMETHODCALLTYPE TransformBy(VARIANT matrix) override;
  HRESULT STDMETHODCALLTYPE Update() override;
  HRESULT STDMETHODCALLTYPE GetBoundingBox(VARIANT* minimum, VARIANT* maximum) override;
  HRESULT STDMETHODCALLTYPE IntersectWith(IDispatch* other, int extend, VARIANT* points) override;
  HRESULT STDMETHODCALLTYPE get_PlotStyleName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_PlotStyleName(BSTR name) override;
  HRESULT STDMETHODCALLTYPE get_Lineweight(int* weight) override;
  HRESULT STDMETHODCALLTYPE put_Lineweight(int weight) override;
  HRESULT STDMETHODCALLTYPE get_EntityTransparency(BSTR* transparency) override;
  HRESULT STDMETHODCALLTYPE put_EntityTransparency(BSTR transparency) override;
  HRESULT STDMETHODCALLTYPE get_Hyperlinks(IDispatch** hyperlinks) override;
  HRESULT STDMETHODCALLTYPE get_Material(BSTR* material) override;
  HRESULT STDMETHODCALLTYPE put_Material(BSTR material) override;
  HRESULT STDMETHODCALLTYPE get_EntityName(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_EntityType(long* type) override;
  HRESULT STDMETHODCALLTYPE get_color(int* color) override;
  HRESULT STDMETHODCALLTYPE put_color(int color) override;
  // IVLT_ROLMAT_Carpet
  HRESULT STDMETHODCALLTYPE get_IsAutomaticLaying(VARIANT_BOOL* value) override;
  // IVLT_Tessmor_Reinforcement(2)
  HRESULT STDMETHODCALLTYPE PrepareLayer(VARIANT_BOOL upper) override;
  // Answers for the layer prepared last, with three parallel results: areas, bar directions and
  // largest diameters. All three are empty if no export is held or the point has no reinforcement.
  // `reserved` is ignored.
  HRESULT STDMETHODCALLTYPE GetReinforcement(VARIANT point, LONGLONG reserved, VARIANT* as, VARIANT* directions,
                                             VARIANT* maxDiameters) override;
  // `upper` selects the layer; `onlyIgnoringExisting` further limits the export to a carpet that
  // ignores existing reinforcement. S_OK doesn't mean that an export was made: preparedExport()
  // may still be null.
  HRESULT STDMETHODCALLTYPE PrepareLayer2(VARIANT_BOOL upper, VARIANT_BOOL onlyIgnoringExisting) override;

  // The export prepared (null while none applies).
  const VLT_CROLMAT_FEA_ADB_Export* preparedExport() const { return m_pExport.get(); }

 private:
  // The cast selects one of the two IDispatch branches. The pointer isn't counted, so a receiver
  // that keeps it must add its own reference.
  IDispatch* self() { return static_cast<IVLT_ROLMAT_Carpet*>(this); }

  // Filled only by PrepareLayer2, which drops the former export first; FinalRelease frees it
  // before the host's link is cut. Holding it here spares GetReinforcement from opening the carpet
  // for every point.
  std::unique_ptr<VLT_CROLMAT_FEA_ADB_Export> m_pExport;
  // Each point holds the sinks for one event interface. FinalRelease empties both, since a sink
  // left connected would keep its client's reference alive.
  vlt::atl::ConnectionPoint m_objectEvents{*this, IID_IAcadObjectEvents};
  vlt::atl::ConnectionPoint m_propertyNotify{*this, IID_IPropertyNotifySink};
  // Holds addresses of the two members above, so a further connection point must be entered here
  // to be found through connectionPoints().
  vlt::atl::ConnectionPoint* const m_points[2] = {&m_objectEvents, &m_propertyNotify};
};
