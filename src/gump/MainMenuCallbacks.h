#pragma once
// The main menu's buttons, and the two pages and the setup program they start.
#include <cstdint>

class CGump;

// Saves the desktop, then ends the program with exit code 0.
[[noreturn]] void QuitGame(CGump* parent);
// Hides the menu and shows the account login, filled from the stored account settings.
void MainMenuPlay(CGump* menu);
// Replaces the menu by a new one around the intro movie.
void MainMenuIntro(CGump* menu);
void MainMenuDocs(CGump* menu);
void MainMenuAccountPage(CGump* menu);
// Starts "welcome.exe splash" from the CD-ROM install folder.
void MainMenuSetup(CGump* menu);

// Opens the page of a settings store name (fallback when it is not set) in the browser, out of
// full screen first: OpenUrlInBrowser's result.
int OpenPage(const char* setting, const char* fallback);

// The main menu to show again: the one the manager has, made visible, or a new one linked at
// top level.
CGump* ShowMainMenu();

// Settings store names of the two web pages, and what they hold when they are not set.
inline constexpr char kDocsPageSetting[] = "DocsPage";
inline constexpr char kAccountPageSetting[] = "AccountPage";
inline constexpr char kDefaultDocsPage[] = "https://veldrun.example/";
inline constexpr char kDefaultAccountPage[] = "https://veldrun.example/account/";
