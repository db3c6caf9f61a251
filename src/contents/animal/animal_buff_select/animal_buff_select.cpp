/*
 * Shows the buff abilities of one owned animal and lets a tap change the active one. show stores
 * the animal index; refresh checks the table row, its type, the owned entry and its abilities in
 * turn, then fills title, model and rows. A tap goes from the list's callback to on_row_click,
 * which asks the info manager for the change and marks the row once it is accepted.
 */
#include "contents/animal/animal_buff_select/animal_buff_select.h"

#include <string>
#include <vector>

#include "loading/loading_manager.h"
#include "logic/ability/ability_manager.h"
#include "obj/animal/logic/data/animal_data.h"
#include "obj/animal/logic/data/animal_enum.h"
#include "obj/animal/logic/data/animal_make_data.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/logic/util/animal_manager.h"
#include "obj/animal/ui/animal.h"
#include "obj/animal/ui/animal_factory.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/text_field.h"
#include "ui/common/ability_list/ability_item.h"
#include "ui/common/ability_list/ability_list.h"
#include "ui/common/close_once.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::animal::animal_buff_select {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
namespace animal_logic = vesk::obj::animal::logic;

namespace {
animal_logic::util::animal_manager& animals() { return animal_logic::util::animal_manager::getInstance(); }
animal_logic::info::animal_info_manager& owned() { return animal_logic::info::animal_info_manager::getInstance(); }
}  // namespace

animal_buff_select::animal_buff_select(int in_type, bool in_is_auto_remove)
    : popup(in_type, in_is_auto_remove, true, true) {}

animal_buff_select::~animal_buff_select() = default;

void animal_buff_select::init() {
  vesk::loading::loading_manager::getInstance().show_circle();
  make_atlas("buff_doll_select", "contents/buff_doll_select/");
}

void animal_buff_select::init_contents() {
  init_group();
  auto* g = group_.get();
  img_bg_ = texts::init_bg(g, atlas_, WIDTH, HEIGHT);
  txt_title_ = kit::init_text(g, 20, 14, WIDTH - 40, 40, 26, 0xFFFFFF, texts::font(), "center", "center");
  if (txt_title_) txt_title_->set_outline(2, 0x000000);
  model_layer_ = platform::make_node<platform::display_object_container>();
  model_layer_->set_position(110, 260);
  model_layer_->set_touchable(false);
  g->add_child(model_layer_);
  // The popup owns the list and the list keeps the callback, so a strong pointer captured here
  // would make a cycle that keeps both alive.
  std::weak_ptr<animal_buff_select> weak = self<animal_buff_select>();
  ability_list_ = ability_list::create(atlas_, [weak](ability_item& in_item) {
    // The popup can still be referenced after dispose has dropped ability_list_, which
    // on_row_click uses, so a live pointer alone is not enough.
    if (auto self = weak.lock(); self && !self->is_disposed()) self->on_row_click(in_item);
  });
  ability_list_->set_position(200, 80);
  g->add_child(ability_list_);
  btn_close_ = kit::init_btn_using_texture(
      g, texts::common_texture("btn/btn_close6_24"), nullptr,
      platform::weak_call(weak, [](animal_buff_select& in_self, const platform::common_event&) { in_self.on_close(); }),
      WIDTH - 60, 12, true);
  texts::fit_placeholder(btn_close_.get(), nullptr, 48, 48);
  complete_init();
}

bool animal_buff_select::show(const std::any& in_arg) {
  // Anything but an int leaves the index as it was, which is -1 on a fresh popup.
  if (const int* i = std::any_cast<int>(&in_arg)) animal_index_ = *i;
  if (!popup::show(in_arg)) return false;
  // A popup that cannot be filled, for example because the animal is not owned, is hidden again at
  // once and the caller gets false.
  if (!refresh()) {
    hide(false);
    return false;
  }
  return true;
}

bool animal_buff_select::refresh() {
  // The title, the model layer and the list are made in init_contents, so nothing below may run
  // before that.
  if (!is_built()) return false;
  const auto row = animals().get_data(animal_index_);
  if (!row || row->type() != animal_logic::data::animal_enum::TYPE_BUFF) return false;
  const auto info = owned().get_item(animal_index_);
  if (!info) return false;
  const auto* buffs = info->buff_ability_vec();
  // All checks stand before the first change to the display, so a refused refresh leaves the
  // title, model and rows untouched.
  if (!buffs || buffs->empty()) return false;
  kit::set_text(txt_title_.get(), row->name());
  // The model is remade for a new animal or when there is none; a refresh for the same animal
  // keeps the one on show.
  if (!model_ || model_index_ != animal_index_) {
    if (model_) model_->dispose();
    model_.reset();
    // The index is set again only after a successful make, so it never names an animal whose model
    // is missing.
    model_index_ = -1;
    if (auto data = animals().make_default_make_data(animal_index_)) {
      model_ = vesk::obj::animal::ui::animal_factory().make(data.get());
      if (model_) {
        model_index_ = animal_index_;
        model_layer_->add_child(model_);
      }
    }
  }
  const auto& abilities = vesk::logic::ability::ability_manager::getInstance();
  std::vector<ability_list::row> rows;
  // Each row pairs the ability's index with its readable text.
  for (const auto& ability : *buffs) rows.emplace_back(ability.index(), abilities.str_ability_using_data(&ability));
  (void)ability_list_->set_info(animal_index_, rows, info->select_buff_ability_index());
  return true;
}

void animal_buff_select::on_row_click(ability_item& in_item) {
  // A negative owner means there is no animal to change, so the tap is dropped.
  if (ability_list_->owner() < 0) return;
  // The mark moves only after the manager has taken the change; a refused tap leaves the checked
  // row as it was.
  if (!owned().change_buff_ability(ability_list_->owner(), in_item.ability_index())) return;
  ability_list_->select(&in_item);
}

void animal_buff_select::on_close() { (void)::vesk::ui::common::close_once(*this, did_click_); }

void animal_buff_select::dispose() {
  if (is_disposed()) return;
  // The model goes before the layer that holds it. model_index_ can stay, since refresh makes a
  // new model whenever model_ is empty.
  if (model_) model_->dispose();
  model_.reset();
  model_layer_ = kit::clear_sprite(model_layer_);
  if (ability_list_) ability_list_->dispose();
  ability_list_.reset();
  txt_title_ = kit::clear_text(txt_title_);
  btn_close_ = kit::clear_btn(btn_close_);
  // Without this, a later show with no int would take up the previous animal again.
  animal_index_ = -1;
  popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_ANIMAL_BUFF_SELECT, .make = make_window<animal_buff_select>, .layer = 5,
                  .atlas_file = "buff_doll_select", .atlas_folder = "contents/buff_doll_select/")

}  // namespace vesk::contents::animal::animal_buff_select
