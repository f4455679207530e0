/*
 * Ends object lifetimes: release() deletes at count zero, while autorelease() leaves one release
 * to the shared pool, carried out by drain().
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cassert>

namespace eng {

Object::~Object() = default;

void Object::release() {
    assert(refCount_ > 0 && "release of a dead object");
    if (--refCount_ == 0) delete this;
}

Object* Object::autorelease() {
    // The pool takes no reference of its own, so an object added twice is released twice.
    AutoreleasePool::shared().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing can destroy objects whose destructors autorelease others; keep going until empty.
    while (!objects_.empty()) {
        std::vector<Object*> batch;
        // Swapping first keeps the loop valid when a destructor adds to objects_.
        batch.swap(objects_);
        for (Object* o : batch) o->release();
    }
}

bool AutoreleasePool::contains(const Object* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace eng
