#pragma once
// The demo server's answers for the dye tub, the trader, the skills and the grocer's buying:
// the hue asked and the shirt dyed, a secure trade opened, filled, cancelled or accepted, the
// skill values and the use of a skill, and the sell list with its answer.
#include <cstdint>
#include <string>
#include <vector>

#include "demoworld/DemoWorld.h"
#include "peer/WorldMessages.h"

struct DemoSession;
class DemoGame;

// What one session has under way with these windows.
struct DemoTradeState {
    bool dyeAsked = false;     // a hue picker was sent and not yet answered
    bool tradeOpen = false;    // the trade window with the trader is open
    bool sellOffered = false;  // the sell list was sent and not yet answered
    // The serial of the lantern the trader offers next; past the last, he has none left.
    uint32_t nextGift = demoworld::kFirstGiftSerial;
};

// MsgHuePicker (0x95): the picker for the dye tub, its echo value and graphic.
PeerBytes HuePickerMsg(uint32_t serial, uint16_t echo, uint16_t graphic);
// MsgSecureTrade (0x6F), the server's form: action, serial, a, b, and the name when not empty.
PeerBytes SecureTradeMsg(uint8_t action, uint32_t serial, uint32_t a, uint32_t b,
                         const std::string& name = "");
// MsgSkillList (0x3A), the full list (kind 0): every skill's 1-based number and value, and the
// closing zero.
PeerBytes SkillValuesMsg();
struct PeerSellEntry {
    uint32_t serial;
    uint16_t graphic, hue, amount, price;
};
// MsgSellList (0x9E): what the vendor would buy of the player's goods.
PeerBytes SellListMsg(uint32_t vendor, const std::vector<PeerSellEntry>& entries);

// A double click on the dye tub or on the trader; false for any other serial.
bool UseForTrade(DemoSession& s, uint32_t serial);
// The program's chosen hue (0x95) for the dye tub: the shirt takes it and a line says so.
void OnHueChosen(DemoSession& s, const PeerBytes& m);
// An item held by the player dropped onto the trader (which opens the trade with it in the
// player's offer) or into the player's offer; false when the drop is for neither.
bool DropForTrade(DemoSession& s, uint32_t item, uint32_t target);
// The program's trade answer (0x6F): a cancel closes the trade and gives the offer back; an
// accept makes the trader accept too, and the goods change hands.
void OnTradeAnswer(DemoSession& s, const PeerBytes& m);
// MsgMobileQuery (0x34) for the player's skills.
void OnSkillQuery(DemoSession& s);
// MsgTextCommand (0x12): a use-skill request gets a line.
void OnTextCommand(DemoSession& s, const PeerBytes& m);
// Speech that asks to sell ("sell" anywhere in it) opens the grocer's sell list.
void OfferSellList(DemoSession& s, const std::string& speech);
// MsgSellItems (0x9F): what the grocer buys leaves the backpack and the gold is paid; a list
// that names what he does not buy, or more than the player has, is refused with a line.
void OnSellItems(const DemoGame& game, DemoSession& s, const PeerBytes& m);
