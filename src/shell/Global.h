#pragma once
// A global object whose construction is explicit: the program builds its globals in one fixed
// order from one place (GlobalObjects.cpp), and tests build only the ones they need.
#include <new>
#include <utility>

template <class T>
class Global {
public:
    Global() = default;
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    template <class... Args>
    T& Construct(Args&&... args) {
        Destroy();
        object_ = new (storage_) T(std::forward<Args>(args)...);
        return *object_;
    }
    void Destroy() {
        if (object_) {
            T* dying = object_;
            object_ = nullptr;
            dying->~T();
        }
    }
    bool Exists() const { return object_ != nullptr; }

    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    T* Get() const { return object_; }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
    T* object_ = nullptr;
};
