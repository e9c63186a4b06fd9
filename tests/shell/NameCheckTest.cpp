#include "shell/NameCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(NameCheck, AcceptsAndRefusesNames) {
    struct Case {
        const char* name;
        int32_t expected;
    };
    const Case cases[] = {
        {"Ardo", 0},
        {"", 1},
        {"1Ardo", 1},
        {" Ardo", 1},
        {"Ar_do", 1},
        // Titles at the start, in any case; later in the name they are plain words.
        {"Lord Ardo", 1},
        {"lordan", 1},
        {"gMork", 1},
        {"Ardo Lord", 0},
        // Separators.
        {"Ann-Marie", 0},
        {"O'Neil", 0},
        {"Ardo.", 0},
        {"Ann--Marie", 1},
        {"Ann -Marie", 1},
        // A reserved name counts as a whole word only, at any of its occurrences.
        {"Tobinson", 0},
        {"Tobin Ardo", 1},
        {"Ardo Tobin", 1},
        {"ardo-TOBIN", 1},
        {"Tobinx Tobin", 1},
        {"Tobinx Tobiny", 0},
        {"Atobin.Tobin", 1},
        // A default obscene word likewise; a banned fragment anywhere.
        {"Ardo Bastard", 1},
        {"Bastardo", 0},
        {"Bastardo Bastard", 1},
        {"Sadildoman", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(IsInvalidName(c.name), c.expected) << c.name;
}

}  // namespace
