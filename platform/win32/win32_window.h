// General helpers of the Win32 toolkit's windows: twips and pixels, a window's text and
// its size on one line, the help file at a topic.
#pragma once

#include <string>

#include "platform/form_controls.h"

#include <windows.h>

namespace tolvex {

// Twips (1/1440 inch) to pixels at the given dots per inch.
int TwipsToPixels(int twips, UINT dpi);
int PixelsToTwips(int pixels, UINT dpi);
RECT TwipsToPixels(const TwipsRect& bounds, UINT dpi);

std::wstring WindowText(HWND window);

// Makes the window as large as its text in its font, a line for each line break it holds.
void SizeToText(HWND window);

// Opens the help file at the topic; topic 0 opens the help file's contents.
void OpenHelpTopic(HWND owner, const std::wstring& helpFile, int topic);

}  // namespace tolvex
