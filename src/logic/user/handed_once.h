#pragma once
// The one road of every take of what the server hands out once (a season's or a week's reward,
// the day's attendance, resets and pays, the offer wall's stones, a coupon, a message, an
// event's gift, a correction of the records): the take asks here whether it may go out, and
// says here when its good is in the records. So the wait for an awaited copy, the upload that
// follows a take and the names of the paid messages are one rule for all of them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "logic/save_data/save_data_manager.h"
#include "logic/user/util/held_goods.h"

namespace vesk::logic::user::handed_once {

// The save manager's namespace, not the user save group (user::save_data) that some files
// including this one see too.
namespace save_data = ::vesk::logic::save_data;

// How many paid messages the records name: the last 1,000 paid, whatever their numbers. The
// records count every pay (user_data::paid_messages_count), and a note of a message's deletion
// (its answer unheard) keeps the count its records had when it was written. It is settled at its
// device's first box read that lists the box whole, and pays nothing where the records name
// the message paid (on another device, into the copy its device loaded). Fewer than 1,000 pays
// counted since the note was written leave every pay it may meet named; past that it ends
// unpaid, erring toward a good lost rather than paid twice. So a name goes only by the pays'
// order, never by a clock or a number: a pay named on a device whose clock is far ahead or
// behind stays named as long as any other, and a message the server numbered low is judged as
// any other. A name is some twenty bytes, so the list stays within some twenty kilobytes of the
// user record, which goes up with every upload.
constexpr std::size_t PAID_MESSAGES_NAMED = 1000;

// Whether a take must wait now: while the account's copy chosen at sign-in is awaited, since
// the copy would load over the good. Nothing is asked and nothing paid; the take comes again at
// its next moment (the lobby's next show, the next login, the player's next press), untouched on
// the server meanwhile.
bool waits();

// The take's good is in the records: they go up now, and the upload is owed on the owed work's
// clock until one holding them is stored, so that no device that loads the account's copy
// misses the good. in_where names the save in its warning.
void taken(save_data::save_data_manager::asked_from in_where = save_data::save_data_manager::asked_from::here());

// Message in_no was paid into the records (inside its pay's transaction): they name it paid,
// and go up as after any take.
void message_paid(int32_t in_no,
                  save_data::save_data_manager::asked_from in_where = save_data::save_data_manager::asked_from::here());

// Whether the records name message in_no paid: paid here, or on another device into the copy
// they were loaded from. Such a message pays nothing again.
bool names_paid(int32_t in_no);

// --- What is held until the account's copy holds it ---
//
// A good the server has handed out once is held from the answer that hands it out until an
// upload of records holding it is stored (held_goods): the records name it while held (their
// user record's list). A copy loaded before then (the device behind after another device's
// sign-in, a re-login, the awaited copy read, the operator's restore) that does not name it
// gets it once, and keeps what it did since: a reset done again on it sets back only what it
// held from before the hand-out (the take's seen); a copy that names it settles it. A good
// whose window pays it (the day's attendance, the time-away gold) is held from the answer too,
// unpaid, and paid at the next start when its window never paid it.

// What a take handed out: what handed it out (its kind, whose feature may join what it does
// beyond its pay, join_kind) and which of them (such as a message's number; the hold's own
// random id keeps any two goods apart), and what it pays: goods of the wallet and reward
// records. A reset also keeps what it saw of the records it reset (seen, JSON text its feature
// reads back when it does the reset again over a loaded copy).
struct good {
  std::string kind;
  std::string name;
  std::vector<util::held_goods::amount> goods;
  std::vector<util::held_goods::reward> rewards;
  std::string seen = {};
};

// While one lives, every reward record granted through the reward records (the reward
// service's take) is noted in it, the innermost one where several live: a take whose pay goes
// through its own feature's steps (a coupon, an event's gift, a period product's day) holds
// exactly the records they granted.
class granted_rewards {
 public:
  granted_rewards();
  ~granted_rewards();
  granted_rewards(const granted_rewards&) = delete;
  granted_rewards& operator=(const granted_rewards&) = delete;
  const std::vector<util::held_goods::reward>& rewards() const { return rewards_; }
  // The reward records granted a record: noted in the innermost one living, if any.
  static void note(int32_t in_type, int32_t in_index, double in_value);

 private:
  std::vector<util::held_goods::reward> rewards_;
  granted_rewards* outer_ = nullptr;
};

// The take's good is in the records (as taken() above) and held until an upload holding it is
// stored. Call it inside the take's transaction where the take has one.
void taken(const good& in_good,
           save_data::save_data_manager::asked_from in_where = save_data::save_data_manager::asked_from::here());
// The answer handed in_good out and its window pays it later (paid): held from now, unpaid, and
// stored with the open transaction. Answers its id.
uint64_t handed_out(const good& in_good);
// The answer handed in_good out and put it in the records (inside the take's transaction): held
// as paid from now, with no upload of its own (the pay that follows it asks one). Answers its id.
uint64_t held(const good& in_good);
// The good handed out as in_id is in the records now; in_goods is what was paid where that is
// not what was handed out (a doubling). The records go up as after any take.
void paid(uint64_t in_id, const std::optional<std::vector<util::held_goods::amount>>& in_goods = std::nullopt,
          save_data::save_data_manager::asked_from in_where = save_data::save_data_manager::asked_from::here());
// Message in_no was paid into the records with in_rewards (as message_paid above), held as any
// take; a copy given it again names the message paid too.
void message_paid(int32_t in_no, const std::vector<util::held_goods::reward>& in_rewards,
                  save_data::save_data_manager::asked_from in_where = save_data::save_data_manager::asked_from::here());
// The goods of in_kind handed out to the records' account in an earlier run and never paid
// (their window did not show, or did not close, before that run ended).
std::vector<util::held_goods::entry> unpaid_from_earlier_runs(const std::string& in_kind);
// Pays such a good now, once: its goods and rewards into the records, which go up. The caller
// tells the player as its window would have.
bool pay(const util::held_goods::entry& in_entry,
         save_data::save_data_manager::asked_from in_where = save_data::save_data_manager::asked_from::here());

// What a good of in_kind changes beyond its goods and rewards (a message's paid name, a reset of
// the records), done again into a loaded copy that does not hold it. Joined by the kind's own
// feature; joining again replaces it.
using reapply_fn = std::function<void(const util::held_goods::entry&)>;
void join_kind(const std::string& in_kind, reapply_fn in_reapply);
// What the take of in_entry saw of the records it reset, as its feature wrote it; null where
// the entry holds none (stored before takes kept it, or unreadable): the reset is then done
// again whole.
nlohmann::json seen_of(const util::held_goods::entry& in_entry);

// The records of in_account were replaced by a copy whose user record is in_record (null: none
// came), inside the load's transaction: each paid good held for the account that the copy names
// is settled, and each it does not name is given into the loaded records once.
void copy_loaded(const std::string& in_account, const nlohmann::json* in_record);
// The load that called copy_loaded has ended: what the kinds do beyond goods and rewards is done
// into the loaded records now. True when goods were given into them.
bool copy_settled();
// The account's copy chosen at sign-in has been read: settled, and goods given into it go up now.
void copy_read();
// The ids of the paid goods the records of in_account name as held, which an upload of them
// carries; an upload carrying in_ids was stored, and those goods are in the copy.
std::vector<uint64_t> named_held(const std::string& in_account);
void upload_stored(const std::string& in_account, const std::vector<uint64_t>& in_ids);

// The count a note of a message's deletion keeps when it is written: the pays the records
// counted, less their own pays that no stored upload holds yet (a copy another device made since
// did not count those, and they are counted again when given into it).
int64_t pays_counted();
// Whether the records can no longer tell whether the message of a note was paid: more than
// PAID_MESSAGES_NAMED pays were counted since the note kept in_counted; a note kept before notes counted
// (none) is judged by its number in_no, below the names the records once dropped. Such a note
// ends unpaid.
bool may_no_longer_name(int32_t in_no, std::optional<int64_t> in_counted);

// --- Owed work of a feature ---
//
// A request whose lost answer leaves something owed to the server (a report the server counts
// by): asked again on the owed work's clock, at most once a minute and in its turn with the rest,
// until settled.
void owe(const std::string& in_item, std::function<void()> in_ask);
void settle(const std::string& in_item);

}  // namespace vesk::logic::user::handed_once
