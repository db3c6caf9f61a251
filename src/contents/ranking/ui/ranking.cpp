#include "contents/ranking/ui/ranking.h"

#include "contents/ranking/ui/board/ranking_board.h"
#include "contents/ranking/ui/hall_of_fame/ranking_hall_of_fame.h"
#include "contents/ranking/ui/reward/ranking_reward.h"
#include "contents/ranking/ui/tab/tab_list.h"
#include "loading/loading_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/close_once.h"
#include "ui/common/part_abstract.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
constexpr int MAIN_DUNGEON = 20;
constexpr int LAST_TAB = tab::tab_list::TAB_HALL_OF_FAME;
}  // namespace

ranking::ranking(int in_type, bool in_is_auto_remove) : popup(in_type, in_is_auto_remove, true, true) {}

ranking::~ranking() = default;

std::shared_ptr<::vesk::ui::common::part_abstract> ranking::make_part(
    int in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  switch (in_type) {
    case tab::tab_list::TAB_DUNGEON_STORY:
    case tab::tab_list::TAB_DUNGEON_INFINITY:
    case tab::tab_list::TAB_DUNGEON_INFINITY_TOWER:
    case tab::tab_list::TAB_REBIRTH_STONE:
    case tab::tab_list::TAB_DUNGEON_TIME_ATTACK:
      return board::ranking_board::create(in_type, in_atlas);
    case tab::tab_list::TAB_HALL_OF_FAME:
      return hall_of_fame::ranking_hall_of_fame::create(in_atlas);
    case tab::tab_list::TAB_REWARD:
      return reward::ranking_reward::create(in_atlas);
    default:
      return nullptr;
  }
}

void ranking::init() {
  ::vesk::loading::loading_manager::getInstance().show_circle();
  kit::set_origin_scale3(this);
  make_atlas("ranking", "contents/ranking/");
}

void ranking::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  img_line_ = kit::init_img(g, atlas_, "line", 20, PART_Y - 12);
  texts::fit_placeholder(img_line_.get(), atlas_, WIDTH - 40, 2);
  txt_title_ = kit::init_text(g, 20, 12, WIDTH - 40, 44, 26, 0xFFFFFF, texts::font(), "center", "center");
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  kit::set_text(txt_title_.get(), texts::text(::vesk::logic::lang::lang_enum::RANKING));
  for (int type = 0; type <= LAST_TAB; ++type) {
    auto p = make_part(type, atlas_);
    if (!p) continue;
    p->set_position(static_cast<float>(PART_X), static_cast<float>(PART_Y));
    g->add_child(p);
    p->hide();
    parts_.add(type, p);
  }
  tab_list_ = tab::tab_list::create(atlas_);
  tab_list_->set_position(static_cast<float>(PART_X), 70);
  g->add_child(tab_list_);
  std::weak_ptr<ranking> weak = self<ranking>();
  tab_listener_ = platform::listen(*tab_list_, tab::tab_list::EVENT_SELECT,
                                   platform::weak_call(weak, [](ranking& in_self, const platform::common_event& in_e) {
                                     if (const int* t = in_e.get<int>()) in_self.on_select(*t);
                                   }));
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](ranking& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 72, 8, true);
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(40);
    btn_close_->set_height(40);
  }
  complete_init();
}

void ranking::complete_init() {
  popup::complete_init();
  (void)refresh_pos_except_stat();
  for (const auto& [type, p] : parts_.all()) p->init_etc();
}

bool ranking::show(const std::any& in_arg) {
  if (!popup::show(in_arg)) return false;
  (void)add_event();
  // Only the close button and the back key close it.
  remove_click_event();
  const bool main_dungeon = ::vesk::logic::services::dungeons().get_normal_dungeon_index() == MAIN_DUNGEON;
  if (tab_list_)
    (void)tab_list_->reset(main_dungeon ? tab::tab_list::TAB_DUNGEON_STORY : tab::tab_list::TAB_DUNGEON_INFINITY);
  return true;
}

void ranking::on_select(int in_type) {
  auto p = parts_.select(in_type);
  if (p) (void)p->set_info({});
}

void ranking::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

void ranking::dispose() {
  if (is_disposed()) return;
  tab_listener_.reset();
  parts_.clear();
  tab_list_ = kit::clear_sprite(tab_list_);
  img_line_ = kit::clear_img(img_line_);
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  popup::dispose();
}

}  // namespace vesk::contents::ranking::ui
