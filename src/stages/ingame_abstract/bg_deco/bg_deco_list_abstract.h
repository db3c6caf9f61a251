#pragma once
// The background decoration list of a battle stage (scene layer 1): holds the current
// decoration piece of a kind and relays its "event_complete_load". No piece counts as
// loaded. Kinds fill refresh (make, keep or remove their piece).
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::bg_deco {

class bg_deco_abstract;

class bg_deco_list_abstract : public platform::display_object_container {
 public:
  static constexpr double VEL = 100;
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";

  static std::shared_ptr<bg_deco_list_abstract> create() { return platform::make_node<bg_deco_list_abstract>(); }
  ~bg_deco_list_abstract() override;

  // True when the wanted piece is in place or none is wanted; false when a new piece
  // was made and is loading. The base answers false.
  virtual bool refresh(int /*in_type*/) { return false; }
  // Keeps the piece as the current one; it does not free a previous piece.
  bool make_item(const std::shared_ptr<bg_deco_abstract>& in_item);
  bool clear_item();
  bool reset();
  // Moves the piece to the left by VEL x elapsed; false without a piece.
  bool update(double in_elapsed);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void dispose() override;
  bool is_loaded() const;

  const std::shared_ptr<bg_deco_abstract>& item() const { return item_; }
  // The kind shown now, or -1.
  int item_type() const { return item_type_; }

 protected:
  bg_deco_list_abstract();
  // A kind's refresh with the piece it made for in_type (none for a type it does not
  // know): no piece removes the current one (true); the same type keeps it (true);
  // otherwise the new piece replaces it (false, it is loading).
  bool show_kind(int in_type, const std::shared_ptr<bg_deco_abstract>& in_made);

  std::shared_ptr<bg_deco_abstract> item_;

 private:
  int item_type_ = -1;
  platform::listener_handle item_handle_;
};

}  // namespace vesk::stages::ingame_abstract::bg_deco
