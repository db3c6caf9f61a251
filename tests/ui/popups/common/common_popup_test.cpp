// The message box (kind 2) and the confirm box (kind 3): which callback runs on which
// close, the button layout, the back key, the tap outside, and the last request winning.
#include "ui/popups/common/common_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "logic/game/game_enum.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using ui::popup::gpu::common_popup_btn_data;
using ui::popup::gpu::popup_manager;
using ui::popups::common::common_popup;
using ui::popups::common_confirm::common_confirm;

class common_popup_test : public popups_fixture {
 public:
  std::shared_ptr<common_popup> box() {
    return std::dynamic_pointer_cast<common_popup>(popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON));
  }
  std::shared_ptr<common_confirm> confirm() {
    return std::dynamic_pointer_cast<common_confirm>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  }
  bool alive(unsigned in_kind) { return popup_manager::getInstance().get_popup(in_kind) != nullptr; }
  // Opens a box and lets it build and fade in.
  void open(std::vector<common_popup_btn_data> in_btns, const std::string& in_msg = "메시지") {
    popup_manager::getInstance().show_common_popup("제목", in_msg, std::move(in_btns));
    run(600);
  }
  std::vector<std::string> log_;
  std::function<void()> rec(const std::string& in_name) {
    return [this, in_name] { log_.push_back(in_name); };
  }
};

TEST_F(common_popup_test, one_button_box_continues_the_flow_however_it_closes) {
  struct close_case {
    const char* name;
    std::function<void(common_popup_test&)> close;
    bool runs_before_fade_ends;
  };
  const std::vector<close_case> cases = {
      {"button", [](common_popup_test& t) { t.tap(*t.box()->btn(common_popup::BTN_CONFIRM)); }, true},
      {"tap outside", [](common_popup_test& t) { t.tap_at(5, 5); }, false},
      {"back key", [](common_popup_test& t) { t.back_key(); }, false},
      {"hide by code", [](common_popup_test&) { popup_manager::getInstance().hide(popup_enums::POPUP_COMMON); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.clear();
    open({common_popup_btn_data{common_popup::BTN_CONFIRM, rec("next"), ""}});
    ASSERT_TRUE(box());
    ASSERT_TRUE(box()->btn(common_popup::BTN_CONFIRM)->visible());
    c.close(*this);
    EXPECT_EQ(log_.size(), c.runs_before_fade_ends ? 1u : 0u);
    run(600);
    EXPECT_EQ(log_, std::vector<std::string>{"next"});
    EXPECT_FALSE(alive(popup_enums::POPUP_COMMON));
  }
}

TEST_F(common_popup_test, two_button_box_runs_only_the_pressed_buttons_callback) {
  open({common_popup_btn_data{common_popup::BTN_OK, rec("yes"), ""},
        common_popup_btn_data{common_popup::BTN_CANCEL, rec("no"), ""}});
  auto b = box();
  auto yes = b->btn(common_popup::BTN_OK);
  auto no = b->btn(common_popup::BTN_CANCEL);
  ASSERT_TRUE(yes->visible() && no->visible());
  // Left of the middle and right of it, 10 px apart.
  const double mid = b->group()->width() / 2;
  EXPECT_DOUBLE_EQ(yes->x() + yes->width(), mid - 5);
  EXPECT_DOUBLE_EQ(no->x(), mid + 5);
  EXPECT_EQ(yes->text(), "네");
  EXPECT_EQ(no->text(), "아니오");

  tap_at(5, 5);  // a tap outside does nothing with two buttons
  run(600);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));

  tap(*no);
  tap(*yes);  // a second press during the fade is ignored
  run(600);
  EXPECT_EQ(log_, std::vector<std::string>{"no"});
  EXPECT_FALSE(alive(popup_enums::POPUP_COMMON));
}

TEST_F(common_popup_test, two_button_box_closed_by_back_key_or_hide_all_runs_nothing) {
  open({common_popup_btn_data{common_popup::BTN_OK, rec("yes"), "다시"},
        common_popup_btn_data{common_popup::BTN_CANCEL, rec("no"), "마을로"}});
  EXPECT_EQ(box()->btn(common_popup::BTN_OK)->text(), "다시");
  EXPECT_EQ(box()->btn(common_popup::BTN_CANCEL)->text(), "마을로");
  back_key();
  run(600);
  EXPECT_FALSE(alive(popup_enums::POPUP_COMMON));

  // The manager's hide of every stacked kind closes like the back key, one frame later.
  open({common_popup_btn_data{common_popup::BTN_OK, rec("yes"), ""},
        common_popup_btn_data{common_popup::BTN_CANCEL, rec("no"), ""}});
  popup_manager::getInstance().hide_all_include_show_vec();
  run(700);
  EXPECT_FALSE(alive(popup_enums::POPUP_COMMON));

  // A re-login's hide_all disposes without hiding: even a one-button box runs nothing.
  open({common_popup_btn_data{common_popup::BTN_CONFIRM, rec("one"), ""}});
  popup_manager::getInstance().hide_all();
  run(600);
  EXPECT_TRUE(log_.empty());
}

TEST_F(common_popup_test, the_last_request_wins) {
  // Two requests while the box builds: only the second's content and callback live.
  popup_manager::getInstance().show_common_popup("", "첫째", {common_popup_btn_data{2, rec("first"), ""}});
  popup_manager::getInstance().show_common_popup("", "둘째", {common_popup_btn_data{2, rec("second"), ""}});
  run(600);
  EXPECT_EQ(box()->txt_desc()->text(), "둘째");
  // A third while it is shown replaces buttons and callbacks at once.
  popup_manager::getInstance().show_common_popup(
      "", "셋째", {common_popup_btn_data{0, rec("third_yes"), ""}, common_popup_btn_data{1, rec("third_no"), ""}});
  run(10);
  EXPECT_EQ(box()->txt_desc()->text(), "셋째");
  EXPECT_FALSE(box()->btn(common_popup::BTN_CONFIRM)->visible());
  tap(*box()->btn(common_popup::BTN_OK));
  run(600);
  EXPECT_EQ(log_, std::vector<std::string>{"third_yes"});
}

TEST_F(common_popup_test, boxes_without_buttons_or_with_too_many) {
  listen_hub(logic::game::game_enum::EVENT_INPUT_TEXT_VISIBLE);
  open({});
  for (unsigned i = 0; i < 3; ++i) EXPECT_FALSE(box()->btn(i)->visible());
  EXPECT_EQ(hub_count(logic::game::game_enum::EVENT_INPUT_TEXT_VISIBLE), 0);
  tap_at(5, 5);
  run(600);
  EXPECT_FALSE(alive(popup_enums::POPUP_COMMON));
  // true after the hide although false was never sent
  EXPECT_EQ(hub_count(logic::game::game_enum::EVENT_INPUT_TEXT_VISIBLE), 1);

  open({common_popup_btn_data{0, rec("a"), ""}, common_popup_btn_data{1, rec("b"), ""},
        common_popup_btn_data{2, rec("c"), ""}});
  for (unsigned i = 0; i < 3; ++i) EXPECT_FALSE(box()->btn(i)->visible());
  tap_at(5, 5);
  run(600);
  EXPECT_TRUE(popup_manager::getInstance().is_show(popup_enums::POPUP_COMMON));

  // An index outside 0..2 uses the yes button.
  open({common_popup_btn_data{7, rec("seven"), ""}});
  EXPECT_TRUE(box()->btn(common_popup::BTN_OK)->visible());
  EXPECT_DOUBLE_EQ(box()->btn(common_popup::BTN_OK)->x(), box()->pos_center());
  tap(*box()->btn(common_popup::BTN_OK));
  run(600);
  EXPECT_EQ(log_, std::vector<std::string>{"seven"});
}

TEST_F(common_popup_test, confirm_runs_its_callback_before_hiding_and_close_runs_none) {
  auto& pm = popup_manager::getInstance();
  EXPECT_FALSE(pm.show_common_confirm_popup("확인", "정말?", nullptr, true));
  EXPECT_FALSE(alive(popup_enums::POPUP_COMMON_CONFIRM));

  // The action opens a message box, which shows above the fading confirm box.
  ASSERT_TRUE(pm.show_common_confirm_popup(
      "300", "구매할까요?",
      [this] {
        log_.push_back("buy");
        popup_manager::getInstance().show_common_popup("", "완료", {common_popup_btn_data{2, nullptr, ""}});
      },
      true, "상점"));
  run(600);
  auto c = confirm();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->btn_action()->text(), "300");
  EXPECT_EQ(c->txt_title()->text(), "상점");
  tap_at(5, 5);  // tap outside never closes it
  run(600);
  EXPECT_TRUE(pm.is_show(popup_enums::POPUP_COMMON_CONFIRM));
  tap(*c->btn_action());
  tap(*c->btn_action());
  EXPECT_EQ(log_, std::vector<std::string>{"buy"});
  run(300);
  EXPECT_TRUE(capture("popups_confirm_under_message.png"));
  run(600);
  EXPECT_FALSE(alive(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_TRUE(pm.is_show(popup_enums::POPUP_COMMON));
  pm.hide_all();

  // Close button and back key: no callback.
  pm.show_common_confirm_popup("확인", "닫기", rec("never"), true);
  run(600);
  ASSERT_TRUE(confirm()->btn_close());
  tap(*confirm()->btn_close());
  run(600);
  pm.show_common_confirm_popup("확인", "뒤로", rec("never"), true);
  run(600);
  back_key();
  run(600);
  EXPECT_FALSE(alive(popup_enums::POPUP_COMMON_CONFIRM));
  EXPECT_EQ(log_, std::vector<std::string>{"buy"});
}

TEST_F(common_popup_test, drawn_headless) {
  popup_manager::getInstance().show_common_popup(
      "<font color='#FFFF00'>알림</font>", "게임 데이터를 서버에 저장하시겠습니까?",
      {common_popup_btn_data{0, nullptr, ""}, common_popup_btn_data{1, nullptr, ""}});
  run(700);
  EXPECT_TRUE(capture("popups_common_popup.png"));
}

}  // namespace
}  // namespace vesk::popups_test
