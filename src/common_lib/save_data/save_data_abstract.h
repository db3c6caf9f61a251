#pragma once
// Base of every save group: turns one feature's live records into its info object (a
// JSON object) and back, and keeps that object ciphered in local storage under the
// group's data name, property "e". Groups read their records through record_reader. A
// stored record that is present but cannot be read (bad cipher, bad JSON, fields of the
// wrong kinds) is never replaced by defaults: the group remembers it as unreadable,
// keeps the raw text aside in storage, refuses every save and keeps the upload from
// being built until a valid record replaces it. Groups are singletons reached through
// their class's getInstance(); they live for the process.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vesk::common_lib::save_data {

class local_obj;

class save_data_abstract {
 public:
  static constexpr const char* KEY_ENCRYPT = "e";
  static constexpr const char* PATH = "/";
  // Where the raw text of an unreadable record is kept aside.
  static constexpr const char* KEY_UNREADABLE = "e_unreadable";
  static constexpr const char* TAG = "save_data_abstract";

  explicit save_data_abstract(std::string in_data_name);
  virtual ~save_data_abstract();
  save_data_abstract(const save_data_abstract&) = delete;
  save_data_abstract& operator=(const save_data_abstract&) = delete;

  // --- overridable, in the contract's order ---
  virtual void init();
  virtual bool set_info(const nlohmann::json& in_obj);
  virtual nlohmann::json make_info_obj() const;
  virtual bool set_info_enemy(const nlohmann::json& in_obj);
  virtual bool reset_info_enemy();
  // Back to holding nothing, for a group whose info object was null before a download
  // that is rolled back. The feature groups always make an object (their defaults), so
  // the base keeps what it holds; a group that can hold nothing drops it.
  virtual void clear_info() {}
  virtual bool is_enable_save() const { return true; }
  virtual bool refresh_time() { return true; }

  // --- public operations ---
  bool load();
  bool load_internal(const std::string& in_text, bool in_use_cipher = true);
  // False for null; else what set_info answers. A valid object ends an unreadable state.
  bool load_using_obj(const nlohmann::json* in_obj);
  bool save(bool in_force = false);
  nlohmann::json make_info() const;
  // The info object as JSON text ("null" when there is none); groups that hold their
  // object may write it without making a copy first, and groups whose objects keep
  // their keys in insertion order write them in that order. Saves write this text.
  virtual std::string make_info_text() const;
  // Empty when the info object is null or its text is empty.
  std::string make_save_str(bool in_use_cipher = true) const;
  const std::string& data_name() const { return data_name_; }
  const std::string& data_name_uid() const { return data_name_; }
  bool save_local(const std::string& in_text);

  // The stored record was present but could not be read at the last load.
  bool is_unreadable() const { return unreadable_; }
  const std::string& unreadable_text() const { return unreadable_text_; }
  // Forget the unreadable state (all saved data reset on purpose).
  void clear_unreadable();
  // The last write of this group's record failed; the next write of any group retries it.
  bool is_dirty() const { return dirty_; }
  // Forgets every failed write and lets the save error show again (tests).
  static void clear_write_failures();

  // Between begin_transaction() and commit_transaction() the writes of every group (and
  // the objects of store_object) are held back (each one's latest text) and then stored
  // in one storage transaction, so that a change spread over several groups is stored
  // whole or not at all. Transactions nest: only the outermost commit writes. The commit
  // answers whether the store took them; on a refusal every held group is left dirty and
  // the whole set is written again, still in one transaction, with the next write that
  // goes through. save_transaction is the scoped form.
  static void begin_transaction();
  static bool commit_transaction();
  // Writes a storage object that belongs to no group (the reserve ledger): at once, or
  // held with the writes of the open transaction. A failed write is retried with the
  // dirty groups.
  static bool store_object(const std::string& in_storage_name, const std::string& in_text);

  // At most 120 bytes of outside text as one printable log line (other bytes as \xNN).
  static std::string log_excerpt(const std::string& in_text);

  // Puts back an unreadable state taken before (a rolled-back download): the group
  // again refuses saves and uploads; the copy kept aside is not written again.
  void restore_unreadable(const std::string& in_text);

 protected:
  // The member in_key of an info object; null when in_obj is no object or lacks it.
  static const nlohmann::json* find_member(const nlohmann::json& in_obj, const char* in_key);

  // A stored record read back: its text and the object parsed from it. The base hands
  // the object to set_info; groups whose key order matters read the text again.
  virtual bool set_info_text(const std::string& in_text, const nlohmann::json& in_obj);

  // Hook for groups that must be told whether the boot load has finished; base asks
  // game_manager.did_load_saved_data.
  virtual bool did_load_saved_data() const;

 private:
  // After a write of this group: a failure leaves the group dirty (logged when it turns
  // dirty; shown once until writes succeed again); a success retries the dirty groups.
  void note_write(bool in_ok);
  // Writes again what the groups and objects whose last write failed hold now.
  static void retry_dirty();
  bool apply_text(const std::string& in_text, bool in_use_cipher, bool in_mark_unreadable);
  void mark_unreadable(const std::string& in_text, const std::string& in_why);

  std::string data_name_;
  std::unique_ptr<local_obj> local_;
  bool unreadable_ = false;
  bool dirty_ = false;
  std::string unreadable_text_;
};

}  // namespace vesk::common_lib::save_data
