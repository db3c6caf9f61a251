/*
 * Gives the ground strip its pictures, its height on screen and its movement, on top of what the
 * background strip does. A type number is turned into an atlas name and a list of picture names;
 * an unknown type gets an empty atlas name. Movement is split by sign, so the strip can travel and
 * wrap either way.
 */
#include "stages/ingame_abstract/field/field_abstract.h"

#include "logic/enums.h"
#include "platform/display/image.h"

namespace vesk::stages::ingame_abstract::field {

namespace {
constexpr int PLACEHOLDER_WIDTH = 512;
constexpr int PLACEHOLDER_HEIGHT = 220;
}  // namespace

field_abstract::field_abstract(int in_type, bool in_need_set_pos_y)
    : bg::bg_abstract(in_type), need_set_pos_y_(in_need_set_pos_y) {}

field_abstract::~field_abstract() = default;

std::string field_abstract::get_img_filename(int in_type) const {
  if (in_type >= 1 && in_type <= 10) return "field_type" + std::to_string(in_type);
  // The offset makes the numbering start at 1: type 100 gives "field_devildom1" and type 106 gives
  // "field_devildom7".
  if (in_type >= 100 && in_type <= 106) return "field_devildom" + std::to_string(in_type - 99);
  switch (in_type) {
    case 200:
      return "field_dragon";
    case 300:
      return "field_trial";
    case 301:
      return "field_infinity_lobby";
    case 302:
      return "field_bolteron";
    case 400:
      return "field_infinity_tower1";
    case 401:
      return "field_infinity_tower2";
    case 500:
      return "field_fire_mountain1";
    case 600:
      return "field_boss_dungeon1";
    default:
      return "";
  }
}

// The types listed here have three pictures and all others four, so a new type with three must be
// added here as well as to the atlas names.
std::vector<std::string> field_abstract::get_img_name_vec(int in_type) const {
  switch (in_type) {
    case 200:
    case 300:
    case 301:
    case 400:
    case 401:
      return {"1", "2", "3"};
    default:
      return {"1", "2", "3", "4"};
  }
}

bool field_abstract::move(double in_distance) {
  // Zero is caught first because it would otherwise count as a move to the right; a strip without
  // pictures has nothing to shift.
  if (in_distance == 0 || img_vec_.empty()) return false;
  return in_distance < 0 ? move_left(in_distance) : move_right(in_distance);
}

void field_abstract::place_img_y(platform::image& in_img) const {
  // The top edge is the screen height less the picture's own height, so pictures of different
  // heights share one bottom line. Without the flag they start at the top, at 0.
  in_img.set_y(need_set_pos_y_ ? static_cast<float>(logic::enums::HEIGHT - in_img.height()) : 0.f);
}

void field_abstract::placeholder_size(int& out_width, int& out_height) const {
  out_width = PLACEHOLDER_WIDTH;
  out_height = PLACEHOLDER_HEIGHT;
}

void field_abstract::dispose() {
  if (is_disposed()) return;
  need_set_pos_y_ = false;
  bg::bg_abstract::dispose();
}

}  // namespace vesk::stages::ingame_abstract::field
