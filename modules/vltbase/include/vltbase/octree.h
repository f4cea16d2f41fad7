#pragma once
// The skeleton of a loose octree for spatial search. A derived tree keeps
// the items in derived nodes (creating them through newNode), keeps each
// node's item count and creates the first root; the base finds or creates
// the node in which an axis-aligned box belongs and grows the root outward.
// The iterator walks, depth first in child index order, the nodes that may
// meet a query box.
//
// A box or query is a key of four doubles: half size h, then the centre x,
// y, z; it stands for the cube from centre - h to centre + h on each axis.
//
// Child index: bit 0 for x, bit 1 for y, bit 2 for z; a bit is set when the
// child lies in the lower half of its parent on that axis.
#include <cstdint>

class OctNodeBase {
 public:
  OctNodeBase(const OctNodeBase&) = delete;
  OctNodeBase& operator=(const OctNodeBase&) = delete;

  OctNodeBase* parent() const { return m_parent; }
  OctNodeBase* child(int index) const { return m_children[index]; }
  double centreX() const { return m_centre[0]; }
  double centreY() const { return m_centre[1]; }
  double centreZ() const { return m_centre[2]; }
  double halfSize() const { return m_halfSize; }
  std::int32_t itemCount() const { return m_itemCount; }

 protected:
  explicit OctNodeBase(double* key);
  virtual ~OctNodeBase();

  OctNodeBase* m_parent = nullptr;
  OctNodeBase* m_children[8] = {};  // owned
  double m_centre[3] = {0.0, 0.0, 0.0};
  double m_halfSize = 0.0;
  std::int32_t m_itemCount = 0;  // kept by the derived tree
  std::int32_t m_reserved = 0;   // for derived trees

  friend class OctreeBase;
  friend class OctreeIteratorBase;
};

class OctreeBase {
 public:
  OctreeBase(const OctreeBase&) = delete;
  OctreeBase& operator=(const OctreeBase&) = delete;

  OctNodeBase* root() const { return m_root; }
  std::int32_t depth() const { return m_depth; }

 protected:
  OctreeBase(int minDepth, int maxDepth, int nodeCapacity);
  virtual ~OctreeBase();

  // A new node for the key; derived trees create their own node class.
  virtual OctNodeBase* newNode(double* key);

  // The node whose box contains the key's box: grows the root while the box
  // lies outside it (null instead when `create` is false or the root has a
  // parent), then descends, subdividing as the depths and the capacity
  // allow. The tree must have a root.
  OctNodeBase* find(double* key, bool create);

  // Deletes a node (through its virtual destructor).
  static void deleteNode(OctNodeBase* node) { delete node; }

  OctNodeBase* m_root = nullptr;  // owned
  std::int32_t m_depth = 0;       // deepest existing level, root = 0
  std::int32_t m_minDepth = 0;
  std::int32_t m_maxDepth = 0;
  std::int32_t m_nodeCapacity = 0;

 private:
  OctNodeBase* createChild(OctNodeBase* node, int index);
};

class OctreeIteratorBase {
 public:
  OctreeIteratorBase(const OctreeIteratorBase&) = delete;
  OctreeIteratorBase& operator=(const OctreeIteratorBase&) = delete;

  OctNodeBase* current() const { return m_node; }
  std::int32_t level() const { return m_level; }

 protected:
  explicit OctreeIteratorBase(const OctreeBase& tree);
  ~OctreeIteratorBase();

  // Starts a walk for the query box of the key; the root is the first node.
  // Without a root nothing changes.
  void init(const double* key);
  // Moves to the next node that may meet the query box; false at the end.
  bool nextChild();

  const OctreeBase& m_tree;
  OctNodeBase* m_node = nullptr;
  std::int32_t* m_childPos = nullptr;  // per level: -1 not expanded, 0-7, 8 done
  std::int32_t m_levels = 0;
  std::int32_t* m_exclude = nullptr;  // per level: one bit per child
  std::int32_t m_level = 0;
  std::int32_t m_itemPos = 0;  // for derived iterators
  double m_min[3] = {0.0, 0.0, 0.0};
  double m_max[3] = {0.0, 0.0, 0.0};
};
