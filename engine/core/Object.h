#pragma once
// Intrusive reference counting.
//
// Every node, listener and action derives from Object. An object starts with a
// count of 1 owned by whoever made it; `autorelease()` hands that count to the
// release pool, which drops it when the frame ends. Parents retain children,
// containers retain elements, and `Ptr<T>` retains for as long as it lives.
// `Weak<T>` observes an object without keeping it alive and reads null once it
// is destroyed.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain();
    // Destroys the object when the count reaches zero.
    void release();
    // Hands one reference to the release pool (dropped at the end of the frame).
    Object* autorelease();
    unsigned referenceCount() const { return refs_; }

    // Shared liveness flag behind Weak<T>; made on first use.
    const std::shared_ptr<bool>& aliveFlag() const;

protected:
    Object() = default;

private:
    unsigned refs_ = 1;
    mutable std::shared_ptr<bool> alive_;
};

// The pool that autoreleased objects wait in until the frame ends.
class ReleasePool {
public:
    static ReleasePool& instance();
    void add(Object* object);
    // Releases everything added so far (objects added while draining wait for
    // the next drain).
    void drain();
    std::size_t pending() const { return objects_.size(); }

private:
    std::vector<Object*> objects_;
};

// Two-phase construction: allocate, call `init(args...)`, autorelease; null
// (and the object destroyed) when init fails.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// Strong pointer: retains while it holds the object.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) { if (p_) p_->retain(); }
    Ptr(const Ptr& o) : p_(o.p_) { if (p_) p_->retain(); }
    Ptr(Ptr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    template <class U>
    Ptr(const Ptr<U>& o) : p_(o.get()) { if (p_) p_->retain(); }
    ~Ptr() { if (p_) p_->release(); }
    Ptr& operator=(Ptr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }
    void reset() { Ptr().swap(*this); }
    void swap(Ptr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Weak pointer: reads null once the object has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) { *this = p; }
    Weak& operator=(T* p) {
        p_ = p;
        flag_ = p ? p->aliveFlag() : std::shared_ptr<bool>();
        return *this;
    }
    T* get() const { return (flag_ && *flag_) ? p_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { p_ = nullptr; flag_.reset(); }

private:
    T* p_ = nullptr;
    std::shared_ptr<bool> flag_;
};

}  // namespace engine
