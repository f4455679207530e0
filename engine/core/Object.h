// Intrusive reference counting for every engine object (nodes, actions, listeners), the
// autorelease pool drained at each frame end, the owning handle Ref<T> and the create<T> factory.
#pragma once

#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace eng {

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() { ++refCount_; }
    void release();
    // Hands one reference to the pool, which releases it at the end of the frame.
    Object* autorelease();
    int referenceCount() const { return refCount_; }

  private:
    int refCount_ = 1;
};

class AutoreleasePool {
  public:
    static AutoreleasePool& shared();
    void add(Object* object) { objects_.push_back(object); }
    // Releases everything handed over so far, including objects added while draining.
    void drain();
    bool contains(const Object* object) const;

  private:
    std::vector<Object*> objects_;
};

// Owning handle: retains what it holds, releases on reset or destruction.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* p) : p_(p) {
        if (p_) p_->retain();
    }  // NOLINT: implicit by design
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref& operator=(const Ref& o) {
        reset(o.p_);
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        if (this != &o) {
            T* old = std::exchange(p_, std::exchange(o.p_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    // Retains the new value before releasing the old, so storing the same object is harmless.
    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = std::exchange(p_, p);
        if (old) old->release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }  // NOLINT: plain pointers are the screens' currency

  private:
    T* p_ = nullptr;
};

// Allocates, initialises and autoreleases; a failed init destroys the object and gives null.
template <class T, class... Args>
T* create(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (!object) return nullptr;
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace eng
