// The label plug-ins: labels by index, the identifier and the auto-created
// flag, the target point and its endpoint, and their blocks (the derived
// block holds the base block whole).
#include "vltaxisplace/labels.h"

#include "vlt_assert/report.h"
#include "core/textcodec.h"
#include "vltgeometry/endpointinterface.h"
#include "vltmodulekit/fields.h"

#include <sstream>

// Explicit instantiation: the base template's members for this class are generated in this file.
template class vlt::elem::DescribedPlugin<vlt::Plugin_Label_Base>;

namespace vlt {

struct Plugin_Label_Base::Filing {
  using B = Plugin_Label_Base;

  static void writeLabels(const B& p, vlt::kit::ItemWriter& out) {
    // The count goes first, then index, text, offset and attachment for each label. readLabels
    // takes them in the same order, so the two must change together.
    out.write(static_cast<unsigned int>(p.m_labels.size()));
    for (const auto& [index, label] : p.m_labels) {
      out.write(index);
      out.write(label.text);
      out.write(label.offset);
      out.write(label.attachment);
    }
  }

  // A count beyond the data ends with the first read that fails.
  static bool readLabels(B& p, vlt::kit::ItemReader& in, int) {
    // Loading over a filled plug-in keeps none of its old labels. A read that fails midway returns
    // false and leaves the labels read so far in the map.
    p.m_labels.clear();
    unsigned int count = 0;
    in.read(count);
    if (in.status() != Acad::eOk) return false;
    for (unsigned int i = 0; i < count; ++i) {
      Label label;
      int index = 0;
      in.read(index);
      in.read(label.text);
      in.read(label.offset);
      in.read(label.attachment);
      // One check covers the four reads, and it stands before the store so that a half-read label
      // never enters the map. With a count of 5 and data for 2, two labels are stored and the
      // third turn returns false.
      if (in.status() != Acad::eOk) return false;
      // An attachment below 1 is only reported: a stored 0 stays 0 in the label, and the load goes
      // on.
      if (label.attachment < 1) {
        const int tmp = label.attachment;
        VLT_REPORT("tmp >= AcDbMText::kTopLeft").addValue(tmp, "tmp");
      }
      // If an index occurs twice in the record, the later label replaces the earlier one.
      p.m_labels[index] = std::move(label);
    }
    return true;
  }

  // The count, then each label in ascending index order: labels 0 "A" and 3 "B" give "2; 0 A; 3
  // B".
  static std::wstring text(const B& p) {
    std::wostringstream out;
    out << p.m_labels.size();
    for (const auto& [index, label] : p.m_labels) out << L"; " << index << L" " << label.text;
    return out.str();
  }
};

// ---- Plugin_Label_Base ----

Plugin_Label_Base::Plugin_Label_Base() = default;
Plugin_Label_Base::~Plugin_Label_Base() = default;

vlt::elem::ElementBase::PluginPtr Plugin_Label_Base::createPlugin() {
  return vlt::elem::ElementBase::PluginPtr(new Plugin_Label_Base());
}

const std::string& Plugin_Label_Base::static_pluginId() {
  static const std::string id = "vlt.label_base.1";
  return id;
}

const std::string& Plugin_Label_Base::pluginId() const { return static_pluginId(); }

void Plugin_Label_Base::setLabel(int index, const std::wstring& text, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // An index not yet present is added here with a default label. For one already present only the
  // text and offset change, and its attachment stays; the overload below replaces the attachment
  // too.
  Label& label = m_labels[index];
  label.text = text;
  label.offset = offset;
}

void Plugin_Label_Base::setLabel(int index, const Label& label) {
  assertWriteEnabled();
  m_labels[index] = label;
}

// Gives a copy, so changing the result does not change the plug-in; it has to go back through
// setLabel.
boost::optional<Plugin_Label_Base::Label> Plugin_Label_Base::label(int index) const {
  assertReadEnabled();
  const auto found = m_labels.find(index);
  if (found == m_labels.end()) return boost::none;
  return found->second;
}

// Refers to the live map: later setLabel calls show through it, and it must not be used after the
// plug-in is gone. Read access is asserted at this call only, not while the caller walks the map.
const std::map<int, Plugin_Label_Base::Label>& Plugin_Label_Base::labels() const {
  assertReadEnabled();
  return m_labels;
}

const std::string& Plugin_Label_Base::getId() const {
  assertReadEnabled();
  return m_id;
}

void Plugin_Label_Base::setId(const std::string& id) {
  assertWriteEnabled();
  m_id = id;
}

bool Plugin_Label_Base::autoCreated() const {
  assertReadEnabled();
  return m_autoCreated;
}

void Plugin_Label_Base::setAutoCreated(bool autoCreated) {
  assertWriteEnabled();
  m_autoCreated = autoCreated;
}

bool Plugin_Label_Base::userDefined() const { return !autoCreated(); }

void Plugin_Label_Base::describe(vlt::kit::PluginRecord<Plugin_Label_Base>& r) {
  using vlt::kit::Item;
  // Adapts the static functions of Filing to the member names a custom field is called by.
  struct Labels {
    void itemOut(const Plugin_Label_Base& p, vlt::kit::ItemWriter& out) const { Filing::writeLabels(p, out); }
    bool itemIn(Plugin_Label_Base& p, vlt::kit::ItemReader& in, int v) const { return Filing::readLabels(p, in, v); }
    std::wstring text(const Plugin_Label_Base& p) const { return Filing::text(p); }
  };
  r.version(kVersion).endWord(kMagic).appName(L"VLT_TRASAL");
  r.custom(L"labels", Labels{});
  r.field(L"auto-created", &Plugin_Label_Base::m_autoCreated, Item::Bool);
  r.field(L"identifier", &Plugin_Label_Base::m_id, Item::String);
}

// ---- Plugin_Label_RefToAxis ----

Plugin_Label_RefToAxis::Plugin_Label_RefToAxis() = default;
Plugin_Label_RefToAxis::~Plugin_Label_RefToAxis() = default;

vlt::elem::ElementBase::PluginPtr Plugin_Label_RefToAxis::createPlugin() {
  return std::make_shared<Plugin_Label_RefToAxis>();
}

const std::string& Plugin_Label_RefToAxis::static_pluginId() {
  static const std::string id = "vlt.label_reftoaxis.1";
  return id;
}

const std::string& Plugin_Label_RefToAxis::pluginId() const { return static_pluginId(); }

const AcGePoint3d& Plugin_Label_RefToAxis::getTargetPoint() const {
  assertReadEnabled();
  return m_target;
}

void Plugin_Label_RefToAxis::setTargetPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_target = point;
}

void Plugin_Label_RefToAxis::onQueryEndpointInterface(vlt::geom::EndpointInterface& endpoints) const {
  // The query is const, but the endpoint's setter has to write. Both handlers go through
  // getTargetPoint and setTargetPoint, so the access assertions run when a handler is called, not
  // when it is added. They hold a bare pointer to the plug-in and must not outlive it.
  auto* self = const_cast<Plugin_Label_RefToAxis*>(this);
  endpoints.addPointHandler(
      kTargetEndpoint, [self] { return self->getTargetPoint(); },
      [self](const AcGePoint3d& point) { self->setTargetPoint(point); });
}

// Hides the base class's record(), so the unqualified calls in this class take the derived
// description; the base one has to be named with its class.
const vlt::kit::PluginRecord<Plugin_Label_RefToAxis>& Plugin_Label_RefToAxis::record() {
  return vlt::kit::pluginRecordOf<Plugin_Label_RefToAxis>();
}

void Plugin_Label_RefToAxis::describe(vlt::kit::PluginRecord<Plugin_Label_RefToAxis>& r) {
  using vlt::kit::Item;
  // The base record goes in with its own version and end word, so the version handed to itemIn,
  // which is the derived one, is not used. A base block that fails to load fails this field as
  // well.
  struct BaseBlock {
    void itemOut(const Plugin_Label_RefToAxis& p, vlt::kit::ItemWriter& out) const {
      Plugin_Label_Base::record().save(p, out);
    }
    bool itemIn(Plugin_Label_RefToAxis& p, vlt::kit::ItemReader& in, int) const {
      return Plugin_Label_Base::record().load(p, in);
    }
  };
  r.version(kVersion).endWord(kMagic).appName(L"VLT_TRASAL");
  // Left out of this record's lines because onAppendElementInfo asks the base class for its own
  // lines first.
  r.custom(L"labels", BaseBlock{}).unlisted();
  r.field(L"target point", &Plugin_Label_RefToAxis::m_target, Item::Point3d);
}

bool Plugin_Label_RefToAxis::onSave(vlt::serialization::IOutArchive& archive) const {
  vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
  // An archive without an item writer gets nothing and the save answers false; onLoad likewise
  // answers false and leaves the plug-in as it was.
  if (items == nullptr) return false;
  record().save(*this, *items);
  return true;
}

bool Plugin_Label_RefToAxis::onLoad(vlt::serialization::IInArchive& archive, unsigned) {
  vlt::kit::ItemReader* items = vlt::serialization::itemsOf(archive);
  return items != nullptr && record().load(*this, *items);
}

void Plugin_Label_RefToAxis::onAppendElementInfo(vlt::ElementInfoContext& context) const {
  Plugin_Label_Base::onAppendElementInfo(context);
  for (std::wstring& line : record().lines(*this)) context.addLine(std::move(line));
}

}  // namespace vlt
