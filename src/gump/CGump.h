#pragma once
// The base of every window and control of the game screen. A gump is a rectangle of 16-bit
// pixels with a list of frame pictures, a position relative to its parent and a tree of child
// gumps that it owns. Top-level gumps (no parent) live in the gump manager's list.
//
// Lifetime: a constructor never links its gump; the caller does, with AddToParent. Deleting a
// gump deletes its children, moves every GumpWalk past it and clears every GumpRef to it
// (focus, modal, hover, mouse capture and whatever later code holds), so handlers may delete
// their own gump, its parent or any other gump.
#include <cstdint>
#include <memory>

#include "gump/Bitmap16.h"
#include "gump/GumpRef.h"
#include "shell/Rect.h"

class CRenderObj;

// What OnKey receives for the navigation keys: their virtual-key code plus 0x100, a kind of key
// of its own, so that no typed character (the code page's 248 to 255 among them) reads as one.
// Typed characters come as themselves (Tab 9, Enter 13, Escape 27).
constexpr int32_t kGumpKeyNavigation = 0x100;
enum GumpKeyCode : int32_t {
    kGumpKeyPageUp = kGumpKeyNavigation + 0x21,
    kGumpKeyPageDown = kGumpKeyNavigation + 0x22,
    kGumpKeyEnd = kGumpKeyNavigation + 0x23,
    kGumpKeyHome = kGumpKeyNavigation + 0x24,
    kGumpKeyLeft = kGumpKeyNavigation + 0x25,
    kGumpKeyUp = kGumpKeyNavigation + 0x26,
    kGumpKeyRight = kGumpKeyNavigation + 0x27,
    kGumpKeyDown = kGumpKeyNavigation + 0x28,
    kGumpKeyDelete = kGumpKeyNavigation + 0x2E,
};

class CGump {
public:
    // All fields zero but gumpArtId -1 and visible 1; the derived constructor does the rest.
    CGump();
    // The plain art window's: position, size, stride = width rounded up to a multiple of 8,
    // frameCount empty frames. parent is not used: the caller links the gump.
    CGump(int32_t x, int32_t y, CGump* parent, CRenderObj* owner, int32_t frameCount, int32_t width,
          int32_t height);
    virtual ~CGump();
    CGump(const CGump&) = delete;
    CGump& operator=(const CGump&) = delete;

    // --- the operations every class overrides in part (the base behaviour) ---
    // Saves the back-buffer pixels under the gump for the manager's restore.
    virtual void SaveUnder(const Rect& clip);
    virtual void RestoreUnder(const Rect&) {}
    // Draws the current frame, zero transparent, then the children back to front.
    virtual void Draw(const Rect& clip);
    // Local point; a pixel test of the current frame, or of gumpArtId's art when it is set.
    virtual bool HitTest(int32_t x, int32_t y);
    virtual void OnLButtonDown(int32_t, int32_t) {}
    virtual void OnLButtonUp(int32_t, int32_t) {}
    virtual void OnRButtonDown(int32_t, int32_t) {}
    virtual void OnRButtonUp(int32_t, int32_t) {}
    virtual void OnMouseOver(int32_t x, int32_t y);
    virtual void OnMouseLeave();
    virtual void OnMouseMove(int32_t, int32_t) {}
    virtual void OnIdle() {}
    virtual void OnThumbMove(int32_t /*position*/, int32_t /*range*/, CGump* /*thumb*/) {}
    virtual void OnThumbRelease(int32_t /*position*/, int32_t /*range*/, CGump* /*thumb*/) {}
    virtual void Resize(int32_t /*width*/, int32_t /*height*/) {}
    virtual void OnKey(int32_t /*code*/) {}
    virtual void Reserved17(uint32_t) {}
    virtual void OnChildChanged(CGump* /*control*/) {}
    virtual void OnTab() {}
    virtual void OnEnter() {}
    virtual void OnEscape() {}
    virtual void OnChildClick(CGump* /*control*/) {}
    virtual void OnChildDoubleClick(CGump* /*control*/) {}
    virtual void Tick() {}
    virtual void OnChoiceMade() {}
    virtual void OnListFieldClick(CGump* /*control*/) {}
    virtual bool AcceptsDrop() { return false; }

    // The type queries, in place of run-time type information.
    virtual bool IsMapGump() { return false; }
    virtual bool IsInputGump() { return false; }
    virtual bool IsPaperdollGump() { return false; }
    virtual bool IsTransparent() { return true; }
    virtual bool ClosesOnEscape() { return true; }
    virtual bool IsBarkGump() { return false; }
    virtual bool ShowsItemArt() { return false; }
    virtual bool IsDragGump() { return false; }
    virtual bool IsContainerGump() { return false; }
    virtual bool IsTextGump() { return false; }
    virtual bool IsThumbGump() { return false; }
    virtual bool IsStackGump() { return false; }
    virtual bool IsShopGump() { return false; }
    virtual bool IsBillGump() { return false; }
    virtual bool IsButtonGump() { return false; }
    virtual bool IsStatusGump() { return false; }
    virtual bool IsSkillGump() { return false; }
    virtual bool IsCourseGump() { return false; }
    virtual bool IsCharCreationGump() { return false; }
    virtual bool IsCharStatGump() { return false; }
    virtual bool IsClientCfgGump() { return false; }
    virtual bool IsToggleControlGump() { return false; }
    virtual bool IsInputControlGump() { return false; }
    virtual bool IsBookGump() { return false; }
    virtual bool IsSpellbookGump() { return false; }
    virtual bool IsMacroKeyGump() { return false; }
    virtual bool IsMacroCmdGump() { return false; }
    virtual bool IsBBGump() { return false; }
    virtual bool IsBBLineGump() { return false; }
    virtual bool IsBBMsgGump() { return false; }
    virtual bool IsFightingGump() { return false; }
    virtual bool Reserved59() { return false; }
    virtual bool IsMissileGump() { return false; }
    virtual bool IsCityChoiceGump() { return false; }
    virtual bool IsSignGump() { return false; }
    virtual bool IsHueGump() { return false; }
    virtual bool IsEditListGump() { return false; }
    virtual bool IsSpellIconGump() { return false; }
    virtual bool IsWaitingGump() { return false; }
    virtual bool IsRadarGump() { return false; }

    // --- the tree and the position ---
    // Links the gump at the front of the parent's children, or of the top-level list.
    void AddToParent(CGump* parent);
    // Brings the gump (with its attached barks, or a shop's bill) to the front of its list;
    // without keepFocus a focus gump outside this gump's children loses the focus.
    void BringToFront(bool keepFocus);
    // Moves the gump; with keepOnScreen it stays at least partly on the screen.
    void MoveBy(int32_t dx, int32_t dy, bool keepOnScreen);
    // Between the gump's local and screen coordinates; a null gump leaves the point unchanged.
    static void LocalToScreen(const CGump* gump, int32_t& x, int32_t& y);
    static void ScreenToLocal(const CGump* gump, int32_t& x, int32_t& y);
    // The deepest gump under a local point (this gump when no child is hit), or null when the
    // point misses this gump; excluded is passed over among the direct children.
    CGump* ChildAt(int32_t x, int32_t y, CGump* excluded);

    // Swap between the normal and the minimised face and position; button callbacks.
    static void Minimize(CGump* gump);
    static void Restore(CGump* gump);

    // The picture of the current frame, or null when that frame has none.
    Bitmap16* CurrentPicture() const;

    // --- fields ---
    const char* name = "normal gump";
    uint32_t value = 0;        // written by child buttons that carry a value
    uint32_t repeatCount = 0;  // cleared by every press of a child button
    int32_t currentFrame = 0;
    int32_t frameCount = 0;
    int32_t stride = 0;  // row length of the frame pictures for the base Draw
    int32_t width = 0, height = 0;
    int32_t minimisedWidth = 0, minimisedHeight = 0;
    int32_t x = 0, y = 0;  // relative to the parent; to the screen at top level
    CRenderObj* owner = nullptr;
    std::unique_ptr<GumpFrame[]> frames;
    CGump* next = nullptr;  // towards the back
    CGump* prev = nullptr;
    CGump* firstChild = nullptr;  // front-most
    CGump* parent = nullptr;
    CGump* lastChild = nullptr;  // back-most
    int32_t gumpArtId = -1;      // -1, or the art whose pixels the base HitTest uses
    uint8_t page = 0;            // as a child: shown on this page (0: all); as a parent: current
    Bitmap16* background = nullptr;  // owned and freed by the class that sets it
    uint32_t minimised = 0;
    uint32_t visible = 1;
    int32_t grabX = 0, grabY = 0;
    int32_t restoreX = 0, restoreY = 0;
    int32_t minimisedX = 0, minimisedY = 0;

protected:
    // frameCount empty frames in place of the old ones.
    void AllocateFrames(int32_t count);

private:
    friend class GumpRefBase;

    // Screen box of the normal size.
    Rect ScreenBox() const;
    void ForgetReferences();
    void DeleteChildren();
    // The first and last links of the list this gump stands in: its parent's children, or the
    // manager's top level; false when there is no such list.
    bool SiblingListEnds(CGump**& first, CGump**& last);
    void Unlink();
    void LinkAtFront();
    void BringAttachedBarksToFront();

    GumpRefBase* refs_ = nullptr;
};
