#pragma once
// Intrusive reference counting for everything the scene graph, actions and
// callbacks may share (nodes, actions, textures). Game code holds a Ptr<T>
// and never counts by hand: a node removed from the tree stays alive while
// an action, a scheduled callback or game code still holds it.
#include <cstdint>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) : refs_(0) {}
    Ref& operator=(const Ref&) { return *this; }
    virtual ~Ref() = default;

    void retainRef() const { ++refs_; }
    void releaseRef() const {
        if (--refs_ == 0) delete this;
    }
    int32_t refCount() const { return refs_; }

private:
    mutable int32_t refs_ = 0;
};

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {
        if (p_) p_->retainRef();
    }
    Ptr(const Ptr& o) : p_(o.p_) {
        if (p_) p_->retainRef();
    }
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& o) : p_(o.get()) {
        if (p_) p_->retainRef();
    }
    ~Ptr() {
        if (p_) p_->releaseRef();
    }

    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    void reset() { Ptr().swapWith(*this); }

private:
    void swapWith(Ptr& o) noexcept { std::swap(p_, o.p_); }
    T* p_ = nullptr;
};

// make<T>(args...) is the one way to create a counted object.
template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

template <class T, class U>
Ptr<T> ptr_cast(const Ptr<U>& p) {
    return Ptr<T>(dynamic_cast<T*>(p.get()));
}

}  // namespace engine
