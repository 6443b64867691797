// A console of this test process for a while, as a prompt has one: the programs it starts
// find it as their starter's console.
#pragma once

#include <string>

#include <windows.h>

namespace tolvex::e2e {

class OwnConsole {
public:
    // A new console, its window hidden, that shows bytes in the code page.
    explicit OwnConsole(UINT outputCodePage);
    // Frees the console and gives back the standard handles this process had before.
    ~OwnConsole();
    OwnConsole(const OwnConsole&) = delete;
    OwnConsole& operator=(const OwnConsole&) = delete;

    // Every character cell of the screen buffer, row after row, as one text: a line longer
    // than a row reads on without a break.
    std::wstring Cells() const;

private:
    HANDLE input_;
    HANDLE output_;
    HANDLE error_;
};

}  // namespace tolvex::e2e
