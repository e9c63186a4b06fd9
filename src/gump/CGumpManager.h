#pragma once
// The one owner of the top-level gumps: their front-to-back list, the keyboard focus, the modal
// gump, the gump under the pointer and the gumps of which only one may exist. It finds the gump
// under a screen point, draws every gump over the world and has the frame presented, then puts
// the world back, and once a frame expires overhead texts and ticks every top-level gump.
#include <cstdint>

#include "gump/CGump.h"
#include "gump/DesktopRecord.h"
#include "gump/GumpCanvas.h"
#include "gump/GumpRef.h"
#include "gump/StatusBlock.h"
#include "shell/Global.h"
#include "shell/Rect.h"

class CBarkGump;
class CRenderObj;

class CGumpManager {
public:
    // Allocates the save buffer, sets the memory DC pending and loads the skill groups.
    CGumpManager();
    // Deletes every top-level gump, then the back buffer if it made one.
    ~CGumpManager();
    CGumpManager(const CGumpManager&) = delete;
    CGumpManager& operator=(const CGumpManager&) = delete;

    // The manager that exists, also while its destructor deletes the gumps (when g_GumpManager
    // already reads null); null when there is none.
    static CGumpManager* Live() { return live_; }

    // The gump under a screen point: only the modal gump while there is one; else the first
    // visible top-level gump hit, barks passed over with skipBarks.
    CGump* GumpAt(int32_t x, int32_t y, CGump* excluded, bool skipBarks);
    // Draws every gump inside the rectangle; with present, presents the frame and restores the
    // world under the gumps.
    void DrawGumpsAndPresent(const Rect& rect, bool present);
    // Expires barks, updates the radar and ticks every top-level gump.
    void TickGumps();
    void SetFocus(CGump* gump);
    // Clears the focus and, unless tearing down, finishes the former focus gump's input.
    void ReleaseFocus();
    // A centred waiting gump, made modal and linked at top level.
    CGump* ShowMessage(const char* text, CGump* showAgain, bool large, bool exitOnClose);
    void CloseEscapableGumps();
    // The window of a gump id: the open one brought to the front (restored when minimised), or
    // a new one linked under parent (null: top level); null when there is none.
    CGump* OpenGump(CRenderObj* owner, int32_t id, CGump* parent, bool isContainer);
    // Deletes every top-level gump but the world view and the typed-text line.
    void CloseAll();
    // The desktop file of the current character slot: written when the main window goes,
    // read when the login completes.
    void SaveDesktop();
    void RestoreDesktop();
    // Removes the first pending layout of the type and gives it; a paperdoll layout (type 0)
    // goes only to the player's own paperdoll. False when there is none for it.
    bool TakePendingRecord(uint8_t type, CRenderObj* owner, DesktopRecord& record);
    // The gump in the list from first (or in its children) that shows the object.
    CGump* FindGumpForObject(CRenderObj* object, bool wantPaperdoll, CGump* first);
    void ShiftMissileGumps(int32_t dx, int32_t dy);
    void DeleteMissileGumps();
    void UpdateBarkPositions();
    // Has the display make its back buffer, once; nothing before the display exists.
    void RecreateMemoryDC();

    // The drawing surface of the gumps (back buffer, save buffer and save list).
    GumpCanvas& Canvas() { return canvas_; }

    CGump* head = nullptr;              // front-most
    CGump* tail = nullptr;              // back-most, drawn first
    GumpRef<CBarkGump> ownerlessBarks;  // the newest bark that belongs to no world object
    GumpRef<> focus;
    GumpRef<> modal;  // while set, the only gump the pointer reaches
    GumpRef<> hover;  // under the pointer in the last frame
    GumpRef<> clientCfgGump, radarGump;
    GumpRef<> loginGump, acctLoginGump, mainMenuGump;
    GumpRef<> charCreationGump, charStatGump, initSkillGump, cityChoiceGump;
    GumpRef<> skillGump, fightingGump;
    GumpRef<> deathMenuGump;
    GumpRef<> messageGump;  // the waiting gump of the connection and the login
    uint32_t memoryDCPending = 1;
    uint32_t pendingRestore = 0;
    int32_t pendingCount = 0;
    DesktopRecord pendingRecords[kMaxPendingDesktopRecords];
    StatusBlock statusBlock;
    // Set while a gump deletes its children: a focus released meanwhile is not finished (nor
    // while the program closes, g_ClosingFlag).
    bool teardown = false;
    Rect presentRect;  // what the presentation shows

private:
    // Saves and draws the gumps in a rectangle of the screen, cut where the ring wraps.
    void DrawPiece(const Rect& rect);

    GumpCanvas canvas_;
    static CGumpManager* live_;
};

extern Global<CGumpManager> g_GumpManager;

// The open paperdoll or container gump that shows the holder of an item, or null.
CGump* FindHolderGump(CRenderObj* item);
