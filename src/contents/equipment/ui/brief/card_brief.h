#pragma once
// What the item briefs of the equipment feature hold around their card, for the
// equipment and the ring pet cards alike:
// - card_brief: the card view (View) on the brief's group, whose nominal size is the
//   group's (not the bounds of its parts: some stand outside it);
// - unowned_brief: a table record on the unowned card with a close button; a tap outside
//   closes it. Shown with the record index (int32_t, or a json number), kept when given;
//   the kinds build their list, add their buttons and fill the card;
// - browse_brief: an unowned brief stepping through a list (List) with a left and a
//   right arrow, each labelled with the 1-based position it leads to. Shown with a json
//   record: the index under List::INDEX_KEY (-1 shows the head of the list) and what the
//   list reads to build itself; the list is built on each show and may be empty.
// Made by the popup manager on first use, disposed after hiding.
#include <any>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "contents/equipment/ui/brief/brief_util.h"
#include "loading/loading_manager.h"
#include "platform/core/event_dispatcher.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "ui/common/page_arrow.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::brief {

template <class View, class Base>
class card_brief : public Base {
 public:
  using view_type = View;
  using Base::Base;

  const std::shared_ptr<View>& view() const { return view_; }

 protected:
  // Puts in_view on the group (made by init_group).
  void add_view(std::shared_ptr<View> in_view) {
    view_ = std::move(in_view);
    this->group_->add_child(view_);
  }
  bool set_group_rect() override {
    if (!view_) return false;
    this->group_width_ = View::WIDTH;
    this->group_height_ = View::HEIGHT;
    return true;
  }
  void clear_view() { view_ = ::vesk::ui::util::gpu::util::clear_sprite(view_); }
  // The briefs that reveal their card (Base: reveal_brief): in_view on a new group, its
  // end of reveal heard and the close button at its top right.
  void add_revealing_view(std::shared_ptr<View> in_view) {
    this->init_group();
    add_view(std::move(in_view));
    this->listen_reveal_end(*view_, View::EVENT_SHOW_ANI_COMPLETE);
    this->make_close_btn(this->group_.get(), View::WIDTH - 8, 8);
  }

  std::shared_ptr<View> view_;
};

template <class View>
class unowned_brief : public card_brief<View, ::vesk::ui::popup::gpu::popup> {
  using popup = ::vesk::ui::popup::gpu::popup;

 public:
  unowned_brief(int in_type, bool in_is_auto_remove)
      : card_brief<View, popup>(in_type, in_is_auto_remove, true, true) {}

  bool show(const std::any& in_arg = {}) override {
    if (in_arg.has_value()) store_arg(in_arg);
    if (!popup::show(in_arg)) return false;
    if (!prepare_show() || (!this->refresh() && closes_when_empty())) {
      this->hide(false);
      return true;
    }
    this->add_event();
    return true;
  }
  void dispose() override {
    if (this->is_disposed()) return;
    this->remove_event();
    btn_close_ = ::vesk::ui::util::gpu::util::clear_btn(btn_close_);
    this->clear_view();
    index_ = -1;
    popup::dispose();
  }

  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }

 protected:
  void init() override {
    ::vesk::loading::loading_manager::getInstance().show_circle();
    ::vesk::ui::util::gpu::util::set_origin_scale3(this);
    if (!this->make_atlas(brief_util::ATLAS, brief_util::ATLAS_FOLDER)) init_contents();
  }
  // The card, init_extra's parts, the close button at the card's top right, init_foot's.
  void init_contents() override {
    this->init_group();
    this->add_view(make_view());
    init_extra();
    std::weak_ptr<unowned_brief> weak = this->template self<unowned_brief>();
    btn_close_ = brief_util::make_close_btn(
        this->group_.get(),
        platform::weak_call(weak, [](unowned_brief& in_self, const platform::common_event&) { in_self.on_close(); }),
        View::WIDTH - 8, 8);
    init_foot();
    this->complete_init();
    this->refresh_pos_except_stat();
  }
  virtual std::shared_ptr<View> make_view() = 0;
  // Reads the kind's argument; one it does not read leaves the stored fields.
  virtual void store_arg(const std::any& in_arg) { (void)brief_util::index_of_arg(in_arg, index_); }
  // The browsing kinds build their list here; false closes the popup at once.
  virtual bool prepare_show() { return true; }
  // The browsing kinds add their arrows here, under the close button.
  virtual void init_extra() {}
  // The buttons over the close button.
  virtual void init_foot() {}
  // Whether a card that cannot be filled closes the popup at once.
  virtual bool closes_when_empty() const { return true; }
  void on_close() {
    if (this->did_click_ || this->is_disposed()) return;
    brief_util::play_button();
    this->did_click_ = true;
    this->hide(true);
  }

  // The table index of the record on the card.
  int32_t index_ = -1;

 private:
  std::shared_ptr<platform::button> btn_close_;
};

template <class Base, class List>
class browse_brief : public Base {
  using View = typename Base::view_type;
  using page_arrow = ::vesk::ui::common::page_arrow;

 public:
  using Base::Base;

  void dispose() override {
    if (this->is_disposed()) return;
    arrow_listener_.reset();
    page_arrow_ = ::vesk::ui::util::gpu::util::clear_sprite(page_arrow_);
    list_.clear();
    Base::dispose();
  }

  const std::shared_ptr<page_arrow>& arrows() const { return page_arrow_; }
  const List& list() const { return list_; }

 protected:
  void store_arg(const std::any& in_arg) override {
    const auto* record = std::any_cast<nlohmann::json>(&in_arg);
    if (!record || !record->is_object()) return;
    this->index_ = brief_util::int_of(*record, List::INDEX_KEY);
    list_.take_record(*record);
  }
  // A record the list does not know leaves it empty; the popup still opens.
  bool prepare_show() override {
    (void)list_.refresh();
    return true;
  }
  bool refresh() override {
    if (this->index_ == -1) this->index_ = list_.get_equipment_index(0);
    if (!Base::refresh()) return false;
    refresh_arrows();
    return true;
  }
  // The arrows at the card's middle height, hidden until a list of two or more.
  void init_extra() override {
    const double mid_y = View::HEIGHT / 2;
    page_arrow_ = page_arrow::create(this->atlas_, -90, mid_y, View::WIDTH + 20, mid_y);
    this->group_->add_child(page_arrow_);
    page_arrow_->hide();
    std::weak_ptr<browse_brief> weak = this->template self<browse_brief>();
    arrow_listener_ =
        platform::listen(*page_arrow_, page_arrow::EVENT_CLICK,
                         platform::weak_call(weak, [](browse_brief& in_self, const platform::common_event& in_event) {
                           if (const int* position = in_event.get<int>()) in_self.on_arrow(*position);
                         }));
  }

  List list_;

 private:
  void refresh_arrows() {
    if (!page_arrow_) return;
    const int32_t position = list_.get_item_index(this->index_);
    if (list_.size() < 2 || position < 0) {
      page_arrow_->hide();
      return;
    }
    page_arrow_->set_info(position, list_.size());
    page_arrow_->show();
  }
  void on_arrow(int in_position) {
    if (this->is_disposed()) return;
    const int32_t index = list_.get_equipment_index(in_position);
    if (index < 0) return;
    this->index_ = index;
    refresh();
  }

  std::shared_ptr<page_arrow> page_arrow_;
  platform::listener_handle arrow_listener_;
};

}  // namespace vesk::contents::equipment::ui::brief
