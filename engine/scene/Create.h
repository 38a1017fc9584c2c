#pragma once
// Two-phase creation for classes whose constructor is protected: the class's
// own static create() allocates (it may reach the constructor) and hands the
// object here to be initialised and autoreleased.
#include <utility>

namespace engine {

// Calls object->init(args...); on success autoreleases and returns the object,
// on failure destroys it and returns null.
template <class T, class... Args>
T* initAndAutorelease(T* object, Args&&... args) {
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine
