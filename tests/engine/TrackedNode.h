#pragma once
// A node that reports its own destruction, for tests of who keeps a node
// alive (parents, actions, schedulers, flows).
#include "engine/core/Node.h"

namespace enginetest {

// Sets *gone when the node is freed.
class TrackedNode : public engine::Node {
public:
    explicit TrackedNode(bool* gone) : gone_(gone) {}
    ~TrackedNode() override { *gone_ = true; }

private:
    bool* gone_;
};

}  // namespace enginetest
