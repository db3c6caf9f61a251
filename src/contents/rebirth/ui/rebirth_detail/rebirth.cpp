/*
 * Builds the rebirth window and carries a confirmed choice through to the stage change.
 * init_contents makes the widgets once, and refresh fills in whatever depends on the current
 * points and bonus, both on show and at each buff event. A button press runs on_rebirth or
 * on_rebirth_x2, whose confirmation leads to start_rebirth, then the white curtain, then
 * on_curtain_shown. The shared flag did_click_ closes that path to a second choice until the next
 * show. Callbacks hold the window weakly, so a popup or curtain that outlives it does not keep it
 * alive.
 */
#include "contents/rebirth/ui/rebirth_detail/rebirth.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/rebirth/logic/rebirth_enum.h"
#include "contents/rebirth/logic/rebirth_info_manager.h"
#include "contents/rebirth/logic/rebirth_manager.h"
#include "contents/rebirth/ui/rebirth_percent.h"
#include "loading/loading_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_etc_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/ring_pet_service.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::rebirth::ui::rebirth_detail {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;

namespace {
// The lower and right-hand widgets are placed from these edges. The rebirth button starts at 640 -
// 250 = 390, and the double button, at 190 and fitted to 180 wide, ends at 370, which leaves a gap
// of 20.
constexpr double WIDTH = 640;
constexpr double HEIGHT = 470;
constexpr double CURTAIN_SECONDS = 0.5;
constexpr uint32_t CURTAIN_WHITE = 0xFFFFFF;

// Short names for the two singletons: record() gives the points due, the rebirth count and the
// double flag, while rules() gives the stages, the bonus ratio and the buff event.
logic::rebirth_info_manager& record() { return logic::rebirth_info_manager::getInstance(); }
logic::rebirth_manager& rules() { return logic::rebirth_manager::getInstance(); }
std::string thousands(double in_v) { return vesk::logic::game::UserCurrency::thousandsSeperate(in_v); }
}  // namespace

rebirth::rebirth(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

rebirth::~rebirth() = default;

// The atlas name and folder here are the same as in the popup kind registered at the end of the
// file, so a rename has to change both.
void rebirth::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("rebirth", "contents/rebirth/");
}

// Children are added from back to front, so the background comes first and labels follow the art
// they lie on. Fixed texts are set here once; texts that change are left to refresh.
void rebirth::init_contents() {
  init_group();
  auto* g = group_.get();
  const std::string font = texts::font();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 30, 16, 200, 40, 28, 0xFFFFFF, font, "left", "center");
  kit::set_text(txt_title_.get(), texts::text(lang_enum::REBIRTH));
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  // This x is provisional: refresh moves the count to the end of the title's text.
  txt_count_ = kit::init_text(g, 30 + 100, 16, 240, 40, 20, 0xFFE08A, font, "left", "center");
  img_ = texts::init_fitted(g, atlas_, "img", 30, 70, 200, 200);
  img_line_ = texts::init_fitted(g, atlas_, "line", 250, 112, 360, 4);
  txt_desc_title_ = kit::init_text(g, 250, 70, 360, 36, 22, 0xFFE08A, font, "left", "center");
  kit::set_text(txt_desc_title_.get(), texts::text(lang_enum::REBIRTH_DESC_TITLE));
  txt_desc_ = kit::init_text(g, 250, 122, 360, 110, 17, 0xFFFFFF, font, "left", "top");
  // The values go into the text by position, so their order here must match the numbered places of
  // REBIRTH_DESC in every language.
  kit::set_text(txt_desc_.get(), lang_manager::fill(texts::text(lang_enum::REBIRTH_DESC),
                                                    {thousands(rules().start_stage()),
                                                     thousands(logic::rebirth_enum::HERO_MAX_LV_ADD_STAGE),
                                                     thousands(logic::rebirth_enum::HERO_MAX_LV_ADD)}));

  // The reward box: the points a rebirth pays now.
  img_slot_ = texts::init_fitted(g, atlas_, "slot", 30, 286, 580, 70);
  // The icon is centred in the slot: the slot runs from 286 to 356, so a 50 high icon at 296
  // leaves 10 above and below.
  img_point_ = kit::init_img_using_texture(g, texts::common_texture("goods/rebirth_point"), 44, 296);
  texts::fit_placeholder(img_point_.get(), nullptr, 50, 50);
  txt_reward_title_ = kit::init_text(g, 104, 290, 490, 30, 18, 0xFFE08A, font, "left", "center");
  txt_reward_amount_ = kit::init_text(g, 104, 320, 490, 30, 20, 0xFFFFFF, font, "left", "center");

  // The window owns its buttons and the buttons hold these handlers, so a shared pointer captured
  // here would form a cycle and the window would never be freed.
  std::weak_ptr<display_object> weak = weak_from_this();
  // Wraps a member function as a button handler. The handler does nothing if the window is gone or
  // already disposed, so on_rebirth and on_rebirth_x2 need no such test for a press.
  auto call = [weak](void (rebirth::*in_fn)()) {
    return [weak, in_fn](const platform::common_event&) {
      auto self = std::static_pointer_cast<rebirth>(weak.lock());
      if (self && !self->is_disposed()) ((*self).*in_fn)();
    };
  };
  // Without its texture the button is not made and btn_rebirth_ stays null, which is why later
  // uses test it first.
  if (auto tex = atlas_ ? atlas_->get_texture("btn_rebirth") : nullptr) {
    btn_rebirth_ =
        kit::init_text_btn(g, tex, nullptr, true, call(&rebirth::on_rebirth), texts::text(lang_enum::REBIRTH),
                           WIDTH - 250, HEIGHT - 90, 0, 10, 220, 40, 20, 0xFFFFFF);
    if (btn_rebirth_) texts::fit_placeholder(btn_rebirth_->btn().get(), atlas_, 220, 60);
  }
  // The double: its caption on the left, the star stone price on the button.
  txt_x2_caption_ = kit::init_text(g, 30, HEIGHT - 90, 150, 60, 18, 0xFFE08A, font, "right", "center");
  kit::set_text(txt_x2_caption_.get(), texts::text(lang_enum::REBIRTH_X2));
  // The icon and the price belong to this button and are made only with it, so a missing texture
  // leaves no price standing alone.
  if (auto tex = atlas_ ? atlas_->get_texture("btn_x2") : nullptr) {
    btn_x2_ = kit::init_btn_using_texture(g, tex, nullptr, call(&rebirth::on_rebirth_x2), 190, HEIGHT - 90, true);
    texts::fit_placeholder(btn_x2_.get(), atlas_, 180, 60);
    // Over the button, not inside it: the button is scaled to its art.
    img_star_stone_ = kit::init_img_using_texture(g, texts::common_texture("goods/star_stone"), 214, HEIGHT - 76);
    texts::fit_placeholder(img_star_stone_.get(), nullptr, 32, 32);
    // The icon and the price lie over the button, so they must let touches through or a press on
    // them would miss it.
    if (img_star_stone_) img_star_stone_->set_touchable(false);
    txt_x2_price_ = kit::init_text(g, 290, HEIGHT - 80, 100, 40, 22, 0xFFFFFF, font, "left", "center");
    if (txt_x2_price_) txt_x2_price_->set_touchable(false);
    // The pair holds the cost type first and the amount second. With no price the label stays
    // empty, and start_rebirth later refuses the double.
    const auto price =
        ::vesk::logic::services::shop().calc_product_cost_info(logic::rebirth_enum::TYPE_REBIRTH_POINT_X2);
    kit::set_text(txt_x2_price_.get(), price ? thousands(price->second) : std::string());
  }
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        auto self = std::static_pointer_cast<rebirth>(weak.lock());
        // Once a choice is confirmed the window can't be closed by hand, because on_curtain_shown
        // hides it itself.
        if (!self || self->is_disposed() || self->did_click_) return;
        texts::play_click();
        self->hide();
      },
      WIDTH - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  complete_init();
}

// Opens the window and brings its figures up to date. The listener has to be in place before the
// buff is asked for, since the request changes the bonus at once and that event would otherwise be
// missed.
bool rebirth::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // A confirmed choice leaves this flag set, so each show must clear it or the buttons would stay
  // dead.
  did_click_ = false;
  std::weak_ptr<display_object> weak = weak_from_this();
  buff_listener_ = platform::listen(rules(), logic::rebirth_manager::EVENT_REFRESH_BUFF, [weak](const auto&) {
    auto self = std::static_pointer_cast<rebirth>(weak.lock());
    if (self && !self->is_disposed()) self->refresh();
  });
  // Asking drops the bonus to 0 at once and sets the reply later; each step refreshes.
  (void)vesk::logic::game::game_connect_manager::getInstance().rebirth_buff_enable();
  // The points shown count the worn ring pets' buffs of the main dungeon as they are now.
  (void)vesk::logic::services::ring_pets().refresh_global_buff(false, common_lib::stage::stage_enum::ID_DUNGEON_STORY,
                                                               true);
  // Runs after the two calls above so that the first figures already reflect the dropped bonus and
  // the ring pets' buffs.
  refresh();
  return true;
}

// Recomputes everything that depends on the points or the bonus, and can be called at any time.
// Before the widgets are built it returns false and changes nothing.
bool rebirth::refresh() {
  if (!is_built()) return false;
  const double points = record().earn_rebirth_point();
  // At least one whole point must be due: 0.9 leaves both buttons disabled and half transparent, 1
  // enables them.
  const bool enabled = points >= 1;
  if (btn_rebirth_) {
    btn_rebirth_->set_enabled(enabled);
    btn_rebirth_->set_alpha(enabled ? 1.0F : 0.5F);
    // While disabled, the caption gives way to a text that names the stage from which a rebirth is
    // possible.
    kit::set_text(btn_rebirth_->caption().get(),
                  enabled ? texts::text(lang_enum::REBIRTH)
                          : lang_manager::fill(texts::text(lang_enum::REBIRTH_NOT_ENABLE),
                                               {std::to_string(rules().rebirth_enable_stage())}));
  }
  // The double follows the same limit. Whether the player can pay for it is left to start_rebirth,
  // so the button stays enabled when star stones are short.
  if (btn_x2_) {
    btn_x2_->set_enabled(enabled);
    btn_x2_->set_alpha(enabled ? 1.0F : 0.5F);
  }
  kit::set_text(txt_count_.get(),
                lang_manager::fill(texts::text(lang_enum::TOTAL_REBIRTH), {std::to_string(record().rebirth_count())}));
  // The count stands right after the title's text.
  if (txt_title_ && txt_count_) txt_count_->set_x(txt_title_->x() + txt_title_->text_bounds().width + 8);
  // The reward box: the amount line only when points are due; the bonus in the title.
  if (txt_reward_amount_) {
    txt_reward_amount_->set_visible(enabled);
    if (enabled)
      kit::set_text(txt_reward_amount_.get(),
                    lang_manager::fill("{0} {1}", {texts::text(lang_enum::REBIRTH_POINT), thousands(points)}));
  }
  std::string title = texts::text(lang_enum::REBIRTH_REWARD);
  const double ratio = rules().total_buff_ratio();
  // The bonus is added only above 0, so while the reply is awaited the title stands alone. A ratio
  // of 0.125 is shown as 12.5.
  if (ratio > 0) title += " " + lang_manager::fill(texts::text(lang_enum::REBIRTH_POINT_BUFF), {percent_text(ratio)});
  kit::set_text(txt_reward_title_.get(), title);
  return true;
}

// Asks for confirmation with the points due at this moment. The number is only for display: it is
// not handed on, and on_curtain_shown reads the points again.
void rebirth::on_rebirth() {
  if (did_click_) return;
  const std::string msg =
      lang_manager::fill(texts::text(lang_enum::REBIRTH_CONFIRM),
                         {"<font color='#FF6600'>" + thousands(record().earn_rebirth_point()) + "</font>"});
  std::weak_ptr<display_object> weak = weak_from_this();
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), msg,
      [weak] {
        // start_rebirth makes its own checks for disposal and for an earlier choice, so locking
        // the pointer is enough here.
        if (auto self = std::static_pointer_cast<rebirth>(weak.lock())) self->start_rebirth(false);
      },
      true);
}

// Same path as on_rebirth, but the message shows twice the points, such as 300 for 150, and the
// confirmation passes true. Nothing is paid at this step.
void rebirth::on_rebirth_x2() {
  if (did_click_) return;
  const std::string msg =
      lang_manager::fill(texts::text(lang_enum::REBIRTH_X2_CONFIRM),
                         {"<font color='#FF6600'>" + thousands(record().earn_rebirth_point() * 2) + "</font>"});
  std::weak_ptr<display_object> weak = weak_from_this();
  (void)vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), msg,
      [weak] {
        if (auto self = std::static_pointer_cast<rebirth>(weak.lock())) self->start_rebirth(true);
      },
      true);
}

// Commits the choice made in a confirmation. The checks are repeated because the popup may be
// answered after the window was disposed or after another confirmation went through.
void rebirth::start_rebirth(bool in_is_x2) {
  if (did_click_ || is_disposed()) return;
  if (in_is_x2) {
    // The double is paid in star stones: short of them, the shortage popup shows now
    // and the screen is not curtained for a rebirth that would be refused.
    const auto price =
        ::vesk::logic::services::shop().calc_product_cost_info(logic::rebirth_enum::TYPE_REBIRTH_POINT_X2);
    // A missing price is treated like a shortage, with cost type 1 standing in for the unknown
    // one.
    if (!price || !vesk::logic::user::user_data::getInstance().has_cost(price->first, price->second)) {
      (void)::vesk::logic::services::shop().show_cost_shortage_popup(price ? price->first : 1);
      // Leaves before did_click_ is set, so the player can still choose the plain rebirth or try
      // again.
      return;
    }
  }
  // Set before the curtain starts, so that presses and confirmations during its half second are
  // ignored.
  did_click_ = true;
  // Written for the plain rebirth too, because a true left from an earlier choice would otherwise
  // still stand.
  record().set_is_x2(in_is_x2);
  std::weak_ptr<display_object> weak = weak_from_this();
  vesk::loading::loading_manager::getInstance().show_curtain(
      [weak] {
        if (auto self = std::static_pointer_cast<rebirth>(weak.lock())) {
          self->on_curtain_shown();
        } else if (record().earn_rebirth_point() < 1) {
          (void)vesk::loading::loading_manager::getInstance().hide_curtain(0);
        }
      },
      CURTAIN_SECONDS, CURTAIN_WHITE);
}

// Goes on behind the curtain: the window is hidden first, whichever way the check below turns out,
// then the stage changes to the rebirth stage.
void rebirth::on_curtain_shown() {
  hide(false);
  // The points may have changed since the confirmation, for instance through a buff event, so they
  // are tested once more.
  if (record().earn_rebirth_point() < 1) {
    (void)vesk::loading::loading_manager::getInstance().hide_curtain(0);
    // With less than one point due, the curtain is lifted and the player stays in the current
    // stage.
    return;
  }
  (void)vesk::logic::game::game_etc_manager::getInstance().dispatch_ingame_set_idle_state();
  (void)common_lib::stage::stage_manager::getInstance().change_stage(common_lib::stage::stage_enum::ID_REBIRTH);
}

// Releases the widgets once; a second call returns at the guard.
void rebirth::dispose() {
  if (is_disposed()) return;
  // The listener goes first so that no buff event can call refresh while the widgets are being
  // cleared.
  buff_listener_.reset();
  btn_rebirth_ = kit::clear_text_btn(btn_rebirth_);
  btn_x2_ = kit::clear_btn(btn_x2_);
  btn_close_ = kit::clear_btn(btn_close_);
  txt_title_ = kit::clear_text(txt_title_);
  txt_count_ = kit::clear_text(txt_count_);
  txt_desc_title_ = kit::clear_text(txt_desc_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_reward_title_ = kit::clear_text(txt_reward_title_);
  txt_reward_amount_ = kit::clear_text(txt_reward_amount_);
  txt_x2_caption_ = kit::clear_text(txt_x2_caption_);
  txt_x2_price_ = kit::clear_text(txt_x2_price_);
  img_ = kit::clear_img(img_);
  img_line_ = kit::clear_img(img_line_);
  img_slot_ = kit::clear_img(img_slot_);
  img_point_ = kit::clear_img(img_point_);
  img_star_stone_ = kit::clear_img(img_star_stone_);
  // The base is disposed last, after this class has let go of its own children.
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_REBIRTH, .make = make_window<rebirth>, .atlas_file = "rebirth",
                  .atlas_folder = "contents/rebirth/")

}  // namespace vesk::contents::rebirth::ui::rebirth_detail
