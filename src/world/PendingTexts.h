#pragma once
// The overhead texts of objects that the server removed, kept for a few seconds so that they
// come back over the object when the server describes it again (a container that is opened and
// closed, a pile that is moved).
#include <cstdint>

#include "shell/CStr.h"

struct PendingText {
    uint32_t serial = 0;  // of the object the text was over
    uint8_t age = 0;      // agings so far, one a second
    CStr text;
    uint16_t hue = 0;
    uint16_t font = 0;
    uint32_t creationTick = 0;  // of the bark, so that it expires when the old one would have
    uint32_t lifetime = 0;
};

class PendingTexts {
public:
    PendingTexts() = default;
    ~PendingTexts();
    PendingTexts(const PendingTexts&) = delete;
    PendingTexts& operator=(const PendingTexts&) = delete;

    // Appends a record of age 0 at the tail.
    void Append(uint32_t serial, const char* text, uint16_t hue, uint16_t font,
                uint32_t creationTick, uint32_t lifetime);
    // Every record ages by one; a record aged more than four times goes.
    void Age();
    // Hands every record of the serial, newest first, to restore and drops it.
    template <class Restore>
    void TakeFor(uint32_t serial, Restore&& restore) {
        for (Node* node = tail_; node;) {
            Node* older = node->prev;
            if (node->record.serial == serial) {
                restore(static_cast<const PendingText&>(node->record));
                Remove(node);
            }
            node = older;
        }
    }
    void Clear();

    int32_t Count() const { return count_; }

private:
    struct Node {
        Node* next = nullptr;
        Node* prev = nullptr;
        PendingText record;
    };
    void Remove(Node* node);

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    int32_t count_ = 0;
};
