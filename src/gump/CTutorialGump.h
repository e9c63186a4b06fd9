#pragma once
// The tutorial that a new character may see before it is sent: full-screen TGA pages from the
// CD-ROM data folder, general ones and one for each chosen skill, paged with three hot spots.
// Pages whose files are missing are skipped.
#include <cstdint>

#include "gump/CGump.h"

class CTutorialGump : public CGump {
public:
    // The page's picture over a near-black screen.
    explicit CTutorialGump(int32_t page);

    // Puts the picture of the current page into the frame, cut to the screen when it is
    // larger; false, and the frame unchanged, when its file is missing or unreadable.
    bool LoadPage();

    bool HitTest(int32_t x, int32_t y) override;
    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    bool IsTransparent() override { return false; }
    bool ClosesOnEscape() override { return false; }

    int32_t page = 0;
};

// Entries of the page table: general pages, then the three skill pages, then the end.
constexpr int32_t kTutorialPageCount = 10;

// Whether the file of the page can be opened.
bool TutorialPageExists(int32_t page);

void TutorialNext(CGump* tutorial);
void TutorialPrevious(CGump* tutorial);
void TutorialClose(CGump* tutorial);
