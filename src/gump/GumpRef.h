#pragma once
// A pointer to a gump that becomes null when the gump is deleted. Everything that keeps a gump
// it does not own (the focus, the modal gump, the mouse capture, a box's gump to show again, a
// field waiting for an answer, a resize target) holds a GumpRef, so no such pointer can dangle:
//
//     GumpRef<> captureGump;                        // a field that outlives its gump safely
//
// Code that calls out and then touches its own gump keeps one on the stack:
//
//     GumpRef<> self(this);
//     callback(parent);
//     if (!self) return;                            // the callback deleted this gump
//
// Main thread only, like the gumps themselves.

class CGump;

class GumpRefBase {
public:
    GumpRefBase(const GumpRefBase&) = delete;
    GumpRefBase& operator=(const GumpRefBase&) = delete;

protected:
    GumpRefBase() = default;
    ~GumpRefBase() { Set(nullptr); }
    void Set(CGump* gump);

    CGump* gump_ = nullptr;

private:
    friend class CGump;
    // The other references to the same gump; the gump holds the first.
    GumpRefBase* next_ = nullptr;
    GumpRefBase* prev_ = nullptr;
};

template <class T = CGump>
class GumpRef : public GumpRefBase {
public:
    GumpRef() = default;
    GumpRef(T* gump) { Set(gump); }
    GumpRef(const GumpRef& other) : GumpRefBase() { Set(other.gump_); }
    GumpRef& operator=(const GumpRef& other) {
        Set(other.gump_);
        return *this;
    }
    GumpRef& operator=(T* gump) {
        Set(gump);
        return *this;
    }

    T* Get() const { return static_cast<T*>(gump_); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
};
