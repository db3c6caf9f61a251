#pragma once
// Where text fields find their fonts. Bitmap fonts are registered by name; every other
// name is an outline font resolved through one table ("notosans" to a Korean-capable
// system font; "arial", "Verdana" and "" to the default). A font file found in the
// content folder's font/ (name.ttf or name.otf) overrides the table. An unknown name
// uses the default, with one trace. Process-wide; clear() for tests.
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {

class bitmap_font;

class font_registry {
 public:
  static font_registry& getInstance();

  void register_bitmap_font(const std::string& in_name, std::shared_ptr<bitmap_font> in_font);
  void unregister_bitmap_font(const std::string& in_name);
  std::shared_ptr<bitmap_font> get_bitmap_font(const std::string& in_name) const;

  // Content folder whose font/ subfolder may hold overriding font files ("" = none).
  void set_content_folder(const std::string& in_folder) { content_folder_ = in_folder; }
  const std::string& content_folder() const { return content_folder_; }

  // The file the outline font name resolves to; "" when no font file exists at all.
  std::string resolve_outline_font(const std::string& in_name);
  // Files tried for the default font, in order.
  static std::vector<std::string> default_font_files();

  void clear();

 private:
  font_registry() = default;
  std::string content_folder_;
  std::vector<std::pair<std::string, std::shared_ptr<bitmap_font>>> bitmap_fonts_;
};

}  // namespace vesk::platform
