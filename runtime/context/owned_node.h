#pragma once

#include "runtime/host/runner.h"
#include "runtime/host/study_host.h"
#include "runtime/support/host_memory.h"
#include "runtime/support/runner_list.h"
#include "runtime/support/scope_exit.h"

namespace studies {

/// The root of every argument node. Its virtual destructor takes slots 0 and 1; slot 1 is `Delete`,
/// which destroys the node and hands its memory to the runner. Nodes live in the host's memory, so
/// ours always end through `ReleaseNode` instead.
class OwnedNode {
 public:
  OwnedNode() = default;
  OwnedNode(const OwnedNode&) = delete;
  OwnedNode& operator=(const OwnedNode&) = delete;
  virtual ~OwnedNode() = default;

  static void operator delete(void* block) { _EL_free(block); }
};

inline void ReleaseNode(StudyHost* host, OwnedNode* node) { DeleteInHost(host, node); }

/// The nodes of one study, which it releases in the order in which they came.
struct OwnedNodeList {
  explicit OwnedNodeList(StudyHost* host) : host(host) {}
  ~OwnedNodeList() {
    for (std::size_t i = 0; i < nodes.Count(); ++i) ReleaseNode(host, nodes.At(i));
  }

  StudyHost* host;
  RunnerList<OwnedNode*> nodes;
};

/// Hands a new node to the list. A node for which the list finds no room is released.
template <class Node>
Node* KeepNode(OwnedNodeList& list, Node* node) {
  bool kept = false;
  const ScopeExit release([&] {
    if (!kept) ReleaseNode(list.host, node);
  });
  list.nodes.Append(node);
  kept = true;
  return node;
}

}  // namespace studies
