/*
 * Checks that Finish returns an empty string for a script that ends in time and some text when its
 * deadline passes first.
 */
#include <gtest/gtest.h>

#include "peer/ScriptedPeer.h"

namespace {

TEST(ScriptedPeer, AScriptThatOutlastsItsDeadlineFails) {
    ScriptedPeer peer;
    peer.Pause(300).Close().Start();
    EXPECT_NE(peer.Finish(20), "");
}

TEST(ScriptedPeer, AScriptThatEndsInTimePasses) {
    ScriptedPeer peer;
    peer.Pause(1).Close().Start();
    EXPECT_EQ(peer.Finish(), "");
}

}  // namespace
