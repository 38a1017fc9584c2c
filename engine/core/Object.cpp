/*
 * Counts references, deletes an object when its count reaches zero, and holds autoreleased objects
 * until the pool is drained. The destructor clears a shared flag that outlives the object, which
 * is how weak pointers learn of its end.
 */
#include "engine/core/Object.h"

#include "engine/core/Log.h"

namespace engine {

Object::~Object() {
    if (alive_) *alive_ = false;
}

void Object::retain() { ++refs_; }

void Object::release() {
    if (refs_ == 0) {
        ENGINE_ASSERT(false, "release of an object with no references");
        return;
    }
    if (--refs_ == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::instance().add(this);
    return this;
}

const std::shared_ptr<bool>& Object::aliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

ReleasePool& ReleasePool::instance() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::add(Object* object) {
    if (object) objects_.push_back(object);
}

void ReleasePool::drain() {
    std::vector<Object*> batch;
    // Destructors run below may autorelease more objects; the swap sends those to a fresh list
    // instead of growing the one being looped over.
    batch.swap(objects_);
    for (Object* o : batch) o->release();
}

}  // namespace engine
