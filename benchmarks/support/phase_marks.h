// Marks on the time line of a starting program, in milliseconds since its process was
// created, for telling where start-up spends its time. A watcher thread marks the moment
// the program's window is shown and the program is idle, waiting for input, as the
// start-up benchmark sees it, and then closes the window.
#pragma once

namespace tolvex::bench {

// Notes the time under the name; the marks are kept in the order they are made.
void Mark(const char* name);
// Adds milliseconds to a named share that Mark does not time by itself (a sum of calls).
void AddShare(const char* name, double milliseconds);
// Starts the watcher of the visible top-level window of this process with the title.
void WatchForIdle(const wchar_t* title);
// Prints "mark <name> <ms>" and "share <name> <ms>" lines on standard output.
void PrintMarks();

// Milliseconds on the performance counter, for timing the shares.
double NowMilliseconds();

}  // namespace tolvex::bench
