#pragma once
// What the cell grid and the world view read of the world object classes: the facts that
// picking and the art redraw need, and the light of a mobile's worn items.
#include "world/GridHooks.h"

class CRenderObj;

// Fills facts for an object of the world object classes (IsObject); false for anything else.
bool GetObjectFacts(const CRenderObj& object, ObjectFacts& facts);
// Marks dirty the light area of every worn item of the mobile (layers 0-25) that gives light.
void InvalidateWornLights(const CRenderObj& mobile);
