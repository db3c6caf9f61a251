#pragma once
// Sound items by index. Replacing or removing an item clears it (its channels stop).
#include <map>
#include <memory>
#include <string>

#include "sound/sound_item.h"

namespace vesk::sound {

class sound_list_abstract {
 public:
  virtual ~sound_list_abstract();

  // Makes the item of an index; an item of the same file is kept as it is, so loading
  // the lists again neither reloads nor doubles anything.
  bool add(int in_index, const std::string& in_path);
  bool remove(int in_index);
  std::shared_ptr<sound_item> get(int in_index) const;
  std::size_t size() const { return dic_.size(); }
  virtual void clear();

 protected:
  std::map<int, std::shared_ptr<sound_item>> dic_;
};

}  // namespace vesk::sound
