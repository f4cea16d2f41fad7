#pragma once
// Moving loads: template elements (structural points, lines or areas with a
// free load) copied step by step along a structural line with load-case
// numbers shifted per step.
//
// vlt::BEPlugin_MovingLoadSource ("vlt.se.movingloadsource.1") sits on a
// template: a connected-elements plug-in (soft pointers, nothing erased or
// redrawn with it) listing the lines whose moving loads use the template,
// and a reactor of the template entity while attached to it. A modified or
// erased (or unerased) template registers each listed line as moved (with
// the structural-line class); an erased one also takes its id out of the
// connected-elements plug-ins of those lines and empties its list. Record:
// the connected-elements part, UInt32 1, UInt32 0x5FE7AB81 (another end word
// is reported, the record still read; a newer version refused).
//
// vlt::BEPlugin_MovingLoad ("vlt.se.movingload.1") makes a structural line
// the path of a moving load: a connected-elements plug-in (hard pointers,
// listed elements redrawn before the path is transformed) listing the
// templates and the layers of the calculated copies. The copies are
// elements outside any drawing, drawn with the path with "LC n,m" labels at
// their positions and never filed. Record: the connected-elements part,
// UInt32 1, UInt32 generator (2 by length, else by count), UInt32 segment
// count, double segment length, Int32 load-case delta, UInt32 0x5FE7AB81
// (end word and newer versions as the source's).
#include "core/acad_status.h"
#include "db/dbreactor.h"
#include "ge/point3d.h"
#include "vltdocument/plugin_connectedelements.h"

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace vlt::be {
class BEBase;
}

namespace vlt {

class BEPlugin_MovingLoadSource : public vlt::elem::Plugin_ConnectedElements, public AcDbEntityReactor {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x5FE7AB81u;

  BEPlugin_MovingLoadSource();
  ~BEPlugin_MovingLoadSource() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  // The template changed: its lines are registered as moved.
  void modified(const AcDbObject* object) override;
  // The template entity goes before the plug-in.
  void goodbye(const AcDbObject* object) override;

  static void describe(vlt::kit::PluginRecord<BEPlugin_MovingLoadSource>& record);

 protected:
  void onDetached(vlt::elem::ElementBase* previousOwner) override;
  void onAttached() override;
  void onErase(bool erasing) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  void onOwnerChanged(vlt::elem::ElementBase&, unsigned int) override {}

 private:
  void _triggerUpdateOfMovingLoads();
  void stopWatching();

  // The entity whose reactor the plug-in is.
  const AcDbEntity* m_watched = nullptr;
};

class BEPlugin_MovingLoad : public vlt::elem::Plugin_ConnectedElements, public AcDbEntityReactor {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x5FE7AB81u;
  // Positions by length are capped at this many.
  static constexpr unsigned int kMaxPositions = 10000;

  enum Generator : unsigned int { GEN_SEGMENT_COUNT = 1, GEN_SEGMENT_LENGTH = 2 };

  using Loads = std::deque<std::shared_ptr<vlt::be::BEBase>>;
  using Label = std::pair<AcGePoint3d, std::set<unsigned int>>;
  using Labels = std::deque<Label>;
  // (template load case, load case given to the copy).
  using LoadCaseFn = std::function<void(int, int)>;

  BEPlugin_MovingLoad();
  ~BEPlugin_MovingLoad() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  Generator getGenerator() const;
  void setGenerator(Generator generator);
  unsigned int getSegmentCount() const;
  void setSegmentCount(unsigned int count);
  double getSegmentLength() const;
  void setSegmentLength(double length);
  int getLoadCaseDelta() const;
  void setLoadCaseDelta(int delta);

  const Loads& getCalculatedLoads() const { return m_loads; }
  const Labels& getLabels() const { return m_labels; }

  // Recalculates the copies and labels of the path (ids of the previous
  // copies' layers, and every id that no longer opens as an element, leave
  // the list first; the current copies' layers join it); `fn` may be empty.
  void calculateLoads(const LoadCaseFn& fn);
  // The copies into `loads` (emptied first), the plug-in unchanged.
  void calculateLoads(Loads& loads, const LoadCaseFn& fn) const;

  void modified(const AcDbObject*) override {}

  static void describe(vlt::kit::PluginRecord<BEPlugin_MovingLoad>& record);

 protected:
  void onPostTransform(const AcGeMatrix3d& xform) override;
  void onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) override;
  bool onSave(vlt::serialization::IOutArchive& archive) const override;
  bool onLoad(vlt::serialization::IInArchive& archive, unsigned version) override;
  void onConnectedElementAdded(const AcDbObjectId&) override {}
  void onConnectedElementRemoved(const AcDbObjectId&) override {}
  void onOwnerChanged(vlt::elem::ElementBase& element, unsigned int flags) override;

 private:
  void calculateLoads(Loads& loads, Labels& labels, const LoadCaseFn& fn) const;
  void clearLoads();
  void createReferenceForEachLoadLayer();

  unsigned int m_generator = GEN_SEGMENT_COUNT;
  unsigned int m_segmentCount = 10;
  double m_segmentLength = 1.0;
  int m_loadCaseDelta = 1;
  Loads m_loads;
  Labels m_labels;
};

}  // namespace vlt
