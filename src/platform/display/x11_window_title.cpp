/*
 * Rewrites a window's WM_NAME property through Xlib functions looked up at run time. Each
 * precondition is checked before the property is touched, so a false return leaves the title as it
 * was.
 */
#include "platform/display/x11_window_title.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace vesk::platform {

bool write_x11_wm_name(SDL_Window* in_window, const std::string& in_title) {
  if (!in_window) return false;
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before SDL_GetWindowWMInfo is called.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(in_window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  // SDL loads libX11 itself at run time; the game takes the same library the same way,
  // so the binary needs no link to it.
  static void* const lib = SDL_LoadObject("libX11.so.6");
  // The static load is tried once per process, so a failure is remembered too.
  if (!lib) return false;
  using intern_atom_fn = Atom (*)(Display*, const char*, Bool);
  using change_property_fn = int (*)(Display*, Window, Atom, Atom, int, int, const unsigned char*, int);
  using flush_fn = int (*)(Display*);
  auto intern_atom = reinterpret_cast<intern_atom_fn>(SDL_LoadFunction(lib, "XInternAtom"));
  auto change_property = reinterpret_cast<change_property_fn>(SDL_LoadFunction(lib, "XChangeProperty"));
  auto flush = reinterpret_cast<flush_fn>(SDL_LoadFunction(lib, "XFlush"));
  if (!intern_atom || !change_property || !flush) return false;
  Display* display = info.info.x11.display;
  // False lets the server create the atom if it does not exist yet.
  const Atom utf8 = intern_atom(display, "UTF8_STRING", False);
  if (utf8 == None) return false;
  // With format 8 the length counts bytes, not characters: one Hangul syllable counts as 3.
  change_property(display, info.info.x11.window, XA_WM_NAME, utf8, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(in_title.data()), static_cast<int>(in_title.size()));
  // Xlib buffers requests, so without the flush the new title could wait there.
  flush(display);
  return true;
}

}  // namespace vesk::platform
