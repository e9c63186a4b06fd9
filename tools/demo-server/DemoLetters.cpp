/*
 * Answers for what can be read and written in the demo: two books, a board of posts, a notice, and
 * a scribe who shows a menu and asks for a name. LettersUse opens things by serial. What the
 * program then sends comes to the other handlers, which read it through Reader, check it, change
 * s.letters where it is a write, and append replies to s.out. A board or bag book opens in steps,
 * as the program asks for header lines, bodies and pages afterwards. DescribeLetters only turns a
 * message into a line of text and touches no session.
 */
#include "demo-server/DemoLetters.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "demo-server/DemoGame.h"
#include "demo-server/DemoMessages.h"
#include "demo-server/LettersMessages.h"

namespace {

using namespace demoworld;

constexpr uint16_t kNoticeGump = 7;
// Sent with the menu and compared in LettersMenuChoice, so an answer to another menu is ignored.
constexpr uint16_t kScribeMenu = 1;
constexpr uint16_t kScribeHue = 902;
// The scribe hears what is said within this many tiles: wherever she wanders, while the
// player sees her.
constexpr int32_t kHearRange = 12;
// Sub-types at byte 3 of message 0x71, told apart in LettersBoard.
constexpr uint8_t kHeaderLine = 4, kBody = 3, kPost = 5, kRemove = 6;
// Each is one less than its field's width (60, 30 and 30 bytes), which leaves room for a closing
// zero.
constexpr size_t kTitleLength = 59, kAuthorLength = 29, kNameLength = 29;

// The bag's book: four pages that only read.
const char* const kBagBookTitle = "Herbs of Eldmere";
const char* const kBagBookAuthor = "Old Wenna";
// Page n is entry n - 1. The header's page count and the range check on requests both come from
// this array's size, so a page added here needs no other change.
const std::vector<std::string> kBagBookPages[] = {
    {"Mint grows by the", "lake shore. Chew a", "leaf for a clear", "head."},
    {"Sage likes the dry", "hill. Burn it to", "keep moths from", "your books."},
    {"Never eat the red", "cap that grows in", "the shade of oaks."},
    {"Written for my", "grandchildren, in", "the year of the", "long frost."},
};

const char* const kNoticeText =
    "Welcome to the crossroads of Eldmere! Read and write in the book by the road, post on the "
    "board, and say \"menu\" or \"name\" to Tamsin the scribe.";

// The menu shown and the answer to it both use this one list, so a choice names the same ware in
// both, whatever the order.
const std::vector<PeerMenuEntry>& ScribeWares() {
    static const std::vector<PeerMenuEntry> wares = {
        {kGraphicQuill, 0, "a quill"},
        {kGraphicInk, 0, "a pot of ink"},
        {kGraphicScroll, 0, "a blank scroll"},
        {kGraphicCandle, 0, "a candle"},
        {kGraphicSeal, 0, "a stick of sealing wax"},
        {kGraphicBook, 0, "a blue book"},
    };
    return wares;
}

// Reads a message from the program field by field; a field past its end reads as nothing and
// leaves the reader failed.
class Reader {
public:
    // Reading starts at byte at: 1 where the fields follow the id byte, 3 where two more bytes
    // come between.
    Reader(const PeerBytes& m, size_t at) : m_(m), at_(at) {}
    bool Ok() const { return ok_; }
    // Highest byte first: 0x12 0x34 reads as 0x1234. Size is at most 4, as more would push the
    // first bytes out of the value. A failed read gives 0 just as a real zero does, so only Ok
    // tells them apart.
    uint32_t Number(size_t size) {
        if (!Have(size)) return 0;
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) value = (value << 8) | m_[at_ + i];
        at_ += size;
        return value;
    }
    // A text field of size bytes, up to its first zero, at most keep characters.
    std::string Field(size_t size, size_t keep) {
        if (!Have(size)) return {};
        std::string text;
        for (size_t i = 0; i < size && m_[at_ + i] != 0; ++i)
            if (text.size() < keep) text.push_back(static_cast<char>(m_[at_ + i]));
        // Moves on by the whole field, however short the text or small keep was, so the next field
        // is read from its right place.
        at_ += size;
        return text;
    }
    // A text that ends with its zero, which must be there.
    std::string ZText(size_t keep) {
        size_t end = at_;
        while (end < m_.size() && m_[end] != 0) ++end;
        if (end >= m_.size()) {
            ok_ = false;
            return {};
        }
        // The size takes in the zero: from byte 10 with the zero at 14 it is 5, giving four
        // characters and leaving the reader at 15.
        return Field(end + 1 - at_, keep);
    }
    // A text after its length byte.
    std::string BText(size_t keep) { return Field(Number(1), keep); }

private:
    bool Have(size_t size) {
        // A failure lasts: once ok_ is false every later read fails too, even one that would fit.
        // Callers can therefore read several fields in a row and check Ok once at the end.
        if (ok_ && at_ + size <= m_.size()) return true;
        ok_ = false;
        return false;
    }
    // Only a reference, so the message must outlive the reader.
    const PeerBytes& m_;
    size_t at_;
    bool ok_ = true;
};

PeerBytes ScribeSays(const std::string& text) {
    return SpeechMsg({kScribeSerial, 401, 0, kScribeHue, 3, "Tamsin the scribe", text});
}

// Goes by serial and not by container, so an item dropped on the ground, which stays in the pack
// with container 0, still counts.
bool Carries(const DemoSession& s, uint32_t serial) {
    return std::any_of(s.pack.begin(), s.pack.end(),
                       [serial](const Item& item) { return item.serial == serial; });
}

PeerBoardPost ToPeer(const LettersPost& p) {
    return {p.serial, p.parent, p.poster, p.subject, p.time, p.lines};
}

// The pointer is into the posts vector: adding or erasing a post makes it stale. Null when no post
// has the serial.
LettersPost* FindPost(LettersState& letters, uint32_t serial) {
    for (LettersPost& post : letters.posts)
        if (post.serial == serial) return &post;
    return nullptr;
}

// Posts lie in a row, 10 apart: index 0 at x 20, index 3 at x 50.
PeerContained OnBoard(const LettersPost& post, size_t index) {
    return {post.serial,
            kGraphicMessage,
            1,
            static_cast<uint16_t>(20 + 10 * index),
            static_cast<uint16_t>(20),
            kBoardSerial};
}

void OpenWritableBook(DemoSession& s) {
    const LettersState& letters = s.letters;
    s.out.push_back(
        BookHeaderMsg(kWritableBookSerial, true, kBookPages, letters.title, letters.author));
    // A writable book asks for nothing: every page comes with the header.
    std::vector<PeerBookPage> pages;
    // Pages count from 1 in the message and from 0 in the state.
    for (uint16_t n = 0; n < kBookPages; ++n) pages.push_back({uint16_t(n + 1), letters.pages[n]});
    s.out.push_back(BookPagesMsg(kWritableBookSerial, pages));
}

void OpenBoard(DemoSession& s) {
    s.out.push_back(BoardOpenMsg(kBoardSerial, "Crossroads board"));
    // The program asks for each post's header line as it puts the post on the board; first
    // posts come before their replies, so a reply finds its thread's line.
    std::vector<PeerContained> contents;
    // contents.size() is the place the post is about to take, so the replies carry on where the
    // first posts end. Of the two starting posts, Brom's lies at x 20 and Tessa's at 30.
    for (const LettersPost& post : s.letters.posts)
        if (!post.parent) contents.push_back(OnBoard(post, contents.size()));
    for (const LettersPost& post : s.letters.posts)
        if (post.parent) contents.push_back(OnBoard(post, contents.size()));
    s.out.push_back(ContainerContentsMsg(contents));
}

// The reader must stand just past the board's serial, where LettersBoard leaves it.
void Post(DemoSession& s, Reader& r) {
    uint32_t parent = r.Number(4);
    const std::string subject = r.BText(kLineLength);
    const size_t count = r.Number(1);
    std::vector<std::string> lines;
    for (size_t i = 0; i < count && r.Ok(); ++i) {
        std::string line = r.BText(kLineLength);
        // Lines past kPostLines are still read but not kept. Count is one byte, so the loop runs
        // at most 255 times.
        if (lines.size() < kPostLines) lines.push_back(std::move(line));
    }
    // Nothing has been changed up to here, so a message cut short leaves the board as it was.
    if (!r.Ok()) return;
    LettersState& letters = s.letters;
    if (letters.posts.size() >= kBoardPosts) {
        s.out.push_back(SystemLineMsg("The board is full."));
        return;
    }
    // A reply hangs under its thread's first post; one to a post no longer there starts a
    // thread of its own.
    const LettersPost* replied = FindPost(letters, parent);
    // Keeps threads one level deep: an answer to Tessa's reply takes her parent, Brom's post, and
    // not her own serial. Parent is thus 0 or the serial of a first post.
    parent = !replied ? 0 : replied->parent ? replied->parent : replied->serial;
    // The lowest free serial, kFirstPostSerial + 2 while only the two starting posts are there. A
    // removed post's serial may be given again; no reply can still name it, since Remove keeps a
    // post that has replies.
    uint32_t serial = kFirstPostSerial;
    while (FindPost(letters, serial)) ++serial;
    // This may move the posts in memory, so replied must not be used from here on; parent was
    // copied out before.
    letters.posts.push_back({serial, parent, s.character, subject, "today", std::move(lines)});
    s.out.push_back(ContainerAddItemMsg(OnBoard(letters.posts.back(), letters.posts.size() - 1)));
}

// Only the player's own post, without replies, goes.
void Remove(DemoSession& s, uint32_t serial) {
    std::vector<LettersPost>& posts = s.letters.posts;
    const auto post = std::find_if(posts.begin(), posts.end(), [&](const LettersPost& p) {
        return p.serial == serial && p.poster == s.character;
    });
    const bool replied = std::any_of(posts.begin(), posts.end(),
                                     [serial](const LettersPost& p) { return p.parent == serial; });
    // Erasing a post with replies would leave them with a parent that is gone. A refusal sends
    // nothing.
    if (post == posts.end() || replied) return;
    posts.erase(post);
    s.out.push_back(DeleteObjectMsg(serial));
}

// Each byte outside 0x20 to 0x7E becomes one question mark, so a line break in a title cannot
// split the described line.
std::string Printable(const std::string& text) {
    std::string out;
    for (char c : text) out.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    return out;
}

// The values must match the format's specifiers. A result over 199 characters is cut; text from
// messages is joined on outside, so it is neither cut here nor read as a format.
std::string Format(const char* format, auto... values) {
    char line[200];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

}  // namespace

// Each session has its own LettersState, so what one player writes is not seen by another. The
// reply's parent must match the first post's serial.
LettersState::LettersState() : title("Traveller's notes") {
    posts = {
        {kFirstPostSerial,
         0,
         "Brom",
         "Apples for sale",
         "3rd of Frostmoon",
         {"Fresh apples at my stall", "by the crossroads: three", "coins apiece."}},
        {kFirstPostSerial + 1,
         kFirstPostSerial,
         "Tessa",
         "RE: Apples for sale",
         "4th of Frostmoon",
         {"The best in Eldmere, and he", "gives a fair weight."}},
    };
}

bool LettersUse(DemoSession& s, uint32_t serial) {
    switch (serial) {
        case kWritableBookSerial:
            OpenWritableBook(s);
            return true;
        case kBagBookSerial:
            // It reads only: the program asks for the pages it shows.
            if (Carries(s, serial))
                s.out.push_back(BookHeaderMsg(serial, false, std::size(kBagBookPages),
                                              kBagBookTitle, kBagBookAuthor));
            // True even when the book is not carried and nothing was sent: the serial is still one
            // handled here.
            return true;
        case kBoardSerial:
            OpenBoard(s);
            return true;
        case kNoticeSerial:
            s.out.push_back(OpenSignMsg(serial, kNoticeGump, "notice", kNoticeText));
            return true;
        default:
            return false;
    }
}

void LettersBookHeader(DemoSession& s, const PeerBytes& m) {
    // Serial at byte 1, title at 8, author at 68: a message under 98 bytes fails and changes
    // nothing.
    Reader r(m, 1);
    const uint32_t serial = r.Number(4);
    r.Number(3);  // the writable flag and page count: the server's to say
    std::string title = r.Field(60, kTitleLength);
    std::string author = r.Field(30, kAuthorLength);
    if (!r.Ok() || serial != kWritableBookSerial) return;
    s.letters.title = std::move(title);
    s.letters.author = std::move(author);
}

// One message type does two jobs, told apart record by record: a line count of 0xFFFF asks for a
// page, any other count brings the page's new lines.
void LettersBookPage(DemoSession& s, const PeerBytes& m) {
    Reader r(m, 3);
    const uint32_t serial = r.Number(4);
    const uint32_t records = r.Number(2);
    const bool writable = serial == kWritableBookSerial;
    if (!r.Ok() || !(writable || (serial == kBagBookSerial && Carries(s, serial)))) return;
    std::vector<PeerBookPage> asked;
    for (uint32_t i = 0; i < records && i < kBookPages; ++i) {
        const uint16_t page = static_cast<uint16_t>(r.Number(2));
        const uint32_t count = r.Number(2);
        if (!r.Ok()) return;
        if (count == 0xFFFF) {  // a request
            // Page 0 must be turned away before the index is taken, as 0 - 1u wraps to a huge
            // number.
            if (writable && page >= 1 && page <= kBookPages)
                asked.push_back({page, s.letters.pages[page - 1u]});
            else if (!writable && page >= 1 && page <= std::size(kBagBookPages))
                asked.push_back({page, kBagBookPages[page - 1u]});
            continue;
        }
        std::vector<std::string> lines;
        for (uint32_t n = 0; n < count && r.Ok(); ++n) {
            std::string line = r.ZText(kLineLength);
            if (lines.size() < kBookLines) lines.push_back(std::move(line));
        }
        // A record cut short ends the work: its page is not stored and no asked pages are sent,
        // but pages stored from earlier records stay.
        if (!r.Ok()) return;
        // The page is replaced whole, so a count of 0 empties it. Lines sent for the bag's book
        // are read and dropped.
        if (writable && page >= 1 && page <= kBookPages) s.letters.pages[page - 1u] = lines;
    }
    if (!asked.empty()) s.out.push_back(BookPagesMsg(serial, asked));
}

void LettersBoard(DemoSession& s, const PeerBytes& m) {
    Reader r(m, 3);
    const uint8_t subType = static_cast<uint8_t>(r.Number(1));
    const uint32_t board = r.Number(4);
    if (!r.Ok() || board != kBoardSerial) return;
    // A post must branch off here, because its next number is the parent, which may be 0, and not
    // the serial of a post that has to exist.
    if (subType == kPost) return Post(s, r);
    const uint32_t serial = r.Number(4);
    const LettersPost* post = r.Ok() ? FindPost(s.letters, serial) : nullptr;
    if (!post) return;
    if (subType == kHeaderLine) s.out.push_back(BoardHeaderMsg(board, ToPeer(*post)));
    if (subType == kBody) s.out.push_back(BoardBodyMsg(board, ToPeer(*post)));
    // Remove may erase the post that the pointer refers to, so this stays the last use.
    if (subType == kRemove) Remove(s, serial);
}

void LettersHeard(DemoSession& s, const Mobile& scribe, const std::string& text) {
    if (std::abs(scribe.x - s.x) > kHearRange || std::abs(scribe.y - s.y) > kHearRange) return;
    std::string lower;
    for (char c : text) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c);
    // The word counts anywhere in the text and in any case, so "rename" also brings the name
    // prompt, and a line with both words gets both answers.
    if (lower.find("menu") != std::string::npos) {
        s.out.push_back(ScribeSays("Here is what I have. Pick one!"));
        s.out.push_back(ItemMenuMsg(kScribeSerial, kScribeMenu, "Tamsin's wares", ScribeWares()));
    }
    if (lower.find("name") != std::string::npos) {
        s.out.push_back(ScribeSays("What shall I call you?"));
        s.out.push_back(TextPromptMsg(kScribeSerial, s.character));
    }
}

void LettersMenuChoice(DemoSession& s, const PeerBytes& m) {
    Reader r(m, 1);
    const uint32_t serial = r.Number(4);
    const uint32_t menu = r.Number(2);
    const uint32_t choice = r.Number(2);
    if (!r.Ok() || serial != kScribeSerial || menu != kScribeMenu) return;
    const std::vector<PeerMenuEntry>& wares = ScribeWares();
    // Choices count from 1: 2 is wares[1], the pot of ink. Zero or a number past the list gets the
    // other line.
    if (choice >= 1 && choice <= wares.size())
        s.out.push_back(ScribeSays("You picked " + wares[choice - 1].text + ". A fine choice!"));
    else
        s.out.push_back(ScribeSays("Nothing today? Ask again when you wish."));
}

void LettersPromptAnswer(DemoSession& s, const PeerBytes& m) {
    Reader r(m, 1);
    const uint32_t serial = r.Number(4);
    const std::string name = r.Field(30, kNameLength);
    if (!r.Ok() || serial != kScribeSerial) return;
    // True for an empty name and for one of spaces only. The name is just spoken back; s.character
    // stays as it is.
    if (name.find_first_not_of(' ') == std::string::npos)
        s.out.push_back(ScribeSays("No name? As you like, stranger."));
    else
        s.out.push_back(ScribeSays("Well met, " + name + "!"));
}

// The message must hold at least its id byte. Ok is not asked: fields missing from a short message
// show as 0 or as empty text.
std::string DescribeLetters(const PeerBytes& m) {
    Reader r(m, 1);
    switch (m[0]) {
        case 0x93: {
            const uint32_t serial = r.Number(4);
            r.Number(3);
            const std::string title = r.Field(60, kTitleLength);
            const std::string author = r.Field(30, kAuthorLength);
            return Format("book header 0x%08X \"", serial) + Printable(title) + "\" by \"" +
                   Printable(author) + "\"";
        }
        case 0x66: {
            // The fields start at byte 3 here, so r, set at 1, does not fit. Only the first record
            // is described.
            Reader v(m, 3);
            const uint32_t serial = v.Number(4);
            const uint32_t records = v.Number(2);
            const uint32_t page = v.Number(2);
            const uint32_t lines = v.Number(2);
            return lines == 0xFFFF ? Format("book page request 0x%08X page %u", serial, page)
                                   : Format("book pages 0x%08X records %u page %u lines %u", serial,
                                            records, page, lines);
        }
        case 0x71: {
            Reader v(m, 3);
            const uint32_t subType = v.Number(1);
            const uint32_t board = v.Number(4);
            const uint32_t serial = v.Number(4);
            if (subType == kPost)
                return Format("bulletin board post 0x%08X reply to 0x%08X \"", board, serial) +
                       Printable(v.BText(kLineLength)) + "\"";
            return Format("bulletin board sub-type %u 0x%08X message 0x%08X", subType, board,
                          serial);
        }
        case 0x7D: {
            const uint32_t serial = r.Number(4);
            const uint32_t menu = r.Number(2);
            const uint32_t choice = r.Number(2);
            return Format("item menu choice 0x%08X menu %u choice %u", serial, menu, choice);
        }
        case 0x75: {
            const uint32_t serial = r.Number(4);
            return Format("rename 0x%08X \"", serial) + Printable(r.Field(30, kNameLength)) + "\"";
        }
        default:
            return Format("length %zu", m.size());
    }
}
