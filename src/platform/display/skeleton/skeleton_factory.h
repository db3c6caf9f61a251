#pragma once
// Keeps parsed skeleton packages and their texture atlases under names and builds
// armatures from them. The game's own factory derives from it and replaces the parse
// completion and the two removals. Pictures of armatures come from the package's atlas;
// a name missing there is looked up in the asset store (when one is set), and a picture
// found nowhere is a placeholder (traced once).
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/owner_token.h"
#include "platform/display/skeleton/skeleton_data.h"

namespace vesk::platform {

class armature;
class asset_store;
class texture;
class texture_atlas;

class skeleton_factory {
 public:
  skeleton_factory() = default;
  virtual ~skeleton_factory();
  skeleton_factory(const skeleton_factory&) = delete;
  skeleton_factory& operator=(const skeleton_factory&) = delete;

  // Parses the package now and keeps its data and atlas under in_name (replacing what
  // was there). False, keeping nothing, for damaged bytes (reason in out_error and in
  // one trace).
  bool parse_data(const std::string& in_name, std::span<const uint8_t> in_bytes, std::string* out_error = nullptr);
  // The same on the next pass of the event loop; then on_parse_complete runs.
  void parse_data_later(const std::string& in_name, std::vector<uint8_t> in_bytes);
  // Keeps placeholder data under in_name: armatures built from it are placeholders. The
  // missing skeleton is traced once, as in_missing (the file) when given, else by name.
  void add_placeholder_data(const std::string& in_name, const std::string& in_missing = {});
  // The package file of in_name does not exist (no art ships for it): placeholder data on
  // the next pass of the event loop, one "missing" trace naming in_path and nothing read
  // as a package; then on_parse_complete runs as for a package that parsed.
  void add_missing_data_later(const std::string& in_name, const std::string& in_path);

  bool has_skeleton_data(const std::string& in_name) const;
  bool has_texture_atlas(const std::string& in_name) const;
  const skeleton_package* get_skeleton_data(const std::string& in_name) const;
  std::shared_ptr<texture_atlas> get_texture_atlas(const std::string& in_name) const;

  // An armature named in_armature from the data named in_data_name (empty: the data of
  // the same name, else any data holding such an armature). Null when there is none.
  std::shared_ptr<armature> build_armature(const std::string& in_armature, const std::string& in_data_name = {}) const;
  // As build_armature, but a missing skeleton gives a placeholder armature (traced once).
  std::shared_ptr<armature> build_armature_or_placeholder(const std::string& in_armature,
                                                          const std::string& in_data_name = {}) const;

  // A picture by name from the atlas of the data in_data_name, else from the asset store;
  // null when neither has it.
  std::shared_ptr<texture> get_texture(const std::string& in_data_name, const std::string& in_texture_name) const;
  // The same, or a placeholder picture (traced once) when it is missing.
  std::shared_ptr<texture> get_texture_or_placeholder(const std::string& in_data_name,
                                                      const std::string& in_texture_name) const;
  // Swaps a slot's or bone's picture for the named one (placeholder when missing).
  // False when the armature has no slot or bone of that name.
  bool replace_texture(armature& in_armature, const std::string& in_slot_or_bone, const std::string& in_texture_name,
                       const std::string& in_data_name = {}) const;

  // Disposes and forgets the skeleton data kept under the name; nothing when absent.
  virtual void remove_skeleton_data(const std::string& in_name);
  // Disposes and forgets the texture atlas kept under the name; nothing when absent.
  virtual void remove_texture_atlas(const std::string& in_name);
  // Both, for every name.
  void clear();

  // Where pictures missing from a package are looked up (not owned; null: nowhere).
  void set_asset_store(asset_store* in_store) { store_ = in_store; }

 protected:
  // Runs after a parse_data_later parse, success or not (then in_error says why). The
  // base does nothing; derived factories serve their waiting requests here.
  virtual void on_parse_complete(const std::string& in_name, bool in_ok, const std::string& in_error);

 private:
  struct entry {
    std::shared_ptr<const skeleton_package> package;
    bool placeholder = false;
  };
  std::shared_ptr<armature> build_from(const std::string& in_data_name, const entry& in_entry,
                                       const std::string& in_armature) const;

  std::map<std::string, entry> data_;
  std::map<std::string, std::shared_ptr<texture_atlas>> atlases_;
  asset_store* store_ = nullptr;
  // Lets a parse scheduled for later notice that the factory is gone.
  platform::owner_token alive_;
};

}  // namespace vesk::platform
