#pragma once
// An object that the server names by a serial. Plain items come from a pool (Create); map
// items, containers, corpses and mobiles derive from this class and are allocated one by one.
// Every item stays in the world's object list from creation to release, whether it is placed,
// held by a container or a mobile, or unplaced, so that it can be found by serial.
#include <cstdint>
#include <string>

#include "shell/CStr.h"
#include "world/CObject.h"

class CContainer;
class CMobile;
struct MultiComponentList;

constexpr int32_t kLayerCount = 30;
constexpr uint8_t kStatusMovable = 0x20;
constexpr uint8_t kStatusWarMode = 0x40;
constexpr uint8_t kStatusHidden = 0x80;
constexpr int32_t kMaxMovableWeight = 90;
// Parent chains longer than this are treated as broken and not followed further.
constexpr int32_t kMaxHolderDepth = 64;

// The tile-data name of item id, with "a ", "an " or "the " in front by its article flags
// unless plural, and the %plural/singular% choices resolved.
std::string GetItemName(int32_t id, bool plural);
// Within range tiles of the terrain map's centre in x and in y.
bool InRangeOfCentre(int32_t x, int32_t y, int32_t range);

// The container or mobile that holds an item; null for anything else.
CContainer* HolderOf(CRenderObj* item);

class CItem : public CObject {
public:
    // Takes an item from its pool and links it as the world's newest object.
    static CItem* Create(uint32_t serial, uint16_t graphic, int8_t frameOffset);

    // A pool's object, not yet in use.
    CItem() = default;
    ~CItem() override;

    // --- render object slots ---
    void Release() override;
    bool IsDynamic() const override { return true; }
    void Detach() override;

    // --- object operations ---
    bool IsWorn() const override;
    bool IsMovable() const override;

    // Wears the item in a layer of the mobile (detached first when placed elsewhere); layers
    // outside 0..29, and a mobile that is the item or held by it, are ignored.
    void Equip(CMobile* mobile, int32_t layer);
    // Within range tiles of the terrain map's centre in x and in y (always for the player).
    bool IsInRange(int32_t range);
    // Within 3 tiles, and in sight from 12 above the player's feet.
    bool CanReach();
    // The name of graphic + frame offset, plural for a stack of more than one.
    std::string GetDisplayName();
    // The holder at the end of the parent chain; the item itself when it has no parent.
    CItem* OutermostHolder();
    // Whether holder is a parent of the item at any depth.
    bool IsHeldBy(const CItem* holder) const;
    // The view and message gumps stop naming this item as their owner.
    void DisownGumps();

    uint32_t serial = 0;
    CContainer* parent = nullptr;
    CItem* older = nullptr;  // also the pool's free-list link
    CItem* newer = nullptr;
    GumpRef<> viewGump;     // a book, a board line, a shop: the gump showing the content
    GumpRef<> messageGump;  // a board message's view
    GumpRef<> stackGump;    // the amount picker
    MultiComponentList* componentList = nullptr;
    uint8_t statusFlags = 0;
    uint8_t layer = 0;
    int32_t lightLevel = 0;  // the player's personal light level
    CStr priceText;
    uint32_t price = 0;

protected:
    // The item part of a new map item, container, corpse or mobile: the object fields of a new
    // object, linked as the world's newest object.
    CItem(uint32_t serial, uint16_t graphic, int8_t frameOffset);
    // Clears the item fields and links the item as the newest object.
    void InitItem(uint32_t serial, uint16_t graphic, int8_t frameOffset);
    // Price text and component list go; the view and message gumps forget the item; every other
    // window of the item closes.
    void DropOwnedState();
    // Deletes every top-level gump whose owner is the item (a paperdoll, a status bar, a
    // container window, ...), but its overhead texts and its view and message gumps, which have
    // rules of their own: a window never outlives what it shows. A released object calls it
    // while it is still whole, so that each window's own close can still read it.
    void CloseWindows();
    void LeaveObjectList();
};
