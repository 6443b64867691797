// The build's reading of a package's Install.ini: the five captions as CMake variables
// for the package's source, tolvex_caption_N as the text and tolvex_caption_formatted_N
// escaped for a column of formatted text; or, for a file the program would refuse, the
// program's reason on the standard error and exit code 1.
//   msi_captions <Install.ini> <output.cmake>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "app/msi_captions/formatted_text.h"
#include "app/msi_captions/package_captions.h"
#include "platform/portable/utf8_codec.h"
#include "platform/portable/world/portable_world.h"

namespace tolvex {
namespace {

// The text as a quoted CMake argument: UTF-8 with '\', '"' and '$' escaped.
std::string CMakeQuoted(const AnsiCodec& utf8, const std::wstring& text) {
    std::string quoted = "\"";
    for (const char c : utf8.ToAnsi(text)) {
        if (c == '\\' || c == '"' || c == '$') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

bool WriteCaptions(const char* path, const AnsiCodec& utf8, const PackageCaptions& captions) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (std::size_t index = 0; index < captions.size(); ++index) {
        const std::string number = std::to_string(index + 1);
        out << "set(tolvex_caption_" << number << " " << CMakeQuoted(utf8, captions[index])
            << ")\nset(tolvex_caption_formatted_" << number << " "
            << CMakeQuoted(utf8, FormattedText(captions[index])) << ")\n";
    }
    return static_cast<bool>(out.flush());
}

int Run(const char* settingsFile, const char* output) {
    // The program reads its settings in UTF-8, which its manifest asks for, on a system
    // whose code page is 932.
    const PortableWorld world(MakeUtf8AnsiCodec());
    const auto read = ReadPackageCaptions(world.services, world.ansi->FromAnsi(settingsFile));
    if (const auto* refused = std::get_if<CaptionsRefused>(&read)) {
        std::fprintf(stderr, "%s: %s\n", settingsFile, world.ansi->ToAnsi(refused->reason).c_str());
        return 1;
    }
    if (!WriteCaptions(output, *world.ansi, std::get<PackageCaptions>(read))) {
        std::fprintf(stderr, "cannot write %s\n", output);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace tolvex

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: msi_captions <Install.ini> <output.cmake>\n", stderr);
        return 2;
    }
    return tolvex::Run(argv[1], argv[2]);
}
