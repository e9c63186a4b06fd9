/*
 * Handles the dye tub, the trade window, skill use and selling to the grocer for one session. Each
 * handler checks the raw message and the flags in s.trade, changes s.pack or s.money, and appends
 * its replies to s.out in the order the program should see them. An offered item stays in s.pack
 * with its container set to kOwnOfferSerial, so opening, filling and closing a trade all work on
 * that one list. Hue choices, trade answers and sales are ignored unless the matching flag shows
 * that the session has such an exchange under way.
 */
#include "demo-server/DemoTrade.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "demo-server/DemoGame.h"
#include "demo-server/DemoMessages.h"

namespace {

using demoworld::Item;

enum TradeAction : uint8_t { kStart = 0, kCancel = 1, kAcceptStates = 2 };
constexpr uint8_t kSkillValues = 0;
constexpr uint8_t kUseSkill = 0x24;
constexpr uint8_t kShirtLayer = 5;
// The hues the picker offers.
constexpr uint16_t kFirstHue = 2, kLastHue = 1001;
// Where an item lies in an offer's window, and in the backpack when it comes back.
constexpr uint16_t kOfferX = 20, kOfferY = 20;
// The grocer hears a seller within this many tiles of his home.
constexpr int32_t kHearing = 18;

PeerBytes TraderSays(const std::string& text) {
    return SpeechMsg({demoworld::kTraderSerial, 400, 0, 0, 3, demoworld::kTraderName, text});
}

// Searches everything in the pack, including what lies in a bag or in the trade offer, so callers
// that care must check the container themselves. The pointer refers into s.pack and must not be
// kept across an insertion or removal there.
Item* Carried(DemoSession& s, uint32_t serial) {
    for (Item& item : s.pack)
        if (item.serial == serial) return &item;
    return nullptr;
}

// What the grocer pays for one piece of a carried item, 0 when he does not buy it: half his
// own price for what he sells, and a bag only when it is empty.
uint32_t SellPrice(const DemoSession& s, const Item& item) {
    // Goods in the trade offer have another container and so get price 0, which keeps them from
    // being sold while they are on offer.
    if (item.container != demoworld::kBackpackSerial && item.container != demoworld::kBagSerial)
        return 0;
    if (std::any_of(s.pack.begin(), s.pack.end(),
                    [&](const Item& held) { return held.container == item.serial; }))
        return 0;
    // Graphic and hue must both match. Half the price is rounded down but held at 1 or more,
    // because 0 means a refusal: a price of 7 pays 3, and a price of 1 still pays 1.
    for (const demoworld::Good& good : demoworld::VendorGoods())
        if (good.item.graphic == item.graphic && good.item.hue == item.hue)
            return std::max<uint32_t>(1, good.price / 2);
    return 0;
}

// The offers, worn unseen by the two traders, the window, and the trader's lantern.
void OpenTrade(DemoSession& s) {
    const uint32_t player = demoworld::Player().serial;
    s.trade.tradeOpen = true;
    // Both offer containers are announced before the window message that refers to them by serial,
    // and the gift is placed in one of them last.
    s.out.push_back(EquipItemMsg(demoworld::kOwnOfferSerial, demoworld::kGraphicBag,
                                 demoworld::kOfferLayer, player, 0));
    s.out.push_back(EquipItemMsg(demoworld::kTraderOfferSerial, demoworld::kGraphicBag,
                                 demoworld::kOfferLayer, demoworld::kTraderSerial, 0));
    s.out.push_back(SecureTradeMsg(kStart, demoworld::kTraderSerial, demoworld::kOwnOfferSerial,
                                   demoworld::kTraderOfferSerial, demoworld::kTraderName));
    // The gift serial is only shown here, not used up, so a cancelled trade offers the same
    // lantern next time.
    if (s.trade.nextGift <= demoworld::kLastGiftSerial)
        s.out.push_back(ContainerAddItemMsg({s.trade.nextGift, demoworld::kTraderGift, 1, kOfferX,
                                             kOfferY, demoworld::kTraderOfferSerial, 0}));
    else
        s.out.push_back(TraderSays("I have nothing left to offer."));
}

// Puts the carried item into the player's offer and tells the program.
void Offer(DemoSession& s, Item& item) {
    item.container = demoworld::kOwnOfferSerial;
    item.x = kOfferX;
    item.y = kOfferY;
    s.out.push_back(ContainerAddItemMsg(Contained(item)));
}

// The window closes; what the player offered comes back into the backpack, or (accepted)
// goes to the trader, who gives his lantern.
void CloseTrade(DemoSession& s, bool accepted) {
    s.trade.tradeOpen = false;
    s.out.push_back(SecureTradeMsg(kCancel, demoworld::kOwnOfferSerial, 0, 0));
    // What the trader takes goes with whatever it holds (a bag and its contents).
    while (accepted) {
        // Each pass removes one offered item and moves its direct contents into the offer, so
        // later passes take them at any depth. With a bag holding an apple, the first pass removes
        // the bag and relabels the apple, the second removes the apple, and the third finds
        // nothing and stops.
        const auto given = std::find_if(s.pack.begin(), s.pack.end(), [](const Item& item) {
            return item.container == demoworld::kOwnOfferSerial;
        });
        if (given == s.pack.end()) break;
        // The serial is copied first because erasing the item invalidates the iterator.
        const uint32_t serial = given->serial;
        s.pack.erase(given);
        for (Item& item : s.pack)
            if (item.container == serial) item.container = demoworld::kOwnOfferSerial;
    }
    // After an accepted trade nothing is left in the offer, so this loop finds work only on a
    // cancel.
    for (Item& item : s.pack)
        if (item.container == demoworld::kOwnOfferSerial) {
            item.container = demoworld::kBackpackSerial;
            s.out.push_back(ContainerAddItemMsg(Contained(item)));
        }
    if (accepted && s.trade.nextGift <= demoworld::kLastGiftSerial) {
        // Advancing nextGift here gives each lantern its own serial and, past the last one, ends
        // the gifts.
        const Item gift{s.trade.nextGift++,        demoworld::kTraderGift, 1, 40, 110, 0, 0,
                        demoworld::kBackpackSerial};
        s.pack.push_back(gift);
        s.out.push_back(ContainerAddItemMsg(Contained(gift)));
        s.out.push_back(TraderSays("A fair trade. Mind the lantern, it is hot."));
    }
}

}  // namespace

// The message has a fixed size of 9 bytes (1 + 4 + 2 + 2) and therefore carries no length field.
PeerBytes HuePickerMsg(uint32_t serial, uint16_t echo, uint16_t graphic) {
    PeerBytes m{0x95};
    PutBE(m, serial, 4);
    PutBE(m, echo, 2);
    PutBE(m, graphic, 2);
    return m;
}

PeerBytes SecureTradeMsg(uint8_t action, uint32_t serial, uint32_t a, uint32_t b,
                         const std::string& name) {
    // The two zeros hold the place of the big-endian length, which is written once the size is
    // known. Without a name the message is 17 bytes, the same minimum that OnTradeAnswer demands;
    // the name adds its characters and a zero.
    PeerBytes m{0x6F, 0, 0, action};
    PutBE(m, serial, 4);
    PutBE(m, a, 4);
    PutBE(m, b, 4);
    m.push_back(name.empty() ? 0 : 1);
    if (!name.empty()) PutCutField(m, name, name.size() + 1);
    m[1] = static_cast<uint8_t>(m.size() >> 8);
    m[2] = static_cast<uint8_t>(m.size());
    return m;
}

PeerBytes SkillValuesMsg() {
    PeerBytes m{0x3A, 0, 0, kSkillValues};
    const std::vector<demoworld::Skill>& skills = demoworld::Skills();
    for (size_t i = 0; i < skills.size(); ++i) {
        PutBE(m, static_cast<uint32_t>(i + 1), 2);
        PutBE(m, skills[i].value, 2);
    }
    // Skill numbers start at 1, which leaves 0 free to mark the end of the list.
    PutBE(m, 0, 2);
    m[1] = static_cast<uint8_t>(m.size() >> 8);
    m[2] = static_cast<uint8_t>(m.size());
    return m;
}

PeerBytes SellListMsg(uint32_t vendor, const std::vector<PeerSellEntry>& entries) {
    PeerBytes m{0x9E, 0, 0};
    PutBE(m, vendor, 4);
    PutBE(m, static_cast<uint32_t>(entries.size()), 2);
    for (const PeerSellEntry& e : entries) {
        PutBE(m, e.serial, 4);
        PutBE(m, e.graphic, 2);
        PutBE(m, e.hue, 2);
        PutBE(m, e.amount, 2);
        PutBE(m, e.price, 2);
    }
    m[1] = static_cast<uint8_t>(m.size() >> 8);
    m[2] = static_cast<uint8_t>(m.size());
    return m;
}

bool UseForTrade(DemoSession& s, uint32_t serial) {
    if (serial == demoworld::kDyeTubSerial) {
        const Item* tub = Carried(s, serial);
        // Returning true means the click was dealt with, even when nothing is sent, as for a tub
        // that is not carried or already lies in the offer.
        if (!tub || tub->container == demoworld::kOwnOfferSerial) return true;
        s.trade.dyeAsked = true;
        s.out.push_back(HuePickerMsg(serial, demoworld::kGraphicDyeTub, demoworld::kGraphicDyeTub));
        return true;
    }
    if (serial != demoworld::kTraderSerial) return false;
    if (!s.trade.tradeOpen) OpenTrade(s);
    return true;
}

void OnHueChosen(DemoSession& s, const PeerBytes& m) {
    if (m.size() < 9 || !s.trade.dyeAsked || BE(m, 1, 4) != demoworld::kDyeTubSerial) return;
    // The request ends before the hue is judged, so a refused colour also requires using the tub
    // again. Hues 2 and 1001 pass; 1 and 1002 do not.
    s.trade.dyeAsked = false;
    const uint16_t hue = static_cast<uint16_t>(BE(m, 7, 2));
    if (hue < kFirstHue || hue > kLastHue) {
        s.out.push_back(SystemLineMsg("The dye will not take that colour."));
        return;
    }
    s.out.push_back(EquipItemMsg(demoworld::kShirtSerial, demoworld::kGraphicShirt, kShirtLayer,
                                 demoworld::Player().serial, hue));
    s.out.push_back(SystemLineMsg("You dip your shirt in the tub, and it takes the colour."));
}

bool DropForTrade(DemoSession& s, uint32_t serial, uint32_t target) {
    if (target != demoworld::kTraderSerial && target != demoworld::kOwnOfferSerial) return false;
    Item* item = Carried(s, serial);
    if (!item || (target == demoworld::kOwnOfferSerial && !s.trade.tradeOpen)) return false;
    // The window must exist before the item is placed in it. OpenTrade only sets a flag and
    // appends to s.out, so the item pointer stays valid across the call.
    if (!s.trade.tradeOpen) OpenTrade(s);
    Offer(s, *item);
    s.out.push_back(PickUpDoneMsg());
    return true;
}

void OnTradeAnswer(DemoSession& s, const PeerBytes& m) {
    // The serial at offset 4 must be the player's own offer, the one OpenTrade announced.
    if (m.size() < 17 || !s.trade.tradeOpen || BE(m, 4, 4) != demoworld::kOwnOfferSerial) return;
    if (m[3] == kCancel) return CloseTrade(s, false);
    if (m[3] != kAcceptStates) return;
    // Zero at offset 8 means the player has withdrawn the acceptance; the reply clears both sides'
    // marks and the trade stays open.
    if (BE(m, 8, 4) == 0) {
        s.out.push_back(SecureTradeMsg(kAcceptStates, demoworld::kOwnOfferSerial, 0, 0));
        return;
    }
    // He gives his lantern only for something: a trade of nothing would fill the backpack.
    if (std::none_of(s.pack.begin(), s.pack.end(), [](const Item& item) {
            return item.container == demoworld::kOwnOfferSerial;
        })) {
        // The player's mark is shown as set and the trader's as unset, and the window stays open
        // for an item to be added.
        s.out.push_back(SecureTradeMsg(kAcceptStates, demoworld::kOwnOfferSerial, 1, 0));
        s.out.push_back(TraderSays("Offer me something first."));
        return;
    }
    // The trader accepts at once, and the goods change hands.
    s.out.push_back(SecureTradeMsg(kAcceptStates, demoworld::kOwnOfferSerial, 1, 1));
    CloseTrade(s, true);
}

void OnSkillQuery(DemoSession& s) {
    s.out.push_back(SkillValuesMsg());
}

void OnTextCommand(DemoSession& s, const PeerBytes& m) {
    if (m.size() < 5 || m[3] != kUseSkill) return;
    // "<skill> <0>": the number runs from offset 4 to its space or zero.
    size_t skill = 0, at = 4;
    // At most four digits are read, so the number stays at 9999 or below and cannot overflow. It
    // indexes the skill list from 0, whereas SkillValuesMsg numbers the same list from 1.
    for (; at < m.size() && at < 8 && std::isdigit(m[at]); ++at) skill = skill * 10 + (m[at] - '0');
    const std::vector<demoworld::Skill>& skills = demoworld::Skills();
    // When no digit was read, at is still 4; without that test an empty request would count as
    // skill 0.
    if (at == 4 || skill >= skills.size() || !skills[skill].usable) {
        s.out.push_back(SystemLineMsg("You cannot use that skill."));
        return;
    }
    s.out.push_back(
        SystemLineMsg(std::string("You use ") + skills[skill].name + ", and feel a little wiser."));
}

void OfferSellList(DemoSession& s, const std::string& speech) {
    std::string lower = speech;
    // The cast to unsigned char is required because tolower is undefined for negative values,
    // which bytes above 127 can be in a plain char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const demoworld::Mobile* grocer = nullptr;
    for (const demoworld::Mobile& m : demoworld::Creatures())
        if (m.serial == demoworld::kVendorSerial) grocer = &m;
    // Distance is measured on each axis from the grocer's listed home, not from where he may have
    // wandered. With a home at x 100, a player at x 118 is heard and one at 119 is not.
    if (lower.find("sell") == std::string::npos || !grocer ||
        std::abs(grocer->x - s.x) > kHearing || std::abs(grocer->y - s.y) > kHearing)
        return;
    std::vector<PeerSellEntry> entries;
    for (const Item& item : s.pack)
        if (const uint32_t price = SellPrice(s, item); price != 0 && item.serial != s.held)
            entries.push_back(
                {item.serial, item.graphic, item.hue, item.amount, static_cast<uint16_t>(price)});
    const PeerSpeech says{demoworld::kVendorSerial,
                          400,
                          0,
                          0,
                          3,
                          "Brom the grocer",
                          entries.empty() ? "You have nothing I would buy." : "Let me see."};
    s.out.push_back(SpeechMsg(says));
    if (entries.empty()) return;
    s.trade.sellOffered = true;
    s.out.push_back(SellListMsg(demoworld::kVendorSerial, entries));
}

void OnSellItems(const DemoGame& game, DemoSession& s, const PeerBytes& m) {
    if (m.size() < 9 || !s.trade.sellOffered || BE(m, 3, 4) != demoworld::kVendorSerial) return;
    // Every entry names a carried good he buys, once, in at most the amount carried.
    const size_t count = BE(m, 7, 2);
    // The exact size test keeps the reads below inside the message: two entries need 9 + 12 = 21
    // bytes.
    bool valid = count != 0 && m.size() == 9 + 6 * count;
    uint64_t total = 0;
    for (size_t i = 0; valid && i < count; ++i) {
        const size_t at = 9 + 6 * i;
        const uint32_t serial = BE(m, at, 4);
        const uint16_t quantity = static_cast<uint16_t>(BE(m, at + 4, 2));
        const Item* item = Carried(s, serial);
        // The price is worked out again from the present pack, since an item may have moved or
        // been filled after the list was sent.
        const uint32_t price = item && serial != s.held ? SellPrice(s, *item) : 0;
        // A serial may appear once only. Otherwise two entries of 4 from a pile of 5 would each
        // pass the amount test and together take 8.
        for (size_t j = 0; valid && j < i; ++j) valid = BE(m, 9 + 6 * j, 4) != serial;
        valid = valid && price != 0 && quantity >= 1 && quantity <= item->amount;
        total += uint64_t{price} * quantity;
    }
    // Nothing has been changed up to this point, so a single bad entry refuses the whole sale. The
    // offer stays open for another answer.
    if (!valid) {
        s.out.push_back(SystemLineMsg("Brom will not buy that."));
        s.out.push_back(BuyResultMsg(demoworld::kVendorSerial, 1));
        return;
    }
    s.trade.sellOffered = false;
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 9 + 6 * i;
        const uint32_t serial = BE(m, at, 4);
        // The lookup is repeated for each entry because an earlier removal may have shifted the
        // items. It cannot fail, as the first pass found every serial and ruled out repeats.
        Item* item = Carried(s, serial);
        item->amount = static_cast<uint16_t>(item->amount - BE(m, at + 4, 2));
        if (item->amount != 0) {
            s.out.push_back(ContainerAddItemMsg(Contained(*item)));
            continue;
        }
        s.out.push_back(DeleteObjectMsg(serial));
        std::erase_if(s.pack, [serial](const Item& held) { return held.serial == serial; });
    }
    // The sum is formed in 64 bits and capped at the largest 32-bit value, so a rich player's
    // money cannot wrap round to a small amount. The status record comes after it to show the new
    // balance.
    s.money = static_cast<uint32_t>(std::min<uint64_t>(s.money + total, 0xFFFFFFFF));
    s.out.push_back(game.StatusRecord(s));
    s.out.push_back(BuyResultMsg(demoworld::kVendorSerial, 0));
    s.out.push_back(SystemLineMsg("Brom pays you " + std::to_string(total) + " gold."));
}
