// The loose octree skeleton: node lookup with root growth, and the walk over
// the nodes that may meet a query box.
#include "vltbase/octree.h"

#include <algorithm>
#include <cmath>

// Stores boxes in a tree of cubes and walks the cubes a query box may touch. A key holds a half
// size followed by the centre's x, y and z, for nodes and boxes alike. A set bit in a child index
// means the lower half on that axis, and node creation, descent and the iterator's masks must all
// agree on this. find returns the node a box belongs to and keeps the depth current; the iterator
// sizes its arrays from that depth, so init has to run again once the tree has grown.
OctNodeBase::OctNodeBase(double* key) : m_halfSize(key[0]) {
  m_centre[0] = key[1];
  m_centre[1] = key[2];
  m_centre[2] = key[3];
}

OctNodeBase::~OctNodeBase() {
  m_parent = nullptr;
  m_itemCount = 0;
  m_reserved = 0;
  // Deleting a node takes its whole subtree with it.
  for (OctNodeBase*& child : m_children) {
    delete child;
    child = nullptr;
  }
}

OctreeBase::OctreeBase(int minDepth, int maxDepth, int nodeCapacity)
    : m_minDepth(minDepth), m_maxDepth(maxDepth), m_nodeCapacity(nodeCapacity) {}

OctreeBase::~OctreeBase() {
  delete m_root;
  m_root = nullptr;
}

OctNodeBase* OctreeBase::newNode(double* key) { return new OctNodeBase(key); }

namespace {

bool inside(const OctNodeBase& node, const double* key) {
  const double h = key[0];
  const double centre[3] = {node.centreX(), node.centreY(), node.centreZ()};
  const double size = node.halfSize();
  for (int axis = 0; axis < 3; ++axis) {
    const double d = key[1 + axis] - centre[axis];
    // Written as a negated test so that a NaN counts as outside.
    if (!(d + h <= size && d - h >= -size)) return false;
  }
  return true;
}

}  // namespace

OctNodeBase* OctreeBase::createChild(OctNodeBase* node, int index) {
  const double h = node->m_halfSize / 2.0;
  double key[4] = {h, 0.0, 0.0, 0.0};
  for (int axis = 0; axis < 3; ++axis)
    key[1 + axis] = node->m_centre[axis] + ((index & (1 << axis)) ? -h : h);
  OctNodeBase* child = newNode(key);
  child->m_parent = node;
  node->m_children[index] = child;
  return child;
}

OctNodeBase* OctreeBase::find(double* key, bool create) {
  if (m_root == nullptr) return nullptr;
  // A key that is not a finite box never fits, however far the root grows.
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(key[i])) return nullptr;
  const double h = key[0];

  // Grow the root outward until the box fits.
  while (!inside(*m_root, key)) {
    if (!create || m_root->m_parent != nullptr) return nullptr;
    const double size = m_root->m_halfSize;
    // Without this, a root of size zero or one at the limit of double would loop forever.
    if (!(size > 0.0) || !std::isfinite(2.0 * size)) return nullptr;  // cannot grow
    double rootKey[4] = {2.0 * size, 0.0, 0.0, 0.0};
    int index = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const double d = key[1 + axis] - m_root->m_centre[axis];
      // The new root's centre moves toward the key, so the old root becomes the octant on the far
      // side. A root at 0 with half size 8 and a key at x = 20 gives centre 8 and half size 16,
      // covering -8 to 24, with the old root as its lower half.
      rootKey[1 + axis] = m_root->m_centre[axis] + (d >= 0.0 ? size : -size);
      if (d >= 0.0) index |= 1 << axis;
    }
    OctNodeBase* grown = newNode(rootKey);
    grown->m_children[index] = m_root;
    m_root->m_parent = grown;
    // Each existing node now lies one level deeper.
    ++m_depth;
    m_root = grown;
  }

  OctNodeBase* node = m_root;
  int level = 0;
  for (;;) {
    int index = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const double d = key[1 + axis] - node->m_centre[axis];
      // A box that touches a centre plane fits no single child. With the centre at 0, x = 3 and h
      // = 4 stays here, while x = 5 goes on to the upper half.
      if ((d >= 0.0 && d - h <= 0.0) || (d < 0.0 && d + h >= 0.0)) return node;  // across the centre
      if (d < 0.0) index |= 1 << axis;
    }
    ++level;
    // An existing child is followed whatever the limits below say.
    if (OctNodeBase* child = node->m_children[index]) {
      node = child;
      continue;
    }
    if (level > m_maxDepth) return node;
    // From the minimum depth on, a new child is made just when the node is more than half full:
    // with capacity 8, four items stay and five split. Above that depth children are made
    // unconditionally.
    if (level >= m_minDepth && node->m_itemCount <= m_nodeCapacity / 2) return node;
    node = createChild(node, index);
    m_depth = std::max(m_depth, level);
  }
}

OctreeIteratorBase::OctreeIteratorBase(const OctreeBase& tree) : m_tree(tree) {}

OctreeIteratorBase::~OctreeIteratorBase() {
  delete[] m_childPos;
  delete[] m_exclude;
}

void OctreeIteratorBase::init(const double* key) {
  OctNodeBase* root = m_tree.root();
  if (root == nullptr) return;
  m_node = root;
  // Freed first so that one iterator can be started again with another box.
  delete[] m_childPos;
  delete[] m_exclude;
  m_levels = m_tree.depth() + 1;
  m_childPos = new std::int32_t[m_levels];
  m_exclude = new std::int32_t[m_levels];
  // -1 marks a level whose children have not been examined yet.
  std::fill(m_childPos, m_childPos + m_levels, -1);
  std::fill(m_exclude, m_exclude + m_levels, 0);
  m_level = 0;
  m_itemPos = 0;
  for (int axis = 0; axis < 3; ++axis) {
    m_min[axis] = key[1 + axis] - key[0];
    m_max[axis] = key[1 + axis] + key[0];
  }
}

bool OctreeIteratorBase::nextChild() {
  while (m_node != nullptr) {
    const int level = m_level;
    // First visit to this node: work out once which children can be skipped. A box from x = 2 to 4
    // against a centre at 0 leaves just the even indices, the upper-x children.
    if (m_childPos[level] == -1) {
      std::int32_t mask = 0;
      const double* c = m_node->m_centre;
      if (c[0] < m_min[0]) mask |= 0xAA;  // the lower-x children cannot meet the box
      if (c[0] > m_max[0]) mask |= 0x55;
      if (c[1] < m_min[1]) mask |= 0xCC;
      if (c[1] > m_max[1]) mask |= 0x33;
      if (c[2] < m_min[2]) mask |= 0xF0;
      if (c[2] > m_max[2]) mask |= 0x0F;
      for (int i = 0; i < 8; ++i)
        if (m_node->m_children[i] == nullptr) mask |= 1 << i;
      m_exclude[level] = mask;
      m_childPos[level] = mask == 0xFF ? 8 : 0;
    } else {
      ++m_childPos[level];
    }
    const int i = m_childPos[level];
    if (i < 8) {
      // The level test keeps the walk within the arrays sized by init.
      if ((m_exclude[level] & (1 << i)) == 0 && level + 1 != m_levels) {
        m_level = level + 1;
        m_node = m_node->m_children[i];
        m_itemPos = 0;
        return true;
      }
      continue;
    }
    // All children are done; the level is reset for the next sibling and the walk climbs to the
    // parent.
    m_childPos[level] = -1;
    m_level = level - 1;
    m_node = m_node->m_parent;
    if (m_level < 0) {
      m_node = nullptr;
      return false;
    }
  }
  return false;
}
