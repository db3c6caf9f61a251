/*
 * Lays out the settings window and keeps its texts current. init requests the atlas, init_contents
 * builds the children from it under group_, and refresh, run on each successful show, fills in the
 * user, version and connection lines and updates the toggles. Buttons that open windows are joined
 * by frame name, so the name given to join_opener must match the one used on the tap. dispose
 * clears the children before the base popup.
 */
#include "ui/popups/option/option.h"

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/ad/ad_manager.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/user/user_data.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/option/btn/btn_account_reset.h"
#include "ui/popups/option/btn/btn_cafe.h"
#include "ui/popups/option/btn/btn_coupon.h"
#include "ui/popups/option/btn/btn_credit.h"
#include "ui/popups/option/btn/btn_facebook.h"
#include "ui/popups/option/btn/btn_purchase_restore.h"
#include "ui/popups/option/btn/btn_review.h"
#include "ui/popups/option/btn/btn_save.h"
#include "ui/popups/pause/obj/option_item_bgm.h"
#include "ui/popups/pause/obj/option_item_damage.h"
#include "ui/popups/pause/obj/option_item_effect.h"
#include "ui/popups/pause/obj/option_item_game_effect.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::popups::option {

using kit = ui::util::gpu::util;
namespace lang = logic::lang;
using lang::lang_enum;

namespace {
constexpr double WIDTH = 860;
constexpr double HEIGHT = 580;
constexpr uint32_t COLOR_INFO = 0xB1A280;
constexpr float ICON_PLACEHOLDER = 36;
}  // namespace

// The 0.85 is repeated as .bg_alpha in the registration at the end of the file; change both
// together.
option::option(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true, 0.85) {}

option::~option() = default;

// The atlas name and folder also stand in the registration at the end of the file and have to
// agree with it.
void option::init() {
  loading::loading_manager::getInstance().show_circle();
  make_atlas("option", "popups/option/");
}

void option::init_contents() {
  // Comes first because group_ is the parent of everything built below.
  init_group();
  auto* g = group_.get();
  const std::string font = popups_util::font();
  img_bg_ = popups_util::init_bg(g, atlas_, WIDTH, HEIGHT);
  auto icon = kit::init_img(g, atlas_, "icon", 16, 12);
  // A stand-in of the title icon keeps to the room left of the title.
  if (icon && atlas_ && atlas_->is_placeholder()) icon->set_local_size(ICON_PLACEHOLDER, ICON_PLACEHOLDER);
  img_vec_.push_back(icon);
  // The rules part the title, the toggles, the button row and the lower area with the user lines,
  // banner and account buttons.
  for (double y : {54.0, 200.0, 356.0}) {
    auto line = kit::init_img(g, atlas_, "line", 20, y);
    if (line && atlas_ && atlas_->is_placeholder()) line->set_local_size(static_cast<float>(WIDTH - 40), 2);
    img_vec_.push_back(line);
  }
  auto title = kit::init_text(g, 60, 12, 400, 34, 20, 0xFFFFFF, font, "left", "center");
  kit::set_text(title.get(), popups_util::text(lang_enum::OPTION));
  txt_vec_.push_back(title);

  // Two columns of toggles with their on/off heads.
  const double col_x[2] = {40, 460};
  for (double x : col_x) {
    // Each head starts 10 px left of the toggle buttons beneath it (126 against 136, 214 against
    // 224), so move heads and buttons together.
    auto on = kit::init_text(g, x + 126, 62, 60, 26, 18, COLOR_INFO, font, "center", "center");
    kit::set_text(on.get(), popups_util::text(lang_enum::ON));
    auto off = kit::init_text(g, x + 214, 62, 60, 26, 18, COLOR_INFO, font, "center", "center");
    kit::set_text(off.get(), popups_util::text(lang_enum::OFF));
    txt_vec_.push_back(on);
    txt_vec_.push_back(off);
  }
  item_vec_.push_back(pause::obj::option_item_bgm::create(atlas_));
  item_vec_.push_back(pause::obj::option_item_effect::create(atlas_));
  item_vec_.push_back(pause::obj::option_item_game_effect::create(atlas_));
  item_vec_.push_back(pause::obj::option_item_damage::create(atlas_));
  for (std::size_t i = 0; i < item_vec_.size(); ++i) {
    auto& item = item_vec_[i];
    item->set_txt_width(152);
    item->set_btn_on_x(136);
    item->set_btn_off_x(224);
    // Fills column by column: i / 2 is the column and i % 2 the row, so item 1 lands at (40, 144)
    // and item 2 at (460, 94). col_x has two entries, so four items are the limit; a fifth needs
    // another column.
    item->set_position(static_cast<float>(col_x[i / 2]), static_cast<float>(94 + 50 * (i % 2)));
    g->add_child(item);
  }

  // Both handlers below belong to buttons this window holds, so they capture it weakly to avoid an
  // ownership cycle.
  std::weak_ptr<display_object> weak = weak_from_this();
  btn_close_ = kit::init_btn_using_texture(
      g, popups_util::common_texture("btn/btn_close6_24"), nullptr,
      [weak](const platform::common_event&) {
        if (auto self = std::static_pointer_cast<option>(weak.lock())) self->click_close();
      },
      WIDTH - 46, -19, true);
  init_btns();
  btn_banner_ = kit::init_btn(
      g, atlas_, "banner_gh", "",
      [weak](const platform::common_event&) {
        popups_util::play_click();
        if (auto self = std::static_pointer_cast<option>(weak.lock())) self->open_joined("banner_gh");
      },
      360, 372, true);
  // The name has to equal the one the tap passes to open_joined, and the button must exist before
  // it is joined.
  join_opener("banner_gh", btn_banner_, common_lib::popup::popup_enums::POPUP_GH);
  if (btn_banner_ && atlas_ && atlas_->is_placeholder()) {
    btn_banner_->set_width(240);
    btn_banner_->set_height(120);
  }

  // These five lines stay unfilled until refresh. They end at x = 40 + 310 = 350, just left of the
  // banner at 360.
  txt_uid_ = kit::init_text(g, 40, 370, 310, 28, 18, COLOR_INFO, font, "left", "center");
  txt_version_ = kit::init_text(g, 40, 398, 310, 28, 18, COLOR_INFO, font, "left", "center");
  txt_studio_ = kit::init_text(g, 40, 426, 310, 30, 20, COLOR_INFO, font, "left", "center");
  txt_online_ = kit::init_text(g, 40, 458, 310, 28, 18, 0xFFFFFF, font, "left", "center");
  txt_warning_ = kit::init_text(g, 40, 486, 310, 56, 18, 0xFFFFFF, font, "left", "top");
  // Called last, when every child that refresh touches has been created.
  complete_init();
}

void option::init_btns() {
  // The button row: six places 109 px apart, in the order review, social page, forum,
  // save, credits, coupon; the account buttons at the lower right.
  const double row_x = 40, row_y = 214;
  // Turns a place number into an x: with the 109 px gap, place 5 is 40 + 545 = 585.
  auto at = [&](int in_place) { return row_x + BTN_GAP * in_place; };
  place_btn(btn::btn_abstract::make<btn::btn_review>(atlas_), at(0), row_y);
  place_btn(btn::btn_abstract::make<btn::btn_facebook>(atlas_), at(1), row_y);
  place_btn(btn::btn_abstract::make<btn::btn_cafe>(atlas_), at(2), row_y);
  place_btn(btn::btn_abstract::make<btn::btn_save>(atlas_), at(3), row_y);
  place_btn(btn::btn_abstract::make<btn::btn_credit>(atlas_), at(4), row_y);
  // The x is 860 - 226 = 634, so a button of the nominal 176 px ends at 810. The iOS restore
  // button sits 60 px lower, which leaves 16 px below a nominal height of 44.
  place_btn(btn::btn_abstract::make<btn::btn_account_reset>(atlas_), WIDTH - 226, 420);
  // On iOS the coupon button depends on reward ads being enabled, and place 5 stays empty without
  // it; other platforms always get it.
  if (logic::enums::is_ios()) {
    place_btn(btn::btn_abstract::make<btn::btn_purchase_restore>(atlas_), WIDTH - 226, 480);
    if (logic::ad::ad_manager::getInstance().is_enable_reward_ad())
      place_btn(btn::btn_abstract::make<btn::btn_coupon>(atlas_), at(5), row_y);
  } else {
    place_btn(btn::btn_abstract::make<btn::btn_coupon>(atlas_), at(5), row_y);
  }
}

// Expects a button already built by make(), since the join takes its inner btn(). The frame name
// is the key btn_abstract::onClick opens, so two window-opening buttons here must not share a
// frame.
void option::place_btn(const std::shared_ptr<btn::btn_abstract>& in_btn, double in_x, double in_y) {
  in_btn->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  group_->add_child(in_btn);
  btn_vec_.push_back(in_btn);
  if (in_btn->opens() != btn::btn_abstract::NO_WINDOW)
    join_opener(in_btn->frame(), in_btn->btn(), static_cast<unsigned>(in_btn->opens()));
}

// Searches by the kind's TYPE and returns null for a kind that was not placed, such as type 7
// (purchase restore) outside iOS; callers have to check.
std::shared_ptr<btn::btn_abstract> option::get_btn(int in_type) const {
  for (const auto& b : btn_vec_)
    if (b->type() == in_type) return b;
  return nullptr;
}

bool option::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  // The result is dropped on purpose of the return value: show reports success even when the
  // contents are not built yet and refresh had nothing to fill.
  refresh();
  return true;
}

bool option::refresh() {
  if (!group_) return false;
  auto& user = logic::user::user_data::getInstance();
  auto& session = logic::network::Session::getInstance();
  const auto fill = [](const std::string& in_a, const std::string& in_b) {
    return lang::lang_manager::fill("{0} : {1}", {in_a, in_b});
  };
  kit::set_text(txt_uid_.get(), fill(popups_util::text(lang_enum::USER_ID), user.uid_seperate()));
  kit::set_text(txt_version_.get(), fill(popups_util::text(lang_enum::GAME_VERSION), conf::CURRENT_VERSION));
  // Dashes around the studio name make the is_save_force_when_login flag visible on screen.
  kit::set_text(txt_studio_.get(), user.is_save_force_when_login() ? "-QUILL STUDIO-" : "QUILL STUDIO");
  kit::set_text(
      txt_online_.get(),
      lang::lang_manager::fill(popups_util::text(lang_enum::MODE_STATE),
                               {popups_util::text(session.did_login() ? lang_enum::ONLINE : lang_enum::OFFLINE)}));
  // Warns only while logged in without a platform id; offline, the line is hidden even if the id
  // is empty.
  const bool warn = session.did_login() && user.platform_user_id().empty();
  kit::set_visible(txt_warning_.get(), warn);
  if (warn) kit::set_text(txt_warning_.get(), popups_util::text(lang_enum::PLATFORM_NOT_CONNECT_WARNING));
  for (auto& item : item_vec_) item->refresh();
  return true;
}

void option::click_close() {
  // The flag lets the first tap through alone, so further taps while the window closes neither
  // click again nor call hide twice.
  if (is_closing_) return;
  is_closing_ = true;
  popups_util::play_click();
  hide(true);
}

void option::dispose() {
  if (is_disposed()) return;
  for (auto& i : img_vec_) i = kit::clear_img(i, false);
  for (auto& t : txt_vec_) t = kit::clear_text(t);
  for (auto& i : item_vec_) i = kit::clear_sprite(i);
  for (auto& b : btn_vec_) b = kit::clear_sprite(b);
  // Emptied after clearing because refresh and get_btn call through the entries without a null
  // check.
  img_vec_.clear();
  txt_vec_.clear();
  item_vec_.clear();
  btn_vec_.clear();
  btn_close_ = kit::clear_btn(btn_close_);
  btn_banner_ = kit::clear_btn(btn_banner_);
  txt_uid_ = kit::clear_text(txt_uid_);
  txt_version_ = kit::clear_text(txt_version_);
  txt_studio_ = kit::clear_text(txt_studio_);
  txt_online_ = kit::clear_text(txt_online_);
  txt_warning_ = kit::clear_text(txt_warning_);
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_OPTION, .make = make_window<option>, .atlas_file = "option", .atlas_folder = "popups/option/",
                  .bg_alpha = 0.85)

}  // namespace vesk::ui::popups::option
