/*
 * Set unlinks the reference from its old gump's list, then puts it first in the new one's; null
 * only unlinks.
 */
#include "gump/GumpRef.h"

#include "gump/CGump.h"

void GumpRefBase::Set(CGump* gump) {
    if (gump == gump_) return;
    if (gump_) {
        if (prev_)
            prev_->next_ = next_;
        else
            gump_->refs_ = next_;
        if (next_) next_->prev_ = prev_;
        next_ = prev_ = nullptr;
    }
    gump_ = gump;
    if (gump) {
        next_ = gump->refs_;
        if (next_) next_->prev_ = this;
        gump->refs_ = this;
    }
}
