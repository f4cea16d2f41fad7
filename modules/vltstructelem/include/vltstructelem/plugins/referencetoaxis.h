#pragma once
// vlt::Plugin_ReferenceToAxis ("referencetoaxis.1"): named references of an
// element to axis objects, each with values that place the element relative
// to its axis. The plug-in stores, files and hands out the records; the
// editor application gives the values their meaning. It draws nothing and
// has no key/value form.
//
// Archive record (inside the plug-in frame), described once (describe):
// UInt 1, UInt count, per reference in name order: the name (string), the
// axis (soft pointer), value (double), label (string), matrix, kind (int),
// second label (string), flag (bool); UInt 0x4b57aa23. The end word is read
// and not compared. A newer record is refused (reported, the version notice
// given); a count beyond the axis ids stored beside the record fails the
// read. A later reference of a name read twice replaces the earlier one.
// The audit gets each reference's axis, named by the reference.
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "vltdocument/describedplugin.h"

#include <boost/optional.hpp>

#include <map>
#include <string>
#include <vector>

namespace vlt {

class Plugin_ReferenceToAxis : public vlt::elem::DescribedPlugin<Plugin_ReferenceToAxis> {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x4b57aa23u;

  struct ReferenceData {
    AcDbObjectId axisId;
    double value = 0.0;
    std::string label;
    AcGeMatrix3d matrix;
    int kind = 0;
    std::string label2;
    bool flag = true;
    // Not filed; nothing here fills it.
    std::vector<std::string> extras;

    bool operator==(const ReferenceData&) const = default;

    static void describe(vlt::kit::Fields<ReferenceData>& fields);
  };
  // By name, in byte order.
  using References = std::map<std::string, ReferenceData>;

  Plugin_ReferenceToAxis();
  ~Plugin_ReferenceToAxis() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  const References& get() const;
  // A copy of the reference under `name`; empty when there is none.
  boost::optional<ReferenceData> get(const std::string& name) const;
  // Inserts or overwrites the reference under `name`.
  void set(const std::string& name, const ReferenceData& data);
  bool empty() const;

  static void describe(vlt::kit::PluginRecord<Plugin_ReferenceToAxis>& record);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& wd, vlt::System& system) override;

 private:
  static void writeReferences(const Plugin_ReferenceToAxis& plugin, vlt::kit::ItemWriter& out);
  static bool readReferences(Plugin_ReferenceToAxis& plugin, vlt::kit::ItemReader& in, int version);
  static void auditReferences(Plugin_ReferenceToAxis& plugin, std::vector<vlt::host::FieldReference>& out,
                              const std::wstring& name);

  References m_references;
};

}  // namespace vlt

extern template class vlt::elem::DescribedPlugin<vlt::Plugin_ReferenceToAxis>;
