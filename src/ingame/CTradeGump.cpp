/*
 * Builds the secure trade window and turns the player's actions on it into requests to the server.
 * The constructor draws both names into the face, then adds a container gump for each known offer
 * and two accept boxes. OnChildChanged and OnRButtonUp go through SendTrade, which identifies the
 * trade by the player's container serial; SetAcceptStates puts the answer on the boxes. The
 * destructor takes down the offer gumps together with their containers.
 */
#include "ingame/CTradeGump.h"

#include <cstdio>

#include "gump/CCharDialogGump.h"
#include "gump/CToggleControlGump.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CContainer.h"
#include "world/CFontTable.h"
#include "world/CMobile.h"
#include "world/CWorld.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kTradeArt = 2150;
constexpr int32_t kOfferArt = 82;
constexpr int32_t kBoxOffArt = 2151, kBoxHoverOffArt = 2152;
constexpr int32_t kBoxOnArt = 2153, kBoxHoverOnArt = 2154;
constexpr int32_t kFont = 1;
constexpr uint16_t kHue = 902;
constexpr uint8_t kCancel = 1, kAcceptState = 2;
constexpr int32_t kSecureTradeLength = 17;

// Returns 0 without a font table, so the text position then falls back to the bare row.
int32_t Baseline(const char* text) {
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kFont, text, &w, &h, &baseline);
    return baseline;
}

int32_t TextWidth(const char* text) {
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kFont, text, &w, &h, &baseline);
    return w;
}

// The slot is checked before it indexes characterNames; without a usable slot the name is empty,
// not null.
const char* PlayerName() {
    if (!g_App.Exists() || g_App->currentSlot >= kCharacterSlots) return "";
    return g_App->characterNames[g_App->currentSlot];
}

// Both boxes start with the plain art in every art argument; the constructor afterwards gives
// hover art to the player's box alone.
CToggleControlGump* AddAcceptBox(CGump* trade, int32_t x, int32_t y) {
    auto* box = new CToggleControlGump(x, y, trade, kBoxOffArt, kBoxOnArt, kFont, kHue, "", 0,
                                       kBoxOffArt, kBoxOnArt);
    box->AddToParent(trade);
    return box;
}

}  // namespace

CTradeGump::CTradeGump(CRenderObj* partner, uint32_t ownSerial, uint32_t partnerSerial,
                       const char* name) {
    // The parameter hides the member of the same name, hence the explicit this.
    this->name = "trade gump";
    owner = partner;
    gumpArtId = kTradeArt;
    // Cuts a longer name to 31 characters plus the terminator.
    if (name) std::snprintf(partnerName, sizeof partnerName, "%s", name);
    AllocateFrames(1);
    frames[0].picture = ArtFace(kTradeArt);
    Bitmap16& face = *frames[0].picture;
    SizeToFace(*this, face);
    const Rect all{0, 0, face.width, face.height};
    DrawLineInto(face, 84, 40 + Baseline("Aq"), kFont, kHue, PlayerName(), all);
    // Right-aligned to column 260: a name 50 pixels wide starts at 210.
    DrawLineInto(face, 260 - TextWidth(partnerName), 170 + Baseline(partnerName), kFont, kHue,
                 partnerName, all);
    // The mobile keeps a pointer back to this window; the IsMobile test must come before the cast.
    if (partner && partner->IsMobile()) static_cast<CMobile*>(partner)->tradeGump = this;

    // Either side may come back null, so later code tests these references before use.
    ownContainer = AddSide(ownSerial, 46, 88);
    partnerContainer = AddSide(partnerSerial, 192, 71);
    ownAccept = AddAcceptBox(this, 52, 29);
    ownAccept->hoverOffArt = kBoxHoverOffArt;
    ownAccept->hoverOnArt = kBoxHoverOnArt;
    ownAccept->SetState();
    partnerAccept = AddAcceptBox(this, 266, 160);
    // The partner's box takes no input from the player; its state comes in through
    // SetAcceptStates.
    partnerAccept->disabled = 1;
    partnerAccept->SetState();
}

CContainerGump* CTradeGump::AddSide(uint32_t serial, int32_t x, int32_t y) {
    CItem* object = g_World.Exists() ? g_World->FindObject(serial) : nullptr;
    // The offers leave the world with the trade: a mobile (the player above all) is none.
    if (!object || !object->IsContainer() || object->IsMobile()) return nullptr;
    int32_t w = 0, h = 0;
    // The side gump takes its size from the offer art, not from the container.
    GetGumpSize(kOfferArt, &w, &h);
    auto* side = new CContainerGump(x, y, this, object, 1, w, h, kOfferArt);
    side->trade = this;
    side->AddToParent(this);
    return side;
}

CTradeGump::~CTradeGump() {
    // Each gump goes before its container: releasing the container would delete it too.
    for (GumpRef<CContainerGump>* side : {&ownContainer, &partnerContainer}) {
        CContainerGump* gump = *side;
        if (!gump) continue;
        // Read before the delete, because the gump can no longer be asked for its owner
        // afterwards.
        CRenderObj* object = gump->owner;
        delete gump;
        if (object) object->Release();
    }
}

uint32_t CTradeGump::OwnContainerSerial() const {
    const CContainerGump* own = ownContainer;
    // Serial 0 stands for a missing side, and both input handlers test for it before they send.
    return own && own->owner ? static_cast<const CItem*>(own->owner)->serial : 0;
}

void CTradeGump::SetAcceptStates(bool own, bool partner) {
    // Needs no null test, since the constructor creates both boxes unconditionally. SetState
    // follows each change of state so that the box takes it up.
    ownAccept->state = own ? 1 : 0;
    ownAccept->SetState();
    partnerAccept->state = partner ? 1 : 0;
    partnerAccept->SetState();
}

void CTradeGump::Draw(const Rect& clip) {
    DrawPanel(*this, frames[0].picture.get(), clip);
}

bool CTradeGump::HitTest(int32_t px, int32_t py) {
    return FacePixelHit(frames[0].picture.get(), px, py);
}

void CTradeGump::SendTrade(uint8_t action, uint32_t accept) {
    uint8_t msg[kSecureTradeLength];
    CProtocol::BuildMsgSecureTrade(msg, action, OwnContainerSerial(), accept, 0);
    SendToServer(msg);
}

void CTradeGump::OnRButtonUp(int32_t, int32_t) {
    // Capture is released first because the last branch deletes this window, after which no member
    // may be touched. In the other branch the window stays open until the server answers.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    // The server's cancel closes the window; without the own side there is nothing to cancel.
    if (OwnContainerSerial() != 0)
        SendTrade(kCancel, 0);
    else
        delete this;
}

void CTradeGump::OnChildChanged(CGump* control) {
    if (control != ownAccept || OwnContainerSerial() == 0 || !g_App.Exists() || !g_App->connection)
        return;
    // The box flipped on the click; it shows the new state only when the server says so.
    const bool accepting = ownAccept->state != 0;
    // Example: an unticked box is clicked and its state becomes 1, so 1 is sent and the state goes
    // back to 0. SetAcceptStates later sets it to 1 if the server agrees.
    SendTrade(kAcceptState, accepting ? 1 : 0);
    ownAccept->state = accepting ? 0 : 1;
    ownAccept->SetState();
}

// Goes from serial to object, to its open gump, to that gump's trade. Each type test guards the
// cast after it, so the order matters.
CTradeGump* TradeOfContainer(uint32_t serial) {
    CItem* object = g_World.Exists() ? g_World->FindObject(serial) : nullptr;
    if (!object || !object->IsContainer()) return nullptr;
    CGump* open = static_cast<CContainer*>(object)->openGump;
    if (!open || !open->IsContainerGump()) return nullptr;
    return static_cast<CContainerGump*>(open)->trade;
}
