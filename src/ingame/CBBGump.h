#pragma once
// A bulletin board's window: the header lines of its messages in a scrolled list, the replies
// of a thread indented under its first message and shown or hidden by the box on that line.
// The board object is a container whose items are the messages; the window lists a line per
// message the server describes, and the lines leave with their items.
#include <cstdint>
#include <vector>

#include "gump/CGump.h"

class CBBLineGump;
class CContainer;
class CItem;
class CThumbGump;

// The one body request that waits for the server: set by a double click on a line, cleared
// when the body comes, when the board closes, at the next login or after a while unanswered.
extern uint32_t BBRequestPending;
// The parent serial of the line whose body was asked for (0 for a first message).
extern uint32_t BBPendingReplyTo;
// Whether a request waits; one older than the time-out is dropped.
bool IsBBRequestPending();
void StartBBRequest(uint32_t replyTo);
void ClearBBRequest();

class CBBGump : public CGump {
public:
    // The window of board (linked as its container's open window), named name, centred.
    CBBGump(CItem* board, const char* name);
    ~CBBGump() override;

    // A header line; a second header for a message already listed updates its line. A reply
    // whose thread's first message has no line is listed as a first message.
    void AddLine(CItem* message, CItem* parentMessage, const char* poster, const char* subject,
                 const char* time);
    // Takes the line off the board and deletes it; nothing while the board is closing.
    void RemoveLine(CBBLineGump* line);
    static void ScrollUp(CGump* board);
    static void ScrollDown(CGump* board);
    static void NewPost(CGump* board);

    // The line of a message, or null.
    CBBLineGump* LineOf(uint32_t messageSerial) const;
    // Listed: a first message, or a reply whose thread shows its replies.
    bool IsListable(const CBBLineGump* line) const;
    // The listable line after (before) one in the list's order, or null.
    CBBLineGump* NextListable(const CBBLineGump* line) const;
    CBBLineGump* PreviousListable(const CBBLineGump* line) const;
    // Places every line from the top line down, 18 apart, and shows those inside the list.
    void Layout();
    // The thumb at the top line's place among the listable lines.
    void PlaceThumb();
    const std::vector<CBBLineGump*>& Lines() const { return lines_; }

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    bool IsBBGump() override { return true; }

    int32_t listLeft = 109, listTop = 159, listRight = 354, listBottom = 324;
    uint32_t closing = 0;
    CBBLineGump* topLine = nullptr;
    CThumbGump* thumb = nullptr;
    int32_t lineCount = 0;
    uint32_t held = 0;

private:
    friend class CBBLineGump;
    // A line deleted by any path leaves the list.
    void Forget(CBBLineGump* line);
    int32_t ListableIndex(const CBBLineGump* line) const;

    std::vector<CBBLineGump*> lines_;
};
