/*
 * Answers font-name questions by forwarding them to two other singletons. Ordinary text goes to
 * font_manager, which knows names by type; the remaining getters go through bitmap_name to
 * bitmap_font_gpu. No answer is stored here, so a later call can return a different name as those
 * two change.
 */
#include "common_lib/font/font_finder.h"

#include "common_lib/font/bitmap_font_gpu.h"
#include "common_lib/font/font_manager.h"
#include "platform/display/bitmap_font.h"

namespace vesk::common_lib::font {

font_finder& font_finder::getInstance() {
  static font_finder instance;
  return instance;
}

std::string font_finder::normal_font() const {
  auto& fm = font_manager::getInstance();
  std::string name = fm.get_font_name(font_manager::TYPE_NOTOSANS);
  // An empty name means TYPE_NOTOSANS is not recorded yet or was refused. Before
  // font_manager::init has run, the fallback is empty as well.
  return name.empty() ? fm.get_font_name(font_manager::TYPE_ARIAL) : name;
}

std::string font_finder::name_font() const {
  return font_manager::getInstance().get_font_name(font_manager::TYPE_ARIAL);
}

std::string font_finder::bitmap_name(int in_type) {
  auto font = bitmap_font_gpu::getInstance().get_font(in_type);
  // A null font becomes an empty string, so callers test for "" and not for a pointer.
  return font ? font->face() : std::string();
}

std::string font_finder::number_font() const { return bitmap_name(bitmap_font_gpu::TYPE_NUMBER); }
std::string font_finder::floor_font() const { return bitmap_name(bitmap_font_gpu::TYPE_FLOOR); }
std::string font_finder::mission_font() const { return bitmap_name(bitmap_font_gpu::TYPE_MISSION); }
std::string font_finder::yellow_font() const { return bitmap_name(bitmap_font_gpu::TYPE_YELLOW); }
std::string font_finder::noto_medium() const { return bitmap_name(bitmap_font_gpu::TYPE_NOTO_MEDIUM); }
std::string font_finder::noto_medium_stroke() const { return bitmap_name(bitmap_font_gpu::TYPE_NOTO_MEDIUM_STROKE); }
std::string font_finder::noto_bold() const { return bitmap_name(bitmap_font_gpu::TYPE_NOTO_BOLD); }
std::string font_finder::noto_bold_stroke() const { return bitmap_name(bitmap_font_gpu::TYPE_NOTO_BOLD_STROKE); }

}  // namespace vesk::common_lib::font
