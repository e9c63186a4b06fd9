/*
 * Shows tutorial pages one at a time in a single screen-sized frame picture and leads on to
 * character creation. The page number indexes kPages, PagePath turns the entry into a file path,
 * and LoadPage copies that picture into frame 0. The button callbacks step the number until a page
 * loads or the table runs out. Going past the last page, or closing, requests character creation;
 * going back before page 0 shows the city choice again. Each of these endings deletes the gump, so
 * nothing may use it afterwards.
 */
#include "gump/CTutorialGump.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "gump/CButtonGump.h"
#include "gump/CCityChoiceGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFace.h"
#include "net/LoginFlow.h"
#include "platform/Files.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/CMouse.h"
#include "shell/TgaReader.h"

namespace {

constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;
// A one-character entry names the page of the first, second or third chosen skill.
constexpr const char* kPages[kTutorialPageCount] = {"tutorial/1gen.tga",
                                                    "tutorial/2gen.tga",
                                                    "tutorial/3gen.tga",
                                                    "tutorial/4gen.tga",
                                                    "tutorial/5gen.tga",
                                                    "tutorial/6gen.tga",
                                                    "1",
                                                    "2",
                                                    "3",
                                                    ""};
// Larger pages are not read at all: a picture this size is already far past the screen.
constexpr uint16_t kMaxPageSide = 4096;
constexpr size_t kTgaHeaderSize = 18;

// A page outside the table gives the same empty entry as its last line, so callers need only test
// the first character to find the end.
const char* PageEntry(int32_t page) {
    return page >= 0 && page < kTutorialPageCount ? kPages[page] : "";
}

std::string PagePath(int32_t page) {
    const char* entry = PageEntry(page);
    char name[32];
    if (entry[0] && !entry[1]) {
        const int32_t which = std::clamp(entry[0] - '1', 0, 2);
        // The file number is the skill number plus one, padded to two digits: entry "2" with
        // newSkills[1] equal to 7 gives tutorial/skill08.tga.
        std::snprintf(name, sizeof name, "tutorial/skill%02d.tga", g_App->newSkills[which] + 1);
        entry = name;
    }
    return platform::FindFileNoCase(g_App->cdFolder, entry);
}

// The size a TGA file says it has, or the screen's when its header cannot be read (the reader
// then tells what is wrong with it).
void PageSize(const std::string& path, uint16_t& width, uint16_t& height) {
    width = kScreenWidth;
    height = kScreenHeight;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    uint8_t header[kTgaHeaderSize];
    if (std::fread(header, 1, sizeof header, file) == sizeof header) {
        // TGA stores width and height low byte first, so the bytes 0x80 0x02 mean 640.
        width = static_cast<uint16_t>(header[12] | header[13] << 8);
        height = static_cast<uint16_t>(header[14] | header[15] << 8);
    }
    std::fclose(file);
}

void FillNearBlack(Bitmap16& frame) {
    std::fill(frame.Pixels(), frame.Pixels() + frame.PixelCount(), CDisplay::MakeColor16(8, 8, 8));
}

}  // namespace

// The frame picture must exist before LoadPage, which writes into it. When the first page cannot
// be loaded, the near-black fill stays and the buttons still work.
CTutorialGump::CTutorialGump(int32_t firstPage) : page(firstPage) {
    name = "tutorial gump";
    width = stride = kScreenWidth;
    height = kScreenHeight;
    AllocateFrames(1);
    frames[0].picture = std::make_unique<Bitmap16>(kScreenWidth, kScreenHeight);
    FillNearBlack(*frames[0].picture);
    LoadPage();
    struct Spot {
        int32_t left, top, right, bottom;
        CButtonGump::Callback callback;
    } const spots[] = {{590, 405, 633, 439, TutorialNext},
                       {538, 405, 581, 439, TutorialPrevious},
                       {539, 446, 632, 470, TutorialClose}};
    // The paging callbacks cast the gump they receive to CTutorialGump, so the tutorial itself has
    // to be the parent given here.
    for (const Spot& s : spots) {
        auto* button = new CButtonGump(s.left, s.top, s.right, s.bottom, this, CButtonGump::kPush,
                                       0, s.callback, 0);
        button->AddToParent(this);
    }
}

bool CTutorialGump::LoadPage() {
    if (!PageEntry(page)[0]) return false;
    const std::string path = PagePath(page);
    uint16_t pageWidth, pageHeight;
    PageSize(path, pageWidth, pageHeight);
    // Tested before the bitmap is made, because a header can claim up to 65535 pixels a side.
    if (pageWidth > kMaxPageSide || pageHeight > kMaxPageSide) return false;
    // The file is read into a bitmap of its own, so a failed read leaves the page on show
    // untouched.
    Bitmap16 picture(pageWidth, pageHeight);
    if (!ReadTGA(path.c_str(), picture)) return false;
    Bitmap16& frame = *frames[0].picture;
    // Clears the page before, which would otherwise show around a smaller picture.
    FillNearBlack(frame);
    const int32_t columns = std::min<int32_t>(picture.width, frame.width);
    const int32_t rows = std::min<int32_t>(picture.height, frame.height);
    // The two bitmaps can differ in width, so each row is copied by itself: an 800 by 600 page
    // gives the first 640 pixels of its first 480 rows.
    for (int32_t row = 0; row < rows; ++row)
        std::copy_n(picture.Pixels() + row * picture.width, columns,
                    frame.Pixels() + row * frame.width);
    return true;
}

bool CTutorialGump::HitTest(int32_t localX, int32_t localY) {
    return FaceBoxHit(frames[0].picture.get(), localX, localY);
}

void CTutorialGump::OnLButtonDown(int32_t, int32_t) {
    BringToFront(false);
}

void CTutorialGump::OnLButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

bool TutorialPageExists(int32_t page) {
    if (!PageEntry(page)[0]) return false;
    FILE* file = std::fopen(PagePath(page).c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    return true;
}

// Steps at least one page and goes on past pages that fail to load: from page 5 with page 6
// missing, it shows page 7.
void TutorialNext(CGump* gump) {
    auto* tutorial = static_cast<CTutorialGump*>(gump);
    for (++tutorial->page;; ++tutorial->page) {
        if (!PageEntry(tutorial->page)[0]) {
            // The loop condition reads the page from the gump, so the function has to return once
            // the gump is deleted.
            delete tutorial;
            RequestCreateCharacter();
            return;
        }
        if (tutorial->LoadPage()) return;
    }
}

// Tries each earlier page down to 0. From page 0, or when none of them loads, the tutorial ends
// and the city choice returns if it still exists.
void TutorialPrevious(CGump* gump) {
    auto* tutorial = static_cast<CTutorialGump*>(gump);
    while (tutorial->page >= 1) {
        --tutorial->page;
        if (tutorial->LoadPage()) return;
    }
    delete tutorial;
    if (auto* city = static_cast<CCityChoiceGump*>(g_GumpManager->cityChoiceGump.Get()))
        city->SetShown(true);
}

void TutorialClose(CGump* gump) {
    delete gump;
    RequestCreateCharacter();
}
