#pragma once
// The callback interface through which the module asks the editor
// application what it cannot answer itself: hook lengths, coupler
// descriptions and blocks a drawing lacks. The application derives from it,
// makes one object and registers it; the module asks through the static
// functions, which have fixed answers while nothing is registered.
#include "db/dbid.h"
#include "mfc/cstring.h"
#include "vltrebar/barend.h"
#include "vltrebar/enums.h"

#include <string>
#include <vector>

class AcDbDatabase;

class VeltCADBArxInterface {
 public:
  virtual double calcHookLength(VLT_CNBEnums::ShapeForm shapeForm, double diameter, VLT_CNBEnums::HookType hookType,
                                const CString& material) = 0;
  virtual std::vector<std::wstring> readCouplerDescriptions(VLT_CBarEnd::CouplerType type) = 0;
  virtual AcDbObjectId provideBlock(std::wstring name, AcDbDatabase* db) = 0;
  // The registered object is destroyed through this destructor.
  virtual ~VeltCADBArxInterface() = default;

  // The application's hook length; 0.1 while nothing is registered.
  static double vltHookLength(VLT_CNBEnums::ShapeForm shapeForm, double diameter, VLT_CNBEnums::HookType hookType,
                              const CString& material);
  // The block of that name in db; a missing block is asked of the
  // application (its answer is taken as it is). Null when the block table
  // cannot be opened.
  static AcDbObjectId getBlockId(std::wstring name, AcDbDatabase* db);
  // The coupler descriptions of the application's INI file; `found` tells
  // whether an application answered.
  static std::vector<std::wstring> getCouplerDescriptionsFromIni(VLT_CBarEnd::CouplerType type, bool& found);

 protected:
  VeltCADBArxInterface() = default;
  VeltCADBArxInterface(const VeltCADBArxInterface&) = default;
  VeltCADBArxInterface& operator=(const VeltCADBArxInterface&) = default;

  // Takes ownership of the implementation. While one is registered, the
  // object offered is destroyed at once and must not be used after the
  // call.
  static void registerImpl(VeltCADBArxInterface* impl);
  // Destroys the registered implementation.
  static void deregisterImpl();

 private:
  static VeltCADBArxInterface* m_pInstance;
};
