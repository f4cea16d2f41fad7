// The octree skeleton through a small derived tree and iterator.
#include "vltbase/octree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

struct Node : OctNodeBase {
  explicit Node(double* key) : OctNodeBase(key) {}
  void setCount(int n) { m_itemCount = n; }
};

class Tree : public OctreeBase {
 public:
  Tree(int minDepth, int maxDepth, int capacity, double half = 8.0) : OctreeBase(minDepth, maxDepth, capacity) {
    double key[4] = {half, 0, 0, 0};
    m_root = newNode(key);
  }
  Tree(int minDepth, int maxDepth, int capacity, std::nullptr_t) : OctreeBase(minDepth, maxDepth, capacity) {}
  using OctreeBase::find;
  int created = 0;

 protected:
  OctNodeBase* newNode(double* key) override {
    ++created;
    return new Node(key);
  }
};

class Walk : public OctreeIteratorBase {
 public:
  explicit Walk(const OctreeBase& tree) : OctreeIteratorBase(tree) {}
  using OctreeIteratorBase::init;
  using OctreeIteratorBase::nextChild;
  // Every node of the walk, the root first.
  std::vector<OctNodeBase*> all(const double* key) {
    std::vector<OctNodeBase*> nodes;
    init(key);
    if (!current()) return nodes;
    nodes.push_back(current());
    while (nextChild()) nodes.push_back(current());
    return nodes;
  }
};

TEST(OctreeTest, KeyAcrossCentreIsAnsweredWithRoot) {
  Tree tree(2, 5, 4);
  double key[4] = {1, 0.5, -0.5, 3};
  EXPECT_EQ(tree.find(key, true), tree.root());
  EXPECT_EQ(tree.created, 1);
}

TEST(OctreeTest, DescendsToMinimumDepthThenStopsWhileRoomy) {
  // A node is kept once the level below it reaches the minimum depth.
  Tree tree(3, 5, 4);
  double key[4] = {0.5, 5, 5, 5};  // the upper octant on every axis
  OctNodeBase* node = tree.find(key, true);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(tree.depth(), 2);
  EXPECT_EQ(node->halfSize(), 2.0);
  EXPECT_EQ(node->centreX(), 6.0);
  EXPECT_EQ(node->parent()->parent(), tree.root());
  EXPECT_EQ(tree.root()->child(0), node->parent());
  // A lower child on x only: index 1.
  double lowerX[4] = {0.5, -5, 5, 5};
  OctNodeBase* other = tree.find(lowerX, true);
  EXPECT_EQ(tree.root()->child(1), other->parent());
  EXPECT_EQ(other->centreX(), -6.0);
}

TEST(OctreeTest, MinimumDepthZeroDoesNotSubdivideRoomyNode) {
  Tree tree(0, 5, 4);
  double key[4] = {0.5, 5, 5, 5};
  EXPECT_EQ(tree.find(key, true), tree.root());
  static_cast<Node*>(tree.root())->setCount(3);  // above capacity / 2
  OctNodeBase* node = tree.find(key, true);
  EXPECT_NE(node, tree.root());
  EXPECT_EQ(node->parent(), tree.root());
}

TEST(OctreeTest, MaximumDepthIsNeverExceeded) {
  Tree tree(10, 3, 4);
  double key[4] = {1e-6, 7.9, 7.9, 7.9};
  OctNodeBase* node = tree.find(key, true);
  int level = 0;
  for (OctNodeBase* n = node; n->parent(); n = n->parent()) ++level;
  EXPECT_EQ(level, 3);
  EXPECT_EQ(tree.depth(), 3);
}

TEST(OctreeTest, GrowsRootOutwardOrRefuses) {
  Tree tree(0, 5, 4);
  OctNodeBase* oldRoot = tree.root();
  double far[4] = {1, 30, -30, 2};
  EXPECT_EQ(tree.find(far, false), nullptr);
  EXPECT_EQ(tree.root(), oldRoot);
  EXPECT_EQ(tree.depth(), 0);

  OctNodeBase* node = tree.find(far, true);
  ASSERT_NE(node, nullptr);
  // 8 -> 16 -> 32: two growths.
  EXPECT_EQ(tree.depth(), 2);
  EXPECT_EQ(tree.root()->halfSize(), 32.0);
  EXPECT_EQ(oldRoot->parent()->parent(), tree.root());
  // The old root lies in the lower half on x and z (d >= 0) and the upper on y.
  EXPECT_EQ(oldRoot->parent()->child(0b101), oldRoot);
  const double h = node->halfSize();
  EXPECT_LE(node->centreX() - h, 29.0);
  EXPECT_GE(node->centreX() + h, 31.0);
}

TEST(OctreeTest, KeysThatCanNeverFitAreRefused) {
  Tree tree(0, 5, 4);
  double nan[4] = {1, std::nan(""), 0, 0};
  EXPECT_EQ(tree.find(nan, true), nullptr);
  double inf[4] = {1, 0, std::numeric_limits<double>::infinity(), 0};
  EXPECT_EQ(tree.find(inf, true), nullptr);
  Tree point(0, 5, 4, 0.0);
  double key[4] = {0, 1, 1, 1};
  EXPECT_EQ(point.find(key, true), nullptr);
  EXPECT_EQ(point.depth(), 0);
}

TEST(OctreeTest, IteratorVisitsEveryNodeDepthFirst) {
  Tree tree(3, 5, 4);
  double a[4] = {0.5, 5, 5, 5}, b[4] = {0.5, -5, -5, -5}, c[4] = {0.5, 5, -5, 5};
  OctNodeBase* na = tree.find(a, true);
  OctNodeBase* nb = tree.find(b, true);
  OctNodeBase* nc = tree.find(c, true);
  Walk walk(tree);
  double everything[4] = {100, 0, 0, 0};
  const std::vector<OctNodeBase*> nodes = walk.all(everything);
  // Root, child 0 and its child, child 2 (lower y) and its child, child 7.
  ASSERT_EQ(nodes.size(), 7u);
  EXPECT_EQ(nodes[0], tree.root());
  EXPECT_EQ(nodes[1], na->parent());
  EXPECT_EQ(nodes[2], na);
  EXPECT_EQ(nodes[3], nc->parent());
  EXPECT_EQ(nodes[4], nc);
  EXPECT_EQ(nodes[5], nb->parent());
  EXPECT_EQ(nodes[6], nb);
}

TEST(OctreeTest, IteratorSkipsChildrenOutsideQuery) {
  Tree tree(2, 5, 4);
  double a[4] = {0.5, 5, 5, 5}, b[4] = {0.5, -5, 5, 5};
  OctNodeBase* upper = tree.find(a, true);
  OctNodeBase* lower = tree.find(b, true);
  Walk walk(tree);
  // Wholly above the root's centre in x: the lower-x child is skipped.
  double above[4] = {1, 4, 4, 4};
  std::vector<OctNodeBase*> nodes = walk.all(above);
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[1], upper);
  // Touching the centre plane skips nothing on that account.
  double touching[4] = {1, 1, 4, 4};
  nodes = walk.all(touching);
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[2], lower);
}

TEST(OctreeTest, InitWithoutRootChangesNothing) {
  Tree tree(0, 5, 4, nullptr);
  Walk walk(tree);
  double key[4] = {1, 0, 0, 0};
  walk.init(key);
  EXPECT_EQ(walk.current(), nullptr);
  EXPECT_EQ(walk.level(), 0);
  EXPECT_EQ(tree.find(key, true), nullptr);
}

}  // namespace
