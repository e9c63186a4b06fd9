#include <cstring>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "shell/WordLists.h"

namespace {

class ProfanityFilterTest : public ShellTest {
protected:
    void TearDown() override { g_App.Destroy(); }

    std::string Filtered(const std::vector<const char*>& words, const char* text) {
        CApp& app = ConstructApp();
        app.obsceneCount = static_cast<int32_t>(words.size());
        for (size_t i = 0; i < words.size(); ++i) std::strcpy(app.obsceneWords[i], words[i]);
        char buffer[64];
        std::strcpy(buffer, text);
        FilterProfanity(buffer);
        return buffer;
    }
};

// Each masked character is "!@#$%&*"[byte % 7].
TEST_F(ProfanityFilterTest, MasksEveryOccurrenceByItsOwnBytes) {
    struct Case {
        std::vector<const char*> words;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        // A 65 % 7 = 2, B 66 % 7 = 3, C 67 % 7 = 4.
        {{"abc"}, "xABCx", "x#$%x"},
        // a 97 % 7 = 6, b 98 % 7 = 0, c 99 % 7 = 1.
        {{"abc"}, "abc abc", "*!@ *!@"},
        {{"abc"}, "ab c", "ab c"},
        // o 111 % 7 = 6, x 120 % 7 = 1; then a 97 % 7 = 6, t 116 % 7 = 4.
        {{"ox", "at"}, "oxat", "*@*%"},
        // An empty word and one that masking leaves as it is ("@" stays "@") end.
        {{"", "@@", "b"}, "a@@@b", "a@@@!"},
    };
    for (const Case& c : cases) EXPECT_EQ(Filtered(c.words, c.text), c.expected) << c.text;
}

}  // namespace
