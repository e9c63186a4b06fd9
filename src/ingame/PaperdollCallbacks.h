#pragma once
// The buttons of a paperdoll, each called with the paperdoll, and what the guide picture and the
// quit question lead to.
#include <cstdint>

class CGump;

// Shows the owner's status gump (a new one, minimised for any mobile but the player) and asks
// the server for the owner's status.
void PaperdollStatus(CGump* paperdoll);
// On the player's own paperdoll: asks the server for the other war state.
void PaperdollWarPeace(CGump* paperdoll);
void PaperdollJournal(CGump* paperdoll);
// Asks for the player's skills; the answer opens the skill window.
void PaperdollSkills(CGump* paperdoll);
void PaperdollFightingStyle(CGump* paperdoll);
void PaperdollOptions(CGump* paperdoll);
void PaperdollHelp(CGump* paperdoll);
// "Quit         Veldrun?" as a yes/no question.
void PaperdollQuit(CGump* paperdoll);

// The game's home page in the browser (out of full screen first), or "Web browser not found!".
void OpenHomePage();
// Closes the main window, which ends the program.
void CloseMainWindow();

// Settings store name of the home page, and what it holds when it is not set.
inline constexpr char kHomePageSetting[] = "HomePage";
inline constexpr char kDefaultHomePage[] = "https://veldrun.example/";
