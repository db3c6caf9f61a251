/*
 * Resolves font names, either to bitmap fonts held in memory or to paths of outline font files.
 * resolve_outline_font tries the content folder first, then the name table, then the default list,
 * and returns the first file that exists. Nothing is cached, so a changed content folder or a
 * newly installed font takes effect on the next call. Both kinds share one process-wide instance,
 * which clear() empties.
 */
#include "platform/display/font_registry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "platform/core/reset_registry.h"
#include "platform/display/bitmap_font.h"
#include "platform/display/placeholder.h"

namespace vesk::platform {

namespace {
namespace fs = std::filesystem;

// The error_code overload turns an unreadable or malformed path into false instead of an
// exception.
bool is_file(const std::string& in_path) {
  std::error_code ec;
  return !in_path.empty() && fs::is_regular_file(in_path, ec);
}

// The one table from the game's font names to system font files. Names are compared
// in lower case; names not listed use the default.
const std::vector<std::pair<std::string, std::vector<std::string>>>& font_table() {
  // Order within a list is preference: the first existing file wins, so bold falls back to the
  // regular face when its own file is absent. Keys must be written in lower case, or the lookup
  // never matches them.
  static const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
      {"notosans",
       {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
        "/usr/share/fonts/truetype/nanum/NanumSquareR.ttf"}},
      {"notosansbold",
       {"/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"}},
  };
  return table;
}

// Names that mean the default font on purpose, so they reach it without a missing-font report.
const std::set<std::string>& default_names() {
  static const std::set<std::string> names = {"", "arial", "verdana", "_sans", "default"};
  return names;
}

// Taking unsigned char matters: std::tolower is undefined for negative values, which bytes of
// non-ASCII names can be.
std::string lower(std::string in_s) {
  std::transform(in_s.begin(), in_s.end(), in_s.begin(), [](unsigned char c) { return std::tolower(c); });
  return in_s;
}
}  // namespace

font_registry& font_registry::getInstance() {
  static font_registry instance;
  // A static initialiser runs once, so the reset callback is joined a single time however often
  // this is called.
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void font_registry::register_bitmap_font(const std::string& in_name, std::shared_ptr<bitmap_font> in_font) {
  // Removing first keeps names unique. A null font therefore just unregisters the name.
  unregister_bitmap_font(in_name);
  if (in_font) bitmap_fonts_.emplace_back(in_name, std::move(in_font));
}

void font_registry::unregister_bitmap_font(const std::string& in_name) {
  std::erase_if(bitmap_fonts_, [&](auto& e) { return e.first == in_name; });
}

// Compares names exactly, unlike the outline table, which ignores case.
std::shared_ptr<bitmap_font> font_registry::get_bitmap_font(const std::string& in_name) const {
  for (auto& [name, font] : bitmap_fonts_)
    if (name == in_name) return font;
  return nullptr;
}

std::vector<std::string> font_registry::default_font_files() {
  return {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf", "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"};
}

std::string font_registry::resolve_outline_font(const std::string& in_name) {
  if (!content_folder_.empty() && !in_name.empty()) {
    for (const char* ext : {".ttf", ".otf", ".TTF", ".OTF"}) {
      // Uses the name as given, not lowered, so case matters here on a case-sensitive file system.
      std::string p = (fs::path(content_folder_) / "font" / (in_name + ext)).string();
      if (is_file(p)) return p;
    }
  }
  std::string key = lower(in_name);
  bool known = default_names().count(key) > 0;
  for (auto& [name, files] : font_table()) {
    if (name != key) continue;
    // Set before the files are probed: a listed name whose files are all absent takes the default
    // without being reported as unknown.
    known = true;
    for (auto& f : files)
      if (is_file(f)) return f;
  }
  if (!known) placeholder::report_missing("font", in_name);
  for (auto& f : default_font_files())
    if (is_file(f)) return f;
  placeholder::report_missing("font", "(default)");
  return {};
}

void font_registry::clear() {
  bitmap_fonts_.clear();
  content_folder_.clear();
}

}  // namespace vesk::platform
