/*
 * Shows one animal: inven on top, then model, level, name and abilities, and a level-up page under
 * a tab bar of its own. animal_index_ ties them together: a select event from the animal manager
 * brings a new index to set_info, which redraws the card and passes the index on to the open page.
 * A level-up event for the same animal redraws with the index unchanged. The manager is listened
 * to between add_event and remove_event, the inner tab bar until dispose.
 */
#include "contents/animal/animal_home/card/card.h"

#include <string>

#include "contents/animal/animal_home/card/inven/inven.h"
#include "contents/animal/animal_home/card/levelup/levelup.h"
#include "contents/animal/animal_home/tab/tab_list.h"
#include "logic/ability/ability_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_make_data.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/animal/ui/animal.h"
#include "obj/animal/ui/animal_factory.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/card/lv/lv_abstract.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_home::card {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;
using vesk::logic::lang::lang_manager;
namespace animal_logic = vesk::obj::animal::logic;

namespace {
animal_logic::util::animal_manager& animals() { return animal_logic::util::animal_manager::getInstance(); }
constexpr double WIDTH = 700;
constexpr uint32_t COLOR_ABILITY = 0x33FF00;

// Takes the int an event carries; -1 stands for none, and the listeners and on_tab treat it as
// nothing to do.
int index_of(const platform::common_event& in_e) {
  if (const int* i = in_e.get<int>()) return *i;
  return -1;
}
}  // namespace

std::shared_ptr<card> card::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Building is left to construct, after make_node has put the card in a shared_ptr, because init
  // calls shared_from_this, which needs an owner and would fail inside the constructor.
  auto out = platform::make_node<card>(in_atlas);
  out->construct();
  return out;
}

void card::init() {
  const std::string font = texts::font();
  inven_ = inven::inven::create(atlas_);
  inven_->set_position(12, 0);
  add_child(inven_);
  img_top_ = texts::init_fitted(this, atlas_, "card/bg_top", 0, 82, WIDTH, 210);
  img_overlay_ = texts::init_fitted(this, atlas_, "card/overlay", 8, 88, WIDTH - 16, 198);
  img_circle_ = texts::init_fitted(this, atlas_, "card/circle", 40, 236, 160, 30);
  // The line that parts the animal's picture and texts from the tab bar below.
  img_line_ = texts::init_fitted(this, atlas_, "card/line", 16, 295, WIDTH - 32, 3);
  model_layer_ = platform::make_node<platform::display_object_container>();
  model_layer_->set_position(120, 248);
  // The model is for looking at only, so its layer takes no touches.
  model_layer_->set_touchable(false);
  add_child(model_layer_);
  lv_ = vesk::ui::common::card::lv::lv_normal::create(atlas_, "card/lv_bg");
  lv_->set_position(20, 92);
  add_child(lv_);
  txt_name_ = kit::init_text(this, 230, 94, WIDTH - 250, 30, 22, 0xFFFFFF, font, "left", "center");
  txt_desc_ = kit::init_text(this, 230, 128, WIDTH - 250, 44, 16, 0xCCCCCC, font, "left", "top");
  img_ability_symbol_ = texts::init_fitted(this, atlas_, "card/star", 230, 176, 24, 24);
  txt_ability_title_ = kit::init_text(this, 260, 176, WIDTH - 280, 24, 17, 0xFFE08A, font, "left", "center");
  kit::set_text(txt_ability_title_.get(), texts::text(lang_enum::ABILITY));
  txt_ability_ = kit::init_text(this, 230, 200, WIDTH - 250, 90, 16, COLOR_ABILITY, font, "left", "top", true);
  txt_have_way_ = kit::init_text(this, 20, 262, 200, 24, 15, 0xFF9966, font, "center", "center");
  // Serves as a label rather than a button: its handler is empty and it is disabled below.
  // set_info writes whether the animal is owned and sets its height on the card.
  btn_party_ = kit::init_text_btn(
      this, atlas_ ? atlas_->get_texture("card/btn_party") : nullptr, nullptr, false,
      [](const platform::common_event&) {}, "", 50, 256, 0, 0, 140, 34, 17, 0xFFFFFF);
  if (btn_party_) {
    texts::fit_placeholder(btn_party_->btn().get(), atlas_, 140, 34);
    btn_party_->set_enabled(false);
  }
  img_tab_bg_ = texts::init_fitted(this, atlas_, "tab_bg", 0, 300, WIDTH, 50);
  tab_list_ = tab::tab_list::create(atlas_, {lang_enum::LEVELUP}, 96);
  tab_list_->set_position(16, 300);
  add_child(tab_list_);
  auto part = levelup::levelup::create(atlas_);
  part->set_position(20, 358);
  // Stays hidden until on_tab shows it and hands it the current animal.
  part->hide();
  add_child(part);
  // on_tab looks pages up by tab type, so the key must match the number the tab bar sends.
  parts_[levelup::levelup::TYPE] = part;
  auto self = std::static_pointer_cast<card>(shared_from_this());
  tab_listener_ = platform::listen(*tab_list_, tab::tab_list::EVENT_SELECT,
                                   platform::weak_call(self, [](card& in_self, const platform::common_event& in_e) {
                                     in_self.on_tab(index_of(in_e));
                                   }));
}

void card::init_etc() { inven_->init_etc(); }

bool card::add_event() {
  // A false from the base ends the call before any listener is set.
  if (!part_abstract::add_event()) return false;
  auto self = std::static_pointer_cast<card>(shared_from_this());
  select_listener_ = platform::listen(animals(), animal_logic::util::animal_manager::EVENT_SELECT,
                                      platform::weak_call(self, [](card& in_self, const platform::common_event& in_e) {
                                        const int index = index_of(in_e);
                                        // A negative index is dropped here, since set_info would
                                        // store it over the animal on show.
                                        if (index >= 0) (void)in_self.set_info(index);
                                      }));
  level_up_listener_ =
      platform::listen(animals(), animal_logic::util::animal_manager::EVENT_LEVEL_UP,
                       platform::weak_call(self, [](card& in_self, const platform::common_event& in_e) {
                         const int index = index_of(in_e);
                         // With animal 3 on show, a level-up of animal 5 is ignored. The empty
                         // argument makes set_info keep the index and read level and pieces
                         // afresh.
                         if (index >= 0 && index == in_self.animal_index_) (void)in_self.set_info({});
                       }));
  return true;
}

bool card::remove_event() {
  if (!part_abstract::remove_event()) return false;
  // Dropping the handles ends the listening, so a card off show is not redrawn by manager events.
  // tab_listener_ stays, as it belongs to the card's own tab bar.
  select_listener_.reset();
  level_up_listener_.reset();
  return true;
}

bool card::refresh() {
  // Both the inven and the tab go back to their start, but the result is the tab bar's answer
  // alone.
  inven_->reset();
  return tab_list_->reset(TAB_LEVELUP);
}

void card::on_tab(int in_type) {
  if (in_type < 0) return;
  // A type with no page returns before anything is hidden, so the current page stays up.
  auto it = parts_.find(in_type);
  if (it == parts_.end()) return;
  // Hiding comes before showing so that choosing the same tab again ends with the page visible; in
  // the other order it would end hidden.
  if (current_part_) current_part_->hide();
  it->second->show();
  (void)it->second->set_info(animal_index_);
  current_part_ = it->second;
}

bool card::set_info(const std::any& in_data) {
  // An int picks the animal; any other value, such as the empty one sent on a level-up, redraws
  // the current one.
  if (const int* i = std::any_cast<int>(&in_data)) animal_index_ = *i;
  const auto row = animals().get_data(animal_index_);
  if (!row) return false;
  // An animal that is not owned has no entry here and is shown with level 0 and 0 pieces.
  const auto owned = animal_logic::info::animal_info_manager::getInstance().get_item(animal_index_);
  const int lv = owned ? owned->lv() : 0;
  const int pieces = owned ? owned->piece() : 0;

  lv_->set_value(lv);
  // The inner fill puts the piece count into the translated text, and the outer one sets the
  // result in brackets, ready to follow the name.
  const std::string held =
      lang_manager::fill("({0})", {lang_manager::fill(texts::text(lang_enum::ANIMAL_PIECE_HAVE),
                                                      {vesk::logic::game::UserCurrency::thousandsSeperate(pieces)})});
  kit::set_text(txt_name_.get(), lang_manager::fill("{0} '{1}'{2}", {row->job(), row->name(), held}));
  kit::set_text(txt_desc_.get(), row->desc());

  std::string ability = row->ability_desc();
  const auto& abilities = vesk::logic::ability::ability_manager::getInstance();
  // Each special ability adds a line of its own below the main text. One enabled at level 10 is
  // grey for an animal at level 9 and takes the field's own colour from level 10 on, because the
  // test is strictly greater.
  for (const auto& special : row->special_ability_vec()) {
    std::string line =
        "\n" + lang_manager::fill("- Lv{0} : {1}", {std::to_string(special.enable_lv()),
                                                    abilities.str_ability_using_data(&special.ability())});
    // Not reached yet: grey, line break included.
    if (special.enable_lv() > lv) line = kit::str_html_text(line, "999999");
    ability += line;
  }
  kit::set_text(txt_ability_.get(), ability);

  refresh_model();

  // The hint on how to get the animal needs a stage to name: take_stage 30 on an animal not owned
  // shows it, while take_stage 0 or an owned animal hides it.
  const bool show_way = row->take_stage() >= 1 && !owned;
  kit::set_visible(txt_have_way_.get(), show_way);
  if (show_way)
    kit::set_text(txt_have_way_.get(),
                  lang_manager::fill(texts::text(lang_enum::ANIMAL_HAVE_WAY),
                                     {vesk::logic::game::UserCurrency::thousandsSeperate(row->take_stage())}));
  if (btn_party_) {
    btn_party_->set_text(texts::text(owned ? lang_enum::ANIMAL_HAVE : lang_enum::ANIMAL_NOT_HAVE));
    // The hint line starts at y 262. The label is 34 high, so at 226 it ends at 260, just above
    // the hint; for an owned animal the hint is hidden and the label can sit at 256.
    btn_party_->set_y(owned ? 256 : 226);
  }
  // No page is open until the first tab choice, and on_tab then passes the index itself, so the
  // page gets its animal whichever comes first.
  if (current_part_) (void)current_part_->set_info(animal_index_);
  return true;
}

void card::refresh_model() {
  // A level-up redraw comes here with the same index and keeps the model instead of building it
  // again.
  if (model_ && model_index_ == animal_index_) return;
  if (model_) model_->dispose();
  model_.reset();
  // Model and index are emptied together, so if either step below fails, the card shows no model
  // and the next call tries again.
  model_index_ = -1;
  auto data = animals().make_default_make_data(animal_index_);
  if (!data) return;
  model_ = vesk::obj::animal::ui::animal_factory().make(data.get());
  if (!model_) return;
  model_index_ = animal_index_;
  model_layer_->add_child(model_);
}

void card::dispose() {
  if (is_disposed()) return;
  // The listeners go first, so that no event can reach the card while its members are being taken
  // down.
  select_listener_.reset();
  level_up_listener_.reset();
  tab_listener_.reset();
  // This is a second reference to one of the pages in parts_, dropped before the pages themselves
  // are cleared.
  current_part_.reset();
  for (auto& [type, p] : parts_) p = kit::clear_sprite(p);
  parts_.clear();
  // The model is disposed before the layer that holds it as a child.
  if (model_) model_->dispose();
  model_.reset();
  model_layer_ = kit::clear_sprite(model_layer_);
  if (inven_) inven_->dispose();
  inven_.reset();
  tab_list_ = kit::clear_sprite(tab_list_);
  btn_party_ = kit::clear_text_btn(btn_party_);
  lv_ = kit::clear_sprite(lv_);
  // The loop runs over the addresses of the members, so each result is written back to the member
  // and not to a copy.
  for (auto* t : {&txt_name_, &txt_desc_, &txt_ability_title_, &txt_ability_, &txt_have_way_}) *t = kit::clear_text(*t);
  img_top_ = kit::clear_img(img_top_);
  img_overlay_ = kit::clear_img(img_overlay_);
  img_circle_ = kit::clear_img(img_circle_);
  img_line_ = kit::clear_img(img_line_);
  img_ability_symbol_ = kit::clear_img(img_ability_symbol_);
  img_tab_bg_ = kit::clear_img(img_tab_bg_);
  animal_index_ = -1;
  // The base goes last, once the card's own children are cleared.
  part_abstract::dispose();
}

}  // namespace vesk::contents::animal::animal_home::card
