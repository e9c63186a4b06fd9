/*
 * Shows the player's skills as a list of folding groups, which can be added, renamed, deleted and
 * given skills by dragging. lines_ is the flat list of visible lines that Recount builds from the
 * folds and the drag; the top line is remembered as a header or skill index and looked up again
 * afterwards. A change therefore goes through Recount before Rebuild paints the lines. The mouse
 * handlers share clickPhase, held and dragging to tell a click, a double click and a drag apart.
 * Group names and memberships are globals, which SaveSkillGroups stores after an edit.
 */
#include "ingame/CSkillGump.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CThumbGump.h"
#include "gump/GumpFace.h"
#include "gump/GumpWalk.h"
#include "gump/TileArtRow.h"
#include "ingame/ScrollBackground.h"
#include "ingame/ScrollWindowSize.h"
#include "ingame/ThumbShare.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/CMouse.h"
#include "world/BitmapRoutines.h"
#include "world/CFontTable.h"
#include "world/DesktopDoubleClick.h"
#include "world/GumpBlitter.h"

namespace {

enum : int32_t {
    kScrollTop = 2080,
    kUpArrow = 2084,
    kDownArrow = 2085,
    kExpandedArt = 2086,
    kFoldedArt = 2087,
    kThumbArt = 2088,
    kRuleArt = 2091,
    kMinimiseArt = 2093,
    kResizeArt = 2094,
    kResizeHover = 2095,
    kTitleArt = 2100,
    kHeaderRuleArt = 2101,
    kFootArt = 2102,
    kUseArt = 2103,
    kUseHover = 2104,
    kMinimisedArt = 2105,
    kNewGroupArt = 2106,
};
constexpr int32_t kHeaderFont = 6;
constexpr int32_t kSkillFont = 9;
constexpr uint16_t kHeaderHue = 0;
constexpr uint16_t kSkillHue = 648;
// The pointer must go further than this on either axis: 4 pixels are still a click, 5 start a
// drag.
constexpr int32_t kDragDistance = 4;
// One less than the buffer, leaving room for the terminating zero.
constexpr int32_t kGroupNameLength = kSkillGroupNameSize - 1;
constexpr uint8_t kSkillRecord = 4;
constexpr uint8_t kUseSkillCommand = 0x24;

int32_t ArtHeight(int32_t art) {
    int32_t width = 0, height = 0;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
    return height;
}

int32_t TextWidth(int32_t font, const char* text) {
    int32_t w = 0, h = 0, baseline = 0;
    if (!g_FontTable.Exists() || !g_FontTable->GetTextExtent(font, text, &w, &h, &baseline))
        return 0;
    return w;
}

// Rounds up to an odd number: 12 becomes 13 and 13 stays.
int32_t Odd(int32_t v) {
    return (v & 1) ? v : v + 1;
}

// The box filled with the highlight colour, held to the picture.
void Highlight(Bitmap16& picture, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // The right and bottom edges are part of the box, so the last valid ones are the picture's
    // size less 1.
    right = std::min<int32_t>(right, picture.width - 1);
    bottom = std::min<int32_t>(bottom, picture.height - 1);
    left = std::max(left, 0);
    top = std::max(top, 0);
    if (left > right || top > bottom) return;
    FillBitmapRect(left, top, right, bottom, CDisplay::MakeColor16(169, 152, 99), picture);
}

void DrawEllipsisInto(Bitmap16& picture, int32_t x, int32_t y, int32_t font, uint16_t hue,
                      const char* text, int32_t clipRight, int32_t clipBottom) {
    const Rect bounds{0, 0, picture.width, picture.height};
    const Rect wanted{0, 0, clipRight, clipBottom};
    if (!g_FontTable.Exists() || !RectsIntersect(bounds, wanted)) return;
    Rect clip;
    ClipRect(bounds, wanted, clip);
    g_FontTable->DrawTextEllipsis(x, y, font, hue, text, picture.Pixels(), picture.width, clip);
}

// The cast is unchecked; it serves the callbacks of buttons that were created with this window.
CSkillGump* AsSkillGump(CGump* gump) {
    return static_cast<CSkillGump*>(gump);
}

}  // namespace

CSkillGump::CSkillGump(int32_t left, int32_t topY) {
    name = "skill gump";
    LoadSkillNames();
    DesktopRecord saved;
    CGumpManager* manager = CGumpManager::Live();
    // A record is taken only while a restore is pending; otherwise the caller's position stands.
    const bool restored = manager && manager->pendingRestore &&
                          manager->TakePendingRecord(kSkillRecord, nullptr, saved);
    if (restored) {
        left = saved.x;
        topY = saved.y;
        minimised = saved.minimised ? 1 : 0;
    }
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = topY;
    gumpArtId = kScrollTop;
    int32_t artHeight = 0;
    GetGumpSize(kScrollTop, &width, &artHeight);
    stride = width;
    // The width comes from the art but the height starts at 300; a restored size is applied at the
    // end, through Resize.
    height = 300;
    GetGumpSize(kMinimisedArt, &minimisedWidth, &minimisedHeight);
    AllocateFrames(2);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    frames[1].picture = ArtFace(kMinimisedArt);
    // These heights are needed by SetTextArea and by the positions of the buttons below, so they
    // are read first.
    h93_ = ArtHeight(kMinimiseArt);
    h94_ = ArtHeight(kResizeArt);
    doubleClickTime_ = DesktopDoubleClickTime();
    SetTextArea();

    (new CButtonGump(137, 0, this, CButtonGump::kPush, 0, CGump::Minimize, kMinimiseArt,
                     kMinimiseArt, 0))
        ->AddToParent(this);
    (new CButtonGump(249, 56, this, CButtonGump::kAutoRepeat, 0, ScrollUp, kUpArrow, kUpArrow, 0))
        ->AddToParent(this);
    (new CButtonGump(180, height - 56, this, CButtonGump::kPush, 0, NewGroup, kNewGroupArt,
                     kNewGroupArt, 0))
        ->AddToParent(this);
    (new CButtonGump(249, height - h94_ - 66, this, CButtonGump::kAutoRepeat, 0, ScrollDown,
                     kDownArrow, kDownArrow, 0))
        ->AddToParent(this);
    // Like the other lower controls it is placed from the bottom, so that it lies in the half of
    // the window that Resize moves.
    auto* resize = new CButtonGump(137, height - h94_ - 3, this, CButtonGump::kPush, 0, BeginResize,
                                   kResizeArt, kResizeArt, 0);
    resize->hoverArt = kResizeHover;
    resize->AddToParent(this);
    thumb = new CThumbGump(256, 72, true, height - h94_ - 70, this, kThumbArt);
    thumb->SetThumbPosition(0, 1);
    thumb->AddToParent(this);

    // The view starts at the header of group 0. Recount needs a top line to look for, and Rebuild
    // needs the lines that Recount builds.
    SetTop({true, 0});
    Recount();
    Rebuild();
    // Comes last because Resize shifts the buttons and the thumb, which must exist by then.
    if (restored && saved.width && saved.height) Resize(saved.width, saved.height);
}

CSkillGump::~CSkillGump() {
    // An open edit is kept as if Enter had been pressed.
    if (editing && nameEditor) {
        StoreEditedName();
        SaveSkillGroups();
    }
}

void CSkillGump::SetTextArea() {
    // The bottom depends on height, so this has to run again after each change of it. At a height
    // of 300 and an h94_ of 10 it is 220.
    textArea = Rect{28, 74, 255, height - h94_ - 70};
}

void CSkillGump::SetTop(const SkillLine& line) {
    topIsHeader = line.header ? 1 : 0;
    top = line.index;
}

void CSkillGump::Recount() {
    lines_.Build(expanded, dragged, dropGroup);
    int32_t index = lines_.IndexOf(TopLine());
    // The remembered line can vanish, for instance when its group is folded; the view then goes
    // back to the first line.
    if (index < 0) {
        SetTop(lines_.First());
        index = 0;
    }
    topLineNumber = index;
    lineCount = lines_.Count();
}

void CSkillGump::PlaceThumb() {
    if (thumb) thumb->SetThumbPosition(topLineNumber, lineCount);
}

int32_t CSkillGump::LinesShown() const {
    const int32_t first = textArea.top + 2, last = textArea.bottom - 2;
    // A line needs 16 rows to be shown whole. With first at 76 and last at 218, it may start no
    // lower than 203; the + 1 counts the line at first itself.
    return last - 15 < first ? 0 : (last - 15 - first) / kLineHeight + 1;
}

void CSkillGump::Rebuild() {
    Bitmap16& picture = *frames[0].picture;
    // The arts are drawn with a transparent painter, so old pixels would show through without
    // this.
    std::fill_n(picture.Pixels(), picture.PixelCount(), uint16_t{0});
    DrawScrollBackground(kScrollTop, 2, picture, h93_ - 1, h94_);
    DrawArtInto(picture, kTitleArt, BlitRowTransparent, 118, h93_ + 10);
    DrawArtInto(picture, kFootArt, BlitRowTransparent, 30, height - h94_ - 56);
    DrawArtInto(picture, kRuleArt, BlitRowTransparent, 30, h93_ + 36);
    DrawArtInto(picture, kRuleArt, BlitRowTransparent, 31, height - h94_ - 70);

    int32_t w = 0, h = 0, baseline = 0;
    // One baseline, measured from a fixed sample with a descender, serves the lines below, so a
    // name's own letters do not shift it.
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kSkillFont, "Aq", &w, &h, &baseline);
    const int32_t first = lines_.IndexOf(TopLine());
    // The loop ends at the last whole line or the last line there is, and draws nothing when the
    // top line is not found.
    for (int32_t k = 0; first >= 0 && k < LinesShown() && first + k < lines_.Count(); ++k) {
        const SkillLine& line = lines_.At(first + k);
        const int32_t lineY = textArea.top + 2 + kLineHeight * k;
        if (line.header)
            DrawHeader(picture, line.index, lineY, baseline);
        else
            DrawSkill(picture, line.index, lineY, baseline);
    }
    // Made anew with each repaint, since their rows depend on which lines are now shown.
    CreateUseButtons();
}

void CSkillGump::DrawHeader(Bitmap16& picture, int32_t group, int32_t lineY, int32_t baseline) {
    const int32_t left = textArea.left + 2, right = textArea.right - 2;
    const int32_t bottom = textArea.bottom - 2;
    const char* groupName = SkillGroupNames[group];
    const int32_t w = Odd(TextWidth(kHeaderFont, groupName));
    const bool editedHere = editing && group == selectedGroup;
    // A folded group is marked on its header while a skill is held over it; the dragged skill's
    // own line is marked by DrawSkill.
    const bool dropTarget = dragged != kNoDrag && group == dropGroup && !expanded[group];
    if (group == selectedGroup || dropTarget)
        Highlight(picture, left + 14, lineY, editedHere ? right : left + 14 + w,
                  std::min(lineY + 16, bottom));
    // An empty group gets no fold arrow, matching OnClick, which does not fold one.
    if (GroupHasSkills(group))
        DrawGumpInRect(BlitRowTransparent, expanded[group] ? kExpandedArt : kFoldedArt,
                       Rect{0, textArea.top + 2, right, bottom}, textArea.left, lineY - 1,
                       picture.Pixels(), picture.width, picture.height);
    // The edit box shows the name during a rename, so neither the name nor the rule is drawn
    // beneath it.
    if (editedHere) return;
    DrawEllipsisInto(picture, left + 14, lineY + baseline, kHeaderFont, kHeaderHue, groupName,
                     right, bottom + 1);
    // The rule starts 18 past the name's odd width: with left at 30 and a width of 61 it begins at
    // 109.
    TileArtRow(left + w + 18, lineY + 4, kHeaderRuleArt, picture,
               Rect{0, 0, right - 10, bottom + 1});
}

void CSkillGump::DrawSkill(Bitmap16& picture, int32_t position, int32_t lineY, int32_t baseline) {
    const int32_t left = textArea.left + 2, bottom = textArea.bottom - 2;
    // position is a place in SkillOrder; the tables of names, values and flags are indexed by the
    // skill found there.
    const int32_t skill = SkillOrder[position];
    if (position == dragged && dropGroup != kNoDropGroup)
        Highlight(picture, left + 20, lineY, Odd(width - 50), std::min(lineY + 16, bottom));
    DrawEllipsisInto(picture, left + 20, lineY + baseline, kSkillFont, kSkillHue, SkillNames[skill],
                     width - 90, bottom + 1);
    char value[16];
    // The division drops the last digit: a value of 567 is shown as 56.
    std::snprintf(value, sizeof value, "%d", SkillValues[skill] / 10);
    // The text's width is taken off, so values of different lengths end at the same column.
    DrawLineInto(picture, width - 54 - TextWidth(kSkillFont, value), lineY + baseline, kSkillFont,
                 kSkillHue, value, Rect{0, 0, width, bottom + 1});
}

void CSkillGump::CreateUseButtons() {
    // GumpWalk is used because the loop deletes children as it goes. hasValue marks the buttons
    // made below, so the arrows and other controls survive.
    for (GumpWalk walk(firstChild); CGump* child = walk.Next();)
        if (child->IsButtonGump() && static_cast<CButtonGump*>(child)->hasValue) delete child;
    const int32_t first = lines_.IndexOf(TopLine());
    for (int32_t k = 0; first >= 0 && k < LinesShown() && first + k < lines_.Count(); ++k) {
        const SkillLine& line = lines_.At(first + k);
        if (line.header) continue;
        const int32_t skill = SkillOrder[line.index];
        // Only skills with this flag bit set get a button.
        if (!(SkillFlags[skill] & 1)) continue;
        auto* use = new CButtonGump(textArea.left + 8, textArea.top + 3 + kLineHeight * k, this,
                                    CButtonGump::kPush, 0, UseSkillButton, kUseArt, kUseArt, 0);
        use->hoverArt = kUseHover;
        use->hasValue = 1;
        use->buttonValue = static_cast<uint32_t>(skill);
        use->AddToParent(this);
    }
}

bool CSkillGump::LineAt(int32_t localX, int32_t localY, SkillLine& hit, int32_t& lineY) const {
    const int32_t left = textArea.left + 2, right = textArea.right - 2;
    const int32_t first = textArea.top + 2, bottom = textArea.bottom - 2;
    if (localX < left || localX > right || localY < first || localY > bottom) return false;
    const int32_t k = (localY - first) / kLineHeight;
    const int32_t index = lines_.IndexOf(TopLine()) + k;
    // Space below the last whole line hits nothing, even though it lies inside the text area.
    if (k >= LinesShown() || index < 0 || index >= lines_.Count()) return false;
    const SkillLine& line = lines_.At(index);
    if (line.header) {
        if (localX >= left + 50 + TextWidth(kHeaderFont, SkillGroupNames[line.index])) return false;
        // Set for a header only; a caller must not use lineY after a hit on a skill.
        lineY = first + kLineHeight * k;
    } else {
        const int32_t skill = SkillOrder[line.index];
        char text[kSkillNameSize + 16];
        // This text is measured for the width of the hit area but not drawn.
        std::snprintf(text, sizeof text, "%s - %d%%", SkillNames[skill], SkillValues[skill]);
        const int32_t extra = (SkillFlags[skill] & 2) ? 30 : 0;
        if (localX < left + 20 || localX >= left + 20 + extra + TextWidth(kSkillFont, text))
            return false;
    }
    hit = line;
    return true;
}

// An empty edit keeps the old name, and longer text is cut to fit. The name changes only in
// memory; saving is left to the caller.
bool CSkillGump::StoreEditedName() {
    // Group 0 is always "Miscellaneous": the file keeps no name for it.
    if (!nameEditor || !nameEditor->text[0] || selectedGroup < 1 ||
        selectedGroup >= SkillGroupCount)
        return false;
    std::snprintf(SkillGroupNames[selectedGroup], kSkillGroupNameSize, "%.*s", kGroupNameLength,
                  nameEditor->text);
    return true;
}

void CSkillGump::CommitGroupName() {
    if (editing) {
        StoreEditedName();
        CInputControlGump* editor = nameEditor;
        // The link and the flag are cleared before the delete, so whatever runs during it finds no
        // edit open and cannot commit it twice.
        nameEditor = nullptr;
        editing = 0;
        selectedGroup = -1;
        delete editor;
        Rebuild();
        SaveSkillGroups();
    } else if (selectedGroup != -1) {
        selectedGroup = -1;
        Rebuild();
    }
}

void CSkillGump::BeginGroupRename(int32_t lineY) {
    const int32_t group = selectedGroup;
    // Refuses a missing selection and a second edit while one is open.
    if (group < 0 || group >= SkillGroupCount || editing) return;
    int32_t w = 0, h = 0, baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(kHeaderFont, "Aq", &w, &h, &baseline);
    auto* editor = new CInputControlGump(
        textArea.left + 13, lineY - 8, this, textArea.right - textArea.left + 1, h + 4,
        CInputControlGump::kText, kGroupNameLength, kHeaderFont, kHeaderHue, true, false, false);
    editor->AddToParent(this);
    editor->SetText(SkillGroupNames[group]);
    // Taking the focus finishes this window's input, which drops the selection: it comes back.
    if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(editor);
    selectedGroup = group;
    // Puts the caret behind the old name, so typing adds to it.
    editor->OnKey(kGumpKeyEnd);
    // Set only after the focus has moved: had the edit been marked open earlier, a commit during
    // that change would have deleted the new editor.
    nameEditor = editor;
    editing = 1;
    Rebuild();
}

void CSkillGump::ScrollBy(int32_t step) {
    // The edit box stays at its row while the lines move, so a rename must be finished before
    // scrolling.
    CommitGroupName();
    const int32_t index = lines_.IndexOf(TopLine()) + step;
    // At either end the step is dropped and the top line stays.
    if (index >= 0 && index < lines_.Count()) {
        SetTop(lines_.At(index));
        topLineNumber = index;
    }
    PlaceThumb();
    Rebuild();
}

void CSkillGump::ScrollUp(CGump* gump) {
    AsSkillGump(gump)->ScrollBy(-1);
}

void CSkillGump::ScrollDown(CGump* gump) {
    AsSkillGump(gump)->ScrollBy(1);
}

void CSkillGump::NewGroup(CGump* gump) {
    CSkillGump* skills = AsSkillGump(gump);
    skills->CommitGroupName();
    if (SkillGroupCount >= kMaxSkillGroups) {
        if (CGumpManager* manager = CGumpManager::Live())
            manager->ShowMessage("Too many skill groups.", nullptr, false, false);
        return;
    }
    // The new group takes the old count as its index: with 5 groups it becomes number 5 and the
    // count 6.
    const int32_t group = SkillGroupCount++;
    std::snprintf(SkillGroupNames[group], kSkillGroupNameSize, "%s", "New Group");
    skills->expanded[group] = 0;
    // The view jumps to the new header, so the player sees it wherever the list stood.
    skills->SetTop({true, group});
    skills->Recount();
    skills->PlaceThumb();
    skills->Rebuild();
    SaveSkillGroups();
}

void CSkillGump::DeleteSelectedGroup() {
    const int32_t group = selectedGroup;
    const int32_t count = SkillGroupCount;
    if (group < 1 || group >= count) return;
    if (editing) {
        // The edit was of the group that goes.
        CInputControlGump* editor = nameEditor;
        nameEditor = nullptr;
        editing = 0;
        delete editor;
    }
    // Skills of the deleted group go to group 0 and later groups close the gap: deleting group 2
    // sends its skills to 0 and turns 4 into 3. Lower values, -1 among them, stay.
    for (int32_t& of : SkillGroupOf) {
        if (of == group)
            of = 0;
        else if (of > group)
            --of;
    }
    // The names and the folds of the later groups move down with them.
    for (int32_t g = group; g + 1 < count; ++g) {
        std::memcpy(SkillGroupNames[g], SkillGroupNames[g + 1], kSkillGroupNameSize);
        expanded[g] = expanded[g + 1];
    }
    // After the shift the last slot is a copy of the one before it, so it is emptied.
    std::memset(SkillGroupNames[count - 1], 0, kSkillGroupNameSize);
    expanded[count - 1] = 0;
    SkillGroupCount = count - 1;
    selectedGroup = -1;
    // Built before First is asked for. Looking up the old top line would not do, since its index
    // may now belong to another group.
    lines_.Build(expanded, dragged, dropGroup);
    SetTop(lines_.First());
    Recount();
    PlaceThumb();
    Rebuild();
    SaveSkillGroups();
}

// Works on the selection made by OnClick, which also gives this window the focus for its keys.
void CSkillGump::OnKey(int32_t code) {
    if (code != kGumpKeyDelete || selectedGroup < 0) return;
    if (selectedGroup == 0) {
        if (CGumpManager* manager = CGumpManager::Live())
            manager->ShowMessage("Cannot delete this group.", nullptr, false, false);
        return;
    }
    DeleteSelectedGroup();
}

void CSkillGump::UseSkillButton(CGump* gump) {
    const uint32_t skill = gump->value;
    // An unsigned comparison, so one test covers the range before the number is stored and sent.
    if (skill >= static_cast<uint32_t>(kMaxSkills)) return;
    // Remembered even when there is no connection to send it on.
    LastSkill = static_cast<int32_t>(skill);
    if (!g_App.Exists() || !g_App->connection) return;
    char text[16];
    // The command's argument is the skill number and a zero: skill 21 gives "21 0", with a length
    // of 4.
    const int32_t length = std::snprintf(text, sizeof text, "%u %d", skill, 0);
    uint8_t msg[8 + sizeof text];
    CProtocol::BuildMsgTextCommand(msg, kUseSkillCommand, text, static_cast<uint16_t>(length));
    g_App->connection->SendMsg(msg);
}

void CSkillGump::BeginResize(CGump* gump) {
    BeginScrollWindowResize(gump);
}

void CSkillGump::Resize(int32_t, int32_t newHeight) {
    // The width passed in is ignored; only the height changes, within the limits of
    // HeldScrollWindowHeight.
    newHeight = HeldScrollWindowHeight(*this, newHeight);
    const int32_t dy = newHeight - height;
    // Must run while height is still the old one, as that decides which half a child is in. Going
    // from 300 to 400, a button at 244 moves to 344 and one at 56 stays; the thumb keeps its place
    // and gets a longer track.
    for (CGump* child = firstChild; child; child = child->next) {
        if (child == thumb)
            thumb->maxY += dy;
        else if (child->y > height / 2)
            child->y += dy;
    }
    height = newHeight;
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    // Reads the new height, so it comes after the assignment, and before Recount and Rebuild use
    // the area.
    SetTextArea();
    Recount();
    Rebuild();
    PlaceThumb();
}

void CSkillGump::OnThumbMove(int32_t position, int32_t range, CGump*) {
    CommitGroupName();
    const int32_t line = ThumbShareIndex(position, range, lines_.Count());
    // With no lines there is nothing to index, so the top line is kept.
    if (lines_.Count()) SetTop(lines_.At(line));
    topLineNumber = line;
    Rebuild();
}

void CSkillGump::Draw(const Rect& clip) {
    Rect part;
    if (!DrawFace(*this, CurrentPicture(), clip, part)) return;
    // Drawn from the last child to the first, which puts the first child on top.
    for (CGump* child = lastChild; child; child = child->prev) {
        if (child->IsButtonGump()) {
            // A button appears only on the face its mode belongs to, open or minimised; other
            // children appear on the open face alone.
            if (ButtonMode(child) == minimised) child->Draw(clip);
        } else if (!minimised) {
            child->Draw(clip);
        }
    }
}

bool CSkillGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(CurrentPicture(), localX, localY);
}

void CSkillGump::OnLButtonDown(int32_t localX, int32_t localY) {
    CGumpManager* manager = CGumpManager::Live();
    GumpRef<> self(this);
    BringToFront(manager && manager->focus == this);
    if (!self) return;
    held = 1;
    grabX = localX;
    grabY = localY;
    // A press that follows a first one still in its time makes phase 2, a double click; otherwise
    // phase 1 starts and its time is taken.
    if (clickPhase == 1) {
        clickPhase = 2;
    } else {
        clickPhase = 1;
        firstClickTime = platform::TickCount();
    }
    headerPressed = skillPressed = 0;
    SkillLine line;
    int32_t lineY = 0;
    // The minimised face has no lines, so a press there can only move the window or restore it.
    if (minimised || !LineAt(localX, localY, line, lineY)) return;
    pressedIndex = line.index;
    if (line.header) {
        headerPressed = 1;
        clickPhase = 0;  // a header acts on its release at once
    } else {
        skillPressed = 1;
    }
}

void CSkillGump::BeginDrag() {
    dragging = 1;
    clickPhase = 0;
    CommitGroupName();
    headerPressed = 0;
    // With no skill under the press the window itself is moved, and OnMouseMove does that as long
    // as dragged stays empty.
    if (!skillPressed) {
        dragged = kNoDrag;
        dropGroup = kNoDropGroup;
        return;
    }
    // The first line shown goes on with the line after the dragged skill.
    if (TopLine() == SkillLine{false, pressedIndex}) {
        const int32_t index = lines_.IndexOf(TopLine());
        if (index + 1 < lines_.Count())
            SetTop(lines_.At(index + 1));
        else if (index > 0)
            SetTop(lines_.At(index - 1));
    }
    dragged = pressedIndex;
    // Starts with the skill's own group, so letting go at once leaves it where it was.
    dropGroup = SkillGroupOf[SkillOrder[dragged]];
    Recount();
    Rebuild();
}

void CSkillGump::TrackDrop(int32_t localX, int32_t localY) {
    SkillLine line;
    int32_t lineY = 0;
    int32_t group = dropGroup;
    // Off the lines the skill goes back to its own group, which SkillGroupOf still holds until
    // DropSkill. A header or another skill gives its group, and the dragged line itself keeps the
    // current target.
    if (!LineAt(localX, localY, line, lineY))
        group = SkillGroupOf[SkillOrder[dragged]];
    else if (line.header)
        group = line.index;
    else if (line.index != dragged)
        group = SkillGroupOf[SkillOrder[line.index]];
    // Rebuilding on each mouse move is avoided; only a new target changes the lines.
    if (group == dropGroup) return;
    dropGroup = group;
    Recount();
    Rebuild();
}

void CSkillGump::OnMouseMove(int32_t localX, int32_t localY) {
    if (!held) return;
    // A press on a header set phase 0, so it does not start a drag here.
    if (clickPhase != 0 &&
        (std::abs(localX - grabX) > kDragDistance || std::abs(localY - grabY) > kDragDistance))
        BeginDrag();
    if (dragging && !skillPressed && !headerPressed) MoveBy(localX - grabX, localY - grabY, true);
    if (dragging && dragged != kNoDrag) TrackDrop(localX, localY);
}

void CSkillGump::OnIdle() {
    // The double-click time has run out. If the button is up, the wait ends as a single click at
    // the pressed point; if it is still down, the press becomes a drag.
    if (clickPhase == 1 && platform::TickCount() - firstClickTime > doubleClickTime_) {
        clickPhase = 0;
        if (!held)
            OnClick(grabX, grabY);
        else
            BeginDrag();
    }
    if (!dragging || dragged == kNoDrag || !g_Mouse.Exists()) return;
    int32_t pointerX = 0, pointerY = 0;
    g_Mouse->GetPosition(pointerX, pointerY);
    ScreenToLocal(this, pointerX, pointerY);
    // Holding a skill above or below the text area scrolls by one line at each idle call.
    if (pointerY < textArea.top)
        ScrollBy(-1);
    else if (pointerY > textArea.bottom)
        ScrollBy(1);
}

void CSkillGump::DropSkill() {
    const int32_t skill = SkillOrder[dragged];
    // -1 is accepted as well as the existing groups; a target outside that range leaves the skill
    // where it was.
    if (dropGroup >= -1 && dropGroup < SkillGroupCount) SkillGroupOf[skill] = dropGroup;
    dragged = kNoDrag;
    dropGroup = kNoDropGroup;
    skillPressed = 0;
    SaveSkillGroups();
}

void CSkillGump::OnLButtonUp(int32_t localX, int32_t localY) {
    held = 0;
    GumpRef<> self(this);
    if (!dragging) {
        if (clickPhase == 2) {
            clickPhase = 0;
            if (minimised) CGump::Restore(this);
        } else if (clickPhase == 0) {
            OnClick(localX, localY);
        }
    } else {
        if (dragged != kNoDrag) DropSkill();
        dragging = 0;
        clickPhase = 0;
    }
    // The work above may have ended with the window deleted; the members below are used only if it
    // still exists.
    if (!self) return;
    Recount();
    Rebuild();
    PlaceThumb();
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CSkillGump::OnClick(int32_t localX, int32_t localY) {
    SkillLine line;
    int32_t lineY = 0;
    // A click that misses the headers finishes an open rename and clears the selection.
    if (minimised || !LineAt(localX, localY, line, lineY) || !line.header) {
        CommitGroupName();
        return;
    }
    const int32_t group = line.index;
    // Beyond x = 48 the click is on the name and selects or renames; further left it is on the
    // fold arrow.
    if (localX > textArea.left + 20) {
        // The commit also clears the selection, so clicking the header being edited selects it
        // again and does not reopen the edit.
        if (editing) CommitGroupName();
        if (group == selectedGroup) {
            BeginGroupRename(lineY);
            return;
        }
        selectedGroup = group;
        if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(this);
        Rebuild();
        return;
    }
    CommitGroupName();
    if (!GroupHasSkills(group)) return;
    // Folding changes which lines exist, so Recount must follow before the repaint and the thumb.
    expanded[group] = expanded[group] ? 0 : 1;
    Recount();
    Rebuild();
    PlaceThumb();
}

void CSkillGump::OnRButtonUp(int32_t, int32_t) {
    // Capture is released while the window still exists; nothing may follow the delete.
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}
