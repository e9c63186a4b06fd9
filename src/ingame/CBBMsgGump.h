#pragma once
// The window of one board message on a stretched scroll: in read mode the message the server
// sent, with Reply and, for the player's own message without replies, Remove; in compose mode
// an editor for a new message or a reply, with a subject field and Post.
#include <cstdint>

#include "gump/CGump.h"
#include "ingame/BBCompose.h"
#include "ingame/TextMeasure.h"
#include "net/BuildSources.h"

class CBBGump;
class CButtonGump;
class CInputControlGump;
class CItem;
class CThumbGump;

constexpr int32_t kBBPosterLength = 29;
constexpr int32_t kBBSubjectLength = 79;
constexpr int32_t kBBTimeLength = 41;

class CBBMsgGump : public CGump, private BBPostSource {
public:
    // The view of owner: the message (read mode) or the board (compose mode); the owner's
    // message-view link points to it. The caller adds it.
    CBBMsgGump(CItem* owner, uint32_t replyTo, const char* poster, const char* subject,
               const char* time, bool compose);
    ~CBBMsgGump() override;

    // Read mode: the next body line; past the 80th nothing.
    void AddBodyLine(const char* text);
    // Frame 0 afresh: the still picture, the body lines on view and, with the focus, the caret.
    void RenderBody();
    // A reply to the message arrived: it can no longer be removed.
    void DropRemoveButton();

    static void Post(CGump* view);
    static void Reply(CGump* view);
    static void Remove(CGump* view);
    static void LineUp(CGump* view);
    static void LineDown(CGump* view);
    static void BeginResize(CGump* view);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    void Resize(int32_t width, int32_t height) override;
    void OnKey(int32_t code) override;
    bool IsBBMsgGump() override { return true; }

    BBCompose& Body() { return body_; }

    CInputControlGump* subjectInput = nullptr;
    CThumbGump* thumb = nullptr;
    CButtonGump* actionButton = nullptr;
    CButtonGump* removeButton = nullptr;
    uint32_t held = 0;
    uint32_t compose = 0;
    uint32_t replyTo = 0;
    char poster[kBBPosterLength + 1] = {};
    char subject[kBBSubjectLength + 1] = {};
    char time[kBBTimeLength + 1] = {};

private:
    uint32_t BoardSerial() const override;
    uint32_t ReplyTo() const override { return replyTo; }
    const char* Subject() const override;
    int32_t LineCount() const override { return body_.LineCount(); }
    const char* Line(int32_t line) const override { return body_.Line(line).c_str(); }

    // The still picture at the window's size: scroll, rules, labels and their values.
    void DrawStill();
    bool HasFocus() const;
    void SyncThumb();

    TextMeasure measure_{9};
    BBCompose body_{measure_};
    int32_t baseline_ = 0;
};

// A compose view for the board of a board window: a reply to replyTo (0 for a new thread) with
// the subject given, by the player.
void OpenBBCompose(CBBGump* board, uint32_t replyTo, const char* subject);
