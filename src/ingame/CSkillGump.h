#pragma once
// The skill window: the player's skills with their values, in the player's groups, on a
// stretched scroll. Headers fold their group in and out; skills are dragged from group to group;
// a selected header is renamed by clicking it again and deleted with the Delete key; usable
// skills have a button that asks the server to use them. Every change of the groups is written
// to skillgrp.mul at once.
#include <cstdint>

#include "gump/CGump.h"
#include "ingame/SkillLines.h"
#include "shell/Rect.h"

class CInputControlGump;
class CThumbGump;

class CSkillGump : public CGump {
public:
    static constexpr int32_t kLineHeight = 17;

    // At (x, y), or where the desktop file's pending skill-window layout puts it. The caller
    // links it.
    CSkillGump(int32_t x, int32_t y);
    // An open name edit is stored and written first.
    ~CSkillGump() override;

    // Repaints the whole list and makes the use buttons of the lines shown.
    void Rebuild();
    // Stores an open name edit (or drops the selection) and rewrites skillgrp.mul.
    void CommitGroupName();
    // Opens the name editor on the selected group's header, which stands at row lineY.
    void BeginGroupRename(int32_t lineY);
    // The line under a local point; false for none. A header's row goes into lineY.
    bool LineAt(int32_t x, int32_t y, SkillLine& line, int32_t& lineY) const;

    // Button callbacks, each with the window.
    static void ScrollUp(CGump* gump);
    static void ScrollDown(CGump* gump);
    static void NewGroup(CGump* gump);
    static void BeginResize(CGump* gump);
    static void UseSkillButton(CGump* gump);

    void Draw(const Rect& clip) override;
    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnThumbMove(int32_t position, int32_t range, CGump* thumb) override;
    // The width stays; the height is held from 220 to the room above row 460.
    void Resize(int32_t width, int32_t height) override;
    void OnKey(int32_t code) override;
    void OnEnter() override { CommitGroupName(); }
    bool AcceptsDrop() override { return true; }
    bool IsSkillGump() override { return true; }
    bool ClosesOnEscape() override { return true; }

    // The list as it stands, and the first line shown.
    const SkillLines& Lines() const { return lines_; }
    SkillLine TopLine() const { return {topIsHeader != 0, top}; }

    CThumbGump* thumb = nullptr;
    CInputControlGump* nameEditor = nullptr;
    Rect textArea;  // right and bottom inclusive
    uint32_t topIsHeader = 1;
    uint32_t expanded[kMaxSkillGroups] = {};
    uint32_t headerPressed = 0, skillPressed = 0;
    uint32_t editing = 0;
    int32_t top = 0;
    int32_t pressedIndex = 0;
    int32_t dragged = kNoDrag;
    int32_t dropGroup = kNoDropGroup;
    int32_t topLineNumber = 0;
    int32_t lineCount = 0;
    int32_t selectedGroup = -1;
    uint32_t dragging = 0;
    uint32_t held = 0;
    uint32_t firstClickTime = 0, clickPhase = 0;

private:
    void SetTextArea();
    // Builds the list again, keeps the first line shown in it and counts the lines.
    void Recount();
    void SetTop(const SkillLine& line);
    void PlaceThumb();
    void ScrollBy(int32_t lines);
    void OnClick(int32_t x, int32_t y);
    // The press became a drag: of the pressed skill, or of the window.
    void BeginDrag();
    // The drop group for the pointer at a local point while a skill is dragged.
    void TrackDrop(int32_t x, int32_t y);
    void DropSkill();
    void DeleteSelectedGroup();
    void CreateUseButtons();
    void DrawHeader(Bitmap16& picture, int32_t group, int32_t y, int32_t baseline);
    void DrawSkill(Bitmap16& picture, int32_t position, int32_t y, int32_t baseline);
    // Stores the editor's text as the selected group's name; false when nothing changed.
    bool StoreEditedName();
    int32_t LinesShown() const;

    SkillLines lines_;
    uint32_t doubleClickTime_ = 0;
    int32_t h93_ = 0, h94_ = 0;
};
