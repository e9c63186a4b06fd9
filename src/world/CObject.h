#pragma once
// The world objects that are not land: statics of the map and multi components (this class),
// and, derived from it, the preview parts, items, map items, containers, corpses, mobiles and
// the player. Objects are never deleted directly: Release returns a pooled object to its free
// list and destroys any other.
#include <cstdint>

#include "gump/GumpRef.h"
#include "world/ArtPicture.h"
#include "world/CRenderObj.h"
#include "world/TileData.h"

class CGump;

constexpr uint16_t kGraphicMask = 0x3FFF;
constexpr int32_t kMaxOverheadTexts = 3;
constexpr uint16_t kCorpseGraphic = 0x2006;

// Graphics whose picture changes with the amount (1, 2 to 5, more).
bool IsPileGraphic(uint32_t graphic);

class CObject : public CRenderObj {
public:
    // Takes a static from its pool, initialised as a new unplaced object of the graphic, with
    // the tile data's static amount and hue.
    static CObject* Alloc(uint16_t graphic);
    // A multi component: general allocator, but released into the statics' pool like any
    // static.
    static CObject* NewComponent(uint16_t graphic);

    CObject() = default;
    ~CObject() override;

    // --- render object slots ---
    void Release() override;
    void Draw(const Rect& clip) override;
    void CalcScreenBox() override;
    void InsertIntoCell() override;
    void RemoveFromCell() override;
    bool IsObject() const override { return true; }
    bool IsDynamic() const override { return false; }
    bool IsCulled() const override;
    uint32_t GetTileFlags() const override;
    void Detach() override;

    // --- object operations ---
    virtual bool IsCorpse() const { return false; }
    virtual bool IsWorn() const { return false; }
    virtual bool IsMovable() const { return false; }
    virtual bool IsMapItem() const { return false; }
    bool IsMultiComponent() const { return (multiComponentFlags & 1) != 0; }
    void SetMultiComponent() { multiComponentFlags |= 1; }
    virtual int32_t GetHeight() const;
    virtual uint32_t GetLightId() const;
    // The art id standing for the object in containers, when dragged and when picked; 0 when
    // there is none. GetArtPicture gives that art entry.
    virtual uint32_t GetArtId() const;
    ArtPicture GetArtPicture() const;
    // Drawn as two pictures: stackable, no pile pictures of its own, more than one.
    bool IsPile() const;
    bool IsPileGraphic() const { return ::IsPileGraphic(graphic); }

    // The id that indexes tile data and art: the graphic moved by the frame offset.
    int32_t TileId() const { return graphic + frameOffset; }
    const TileDataItem& TileData() const { return GetTileDataItem(TileId()); }

    // A new bark over the object; when it shows 3 texts or more, the oldest go until 2 remain.
    // Null when the bark cannot be made.
    CGump* AddOverheadText(const char* text, uint16_t hue, uint16_t font, CGump* attached);
    // The same after deleting every text of the object.
    CGump* SetOverheadText(const char* text, uint16_t hue, uint16_t font, CGump* attached);
    int32_t OverheadTextCount() const;
    // Deletes every text, with the barks' restacking off meanwhile.
    void DeleteOverheadTexts();

    uint16_t graphic = 0;
    int8_t frameOffset = 0;
    uint16_t amount = 0;  // a corpse's body
    uint16_t hue = 0;
    // The placed list or a container's contents; a pooled object's next is its free-list link.
    CObject* listNext = nullptr;
    CObject* listPrev = nullptr;
    CObject* lightNext = nullptr;
    CObject* lightPrev = nullptr;
    CObject* animatedNext = nullptr;
    CObject* animatedPrev = nullptr;
    CObject* translucentNext = nullptr;
    CObject* translucentPrev = nullptr;
    CObject* componentNext = nullptr;
    CObject* componentPrev = nullptr;
    // The newest bark over the object; the barks keep this link right as they come and go.
    GumpRef<> overheadTexts;
    uint8_t unplaced = 1;
    uint8_t inLightList = 0;
    uint8_t direction = 0;           // a mobile's facing; the light id of other objects
    mutable uint32_t cullCache = 0;  // the translucency answer, refreshed by the roof cut
    uint8_t multiComponentFlags = 0;

protected:
    // The object fields of a new, unplaced object (links, texts and flags cleared, x and y -1,
    // z 0); amount and hue 0.
    void InitObject(uint16_t graphic);
    // Leaving the animated, light and translucent lists (steps shared by both detaches).
    void LeaveSideLists();
    // Leaving the placed list (the world's head and tail follow); unplaced again.
    void LeavePlacedList();
    // What every release and destruction of a static or component does besides detaching.
    void ForgetTextsAndComponentLink();
};

// Unlinks from each of the world's side lists only when the object is in it.
void UnlinkLight(CObject* object);
void UnlinkAnimated(CObject* object);
void UnlinkTranslucent(CObject* object);
void UnlinkComponent(CObject* object);
void LinkComponent(CObject* object);
