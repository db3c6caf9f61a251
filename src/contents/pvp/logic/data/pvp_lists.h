#pragma once
// The arena's three paged server lists as the window collects them: the ranking (rank,
// uid, score a row), the player's fight records (six values a record) and the hall of
// fame (period, uid, score a row). Pages only accumulate, in the server's order; an entry
// already held is skipped; the names a page lacks are asked for in one request and come
// back through set_name_from_server. Names are kept safe for markup text. Owned by the
// sub tab that shows the list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesk::contents::pvp::logic::data {

using fields = std::vector<std::string>;

// A page holds at most this many entries; the rest of a longer reply is not read.
constexpr std::size_t MAX_PAGE_ROWS = 20;

struct pvp_ranking_data {
  int32_t rank = 0;
  double score = 0;
  std::string uid;
  std::string name;
};

struct pvp_record_data {
  pvp_record_data(int64_t in_no, std::string in_enemy_uid, int32_t in_score, double in_time, bool in_is_attack)
      : no(in_no), enemy_uid(std::move(in_enemy_uid)), score(in_score), time(in_time), is_attack(in_is_attack) {}
  int64_t no = 0;
  std::string enemy_uid;
  std::string enemy_name;
  int32_t score = 0;
  double time = 0;
  bool is_attack = false;
};

struct pvp_hall_of_fame_data {
  int32_t period = 0;
  double score = 0;
  std::string uid;
  std::string name;
};

// What the three lists share: the names reply and the names request.
template <class D>
class pvp_list_abstract {
 public:
  using entry_type = D;
  virtual ~pvp_list_abstract() = default;
  // Pairs (uid, name) after the header; an empty uid is skipped. False without a reply.
  bool set_name_from_server(const fields* in_fields);
  const std::vector<std::shared_ptr<D>>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }

 protected:
  static std::string& name_of(D& in_data);
  static const std::string& uid_of(const D& in_data);
  // Copies a name an earlier entry of the same player carries, else adds the uid to ask.
  void take_known_name(D& io_data, std::vector<std::string>& io_ask) const;
  static void ask_names(const std::vector<std::string>& in_ids);
  // Rows of three after the header, at most a page: a number of at least 1 (kept in the
  // entry's Number), a uid and a score (below 0 read as 0). A row whose player is held
  // already (with the same number too, when ByNumber) is skipped. False without a reply.
  template <int32_t D::*Number, bool ByNumber>
  bool read_numbered_rows(const fields* in_fields);

  std::vector<std::shared_ptr<D>> items_;
};

class pvp_ranking_list : public pvp_list_abstract<pvp_ranking_data> {
 public:
  bool set_info_from_server(const fields* in_fields);
  int32_t last_rank() const { return items_.empty() ? -1 : items_.back()->rank; }
};

class pvp_record_list : public pvp_list_abstract<pvp_record_data> {
 public:
  // The fights from the player's side: own uid as attacker means an attack.
  bool set_info_from_server(const fields* in_fields);
  int64_t last_no() const { return items_.empty() ? -1 : items_.back()->no; }
};

class pvp_hall_of_fame_list : public pvp_list_abstract<pvp_hall_of_fame_data> {
 public:
  bool set_info_from_server(const fields* in_fields);
  int32_t last_period() const { return items_.empty() ? -1 : items_.back()->period; }
};

}  // namespace vesk::contents::pvp::logic::data
