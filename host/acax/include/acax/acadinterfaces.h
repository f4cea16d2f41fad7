/*
 * Declares COM interfaces as structs of pure virtual methods, so the order of declaration fixes
 * the slots through which callers reach them. IAcadEntity extends the table of IAcadObject, which
 * follows that of IDispatch, while the two binding interfaces stand directly on IUnknown and are
 * reached by QueryInterface. Methods report success or failure as an HRESULT and deliver results
 * through pointers. By COM convention the caller frees the strings, clears the variants and
 * releases the interface pointers it receives.
 */
#pragma once
// The host's automation interfaces of drawing objects, in their table
// order: IAcadObject and IAcadEntity (dual), IAcadBaseObject (what binds an
// automation object to its object id), IRetrieveApplication (what hands it
// the application object), and the ids of the interfaces they hand out.
#include "com/com.h"
#include "db/dbid.h"

#include <cstdint>

// Callers and objects must agree on these values, since QueryInterface compares nothing else; a
// changed id makes an interface unreachable for code built with the old one. As inline constants
// they are one object across all sources that include them.
inline constexpr IID IID_IAcadObject = vlt::com::makeGuid("{B6A3C0B1-3C36-4E0F-8D1A-0C2B6E1F0A01}");
inline constexpr IID IID_IAcadEntity = vlt::com::makeGuid("{B6A3C0B1-3C36-4E0F-8D1A-0C2B6E1F0A02}");
inline constexpr IID IID_IAcadBaseObject = vlt::com::makeGuid("{B6A3C0B1-3C36-4E0F-8D1A-0C2B6E1F0A03}");
inline constexpr IID IID_IRetrieveApplication = vlt::com::makeGuid("{B6A3C0B1-3C36-4E0F-8D1A-0C2B6E1F0A04}");
inline constexpr IID IID_IAcadObjectEvents = vlt::com::makeGuid("{B6A3C0B1-3C36-4E0F-8D1A-0C2B6E1F0A05}");
inline constexpr IID IID_IAcadDatabase = vlt::com::makeGuid("{B6A3C0B1-3C36-4E0F-8D1A-0C2B6E1F0A06}");

using LONG_PTR = std::intptr_t;
using ACAD_NOUNITS = double;
using ACAD_ANGLE = double;
using ACAD_LAYER = BSTR;
using ACAD_LTYPE = BSTR;

// Adding, removing or reordering a method here shifts the slots after it, including those of
// IAcadEntity, so all users have to be rebuilt together.
struct IAcadObject : IDispatch {
  // Ties the id to the type, so templates can ask for an interface by type alone. It is a
  // reference to the constant above, not a second copy.
  static constexpr const IID& kIid = IID_IAcadObject;
  virtual HRESULT STDMETHODCALLTYPE get_Handle(BSTR* handle) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_ObjectName(BSTR* name) = 0;
  // The two variants are results: the types and the values of the extended data come back
  // separately and belong together by position.
  virtual HRESULT STDMETHODCALLTYPE GetXData(BSTR appName, VARIANT* types, VARIANT* values) = 0;
  // Variants passed by value stay the caller's to clear; an implementation that wants to keep the
  // contents has to copy them.
  virtual HRESULT STDMETHODCALLTYPE SetXData(VARIANT types, VARIANT values) = 0;
  virtual HRESULT STDMETHODCALLTYPE Delete() = 0;
  // The id travels as an integer as wide as a pointer, so it is not cut short in a 64-bit process.
  virtual HRESULT STDMETHODCALLTYPE get_ObjectID(LONG_PTR* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Application(IDispatch** application) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Database(IDispatch** database) = 0;
  // VARIANT_TRUE is -1, not 1, so test the result against VARIANT_FALSE instead of comparing it
  // with 1.
  virtual HRESULT STDMETHODCALLTYPE get_HasExtensionDictionary(VARIANT_BOOL* has) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetExtensionDictionary(IDispatch** dictionary) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_OwnerID(LONG_PTR* id) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Document(IDispatch** document) = 0;
  virtual HRESULT STDMETHODCALLTYPE Erase() = 0;

 protected:
  // Protected, so deleting through an interface pointer does not compile and lifetime stays with
  // Release. It is not virtual because a virtual destructor would add entries to the table and
  // move the slots of derived interfaces.
  ~IAcadObject() = default;
};

// Its first slot comes right after Erase, the last method of IAcadObject, so an entity pointer
// also serves as an object pointer without any adjustment.
struct IAcadEntity : IAcadObject {
  static constexpr const IID& kIid = IID_IAcadEntity;
  virtual HRESULT STDMETHODCALLTYPE get_TrueColor(IDispatch** color) = 0;
  // The colour is passed as an automation object here, whereas put_color further down takes a
  // plain integer.
  virtual HRESULT STDMETHODCALLTYPE put_TrueColor(IDispatch* color) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Layer(BSTR* layer) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Layer(BSTR layer) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Linetype(BSTR* linetype) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Linetype(BSTR linetype) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_LinetypeScale(ACAD_NOUNITS* scale) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_LinetypeScale(ACAD_NOUNITS scale) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Visible(VARIANT_BOOL* visible) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Visible(VARIANT_BOOL visible) = 0;
  // The copies come back together in one variant, unlike Copy and Mirror, which return a single
  // object through an interface pointer.
  virtual HRESULT STDMETHODCALLTYPE ArrayPolar(int count, ACAD_ANGLE angle, VARIANT centre, VARIANT* objects) = 0;
  virtual HRESULT STDMETHODCALLTYPE ArrayRectangular(int rows, int columns, int levels, double rowDistance,
                                                     double columnDistance, double levelDistance,
                                                     VARIANT* objects) = 0;
  virtual HRESULT STDMETHODCALLTYPE Highlight(VARIANT_BOOL on) = 0;
  virtual HRESULT STDMETHODCALLTYPE Copy(IDispatch** copy) = 0;
  // Points travel as variants holding three doubles, the form AcAxPoint3d reads and writes.
  virtual HRESULT STDMETHODCALLTYPE Move(VARIANT from, VARIANT to) = 0;
  virtual HRESULT STDMETHODCALLTYPE Rotate(VARIANT base, ACAD_ANGLE angle) = 0;
  virtual HRESULT STDMETHODCALLTYPE Rotate3D(VARIANT first, VARIANT second, ACAD_ANGLE angle) = 0;
  virtual HRESULT STDMETHODCALLTYPE Mirror(VARIANT first, VARIANT second, IDispatch** mirrored) = 0;
  virtual HRESULT STDMETHODCALLTYPE Mirror3D(VARIANT first, VARIANT second, VARIANT third, IDispatch** mirrored) = 0;
  virtual HRESULT STDMETHODCALLTYPE ScaleEntity(VARIANT base, ACAD_NOUNITS factor) = 0;
  virtual HRESULT STDMETHODCALLTYPE TransformBy(VARIANT matrix) = 0;
  virtual HRESULT STDMETHODCALLTYPE Update() = 0;
  // Two separate results, one for each corner of the box; the caller clears both variants.
  virtual HRESULT STDMETHODCALLTYPE GetBoundingBox(VARIANT* minimum, VARIANT* maximum) = 0;
  virtual HRESULT STDMETHODCALLTYPE IntersectWith(IDispatch* other, int extend, VARIANT* points) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_PlotStyleName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_PlotStyleName(BSTR name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Lineweight(int* weight) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Lineweight(int weight) = 0;
  // Transparency is exchanged as text, not as a number, so the string returned has to be freed
  // like the other names.
  virtual HRESULT STDMETHODCALLTYPE get_EntityTransparency(BSTR* transparency) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_EntityTransparency(BSTR transparency) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Hyperlinks(IDispatch** hyperlinks) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_Material(BSTR* material) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_Material(BSTR material) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EntityName(BSTR* name) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_EntityType(long* type) = 0;
  virtual HRESULT STDMETHODCALLTYPE get_color(int* color) = 0;
  virtual HRESULT STDMETHODCALLTYPE put_color(int color) = 0;

 protected:
  ~IAcadEntity() = default;
};

// Derives from IUnknown alone, so scripts that work through IDispatch cannot call it; it serves
// the host when it ties an automation object to a drawing object.
struct IAcadBaseObject : IUnknown {
  static constexpr const IID& kIid = IID_IAcadBaseObject;
  // Binds the object to `id`; a null id asks it to create its object.
  virtual HRESULT STDMETHODCALLTYPE SetObjectId(AcDbObjectId& id, AcDbObjectId ownerId = AcDbObjectId::kNull,
                                                wchar_t* keyName = nullptr) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetObjectId(AcDbObjectId* id) = 0;
  // The clone is returned as a plain IUnknown, so the caller has to query it for the interface it
  // needs.
  virtual HRESULT STDMETHODCALLTYPE Clone(AcDbObjectId ownerId, LPUNKNOWN* clone) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetClassID(CLSID& clsid) = 0;
  virtual HRESULT STDMETHODCALLTYPE NullObjectCreated() = 0;
  virtual HRESULT STDMETHODCALLTYPE OnModified() = 0;

 protected:
  ~IAcadBaseObject() = default;
};

// The setter passes a borrowed pointer, so an object that stores it must add its own reference.
// The getter hands out a pointer that the caller releases.
struct IRetrieveApplication : IUnknown {
  static constexpr const IID& kIid = IID_IRetrieveApplication;
  virtual HRESULT STDMETHODCALLTYPE SetApplicationObject(IDispatch* application) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetApplicationObject(IDispatch** application) = 0;

 protected:
  ~IRetrieveApplication() = default;
};
