// The main menu: its face and buttons, the backdrop, the chest that opens over it, and the
// buttons' callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndTestKit.h"
#include "gump/CAcctLoginGump.h"
#include "gump/CButtonGump.h"
#include "gump/CInputControlGump.h"
#include "gump/CMainMenuGump.h"
#include "gump/CToggleControlGump.h"
#include "gump/MainMenuCallbacks.h"
#include "platform/headless/Headless.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"

namespace {

class MainMenuTest : public FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        OpenFrontEndArt();
    }
    // Sets the manager's mainMenuGump as well as adding the window, as the intro test watches that
    // reference go empty and fill again. Settings that shape the menu must be in place before the
    // call.
    CMainMenuGump* NewMenu() {
        auto* menu = new CMainMenuGump;
        Manager().mainMenuGump = menu;
        menu->AddToParent(nullptr);
        return menu;
    }
    // Compares the full 640 x 480 screen and stops at the first pixel that differs, so a failure
    // does not tell where it was.
    static bool ScreenIs(uint16_t colour) {
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x)
                if (At(x, y) != colour) return false;
        return true;
    }
};

TEST_F(MainMenuTest, TheMenuHasItsFaceAndSixButtonsInCreationOrder) {
    // Must come before NewMenu: with the chest on, the overlay and its countdown already exist
    // when that returns.
    g_Config.chestOpening = false;
    CMainMenuGump* menu = NewMenu();
    EXPECT_STREQ(menu->name, "MainMenu gump");
    EXPECT_EQ(menu->x, 106);
    EXPECT_EQ(menu->y, 117);
    EXPECT_EQ(menu->width, 400);
    EXPECT_EQ(menu->height, 300);
    EXPECT_FALSE(menu->ClosesOnEscape());
    struct Expected {
        int32_t x, y, art, pressed, hover;
        CButtonGump::Callback callback;
    };
    // Positions are on the screen, while a button's x and y count from the menu's corner at
    // 106,117: the first button lies at 145 - 106 = 39 and 199 - 117 = 82. The pressed and hover
    // art are the two ids after the normal one.
    const Expected expected[] = {
        {145, 199, 1014, 1015, 1016, MainMenuIntro},
        {257, 130, 1020, 1021, 1022, MainMenuDocs},
        {265, 155, 1023, 1024, 1025, MainMenuAccountPage},
        {253, 187, 1011, 1012, 1013, MainMenuPlay},
        {415, 199, 1017, 1018, 1019, MainMenuSetup},
        {281, 284, 1026, 1027, 1028, QuitGame},
    };
    // New children go to the front of the list, so prev leads from each button to the one made
    // after it. Reaching null after the loop proves that there is no seventh child.
    CGump* child = menu->lastChild;  // the first one made
    for (const Expected& e : expected) {
        ASSERT_NE(child, nullptr);
        ASSERT_TRUE(child->IsButtonGump());
        auto* button = static_cast<CButtonGump*>(child);
        EXPECT_EQ(button->x + 106, e.x) << e.art;
        EXPECT_EQ(button->y + 117, e.y) << e.art;
        EXPECT_EQ(button->gumpArtId, e.art);
        EXPECT_EQ(button->pressedArt, e.pressed);
        EXPECT_EQ(button->hoverArt, e.hover);
        EXPECT_EQ(button->callback, e.callback) << e.art;
        child = child->prev;
    }
    EXPECT_EQ(child, nullptr);
    // Nothing has asked for a draw yet, so the backdrop must be on the screen as soon as the menu
    // is up.
    EXPECT_TRUE(ScreenIs(ColourOf(1000)));
    EXPECT_EQ(static_cast<CGump*>(menu->chestOverlay), nullptr);
    EXPECT_EQ(menu->chestCountdown, 0);
}

TEST_F(MainMenuTest, ThePointerOverTheMenuShowsCursorSeventeen) {
    g_Config.chestOpening = false;
    // Starts from another value, so the 17 can only come from the handler.
    g_Mouse->requestedKind = 5;
    NewMenu()->OnMouseOver(5, 5);
    EXPECT_EQ(g_Mouse->requestedKind.load(), 17u);
}

TEST_F(MainMenuTest, TheMenuIsDrawnOpaqueUnderItsButtons) {
    g_Config.chestOpening = false;
    NewMenu();
    Manager().DrawGumpsAndPresent(Rect{0, 0, 640, 480}, false);
    // The three points are the corner of the face, the corner of a button lying on it, and the
    // column just left of the face, where the backdrop must remain.
    EXPECT_EQ(At(106, 117), ColourOf(1010));
    EXPECT_EQ(At(145, 199), ColourOf(1014));
    EXPECT_EQ(At(105, 117), ColourOf(1000));
}

TEST_F(MainMenuTest, TheChestOpensOverTwentyTicksAndTheMenuTakesNoHitsMeanwhile) {
    g_Config.chestOpening = true;
    CMainMenuGump* menu = NewMenu();
    CGump* overlay = menu->chestOverlay;
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(menu->chestCountdown, 20);
    EXPECT_EQ(At(0, 0), ColourOf(1415));
    EXPECT_EQ(At(639, 479), ColourOf(1415));

    // The overlay's picture after each tick: 1400 while the count is 20 to 15, then one art a
    // tick.
    const int32_t arts[20] = {1400, 1400, 1400, 1400, 1400, 1400, 1401, 1402, 1403, 1404,
                              1405, 1406, 1407, 1408, 1409, 1410, 1411, 1412, 1413, 1414};
    // The count before a tick is 20 - tick, and from 15 down the art is 1415 - count: tick 6
    // starts at 14 and shows 1401, tick 19 starts at 1 and shows 1414.
    for (int32_t tick = 0; tick < 20; ++tick) {
        EXPECT_FALSE(menu->HitTest(10, 10)) << tick;
        // Puts a new window in front each round, so the head check below shows that the tick
        // brings the overlay back to the front.
        Top("in front");
        g_FrameTickCount += 50;
        Manager().TickGumps();
        EXPECT_EQ(Manager().head, overlay) << tick;
        const Bitmap16* picture = overlay->CurrentPicture();
        EXPECT_EQ(picture->Pixels()[0], ColourOf(arts[tick])) << tick;
        EXPECT_EQ(picture->Pixels()[9], 0) << tick;  // cleared outside the small art
    }
    EXPECT_EQ(menu->chestCountdown, 0);
    // The menu takes hits again as soon as the count is 0, while the overlay is still there. Only
    // the next tick removes it and changes the backdrop from 1415 to 1000, so the raw overlay
    // pointer must not be used after that.
    EXPECT_TRUE(menu->HitTest(10, 10));
    g_FrameTickCount += 50;
    Manager().TickGumps();  // the 21st
    EXPECT_EQ(static_cast<CGump*>(menu->chestOverlay), nullptr);
    EXPECT_TRUE(ScreenIs(ColourOf(1000)));
}

TEST_F(MainMenuTest, PlayHidesTheMenuAndFillsTheLoginFromTheSettings) {
    struct Case {
        const char* account;
        bool remember;
        const char* expectedPassword;
    };
    // The remember setting decides about the password alone: without it the account is still
    // filled in, and with it the password is filled in even when the account is empty.
    for (const Case& c :
         {Case{"wren", true, "sesame"}, Case{"wren", false, ""}, Case{"", true, "sesame"}}) {
        CMainMenuGump* menu = NewMenu();
        std::strcpy(g_App->acctId, c.account);
        std::strcpy(g_App->acctPassword, "sesame");
        g_Config.rememberAcctPW = c.remember;
        MainMenuPlay(menu);
        EXPECT_EQ(menu->visible, 0u);
        auto* login = static_cast<CAcctLoginGump*>(Manager().acctLoginGump.Get());
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(Manager().head, login);
        EXPECT_STREQ(login->accountField->text, c.account);
        EXPECT_STREQ(login->passwordField->text, c.expectedPassword);
        EXPECT_EQ(login->rememberToggle->state, c.remember ? 1u : 0u);
        delete login;
        delete menu;
    }
}

TEST_F(MainMenuTest, PlayAgainReplacesTheHiddenLoginScreen) {
    CMainMenuGump* menu = NewMenu();
    MainMenuPlay(menu);
    CGump* first = Manager().acctLoginGump;
    // A hidden login screen is still in the window list, so a second Play could leave two of them
    // there.
    first->visible = 0;  // as the login flow leaves it
    menu->visible = 1;   // Back from the character list
    MainMenuPlay(menu);
    // Counted by name and not compared with first, which may point to a deleted window by now, at
    // an address that a new one could reuse.
    int32_t screens = 0;
    for (CGump* g = Manager().head; g; g = g->next)
        screens += std::strcmp(g->name, "AcctLogin gump") == 0;
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(Manager().head, Manager().acctLoginGump.Get());
    EXPECT_EQ(Manager().head->visible, 1u);
}

TEST_F(MainMenuTest, IntroReplacesTheMenuAroundTheMovie) {
    g_Config.chestOpening = false;
    CMainMenuGump* old = NewMenu();
    // A movie of one frame plays in the shown window; what the screen holds shows as it goes out.
    fixtures::WriteFixtureFile(ProgramFolder() + "/music", "intro.wve", "movie");
    headless::ResetMovie();
    headless::SetMovie(1, 32, 24, 0);
    platform::CreateMainWindow("Veldrun", 640, 480);
    g_MainWindow.Construct().mainWindow = true;
    // Static because the listener captures nothing, and set to false separately because a static
    // is initialised only once. It keeps the answer of the last present, so the menu must still be
    // gone at that one.
    static bool menuGoneDuringMovie;
    menuGoneDuringMovie = false;
    headless::SetPresentListener([] {
        menuGoneDuringMovie =
            g_GumpManager->mainMenuGump.Get() == nullptr && g_GumpManager->head == nullptr;
    });
    MainMenuIntro(old);
    headless::SetPresentListener(nullptr);
    g_MainWindow.Destroy();
    platform::DestroyMainWindow();
    EXPECT_EQ(headless::MovieFramesTaken(), 1);
    headless::ResetMovie();
    EXPECT_TRUE(menuGoneDuringMovie);
    // The menu found here is a new one: the listener saw the window list empty, so old must not be
    // used after MainMenuIntro.
    ASSERT_NE(Manager().mainMenuGump.Get(), nullptr);
    EXPECT_EQ(Manager().head, Manager().mainMenuGump.Get());
    EXPECT_EQ(Manager().head->next, nullptr);
}

TEST_F(MainMenuTest, ThePagesOpenInTheBrowserOrSayWhyNot) {
    struct Case {
        void (*button)(CGump*);
        platform::StartResult result;
        const char* message;  // "" when the page opened
    };
    headless::SettingsStore()["AccountPage"] = "https://accounts.veldrun.example/new";
    // For a failed start, given as -1, the docs button has a message of its own when the second
    // member is set. The account button answers the same result with the browser message.
    for (const Case& c : {Case{MainMenuDocs, {7, false, false}, ""},
                          Case{MainMenuDocs, {-1, true, false}, "Documentation not found!"},
                          Case{MainMenuDocs, {-1, false, true}, "Web Browser not found!"},
                          Case{MainMenuDocs, {-1, false, false}, "Web Browser not found!"},
                          Case{MainMenuAccountPage, {7, false, false}, ""},
                          Case{MainMenuAccountPage, {-1, true, false}, "Web Browser not found!"}}) {
        headless::Reset();
        headless::SettingsStore()["AccountPage"] = "https://accounts.veldrun.example/new";
        headless::SetStartResult(c.result);
        CMainMenuGump* menu = NewMenu();
        c.button(menu);
        // A failed start is listed too, so the size is 1 in all six cases. It counts this round
        // alone because Reset has emptied the list.
        ASSERT_EQ(headless::StartedPrograms().size(), 1u);
        EXPECT_EQ(
            headless::StartedPrograms()[0],
            (std::vector<std::string>{"xdg-open", c.button == MainMenuDocs
                                                      ? "https://veldrun.example/"
                                                      : "https://accounts.veldrun.example/new"}));
        EXPECT_EQ(FrontMessage(), c.message);
        // The message leaves this menu visible, unlike the one shown by the setup button.
        EXPECT_EQ(menu->visible, 1u);
        Manager().CloseAll();
    }
}

TEST_F(MainMenuTest, SetupStartsWelcomeFromTheCDFolderOrSaysWhyNot) {
    struct Case {
        const char* cdPath;  // null: not set
        platform::StartResult result;
        bool started;
        const char* message;
    };
    const char* notFound = "Setup program not found.  Make sure you have your VN cd in the drive.";
    // The member started tells whether a start is tried, not whether it works: the last two cases
    // try and fail. A path that is unset or empty stops before that, whatever result is prepared.
    for (const Case& c : {Case{"/media/cdrom/", {9, false, false}, true, ""},
                          Case{nullptr, {9, false, false}, false, "CD path not found!"},
                          Case{"", {9, false, false}, false, "CD path not found!"},
                          Case{"/media/cdrom/", {-1, false, true}, true, notFound},
                          Case{"/media/cdrom/", {-1, true, false}, true, notFound}}) {
        // Also drops the InstCDPath of the round before; otherwise the null case would find the
        // path set by the first one.
        headless::Reset();
        if (c.cdPath) headless::SettingsStore()["InstCDPath"] = c.cdPath;
        headless::SetStartResult(c.result);
        CMainMenuGump* menu = NewMenu();
        MainMenuSetup(menu);
        if (c.started) {
            // The program name is appended to the path, which already ends in a slash here.
            ASSERT_EQ(headless::StartedPrograms().size(), 1u);
            EXPECT_EQ(headless::StartedPrograms()[0],
                      (std::vector<std::string>{"/media/cdrom/welcome.exe", "splash"}));
        } else {
            EXPECT_TRUE(headless::StartedPrograms().empty());
        }
        EXPECT_EQ(FrontMessage(), c.message);
        bool boxShown = c.message[0] != 0;
        // The message box hides the menu while it is up and closing it must bring the menu back,
        // or the player would be left without a window.
        EXPECT_EQ(menu->visible, boxShown ? 0u : 1u);
        if (boxShown) {
            CloseMessageGump(Manager().head);
            EXPECT_EQ(menu->visible, 1u);  // shown again with the box gone
        }
        Manager().CloseAll();
    }
}

}  // namespace
