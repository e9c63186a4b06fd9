// Builders of the messages that the in-game windows send: shop, map, book, friends, trade,
// board, rename, menus and the hue picker.
#include <algorithm>
#include <cstring>

#include "net/BuildCheck.h"
#include "net/BuildFields.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "shell/CApp.h"

namespace {

constexpr uint16_t kBookTitleSize = 60;
constexpr uint16_t kBookAuthorSize = 30;
constexpr uint16_t kRenameSize = 30;
constexpr int32_t kMapOriginX = 24;
constexpr int32_t kMapOriginY = 31;
constexpr uint8_t kPermitList = 1;
constexpr uint8_t kFriends = 2;

// The text up to its terminator, at most maxLength bytes of it, and a zero.
void PutCutZText(uint8_t* msg, const char* text, int32_t maxLength) {
    // The cut length is at most maxLength, so the cast to 16 bits loses nothing for the limits
    // used here, 29 and 79.
    PutMsgZText(msg, text, static_cast<uint16_t>(strnlen(text, static_cast<size_t>(maxLength))));
}

// A board text with its length + 1 in front; the cut keeps that byte from wrapping.
void PutBBText(uint8_t* msg, const char* text) {
    uint16_t length = static_cast<uint16_t>(strnlen(text, kMaxBBPostTextLength));
    // The byte counts the zero as well: a text of 5 letters sends 6, then the letters and the
    // zero. A text cut at 254 sends 255, the most a byte holds.
    PutMsgU8(msg, static_cast<uint8_t>(length + 1));
    PutMsgZText(msg, text, length);
}

// A negative count becomes 0, so it cannot turn into a large number when the callers cast it to an
// unsigned field. With a limit of 20, -1 gives 0 and 25 gives 20.
int32_t Clamp(int32_t count, int32_t most) {
    return std::clamp(count, 0, most);
}

}  // namespace

void CProtocol::BuildMsgBuyItems(uint8_t* msg, uint32_t vendor, uint8_t flag,
                                 const ShopListEntry* list) {
    StartMsg(msg, MsgBuyItems);
    PutMsgU32(msg, vendor);
    PutMsgU8(msg, flag);
    // No count field goes out. The limit is (65535 - 8) / 7 = 9361 entries, and 8 + 9361 * 7 is
    // exactly 65535, so one more would wrap the length. Entries past it are left out.
    int32_t room = kMaxBuyItemsEntries;
    for (const ShopListEntry* e = list; e && room > 0; e = e->next, --room) {
        PutMsgU8(msg, e->layer);
        PutMsgU32(msg, e->serial);
        PutMsgU16(msg, e->quantity);
    }
}

void CProtocol::BuildMsgSellItems(uint8_t* msg, uint32_t vendor, const ShopListEntry* list) {
    uint16_t count = 0;
    // The count stands before the entries on the wire, so the list is walked once to count and
    // again to write. The limit is (65535 - 9) / 6 = 10921 entries.
    for (const ShopListEntry* e = list; e && count < kMaxSellItemsEntries; e = e->next) ++count;
    StartMsg(msg, MsgSellItems);
    PutMsgU32(msg, vendor);
    PutMsgU16(msg, count);
    const ShopListEntry* e = list;
    // The loop runs on the count already sent, so the two agree, and e stays non-null because the
    // first walk found that many entries.
    for (uint16_t i = 0; i < count; ++i, e = e->next) {
        PutMsgU32(msg, e->serial);
        PutMsgU16(msg, e->quantity);
    }
}

void CProtocol::BuildMsgMapPlot(uint8_t* msg, uint32_t mapSerial, uint8_t command, uint8_t pin,
                                int32_t x, int32_t y) {
    StartMsg(msg, MsgMapPlot);
    PutMsgU32(msg, mapSerial);
    PutMsgU8(msg, command);
    PutMsgU8(msg, pin);
    // Relative to the map picture inside the window; a point left of or above it wraps.
    PutMsgU16(msg, static_cast<uint16_t>(x - kMapOriginX));
    // At y = 31 the row is 0; at y = 30 the difference is -1 and goes out as 65535.
    PutMsgU16(msg, static_cast<uint16_t>(y - kMapOriginY));
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgBookHeader(uint8_t* msg, uint32_t serial, const char* title,
                                   const char* author) {
    StartMsg(msg, MsgBookHeader);
    PutMsgU32(msg, serial);
    // OnMsgBookHeader reads the writable flag and the page count at these places; this direction
    // sends both as 0 and keeps the title at byte 8.
    PutMsgU8(msg, 0);
    PutMsgU16(msg, 0);
    PutMsgText(msg, title, kBookTitleSize);
    PutMsgText(msg, author, kBookAuthorSize);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgBookPageRequest(uint8_t* msg, uint32_t serial, uint16_t page) {
    StartMsg(msg, MsgBookPage);
    PutMsgU32(msg, serial);
    PutMsgU16(msg, 1);
    PutMsgU16(msg, page);
    // BuildMsgBookPage writes its line count here. That count is at most 20, so 0xFFFF with no
    // lines after it cannot be mistaken for a page's text.
    PutMsgU16(msg, 0xFFFF);
}

void CProtocol::BuildMsgBookPage(uint8_t* msg, const BookPageSource& book, uint16_t page) {
    // Clamped before it is written, so the count sent matches the lines that follow, and the
    // message stays within 13 + 20 * 80 = 1613 bytes.
    int32_t lines = Clamp(book.PageLineCount(page), kMaxBookPageLines);
    StartMsg(msg, MsgBookPage);
    PutMsgU32(msg, book.BookSerial());
    PutMsgU16(msg, 1);
    PutMsgU16(msg, page);
    PutMsgU16(msg, static_cast<uint16_t>(lines));
    for (int32_t i = 0; i < lines; ++i) PutCutZText(msg, book.PageLine(page, i), kBookLineLength);
}

void CProtocol::BuildMsgFriendList(uint8_t* msg, uint8_t subType) {
    StartMsg(msg, MsgFriendList);
    PutMsgU8(msg, subType);
    // Any other subtype sends a zero count and no entries, without reading the application's
    // lists.
    if (subType != kPermitList && subType != kFriends) {
        PutMsgU8(msg, 0);
        return;
    }
    const CApp& app = *g_App;
    const bool permits = subType == kPermitList;
    // Names, serials and count must all come from the same list, since entry i pairs names[i] with
    // serials[i].
    const char(*names)[kNameSize] = permits ? app.permitNames : app.friendNames;
    const uint32_t* serials = permits ? app.permitSerials : app.friendSerials;
    // A count beyond what the lists hold sends what they hold.
    int32_t count = Clamp(permits ? app.permitCount : app.friendCount,
                          std::min(kMaxFriendListEntries, kMaxFriends));
    PutMsgU8(msg, static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // An entry takes at most 29 + 1 + 4 = 34 bytes, so 20 of them and the 5 bytes in front
        // make the 685 of kMaxFriendListMsgLength.
        PutCutZText(msg, names[i], kFriendNameLength);
        PutMsgU32(msg, serials[i]);
    }
}

void CProtocol::BuildMsgSecureTrade(uint8_t* msg, uint8_t action, uint32_t a, uint32_t b,
                                    uint32_t c) {
    StartMsg(msg, MsgSecureTrade);
    // The action is not looked at here: a, b and c go out as given, and the caller picks what
    // suits the action.
    PutMsgU8(msg, action);
    PutMsgU32(msg, a);
    PutMsgU32(msg, b);
    PutMsgU32(msg, c);
    PutMsgU8(msg, 0);
}

void CProtocol::BuildMsgBulletinBoardRequest(uint8_t* msg, uint8_t subType, uint32_t board,
                                             uint32_t message) {
    // The post builder uses the same id, so the subtype byte alone tells the two layouts apart and
    // the caller must pass one that fits.
    StartMsg(msg, MsgBulletinBoard);
    PutMsgU8(msg, subType);
    PutMsgU32(msg, board);
    PutMsgU32(msg, message);
}

void CProtocol::BuildMsgBulletinBoardPost(uint8_t* msg, uint8_t subType, const BBPostSource& post) {
    // At most 80 lines, so the count also fits its byte. The largest post is 13 + 255 + 1 + 80 *
    // 256 = 20749 bytes, which is kMaxBBPostMsgLength.
    int32_t lines = Clamp(post.LineCount(), kMaxBBPostLines);
    StartMsg(msg, MsgBulletinBoard);
    PutMsgU8(msg, subType);
    PutMsgU32(msg, post.BoardSerial());
    PutMsgU32(msg, post.ReplyTo());
    PutBBText(msg, post.Subject());
    PutMsgU8(msg, static_cast<uint8_t>(lines));
    for (int32_t i = 0; i < lines; ++i) PutBBText(msg, post.Line(i));
}

void CProtocol::BuildMsgRename(uint8_t* msg, uint32_t serial, const char* name) {
    StartMsg(msg, MsgRename);
    PutMsgU32(msg, serial);
    // A name of 30 bytes or more fills the field and leaves no terminator.
    PutMsgText(msg, name, kRenameSize);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgItemMenuChoice(uint8_t* msg, uint32_t serial, uint16_t menuId,
                                       uint16_t choice, uint16_t graphic, uint16_t hue) {
    StartMsg(msg, MsgItemMenuChoice);
    PutMsgU32(msg, serial);
    PutMsgU16(msg, menuId);
    PutMsgU16(msg, choice);
    PutMsgU16(msg, graphic);
    PutMsgU16(msg, hue);
    CheckFixedMsgLength(msg);
}

void CProtocol::BuildMsgHuePicker(uint8_t* msg, uint32_t serial, uint16_t echo, uint16_t hue) {
    StartMsg(msg, MsgHuePicker);
    PutMsgU32(msg, serial);
    // The echo value goes out unchanged ahead of the hue; both are 16 bits, so the length check
    // would not notice them swapped.
    PutMsgU16(msg, echo);
    PutMsgU16(msg, hue);
    CheckFixedMsgLength(msg);
}

// Only the serial goes out, with no name field.
void CProtocol::BuildMsgMobileName(uint8_t* msg, uint32_t serial) {
    StartMsg(msg, MsgMobileName);
    PutMsgU32(msg, serial);
}
