#pragma once
// Internal to the display library: the legacy X11 title of a window. SDL writes WM_NAME
// as type STRING (Latin-1) holding the title's UTF-8 bytes, which window lists and tools
// that read WM_NAME show garbled for a Korean title; this writes it again as UTF8_STRING,
// the type of _NET_WM_NAME. Compiled alone: the X11 headers' macros stay out of the batch.
#include <string>

struct SDL_Window;

namespace vesk::platform {

// True when the window is an X11 window and its WM_NAME now holds in_title as UTF-8;
// false elsewhere (Wayland, no libX11), where nothing is changed.
bool write_x11_wm_name(SDL_Window* in_window, const std::string& in_title);

}  // namespace vesk::platform
