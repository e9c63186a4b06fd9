/*
 * Turns serials into objects for the message handlers and makes new items, with the player
 * answered from g_Player before the world is asked.
 */
#include "net/HandlerObjects.h"

#include "shell/CApp.h"
#include "world/CContainer.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"

bool IsPlayerSerial(uint32_t serial) {
    return g_App.Exists() && serial == g_App->playerSerial;
}

CItem* FindAnyObject(uint32_t serial) {
    // While g_Player is null, the player's serial is looked up in the world like any other.
    if (IsPlayerSerial(serial) && g_Player) return g_Player;
    return g_World.Exists() ? g_World->FindObject(serial) : nullptr;
}

CMobile* FindMobile(uint32_t serial) {
    CItem* object = FindAnyObject(serial);
    return object && object->IsMobile() ? static_cast<CMobile*>(object) : nullptr;
}

CItem* MakeItem(uint32_t serial, uint16_t graphic, int8_t frameOffset) {
    if (IsContainerGraphic(graphic)) return new CContainer(serial, graphic, frameOffset);
    return CItem::Create(serial, graphic, frameOffset);
}
