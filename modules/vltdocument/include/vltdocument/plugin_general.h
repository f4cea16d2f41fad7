#pragma once
// vlt::elem::Plugin_General ("vlt.base.general"): an element's identity for
// users and other programs: display name, element number, BIM id, the
// offset of its label text and (as the element's property 30003, unsigned
// int, 4294967295 for none) its group. Numbering, clones and erasing are the
// editor application's, through Plugin_General_PE; without it they are
// only reported.
//
// The record is described once (describe): archive record (inside the
// plug-in frame), version 4: UInt 4, the name (wide string), the number
// (UInt), the BIM id (string), the offset's x, y, z (doubles), UInt
// 0xc67aafe7; versions 1 and 2 keep the GUID as a raw 16-byte item, version
// 3 as a blob that may be empty. Key/value form: "general/group" (the
// element's group, when it has one), "general/number" (int), "general/name".
// Element information: name, number, BIM id and offset, a line each.
//
// BIM ids: "guid:128:" and the GUID's 36-character text;
// "invalid:failed_to_convert" when the GUID had no text; empty for none. In
// the analysis database a BIM id is the word 999, then the text packed four
// characters a word (first in the lowest byte, blanks after the text).
#include "ge/vector3d.h"
#include "vltadbaccess/blob.h"
#include "vltdocument/describedplugin.h"
#include "vltdocument/elementbase.h"
#include "win/rpc.h"

#include <boost/optional.hpp>

#include <string>

namespace vlt::elem {

class Plugin_General;

// The editor application's side of the general plug-in.
class Plugin_General_PE {
 public:
  virtual ~Plugin_General_PE() = default;
  virtual void setNumber(Plugin_General* plugin, unsigned int number) = 0;
  virtual void onPostClone(Plugin_General* plugin) = 0;
  virtual void onErase(Plugin_General* plugin, bool erasing) = 0;
};

class Plugin_General : public DescribedPlugin<Plugin_General> {
 public:
  static constexpr unsigned int kVersion = 4;
  static constexpr unsigned int kMagic = 0xc67aafe7u;
  static constexpr unsigned int kGroupKey = 30003;
  static constexpr unsigned int kNoGroup = 4294967295u;

  Plugin_General() = default;
  ~Plugin_General() override = default;

  static ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  const std::wstring& getName() const;
  unsigned int getNumber() const;
  const std::string& getBIMID() const;
  const AcGeVector3d& getTextAttachmentOffset() const;
  void setName(const std::wstring& name);
  void setBIMID(const std::string& id);
  void setTextAttachmentOffset(const AcGeVector3d& offset);
  // Handed to the editor application, which numbers the element.
  void setNumber(unsigned int number);
  // A new BIM id.
  void createBIMID();

  // Empty here; a derived general plug-in may give one.
  virtual boost::optional<AcGeMatrix3d> getCoordinateSystem() const;

  static void setProtExt(Plugin_General_PE* ext) { s_protExt = ext; }
  static Plugin_General_PE* getProtExt() { return s_protExt; }

  static void describe(vlt::kit::PluginRecord<Plugin_General>& record);

 protected:
  unsigned int lastLoadVersion() const { return m_lastLoadVersion; }
  // The number as read (no editor application involved).
  void storeNumber(unsigned int number) { m_number = number; }

  void onErase(bool erasing) override;
  void onPostClone() override;
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;

 private:
  static void readGuidBimId(Plugin_General& plugin, vlt::kit::ItemReader& in, int version);
  static void readBlobBimId(Plugin_General& plugin, vlt::kit::ItemReader& in, int version);

  unsigned int m_lastLoadVersion = kVersion;
  std::wstring m_name;
  unsigned int m_number = 0;
  std::string m_bimId;
  AcGeVector3d m_textAttachmentOffset;

  static Plugin_General_PE* s_protExt;
};

extern template class DescribedPlugin<Plugin_General>;

}  // namespace vlt::elem

namespace vlt::bimid {

std::string generate();
void assign(std::string& out, const GUID& guid);
std::string toString(const std::string& id);
vlt::Blob toADB(const std::string& id);
void fromADB(const vlt::Blob& data, std::string& out);
std::string fromADB(const vlt::Blob& data);

}  // namespace vlt::bimid
