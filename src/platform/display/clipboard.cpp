/*
 * Answers a test text when one is set, even an empty one, and otherwise asks SDL, provided its
 * video subsystem is running.
 */
#include "platform/display/clipboard.h"

#include <SDL.h>

namespace vesk::platform::clipboard {

namespace {
std::optional<std::string>& test_text() {
  static std::optional<std::string> text;
  return text;
}
}  // namespace

std::string text() {
  if (test_text()) return *test_text();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return {};
  char* raw = SDL_GetClipboardText();
  if (!raw) return {};
  std::string out(raw);
  // SDL allocated this text, so it is copied first and then released with SDL's own function.
  SDL_free(raw);
  return out;
}

void set_test_text(std::optional<std::string> in_text) { test_text() = std::move(in_text); }

}  // namespace vesk::platform::clipboard
