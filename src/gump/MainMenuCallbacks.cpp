/*
 * Play hides the menu and puts up a login gump, Intro destroys the menu and builds another, and
 * the pages and setup start outside programs. Gumps that must be found again are kept in the
 * manager's pointers. A hidden menu still exists, so ShowMainMenu can make it visible again
 * instead of building a second one.
 */
#include "gump/MainMenuCallbacks.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "gump/CAcctLoginGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CMainMenuGump.h"
#include "platform/Settings.h"
#include "shell/BrowserLaunch.h"
#include "shell/CApp.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CMainWindow.h"
#include "shell/Config.h"
#include "shell/IntroMovie.h"

namespace {

constexpr size_t kMaxInstCDPath = 200;

// A setting stored as an empty string counts as not set, so the fallback is used for it too.
std::string PageAddress(const char* setting, const char* fallback) {
    std::string value;
    if (!platform::ReadSetting(setting, value) || value.empty()) return fallback;
    return value;
}

void HideMenuAndShow(CGump* menu, const char* text) {
    if (menu) menu->visible = 0;
    g_GumpManager->ShowMessage(text, menu, true, false);
}

}  // namespace

int OpenPage(const char* setting, const char* fallback) {
    if (IsFullScreenActive()) ToggleFullScreen();
    std::string url = PageAddress(setting, fallback);
    return OpenUrlInBrowser(url.c_str());
}

void QuitGame(CGump*) {
    if (CGumpManager* manager = g_GumpManager.Get()) manager->SaveDesktop();
    std::exit(0);
}

void MainMenuPlay(CGump* menu) {
    if (menu) menu->visible = 0;
    // A screen left hidden by an earlier login goes, so that Play never piles them up.
    delete g_GumpManager->acctLoginGump.Get();
    auto* login = new CAcctLoginGump;
    g_GumpManager->acctLoginGump = login;
    // The fields are filled and rendered before the login is linked at top level; an empty account
    // id leaves its field as built.
    if (g_App->acctId[0]) {
        login->accountField->SetText(g_App->acctId);
        login->accountField->RenderText();
    }
    if (g_Config.rememberAcctPW) {
        login->passwordField->SetText(g_App->acctPassword);
        login->passwordField->RenderText();
    }
    login->AddToParent(nullptr);
}

void MainMenuIntro(CGump* menu) {
    // The menu must not be used past this line, and the manager's pointer is cleared before the
    // movie so that it does not name a deleted gump.
    delete menu;
    g_GumpManager->mainMenuGump = nullptr;
    PlayIntroMovie();
    auto* fresh = new CMainMenuGump;
    g_GumpManager->mainMenuGump = fresh;
    fresh->AddToParent(nullptr);
}

void MainMenuDocs(CGump*) {
    int result = OpenPage(kDocsPageSetting, kDefaultDocsPage);
    if (result > 0) return;
    // Only a negative result together with the bad folder flag blames the documentation; a result
    // of 0 is reported as a missing browser.
    bool badFolder = result < 0 && g_StartBadFolder;
    g_GumpManager->ShowMessage(badFolder ? "Documentation not found!" : "Web Browser not found!",
                               nullptr, false, false);
}

void MainMenuAccountPage(CGump*) {
    if (OpenPage(kAccountPageSetting, kDefaultAccountPage) > 0) return;
    g_GumpManager->ShowMessage("Web Browser not found!", nullptr, false, false);
}

void MainMenuSetup(CGump* menu) {
    // One char more for the terminator. The program name is joined on without a separator, so the
    // path has to end with one.
    char folder[kMaxInstCDPath + 1];
    if (!GetInstCDPath(folder, sizeof folder) || !folder[0]) {
        HideMenuAndShow(menu, "CD path not found!");
        return;
    }
    // The program and its argument go as a list, never through a shell.
    std::vector<std::string> args{std::string(folder) + "welcome.exe", "splash"};
    if (RunCommandLine(args, "") < 0 && (g_StartNotFound || g_StartBadFolder))
        HideMenuAndShow(menu,
                        "Setup program not found.  Make sure you have your VN cd in the drive.");
}

CGump* ShowMainMenu() {
    if (CGump* menu = g_GumpManager->mainMenuGump) {
        menu->visible = 1;
        return menu;
    }
    auto* menu = new CMainMenuGump;
    g_GumpManager->mainMenuGump = menu;
    menu->AddToParent(nullptr);
    return menu;
}
