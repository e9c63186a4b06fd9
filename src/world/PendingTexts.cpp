/*
 * Keeps removed objects' texts in a doubly linked list that owns its nodes, oldest at the head;
 * every removal goes through Remove, which keeps both ends and the count right.
 */
#include "world/PendingTexts.h"

namespace {
constexpr uint8_t kMaxAge = 4;
}

PendingTexts::~PendingTexts() {
    Clear();
}

void PendingTexts::Append(uint32_t serial, const char* text, uint16_t hue, uint16_t font,
                          uint32_t creationTick, uint32_t lifetime) {
    Node* node = new Node;
    node->record.serial = serial;
    node->record.text.Assign(text);
    node->record.hue = hue;
    node->record.font = font;
    node->record.creationTick = creationTick;
    node->record.lifetime = lifetime;
    node->prev = tail_;
    if (tail_)
        tail_->next = node;
    else
        head_ = node;
    tail_ = node;
    ++count_;
}

void PendingTexts::Age() {
    for (Node* node = head_; node;) {
        // Saved first because Remove deletes the node.
        Node* next = node->next;
        // A record survives four calls and goes on the fifth, when its age reaches 5.
        if (++node->record.age > kMaxAge) Remove(node);
        node = next;
    }
}

void PendingTexts::Clear() {
    while (head_) Remove(head_);
}

// A missing neighbour means the node is at that end, so head_ or tail_ is updated instead.
void PendingTexts::Remove(Node* node) {
    (node->prev ? node->prev->next : head_) = node->next;
    (node->next ? node->next->prev : tail_) = node->prev;
    delete node;
    --count_;
}
