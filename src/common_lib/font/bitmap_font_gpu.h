#pragma once
// The eight bitmap fonts (numbers, floors, Noto captions with and without stroke,
// mission and yellow words), each made once from its glyph picture and BMFont
// description and registered with the text renderer under its face name on every
// fetch. A font that cannot be made gives null and is tried again next time.
// Process-wide; clear() for tests.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace vesk::platform {
class bitmap_font;
}

namespace vesk::common_lib::font {

class bitmap_font_gpu {
 public:
  static constexpr int TYPE_NUMBER = 0;
  static constexpr int TYPE_FLOOR = 1;
  static constexpr int TYPE_NOTO_MEDIUM = 2;
  static constexpr int TYPE_NOTO_MEDIUM_STROKE = 3;
  static constexpr int TYPE_NOTO_BOLD = 4;
  static constexpr int TYPE_NOTO_BOLD_STROKE = 5;
  static constexpr int TYPE_MISSION = 6;
  static constexpr int TYPE_YELLOW = 7;

  static constexpr const char* texture_font_number = "font_number";
  static constexpr const char* texture_font_floor = "font_floor";
  static constexpr const char* texture_font_noto_stroke_0 = "noto_stroke_0";
  static constexpr const char* texture_font_noto_stroke_3 = "noto_stroke_3";
  static constexpr const char* texture_font_noto_bold_stroke_0 = "noto_bold_stroke_0";
  static constexpr const char* texture_font_noto_bold_stroke_3 = "noto_bold_stroke_3";
  static constexpr const char* texture_font_mission = "font_mission";
  static constexpr const char* texture_font_yellow = "font_yellow";

  // Finds a font's glyph picture (PNG bytes) and description (BMFont XML) by resource name.
  using resource_provider = std::function<bool(const std::string& in_name, std::string& out_png, std::string& out_fnt)>;

  static bitmap_font_gpu& getInstance();

  // The resource name of a type, "" outside 0..7.
  static std::string resource_name(int in_type);

  std::shared_ptr<platform::bitmap_font> get_font(int in_type);
  std::shared_ptr<platform::bitmap_font> get_number_font() { return get_font(TYPE_NUMBER); }
  std::shared_ptr<platform::bitmap_font> get_floor_font() { return get_font(TYPE_FLOOR); }
  std::shared_ptr<platform::bitmap_font> get_mission_font() { return get_font(TYPE_MISSION); }
  std::shared_ptr<platform::bitmap_font> get_yellow_font() { return get_font(TYPE_YELLOW); }
  std::shared_ptr<platform::bitmap_font> get_font_noto_medium() { return get_font(TYPE_NOTO_MEDIUM); }
  std::shared_ptr<platform::bitmap_font> get_font_noto_medium_stroke() { return get_font(TYPE_NOTO_MEDIUM_STROKE); }
  std::shared_ptr<platform::bitmap_font> get_font_noto_bold() { return get_font(TYPE_NOTO_BOLD); }
  std::shared_ptr<platform::bitmap_font> get_font_noto_bold_stroke() { return get_font(TYPE_NOTO_BOLD_STROKE); }

  void set_resource_provider(resource_provider in_provider);
  // Fonts made so far (tests).
  int made_count() const { return made_; }
  void clear();

 private:
  bitmap_font_gpu();
  std::map<int, std::shared_ptr<platform::bitmap_font>> items_;
  resource_provider provider_;
  int made_ = 0;
};

}  // namespace vesk::common_lib::font
