/*
 * Links the walks in progress into a doubly linked list headed by newest_, so that SkipDeleted can
 * reach each one and move its cursor off a dying gump.
 */
#include "gump/GumpWalk.h"

#include "gump/CGump.h"

GumpWalk* GumpWalk::newest_ = nullptr;

GumpWalk::GumpWalk(CGump* first, Direction direction)
    : gump_(first), direction_(direction), older_(newest_) {
    if (older_) older_->newer_ = this;
    newest_ = this;
}

GumpWalk::~GumpWalk() {
    if (older_) older_->newer_ = newer_;
    if (newer_)
        newer_->older_ = older_;
    else
        newest_ = older_;
}

CGump* GumpWalk::Following(CGump* gump) const {
    return direction_ == kTowardsBack ? gump->next : gump->prev;
}

CGump* GumpWalk::Next() {
    CGump* current = gump_;
    if (current) gump_ = Following(current);
    return current;
}

// Has to run while the dying gump's next and prev still hold, since Following reads them.
void GumpWalk::SkipDeleted(CGump* dying) {
    for (GumpWalk* walk = newest_; walk; walk = walk->older_)
        if (walk->gump_ == dying) walk->gump_ = walk->Following(dying);
}
