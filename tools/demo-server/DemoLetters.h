#pragma once
// The demo server's letters near the start: the book on the ground that the player writes in,
// the bag's book that only reads, the bulletin board with its thread and the player's posts,
// the notice on its post, and Tamsin the scribe, who answers "menu" with a picture menu of her
// wares and "name" with a text prompt. What the player writes is kept for the session, within
// fixed bounds: a book of kBookPages pages of at most 20 lines, at most kBoardPosts posts.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "demoworld/DemoWorld.h"
#include "peer/LoginMessages.h"

struct DemoSession;

// The writable book's page count and what one line and one page may hold.
inline constexpr uint16_t kBookPages = 8;
inline constexpr size_t kBookLines = 20;
inline constexpr size_t kLineLength = 79;
// The board holds at most this many posts (its thread among them), each of at most kPostLines
// lines; new posts take the serials from kFirstPostSerial on.
inline constexpr size_t kBoardPosts = 12;
inline constexpr size_t kPostLines = 40;
inline constexpr uint32_t kFirstPostSerial = 0x40001010;

struct LettersPost {
    uint32_t serial;
    uint32_t parent;  // the thread's first post, 0 for a first post
    std::string poster, subject, time;
    std::vector<std::string> lines;
};

// One session's letters: the writable book as the player left it, and the board's posts.
struct LettersState {
    LettersState();
    std::string title, author;
    std::array<std::vector<std::string>, kBookPages> pages;
    std::vector<LettersPost> posts;
};

// A double click: the books open, the board opens with its posts, the notice shows its text.
// False when the serial is none of the letters.
bool LettersUse(DemoSession& s, uint32_t serial);
// MsgBookHeader (0x93) from the program: the writable book's new title and author.
void LettersBookHeader(DemoSession& s, const PeerBytes& m);
// MsgBookPage (0x66) from the program: pages asked for are sent, the writable book's pages
// written are kept.
void LettersBookPage(DemoSession& s, const PeerBytes& m);
// MsgBulletinBoard (0x71) from the program: a header line or a body asked for, a post, a
// removal of the player's own post.
void LettersBoard(DemoSession& s, const PeerBytes& m);
// What the player said, heard by the scribe standing within a few tiles.
void LettersHeard(DemoSession& s, const demoworld::Mobile& scribe, const std::string& text);
// MsgItemMenuChoice (0x7D): the scribe names what was picked, or that nothing was.
void LettersMenuChoice(DemoSession& s, const PeerBytes& m);
// MsgRename (0x75) that answers the scribe's prompt: she greets the name typed.
void LettersPromptAnswer(DemoSession& s, const PeerBytes& m);

// The server log's line for the program's letters messages (0x93, 0x66, 0x71, 0x7D, 0x75).
std::string DescribeLetters(const PeerBytes& m);
