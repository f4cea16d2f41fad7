#pragma once
// A drawing-stored set of named settings, the way a registry key holds
// values: each key (case-sensitive) holds an integer, a real or a text. The
// dialog settings (dialogsettings.h) keep one per dialog in a "REGISTRY"
// dictionary; nothing else is meant to reach it.
#include "core/adesk.h"
#include "db/dbmain.h"
#include "mfc/cstring.h"

#include <map>

namespace vlt::kit {
template <class T>
class Record;
}

class VLT_CRegistry : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CRegistry);

  static constexpr Adesk::Int32 kCurrentVersion = 1;
  static constexpr Adesk::UInt32 kEndMarker = 0xFE4198ABu;

  struct Value {
    enum Type : Adesk::Int32 { kInteger = 0, kReal = 1, kText = 2 };
    Adesk::Int32 m_nType = kInteger;
    Adesk::Int32 m_nValue = 0;
    double m_dValue = 0.0;
    CString m_strValue;
  };

  // Keys compare code unit by code unit.
  struct KeyLess {
    bool operator()(const CString& a, const CString& b) const { return a.Compare(b) < 0; }
  };
  using Map = std::map<CString, Value, KeyLess>;

  VLT_CRegistry();
  ~VLT_CRegistry() override;

  // Each replaces whatever the key held.
  void setValue(const CString& key, int value);
  void setValue(const CString& key, double value);
  void setValue(const CString& key, const CString& value);
  // False when the key is absent or holds another type; the output is then
  // left as it was.
  bool getValue(const CString& key, int& value) const;
  bool getValue(const CString& key, double& value) const;
  bool getValue(const CString& key, CString& value) const;

  const Map& values() const { return m_mapValues; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  static void describe(vlt::kit::Record<VLT_CRegistry>& record);

 private:
  const Value* find(const CString& key, Adesk::Int32 type) const;

  Map m_mapValues;
};
