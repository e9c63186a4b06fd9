/*
 * Holds the spell texts in one constant table and cuts a spell's name out of its text on request.
 * Callers use an index from 0, the same numbering that LastSpell keeps, and SpellName checks it
 * before it touches the table.
 */
#include "ingame/SpellTable.h"

#include "gump/TextUtil.h"

// The position is the spell's index, so an entry put in or taken out renumbers all that follow.
// Circle c starts at 8 * (c - 1): "Bless" opens the third at index 16. With too few entries the
// code would still compile, and the slots at the end would be null pointers.
const char* const SpellTable[kSpellCount + 1] = {
    // First circle.
    "Stumble (Ka Dru)",
    "Kindle (In Vor)",
    "Mend Wounds (Sen Ta)",
    "Dim Sight (Ul Nox)",
    "Gnaw (Ri Fen)",
    "Fumble (Ka Oth)",
    "Stone Skin (Bal Tor)",
    "Dull Wits (Ka Mir)",
    // Second circle.
    "Spark Bolt (Vor Lum)",
    "Disarm Trap (Ul Trak)",
    "Cleanse (Sen Pur)",
    "Swiftness (Vel Ka)",
    "Might (Tor Ka)",
    "Sharp Mind (Mir Ka)",
    "Ward Trap (Trak Bal)",
    "Shield of Air (Aer Bal)",
    // Third circle.
    "Bless (Sen Mir)",
    "Fire Dart (Vor Fen)",
    "Lock (Ul Sor)",
    "Venom (Fen Nox)",
    "Far Grasp (Hand Lor)",
    "Stone Wall (Tor Wal)",
    "Short Step (Lor Vel)",
    "Unlock (Sor Ul)",
    // Fourth circle.
    "Bane (Ka Nox Mir)",
    "Curse (Nox Ka)",
    "Fire Ring (Vor Ring)",
    "Greater Mend (Sen Ta Tor)",
    "Storm Call (Aer Vor)",
    "Drain Will (Mir Fen)",
    "Recall (Lor Ret)",
    "Read Runes (Run Mir)",
    // Fifth circle.
    "Rebound (Bal Ret)",
    "Dispel Field (Ul Wal)",
    "Veil (Nox Vel)",
    "Hold (Sor Tor)",
    "Warding Field (Wal Sen)",
    "Fall Sleep (Som Nox)",
    "Mind Spike (Mir Vor)",
    "Call Beast (Bes Lor)",
    // Sixth circle.
    "Unbind (Ul Sor Tor)",
    "Energy Lash (Lum Fen)",
    "Flamebolt (Vor Tor)",
    "Fade (Nox Lum)",
    "Inscribe (Run Ta)",
    "Wide Curse (Nox Ka Ring)",
    "Poison Field (Fen Wal)",
    "Reveal (Lum Ul)",
    // Seventh circle.
    "Chain Spark (Vor Lum Ring)",
    "Force Field (Lum Wal)",
    "Flame Strike (Vor Ka Tor)",
    "Gate (Lor Gat)",
    "Mind Burn (Mir Vor Ka)",
    "Drain Power (Fen Mir Tor)",
    "Shape Change (Ret Bes)",
    "Mass Unbind (Ul Ring Tor)",
    // Eighth circle.
    "Meteor Rain (Vor Aer Ring)",
    "Spirit Call (Lor Spir)",
    "Quake (Tor Ring)",
    "Summon Storm (Aer Lor)",
    "Summon Shade (Nox Lor)",
    "Summon Flame (Vor Lor)",
    "Summon Stone (Tor Lor)",
    "Summon Tide (Aq Lor)",
    // The end of the table.
    "",
};

int32_t LastSpell = -1;

const char* SpellName(int32_t index) {
    // Index 64 is refused too, although the table has its end mark there. Index 0 passes and gives
    // "Stumble".
    if (index < 0 || index >= kSpellCount) return "";
    return StripParenSuffix(SpellTable[index]);
}
