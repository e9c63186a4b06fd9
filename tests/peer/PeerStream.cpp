/*
 * Collects socket bytes in one buffer, starts the scrambler once four seed bytes are there, and
 * cuts messages off the front. Call NextMessage repeatedly after each Receive, as one read may
 * complete several messages.
 */
#include "peer/PeerStream.h"

#include "peer/PeerMessageTable.h"

namespace {

constexpr size_t kSeedSize = 4;

}  // namespace

void PeerStream::Receive(const uint8_t* bytes, size_t count) {
    const size_t start = pending_.size();
    pending_.insert(pending_.end(), bytes, bytes + count);
    if (!scrambler_) {
        if (pending_.size() < kSeedSize) return;
        seed_ = (static_cast<uint32_t>(pending_[0]) << 24) |
                (static_cast<uint32_t>(pending_[1]) << 16) |
                (static_cast<uint32_t>(pending_[2]) << 8) | pending_[3];
        scrambler_ = std::make_unique<PeerScrambler>(seed_);
        pending_.erase(pending_.begin(), pending_.begin() + kSeedSize);
        // Whatever arrived together with the seed is already scrambled, so it is decoded here; the
        // seed itself had to be removed first.
        scrambler_->FromProgram(pending_.data(), pending_.size());
        return;
    }
    // Only the new bytes are decoded; running older ones through again would garble them and put
    // the state out of step.
    scrambler_->FromProgram(pending_.data() + start, count);
}

PeerStream::Next PeerStream::NextMessage(PeerBytes& message) {
    // The previous message leaves the buffer only now, on the call after it was handed out.
    if (taken_ > 0) {
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken_));
        taken_ = 0;
    }
    if (!scrambler_ || pending_.empty()) return Next::NeedMore;
    int32_t length = PeerMsgLength(pending_[0]);
    if (length == kPeerNoRow) return Next::Broken;
    if (length == kPeerVariable) {
        if (pending_.size() < 3) return Next::NeedMore;
        length = (pending_[1] << 8) | pending_[2];
        // The length includes the id and the length field, so 3 is the smallest possible. Nothing
        // is consumed, so later calls answer Broken again.
        if (length < 3) return Next::Broken;
    }
    if (pending_.size() < static_cast<size_t>(length)) return Next::NeedMore;
    message.assign(pending_.begin(), pending_.begin() + length);
    taken_ = static_cast<size_t>(length);
    return Next::Message;
}

PeerBytes PeerStream::ToWire(PeerBytes message) {
    if (!scrambler_) return {};
    scrambler_->ToProgram(message.data(), message.size());
    return message;
}
