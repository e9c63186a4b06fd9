#pragma once
// What the text drawing calls in other parts of the program. Each hook is named after the
// function it stands for; the default changes nothing.
struct TextHooks {
    // FilterProfanity: masks, in place, every obscene word of the text.
    void (*filterProfanity)(char* text) = [](char*) {};
};

extern TextHooks g_TextHooks;
