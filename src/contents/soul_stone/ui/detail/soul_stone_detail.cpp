/*
 * Builds the soul stone window and fills in its two amounts. init asks for the atlas and builds
 * the contents itself when make_atlas returns false; init_contents places the title, slot, icon,
 * texts and close button. show calls refresh each time, which reads the owned count from the info
 * manager and the banked one from the dungeon service. Closing goes through the popup manager, and
 * dispose releases the parts made here before the base class's own.
 */
#include "contents/soul_stone/ui/detail/soul_stone_detail.h"

#include <string>

#include "contents/soul_stone/logic/soul_stone_enum.h"
#include "contents/soul_stone/logic/soul_stone_info_manager.h"
#include "contents/soul_stone/logic/soul_stone_manager.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/placeholder.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::soul_stone::ui::detail {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;

namespace {
constexpr double SLOT = 90;
constexpr double SLOT_Y = 64;
constexpr double ICON = 64;
}  // namespace

soul_stone_detail::soul_stone_detail(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

soul_stone_detail::~soul_stone_detail() = default;

void soul_stone_detail::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  if (!make_atlas("attendance_reward", "contents/attendance_reward/")) init_contents();
}

void soul_stone_detail::init_contents() {
  // Must come first: group_ is read right after and handed to every part built below.
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  const std::string font = texts::font();
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, font, "center", "center");
  txt_title_->set_outline(2, 0x000000);
  kit::set_text(txt_title_.get(), texts::text(lang_enum::SOUL_STONE));
  // Centres the slot: (520 - 90) / 2 = 215.
  const double slot_x = (WIDTH - SLOT) / 2;
  // The atlas's second slot picture.
  img_slot_ = texts::init_fitted(g, atlas_, "slot2", slot_x, SLOT_Y, SLOT, SLOT);
  auto tex = logic::soul_stone_manager::getInstance().get_pic_tex();
  // The icon may not be loaded yet, and a placeholder of the same size then takes its place.
  if (!tex) tex = platform::placeholder::make_texture("reward_icon/soul_stone", ICON, ICON);
  // Centres the icon in the slot with a margin of (90 - 64) / 2 = 13, which puts it at (228, 77).
  img_icon_ = kit::init_img_using_texture(g, tex, slot_x + (SLOT - ICON) / 2, SLOT_Y + (SLOT - ICON) / 2);
  // The size is forced, as the texture's own size need not be 64.
  img_icon_->set_width(static_cast<float>(ICON));
  img_icon_->set_height(static_cast<float>(ICON));
  // 64 + 90 + 14 = 168. The amounts take 168 to 228 and the description 238 to 318, within the
  // window's height of 380.
  double y = SLOT_Y + SLOT + 14;
  txt_info_ = kit::init_text(g, 30, y, WIDTH - 60, 60, 19, 0xF2DB90, font, "center", "top");
  txt_desc_ = kit::init_text(g, 30, y + 70, WIDTH - 60, 80, 17, 0xFFFFFF, font, "center", "top");
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::SOUL_STONE_DESC));
  // The window owns the button, so a handler holding the window strongly would make a cycle and
  // neither would be freed.
  std::weak_ptr<soul_stone_detail> weak = self<soul_stone_detail>();
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](soul_stone_detail& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 52, 12, true);
  // A button with no width of its own gets 40 by 40, so that there is still an area to click.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

bool soul_stone_detail::show(const std::any& in_arg) {
  // When the base class refuses to show, the texts are left as they are.
  if (!popup::show(in_arg)) return false;
  (void)refresh();
  return true;
}

bool soul_stone_detail::refresh() {
  // txt_info_ does not exist until the contents are built. show ignores this false and still
  // reports success.
  if (!is_built()) return false;
  const auto& stones = logic::soul_stone_manager::getInstance();
  const int owned = logic::soul_stone_info_manager::getInstance().get_count(logic::soul_stone_enum::TYPE_NORMAL);
  const int banked = ::vesk::logic::services::dungeons().reserved_soul_stone();
  // Amounts are raised to 0 first, since str_value_with_unit returns an empty text for a negative
  // value and would leave a gap in the sentence.
  kit::set_text(txt_info_.get(), lang_manager::fill(texts::text(lang_enum::SOUL_STONE_INFO),
                                                    {stones.str_value_with_unit(owned < 0 ? 0 : owned),
                                                     stones.str_value_with_unit(banked < 0 ? 0 : banked)}));
  return true;
}

void soul_stone_detail::on_close() {
  // The flag lets one click through, so a quick second one neither plays the sound nor asks for
  // another hide.
  if (did_click_ || is_disposed()) return;
  did_click_ = true;
  texts::play_click();
  ::vesk::ui::popup::gpu::popup_manager::getInstance().hide(static_cast<unsigned>(type()));
}

void soul_stone_detail::dispose() {
  // Makes a second call harmless, and so must be tested before popup::dispose runs.
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  img_slot_ = kit::clear_img(img_slot_, false);
  img_icon_ = kit::clear_img(img_icon_, false);
  txt_info_ = kit::clear_text(txt_info_);
  txt_desc_ = kit::clear_text(txt_desc_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_SOUL_STONE_DETAIL, .make = make_window<soul_stone_detail>, .layer = 7,
                  .atlas_file = "attendance_reward", .atlas_folder = "contents/attendance_reward/")

}  // namespace vesk::contents::soul_stone::ui::detail
