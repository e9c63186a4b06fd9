#pragma once
// The answers to an armed target cursor: what the player picked, or the cancel.
#include <cstdint>

// What the answer reads of the picked render object; the world's target cursor wraps the object
// it picked in one.
class TargetObject {
public:
    virtual bool IsLand() const = 0;
    // Items, containers, corpses and mobiles; a land tile answers yes as well.
    virtual bool IsDynamic() const = 0;
    virtual uint32_t Serial() const = 0;
    virtual int16_t X() const = 0;
    virtual int16_t Y() const = 0;
    virtual int16_t Z() const = 0;
    virtual uint16_t Graphic() const = 0;

protected:
    ~TargetObject() = default;
};

// The target callback that the server's target request arms: sends the picked place or object
// with the request's id and ends the target mode. Without an object nothing happens.
void SendTargetResponse(const TargetObject* object);
// Sends the cancel form and ends the target mode (a right click while a target is armed).
void SendTargetCancel();
