/*
 * Dispatches a bulletin-board message on its byte 3: open the board's window, add a header line to
 * it, or show a message's body in a new view. Each step reads its head fields and texts before it
 * touches a window, so a message cut short there changes nothing. A board or message whose serial
 * is not found ends the step quietly.
 */
#include "net/BoardHandlers.h"

#include "gump/CGumpManager.h"
#include "gump/GumpWalk.h"
#include "ingame/CBBGump.h"
#include "ingame/CBBMsgGump.h"
#include "net/MsgTexts.h"
#include "world/CContainer.h"
#include "world/CWorld.h"

namespace {

enum SubType : uint8_t { kOpenBoard = 0, kHeaderLine = 1, kBody = 2 };
constexpr uint32_t kBoardText = 80;  // texts of at most 79 characters
constexpr uint32_t kBoardNameSize = 256;
constexpr uint32_t kFigureBytes = 4;

// Serial 0 counts as no object, so a header line without a parent gets null for it.
CItem* Find(uint32_t serial) {
    return g_World.Exists() && serial ? g_World->FindObject(serial) : nullptr;
}

void OpenBoard(MsgReader& msg) {
    uint32_t serial;
    char boardName[kBoardNameSize];
    // The name runs to its zero byte or to the end of the message.
    if (!msg.U32(4, serial) || msg.Length() < 8 ||
        !msg.Text(8, msg.Length() - 8, boardName, sizeof boardName))
        return;
    CItem* board = Find(serial);
    if (!board || !g_GumpManager.Exists()) return;
    bool open = false;
    for (GumpWalk walk(g_GumpManager->head); CGump* g = walk.Next();) {
        if (g->owner == board && g->IsBBGump()) {
            g->BringToFront(true);
            open = true;
        }
    }
    // A board that already has a window is raised above instead of getting a second one.
    if (!open) (new CBBGump(board, boardName))->AddToParent(nullptr);
}

void AddHeaderLine(MsgReader& msg) {
    uint32_t boardSerial, messageSerial, parentSerial;
    char poster[kBoardText], subject[kBoardText], time[kBoardText];
    // The three texts follow one another from byte 16, and ReadBText carries offset from one to
    // the next, so the order of the calls is the order on the wire.
    uint32_t offset = 16;
    if (!msg.U32(4, boardSerial) || !msg.U32(8, messageSerial) || !msg.U32(12, parentSerial) ||
        !ReadBText(msg, offset, poster, sizeof poster) ||
        !ReadBText(msg, offset, subject, sizeof subject) ||
        !ReadBText(msg, offset, time, sizeof time))
        return;
    CItem* board = Find(boardSerial);
    CItem* message = Find(messageSerial);
    if (!board || !board->IsContainer() || !message) return;
    CGump* window = static_cast<CContainer*>(board)->openGump;
    // A header line for a board whose window is not open is dropped, not kept for later.
    if (!window || !window->IsBBGump()) return;
    // The parent may be null here, for serial 0 or for an object not found; the line is added all
    // the same.
    static_cast<CBBGump*>(window)->AddLine(message, Find(parentSerial), poster, subject, time);
}

void ShowBody(MsgReader& msg) {
    uint32_t messageSerial;
    char poster[kBoardText], subject[kBoardText], time[kBoardText];
    uint32_t offset = 12;
    uint16_t graphic, hue;
    uint8_t figures, lines;
    if (!msg.U32(8, messageSerial) || !ReadBText(msg, offset, poster, sizeof poster) ||
        !ReadBText(msg, offset, subject, sizeof subject) ||
        !ReadBText(msg, offset, time, sizeof time) || !msg.U16(offset, graphic) ||
        !msg.U16(offset + 2, hue) || !msg.U8(offset + 4, figures))
        return;
    // The poster's figure is stepped over: the view does not show it.
    offset += 5 + uint32_t{figures} * kFigureBytes;
    // Offset has moved past graphic, hue and the figure count (5 bytes) and 4 bytes per figure: 3
    // figures make 17 bytes.
    if (!msg.U8(offset, lines)) return;
    ++offset;
    CItem* message = Find(messageSerial);
    if (!message) return;
    auto* view = new CBBMsgGump(message, BBPendingReplyTo, poster, subject, time, false);
    ClearBBRequest();
    char line[kBoardText];
    // Lines past kBBReadLines are read but not added. A line that fails to read ends the loop, and
    // the view opens with the lines it has.
    for (uint8_t i = 0; i < lines && ReadBText(msg, offset, line, sizeof line); ++i)
        if (i < kBBReadLines) view->AddBodyLine(line);
    view->RenderBody();
    view->AddToParent(nullptr);
}

}  // namespace

void OnMsgBulletinBoard(MsgReader& msg) {
    uint8_t subType;
    if (!msg.U8(3, subType)) return;
    switch (subType) {
        case kOpenBoard:
            OpenBoard(msg);
            break;
        case kHeaderLine:
            AddHeaderLine(msg);
            break;
        case kBody:
            ShowBody(msg);
            break;
        default:
            break;
    }
}
