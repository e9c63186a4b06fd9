#pragma once
// The secure trade between the player and one other mobile: the two offers as container gumps
// side by side, an accept box for each side and the two names. The server opens it, changes
// the boxes and closes it; the player's box and a right click only ask the server.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/GumpFace.h"
#include "gump/GumpRef.h"
#include "ingame/CContainerGump.h"

class CToggleControlGump;

class CTradeGump : public CGump {
public:
    static constexpr int32_t kNameSize = 32;

    // The partner's offer and the player's are the containers of the two serials, when they
    // are known containers; partnerName may be null.
    CTradeGump(CRenderObj* partner, uint32_t ownContainerSerial, uint32_t partnerContainerSerial,
               const char* partnerName);
    // Both offers' containers leave the world with their gumps.
    ~CTradeGump() override;

    // The serial of the player's offer container; 0 when that side is missing.
    uint32_t OwnContainerSerial() const;
    // The server's accept states of the two sides.
    void SetAcceptStates(bool own, bool partner);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override { drag.Begin(*this, x, y); }
    void OnLButtonUp(int32_t, int32_t) override { drag.End(*this); }
    void OnMouseMove(int32_t x, int32_t y) override { drag.Move(*this, x, y); }
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnChildChanged(CGump* control) override;
    bool ClosesOnEscape() override { return false; }

    char partnerName[kNameSize] = {};
    GumpRef<CContainerGump> ownContainer;
    GumpRef<CContainerGump> partnerContainer;
    CToggleControlGump* ownAccept = nullptr;
    CToggleControlGump* partnerAccept = nullptr;
    GumpDrag drag;

private:
    CContainerGump* AddSide(uint32_t serial, int32_t x, int32_t y);
    void SendTrade(uint8_t action, uint32_t accept);
};

// The trade gump that a trade container's gump sits in; null when none.
CTradeGump* TradeOfContainer(uint32_t containerSerial);
