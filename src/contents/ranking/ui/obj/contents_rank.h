#pragma once
// One row of a ranking board: rank (with a crown for the first three), name, the board's
// value, time, the party strip and, at the right end, either the detail button of another
// player's row or the deck button of the player's own-record row. Each board row owns
// one; the board owns the one of its own-record row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::contents::ranking::logic {
struct ranking_data;
}

namespace vesk::contents::ranking::ui::obj {

class party_list;

class contents_rank : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 1126;
  static constexpr double HEIGHT = 58;
  static constexpr float HIDDEN_PARTY_ALPHA = 0.3f;

  static std::shared_ptr<contents_rank> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               std::string in_str_stage, int in_party_count);

  // Draws another player's row (or the player's own row inside a list).
  bool set_info(const std::shared_ptr<logic::ranking_data>& in_row,
                const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // Draws the own-record row from an own-record reply and, when the client's value is
  // above the server's, uploads it and says so.
  bool set_my_info_using_arr(int in_kind, double in_client_value, const std::vector<std::string>& in_fields);
  bool refresh_name(const std::string& in_uid, const std::string& in_name);
  bool reset_party_loading();
  // Rank, value and time "-", every slot empty, no name.
  void reset();

  // The board's value in its template, with thousands separators.
  static std::string value_text(const std::string& in_str_stage, double in_value);
  // "{days}일 {hours}시간 {min}분 {sec}초" with the leading parts left blank; empty below 1 s.
  static std::string time_text(double in_seconds);
  // A name as another player chose it, made safe for a text that reads markup: no line
  // breaks or tabs and the markup characters written as entities, so it shows as typed.
  static std::string escape_name(const std::string& in_name);

  bool is_deck_visible() const { return is_deck_visible_; }
  const std::shared_ptr<platform::text_field>& txt_rank() const { return txt_rank_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  const std::shared_ptr<platform::text_field>& txt_time() const { return txt_time_; }
  const std::shared_ptr<platform::image>& img_crown() const { return img_crown_; }
  const std::shared_ptr<party_list>& party() const { return party_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_detail() const { return btn_detail_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_deck() const { return btn_deck_; }
  void dispose() override;

 protected:
  contents_rank(std::shared_ptr<platform::texture_atlas> in_atlas, std::string in_str_stage, int in_party_count);

 private:
  void init();
  void set_crown(int32_t in_rank);
  void set_time(double in_seconds);
  void set_name(const std::string& in_name, const std::string& in_uid);
  void set_deck_state(bool in_is_deck_visible);
  void on_deck();

  std::shared_ptr<platform::texture_atlas> atlas_;
  std::shared_ptr<platform::image> img_bg_;
  std::vector<std::shared_ptr<platform::image>> lines_;
  std::shared_ptr<platform::image> img_crown_;
  std::shared_ptr<platform::text_field> txt_rank_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_value_;
  std::shared_ptr<platform::text_field> txt_time_;
  std::shared_ptr<party_list> party_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_detail_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_deck_;
  bool is_deck_visible_ = true;
  // The value sent by the last record set, until the own record asked after it arrives.
  double pending_value_ = 0;
  std::string str_stage_;
  int party_count_;
};

}  // namespace vesk::contents::ranking::ui::obj
