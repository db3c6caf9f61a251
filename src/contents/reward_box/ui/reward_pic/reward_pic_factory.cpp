/*
 * Builds the picture of a reward as a group of image, grade symbol and caption. The face function
 * registered for the reward's type supplies the texture, caption, colour and grade, so make has no
 * cases per type. symbol_name turns the grade into a texture name.
 */
#include "contents/reward_box/ui/reward_pic/reward_pic_factory.h"

#include <string>

#include "obj/reward/logic/reward_data.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "platform/display/display_object_container.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::reward_box::ui::reward_pic {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::string reward_pic_factory::symbol_name(int32_t in_grade) {
  switch (in_grade) {
    case 1:
      return "equipment/label/c";
    case 2:
      return "equipment/label/b";
    case 3:
      return "equipment/symbol/a";
    case 4:
      return "equipment/symbol/set";
    // An empty name tells make to draw no symbol.
    default:
      return {};
  }
}

std::shared_ptr<platform::display_object_container> reward_pic_factory::make(
    const ::vesk::obj::reward::logic::reward_data* in_reward) {
  if (!in_reward) return nullptr;
  // The type's owner says how a box shows it; a type without a face is not shown.
  const auto* d = ::vesk::obj::reward::logic::reward_type_registry::find(in_reward->type());
  // An unregistered type, a type without a face function and a face function that returns nothing
  // all end as nullopt, so make returns null and callers must check for it.
  const auto face = d && d->box_face ? d->box_face(in_reward->index(), in_reward->value()) : std::nullopt;
  if (!face) return nullptr;
  auto tex = face->texture;
  // Refers into face, which lives until the function returns.
  const std::string& caption = face->caption;
  const uint32_t color = face->color;
  const std::string symbol = symbol_name(face->grade);
  auto group = platform::display_object_container::create();
  // A face with a caption but no texture gets a placeholder; with neither, the group holds just an
  // empty text.
  if (!tex && !caption.empty())
    tex = platform::placeholder::make_texture("reward_" + std::to_string(in_reward->type()), SIZE, SIZE);
  if (tex) {
    auto img = kit::init_img_using_texture(group.get(), tex, 0, 0);
    img->set_width(static_cast<float>(SIZE));
    img->set_height(static_cast<float>(SIZE));
    img->set_touchable(false);
  }
  // The grade symbol on the picture's top right corner (none for grade D).
  if (!symbol.empty())
    if (auto mark = texts::common_texture(symbol)) {
      // Added after the picture, so it lies on top, from x 70 to the right edge at 100.
      auto img = kit::init_img_using_texture(group.get(), mark, SIZE - 30, 0);
      img->set_width(30);
      img->set_height(30);
      img->set_touchable(false);
    }
  // The caption is 140 wide and starts at -20, so it stays centred under the 100 wide picture with
  // room for longer names.
  auto txt = kit::init_text(group.get(), -20, SIZE + 2, SIZE + 40, 22, 16, color, texts::font(), "center", "center");
  kit::set_text(txt.get(), caption);
  return group;
}

}  // namespace vesk::contents::reward_box::ui::reward_pic
