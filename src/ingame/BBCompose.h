#pragma once
// The body of a board message view: its lines, the first line on view and, while a message is
// composed, the caret and what each key does to the text. Typed text wraps from line to line
// at the body's width; the body holds at most 79 composed lines (80 received ones). After the
// last line there is always one more, empty, place where the caret stands on an empty body or
// after Enter on the last line.
#include <cstdint>
#include <string>
#include <vector>

#include "ingame/TextMeasure.h"

constexpr int32_t kBBReadLines = 80;
constexpr int32_t kBBComposeLines = 79;
constexpr int32_t kBBLineLength = 80;

class BBCompose {
public:
    enum class Wrap { kNone, kMoved, kFull };

    explicit BBCompose(const TextMeasure& measure) : measure_(measure) {}

    // The body's box in the window, the top of its first line and the height of a line.
    void SetArea(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t firstLineY,
                 int32_t lineHeight);
    int32_t Left() const { return left_; }
    int32_t Top() const { return top_; }
    int32_t Right() const { return right_; }
    int32_t Bottom() const { return bottom_; }
    int32_t FirstLineY() const { return firstLineY_; }
    int32_t LineHeight() const { return lineHeight_; }

    // A received line, kept as it came; false past the 80th.
    bool AddLine(const char* text);
    int32_t LineCount() const { return lineCount_; }
    // Line i, or the empty place after the last line.
    const std::string& Line(int32_t i) const;

    // One line of scrolling; false when the view is at that end. The thumb stands at (top line,
    // line count).
    bool LineUp();
    bool LineDown();
    // The thumb at position of range: the top line follows.
    void ThumbMoved(int32_t position, int32_t range);

    // The caret on the line and character under a point of the window; false outside the
    // body's lines.
    bool PlaceCaret(int32_t x, int32_t y);
    // A key of the compose view; false when nothing changed.
    bool OnKey(int32_t code);
    // Breaks line i where it no longer fits; the tail goes in front of the next line.
    Wrap WrapLine(int32_t i);

    int32_t topLine = 0;
    int32_t caretLine = 0;
    int32_t caretColumn = 0;

private:
    bool Move(int32_t code);
    bool Insert(uint8_t character);
    bool Enter();
    bool Backspace();
    // The caret below the view scrolls it down one line.
    void FollowCaret();
    int32_t Length(int32_t line) const { return static_cast<int32_t>(Line(line).size()); }
    void ClampColumn();

    const TextMeasure& measure_;
    int32_t left_ = 0, top_ = 0, right_ = 0, bottom_ = 0, firstLineY_ = 0, lineHeight_ = 1;
    int32_t lineCount_ = 0;
    // lineCount_ lines and the place after them.
    std::vector<std::string> lines_{std::string()};
};
