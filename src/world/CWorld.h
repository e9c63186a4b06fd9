#pragma once
// The one world object manager: lookup by serial, creation and update of the objects the server
// describes, the mobiles' queued steps, tile animation, the pick-up in progress and the overhead
// texts of removed objects. The lists it walks are the world's object lists (ObjectLists.h),
// which the objects link themselves into.
#include <cstdint>

#include "gump/GumpRef.h"
#include "shell/Global.h"
#include "world/CRenderObj.h"
#include "world/PendingTexts.h"

class CObject;
class CItem;
class CMobile;
class CPlayer;

// Objects further than this from the player, in x or in y, leave the world.
constexpr int32_t kWorldRange = 18;
// Bit 0x80 of a direction byte: running.
constexpr uint8_t kRunningBit = 0x80;

// Takes an object out of its cell and back in around a change of its picture or position.
template <class Change>
void ReinsertAround(CRenderObj& object, Change&& change) {
    const bool wasInCell = object.inCell != 0;
    if (wasInCell) object.RemoveFromCell();
    change();
    if (wasInCell) object.InsertIntoCell();
}

// What was picked up, kept until the server answers the pick-up.
struct DragRecord {
    int16_t x = 0, y = 0;
    int16_t z = 0;
    uint16_t graphic = 0;
    uint8_t statusFlags = 0;
    uint8_t frameOffset = 0;
    uint32_t serial = 0;
    uint16_t hue = 0;
    uint16_t amount = 0;
    uint32_t tileFlags = 0;
    // Serials, not pointers: the holder may go before the server answers.
    uint32_t containerSerial = 0;  // the container it came from
    uint32_t wearerSerial = 0;     // the mobile that wore it
    int32_t layer = 0;             // the layer in which it was worn
};

class CWorld {
public:
    // Loads the tile data and empties the mobile animation list.
    CWorld();
    ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    // The object with this serial, searched from the newest; null when none.
    CItem* FindObject(uint32_t serial) const;
    // The server described an object in the world.
    void CreateOrUpdateObject(uint32_t serial, uint16_t graphic, uint8_t frameOffset,
                              uint16_t amount, int32_t x, int32_t y, int32_t z, uint8_t direction,
                              uint16_t hue, uint8_t statusFlags);
    // The server put an object into a container.
    void CreateObjectInContainer(uint32_t serial, uint16_t graphic, uint8_t frameOffset,
                                 uint16_t amount, int32_t x, int32_t y, uint32_t containerSerial,
                                 uint16_t hue);
    // Before the world is entered again: everything but the player's last four layers goes.
    void ReleaseAll();
    // Once per frame tick: components, range release, steps, idle animations, tile animation.
    void UpdateMovement();
    // Once a second: pending texts older than four agings go.
    void AgePendingTexts();
    // Keeps the overhead texts of an object that the server deletes, before its release.
    void StashOverheadTexts(CObject* object);
    // The highest top of the objects at a tile, starting from the land (0 under the z cut).
    int32_t GetTopZ(int32_t x, int32_t y) const;
    // The newest placed object at (x, y) whose height range holds z; null when none.
    CObject* FindSurfaceAt(uint32_t xy, int32_t z) const;
    // Tile-data updates from the server: one group as in tiledata.mul (a 4-byte header and 32
    // records in the file's byte order), land groups 0-511 and item groups 512-1023.
    void PatchTileDataLand(uint32_t group, const uint8_t* data, uint32_t length);
    void PatchTileDataItems(uint32_t group, const uint8_t* data, uint32_t length);
    // Steps every animated tile that is due; the end of UpdateMovement.
    void AnimateTiles();

    GumpRef<> dragGump;  // the gump of the item being dragged
    DragRecord drag;
    uint32_t pickUpPending = 0;  // a pick-up went out and the server has not answered yet
    PendingTexts pendingTexts;

    uint32_t animateCounter = 0;     // calls of AnimateTiles
    uint32_t lastObjectUsed = 0;     // the serial of the last object used; macros read it
    bool movesPerTileShown = false;  // the zero frames-per-tile box appears once per run

private:
    // Step 6 of an update for a mobile: the step queue and following; false when following
    // failed and the update ends there.
    bool UpdateMobile(CMobile& mobile, int32_t x, int32_t y, int32_t z, uint16_t graphic,
                      uint8_t direction, uint16_t hue, uint8_t statusFlags);
    void UpdateMobileStep(CMobile& mobile);
    // MovesPerTile, at least 1.
    int32_t FramesPerStep(const CMobile& mobile);
    void UpdatePlayerIdle(CPlayer& player);
    void RebuildSideLists();
    void PatchTileData(uint32_t group, const uint8_t* data, uint32_t length);
};

extern Global<CWorld> g_World;

// A mobile's frames for one tile step: more while it drops down, fewer while it runs.
int32_t MovesPerTile(const CMobile& mobile);
// The idle fidget of a standing mobile or the player, now and then.
void IdleAnimation(CMobile* mobile);
// The player in war mode turns to face the combatant.
void FaceCombatant();

// Tile flags of a graphic: a container, a map; the graphics the scroll command reads.
bool IsContainerGraphic(uint32_t graphic);
bool IsMapGraphic(uint32_t graphic);
bool IsScrollGraphic(uint32_t graphic);

// Start the use of an object (a double-click): nothing for statics.
void UseObject(CObject* object);
// Start dragging an item; amount 0 takes the whole stack (or asks how many).
void BeginDrag(CItem* item, uint16_t amount);
// Shows the name of a static over it.
void GetObjectLabel(CObject* object);
// The object under a back-buffer point, land never.
CRenderObj* PickAt(int32_t screenX, int32_t screenY);
