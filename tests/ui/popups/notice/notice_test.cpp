// Toasts: notice_manager's refusals, one toast at a time, the timer restarting on a new
// request, kinds giving way to each other, hide_notice and the back key passing over.
#include "ui/popups/notice/notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "fixtures/tiny_png.h"
#include "logic/notice/notice_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "support/popups_fixture.h"
#include "tutorial/logic/type/type_abstract.h"
#include "tutorial/logic/type/type_factory.h"
#include "tutorial/tutorial_manager.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/notice/notice_daily_mission.h"
#include "ui/popups/notice/notice_with_talk_img.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using logic::notice::notice_manager;
using ui::popup::gpu::popup_manager;

class notice_test : public popups_fixture {
 public:
  std::shared_ptr<ui::popups::notice::notice> toast() {
    return std::dynamic_pointer_cast<ui::popups::notice::notice>(
        popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE));
  }
  bool shown(unsigned in_kind) { return popup_manager::getInstance().is_show(in_kind); }
  bool alive(unsigned in_kind) { return popup_manager::getInstance().get_popup(in_kind) != nullptr; }
};

TEST_F(notice_test, refused_requests_change_nothing) {
  auto& nm = notice_manager::getInstance();
  EXPECT_FALSE(nm.show_notice(""));
  EXPECT_FALSE(nm.show_notice_mission_complete("완료", -1));
  EXPECT_FALSE(nm.hide_notice());
  run(100);
  EXPECT_FALSE(alive(popup_enums::POPUP_NOTICE));
  EXPECT_FALSE(alive(popup_enums::POPUP_NOTICE_MISSION));
}

TEST_F(notice_test, a_second_request_replaces_the_text_and_restarts_the_timer) {
  auto& nm = notice_manager::getInstance();
  ASSERT_TRUE(nm.show_notice("첫 번째"));
  run(1000);
  auto first = toast();
  ASSERT_TRUE(first);
  EXPECT_TRUE(shown(popup_enums::POPUP_NOTICE));
  ASSERT_TRUE(nm.show_notice("두 번째"));
  run(10);
  EXPECT_EQ(toast(), first);  // the same object, no new build
  EXPECT_EQ(toast()->txt_msg()->text(), "두 번째");
  run(1900);  // 1.9 s after the second request: still up
  EXPECT_TRUE(shown(popup_enums::POPUP_NOTICE));
  run(200);  // the 2 s are over: fading out
  EXPECT_FALSE(shown(popup_enums::POPUP_NOTICE));
  EXPECT_TRUE(alive(popup_enums::POPUP_NOTICE));
  run(600);  // and gone once the 0.5 s fade has ended
  EXPECT_FALSE(alive(popup_enums::POPUP_NOTICE));
}

TEST_F(notice_test, one_toast_kind_at_a_time_and_hide_notice_hides_only_the_plain_one) {
  auto& nm = notice_manager::getInstance();
  nm.show_notice("보상을 받았습니다", false, 0xFFFF00, 0, false);
  run(600);
  ASSERT_TRUE(toast());
  EXPECT_FALSE(toast()->is_show_bg());
  EXPECT_FALSE(toast()->group()->get_child_at(0)->visible());  // no band, only the outlined text
  EXPECT_TRUE(capture("popups_notice.png"));
  run(5000);  // a duration of 0 keeps it up
  EXPECT_TRUE(shown(popup_enums::POPUP_NOTICE));

  // Back key passes over a toast; toasts keep no paused battle paused.
  EXPECT_FALSE(popup_manager::getInstance().is_show_anyting());
  back_key();
  EXPECT_TRUE(shown(popup_enums::POPUP_NOTICE));

  ASSERT_TRUE(nm.show_notice_with_talk_img("보스 등장!", "", false, notice_manager::DIR_RIGHT, 0xFF0000));
  run(5);  // building: the plain toast is still up
  EXPECT_TRUE(shown(popup_enums::POPUP_NOTICE));
  run(100);
  EXPECT_TRUE(shown(popup_enums::POPUP_NOTICE_WITH_TALK_IMG));
  EXPECT_FALSE(shown(popup_enums::POPUP_NOTICE));
  auto talk = std::dynamic_pointer_cast<ui::popups::notice::notice_with_talk_img>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE_WITH_TALK_IMG));
  ASSERT_TRUE(talk);
  EXPECT_FLOAT_EQ(talk->txt_msg()->x(), 70);
  EXPECT_FLOAT_EQ(talk->pic()->x(), 845);
  run(600);
  EXPECT_FALSE(alive(popup_enums::POPUP_NOTICE));

  EXPECT_FALSE(nm.hide_notice());  // kind 7 is gone; the talk toast stays
  EXPECT_TRUE(shown(popup_enums::POPUP_NOTICE_WITH_TALK_IMG));
  run(2600);
  EXPECT_FALSE(alive(popup_enums::POPUP_NOTICE_WITH_TALK_IMG));
}

// The speaker toast and the daily-mission toast load their pictures through the picture
// widget; a missing picture leaves the area empty and the text shows.
TEST_F(notice_test, picture_toasts_load_their_pictures) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VESK_BINARY_DIR) / "test-tmp" / "notice-pic";
  const std::string path = (dir / "boss.png").string();
  vesk::test::write_tiny_png(path);

  auto& nm = notice_manager::getInstance();
  ASSERT_TRUE(nm.show_notice_with_talk_img("보스 등장!", path, false));
  run(300);
  auto talk = std::dynamic_pointer_cast<ui::popups::notice::notice_with_talk_img>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE_WITH_TALK_IMG));
  ASSERT_TRUE(talk && talk->pic());
  EXPECT_EQ(talk->pic()->pic_url(), path);
  ASSERT_TRUE(talk->pic()->img_pic());
  EXPECT_FLOAT_EQ(talk->pic()->img_pic()->width(), 152) << "drawn in the widget's box";
  run(2600);

  // The daily picture from a content folder that has it.
  const std::string cdn = vesk::conf::cdnurl();
  vesk::conf::set_cdnurl(dir.string() + "/");
  fs::create_directories(dir / "images" / "overview_img" / "mission");
  fs::copy_file(path, dir / "images" / "overview_img" / "mission" / "daily.png", fs::copy_options::overwrite_existing);
  ASSERT_TRUE(nm.show_notice_daily_mission_complete("일일 미션 완료", false));
  run(300);
  auto daily = std::dynamic_pointer_cast<ui::popups::notice::notice_daily_mission>(
      popup_manager::getInstance().get_popup(popup_enums::POPUP_NOTICE_DAILY_MISSION));
  ASSERT_TRUE(daily && daily->pic());
  EXPECT_EQ(daily->pic()->pic_url(), dir.string() + "/images/overview_img/mission/daily.png");
  ASSERT_TRUE(daily->pic()->img_pic());
  EXPECT_FLOAT_EQ(daily->pic()->img_pic()->width(), 100);
  vesk::conf::set_cdnurl(cdn);
}

TEST_F(notice_test, a_failed_refresh_closes_at_once_and_tutorials_refuse_unless_allowed) {
  auto& nm = notice_manager::getInstance();
  // A line without mission records: the toast closes without a fade.
  ASSERT_TRUE(nm.show_notice_mission_complete("미션 완료", 99));
  run(100);
  EXPECT_FALSE(alive(popup_enums::POPUP_NOTICE_MISSION));

  // A tutorial of one step runs (the pet-draw one).
  struct one_step : tutorial::logic::type::type_abstract {
    explicit one_step(tutorial::ui::tutorial* in_overlay) : type_abstract(4, in_overlay, true, true) { step_end_ = 1; }
    bool set_step(int in_step, const std::any&) override { return in_step == 0; }
    std::string name() const override { return "one_step"; }
  };
  tutorial::logic::type::type_factory::getInstance().add_kind(
      4, [](tutorial::ui::tutorial* in_overlay) { return std::make_unique<one_step>(in_overlay); });
  ASSERT_TRUE(tutorial::tutorial_manager::getInstance().start(4));
  EXPECT_FALSE(nm.show_notice("튜토리얼 중"));
  EXPECT_TRUE(nm.show_notice("튜토리얼 대사", true, 0xFF0000, 1.5));
  run(100);
  EXPECT_TRUE(shown(popup_enums::POPUP_NOTICE));
  EXPECT_EQ(toast()->txt_color(), 0xFF0000u);
}

}  // namespace
}  // namespace vesk::popups_test
