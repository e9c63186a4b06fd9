#pragma once
// The character list: up to five names of the account, one selected, with the buttons that
// play, create, delete or re-password a character and the one that goes back to the main menu.
#include <cstdint>

#include "gump/CGump.h"

class CInputControlGump;

class CLoginGump : public CGump {
public:
    static constexpr int32_t kRows = 5;

    // Empty rows; the current character slot is the selected row.
    CLoginGump();
    ~CLoginGump() override;

    // Fills the next empty row; an empty name, or a sixth one, is refused (false).
    bool AddCharacter(const char* name, const char* password, uint32_t slot);
    // Removes the row of the server slot; the rows below move up.
    void RemoveCharacter(uint32_t slot);
    // The name of the selected row ("" when it is empty).
    const char* SelectedName() const;
    // The server slot of the selected row, -1 when it is empty.
    int32_t SelectedSlot() const;

    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnEnter() override;
    void OnEscape() override;
    void OnChildClick(CGump* control) override;
    void OnChildDoubleClick(CGump* control) override;
    bool IsTransparent() override { return false; }  // the frame is copied opaque
    bool ClosesOnEscape() override { return false; }

    int32_t count = 0;
    int32_t currentRow = 0;
    int32_t slotOf[kRows] = {-1, -1, -1, -1, -1};
    CInputControlGump* nameFields[kRows] = {};

private:
    void SetRowText(int32_t row, const char* text);
    void Select(int32_t row);
};

// The list's buttons; each receives the list.
void CharListPlay(CGump* list);
void CharListNew(CGump* list);
void CharListDelete(CGump* list);
void CharListChangePassword(CGump* list);
void CharListBack(CGump* list);

// What a chosen character takes into the application and vn.cfg: PlayerName, DefaultChar as
// the row, the current slot and that slot's speech and emote colours.
void TakeCharacter(const char* name, int32_t row, int32_t slot);

// The character list that the gump manager holds; null when there is none.
CLoginGump* CharacterList();
