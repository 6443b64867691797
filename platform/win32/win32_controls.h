// Standard Win32 controls for the kinds of the dialog's layout: where a control lies in
// pixels, and the child window that shows it.
#pragma once

#include <string>
#include <vector>

#include "dialog/form.h"

#include <windows.h>

namespace tolvex {

// Twips (1/1440 inch) to pixels at the given dots per inch.
int TwipsToPixels(int twips, UINT dpi);
int PixelsToTwips(int pixels, UINT dpi);
RECT TwipsToPixels(const TwipsRect& bounds, UINT dpi);

// The bounds of a control relative to the window's client area: controls inside a
// frame are placed relative to the frame.
TwipsRect ClientBounds(const ControlLayout& control, const std::vector<ControlLayout>& layout);

// Labels placed on the window itself size themselves to their text; labels inside a
// frame keep the box of the layout, which holds several lines.
bool SizesToText(const ControlLayout& control);

// Creates the child window of a windowed control (not of a menu or its entries) at
// its place in pixels, with its window identifier and help topic.
HWND CreateControlWindow(HWND parent, const ControlLayout& control, const RECT& pixels);

std::wstring WindowText(HWND window);

// Makes the window as large as its text on one line in its font.
void SizeToText(HWND window);

// Opens the help file at the topic; topic 0 opens the help file's contents.
void OpenHelpTopic(HWND owner, const std::wstring& helpFile, int topic);

}  // namespace tolvex
