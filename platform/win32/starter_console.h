// The arguments the program was started with, and one line of text for whoever started it.
#pragma once

#include <string>
#include <vector>

namespace tolvex {

// The arguments of the program's command line, without the program's own name, split as
// the Windows C runtime splits them. The text after the name, as wWinMain receives it,
// tells whether there are any, so that a start without arguments loads nothing for them.
std::vector<std::wstring> ProgramArguments(const wchar_t* afterName);

// Writes the line, with CR LF, into the standard output when that is a file or a pipe (in
// the ANSI code page), else into the console of the process that started the program, when
// it has one (AttachConsole(ATTACH_PARENT_PROCESS)); otherwise nowhere.
void WriteLineForStarter(const std::wstring& line);

}  // namespace tolvex
