#pragma once
// Internal to the display library: open outline fonts by file and pixel size, kept open
// for the life of the process (or until clear()). Starts SDL_ttf on first use.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace vesk::platform {

class font_cache {
 public:
  static font_cache& getInstance();
  // Null when the file cannot be opened (traced once per file).
  TTF_Font* get(const std::string& in_path, int in_size);
  void clear();

 private:
  font_cache() = default;
  struct impl;
  impl& state();
};

}  // namespace vesk::platform
