#pragma once
// Builders under test: a fresh application with one unscrambled connection, the builder hooks
// at their defaults, and helpers that spell expected wire bytes by hand.
#include <functional>
#include <string>

#include "net/NetTestFixture.h"
#include "platform/headless/HeadlessHardware.h"

using Build = std::function<void(uint8_t* msg)>;

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// n zero bytes.
inline Bytes Zeros(size_t n) {
    return Bytes(n, 0);
}
// The characters of text, no terminator.
inline Bytes Chars(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class BuildTest : public NetTest {
protected:
    static constexpr uint32_t kLocalAddress = 0xC0A80117;  // 192.168.1.23

    void SetUp() override {
        NetTest::SetUp();
        headless::ResetHardware();
        Connection().localAddress = kLocalAddress;
    }
    void TearDown() override {
        headless::ResetHardware();
        NetTest::TearDown();
    }

    // What goes on the wire when the message that build makes in a buffer of bufferSize bytes
    // is sent on the connection.
    Bytes Sent(const Build& build, size_t bufferSize = kConnectionBufferSize) {
        CConnection& c = Connection();
        c.sendFill = 0;
        std::vector<uint8_t> buffer(bufferSize, 0xCC);
        build(buffer.data());
        c.SendMsg(buffer.data());
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }

    // One row of a layout table: a builder call and the bytes it must put on the wire.
    struct LayoutCase {
        const char* name;
        Build build;
        Bytes expected;
    };
    template <size_t N>
    void ExpectLayouts(const LayoutCase (&cases)[N]) {
        for (const LayoutCase& c : cases) EXPECT_EQ(Sent(c.build), c.expected) << c.name;
    }
};
