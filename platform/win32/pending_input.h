// Input that waits in the thread's queue for windows that were not taking it.
#pragma once

namespace tolvex {

// Removes the keyboard and mouse messages that wait in the thread's queue, unhandled.
void DropPendingInput();

}  // namespace tolvex
