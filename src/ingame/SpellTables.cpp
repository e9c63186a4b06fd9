/*
 * Keeps three parallel spell tables and looks up names, spoken words, reagents and circles in
 * them. The lookups take spell numbers from 1 and subtract 1 for the index, so an entry must stand
 * at the same position in all three tables. The reagent text is a string of digits, which a caller
 * turns into names one character at a time through ReagentName.
 */
#include "ingame/SpellTables.h"

#include "gump/TextUtil.h"

// This counts from 0 while SpellName counts from 1, so 1 must be added before a lookup. The
// initial -1 then becomes 0, which SpellName answers with "".
int32_t g_LastSpell = -1;

// The words in parentheses are repeated in SpellWordsTable, so a change to them has to be made in
// both places.
const char* const SpellTable[kSpellCount + 1] = {
    // First circle
    "Kindle (Ul Ferro)",
    "Mend (Sana Vel)",
    "Stumble (Pes Lato)",
    "Dim Sight (Lux Ab)",
    "Quiet Step (Tac Pedes)",
    "Spark (Ignis Mi)",
    "Lesser Ward (Tuta Min)",
    "Sate (Cibo Ven)",
    // Second circle
    "Keen Eye (Acu Ocul)",
    "Open Latch (Sera Ap)",
    "Frost Touch (Gel Man)",
    "Steady Hand (Fir Man)",
    "Unmake Snare (Laq Sol)",
    "Lesser Cure (Pur Min)",
    "Quickness (Cel Pes)",
    "Weaken (Vir Ab)",
    // Third circle
    "Seal Door (Sera Clau)",
    "Firebolt (Ignis Tel)",
    "Blink (Sal Loc)",
    "Venom (Tox Ven)",
    "Snare (Laq Pon)",
    "Ward of Stone (Tuta Lap)",
    "Shift Weight (Pon Mut)",
    "Sight Beyond (Ocul Ult)",
    // Fourth circle
    "Greater Mend (Sana Mag)",
    "Curse (Mal Dic)",
    "Flame Wall (Mur Ign)",
    "Thunder Hand (Ton Man)",
    "Fetch (Vac Ad)",
    "Hold Breath (Spi Ten)",
    "Mark Rune (Sig Loc)",
    "Lightning (Ful Tel)",
    // Fifth circle
    "Scatter Magic (Mag Dis)",
    "Mirror Self (Sui Spec)",
    "Mind Lash (Ment Fla)",
    "Arcane Ward (Tuta Arc)",
    "Paralyze (Imm Cor)",
    "Poison Cloud (Tox Neb)",
    "Summon Beast (Vac Fer)",
    "Reveal (Vel Ap)",
    // Sixth circle
    "Dispel Field (Mur Dis)",
    "Energy Bolt (Vis Tel)",
    "Explosion (Ruo Ign)",
    "Vanish (Nul Vis)",
    "Gate Mark (Port Sig)",
    "Mass Curse (Mal Omn)",
    "Stone Wall (Mur Lap)",
    "Spirit Speech (Vox Man)",
    // Seventh circle
    "Chain Lightning (Ful Cat)",
    "Energy Field (Mur Vis)",
    "Flame Storm (Ign Tem)",
    "Recall Gate (Port Red)",
    "Mana Drain (Vis Bib)",
    "Meteor Swarm (Sax Cael)",
    "Shapeshift (Form Mut)",
    "Mass Dispel (Dis Omn)",
    // Eighth circle
    "Earthquake (Ter Mov)",
    "Energy Vortex (Vort Vis)",
    "Resurrect (Vit Red)",
    "Air Spirit (Aer Vac)",
    "Summon Shade (Umb Vac)",
    "Earth Spirit (Ter Vac)",
    "Fire Spirit (Ign Vac)",
    "Water Spirit (Aqu Vac)",
    "",
};

// The rows hold seven entries and do not line up with the circles: "Sera Clau", third in its row,
// is index 16 and belongs to spell 17, the first of the third circle.
const char* const SpellWordsTable[kSpellCount + 1] = {
    "Ul Ferro", "Sana Vel", "Pes Lato",  "Lux Ab",    "Tac Pedes", "Ignis Mi", "Tuta Min",
    "Cibo Ven", "Acu Ocul", "Sera Ap",   "Gel Man",   "Fir Man",   "Laq Sol",  "Pur Min",
    "Cel Pes",  "Vir Ab",   "Sera Clau", "Ignis Tel", "Sal Loc",   "Tox Ven",  "Laq Pon",
    "Tuta Lap", "Pon Mut",  "Ocul Ult",  "Sana Mag",  "Mal Dic",   "Mur Ign",  "Ton Man",
    "Vac Ad",   "Spi Ten",  "Sig Loc",   "Ful Tel",   "Mag Dis",   "Sui Spec", "Ment Fla",
    "Tuta Arc", "Imm Cor",  "Tox Neb",   "Vac Fer",   "Vel Ap",    "Mur Dis",  "Vis Tel",
    "Ruo Ign",  "Nul Vis",  "Port Sig",  "Mal Omn",   "Mur Lap",   "Vox Man",  "Ful Cat",
    "Mur Vis",  "Ign Tem",  "Port Red",  "Vis Bib",   "Sax Cael",  "Form Mut", "Dis Omn",
    "Ter Mov",  "Vort Vis", "Vit Red",   "Aer Vac",   "Umb Vac",   "Ter Vac",  "Ign Vac",
    "Aqu Vac",  "",
};

// Each character stands for one reagent, not the text for one number: "17" for spell 1 means
// reagents 1 and 7, Emberleaf and Cinder dust.
const char* const SpellReagentTable[kSpellCount + 1] = {
    "17",     "14",    "36",     "27",     "26",     "17",     "48",     "15",     "28",
    "16",     "38",    "45",     "25",     "34",     "14",     "26",     "136",    "178",
    "46",     "38",    "256",    "148",    "146",    "258",    "134",    "236",    "178",
    "157",    "146",   "348",    "245",    "178",    "2578",   "136",    "236",    "1458",
    "356",    "378",   "1246",   "258",    "2356",   "1578",   "1378",   "2467",   "1458",
    "2367",   "1568",  "3458",   "12478",  "13568",  "13578",  "12458",  "23578",  "13678",
    "23456",  "12358", "124578", "135678", "123468", "234578", "134678", "124568", "135678",
    "234568", "",
};

// Spell 1 reads entry 0, "Kindle (Ul Ferro)", and gives "Kindle".
const char* SpellName(int32_t spell) {
    return IsSpellNumber(spell) ? StripParenSuffix(SpellTable[spell - 1]) : "";
}

// The result points to a constant text, so unlike that of SpellName it stays valid after further
// calls.
const char* SpellWords(int32_t spell) {
    return IsSpellNumber(spell) ? SpellWordsTable[spell - 1] : "";
}

// A bad number gives an empty text, so a loop over its digits simply does nothing.
const char* SpellReagents(int32_t spell) {
    return IsSpellNumber(spell) ? SpellReagentTable[spell - 1] : "";
}

// Spell 17 has circle (17 - 1) / 8 + 1 = 3, "Third Circle". SpellCircle does not check its input:
// for spell 0 the division truncates to 0 and gives circle 1, so a spell number should be tested
// with IsSpellNumber first.
const char* CircleName(int32_t circle) {
    static const char* const kNames[kCircleCount] = {
        "First Circle", "Second Circle", "Third Circle",   "Fourth Circle",
        "Fifth Circle", "Sixth Circle",  "Seventh Circle", "Eigth Circle"};
    return circle >= 1 && circle <= kCircleCount ? kNames[circle - 1] : "Bad Circle";
}

// Digits have consecutive character codes, so '3' - '1' gives index 2, "Pale clove". The
// terminator of a reagent text also yields "Bad reagent", so a loop has to stop before it.
const char* ReagentName(char digit) {
    static const char* const kNames[8] = {"Emberleaf",  "Duskcap",    "Pale clove",  "Goldroot",
                                          "Marsh bulb", "Web thread", "Cinder dust", "Sea glass"};
    return digit >= '1' && digit <= '8' ? kNames[digit - '1'] : "Bad reagent";
}
