#include "platform/display/font_cache.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <utility>

#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::platform {

struct font_cache::impl {
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  std::set<std::string> failed;
  // Open fonts are closed when the process ends, so nothing is left for the leak checker.
  ~impl() {
    if (TTF_WasInit())
      for (auto& [k, f] : fonts) TTF_CloseFont(f);
  }
};

font_cache& font_cache::getInstance() {
  static font_cache instance;
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

font_cache::impl& font_cache::state() {
  static impl s;
  return s;
}

TTF_Font* font_cache::get(const std::string& in_path, int in_size) {
  if (in_path.empty() || in_size <= 0) return nullptr;
  if (in_size > 512) in_size = 512;
  auto key = std::make_pair(in_path, in_size);
  auto& s = state();
  auto it = s.fonts.find(key);
  if (it != s.fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    trace("font", std::string("SDL_ttf cannot start: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(in_path.c_str(), in_size);
  if (!f) {
    if (s.failed.insert(in_path).second) trace("font", "cannot open " + in_path + ": " + TTF_GetError());
    return nullptr;
  }
  // The font's own hinting at the size asked for: strokes land on whole pixels, so thin
  // strokes of small Hangul stay visible.
  TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
  s.fonts[key] = f;
  return f;
}

void font_cache::clear() {
  auto& s = state();
  if (TTF_WasInit())
    for (auto& [k, f] : s.fonts) TTF_CloseFont(f);
  s.fonts.clear();
  s.failed.clear();
}

}  // namespace vesk::platform
