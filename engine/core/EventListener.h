#pragma once
// Base of touch and key listeners. A listener is bound to the node it was
// added to (Node::addEventListener) and lives as long as that node holds it;
// the InputDispatcher finds listeners by walking the running scene, so a
// removed or destroyed node can never receive an event.
#include "engine/core/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { Touch, Key };

    Type getType() const { return type_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    Node* getOwner() const { return owner_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class Node;
    Type type_;
    bool enabled_ = true;
    Node* owner_ = nullptr;
};

}  // namespace engine
