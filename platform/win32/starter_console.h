// The arguments the program was started with, and one line of text for whoever started it.
#pragma once

#include <string>
#include <vector>

namespace tolvex {

// The arguments of the program's command line, without the program's own name, split as
// the Windows C runtime splits them. The text after the name, as wWinMain receives it,
// tells whether there are any, so that a start without arguments loads nothing for them.
std::vector<std::wstring> ProgramArguments(const wchar_t* afterName);

// Writes the line, with CR LF, for whoever started the program: into the standard output
// when it is redirected, in the output code page of the starter's console when there is
// one (AttachConsole(ATTACH_PARENT_PROCESS)), else in UTF-8 with no byte-order mark;
// otherwise into that console, as UTF-16. False when there is neither: nobody reads it.
bool WriteLineForStarter(const std::wstring& line);

}  // namespace tolvex
