/*
 * Forwards right-button events to the parent with coordinates unchanged, drops them without one,
 * and keeps hovered current for drawing.
 */
#include "gump/CHoverControl.h"

void CHoverControl::OnRButtonDown(int32_t x, int32_t y) {
    if (parent) parent->OnRButtonDown(x, y);
}

void CHoverControl::OnRButtonUp(int32_t x, int32_t y) {
    if (parent) parent->OnRButtonUp(x, y);
}

void CHoverControl::OnMouseOver(int32_t x, int32_t y) {
    hovered = 1;
    CGump::OnMouseOver(x, y);
}

void CHoverControl::OnMouseLeave() {
    hovered = 0;
}
