// The options popup: the toggles round trip through the game save group (and survive a
// restart), the information lines, the button row by platform, and the account reset
// running exactly once whatever happens to the unlink request.
#include "ui/popups/option/option.h"

#include <gtest/gtest.h>

#include <functional>

#include "common_lib/popup/popup_enums.h"
#include "loading/loading_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/lang/lang_manager.h"
#include "logic/network/Session.h"
#include "logic/user/user_data.h"
#include "platform/core/storage.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popup_maker.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/notice/notice.h"
#include "ui/popups/option/btn/btn_abstract.h"
#include "ui/popups/option/obj/account_reset.h"
#include "ui/popups/pause/obj/option_btn.h"
#include "ui/popups/pause/obj/option_item_abstract.h"
#include "ui/stat/stat.h"
#include "ui/stat/stat_gold.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using logic::game::save_data;
using ui::popup::gpu::popup_manager;
using ui::popups::option::option;
using ui::popups::option::obj::account_reset;

class option_test : public popups_fixture {
 public:
  // Counts the full resets of saved data, as a feature's joined reset would see them.
  void SetUp() override {
    popups_fixture::SetUp();
    logic::game::boot_loader::getInstance().join_saved_data_reset("option_test", [this] { ++resets_; });
  }
  void TearDown() override {
    logic::game::boot_loader::getInstance().join_saved_data_reset("option_test", nullptr);
    popups_fixture::TearDown();
  }
  int resets_ = 0;
  std::shared_ptr<option> open() { return open_kind<option>(popup_enums::POPUP_OPTION); }
  void close(const std::shared_ptr<option>& in_opt) {
    popup_manager::getInstance().hide_all();
    if (in_opt) in_opt->hide(false);
    run(0);
  }
  template <class T>
  std::shared_ptr<T> get(unsigned in_kind) {
    return std::dynamic_pointer_cast<T>(popup_manager::getInstance().get_popup(in_kind));
  }
  // Taps the reset button, yes, then the confirm box's action.
  void confirm_reset(const std::shared_ptr<option>& in_opt) {
    tap(*in_opt->get_btn(option::BTN_TYPE_ACCOUNT_RESET)->btn());
    run(700);
    auto box = get<ui::popups::common::common_popup>(popup_enums::POPUP_COMMON);
    ASSERT_TRUE(box);
    tap(*box->btn(ui::popups::common::common_popup::BTN_OK));
    run(700);
    auto again = get<ui::popups::common_confirm::common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
    ASSERT_TRUE(again);
    tap(*again->btn_action());
    run(0);
  }
};

TEST_F(option_test, toggles_write_the_save_group_and_survive_a_restart) {
  listen_hub(logic::game::game_enum::EVENT_PLAY_BGM);
  auto opt = open();
  ASSERT_TRUE(opt);
  ASSERT_EQ(opt->items().size(), 4u);
  EXPECT_TRUE(capture("popups_option.png"));
  const auto& bgm = opt->items()[0];
  const auto& effect = opt->items()[1];
  const auto& game_effect = opt->items()[2];
  const auto& damage = opt->items()[3];
  // All on for a new player: the "on" boxes are the selected ones and take no tap.
  EXPECT_FALSE(bgm->btn_on()->enabled());
  int clicks = effect_plays();
  tap(*bgm->btn_on()->btn());
  EXPECT_EQ(effect_plays(), clicks);

  tap(*bgm->btn_off()->btn());
  tap(*game_effect->btn_off()->btn());
  tap(*damage->btn_off()->btn());
  clicks = effect_plays();
  tap(*effect->btn_off()->btn());  // switching effects off is silent
  EXPECT_EQ(effect_plays(), clicks);
  EXPECT_FALSE(save_data::getInstance().use_bgm());
  EXPECT_FALSE(save_data::getInstance().use_effect());
  EXPECT_FALSE(save_data::getInstance().use_game_effect());
  EXPECT_FALSE(save_data::getInstance().use_damage());
  EXPECT_EQ(bgm->txt()->color(), ui::popups::pause::obj::option_item_abstract::COLOR_OFF);
  EXPECT_TRUE(bgm->btn_on()->enabled());

  // A restart: the group is read back from local storage.
  save_data::getInstance().clear();
  ASSERT_TRUE(save_data::getInstance().use_bgm());
  ASSERT_TRUE(save_data::getInstance().load());
  EXPECT_FALSE(save_data::getInstance().use_bgm());
  EXPECT_FALSE(save_data::getInstance().use_effect());
  EXPECT_FALSE(save_data::getInstance().use_game_effect());
  EXPECT_FALSE(save_data::getInstance().use_damage());

  // A new opening shows the stored values; switching back on is heard and restarts music.
  close(opt);
  opt = open();
  ASSERT_TRUE(opt);
  EXPECT_FALSE(opt->items()[0]->btn_off()->enabled());
  clicks = effect_plays();
  tap(*opt->items()[1]->btn_on()->btn());
  EXPECT_EQ(effect_plays(), clicks + 1);
  tap(*opt->items()[0]->btn_on()->btn());
  EXPECT_EQ(hub_count(logic::game::game_enum::EVENT_PLAY_BGM), 1);
  save_data::getInstance().clear();
  ASSERT_TRUE(save_data::getInstance().load());
  EXPECT_TRUE(save_data::getInstance().use_bgm());
  EXPECT_TRUE(save_data::getInstance().use_effect());
}

// A plain dimmed window that is placed clear of the currency bar's band.
constexpr unsigned BANDED_KIND = 13;
class banded_window : public ui::popup::gpu::popup {
 public:
  banded_window(int in_kind, bool in_auto_remove) : popup(in_kind, in_auto_remove, true, true) {}

 protected:
  void init() override { init_contents(); }
  void init_contents() override {
    init_group();
    img_bg_ = platform::image::create(ui::util::gpu::util::solid_texture(400, 300, 0x445566));
    group_->add_child(img_bg_);
    complete_init();
    refresh_pos_except_stat();
  }
};

// The options window is centred without leaving the currency bar's band free: the bar
// goes under it, so its backdrop dims the bar as it dims the game and a tap there is a
// tap on the backdrop (the window closes, no shop opens); then the bar is back on its
// own layer, bright. A window that leaves the band free (the pause menu, the shop)
// keeps the bar bright above its backdrop.
TEST_F(option_test, its_backdrop_dims_the_currency_bar_which_a_window_clear_of_its_band_leaves_bright) {
  auto& pm = popup_manager::getInstance();
  pm.show(popup_enums::POPUP_STAT);
  run(20);
  auto bar = get<ui::stat::stat>(popup_enums::POPUP_STAT);
  ASSERT_TRUE(bar && bar->is_visible_bar());
  auto* home = bar->parent();
  const auto slot = bar->gold()->img_bg()->get_bounds(stage_.get());
  const int px = static_cast<int>(slot.x + 4), py = static_cast<int>(slot.y + slot.height / 2);
  const uint32_t bright = platform::capture_pixels(*stage_).at(px, py);

  auto opt = open();
  ASSERT_TRUE(opt);
  EXPECT_TRUE(bar->is_covered());
  ASSERT_EQ(bar->parent(), opt->parent());
  EXPECT_EQ(opt->parent()->get_child_index(bar.get()) + 1, opt->parent()->get_child_index(opt.get()));
  const uint32_t dimmed = platform::capture_pixels(*stage_).at(px, py);
  for (int shift : {8, 16, 24}) {
    const double b = bright >> shift & 0xFF, d = dimmed >> shift & 0xFF;
    EXPECT_NEAR(d, b * 0.15, 2) << "channel " << shift;
  }
  // A dimmed window placed clear of the band, opened over the options: the bar is bright
  // above it again, and goes back under the options when it closes.
  {
    const test::scoped_popup_maker banded(BANDED_KIND, &ui::popup::gpu::make_window<banded_window>);
    pm.show(BANDED_KIND);
    run(700);
    ASSERT_TRUE(pm.is_show(BANDED_KIND));
    EXPECT_FALSE(bar->is_covered());
    EXPECT_EQ(bar->parent(), home);
    pm.hide(BANDED_KIND);
    run(700);
  }
  EXPECT_TRUE(bar->is_covered());

  tap_at(static_cast<float>(px), static_cast<float>(py));
  run(700);
  EXPECT_FALSE(pm.get_popup(popup_enums::POPUP_SHOP)) << "the covered bar took the tap";
  EXPECT_TRUE(gone(opt));
  EXPECT_FALSE(bar->is_covered());
  EXPECT_EQ(bar->parent(), home);
  EXPECT_EQ(platform::capture_pixels(*stage_).at(px, py), bright);
}

TEST_F(option_test, information_lines_and_button_row) {
  auto& user = logic::user::user_data::getInstance();
  user.set_uid("t1234567890123456");
  user.set_is_save_force_when_login(true);
  logic::network::Session::getInstance().set_did_login(true);
  auto opt = open();
  ASSERT_TRUE(opt);
  EXPECT_NE(opt->txt_uid()->text().find("t1234-5678-9012-3456"), std::string::npos);
  EXPECT_NE(opt->txt_version()->text().find("1.7.18"), std::string::npos);
  EXPECT_EQ(opt->txt_studio()->text(), "-QUILL STUDIO-");
  EXPECT_TRUE(opt->txt_warning()->visible());  // online without a platform account

  // The desktop counts as Android: the coupon in the sixth place, no purchase restore.
  const auto coupon = opt->get_btn(option::BTN_TYPE_COUPON);
  const auto review = opt->get_btn(option::BTN_TYPE_REVIEW);
  ASSERT_TRUE(coupon && review);
  EXPECT_FLOAT_EQ(coupon->x() - review->x(), 5 * option::BTN_GAP);
  EXPECT_FALSE(opt->get_btn(option::BTN_TYPE_PURCHASEE_RESTORE));
  EXPECT_FALSE(opt->get_btn(option::BTN_TYPE_SYNC));

  // Offline, the warning is hidden even without a platform account.
  close(opt);
  logic::network::Session::getInstance().set_did_login(false);
  user.set_is_save_force_when_login(false);
  opt = open();
  EXPECT_FALSE(opt->txt_warning()->visible());
  EXPECT_EQ(opt->txt_studio()->text(), "QUILL STUDIO");

  // The credits button opens kind 8 above the options popup, which stays.
  tap(*opt->get_btn(option::BTN_TYPE_CREDIT)->btn());
  run(100);
  EXPECT_TRUE(popup_manager::getInstance().get_popup(popup_enums::POPUP_DEVELOPER));
  EXPECT_TRUE(opt->visible());
}

// The review, Facebook and cafe buttons open the game's pages; without a page to open
// (the desktop has no web view and no address) each says so in a toast.
TEST_F(option_test, link_buttons_without_a_page_say_so) {
  auto opt = open();
  ASSERT_TRUE(opt);
  const std::string expected = logic::lang::lang_manager::getInstance().get_text_using_str("WEBPAGE_UNAVAILABLE");
  for (int type : {option::BTN_TYPE_REVIEW, option::BTN_TYPE_FACEBOOK, option::BTN_TYPE_CAFE}) {
    SCOPED_TRACE(type);
    popup_manager::getInstance().hide(popup_enums::POPUP_NOTICE);
    run(600);
    const auto btn = opt->get_btn(type);
    ASSERT_TRUE(btn);
    tap(*btn->btn());
    run(100);
    const auto toast = std::dynamic_pointer_cast<ui::popups::notice::notice>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE));
    ASSERT_TRUE(toast && popup_manager::getInstance().is_show(popup_enums::POPUP_NOTICE));
    EXPECT_EQ(toast->txt_msg()->text(), expected);
  }
}

TEST_F(option_test, account_reset_runs_exactly_once) {
  int& resets = resets_;
  auto& user = logic::user::user_data::getInstance();
  std::function<void()> pending_answer;

  struct reset_case {
    const char* name;
    std::string platform_id;
    // Through Session's own unlink request (offline here, so it is refused), or through
    // a sender that takes the request and keeps its answer function.
    bool real_session;
    // What happens after the confirmation: the answer comes, or only time passes.
    bool answer_comes;
  };
  const std::vector<reset_case> cases = {
      {"no platform link: at once", "", true, false},
      {"the request cannot go out: at once", "g123", true, false},
      {"linked: on the answer", "g123", false, true},
      {"linked, no answer: on the time-out", "g123", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resets = 0;
    pending_answer = nullptr;
    user.set_platform_user_id(c.platform_id);
    account_reset::set_sender(nullptr);
    if (!c.real_session)
      account_reset::set_sender([&](int32_t, const std::string&, std::function<void()> in_answer) {
        pending_answer = std::move(in_answer);
        return true;
      });
    auto opt = open();
    ASSERT_TRUE(opt);
    confirm_reset(opt);
    const bool waits = !c.real_session;
    EXPECT_EQ(resets, waits ? 0 : 1);
    auto& loading = loading::loading_manager::getInstance();
    auto& store = platform::local_storage::getInstance();
    if (waits) {
      EXPECT_TRUE(loading.is_show_circle()) << "the wait shows";
      EXPECT_TRUE(store.get(account_reset::UNFINISHED_KEY)) << "noted while it waits";
    }
    if (c.answer_comes) {
      ASSERT_TRUE(pending_answer);
      pending_answer();
      EXPECT_EQ(resets, 1);
    }
    run(account_reset::ANSWER_TIMEOUT_MS + 100, 500);
    EXPECT_EQ(resets, 1);
    // Done: the screen is touchable again, and no next start tells of a reset left unfinished.
    EXPECT_FALSE(loading.is_show_circle());
    EXPECT_FALSE(store.get(account_reset::UNFINISHED_KEY));
    // An answer after the time-out, or a second answer, resets nothing more.
    if (pending_answer) pending_answer();
    EXPECT_EQ(resets, 1);
    // The options popup closes (when the manager knows it as this class).
    if (registered(popup_enums::POPUP_OPTION) == opt) {
      EXPECT_TRUE(gone(opt));
    }
    close(opt);
  }
}

TEST_F(option_test, declining_the_reset_changes_nothing) {
  int& resets = resets_;
  auto opt = open();
  tap(*opt->get_btn(option::BTN_TYPE_ACCOUNT_RESET)->btn());
  run(700);
  auto box = get<ui::popups::common::common_popup>(popup_enums::POPUP_COMMON);
  ASSERT_TRUE(box);
  tap(*box->btn(ui::popups::common::common_popup::BTN_CANCEL));
  run(700);
  EXPECT_FALSE(get<ui::popups::common_confirm::common_confirm>(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(opt->visible());
  EXPECT_EQ(resets, 0);
}

}  // namespace
}  // namespace vesk::popups_test
