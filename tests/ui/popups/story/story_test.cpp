// The story comic: pictures loaded one by one (a missing one as a blank page), the
// arrows, page number and buttons of each page, the texts laid over each page, the
// three ways to close it (start, skip with its question, 60 s idle) with the end heard
// once, the start button's blink, and a story without a record still ending.
#include "ui/popups/story/story.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/game/game_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "platform/display/button.h"
#include "platform/display/display_renderer.h"
#include "platform/display/image.h"
#include "platform/display/quad.h"
#include "platform/display/text_field.h"
#include "platform/display/texture.h"
#include "support/layout_check.h"
#include "support/popups_fixture.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/story/action_btn.h"
#include "ui/popups/story/story_img.h"
#include "ui/popups/story/util_story_text.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::popups_test {
namespace {

using common_lib::popup::popup_enums;
using logic::game::game_enum;
using ui::popup::gpu::popup_manager;
using ui::popups::story::story;
using ui::popups::story::story_img;
using ui::popups::story::util_story_text;

// The story list as the comic reads it: three stories of the real list.
struct fake_stories : logic::services::null_story_service {
  std::optional<logic::services::story_record> get_data(int in_index) override {
    static const std::map<int, logic::services::story_record> records{
        {1, {1, "full_img/story/intro/", 8, 20, -1}},
        {4, {4, "full_img/story/stage_300/", 6, 20, 300}},
        {12, {12, "full_img/story/stage_1100/", 5, 20, 1100}},
    };
    auto it = records.find(in_index);
    if (it == records.end()) return std::nullopt;
    return it->second;
  }
};

class story_test : public popups_fixture {
 public:
  void SetUp() override {
    popups_fixture::SetUp();
    logic::services::registry::install<logic::services::story_service>(std::make_shared<fake_stories>());
    cdn_before_ = conf::cdnurl();
    conf::set_cdnurl(content_dir());
    listen_hub(game_enum::EVENT_STORY_END);
    listen_hub(game_enum::EVENT_PLAY_BGM);
  }
  void TearDown() override {
    conf::set_cdnurl(cdn_before_);
    std::filesystem::remove_all(content_dir());
    popups_fixture::TearDown();
  }
  static std::string content_dir() {
    return std::string(VESK_BINARY_DIR "/story_pictures_") + std::to_string(::getpid()) + "/";
  }
  // Writes picture in_name of a story folder, in_width wide, so that a page tells which
  // picture it shows.
  static void write_picture(const std::string& in_folder, int in_name, float in_width, uint32_t in_rgb) {
    const std::string path = content_dir() + "images/" + in_folder + std::to_string(in_name) + ".jpg";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(platform::capture_png(*platform::quad::create(in_width, 96, in_rgb), path));
  }
  std::shared_ptr<story> comic() {
    return std::dynamic_pointer_cast<story>(popup_manager::getInstance().get_popup(popup_enums::POPUP_STORY));
  }
  std::shared_ptr<story> open(int in_index) {
    popup_manager::getInstance().show(popup_enums::POPUP_STORY, in_index);
    run(1000);
    return comic();
  }
  static std::vector<std::string> texts_of(const story_img& in_img) {
    std::vector<std::string> out;
    for (const auto& t : in_img.texts()) out.push_back(t->text());
    return out;
  }
  static std::string lang_fill(const char* in_key, const std::string& in_value) {
    return logic::lang::lang_manager::fill(text(in_key), {in_value});
  }
  static std::string text(const char* in_key) {
    return logic::lang::lang_manager::getInstance().get_text_using_str(in_key);
  }

 private:
  std::string cdn_before_;
};

TEST_F(story_test, the_intro_loads_its_pictures_in_order_and_turns_eight_pages_with_start_on_the_last) {
  // Picture 3 is missing: it becomes a blank page and the rest still load.
  for (int n = 1; n <= 8; ++n)
    if (n != 3) write_picture("full_img/story/intro/", n, 100.0f + n, 0x203040 + 0x101010 * n);
  popup_manager::getInstance().show(popup_enums::POPUP_STORY, 1);
  run(0);
  auto c = comic();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->story_index(), 1);
  EXPECT_TRUE(loading::loading_manager::getInstance().is_show_circle());
  EXPECT_FALSE(c->visible());
  run(1000);
  EXPECT_FALSE(loading::loading_manager::getInstance().is_show_circle());
  ASSERT_TRUE(c->visible());
  const auto& view = c->page_view();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->pages().size(), 8u);
  EXPECT_EQ(view->width(), 1024);
  EXPECT_EQ(view->height(), 768);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const auto& page = view->pages()[static_cast<std::size_t>(i)];
    EXPECT_EQ(page->get_texture()->width(), i == 2 ? 1024 : 101 + i);
    EXPECT_EQ(page->width(), 1024);
    EXPECT_EQ(page->height(), 768);
  }
  EXPECT_EQ(texts_of(*view), (std::vector<std::string>{text("TOON_INTRO_1"), text("TOON_INTRO_2")}));
  EXPECT_TRUE(capture("popups_story_intro_page_1.png"));

  const int sounds = effect_plays();
  for (int page = 1; page <= 8; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(c->txt_page()->text(), std::to_string(page));
    EXPECT_EQ(view->current_index(), page - 1);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(view->pages()[static_cast<std::size_t>(i)]->visible(), i == page - 1);
    EXPECT_EQ(c->btn_left()->visible(), page != 1);
    EXPECT_EQ(c->btn_right()->visible(), page != 8);
    EXPECT_EQ(c->btn_start()->visible(), page == 8);
    EXPECT_EQ(c->btn_skip()->visible(), page != 8);
    if (page == 6) {
      EXPECT_TRUE(capture("popups_story_intro_page_6.png"));
    }
    if (page < 8) tap(*c->btn_right());
  }
  EXPECT_EQ(effect_plays(), sounds + 7);
  EXPECT_FALSE(view->next_page());
  EXPECT_EQ(view->current_index(), 7);
  EXPECT_TRUE(capture("popups_story_intro_page_8.png"));
  tap(*c->btn_left());
  EXPECT_EQ(c->txt_page()->text(), "7");
  EXPECT_TRUE(c->btn_skip()->visible());

  // Neither the page nor the black around it is a way out (or a page turn).
  tap_at(680, 400);
  EXPECT_EQ(view->current_index(), 6);
  tap_at(5, 5);
  run(700);
  EXPECT_EQ(comic(), c);
  EXPECT_TRUE(c->visible());
  EXPECT_EQ(hub_count(game_enum::EVENT_STORY_END), 0);
}

// The comic without its art, as a new player on a bare install meets it: the page and
// skip controls say what they do, dark words stand on the light plate of the speech
// bubble the missing picture would draw, and a page with no words says which picture it
// stands for. Nothing a player reads lies over anything else.
TEST_F(story_test, without_its_art_the_comic_still_says_everything) {
  auto c = open(1);
  ASSERT_TRUE(c && c->visible());
  const auto caption_of = [](const platform::display_object* in_control) {
    const auto* holder = dynamic_cast<const platform::display_object_container*>(in_control);
    for (int i = 0; holder && i < holder->num_children(); ++i)
      if (auto t = std::dynamic_pointer_cast<platform::text_field>(holder->get_child_at(i))) return t->text();
    return std::string();
  };
  EXPECT_EQ(caption_of(c->btn_left().get()), text("STORY_CAPTION_PREV"));
  EXPECT_EQ(caption_of(c->btn_right().get()), text("STORY_CAPTION_NEXT"));
  EXPECT_EQ(caption_of(c->btn_skip()->btn().get()), text("SKIP"));
  EXPECT_EQ(caption_of(c->btn_start()->btn().get()), text("STORY_CAPTION_START"));
  const auto& view = c->page_view();
  for (int page = 1; page <= 8; ++page) {
    SCOPED_TRACE(page);
    const bool has_words = page <= 4 || page == 6;
    EXPECT_EQ(view->texts().empty(), !has_words);
    // Pages 5 to 8 have no words of their own but "....." : each tells what its picture
    // shows instead of standing empty.
    if (page <= 4) {
      EXPECT_EQ(view->stand_in(), nullptr);
    } else {
      ASSERT_NE(view->stand_in(), nullptr);
      EXPECT_EQ(view->stand_in()->text(), text(("STORY_SCENE_1_" + std::to_string(page)).c_str()));
      EXPECT_FALSE(view->stand_in()->text().empty());
    }
    // Page 2's narration is black: it alone has a plate, and the plate lies under it.
    ASSERT_EQ(view->plates().size(), page == 2 ? 1u : 0u);
    if (page == 2) {
      const auto& words = *view->texts()[1];
      EXPECT_EQ(words.color(), 0x000000u);
      const auto plate = view->plates()[0]->get_bounds(view.get());
      const auto box = words.get_bounds(view.get());
      EXPECT_TRUE(plate.x <= box.x && plate.y <= box.y && plate.right() >= box.right() &&
                  plate.bottom() >= box.bottom());
      EXPECT_LT(view->get_child_index(view->plates()[0].get()), view->get_child_index(&words));
    }
    const auto boxes = test::layout_boxes(*c, stage_.get());
    EXPECT_EQ(test::layout_overlaps(boxes), std::vector<std::string>{});
    if (page == 2 || page == 5) {
      EXPECT_TRUE(capture("popups_story_intro_no_art_page_" + std::to_string(page) + ".png"));
    }
    if (page < 8) tap(*c->btn_right());
  }
}

TEST_F(story_test, each_page_shows_only_its_own_texts) {
  struct row {
    int story;
    int page;  // index from 0
    std::vector<std::string> texts;
  };
  const std::string joined =
      text("TOON_STAGE_300_4") + "\n" + text("TOON_STAGE_300_5") + "\n" + text("TOON_STAGE_300_6");
  const std::string ep4_p4 = text("TOON_STAGE_300_18") + "\n" + text("TOON_STAGE_300_19");
  const row rows[] = {
      {1, 0, {text("TOON_INTRO_1"), text("TOON_INTRO_2")}},
      {1, 4, {}},  // page 5 of the intro has no words
      {1, 5, {"....."}},
      {4,
       1,
       {joined, text("TOON_STAGE_300_7"), text("TOON_STAGE_300_7_2"), text("TOON_STAGE_300_7_4"),
        text("TOON_STAGE_300_7_3"), text("TOON_STAGE_300_8"), text("TOON_STAGE_300_7_3"), text("TOON_STAGE_300_9"),
        text("TOON_STAGE_300_10")}},
      {12, 0, {}},
      {12, 4, {}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(r.story) + ":" + std::to_string(r.page));
    auto view = story_img::create("full_img/story/none/", 8, r.story);
    view->load();
    run(100);
    ASSERT_TRUE(view->is_loaded());
    // From the first page to the asked one and back: every turn keeps only its page's texts.
    ASSERT_TRUE(view->set_page(r.page));
    EXPECT_EQ(texts_of(*view), r.texts);
    ASSERT_TRUE(view->set_page(4));
    EXPECT_EQ(texts_of(*view).size(), r.story == 4 ? 4u : 0u);  // page 5 has words only in story 4
    ASSERT_TRUE(view->set_page(r.page));
    EXPECT_EQ(texts_of(*view), r.texts);
    EXPECT_FALSE(view->set_page(8));
    EXPECT_EQ(view->current_index(), r.page);
    view->dispose();
  }

  // The fixed boxes as placed: joined keys one per line, an outlined title, a bottom
  // right-aligned box, and one key placed three times on a page as three boxes.
  auto view = story_img::create("full_img/story/none/", 6, 4);
  view->load();
  run(100);
  ASSERT_TRUE(view->set_page(1));
  const auto& first = *view->texts()[0];
  EXPECT_EQ(first.text(), joined);
  EXPECT_EQ(first.x(), 23);
  EXPECT_EQ(first.y(), 44);
  EXPECT_TRUE(first.auto_scale());
  EXPECT_FALSE(first.touchable());
  ASSERT_TRUE(view->set_page(0));
  EXPECT_EQ(view->texts()[0]->outline_width() > 0, true);
  EXPECT_EQ(view->texts()[1]->outline_width(), 0);
  ASSERT_TRUE(view->set_page(3));
  ASSERT_EQ(view->texts().size(), 12u);
  EXPECT_EQ(view->texts()[6]->text(), ep4_p4);
  stage_->add_child(view);
  EXPECT_TRUE(capture("popups_story_300_page_4.png"));
  view->dispose();

  auto thirteen = story_img::create("full_img/story/none/", 5, 13);
  thirteen->load();
  run(100);
  ASSERT_TRUE(thirteen->set_page(2));
  std::set<std::pair<float, float>> places;
  for (const auto& t : thirteen->texts())
    if (t->text() == text("TOON_STAGE_1200_11")) places.insert({t->x(), t->y()});
  EXPECT_EQ(places, (std::set<std::pair<float, float>>{{778, 5}, {320, 359}, {872, 359}}));
  thirteen->dispose();
}

TEST_F(story_test, the_placement_table_holds_every_box_of_the_stories) {
  const auto table = util_story_text::table();
  ASSERT_EQ(table.size(), 146u);
  std::set<std::pair<int, int>> pages;
  std::set<int> stories, sizes;
  int white = 0, top = 0, outlined = 0;
  for (const auto& p : table) {
    pages.insert({p.story_index, p.page});
    stories.insert(p.story_index);
    sizes.insert(p.size);
    white += p.color == 0xFFFFFF;
    top += std::string(p.valign) == "top";
    if (p.outline != -1) {
      ++outlined;
      EXPECT_EQ(p.outline, 0x000000);
    }
    EXPECT_EQ(p.rotation, 0);
    for (const char* key : p.texts) {
      if (key && !p.is_literal) {
        EXPECT_NE(text(key), key) << key;  // every key has its Korean text
      }
    }
  }
  EXPECT_EQ(pages.size(), 55u);
  EXPECT_EQ(stories.size(), 19u);
  EXPECT_EQ(stories.count(12) + stories.count(16), 0u);
  EXPECT_EQ(white, 126);
  EXPECT_EQ(top, 141);
  EXPECT_EQ(outlined, 7);
  EXPECT_EQ(sizes, (std::set<int>{16, 17, 18, 20, 24, 25, 30, 60}));
}

TEST_F(story_test, start_skip_and_the_idle_minute_each_close_it_once) {
  enum class way { start, skip_button, back_key, idle };
  for (way w : {way::start, way::skip_button, way::back_key, way::idle}) {
    SCOPED_TRACE(static_cast<int>(w));
    auto c = open(1);
    ASSERT_TRUE(c && c->visible());
    const int ends = hub_count(game_enum::EVENT_STORY_END);
    const int bgms = hub_count(game_enum::EVENT_PLAY_BGM);
    auto& pm = popup_manager::getInstance();
    switch (w) {
      case way::start:
        for (int i = 0; i < 7; ++i) tap(*c->btn_right());
        tap(*c->btn_start()->btn());
        tap(*c->btn_start()->btn());
        break;
      case way::skip_button:
      case way::back_key: {
        auto ask = [&] {
          if (w == way::back_key)
            back_key();
          else
            tap(*c->btn_skip()->btn());
          run(700);
        };
        ask();
        ASSERT_TRUE(pm.is_show(popup_enums::POPUP_COMMON_CONFIRM));
        EXPECT_EQ(hub_count(game_enum::EVENT_STORY_END), ends);
        if (w == way::back_key) {
          // Again (the question covers the skip button, not the back key): the
          // question closes and the story stays.
          ask();
          EXPECT_FALSE(pm.is_show(popup_enums::POPUP_COMMON_CONFIRM));
          EXPECT_TRUE(c->visible());
          ask();
        }
        auto question = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
            pm.get_popup(popup_enums::POPUP_COMMON_CONFIRM));
        ASSERT_TRUE(question);
        tap(*question->btn_action()->btn());
        break;
      }
      case way::idle:
        // A page turn starts the minute again.
        run(50000);
        tap(*c->btn_right());
        run(59000);
        EXPECT_EQ(hub_count(game_enum::EVENT_STORY_END), ends);
        EXPECT_FALSE(pm.is_show(popup_enums::POPUP_COMMON_CONFIRM));
        run(1100);
        EXPECT_FALSE(pm.is_show(popup_enums::POPUP_COMMON_CONFIRM));
        break;
    }
    EXPECT_EQ(hub_count(game_enum::EVENT_STORY_END), ends + 1);
    EXPECT_EQ(hub_count(game_enum::EVENT_PLAY_BGM), bgms);  // only once hidden
    run(700);
    EXPECT_EQ(hub_count(game_enum::EVENT_PLAY_BGM), bgms + 1);
    EXPECT_EQ(comic(), nullptr);
    EXPECT_TRUE(c->is_disposed());
    run(61000);  // nothing left to fire
    EXPECT_EQ(hub_count(game_enum::EVENT_STORY_END), ends + 1);
    pm.hide(popup_enums::POPUP_COMMON_CONFIRM);
    run(700);
  }
}

TEST_F(story_test, the_start_button_blinks_from_its_making_and_the_skip_button_does_not) {
  auto c = open(4);
  ASSERT_TRUE(c);
  auto start = c->btn_start();
  auto skip = c->btn_skip();
  ASSERT_FALSE(start->visible());
  // Made before the window showed: sample its cycle against a fresh one.
  auto probe = ui::popups::story::action_btn::create(nullptr, true);
  struct sample {
    double ms;
    float alpha;
  };
  for (const sample& s : {sample{750, 0.65f}, sample{750, 0.3f}, sample{1500, 1.0f}, sample{750, 0.65f}}) {
    run(s.ms);
    EXPECT_NEAR(probe->alpha(), s.alpha, 0.02) << s.ms;
    EXPECT_EQ(skip->alpha(), 1.0f);
  }
  EXPECT_LT(start->alpha(), 1.0f);
  probe->dispose();
}

TEST_F(story_test, a_story_without_a_record_still_ends) {
  for (int index : {42, -1}) {
    SCOPED_TRACE(index);
    const int ends = hub_count(game_enum::EVENT_STORY_END);
    open(index);
    EXPECT_EQ(hub_count(game_enum::EVENT_STORY_END), ends + 1);
    EXPECT_EQ(comic(), nullptr);
    EXPECT_FALSE(loading::loading_manager::getInstance().is_show_circle());
  }
}

}  // namespace
}  // namespace vesk::popups_test
