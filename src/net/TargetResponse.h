#pragma once
// The answers to an armed target cursor: what the player picked, or the cancel.

class CRenderObj;

// The target callback that the server's target request arms: sends the picked land (a place),
// static (a place that shows its graphic) or object (its serial) with the request's id and ends
// the target mode. Without an object nothing happens.
void SendTargetResponse(CRenderObj* picked);
// Sends the cancel form and ends the target mode (a right click while a target is armed).
void SendTargetCancel();
