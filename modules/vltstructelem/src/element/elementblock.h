#pragma once
// The element block of a structural entity as a step of the entity's
// record (the element framework's DWG and DXF forms, which hold the
// element part's own record): a failing status of the block fails the
// filer, and the record ends there. Listed as the element part's flag,
// switch, the ids of its plug-ins (kept ones marked) and each plug-in's
// archive form by its size and checksum, so that listings of the drawing,
// its DXF and the DXF read back compare the plug-ins' records too.
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/databaseelementbase.h"
#include "vltmodulekit/fields.h"
#include "vltstructelem/bebase.h"

#include <boost/crc.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace vlt::be::filing {

inline bool failed(Acad::ErrorStatus es, Acad::ErrorStatus filerStatus) {
  return es != Acad::eOk || filerStatus != Acad::eOk;
}

template <class T>
struct ElementBlock {
  void dwgOut(const T& object, AcDbDwgFiler& filer) const {
    const Acad::ErrorStatus es = object.vlt::elem::ElementBase::dwgOutFields(&filer);
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }
  bool dwgIn(T& object, AcDbDwgFiler& filer, int) const {
    const Acad::ErrorStatus es = object.vlt::elem::ElementBase::dwgInFields(&filer);
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    return !failed(es, filer.filerStatus());
  }
  void dxfOut(const T& object, AcDbDxfFiler& filer) const {
    const Acad::ErrorStatus es = object.vlt::elem::ElementBase::dxfOutFields(&filer);
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
  }
  bool dxfIn(T& object, AcDbDxfFiler& filer, int) const {
    const Acad::ErrorStatus es = object.vlt::elem::ElementBase::dxfInFields(&filer);
    if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    return !failed(es, filer.filerStatus());
  }
  std::vector<vlt::kit::ListedField> listed(const T& object) const {
    std::wstring plugins;
    for (const auto& plugin : object.getConstPluginIterator()) {
      if (!plugins.empty()) plugins += L", ";
      plugins += std::wstring(plugin->pluginId().begin(), plugin->pluginId().end());
    }
    for (const auto& [id, kept] : object.keptPlugins()) {
      if (!plugins.empty()) plugins += L", ";
      plugins += (kept ? kept->storedId : std::wstring()) + L" (kept)";
    }
    std::wstring records;
    for (const auto& plugin : object.getConstPluginIterator()) {
      vlt::serialization::BinaryOutArchive out;
      const bool saved = plugin->save(out);
      boost::crc_32_type crc;
      crc.process_bytes(out.data(), out.marker());
      wchar_t digest[16];
      std::swprintf(digest, 16, L"%08x", static_cast<unsigned int>(crc.checksum()));
      if (!records.empty()) records += L", ";
      records += std::wstring(plugin->pluginId().begin(), plugin->pluginId().end()) + L" " +
                 std::to_wstring(out.marker()) + L" " + digest + (saved ? L"" : L" (not saved)");
    }
    return {{L"enabled", object.isEnabled() ? L"1" : L"0"},
            {L"draw base geometry", object.drawBaseGeometry() ? L"1" : L"0"},
            {L"plug-ins", plugins},
            {L"plug-in records", records}};
  }
  // The element part's store, its plug-ins' references and those of its
  // kept blocks.
  void references(T& object, std::vector<vlt::host::FieldReference>& out, const std::wstring&) const {
    object.vlt::elem::ElementBase::references(out);
  }
};

}  // namespace vlt::be::filing
