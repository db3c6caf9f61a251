#pragma once
// What the five ranking boards share: the help text, the list of players fetched page by
// page as the player scrolls down, and the player's own record under it. A board's first
// show asks for the first page and the own record; while shown it hears the ranking
// replies meant for it. The ranking popup owns its boards and disposes them on close.
#include <cstdint>
#include <memory>
#include <string>

#include "contents/ranking/ui/obj/list_part.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::ranking::logic {
class ranking_list;
}
namespace vesk::contents::ranking::ui::obj {
class contents_rank;
}

namespace vesk::contents::ranking::ui::board {

namespace list {
class list;
}

// One board's table values.
struct board_spec {
  int kind;               // the board kind, also the popup's tab
  uint32_t help_key;      // lang_enum id of the help text
  std::string str_stage;  // the value template ("{0}")
  int party_count;        // party slots (5 on the infinity tower)
  double rows_start_y;    // where the rows start below the list's top edge
  double (*own_value)();  // the player's own value for the board, client side
};

class ranking_board : public obj::list_part {
 public:
  static constexpr double LIST_Y = 40;
  static constexpr double LINE_Y = LIST_Y + LIST_HEIGHT + 6;
  static constexpr double MY_RECORD_Y = LINE_Y + 8;
  // The next page is asked for once fewer than this many held rows lie below the top
  // of the laid-out rows.
  static constexpr int PAGE_AHEAD = 10;

  // The board of kind in_kind (0 to 4: story, infinity, infinity tower, rebirth stones,
  // time attack), or null for any other.
  static std::shared_ptr<ranking_board> create(int in_kind, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // The first show: the page mark cleared, the first page and the own record asked for.
  bool refresh() override;
  void dispose() override;

  int kind() const { return spec_.kind; }
  const board_spec& spec() const { return spec_; }
  std::shared_ptr<list::list> rows() const;
  const std::shared_ptr<logic::ranking_list>& ranking_list() const { return ranking_list_; }
  const std::shared_ptr<obj::contents_rank>& my_record() const { return my_record_; }
  const std::shared_ptr<platform::text_field>& txt_help() const { return txt_help_; }
  const std::shared_ptr<platform::text_field>& txt_empty() const { return txt_empty_; }

 protected:
  ranking_board(int in_type, std::shared_ptr<platform::texture_atlas> in_atlas, board_spec in_spec);
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  std::shared_ptr<::vesk::ui::gpu::list::list> make_list(
      std::shared_ptr<platform::display_object_container> in_viewport) override;

 private:
  bool is_mine() const;
  void on_add(const platform::common_event& in_event);
  void on_names(const platform::common_event& in_event);
  void on_my_record(const platform::common_event& in_event);
  void on_next_page(const platform::common_event& in_event);

  board_spec spec_;
  std::shared_ptr<platform::text_field> txt_help_;
  std::shared_ptr<platform::text_field> txt_empty_;
  std::shared_ptr<logic::ranking_list> ranking_list_;
  std::shared_ptr<obj::contents_rank> my_record_;
  platform::listener_handle add_listener_;
  platform::listener_handle names_listener_;
  platform::listener_handle record_listener_;
  platform::listener_handle move_listener_;
};

}  // namespace vesk::contents::ranking::ui::board
