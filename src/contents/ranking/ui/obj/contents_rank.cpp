/*
 * Draws one ranking row, for a listed player or for the player's own record. create() builds the
 * widgets and sets the empty state; set_info() fills the row from a ranking_data, while
 * set_my_info_using_arr() reads the raw fields of a reply. The own row also talks to the server:
 * when the client's value is ahead it sends a record, has the own record asked for again, and
 * keeps the sent value in pending_value_ until the next reply. is_deck_visible_ ties together the
 * button caption, the party's opacity and the switch in on_deck().
 */
#include "contents/ranking/ui/obj/contents_rank.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common_lib/font/font_finder.h"
#include "common_lib/popup/popup_enums.h"
#include "contents/ranking/logic/ranking_connect_manager.h"
#include "contents/ranking/logic/ranking_list.h"
#include "contents/ranking/ui/obj/party_list.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "logic/user/util/answer_reader.h"
#include "logic/util/util_time.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::obj {

namespace {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using ::vesk::logic::lang::lang_manager;
using ::vesk::logic::user::util::answer_reader;

// Columns of the row: rank, name, value, time, party, button.
constexpr double RANK_X = 0, RANK_W = 110;
// Each column ends where the next divider stands: 112 + 286 = 398, and the value column starts at
// 400. Widening one means moving those after it.
constexpr double NAME_X = 112, NAME_W = 286;
constexpr double VALUE_X = 400, VALUE_W = 200;
constexpr double TIME_X = 602, TIME_W = 170;
constexpr double PARTY_X = 782;
constexpr double BTN_X = 1030, BTN_W = 90, BTN_H = 40;

// The slot, button and crown pictures come through here too, so a null or placeholder atlas, or a
// missing name, gives a plain colour of the same size.
std::shared_ptr<platform::texture> row_picture(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               const std::string& in_name, int in_w, int in_h, uint32_t in_rgb) {
  auto tex = in_atlas && !in_atlas->is_placeholder() ? in_atlas->get_texture(in_name) : nullptr;
  return tex ? tex : kit::solid_texture(in_w, in_h, in_rgb);
}

// Empty for everyone else, so set_info() can also use it as the test for the player's own row. An
// empty id is not taken as the player's, even if the client's own id is empty too.
std::string own_mark(const std::string& in_uid) {
  const auto& me = ::vesk::logic::user::user_data::getInstance().uid();
  if (in_uid.empty() || in_uid != me) return "";
  return "(" + texts::text(lang_enum::ME) + ")";
}

}  // namespace

contents_rank::contents_rank(std::shared_ptr<platform::texture_atlas> in_atlas, std::string in_str_stage,
                             int in_party_count)
    : atlas_(std::move(in_atlas)), str_stage_(std::move(in_str_stage)), party_count_(in_party_count) {}

std::shared_ptr<contents_rank> contents_rank::create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                                     std::string in_str_stage, int in_party_count) {
  // init() calls shared_from_this(), which needs a shared owner, so it cannot run in the
  // constructor. reset() follows because it writes to the widgets that init() makes.
  auto out = platform::make_node<contents_rank>(in_atlas, std::move(in_str_stage), in_party_count);
  out->init();
  out->reset();
  return out;
}

void contents_rank::init() {
  img_bg_ = kit::init_img_using_texture(this, row_picture(atlas_, "list_item", 1126, 58, 0x262A36));
  if (img_bg_) {
    img_bg_->set_width(static_cast<float>(WIDTH));
    img_bg_->set_height(static_cast<float>(HEIGHT));
  }
  // The positions come from the column constants, giving 110, 398, 600, 776 and 1022, so the
  // dividers move with the columns.
  for (double x : {NAME_X - 2, VALUE_X - 2, TIME_X - 2, PARTY_X - 6, BTN_X - 8}) {
    auto line = kit::init_img_using_texture(this, row_picture(atlas_, "list_item_line", 2, 44, 0x3C4252), x, 7);
    if (line) line->set_touchable(false);
    lines_.push_back(line);
  }
  const std::string font = texts::font();
  txt_rank_ = kit::init_text(this, RANK_X, 0, RANK_W, HEIGHT, 22, 0xFFD34D,
                             common_lib::font::font_finder::getInstance().yellow_font(), "center", "center");
  txt_name_ = kit::init_text(this, NAME_X, 0, NAME_W, HEIGHT, 18, 0xFFFFFF, font, "center", "center");
  // The box is 10 narrower than its column, so right-aligned text ends at 590, clear of the
  // divider at 600.
  txt_value_ = kit::init_text(this, VALUE_X, 0, VALUE_W - 10, HEIGHT, 18, 0xFFFFFF, font, "right", "center");
  txt_time_ = kit::init_text(this, TIME_X, 0, TIME_W - 10, HEIGHT, 18, 0xCFD6E6, font, "right", "center");
  party_ = party_list::create(row_picture(atlas_, "slot", 40, 40, 0x30343F), party_count_);
  party_->set_position(static_cast<float>(PARTY_X), static_cast<float>((HEIGHT - 40) / 2));
  add_child(party_);
  // The row owns the button and the button holds this callback; a shared pointer in it would form
  // a cycle and keep the row alive.
  std::weak_ptr<contents_rank> weak = std::static_pointer_cast<contents_rank>(shared_from_this());
  // Another player's party cannot be opened from here: the button only says whether it
  // could be seen.
  btn_detail_ = kit::init_text_btn(
      this, row_picture(atlas_, "btn_detail", 90, 40, 0x4A6FA5), nullptr, true, [](const platform::common_event&) {},
      texts::text(lang_enum::DETAIL_VIEW), BTN_X, (HEIGHT - BTN_H) / 2, 0, 0, BTN_W, BTN_H, 13, 0xFFFFFF);
  if (btn_detail_) {
    btn_detail_->set_text_valign("center");
    btn_detail_->set_alphaWhenDisabled(0.5f);
    btn_detail_->set_enabled(false);
  }
  btn_deck_ = kit::init_text_btn(
      this, row_picture(atlas_, "btn_detail_my", 90, 40, 0x5A8F4E), nullptr, true,
      platform::weak_call(weak, [](contents_rank& in_self, const platform::common_event&) { in_self.on_deck(); }),
      texts::text(lang_enum::RANKING_DECK_HIDE), BTN_X, (HEIGHT - BTN_H) / 2, 0, 0, BTN_W, BTN_H, 15, 0xFFFFFF);
  if (btn_deck_) btn_deck_->set_text_valign("center");
  // Both buttons occupy the same spot, so they start hidden and each fill shows at most one of
  // them.
  kit::set_visible(btn_detail_.get(), false);
  kit::set_visible(btn_deck_.get(), false);
}

std::string contents_rank::value_text(const std::string& in_str_stage, double in_value) {
  // Rounds down, so 41.9 shows as 41. NaN and infinity become 0, since converting them to an
  // integer is undefined.
  const double whole = std::isfinite(in_value) ? std::floor(in_value) : 0;
  return lang_manager::fill(in_str_stage, {texts::thousands(static_cast<long long>(whole))});
}

std::string contents_rank::time_text(double in_seconds) {
  const auto t = ::vesk::logic::util::util_time::time_to_str(in_seconds);
  // The empty text is the sign by which set_time() leaves its cell alone.
  if (!t) return "";
  auto part = [](bool in_show, int32_t in_n, uint32_t in_key) {
    return in_show ? std::pair{std::to_string(in_n), texts::text(in_key)} : std::pair{std::string(), std::string()};
  };
  // A unit is shown once it or a larger one is above zero, and seconds in every case. 1 day, 0
  // hours, 0 minutes and 5 seconds shows all four; 2 minutes and 5 seconds shows just those two.
  const auto d = part(t->day() > 0, t->day(), lang_enum::TIME_DAY_BRIEF);
  const auto h = part(t->day() > 0 || t->hour() > 0, t->hour(), lang_enum::TIME_HOUR_BRIEF);
  const auto m = part(t->day() > 0 || t->hour() > 0 || t->min() > 0, t->min(), lang_enum::TIME_MIN_BRIEF);
  const auto s = part(true, t->sec(), lang_enum::TIME_SEC_BRIEF);
  return lang_manager::fill("{0}{1} {2}{3} {4}{5} {6}{7}",
                            {d.first, d.second, h.first, h.second, m.first, m.second, s.first, s.second});
}

// Keeps a name from opening a tag or breaking the line. Each character is looked at once, so the
// ampersand of an entity just written is not escaped again; a name that is already escaped would
// be, so pass the raw name.
std::string contents_rank::escape_name(const std::string& in_name) {
  std::string out;
  for (char c : in_name) {
    if (c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

// Leaves the buttons and is_deck_visible_ alone, which lets set_my_info_using_arr() call it after
// setting the deck state.
void contents_rank::reset() {
  kit::set_text(txt_rank_.get(), "-");
  kit::set_text(txt_value_.get(), "-");
  kit::set_text(txt_time_.get(), "-");
  kit::set_text(txt_name_.get(), "");
  set_crown(0);
  if (party_) (void)party_->reset();
}

void contents_rank::set_crown(int32_t in_rank) {
  // Only ranks 1 to 3 have a crown. The 0 from reset() and any other rank hide it without
  // discarding the image.
  if (in_rank < 1 || in_rank > 3) {
    kit::set_visible(img_crown_.get(), false);
    return;
  }
  auto tex = row_picture(atlas_, "crown/crown_" + std::to_string(in_rank), 34, 26,
                         in_rank == 1 ? 0xF2C94C : (in_rank == 2 ? 0xC0C6D0 : 0xC98A4B));
  // Made when first needed and kept; a later rank from 1 to 3 only changes its texture.
  if (!img_crown_) {
    // Left of the centred rank number.
    img_crown_ = kit::init_img_using_texture(this, tex, 8, (HEIGHT - 26) / 2);
    if (img_crown_) img_crown_->set_touchable(false);
  } else {
    img_crown_->set_texture(tex);
  }
  kit::set_visible(img_crown_.get(), true);
}

void contents_rank::set_time(double in_seconds) {
  // Below one second the cell keeps what it shows.
  const std::string text = time_text(in_seconds);
  if (!text.empty()) kit::set_text(txt_time_.get(), text);
}

void contents_rank::set_name(const std::string& in_name, const std::string& in_uid) {
  // The own mark is added after escaping and goes in as it is.
  kit::set_text(txt_name_.get(), escape_name(in_name) + own_mark(in_uid));
}

bool contents_rank::set_info(const std::shared_ptr<logic::ranking_data>& in_row,
                             const std::shared_ptr<platform::texture_atlas>&) {
  if (!in_row) return false;
  is_deck_visible_ = in_row->is_deck_visible;
  set_crown(in_row->rank);
  kit::set_text(txt_rank_.get(), std::to_string(in_row->rank));
  kit::set_text(txt_value_.get(), value_text(str_stage_, in_row->value));
  // Slots count from 0 but pet() from 1, so slot 0 shows pet(1). No more than six slots are
  // filled, however large party_count_ is.
  for (int slot = 0; slot < party_count_ && slot < 6; ++slot)
    (void)party_->refresh(slot, in_row->pet(slot + 1), is_deck_visible_);
  // Undoes the dimming that set_deck_state() may have left on the party.
  if (party_) party_->set_alpha(1);
  set_name(in_row->name, in_row->uid);
  // Needed before set_time(), which writes nothing below one second; a reused row would otherwise
  // keep the previous player's time.
  kit::set_text(txt_time_.get(), "-");
  set_time(in_row->sec);
  // The player's own entry among the listed rows gets no button at all; the deck button is shown
  // only by set_my_info_using_arr().
  const bool mine = !own_mark(in_row->uid).empty();
  kit::set_visible(btn_deck_.get(), false);
  kit::set_visible(btn_detail_.get(), !mine);
  if (btn_detail_)
    btn_detail_->set_text(texts::text(is_deck_visible_ ? lang_enum::DETAIL_VIEW : lang_enum::DETAIL_UNABLE));
  return true;
}

bool contents_rank::set_my_info_using_arr(int in_kind, double in_client_value,
                                          const std::vector<std::string>& in_fields) {
  // Refused before anything is touched, so the row keeps what it showed.
  if (in_fields.empty() || party_count_ < 1) return false;
  // A short reply reads its missing fields as nothing: no value, empty slots.
  auto text_at = [&](std::size_t in_i) { return in_i < in_fields.size() ? in_fields[in_i] : std::string(); };
  auto int_at = [&](std::size_t in_i, int32_t in_default) {
    return answer_reader::int_at(in_fields, in_i).value_or(in_default);
  };
  auto num_at = [&](std::size_t in_i) { return answer_reader::num_at(in_fields, in_i).value_or(0); };
  // The id is at 1, the value at 2 and the pets start at 3; rank, deck flag and seconds follow at
  // after, after + 2 and after + 3. With six slots the pets are 3 to 8 and the rest 9, 11 and 12;
  // with five they are 3 to 7 and 8, 10 and 11.
  const std::string uid = text_at(1);
  const double value = num_at(2);
  std::vector<int32_t> pets;
  // A missing pet becomes -1 and anything lower is raised to -1, so an empty slot has a single
  // value.
  for (int i = 0; i < party_count_; ++i) pets.push_back(std::max(-1, int_at(3 + i, -1)));
  const std::size_t after = 3 + static_cast<std::size_t>(party_count_);
  const int32_t rank = int_at(after, 0);
  // Set before the value is judged, so the caption follows the reply even when there is no record.
  // A missing flag counts as hidden.
  set_deck_state(int_at(after + 2, 0) != 0);
  const double sec = num_at(after + 3);
  // A value below 1 means no record. Server 0 and client 0 leave dashes; server 0 and client 12
  // show 12 without a rank; server 10 and client 12 show the server's 10 with its rank.
  if (value < 1 && in_client_value < 1) {
    reset();
  } else if (value < 1) {
    // No record on the server yet: the row shows what the player has reached, unranked.
    reset();
    kit::set_text(txt_value_.get(), value_text(str_stage_, in_client_value));
  } else {
    set_crown(rank);
    kit::set_text(txt_rank_.get(), std::to_string(rank));
    kit::set_text(txt_value_.get(), value_text(str_stage_, value));
    // The player always sees the own party, hidden from the others or not.
    for (int slot = 0; slot < party_count_; ++slot) (void)party_->refresh(slot, pets[slot], true);
    kit::set_text(txt_time_.get(), "-");
    set_time(sec);
  }
  kit::set_visible(btn_detail_.get(), false);
  kit::set_visible(btn_deck_.get(), true);
  // The player's own row is marked as such even when the reply names no user.
  const auto& user = ::vesk::logic::user::user_data::getInstance();
  set_name(user.platform_user_name(), uid.empty() ? user.uid() : uid);
  if (pending_value_ > 0) {
    // The own record asked again after a record set: the news is told only when the
    // server now holds the value (a short toast, which leaves the board's taps alone).
    const double sent = pending_value_;
    // Cleared whether or not the value arrived, so one reply settles one send. The return below
    // keeps this reply from sending again; without it, a server that does not take the value would
    // be asked over and over.
    pending_value_ = 0;
    if (value >= sent)
      (void)::vesk::logic::services::popups().show_notice(
          ::vesk::logic::lang::lang_manager::getInstance().get_text_using_str("RANKING_REFRESH"));
    return true;
  }
  // Sends only when the client is strictly ahead: 12 against 10 goes out, 12 against 12 does not.
  if (in_client_value >= 1 && value < in_client_value) {
    auto& net = logic::ranking_connect_manager::getInstance();
    // The callback captures only the kind and not the row, so it does not depend on the row still
    // existing. pending_value_ is set only when record_set() returns true, so an unsent record is
    // not waited for.
    if (net.record_set(in_kind, in_client_value,
                       [in_kind] { (void)logic::ranking_connect_manager::getInstance().my_record_get(in_kind); }))
      pending_value_ = in_client_value;
  }
  return true;
}

// The caption names what a tap will do, not the present state: a visible deck offers to hide it.
void contents_rank::set_deck_state(bool in_is_deck_visible) {
  is_deck_visible_ = in_is_deck_visible;
  if (btn_deck_)
    btn_deck_->set_text(texts::text(in_is_deck_visible ? lang_enum::RANKING_DECK_HIDE : lang_enum::RANKING_DECK_SHOW));
  if (party_) party_->set_alpha(in_is_deck_visible ? 1.0f : HIDDEN_PARTY_ALPHA);
}

void contents_rank::on_deck() {
  const bool next = !is_deck_visible_;
  // On false the row keeps its old state. Otherwise the new state is shown at once, and the next
  // own-record reply sets it again from the server's flag.
  if (!logic::ranking_connect_manager::getInstance().deck_visible_set(next)) return;
  set_deck_state(next);
}

bool contents_rank::refresh_name(const std::string& in_uid, const std::string& in_name) {
  if (!txt_name_) return false;
  // The id only decides the own mark and is not compared with the row's player, so the caller must
  // pick the right row. set_name() takes these two strings in the opposite order, which the
  // compiler cannot catch.
  set_name(in_name, in_uid);
  return true;
}

bool contents_rank::reset_party_loading() { return party_ ? party_->reset_loading() : false; }

void contents_rank::dispose() {
  if (is_disposed()) return;
  img_bg_ = kit::clear_img(img_bg_);
  for (auto& line : lines_) line = kit::clear_img(line);
  lines_.clear();
  img_crown_ = kit::clear_img(img_crown_);
  txt_rank_ = kit::clear_text(txt_rank_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_value_ = kit::clear_text(txt_value_);
  txt_time_ = kit::clear_text(txt_time_);
  party_ = kit::clear_sprite(party_);
  btn_detail_ = kit::clear_text_btn(btn_detail_);
  btn_deck_ = kit::clear_text_btn(btn_deck_);
  atlas_.reset();
  // Comes last, after the row has let go of its own children and atlas.
  display_object_container::dispose();
}

}  // namespace vesk::contents::ranking::ui::obj
