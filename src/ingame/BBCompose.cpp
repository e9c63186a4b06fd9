/*
 * Edits and scrolls message text held as one string per line. OnKey sends a code to Move, Insert,
 * Enter or Backspace, which keep the text and the caret in step; Insert then runs WrapLine down
 * the body until the text fits. lines_ holds lineCount_ + 1 strings, the last one empty, so an
 * edit that adds or removes a line must change both. SetArea has to come before typing or
 * clicking, since wrapping and PlaceCaret work from its box.
 */
#include "ingame/BBCompose.h"

#include <algorithm>

#include "gump/CGump.h"

namespace {

constexpr int32_t kKeyBackspace = 8;
constexpr int32_t kKeyEnter = 13;

}  // namespace

void BBCompose::SetArea(int32_t left, int32_t top, int32_t right, int32_t bottom,
                        int32_t firstLineY, int32_t lineHeight) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    firstLineY_ = firstLineY;
    // PlaceCaret divides by the line height, so it must not be 0.
    lineHeight_ = std::max(lineHeight, 1);
}

bool BBCompose::AddLine(const char* text) {
    if (lineCount_ >= kBBReadLines) return false;
    // Inserting at lineCount_ puts the line before the empty place, which stays last.
    lines_.insert(lines_.begin() + lineCount_, std::string(text));
    ++lineCount_;
    return true;
}

const std::string& BBCompose::Line(int32_t i) const {
    return lines_[static_cast<size_t>(std::clamp(i, 0, lineCount_))];
}

bool BBCompose::LineUp() {
    if (topLine <= 0) return false;
    --topLine;
    return true;
}

bool BBCompose::LineDown() {
    if (topLine + 1 >= lineCount_) return false;
    ++topLine;
    return true;
}

void BBCompose::ThumbMoved(int32_t position, int32_t range) {
    if (lineCount_ == 0 || range <= 0) return;
    const int64_t line = int64_t{lineCount_} * position / range;
    topLine = static_cast<int32_t>(std::clamp<int64_t>(line, 0, lineCount_ - 1));
}

bool BBCompose::PlaceCaret(int32_t x, int32_t y) {
    if (x < left_ || x > right_ || y < top_ || y > bottom_ || y < firstLineY_) return false;
    // With topLine 3 and a line height of 12, a click 25 below the first line's top gives 3 + 2 =
    // 5; a click below the text gives the empty place.
    caretLine = std::min(topLine + (y - firstLineY_) / lineHeight_, lineCount_);
    caretColumn =
        caretLine < lineCount_ ? measure_.CharIndexAtX(Line(caretLine).c_str(), x - left_) : 0;
    return true;
}

void BBCompose::FollowCaret() {
    if (firstLineY_ + (caretLine - topLine + 1) * lineHeight_ > bottom_) ++topLine;
}

void BBCompose::ClampColumn() {
    caretColumn = std::clamp(caretColumn, 0, Length(caretLine));
}

bool BBCompose::OnKey(int32_t code) {
    if (code == kKeyBackspace) return Backspace();
    if (code == kKeyEnter) return Enter();
    if (code >= kGumpKeyPageUp && code <= kGumpKeyDown) return Move(code);
    if (code >= 0 && code <= 255 && measure_.HasGlyph(static_cast<uint8_t>(code)))
        return Insert(static_cast<uint8_t>(code));
    return false;
}

bool BBCompose::Move(int32_t code) {
    switch (code) {
        case kGumpKeyPageUp:
            caretLine = 0;
            break;
        case kGumpKeyPageDown:
            caretLine = std::max(lineCount_ - 1, 0);
            break;
        case kGumpKeyEnd:
            caretColumn = Length(caretLine);
            break;
        case kGumpKeyHome:
            caretColumn = 0;
            break;
        case kGumpKeyLeft:
            if (caretColumn > 0) {
                --caretColumn;
            } else if (caretLine > 0) {
                --caretLine;
                caretColumn = Length(caretLine);
            }
            break;
        case kGumpKeyUp:
            if (caretLine > 0) --caretLine;
            break;
        case kGumpKeyRight:
            // At the end of a line, Right goes on only if the next line fits the box, so it does
            // not scroll: with height 12 and a box of 120, a caret 8 lines below topLine passes
            // (10 * 12), one 9 below does not.
            if (caretColumn < Length(caretLine)) {
                ++caretColumn;
            } else if (caretLine < lineCount_ &&
                       (caretLine - topLine + 2) * lineHeight_ <= bottom_ - top_) {
                ++caretLine;
                caretColumn = 0;
            }
            break;
        case kGumpKeyDown:
            if (caretLine < lineCount_) {
                ++caretLine;
                FollowCaret();
            }
            break;
        default:
            return false;
    }
    // Up and Down keep the column, which may lie past the end of the new line: column 30 on a line
    // of 12 becomes 12.
    ClampColumn();
    return true;
}

bool BBCompose::Insert(uint8_t character) {
    // Typing on the empty place turns it into a line, so a new empty place is added after it.
    if (caretLine >= lineCount_) {
        if (lineCount_ + 1 > kBBComposeLines) return false;
        caretLine = lineCount_++;
        lines_.emplace_back();
    }
    std::string& line = lines_[static_cast<size_t>(caretLine)];
    caretColumn = std::clamp(caretColumn, 0, static_cast<int32_t>(line.size()));
    line.insert(line.begin() + caretColumn, static_cast<char>(character));
    ++caretColumn;
    Wrap wrap;
    // A tail pushed to the next line can make that one too long in turn, so wrapping goes on until
    // a line fits or the body is full.
    int32_t i = caretLine;
    while ((wrap = WrapLine(i)) == Wrap::kMoved) ++i;
    // The character that wrapped off the full body is lost with the caret's step over it.
    if (wrap == Wrap::kFull && i == caretLine)
        caretColumn = std::clamp(caretColumn - 1, 0, Length(i));
    return true;
}

BBCompose::Wrap BBCompose::WrapLine(int32_t i) {
    std::string& line = lines_[static_cast<size_t>(i)];
    const int32_t length = static_cast<int32_t>(line.size());
    const int32_t at = LineBreak(measure_, line.c_str(), length, right_ - left_ - 2, kBBLineLength);
    if (at >= length) return Wrap::kNone;
    if (i == lineCount_ - 1) {
        if (lineCount_ + 1 > kBBComposeLines) {
            line.resize(static_cast<size_t>(at));
            return Wrap::kFull;
        }
        ++lineCount_;
        lines_.emplace_back();
    }
    // Fetched again because emplace_back may have moved the strings and left the earlier reference
    // dangling.
    std::string& cut = lines_[static_cast<size_t>(i)];
    lines_[static_cast<size_t>(i + 1)].insert(0, cut, static_cast<size_t>(at));
    cut.resize(static_cast<size_t>(at));
    // With a break at 60, a caret at column 61 goes to column 1 of the next line.
    if (caretLine == i && caretColumn >= at) {
        caretLine = i + 1;
        caretColumn = std::max(caretColumn - at, 0);
        FollowCaret();
    }
    return Wrap::kMoved;
}

bool BBCompose::Enter() {
    if (lineCount_ + 1 > kBBComposeLines) return false;
    std::string& line = lines_[static_cast<size_t>(caretLine)];
    const size_t column = static_cast<size_t>(std::clamp(caretColumn, 0, Length(caretLine)));
    std::string tail = line.substr(column);
    line.resize(column);
    // On the empty place both halves are empty, and the insert still leaves one string beyond the
    // new count.
    lines_.insert(lines_.begin() + caretLine + 1, std::move(tail));
    ++lineCount_;
    ++caretLine;
    caretColumn = 0;
    FollowCaret();
    return true;
}

bool BBCompose::Backspace() {
    if (caretColumn > 0 && caretLine < lineCount_) {
        std::string& line = lines_[static_cast<size_t>(caretLine)];
        const int32_t column = std::min(caretColumn, static_cast<int32_t>(line.size()));
        line.erase(static_cast<size_t>(column - 1), 1);
        caretColumn = column - 1;
    } else if (caretLine == 0) {
        return false;
    } else if (caretLine >= lineCount_) {
        caretLine = lineCount_ - 1;
        caretColumn = Length(caretLine);
        return true;
    } else {
        std::string& previous = lines_[static_cast<size_t>(caretLine - 1)];
        const int32_t oldLength = static_cast<int32_t>(previous.size());
        std::string joined = previous + lines_[static_cast<size_t>(caretLine)];
        const int32_t length = static_cast<int32_t>(joined.size());
        const int32_t at =
            LineBreak(measure_, joined.c_str(), length, right_ - left_, kBBLineLength);
        // What does not fit stays on the caret's line; when all of it fits, the line goes and the
        // count drops with it.
        if (at < length) {
            lines_[static_cast<size_t>(caretLine)] = joined.substr(static_cast<size_t>(at));
            joined.resize(static_cast<size_t>(at));
            lines_[static_cast<size_t>(caretLine - 1)] = std::move(joined);
        } else {
            lines_[static_cast<size_t>(caretLine - 1)] = std::move(joined);
            lines_.erase(lines_.begin() + caretLine);
            --lineCount_;
        }
        --caretLine;
        caretColumn = std::min(oldLength, Length(caretLine));
    }
    // A body of one empty line goes back to no lines, leaving just the empty place.
    if (lineCount_ == 1 && lines_[0].empty()) {
        lineCount_ = 0;
        lines_.resize(1);
    }
    return true;
}
