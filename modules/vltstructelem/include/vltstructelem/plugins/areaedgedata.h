#pragma once
// vlt::be::BEPlugin_AreaEdgeData ("vlt.structuralarea.edgedata.1"): a
// record per edge (boundary segment) of a structural area: a code, a
// thickness and four values; the effective thickness of an edge falls back
// to its neighbour's. It keeps the highlighted edges (not filed), highlights
// them in the host and draws a coordinate system on each.
//
// Record (inside the plug-in frame): UInt32 1, UInt32 edge count, per edge
// UInt32 code, Double value 1 to 4, Bool reserved (written false, dropped),
// Double thickness, UInt32 0x1273FBA2. A newer record is reported, the
// version notice given, and refused; another end word fails the read.
#include "vltdocument/describedplugin.h"

#include <boost/optional.hpp>

#include <deque>
#include <set>
#include <string>

namespace vlt::be {

class BEPlugin_AreaEdgeData : public vlt::elem::DescribedPlugin<BEPlugin_AreaEdgeData> {
 public:
  static constexpr unsigned int kVersion = 1;
  static constexpr unsigned int kMagic = 0x1273FBA2u;

  struct EdgeData {
    Adesk::UInt32 code = 0;
    double thickness = 0.0;
    double value1 = 0.0;
    double value2 = 0.0;
    double value3 = 0.0;
    double value4 = 0.0;
    static void describe(vlt::kit::Fields<EdgeData>& fields);
  };
  using const_iterator = std::deque<EdgeData>::const_iterator;

  BEPlugin_AreaEdgeData();
  ~BEPlugin_AreaEdgeData() override;

  static vlt::elem::ElementBase::PluginPtr createPlugin();
  static const std::string& static_pluginId();
  const std::string& pluginId() const override;

  std::size_t size() const;
  bool empty() const;
  const_iterator begin() const;
  const_iterator end() const;
  // Throws std::out_of_range ("invalid deque<T> subscript") at or beyond the
  // size.
  const EdgeData& at(std::size_t index) const;
  void push_back(const EdgeData& data);
  // Indices up to the size (insert_at) or below it (set_at, remove_at);
  // another is reported and changes nothing.
  void insert_at(std::size_t index, const EdgeData& data);
  void set_at(std::size_t index, const EdgeData& data);
  void remove_at(std::size_t index);
  void resize(std::size_t count);
  void clear();

  // The edge's thickness when above 10000 x 2^-23 in magnitude, else its
  // neighbour's (the next, or with `previous` the one before) when that one
  // is; none otherwise or outside the edges.
  boost::optional<double> getEffectiveThickness(std::size_t index, bool previous) const;

  void highlightEdge(unsigned index);
  void unhighlightEdge(unsigned index);
  void unhighlightAllEdges();
  const std::set<unsigned>& highlightedEdges() const { return m_highlighted; }

  static void describe(vlt::kit::PluginRecord<BEPlugin_AreaEdgeData>& record);

 protected:
  void onWorldDraw(vlt::AcadWorldDraw& draw, vlt::System& system) override;

 private:
  void highlight(unsigned index, bool on);

  std::deque<EdgeData> m_edges;
  std::set<unsigned> m_highlighted;
};

}  // namespace vlt::be
